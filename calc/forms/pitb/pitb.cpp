/*
 * Builds the PIT/B annex, computes its amounts and reports missing or contradictory entries.
 * InitializeChilds methods create the node tree and then set cross pointers such as Kraj, Zagr,
 * Para, Ignoruj and Odjemna, which DoCalculate and DoCheckErrors later dereference, so the wiring
 * has to be complete before either runs. Amounts flow from domestic and foreign parts into a sum,
 * and from revenue and cost sums into a difference. The totals section of the first annex in a
 * list adds up the blocks of all annexes in it. Many reminders about missing data depend on
 * CheckAllErrors(), while checks of wrong values run regardless.
 */
#include "calc/forms/pitb/pitb.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The position holds a value (neither empty nor disabled).
bool MaWartosc(TPoleFormularza* pPole) { return !pPole->AsVariant().IsUnassigned(); }

// Compares without regard to ASCII case or surrounding whitespace, so " Polska\n" matches while
// "Polska B" does not.
bool JestPolska(const std::string& pTekst) {
  std::string tekst;
  // The cast to unsigned char is required because std::tolower is undefined for negative values,
  // which bytes of Polish letters can be where char is signed.
  for (const char c : pTekst)
    tekst.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  const auto poczatek = tekst.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep, so it leaves here before npos could reach substr.
  if (poczatek == std::string::npos) return false;
  const auto koniec = tekst.find_last_not_of(" \t\r\n");
  // Both positions are inclusive, hence the + 1: for " polska " they are 1 and 6, giving a length
  // of 6.
  return tekst.substr(poczatek, koniec - poczatek + 1) == "polska";
}

// Passes no format arguments, so it suits only texts that do not refer to a position number
// through %s.
void BladNiski(TFormNode* pPole, const char* pTekst) {
  pPole->AddErr(errLow, TUserMsg{pTekst, {}});
}

// "Przychód ... o którym mowa w art. 27 ust. 9 i 9a ustawy ...", with the
// article of the return the annex lies on.
std::string ZArtykulem(const TFormNode* pNode, std::string_view pPrzed, std::string_view pPo) {
  // The article is looked up while the caption is being built, so pNode must already have its
  // place in the tree, and the finished text does not follow later changes.
  return std::string(pPrzed) + ArtykulZagranicyPITB(pNode) + std::string(pPo);
}

// Revenue or costs over all blocks of every annex of the list have foreign
// amounts in at least two blocks.
bool KwotyZagraniczneWWieluBlokach(TPITB* pPITB) {
  // Counts blocks, not amounts: a block with both foreign revenue and foreign costs adds one.
  int bloki = 0;
  for (TPITB* pitb : pPITB->PITBListy()) {
    // The && raises the counter only for a block that has foreign amounts, and the second such
    // block ends the search. Activity 1 of one annex and partnership 3 of the next give 2, hence
    // true; a single block gives false.
    for (int i = 1; i <= 2; ++i)
      if (pitb->Dzialalnosc(i)->MaKwotyZagraniczne() && ++bloki > 1) return true;
    for (int i = 1; i <= 3; ++i)
      if (pitb->Spolka(i)->MaKwotyZagraniczne() && ++bloki > 1) return true;
  }
  return false;
}

}  // namespace

// Accepts a null node, and callers in turn test the result for null before using it.
TPITB* PITBWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITB>() : nullptr;
}

// Anything for which PITSkalaWezla finds no return gets the art. 30c wording, so that branch is
// the fallback and not a test for one particular form.
std::string ArtykulZagranicyPITB(const TFormNode* pNode) {
  return PITSkalaWezla(pNode) != nullptr ? "art. 27 ust. 9 i 9a ustawy"
                                         : "art. 30c ust. 4 i 5 ustawy";
}

// ---------------------------------------------------------------------------
// Amounts made of a domestic and a foreign part

void TPITB_SumaKrajZagr::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Kraj and Zagr are set at the end of the derived class's InitializeChilds. A new subclass that
  // leaves either unset would break this sum.
  SetAsVariant(EmptyAwareSum({Kraj, Zagr}));
}

// The field has two modes. With Ignoruj set it is an input that keeps what the user typed;
// otherwise it is the partnership's amount multiplied by the percentage share.
void TPITB_KwotaPodatnika::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (Ignoruj->Value()) {
    // An input field now: only what the user typed stays.
    SetIsResultField(false);
    // A value not last set from outside is a product left over from the calculated mode. It is
    // dropped so that it cannot pass for something the user entered.
    if (LastUpdateBy() != lubExternal && !Empty()) SetEmpty(true);
    SetIsResultField(false);
    return;
  }
  // The field lies two levels below the partnership block, inside the revenue or the costs node.
  // The cast is unchecked, so moving the field to another depth would make it read the wrong
  // object.
  auto* spolka =
      static_cast<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*>(Parent()->Parent());
  TPITB_Udzial* udzial = spolka->PITB_Udzial;
  // Without both the amount and the share there is nothing to multiply, so the result is empty and
  // not zero.
  if (!MaWartosc(KwotaSpolki) || !MaWartosc(udzial)) {
    SetEmpty(true);
    return;
  }
  // The share is a percentage, hence the division by 100: 25 and an amount of 1000.00 give 250.00.
  // The arithmetic is done in extended precision and converted to currency once, at the end.
  SetValue(ExtendedToCurrency(udzial->Value() / 100.0L * CurrencyToExtended(KwotaSpolki->Value())));
}

