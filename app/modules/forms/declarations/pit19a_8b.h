#pragma once
// PIT-19A version 8B, the declaration of the health contribution paid and
// deducted from the clergy's lump sum, quarter by quarter; one person's
// each.
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT19A_8B : public TPolaFormulPIT19A, public TPomocPolaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

const TFormModule* Pit19A8BModule();

}  // namespace app
