#pragma once
// The module of the new technologies relief: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TNoweTechnologieCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Nowe technologie";

 protected:
  explicit TNoweTechnologieCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TNoweTechnologieCol* NewNoweTechnologieCol(TSysNode* parent);

}  // namespace calc::assistant
