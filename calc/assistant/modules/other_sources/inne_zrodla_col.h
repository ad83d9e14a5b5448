#pragma once
// The module of income from other sources: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TInneZrodlaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Inne źródła";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TInneZrodlaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TInneZrodlaCol* NewInneZrodlaCol(TSysNode* parent);

}  // namespace calc::assistant