void TPITB_KwotaPodatnika::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // In the calculated mode the field follows from the share and the partnership's amount, so only
  // a field the user fills in can be reported as missing.
  if (!CheckAllErrors() || !Ignoruj->Value()) return;
  if (MaWartosc(KwotaSpolki) && !MaWartosc(this))
    AddErr(errLow, TUserMsg{KomunikatBrakuKwoty(), {}}, {KwotaSpolki->NumerPola(), NumerPola()});
}

// One loop serves all the totals: subclasses choose the column through PoleDzialalnosci and
// PoleSpolki, and this method visits every block of every annex.
void TPITB_KwotaLaczna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITB* pitb = PITBWezla(this);
  // Only the first annex of a list carries totals. Later annexes, and an annex outside a list,
  // leave here without a sum being set.
  if (pitb == nullptr || !pitb->PierwszyPITB()) return;
  // Starts unassigned and not at 0, which is the state MaWartosc reads as "no value".
  Variant suma;
  for (TPITB* zalacznik : pitb->PITBListy()) {
    // Each annex contributes five fields, two from activities and three from partnerships, so a
    // list of two annexes adds up ten.
    for (int i = 1; i <= 2; ++i) suma = VarAdd(suma, PoleDzialalnosci(zalacznik, i)->AsVariant());
    for (int i = 1; i <= 3; ++i) suma = VarAdd(suma, PoleSpolki(zalacznik, i)->AsVariant());
  }
  SetAsVariant(suma);
}

void TPITB_KwotaLaczna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITB* pitb = PITBWezla(this);
  // This does not depend on CheckAllErrors(): a total on the second or a later annex is reported
  // whenever it holds a value.
  if (pitb != nullptr && pitb->DalszyPITB() && MaWartosc(this))
    AddErr(errLow, TUserMsg{"Poz. %s wypełnia się tylko na pierwszym PIT/B.", {}}, {NumerPola()});
}

// Looks for a missing partnership amount from two sides: first against the taxpayer's own typed
// amount, then against the opposite amount in Para, which is costs for revenue and revenue for
// costs.
void TPITB_KwotaSpolki::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors()) return;
  // Applies only when the share is ignored. Otherwise the taxpayer's amount is derived from this
  // field and is empty whenever this field is.
  if (Podatnika->Ignoruj->Value() && MaWartosc(Podatnika) && !MaWartosc(this)) {
    AddErr(errLow,
           TUserMsg{Przychod ? "Podano przychód przypadający na podatnika w poz. %s a nie podano "
                               "przychodu spółki w poz. %s."
                             : "Podano koszty uzyskania przychodu przypadające na podatnika w "
                               "poz. %s a nie podano kosztów uzyskania przychodu spółki w poz. %s.",
                    {}},
           {Podatnika->NumerPola(), NumerPola()});
    // Ends here so that one empty field does not collect a second message about the same gap.
    return;
  }
  // An entered 0,00 counts as a value, so typing zero, as the message advises, settles the check.
  if (MaWartosc(this) || !MaWartosc(Para)) return;
  AddErr(errLow,
         TUserMsg{Przychod ? "Podano koszty uzyskania przychodu spółki w poz. %s a nie podano "
                             "kwoty przychodu spółki w poz. %s. Jeśli spółka nie osiągnęła "
                             "przychodu, wpisz 0,00."
                           : "Podano przychód spółki w poz. %s a nie podano kwoty kosztów "
                             "uzyskania przychodu spółki w poz. %s. Jeśli spółka nie miała "
                             "kosztów uzyskania przychodu, wpisz 0,00.",
                  {}},
         {Para->NumerPola(), NumerPola()});
}

void TPITB_KwotaDG::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Only the empty half of a pair complains. With costs of 50.00 and no revenue, the revenue field
  // reports and the costs field stays silent.
  if (!CheckAllErrors() || MaWartosc(this) || !MaWartosc(Para)) return;
  // Przychod tells which half this field is and so picks the wording. The first argument is the
  // position that was filled in, the second the one that is missing.
  AddErr(errLow,
         TUserMsg{Przychod ? "Podano koszty uzyskania przychodu w poz. %s a nie podano kwoty "
                             "przychodu w poz. %s. Jeśli przychodu nie było, wpisz 0,00."
                           : "Podano przychód w poz. %s a nie podano kwoty kosztów uzyskania "
                             "przychodu w poz. %s. Jeśli kosztów uzyskania przychodu nie było, "
                             "wpisz 0,00.",
                  {}},
         {Para->NumerPola(), NumerPola()});
}

// Checks the country against the foreign amounts in both directions, then checks the name itself.
// Subclasses supply the block's state and the text for a missing country.
void TPITB_Kraj::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (CheckAllErrors()) {
    const bool kwoty = BlokMaKwotyZagraniczne();
    if (!kwoty && !Empty())
      BladNiski(this,
                "Podano kraj a nie podano kwot przychodu i kosztów uzyskania przychodów z "
                "zagranicy wykazywanych także w informacji PIT/ZG.");
    TPITB* pitb = PITBWezla(this);
    // A missing country is reported only when at least two blocks across the whole list have
    // foreign amounts. With a single such block the field may stay empty.
    if (kwoty && Empty() && pitb != nullptr && KwotyZagraniczneWWieluBlokach(pitb))
      BladNiski(this, KomunikatBrakuKraju());
  }
  // Runs even when CheckAllErrors() is false, because here a wrong value was entered, not left
  // out.
  if (!Empty() && JestPolska(Value()))
    AddErr(errMid, TUserMsg{"Wpisano \"Polska\" a pole jest na nazwę kraju z zagranicy - popraw "
                            "wprowadzone dane.",
                            {}});
}

