#pragma once
// The module of business income taxed as a lump sum: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialGospRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DG (ryczalt)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TDzialGospRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialGospRyczaltCol* NewDzialGospRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
