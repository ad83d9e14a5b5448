/*
 * Computes the income tax of a return on a two-bracket scale, from the income after deductions to
 * the tax less foreign tax. Values pass from position to position: income to be taxed, the base
 * (halved unless taxation is individual), the tax on that base, and the final tax. Each position
 * reads earlier ones from the return, so those must hold their values first. A helper object
 * chooses between the plain scale, an average rate raised by foreign income, and a protected
 * minimum for foreign pensions. The halving of the base and the doubling of the tax depend on the
 * same test and must change together.
 */
#include "calc/forms/pit_skala/tax/tax_computation.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/tax/tax_scale.h"
#include "calc/forms/pit_skala/tax/unit_rounding.h"

namespace calc {

// The tax-reducing amount is a child of the tax because the tax calculation itself fills it in; it
// has to exist before DoCalculate runs.
void TPIT36PIT37_ObliczonyPodatek::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_KwZmniejszajacaPodatek =
      MakeNode<TPIT36PIT37_KwZmniejszajacaPodatek>(this, std::string());
}

void TObliczeniePodatku::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_DochodDoOpodatkowania =
      MakeNode<TPIT36_DochodDoOpodatkowania>(this, "Dochód do opodatkowania");
  PIT36PIT37_PodstawaObliczeniaPodatku =
      MakeNode<TPIT36PIT37_PodstawaObliczeniaPodatku>(this, "Podstawa obliczenia podatku");
  PIT36PIT37_ObliczonyPodatek = MakeNode<TPIT36PIT37_ObliczonyPodatek>(this, std::string());
  PIT36PIT37_DoliczeniaDoPodatku =
      MakeNode<TPIT36PIT37_DoliczeniaDoPodatku>(this, "Doliczenia do podatku");
  PIT36_Podatek = MakeNode<TPIT36_Podatek>(this, "Podatek");
}

// ---------------------------------------------------------------------------
// Income to be taxed, base and tax

void TPIT36_DochodDoOpodatkowania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // Other returns do not use this position; their base is taken straight from the deductions
  // section.
  if (!pit.JestPIT36()) return;
  TOdliczeniaOdDochodu* odliczenia = pit.OdliczeniaOdDochodu;
  TPoleFormularza* dochod = odliczenia->PIT36PIT37_DochodPoOdliczeniach;
  TPoleFormularza* mieszkaniowe = odliczenia->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
  // Kept apart from the difference and added only after the floor at 0, so deductions cannot
  // consume these increases. Income of 10,000 less 12,000 of housing deductions plus an increase
  // of 500 gives 500, not a negative amount.
  const Variant zwiekszenia =
      EmptyAwareSum({pit.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(1)
                         ->PIT36_KwotyWplywNaZwiekszeniePodstOpod,
                     pit.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(2)
                         ->PIT36_KwotyWplywNaZwiekszeniePodstOpod});
  Variant roznica = EmptyAwareDifference(dochod, {mieszkaniowe});
  // A spouse's exempt income of a zone is part of his own income: joint
  // taxation adds the incomes, so what he claims above his own is not taken
  // off the other spouse's.
  bool skorygowano = false;
  for (TKogoDane osoba : {kdPod, kdMal}) {
    TPoleFormularza* zwolniony =
        pit.OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(osoba)->PIT36_DochodZwolnionyOdPodatku;
    if (!PoleMaWartosc(zwolniony)) continue;
    const Currency limit = DochodOsobyDlaZwolnieniaSSE(pit, osoba);
    Currency kwota = KwotaPola(zwolniony);
    // With own income of 30,000 and a claim of 50,000 only 30,000 is deducted, and the correction
    // is remembered for the message below.
    if (kwota > limit) {
      kwota = limit;
      skorygowano = true;
    }
    roznica = VarSub(roznica, Variant::FromCurrency(kwota));
  }
  // Two cases end here: a claim cut to the spouse's own income, where the difference may still be
  // positive, and deductions larger than the income, where it becomes 0. Both tell the user that
  // the printed sum does not follow from the printed deductions.
  if (skorygowano || VarToAmount(roznica) < 0) {
    if (VarToAmount(roznica) < 0) roznica = Variant::FromCurrency(0);
    SetAsVariant(VarAdd(roznica, zwiekszenia));
    AddInfo(TUserMsg{"W sumowaniu poz. %s skorygowano kwotę odliczeń do wysokości kwoty z poz. %s.",
                     {}},
            {NumerPola(), dochod->NumerPola()});
    return;
  }
  SetAsVariant(VarAdd(roznica, zwiekszenia));
}

