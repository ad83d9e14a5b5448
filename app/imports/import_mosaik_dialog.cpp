#include "app/imports/import_mosaik_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "app/controls/choosers/list_chooser.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/imports/ledgora/import_ldq_dialog.h"
#include "app/windows/main/report/import_report.h"
#include "app/windows/main/run_import.h"

namespace app {
namespace {

// The main window's item of this import runs this window once Ledgora is
// found: the exports and the taxpayers' data lie in Ledgora's folders.
[[maybe_unused]] const bool kImportMosaikRegistered = [] {
  const QString caption = QString::fromUtf8(kImportMosaik);
  RegisterImportDialog(caption, [](QWidget* owner) {
    return std::unique_ptr<TImportDialog>(new TForm_ImportMOSAIK(owner));
  });
  RegisterImportGuard(caption, [](QWidget* owner) { return EnsureLDQProgramFound(owner); });
  return true;
}();

// The chosen export's line in the list: its file name, " - " and its text.
QString MosaikChoiceLine(const QString& listLine) {
  const qsizetype eq = listLine.indexOf(u'=');
  return QFileInfo(listLine.left(eq)).fileName() + QStringLiteral(" - ") + listLine.mid(eq + 1);
}

// The file edits take no typing: an export is only chosen from the list.
class TMosaikEditFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
           key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
  }
};

}  // namespace

TForm_ImportMOSAIK::TForm_ImportMOSAIK(QWidget* owner)
    : TForm_ImportMOSAIK(owner, std::make_unique<TImportMosaik>()) {
  FDataList = TImportMosaik::ExportList(FMosaik->LedgoraDataDir);
}

TForm_ImportMOSAIK::TForm_ImportMOSAIK(QWidget* owner, std::unique_ptr<TImportMosaik> Importer)
    : TForm_Import2017(owner), FMosaik(std::move(Importer)) {
  setObjectName(QStringLiteral("Form_ImportMOSAIK"));
  setWindowTitle(QStringLiteral("PIT-36/36L na podstawie Fiscora lub Mosaik"));
  SetHelpContext(this, 1047);
  // The options of last year's import mean nothing here.
  for (QWidget* w :
       std::initializer_list<QWidget*>{c_DaneZony, l_DaneZony, c_ZamienDane, l_ZamienDane,
                                       c_ZDanychMal, l_ZDanychMal, c_NewFormul, b_pokaz})
    w->hide();
  Label1 = findChild<QLabel*>(QStringLiteral("Label1"));

  auto* grid = static_cast<QGridLayout*>(layout());
  auto* panel = new QWidget(this);
  auto* box = new QVBoxLayout(panel);
  box->setContentsMargins(0, 0, 0, 0);
  l_FileName_mal = new QLabel(panel);
  l_FileName_mal->setObjectName(QStringLiteral("l_FileName_mal"));
  box->addWidget(l_FileName_mal);
  auto* row = new QHBoxLayout;
  e_FileName_mal = new QLineEdit(panel);
  e_FileName_mal->setObjectName(QStringLiteral("e_FileName_mal"));
  e_FileName_malButton = new QToolButton(panel);
  e_FileName_malButton->setObjectName(QStringLiteral("e_FileName_malButton"));
  e_FileName_malButton->setText(QStringLiteral("..."));
  row->addWidget(e_FileName_mal);
  row->addWidget(e_FileName_malButton);
  box->addLayout(row);
  const auto option = [&](QCheckBox*& c, const char* name, const QString& text) {
    c = new QCheckBox(text, panel);
    c->setObjectName(QString::fromLatin1(name));
    box->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this, c] { OptionClicked(c); });
  };
  option(c_CzyWspolne, "c_CzyWspolne", QStringLiteral(u"Tworzenie wspólnych zeznań małżonków"));
  option(c_CzyOsobne, "c_CzyOsobne", QStringLiteral(u"Tworzenie osobnych zeznań małżonków"));
  option(c_CzySamotne, "c_CzySamotne",
         QStringLiteral(u"Tworzenie zeznania osoby samotnie wychowującej dzieci"));
  grid->addWidget(panel, 2, 0, 1, 2);

  // The base window's file choice and "Importuj" are this window's own.
  disconnect(e_FileNameButton, nullptr, this, nullptr);
  disconnect(b_Imp, nullptr, this, nullptr);
  disconnect(e_FileName, nullptr, this, nullptr);
  connect(e_FileNameButton, &QToolButton::clicked, this, [this] { ChooseExport(0); });
  connect(e_FileName_malButton, &QToolButton::clicked, this, [this] { ChooseExport(1); });
  connect(b_Imp, &QPushButton::clicked, this, [this] { b_ImpMosaikClick(); });
  for (QLineEdit* edit : {e_FileName, e_FileName_mal}) {
    edit->setReadOnly(true);
    edit->installEventFilter(new TMosaikEditFilter(edit));
    connect(edit, &QLineEdit::returnPressed, this, [this] { b_ImpMosaikClick(); });
  }

  FMosaik->LedgoraDataDir = MosaikLedgoraDataDir();
  UpdateControls();
}

