#pragma once
// The module of the training of apprentices: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TWyszkolUczniowCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Wyszkolenie uczniów";

 protected:
  explicit TWyszkolUczniowCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TWyszkolUczniowCol* NewWyszkolUczniowCol(TSysNode* parent);

}  // namespace calc::assistant
