#pragma once
// The module of income from employment: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TStosunekPracyCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Stosunek pracy";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TStosunekPracyCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TStosunekPracyCol* NewStosunekPracyCol(TSysNode* parent);

}  // namespace calc::assistant
