// The deductions from income of a PIT-36L against what the law lets them
// take: the past losses of each source at most that source's income, and
// the cuts of the social contributions (27) and the other deductions (30)
// told in the check step of the position they are told on.
#include <initializer_list>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_amounts.h"

namespace calc {
namespace {

using pit36l::Wartosc;
using pit36l::Wypelniona;

// The income of both sources less the deductions given; a deduction the
// year does not have is skipped.
Currency DochodPo(TPIT36L& pPit, std::initializer_list<TPoleFormularza*> pOdliczenia) {
  Currency dochod = AmountAdd(Wartosc(pPit.PIT36L_DochodDG), Wartosc(pPit.PIT36L_DochodDSPR));
  for (TPoleFormularza* odliczenie : pOdliczenia)
    if (odliczenie != nullptr) dochod = AmountSub(dochod, Wartosc(odliczenie));
  return dochod;
}

// The loss of a source deducted: at most the taxable income of that source
// (nothing when that is not above 0).
Currency StrataDoDochoduZrodla(TPoleFormularza* pStrata, Currency pDochod) {
  const Currency strata = Wartosc(pStrata);
  if (pDochod <= 0) return 0;
  return strata <= pDochod ? strata : pDochod;
}

}  // namespace

Currency PIT36LDochodDGDoOdliczeniaStraty(TPIT36L& pPit) {
  return AmountSub(Wartosc(pPit.PIT36L_DochodDG),
                   Wartosc(pPit.PIT36L_DochZwolOdPodArt21Ust1Pkt63b));
}

Currency TPIT36L_DochZwolOdPodArt21Ust1Pkt63b::Limit(TPIT36L& pPit,
                                                     const TOgraniczenie& /*pOgraniczenie*/) {
  // Art. 21 ust. 1 pkt 63b exempts business income only; the income of the
  // special agricultural production stays taxed.
  return Wartosc(pPit.PIT36L_DochodDG);
}

Currency TPIT36L_StratyZLatUbieglych::Limit(TPIT36L& pPit, const TOgraniczenie& /*pOgraniczenie*/) {
  // Art. 9 ust. 3: a loss lowers only the taxable income of the source it
  // came from, so the business loss never eats the exempt business income
  // nor the income of the other source.
  return AmountAdd(
      StrataDoDochoduZrodla(PIT36L_ppStratyZLatUbieglychDG, PIT36LDochodDGDoOdliczeniaStraty(pPit)),
      StrataDoDochoduZrodla(PIT36L_ppStratyZLatUbieglychDSPR, Wartosc(pPit.PIT36L_DochodDSPR)));
}

Currency TPIT36L_StrataNieodliczPrzezZmarlPrzeds::Limit(TPIT36L& pPit,
                                                        const TOgraniczenie& /*pOgraniczenie*/) {
  // The deceased entrepreneur's loss is a loss of the business: like the
  // past business loss it lowers only the taxable business income, and
  // only what that loss left of it; the special agricultural production
  // is another source.
  const Currency dochodDG = PIT36LDochodDGDoOdliczeniaStraty(pPit);
  const Currency pozostaly = AmountSub(
      dochodDG, StrataDoDochoduZrodla(
                    pPit.PIT36L_StratyZLatUbieglych->PIT36L_ppStratyZLatUbieglychDG, dochodDG));
  return pozostaly > 0 ? pozostaly : 0;
}

void TPIT36L_pp1SkladkiZUS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(this)) return;
  const Currency dochod =
      DochodPo(*pit, {pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pit->PIT36L_StratyZLatUbieglych,
                      pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds});
  if (Wartosc(this) > dochod)
    AddInfo(TUserMsg{"Kwotę składek na ubezpieczenia społeczne (tj. kwotę %n zł) skorygowano do "
                     "wysokości dochodu pomniejszonego o dochód zwolniony od podatku na podstawie "
                     "art. 21 ust. 1 pkt 63b ustawy, straty z lat ubiegłych i straty nieodliczone "
                     "przez zmarłego przedsiębiorcę.",
                     {}},
            {TFormatArg::Amount(Wartosc(this))});
}

void TPIT36L_InneOdliczenNiewymPowyzej::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(PIT36L_ppInneOdliczenNiewymPowyzej)) return;
  const Currency dochod =
      DochodPo(*pit, {pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, pit->PIT36L_StratyZLatUbieglych,
                      pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds, pit->PIT36L_SkladkiZUS,
                      pit->PIT36L_WplatyNaKontoIKZE});
  // Equal to the income left is told too: nothing is left to tax.
  if (Wartosc(PIT36L_ppInneOdliczenNiewymPowyzej) >= dochod)
    AddInfo(
        TUserMsg{"Inne odliczenia skorygowano do wysokości dochodu pomniejszonego o dochód "
                 "zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy, straty z "
                 "lat ubiegłych, straty nieodliczone przez zmarłego przedsiębiorcę, składki "
                 "na ubezpieczenia społeczne i wpłaty na indywidualne konto zabezpieczenia "
                 "emerytalnego (IKZE).",
                 {}});
}

}  // namespace calc
