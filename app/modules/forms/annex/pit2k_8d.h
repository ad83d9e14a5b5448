#pragma once
// PIT-2K version 8, the statement of the expenses of a housing investment,
// on a PIT-36, PIT-37 or PIT-28. It carries no identity links of its own:
// the PIT/D filed with it holds them.
#include <QStringList>
#include <vector>

#include "app/modules/forms/annex/annex_module.h"

namespace app {

// The family of the PIT-2K versions.
class TPolaFormulPIT2K : public TPolaFormulZalacznik {};

class TPolaformulPIT2K_8D : public TPolaFormulPIT2K {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set,
                                                  TPolaFormulVaxoCalc* Parent, int Index) override;
  void CreateLinks() override {}

  QStringList DoFieldsOrder();
  std::vector<TParaAnalytic> DoExceludeSubFields();
  bool jestP36();
  bool jestP37();
  // The return is a PIT-36 or PIT-37 of spouses filing jointly; of a
  // single parent.
  bool czyPITWspolny();
  bool PITZDzieckiem();

 private:
  std::uint8_t RodzajRozliczenia();
  // The main return is filed jointly with a deceased spouse, who signs
  // nothing.
  bool ZMalzonkiemZmarlym();
};

// The module of PIT-2K version 8.
const TFormModule* Pit2K8DModule();

}  // namespace app
