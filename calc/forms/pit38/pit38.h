#pragma once
// The PIT-38 return (capital income taxed at the flat rate), as far as its
// PIT/ZG annexes read it: the return they are attached to, which tells the
// annex's part C.3 that it is on its own return, and the list that holds
// them under the section of other revenue.
//
// The return's positions, calculations and checks belong to the model
// itself; until it is complete the class is not registered as a kind the
// set can create.
#include <string>

#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"

namespace calc {

// The section of other revenue (21, 22), which holds the PIT/ZG list.
class TInnePrzychody : public TFormNode {
  VAXO_NODE_CLASS(TInnePrzychody, TFormNode)

 public:
  using TFormNode::TFormNode;

  // Made by the return, with its whose-data.
  TVaxoZG* VaxoZG = nullptr;
};

class TPIT38 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT38, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void RecreateZalaczniki() override;
  std::string SymbolFormularza() override { return "PIT-38"; }

  TInnePrzychody* InnePrzychody = nullptr;
};

}  // namespace calc
