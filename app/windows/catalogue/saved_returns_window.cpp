/*
 * Lets the user pick a saved tax return from a folder in a modal dialog and hands back the file's
 * full path. TSavedReturnsIndex supplies the taxpayer lines kept in PodatList; FilterPodatList
 * shows the matching ones, and LoadFileList lists the files of the chosen taxpayer or of all.
 * FListed holds the path and status code behind each file row, so it is cleared and filled
 * together with the file list. Typing, status buttons and taxpayer clicks start short timers
 * instead of reloading at once. ChooseSavedReturn runs the dialog and keeps the last taxpayer key
 * between calls.
 */
#include "app/windows/catalogue/saved_returns_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/windows/catalogue/catalogue_progress.h"
#include "app/windows/catalogue/eqr_db_reader.h"
#include "app/windows/catalogue/saved_returns_index.h"

namespace app {
namespace {

const QString kUserFolders = QStringLiteral("UserFolders");
const QString kImportDir = QStringLiteral("ImportPopDir");
const QString kDocumentsDir = QStringLiteral("DocumentsDir_def");

// Kept for the program run.
QString& LastTaxpayerKey() {
  static QString key;
  return key;
}

bool& AnyFileFlag() {
  static bool flag = false;
  return flag;
}

// Without a parameter store the result is an empty string, which the constructor treats like a
// folder that was never set and moves on to its next choice.
QString UserFolder(const QString& key) {
  TApliParams* params = GetApliParams();
  return params ? params->GetValues(kUserFolders, key).toString() : QString();
}

int Message(QWidget* owner, const QString& text) {
  return DialogService().MessageBox(owner, text, QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
}

}  // namespace

// The candidate loses its punctuation before the comparison, so "Kowalski, Jan" becomes
// "KOWALSKIJAN" and the search "skij" finds it.
bool CatalogueSearchPasses(const QString& search, const QString& candidate) {
  if (search.isEmpty()) return true;
  QString c = candidate.toUpper();
  for (QChar ch : {u' ', u'"', u',', u'.', u'/', u'`'}) c.remove(ch);
  return c.contains(search.toUpper());
}

TForm_WyborFormularza::TForm_WyborFormularza(QWidget* owner, int year, bool import)
    : TOrvexDialog(owner), FCzyImport(import) {
  FRok = year == 0 ? 2018 : year;
  FAppName = CatalogueAppName(FRok);
  // Built from FAppName, so it has to follow the line that sets it.
  FFileExt = u'.' + FAppName;
  setWindowTitle(FRok == 2018
                     ? QStringLiteral("Wybór zapisanych zeznań podatkowych")
                     : QStringLiteral("Wybór zapisanych zeznań za rok: ") + QString::number(FRok));
  setSizeGripEnabled(true);
  resize(720, 520);

  auto* layout = new QVBoxLayout(this);
  auto* mode = new QHBoxLayout;
  rb_Podatnika = new QRadioButton(QStringLiteral("Podatnika"), this);
  rb_Wszystkich = new QRadioButton(QStringLiteral("Wszystkich podatników"), this);
  // Set before any signal is connected, so this first choice does not start a file load while the
  // window is still half built.
  rb_Podatnika->setChecked(true);
  cb_Rok = new QComboBox(this);
  cb_Rok->addItems({QStringLiteral("2018"), QStringLiteral("2017")});
  cb_Rok->setVisible(false);  // the year is the caller's
  mode->addWidget(rb_Podatnika);
  mode->addWidget(rb_Wszystkich);
  mode->addStretch();
  mode->addWidget(cb_Rok);
  layout->addLayout(mode);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  p_Podat = new QWidget(Splitter1);
  auto* podat = new QVBoxLayout(p_Podat);
  podat->setContentsMargins(0, 0, 0, 0);
  e_SearchPodat = new QLineEdit(p_Podat);
  lb_Podat = new QListWidget(p_Podat);
  // Sorting means a row number here says nothing about the position in PodatList; the taxpayer's
  // key therefore travels with the item as Qt::UserRole data.
  lb_Podat->setSortingEnabled(true);
  podat->addWidget(e_SearchPodat);
  podat->addWidget(lb_Podat);
  auto* files = new QWidget(Splitter1);
  auto* filesLayout = new QVBoxLayout(files);
  filesLayout->setContentsMargins(0, 0, 0, 0);
  auto* filters = new QHBoxLayout;
  // Radio buttons exclude each other within one parent. These five belong to `files` and the
  // taxpayer mode pair to the dialog, so choosing a status leaves the mode alone.
  rb_All = new QRadioButton(QStringLiteral("&Wszystkie"), files);
  rb_NotSent = new QRadioButton(QStringLiteral("&Niewysłane"), files);
  rb_Waiting = new QRadioButton(QStringLiteral("O&czekujące"), files);
  rb_Rejected = new QRadioButton(QStringLiteral("&Odrzucone"), files);
  rb_Accepted = new QRadioButton(QStringLiteral("&Przyjęte"), files);
  rb_All->setChecked(true);
  for (QRadioButton* rb : {rb_All, rb_NotSent, rb_Waiting, rb_Rejected, rb_Accepted})
    filters->addWidget(rb);
  filesLayout->addLayout(filters);
  e_SearchFile = new QLineEdit(files);
  lb_Files = new QListWidget(files);
  filesLayout->addWidget(e_SearchFile);
  filesLayout->addWidget(lb_Files);
  layout->addWidget(Splitter1, 1);

  auto* buttons = new QHBoxLayout;
  b_Folder = new QPushButton(QStringLiteral("Folder"), this);
  b_Odswiez = new QPushButton(QStringLiteral("Odśwież zawartość"), this);
  b_Dowolny = new QPushButton(QStringLiteral("Dowolny plik"), this);
  b_Usun = new QPushButton(QStringLiteral("&Usuń"), this);
  b_OK = new QPushButton(QStringLiteral("OK"), this);
  b_Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  for (QPushButton* b : {b_Folder, b_Odswiez, b_Dowolny, b_Usun}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Zamknij);
  layout->addLayout(buttons);

  tm_Podat = new QTimer(this);
  tm_Files = new QTimer(this);
  tm_Select = new QTimer(this);
  // Starting a running timer restarts it, so a burst of changes ends in one reload. With
  // keystrokes at 0, 200 and 400 ms, the 500 ms timer fires once, at about 900 ms.
  for (QTimer* t : {tm_Podat, tm_Files, tm_Select}) t->setSingleShot(true);
  tm_Podat->setInterval(500);
  tm_Files->setInterval(500);
  tm_Select->setInterval(250);
  connect(tm_Podat, &QTimer::timeout, this, &TForm_WyborFormularza::FilterPodatList);
  connect(tm_Files, &QTimer::timeout, this, &TForm_WyborFormularza::LoadFileList);
  connect(tm_Select, &QTimer::timeout, this, &TForm_WyborFormularza::LoadFileList);
  connect(e_SearchPodat, &QLineEdit::textChanged, tm_Podat, qOverload<>(&QTimer::start));
  connect(e_SearchFile, &QLineEdit::textChanged, tm_Files, qOverload<>(&QTimer::start));
  // Switching the status filter toggles two buttons, one off and one on; both restart the same
  // timer and the list is loaded once.
  for (QRadioButton* rb : {rb_All, rb_NotSent, rb_Waiting, rb_Rejected, rb_Accepted})
    connect(rb, &QRadioButton::toggled, tm_Files, qOverload<>(&QTimer::start));
  // The old taxpayer's files go at once, so that OK or delete cannot act on them during the 250 ms
  // before the new list is loaded.
  connect(lb_Podat, &QListWidget::itemClicked, this, [this] {
    lb_Files->clear();
    FListed.clear();
    tm_Select->start();
  });
  connect(lb_Files, &QListWidget::itemDoubleClicked, this, &TForm_WyborFormularza::OKClick);
  connect(b_OK, &QPushButton::clicked, this, &TForm_WyborFormularza::OKClick);
  connect(b_Zamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(b_Usun, &QPushButton::clicked, this, &TForm_WyborFormularza::UsunClick);
  connect(b_Folder, &QPushButton::clicked, this, &TForm_WyborFormularza::FolderClick);
  connect(b_Odswiez, &QPushButton::clicked, this, &TForm_WyborFormularza::OdswiezClick);
  // Closes as accepted without checking a choice; ChooseSavedReturn sees the flag and returns an
  // empty name.
  connect(b_Dowolny, &QPushButton::clicked, this, [this] {
    DowolnyPlik = true;
    accept();
  });
  // One connection serves both modes, because the other button of the pair changes at the same
  // moment. The taxpayer panel is hidden when all are listed, so the focus moves to the file
  // search.
  connect(rb_Podatnika, &QRadioButton::toggled, this, [this](bool on) {
    p_Podat->setVisible(on);
    LoadFileList();
    (on ? e_SearchPodat : e_SearchFile)->setFocus();
  });

  FEQRReader = std::make_unique<TEQRDBReader>();
  // The first folder that is not empty wins: the import folder (import mode only), the user's
  // documents folder, then the program's default.
  QString dir = FCzyImport ? UserFolder(kImportDir) : QString();
  if (dir.isEmpty()) dir = UserFolder(kDocumentsDir);
  if (dir.isEmpty()) dir = GetDocumentsDir(false);
  mainDir = IncludeTrailingBackslashEx(dir);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
TForm_WyborFormularza::~TForm_WyborFormularza() = default;

// Loads on the first show only, so hiding and showing the window again keeps its state.
// LoadPodatList comes first because it reads the SaveVersion tested next, and the taxpayer can be
// selected only once the list is filled.
void TForm_WyborFormularza::showEvent(QShowEvent* event) {
  TOrvexDialog::showEvent(event);
  if (FShown) return;
  FShown = true;
  LoadPodatList();
  if (SaveVersion < kCatalogueIndexVersion) OdswiezClick();
  if (!FIDPodatnika.isEmpty()) SelectPodatByIdPodat(FIDPodatnika);
}

void TForm_WyborFormularza::SetMainDir(const QString& dir) {
  mainDir = IncludeTrailingBackslashEx(dir);
  lb_Files->clear();
  FListed.clear();
  LoadPodatList();
}

// Step's answer for each file goes back to Rebuild, which is how the user's stop reaches it. The
// index object is declared after the guard and so is destroyed before the progress window.
bool TForm_WyborFormularza::Synchronizuj(const QString& path, bool clear) {
  if (!FProgress) FProgress = std::make_unique<TForm_CatalogueProgress>(this);
  // The window goes when the rebuild ends, also by an exception.
  struct TFree {
    std::unique_ptr<TForm_CatalogueProgress>& p;
    ~TFree() { p.reset(); }
  } free{FProgress};
  TSavedReturnsIndex index(path, FAppName);
  return index.Rebuild(clear, [this](const QString& file) { return FProgress->Step(file); });
}

// The inner scope ends the first index object before Synchronizuj opens its own on the same
// folder. The rebuild's result is not tested: after a stop, the list shows whatever the index then
// holds.
void TForm_WyborFormularza::LoadPodatList() {
  {
    TSavedReturnsIndex index(mainDir, FAppName);
    SaveVersion = index.Version();
    PodatList = index.Taxpayers();
  }
  if (PodatList.isEmpty()) {
    Synchronizuj(mainDir, false);
    TSavedReturnsIndex index(mainDir, FAppName);
    PodatList = index.Taxpayers();
  }
  FilterPodatList();
}

void TForm_WyborFormularza::FilterPodatList() {
  // Taken before clear(), which drops the current item; the key is used afterwards to select the
  // same taxpayer if the search still lets it through.
  const QString selected = DajIDPodatnika();
  lb_Podat->clear();
  for (const QString& line : PodatList) {
    if (!CatalogueSearchPasses(e_SearchPodat->text(), line)) continue;
    // Everything after the first '=' is the name, so a line "K1=A=B" gives the key "K1" and the
    // name "A=B".
    auto* item = new QListWidgetItem(CatalogueUnescape(line.section(u'=', 1)));
    item->setData(Qt::UserRole, line.section(u'=', 0, 0));
    lb_Podat->addItem(item);
  }
  if (!selected.isEmpty()) SelectPodatByIdPodat(selected);
}

// Selecting a row from code does not raise itemClicked, so the files are loaded here directly. An
// unknown key changes nothing.
void TForm_WyborFormularza::SelectPodatByIdPodat(const QString& key) {
  for (int i = 0; i < lb_Podat->count(); ++i)
    if (lb_Podat->item(i)->data(Qt::UserRole).toString() == key) {
      lb_Podat->setCurrentRow(i);
      LoadFileList();
      return;
    }
}

QString TForm_WyborFormularza::DajIDPodatnika() const {
  QListWidgetItem* item = lb_Podat->currentItem();
  return item ? item->data(Qt::UserRole).toString() : QString();
}

// Codes from 100 to 199 and from 201 to 299 belong to none of the four groups. A file with code
// 250, for example, is listed only under the button for all files.
bool TForm_WyborFormularza::PassesStatusFilter(int code) const {
  if (rb_NotSent->isChecked()) return code <= 99;
  if (rb_Waiting->isChecked()) return code >= 300 && code <= 399;
  if (rb_Rejected->isChecked()) return code >= 400;
  if (rb_Accepted->isChecked()) return code == 200;
  return true;
}

// Each file passes the status filter and then the text search, and goes into both lists in the
// same step. lb_Files must stay unsorted, since ChosenFile and FileCode look up FListed by its row
// number.
void TForm_WyborFormularza::LoadFileList() {
  lb_Files->clear();
  FListed.clear();
  QStringList keys;
  if (rb_Podatnika->isChecked()) {
    const QString key = DajIDPodatnika();
    // With no taxpayer chosen both lists stay empty.
    if (key.isEmpty()) return;
    keys << key;
  } else {
    for (const QString& line : PodatList) keys << line.section(u'=', 0, 0);
  }
  TSavedReturnsIndex index(mainDir, FAppName);
  for (const QString& key : keys) {
    for (const QString& line : index.FilesOf(key)) {
      // Kept in its escaped form, as the index gave it; ChosenFile unescapes it when it builds the
      // path.
      const QString rel = line.section(u'=', 0, 0);
      const int code = index.FileStatus(rel, FEQRReader.get());
      if (!PassesStatusFilter(code)) continue;
      if (!CatalogueSearchPasses(e_SearchFile->text(), line)) continue;
      lb_Files->addItem(CatalogueUnescape(line.section(u'=', 1)));
      FListed.push_back({rel, code});
    }
  }
  // A single match is selected at once, so OK works without a click.
  if (lb_Files->count() == 1) lb_Files->setCurrentRow(0);
}

// Simple joining is enough because mainDir ends with a separator. The current row is -1 when
// nothing is selected, and the result is then empty.
QString TForm_WyborFormularza::ChosenFile() const {
  const int row = lb_Files->currentRow();
  if (row < 0 || row >= static_cast<int>(FListed.size())) return {};
  return mainDir + CatalogueUnescape(FListed[static_cast<std::size_t>(row)].relPath);
}

int TForm_WyborFormularza::FileCode(int row) const {
  return row >= 0 && row < static_cast<int>(FListed.size())
             ? FListed[static_cast<std::size_t>(row)].code
             : 0;
}

// Reports the first missing choice and stops there, so the user sees one message at a time.
bool TForm_WyborFormularza::CheckChoice(bool needTaxpayer) {
  if (needTaxpayer && DajIDPodatnika().isEmpty()) {
    Message(this, QStringLiteral("Nie wybrano podatnika."));
    return false;
  }
  if (ChosenFile().isEmpty()) {
    Message(this, QStringLiteral("Nie wybrano formularza."));
    return false;
  }
  return true;
}

void TForm_WyborFormularza::OKClick() {
  // When all taxpayers are listed, a file alone is enough.
  if (!CheckChoice(rb_Podatnika->isChecked())) return;
  const QString file = ChosenFile();
  if (!QFileInfo(file).isFile()) {
    Message(this,
            QStringLiteral("Wybranego pliku nie ma już na dysku w zapamiętanej lokalizacji!"));
    {
      // The index still lists a file that is gone from disk. Its entry is removed and written back
      // before the reload, which reads the index afresh; the window stays open for another choice.
      TSavedReturnsIndex index(mainDir, FAppName);
      index.RemoveFile(file);
      index.Write();
    }
    LoadPodatList();
    LoadFileList();
    return;
  }
  accept();
}

void TForm_WyborFormularza::UsunClick() {
  if (!CheckChoice(true)) return;
  const QString file = ChosenFile();
  // Read before the reload below, which rebuilds the taxpayer list.
  const QString key = DajIDPodatnika();
  if (DialogService().MessageBox(
          this, QStringLiteral("Czy usunąć plik: \"%1\"?").arg(lb_Files->currentItem()->text()),
          QStringLiteral("Uwaga!"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  RemoveIndexEntry(mainDir, file, FRok);
  LoadPodatList();
  SelectPodatByIdPodat(key);
  LoadFileList();
}

void TForm_WyborFormularza::FolderClick() {
  QFileDialog dialog(this, QStringLiteral("Wybór foldera z plikami danych formularzy"), mainDir);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const QString dir = dialog.selectedFiles().first();
  if (TApliParams* params = GetApliParams())
    params->SetValues(kUserFolders, FCzyImport ? kImportDir : kDocumentsDir, dir);
  SetMainDir(dir);
}

// Empties the index and builds it again from the files. The file list is then cleared and filled
// after the select timer's pause.
void TForm_WyborFormularza::OdswiezClick() {
  Synchronizuj(mainDir, true);
  LoadPodatList();
  lb_Files->clear();
  FListed.clear();
  tm_Select->start();
}

// An empty result means either cancelled or any file; ChooseSavedReturnAnyFile tells them apart.
// Its flag is reset before the dialog runs, so a cancel cannot leave an earlier answer behind. The
// remembered taxpayer changes only when a listed file is accepted.
QString ChooseSavedReturn(QWidget* owner, int year, bool import) {
  TForm_WyborFormularza form(owner, year, import);
  form.FIDPodatnika = LastTaxpayerKey();
  AnyFileFlag() = false;
  if (DialogService().ExecDialog(form) != QDialog::Accepted) return {};
  AnyFileFlag() = form.DowolnyPlik;
  if (form.DowolnyPlik) return {};
  LastTaxpayerKey() = form.DajIDPodatnika();
  return form.ChosenFile();
}

bool ChooseSavedReturnAnyFile() { return AnyFileFlag(); }

}  // namespace app
