#pragma once
// The module of personal activity income: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialalnoscOsobistaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Dzialalnosc osobista";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TDzialalnoscOsobistaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent);

}  // namespace calc::assistant
