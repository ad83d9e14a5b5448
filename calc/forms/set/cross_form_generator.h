#pragma once
// Rules of the returns that join values of several forms of a set run in
// one node of the set, in a fixed order: the cost limits of a PIT-36 that
// apply to its domestic and foreign parts together, the counts of the PIT/D
// and PIT-2K annexes a return declares against those attached, the PIT/D
// attached to one spouse's return and read on the other's
// (pitd_across_returns.h), and a PIT-16A beside a PIT-28 with other than
// rental revenue.
//
// The node keeps no value between passes: every run recounts and re-adds
// its messages from the forms it reads, and since it reads them it runs
// again whenever one of them changes. What it keeps is where the positions
// it reads by class name lie, found once instead of on every pass.
#include <array>

#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/shape_lookups.h"

namespace calc {

class TMiniGenerator : public TFormNode {
  VAXO_NODE_CLASS(TMiniGenerator, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Runs in both phases of a pass: values are written in the calculation
  // phase, messages added in the check phase.
  void DoCalculate() override;

 protected:
  // Its changes are none of a form's changes.
  void AfterConstruction() override;

 private:
  // Per person: the calculation emptied a PIT-2K count of a PIT-28 without
  // the annex, which the check phases that follow tell until the next
  // calculation after them.
  struct TPIT2KBezZalacznika {
    std::array<bool, 2> osoby{};
    bool sprawdzono = false;
  };
  TPIT2KBezZalacznika FPIT2KBezZalacznika;
  // The positions the rules found on the forms by class name.
  TShapeLookups FZnalezione;
};

}  // namespace calc
