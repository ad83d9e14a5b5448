/*
 * Shows two searchable lists, the taxpayers of the older edition and the forms saved for the
 * selected one. Typing or clicking restarts a short timer, and its timeout rebuilds the list
 * concerned: LoadFormuls reads a taxpayer's forms, RefillFormuls only filters those already read.
 * Rows of lb_Podat match FPodat and rows of lb_Formul match FShown, which is how a selected row
 * turns back into an entry. ChooseLDQFormulList restores the earlier taxpayer, runs the dialog and
 * fills the result after OK.
 */
#include "app/imports/ledgora/ledgora_form_picker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/text_routines.h"
#include "app/imports/ledgora/ledgora_taxpayer_picker.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString kLdqFormPickerWarning = QStringLiteral("Uwaga !");

bool LdqFormPickerMovesList(const QKeyEvent* key) {
  // With Shift, Ctrl or Alt the key stays with the search edit, so Shift+Home still selects text
  // there.
  if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
  const int k = key->key();
  return k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_End || k == Qt::Key_Home ||
         k == Qt::Key_Up || k == Qt::Key_Down;
}

}  // namespace

TForm_PodatFormulList::TForm_PodatFormulList(QWidget* owner, int Year, const QStringList& Symbols)
    : QDialog(owner), FYear(Year), FSymbols(Symbols) {
  setObjectName(QStringLiteral("Form_PodatFormulList"));
  setWindowTitle(QStringLiteral(u"Wybór formularza z Ledgora"));
  auto* layout = new QVBoxLayout(this);
  auto* l1 = new QLabel(QStringLiteral("Szukaj podatnika"), this);
  e_SzukajPodat = new QLineEdit(this);
  e_SzukajPodat->setObjectName(QStringLiteral("e_SzukajPodat"));
  lb_Podat = new QListWidget(this);
  lb_Podat->setObjectName(QStringLiteral("lb_Podat"));
  auto* l2 = new QLabel(QStringLiteral("&Szukaj formularz"), this);
  e_SzukajFormul = new QLineEdit(this);
  e_SzukajFormul->setObjectName(QStringLiteral("e_SzukajFormul"));
  l2->setBuddy(e_SzukajFormul);
  lb_Formul = new QListWidget(this);
  lb_Formul->setObjectName(QStringLiteral("lb_Formul"));
  for (QWidget* w : {static_cast<QWidget*>(l1), static_cast<QWidget*>(e_SzukajPodat),
                     static_cast<QWidget*>(lb_Podat), static_cast<QWidget*>(l2),
                     static_cast<QWidget*>(e_SzukajFormul), static_cast<QWidget*>(lb_Formul)})
    layout->addWidget(w);
  auto* buttons = new QHBoxLayout;
  b_OK = new QPushButton(QStringLiteral("OK"), this);
  b_OK->setObjectName(QStringLiteral("b_OK"));
  b_OK->setDefault(true);
  b_Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  b_Zamknij->setObjectName(QStringLiteral("b_Zamknij"));
  buttons->addStretch();
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Zamknij);
  layout->addLayout(buttons);

  // Starting a running QTimer restarts it, so a burst of typing leads to one refill, counted from
  // the last key.
  const auto timer = [this](int ms) {
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
  };
  t_Podat = timer(500);
  t_LoadFormul = timer(250);
  t_Formul = timer(500);
  connect(t_Podat, &QTimer::timeout, this, [this] { RefillPodat(); });
  connect(t_LoadFormul, &QTimer::timeout, this, [this] { LoadFormuls(); });
  connect(t_Formul, &QTimer::timeout, this, [this] { RefillFormuls(); });
  connect(e_SzukajPodat, &QLineEdit::textEdited, t_Podat, qOverload<>(&QTimer::start));
  connect(e_SzukajFormul, &QLineEdit::textEdited, t_Formul, qOverload<>(&QTimer::start));
  connect(lb_Podat, &QListWidget::itemClicked, t_LoadFormul, qOverload<>(&QTimer::start));
  connect(lb_Formul, &QListWidget::itemDoubleClicked, this, [this] { b_OKClick(); });
  connect(b_OK, &QPushButton::clicked, this, [this] { b_OKClick(); });
  connect(b_Zamknij, &QPushButton::clicked, this, &QDialog::reject);
  e_SzukajPodat->installEventFilter(this);
  e_SzukajFormul->installEventFilter(this);
  // Filled at once, so that a caller can select a row before the dialog is shown.
  RefillPodat();
}

bool TForm_PodatFormulList::Failed(const std::exception& e) {
  DialogService().MessageBox(this, QString::fromUtf8(e.what()), kLdqFormPickerWarning,
                             MB_OK | MB_ICONERROR);
  return false;
}

void TForm_PodatFormulList::RefillPodat() {
  // Read before FPodat is emptied, since ChosenPodat uses the list row as an index into it.
  const QString chosen = ChosenPodat().Id;
  FPodat.clear();
  try {
    // The search sees the entry's number and the caption after its first space: "12 Firma" gives
    // "Firma". Without a space indexOf returns -1 and the whole caption is used.
    for (const TLDQListEntry& e : LDQOldTaxpayers(LDQFolders().DataDir, true))
      if (LDQSearchMatches(LDQEntryNumber(e.Id), e.Caption.mid(e.Caption.indexOf(u' ') + 1),
                           e_SzukajPodat->text()))
        FPodat.append(e);
  } catch (const vaxo::Exception& e) {
    // After the message the dialog goes on with the entries gathered so far.
    Failed(e);
  }
  lb_Podat->clear();
  for (const TLDQListEntry& e : FPodat) lb_Podat->addItem(e.Caption);
  // Keeps the selection if the taxpayer is still listed. His forms need no new read, as they
  // depend on his id and not on the search.
  SelectPodat(chosen);
}

