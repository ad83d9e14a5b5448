/*
 * Builds and checks the newer PIT-TP report: the report node creates its fields, and each field
 * then judges itself. Field checks call their base class first, then look up the surrounding
 * report or section to compare neighbouring answers, so they need the whole tree to exist. A
 * report found inside another report counts as an annex, which changes its place, its number and
 * one of its checks. Transaction sections share one missing-column check, fed by generic column
 * pointers that each section type fills in. At the end, registration offers the report only for
 * tax years that enable it.
 */
#include "calc/forms/pittp/pittp_new.h"

#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pittp/pittp.h"
#include "calc/forms/pittp/tp_country_codes.h"

namespace calc::pittpnew {
namespace {

// False covers three cases: no surrounding report, the question unanswered, and the question
// answered "nie". Callers that must tell the first case from the others have to look the report up
// themselves, as TPITTPNew_PytanieORekompensacie does.
bool ZmianaFunkcjiRyzykAktywowPITTPNew(const TFormNode* pNode) {
  TPITTPNew* tp = PITTPNewWezla(pNode);
  return tp != nullptr && tp->PITTPNew_ZmianWFunkcjachRyzykachAktywach->Tak->Value();
}

// Dereferences pNode without a null test, unlike PITTPNewWezla, so callers must pass a real node.
// The result may still be null when the field does not sit in a section.
TPITTPNew_Sekcja* SekcjaPITTPNew(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITTPNew_Sekcja>();
}

// A column of a section left empty while another column is given, with
// the message of its section's kind (transactions, or transactions and
// other events).
void SprawdzKolumneSekcjiPITTPNew(TPoleFormularza* pKolumna, const char* pKomunikatInne,
                                  const char* pKomunikatTransakcje) {
  // The section is tested first because the later conditions and the choice of message call its
  // methods. An error needs an empty column plus at least one filled sibling, so a wholly blank
  // section stays silent. With only the value given in a four-column section, the value passes,
  // while the other three columns each report themselves.
  TPITTPNew_Sekcja* sekcja = SekcjaPITTPNew(pKolumna);
  if (sekcja == nullptr || !pKolumna->CheckAllErrors() || !pKolumna->Empty() ||
      !sekcja->InnaKolumnaPodana(pKolumna))
    return;
  // The argument list of TUserMsg stays empty because the texts passed in contain no %s
  // placeholders. InneZdarzenia() picks between two wordings of the same complaint, so a new
  // column check has to supply both, in this order.
  pKolumna->AddErr(errLow,
                   TUserMsg{sekcja->InneZdarzenia() ? pKomunikatInne : pKomunikatTransakcje, {}});
}

// Shared by the two value classes, which differ in type but not in rule; the section, not the
// class of the field, decides which message appears.
void SprawdzWartoscSekcjiPITTPNew(TPoleFormularza* pKolumna) {
  SprawdzKolumneSekcjiPITTPNew(
      pKolumna,
      "Nie określono wartości transakcji / innych zdarzeń (w mln zł), pomimo podania innych "
      "danych dotyczących tego samego rodzaju transakcji / innych zdarzeń.",
      "Nie określono wartości transakcji (w mln zł), pomimo podania innych danych dotyczących "
      "tego samego rodzaju transakcji.");
}

void SprawdzWylacznieSekcjiPITTPNew(TPoleFormularza* pKolumna) {
  SprawdzKolumneSekcjiPITTPNew(
      pKolumna,
      "Nie określono czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami "
      "powiązanymi, pomimo podania innych danych dotyczących tego samego rodzaju transakcji / "
      "innych zdarzeń.",
      "Nie określono czy transakcje zachodziły wyłącznie z podmiotami powiązanymi, pomimo "
      "podania innych danych dotyczących tego samego rodzaju transakcji.");
}

// Takes TPFTekst rather than the general field type because the country code check at the end is
// handed the same pointer.
void SprawdzKodySekcjiPITTPNew(TPFTekst* pKolumna) {
  SprawdzKolumneSekcjiPITTPNew(
      pKolumna,
      "Nie podano kodów państw siedziby stron transakcji / innych zdarzeń, pomimo podania innych "
      "danych dotyczących tego samego rodzaju transakcji / innych zdarzeń.",
      "Nie podano kodów państw siedziby stron transakcji, pomimo podania innych danych "
      "dotyczących tego samego rodzaju transakcji.");
  // Runs whatever the missing-column check concluded, including when that check returned early
  // because there is no section or the column is filled.
  SprawdzKodyPanstwTransakcjiTP(pKolumna);
}

}  // namespace

// Accepts null and may return null, so callers test the result before using it.
// TPITTPNew::JestZalacznikiem passes the report itself and reads a non-null answer as "there is a
// report around me", so the lookup has to begin above the node it is given; a lookup that could
// return the node itself would turn every report into an annex.
TPITTPNew* PITTPNewWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITTPNew>() : nullptr;
}

