/*
 * Runs last year's import on a return set saved by Ledgora instead of on a data file. A guard
 * registered with the window first makes sure that Ledgora's folder is known. When shown, the
 * window opens the form picker, which fills FRec; "Importuj" accepts only with FRec set, and
 * CzytajDane2017 hands that record to FImportLDQ. The base window's layout is kept, but its
 * handlers are disconnected and replaced.
 */
#include "app/imports/ledgora/import_ldq_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/framework/help/help_contexts.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/imports/ledgora/folders_params_frame.h"
#include "app/imports/ledgora/ledgora_form_picker.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/windows/document/dialogs/apli_params_dialog.h"
#include "app/windows/main/run_import.h"

namespace app {
namespace {

// The main window's command runs this window once Ledgora is found.
[[maybe_unused]] const bool kImportLDQRegistered = [] {
  // The caption is the key that ties window and guard together, so both registrations must use the
  // same text.
  const QString caption = QString::fromUtf8(kImportZLedgora);
  RegisterImportDialog(caption, [](QWidget* owner) {
    return std::unique_ptr<TImportDialog>(new TForm_Import2017LDQ(owner));
  });
  RegisterImportGuard(caption, [](QWidget* owner) { return EnsureLDQProgramFound(owner); });
  return true;
}();

}  // namespace

// Passed to the picker together with the year 2017 to say which forms it should offer.
QStringList LDQImportSymbols() {
  return {QStringLiteral("P28_20"),   QStringLiteral("PIT36_25"), QStringLiteral("P36L_14"),
          QStringLiteral("PIT37_24"), QStringLiteral("PIT38_12"), QStringLiteral("PIT39_8")};
}

bool EnsureLDQProgramFound(QWidget* owner) {
  LocateLDQFolders(2018);
  // The loop does not search again itself. It relies on the folders page, whose OnUse repeats the
  // search, so a wrong folder brings the question back until the user answers no or cancels the
  // options.
  while (!LDQFolders().FormsFound) {
    if (DialogService().MessageBox(
            owner,
            QStringLiteral(u"Program nie odnalazł programu Ledgora.\n\nCzy chcesz samodzielnie "
                           u"wskazać folder z tym programem Ledgora ?"),
            QStringLiteral("Brak programu..."), MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    if (!ShowApliParams(QStringLiteral("TFrame_FoldersParams"), {})) return false;
  }
  return true;
}

TForm_Import2017LDQ::TForm_Import2017LDQ(QWidget* owner) : TForm_Import2017(owner) {
  setObjectName(QStringLiteral("Form_Import2017LDQ"));
  setWindowTitle(QStringLiteral("Import danych z 2017 z programu Ledgora"));
  SetHelpContext(this, 1046);
  l_Ledgora = new QLabel(QStringLiteral("Zeznanie za 2017r. z programu Ledgora"), this);
  l_Ledgora->setObjectName(QStringLiteral("l_Ledgora"));
  // The window's own caption stands over the choice it names, in place of
  // the base window's caption of last year's data file.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    // The base caption is looked up by object name; if it is not found, the new label is still
    // placed in the same cell.
    if (auto* base = findChild<QLabel*>(QStringLiteral("Label1"))) {
      grid->removeWidget(base);
      base->hide();
    }
    grid->addWidget(l_Ledgora, 0, 0, 1, 2);
  }
  l_ZamienDane->setText(QStringLiteral(u"Dane z importowanego wspólnego rozliczenia małżonków"));
  l_ZDanychMal->setText(QStringLiteral(u"Z importowanego wspólnego rozliczenia małżonków"));
  // The edit shows the chosen form's caption; only the picker changes it.
  e_FileName->setReadOnly(true);
  // A null slot drops every connection from that signal to this window. Without this the base
  // window's handlers would run alongside the new ones, and one click would trigger both.
  disconnect(e_FileNameButton, &QToolButton::clicked, this, nullptr);
  disconnect(b_Imp, &QPushButton::clicked, this, nullptr);
  disconnect(e_FileName, &QLineEdit::returnPressed, this, nullptr);
  connect(e_FileNameButton, &QToolButton::clicked, this, [this] { WyborFormularza(); });
  connect(b_Imp, &QPushButton::clicked, this, [this] { b_ImpLDQClick(); });
  connect(e_FileName, &QLineEdit::returnPressed, this, [this] { b_ImpLDQClick(); });
}

TForm_Import2017LDQ::~TForm_Import2017LDQ() = default;

bool TForm_Import2017LDQ::WyborFormularza() {
  auto rec = std::make_unique<TResultWyborFormularzaLDQ>();
  // The previous choice's indexes are copied into the new record, so the picker receives them when
  // it is opened again.
  if (FRec) {
    rec->Index1 = FRec->Index1;
    rec->Index2 = FRec->Index2;
  }
  // Cancelling clears record and text together, so the edit does not show a form that is no longer
  // chosen.
  if (!ChooseLDQFormulList(*rec, 2017, LDQImportSymbols())) {
    FRec.reset();
    e_FileName->clear();
    return false;
  }
  FRec = std::move(rec);
  // Read through FRec, because rec is null after the move.
  e_FileName->setText(FRec->FormulCaption);
  return true;
}

void TForm_Import2017LDQ::b_ImpLDQClick() {
  if (e_FileName->text().isEmpty() || !FRec) {
    DialogService().MessageBox(this, QStringLiteral("Wybierz zeznanie za 2017 rok."),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  accept();
}

bool TForm_Import2017LDQ::CzytajDane2017() {
  // Covers a call made without a choice, since the record is dereferenced below.
  if (!FRec) return false;
  FImportLDQ.NewFormul = c_NewFormul->isChecked();
  if (FImportLDQ.CzytajDaneLDQ(*FRec, LDQFolders().DataDir)) return true;
  // A failure without a text is passed on silently as false; the user sees a message only when the
  // importer supplies one.
  if (!FImportLDQ.ErrorLDQ().isEmpty())
    DialogService().MessageBox(this, FImportLDQ.ErrorLDQ(), QStringLiteral("UWAGA !"),
                               MB_OK | MB_ICONWARNING);
  return false;
}

bool TForm_Import2017LDQ::ImportujZVaxo2017() {
  if (DialogService().ExecDialog(*this) != QDialog::Accepted) return false;
  return CzytajDane2017();
}

void TForm_Import2017LDQ::showEvent(QShowEvent* event) {
  // Not the file choice of last year's import: the form picker, and the
  // window goes when it is cancelled.
  QDialog::showEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  // A window shown again with a form already chosen does not open the picker a second time.
  if (FRec) return;
  // Queued so that the show event finishes first and the picker opens from the event loop, over a
  // window that is already shown. Cancelling it rejects the window, and ImportujZVaxo2017 then
  // returns false.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!WyborFormularza()) reject();
      },
      Qt::QueuedConnection);
}

}  // namespace app
