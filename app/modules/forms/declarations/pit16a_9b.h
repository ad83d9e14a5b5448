#pragma once
// PIT-16A version 9B, the declaration of the health contribution paid and
// deducted from the tax card, month by month; one person's each.
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT16A_9B : public TPolaFormulPIT16A, public TPomocPolaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

const TFormModule* Pit16A9BModule();

}  // namespace app
