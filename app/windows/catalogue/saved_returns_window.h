#pragma once
// The catalogue of saved returns: a modal window that lists the taxpayers
// found in the saved returns of a folder and, for the chosen taxpayer (or
// for all), the saved files with their e-filing state. Browsing reads only
// the folder's index; the saved files are read when the index is rebuilt.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/framework/windows/orvex_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QComboBox;
class QSplitter;
class QTimer;

namespace app {

class TEQRDBReader;
class TForm_CatalogueProgress;
class TSavedReturnsIndex;

class TForm_WyborFormularza : public TOrvexDialog {
  Q_OBJECT
 public:
  // Year 0 is 2018. In import mode the folder is last year's import folder.
  TForm_WyborFormularza(QWidget* owner, int year, bool import);
  ~TForm_WyborFormularza() override;

  int FRok = 2018;
  QString FAppName, FFileExt;
  QString mainDir;  // with a trailing separator
  bool FCzyImport = false;
  QStringList PodatList;  // key=display name
  int SaveVersion = 0;
  QString FIDPodatnika;
  bool DowolnyPlik = false;

  // The folder shown (with a trailing separator); reloads the lists.
  void SetMainDir(const QString& dir);
  // Rebuilds the index from the saved files (emptying it first with
  // `clear`), showing its progress; false when the user stopped it.
  bool Synchronizuj(const QString& path, bool clear);
  // The progress window while a rebuild runs, else nil.
  TForm_CatalogueProgress* ProgressForm() const { return FProgress.get(); }
  void SelectPodatByIdPodat(const QString& key);
  QString DajIDPodatnika() const;
  // The chosen file's full name; empty when none is chosen.
  QString ChosenFile() const;
  // The status code of each listed file, by its row.
  int FileCode(int row) const;

  // Reloads the taxpayers from the index (rebuilding an empty one).
  void LoadPodatList();
  void FilterPodatList();
  void LoadFileList();

  QLineEdit* e_SearchPodat;
  QListWidget* lb_Podat;
  QLineEdit* e_SearchFile;
  QListWidget* lb_Files;
  QRadioButton *rb_All, *rb_NotSent, *rb_Waiting, *rb_Rejected, *rb_Accepted;
  QRadioButton *rb_Podatnika, *rb_Wszystkich;
  QPushButton *b_OK, *b_Zamknij, *b_Usun, *b_Folder, *b_Odswiez, *b_Dowolny;
  QComboBox* cb_Rok;
  QWidget* p_Podat;
  QSplitter* Splitter1;
  // The pauses after typing and after choosing a taxpayer; tests fire them.
  QTimer* tm_Podat;
  QTimer* tm_Files;
  QTimer* tm_Select;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool CheckChoice(bool needTaxpayer);
  void OKClick();
  void UsunClick();
  void FolderClick();
  void OdswiezClick();
  bool PassesStatusFilter(int code) const;

  std::unique_ptr<TEQRDBReader> FEQRReader;
  std::unique_ptr<TForm_CatalogueProgress> FProgress;
  bool FShown = false;
  // relative path and status code of each listed file, by row
  struct TListed {
    QString relPath;
    int code = 0;
  };
  std::vector<TListed> FListed;
};

// Shows the catalogue over `owner`; the chosen file's full name, or empty.
// ChooseSavedReturnAnyFile() then says whether the user asked for any file
// instead.
QString ChooseSavedReturn(QWidget* owner, int year, bool import);
bool ChooseSavedReturnAnyFile();

// Search: the upper-cased search text within the candidate upper-cased
// without spaces, double quotes, commas, full stops, slashes and
// backquotes; an empty search passes everything.
bool CatalogueSearchPasses(const QString& search, const QString& candidate);

}  // namespace app
