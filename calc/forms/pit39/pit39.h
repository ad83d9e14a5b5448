#pragma once
// The PIT-39 return (sale of real estate taxed at the flat rate), as far as
// its PIT/ZG annexes read it: the return they are attached to, which tells
// the annex's part C.4 that it is on its own return, and the list that
// holds them.
//
// The return's positions, calculations and checks belong to the model
// itself; until it is complete the class is not registered as a kind the
// set can create.
#include <string>

#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"

namespace calc {

class TPIT39 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT39, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void RecreateZalaczniki() override;
  std::string SymbolFormularza() override { return "PIT-39"; }

  TVaxoZG* PIT39_VaxoZG = nullptr;
};

}  // namespace calc
