#include "calc/forms/pit_skala/deductions/losses_description.h"

#include <string>

#include "calc/engine/format/char_classes.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36_StratyZLatUbieglychOpisOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppStratyZLatUbieglychOpis = MakeNode<TPIT36_ppStratyZLatUbieglychOpis>(
      this, "Straty z lat ubiegłych " + W + " (wymienić źródła):");
}

void TPIT36_StratyZLatUbieglychOpis::InitializeChilds() {
  TPFTekst::InitializeChilds();
  StratyZLatUbieglychOpisMalzonkow =
      MakeNode<TPIT36_StratyZLatUbieglychOpisMalzonkow>(this, std::string());
}

void TPIT36_StratyZLatUbieglychOpis::DoCalculate() {
  TPFTekst::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  const std::string t1(TrimSpacesAndTabs(StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(1)
                                             ->PIT36_ppStratyZLatUbieglychOpis->Value()));
  const std::string t2(TrimSpacesAndTabs(StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(2)
                                             ->PIT36_ppStratyZLatUbieglychOpis->Value()));
  if (!t1.empty() && !t2.empty())
    SetValue(t1 + ", " + t2);
  else if (!t1.empty() || !t2.empty())
    SetValue(t1.empty() ? t2 : t1);
  else
    SetEmpty(true);
}

void TPIT36_ppStratyZLatUbieglychOpis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  // In the other spouse's column while the spouses do not file jointly,
  // only the spouse-data check applies.
  if (!PodatnikOnFormSekcji(this) && !ZeznanieWezla(this).WypelnianiePolMalzonkaDozwolone()) {
    SprawdzPoleMalzonka(this);
    return;
  }
  if (!CheckAllErrors() || !PITSkalaJestPIT36(this) || !Empty()) return;
  TPoleFormularza* straty = KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow)
                                ->PIT36_StratyZLatUbieglych;
  if (PoleMaWartosc(straty))
    AddErr(errLow, TUserMsg{"Brak wymienionych źródeł strat %s.", {}}, {SlowoOsobyKolumny(this)});
}

}  // namespace calc
