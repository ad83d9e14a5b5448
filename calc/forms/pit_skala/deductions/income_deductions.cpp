// The deductions from income of the PIT/O, the interest relief and, on
// PIT-36, the spouses' shares of the interest relief and of the housing
// expenses.
#include "calc/forms/pit_skala/deductions/income_deductions.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/tree/cross_cast.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The PIT/O of the return numbered 1; nullptr when there is none.
TZapytaniaPITO* PITONumer1Zeznania(TPITSkala& pPIT) {
  // The loop passes over annexes that do not cast to TZapytaniaPITO and PIT/Os with another
  // number. It can therefore give nullptr even when the return has annexes, which is why
  // TPIT36PIT37_OdliczeniaOdDochodu::DoCalculate tests the two cases separately.
  for (TFormularz* pito : ZalacznikiListy(pPIT.VaxoO)) {
    auto* zapytania = CrossCast<TZapytaniaPITO>(pito);
    if (zapytania != nullptr && zapytania->NrZalacznikaPITO() == 1) return zapytania;
  }
  return nullptr;
}

// An absent position gives an empty text, so a message keeps its number of arguments in years that
// lack the position.
std::string NumerPolaLubNic(TPoleFormularza* pPole) {
  return pPole != nullptr ? pPole->NumerPola() : std::string();
}

TPIT36PIT37_RazemDochod* RazemDochodMiejsca(TPITSkala& pPIT, int pMiejsce) {
  return pPIT.RazemDochodyMalzonkow->GetDochody(pMiejsce)->PIT36PIT37_RazemDochod;
}
TOdliczeniaOdDochoduStratOsoby* StratyMiejsca(TPITSkala& pPIT, int pMiejsce) {
  return pPIT.OdliczeniaOdDochoduStratMalzonkow->GetDochody(pMiejsce);
}
TOdliczeniaOdDochoduOsoby* OdliczeniaMiejsca(TPITSkala& pPIT, int pMiejsce) {
  return pPIT.OdliczeniaOdDochoduMalzonkow->GetDochody(pMiejsce);
}
Currency DPOCMiejsca(TPITSkala& pPIT, int pMiejsce) {
  // The place in the pair is turned into a person through KogoDane(), because
  // DochodPoOdliczeniuCzesciOsoby looks its columns up by person and not by place.
  return DochodPoOdliczeniuCzesciOsoby(
      pPIT, pPIT.OdliczeniaOdDochoduStratMalzonkow->GetDochody(pMiejsce)->KogoDane());
}

// The sum of the amounts, checked.
Currency SumaOdliczen(std::initializer_list<Currency> pKwoty) {
  Currency suma = 0;
  for (const Currency kwota : pKwoty) suma = AmountAdd(suma, kwota);
  return suma;
}

// A value in units of an amount to a whole unit, ties to even. A value no
// amount can hold throws TAmountOutOfRange.
Currency DoJednostkiParzyscie(long double pJednostki) {
  // Floor plus a remainder also works below zero: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3
  // and remainder 0.5, so the odd -3 moves up to -2.
  long double calosc = std::floor(pJednostki);
  const long double reszta = pJednostki - calosc;
  if (reszta > 0.5L || (reszta == 0.5L && std::fmod(calosc, 2.0L) != 0)) calosc += 1;
  // Also false for NaN.
  if (!(std::fabs(calosc) <= static_cast<long double>(kMaxCurrency))) ThrowAmountOutOfRange();
  return static_cast<Currency>(calosc);
}

// Individual taxation or that of a single parent: the reliefs are the
// return owner's alone.
bool OpodatkowanieJednejOsoby(TPITSkala& pPIT) {
  return OpodatkowanieIndywidualne(pPIT) ||
         WybranoSposobOpodatkowania(
             pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci);
}

