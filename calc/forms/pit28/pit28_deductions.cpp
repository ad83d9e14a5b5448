// The deductions from revenue of the PIT-28 (73 to 80, art. 11 of the
// lump-sum act): the losses of earlier years by source, the social-insurance
// contributions, the PIT/O deductions and the housing deduction, each at
// most what is left of the revenue.
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"

namespace calc {
namespace {

// Works out the deductions from the revenue of a PIT-28 as a chain in which the amounts already
// taken lower the ceiling of the next one. Losses are capped first by the revenue of their own
// source and then by the total revenue; the contributions get what the losses leave, and the PIT/O
// deductions what both leave. The revenue after these deductions, less the interest relief, limits
// the housing expenses, and the excess goes to later years. The helper here tells an empty field
// from one that holds 0, so that a position without input can stay empty.
bool WypelnionaOdliczenPIT28(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The revenue of 47 and 56 together.
Currency PrzychodOgolemPIT28(TPIT28* pit) {
  // Common base of the ceilings for the losses, the contributions and the PIT/O deductions; a
  // change here moves all three limits.
  return AmountAdd(FieldAmount(pit->PIT28_RazemOgolemPrzychody),
                   FieldAmount(pit->PIT28_Art17PrzychodyOgolem));
}

// The first switched-on PIT/O numbered 1 of the return; nullptr when there
// is none.
TZapytaniaPITO* PITONumer1PIT28(TPIT28* pit) {
  TVaxoO* lista = pit->PIT28_VaxoO;
  for (int i = 0; i < lista->Count(); ++i) {
    TFormularz* form = lista->Item(i);
    if (form == nullptr || !form->Enabled()) continue;
    // The list can hold other forms than this type, so the cast is checked at run time and a form
    // that does not match is passed over.
    auto* pito = dynamic_cast<TZapytaniaPITO*>(static_cast<TFormNode*>(form));
    if (pito != nullptr && pito->NrZalacznikaPITO() == 1) return pito;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Losses of earlier years

void TPIT28_StrataDoWysokosciPrzychodu::DoCalculate() {
  // One class serves the three loss sources. The node finds out which one it is by comparing
  // itself with its siblings under the parent, takes the matching entered loss (pp2) and the
  // revenue of that source, and stores the smaller of the two. With a loss of 10 000 and revenue
  // of 6 000 the result is 6 000 and the entered field gets a note; with revenue of 12 000 the
  // loss passes unchanged.
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  // The cast is unchecked, so this class may only be placed directly under
  // TPIT28_StratyZLatUbieglych.
  auto* straty = static_cast<TPIT28_StratyZLatUbieglych*>(Parent());
  if (pit == nullptr || straty == nullptr) return;
  TPoleFormularza* wpisana = nullptr;
  Currency przychod = 0;
  const char* tekst = nullptr;
  bool kwota_w_zlotych = false;
  if (this == straty->PIT28_pp1StratyZLatUbieglychDG) {
    wpisana = straty->PIT28_pp2StratyZLatUbieglychDG;
    // The art. 17 revenue at 8.5% mixes business and rental, so its parts are added one by one:
    // the DG ones here, the Najem ones in the next branch. Taking the whole section in either
    // place would let a loss be set against the revenue of another source.
    TPIT28_Przych85art17* art17_85 = pit->PIT28_Przych85art17;
    for (TPoleFormularza* pole :
         {static_cast<TPoleFormularza*>(pit->PIT28_OgolemPrzychodDG),
          static_cast<TPoleFormularza*>(pit->PIT28_OgolemPrzychodSP),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych30art17),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych55art17),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17DGPolska),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17DGZagranica),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17DoliczenDG),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych100art17),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych170art17),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych200art17)})
      przychod = AmountAdd(przychod, FieldAmount(pole));
    tekst =
        "Kwotę strat z lat ubiegłych z działalności gospodarczej (tj. kwotę %m) skorygowano do "
        "wysokości przychodu z tego źródła.";
  } else if (this == straty->PIT28_pp1StratyZLatUbieglychNajem) {
    wpisana = straty->PIT28_pp2StratyZLatUbieglychNajem;
    TPIT28_Przych85art17* art17_85 = pit->PIT28_Przych85art17;
    // The rental source has the ordinary rental total, the rental parts of the 8.5% art. 17
    // section and the 12.5% art. 17 revenue, which is why that last field is absent from the
    // business list above.
    for (TPoleFormularza* pole :
         {static_cast<TPoleFormularza*>(pit->PIT28_OgolemPrzychodNajem),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17NajemPolska),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17NajemZagranica),
          static_cast<TPoleFormularza*>(art17_85->PIT28_ppPrzych85art17DoliczenNajem),
          static_cast<TPoleFormularza*>(pit->PIT28_Przych125art17)})
      przychod = AmountAdd(przychod, FieldAmount(pole));
    tekst =
        "Kwotę strat z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
        "podobnym charakterze (tj. kwotę %m) skorygowano do wysokości przychodu z tego źródła.";
  } else {
    // Reached by whichever node is neither of the two tested above, so a further loss source would
    // need its own branch before this one.
    wpisana = straty->PIT28_pp2StratyZLatUbieglychSPPRiZ;
    przychod = AmountAdd(FieldAmount(pit->PIT28_OgolemPrzychodSprzedProdRosliZwierz),
                         FieldAmount(pit->PIT28_Przych20art17));
    tekst =
        "Kwotę strat z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i "
        "zwierzęcych (tj. kwotę %f zł) skorygowano do wysokości przychodu z tego źródła.";
    // This text prints the amount with %f and the other two with %m, so the flag picks the
    // argument type that fits the placeholder. Changing the placeholder means changing the flag
    // too.
    kwota_w_zlotych = true;
  }
  // An entered 0 goes on and gives 0; an unfilled loss leaves the capped position empty.
  if (!WypelnionaOdliczenPIT28(wpisana)) {
    SetEmpty(true);
    return;
  }
  const Currency strata = FieldAmount(wpisana);
  // A loss equal to the revenue is taken in full and without a note.
  if (strata <= przychod) {
    SetValue(strata);
    return;
  }
  // Negative revenue gives a deduction of 0, not a negative one.
  SetValue(przychod > 0 ? przychod : 0);
  if (kwota_w_zlotych)
    wpisana->AddInfo(TUserMsg{tekst, {}}, {CurrencyToExtended(strata)});
  else
    wpisana->AddInfo(TUserMsg{tekst, {}}, {TFormatArg::Amount(strata)});
}

