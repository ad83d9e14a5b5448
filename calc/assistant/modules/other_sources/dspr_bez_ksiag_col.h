#pragma once
// The module of special branches of agricultural production without books: the root's collection of
// its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialySpecjalneProdukcjiRolnej_BezKsiagCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DSPR (liniowy)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

 protected:
  explicit TDzialySpecjalneProdukcjiRolnej_BezKsiagCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* NewDzialySpecjalneProdukcjiRolnej_BezKsiagCol(
    TSysNode* parent);

}  // namespace calc::assistant
