// The special branches of agricultural production of a person on PIT-36:
// the costs from his PIT/DS, who may report them, and the advance.
#include "calc/forms/pit_skala/income/agricultural_branches.h"

#include <string>
#include <vector>

#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The person's first PIT/DS; nullptr without one.
TFormularz* PierwszyPITDSOsoby(const TFormNode* pNode) {
  TPITSkala& pit = ZeznanieWezla(pNode);
  // The list opens and closes in its pair's calculation.
  pit.VaxoDS->Enabled();
  const std::vector<TFormularz*> zalaczniki =
      ZalacznikiListy(pit.VaxoDS->VaxoDSOsoby(OsobaWezla(pNode)));
  return zalaczniki.empty() ? nullptr : zalaczniki.front();
}

TPIT36_PrzychDSPR* PrzychodDSPR(const TFormNode* pNode) {
  return static_cast<TPIT36_DSPR*>(pNode->Parent())->PIT36_PrzychDSPR;
}

}  // namespace

void TPIT36_KosztyDSPR::DoCalculate() {
  // A spouse taxed separately files his own costs.
  if (!KolumnaOtwarta(SekcjaOsoby(this))) {
    SprawdzPoleMalzonka(this);
    return;
  }
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this)) return;
  TPoleFormularza* koszty = PoleZalacznika(PierwszyPITDSOsoby(this), "TPITDS_LaczneKoszty");
  SetAsVariant(koszty != nullptr ? koszty->AsVariant() : Variant());
}

void TPIT36_KosztyDSPR::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The closed column's data are reported by the calculation, which the
  // check runs first.
  if (!KolumnaOtwarta(SekcjaOsoby(this))) return;
  if (!PITSkalaJestPIT36(this) || Empty()) return;
  TPIT36_PrzychDSPR* przychod = PrzychodDSPR(this);
  if (KwotaPola(przychod->PIT36_pp1PrzychDSPR) > 0 && KwotaPola(przychod->PIT36_pp3PrzychDSPR) == 0)
    AddErr(errMid, TUserMsg{"Podatnicy nieprowadzący ksiąg nie wypełniają poz. %s.", {}},
           {NumerPola()});
}

TOwned<TError> TPIT36_KosztyDSPR::ValueNotEqualMessage() {
  if (ZeznanieJestPIT37(this)) return nullptr;
  const std::string osoba = SlowoOsobyKolumny(this);
  if (PierwszyPITDSOsoby(this) == nullptr)
    return NowyBladPozycji(errHigh,
                           "Nie załączono załącznika(-ów) PIT/DS %s. Do poz. %s zostanie "
                           "przeniesiona kwota z załącznika PIT/DS %s - proszę załączyć PIT/DS %s "
                           "i wypełnić na nim odpowiednie pozycje.",
                           {osoba, NumerPola(), osoba, osoba});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                         "załącznika(-ów) PIT/DS %s. Proszę wpisać kwotę kosztów uzyskania "
                         "przychodu w załączniku(-ach) PIT/DS %s.",
                         {NumerPola(), osoba, osoba});
}

void TPIT36_ZalDSPR::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  if (!KolumnaOtwarta(SekcjaOsoby(this))) {
    SprawdzPoleMalzonka(this);
    return;
  }
  if (!CheckAllErrors() || !PITSkalaJestPIT36(this) || !Empty()) return;
  TPIT36_PrzychDSPR* przychod = PrzychodDSPR(this);
  if (PoleMaWartosc(przychod->PIT36_pp1PrzychDSPR) || PoleMaWartosc(przychod->PIT36_pp3PrzychDSPR))
    AddErr(errLow,
           TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
           {"należnej zaliczki", "należnej zaliczki"});
}

}  // namespace calc
