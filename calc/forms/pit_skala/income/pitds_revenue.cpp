// The revenue of a person keeping books for agricultural production
// branches, taken from his first PIT/DS.
#include "calc/forms/pit_skala/income/pitds_revenue.h"

#include <string>
#include <vector>

#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

std::vector<TFormularz*> PITDSOsoby(const TFormNode* pNode) {
  return ZalacznikiListy(KolumnaOsobyWezla(pNode, &TPITSkala::VaxoDS));
}

}  // namespace

void TPIT36_pp3PrzychDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PodatnikOnFormSekcji(this) && !ZeznanieWezla(this).WypelnianiePolMalzonkaDozwolone()) return;
  if (ZeznanieJestPIT37(this)) return;
  const std::vector<TFormularz*> ds = PITDSOsoby(this);
  if (ds.empty()) {
    SetEmpty(true);
    return;
  }
  // Only the first annex carries the person's revenue.
  TPoleFormularza* przychody = PoleZalacznika(ds.front(), "TPITDS_LacznyPrzych");
  SetAsVariant(przychody != nullptr ? przychody->AsVariant() : Variant());
}

TOwned<TError> TPIT36_pp3PrzychDSPR::ValueNotEqualMessage() {
  if (!PITSkalaJestPIT36(this)) return nullptr;
  const std::string W = SlowoOsobyKolumny(this);
  if (PITDSOsoby(this).empty())
    return NowyBladPozycji(
        errHigh,
        "Nie załączono załącznika(-ów) PIT/DS %s. Do poz. %s zostanie przeniesiona kwota z "
        "załącznika PIT/DS %s - proszę załączyć PIT/DS %s i wypełnić na nim odpowiednie pozycje.",
        {W, NumerPola(), W, W});
  return NowyBladPozycji(errHigh,
                         "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                         "PIT/DS %s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                         "PIT/DS %s.",
                         {NumerPola(), W, W});
}

}  // namespace calc
