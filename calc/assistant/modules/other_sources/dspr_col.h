#pragma once
// The module of special branches of agricultural production kept in books: the root's collection of
// its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialySpecjalneProdukcjiRolnejCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DSPR (skala)";

  // Some item of the person holds data taxed on the scale, or at the flat
  // rate with flat; the items' form of taxation decides.
  bool HasData(TKogoDane kogo, bool liniowka);

 protected:
  explicit TDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent);

}  // namespace calc::assistant