// ---------------------------------------------------------------------------
// An activity

bool TPITB_ppZagrKraj::BlokMaKwotyZagraniczne() {
  // The country field sits in the revenue node but speaks for costs too, so it climbs two levels
  // to ask the whole block. The unchecked cast relies on that depth.
  return static_cast<TPITB_DaneDotyczaceDzialalnosciGospodarczej*>(Parent()->Parent())
      ->MaKwotyZagraniczne();
}

const char* TPITB_ppZagrKraj::KomunikatBrakuKraju() const {
  return "Nie podano kraju uzyskania przychodu i poniesienia kosztów uzyskania przychodów z "
         "zagranicy (wykazywanego także w informacji PIT/ZG).";
}

void TPITB_PrzychDG::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppKrajPrzychDG = MakeNode<TPITB_ppKrajPrzychDG>(this, "Przychód uzyskany na terytorium RP");
  PITB_ppZagrPrzychDG = MakeNode<TPITB_ppZagrPrzychDG>(
      this, ZArtykulem(this, "Przychód uzyskany z zagranicy, o którym mowa w ",
                       " (wykazany także w informacji PIT/ZG)"));
  PITB_ppZagrKraj = MakeNode<TPITB_ppZagrKraj>(
      this,
      "Kraj uzyskania przychodu i poniesienia kosztów uzyskania przychodów z zagranicy "
      "(wykazany także w informacji PIT/ZG)");
  // The inherited DoCalculate adds whatever these two pointers refer to, so they are set as soon
  // as the parts exist.
  Kraj = PITB_ppKrajPrzychDG;
  Zagr = PITB_ppZagrPrzychDG;
}

// Unlike the revenue node, this one has no country field; the one under PITB_PrzychDG covers the
// costs as well.
void TPITB_KosztyDG::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppKrajKosztyDG = MakeNode<TPITB_ppKrajKosztyDG>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
      "uzyskanych na terytorium RP");
  PITB_ppZagrKosztyDG = MakeNode<TPITB_ppZagrKosztyDG>(
      this, ZArtykulem(this,
                       "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia "
                       "przychodów, o którym mowa w ",
                       " (wykazanych także w informacji PIT/ZG)"));
  Kraj = PITB_ppKrajKosztyDG;
  Zagr = PITB_ppZagrKosztyDG;
}

void TPITB_DochodDG::DoCalculate() {
  TKwota2::DoCalculate();
  // This field is a direct child of the block, so one step up reaches both sums.
  auto* dzialalnosc = static_cast<TPITB_DaneDotyczaceDzialalnosciGospodarczej*>(Parent());
  // Revenue minus costs in one signed figure: 100.00 against 150.00 gives -50.00, a loss.
  SetAsVariant(EmptyAwareDifference(dzialalnosc->PITB_PrzychDG, {dzialalnosc->PITB_KosztyDG}));
}

// Creates the fields first and pairs them afterwards, since the pairing reaches into the children
// of the revenue and costs nodes.
void TPITB_DaneDotyczaceDzialalnosciGospodarczej::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PITB_RodzajDG = MakeNode<TPITB_RodzajDG>(this, "Rodzaj działalności");
  PITB_REGONDG = MakeNode<TPITB_REGONDG>(this, "REGON");
  PITB_MiejsceProwadzeniaDG =
      MakeNode<TPITB_MiejsceProwadzeniaDG>(this, "Miejsce prowadzenia działalności");
  PITB_PrzychDG = MakeNode<TPITB_PrzychDG>(this, "Przychód");
  PITB_KosztyDG = MakeNode<TPITB_KosztyDG>(this, "Koszty uzyskania przychodu");
  PITB_DochodDG = MakeNode<TPITB_DochodDG>(this, "Dochód/strata");
  // Links the two fields both ways, so that each can notice when only the other is filled, and
  // marks the revenue side for the choice of message.
  const auto paruj = [](TPITB_KwotaDG* pPrzychod, TPITB_KwotaDG* pKoszty) {
    pPrzychod->Para = pKoszty;
    pPrzychod->Przychod = true;
    pKoszty->Para = pPrzychod;
  };
  // Domestic is paired with domestic and foreign with foreign, so a domestic cost does not call
  // for a foreign revenue.
  paruj(PITB_PrzychDG->PITB_ppKrajPrzychDG, PITB_KosztyDG->PITB_ppKrajKosztyDG);
  paruj(PITB_PrzychDG->PITB_ppZagrPrzychDG, PITB_KosztyDG->PITB_ppZagrKosztyDG);
}

// One foreign amount is enough, and an entered zero counts as one. The country text is not
// considered.
bool TPITB_DaneDotyczaceDzialalnosciGospodarczej::MaKwotyZagraniczne() {
  return MaWartosc(PITB_PrzychDG->PITB_ppZagrPrzychDG) ||
         MaWartosc(PITB_KosztyDG->PITB_ppZagrKosztyDG);
}