// ---------------------------------------------------------------------------
// Questions

void TPITTPNew_TakNie::InitializeChilds() {
  // The base initialisation comes before the options are added. Tak and Nie are kept as members
  // because other checks read Tak directly, as ZmianaFunkcjiRyzykAktywowPITTPNew does without
  // testing it for null.
  TPFEnum::InitializeChilds();
  Tak = AddEnum<TPITSkala_Tak>();
  Tak->SetCaption("Tak");
  Nie = AddEnum<TPITSkala_Nie>();
  Nie->SetCaption("Nie");
}

// The wording comes from KomunikatBraku(), so a required question differs from another one by its
// text and not by its check.
void TPITTPNew_PytanieWymagane::DoCheckErrors() {
  TPITTPNew_TakNie::DoCheckErrors();
  if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
}

// The rule works both ways: after "tak" to the question on changed functions, risks and assets an
// empty answer is an error, and without "tak" a given answer is one. An unanswered controlling
// question behaves like "nie", so filling this field first is reported until "tak" is marked.
void TPITTPNew_PytanieORekompensacie::DoCheckErrors() {
  // Not the required question's check: these are asked for only after a
  // change.
  TPITTPNew_TakNie::DoCheckErrors();
  // The report is fetched here although the helper below looks it up again, because the second
  // message needs the number of the controlling field. Without a report, neither direction is
  // checked.
  TPITTPNew* tp = PITTPNewWezla(this);
  if (tp == nullptr) return;
  if (ZmianaFunkcjiRyzykAktywowPITTPNew(this)) {
    // A missing answer is reported only while CheckAllErrors() holds, whereas the surplus answer
    // below is reported regardless and with errMid instead of errLow.
    if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
  } else if (!Empty()) {
    // The two %s are filled in order: first this field's number, then that of the controlling
    // question. Swapping the arguments would blame the wrong position.
    AddErr(errMid,
           TUserMsg{"Niepotrzebnie określono odpowiedź na pytanie w poz. %s, ponieważ w poz. %s "
                    "nie zaznaczono \"tak\".",
                    {}},
           {NumerPola(), tp->PITTPNew_ZmianWFunkcjachRyzykachAktywach->NumerPola()});
  }
}

// ---------------------------------------------------------------------------
// The report's place and header

void TCzymJestemWStosDoPITTP::InitializeChilds() {
  // The choice is preset here from the report's position in the tree, so the report must already
  // be attached to its parent when its children are initialised. Nothing in this method follows a
  // later move to another parent.
  TPFEnum::InitializeChilds();
  Glowny = AddEnum<TGlowWStosDoPITTP>();
  Glowny->SetCaption("Główny w stosunku do PIT-TP");
  Zalacznik = AddEnum<TZalWStosDoPITTP>();
  Zalacznik->SetCaption("Załącznik w stosunku do PIT-TP");
  TPITTPNew* tp = PITTPNewWezla(this);
  // When no report is found the field falls to the main branch, so exactly one of the two options
  // is set at this point.
  if (tp != nullptr && tp->JestZalacznikiem())
    Zalacznik->SetValue(true);
  else
    Glowny->SetValue(true);
}

void TPITTPNew_LacznaLiczbaPodmiot::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  // The limit is applied to the number although the message speaks of characters: 999 has three
  // digits and passes, 1000 has four and is reported. The check does not wait for
  // CheckAllErrors().
  if (!Empty() && Value() >= 1000)
    AddErr(errLow,
           TUserMsg{"W poz. %s tekst jest zbyt długi. Maksymalna długość tekstu to 3 zn.", {}},
           {NumerPola()});
}

void TPITTPNew_CelZlozeniaSprawozdania::DoCheckErrors() {
  TCustomCelZlozeniaFormularza::DoCheckErrors();
  if (!CheckAllErrors()) return;
  // A missing purpose ends the check, so the field does not go on to the ORD-ZU comparison, which
  // needs a chosen purpose.
  if (Empty()) {
    AddErr(errLow, TUserMsg{"Nie podano celu złożenia sprawozdania.", {}});
    return;
  }
  TPITTPNew* tp = PITTPNewWezla(this);
  // The ORD-ZU error needs all of these together: a main report, submission marked, correction not
  // marked, and at least one ORD-ZU attached. An annex is let through even with ORD-ZU entries of
  // its own.
  if (tp == nullptr || tp->JestZalacznikiem() || !ZlozenieZeznania->Value() ||
      KorektaZeznania->Value() || tp->ORDZUy->Count() == 0)
    return;
  AddErr(errLow, TUserMsg{"Załączono ORD-ZU a nie określono korekty jako celu złożenia "
                          "sprawozdania.",
                          {}});
}

