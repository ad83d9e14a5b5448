#pragma once
// The second cross-form generator of a set of forms: the work of the
// calculation pass that needs whole returns already computed. In order: the
// relief of art. 27g on the PIT/O no. 1 of every PIT-36/PIT-37 (computed on
// a throw-away copy of the set) and the warning on a PIT-28 asking for it,
// the payment orders filled from their returns, and two checks over several
// forms: forms filed for a deceased spouse, and PIT-28/A revenue that the
// chosen settlement kind does not allow.
#include "calc/engine/tree/form_node.h"

namespace calc {

class TZestawFormularzy;

class TMiniGenerator2 : public TFormNode {
  VAXO_NODE_CLASS(TMiniGenerator2, TFormNode)

 public:
  using TFormNode::TFormNode;
  void AfterConstruction() override;
  void DoCalculate() override;

 private:
  // Forms of the deceased spouse beside a PIT-36/PIT-37 taxed as a widow or
  // widower.
  void SprawdzFormularzeZmarlegoMalzonka(TZestawFormularzy& pZestaw);
  // PIT-28/A revenue other than rental in a single parent's or a joint
  // return.
  void SprawdzPIT28AWobecRodzajuRozliczenia(TZestawFormularzy& pZestaw);
};

}  // namespace calc
