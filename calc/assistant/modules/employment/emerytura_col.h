#pragma once
// The module of pensions: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TEmeryturaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Emerytura";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TEmeryturaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TEmeryturaCol* NewEmeryturaCol(TSysNode* parent);

}  // namespace calc::assistant
