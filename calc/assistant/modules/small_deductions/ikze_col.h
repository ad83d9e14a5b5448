#pragma once
// The module of the IKZE payments: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TIKZECol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: IKZE";

 protected:
  explicit TIKZECol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TIKZECol* NewIKZECol(TSysNode* parent);

}  // namespace calc::assistant
