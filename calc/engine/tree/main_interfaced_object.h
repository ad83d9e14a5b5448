#pragma once
// Root class of nodes, errors and object lists. It is a reference-counted
// interface object, but it keeps one reference of its own from the end of
// construction until it is freed, so interface references held by callers
// never free it: its owner (the tree, an error list) holds it in a TOwned,
// whose deleter frees it with Free.
#include <memory>
#include <utility>

#include "shared/interface.h"

namespace calc {

class TMainInterfacedObject : public vaxo::TInterfacedObject<vaxo::IInterface> {
 public:
  // Frees the object now. References still held elsewhere dangle, as with
  // any owned object, so owners free only what nobody uses any more.
  void Free();

 protected:
  TMainInterfacedObject() = default;
  ~TMainInterfacedObject() override = default;

  // Takes the object's own reference. Factories call it once the constructors
  // have run, so derived classes may extend it with virtual work.
  virtual void AfterConstruction();
  // Gives that reference back; runs before the destructors, while the object
  // is still whole, so derived classes may extend it too.
  virtual void BeforeDestruction();

  // The count never frees the object; Free does.
  void Destroy() override {}

 private:
  friend struct TMainInterfacedObjectAccess;
  bool constructed_ = false;
};

struct TMainInterfacedObjectAccess {
  static void AfterConstruction(TMainInterfacedObject* object) { object->AfterConstruction(); }
};

// Deleter for owning smart pointers of these objects.
struct TFreeDeleter {
  void operator()(TMainInterfacedObject* object) const {
    if (object != nullptr) object->Free();
  }
};

// The owner of an object of this family: whoever holds it frees the object.
template <typename T>
using TOwned = std::unique_ptr<T, TFreeDeleter>;

// Makes an object of this family and runs its construction epilogue; the
// caller owns it.
template <typename T, typename... Args>
TOwned<T> NewObject(Args&&... args) {
  TOwned<T> object(new T(std::forward<Args>(args)...));
  TMainInterfacedObjectAccess::AfterConstruction(object.get());
  return object;
}

}  // namespace calc
