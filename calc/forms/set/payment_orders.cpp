/*
 * Reduces each return of the set to one flat record (amount, symbol, office, identity data, list
 * of orders) and copies that record into the payment orders attached to the return. Two builders
 * make the record, one driven by a small table of class and position names, the other for the
 * PIT-36/PIT-37 form with its own layout. From there a single routine writes the order, so later
 * steps need not know which return they serve, except where the kind recorded in it changes the
 * warnings, the name layout or the identifier. The records only point into the form tree and live
 * for one return's turn.
 */
#include "calc/forms/set/payment_orders.h"

#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/generator2_finders.h"
#include "calc/forms/uspw/uspw.h"

namespace calc::generator2 {
namespace {

// ---------------------------------------------------------------------------
// Texts

// Outer blanks (and control characters) removed.
std::string BezOdstepowPrzelewu(std::string_view pTekst) {
  // The cast to unsigned char matters: where char is signed, the bytes of Polish letters in UTF-8
  // would be negative, count as not above a blank and be cut off the ends. A text of blanks only
  // gives an empty string, because the second loop stops at b.
  std::size_t b = 0;
  std::size_t e = pTekst.size();
  while (b < e && static_cast<unsigned char>(pTekst[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(pTekst[e - 1]) <= ' ') --e;
  return std::string(pTekst.substr(b, e - b));
}

// Works byte by byte, which is enough for comparing with a plain ASCII word such as POLSKA. The
// argument is taken by value, so the caller's text is not changed.
std::string WielkieLiteryPrzelewu(std::string pTekst) {
  for (char& c : pTekst) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return pTekst;
}

// A missing field and a field without text both read as "", so callers can join address parts
// without testing each pointer.
std::string TekstPolaPrzelewu(TPFTekst* pPole) { return pPole != nullptr ? pPole->Value() : ""; }

// Asks the field's own empty state, not its text, and takes a missing field as not filled.
bool WypelnionePolePrzelewu(TPFTekst* pPole) { return pPole != nullptr && !pPole->Empty(); }

// An empty text goes through SetEmpty, so that the order's field ends up empty and not filled with
// a zero-length value. The field itself must exist, as there is no null test here.
void ZapiszTekstPrzelewu(TPFTekst* pPole, const std::string& pTekst) {
  if (pTekst.empty())
    pPole->SetEmpty(true);
  else
    pPole->SetValue(pTekst);
}

// ---------------------------------------------------------------------------
// Where a return keeps what the order takes

enum class TRodzajZeznaniaPrzelewu : std::uint8_t { rzPIT28, rzPIT36L, rzPIT37, rzPIT36, rzInne };

// What an order needs from one return. The pointers refer to nodes of the form tree and own
// nothing. dane may be null, and WypelnijPrzelew then leaves the name and identifier alone; urzad
// may be null too and reads as an empty text.
struct TZeznanieDoPrzelewu {
  TFormularz* zeznanie = nullptr;
  TRodzajZeznaniaPrzelewu rodzaj = TRodzajZeznaniaPrzelewu::rzInne;
  std::string symbol;
  Currency kwota = 0;
  TUrzadSkarbowy* urzad = nullptr;
  TCustomDaneIdentyfikacyjneOsobyFizycznej* dane = nullptr;
  TFormulDataList* przelewy = nullptr;
};

// The returns read by class name, with the position of their amount.
struct TZeznanieWgKlasy {
  // klasa picks the forms out of the set, symbol is the text written on the order, and kwota is
  // the name by which PoleFormularza looks up the amount, so it has to match the form's position
  // name exactly.
  std::string_view klasa;
  std::string_view symbol;
  std::string_view kwota;
};
// PIT-28 and PIT-36L stand outside the array below because each is filled with a kind of its own
// and before the PIT-36/PIT-37 forms.
constexpr TZeznanieWgKlasy kPIT28Przelewu{klasy::kPIT28, "PIT-28", "TPIT28_KwotaDoZaplaty"};
constexpr TZeznanieWgKlasy kPIT36LPrzelewu{klasy::kPIT36L, "PIT-36L", "TPIT36L_KwotaDoZaplaty"};
// These returns need no special treatment and share the kind rzInne. The order of the rows is the
// order in which WypelnijPrzelewy fills them.
constexpr std::array kPozostaleZeznaniaPrzelewu = {
    TZeznanieWgKlasy{klasy::kPIT38, "PIT-38", "TPIT38_KwotaDoZaplaty"},
    TZeznanieWgKlasy{klasy::kPIT39, "PIT-39", "TPIT39_KwotaDoZaplaty"},
    TZeznanieWgKlasy{klasy::kPITCFC, "PIT-CFC", "TPITCFC_PodatekNaleznyPoOdliczZaRokPodatk"},
};

// Finds the office, the identity data and the order list by node type instead of by member name,
// which lets one function serve forms of unrelated classes. Only the amount needs a name, taken
// from pOpis.
TZeznanieDoPrzelewu ZeznanieWgKlasy(TFormularz* pZeznanie, const TZeznanieWgKlasy& pOpis,
                                    TRodzajZeznaniaPrzelewu pRodzaj) {
  TZeznanieDoPrzelewu z;
  z.zeznanie = pZeznanie;
  z.rodzaj = pRodzaj;
  z.symbol = std::string(pOpis.symbol);
  z.kwota = KwotaPola(PoleFormularza(pZeznanie, pOpis.kwota));
  z.urzad = WezelTypu<TUrzadSkarbowy>(pZeznanie);
  z.dane = WezelTypu<TCustomDaneIdentyfikacyjneOsobyFizycznej>(pZeznanie);
  z.przelewy = WezelTypu<TUSPWy>(pZeznanie);
  return z;
}

// Reads the members of TPITSkala directly, since the same class serves as PIT-36 and PIT-37 and
// the amount comes from different positions in each. The caller has already made sure that a form
// kind is chosen; whatever is not a PIT-37 is treated here as a PIT-36.
TZeznanieDoPrzelewu ZeznanieSkali(TPITSkala* pPIT) {
  TZeznanieDoPrzelewu z;
  z.zeznanie = pPIT;
  z.urzad = pPIT->UrzadSkarbowy;
  // The identity data under index 1 go on the order, on a joint return as well, so the order
  // carries one payer.
  z.dane = pPIT->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
  z.przelewy = pPIT->USPWy;
  TPIT36PIT37_KwDoZaplaty* doZaplaty = pPIT->KwDoZaplaty;
  if (pPIT->JestPIT37()) {
    z.rodzaj = TRodzajZeznaniaPrzelewu::rzPIT37;
    z.symbol = "PIT-37";
    // On a PIT-37 the total refund is set off against the amount to pay. With 500 to pay and 200
    // to refund the order gets 300; with 500 and 800 the difference is -300 and the order gets 0,
    // as an order cannot carry a negative amount.
    const Currency roznica = AmountSub(KwotaPola(doZaplaty->PIT36PIT37_KwotaDoZaplaty),
                                       KwotaPola(doZaplaty->PIT36PIT37_LacznaKwZwrotu));
    z.kwota = roznica > 0 ? roznica : 0;
  } else {
    z.rodzaj = TRodzajZeznaniaPrzelewu::rzPIT36;
    z.symbol = "PIT-36";
    // The PIT-36 amount is taken from its position as it stands, with no refund subtracted here.
    z.kwota = KwotaPola(doZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy);
  }
  return z;
}

// ---------------------------------------------------------------------------
// Name and address

TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* ZAdresem(
    TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane) {
  // The type test guards the downcast: identity data without an address, like a null pointer, give
  // null, and callers then write the name alone.
  return pDane != nullptr && pDane->Is<TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>()
             ? static_cast<TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania*>(pDane)
             : nullptr;
}

// The address of the PIT-36L's person on another of his returns: the first
// PIT-38, PIT-39, PIT-CFC, PIT-36/PIT-37 or PIT-28 of his, in this order of
// kinds.
TAdresZKrajem* AdresDlaPIT36L(TZestawFormularzy& pZestaw, TKogoDane pKogo) {
  // Decides how a PIT-36/PIT-37 is matched below: in a joint settlement one form covers both
  // spouses, otherwise it belongs to the person of its KogoDane.
  const bool razem = pZestaw.RodzajRozliczenia->RozliczenieMalzonkowRazem->Value();
  for (std::string_view klasa :
       {klasy::kPIT38, klasy::kPIT39, klasy::kPITCFC, klasy::kPITSkala, klasy::kPIT28}) {
    for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, klasa)) {
      if (klasa == klasy::kPITSkala && form->Is<TPITSkala>()) {
        auto* pit = static_cast<TPITSkala*>(form);
        TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania* para =
            pit->DaneIdentyfikacyjneOsobyFizycznej;
        // The first form answers for either spouse, so the address is picked by person and the
        // form's own KogoDane is not compared.
        if (razem) return para->DaneIdentyfikacyjneOsoby(pKogo)->AdresZamieszkania;
        if (form->KogoDane() == pKogo) return para->GetDaneIdentyfikacyjne(1)->AdresZamieszkania;
        // Another person's form; the search goes on with the next one and must not reach the
        // general test below.
        continue;
      }
      if (form->KogoDane() != pKogo) continue;
      if (auto* dane = ZAdresem(WezelTypu<TCustomDaneIdentyfikacyjneOsobyFizycznej>(form)))
        return dane->AdresZamieszkania;
      // Leaves only the inner loop. The person's first form of this kind has identity data without
      // an address, so the next kind is tried and not his further forms of the same kind.
      break;
    }
  }
  return nullptr;
}

// The PIT-36L has its own layout because the address comes from another return of the person,
// through AdresDlaPIT36L. It is built in two steps, first the name into the field, then the
// address appended to it. pZ.dane must not be null, which WypelnijPrzelew checks before the call.
void NazwaIAdresPIT36L(TZestawFormularzy& pZestaw, const TZeznanieDoPrzelewu& pZ,
                       TUSPW_Nazwa1* pNazwa) {
  const std::string nazwisko = TekstPolaPrzelewu(pZ.dane->Nazwisko);
  const std::string imie = TekstPolaPrzelewu(pZ.dane->PierwszeImie);
  if (!BezOdstepowPrzelewu(nazwisko).empty() && !BezOdstepowPrzelewu(imie).empty())
    pNazwa->SetValue(nazwisko + " " + imie + ", ");
  else
    pNazwa->SetEmpty(true);
  // The cast holds because a PIT-36L record is built only from the forms FormularzeZestawu
  // returns, and these are of that type.
  TAdresZKrajem* adres =
      AdresDlaPIT36L(pZestaw, static_cast<TCustomFormularzKogoData*>(pZ.zeznanie)->KogoDane());
  // With no address found the order keeps just the name part written above.
  if (adres == nullptr) return;
  std::string r = pNazwa->Value();
  if (WypelnionePolePrzelewu(adres->Kraj) && adres->Kraj->Value() != "Polska")
    r += adres->Kraj->Value() + ", ";
  r += TekstPolaPrzelewu(adres->Miejscowosc);
  if (!TekstPolaPrzelewu(adres->Ulica).empty()) r += ", ul. " + adres->Ulica->Value();
  // The house number does not depend on the street, so a village address without streets still
  // gets it: "Wola 12".
  if (WypelnionePolePrzelewu(adres->NrDomu)) r += " " + adres->NrDomu->Value();
  if (!TekstPolaPrzelewu(adres->NrLokalu).empty()) r += "/" + adres->NrLokalu->Value();
  // Nothing is written only when name, address, postcode and post office are all missing.
  // Otherwise the last two follow a comma, as in "Łódź, ul. Długa 5/2, 90-001 Łódź".
  if (r.empty() && !WypelnionePolePrzelewu(adres->KodPocztowy) &&
      !WypelnionePolePrzelewu(adres->Poczta))
    pNazwa->SetEmpty(true);
  else
    pNazwa->SetValue(r + ", " + TekstPolaPrzelewu(adres->KodPocztowy) + " " +
                     TekstPolaPrzelewu(adres->Poczta));
}

// ---------------------------------------------------------------------------
// Identifier

void IdentyfikatorNaPrzelew(const TZeznanieDoPrzelewu& pZ, TUSPW& pPrzelew) {
  // A missing identifier node and a missing number inside it are both treated like an empty
  // number.
  TNumerIdentyfikacyjny* numer =
      pZ.dane->NrIdent != nullptr ? pZ.dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej : nullptr;
  TUSPW_Identyfikator* identyfikator = pPrzelew.USPW_Identyfikator;
  TUSPW_TypIdentyfikatora* typ = pPrzelew.USPW_TypIdentyfikatora;
  if (numer != nullptr && !numer->Empty()) {
    identyfikator->SetAsVariant(numer->AsVariant());
    const std::string tekst = numer->Value();
    // The kind follows from which check the number passes, N for a NIP and P for a PESEL, with the
    // NIP tried first. If neither passes, the kind is emptied, except for a PIT-36L, where it
    // stays as it was.
    if (CheckNIP(tekst))
      typ->SetValue("N");
    else if (CheckPESEL(tekst))
      typ->SetValue("P");
    else if (pZ.rodzaj != TRodzajZeznaniaPrzelewu::rzPIT36L)
      typ->SetEmpty(true);
    return;
  }
  // The return has no identifier. Only values that a calculation put on the order are removed;
  // what the user typed there himself stays.
  if (identyfikator->LastUpdateBy() == lubCalculations) identyfikator->SetEmpty(true);
  if (typ->LastUpdateBy() == lubCalculations) typ->SetEmpty(true);
}

// ---------------------------------------------------------------------------
// PIT/BR warnings

constexpr const char* kPITBRNadplataPIT36 =
    "Uwaga: na PIT/BR %s załączonym do PIT-36/PIT-36S podano kwotę w poz. %s - program nie "
    "uwzględnił tej kwoty na przelewie podatkowym, ponieważ KIS podał \"Kwotę wykazywaną w poz. %s "
    "załącznika PIT/BR traktuje się na równi z nadpłatą. Natomiast nadpłaty podlegają zaliczeniu z "
    "urzędu na poczet zaległości podatkowych wraz z odsetkami za zwłokę, odsetek za zwłokę od "
    "nieuregulowanych w terminie zaliczek na podatek, kosztów upomnienia oraz bieżących zobowiązań "
    "podatkowych.\" i \"nadpłata dotyczy tylko tego podatnika/małżonka, który dołącza PIT/BR\". "
    "Jeśli mimo to chcesz uwzględnić tą kwotę na tym przelewie podatkowym to zmień kwotę i "
    "zablokuj obliczenia pola.";
// Takes the word for the person and then the position number. The number and order of the %s must
// match the argument lists in OstrzezeniaPITBR.
constexpr const char* kPITBRZwrotPIT36 =
    "Uwaga: na PIT/BR %s załączonym do PIT-36/PIT-36S podano kwotę w poz. %s - upewnij się w "
    "swoim urzędzie skarbowym czy prawidłowo uwzględniłeś ją w przelewie podatkowym (w zeznaniu "
    "PIT-36/PIT-36S nie została przewidziana żadna odrębna pozycja na takie zwiększenie a jedynie "
    "jest pozycja \"doliczenia do podatku\"). Program przepisuje kwotę z PIT-36/PIT-36S na przelew "
    "podatkowy.";
// A PIT-36L has one taxpayer, so no word for the person is needed; both %s take the same position
// number.
constexpr const char* kPITBRNadplataPIT36L =
    "Uwaga: na PIT/BR załączonym do PIT-36L/PIT-36LS podano kwotę w poz. %s - program nie "
    "uwzględnił tej kwoty na przelewie podatkowym, ponieważ KIS podał \"Kwotę wykazywaną w poz. %s "
    "załącznika PIT/BR traktuje się na równi z nadpłatą. Natomiast nadpłaty podlegają zaliczeniu z "
    "urzędu na poczet zaległości podatkowych wraz z odsetkami za zwłokę, odsetek za zwłokę od "
    "nieuregulowanych w terminie zaliczek na podatek, kosztów upomnienia oraz bieżących zobowiązań "
    "podatkowych.\". Jeśli mimo to chcesz uwzględnić tą kwotę na tym przelewie podatkowym to zmień "
    "kwotę i zablokuj obliczenia pola.";
constexpr const char* kPITBRZwrotPIT36L =
    "Uwaga: na PIT/BR załączonym do PIT-36L/PIT-36LS podano kwotę w poz. %s - upewnij się w "
    "swoim urzędzie skarbowym czy prawidłowo uwzględniłeś ją w przelewie podatkowym (w zeznaniu "
    "PIT-36L/PIT-36LS nie została przewidziana żadna odrębna pozycja na takie zwiększenie a "
    "jedynie jest pozycja \"doliczenia do podatku\"). Program przepisuje kwotę z PIT-36L/PIT-36LS "
    "na przelew podatkowy.";

// The first PIT/BR of the list with the amount above 0.
TPoleFormularza* KwotaPITBR(TFormulDataList* pLista, std::string_view pKlasa) {
  // Stops at the first amount above 0, so a list with several such attachments gives one warning
  // per kind of amount, with the position number of the first.
  for (TFormularz* pitbr : ZalacznikiListy(pLista)) {
    TPoleFormularza* kwota = PoleZalacznika(pitbr, pKlasa);
    if (KwotaPola(kwota) > 0) return kwota;
  }
  return nullptr;
}

// The first position leads to the warning that its amount was left off the order, the second to
// the one asking the user to check how the amount was included.
constexpr std::string_view kPITBRKwotaNadplaty = "TPITBR_KwArt26eaUst1I2";
constexpr std::string_view kPITBRKwotaZwrotu = "TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a";

// Adds only low-level messages to the order's amount field and leaves the amount as it is. It must
// be called only for the kinds rzPIT36 and rzPIT36L: everything that is not a PIT-36L is cast to
// TPITSkala.
void OstrzezeniaPITBR(TZestawFormularzy& pZestaw, const TZeznanieDoPrzelewu& pZ,
                      TUSPW_Kwota* pKwota) {
  if (!pZestaw.CheckAllErrors()) return;
  if (pZ.rodzaj == TRodzajZeznaniaPrzelewu::rzPIT36L) {
    TFormulDataList* lista = WezelTypu<TVaxoBR>(pZ.zeznanie);
    if (TPoleFormularza* nadplata = KwotaPITBR(lista, kPITBRKwotaNadplaty))
      pKwota->AddErr(errLow, TUserMsg{kPITBRNadplataPIT36L, {}},
                     {nadplata->NumerPola(), nadplata->NumerPola()});
    if (TPoleFormularza* zwrot = KwotaPITBR(lista, kPITBRKwotaZwrotu))
      pKwota->AddErr(errLow, TUserMsg{kPITBRZwrotPIT36L, {}}, {zwrot->NumerPola()});
    return;
  }
  auto* pit = static_cast<TPITSkala*>(pZ.zeznanie);
  const bool osobno = pZestaw.RodzajRozliczenia->RozliczenieMalzonkowOsobno->Value();
  TPFEnum* sposob = SposobOpodatkowaniaPIT(pit);
  // The choice of taxation may be missing or not made yet, so both are tested before its items are
  // read. Joint taxation with a living and with a deceased spouse count alike.
  const bool wspolnie = sposob != nullptr && !sposob->Empty() &&
                        (sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZyjacym)->Value() ||
                         sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZmarlym)->Value());
  for (const TKogoDane kogo : {kdPod, kdMal}) {
    // The taxpayer's list is always looked at. The spouse's list counts only when the spouses
    // settle separately or this return is taxed jointly.
    if (kogo == kdMal && !osobno && !wspolnie) break;
    const std::string slowo = kogo == kdPod ? "podatnika" : "małżonka";
    TFormulDataList* lista = pit->VaxoBR->VaxoBROsoby(kogo);
    if (TPoleFormularza* nadplata = KwotaPITBR(lista, kPITBRKwotaNadplaty))
      pKwota->AddErr(errLow, TUserMsg{kPITBRNadplataPIT36, {}},
                     {slowo, nadplata->NumerPola(), nadplata->NumerPola()});
    if (TPoleFormularza* zwrot = KwotaPITBR(lista, kPITBRKwotaZwrotu))
      pKwota->AddErr(errLow, TUserMsg{kPITBRZwrotPIT36, {}}, {slowo, zwrot->NumerPola()});
  }
}