void TPITB_DaneDotyczaceDzialalnosciGospodarczej::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  const bool rodzaj = !PITB_RodzajDG->Empty();
  const bool regon = !PITB_REGONDG->Empty();
  const bool miejsce = !PITB_MiejsceProwadzeniaDG->Empty();
  const bool przychod = MaWartosc(PITB_PrzychDG);
  const bool koszty = MaWartosc(PITB_KosztyDG);
  // Stands before the CheckAllErrors() gate, so a badly formed REGON is reported on every check,
  // while the reminders below are not.
  if (regon && !CheckREGON(PITB_REGONDG->Value()))
    PITB_REGONDG->AddErr(errMid, TUserMsg{"Wpisano błędny REGON.", {}});
  if (!CheckAllErrors()) return;
  // When a country is filled in, the country field already reports the missing amounts itself, so
  // this message is held back to avoid a duplicate.
  if (!przychod && !koszty && (rodzaj || regon || miejsce) &&
      PITB_PrzychDG->PITB_ppZagrKraj->Empty())
    BladNiski(PITB_PrzychDG->PITB_ppKrajPrzychDG,
              "Nie podano przychodu i kosztów uzyskania przychodu.");
  // Each reminder needs some other entry in the block, so a wholly blank block stays silent. With
  // only a REGON given, the kind of activity and the place are asked for, but not the REGON.
  if (!rodzaj && (regon || miejsce || przychod || koszty))
    BladNiski(PITB_RodzajDG, "Nie podano rodzaju działalności.");
  if (!regon && (rodzaj || miejsce || przychod || koszty))
    BladNiski(PITB_REGONDG, "Nie podano numeru REGON.");
  if (!miejsce && (rodzaj || regon || przychod || koszty))
    BladNiski(PITB_MiejsceProwadzeniaDG, "Nie podano miejsca prowadzenia działalności.");
}

// ---------------------------------------------------------------------------
// A partnership share

bool TPITB_ppZagrPrzychIKosztPodatnikaKraj::BlokMaKwotyZagraniczne() {
  // Same climb as for an activity, but the block above is a partnership and its test looks at the
  // taxpayer's amounts.
  return static_cast<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*>(Parent()->Parent())
      ->MaKwotyZagraniczne();
}

const char* TPITB_ppZagrPrzychIKosztPodatnikaKraj::KomunikatBrakuKraju() const {
  return "Nie podano kraju uzyskania przychodu i poniesienia kosztów uzyskania przychodów z "
         "zagranicy przypadających na podatnika (wykazywanego także w informacji PIT/ZG).";
}

void TPITB_PrzychSP::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppKrajPrzychSP =
      MakeNode<TPITB_ppKrajPrzychSP>(this, "Przychód spółki uzyskany na terytorium RP");
  PITB_ppZagrPrzychSP = MakeNode<TPITB_ppZagrPrzychSP>(
      this, ZArtykulem(this, "Przychód spółki uzyskany z zagranicy, o którym mowa w ",
                       " (przeliczony także w informacji PIT/ZG)"));
  // These are the amounts of the whole partnership; the taxpayer's part is held in a separate node
  // with the same two-part structure.
  Kraj = PITB_ppKrajPrzychSP;
  Zagr = PITB_ppZagrPrzychSP;
}

void TPITB_PrzychPodatnika::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppIgnorujUdzialProcentPrzych =
      MakeNode<TPITB_ppIgnorujUdzialProcentPrzych>(this, "Ignoruj udział procentowy");
  PITB_ppKrajPrzychPodatnika = MakeNode<TPITB_ppKrajPrzychPodatnika>(
      this, "Przychód przypadający na podatnika uzyskany na terytorium RP");
  PITB_ppZagrPrzychPodatnika = MakeNode<TPITB_ppZagrPrzychPodatnika>(
      this,
      ZArtykulem(this, "Przychód przypadający na podatnika uzyskany z zagranicy, o którym mowa w ",
                 " (wykazany także w informacji PIT/ZG)"));
  PITB_ppZagrPrzychIKosztPodatnikaKraj = MakeNode<TPITB_ppZagrPrzychIKosztPodatnikaKraj>(
      this,
      "Kraj uzyskania przychodu i poniesienia kosztów uzyskania przychodów z zagranicy "
      "przypadających na podatnika (wykazany także w informacji PIT/ZG)");
  Kraj = PITB_ppKrajPrzychPodatnika;
  Zagr = PITB_ppZagrPrzychPodatnika;
  // One switch governs both revenue parts, so domestic and foreign revenue are either both
  // calculated from the share or both typed in.
  PITB_ppKrajPrzychPodatnika->Ignoruj = PITB_ppIgnorujUdzialProcentPrzych;
  PITB_ppZagrPrzychPodatnika->Ignoruj = PITB_ppIgnorujUdzialProcentPrzych;
}

void TPITB_KosztySP::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppKrajKosztySP = MakeNode<TPITB_ppKrajKosztySP>(
      this,
      "Kwota kosztów uzyskania przychodu spółki - poniesionych w celu osiągnięcia przychodów "
      "uzyskanych na terytorium RP");
  PITB_ppZagrKosztySP = MakeNode<TPITB_ppZagrKosztySP>(
      this, ZArtykulem(this,
                       "Kwota kosztów uzyskania przychodu spółki - poniesionych w celu "
                       "osiągnięcia przychodów, o którym mowa w ",
                       " (przeliczonych także w informacji PIT/ZG)"));
  Kraj = PITB_ppKrajKosztySP;
  Zagr = PITB_ppZagrKosztySP;
}

