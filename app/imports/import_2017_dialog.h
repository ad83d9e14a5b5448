#pragma once
// "Import danych z poprzedniego roku": the user picks a return saved by last
// year's program and the options of the carry-over; the file is then read
// through last year's calculation library. The other imports derive from
// this window.
#include <QDialog>
#include <QString>

#include "app/modules/imports/import_2017.h"
#include "app/modules/imports/import_result.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace app {

class TForm_Import2017 : public QDialog, public TImportDialog {
  Q_OBJECT
 public:
  explicit TForm_Import2017(QWidget* owner = nullptr);
  ~TForm_Import2017() override;

  void SetTypRozliczenia(TTypRozliczenia Kind) override;
  void SetNewFormul(bool Checked, bool Enabled) override;
  bool ImportujZVaxo2017() override;

  const TSetDocs& Docs() const override { return FImport.Docs(); }
  TTypRozliczenia SposRozlicz() const override { return FImport.SposRozlicz(); }
  const QStringList& LinkSymbolData() const override { return FImport.LinkSymbolData(); }
  const TRKwoty& RKwoty() const override { return FImport.RKwoty(); }
  QStringList NotCarried() const override { return FImport.NotCarried(); }
  bool DaneZony() const override;
  bool ZamienDane() const override;
  bool ZDanychMal() const override;
  bool NewFormul() const override;

  // Sets the folder of last year's returns as the file choice's start;
  // always true.
  virtual bool WyborDanych2017();
  virtual bool CzytajDane2017();

  const QString& VaxoPath() const { return FVaxoPath; }
  const QString& DanePath() const { return FDanePath; }
  // The folder of the last file imported in this run.
  static QString LastImportFolder();
  // Forgets it, as a new run of the program would (tests).
  static void ResetLastImportFolder();

  // "Importuj": closes with OK when the named file exists.
  void b_ImpClick();
  // The file choice: the catalogue of last year's returns, or any file.
  void e_FileNameButtonClick();

  QLineEdit* e_FileName = nullptr;
  QToolButton* e_FileNameButton = nullptr;
  QPushButton* b_pokaz = nullptr;
  QLabel* l_DaneZony = nullptr;
  QCheckBox* c_DaneZony = nullptr;
  QLabel* l_ZamienDane = nullptr;
  QCheckBox* c_ZamienDane = nullptr;
  QLabel* l_ZDanychMal = nullptr;
  QCheckBox* c_ZDanychMal = nullptr;
  QCheckBox* c_NewFormul = nullptr;
  QPushButton* b_Imp = nullptr;
  QPushButton* b_Cancel = nullptr;
  QPushButton* b_Help = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

  TImport2017 FImport;

 private:
  void b_pokazClick();
  TTypRozliczenia FTypRozliczenia = trNieznany;
  QString FVaxoPath;
  QString FDanePath;
};

}  // namespace app
