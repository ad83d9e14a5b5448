#pragma once
// PIT/DS version 3, the income of special branches of agricultural
// production, on a PIT-36 (per person) or a PIT-36L.
#include <vector>

#include "app/modules/bridge/code_tables.h"
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITDS_3 : public TPolaFormulPITDS, public TKopiaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  int nrPITDS() const { return NrKopii(); }
};

// The special branches of agricultural production by their numbers, after
// the title row "Numer działu".
const std::vector<TRTabWyboru>& DzialySpecjalne();

const TFormModule* PitDS3Module();

}  // namespace app