// Costs have their own switch, independent of the one for revenue: revenue can follow the share
// while costs are entered by hand.
void TPITB_KosztyPodatnika::InitializeChilds() {
  TPITB_SumaKrajZagr::InitializeChilds();
  PITB_ppIgnorujUdzialProcentKoszty =
      MakeNode<TPITB_ppIgnorujUdzialProcentKoszty>(this, "Ignoruj udział procentowy");
  PITB_ppKrajKosztyPodatnika = MakeNode<TPITB_ppKrajKosztyPodatnika>(
      this,
      "Kwota kosztów uzyskania przychodu spółki przypadających na podatnika - poniesionych w "
      "celu osiągnięcia przychodów uzyskanych na terytorium RP");
  PITB_ppZagrKosztyPodatnika = MakeNode<TPITB_ppZagrKosztyPodatnika>(
      this, ZArtykulem(this,
                       "Kwota kosztów uzyskania przychodu spółki przypadających na podatnika - "
                       "poniesionych w celu osiągnięcia przychodów, o którym mowa w ",
                       " (wykazanych także w informacji PIT/ZG)"));
  Kraj = PITB_ppKrajKosztyPodatnika;
  Zagr = PITB_ppZagrKosztyPodatnika;
  // Both parts read this pointer at the start of each calculation, so neither may be left without
  // it.
  PITB_ppKrajKosztyPodatnika->Ignoruj = PITB_ppIgnorujUdzialProcentKoszty;
  PITB_ppZagrKosztyPodatnika->Ignoruj = PITB_ppIgnorujUdzialProcentKoszty;
}

void TPITB_Roznica::DoCalculate() {
  TKwota2::DoCalculate();
  // Serves the partnership's result and the taxpayer's result alike. The operands are chosen by
  // the block, which sets Odjemna and Odjemnik after creating the nodes.
  SetAsVariant(EmptyAwareDifference(Odjemna, {Odjemnik}));
}

// The order matters: all amount nodes must exist before the differences and the cross links below
// can point at them.
void TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PITB_NazwaSpolki = MakeNode<TPITB_NazwaSpolki>(this, "Nazwa spółki");
  PITB_Udzial = MakeNode<TPITB_Udzial>(this, "Udział");
  PITB_NIPSP = MakeNode<TPITB_NIPSP>(this, "Identyfikator podatkowy NIP");
  PITB_REGONSP = MakeNode<TPITB_REGONSP>(this, "REGON");
  PITB_MiejsceProwadzeniaSP =
      MakeNode<TPITB_MiejsceProwadzeniaSP>(this, "Miejsce prowadzenia działalności");
  PITB_PrzychSP = MakeNode<TPITB_PrzychSP>(this, "Przychód spółki");
  PITB_PrzychPodatnika =
      MakeNode<TPITB_PrzychPodatnika>(this, "Przychód przypadający na podatnika");
  PITB_KosztySP = MakeNode<TPITB_KosztySP>(this, "Koszty uzyskania przychodu spółki");
  PITB_KosztyPodatnika =
      MakeNode<TPITB_KosztyPodatnika>(this, "Koszty uzyskania przychodu przypadające na podatnika");
  PITB_DochodSP = MakeNode<TPITB_DochodSP>(this, "Dochód/strata spółki");
  // This caption is taken from the settings of the tax year and not written here, because its
  // wording may vary between years.
  PITB_DochodPodatnika =
      MakeNode<TPITB_DochodPodatnika>(this, ThisYear().PodpisDochoduPodatnikaPITB);
  // Revenue goes into Odjemna and costs into Odjemnik; swapping them would turn every profit into
  // a loss.
  PITB_DochodSP->Odjemna = PITB_PrzychSP;
  PITB_DochodSP->Odjemnik = PITB_KosztySP;
  PITB_DochodPodatnika->Odjemna = PITB_PrzychPodatnika;
  PITB_DochodPodatnika->Odjemnik = PITB_KosztyPodatnika;

  // Connects a partnership amount with its opposite and with the taxpayer's amount. The link to
  // the taxpayer's field runs both ways, because one end needs it for calculation and the other
  // for checks.
  const auto paruj = [](TPITB_KwotaSpolki* pSpolki, TPITB_KwotaSpolki* pPara,
                        TPITB_KwotaPodatnika* pPodatnika, bool pPrzychod) {
    pSpolki->Para = pPara;
    pSpolki->Podatnika = pPodatnika;
    pSpolki->Przychod = pPrzychod;
    pPodatnika->KwotaSpolki = pSpolki;
  };
  // Para is set in one direction only, so each pair takes two calls with the roles exchanged.
  // Revenue and costs, domestic and foreign, make four calls.
  paruj(PITB_PrzychSP->PITB_ppKrajPrzychSP, PITB_KosztySP->PITB_ppKrajKosztySP,
        PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika, true);
  paruj(PITB_PrzychSP->PITB_ppZagrPrzychSP, PITB_KosztySP->PITB_ppZagrKosztySP,
        PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika, true);
  // The mirrored calls for costs. Without them the cost fields would have no opposite amount to
  // check and their taxpayer fields no source to multiply.
  paruj(PITB_KosztySP->PITB_ppKrajKosztySP, PITB_PrzychSP->PITB_ppKrajPrzychSP,
        PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika, false);
  paruj(PITB_KosztySP->PITB_ppZagrKosztySP, PITB_PrzychSP->PITB_ppZagrPrzychSP,
        PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika, false);
}