// The share of pKwota of the column at pMiejsce, given the owner's part P1 of
// the income S the amount is divided over: the owner gets pKwota × P1 / S (0
// with S of 0), the other spouse the rest.
void UstawUdzial(TKwota2Nieujemna* pPole, TPoleFormularza* pKwota, Currency pP1, Currency pS) {
  Currency udzial1 = 0;
  if (pS != 0)
    udzial1 = DoJednostkiParzyscie(static_cast<long double>(KwotaPola(pKwota)) *
                                   static_cast<long double>(pP1) / static_cast<long double>(pS));
  // The node for each spouse runs this function separately with the same amounts; the column
  // decides whether it stores the owner's share or what is left. For 1000 divided by 30000 of
  // 90000 the owner gets 333.33 and the other spouse 1000 - 333.33 = 666.67.
  if (PodatnikOnFormSekcji(pPole)) {
    pPole->SetValue(udzial1);
    return;
  }
  // The owner's share as the owner's position stores it, in grosze (halves
  // away from zero), so that the two shares add up to the amount.
  const Currency wGroszach = RoundAmount(rtNearest, 0.01, udzial1);
  pPole->SetAsVariant(VarSub(pKwota->AsVariant(), Variant::FromCurrency(wGroszach)));
}

// The first steps of both shares; true when the share is set by them.
bool UdzialJednejOsoby(TKwota2Nieujemna* pPole, TPoleFormularza* pKwota) {
  TPITSkala& pit = ZeznanieWezla(pPole);
  // Without a positive amount there is nothing to divide, so both shares are emptied and not set
  // to 0, whatever the kind of taxation.
  if (KwotaPola(pKwota) <= 0) {
    pPole->SetEmpty(true);
    return true;
  }
  // False sends the caller on to the division by income; both outcomes below it have already set
  // the position.
  if (!OpodatkowanieJednejOsoby(pit)) return false;
  if (PodatnikOnFormSekcji(pPole))
    pPole->SetAsVariant(pKwota->AsVariant());
  else
    pPole->SetEmpty(true);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Deductions from income of the PIT/O

void TPIT36PIT37_OdliczeniaOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // The annex list is tested before the search for number 1: without annexes the position is
  // cleared, while annexes without a PIT/O numbered 1 leave it as the base calculation left it.
  if (ZalacznikiListy(pit.VaxoO).empty()) {
    SetEmpty(true);
    return;
  }
  TZapytaniaPITO* pito = PITONumer1Zeznania(pit);
  if (pito == nullptr) return;
  TPFKwotowe* razem = pito->RazemOdliczeniaOdDochodu(OsobaWezla(this));
  // The total is kept as a Variant so that a person without a total hands on an unassigned value
  // instead of a typed 0.
  const Variant odliczenia = razem != nullptr ? razem->AsVariant() : Variant();
  TOdliczeniaOdDochoduStratOsoby* straty =
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow);
  if (pit.JestPIT37()) {
    TPoleFormularza* dochod =
        KolumnaOsobyWezla(this, &TPITSkala::RazemDochodyMalzonkow)->PIT36PIT37_RazemDochod;
    TPoleFormularza* skladki = straty->PIT36PIT37_SkladkaZUS;
    // On PIT-37 the cap is the person's income less the social contributions. With income 50000,
    // contributions 6000 and 45000 from the PIT/O, the position gets 44000 and the information
    // names all three positions.
    if (VarToAmount(odliczenia) <= AmountSub(KwotaPola(dochod), KwotaPola(skladki))) {
      SetAsVariant(odliczenia);
      return;
    }
    SetAsVariant(VarSub(dochod->AsVariant(), skladki->AsVariant()));
    AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                     "kwotę z poz. %s.",
                     {}},
            {NumerPola(), dochod->NumerPola(), skladki->NumerPola()});
    return;
  }
  // On PIT-36 contributions, losses and exempt income are already taken off in this amount, so it
  // is the cap as it stands; taking the contributions off again would count them twice.
  const Currency czesc = DochodPoOdliczeniuCzesciOsoby(pit, OsobaWezla(this));
  if (VarToAmount(odliczenia) <= czesc) {
    SetAsVariant(odliczenia);
    return;
  }
  SetValue(czesc);
  AddInfo(TUserMsg{"Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.", {}},
          {NumerPola(), NumerPolaLubNic(straty->PIT36_DochodPoOdliczenCzesc)});
}

