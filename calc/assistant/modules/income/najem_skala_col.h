#pragma once
// The module of rental income on the scale: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TNajemSkalaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Najem (skala)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TNajemSkalaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TNajemSkalaCol* NewNajemSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