// Tests the taxpayer's amounts and not the partnership's, so foreign revenue of the partnership
// alone, with no share given, does not count.
bool TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::MaKwotyZagraniczne() {
  return MaWartosc(PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika) ||
         MaWartosc(PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika);
}

void TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  const bool nazwa = !PITB_NazwaSpolki->Empty();
  const bool udzial = MaWartosc(PITB_Udzial);
  const bool nip = !PITB_NIPSP->Empty();
  const bool regon = !PITB_REGONSP->Empty();
  const bool miejsce = !PITB_MiejsceProwadzeniaSP->Empty();
  // These two flags describe the partnership's sums. Amounts entered only on the taxpayer's side
  // do not set them.
  const bool przychod = MaWartosc(PITB_PrzychSP);
  const bool koszty = MaWartosc(PITB_KosztySP);
  // The limits themselves are allowed: 0 and 100 pass, while -1 and 100.5 are each reported.
  if (udzial && PITB_Udzial->Value() < 0)
    PITB_Udzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału nie może być ujemny.", {}});
  if (udzial && PITB_Udzial->Value() > 100)
    PITB_Udzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału przekracza 100.", {}});
  // An empty identifier is skipped here, since its absence is a matter for the reminders after the
  // gate.
  if (nip && !CheckNIP(PITB_NIPSP->Value()))
    PITB_NIPSP->AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
  if (regon && !CheckREGON(PITB_REGONSP->Value()))
    PITB_REGONSP->AddErr(errMid, TUserMsg{"Wpisano błędny REGON.", {}});
  if (!CheckAllErrors()) return;
  // The message is attached to the domestic revenue field, which stands for the whole group of
  // missing amounts.
  if (!przychod && !koszty && (nazwa || udzial || nip || regon || miejsce))
    BladNiski(PITB_PrzychSP->PITB_ppKrajPrzychSP,
              "Nie podano przychodu i kosztów uzyskania przychodu spółki.");
  // Each datum is asked for while any other one is given.
  const int wypelnione = static_cast<int>(nazwa) + static_cast<int>(udzial) +
                         static_cast<int>(nip) + static_cast<int>(regon) +
                         static_cast<int>(miejsce) + static_cast<int>(przychod) +
                         static_cast<int>(koszty);
  // Past this point at least one datum is given, so a datum found missing below is necessarily
  // missing beside another one. That replaces spelling out the other six in each condition.
  if (wypelnione == 0) return;
  if (!nazwa) BladNiski(PITB_NazwaSpolki, "Nie podano nazwy spółki.");
  if (!udzial) BladNiski(PITB_Udzial, "Nie podano udziału (w %).");
  if (!nip) BladNiski(PITB_NIPSP, "Nie podano identyfikatora podatkowego NIP.");
  if (!regon) BladNiski(PITB_REGONSP, "Nie podano numeru REGON.");
  if (!miejsce)
    BladNiski(PITB_MiejsceProwadzeniaSP, "Nie podano miejsca prowadzenia działalności.");
}

// ---------------------------------------------------------------------------
// The totals of the list

TPoleFormularza* TPITB_ppKrajLacznyPrzych::PoleDzialalnosci(TPITB* pPITB, int pBlok) const {
  // An activity belongs to the taxpayer entirely, so its amount enters the total as it is.
  return pPITB->Dzialalnosc(pBlok)->PITB_PrzychDG->PITB_ppKrajPrzychDG;
}
TPoleFormularza* TPITB_ppKrajLacznyPrzych::PoleSpolki(TPITB* pPITB, int pBlok) const {
  // Takes the taxpayer's part and not the partnership's revenue. With 1000.00 and a 25 percent
  // share, 250.00 goes into the total.
  return pPITB->Spolka(pBlok)->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika;
}
// The foreign counterpart reads the same blocks but a different field, so the two revenue totals
// do not overlap.
TPoleFormularza* TPITB_ppZagrLacznyPrzych::PoleDzialalnosci(TPITB* pPITB, int pBlok) const {
  return pPITB->Dzialalnosc(pBlok)->PITB_PrzychDG->PITB_ppZagrPrzychDG;
}
TPoleFormularza* TPITB_ppZagrLacznyPrzych::PoleSpolki(TPITB* pPITB, int pBlok) const {
  return pPITB->Spolka(pBlok)->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika;
}
TPoleFormularza* TPITB_ppKrajLaczneKoszty::PoleDzialalnosci(TPITB* pPITB, int pBlok) const {
  return pPITB->Dzialalnosc(pBlok)->PITB_KosztyDG->PITB_ppKrajKosztyDG;
}
TPoleFormularza* TPITB_ppKrajLaczneKoszty::PoleSpolki(TPITB* pPITB, int pBlok) const {
  // As with revenue, only the costs falling to the taxpayer are counted.
  return pPITB->Spolka(pBlok)->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika;
}
TPoleFormularza* TPITB_ppZagrLaczneKoszty::PoleDzialalnosci(TPITB* pPITB, int pBlok) const {
  return pPITB->Dzialalnosc(pBlok)->PITB_KosztyDG->PITB_ppZagrKosztyDG;
}
TPoleFormularza* TPITB_ppZagrLaczneKoszty::PoleSpolki(TPITB* pPITB, int pBlok) const {
  return pPITB->Spolka(pBlok)->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika;
}

