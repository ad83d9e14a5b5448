/*
 * Builds the NIP-7 notification, checks its entries and restores its saved attachments. The field
 * rules find the form through their context and combine three things: the purpose of the form, the
 * mark for a person without a PESEL, and the change mark that belongs to a datum. Completeness
 * rules wait for CheckAllErrors(), while the number checks of NIP and PESEL run on any filled
 * value. InitializeChilds must have made the fields and lists before the rules or
 * RecreateZalaczniki run, since these use the member pointers directly. The form kind is
 * registered only in years that have it.
 */
#include "calc/forms/nip7/nip7.h"

#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"

namespace calc {
namespace nip7 {
namespace {

// Callers use the result without a null test, so the rules work only for fields placed somewhere
// inside a TNIP7.
TNIP7* NIP7Pola(const TFormNode* pPole) { return pPole->GetContextClass<TNIP7>(); }

// A datum the user marked as changed must be given, whatever the purpose.
bool NIP7BrakZmienionego(TPoleFormularza* pPole, TPFLogiczne* pZmiana) {
  // The change mark alone decides here; neither the purpose nor the PESEL mark is asked about.
  return pPole->CheckAllErrors() && pPole->Empty() && pZmiana->Value();
}

// A datum of a person without a PESEL, asked for on an identification
// notification when its change mark is not ticked.
bool NIP7BrakDanejBezPESEL(TPoleFormularza* pPole, TPFLogiczne* pZmiana) {
  // Requiring an unticked change mark keeps this condition apart from NIP7BrakZmienionego, so an
  // empty field can meet one of the two but not both.
  TNIP7* nip7 = NIP7Pola(pPole);
  return pPole->CheckAllErrors() && pPole->Empty() && !pZmiana->Value() &&
         nip7->Identyfikacyjne() && nip7->BezPESEL();
}

// The two rules of a datum that a person without a PESEL gives.
void NIP7SprawdzDanaOsoby(TPoleFormularza* pPole, TPFLogiczne* pZmiana, const char* pPomimoZmiany,
                          const char* pBrak) {
  // At most one message is added, and the one about the ticked change mark comes first.
  if (NIP7BrakZmienionego(pPole, pZmiana))
    pPole->AddErr(errLow, TUserMsg{pPomimoZmiany, {}});
  else if (NIP7BrakDanejBezPESEL(pPole, pZmiana))
    pPole->AddErr(errLow, TUserMsg{pBrak, {}});
}

// The two rules of an item of the identity document: given when marked as
// changed, or when the other item is given.
void NIP7SprawdzDokument(TPoleFormularza* pPole, TPFLogiczne* pZmiana, TPoleFormularza* pDrugi,
                         const char* pPomimoZmiany, const char* pBrak) {
  // With the document type given and the number left empty, the number is reported. With both
  // empty and no mark ticked nothing is reported, since a document is not required in itself.
  if (NIP7BrakZmienionego(pPole, pZmiana))
    pPole->AddErr(errLow, TUserMsg{pPomimoZmiany, {}});
  else if (pPole->CheckAllErrors() && pPole->Empty() && !pZmiana->Value() && !pDrugi->Empty())
    pPole->AddErr(errLow, TUserMsg{pBrak, {}});
}

// The saved attachments of the three lists: the elements named after the
// attachment classes, below the lists' elements.
void NIP7ZbierzZalaczniki(pugi::xml_node pNode, std::vector<pugi::xml_node>& vList,
                          int pGlebokosc = 0) {
  // The depth limit covers the form's own children (depth 0) and the children of those (depth 1),
  // which is where a list element keeps its attachments. The call at depth 2 returns at once, so
  // elements nested deeper are not picked up.
  constexpr int kGlebokoscListy = 2;
  if (!pNode || pGlebokosc >= kGlebokoscListy) return;
  for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling()) {
    const std::string_view nazwa = child.name();
    // The class names double as element names, so renaming a class would stop its saved
    // attachments from being found. A matched element is taken whole and not searched inside.
    if (nazwa == TNIP7IdZagr::StaticClass().name || nazwa == TNIP7AdrDzial::StaticClass().name ||
        nazwa == TNIP7RachDzial::StaticClass().name)
      vList.push_back(child);
    else
      NIP7ZbierzZalaczniki(child, vList, pGlebokosc + 1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

void TNIP7_IdNIP::DoCheckErrors() {
  // A missing NIP matters only on an update notification; on an identification notification the
  // field may stay empty. The message quotes the number of the purpose field, because that choice
  // is what makes the NIP necessary.
  TPFTekst::DoCheckErrors();
  TNIP7* nip7 = NIP7Pola(this);
  if (Empty()) {
    if (CheckAllErrors() && nip7->NIP7_PrzeznFormul->Aktualizacyjne())
      AddErr(errLow,
             TUserMsg{"Nie podano identyfikatora podatkowego NIP pomimo zaznaczenia "
                      "\"zgłoszenie aktualizacyjne\" w poz. %s.",
                      {}},
             {nip7->NIP7_PrzeznFormul->NumerPola()});
    // Leaving here keeps an empty value away from CheckNIP, which would otherwise be asked about a
    // number nobody entered.
    return;
  }
  // A filled value is checked whatever the purpose and without waiting for CheckAllErrors(), and
  // at a higher error level than a missing one.
  if (!CheckNIP(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
}

// Runs opposite to the NIP rule: the number is demanded on an identification notification, unless
// the person is marked as having no PESEL. A filled number is checked even when that mark is
// ticked.
void TNIP7_PESEL::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TNIP7* nip7 = NIP7Pola(this);
  if (Empty()) {
    if (CheckAllErrors() && nip7->Identyfikacyjne() && !nip7->BezPESEL())
      AddErr(errLow,
             TUserMsg{"Nie podano numeru PESEL pomimo niezaznaczenia \"podatnik nieobjęty "
                      "rejestrem PESEL\" w poz. %s.",
                      {}},
             {nip7->NIP7_StatusEwidenc->NIP7_PodatnNieobjetyRejPESEL->NumerPola()});
    return;
  }
  if (!CheckPESEL(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny numer PESEL.", {}});
}

// This field carries the error for the whole status group: the question goes to
// TNIP7_StatusEwidenc, so the error goes away once the group reports a status, not only when this
// box is ticked.
void TNIP7_OsProwDG::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  auto* status = GetContextClass<TNIP7_StatusEwidenc>();
  if (CheckAllErrors() && !status->OkreslonoStatus())
    AddErr(errLow, TUserMsg{"Nie określono statusu ewidencyjnego.", {}});
}

// Only the change mark can make a second name necessary. An unmarked empty field is accepted even
// for a person without a PESEL, as not everybody has a second name.
void TDrugieImie::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (NIP7BrakZmienionego(this, NIP7Pola(this)->NIP7_ZmianaDrugieImie))
    AddErr(errLow, TUserMsg{"Nie podano drugiego imienia pomimo zaznaczenia \"Zmiana\".", {}});
}

// The first text is used when the change mark is ticked, the second when it is not but the person
// without a PESEL has to identify himself. The same pairing holds for the mother's name, the place
// of birth and the family name below.
void TImieOjca::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  NIP7SprawdzDanaOsoby(this, NIP7Pola(this)->NIP7_ZmianaImieOjca,
                       "Nie podano imienia ojca pomimo zaznaczenia \"Zmiana\".",
                       "Nie podano imienia ojca.");
}

void TImieMatki::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  NIP7SprawdzDanaOsoby(this, NIP7Pola(this)->NIP7_ZmianaImieMatki,
                       "Nie podano imienia matki pomimo zaznaczenia \"Zmiana\".",
                       "Nie podano imienia matki.");
}

void TMiejsceUrodzenia::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  NIP7SprawdzDanaOsoby(this, NIP7Pola(this)->NIP7_ZmianaMiejsceUrodzenia,
                       "Nie podano miejsca (miejscowości) urodzenia pomimo zaznaczenia \"Zmiana\".",
                       "Nie podano miejsca (miejscowości) urodzenia.");
}

void TNazwiskoRodowe::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  NIP7SprawdzDanaOsoby(this, NIP7Pola(this)->NIP7_ZmianaNazwiskoRodowe,
                       "Nie podano nazwiska rodowego pomimo zaznaczenia \"Zmiana\".",
                       "Nie podano nazwiska rodowego.");
}

// Sex has no change mark, so the shared helper does not fit and the conditions are written out
// here. Having neither option ticked counts as no answer.
void TPlec::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TNIP7* nip7 = NIP7Pola(this);
  if (CheckAllErrors() && !Kobieta->Value() && !Mezczyzna->Value() && nip7->Identyfikacyjne() &&
      nip7->BezPESEL())
    AddErr(errLow, TUserMsg{"Nie podano płci.", {}});
}

// Type and number of the document each look at the other, so filling in one makes the other
// necessary. Each also has its own change mark, which demands only that item.
void TRodzDokStwierdzTozsamosc::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  auto* dokument = GetContextClass<TDokStwierdzTozsamosc>();
  NIP7SprawdzDokument(this, NIP7Pola(this)->NIP7_ZmianaRodzDokStwierdzTozsamosc,
                      dokument->SeriaINrDokStwierdzTozsamosc,
                      "Nie podano rodzaju dokumentu stwierdzającego tożsamość pomimo "
                      "zaznaczenia \"Zmiana\".",
                      "Nie podano rodzaju dokumentu stwierdzającego tożsamość.");
}

