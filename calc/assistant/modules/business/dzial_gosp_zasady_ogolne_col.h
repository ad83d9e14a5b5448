#pragma once
// The module of business income on general rules (scale or flat rate): the root's collection of its
// items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialGospZasadyOgolneCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DG (zasady ogolne)";

  // Some item of the person holds data taxed on the scale, or at the flat
  // rate with flat; the items' form of taxation decides.
  bool HasData(TKogoDane kogo, bool liniowka);

 protected:
  explicit TDzialGospZasadyOgolneCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialGospZasadyOgolneCol* NewDzialGospZasadyOgolneCol(TSysNode* parent);

}  // namespace calc::assistant