// Replaces the usual mismatch message on a later annex, where the sum should not be filled in at
// all and comparing it would mislead.
TOwned<TError> TPITB_SumaLaczna::ValueNotEqualMessage() {
  TPITB* pitb = PITBWezla(this);
  // An empty field, a field outside an annex and the first annex keep the inherited message.
  if (Empty() || pitb == nullptr || !pitb->DalszyPITB())
    return TPITB_SumaKrajZagr::ValueNotEqualMessage();
  const TFormatArg argumenty[] = {TFormatArg(NumerPola())};
  return NewObject<TError>(errLow, TUserMsg{"Poz. %s wypełnia się tylko na pierwszym PIT/B.", {}},
                           TFormatArgs(argumenty));
}

void TPITB_LacznyPrzych::InitializeChilds() {
  TPITB_SumaLaczna::InitializeChilds();
  PITB_ppKrajLacznyPrzych =
      MakeNode<TPITB_ppKrajLacznyPrzych>(this, "Przychody uzyskane na terytorium RP");
  PITB_ppZagrLacznyPrzych = MakeNode<TPITB_ppZagrLacznyPrzych>(
      this, ZArtykulem(this, "Przychody uzyskane z zagranicy, o których mowa w ",
                       " (wykazane także w informacji PIT/ZG)"));
  // The parts are already totals over the list, so the inherited addition of Kraj and Zagr yields
  // the overall revenue.
  Kraj = PITB_ppKrajLacznyPrzych;
  Zagr = PITB_ppZagrLacznyPrzych;
}

void TPITB_LaczneKoszty::InitializeChilds() {
  TPITB_SumaLaczna::InitializeChilds();
  PITB_ppKrajLaczneKoszty = MakeNode<TPITB_ppKrajLaczneKoszty>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
      "uzyskanych na terytorium RP");
  PITB_ppZagrLaczneKoszty = MakeNode<TPITB_ppZagrLaczneKoszty>(
      this, ZArtykulem(this,
                       "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia "
                       "przychodów, o którym mowa w ",
                       " (wykazanych także w informacji PIT/ZG)"));
  // Same wiring as for revenue, giving overall costs that income and loss can be worked out from.
  Kraj = PITB_ppKrajLaczneKoszty;
  Zagr = PITB_ppZagrLaczneKoszty;
}

// Income and loss split one difference into two fields. Revenue of 500.00 and costs of 300.00 give
// an income of 200.00 and leave the loss empty.
void TPITB_LacznyDochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* kwoty = dynamic_cast<TPITB_LaczneKwoty*>(Parent());
  if (kwoty == nullptr) return;
  TPoleFormularza* przychod = kwoty->PITB_LacznyPrzych;
  TPoleFormularza* koszty = kwoty->PITB_LaczneKoszty;
  // Empty when neither sum is given or when costs are higher. Equal sums pass, so 400.00 against
  // 400.00 goes on to the subtraction.
  if ((!MaWartosc(przychod) && !MaWartosc(koszty)) || FieldAmount(przychod) < FieldAmount(koszty))
    SetEmpty(true);
  else
    SetAsVariant(EmptyAwareDifference(przychod, {koszty}));
}

// Mirror image of the income: the operands are exchanged, so a loss is written as a positive
// number. Revenue of 300.00 and costs of 500.00 give 200.00.
void TPITB_LacznaStrata::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* kwoty = dynamic_cast<TPITB_LaczneKwoty*>(Parent());
  if (kwoty == nullptr) return;
  TPoleFormularza* przychod = kwoty->PITB_LacznyPrzych;
  TPoleFormularza* koszty = kwoty->PITB_LaczneKoszty;
  if ((!MaWartosc(przychod) && !MaWartosc(koszty)) || FieldAmount(koszty) < FieldAmount(przychod))
    SetEmpty(true);
  else
    SetAsVariant(EmptyAwareDifference(koszty, {przychod}));
}

// Income and loss fetch both sums through Parent(), so they must remain direct children of this
// node.
void TPITB_LaczneKwoty::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PITB_LacznyPrzych = MakeNode<TPITB_LacznyPrzych>(this, "Przychody");
  PITB_LaczneKoszty = MakeNode<TPITB_LaczneKoszty>(this, "Koszty uzyskania przychodów");
  PITB_LacznyDochod = MakeNode<TPITB_LacznyDochod>(this, "Dochód");
  PITB_LacznaStrata = MakeNode<TPITB_LacznaStrata>(this, "Strata");
}

// ---------------------------------------------------------------------------
// The annex

void TPITB_LacznaLiczbaPITB::DoCalculate() {
  TABSLiczba::DoCalculate();
  TPITB* pitb = PITBWezla(this);
  if (pitb == nullptr) return;
  // On this kind of return the annexes are kept per person, so only those of the person this annex
  // belongs to are counted. PIT-36L has a single list, and with neither return found the value is
  // left alone.
  if (TPITSkala* pit = PITSkalaWezla(this))
    SetValue(pit->VaxoB->VaxoBOsoby(pitb->GetKogoForm())->Count());
  else if (TPIT36L* pit36l = PIT36LWezla(this))
    SetValue(pit36l->PIT36L_VaxoB->Count());
}

