#include "calc/forms/pit_skala/person_queries.h"

#include "calc/forms/info_returns/person_input_forms.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"

namespace calc {

TZapytaniaOsoby::TZapytaniaOsoby(const TFormNode* pNode, TKogoDane pOsoba) : FOsoba(pOsoba) {
  TFormNode* set =
      pNode != nullptr ? pNode->GetContextKind(TNodeKind::nkZestawFormularzy) : nullptr;
  FZestaw = set != nullptr && set->Is<TZestawFormularzy>() ? static_cast<TZestawFormularzy*>(set)
                                                           : nullptr;
}

bool TZapytaniaOsoby::Check1() {
  TFormularzeWejscioweOsoby formy(FZestaw, FOsoba);
  return formy.PIT40AIstnieje() || formy.PIT11AIstnieje() || formy.PIT11Istnieje() ||
         formy.PITRGlownyIstnieje();
}

bool TZapytaniaOsoby::PITSkalaIstnieje(bool pPIT36) {
  if (FZestaw == nullptr) return false;
  const bool razem = FZestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
  const int count = FZestaw->Count();
  for (int i = 0; i < count; ++i) {
    TPITSkala* pit = FZestaw->ItemAs<TPITSkala>(i);
    if (pit == nullptr || (!razem && pit->KogoDane() != FOsoba)) continue;
    if (pPIT36 ? pit->JestPIT36() : pit->JestPIT37()) return true;
  }
  return false;
}

bool TZapytaniaOsoby::PIT36Istnieje() { return PITSkalaIstnieje(true); }

bool TZapytaniaOsoby::PIT37Istnieje() { return PITSkalaIstnieje(false); }

bool TZapytaniaOsoby::PIT11Istnieje() {
  return TFormularzeWejscioweOsoby(FZestaw, FOsoba).PIT11Istnieje();
}

std::vector<TPIT11*> TZapytaniaOsoby::PIT11() {
  std::vector<TPIT11*> lista;
  TFormularzeWejscioweOsoby(FZestaw, FOsoba).PIT11Exists(&lista);
  return lista;
}

}  // namespace calc
