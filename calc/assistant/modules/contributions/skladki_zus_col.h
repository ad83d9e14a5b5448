#pragma once
// The module of the social and health contributions: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TSkladkiZusCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Składki ZUS";

 protected:
  explicit TSkladkiZusCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TSkladkiZusCol* NewSkladkiZusCol(TSysNode* parent);

}  // namespace calc::assistant
