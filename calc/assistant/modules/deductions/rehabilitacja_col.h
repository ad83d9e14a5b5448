#pragma once
// The module of the rehabilitation relief: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TRehabilitacjaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Rehabilitacja";

 protected:
  explicit TRehabilitacjaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TRehabilitacjaCol* NewRehabilitacjaCol(TSysNode* parent);

}  // namespace calc::assistant
