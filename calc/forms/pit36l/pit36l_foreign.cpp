/*
 * Moves the foreign business figures of the PIT/ZG annexes into the return and works out how much
 * of the tax paid abroad can be deducted. One summing routine serves 13b, 14b and 45a, with a
 * virtual column choice telling them apart. 13 and 14 then add the foreign sums to the domestic
 * ones, and 45 reads 13b, 14b, both incomes and the computed tax to cut 45a to its limit. The
 * checks compare 13b and 14b with the totals on the first PIT/B, and the explanations are chosen
 * from the state of the same annex lists. Code that needs the whole return looks it up from its
 * own node and stops when there is none.
 */
#include "calc/forms/pit36l/pit36l_foreign.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/tables/harmful_tax_countries.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/pitzg_queries.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"
#include "calc/forms/pit36l/pit36l_tax.h"

namespace calc {
namespace {

using pit36l::PoleKlasy;
using pit36l::Wartosc;
using pit36l::Wypelniona;

// Shared by all three columns. It holds a %s, so it has to go through BladPozycji; Blad passes no
// arguments.
constexpr const char* kBrakPITZG =
    "Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota z "
    "załącznika(-ów) PIT/ZG - proszę załączyć PIT/ZG i wypełnić na nim odpowiednie pozycje.";

// An errHigh explanation naming the position.
TOwned<TError> BladPozycji(const char* pTekst, const std::string& pPozycja) {
  // The texts given here have exactly one %s, which matches the count of 1 passed with the array.
  // A text with a second placeholder would need both changed.
  const TFormatArg argumenty[] = {TFormatArg(pPozycja)};
  return NewObject<TError>(errHigh, TUserMsg{pTekst, {}}, TFormatArgs(argumenty, 1));
}

// For texts without a placeholder: the argument list is empty.
TOwned<TError> Blad(const char* pTekst) {
  return NewObject<TError>(errHigh, TUserMsg{pTekst, {}}, TFormatArgs{});
}

// The first PIT/B of the return, enabled or not; nullptr without one.
TFormularz* PierwszyPITB(TPIT36L& pPit) {
  return pPit.PIT36L_VaxoB->Count() > 0 ? pPit.PIT36L_VaxoB->GetItem(0) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Amounts from part C.2 of PIT/ZG

void TPIT36L_KwotaZPITZG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  // The derived class picks the column through the virtual Kolumna, so a change in this loop
  // reaches 13b, 14b and 45a at once.
  const TKolumnaC2 kolumna = Kolumna();
  TVaxoZG* lista = pit->PIT36L_VaxoZG;
  // The tax is taken from every annex of the list, the revenue and the
  // costs from the enabled ones.
  const bool podatek = kolumna == TKolumnaC2::Podatek;
  // Only the tax column sets this flag; for revenue and costs it is left as it was.
  if (podatek) SetIsResultField(true);
  // The switch is not consulted for the tax, so the country filter below can drop an annex from
  // 13b and 14b only.
  const bool progresja = !podatek && pit->PIT36L_Progresja->Value();
  // Starts unassigned instead of 0, so a return with no annex to count passes on nothing rather
  // than a zero amount.
  Variant suma;
  for (int i = 0; i < lista->Count(); ++i) {
    TFormularz* item = lista->GetItem(i);
    auto* zg = dynamic_cast<TZapytaniaPITZG*>(item);
    // The order of the tests matters: the cast of a null item also gives null, so Enabled() is not
    // called on it. An item that does not offer the PIT/ZG queries is passed over.
    if (zg == nullptr || (!podatek && !item->Enabled())) continue;
    // The country list depends on the tax year, so the same annex can count in one year and be
    // left out in another.
    if (progresja &&
        CzyKrajSzkodliwejKonkurencjiPodatkowej(zg->PanstwoUzyskaniaDochodu(), RokPodatkowy()))
      continue;
    // The tax is the fallback of this choice: a new column added to the enum would read the tax
    // amount until it gets a branch of its own.
    TPFKwotowe* pole = kolumna == TKolumnaC2::Przychod ? zg->PrzychodDGLiniowy()
                       : kolumna == TKolumnaC2::Koszty ? zg->KosztyDGLiniowy()
                                                       : zg->PodatekDGLiniowy();
    suma = VarAdd(suma, pole->AsVariant());
  }
  SetAsVariant(suma);
}

TOwned<TError> TPIT36L_KwotaZPITZG::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  TVaxoZG* lista = pit->PIT36L_VaxoZG;
  // The tests for a missing annex follow DoCalculate: revenue and costs look at the enabled
  // annexes, the tax at all of them. With one disabled PIT/ZG, 13b is told to attach the annex,
  // while 45a is told to fill in the tax on it.
  switch (Kolumna()) {
    case TKolumnaC2::Przychod:
      if (lista->CountEnabled() == 0) return BladPozycji(kBrakPITZG, NumerPola());
      return BladPozycji(
          "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
          "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG.",
          NumerPola());
    case TKolumnaC2::Koszty:
      if (lista->CountEnabled() == 0) return BladPozycji(kBrakPITZG, NumerPola());
      return BladPozycji(
          "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
          "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu w "
          "załączniku(-ach) PIT/ZG.",
          NumerPola());
    case TKolumnaC2::Podatek:
      // An empty 45a gets no explanation at all.
      if (!Wypelniona(this)) return nullptr;
      if (lista->Count() == 0) return BladPozycji(kBrakPITZG, NumerPola());
      return BladPozycji(
          "Do poz. %s zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. Proszę "
          "wpisać kwotę podatku w załączniku(-ach) PIT/ZG.",
          NumerPola());
  }
  return nullptr;
}

// Runs for 13b and 14b, which must agree with the foreign totals of the PIT/B. 45a derives from
// the summing class directly and has no such check.
void TPIT36L_KwotaDGZZagr::DoCheckErrors() {
  TPIT36L_KwotaZPITZG::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !CheckAllErrors()) return;
  const bool przychod = Kolumna() == TKolumnaC2::Przychod;
  // The column decides both the PIT/B field looked up and the wording of the error. When the field
  // is not found, its amount counts as empty below.
  TPoleFormularza* pitb = PoleKlasy(
      PierwszyPITB(*pit), przychod ? "TPITB_ppZagrLacznyPrzych" : "TPITB_ppZagrLaczneKoszty");
  const Variant zPITB = pitb != nullptr ? pitb->AsVariant() : Variant();
  const Variant zPITZG = AsVariant();
  // Emptiness is compared before the amounts, so only two filled values are converted. Two empty
  // sides agree, but an empty one against a typed 0 does not and raises the error.
  const bool rowne = zPITB.IsUnassigned() || zPITZG.IsUnassigned()
                         ? zPITB.IsUnassigned() == zPITZG.IsUnassigned()
                         : VarToAmount(zPITB) == VarToAmount(zPITZG);
  if (rowne) return;
  AddErr(errHigh,
         TUserMsg{przychod ? "Sumy przychodów uzyskanych z zagranicy, o których mowa w art. 30c "
                             "ust. 4 i 5 ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - "
                             "popraw wprowadzone dane."
                           : "Sumy kosztów uzyskania przychodów z zagranicy, o których mowa w "
                             "art. 30c ust. 4 i 5 ustawy wykazane na PIT/B i PIT/ZG nie są sobie "
                             "równe - popraw wprowadzone dane.",
                  {}});
}

