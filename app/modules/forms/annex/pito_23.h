#pragma once
// PIT/O version 23, the annex of deductions from income and from tax and of
// the child relief, on a PIT-36, PIT-37 or PIT-28: which person's section
// is linked with which of the set, the children's data carried between the
// copies and the returns, the fields left without an editor and the
// movement order by the return the annex hangs on.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The family of the PIT/O versions.
class TPolaFormulPITO : public TPolaFormulZalacznik {};

class TPolaFormulpitO_23 : public TPolaFormulPITO {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set,
                                                  TPolaFormulVaxoCalc* Parent, int Index) override;
  void CreateLinks() override;

  // The copy number of the annex among those of its return, from 1.
  int nrPITO() const { return FIndexZal + 1; }
  // The library form of the first PIT/O of the same return.
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainFormIndex0();
  // The return is a PIT-36 or PIT-37 of spouses filing jointly.
  bool CzyPITWspolny();
  QStringList DoFieldsOrder();
  // The ranges of fields that get no sub-field editor, for the field of
  // the library item Item (nil: the ranges that do not depend on it).
  std::vector<TParaAnalytic> WykluczonePodpola(vaxo::IDataTransferItem* Item);

  bool DoPIT3xPodatnika() const { return FDoPIT3xPodatnika; }
  bool DoPIT3xMalzonka() const { return FDoPIT3xMalzonka; }
  bool DoPIT28Podatnika() const { return FDoPIT28Podatnika; }
  bool DoPIT28Malzonka() const { return FDoPIT28Malzonka; }

 private:
  bool KwotyUlgiOtwarte();

  std::int32_t FIndexZal = 0;
  bool FDoPIT3xPodatnika = false;
  bool FDoPIT3xMalzonka = false;
  bool FDoPIT28Podatnika = false;
  bool FDoPIT28Malzonka = false;
};

// The module of PIT/O version 23.
const TFormModule* PitO23Module();

}  // namespace app
