#pragma once
// The module of the sources of the PIT-39: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZrodloPIT39Col : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Zrodła PIT-39";

 protected:
  explicit TZrodloPIT39Col(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZrodloPIT39Col* NewZrodloPIT39Col(TSysNode* parent);

}  // namespace calc::assistant