void TPIT28_StratyZLatUbieglych::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  InformacjaOOdliczaniuStraty(this);
}

// Adds the three losses already capped by source (pp1) and caps the sum once more by the total
// revenue. The source caps read the component positions, while this one reads the totals in 47 and
// 56. Capped losses of 4 000 and 3 000 against a total of 5 000 give 5 000 and a note. The results
// of TPIT28_StrataDoWysokosciPrzychodu have to be current for this sum to be right.
void TPIT28_StratyZLatUbieglych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* wpisane[] = {PIT28_pp2StratyZLatUbieglychDG, PIT28_pp2StratyZLatUbieglychNajem,
                                PIT28_pp2StratyZLatUbieglychSPPRiZ};
  // Has two uses: nullptr means that no loss was entered and the position stays empty, otherwise
  // it is the field that carries the note about the total cap. Just the first filled one gets it,
  // in the order business, rental, sales.
  TPoleFormularza* pierwsza = nullptr;
  for (TPoleFormularza* pole : wpisane)
    if (pierwsza == nullptr && WypelnionaOdliczenPIT28(pole)) pierwsza = pole;
  if (pierwsza == nullptr) {
    SetEmpty(true);
    return;
  }
  const Currency przychod = PrzychodOgolemPIT28(pit);
  const Currency straty = AmountAdd(AmountAdd(FieldAmount(PIT28_pp1StratyZLatUbieglychDG),
                                              FieldAmount(PIT28_pp1StratyZLatUbieglychNajem)),
                                    FieldAmount(PIT28_pp1StratyZLatUbieglychSPPRiZ));
  if (przychod >= straty) {
    SetValue(straty);
    return;
  }
  SetValue(przychod);
  pierwsza->AddInfo(
      TUserMsg{"Kwotę strat z lat ubiegłych skorygowano do wysokości sumy przychodów z poz. %s i "
               "%s.",
               {}},
      {pit->PIT28_RazemOgolemPrzychody->NumerPola(), pit->PIT28_Art17PrzychodyOgolem->NumerPola()});
}

// ---------------------------------------------------------------------------
// Contributions

void TPIT28_SkladkiZUS::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnionaOdliczenPIT28(PIT28_ppSkladkiZUS)) {
    SetEmpty(true);
    return;
  }
  const Currency skladki = PIT28_ppSkladkiZUS->Value();
  TPIT28* pit = PIT28Wezla(this);
  // Without the return there is no revenue to compare with, so the entered amount is kept as it
  // is.
  if (pit == nullptr) {
    SetValue(skladki);
    return;
  }
  TPoleFormularza* straty = pit->PIT28_StratyZLatUbieglych;
  // The losses in 73 are subtracted first and so have priority. With revenue of 10 000 and losses
  // of 7 000 the limit passed on is 3 000, whatever amount of contributions was entered. The
  // sub-position is handed over along with the text that explains the correction.
  KwotaDoLimitu(*this, skladki, AmountSub(PrzychodOgolemPIT28(pit), FieldAmount(straty)), *straty,
                *PIT28_ppSkladkiZUS,
                TUserMsg{"Skorygowano kwotę składek na ubezpieczenia społeczne (tj. kwotę %m) do "
                         "wysokości sumy przychodów pomniejszonych o kwotę z poz. %s.",
                         {}});
}

