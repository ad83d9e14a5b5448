#pragma once
// The module of the internet relief: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TInternetCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Internet";

 protected:
  explicit TInternetCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TInternetCol* NewInternetCol(TSysNode* parent);

}  // namespace calc::assistant
