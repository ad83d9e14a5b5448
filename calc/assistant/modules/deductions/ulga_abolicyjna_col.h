#pragma once
// The module of the abolition relief: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TUlgaAbolicyjnaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Ulga abolicyjna";

 protected:
  explicit TUlgaAbolicyjnaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TUlgaAbolicyjnaCol* NewUlgaAbolicyjnaCol(TSysNode* parent);

}  // namespace calc::assistant
