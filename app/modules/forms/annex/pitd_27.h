#pragma once
// PIT/D version 27, the annex of housing-relief deductions, on a PIT-36,
// PIT-37 or PIT-28. An annex moved from one return of the set to another
// takes the values the library already holds for it under the other
// return.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The family of the PIT/D versions.
class TPolaFormulPITD : public TPolaFormulZalacznik {};

class TPolaFormulPITD_27 : public TPolaFormulPITD {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set,
                                                  TPolaFormulVaxoCalc* Parent, int Index) override;
  void CreateLinks() override;

  QStringList DoFieldsOrder();
  std::vector<TParaAnalytic> DoExceludeSubFields();
  // The description of the filled annex: year and both persons' names.
  QString Opis();
  bool jestP36();
  bool jestP37();
  // The return is a PIT-36 or PIT-37 of spouses filing jointly; of a
  // single parent.
  bool czyPITWspolny();
  bool PITZDzieckiem();

 private:
  std::uint8_t RodzajRozliczenia();

  bool FTworzenieLinkow = false;
};

// The module of PIT/D version 27.
const TFormModule* PitD27Module();
// The edit parameters of its year and amount positions, entered right after
// its registration.
void PitD27DefaultFields();

}  // namespace app
