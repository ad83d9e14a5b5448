#include "calc/forms/pit_skala/person_queries_19.h"

#include "calc/forms/common/person_context.h"
#include "calc/forms/info_returns/person_input_forms.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"

namespace calc {

namespace {

TZestawFormularzy* ZestawZapytania(const TFormNode* pNode) {
  TFormNode* set =
      pNode != nullptr ? pNode->GetContextKind(TNodeKind::nkZestawFormularzy) : nullptr;
  return dynamic_cast<TZestawFormularzy*>(set);
}

}  // namespace

TCalcPodatnikZapytania::TCalcPodatnikZapytania(const TFormNode* pNode, TKogoDane pKogoDane)
    : FWezel(pNode), FKogoDane(pKogoDane) {}

bool TCalcPodatnikZapytania::Check1() {
  TFormularzeWejscioweOsoby formularze(ZestawZapytania(FWezel), FKogoDane);
  if (formularze.PIT40AIstnieje() || formularze.PIT11AIstnieje() || formularze.PIT11Istnieje() ||
      formularze.PITRGlownyIstnieje())
    return true;
  std::vector<TPIT8C*> pit8c;
  if (!formularze.PIT8CExists(&pit8c, "8")) return false;
  for (TPIT8C* form : pit8c)
    if (!form->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Empty()) return true;
  for (TPIT8C* form : pit8c)
    if (!form->PIT8C_RazemPrzychodArt20Ust1->Empty()) return true;
  return false;
}

bool TCalcPodatnikZapytania::PITSkalaRodzaju(bool pPIT36) {
  TZestawFormularzy* set = ZestawZapytania(FWezel);
  if (set == nullptr) return false;
  const bool razem = WybranoRozliczenieMalzonkowRazem(FWezel);
  for (int i = 0; i < set->Count(); ++i) {
    auto* pit = set->ItemAs<TPITSkala>(i);
    if (pit == nullptr || (!razem && pit->KogoDane() != FKogoDane)) continue;
    if (pPIT36 ? pit->JestPIT36() : pit->JestPIT37()) return true;
  }
  return false;
}

bool TCalcPodatnikZapytania::PIT36Istnieje() { return PITSkalaRodzaju(true); }

bool TCalcPodatnikZapytania::PIT37Istnieje() { return PITSkalaRodzaju(false); }

bool TCalcPodatnikZapytania::PIT11Exists(std::vector<TPIT11*>* vList) {
  return TFormularzeWejscioweOsoby(ZestawZapytania(FWezel), FKogoDane).PIT11Exists(vList);
}

}  // namespace calc
