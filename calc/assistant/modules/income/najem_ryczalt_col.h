#pragma once
// The module of rental income taxed as a lump sum: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TNajemRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Najem (ryczałt)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TNajemRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TNajemRyczaltCol* NewNajemRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
