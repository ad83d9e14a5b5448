#pragma once
// Helpers of the typed-field tests: a typed field whose calculation is a
// formula given by the test, and a node whose calculation writes other
// fields (a writer the engine links to what it writes).
#include <functional>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/errors.h"
#include "support/engine_test_nodes.h"

namespace calc::test {

// A typed field of class Base whose calculation runs `formula`.
template <typename Base>
class TCalculated : public Base {
 public:
  using Base::Base;
  std::function<void(Base&)> formula;
  void DoCalculate() override {
    Base::DoCalculate();
    if (formula) formula(*this);
  }
};

// A node whose calculation runs `formula` (writing other fields).
class TTestWriter : public TTestSection {
  VAXO_NODE_CLASS(TTestWriter, TTestSection)
 public:
  using TTestSection::TTestSection;
  std::function<void()> formula;
  void DoCalculate() override {
    if (formula) formula();
  }
};

// The texts of a node's errors, in order.
inline std::vector<std::string> ErrorTexts(TFormNode* node) {
  std::vector<std::string> texts;
  for (int i = 0; i < node->ErrorCount(); ++i) texts.push_back(node->Errors()->GetError(i)->Text());
  return texts;
}

}  // namespace calc::test
