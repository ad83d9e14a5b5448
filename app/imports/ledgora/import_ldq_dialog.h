#pragma once
// "Import danych z 2017 z programu Ledgora": last year's import over a
// return set that the accounting program Ledgora saved. The form picker
// takes the place of the file choice; the forms are converted as last
// year's import converts them.
#include <memory>

#include "app/imports/import_2017_dialog.h"
#include "app/modules/imports/ledgora/ledgora_pit_forms.h"

namespace app {

// The menu caption of this import.
inline const char kImportZLedgora[] = "Z programu Ledgora - PIT-y za 2017 r.";

class TForm_Import2017LDQ : public TForm_Import2017 {
  Q_OBJECT
 public:
  explicit TForm_Import2017LDQ(QWidget* owner = nullptr);
  ~TForm_Import2017LDQ() override;

  bool ImportujZVaxo2017() override;
  bool CzytajDane2017() override;

  const TSetDocs& Docs() const override { return FImportLDQ.Docs(); }
  TTypRozliczenia SposRozlicz() const override { return FImportLDQ.SposRozlicz(); }
  const QStringList& LinkSymbolData() const override { return FImportLDQ.LinkSymbolData(); }
  const TRKwoty& RKwoty() const override { return FImportLDQ.RKwoty(); }

  // The browse button: the form picker; on cancel the choice is dropped.
  bool WyborFormularza();
  // "Importuj": closes with OK when a form is chosen.
  void b_ImpLDQClick();
  const TResultWyborFormularzaLDQ* Rec() const { return FRec.get(); }

  QLabel* l_Ledgora = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<TResultWyborFormularzaLDQ> FRec;
  TImport2017LDQ FImportLDQ;
};

// The symbols of last year's returns the import offers.
QStringList LDQImportSymbols();

// Makes sure that Ledgora's forms folder is known: while it is not, asks
// whether the user will name it and opens the options on the folders page.
// False when the user declines or cancels.
bool EnsureLDQProgramFound(QWidget* owner);

}  // namespace app
