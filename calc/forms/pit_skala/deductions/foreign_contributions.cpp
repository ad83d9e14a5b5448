// The description of the sources of the losses of previous years, and the
// checks of the foreign social and health contributions against the
// person's contributions.
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"

#include <string>

#include "calc/engine/format/char_classes.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The column may hold data: the return's own person's, or the spouses file
// jointly.
bool KolumnaSkladekOtwarta(const TFormNode* pNode) {
  return PodatnikOnFormSekcji(pNode) || ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone();
}

// A foreign part typed above the contributions it is part of: the excess
// is reported on the foreign part.
void SprawdzCzescZagraniczna(TPoleFormularza* pZagraniczne, TPoleFormularza* pRazem,
                             const std::string& pTekst) {
  if (!pZagraniczne->CheckAllErrors() || !KolumnaSkladekOtwarta(pZagraniczne) ||
      !PoleMaWartosc(pZagraniczne))
    return;
  const Currency zagraniczne = KwotaPola(pZagraniczne);
  const Currency razem = KwotaPola(pRazem);
  if (razem >= zagraniczne) return;
  pZagraniczne->AddErr(errHigh, TUserMsg{pTekst, {}},
                       {SlowoOsobyKolumny(pZagraniczne), pRazem->NumerPola(),
                        TFormatArg::Amount(zagraniczne - razem)});
}

}  // namespace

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
  if (!KolumnaSkladekOtwarta(this)) {
    SprawdzPoleMalzonka(this);
    return;
  }
  if (!CheckAllErrors() || !PITSkalaJestPIT36(this) || !Empty()) return;
  TPoleFormularza* straty = KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow)
                                ->PIT36_StratyZLatUbieglych;
  if (PoleMaWartosc(straty))
    AddErr(errLow, TUserMsg{"Brak wymienionych źródeł strat %s.", {}}, {SlowoOsobyKolumny(this)});
}

void TPIT36_ppZagranicznaSkladkaZUS::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzCzescZagraniczna(
      this,
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdDochoduStratMalzonkow)
          ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS,
      "Kwota zagranicznych składek na ubezpieczenia społeczne %s przekracza kwotę składek na "
      "ubezpieczenia społeczne z poz. %s o %m.");
}

void TPIT36_ppZagraniczneSkladkaZdrowotna::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzCzescZagraniczna(
      this,
      KolumnaOsobyWezla(this, &TPITSkala::OdliczeniaOdPodatkuMalzonkow)
          ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna,
      "Kwota zagranicznych składek na ubezpieczenie zdrowotne %s przekracza kwotę składek na "
      "ubezpieczenie zdrowotne z poz. %s o %m.");
}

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

}  // namespace calc
