/*
 * Builds the PIT-40A/11A node: caption, version and its strike-out fields, plus a replacement box
 * that depends on the tax year.
 */
#include "calc/forms/pit40a11a.h"

#include "calc/engine/year/tax_year.h"

namespace calc {

void TPIT40A11A::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-40A/11A");
  SetVersion("18");
  // JestPIT40A and JestPIT11A dereference both strike-outs without a null test.
  SkresleniePIT40A = MakeNode<TSkresleniePIT40A>(this, "Skreśl \"PIT-40A\"");
  SkresleniePIT11A = MakeNode<TSkresleniePIT11A>(this, "Skreśl \"PIT-11A\"");
  if (ThisYear().ZastapieniePIT40A)
    ZastapieniePIT40A = MakeNode<TZastapieniePIT40A>(this, "Zastąpienie PIT-40A");
}

}  // namespace calc
