#pragma once
// The module of the paid disposal of things: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TOdplatneZbycieRzeczyArt10Col : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Odplatne zbycie rzeczy Art.10";

 protected:
  explicit TOdplatneZbycieRzeczyArt10Col(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TOdplatneZbycieRzeczyArt10Col* NewOdplatneZbycieRzeczyArt10Col(TSysNode* parent);

}  // namespace calc::assistant