// ---------------------------------------------------------------------------
// Business revenue and costs

void TPIT36L_PrzychDG::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppPrzychDG = MakeNode<TPIT36L_ppPrzychDG>(
      this,
      "Przychód z pozarolniczej działalności gospodarczej uzyskany na terytorium RP wykazany w "
      "informacji PIT/B");
  PIT36L_ppPrzychDGUtrataPrawIDoliczen = MakeNode<TPIT36L_ppPrzychDGUtrataPrawIDoliczen>(
      this,
      "Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, "
      "w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. "
      "1104, z późn. zm.) - jeśli tej kwoty nie wykazano w przychodzie w załączniku PIT/B - i "
      "doliczenia do dochodu z tytułów wymienionych w art. 45 ust. 3a ustawy (tj. otrzymania "
      "zwrotu uprzednio odliczonych od dochodu kwot), w wysokości uprzednio odliczonej od "
      "źródła przychodów");
  PIT36L_ppPrzychDGZZagr = MakeNode<TPIT36L_ppPrzychDGZZagr>(
      this,
      "Przychód uzyskany z zagranicy, o którym mowa w art. 30c ust. 4 i 5 ustawy wykazany w "
      "informacji PIT/ZG (te same kwoty wykazane w PIT/B)");
  // Held under 13 but not part of its sum. It enters the business income only in the PIT/Z
  // variant, where PrzychodIKosztyDG reads it.
  PIT36L_LacznyDochodPITZArt44Ust7F = MakeNode<TPIT36L_LacznyDochodPITZArt44Ust7F>(
      this,
      "Łączny dochód na podstawie art. 44 ust. 7f ustawy wynikający z zeznania PIT/Z pomniejszony "
      "o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B");
}

void TPIT36L_PrzychDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The PIT/Z income is left out on purpose of this list: adding it would put a net result on top
  // of the gross domestic revenue in 13a.
  SetAsVariant(EmptyAwareSum(
      {PIT36L_ppPrzychDG, PIT36L_ppPrzychDGZZagr, PIT36L_ppPrzychDGUtrataPrawIDoliczen}));
}