void TPIT28_WtymSkladki::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnionaOdliczenPIT28(PIT28_ppWtymSkladki)) {
    SetEmpty(true);
    return;
  }
  TPIT28* pit = PIT28Wezla(this);
  // The ceiling is the already limited amount in 74, not the entered one, so a cut in the
  // contributions also cuts their foreign part. The calculation of 74 therefore has to come before
  // this one. Outside a return the ceiling is passed as nullptr.
  CzescDoKwotyPozycji(
      *this, PIT28_ppWtymSkladki->Value(), pit != nullptr ? pit->PIT28_SkladkiZUS : nullptr,
      TUserMsg{"Kwotę zagranicznych składek na ubezpieczenia społeczne (tj. kwotę %m) "
               "skorygowano do wysokości kwoty z poz. %s.",
               {}});
}

// Compares entered with entered: the foreign part against the sub-position of all contributions,
// before any cap by revenue. A cut of 74 caused by low revenue thus raises no error here. Foreign
// contributions of 1 200 against 1 000 in all are reported as 200 too much; equal amounts pass.
void TPIT28_ppWtymSkladki::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* w_tym = static_cast<TPIT28_WtymSkladki*>(Parent());
  TPIT28* pit = PIT28Wezla(this);
  if (!CheckAllErrors() || pit == nullptr || w_tym == nullptr || Empty()) return;
  TPoleFormularza* wszystkie = pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS;
  const Currency nadwyzka = AmountSub(FieldAmount(this), FieldAmount(wszystkie));
  if (nadwyzka <= 0) return;
  AddErr(errHigh,
         TUserMsg{"Kwota zagranicznych składek na ubezpieczenia społeczne z poz. %s przekracza "
                  "kwotę z poz. %s o %m.",
                  {}},
         {NumerPola(), wszystkie->NumerPola(), TFormatArg::Amount(nadwyzka)});
}

void TPIT28_ppWtymSkladkaZdrowotnaZagraniczna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT28* pit = PIT28Wezla(this);
  if (!CheckAllErrors() || pit == nullptr || Empty()) return;
  // As with the social contributions, the comparison is with the entered sub-position, so the
  // error speaks of the user's own figures and not of a limited result.
  TPoleFormularza* wszystkie = pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna;
  const Currency nadwyzka = AmountSub(FieldAmount(this), FieldAmount(wszystkie));
  if (nadwyzka <= 0) return;
  AddErr(errHigh,
         TUserMsg{"Kwota zagranicznych składek na ubezpieczenie zdrowotne z poz. %s przekracza "
                  "kwotę z poz. %s o %m.",
                  {}},
         {NumerPola(), wszystkie->NumerPola(), TFormatArg::Amount(nadwyzka)});
}

// ---------------------------------------------------------------------------
// PIT/O deductions and the revenue after the deductions

void TPIT28_OdliczeniaPITOprzychodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TZapytaniaPITO* pito = PITONumer1PIT28(pit);
  if (pito == nullptr) {
    SetEmpty(true);
    return;
  }
  // The total is asked for the person this return belongs to, as one PIT/O can be queried for
  // different people.
  TPFKwotowe* razem = pito->RazemOdliczeniaOdDochodu(pit->GetKogoForm());
  const Variant odliczenia = razem != nullptr ? razem->AsVariant() : Variant();
  TPoleFormularza* p47 = pit->PIT28_RazemOgolemPrzychody;
  TPoleFormularza* p56 = pit->PIT28_Art17PrzychodyOgolem;
  TPoleFormularza* p73 = pit->PIT28_StratyZLatUbieglych;
  TPoleFormularza* p74 = pit->PIT28_SkladkiZUS;
  const Currency pozostaly =
      AmountSub(PrzychodOgolemPIT28(pit), AmountAdd(FieldAmount(p74), FieldAmount(p73)));
  if (VarToAmount(odliczenia) <= pozostaly) {
    // Passed on as a Variant so that an unassigned annex total is not turned into an entered 0.
    SetAsVariant(odliczenia);
    return;
  }
  // True when none of the four positions behind the limit is filled; the result is then written as
  // a plain 0.
  const bool nic = !WypelnionaOdliczenPIT28(p47) && !WypelnionaOdliczenPIT28(p56) &&
                   !WypelnionaOdliczenPIT28(p73) && !WypelnionaOdliczenPIT28(p74);
  SetValue(nic ? 0 : pozostaly);
  AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                   "pomniejszonej o kwoty z poz. %s i %s.",
                   {}},
          {NumerPola(), p47->NumerPola(), p56->NumerPola(), p73->NumerPola(), p74->NumerPola()});
}