// Two messages can come out of one call: an amount above the cap is added to the position at
// medium level, and the returned high level error then tells the user where the amount has to come
// from. The caps are the same as in DoCalculate and must be changed together with it.
TOwned<TError> TPIT36PIT37_OdliczeniaOdDochodu::ValueNotEqualMessage() {
  TPITSkala& pit = ZeznanieWezla(this);
  const std::string W = SlowoOsobyKolumny(this);
  TOdliczeniaOdDochoduStratOsoby* straty =
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow);
  const Currency wartosc = KwotaPola(this);
  if (pit.JestPIT37()) {
    TPoleFormularza* dochod =
        KolumnaOsobyWezla(this, &TPITSkala::RazemDochodyMalzonkow)->PIT36PIT37_RazemDochod;
    TPoleFormularza* skladki = straty->PIT36PIT37_SkladkaZUS;
    const Currency limit = AmountSub(KwotaPola(dochod), KwotaPola(skladki));
    if (wartosc > limit)
      AddErr(errMid,
             TUserMsg{"Kwota odliczeń %s z poz. %s jest większa od kwoty dochodu z poz. %s o kwotę "
                      "z %s o %f zł! W poz. %s należy skorygować kwotę odliczeń %s.",
                      {}},
             {W, NumerPola(), dochod->NumerPola(), skladki->NumerPola(),
              TFormatArg::Amount(AmountSub(wartosc, limit)), NumerPola(), W});
  } else {
    const Currency limit = DochodPoOdliczeniuCzesciOsoby(pit, OsobaWezla(this));
    if (wartosc > limit)
      AddErr(
          errMid,
          TUserMsg{"Kwota odliczeń %s z poz. %s jest większa od kwoty dochodu z poz. %s o %f zł! "
                   "W poz. %s należy skorygować kwotę odliczeń %s.",
                   {}},
          {W, NumerPola(), NumerPolaLubNic(straty->PIT36_DochodPoOdliczenCzesc),
           TFormatArg::Amount(AmountSub(wartosc, limit)), NumerPola(), W});
  }
  if (ZalacznikiListy(pit.VaxoO).empty())
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                           "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                           "odpowiednie pozycje.",
                           {NumerPola()});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                         "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.",
                         {NumerPola()});
}

// ---------------------------------------------------------------------------
// The interest relief

void TPIT36PIT37_OdsetkiOdKredytu::DoCalculate() {
  TPITSkala_GeneratorCalcs::DoCalculate();
  // A value from another source than the calculation is kept. One the calculation itself left
  // behind is cleared, since this method has no amount of its own to put there.
  if (LastUpdateBy() != lubCalculations) return;
  SetEmpty(true);
  SetIsResultField(false);
}