void TSeriaINrDokStwierdzTozsamosc::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  auto* dokument = GetContextClass<TDokStwierdzTozsamosc>();
  NIP7SprawdzDokument(this, NIP7Pola(this)->NIP7_ZmianaSeriaINrDokStwierdzTozsamosc,
                      dokument->RodzDokStwierdzTozsamosc,
                      "Nie podano serii i numeru dokumentu stwierdzającego tożsamość pomimo "
                      "zaznaczenia \"Zmiana\".",
                      "Nie podano serii i numeru dokumentu stwierdzającego tożsamość.");
}

// Unlike the personal data above, citizenship is required for either purpose and with or without a
// PESEL.
void TObywatelstwo::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{"Nie podano obywatelstwa.", {}});
}

// ---------------------------------------------------------------------------
// Attachments

void TNIP7Zalacznik::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption(kSymbolNIP7);
  // TNIP7::InitializeChilds sets the same value, so a new form version has to be entered in both
  // places.
  SetVersion("5");
}

// ---------------------------------------------------------------------------
// The notification

bool TNIP7::Identyfikacyjne() { return NIP7_PrzeznFormul->Identyfikacyjne(); }

// Reads a field inside the status group, so it may be called only after InitializeChilds has made
// that group.
bool TNIP7::BezPESEL() { return NIP7_StatusEwidenc->NIP7_PodatnNieobjetyRejPESEL->Value(); }

