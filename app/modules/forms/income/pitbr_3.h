#pragma once
// PIT/BR version 3, the relief for research and development, on a PIT-36
// (per person) or a PIT-36L. The research units of each copy are linked
// with the same units of the other forms.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPITBR_3 : public TPolaFormulPITBR, public TKopiaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  int nrPITBR() const { return NrKopii(); }
  // Whether this is the first PIT/BR of its person on the main return: only
  // that one carries the questions on the research centre.
  bool PierwszyOsoby();
  QStringList DoFieldsOrder();
};

const TFormModule* PitBR3Module();

}  // namespace app
