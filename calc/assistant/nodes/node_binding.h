#pragma once
// The interfaces of a node as the host sees them. A node class holds the
// state and the behaviour and may throw vaxo::Exception; the most derived
// class (TNodeObject) adds the facade of its interface, which turns every
// operation into a call of the node: noexcept, failures as E_FAIL with the
// thread's message. The facades extend each other as the interfaces do, so
// an object shows exactly one copy of its most specific interface.
#include <cstdint>
#include <utility>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/nodes/asy_node.h"
#include "calc/assistant/nodes/sys_node.h"
#include "calc/transfer/interface_calls.h"
#include "shared/assistant_interfaces.h"

namespace calc::assistant {

// An interface of the node, with a reference for the caller; nil for none.
template <typename I>
vaxo::IPtr<I> IntfOf(TSysNode* Node) {
  if (Node == nullptr) return nullptr;
  void* found = Node->FindInterface(I::IID);
  return found != nullptr ? vaxo::IPtr<I>(static_cast<I*>(found)) : nullptr;
}

// The node behind an interface of this library file; nullptr for anything
// else.
TSysNode* NodeOf(vaxo::IInterface* Intf) noexcept;

template <typename I>
class TSysNodeFacade : public I {
 public:
  using Interface = I;

  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override {
    return Node().NodeQueryInterface(IID, Obj);
  }
  std::int32_t AddRef() override { return Node()._AddRef(); }
  std::int32_t Release() override { return Node()._Release(); }
  std::int32_t GetChildCount() noexcept override { return Node().ChildCount(); }
  vaxo::IPtr<vaxo::ISysNode> GetChild(std::int32_t Index) noexcept override {
    TSysNode* child = Node().Child(Index);
    return child != nullptr ? vaxo::IPtr<vaxo::ISysNode>(child->SysIntf()) : nullptr;
  }
  bool DeepEmpty() noexcept override {
    return Read([this] { return Node().DeepEmpty(); });
  }
  bool DeepNull() noexcept override {
    return Read([this] { return Node().DeepNull(); });
  }
  vaxo::HResult DeepClear() noexcept override {
    return RunInterfaceCall([this] { Node().DeepClear(); });
  }

 protected:
  ~TSysNodeFacade() = default;
  virtual TSysNode& Node() noexcept = 0;

  // A read that meets a failure answers false.
  template <typename Body>
  static bool Read(Body&& body) noexcept {
    try {
      return std::forward<Body>(body)();
    } catch (...) {
      return false;
    }
  }
};

template <typename I>
class TAsyNodeFacade : public TSysNodeFacade<I> {
 public:
  vaxo::IPtr<vaxo::IUserMessagesCol> GetUserMessages() noexcept override;
  vaxo::HResult Delete() noexcept override {
    return RunInterfaceCall([this] { AsyNode().Delete(); });
  }

 protected:
  ~TAsyNodeFacade() = default;
  TAsyNode& AsyNode() noexcept { return static_cast<TAsyNode&>(this->Node()); }
};

template <typename I>
vaxo::IPtr<vaxo::IUserMessagesCol> TAsyNodeFacade<I>::GetUserMessages() noexcept {
  return IntfOf<vaxo::IUserMessagesCol>(AsyNode().UserMessageCls());
}

// The most derived class of a node: node class Impl shown through Facade.
template <typename Impl, typename Facade>
class TNodeObject final : public Impl, public Facade {
 public:
  template <typename... Args>
  explicit TNodeObject(Args&&... args) : Impl(std::forward<Args>(args)...) {}

  vaxo::ISysNode* SysIntf() noexcept override {
    return static_cast<typename Facade::Interface*>(this);
  }
  void* FindInterface(const vaxo::GUID& IID) noexcept override {
    if (!IID.IsNull() && vaxo::interface_detail::Answers<typename Facade::Interface>(IID))
      return static_cast<typename Facade::Interface*>(this);
    return Impl::FindInterface(IID);
  }

 protected:
  TSysNode& Node() noexcept override { return *this; }
};

}  // namespace calc::assistant
