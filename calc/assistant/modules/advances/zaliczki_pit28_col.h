#pragma once
// The module of the advances of the PIT-28: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZaliczkiPIT28Col : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Zaliczki (PIT-28)";

  bool Exist(TKogoDane kogo) const { return FirstItemOf(kogo) != nullptr; }
  // The person's new item; nullptr when none can be made.
  TSubNode* Add(TKogoDane kogo);
  using TAsyCollection::Add;

 protected:
  explicit TZaliczkiPIT28Col(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZaliczkiPIT28Col* NewZaliczkiPIT28Col(TSysNode* parent);

}  // namespace calc::assistant