// Numbers the reports of one set. A main report with two annexes shows "(1)", and the annexes show
// "(2)" and "(3)"; a main report without annexes shows nothing.
void TPITTPNew_DaneIdentyfPodmNr::DoCalculate() {
  TPFTekst::DoCalculate();
  // Set before the early returns, so the field is marked as a result even when no number can be
  // worked out.
  SetIsResultField(true);
  TPITTPNew* tp = PITTPNewWezla(this);
  if (tp == nullptr) return;
  std::string numer;
  if (tp->JestZalacznikiem()) {
    // The type test guards the static_cast that follows, which would be undefined behaviour on
    // another kind of parent. In that case the method leaves without touching the current value.
    if (!tp->Parent()->Is<TFormulDataList>()) return;
    auto* lista = static_cast<TFormulDataList*>(tp->Parent());
    // ItemIndex counts from 0 and "(1)" belongs to the main report, hence the 2: the first annex
    // gives 0 + 2, the second 1 + 2. Numbers follow list order, so removing an earlier annex
    // shifts the later ones down at the next calculation.
    numer = "(" + std::to_string(lista->ItemIndex(tp) + 2) + ")";
  } else if (tp->VaxoTPNew->Count() > 0) {
    // The main report takes a number only when VaxoTPNew holds at least one entry; ORD-ZU
    // attachments do not count towards it.
    numer = "(1)";
  }
  // Emptying is an explicit step so that an earlier "(1)" disappears once the last annex has been
  // removed.
  if (numer.empty())
    SetEmpty(true);
  else
    SetValue(numer);
}

// Forms a pair with TPITTPNew_IdNIP: whichever of the two is empty reports itself when the other
// is filled. With both empty, neither of these checks complains, and the error sits on the field
// that needs filling.
void TPITTPNew_NazwaPelna::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPITTPNew* tp = PITTPNewWezla(this);
  if (tp != nullptr && CheckAllErrors() && Empty() && !tp->PITTPNew_IdNIP->Empty())
    AddErr(errLow, TUserMsg{"Nie podano nazwy pełnej pomimo podania identyfikatora podatkowego "
                            "NIP podmiotu.",
                            {}});
}

void TPITTPNew_IdNIP::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  // A malformed NIP is reported at once, independently of CheckAllErrors(), and an empty one is
  // not passed to CheckNIP. The pairing test below needs an empty field, so the two errors cannot
  // appear together.
  if (!Empty() && !CheckNIP(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
  TPITTPNew* tp = PITTPNewWezla(this);
  if (tp != nullptr && CheckAllErrors() && Empty() && !tp->PITTPNew_NazwaPelna->Empty())
    AddErr(errLow, TUserMsg{"Nie podano identyfikatora podatkowego NIP podmiotu pomimo podania "
                            "nazwy pełnej.",
                            {}});
}

// Reports only when both counts are empty, the domestic one here and the foreign one read through
// the report; filling either is enough. The single message names both positions and is attached to
// the domestic field.
void TPITTPNew_LiczPodmPowSiedzibNaTerytRP::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  TPITTPNew* tp = PITTPNewWezla(this);
  if (tp == nullptr || !CheckAllErrors() || !Empty() ||
      !tp->PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt->Empty())
    return;
  AddErr(errLow,
         TUserMsg{"Nie podano liczby podmiotów powiązanych, z którymi podmiot dokonywał "
                  "transakcji / innych zdarzeń, mających siedzibę na terytorium Rzeczypospolitej "
                  "Polskiej (poz. %s) i w innym państwie lub na innym terytorium (poz. %s).",
                  {}},
         {NumerPola(), tp->PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt->NumerPola()});
}

void TPITTPNew_KodPodstawDzialalnWgPKD1::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano kodu podstawowej działalności wg klasyfikacji PKD 1.", {}});
}

// ---------------------------------------------------------------------------
// The functional profile

void TPITTPNew_Finanse::InitializeChilds() {
  TFinanse::InitializeChilds();
  bank = AddEnum<Tbank>();
  bank->SetCaption("bank");
  DodajPozostale();
}

// ---------------------------------------------------------------------------
// Kinds of transaction

void TPITTPNew_WartTransakInnychZdarz::DoCheckErrors() {
  TPITTPNew_10_50::DoCheckErrors();
  SprawdzWartoscSekcjiPITTPNew(this);
}

void TPITTPNew_WartTransak::DoCheckErrors() {
  TPITTPNew_10_50::DoCheckErrors();
  SprawdzWartoscSekcjiPITTPNew(this);
}