// Besides building the tree, this fills the member pointers through which the rules reach one
// another's fields. A field left out here would break the rules that read it, not just its own
// display.
void TNIP7::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption(kSymbolNIP7);
  SetVersion("5");
  // An empty caption, shared by the nodes that are given no text of their own.
  const std::string brak;
  // The attachment lists have to exist before RecreateZalaczniki adds to them.
  FNIP7IdZagrList = MakeNode<TNIP7IdZagrList>(this, brak);
  FNIP7AdrDzialList = MakeNode<TNIP7AdrDzialList>(this, brak);
  FNIP7RachDzialList = MakeNode<TNIP7RachDzialList>(this, brak);
  NIP7_IdNIP = MakeNode<TNIP7_IdNIP>(this, "Identyfikator podatkowy NIP");
  NrDokumentu = MakeNode<TNrDokumentu>(this, "Nr dokumentu");
  NIP7_ZgloszenIdentSkr = MakeNode<TNIP7_ZgloszenIdentSkr>(this, "Zgłoszenie identyfikacyjne");
  NIP7_ZgloszenAktualSkr = MakeNode<TNIP7_ZgloszenAktualSkr>(this, "Zgłoszenie aktualizacyjne");
  // The status group and the purpose below it steer the rules: together they decide whether the
  // NIP, the PESEL and the personal data may be left empty.
  NIP7_StatusEwidenc = MakeNode<TNIP7_StatusEwidenc>(this, "Status ewidencyjny");
  NIP7_PrzeznFormul = MakeNode<TNIP7_PrzeznFormul>(this, "Przeznaczenie formularza");
  NaczelnikAdresowaniaZgloszenia = MakeNode<TNaczelnikAdresowaniaZgloszenia>(
      this, "Naczelnik urzędu skarbowego, do którego jest adresowane zgłoszenie");
  NIP7_PESEL = MakeNode<TNIP7_PESEL>(this, "Numer PESEL");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, brak);
  PozostDaneIdentOsFiz = MakeNode<TPozostDaneIdentOsFiz>(this, brak);
  // The change marks are children of the form, not of the data they describe. The link between a
  // mark and its datum exists only in the rules, which name the mark when they call the helpers.
  NIP7_ZmianaNazwisko = MakeNode<TNIP7_ZmianaNazwisko>(this, brak);
  NIP7_ZmianaImie = MakeNode<TNIP7_ZmianaImie>(this, brak);
  NIP7_ZmianaDrugieImie = MakeNode<TNIP7_ZmianaDrugieImie>(this, brak);
  NIP7_ZmianaImieOjca = MakeNode<TNIP7_ZmianaImieOjca>(this, brak);
  NIP7_ZmianaImieMatki = MakeNode<TNIP7_ZmianaImieMatki>(this, brak);
  NIP7_ZmianaDataUrodzenia = MakeNode<TNIP7_ZmianaDataUrodzenia>(this, brak);
  NIP7_ZmianaMiejsceUrodzenia = MakeNode<TNIP7_ZmianaMiejsceUrodzenia>(this, brak);
  NIP7_ZmianaNazwiskoRodowe = MakeNode<TNIP7_ZmianaNazwiskoRodowe>(this, brak);
  NIP7_ZmianaRodzDokStwierdzTozsamosc = MakeNode<TNIP7_ZmianaRodzDokStwierdzTozsamosc>(this, brak);
  NIP7_ZmianaSeriaINrDokStwierdzTozsamosc =
      MakeNode<TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc>(this, brak);
  AdresOsobyFizycznej = MakeNode<TAdresZKrajem>(this, brak);
  NrIdWInnychKrajach = MakeNode<TNrIdWInnychKrajach>(
      this, "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH");
  Telefon = MakeNode<TTelefon>(this, "Telefon");
  Fax = MakeNode<TFax>(this, "Fax");
  Email = MakeNode<TEmail>(this, "E-mail");
  AdresPocztyElektronicznej = MakeNode<TAdresPocztyElektronicznej>(this, "Adres elektroniczny");
  NIP7_RezygnZAdresElektroniczn =
      MakeNode<TNIP7_RezygnZAdresElektroniczn>(this, "Rezygnacja z adresu elektronicznego");
  NIP7_AdresDoKorespond = MakeNode<TNIP7_AdresDoKorespond>(this, "Adres do korespondencji");
  NIP7_UtrataAktualnOstWskAdresDoKorespond = MakeNode<TNIP7_UtrataAktualnOstWskAdresDoKorespond>(
      this,
      "Utrata aktualności ostatnio wskazanego adresu do korespondencji, innego niż adres w "
      "części \"Adres miejsca zamieszkania\"");
  NIP7_RodzajDaty = MakeNode<TNIP7_RodzajDaty>(this, "Rodzaj daty");
  NIP7_DataDzialaln = MakeNode<TNIP7_DataDzialaln>(this, "Data");
  NIP7_NrIdentREGON = MakeNode<TNIP7_NrIdentREGON>(this, "Numer identyfikacyjny REGON");
  NIP7_RodzPrzewazajDzialaln =
      MakeNode<TNIP7_RodzPrzewazajDzialaln>(this, "Rodzaj przeważającej działalności");
  NIP7_KodPKD = MakeNode<TNIP7_KodPKD>(this, "Kod PKD");
  NIP7_StatusSzczegDzialaln =
      MakeNode<TNIP7_StatusSzczegDzialaln>(this, "Status szczególny działalności");
  NIP7_NazwaPelna = MakeNode<TNIP7_NazwaPelna>(this, "Nazwa pełna");
  NIP7_NazwOrgProwEwidLubRejestr = MakeNode<TNIP7_NazwOrgProwEwidLubRejestr>(
      this, "Nazwa organu prowadzącego ewidencję lub rejestr");
  NIP7_NazwEwidLubRejestr =
      MakeNode<TNIP7_NazwEwidLubRejestr>(this, "Nazwa ewidencji lub rejestru");
  NIP7_RodzDatRejestLubZmian = MakeNode<TNIP7_RodzDatRejestLubZmian>(this, brak);
  NIP7_DataRejestLubDataZmian =
      MakeNode<TNIP7_DataRejestLubDataZmian>(this, "Data rejestracji lub data zmiany");
  NIP7_NrWEwidLubWRejestr =
      MakeNode<TNIP7_NrWEwidLubWRejestr>(this, "Numer w ewidencji lub w rejestrze");
  NIP7BrakAdresGlownProwadzDzialaln = MakeNode<TNIP7BrakAdresGlownProwadzDzialaln>(
      this, "Nie jest możliwe wskazanie adresu głównego miejsca prowadzenia działalności");
  AdresGlownProwadzDzialaln =
      MakeNode<TAdresGlownProwadzDzialaln>(this, "Adres głównego miejsca prowadzenia działalności");
  AdresPozostProwadzDzialaln = MakeNode<TAdresPozostProwadzDzialaln>(this, brak);
  NIP7_ProwadzDokumRachunk =
      MakeNode<TNIP7_ProwadzDokumRachunk>(this, "Prowadzenie dokumentacji rachunkowej");
  NIP7_BiuroRachLubInnyPodmProwadzDokumRach = MakeNode<TNIP7_BiuroRachLubInnyPodmProwadzDokumRach>(
      this, "Biuro rachunkowe lub inny podmiot prowadzący dokumentację rachunkową");
  NIP7_AdresPrzechowDokumentRach = MakeNode<TNIP7_AdresPrzechowDokumentRach>(
      this, "Adres miejsca przechowywania dokumentacji rachunkowej");
  RachBankOsob = MakeNode<TRachBankOsob>(this, "Rachunek osobisty");
  RachBankDoZwrotPodatNadpl =
      MakeNode<TRachBankDoZwrotPodatNadpl>(this, "Rachunek do zwrotu podatku lub nadpłaty");
  RachBankPozostProwadzDzialaln = MakeNode<TRachBankPozostProwadzDzialaln>(
      this, "Pozostałe rachunki związane z prowadzoną działalnością");
  NIP7_ListaOKtorejMowaWCzesci =
      MakeNode<TNIP7_ListaOKtorejMowaWCzesci>(this, "Lista, o której mowa w części");
  NIP7_DolaczoneDokum = MakeNode<TNIP7_DolaczoneDokum>(this, "Dołączone dokumenty");
  NIP7_ImieOsReprezentujacej = MakeNode<TNIP7_ImieOsReprezentujacej>(this, "Imię");
  NIP7_NazwiskoOsReprezentujacej = MakeNode<TNIP7_NazwiskoOsReprezentujacej>(this, "Nazwisko");
  // One field takes either number. The two strike-out fields that follow record which of the two
  // words in its label does not apply.
  NIP7_NumerIDOsReprezentujacej =
      MakeNode<TNIP7_NumerIDOsReprezentujacej>(this, "Identyfikator podatkowy NIP / numer PESEL");
  NIP7_SkreslenieNIPOsReprezentujacej =
      MakeNode<TNIP7_SkreslenieNIPOsReprezentujacej>(this, "Skreśl: \"NIP\"");
  NIP7_SkresleniePESELOsReprezentujacej =
      MakeNode<TNIP7_SkresleniePESELOsReprezentujacej>(this, "Skreśl: \"numer PESEL\"");
  NIP7_AdresOsReprezentujacej =
      MakeNode<TNIP7_AdresOsReprezentujacej>(this, "Adres do korespondencji");
  NIP7_DataWypZgloszenia = MakeNode<TNIP7_DataWypZgloszenia>(this, "Data wypełnienia zgłoszenia");
  NIP7_Podpis =
      MakeNode<TNIP7_Podpis>(this, "Podpis składającego / osoby reprezentującej składającego");
  // The same scheme serves the signature: its caption names both possible signers, and these two
  // fields strike out one or the other.
  NIP7_SkresleniePodpisSkladajacego =
      MakeNode<TNIP7_SkresleniePodpisSkladajacego>(this, "Skreśl: \"składającego\"");
  NIP7_SkresleniePodpisOsReprezentujSklad = MakeNode<TNIP7_SkresleniePodpisOsReprezentujSklad>(
      this, "Skreśl: \"osoby reprezentującej składającego\"");
}

