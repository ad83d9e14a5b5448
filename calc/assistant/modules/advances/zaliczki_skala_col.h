#pragma once
// The module of the advances of the scale return: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZaliczkiSkalaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Zaliczki (skala)";

  bool Exist(TKogoDane kogo) const { return FirstItemOf(kogo) != nullptr; }
  // The person's new item; nullptr when none can be made.
  TSubNode* Add(TKogoDane kogo);
  using TAsyCollection::Add;

 protected:
  explicit TZaliczkiSkalaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
