#pragma once
// The module of the social contributions of a business: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TSkladkiSpolGospCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Składki społeczne gosp.";

 protected:
  explicit TSkladkiSpolGospCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TSkladkiSpolGospCol* NewSkladkiSpolGospCol(TSysNode* parent);

}  // namespace calc::assistant
