#include "calc/forms/pit_skala/income/source_rules.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

bool KolumnaOtwarta(const TFormulKogoData* pKolumna) {
  if (pKolumna == nullptr || pKolumna->PodatnikOnForm()) return true;
  TPITSkala* pit = PITSkalaWezla(pKolumna);
  return pit != nullptr && pit->WypelnianiePolMalzonkaDozwolone();
}

void UstawSumeKrajZagr(TPFKwotowe* pSuma, TPoleFormularza* pKraj, TPoleFormularza* pZagr) {
  if (ZeznanieJestPIT37(pSuma))
    pSuma->SetAsVariant(pKraj->AsVariant());
  else
    pSuma->SetAsVariant(EmptyAwareSum({pKraj, pZagr}));
}

namespace {

bool SumyZrodla(std::initializer_list<TPoleFormularza*> pPrzychody,
                std::initializer_list<TPoleFormularza*> pKoszty, Variant& pPrzychod,
                Variant& pKoszt) {
  pPrzychod = EmptyAwareSum(pPrzychody);
  pKoszt = EmptyAwareSum(pKoszty);
  return !pPrzychod.IsUnassigned() || !pKoszt.IsUnassigned();
}

}  // namespace

void UstawDochodZrodla(TPoleFormularza* pDochod, std::initializer_list<TPoleFormularza*> pPrzychody,
                       std::initializer_list<TPoleFormularza*> pKoszty) {
  Variant przychod;
  Variant koszt;
  if (SumyZrodla(pPrzychody, pKoszty, przychod, koszt))
    WyliczDochodZKwot(przychod, koszt, pDochod);
  else
    pDochod->SetEmpty(true);
}

void UstawStrateZrodla(TPoleFormularza* pStrata, std::initializer_list<TPoleFormularza*> pPrzychody,
                       std::initializer_list<TPoleFormularza*> pKoszty) {
  Variant przychod;
  Variant koszt;
  if (SumyZrodla(pPrzychody, pKoszty, przychod, koszt))
    WyliczStrateZKwot(koszt, przychod, pStrata);
  else
    pStrata->SetEmpty(true);
}

TPIT36_VaxoZG* ListaPITZGOsoby(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  if (pit == nullptr) return nullptr;
  // Enabling a list tells none of its readers; its pair must have run.
  pit->VaxoZG->Enabled();
  return pit->VaxoZG->VaxoZGOsoby(KogoDanePrzodka(pNode));
}

void SprawdzPoleMalzonka(TPoleFormularza* pPole) {
  if (TPITSkala* pit = PITSkalaWezla(pPole)) pit->DodajBladDanychMalzonka(pPole);
}

}  // namespace calc
