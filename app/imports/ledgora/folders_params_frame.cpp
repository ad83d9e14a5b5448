/*
 * Builds the options page for the folder settings and moves values between its edits and the
 * program's settings. The constructor lays out the folder rows and the initially hidden advanced
 * panel, then Load fills them. User actions set Modify, and a changed storage choice also reruns
 * UpdateAdvanced. OnUse writes the page back and starts a new search for Ledgora's folders, on
 * which the loop in EnsureLDQProgramFound depends. The page is created by a factory registered
 * under its class name, and that name is also the key by which other code opens it.
 */
#include "app/imports/ledgora/folders_params_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/document/utils/form_folders.h"
#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/windows/options_registration.h"
#include "shared/registry.h"

namespace app {
namespace {

const QString kFoldersUser = QStringLiteral("UserFolders");
const QString kFoldersMachine = QStringLiteral("Folders");

// The settings the page edits, in the order they are stored.
struct TFoldersParamsKey {
  // A pointer to one of the two section names above, so the table can be built without copying a
  // string.
  const QString* section;
  const char* key;
  // A pointer to member rather than to a widget: one table serves every instance of the page, and
  // Load and OnUse apply it to their own object.
  QLineEdit* TFrame_FoldersParams::*edit;
};
// The options dialog shows the page first.
[[maybe_unused]] const bool kFoldersPageRegistered = [] {
  // Only the function's address is handed over during static initialization; a page widget is not
  // made until the factory in RegisterFoldersParamsPage runs.
  SetFoldersPageRegistrar(&RegisterFoldersParamsPage);
  return true;
}();

// Load and OnUse both walk this table, so a new row is read and stored without further code. Its
// edit must be created in the constructor before Load runs, because Load dereferences every
// pointer listed here.
const TFoldersParamsKey kFoldersParamsKeys[] = {
    {&kFoldersUser, "DocumentsDir_def", &TFrame_FoldersParams::e_DocDir},
    {&kFoldersUser, "ImportPopDir", &TFrame_FoldersParams::e_PopDocDir},
    {&kFoldersMachine, "DefinitionsDir_def", &TFrame_FoldersParams::e_DefDir},
    {&kFoldersMachine, "CorrectsDir_def", &TFrame_FoldersParams::e_CorDir},
    {&kFoldersMachine, kLDQDirKey, &TFrame_FoldersParams::e_LDQDir},
    {&kFoldersMachine, kLDQDataDirKey, &TFrame_FoldersParams::e_LDQDataDir},
    {&kFoldersMachine, kLDQ32DirKey, &TFrame_FoldersParams::e_LDQ32Dir},
};

}  // namespace

// Reads the current user's registry directly instead of going through the settings object. A
// missing value becomes an empty string, and Load then leaves the edit empty.
QString LastYearDocumentsDir() {
  const vaxo::Registry user(vaxo::RegistryHive::CurrentUser);
  return QString::fromStdString(
      user.ReadString("Software\\OrvexPI\\Vaxo2017NG\\UserFolders", "DocumentsDir_Def")
          .value_or(std::string()));
}

// Adds one row of label, edit and browse button to the grid and returns the edit. The parent must
// already have a QGridLayout, since the cast below is unchecked.
QLineEdit* TFrame_FoldersParams::FolderEdit(int row, const char* name, const QString& label,
                                            const QString& dialog, QWidget* parent) {
  auto* grid = static_cast<QGridLayout*>(parent->layout());
  auto* l = new QLabel(label, parent);
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  l->setBuddy(e);
  auto* b = new QToolButton(parent);
  b->setText(QStringLiteral("..."));
  grid->addWidget(l, row, 0);
  grid->addWidget(e, row, 1);
  grid->addWidget(b, row, 2);
  // textEdited reports typing but not setText, so filling the page in Load does not mark it as
  // changed.
  connect(e, &QLineEdit::textEdited, this, [this] { Modify = true; });
  connect(b, &QToolButton::clicked, this, [this, e, dialog] {
    // The comparisons with e_LDQDir and e_LDQDataDir work because they run at the click: the
    // members are assigned only after FolderEdit has returned. A folder already in the edit wins
    // over the one that was found.
    QString start = e->text();
    // Ledgora's folders start where Ledgora was found.
    if (e == e_LDQDir && start.isEmpty()) start = LDQFolders().FormsDir;
    if (e == e_LDQDataDir && start.isEmpty()) start = LDQFolders().DataDir;
    QFileDialog pick(this, dialog, start);
    pick.setFileMode(QFileDialog::Directory);
    pick.setOption(QFileDialog::ShowDirsOnly);
    if (DialogService().ExecDialog(pick) != QDialog::Accepted || pick.selectedFiles().isEmpty())
      return;
    e->setText(pick.selectedFiles().front());
    // setText emits no textEdited, so a folder taken from the dialog has to set the flag here.
    Modify = true;
  });
  // The edit carries its label and button as properties, which lets the constructor hide a whole
  // row when it holds only the edit.
  e->setProperty("vaxoFolderLabel", QVariant::fromValue(static_cast<QObject*>(l)));
  e->setProperty("vaxoFolderButton", QVariant::fromValue(static_cast<QObject*>(b)));
  return e;
}

TFrame_FoldersParams::TFrame_FoldersParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Foldery"), params) {
  setObjectName(QStringLiteral("Frame_FoldersParams"));
  auto* grid = new QGridLayout(this);
  e_DocDir = FolderEdit(0, "e_DocDir", QStringLiteral(u"Folder dokumentów:"),
                        QStringLiteral(u"Wskaż folder dokumentów"), this);
  e_PopDocDir = FolderEdit(1, "e_PopDocDir", QStringLiteral(u"Folder zeszłorocznych dokumentów: "),
                           QStringLiteral(u"Wskaż folder zeszłorocznych dokumentów"), this);
  e_DefDir =
      FolderEdit(2, "e_DefDir", QStringLiteral(u"Folder wzorów dokumentów:"), QString(), this);
  e_CorDir = FolderEdit(3, "e_CorDir", QStringLiteral(u"Folder gotowych korekt wydruków:"),
                        QString(), this);
  // These two rows are hidden, yet their edits stay in the table: Load fills them and OnUse writes
  // the same text back, so the stored values survive a visit to the page.
  for (QLineEdit* hidden : {e_DefDir, e_CorDir}) {
    hidden->setVisible(false);
    qobject_cast<QWidget*>(hidden->property("vaxoFolderLabel").value<QObject*>())
        ->setVisible(false);
    qobject_cast<QWidget*>(hidden->property("vaxoFolderButton").value<QObject*>())
        ->setVisible(false);
  }
  e_LDQDir = FolderEdit(4, "e_LDQDir", QStringLiteral(u"Folder z programem Ledgora:"),
                        QStringLiteral(u"Wskaż folder z programam Ledgora"), this);
  e_LDQDataDir = FolderEdit(5, "e_LDQDataDir", QStringLiteral(u"Folder danych programu Ledgora:"),
                            QStringLiteral(u"Wskaż folder z danymi programu Ledgora"), this);
  e_LDQ32Dir = FolderEdit(6, "e_LDQ32Dir", QStringLiteral(u"Folder z programem Ledgora32:"),
                          QStringLiteral(u"Wskaż folder z programem Ledgora32"), this);

