// The forms and the settlement kind the input forms call for.
#include "calc/assistant/input_forms/input_forms_node.h"

#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

TAstObslugatorFormularzyWejsciowych* NewObslugatorFormularzyWejsciowych(TSysNode* parent) {
  return NewNode<TNodeObject<TAstObslugatorFormularzyWejsciowych, TAsyNodeFacade<vaxo::IAsyNode>>>(
      parent);
}

}  // namespace calc::assistant