// Attachments are made anew through their lists and then filled from the saved elements, in the
// order in which they stand in the document.
void TNIP7::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // The elements are gathered first, so the walk over the saved tree has ended before the first
  // attachment is added.
  std::vector<pugi::xml_node> wezly;
  NIP7ZbierzZalaczniki(Node(), wezly);
  for (const pugi::xml_node& wezel : wezly) {
    const std::string_view nazwa = wezel.name();
    TFormularz* zalacznik = nullptr;
    // The last branch takes whatever is left. That holds only because NIP7ZbierzZalaczniki lets
    // exactly three names through; a fourth kind added there needs a branch of its own here, or it
    // would end up among the accounts.
    if (nazwa == TNIP7IdZagr::StaticClass().name)
      zalacznik = FNIP7IdZagrList->AddNIP7IdZagr();
    else if (nazwa == TNIP7AdrDzial::StaticClass().name)
      zalacznik = FNIP7AdrDzialList->AddNIP7AdrDzial();
    else
      zalacznik = FNIP7RachDzialList->AddNIP7RachDzial();
    // The offset relates the saved element to the newly made attachment and is worked out for each
    // one separately. When none can be determined the attachment stays in its list, but its saved
    // data are not loaded.
    int ofset = 0;
    if (OffsetFromSavedChildren(*zalacznik, wezel, ofset)) zalacznik->LoadFromNode(wezel, ofset);
  }
}

}  // namespace nip7

// Registration depends on the settings of the current year; where the year lacks this form, the
// function leaves the registry unchanged.
void RejestrujNIP7(TRejestrRodzajowFormularzy& pRejestr) {
  if (ThisYear().FormularzNIP7) pRejestr.Rejestruj(FormularzKogoDataClass<nip7::TNIP7>());
}

}  // namespace calc
