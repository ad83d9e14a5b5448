#pragma once
// The modules of PIT-38 version 13 (income from capital, shares and
// derivatives) and PIT-39 version 9 (income from the sale of real estate).
// Both are one person's return, filed by either spouse on their own: the
// taxpayer's under the module's symbol and the spouse's under that symbol
// with "_M", whose identification is the spouse's data of the other forms.
#include "app/modules/forms/person_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT38_13 : public TPolaFormulPIT38, public TKeptFieldHelp {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

class TPolaFormulPIT39_9 : public TPolaFormulPIT39, public TKeptFieldHelp {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
};

// The identification links of a one-person return under group G ("1" for
// the taxpayer's own form, else "2"): the identifier with "NIP_PESEL", the
// year, the tax office and every position from the surname to Last.
void CreatePersonReturnLinks(TPITFormulCalc& Calc, const QString& FirstWord, const QString& Last,
                             bool OwnForm);

// The modules of the registration rows "PIT38_13" and "PIT39_9".
const TFormModule* Pit38_13Module();
const TFormModule* Pit39_9Module();

}  // namespace app
