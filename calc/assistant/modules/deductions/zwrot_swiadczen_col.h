#pragma once
// The module of the refund of wrongly received benefits: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZwrotNienalezniePobranychSwiadczenCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Zwrot nienależnie pobranych świadczeń";

 protected:
  explicit TZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TZwrotNienalezniePobranychSwiadczenCol* NewZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent);

}  // namespace calc::assistant
