#pragma once
// The module of the sources of the PIT-38: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZrodloPIT38Col : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Zrodła PIT-38";

 protected:
  explicit TZrodloPIT38Col(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZrodloPIT38Col* NewZrodloPIT38Col(TSysNode* parent);

}  // namespace calc::assistant