void TPIT36PIT37_PodstawaObliczeniaPodatku::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const bool indywidualnie = OpodatkowanieIndywidualne(pit);
  if (pit.JestPIT37()) {
    TOdliczeniaOdDochodu* odliczenia = pit.OdliczeniaOdDochodu;
    const Variant podstawa =
        EmptyAwareDifference(odliczenia->PIT36PIT37_DochodPoOdliczeniach,
                             {odliczenia->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu});
    // Individual taxation passes the variant on, so an empty difference can stay empty; the halved
    // branch sets an amount in every case.
    if (indywidualnie)
      SetAsVariant(podstawa);
    else
      SetValue(DoJednostkiKwoty(static_cast<long double>(VarToAmount(podstawa)) / 2));
    return;
  }
  // Here the deductions are already inside the income to be taxed, so it is only copied or halved.
  // A joint 60,000 gives a base of 30,000, whose tax is doubled later.
  TPoleFormularza* dochod = pit.ObliczeniePodatku->PIT36_DochodDoOpodatkowania;
  if (!PoleMaWartosc(dochod))
    SetEmpty(true);
  else if (indywidualnie)
    SetValue(KwotaPola(dochod));
  else
    SetValue(DoJednostkiKwoty(0.5L * static_cast<long double>(KwotaPola(dochod))));
}

void TPIT36_Podatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  TObliczeniePodatku* sekcja = pit.ObliczeniePodatku;
  const Variant podatek =
      EmptyAwareSum({sekcja->PIT36PIT37_ObliczonyPodatek, sekcja->PIT36PIT37_DoliczeniaDoPodatku});
  if (pit.JestPIT37()) {
    SetAsVariant(podatek);
    return;
  }
  // The foreign tax of both spouses comes off the sum of computed tax and additions, and the
  // result stops at 0: 5,000 + 200 - 3,000 - 2,500 is -300 and becomes 0. This branch sets an
  // amount even when PIT-37 would carry over an empty sum.
  const Currency poOdliczeniu =
      AmountSub(AmountSub(VarToAmount(podatek),
                          KwotaPola(pit.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(kdPod)
                                        ->PIT36_PodatekZaplaconyZaGranica)),
                KwotaPola(pit.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(kdMal)
                              ->PIT36_PodatekZaplaconyZaGranica));
  SetValue(poOdliczeniu > 0 ? poOdliczeniu : 0);
}

// ---------------------------------------------------------------------------
// The tax on the scale

TSkalaPodatku SkalaPodatkuRoku(TGlobalSettings& pGS) {
  // The rates stay plain percentages, while the threshold is converted to an amount because it is
  // compared with bases held in currency units.
  const int rok = RokPodatkowy();
  return {pGS.LimitPodatkowy(lpSkalaPodatkowaPierwszyPrzedzial, rok),
          pGS.LimitPodatkowy(lpSkalaPodatkowaDrugiPrzedzial, rok),
          ExtendedToCurrency(pGS.LimitPodatkowy(lpPierwszyProgPodatkowy, rok))};
}

// The tax on the base by the scale, less the tax-reducing amount, in units
// of an amount before any rounding or floor at 0: the one formula of the
// scale, which the plain scale and the progression method both apply.
long double PodatekZeSkaliWJednostkach(const TSkalaPodatku& pSkala, long double pPodstawa,
                                       Currency pKwotaZmn) {
  // With a threshold of 100, rates of 10% and 20%, a base of 150 and a reduction of 5, the tax is
  // 10 + 10 - 5 = 15. Both formulas agree at the threshold itself, so it does not matter which one
  // takes the equal case. The result is negative when the reduction exceeds the tax; callers deal
  // with that.
  const long double p = static_cast<long double>(pSkala.Prog);
  if (pPodstawa <= p) return pSkala.StawkaNizsza / 100 * pPodstawa - pKwotaZmn;
  return p * pSkala.StawkaNizsza / 100 + pSkala.StawkaWyzsza / 100 * (pPodstawa - p) - pKwotaZmn;
}

