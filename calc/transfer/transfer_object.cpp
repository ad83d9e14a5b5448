/*
 * Counts references to library objects and runs their destruction. When a release brings the count
 * to 0 and auto-free is on, it calls Free, which marks the object, runs the BeforeDestruction hook
 * and then deletes it.
 */
#include "calc/transfer/transfer_object.h"

namespace calc {

namespace {
// Each library file has its own copy of this object.
const char kZnacznikBiblioteki = 0;
}  // namespace

const void* TTransferInterfacedObject::ZnacznikBiblioteki() noexcept {
  return &kZnacznikBiblioteki;
}

vaxo::HResult TTransferInterfacedObject::ObjQueryInterface(const vaxo::GUID& IID,
                                                           void** Obj) noexcept {
  if (Obj == nullptr) return vaxo::E_POINTER;
  *Obj = FindInterface(IID);
  if (*Obj == nullptr) return vaxo::E_NOINTERFACE;
  ObjAddRef();
  return vaxo::S_OK;
}

std::int32_t TTransferInterfacedObject::ObjAddRef() noexcept { return ++FRefCount; }

std::int32_t TTransferInterfacedObject::ObjRelease() noexcept {
  if (FIsDestroyed) return 0;
  BeforeRelease();
  if (FIsDestroyed) return 0;
  // The hook may already have lowered the count: from 2, one DropReference leaves 1 and this step
  // gives 0, so the object can be freed.
  const std::int32_t left = --FRefCount;
  if (left == 0 && FAutoFree) Free();
  return left;
}

void TTransferInterfacedObject::Free() noexcept {
  if (FIsDestroyed) return;
  // Set before the hook runs, so a Release made from inside it returns 0 and cannot start a second
  // destruction.
  FIsDestroyed = true;
  FRefCount = 0;
  // Called ahead of delete, while virtual calls such as Identity still reach the most derived
  // class.
  BeforeDestruction();
  delete this;
}

void* TTransferInterfacedObject::FindInterface(const vaxo::GUID&) noexcept { return nullptr; }

void TMainInterfacedObjectWithEvents::SetEvents(vaxo::IKelt2LibInterfaceEvents* Events) noexcept {
  FEvents = vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents>(Events);
}

void TMainInterfacedObjectWithEvents::BeforeDestruction() noexcept {
  TTransferInterfacedObject::BeforeDestruction();
  if (!NotifiesDestruction() || !FEvents) return;
  // The sink may drop its last reference to itself while it is told.
  const vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents> events = FEvents;
  events->ObjectDestroyed(Identity());
}

}  // namespace calc
