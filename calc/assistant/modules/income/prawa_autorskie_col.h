#pragma once
// The module of income from author's rights: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TPrawaAutorskieCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Prawa autorskie";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TPrawaAutorskieCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent);

}  // namespace calc::assistant
