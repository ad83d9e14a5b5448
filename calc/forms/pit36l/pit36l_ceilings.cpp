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

// The loss of a source deducted: at most the income of that source.
Currency StrataDoDochoduZrodla(TPoleFormularza* pStrata, TPoleFormularza* pDochod) {
  const Currency strata = Wartosc(pStrata);
  const Currency dochod = Wartosc(pDochod);
  return strata <= dochod ? strata : dochod;
}

}  // namespace

void TPIT36L_StratyZLatUbieglych::DoCalculate() {
  TPIT36L_OdliczenieDoDochodu::DoCalculate();
  TPIT36L* pit = PIT36LWezla(this);
  if (pit == nullptr || !Wypelniona(this)) return;
  // Art. 9 ust. 3: a loss lowers only the income of the source it came from;
  // the loss of one source never eats the income of the other.
  const Currency zrodlami =
      AmountAdd(StrataDoDochoduZrodla(PIT36L_ppStratyZLatUbieglychDG, pit->PIT36L_DochodDG),
                StrataDoDochoduZrodla(PIT36L_ppStratyZLatUbieglychDSPR, pit->PIT36L_DochodDSPR));
  if (zrodlami < InputValue()) SetValue(zrodlami);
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
