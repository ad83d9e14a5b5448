#pragma once
// The module of unregistered activity: the root's collection of its items.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TDzialalnoscNierejestrowanaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Działalność niezarejestrowana";

 protected:
  explicit TDzialalnoscNierejestrowanaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialalnoscNierejestrowanaCol* NewDzialalnoscNierejestrowanaCol(TSysNode* parent);

}  // namespace calc::assistant
