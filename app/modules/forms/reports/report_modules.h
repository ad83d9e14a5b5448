#pragma once
// The reports filed beside a return: SPR/MT OF version 1 (an agreed
// transfer-pricing method) on a PIT-36, PIT-36L or PIT-28, PIT/TP version 2
// (the simplified report on related entities), which stands alone in the
// set, and PIT/MIT version 1 (buildings as fixed assets) on a PIT-36 or
// PIT-36L. Their fields link as their layouts say.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulSPROF_1 : public TPolaFormulSPRMT, public TKopiaZalacznika {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

class TPolaFormulPITTP_2 : public TPolaFormulPITTP, public TKopiaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The position names the country of a party to a reported transaction.
  bool KodKrajuStrony(std::uint16_t NrPola);
  QStringList DoFieldsOrder();
};

class TPolaFormulPITMIT_1 : public TPolaFormulPITMIT, public TKopiaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

const TFormModule* SPROF1Module();
const TFormModule* PitTP2Module();
const TFormModule* PitMIT1Module();

}  // namespace app
