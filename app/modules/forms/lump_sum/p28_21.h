#pragma once
// The module of PIT-28 version 21, the lump-sum return on recorded
// revenue. One printed form is filed as PIT-28 or, for an enterprise in
// succession, as PIT-28S: the crossing-out of the header chooses the
// e-filing template and leaves the second revenue columns out of the
// movement order of the return and of its PIT-28/A and PIT-28/B annexes.
// It serves the taxpayer's return and, under another alias, the spouse's.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/modules/forms/person_return_module.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

class TPolaFormulPIT28_21 : public TPolaFormulPIT28, public TKeptFieldHelp {
 public:
  void CreateLinks() override;
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  // Whether the form is the taxpayer's own return ("P28_21").
  bool OrgToJestPIT28() const;
  QStringList DoFieldsOrder();
};

// Whether the PIT-28 behind the library form is a plain PIT-28, not one
// with "PIT-28" crossed out (a PIT-28S); a missing form reads as plain.
bool JestZwyklyPIT28(vaxo::IDataTransferForm* PIT28Form);

// The keys of a movement order made of pairs: each first key always, its
// second (when there is one) on a plain PIT-28 only.
struct TParaListKolejnosci {
  const char* Zawsze;
  const char* TylkoPIT28;
};
QStringList KluczeKolejnosci(std::initializer_list<TParaListKolejnosci> Pary, bool ZwyklyPIT28);

// The module of the registration row "P28_21".
const TFormModule* Pit28_21Module();
// Hides field 999 of the form, entered right after the registration.
void Pit28_21DefaultFields();

}  // namespace app