// Picks the explanation for an amount that differs from the calculated one. Count() also takes in
// annexes that are switched off, so the second text appears just when the list holds no form at
// all.
TOwned<TError> TPIT28_OdliczeniaPITOprzychodu::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return TKwota2Nieujemna::ValueNotEqualMessage();
  if (pit->PIT28_VaxoO->Count() > 0)
    return BladPozycjiPIT28(errHigh,
                            "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                            "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.",
                            {NumerPola()});
  return BladPozycjiPIT28(errHigh,
                          "Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                          "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                          "odpowiednie pozycje.",
                          {NumerPola()});
}

// Subtracts 73, 74 and 76 from the revenue and writes two results: this position and its
// sub-position PrzedLimitem. Both are empty when neither revenue nor deductions are filled.
// Revenue of 10 000 with deductions of 12 000 gives 0 in both and a note, while a difference of
// exactly 0 gives 0 without one.
void TPIT28_PrzychodPoOdliczeniach::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* p47 = pit->PIT28_RazemOgolemPrzychody;
  TPoleFormularza* p56 = pit->PIT28_Art17PrzychodyOgolem;
  const Variant odliczenia = EmptyAwareSum(
      {pit->PIT28_StratyZLatUbieglych, pit->PIT28_SkladkiZUS, pit->PIT28_OdliczeniaPITOprzychodu});
  const Variant przychod = EmptyAwareSum({p56, p47});
  if (przychod.IsUnassigned() && odliczenia.IsUnassigned()) {
    PIT28_PrzychodPoOdliczeniachPrzedLimitem->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  const Currency roznica = AmountSub(VarToAmount(przychod), VarToAmount(odliczenia));
  // Set before the branches below, so that the sub-position is filled on the early return as well.
  PIT28_PrzychodPoOdliczeniachPrzedLimitem->SetValue(roznica > 0 ? roznica : 0);
  if (roznica >= 0) {
    SetValue(roznica);
    return;
  }
  // Only the user's own amounts in 73, 74 or 76 above their caps get here.
  SetValue(0);
  AddInfo(TUserMsg{"Suma odliczeń od przychodów jest większa od sumy kwot z poz. %s i %s.", {}},
          {p47->NumerPola(), p56->NumerPola()});
}

// Takes the interest relief off the revenue after deductions. The result is the ceiling for both
// housing calculations below, so they depend on it being current.
void TPIT28_PrzychodPoOdliczeniuOdsetekMiesz::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  SetAsVariant(EmptyAwareDifference(pit->PIT28_PrzychodPoOdliczeniach, {pit->PIT28_UlgaOdsetkowa}));
}

// Splits the housing expenses into the part that fits in the remaining revenue and the part
// carried to later years. Expenses of 50 000 with revenue of 30 000 give 30 000 here and 20 000
// carried over; if the revenue covers everything, the carried part is 0.
void TPIT28_OdliczMieszkOdPrzychPoLimicie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* przed_limitem = PIT28_OdliczMieszkOdPrzychPrzedLimitem;
  if (!WypelnionaOdliczenPIT28(przed_limitem)) {
    // The carried amount is cleared together with the position, otherwise a figure from an earlier
    // calculation would stay behind.
    PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  const Currency wydatki = FieldAmount(przed_limitem);
  const Currency przychod = FieldAmount(pit->PIT28_PrzychodPoOdliczeniuOdsetekMiesz);
  SetValue(przychod < wydatki ? przychod : wydatki);
  // Reads back the value set on the line before, so the order of these two statements matters.
  PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast->SetValue(AmountSub(wydatki, Value()));
}

void TPIT28_OdliczeniaMieszkanioweOdPrzychodu::DoCalculate() {
  // Has to run first, since the test and the split below read the value of this very field.
  TPIT28_GeneratorCalcs::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  if (!WypelnionaOdliczenPIT28(this)) {
    PIT28_WydatkiMieszkDoOdliczWRokuPodatk->SetEmpty(true);
    PIT28_WydatkiMieszkDoOdliczWLatachNast->SetEmpty(true);
    return;
  }
  // Unlike the calculation above, this field keeps the full expenses and the split goes to two
  // sub-positions. They add up to the field: 50 000 with 30 000 of revenue gives 30 000 for this
  // year and 20 000 for the next ones.
  const Currency wydatki = FieldAmount(this);
  const Currency przychod = FieldAmount(pit->PIT28_PrzychodPoOdliczeniuOdsetekMiesz);
  const Currency w_roku = przychod < wydatki ? przychod : wydatki;
  PIT28_WydatkiMieszkDoOdliczWRokuPodatk->SetValue(w_roku);
  PIT28_WydatkiMieszkDoOdliczWLatachNast->SetValue(AmountSub(wydatki, w_roku));
}

}  // namespace calc
