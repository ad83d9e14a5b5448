#pragma once
// The module of the advances of the PIT-36L: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZaliczkiPIT36LCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Zalczki (PIT-36L)";

  bool Exist(TKogoDane kogo) const { return FirstItemOf(kogo) != nullptr; }
  // The person's new item; nullptr when none can be made.
  TSubNode* Add(TKogoDane kogo);
  using TAsyCollection::Add;

 protected:
  explicit TZaliczkiPIT36LCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZaliczkiPIT36LCol* NewZaliczkiPIT36LCol(TSysNode* parent);

}  // namespace calc::assistant
