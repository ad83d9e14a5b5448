/*
 * Small rules shared by the income sections. Most of them first look up the return a node lies on
 * and choose a cautious answer when there is none. The income and the loss of a source go through
 * one common summing step, which also decides whether the result is empty or a number.
 */
#include "calc/forms/pit_skala/source_rules.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

bool PITSkalaJestPIT37(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  // A node outside any return answers false, the same as a return that is not a PIT-37.
  return pit != nullptr && pit->JestPIT37();
}

bool KolumnaOtwarta(const TFormulKogoData* pKolumna) {
  if (pKolumna == nullptr || pKolumna->PodatnikOnForm()) return true;
  TPITSkala* pit = PITSkalaWezla(pKolumna);
  return pit != nullptr && pit->WypelnianiePolMalzonkaDozwolone();
}

bool FazaObliczen(const TFormNode* pNode) { return pNode->GlobalSettings().Calculation(); }

// Values travel as variants, so an empty part is not turned into 0 on the way.
void UstawSumeKrajZagr(TPFKwotowe* pSuma, TPoleFormularza* pKraj, TPoleFormularza* pZagr) {
  if (PITSkalaJestPIT37(pSuma))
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
  // One assigned total is enough: revenue without costs still gives a result, and only two
  // unassigned totals make the field empty.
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

void SprawdzPoleMalzonka(TPoleFormularza* pPole) {
  if (TPITSkala* pit = PITSkalaWezla(pPole)) pit->DodajBladDanychMalzonka(pPole);
}

bool WybranyElementKlasy(TPFEnum* pGrupa, std::string_view pKlasa) {
  if (pGrupa == nullptr) return false;
  for (int i = 0; i < pGrupa->EnumCount(); ++i) {
    TEnumItem* element = pGrupa->GetItems(i);
    // The first item of the class decides, even when it is not chosen; later items are not looked
    // at.
    if (JestWezlemKlasy(element, pKlasa)) return element->Value();
  }
  return false;
}

}  // namespace calc