  b_Advenced = new QPushButton(QStringLiteral("Zaawansowane >>"), this);
  b_Advenced->setObjectName(QStringLiteral("b_Advenced"));
  grid->addWidget(b_Advenced, 7, 0);
  p_Advenced = new QWidget(this);
  p_Advenced->setObjectName(QStringLiteral("p_Advenced"));
  p_Advenced->setVisible(false);
  grid->addWidget(p_Advenced, 8, 0, 1, 3);
  auto* adv = new QGridLayout(p_Advenced);
  adv->addWidget(new QLabel(QStringLiteral("Parametry programu są przechowywane w:"), p_Advenced),
                 0, 0, 1, 3);
  rb_Rejestr = new QRadioButton(QStringLiteral("&1. Rejestrach"), p_Advenced);
  rb_Pliki = new QRadioButton(QStringLiteral("&2. Plikach"), p_Advenced);
  rg_parApp = new QButtonGroup(p_Advenced);
  rg_parApp->addButton(rb_Rejestr, 0);
  rg_parApp->addButton(rb_Pliki, 1);
  adv->addWidget(rb_Rejestr, 1, 0);
  adv->addWidget(rb_Pliki, 1, 1);
  l_UserAppDataDir =
      new QLabel(QStringLiteral("Folder pliku z parametrami użytkownika:"), p_Advenced);
  c_DefUserAppDataDir =
      new QCheckBox(QStringLiteral(u"Domyślny - w \"Dane aplikacji\" dla użytkownika"), p_Advenced);
  e_UserAppDataDir = new QLineEdit(p_Advenced);
  b_UserAppData = new QToolButton(p_Advenced);
  b_UserAppData->setAutoRaise(true);
  b_UserAppData->setText(QStringLiteral("?"));
  l_LocalAppDataDir = new QLabel(
      QStringLiteral(u"Folder pliku z parametrami dla wszystkich użytkowników:"), p_Advenced);
  c_DefLocalAppDataDir = new QCheckBox(
      QStringLiteral(u"Domyślny - w \"Dane aplikacji\" dla wszystkich użytkowników"), p_Advenced);
  e_LocalAppDataDir = new QLineEdit(p_Advenced);
  b_LocalAppData = new QToolButton(p_Advenced);
  b_LocalAppData->setAutoRaise(true);
  b_LocalAppData->setText(QStringLiteral("?"));
  adv->addWidget(l_UserAppDataDir, 2, 0, 1, 3);
  adv->addWidget(c_DefUserAppDataDir, 3, 0, 1, 2);
  adv->addWidget(b_UserAppData, 3, 2);
  adv->addWidget(e_UserAppDataDir, 4, 0, 1, 3);
  adv->addWidget(l_LocalAppDataDir, 5, 0, 1, 3);
  adv->addWidget(c_DefLocalAppDataDir, 6, 0, 1, 2);
  adv->addWidget(b_LocalAppData, 6, 2);
  adv->addWidget(e_LocalAppDataDir, 7, 0, 1, 3);