void TPITTPNew_TransInneZdarzWylZPodmPowiaz::DoCheckErrors() {
  TPITTPNew_TakNie::DoCheckErrors();
  SprawdzWylacznieSekcjiPITTPNew(this);
}

void TPITTPNew_TransWylZPodmPowiaz::DoCheckErrors() {
  TPITTPNew_TakNie::DoCheckErrors();
  SprawdzWylacznieSekcjiPITTPNew(this);
}

void TPITTPNew_ProcUdzial::InitializeChilds() {
  TPFDouble::InitializeChilds();
  // Switches off rounding when the value is read, so the percentage is not rounded on its way out
  // of the field.
  SetGetValueRoundEnabled(false);
}

void TPITTPNew_ProcUdzial::DoCheckErrors() {
  TPFDouble::DoCheckErrors();
  // Zero is accepted, and the first error starts at values below it. This test needs a filled
  // field and the missing-column check needs an empty one, so at most one of the two is raised.
  if (CheckAllErrors() && !Empty() && Value() < 0)
    AddErr(errLow, TUserMsg{"Wpisano ujemny procentowy udział w przychodach.", {}});
  SprawdzKolumneSekcjiPITTPNew(
      this,
      "Nie podano procentowego udziału w przychodach, pomimo podania innych danych dotyczących "
      "tego samego rodzaju transakcji / innych zdarzeń.",
      "Nie podano procentowego udziału w przychodach, pomimo podania innych danych dotyczących "
      "tego samego rodzaju transakcji.");
}

void TPITTPNew_KodyPanstwStronTransakInnychZdarz::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzKodySekcjiPITTPNew(this);
}

void TPITTPNew_KodyPanstwStronTransak::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzKodySekcjiPITTPNew(this);
}

// Tells whether the section has data apart from pKolumna. The asking column is left out by
// comparing pointers, so it must be the very object stored in one of the four members.
bool TPITTPNew_Sekcja::InnaKolumnaPodana(TPoleFormularza* pKolumna) const {
  // The casts give the braced list a single element type, which the loop needs in order to deduce
  // it; the members have different field types.
  for (TPoleFormularza* kolumna :
       {static_cast<TPoleFormularza*>(FWartosc), static_cast<TPoleFormularza*>(FWylacznie),
        static_cast<TPoleFormularza*>(FUdzial), static_cast<TPoleFormularza*>(FKody)})
    if (kolumna != nullptr && kolumna != pKolumna && !kolumna->Empty()) return true;
  return false;
}

void TPITTPNew_TransLubInneZdarz::InitializeChilds() {
  TPITTPNew_Sekcja::InitializeChilds();
  PITTPNew_WartTransakInnychZdarz =
      MakeNode<TPITTPNew_WartTransakInnychZdarz>(this, PodpisWartosci());
  PITTPNew_TransInneZdarzWylZPodmPowiaz = MakeNode<TPITTPNew_TransInneZdarzWylZPodmPowiaz>(
      this, "Czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami powiązanymi?");
  PITTPNew_ProcUdzial = MakeNode<TPITTPNew_ProcUdzial>(this, "Procentowy udział w przychodach");
  PITTPNew_KodyPanstwStronTransakInnychZdarz =
      MakeNode<TPITTPNew_KodyPanstwStronTransakInnychZdarz>(
          this, "Kody państw siedziby stron transakcji / innych zdarzeń");
  // These four assignments connect the concrete columns to InnaKolumnaPodana. A column created but
  // not assigned here would still check itself, yet its content would not count as data for its
  // siblings.
  FWartosc = PITTPNew_WartTransakInnychZdarz;
  FWylacznie = PITTPNew_TransInneZdarzWylZPodmPowiaz;
  FUdzial = PITTPNew_ProcUdzial;
  FKody = PITTPNew_KodyPanstwStronTransakInnychZdarz;
}

// Has the same four columns as TPITTPNew_TransLubInneZdarz, but built from the classes and
// captions that speak of transactions alone.
void TPITTPNew_TransakcjeFinansowe::InitializeChilds() {
  TPITTPNew_Sekcja::InitializeChilds();
  PITTPNew_WartTransak = MakeNode<TPITTPNew_WartTransak>(this, "Wartość transakcji (w mln zł)");
  PITTPNew_TransWylZPodmPowiaz = MakeNode<TPITTPNew_TransWylZPodmPowiaz>(
      this, "Czy zachodziły wyłącznie z podmiotami powiązanymi?");
  PITTPNew_ProcUdzial = MakeNode<TPITTPNew_ProcUdzial>(this, "Procentowy udział w przychodach");
  PITTPNew_KodyPanstwStronTransak =
      MakeNode<TPITTPNew_KodyPanstwStronTransak>(this, "Kody państw siedziby stron transakcji");
  FWartosc = PITTPNew_WartTransak;
  FWylacznie = PITTPNew_TransWylZPodmPowiaz;
  FUdzial = PITTPNew_ProcUdzial;
  FKody = PITTPNew_KodyPanstwStronTransak;
}

