/*
 * Passes the interface calls of a collection on to the TAsyCollection behind the node, turning
 * interface pointers into nodes on the way in and nodes into interface pointers on the way out.
 * The methods are noexcept while the collection can throw, for instance on a bad index, so those
 * calls run inside RunInterfaceCall. The item count is returned directly, as reading it cannot
 * fail.
 */
#pragma once
// The facade of IAsyCollection, which every module's collection interface
// extends: a module's facade derives from it and adds its own operations.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

template <typename I>
class TAsyCollectionFacade : public TAsyNodeFacade<I> {
 public:
  std::int32_t GetItemCount() noexcept override { return Collection().ItemCount(); }
  vaxo::HResult GetItem(std::int32_t Index, vaxo::IPtr<vaxo::IAsyNode>* Result) noexcept override {
    return RunInterfaceCall([&] { *Result = IntfOf<vaxo::IAsyNode>(Collection().Item(Index)); });
  }
  vaxo::HResult DeleteItem(vaxo::IAsyNode* Item) noexcept override {
    return RunInterfaceCall([&] { Collection().DeleteItem(NodeOf(Item)); });
  }
  vaxo::HResult DeleteAt(std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Collection().DeleteAt(Index); });
  }
  vaxo::HResult Add(vaxo::IPtr<vaxo::IAsyNode>* Result) noexcept override {
    return RunInterfaceCall([&] { *Result = IntfOf<vaxo::IAsyNode>(Collection().Add()); });
  }
  vaxo::HResult Clear() noexcept override {
    return RunInterfaceCall([&] { Collection().Clear(); });
  }

 protected:
  ~TAsyCollectionFacade() = default;
  // The static_cast is unchecked: a derived facade must be bound to a TAsyCollection node.
  TAsyCollection& Collection() noexcept { return static_cast<TAsyCollection&>(this->Node()); }
};

}  // namespace calc::assistant
