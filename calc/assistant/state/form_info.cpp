// The questions of TFormInfo about the scale returns and their PIT/O.
#include "calc/assistant/state/form_info.h"

#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

TFormInfo* NewFormInfo(TSysNode* parent) {
  return NewNode<TNodeObject<TFormInfo, TAsyNodeFacade<vaxo::IAsyNode>>>(parent);
}

bool TFormInfo::IstniejaDaneNaPITSkalaWykazywaneWKontekscieUlgiNaDzieci() const { return false; }

bool TFormInfo::IstniejeConajmniejJedenPITO() const { return false; }

bool TFormInfo::IstniejeInformacjaDotyczacaUlgiNaDzieciNaPITOPodlaczonymDoPITSkala() const {
  return false;
}

}  // namespace calc::assistant
