#pragma once
// The module of other deductions from tax: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TInneOdliczeniaOdPodatkuCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Inne odliczenia od podatku";

 protected:
  explicit TInneOdliczeniaOdPodatkuCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TInneOdliczeniaOdPodatkuCol* NewInneOdliczeniaOdPodatkuCol(TSysNode* parent);

}  // namespace calc::assistant