void TPITB_LacznaLiczbaPITB::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  if (Empty()) {
    if (CheckAllErrors())
      AddErr(errLow, TUserMsg{"Nie podano łącznej liczby składanych załączników PIT/B.", {}});
    // Nothing further applies to an empty field, so the range check below sees only a real number.
    return;
  }
  // The position holds two characters: 99 still fits and 100 is reported.
  if (Value() > 99)
    AddErr(errLow,
           TUserMsg{"W poz. %s tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.", {}},
           {NumerPola()});
}

TOwned<TError> TPITB_LacznaLiczbaPITB::ValueNotEqualMessage() {
  // An absent number is not treated as a mismatch; DoCheckErrors has its own message for that
  // case.
  if (Empty()) return nullptr;
  return NewObject<TError>(errHigh,
                           TUserMsg{"Podano liczbę składanych załączników PIT/B niezgodną z "
                                    "ilością faktycznie załączonych.",
                                    {}});
}

void TPITB::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/B");
  SetVersion("15");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // The identifier field is shared with other forms, so it is narrowed here to NIP only, in both
  // caption and accepted kinds.
  DaneIdentyfikacyjne->NrIdent->SetCaption("Identyfikator podatkowy NIP");
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  Rok = MakeNode<TPITB_Rok>(this, "Rok");
  PITB_LacznaLiczbaPITB =
      MakeNode<TPITB_LacznaLiczbaPITB>(this, "Łączna liczba składanych załączników PIT/B");
  PITB_DaneDotyczaceDzialalnosciGospodarczej1 =
      MakeNode<TPITB_DaneDotyczaceDzialalnosciGospodarczej>(
          this, "Dane dotyczące działalności gospodarczej (1)");
  PITB_DaneDotyczaceDzialalnosciGospodarczej2 =
      MakeNode<TPITB_DaneDotyczaceDzialalnosciGospodarczej>(
          this, "Dane dotyczące działalności gospodarczej (2)");
  // Common stem of the three partnership captions; only the number in brackets is appended to it.
  const std::string spolka =
      "Dane dotyczące dochodów / strat podatnika z udziału w spółce (ze współwłasności "
      "małżonków)";
  PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 =
      MakeNode<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>(this, spolka + "(1)");
  PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2 =
      MakeNode<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>(this, spolka + "(2)");
  PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce3 =
      MakeNode<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>(this, spolka + "(3)");
  PITB_LaczneKwoty = MakeNode<TPITB_LaczneKwoty>(
      this, "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej");
  UtworzPytaniaDokumentacjiPodatkowej(this, OswiadDokumPodatkArt25aUst7,
                                      ObowSporzElemDokumPodatkArt25aUst2d,
                                      ObowSporzElemDokumPodatkArt25aUst2bPkt2);
}

// Stops at the first section that holds user data. Identification data, the year and the
// documentation questions are not consulted, so an annex with nothing else filled in counts as
// blank.
bool TPITB::BrakDanychUzytkownika() {
  for (TFormNode* sekcja : std::initializer_list<TFormNode*>{
           PITB_LacznaLiczbaPITB, PITB_DaneDotyczaceDzialalnosciGospodarczej1,
           PITB_DaneDotyczaceDzialalnosciGospodarczej2,
           PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
           PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2,
           PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce3, PITB_LaczneKwoty})
    if (!sekcja->BrakDanychUzytkownika()) return false;
  return true;
}

// False for an annex that is not in a list, so this is not the opposite of DalszyPITB: outside a
// list both are false.
bool TPITB::PierwszyPITB() const {
  auto* lista = dynamic_cast<TFormulDataList*>(Parent());
  return lista != nullptr && lista->ItemIndex(this) == 0;
}

bool TPITB::DalszyPITB() const {
  auto* lista = dynamic_cast<TFormulDataList*>(Parent());
  // Index 0 belongs to the first annex, so anything above it is a later one.
  return lista != nullptr && lista->ItemIndex(this) > 0;
}

// Gives the annexes in list order, which lets calculations and checks treat a lone annex and a
// full list the same way.
std::vector<TPITB*> TPITB::PITBListy() const {
  std::vector<TPITB*> zalaczniki;
  auto* lista = dynamic_cast<TFormulDataList*>(Parent());
  if (lista == nullptr) {
    // An annex without a list stands for itself. The const_cast is needed because the method is
    // const while the result holds non-const pointers.
    zalaczniki.push_back(const_cast<TPITB*>(this));
    return zalaczniki;
  }
  const int n = lista->Count();
  // An item that is not a TPITB comes back null and is left out, so the result contains no null
  // pointers.
  for (int i = 0; i < n; ++i)
    if (auto* pitb = lista->ItemAs<TPITB>(i)) zalaczniki.push_back(pitb);
  return zalaczniki;
}

// Blocks are numbered from 1. Any number other than 1 gives the second block, so callers have to
// stay within 1 and 2.
TPITB_DaneDotyczaceDzialalnosciGospodarczej* TPITB::Dzialalnosc(int pBlok) const {
  return pBlok == 1 ? PITB_DaneDotyczaceDzialalnosciGospodarczej1
                    : PITB_DaneDotyczaceDzialalnosciGospodarczej2;
}

TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* TPITB::Spolka(int pBlok) const {
  switch (pBlok) {
    case 1:
      return PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
    case 2:
      return PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2;
    // Covers 3 and also any number out of range, so a wrong index is not detected but reads the
    // third block.
    default:
      return PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce3;
  }
}

}  // namespace calc
