#pragma once
// PIT/Z version 7, the business income exempt under art. 44 ust. 7a, on a
// PIT-36 (per person) or a PIT-36L; and PIT/M version 7C, the income of
// minor children taxed with their parents', on a PIT-36. Neither links
// anything to the other forms.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITZ_7 : public TPolaFormulPITZ, public TKopiaZalacznika {
 public:
  void CreateLinks() override {}
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  QStringList DoFieldsOrder();
};

class TPolaFormulPITM_7C : public TPolaFormulPITM, public TKopiaZalacznika {
 public:
  void CreateLinks() override {}
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

const TFormModule* PitZ7Module();
const TFormModule* PitM7CModule();

}  // namespace app
