#pragma once
// TFormInfo: questions about the PIT-36/PIT-37 returns of the set and their
// PIT/O annexes that the child relief is worked out from. A child of the
// root; it answers from the forms as they stand and keeps nothing.
#include <vector>

#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

class THolder;

class TFormInfo : public TSubNode {
 public:
  static constexpr const char* kCaption = "FormInfo";

  // Some scale return carries in its taxpayer part the contributions or the
  // child-relief supplement the child relief is computed from.
  bool IstniejaDaneNaPITSkalaWykazywaneWKontekscieUlgiNaDzieci() const;
  bool IstniejeConajmniejJedenPITO() const;
  // Some PIT/O under a scale return claims the child relief or names a
  // child.
  bool IstniejeInformacjaDotyczacaUlgiNaDzieciNaPITOPodlaczonymDoPITSkala() const;

 protected:
  explicit TFormInfo(TSysNode* parent) : TSubNode(parent, kCaption) {}

 private:
  // The top-level PIT-36/PIT-37 holders of the return.
  std::vector<THolder*> ZeznaniaSkala() const;
};

TFormInfo* NewFormInfo(TSysNode* parent);

}  // namespace calc::assistant
