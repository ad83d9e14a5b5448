#pragma once
// The module of the child relief: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TUlgaNaDzieciCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Ulga na dzieci";

 protected:
  explicit TUlgaNaDzieciCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TUlgaNaDzieciCol* NewUlgaNaDzieciCol(TSysNode* parent);

}  // namespace calc::assistant
