#pragma once
// ORD-ZU version 2B, the statement of the reasons for correcting a return,
// on any main return the library gives such a statement.
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulORDZU_2B : public TPolaFormulORDZU, public TPomocPolaZalacznika {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The main return is filed jointly with a spouse, living or deceased:
  // the statement carries the spouse's identification too.
  bool ZMalzonkiem();
  QStringList DoFieldsOrder();
};

const TFormModule* OrZU2BModule();

}  // namespace app
