#pragma once
// PIT/ZG version 6, the income from one foreign country and the tax paid
// there, on a PIT-36 (per person), a PIT-36L, a PIT-38 or a PIT-39.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITZG_6 : public TPolaFormulPITZG, public TKopiaZalacznika {
 public:
  // The foreign income is the person's own in each copy: nothing linked.
  void CreateLinks() override {}
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  QStringList DoFieldsOrder();
};

const TFormModule* PitZG6Module();

}  // namespace app
