#pragma once
// The module of other deductions from income: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TInneOdliczeniaOdDochoduCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Inne odliczenia od dochodu";

 protected:
  explicit TInneOdliczeniaOdDochoduCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TInneOdliczeniaOdDochoduCol* NewInneOdliczeniaOdDochoduCol(TSysNode* parent);

}  // namespace calc::assistant
