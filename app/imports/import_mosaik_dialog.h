#pragma once
// "PIT-36/36L na podstawie Fiscora lub Mosaik": the user picks the
// taxpayer's (and the spouse's) export of the tax program Fiscora/Mosaik
// from the accounting program's "MOSAIK" folder and which returns to make;
// the exports are then converted into this year's returns and archived.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/imports/import_2017_dialog.h"
#include "app/modules/imports/import_mosaik.h"

namespace app {

// The caption of the menu item and of the import window's registration.
inline const char kImportMosaik[] =
    "Dane eksportowane z programu Fiscora/Mosaik - tworzenie PIT-36, PIT-36L";

class TForm_ImportMOSAIK : public TForm_Import2017 {
  Q_OBJECT
 public:
  explicit TForm_ImportMOSAIK(QWidget* owner = nullptr);
  ~TForm_ImportMOSAIK() override;

  bool ImportujZVaxo2017() override;
  bool CzytajDane2017() override;
  const TSetDocs& Docs() const override { return FMosaik->Docs(); }
  TTypRozliczenia SposRozlicz() const override { return FMosaik->SposRozlicz(); }
  const QStringList& LinkSymbolData() const override { return FMosaik->LinkSymbolData(); }
  const TRKwoty& RKwoty() const override { return FMosaik->RKwoty(); }

  // The exports found: full path, "=", display text.
  const QStringList& DataList() const { return FDataList; }
  // The chosen export of the taxpayer (0) or the spouse (1).
  const QString& FileName(int p) const { return FMosaik->FileName[p == 1 ? 1 : 0]; }
  // The chooser of person p's export; false when nothing was chosen.
  bool ChooseExport(int p);
  virtual void UpdateControls();
  // "Importuj": closes with OK when the choices are complete.
  virtual void b_ImpMosaikClick();

  QLabel* Label1 = nullptr;
  QLineEdit* e_FileName_mal = nullptr;
  QToolButton* e_FileName_malButton = nullptr;
  QLabel* l_FileName_mal = nullptr;
  QCheckBox* c_CzyWspolne = nullptr;
  QCheckBox* c_CzyOsobne = nullptr;
  QCheckBox* c_CzySamotne = nullptr;

 protected:
  // A window over another source of the same data: the importer reads it,
  // and no exports are listed.
  TForm_ImportMOSAIK(QWidget* owner, std::unique_ptr<TImportMosaik> Importer);
  TImportMosaik& Mosaik() { return *FMosaik; }
  void showEvent(QShowEvent* event) override;

 private:
  void OptionClicked(QCheckBox* box);

  std::unique_ptr<TImportMosaik> FMosaik;
  QStringList FDataList;
};

}  // namespace app
