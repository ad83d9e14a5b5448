#include "app/imports/import_2017_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/windows/catalogue/saved_returns_window.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/run_import.h"
#include "shared/registry.h"

namespace app {
namespace {

QString& Import2017LastFolder() {
  static QString folder;
  return folder;
}

QString Import2017WithSlash(QString dir) {
  if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
  return dir;
}

bool Import2017CanDaneZony(TTypRozliczenia kind) {
  return kind == trNieznany || kind == trWspolne || kind == trMalzonkow || kind == trSeparacja ||
         kind == trWspolneWdow;
}

// The main window's "Z Vaxo2017" runs this window.
[[maybe_unused]] const bool kImport2017Registered = [] {
  RegisterImportDialog(QString::fromLatin1(kImportZVaxo2017), [](QWidget* owner) {
    return std::unique_ptr<TImportDialog>(new TForm_Import2017(owner));
  });
  return true;
}();

}  // namespace

TForm_Import2017::TForm_Import2017(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form_Import2017"));
  setWindowTitle(QStringLiteral("Import danych z poprzedniego roku"));
  auto* grid = new QGridLayout(this);
  auto* Label1 = new QLabel(QStringLiteral("Plik danych programu Vaxo 2017"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  grid->addWidget(Label1, 0, 0, 1, 2);
  auto* fileRow = new QHBoxLayout;
  e_FileName = new QLineEdit(this);
  e_FileName->setObjectName(QStringLiteral("e_FileName"));
  e_FileNameButton = new QToolButton(this);
  e_FileNameButton->setObjectName(QStringLiteral("e_FileNameButton"));
  e_FileNameButton->setText(QStringLiteral("..."));
  b_pokaz = new QPushButton(QStringLiteral("&Pokaż"), this);
  b_pokaz->setObjectName(QStringLiteral("b_pokaz"));
  b_pokaz->setVisible(false);
  b_pokaz->setEnabled(false);
  fileRow->addWidget(e_FileName);
  fileRow->addWidget(e_FileNameButton);
  fileRow->addWidget(b_pokaz);
  grid->addLayout(fileRow, 1, 0, 1, 2);

  auto option = [&](QLabel*& label, QCheckBox*& box, const char* labelName,
                    const QString& labelText, const char* boxName, const QString& boxText,
                    const QString& hint, int row) {
    label = new QLabel(labelText, this);
    label->setObjectName(QString::fromLatin1(labelName));
    box = new QCheckBox(boxText, this);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setToolTip(hint);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  };
  option(l_DaneZony, c_DaneZony, "l_DaneZony",
         QStringLiteral(u"Dane z importowanego rozliczenia podatnika lub osoby samotnej"),
         "c_DaneZony", QStringLiteral(u"przenieś jako dane małżonka / żony"),
         QStringLiteral(u"Z importowanego zestawu formularzy dane podatnika przeniesie jako dane "
                        u"małżonka."),
         2);
  option(l_ZamienDane, c_ZamienDane, "l_ZamienDane",
         QStringLiteral(u"Dane z importowanego rozliczenia małżonków (wspólnego lub osobnego)"),
         "c_ZamienDane", QStringLiteral(u"zamień miejscami - podatnika i małżonka"),
         QStringLiteral(u"Zamieni miejscami dane podatnika i małżonka\n- podatnik będzie jako "
                        u"małżonek i odwrotnie."),
         3);
  option(l_ZDanychMal, c_ZDanychMal, "l_ZDanychMal",
         QStringLiteral(u"Z importowanego rozliczenia małżonków (wspólnego lub osobnego)"),
         "c_ZDanychMal", QStringLiteral(u"pobierz dane małżonka"),
         QStringLiteral(u"Z importowanego zestawu formularzy pobierze dane małżonka."), 4);
  c_NewFormul = new QCheckBox(QStringLiteral(u"Twórz nowy, analogiczny zestaw formularzy "), this);
  c_NewFormul->setObjectName(QStringLiteral("c_NewFormul"));
  c_NewFormul->setToolTip(QStringLiteral(
      u"Tworzy nowy zestaw formularzy z analogicznymi formularzami jak w importowanym zestawie."));
  grid->addWidget(c_NewFormul, 5, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  b_Imp = new QPushButton(QStringLiteral("Importuj"), this);
  b_Imp->setObjectName(QStringLiteral("b_Imp"));
  b_Imp->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Cancel->setObjectName(QStringLiteral("b_Cancel"));
  b_Help = new QPushButton(QStringLiteral("Pomoc"), this);
  b_Help->setObjectName(QStringLiteral("b_Help"));
  buttons->addStretch();
  buttons->addWidget(b_Imp);
  buttons->addWidget(b_Cancel);
  buttons->addWidget(b_Help);
  grid->addLayout(buttons, 6, 0, 1, 2);

  connect(b_Imp, &QPushButton::clicked, this, [this] { b_ImpClick(); });
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(e_FileName, &QLineEdit::returnPressed, this, [this] { b_ImpClick(); });
  connect(e_FileName, &QLineEdit::textChanged, this,
          [this](const QString& text) { b_pokaz->setEnabled(!text.isEmpty()); });
  connect(e_FileNameButton, &QToolButton::clicked, this, [this] { e_FileNameButtonClick(); });
  connect(b_pokaz, &QPushButton::clicked, this, [this] { b_pokazClick(); });
  connect(c_NewFormul, &QCheckBox::clicked, this, [this] { SetTypRozliczenia(FTypRozliczenia); });
  SetTypRozliczenia(trNieznany);
}

TForm_Import2017::~TForm_Import2017() = default;

bool TForm_Import2017::DaneZony() const { return c_DaneZony->isChecked(); }
bool TForm_Import2017::ZamienDane() const { return c_ZamienDane->isChecked(); }
bool TForm_Import2017::ZDanychMal() const { return c_ZDanychMal->isChecked(); }
bool TForm_Import2017::NewFormul() const { return c_NewFormul->isChecked(); }

QString TForm_Import2017::LastImportFolder() { return Import2017LastFolder(); }
void TForm_Import2017::ResetLastImportFolder() { Import2017LastFolder().clear(); }

void TForm_Import2017::SetTypRozliczenia(TTypRozliczenia Kind) {
  FTypRozliczenia = Kind;
  const bool fresh = c_NewFormul->isChecked();
  const bool dane = fresh || Import2017CanDaneZony(Kind);
  const bool zDanych = fresh || Kind == trNieznany || Kind == trPodatnika || Kind == trSamotne;
  const auto offer = [](QCheckBox* box, QLabel* label, bool on) {
    box->setEnabled(on);
    if (!on) box->setChecked(false);
    label->setEnabled(on);
  };
  offer(c_DaneZony, l_DaneZony, dane);
  offer(c_ZamienDane, l_ZamienDane, dane);
  offer(c_ZDanychMal, l_ZDanychMal, zDanych);
}

void TForm_Import2017::SetNewFormul(bool Checked, bool Enabled) {
  c_NewFormul->setChecked(Checked);
  c_NewFormul->setEnabled(Enabled);
  SetTypRozliczenia(FTypRozliczenia);
}

bool TForm_Import2017::WyborDanych2017() {
  const QString section = QStringLiteral("UserFolders");
  const QString key = QStringLiteral("ImportPopDir");
  QString folder = Import2017LastFolder();
  TApliParams* settings = GetApliParams();
  if (folder.isEmpty() && settings != nullptr)
    folder = settings->GetValues(section, key).toString();
  if (folder.isEmpty()) {
    // Last year's program's documents folder, remembered for the next time.
    const vaxo::Registry user(vaxo::RegistryHive::CurrentUser);
    folder = QString::fromStdString(
        user.ReadString("Software\\OrvexPI\\Vaxo2017NG\\UserFolders", "DocumentsDir_Def")
            .value_or(std::string()));
    if (!folder.isEmpty() && settings != nullptr) settings->SetValues(section, key, folder);
  }
  folder = Import2017WithSlash(folder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = Import2017WithSlash(GetDocumentsDir(false));
  FVaxoPath = folder;
  return true;
}

bool TForm_Import2017::CzytajDane2017() {
  FImport.NewFormul = c_NewFormul->isChecked();
  if (FImport.CzytajDane2017(FDanePath)) return true;
  if (!FImport.Error().isEmpty())
    DialogService().MessageBox(this, FImport.Error(), QStringLiteral("UWAGA !"),
                               MB_OK | MB_ICONWARNING);
  return false;
}

bool TForm_Import2017::ImportujZVaxo2017() {
  if (!WyborDanych2017()) return false;
  if (DialogService().ExecDialog(*this) != QDialog::Accepted) return false;
  return CzytajDane2017();
}

void TForm_Import2017::b_ImpClick() {
  const QString name = e_FileName->text().trimmed();
  if (name.isEmpty()) {
    DialogService().MessageBox(this,
                               QStringLiteral("Aby importować dane z poprzedniego roku\n"
                                              "wybierz plik z danymi programu Vaxo2017!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    e_FileName->setFocus();
    return;
  }
  const QFileInfo info(name);
  FVaxoPath = Import2017WithSlash(info.absolutePath());
  FDanePath = name;
  if (!info.isFile()) {
    DialogService().MessageBox(this, QStringLiteral(u"Nie znalazłem pliku %1!").arg(name),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  Import2017LastFolder() = FVaxoPath;
  accept();
}

void TForm_Import2017::e_FileNameButtonClick() {
  const QString chosen = ChooseSavedReturn(this, 2017, true);
  if (!chosen.isEmpty()) {
    e_FileName->setText(chosen);
    return;
  }
  if (!ChooseSavedReturnAnyFile()) return;
  QFileDialog open(this, QString(), FVaxoPath,
                   QStringLiteral("Vaxo 2017 (*.VAXO2017NG);;Wszystkie pliki (*)"));
  open.setFileMode(QFileDialog::ExistingFile);
  open.setDefaultSuffix(QStringLiteral("Vaxo2017NG"));
  if (DialogService().ExecDialog(open) != QDialog::Accepted || open.selectedFiles().isEmpty())
    return;
  e_FileName->setText(open.selectedFiles().front());
}

void TForm_Import2017::b_pokazClick() {
  const QString name = e_FileName->text().trimmed();
  if (!QFileInfo(name).isFile()) {
    DialogService().MessageBox(this, QStringLiteral(u"Nie znalazłem pliku: %1").arg(name),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    return;
  }
  if (TForm_PITWindow* w = OpenReturnFile(name)) w->SetReadOnly(true);
}

void TForm_Import2017::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (e_FileName->text().isEmpty())
    QMetaObject::invokeMethod(
        this, [this] { e_FileNameButtonClick(); }, Qt::QueuedConnection);
}

}  // namespace app
