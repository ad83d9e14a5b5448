#pragma once
// TAstObslugatorFormularzyWejsciowych: the consequences of the input forms
// the user fills in (PIT-11, PIT-R, PIT-40A/11A, PIT-8C).
#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

class TAstObslugatorFormularzyWejsciowych : public TSubNode {
 protected:
  explicit TAstObslugatorFormularzyWejsciowych(TSysNode* parent) : TSubNode(parent, "") {}
};

TAstObslugatorFormularzyWejsciowych* NewObslugatorFormularzyWejsciowych(TSysNode* parent);

}  // namespace calc::assistant