// ---------------------------------------------------------------------------
// One order, one return

void WypelnijPrzelew(TZestawFormularzy& pZestaw, const TZeznanieDoPrzelewu& pZ, TUSPW& pPrzelew) {
  // An amount the user is typing over the return's stays the user's: a
  // write refused there would still mark it as the return's, and a
  // conversion would then leave it behind.
  if (!pPrzelew.USPW_Kwota->ShortLock()) pPrzelew.USPW_Kwota->SetValue(pZ.kwota);
  // The kind is tested here because OstrzezeniaPITBR casts the return according to it.
  if (pZ.rodzaj == TRodzajZeznaniaPrzelewu::rzPIT36 ||
      pZ.rodzaj == TRodzajZeznaniaPrzelewu::rzPIT36L)
    OstrzezeniaPITBR(pZestaw, pZ, pPrzelew.USPW_Kwota);
  pPrzelew.USPW_SymbolFormularza->SetValue(pZ.symbol);
  ZapiszTekstPrzelewu(pPrzelew.USPW_US1, TekstPolaPrzelewu(pZ.urzad));
  // Without identity data the name and the identifier on the order stay untouched, while amount,
  // symbol and office have already been written.
  if (pZ.dane == nullptr) return;
  if (pZ.rodzaj == TRodzajZeznaniaPrzelewu::rzPIT36L)
    NazwaIAdresPIT36L(pZestaw, pZ, pPrzelew.USPW_Nazwa1);
  else
    ZapiszTekstPrzelewu(pPrzelew.USPW_Nazwa1, NazwaIAdresNaPrzelew(*pZ.dane));
  IdentyfikatorNaPrzelew(pZ, pPrzelew);
}

