#pragma once
// The facade the items of the two modules of other deductions share: the
// person, the amounts and the descriptions; each module adds its PIT-36L
// amount.
#include "calc/assistant/modules/deductions/inne_odliczenia_base.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"

namespace calc::assistant {

template <typename ItemIntf, typename Item>
class TOdlInneFacade : public TOdlOsobaFacade<ItemIntf, Item> {
 public:
  vaxo::IPtr<vaxo::IAsyCurrency> GetKwotaSkala() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FKwotaSkala);
  }
  vaxo::IPtr<vaxo::IAsyText> GetOpisSkala() noexcept override {
    return IntfOf<vaxo::IAsyText>(this->ItemNode().FOpisSkala);
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetKwotaRyczalt() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(this->ItemNode().FKwotaRyczalt);
  }
  vaxo::IPtr<vaxo::IAsyText> GetOpisRyczalt() noexcept override {
    return IntfOf<vaxo::IAsyText>(this->ItemNode().FOpisRyczalt);
  }

 protected:
  ~TOdlInneFacade() = default;
};

}  // namespace calc::assistant
