#pragma once
// The PIT-40A/11A information of a pension authority, as far as the set of
// forms reads it: the two title strike-outs, which make the form a PIT-40A
// (the PIT-11A title struck out) or a PIT-11A (the PIT-40A title struck
// out), and the box that marks a PIT-11A replacing a PIT-40A. The rest of the
// form belongs to the model itself; until it is complete the class is not
// registered as a kind the set can create.
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"

namespace calc {

class TSkresleniePIT40A : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePIT40A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TSkresleniePIT11A : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePIT11A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TZastapieniePIT40A : public TPFLogiczne {
  VAXO_NODE_CLASS(TZastapieniePIT40A, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TPIT40A11A : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT40A11A, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;

  // A PIT-40A: the PIT-11A title struck out and the PIT-40A one not.
  bool JestPIT40A() { return SkresleniePIT11A->Value() && !SkresleniePIT40A->Value(); }
  // A PIT-11A: the mirror case.
  bool JestPIT11A() { return SkresleniePIT40A->Value() && !SkresleniePIT11A->Value(); }

  TSkresleniePIT40A* SkresleniePIT40A = nullptr;
  TSkresleniePIT11A* SkresleniePIT11A = nullptr;
  // Only in the years that have it (nullptr otherwise).
  TZastapieniePIT40A* ZastapieniePIT40A = nullptr;
};

}  // namespace calc
