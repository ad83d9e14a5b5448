// The forms that carry the shares of the input forms' deductions.
#include "calc/assistant/state/podzial_kwot.h"

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

TPodzialKwot* NewPodzialKwot(TSysNode* parent) {
  return NewNode<TNodeObject<TPodzialKwot, TAsyNodeFacade<vaxo::IAsyNode>>>(parent);
}

void TPodzialKwot::CreateChildren() {
  TSubNode::CreateChildren();
  FKwPod36 = NewAsyCurrency(this);
  FKwPod28 = NewAsyCurrency(this);
  FKwMal36 = NewAsyCurrency(this);
  FKwMal28 = NewAsyCurrency(this);
}

void TPodzialKwot::UpdateForms() { TSubNode::UpdateForms(); }

}  // namespace calc::assistant
