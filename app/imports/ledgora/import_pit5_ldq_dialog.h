#pragma once
// "PIT-36 / 36L na podstawie \"Księgi dochodów\"": the user picks, in the
// income book of the accounting program Ledgora, the December and November
// PIT-5 (or PIT-5L) of the taxpayer and of the spouse; they are read as the
// other tax program's export is read. Nothing is archived or deleted:
// Ledgora's files are only read.
#include <memory>

#include "app/imports/import_mosaik_dialog.h"
#include "app/modules/imports/ledgora/ledgora_book_import.h"

namespace app {

// The menu caption of this import.
inline const char kImportPIT5zLDQ[] =
    "Dane z \"Księgi Dochodów\" programu Ledgora - tworzenie PIT-36, PIT-36L";

class TForm_ImportPIT5zLDQ : public TForm_ImportMOSAIK {
  Q_OBJECT
 public:
  explicit TForm_ImportPIT5zLDQ(QWidget* owner = nullptr);
  ~TForm_ImportPIT5zLDQ() override;

  bool ImportujZVaxo2017() override;
  bool CzytajDane2017() override;
  // The spouse's edits stay usable and the labels keep their captions
  // whatever the options.
  void UpdateControls() override {}
  void b_ImpMosaikClick() override;

  // The form picker for one of the edits; on cancel the edit's choice is
  // dropped (its text stays, and "Importuj" treats it as not chosen).
  bool WyborFormularza(QLineEdit* Edit, std::unique_ptr<TResultWyborFormularzaLDQ>& Rec);

  QLineEdit* e_FileNameListopad = nullptr;
  QToolButton* e_FileNameListopadButton = nullptr;
  QLabel* l_FileNameListopad = nullptr;
  QLineEdit* e_FileNameListopad_mal = nullptr;
  QToolButton* e_FileNameListopad_malButton = nullptr;
  QLabel* l_FileNameListopad_mal = nullptr;

  std::unique_ptr<TResultWyborFormularzaLDQ> RecPIT5;
  std::unique_ptr<TResultWyborFormularzaLDQ> RecPIT5Listopad;
  std::unique_ptr<TResultWyborFormularzaLDQ> RecPIT5_mal;
  std::unique_ptr<TResultWyborFormularzaLDQ> RecPIT5Listopad_mal;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TImportPIT5zLDQ& Book();
};

// The symbols of the income book's advance returns the picker offers.
QStringList LDQBookSymbols();

}  // namespace app