  // The button only shows the panel; a second click does not fold it again.
  connect(b_Advenced, &QPushButton::clicked, p_Advenced, &QWidget::show);
  // idClicked comes from the user's click and not from setChecked, so Load can set the radio
  // buttons without touching Modify.
  connect(rg_parApp, &QButtonGroup::idClicked, this, [this] {
    Modify = true;
    UpdateAdvanced();
  });
  for (QCheckBox* c : {c_DefUserAppDataDir, c_DefLocalAppDataDir})
    connect(c, &QCheckBox::clicked, this, [this] {
      Modify = true;
      UpdateAdvanced();
    });
  for (QLineEdit* e : {e_UserAppDataDir, e_LocalAppDataDir})
    connect(e, &QLineEdit::textEdited, this, [this] { Modify = true; });
  connect(b_UserAppData, &QToolButton::clicked, this, [this] {
    DialogService().MessageBox(this, GetAppDataDir(),
                               QStringLiteral(u"Aktualny folder danych aplikacji użytkownika:"),
                               MB_OK | MB_ICONINFORMATION);
  });
  connect(b_LocalAppData, &QToolButton::clicked, this, [this] {
    DialogService().MessageBox(this, GetCommonAppDataDir(),
                               QStringLiteral(u"Aktualny folder danych aplikacji użytkowników:"),
                               MB_OK | MB_ICONINFORMATION);
  });
  // Must come last, as it writes into every edit, box and radio button created above.
  Load();
}

void TFrame_FoldersParams::Load() {
  TApliParams& p = Params();
  for (const TFoldersParamsKey& k : kFoldersParamsKeys)
    (this->*k.edit)->setText(p.GetValues(*k.section, QString::fromLatin1(k.key)).toString());
  // Last year's folder is only a fallback for an empty setting. OnUse stores whatever the edit
  // shows, so the fallback becomes a stored setting once the page is applied.
  if (e_PopDocDir->text().isEmpty()) e_PopDocDir->setText(LastYearDocumentsDir());
  (p.ToIniFile() ? rb_Pliki : rb_Rejestr)->setChecked(true);
  c_DefUserAppDataDir->setChecked(p.IniFileInUserAppDataFolder());
  e_UserAppDataDir->setText(p.UserIniFileDir());
  c_DefLocalAppDataDir->setChecked(p.IniFileInLocalAppDataFolder());
  e_LocalAppDataDir->setText(p.LocalIniFileDir());
  // The setChecked calls above do not fire the click handlers, so the enabling has to be brought
  // up to date by hand.
  UpdateAdvanced();
  // Reset at the end, so that the page counts as unchanged until the user acts.
  Modify = false;
}

// The folder settings matter only when parameters are kept in files. With "Rejestrach" chosen all
// six widgets are disabled; with "Plikach" chosen and a default box ticked, that box stays usable
// while its edit is disabled. The two "?" buttons are left alone and work in either case.
void TFrame_FoldersParams::UpdateAdvanced() {
  const bool files = rb_Pliki->isChecked();
  l_UserAppDataDir->setEnabled(files);
  l_LocalAppDataDir->setEnabled(files);
  c_DefUserAppDataDir->setEnabled(files);
  c_DefLocalAppDataDir->setEnabled(files);
  e_UserAppDataDir->setEnabled(files && !c_DefUserAppDataDir->isChecked());
  e_LocalAppDataDir->setEnabled(files && !c_DefLocalAppDataDir->isChecked());
}

// Stores every value whether or not it was changed; the result tells the caller only if the user
// changed something.
bool TFrame_FoldersParams::OnUse() {
  TApliParams& p = Params();
  for (const TFoldersParamsKey& k : kFoldersParamsKeys)
    p.SetValues(*k.section, QString::fromLatin1(k.key), (this->*k.edit)->text());
  // The new folders are stored before this point, so that what is dropped and searched for from
  // here on can go by them rather than by the earlier settings.
  ClearFormFolders();
  ResetLDQFolders();
  // Uses the same year as EnsureLDQProgramFound, which tests the outcome through LDQFolders()
  // right after the options dialog closes.
  LocateLDQFolders(2018);
  p.SetToIniFile(rb_Pliki->isChecked());
  p.SetIniFileInUserAppDataFolder(c_DefUserAppDataDir->isChecked());
  p.SetIniFileInLocalAppDataFolder(c_DefLocalAppDataDir->isChecked());
  p.SetUserIniFileDir(e_UserAppDataDir->text());
  p.SetLocalIniFileDir(e_LocalAppDataDir->text());
  return Modify;
}

// The argument is not used: the factory creates the page with an owner alone, so its params
// pointer is null.
void RegisterFoldersParamsPage(TApliParams*) {
  // EnsureLDQProgramFound opens the page by this same string; renaming it in one place breaks the
  // other.
  RegisterParamsFrameClass(QStringLiteral("TFrame_FoldersParams"), [](QWidget* owner) -> QWidget* {
    return new TFrame_FoldersParams(owner);
  });
}

}  // namespace app