// Has two columns, so the missing-data rule reduces to a pair: a value without codes reports the
// codes, and codes without a value report the value. FWylacznie and FUdzial are deliberately not
// assigned.
void TPITTPNew_TransakcjeDotAktywow::InitializeChilds() {
  TPITTPNew_Sekcja::InitializeChilds();
  PITTPNew_WartTransakInnychZdarz = MakeNode<TPITTPNew_WartTransakInnychZdarz>(
      this, "Wartość transakcji / innych zdarzeń (w mln zł)");
  PITTPNew_KodyPanstwStronTransakInnychZdarz =
      MakeNode<TPITTPNew_KodyPanstwStronTransakInnychZdarz>(
          this, "Kody państw siedziby stron transakcji / innych zdarzeń");
  FWartosc = PITTPNew_WartTransakInnychZdarz;
  FKody = PITTPNew_KodyPanstwStronTransakInnychZdarz;
}

// Two columns again, as for assets, but with the transaction-only field classes.
void TPITTPNew_UmowOPodzKosztWytwWartNiemat::InitializeChilds() {
  TPITTPNew_Sekcja::InitializeChilds();
  PITTPNew_WartTransak = MakeNode<TPITTPNew_WartTransak>(this, "Wartość transakcji (w mln zł)");
  PITTPNew_KodyPanstwStronTransak =
      MakeNode<TPITTPNew_KodyPanstwStronTransak>(this, "Kody państw siedziby stron transakcji");
  FWartosc = PITTPNew_WartTransak;
  FKody = PITTPNew_KodyPanstwStronTransak;
}

// ---------------------------------------------------------------------------
// The report

bool TPITTPNew::JestZalacznikiem() const { return PITTPNewWezla(this) != nullptr; }

// The null test covers calls made before InitializeChilds has created the purpose field; such a
// report counts as not being a correction.
bool TPITTPNew::IsKorekta() {
  return PITTPNew_CelZlozeniaSprawozdania != nullptr &&
         PITTPNew_CelZlozeniaSprawozdania->KorektaZeznania->Value();
}

// Rebuilds annexes from the node the report already holds, while LoadFromNode uses the node it is
// given. Both let the base class finish first.
void TPITTPNew::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  OdtworzZalacznikiZWezla(Node());
}

void TPITTPNew::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  TFormularzKogoData::LoadFromNode(pNode, pOfset);
  OdtworzZalacznikiZWezla(pNode);
}

void TPITTPNew::OdtworzZalacznikiZWezla(pugi::xml_node pNode) {
  // Only the lists named here are restored, so a new kind of annex must be added to this set as
  // well as created in InitializeChilds. Both pointers are read at this point, which means
  // InitializeChilds has to have run.
  OdtworzZalaczniki(*this, pNode, {VaxoTPNew, ORDZUy});
}

