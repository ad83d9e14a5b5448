#pragma once
// The module of the art. 21 exemption of a lump-sum taxpayer: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TOsobaKorzystaZeZwolnieniaArt21RyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "";

  // The person's item, or nullptr.
  TSubNode* GetItemByKogo(TKogoDane kogo) const { return FirstItemOf(kogo); }
  // The person's item, made when missing; nullptr when none can be made.
  TSubNode* Add(TKogoDane kogo);
  using TAsyCollection::Add;
  // The person answered that the exemption covers part of the revenue, or
  // that it is not used.
  bool CzescLubNieKorzysta(TKogoDane kogo);

 protected:
  explicit TOsobaKorzystaZeZwolnieniaArt21RyczaltCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* NewOsobaKorzystaZeZwolnieniaArt21RyczaltCol(
    TSysNode* parent);

}  // namespace calc::assistant