void TForm_PodatFormulList::SelectPodat(const QString& Id) {
  for (int i = 0; i < FPodat.size(); ++i)
    if (!Id.isEmpty() && FPodat[i].Id == Id) lb_Podat->setCurrentRow(i);
}

TLDQListEntry TForm_PodatFormulList::ChosenPodat() const {
  // A current row alone is not enough, the item must also be selected; otherwise an entry with an
  // empty id means no choice.
  const int row = lb_Podat->currentRow();
  return row >= 0 && row < FPodat.size() && lb_Podat->currentItem()->isSelected() ? FPodat[row]
                                                                                  : TLDQListEntry();
}

void TForm_PodatFormulList::LoadFormuls() {
  const TLDQListEntry podat = ChosenPodat();
  FFormuls.clear();
  // Remembers whose forms are loaded, even when there are none or the read fails; ChosenFormul
  // compares it with the selected taxpayer.
  FFormulsOf = podat.Id;
  if (!podat.Id.isEmpty()) {
    try {
      // No separator is added between DataDir and the id, so DataDir must end with one itself.
      FFormuls = LDQTaxpayerForms(LDQFolders().DataDir + podat.Id + u'/', FYear, FSymbols);
    } catch (const vaxo::Exception& e) {
      Failed(e);
    }
  }
  RefillFormuls();
}

void TForm_PodatFormulList::RefillFormuls() {
  // Both sides go through IniUpper, so case does not matter; an empty search lets every form
  // through.
  const QString search = IniUpper(e_SzukajFormul->text());
  FShown.clear();
  for (const TLDQSavedForm& f : FFormuls)
    if (IniUpper(GetValuePart(f.Line)).contains(search)) FShown.append(f);
  // The form selection is not restored here, so after a new filter the user has to pick a form
  // again.
  lb_Formul->clear();
  for (const TLDQSavedForm& f : FShown) lb_Formul->addItem(GetValuePart(f.Line));
}

TLDQSavedForm TForm_PodatFormulList::ChosenFormul() const {
  const int row = lb_Formul->currentRow();
  // For 250 ms after a click on another taxpayer the old forms are still listed. Counting them as
  // no choice keeps OK from pairing one taxpayer with another's form.
  if (FFormulsOf != ChosenPodat().Id) return {};
  return row >= 0 && row < FShown.size() && lb_Formul->currentItem()->isSelected()
             ? FShown[row]
             : TLDQSavedForm();
}

void TForm_PodatFormulList::b_OKClick() {
  if (ChosenPodat().Id.isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Nie wybrano podatnika."),
                               kLdqFormPickerWarning, MB_OK | MB_ICONERROR);
    return;
  }
  if (ChosenFormul().Line.isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Nie wybrano formularza."),
                               kLdqFormPickerWarning, MB_OK | MB_ICONERROR);
    return;
  }
  accept();
}

void TForm_PodatFormulList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A lone taxpayer is selected for the user unless the caller has already set a row. Setting the
  // row in code emits no itemClicked, so the forms are loaded directly.
  if (FPodat.size() == 1 && lb_Podat->currentRow() < 0) {
    lb_Podat->setCurrentRow(0);
    LoadFormuls();
  }
  if (!FShown.isEmpty() && !ChosenPodat().Id.isEmpty()) e_SzukajFormul->setFocus();
}

bool TForm_PodatFormulList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QListWidget* list = watched == e_SzukajPodat    ? lb_Podat
                        : watched == e_SzukajFormul ? lb_Formul
                                                    : nullptr;
    if (list != nullptr && LdqFormPickerMovesList(key)) {
      // The list gets its own copy of the key, and returning true keeps the edit from moving its
      // cursor as well.
      QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
      QCoreApplication::sendEvent(list, &copy);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool ChooseLDQFormulList(TResultWyborFormularzaLDQ& Result, int Year, const QStringList& Symbols) {
  TForm_PodatFormulList form(nullptr, Year, Symbols);
  if (Result.Index1 >= 0 && Result.Index1 < form.lb_Podat->count())
    form.lb_Podat->setCurrentRow(Result.Index1);
  // Comes after the stored row and overrides it when the last taxpayer is listed; otherwise the
  // row stands as the fallback.
  form.SelectPodat(LDQLastTaxpayer());
  if (!form.ChosenPodat().Id.isEmpty()) form.LoadFormuls();
  if (DialogService().ExecDialog(form) != QDialog::Accepted) return false;
  // The dialog is a local object, so its lists can still be read after it closes. A cancelled
  // dialog leaves the result untouched.
  const TLDQListEntry podat = form.ChosenPodat();
  LDQTakeFormChoice(Result, LDQFolders().DataDir, podat.Id, form.ChosenFormul());
  Result.Caption = podat.Caption;
  // Rows count within the list as filtered at OK; the id saved below finds the taxpayer whatever
  // the filter was.
  Result.Index1 = form.lb_Podat->currentRow();
  Result.Index2 = form.lb_Formul->currentRow();
  LDQLastTaxpayer() = podat.Id;
  return true;
}

}  // namespace app