// The list holds general forms, so each is tested before the cast. Every order of the return gets
// the same values, the whole amount included; nothing is divided between them.
void WypelnijPrzelewyZeznania(TZestawFormularzy& pZestaw, const TZeznanieDoPrzelewu& pZ) {
  for (TFormularz* przelew : ZalacznikiListy(pZ.przelewy))
    if (przelew->Is<TUSPW>()) WypelnijPrzelew(pZestaw, pZ, *static_cast<TUSPW*>(przelew));
}

}  // namespace

// Each separator is added only if the parts around it have text, so missing parts leave no stray
// commas. Miejscowosc "Łódź", Ulica "Długa", NrDomu "5", NrLokalu "2", KodPocztowy "90-001" and
// Poczta "Łódź" give "Łódź, ul. Długa 5/2, 90-001 Łódź" after the name.
std::string NazwaIAdresNaPrzelew(TCustomDaneIdentyfikacyjneOsobyFizycznej& pDane) {
  // Trimming the joined text removes the blank left over when the surname or the first name is
  // missing.
  std::string r = BezOdstepowPrzelewu(TekstPolaPrzelewu(pDane.Nazwisko) + " " +
                                      TekstPolaPrzelewu(pDane.PierwszeImie));
  if (!r.empty()) r += ", ";
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* zAdresem = ZAdresem(&pDane);
  TAdresZKrajem* adres = zAdresem != nullptr ? zAdresem->AdresZamieszkania : nullptr;
  if (adres == nullptr) return r;
  // The home country is left out in whatever letter case it was entered; another country goes
  // before the town.
  if (WypelnionePolePrzelewu(adres->Kraj) &&
      WielkieLiteryPrzelewu(adres->Kraj->Value()) != "POLSKA")
    r += adres->Kraj->Value() + ", ";
  const std::string miejscowosc = TekstPolaPrzelewu(adres->Miejscowosc);
  const std::string ulica = TekstPolaPrzelewu(adres->Ulica);
  const std::string nrDomu = TekstPolaPrzelewu(adres->NrDomu);
  const std::string nrLokalu = TekstPolaPrzelewu(adres->NrLokalu);
  const std::string kod = TekstPolaPrzelewu(adres->KodPocztowy);
  r += miejscowosc;
  // The street prefix needs both a town and a street. With a street alone, the street follows the
  // name directly, without "ul.".
  if (!BezOdstepowPrzelewu(ulica).empty() && !BezOdstepowPrzelewu(miejscowosc).empty())
    r += ", ul. ";
  r += BezOdstepowPrzelewu(ulica);
  if (!BezOdstepowPrzelewu(ulica + miejscowosc).empty()) r += " ";
  r += nrDomu;
  if (!BezOdstepowPrzelewu(nrLokalu).empty()) r += "/" + nrLokalu;
  if (!BezOdstepowPrzelewu(nrDomu + nrLokalu).empty()) r += ", ";
  r += kod;
  if (!BezOdstepowPrzelewu(kod).empty()) r += " ";
  // r is still empty only if name, country and the address parts so far gave nothing, so just the
  // post office could remain to be written.
  if (r.empty() && !WypelnionePolePrzelewu(adres->Poczta)) return {};
  return r + TekstPolaPrzelewu(adres->Poczta);
}

