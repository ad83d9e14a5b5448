#pragma once
// Helpers of the typed-field tests: a typed field whose calculation is a
// formula given by the test, and a node whose calculation writes other
// fields (a writer the engine links to what it writes).
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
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

// Reads a saved element into the tree and ends the loading as a set of forms
// does: synchronisation off while reading; then the first calculation of the
// whole tree, the loaded values applied again over it (writes that keep the
// loader's short locks) and what they changed calculated.
inline void LoadAsASetDoes(TFormNode& root, pugi::xml_node element) {
  TGlobalSettings& gs = root.GlobalSettings();
  gs.SetSynchronizationEnabled(false);
  gs.SetLoadingData(true);
  root.ClearLoadedValueBranch();
  root.LoadFromNode(element, 0);
  gs.SetLockUpdateLastMofifiedBy(true);
  gs.SetSynchronizationEnabled(true);
  gs.SetLoadingData(false);
  root.InvalidateBranch();
  gs.PerformCalculations();
  gs.SetAutoClearShortLock(false);
  root.SetLoadedValueBranch();
  gs.PerformCalculations();
  gs.SetAutoClearShortLock(true);
  gs.SetLockUpdateLastMofifiedBy(false);
}

}  // namespace calc::test
