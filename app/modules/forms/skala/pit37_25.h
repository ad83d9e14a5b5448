#pragma once
// The module of PIT-37 version 25, the annual return of income taxed
// through payers on the tax scale. It serves the taxpayer's return and,
// under the alias "PIT37_25_M", the spouse's own return.
#include <memory>

#include "app/modules/forms/skala/scale_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT37_25 : public TPolaFormulPIT37, public TScaleReturnCalc {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

class TPit37_25Module : public TScaleReturnModule {
 public:
  TPit37_25Module();
  std::unique_ptr<TPITFormulCalc> NewCalc() const override;
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override;

 protected:
  QString DescriptionHead(TPITFormulCalc& Calc) const override;
  bool ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola, std::intptr_t& Answer) const override;
};

// The module of the registration row "PIT37_25".
const TFormModule* Pit37_25Module();

}  // namespace app
