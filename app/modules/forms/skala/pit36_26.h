#pragma once
// The module of PIT-36 version 26, the annual return on the tax scale of
// income not taxed through payers. One printed form is filed as PIT-36 or,
// for an enterprise in succession, as PIT-36S: the module reads the
// crossing-out of the header to choose its caption and e-filing template.
// It serves the taxpayer's return and, under the alias "PIT36_26_M", the
// spouse's own return.
#include <memory>

#include "app/modules/forms/skala/scale_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT36_26 : public TPolaFormulPIT36, public TScaleReturnCalc {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The contexts of the PIT/BR annexes of the return: the taxpayer's, then
  // the spouse's, nil where a copy has no open form.
  std::shared_ptr<TPITBRCollection> PITBRCollection() override;
  // Whether "PIT-36" is crossed out in the header, which makes the form a
  // PIT-36S.
  bool IsPIT36S();
};

class TPit36_26Module : public TScaleReturnModule {
 public:
  TPit36_26Module();
  std::unique_ptr<TPITFormulCalc> NewCalc() const override;
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override;

 protected:
  QString DescriptionHead(TPITFormulCalc& Calc) const override;
};

// The module of the registration row "PIT36_26".
const TFormModule* Pit36_26Module();

}  // namespace app
