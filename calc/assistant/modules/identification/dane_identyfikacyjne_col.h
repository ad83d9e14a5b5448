#pragma once
// The module of the persons' identification data: the root's collection of
// one item per person.
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TAsyDaneIdentyfikacyjneCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Dane identyfikacyjne";

  // Writes the answers into the taxpayer list of the set and the two
  // annex flags; the root calls it after the forms are written.
  void UpdateForms_Direct();

 protected:
  explicit TAsyDaneIdentyfikacyjneCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

TAsyDaneIdentyfikacyjneCol* NewAsyDaneIdentyfikacyjneCol(TSysNode* parent);

}  // namespace calc::assistant