namespace {

// The same rounded to a whole unit.
Currency PodatekZeSkali(const TSkalaPodatku& pSkala, Currency pPodstawa, Currency pKwotaZmn) {
  return DoJednostkiKwoty(
      PodatekZeSkaliWJednostkach(pSkala, static_cast<long double>(pPodstawa), pKwotaZmn));
}

// A value in złoty rounded to grosze half away from zero, back in units.
Currency DoGroszy(long double pZlote) {
  return DoJednostkiKwoty(
      static_cast<long double>(RoundDouble(rtNearest, 0.01, static_cast<double>(pZlote))) *
      kCurrencyUnitsPerZloty);
}

// Works out one value of the tax position. The base and the scale are read once, in the
// constructor, so an object must be made after the base is calculated and not kept for a later
// recalculation.
class TObliczaniePodatkuSkali {
 public:
  explicit TObliczaniePodatkuSkali(TPIT36PIT37_ObliczonyPodatek* pPozycja)
      : FPozycja(pPozycja),
        FPIT(ZeznanieWezla(pPozycja)),
        FSkala(SkalaPodatkuRoku(pPozycja->GlobalSettings())),
        FIndywidualnie(OpodatkowanieIndywidualne(FPIT)),
        FPodstawa(KwotaPola(FPIT.ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku)) {}

  // The position's value; nothing leaves it empty.
  std::optional<Currency> Oblicz();

 private:
  // The tax-reducing amount for the base, written into its position and
  // read back from it.
  Currency KwotaZmniejszajaca(Currency pPodstawa) {
    // Reading the amount back makes the tax use exactly what the position holds and shows. Each of
    // the three methods calls this first, so the position is filled even when the tax comes out as
    // 0.
    TPIT36PIT37_KwZmniejszajacaPodatek* kwota = FPozycja->PIT36PIT37_KwZmniejszajacaPodatek;
    kwota->SetValue(KwotaZmniejszajacaPodatek2018(pPodstawa));
    return KwotaPola(kwota);
  }
  // Doubled unless the person is taxed individually.
  Currency Podwojony(Currency pPodatek) const {
    return FIndywidualnie ? pPodatek : DoJednostkiKwoty(2.0L * pPodatek);
  }
  Currency WgSkali();
  Currency MetodaProgresji();
  Currency ZMinimumEmerytur();
  bool ZagranicaOsoby(TKogoDane pKogo) const;
  bool PrzychodyInneNizEmeryturyZagraniczne(int pMiejsce) const;
  Currency EmeryturyZagraniczne() const;

