/*
 * Shows one note at a time in a memo and writes it back to the document or field it came from. The
 * target is held in two members: a field pointer, and a flag for all notes that counts only when
 * the pointer is null; with neither, the target is the document itself. Choosing an entry stores
 * the old note, switches the target and then loads the new one, and that order must be kept
 * because storing uses the current target. A modified flag decides whether anything is stored and
 * whether closing asks a question.
 */
#include "app/windows/document/aids/notes_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/windows/document/aids/aid_placement.h"

namespace app {

namespace {

// The two fixed entries take list positions 0 and 1 in this order; the index arithmetic in
// EntryField, EntryOf and EntryHasNote depends on it.
const QString kAllNotes = QStringLiteral("Wszystkie notatki");
const QString kDocumentNote = QStringLiteral("Do dokumentu");

}  // namespace

TForm_Notes::TForm_Notes(QWidget* AOwner) : TOrvexDialog(AOwner, Qt::Tool) {
  setWindowTitle(QStringLiteral("Notatka"));
  resize(361, 321);
  setMinimumSize(350, 160);
  KeepAidPlacement(this, QStringLiteral("NotesForm"), false);
  auto* p_Top = new QWidget(this);
  p_Top->setFixedHeight(25);
  l_Field = new QLabel(QStringLiteral("Notatka do:"), p_Top);
  l_Fields = new QComboBox(p_Top);
  l_Fields->setObjectName(QStringLiteral("l_Fields"));
  l_Fields->setMaxVisibleItems(20);
  auto* top = new QHBoxLayout(p_Top);
  top->setContentsMargins(2, 0, 2, 0);
  top->addWidget(l_Field);
  top->addWidget(l_Fields, 1);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  // Lets eventFilter see key presses before the memo handles them.
  Memo->installEventFilter(this);
  auto* p_Bottom = new QWidget(this);
  p_Bottom->setFixedHeight(31);
  OKBtn = new QPushButton(QStringLiteral("&Zapamiętaj"), p_Bottom);
  CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), p_Bottom);
  b_zeruj = new QPushButton(QStringLiteral("&Wyczyść"), p_Bottom);
  auto* bottom = new QHBoxLayout(p_Bottom);
  bottom->setContentsMargins(2, 0, 2, 0);
  bottom->addWidget(OKBtn);
  bottom->addWidget(CancelBtn);
  bottom->addWidget(b_zeruj);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(p_Top);
  layout->addWidget(Memo, 1);
  layout->addWidget(p_Bottom);

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(b_zeruj, &QPushButton::clicked, this, [this] { b_zerujClick(); });
  // The activated signal comes from a user's choice only, so LoadNote can set the current index
  // without starting another switch.
  connect(l_Fields, qOverload<int>(&QComboBox::activated), this, [this](int) { l_FieldsClick(); });
  connect(Memo, &QPlainTextEdit::textChanged, this, [this] {
    if (FLoading) return;
    FMemoModified = true;
    b_zeruj->setEnabled(!Memo->toPlainText().isEmpty() && !Memo->isReadOnly());
  });
  UpdateState();
}

// --- the list of targets -----------------------------------------------------

void TForm_Notes::FillFieldList() {
  const QSignalBlocker block(l_Fields);
  l_Fields->clear();
  FEntries.clear();
  l_Fields->addItem(kAllNotes);
  l_Fields->addItem(kDocumentNote);
  if (FFormulData != nullptr) {
    QStringList names;
    // Both lists must run in step, since list item i + 2 is taken to be the field FEntries[i].
    FFormulData->GetFieldList(names, FEntries);
    l_Fields->addItems(names);
  }
  RefreshEntryMarks();
}

TFormulField* TForm_Notes::EntryField(int index) const {
  // Item 2 is FEntries[0]. The two fixed entries, -1 and positions past the end give null, which
  // callers read as "no field".
  if (index < 2 || index - 2 >= static_cast<int>(FEntries.size())) return nullptr;
  return FEntries[static_cast<std::size_t>(index - 2)];
}

int TForm_Notes::EntryOf(const TFormulField* field) const {
  if (field == nullptr) return FAllNote ? 0 : 1;
  for (std::size_t i = 0; i < FEntries.size(); ++i)
    if (FEntries[i] == field) return static_cast<int>(i) + 2;
  // A field that is not in the list; as a current index, -1 leaves the combo box with nothing
  // selected.
  return -1;
}

bool TForm_Notes::EntryHasNote(int index) const {
  if (index == 1) return FFormulData != nullptr && !FFormulData->Note().isEmpty();
  // Entry 0 has no field behind it, so the list of all notes is never marked.
  const TFormulField* f = EntryField(index);
  return f != nullptr && !f->Note().isEmpty();
}

void TForm_Notes::RefreshEntryMarks() {
  QFont plain = l_Fields->font();
  QFont marked = plain;
  marked.setBold(true);
  marked.setUnderline(true);
  for (int i = 0; i < l_Fields->count(); ++i) {
    const bool note = EntryHasNote(i);
    l_Fields->setItemData(i, note ? marked : plain, Qt::FontRole);
    // Both roles are rewritten for each entry, so a mark disappears once its note is emptied; an
    // empty QVariant restores the normal colour.
    l_Fields->setItemData(i, note ? QVariant(QColor(0x80, 0, 0)) : QVariant(), Qt::ForegroundRole);
  }
}

// --- properties --------------------------------------------------------------

