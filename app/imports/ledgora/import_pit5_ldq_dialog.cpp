/*
 * Reuses the Mosaik import window for PIT-5 forms picked from Ledgora's income book. The
 * constructor gives the base a different importer, adds the two November rows and points the four
 * browse buttons at the form picker. Each picker result is kept in its own Rec member, which
 * b_ImpMosaikClick checks and CzytajDane2017 lends to the importer before the base class reads.
 * The window and its guard are registered under one caption, so Ledgora is looked for before the
 * window opens.
 */
#include "app/imports/ledgora/import_pit5_ldq_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "app/framework/help/help_contexts.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/imports/ledgora/import_ldq_dialog.h"
#include "app/imports/ledgora/ledgora_form_picker.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_income_book.h"
#include "app/windows/main/run_import.h"

namespace app {
namespace {

// The main window's command runs this window once Ledgora is found.
[[maybe_unused]] const bool kImportPIT5zLDQRegistered = [] {
  const QString caption = QString::fromUtf8(kImportPIT5zLDQ);
  RegisterImportDialog(caption, [](QWidget* owner) {
    return std::unique_ptr<TImportDialog>(new TForm_ImportPIT5zLDQ(owner));
  });
  RegisterImportGuard(caption, [](QWidget* owner) { return EnsureLDQProgramFound(owner); });
  return true;
}();

}  // namespace

QStringList LDQBookSymbols() {
  return {QString::fromLatin1(kLDQSymbolPIT5), QString::fromLatin1(kLDQSymbolPIT5L)};
}

// The importer passed to the base must be a TImportPIT5zLDQ, because Book() casts back to that
// type without a check.
TForm_ImportPIT5zLDQ::TForm_ImportPIT5zLDQ(QWidget* owner)
    : TForm_ImportMOSAIK(owner, std::make_unique<TImportPIT5zLDQ>()) {
  setObjectName(QStringLiteral("Form_ImportPIT5zLDQ"));
  setWindowTitle(QStringLiteral(u"PIT-36 / 36L na podstawie \"Księgi dochodów\""));
  SetHelpContext(this, 1047);
  // Must precede the use of DataDir below. If no data folder is found, the importer keeps the one
  // it already has.
  LocateLDQFolders(kLDQIncomeBookYear);
  // The taxpayers' folders are those the form picker lists.
  if (!LDQFolders().DataDir.isEmpty()) Mosaik().LedgoraDataDir = LDQFolders().DataDir;

  // The new rows go into the layout that holds the spouse's label, so this relies on the base
  // window having put that label directly in a QVBoxLayout.
  auto* box = qobject_cast<QVBoxLayout*>(l_FileName_mal->parentWidget()->layout());
  const auto formRow = [&](int at, QLabel*& label, QLineEdit*& edit, QToolButton*& button,
                           const char* name, const QString& caption) {
    QWidget* panel = l_FileName_mal->parentWidget();
    label = new QLabel(caption, panel);
    // The first two characters of the edit's name are replaced: "e_FileNameListopad" gives the
    // label "l_FileNameListopad".
    label->setObjectName(QStringLiteral("l_") + QString::fromLatin1(name).mid(2));
    edit = new QLineEdit(panel);
    edit->setObjectName(QString::fromLatin1(name));
    button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
    button->setText(QStringLiteral("..."));
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    // The label takes position at and the edit's row at + 1, so each call moves whatever stood
    // there down by two.
    box->insertWidget(at, label);
    box->insertLayout(at + 1, row);
  };
  // The order of the two calls matters, since the second looks up the spouse's label after the
  // first has shifted it. If that label stood at 3, it is now at 5 and its December row at 6, so
  // the spouse's November label goes in at 7 and its row at 8.
  formRow(0, l_FileNameListopad, e_FileNameListopad, e_FileNameListopadButton, "e_FileNameListopad",
          QStringLiteral("PIT-5 podatnika za listopad"));
  // The spouse's December edit and its row follow; November comes after.
  formRow(box->indexOf(l_FileName_mal) + 2, l_FileNameListopad_mal, e_FileNameListopad_mal,
          e_FileNameListopad_malButton, "e_FileNameListopad_mal",
          QStringLiteral(u"PIT-5 małżonka za listopad"));
  if (Label1 != nullptr)
    Label1->setText(
        QStringLiteral(u"PIT-5 podatnika wygenerowany z danymi za cały rok (PIT-5 za grudzień)"));
  l_FileName_mal->setText(
      QStringLiteral(u"PIT-5 małżonka wygenerowany z danymi za cały rok (PIT-5 za grudzień)"));
  // The empty UpdateControls of this class is not yet in force while the base constructor runs, so
  // these widgets are enabled explicitly here.
  for (QWidget* w : {static_cast<QWidget*>(l_FileName_mal), static_cast<QWidget*>(e_FileName_mal),
                     static_cast<QWidget*>(e_FileName_malButton)})
    w->setEnabled(true);

  // The forms come from the picker, not from the list of exports.
  const auto browse = [this](QToolButton* button, QLineEdit* edit,
                             std::unique_ptr<TResultWyborFormularzaLDQ>& rec) {
    disconnect(button, &QToolButton::clicked, this, nullptr);
    // rec refers to a member of the window, not to a local, so the reference stays valid for as
    // long as the connection, which ends with the window.
    connect(button, &QToolButton::clicked, this,
            [this, edit, &rec] { WyborFormularza(edit, rec); });
  };
  browse(e_FileNameButton, e_FileName, RecPIT5);
  browse(e_FileNameListopadButton, e_FileNameListopad, RecPIT5Listopad);
  browse(e_FileName_malButton, e_FileName_mal, RecPIT5_mal);
  browse(e_FileNameListopad_malButton, e_FileNameListopad_mal, RecPIT5Listopad_mal);
  for (QLineEdit* edit : {e_FileNameListopad, e_FileNameListopad_mal}) {
    edit->setReadOnly(true);
    connect(edit, &QLineEdit::returnPressed, this, [this] { b_ImpMosaikClick(); });
  }
}

TForm_ImportPIT5zLDQ::~TForm_ImportPIT5zLDQ() = default;

// The downcast holds because the constructor is the only place that supplies the importer, and it
// supplies this type.
TImportPIT5zLDQ& TForm_ImportPIT5zLDQ::Book() { return static_cast<TImportPIT5zLDQ&>(Mosaik()); }

bool TForm_ImportPIT5zLDQ::WyborFormularza(QLineEdit* Edit,
                                           std::unique_ptr<TResultWyborFormularzaLDQ>& Rec) {
  auto rec = std::make_unique<TResultWyborFormularzaLDQ>();
  // The old choice is dropped before the picker opens, so every path that returns false leaves Rec
  // empty.
  Rec.reset();
  if (!ChooseLDQFormulList(*rec, kLDQIncomeBookYear, LDQBookSymbols())) return false;
  Rec = std::move(rec);
  Edit->setText(Rec->FormulCaption);
  return true;
}

// Checks the forms in the order December, then November for the taxpayer, and last the spouse's
// November. The first gap is reported, focus moves to its edit and the window stays open.
void TForm_ImportPIT5zLDQ::b_ImpMosaikClick() {
  // An edit whose picker was cancelled still shows its earlier form, which
  // is no longer chosen: it counts as empty.
  const auto missing = [](const QLineEdit* edit, const auto& rec) {
    return edit->text().isEmpty() || !rec;
  };
  const auto tell = [this](const QString& text, QLineEdit* edit) {
    DialogService().MessageBox(this, text, QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
    edit->setFocus();
  };
  if (missing(e_FileName, RecPIT5)) {
    tell(QStringLiteral(u"Wybierz PIT-5 podatnika za grudzień."), e_FileName);
    return;
  }
  if (missing(e_FileNameListopad, RecPIT5Listopad)) {
    tell(QStringLiteral("Wybierz PIT-5 podatnika za listopad."), e_FileNameListopad);
    return;
  }
  // The spouse is optional: without a December form for the spouse, November is not asked for.
  // With one, November is required as well.
  if (!missing(e_FileName_mal, RecPIT5_mal) && e_FileNameListopad_mal->isEnabled() &&
      missing(e_FileNameListopad_mal, RecPIT5Listopad_mal)) {
    tell(QStringLiteral(u"Wybierz PIT-5 małżonka za listopad."), e_FileNameListopad_mal);
    return;
  }
  accept();
}

// Index 0 is the taxpayer and 1 the spouse, with null where no form was picked. The importer gets
// plain pointers while the window keeps ownership, so the Rec members must not change during the
// read. Both pairs have to be set before the base class starts reading.
bool TForm_ImportPIT5zLDQ::CzytajDane2017() {
  TImportPIT5zLDQ& book = Book();
  book.Grudzien = {RecPIT5.get(), RecPIT5_mal.get()};
  book.Listopad = {RecPIT5Listopad.get(), RecPIT5Listopad_mal.get()};
  return TForm_ImportMOSAIK::CzytajDane2017();
}

bool TForm_ImportPIT5zLDQ::ImportujZVaxo2017() {
  // Ledgora's files are only read: nothing is archived or deleted.
  if (DialogService().ExecDialog(*this) != QDialog::Accepted) return false;
  return CzytajDane2017();
}

// Calls QDialog directly in order to skip the show handling of the windows in between.
void TForm_ImportPIT5zLDQ::showEvent(QShowEvent* event) {
  // Nothing opens by itself: the user picks the forms.
  QDialog::showEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace app