void TPIT36L_KosztyDG::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppKosztyDG = MakeNode<TPIT36L_ppKosztyDG>(
      this,
      "Koszty uzyskania przychodów z pozarolniczej działalności gospodarczej prowadzonej na "
      "terytorium RP wykazane w informacji PIT/B");
  PIT36L_ppKosztyDGZZagr = MakeNode<TPIT36L_ppKosztyDGZZagr>(
      this,
      "Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30c ust. 4 i 5 ustawy "
      "wykazanych w informacji PIT/ZG (te same kwoty wykazane w PIT/B)");
  // The counterpart of the PIT/Z income under 13: a child of 14 that the sum of 14 does not
  // include.
  PIT36L_LacznaStrataPITZArt44Ust7F = MakeNode<TPIT36L_LacznaStrataPITZArt44Ust7F>(
      this,
      "Łączna strata na podstawie art. 44 ust. 7f ustawy wynikająca z zeznania PIT/Z pomniejszona "
      "o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B");
}

void TPIT36L_KosztyDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(EmptyAwareSum({PIT36L_ppKosztyDG, PIT36L_ppKosztyDGZZagr}));
}

// ---------------------------------------------------------------------------
// The tax paid abroad (art. 30c ust. 4)

void TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 =
      MakeNode<TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5>(
          this, "Podatek zapłacony za granicą przeliczony na złote");
  PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5 =
      MakeNode<TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5>(this, std::string());
}

// The result is the smaller of the tax paid abroad and the limit. It is empty when no foreign tax
// is given, and 0 when there is one but nothing to set it against.
void TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5* limit =
      PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5;
  TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5* zaplacony =
      PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5;
  // Cleared before the early exits, so that none of them leaves a limit from an earlier
  // calculation standing.
  limit->SetEmpty(true);
  if (!Wypelniona(zaplacony)) {
    SetEmpty(true);
    return;
  }
  TPIT36L_ppPrzychDGZZagr* przychod = pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGZZagr;
  TPIT36L_ppKosztyDGZZagr* koszty = pit->PIT36L_KosztyDG->PIT36L_ppKosztyDGZZagr;
  if (!Wypelniona(przychod)) {
    zaplacony->AddErr(errMid,
                      TUserMsg{"Nie wykazano w poz. %s kwoty przychodu uzyskanego za granicą, "
                               "pomimo podania kwoty podatku.",
                               {}},
                      {przychod->NumerPola()});
    // Foreign tax without foreign revenue gives a filled 0, not an empty position.
    SetValue(0);
    return;
  }
  // This can fall below zero when the foreign costs exceed the foreign revenue; the test further
  // down catches that.
  const Currency dochodZZagranicy = AmountSub(Wartosc(przychod), Wartosc(koszty));
  // The whole is the income the tax falls on: the zone-exempt income
  // bears none of it (art. 30c ust. 5).
  const Currency dochod =
      AmountSub(AmountAdd(Wartosc(pit->PIT36L_DochodDG), Wartosc(pit->PIT36L_DochodDSPR)),
                Wartosc(pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b));
  // A foreign loss bears no share of the tax, and a share of a whole that is zero or negative has
  // no meaning, so the limit stays empty and nothing is deducted.
  if (dochodZZagranicy <= 0 || dochod <= 0) {
    SetValue(0);
    return;
  }
  // The share of the tax that falls on the foreign income, rounded once to
  // the grosz (rounded first to a finer step it can gain one), and never
  // more than the tax (art. 30c ust. 5).
  limit->SetValue(
      LimitPodatkuZagranicznego(dochodZZagranicy, Wartosc(pit->PIT36L_ObliczonyPodatek), dochod));
  // With a foreign income of 20,000 in a whole of 100,000 and a tax of 19,000, the limit is 3,800.
  // A tax paid of 5,000 is then cut to 3,800, while one of 3,000 is deducted in full.
  const Currency doOdliczenia = limit->Value();
  SetValue(doOdliczenia < Wartosc(zaplacony) ? doOdliczenia : Wartosc(zaplacony));
}

// ---------------------------------------------------------------------------
// The count of PIT/ZG

void TPIT36L_IloscPITZG::DoCalculate() {
  TABSLiczba::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return;
  const std::int32_t n = pit->PIT36L_VaxoZG->CountEnabled();
  // Without an enabled annex the count is left empty, not set to 0.
  if (n > 0)
    SetValue(n);
  else
    SetEmpty(true);
}

// With enabled annexes the wrong count is explained as a mismatch. With none, only a typed count
// above 0 gets a text, so an empty count or a 0 passes without one.
TOwned<TError> TPIT36L_IloscPITZG::ValueNotEqualMessage() {
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr) return nullptr;
  if (pit->PIT36L_VaxoZG->CountEnabled() > 0)
    return Blad(
        "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/ZG do tego "
        "PIT-36L/PIT-36LS.");
  if (Value() > 0)
    return Blad(
        "Podano liczbę załączników PIT/ZG a faktycznie nie załączono do zestawu żadnego "
        "załącznika PIT/ZG.");
  return nullptr;
}

}  // namespace calc
