#pragma once
// The facades of the modules with one item per person: the item shows its
// person and its answers, the collection its add for a person.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

template <typename ItemIntf, typename Item>
class TOdlOsobaFacade : public TAsyNodeFacade<ItemIntf> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }

 protected:
  ~TOdlOsobaFacade() = default;
  Item& ItemNode() noexcept { return static_cast<Item&>(this->Node()); }
};

template <typename ColIntf, typename ItemIntf>
class TOdlOsobaColFacade : public TAsyCollectionFacade<ColIntf> {
 public:
  using TAsyCollectionFacade<ColIntf>::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo, vaxo::IPtr<ItemIntf>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<ItemIntf>(
          static_cast<TOdlOsobaCol&>(this->Collection()).AddKogo(THolder::Convert(Kogo)));
    });
  }

 protected:
  ~TOdlOsobaColFacade() = default;
};

}  // namespace calc::assistant