// The relief belongs to the return, so it is checked against both spouses' income together. On
// PIT-37, incomes 40000 and 30000 less contributions 5000 and 4000 and PIT/O deductions 1000 leave
// 60000, and a relief of 62000 is reported as 2000 too high.
TOwned<TError> TPIT36PIT37_OdsetkiOdKredytu::BladLimitu() {
  TPITSkala& pit = ZeznanieWezla(this);
  TPoleFormularza* OD1 = OdliczeniaMiejsca(pit, 1)->PIT36PIT37_OdliczeniaOdDochodu;
  TPoleFormularza* OD2 = OdliczeniaMiejsca(pit, 2)->PIT36PIT37_OdliczeniaOdDochodu;
  Currency limit = 0;
  // The order is that of the message: places 0 and 1 are the incomes, 2 to 5 the deductions. Both
  // branches must fill all six in this order.
  TPoleFormularza* pozycje[6] = {};
  if (pit.JestPIT37()) {
    pozycje[0] = RazemDochodMiejsca(pit, 1);
    pozycje[1] = RazemDochodMiejsca(pit, 2);
    pozycje[2] = StratyMiejsca(pit, 1)->PIT36PIT37_SkladkaZUS;
    pozycje[3] = StratyMiejsca(pit, 2)->PIT36PIT37_SkladkaZUS;
    limit = AmountSub(AmountAdd(KwotaPola(pozycje[0]), KwotaPola(pozycje[1])),
                      SumaOdliczen({KwotaPola(pozycje[2]), KwotaPola(pozycje[3]), KwotaPola(OD1),
                                    KwotaPola(OD2)}));
    pozycje[4] = OD1;
    pozycje[5] = OD2;
  } else {
    pozycje[0] = StratyMiejsca(pit, 1)->PIT36_DochodPoOdliczenCzesc;
    pozycje[1] = StratyMiejsca(pit, 2)->PIT36_DochodPoOdliczenCzesc;
    pozycje[2] = OD1;
    pozycje[3] = OD2;
    pozycje[4] = OdliczeniaMiejsca(pit, 1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
    pozycje[5] = OdliczeniaMiejsca(pit, 2)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
    // The incomes come from DPOCMiejsca and not from the positions in pozycje, because a year
    // without those positions still needs the computed amount; the message then shows an empty
    // number.
    limit = AmountSub(AmountAdd(DPOCMiejsca(pit, 1), DPOCMiejsca(pit, 2)),
                      SumaOdliczen({KwotaPola(OD1), KwotaPola(OD2), KwotaPola(pozycje[4]),
                                    KwotaPola(pozycje[5])}));
  }
  const Currency wartosc = KwotaPola(this);
  if (wartosc <= limit) return nullptr;
  return NowyBladPozycji(
      errMid,
      "Odliczenie z poz. %s przekracza sumę kwot z poz. %s i %s pomniejszoną o "
      "odliczenia z poz. %s, %s, %s i %s o %f zł. Należy skorygować kwotę "
      "odliczenia.",
      {NumerPola(), NumerPolaLubNic(pozycje[0]), NumerPolaLubNic(pozycje[1]),
       NumerPolaLubNic(pozycje[2]), NumerPolaLubNic(pozycje[3]), NumerPolaLubNic(pozycje[4]),
       NumerPolaLubNic(pozycje[5]), TFormatArg::Amount(AmountSub(wartosc, limit))});
}

void TPIT36PIT37_OdsetkiOdKredytu::DoCheckErrors() {
  TPITSkala_GeneratorCalcs::DoCheckErrors();
  // The checks concern a filled-in value from outside the calculation. An empty position or one
  // set by another kind of update gets neither the PIT/D message nor the limit message.
  if (LastUpdateBy() != lubExternal || !Wypelniono()) return;
  SprawdzKwoteBezPITD("ulgi");
  if (TOwned<TError> blad = BladLimitu()) AddErr(std::move(blad));
}

// A value that differs from the calculated one is accepted without a message as long as it stays
// within the limit.
TOwned<TError> TPIT36PIT37_OdsetkiOdKredytu::ValueNotEqualMessage() { return BladLimitu(); }

// ---------------------------------------------------------------------------
// The spouses' shares on PIT-36

void TPIT36_ppOdsetkiOdKredytu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Outside the calculation phase the share stays as it is; on PIT-37 it is not divided at all.
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT37()) return;
  TPoleFormularza* odsetki = pit.OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu;
  if (UdzialJednejOsoby(this, odsetki)) return;
  // The income of each spouse the relief is divided over.
  Currency czesci[2];
  // Both spouses' incomes are computed in either column, so that the two nodes divide by the same
  // sum. Place 1 must be the owner's, since UstawUdzial takes czesci[0] as the owner's part.
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TOdliczeniaOdDochoduOsoby* odliczenia = OdliczeniaMiejsca(pit, miejsce);
    czesci[miejsce - 1] =
        AmountSub(DPOCMiejsca(pit, miejsce),
                  SumaOdliczen({KwotaPola(odliczenia->PIT36PIT37_OdliczeniaOdDochodu),
                                KwotaPola(odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk)}));
  }
  UstawUdzial(this, odsetki, czesci[0], AmountAdd(czesci[0], czesci[1]));
}

void TPIT36_ppWydatkiMieszkDoOdliczOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT37()) return;
  TPoleFormularza* wydatki = pit.OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
  if (UdzialJednejOsoby(this, wydatki)) return;
  Currency czesci[2];
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TOdliczeniaOdDochoduOsoby* odliczenia = OdliczeniaMiejsca(pit, miejsce);
    // The base is smaller than for the interest relief: the person's interest share and the
    // additional reduction come off too. The interest shares must therefore be up to date before
    // the housing expenses are divided, or the proportion is taken from old amounts.
    czesci[miejsce - 1] =
        AmountSub(DPOCMiejsca(pit, miejsce),
                  SumaOdliczen({KwotaPola(odliczenia->PIT36PIT37_OdliczeniaOdDochodu),
                                KwotaPola(odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk),
                                KwotaPola(odliczenia->PIT36_ppOdsetkiOdKredytu),
                                KwotaPola(odliczenia->PIT36_DodatkowaObnizkaDochod)}));
  }
  UstawUdzial(this, wydatki, czesci[0], AmountAdd(czesci[0], czesci[1]));
}

}  // namespace calc
