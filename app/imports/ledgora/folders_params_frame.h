#pragma once
// The options page "Foldery": the user's documents folder, the folder of
// last year's returns, the folders of the accounting program Ledgora (both
// editions) and, behind "Zaawansowane >>", where the program keeps its own
// settings. Storing it looks for Ledgora's folders again at once.
#include <QString>

#include "app/controls/options/params_frame.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace app {

class TFrame_FoldersParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_FoldersParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  // Applies the enabling rule of the advanced panel.
  void UpdateAdvanced();

  QLineEdit* e_DocDir = nullptr;
  QLineEdit* e_PopDocDir = nullptr;
  QLineEdit* e_DefDir = nullptr;
  QLineEdit* e_CorDir = nullptr;
  QLineEdit* e_LDQDir = nullptr;
  QLineEdit* e_LDQDataDir = nullptr;
  QLineEdit* e_LDQ32Dir = nullptr;
  QPushButton* b_Advenced = nullptr;
  QWidget* p_Advenced = nullptr;
  QRadioButton* rb_Rejestr = nullptr;  // "&1. Rejestrach"
  QRadioButton* rb_Pliki = nullptr;    // "&2. Plikach"
  QButtonGroup* rg_parApp = nullptr;
  QLabel* l_UserAppDataDir = nullptr;
  QCheckBox* c_DefUserAppDataDir = nullptr;
  QLineEdit* e_UserAppDataDir = nullptr;
  QLabel* l_LocalAppDataDir = nullptr;
  QCheckBox* c_DefLocalAppDataDir = nullptr;
  QLineEdit* e_LocalAppDataDir = nullptr;
  QToolButton* b_UserAppData = nullptr;
  QToolButton* b_LocalAppData = nullptr;

 private:
  void Load();
  QLineEdit* FolderEdit(int row, const char* name, const QString& label, const QString& dialog,
                        QWidget* parent);
};

// Registers the page (first among the options pages).
void RegisterFoldersParamsPage(TApliParams* params);

// The folder of last year's returns when the settings name none: last
// year's program's documents folder.
QString LastYearDocumentsDir();

}  // namespace app