void WypelnijPrzelewy(TZestawFormularzy& pZestaw) {
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, kPIT28Przelewu.klasa))
    WypelnijPrzelewyZeznania(
        pZestaw, ZeznanieWgKlasy(form, kPIT28Przelewu, TRodzajZeznaniaPrzelewu::rzPIT28));
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, kPIT36LPrzelewu.klasa))
    WypelnijPrzelewyZeznania(
        pZestaw, ZeznanieWgKlasy(form, kPIT36LPrzelewu, TRodzajZeznaniaPrzelewu::rzPIT36L));
  // Collected once, because the same list is gone through twice below.
  const std::vector<TCustomFormularzKogoData*> skala =
      FormularzeZestawu(&pZestaw, klasy::kPITSkala);
  // The first pass takes the PIT-37 forms and the second the PIT-36 forms, which keeps the order
  // of kinds although both share one class and may be mixed in the set.
  for (const bool pit37 : {true, false})
    for (TCustomFormularzKogoData* form : skala) {
      if (!form->Is<TPITSkala>()) continue;
      auto* pit = static_cast<TPITSkala*>(form);
      // Without a chosen kind ZeznanieSkali would take the form for a PIT-36, so it must be
      // skipped before that call.
      if (pit->PITSkala_CzymJestem->Empty()) continue;
      if (pit37 ? pit->JestPIT37() : pit->JestPIT36())
        WypelnijPrzelewyZeznania(pZestaw, ZeznanieSkali(pit));
    }
  for (const TZeznanieWgKlasy& opis : kPozostaleZeznaniaPrzelewu)
    for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, opis.klasa))
      WypelnijPrzelewyZeznania(pZestaw,
                               ZeznanieWgKlasy(form, opis, TRodzajZeznaniaPrzelewu::rzInne));
}

}  // namespace calc::generator2
