#pragma once
// The split of both persons' health contributions when the spouses file
// jointly. The scale return is common to both, so its room is a joint one
// and the taxpayer's split decides what is left for the spouse: the set
// splits the taxpayer first, then the spouse, through the routines of each
// person's health split (person/person_splits.h). On any other return the
// node does nothing and each person's split works alone.
#include "calc/engine/tree/form_node.h"

namespace calc {

class TCalcPodatnik;

class TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow : public TFormNode {
  VAXO_NODE_CLASS(TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow, TFormNode)

 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;

 private:
  void PodzielOsoby(TCalcPodatnik* pOsoba);
};

}  // namespace calc
