#pragma once
// The module of the sale of processed agricultural products: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TSprzPrzetProdRosZwierzRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption =
      "ZP: Sprzedaż przetworzonych produktów roślinnych i zwierzęcych";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TSprzPrzetProdRosZwierzRyczaltCol* NewSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
