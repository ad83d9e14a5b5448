#pragma once
// PIT-OP version 1B, the statement on the transfer of 1 % of the tax to a
// public-benefit organisation, the taxpayer's under "PITOP" and the
// spouse's under "PITOP_mal". The organisation follows the one chosen on
// the same person's return.
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITOP_1B : public TPolaFormulPITOP, public TPomocPolaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

const TFormModule* PitOP1BModule();

}  // namespace app