void TPITTPNew::InitializeChilds() {
  // No version, and a caption only in a list: there the report is "PIT-TP",
  // whatever symbol the list gives its annexes.
  TFormularzKogoData::InitializeChilds();
  if (Parent() != nullptr && Parent()->Is<TListaZalacznikow>()) SetCaption("PIT-TP");
  // The nested reports live in this list; its count decides whether the main report numbers itself
  // "(1)".
  VaxoTPNew = MakeNode<TVaxoTPNew>(this, std::string());
  CzymJestemWStosDoPITTP = MakeNode<TCzymJestemWStosDoPITTP>(this, std::string());
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // NrIdent is used straight after MakeNode, so that call must already have initialised the
  // child's own fields. The filer is identified here by NIP, with PESEL switched off.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TRok_NowaAnaliza>(this, "Rok");
  PITTPNew_LacznaLiczbaPodmiot = MakeNode<TPITTPNew_LacznaLiczbaPodmiot>(
      this, "Łączna liczba podmiotów, za które składane jest sprawozdanie");
  PITTPNew_UrzadSkarbowy = MakeNode<TPITTPNew_UrzadSkarbowy>(
      this, "Urząd skarbowy, do którego jest adresowane sprawozdanie");
  PITTPNew_CelZlozeniaSprawozdania =
      MakeNode<TPITTPNew_CelZlozeniaSprawozdania>(this, "Cel złożenia sprawozdania");
  PITTPNew_DaneIdentyfPodmNr = MakeNode<TPITTPNew_DaneIdentyfPodmNr>(
      this, "C. DANE IDENTYFIKACYJNE PODMIOTU, KTÓREGO DOTYCZY SPRAWOZDANIE");
  PITTPNew_NazwaPelna = MakeNode<TPITTPNew_NazwaPelna>(this, "Nazwa pełna");
  PITTPNew_IdNIP = MakeNode<TPITTPNew_IdNIP>(this, "Identyfikator podatkowy NIP podmiotu");
  PITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc =
      MakeNode<TPITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc>(
          this,
          "Czy podmiot posiada bezpośredni lub pośredni udział w kapitale innego podmiotu nie "
          "mniejszy niż 25%?");
  PITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc =
      MakeNode<TPITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc>(
          this,
          "Czy podmiot posiada bezpośredni lub pośredni udział w kapitale innego podmiotu nie "
          "mniejszy niż 50%?");
  PITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot =
      MakeNode<TPITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot>(
          this,
          "Czy podmiot bierze udział bezpośrednio lub pośrednio w zarządzaniu lub w kontroli "
          "podmiotów krajowych lub przedsiębiorstw położonych za granicą?");
  PITTPNew_WystepPowiazOCharakterRodzin = MakeNode<TPITTPNew_WystepPowiazOCharakterRodzin>(
      this,
      "Czy występują powiązania o charakterze rodzinnym pomiędzy podmiotami krajowymi lub "
      "osobami pełniącymi w tych podmiotach funkcje zarządzające lub kontrolne albo nadzorcze?");
  PITTPNew_PosiadaZagranicznyZaklad =
      MakeNode<TPITTPNew_PosiadaZagranicznyZaklad>(this, "Czy podmiot posiada zagraniczny zakład?");
  PITTPNew_JestZakladZagranicznPodmiot = MakeNode<TPITTPNew_JestZakladZagranicznPodmiot>(
      this, "Czy podmiot jest zakładem zagranicznego podmiotu?");
  // This count and the next are checked as a pair from this field, and both position numbers go
  // into the one message.
  PITTPNew_LiczPodmPowSiedzibNaTerytRP = MakeNode<TPITTPNew_LiczPodmPowSiedzibNaTerytRP>(
      this,
      "Liczba podmiotów powiązanych, z którymi podmiot dokonywał transakcji / innych zdarzeń, "
      "mających siedzibę na terytorium Rzeczypospolitej Polskiej");
  PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt =
      MakeNode<TPITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt>(
          this,
          "Liczba podmiotów powiązanych, z którymi podmiot dokonywał transakcji / innych "
          "zdarzeń, mających siedzibę w innym państwie lub na innym terytorium");
  PITTPNew_KodPodstawDzialalnWgPKD1 = MakeNode<TPITTPNew_KodPodstawDzialalnWgPKD1>(
      this, "Kod podstawowej działalności wg klasyfikacji PKD 1");
  PITTPNew_KodPodstawDzialalnWgPKD2 = MakeNode<TPITTPNew_KodPodstawDzialalnWgPKD2>(
      this, "Kod podstawowej działalności wg klasyfikacji PKD 2");
  PITTPNew_Produkcja = MakeNode<TPITTPNew_Produkcja>(this, "Produkcja");
  PITTPNew_Dystrybucja = MakeNode<TPITTPNew_Dystrybucja>(this, "Dystrybucja");
  PITTPNew_BadaniaIRozwoj = MakeNode<TPITTPNew_BadaniaIRozwoj>(this, "Badania i rozwój");
  PITTPNew_Finanse = MakeNode<TPITTPNew_Finanse>(this, "Finanse");
  PITTPNew_Uslugi = MakeNode<TPITTPNew_Uslugi>(this, "Usługi");
  PITTPNew_ZmienilStruktureLubFormePrawna = MakeNode<TPITTPNew_ZmienilStruktureLubFormePrawna>(
      this,
      "Czy podmiot w trakcie roku podatkowego zmienił strukturę lub formę prawną, w tym "
      "dokonując połączenia z innym podmiotem, podziału lub przejęcia innego podmiotu lub "
      "zorganizowanej części przedsiębiorstwa lub był przedmiotem takiego przejęcia?");
  // The compensation checks read this question's Tak option and quote its position number, both
  // through the report pointer, so renaming or removing it affects them too.
  PITTPNew_ZmianWFunkcjachRyzykachAktywach = MakeNode<TPITTPNew_ZmianWFunkcjachRyzykachAktywach>(
      this,
      "Czy zaistniały u podmiotu w trakcie roku podatkowego zmiany w pełnionych funkcjach, "
      "ponoszonych ryzykach lub posiadanych aktywach?");
  PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz =
      MakeNode<TPITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz>(
          this,
          "Czy podmiot otrzymał rekompensatę pieniężną za przeniesione na rzecz podmiotu "
          "powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?");
  PITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz =
      MakeNode<TPITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz>(
          this,
          "Czy podmiot otrzymał rekompensatę w jakiejkolwiek formie innej niż pieniężna za "
          "przeniesione na rzecz podmiotu powiązanego, w trakcie roku podatkowego funkcje, "
          "aktywa, ryzyka lub prawa?");
  PITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz =
      MakeNode<TPITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz>(
          this,
          "Czy podmiot wypłacił rekompensatę pieniężną za przejęte od podmiotu powiązanego w "
          "trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?");
  PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz =
      MakeNode<TPITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz>(
          this,
          "Czy podmiot wypłacił rekompensatę w jakiejkolwiek formie innej niż pieniężna za "
          "przejęte od podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka "
          "lub prawa?");

  using TT = TPITTPNew_TransLubInneZdarz;
  // From here to the end of this group each section has four columns created by its own
  // InitializeChilds. The caption is the only thing passed in that tells one section from another.
  PITTPNew_SprzedTowar =
      MakeNode<TT>(this, "Sprzedaż towarów / wyrobów gotowych / surowców / półproduktów");
  PITTPNew_NabycTowar =
      MakeNode<TT>(this, "Nabycie towarów / wyrobów gotowych / surowców / półproduktów");
  PITTPNew_OtrzWynKom =
      MakeNode<TT>(this,
                   "Otrzymane wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
                   "ograniczonych ryzykach");
  PITTPNew_OtrzWynProd = MakeNode<TT>(
      this, "Otrzymane wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej");
  PITTPNew_OtrzWynKontr = MakeNode<TT>(
      this,
      "Otrzymane wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - "
      "rozwojowych");
  PITTPNew_WyplWynKom =
      MakeNode<TT>(this,
                   "Wypłacone wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
                   "ograniczonych ryzykach");
  PITTPNew_WyplWynProd = MakeNode<TT>(
      this, "Wypłacone wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej");
  PITTPNew_WyplWynKontr = MakeNode<TT>(
      this,
      "Wypłacone wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - "
      "rozwojowych");
  PITTPNew_OtrzWynNajem =
      MakeNode<TT>(this, "Otrzymane wynagrodzenie z tytułu usług najmu i leasingu");
  PITTPNew_WyplWynNajem =
      MakeNode<TT>(this, "Wypłacone wynagrodzenie z tytułu usług najmu i leasingu");
  PITTPNew_OtrzWynUslug =
      MakeNode<TT>(this, "Otrzymane wynagrodzenie z tytułu usług wewnątrzgrupowych");
  PITTPNew_WyplWynUslug =
      MakeNode<TT>(this, "Wypłacone wynagrodzenie z tytułu usług wewnątrzgrupowych");

  using TF = TPITTPNew_TransakcjeFinansowe;
  // Financial sections also have four columns, so a value entered alone here calls for the yes/no
  // answer, the share and the codes.
  PITTPNew_PrzychZTytNalezn = MakeNode<TF>(this, "Przychody z tytułu należności (otrzymywane)");
  PITTPNew_KosztyZTytZobow = MakeNode<TF>(this, "Koszty z tytułu zobowiązań (wypłacane)");
  PITTPNew_PrzychZTytUdzielGwaran = MakeNode<TF>(
      this, "Przychody z tytułu udzielonych gwarancji, poręczeń lub opłat ubezpieczeniowych");
  PITTPNew_KosztyOtrzymGwaran =
      MakeNode<TF>(this, "Koszty otrzymania gwarancji, poręczeń lub ubezpieczenia");

  using TA = TPITTPNew_TransakcjeDotAktywow;
  // Asset sections ask for a value and country codes only, so filling one leaves just the other to
  // be reported.
  PITTPNew_SprzedRzeczAktywTrwalych = MakeNode<TA>(this, "Sprzedaż rzeczowych aktywów trwałych");
  PITTPNew_NabycRzeczAktywTrwalych = MakeNode<TA>(this, "Nabycie rzeczowych aktywów trwałych");
  PITTPNew_SprzedAktywNiematerialn = MakeNode<TA>(this, "Sprzedaż aktywów niematerialnych");
  PITTPNew_NabycAktywNiematerialn = MakeNode<TA>(this, "Nabycie aktywów niematerialnych");
  PITTPNew_OtrzymNaleznLicenc =
      MakeNode<TA>(this, "Otrzymywane należności licencyjne lub franczyza");
  PITTPNew_WyplacNaleznLicenc = MakeNode<TA>(this, "Wypłacane należności licencyjne lub franczyza");
  PITTPNew_ZbycieUdzialowAkcji =
      MakeNode<TA>(this, "Zbycie udziałów / akcji (długo i krótkoterminowych)");
  PITTPNew_NabycZorganizCzesciPrzedsieb =
      MakeNode<TA>(this, "Nabycie zorganizowanej części przedsiębiorstwa");
  PITTPNew_SprzedZorganizCzesciPrzedsieb =
      MakeNode<TA>(this, "Sprzedaż zorganizowanej części przedsiębiorstwa");
  PITTPNew_ObjecUdzialowAkcjiWPodm = MakeNode<TA>(this, "Objęcie udziałów / akcji w podmiotach");
  PITTPNew_SprzedDlugotermAktywFinans =
      MakeNode<TA>(this, "Sprzedaż długoterminowych aktywów finansowych");
  PITTPNew_NabycDlugotermAktywFinans =
      MakeNode<TA>(this, "Nabycie długoterminowych aktywów finansowych");

  using TC = TPITTPNew_UmowOPodzKosztWytwWartNiemat;
  // Each CCA amount is a section of its own with its own country codes, and completeness is judged
  // within that section: filling one does not make the others required.
  PITTPNew_WartoscCCA = MakeNode<TC>(this, "Wartość CCA");
  PITTPNew_WysWkladPodmDoCCA = MakeNode<TC>(this, "Wysokość wkładu podmiotu do CCA");
  PITTPNew_PrzychPodmZTytUczestWCCA =
      MakeNode<TC>(this, "Przychody podmiotu z tytułu uczestnictwa w CCA");
  PITTPNew_WysWyplPrzezPodmDoplatCCA =
      MakeNode<TC>(this, "Wysokość wypłaconych przez podmiot dopłat innym uczestnikom CCA");
  PITTPNew_WysOtrzymPrzezPodmDoplatCCA =
      MakeNode<TC>(this, "Wysokość otrzymanych przez podmiot dopłat od innych uczestników CCA");

  using TP = TPITTPNew_PozostTransak;
  PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze = MakeNode<TP>(
      this,
      "Otrzymane wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w częściach "
      "powyższych");
  PITTPNew_WyplacWynagrZTytInnychNizPowyzsze = MakeNode<TP>(
      this,
      "Wypłacone wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w częściach "
      "powyższych");

  PITTPNew_PodmWykUslugNaRzeczPodmPow = MakeNode<TPITTPNew_PodmWykUslugNaRzeczPodmPow>(
      this, "Czy podmiot wykonał usługę bez wynagrodzenia na rzecz podmiotu powiązanego?");
  PITTPNew_PodmPowWykUslugNaRzeczPodm = MakeNode<TPITTPNew_PodmPowWykUslugNaRzeczPodm>(
      this, "Czy podmiot powiązany wykonał na rzecz podmiotu usługę bez wynagrodzenia?");
  PITTPNew_PodmDokPrzekTowNaRzeczPodmPow = MakeNode<TPITTPNew_PodmDokPrzekTowNaRzeczPodmPow>(
      this,
      "Czy podmiot dokonał przekazania towaru / wyrobów gotowych / surowców / półproduktów na "
      "rzecz podmiotu powiązanego bez wynagrodzenia?");
  PITTPNew_PodmPowDokPrzekTowNaRzeczPodm = MakeNode<TPITTPNew_PodmPowDokPrzekTowNaRzeczPodm>(
      this,
      "Czy podmiot powiązany dokonał przekazania towaru / wyrobów gotowych / surowców / "
      "półproduktów na rzecz podmiotu bez wynagrodzenia?");
  PITTPNew_PodmOtrzymNieodpl = MakeNode<TPITTPNew_PodmOtrzymNieodpl>(
      this, "Czy podmiot otrzymał nieodpłatnie rzeczowe aktywa trwałe lub aktywa niematerialne?");
  PITTPNew_PodmDokNieodplatPrzekaz = MakeNode<TPITTPNew_PodmDokNieodplatPrzekaz>(
      this,
      "Czy podmiot dokonał nieodpłatnego przekazania rzeczowych aktywów trwałych lub aktywów "
      "niematerialnych?");
  // Created last, so no earlier child may use ORDZUy while it is being initialised. The purpose
  // check reads its count without a null test and relies on this method having finished.
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
}

}  // namespace calc::pittpnew

namespace calc {

// The older TPITTP is registered as an annex whatever the year, while the newer report is
// registered as a form in its own right and depends on the year's setting. With the flag off, only
// the older one is added.
void RejestrujPITTP(TRejestrRodzajowFormularzy& pRejestr) {
  pRejestr.RejestrujZalacznik(pittp::TPITTP::StaticClass());
  if (ThisYear().FormularzPITTPNew)
    pRejestr.Rejestruj(FormularzKogoDataClass<pittpnew::TPITTPNew>());
}

}  // namespace calc