  // Members are initialised in the order of declaration, and FIndywidualnie and FPodstawa are
  // computed from FPIT, so FPIT has to stay above them.
  TPIT36PIT37_ObliczonyPodatek* FPozycja;
  TPITSkala& FPIT;
  TSkalaPodatku FSkala;
  bool FIndywidualnie;
  Currency FPodstawa;
};

Currency TObliczaniePodatkuSkali::WgSkali() {
  const Currency r = KwotaZmniejszajaca(FPodstawa);
  const Currency t = PodatekZeSkali(FSkala, FPodstawa, r);
  // In the lower bracket the reduction may exceed the tax: 300 less 500 is -200, which counts as
  // no tax.
  if (FPodstawa <= FSkala.Prog && t <= 0) return 0;
  return Podwojony(t);
}

// Foreign income raises the rate but is not taxed itself. The rate is found on c, the domestic and
// foreign income together, and then applied to the base alone. In joint taxation c is half of the
// sum: 80,000 domestic and 60,000 foreign give 70,000, while the base is 40,000.
Currency TObliczaniePodatkuSkali::MetodaProgresji() {
  TObliczeniePodatkuMalzonkow* bloki = FPIT.ObliczeniePodatkuMalzonkow;
  const Currency dochod = KwotaPola(FPIT.ObliczeniePodatku->PIT36_DochodDoOpodatkowania);
  const Currency c =
      FIndywidualnie
          ? AmountAdd(KwotaPola(bloki->GetObliczeniePodatku(1)->PIT36_DochodyOsiagnieteZaGranica),
                      dochod)
          : DoJednostkiKwoty(
                static_cast<long double>(AmountAdd(
                    AmountAdd(
                        KwotaPola(
                            bloki->ObliczeniePodatkuOsoby(kdPod)->PIT36_DochodyOsiagnieteZaGranica),
                        dochod),
                    KwotaPola(
                        bloki->ObliczeniePodatkuOsoby(kdMal)->PIT36_DochodyOsiagnieteZaGranica))) /
                2);
  const Currency r = KwotaZmniejszajaca(c);
  const long double cc = static_cast<long double>(c);
  const Currency podatekOdSumy =
      DoGroszy(PodatekZeSkaliWJednostkach(FSkala, cc, r) / kCurrencyUnitsPerZloty);
  // When c is 0 the tax on it is just the reduction with a minus sign, so this return also comes
  // before the division by c.
  if (c <= FSkala.Prog && podatekOdSumy <= 0) return 0;
  // The average rate is a percentage rounded to two places. A tax of 11,234 on 85,000 is 13.2165%,
  // rounded to 13.22%, and a base of 40,000 then bears 5,288.
  const long double stopa = RoundDouble(
      rtNearest, 0.01, static_cast<double>(static_cast<long double>(podatekOdSumy) / cc * 100));
  const long double podatek = static_cast<long double>(FPodstawa) * stopa / 100;
  return DoJednostkiKwoty(FIndywidualnie ? podatek : podatek * 2);
}

// Limits the tax so that a fifth of the first threshold is left to the taxpayer after paying it.
// The comparison is made on the base per person, before doubling.
Currency TObliczaniePodatkuSkali::ZMinimumEmerytur() {
  const Currency r = KwotaZmniejszajaca(FPodstawa);
  const Currency t = PodatekZeSkali(FSkala, FPodstawa, r);
  if (FPodstawa <= FSkala.Prog && t <= 0) return 0;
  // This threshold is in złoty, unlike FSkala.Prog, which is in currency units; hence the
  // multiplication by kCurrencyUnitsPerZloty further down.
  const long double prog =
      FPIT.GlobalSettings().LimitPodatkowy(lpPierwszyProgPodatkowy, RokPodatkowy());
  const Currency minimum = DoGroszy(0.2L * prog);
  const Currency reszta = AmountSub(FPodstawa, t);
  if (reszta > minimum) return Podwojony(t);
  // The tax is lowered by what the remainder lacks to the minimum. With a threshold of 85,000 the
  // minimum is 17,000; a base of 17,500 with a tax of 900 leaves 16,600, so the tax drops by 400
  // to 500. A base below the minimum gives a negative result and so no tax.
  const Currency t2 =
      DoJednostkiKwoty(static_cast<long double>(t) -
                       (0.2L * prog * kCurrencyUnitsPerZloty - static_cast<long double>(reszta)));
  return t2 > 0 ? Podwojony(t2) : 0;
}

bool TObliczaniePodatkuSkali::ZagranicaOsoby(TKogoDane pKogo) const {
  TPoleFormularza* zagranica = FPIT.ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(pKogo)
                                   ->PIT36_DochodyOsiagnieteZaGranica;
  return PoleMaWartosc(zagranica) && KwotaPola(zagranica) != 0;
}

bool TObliczaniePodatkuSkali::PrzychodyInneNizEmeryturyZagraniczne(int pMiejsce) const {
  const TPITSkala& pit = FPIT;
  auto* sp = pit.DochodyStosunekPracy->GetDochody(pMiejsce);
  auto* prawa = pit.DochodyPrawa->GetDochody(pMiejsce);
  auto* inne = pit.DochodyInneZrodla->GetDochody(pMiejsce)->PIT36PIT37_PrzychInneZrodla;
  // Items E1 and E3 of the other sources are left out on purpose of the test: they are the foreign
  // pensions summed by EmeryturyZagraniczne. A revenue position added to the return has to be
  // listed here too, or the pension minimum could apply beside it.
  std::vector<TPoleFormularza*> przychody = {
      sp->PIT36PIT37_PrzychSP,
      sp->PIT36PIT37_PrzychSP50ProcKoszty,
      pit.DochodyEmerytura->GetDochody(pMiejsce)->PIT36PIT37_PrzychEmer,
      pit.DochodyDG->GetDochody(pMiejsce)->PIT36_PrzychDG,
      pit.DochodyDSPR->GetDochody(pMiejsce)->PIT36_PrzychDSPR,
      pit.DochodyDzialOsob->GetDochody(pMiejsce)->PIT36PIT37_PrzychDzialOsob,
      pit.DochodyNajem->GetDochody(pMiejsce)->PIT36_PrzychNajem,
      prawa->PIT36PIT37_PrzychPrawa50ProcKoszty,
      prawa->PIT36PIT37_PrzychPrawa,
      inne->PIT36_ppE2PrzychInneZrodla,
      inne->PIT36PIT37_ppKrajPrzychInneZrodla,
      inne->PIT36_ppZagrPrzychInneZrodla,
      inne->PIT36_ppE4PrzychInneZrodla,
      pit.DochodyOdplatZbycInnychRzeczy->GetDochody(pMiejsce)->PIT36_PrzychOdplatZbycInnychRzeczy};
  // This package may be absent from the return, so it is tested before use.
  if (pit.DzialNierejestrArt20Ust1baPakietMalzonkow != nullptr)
    przychody.push_back(pit.DzialNierejestrArt20Ust1baPakietMalzonkow->GetKogo(pMiejsce)
                            ->PIT36_PrzychDzialNierejestrArt20Ust1ba);
  for (TPoleFormularza* przychod : przychody)
    if (KwotaPola(przychod) != 0) return true;
  return false;
}

// The foreign pensions of items 1 and 3: of the return's own person when the
// person is taxed alone (individually or as a single parent), of both
// spouses otherwise.
Currency TObliczaniePodatkuSkali::EmeryturyZagraniczne() const {
  auto emerytury = [](TPIT36PIT37_InneZrodla* pZrodla) {
    return AmountAdd(KwotaPola(pZrodla->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla),
                     KwotaPola(pZrodla->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla));
  };
  TPIT36PIT37_InneZrodlaMalzonkow* inne = FPIT.DochodyInneZrodla;
  const bool osobno =
      FIndywidualnie ||
      WybranoSposobOpodatkowania(
          FPIT, FPIT.PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci);
  if (osobno) return emerytury(inne->GetDochody(1));
  return AmountAdd(emerytury(inne->DochodyOsoby(kdPod)), emerytury(inne->DochodyOsoby(kdMal)));
}

// The order of the tests decides the method. Foreign income comes before everything else on a
// return other than PIT-37, and the pension minimum is reached only when neither spouse has
// revenue of another kind.
std::optional<Currency> TObliczaniePodatkuSkali::Oblicz() {
  if (FPIT.JestPIT37()) return WgSkali();
  if (ZagranicaOsoby(kdPod) || ZagranicaOsoby(kdMal)) return MetodaProgresji();
  if (PrzychodyInneNizEmeryturyZagraniczne(1) || PrzychodyInneNizEmeryturyZagraniczne(2))
    return WgSkali();
  if (EmeryturyZagraniczne() > 0) return ZMinimumEmerytur();
  TPIT36_DochodMaloletnichDzieciMalzonkow* dzieci = FPIT.DochodMaloletnichDzieciMalzonkow;
  // Matters only for a base of 0, since a larger base ends in WgSkali either way: with children's
  // income the position then gets an amount, without it the position stays empty.
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TPoleFormularza* dochod = dzieci->DochodyOsoby(kogo)->PIT36_DochodMaloletnichDzieci;
    if (PoleMaWartosc(dochod) && KwotaPola(dochod) != 0) return WgSkali();
  }
  if (FPodstawa == 0) return std::nullopt;
  return WgSkali();
}

}  // namespace

void TPIT36PIT37_ObliczonyPodatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT36())
    SetCaption(
        "Obliczony podatek - zgodnie z art. 27 ust. 1-8 ustawy (w przypadku uzyskania dochodów "
        "wymienionych w poz.: Dochody osiągnięte za granicą, o które zwiększona jest podstawa "
        "obliczenia podatku do ustalenia stopy procentowej należy obliczyć podatek z zastosowaniem "
        "stopy procentowej)");
  else if (pit.JestPIT37())
    SetCaption("Obliczony podatek - zgodnie z art. 27 ust. 1 ustawy");
  // No value and a value of 0 differ: the first leaves the position empty, the second shows that
  // tax was computed and none is due.
  const std::optional<Currency> podatek = TObliczaniePodatkuSkali(this).Oblicz();
  if (podatek)
    SetValue(*podatek);
  else
    SetEmpty(true);
}

}  // namespace calc
