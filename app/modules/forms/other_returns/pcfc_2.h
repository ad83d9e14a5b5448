#pragma once
// The module of PIT-CFC version 2, the return on the income of a
// controlled foreign company: one copy per company, each backed by the
// library's PIT-CFC of its person at the copy's index.
#include "app/modules/forms/person_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITCFC_2 : public TPolaFormulPITCFC, public TKeptFieldHelp {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

// The module of the registration row "PCFC_2".
const TFormModule* PitCFC_2Module();

}  // namespace app
