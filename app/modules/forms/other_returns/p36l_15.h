#pragma once
// The module of PIT-36L version 15, the return on business income taxed at
// the flat rate of 19 %. One printed form is filed as PIT-36L or, for an
// enterprise in succession, as PIT-36LS: the crossing-out of the header
// chooses the caption, the e-filing template and which positions the
// movement order takes.
#include <memory>

#include "app/modules/forms/person_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT36L_15 : public TPolaFormulPIT36L, public TKeptFieldHelp {
 public:
  TPolaFormulPIT36L_15();
  ~TPolaFormulPIT36L_15() override;

  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The contexts of the PIT/BR annexes of the return, nil where a copy has
  // no open form.
  std::shared_ptr<TPITBRCollection> PITBRCollection() override;
  QStringList DoFieldsOrder();
};

// The module of the registration row "P36L_15".
const TFormModule* Pit36L_15Module();

}  // namespace app
