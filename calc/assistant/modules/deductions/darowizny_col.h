#pragma once
// The module of donations: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDarowiznaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Darowizny";

 protected:
  explicit TDarowiznaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDarowiznaCol* NewDarowiznaCol(TSysNode* parent);

}  // namespace calc::assistant
