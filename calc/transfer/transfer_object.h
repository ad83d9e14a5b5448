#pragma once
// The base of every object the library hands to the program through the
// data-transfer interfaces, and the bindings that give such an object its
// interfaces.
//
// An object is two layers in one C++ object. The implementation classes
// (TDataTransfer, items, forms, ...) hold the state and the behaviour and
// throw vaxo::Exception on failure; library code and tests use them directly.
// The most derived class is a binding (TInterfaceBinding and the bindings of
// each interface family) that derives from the implementation and from the
// interfaces the object shows, and turns each interface operation into a
// call of the implementation: noexcept, failures as E_FAIL with the thread's
// message (interface_calls.h). The binding is chosen by the most derived
// class, so an object shows exactly one copy of its most specific interface
// (an amount item is an IDataTransferCurr, which is an IDataTransferItem and
// an IDataTransfer) whatever its implementation's ancestors are.
//
// Life. The count starts at 0. With AutoFree (the default) the last Release
// frees the object; objects made with AutoFree off belong to an owner, which
// frees them with Free whatever their count. Destruction runs once: it marks
// the object destroyed first, after which Release answers 0 and does nothing.
#include <atomic>
#include <cstdint>

#include "shared/data_transfer_interfaces.h"
#include "shared/interface.h"

namespace calc {

// The library's interface-object base (the engine's TMainInterfacedObject is
// another class: its nodes are owned by their tree and never freed by a count).
class TTransferInterfacedObject {
 public:
  TTransferInterfacedObject(const TTransferInterfacedObject&) = delete;
  TTransferInterfacedObject& operator=(const TTransferInterfacedObject&) = delete;

  // IInterface of the object: S_OK with a reference added, or E_NOINTERFACE.
  vaxo::HResult ObjQueryInterface(const vaxo::GUID& IID, void** Obj) noexcept;
  // Answers the new count.
  std::int32_t ObjAddRef() noexcept;
  // Answers the new count; 0 and nothing else once destruction has begun.
  std::int32_t ObjRelease() noexcept;
  std::int32_t RefCount() const noexcept { return FRefCount.load(); }
  bool IsDestroyed() const noexcept { return FIsDestroyed; }
  bool AutoFree() const noexcept { return FAutoFree; }
  void SetAutoFree(bool Value) noexcept { FAutoFree = Value; }

  // The object was made by this library file. Both library files are built
  // from the same sources and may live in one process; a run-time cast
  // alone accepts the other file's objects, whose code and state are not
  // this file's.
  bool FromThisLibrary() const noexcept { return FBiblioteka == ZnacznikBiblioteki(); }

  // Destroys the object now; nothing when its destruction has begun.
  // References still held elsewhere dangle, so owners free only objects made
  // with AutoFree off, or objects nobody refers to.
  void Free() noexcept;

  // The object's IInterface, which identifies it.
  virtual vaxo::IInterface* Identity() noexcept = 0;

 protected:
  TTransferInterfacedObject() : FBiblioteka(ZnacznikBiblioteki()) {}
  virtual ~TTransferInterfacedObject() = default;

  // The interface answering IID, without a reference; nullptr when none.
  // Bindings answer their own interfaces and ask here for the rest.
  virtual void* FindInterface(const vaxo::GUID& IID) noexcept;
  // The first step of destruction, after the object is marked destroyed and
  // while it is still whole.
  virtual void BeforeDestruction() noexcept {}
  // Called by every release of a live object before the count is lowered;
  // an object whose last holders hold each other may lower it further
  // (DropReference).
  virtual void BeforeRelease() noexcept {}
  // Takes one reference away without freeing the object.
  void DropReference() noexcept { --FRefCount; }

 private:
  // An address unique to the library file that holds this code.
  static const void* ZnacznikBiblioteki() noexcept;

  std::atomic<std::int32_t> FRefCount{0};
  bool FAutoFree = true;
  bool FIsDestroyed = false;
  const void* FBiblioteka;
};

// Adds the events hook: whoever set an events interface hears of the end.
class TMainInterfacedObjectWithEvents : public TTransferInterfacedObject {
 public:
  // Keeps a reference to Events; null forgets the previous one.
  void SetEvents(vaxo::IKelt2LibInterfaceEvents* Events) noexcept;
  vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents> GetEvents() const noexcept { return FEvents; }

 protected:
  // Tells the events interface, once, with the object as Sender.
  void BeforeDestruction() noexcept override;
  // Form wrappers end without telling.
  virtual bool NotifiesDestruction() const noexcept { return true; }

 private:
  vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents> FEvents;
};

namespace transfer_detail {
// Interface I answers a query for `iid` (itself or an interface it extends).
// Interfaces without identifier are never answered by identifier.
template <typename I>
bool Answers(const vaxo::GUID& iid) {
  return !iid.IsNull() && vaxo::interface_detail::Answers<I>(iid);
}
}  // namespace transfer_detail

// The most derived class of an object: implementation Impl showing interface
// Primary (and what it extends) plus Extra. Implements IInterface for all of
// them; the family bindings below add their operations.
template <typename Impl, typename Primary, typename... Extra>
class TInterfaceBinding : public Impl, public Primary, public Extra... {
 public:
  using Impl::Impl;

  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) noexcept override {
    return this->ObjQueryInterface(IID, Obj);
  }
  std::int32_t AddRef() noexcept override { return this->ObjAddRef(); }
  std::int32_t Release() noexcept override { return this->ObjRelease(); }
  vaxo::IInterface* Identity() noexcept override {
    return static_cast<vaxo::IInterface*>(static_cast<Primary*>(this));
  }

 protected:
  void* FindInterface(const vaxo::GUID& IID) noexcept override {
    if (IID == vaxo::IInterface::IID) return Identity();
    if (transfer_detail::Answers<Primary>(IID)) return static_cast<Primary*>(this);
    void* found = nullptr;
    ((found == nullptr && transfer_detail::Answers<Extra>(IID)
          ? void(found = static_cast<Extra*>(this))
          : void()),
     ...);
    return found != nullptr ? found : Impl::FindInterface(IID);
  }
};

// Binding of an implementation with events: adds IKelt2LibInterface.
template <typename Impl, typename Primary>
class TEventsBinding : public TInterfaceBinding<Impl, Primary, vaxo::IKelt2LibInterface> {
  using Base = TInterfaceBinding<Impl, Primary, vaxo::IKelt2LibInterface>;

 public:
  using Base::Base;

  void SetEvents(vaxo::IKelt2LibInterfaceEvents* Events) noexcept override {
    Impl::SetEvents(Events);
  }
  vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents> GetEvents() noexcept override {
    return Impl::GetEvents();
  }
};

// Makes an object of binding class T (count 0: the first holder's reference
// makes it 1).
template <typename T, typename... Args>
T* NewTransferObject(Args&&... args) {
  return new T(std::forward<Args>(args)...);
}

// The library's implementation object behind an interface pointer; nullptr
// for nil, an object of another class, or an object of the other library
// file.
template <typename T>
T* ImplOf(vaxo::IInterface* Obj) noexcept {
  T* impl = dynamic_cast<T*>(Obj);
  return impl != nullptr && impl->FromThisLibrary() ? impl : nullptr;
}

}  // namespace calc
