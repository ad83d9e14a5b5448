#pragma once
// ZAP-3 version 5, the notification updating a person's identification
// data, the taxpayer's under the alias "ZAP3" and the spouse's under
// "ZAP3_MAL".
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulZap3_5 : public TPolaFormulZAP3, public TPomocPolaZalacznika {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

// The shown text of the addressed tax office's head, looked up in the
// tax-office directory; the library item of the field receives the
// office's code and the head's name where the directory knows them.
void FormatujNaczelnikaZAP3(TPolaFormulVaxoCalc& Calc, std::uint16_t NrPola);

const TFormModule* Zap3_5Module();

}  // namespace app