void TForm_Notes::SetFormulData(TFormulData* Value) {
  if (Value == FFormulData) return;
  FFormulData = Value;
  // Field pointers belong to the previous document, so this one is dropped along with the old
  // FEntries, which FillFieldList replaces.
  FField = nullptr;
  FillFieldList();
}

void TForm_Notes::SetField(TFormulField* Value) {
  // First is false until the first call, so that call loads the memo even for a null field, which
  // equals the initial FField. Later calls with the same target do nothing and keep the text being
  // typed.
  if (Value == FField && First) return;
  // Must run before FField changes, because SaveNote writes to the current FField.
  SaveNote();
  First = true;
  FField = Value;
  LoadNote();
  UpdateState();
}

void TForm_Notes::SetAllNote(bool Value) {
  // Changes only the flag and the locking; the caller has to load the memo, as l_FieldsClick does.
  FAllNote = Value;
  UpdateState();
}

void TForm_Notes::SetReadOnly(bool Value) {
  FReadOnly = Value;
  UpdateState();
}

void TForm_Notes::UpdateState() {
  // The combined text of all notes has no single target to be stored in, so it is locked like a
  // read-only document.
  const bool locked = FAllNote || FReadOnly;
  Memo->setReadOnly(locked);
  b_zeruj->setEnabled(!locked);
}

bool TForm_Notes::MemoModified() const { return FMemoModified; }

void TForm_Notes::SetMemoModified(bool v) { FMemoModified = v; }

// --- the memo ----------------------------------------------------------------

void TForm_Notes::LoadNote() {
  // setPlainText emits textChanged; without this flag, loading would count as an edit by the user.
  FLoading = true;
  QString text;
  // A field takes precedence over FAllNote, which matters only when no field is set.
  if (FField != nullptr) {
    text = FField->Note();
  } else if (FAllNote) {
    QStringList pieces;
    if (FFormulData != nullptr && !FFormulData->Note().isEmpty())
      pieces.append(kDocumentNote + QStringLiteral(": ") + FFormulData->Note());
    for (const TFormulField* f : FEntries)
      if (!f->Note().isEmpty())
        pieces.append(QStringLiteral("Do poz. %1: ").arg(f->LongSymbol()) + f->Note());
    text = pieces.join(u'\n');
  } else if (FFormulData != nullptr) {
    text = FFormulData->Note();
  }
  // Notes are stored with CR LF line ends while the memo works with LF alone; SaveNote converts
  // back.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo->setPlainText(text);
  SetMemoModified(false);
  FLoading = false;
  const QSignalBlocker block(l_Fields);
  l_Fields->setCurrentIndex(FField != nullptr ? EntryOf(FField) : (FAllNote ? 0 : 1));
}

void TForm_Notes::SaveNote() {
  if (!MemoModified()) return;
  QString text = Memo->toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  // With all notes shown and no field, neither branch applies, so the joined text never overwrites
  // the document's note.
  if (FField != nullptr)
    FField->SetNote(text);
  else if (FFormulData != nullptr && !FAllNote)
    FFormulData->SetNote(text);
  SetMemoModified(false);
  // The stored text may have given the target its first note or emptied it, so the marks are set
  // again.
  RefreshEntryMarks();
}

void TForm_Notes::l_FieldsClick() {
  const int index = l_Fields->currentIndex();
  if (index < 0) return;
  // What was typed goes to the target it was typed for before another
  // entry is shown, also when the next one is the list of all notes.
  SaveNote();
  // Set before SetField, whose LoadNote reads this flag to choose between the document's note and
  // the joined text.
  SetAllNote(index == 0);
  SetField(EntryField(index));
  // Moving between entries 0 and 1 keeps the field null, so SetField returns early and the memo
  // has to be loaded here.
  if (EntryField(index) == nullptr) LoadNote();
}

// --- buttons and closing -----------------------------------------------------

void TForm_Notes::OKBtnClick() {
  SaveNote();
  accept();
}

void TForm_Notes::CancelBtnClick() {
  // Dropping the flag discards the edit, and calling the base reject directly skips the question
  // in FormCloseQuery.
  SetMemoModified(false);
  QDialog::reject();
}

void TForm_Notes::b_zerujClick() {
  Memo->clear();
  // Set by hand so that clearing counts as a change even if the memo emits no signal. The target
  // keeps its note until SaveNote runs.
  SetMemoModified(true);
}

bool TForm_Notes::FormCloseQuery() {
  if (!MemoModified()) return true;
  // The third button is the default, so a hasty Enter cancels closing instead of deciding about
  // the note.
  const int answer = DialogService().MessageBox(
      this, QStringLiteral("Czy zapisać zmienioną notatkę ?"), QStringLiteral("Uwaga !"),
      MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) SaveNote();
  return true;
}

void TForm_Notes::reject() {
  if (FormCloseQuery()) QDialog::reject();
}

void TForm_Notes::closeEvent(QCloseEvent* event) {
  // OKBtnClick has stored the note before the result becomes Accepted, so nothing needs asking
  // then.
  if (result() == QDialog::Accepted || FormCloseQuery()) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}

bool TForm_Notes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool escOrEnter =
        key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // With FReadOnly excluded, the memo is locked only because all notes are shown, and the hint
    // explains how to edit. Keys without text, such as arrows, pass through, so the text can still
    // be scrolled.
    if (Memo->isReadOnly() && !FReadOnly && !escOrEnter && !key->text().isEmpty()) {
      DialogService().MessageBox(this,
                                 QStringLiteral("Aby edytować notatkę w \"Notatka do\" wybierz "
                                                "konkretne pole lub cały formularz."),
                                 QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace app
