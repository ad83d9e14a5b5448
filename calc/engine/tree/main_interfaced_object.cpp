/*
 * A flag pairs the self-reference taken after construction with its one release before deletion.
 */
#include "calc/engine/tree/main_interfaced_object.h"

namespace calc {

void TMainInterfacedObject::AfterConstruction() {
  if (constructed_) return;
  constructed_ = true;
  AddRef();
}

void TMainInterfacedObject::BeforeDestruction() {
  if (!constructed_) return;
  // Cleared before Release, so a nested or repeated call returns early.
  constructed_ = false;
  Release();
}

void TMainInterfacedObject::Free() {
  BeforeDestruction();
  delete this;
}

}  // namespace calc
