#pragma once
// PIT/B version 16, the business income of each activity and partnership,
// on a PIT-36 (per person) or a PIT-36L. The blocks of each copy are
// linked with the same activity and partnership of the other forms.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITB_16 : public TPolaFormulPITB, public TKopiaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  int nrPITB() const { return NrKopii(); }
};

const TFormModule* PitB16Module();

}  // namespace app