TForm_ImportMOSAIK::~TForm_ImportMOSAIK() = default;

void TForm_ImportMOSAIK::OptionClicked(QCheckBox* box) {
  if (box->isChecked())
    for (QCheckBox* other : {c_CzyWspolne, c_CzyOsobne, c_CzySamotne})
      if (other != box) other->setChecked(false);
  UpdateControls();
}

void TForm_ImportMOSAIK::UpdateControls() {
  const bool spouse = c_CzyWspolne->isChecked() || c_CzyOsobne->isChecked();
  e_FileName_mal->setEnabled(spouse);
  e_FileName_malButton->setEnabled(spouse);
  l_FileName_mal->setEnabled(spouse);
  const bool osobne = c_CzyOsobne->isChecked();
  if (Label1 != nullptr)
    Label1->setText(osobne ? QStringLiteral("Mąż z Fiscora/Mosaik")
                           : QStringLiteral("Podatnik z Fiscora/Mosaik"));
  l_FileName_mal->setText(osobne ? QStringLiteral(u"Żona z Fiscora/Mosaik")
                                 : QStringLiteral(u"Małżonek z Fiscora/Mosaik"));
}

bool TForm_ImportMOSAIK::ChooseExport(int p) {
  if (FDataList.isEmpty()) {
    DialogService().MessageBox(
        this,
        QStringLiteral(u"Nie znalazłem danych z programu Fiscora/Mosaik !\n\n"
                       u"Napierw z programu Fiscora/Mosaik eksportuj dane dla programu Ledgora."),
        QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    return false;
  }
  QStringList lines;
  int current = -1;
  const QString& chosen = FMosaik->FileName[p == 1 ? 1 : 0];
  for (const QString& line : FDataList) {
    if (!chosen.isEmpty() && line.left(line.indexOf(u'=')) == chosen) current = lines.size();
    lines.append(MosaikChoiceLine(line));
  }
  QLineEdit* edit = p == 1 ? e_FileName_mal : e_FileName;
  QString text;
  const int index =
      SelectFromListAt(edit,
                       QStringLiteral(u"Wybór danych dla ") +
                           (p == 1 ? QStringLiteral(u"małżonka") : QStringLiteral("podatnika")) +
                           QStringLiteral(" z programu Fiscora/Mosaik"),
                       lines, current, text);
  if (index < 0 || index >= FDataList.size()) return false;
  FMosaik->FileName[p == 1 ? 1 : 0] = FDataList[index].left(FDataList[index].indexOf(u'='));
  edit->setText(lines[index]);
  return true;
}

void TForm_ImportMOSAIK::b_ImpMosaikClick() {
  if (FMosaik->FileName[0].isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Wybierz dane do importowania."),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
    e_FileName->setFocus();
    return;
  }
  if (FMosaik->FileName[0] == FMosaik->FileName[1]) {
    DialogService().MessageBox(this,
                               QStringLiteral(u"Dla podatnika i małżonka wybrano te same dane !."),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    e_FileName_mal->setFocus();
    return;
  }
  accept();
}

bool TForm_ImportMOSAIK::CzytajDane2017() {
  FMosaik->Zeznania = c_CzyWspolne->isChecked()   ? TMosaikZeznania::kWspolne
                      : c_CzyOsobne->isChecked()  ? TMosaikZeznania::kOsobne
                      : c_CzySamotne->isChecked() ? TMosaikZeznania::kSamotne
                                                  : TMosaikZeznania::kPodatnika;
  if (!FMosaik->CzytajDane()) {
    DialogService().MessageBox(this, FMosaik->Error(), QStringLiteral("UWAGA !"),
                               MB_OK | MB_ICONERROR);
    return false;
  }
  for (const QString& line : FMosaik->Raport()) RaportAdd(line);
  return true;
}

bool TForm_ImportMOSAIK::ImportujZVaxo2017() {
  if (DialogService().ExecDialog(*this) != QDialog::Accepted) return false;
  if (!CzytajDane2017()) return false;
  // An imported export leaves the list: its text goes to the archive.
  for (const QString& path : FMosaik->FileName)
    if (!path.isEmpty() && !TImportMosaik::ArchiveExportFile(path))
      RaportAdd(QStringLiteral(u"<b>Nie udało się przenieść pliku %1 do archiwum.</b>")
                    .arg(QFileInfo(path).fileName().toHtmlEscaped()));
  return true;
}

void TForm_ImportMOSAIK::showEvent(QShowEvent* event) {
  // Not the base window's: its file choice is last year's catalogue.
  QDialog::showEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  UpdateControls();
  if (e_FileName->text().isEmpty())
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!ChooseExport(0)) reject();
        },
        Qt::QueuedConnection);
}

}  // namespace app
