#pragma once
// The modules of the two annexes of PIT-28: PIT-28/A version 18 (revenue
// from one activity carried on in one's own name and from rental, one copy
// per activity) and PIT-28/B version 15 (revenue from partnerships, two
// partnerships a copy). Their library forms are children of the PIT-28's,
// their movement order follows its variant, and the links of the activity
// and of the partnerships carry the copy number, so that the same activity
// or partnership is joined across the forms of the set.
#include <QString>
#include <QStringList>

#include "app/modules/forms/person_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaformulP28A_18 : public TPolaFormulPIT28A, public TKeptFieldHelp {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The copy number among the PIT-28/A annexes of the return, from 1.
  int nrPIT28A() const { return FIndexZal + 1; }
  QStringList DoFieldsOrder();

 private:
  int FIndexZal = 0;
};

class TPolaformulP28B_15 : public TPolaFormulPIT28B, public TKeptFieldHelp {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // The copy number among the PIT-28/B annexes of the return, from 1.
  int nrPIT28B() const { return FIndexZal + 1; }
  QStringList DoFieldsOrder();

 private:
  int FIndexZal = 0;
};

// The modules of the registration rows "P28A_18" and "P28B_15".
const TFormModule* Pit28A_18Module();
const TFormModule* Pit28B_15Module();

}  // namespace app
