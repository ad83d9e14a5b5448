#pragma once
// UPO-A version 4, the official receipt of an electronically filed return
// shown as a form of its set, and UPO-B version 4, the second receipt form,
// which has no calculation of its own. The library fills the UPO-A from the
// receipt data the e-filing left with the main return.
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulUPOA_4 : public TPolaFormulUPOA {
 public:
  // The taxpayer's name keeps its letter case; nothing is linked.
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // Hands the receipt data of the main return to the library form.
  void PrzekazDaneUPO();
};

const TFormModule* UpoA4Module();
const TFormModule* UpoB4Module();

}  // namespace app
