/*
 * Offers remembered texts while the user types into a line edit or memo, and completes the typed
 * word inline. Keys seen by the event filter queue a custom event, and its handler refilters
 * ListaPodpowiedzi, the words of dictionary FKey, once the control has taken the key. OrgText then
 * holds the text as typed, so walking the list can put entries into the control and Up or Esc can
 * bring the typed text back. FCPosition is the 1-based place where the word being completed
 * starts. Deleting, editing and remembering change the shared DictIni store and then reload the
 * words from it.
 */
#include "app/controls/autocomplete/auto_complement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <string>

#include "app/controls/autocomplete/dict_store.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "shared/polish_text.h"

namespace app {
namespace {

const QEvent::Type kFilterEvent = static_cast<QEvent::Type>(QEvent::User + 1025);

// Any other kind of widget, or null, reads as empty text.
QString TextOf(QWidget* control) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  return QString();
}

void SetTextOf(QWidget* control, const QString& text, int selStart, int selLength) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    // Equal text is not written again, because setting it would drop the undo history. Both
    // setters also clear the modified flag, so it is raised again afterwards for code that asks
    // whether the field was changed.
    if (memo->toPlainText() != text) {
      memo->setPlainText(text);
      memo->document()->setModified(true);
    }
    QTextCursor cursor = memo->textCursor();
    // The anchor goes to the start and the caret to the end of the selection; a length of 0 just
    // places the caret.
    cursor.setPosition(selStart);
    cursor.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    if (edit->text() != text) {
      edit->setText(text);
      edit->setModified(true);
    }
    edit->setSelection(selStart, selLength);
  }
}

}  // namespace

// The window flags and WA_ShowWithoutActivating leave the keyboard focus in the edited control. If
// showing the list took the focus, typing would stop reaching the field.
TFrmAutoC::TFrmAutoC()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont f(QStringLiteral("Verdana"));
  f.setPixelSize(11);
  setFont(f);
  resize(256, 166);
  Lista = new QListWidget(this);
  Lista->setGeometry(rect());
  Lista->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu = new QMenu(this);
  Edytuj = PopupMenu->addAction(QStringLiteral("Edytuj"));
  Usun = PopupMenu->addAction(QStringLiteral("Usuń"));
  connect(Lista, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu->popup(Lista->mapToGlobal(p)); });
}

TAutoComplement::TAutoComplement(QObject* AOwner) : QObject(AOwner), FrmAutoC(new TFrmAutoC) {
  connect(FrmAutoC->Lista, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListClick(FrmAutoC->Lista->row(item)); });
  // A single click puts the entry into the control and leaves the list open; a double click also
  // hands the focus back and closes it.
  connect(FrmAutoC->Lista, &QListWidget::itemDoubleClicked, this, [this] {
    AcceptItem();
    if (FWinControl) FWinControl->setFocus();
    Close();
  });
  connect(FrmAutoC->Edytuj, &QAction::triggered, this, &TAutoComplement::EditSelected);
  connect(FrmAutoC->Usun, &QAction::triggered, this, &TAutoComplement::DeleteSelected);
}

TAutoComplement::~TAutoComplement() {
  // Disconnect closes the list window, so it has to run before the window is deleted. The window
  // has no parent and is owned here.
  Disconnect();
  delete FrmAutoC;
}

bool TAutoComplement::GetEnable() const { return FEnable && AutoDictEnabled(); }

void TAutoComplement::SetKey(const QString& linkSymbol) {
  // The lock is tested on the symbol and again on the dictionary it maps to: "imie2" is off when
  // either "imie2" or "imie1" is locked. An empty FKey is the "no dictionary" state that
  // LoadWords, UpdateControl and RememberText test for.
  FKey = linkSymbol.isEmpty() || IsDictLocked(linkSymbol) ? QString() : MapDictKey(linkSymbol);
  if (!FKey.isEmpty() && IsDictLocked(FKey)) FKey.clear();
  LoadWords();
  UpdateControl();
}

void TAutoComplement::SetControl(QWidget* control) {
  if (control == FWinControl) return;
  // Must run while FWinControl still points to the old control, or the event filter would stay
  // installed on it.
  Disconnect();
  FWinControl = control;
  Connect();
  UpdateControl();
}

void TAutoComplement::SetPositionRel(const QPoint& value) {
  if (value == FPositionRel) return;
  FPositionRel = value;
  UpdateControl();
}

void TAutoComplement::SetLastUse(int value) {
  FLastUse = value;
  // A negative value marks "none" and stays in memory without reaching the store.
  if (value >= 0 && !FKey.isEmpty())
    DictIni().WriteString(QStringLiteral("_LastUse"), FKey, QString::number(value));
}

int TAutoComplement::Add(const QString& S) {
  int index = -1;
  for (int i = 0; i < ListaPodpowiedzi.size(); ++i) {
    if (ListaPodpowiedzi[i].compare(S, Qt::CaseInsensitive) == 0) {
      DictIni().DeleteKey(FKey, ListaPodpowiedzi[i]);
      ListaPodpowiedzi[i] = S;
      index = i;
      break;
    }
  }
  if (index < 0) {
    ListaPodpowiedzi.append(S);
    index = static_cast<int>(ListaPodpowiedzi.size()) - 1;
  }
  // Without a dictionary the text lives in ListaPodpowiedzi alone, until the next LoadWords clears
  // it.
  if (!FKey.isEmpty()) DictIni().WriteString(FKey, S, QString());
  return index;
}

void TAutoComplement::LoadWords() {
  ListaPodpowiedzi.clear();
  FLastUse = -1;
  if (FKey.isEmpty()) return;
  ListaPodpowiedzi = DictIni().ReadSection(FKey);
  // A dictionary with no "_LastUse" entry starts at 0, so its first text is preferred for inline
  // completion. Without a dictionary FLastUse stays -1.
  FLastUse = DictIni().ReadString(QStringLiteral("_LastUse"), FKey, QStringLiteral("0")).toInt();
}

void TAutoComplement::Connect() {
  if (!FWinControl) return;
  FWinControl->installEventFilter(this);
  FCPosition =
      FOneText ? WordStart(1) : WordStart(static_cast<int>(TextOf(FWinControl).size()) + 1);
}

void TAutoComplement::Disconnect() {
  Close();
  if (FWinControl) FWinControl->removeEventFilter(this);
}

// Walks back from n, cut to the text length, to the nearest space and returns the 1-based position
// after it. In "Jan Ko" the space is character 4, so the result is 5 and the word is "Ko"; with no
// space the result is 1.
int TAutoComplement::WordStart(int n) const {
  const QString text = TextOf(FWinControl);
  for (int i = std::min<int>(n, static_cast<int>(text.size())); i >= 1; --i)
    if (text[i - 1] == u' ') return i + 1;
  return 1;
}

// A memo that does not wrap counts as single-line: its entries lose their line breaks and its Up
// and Down keys can open the list.
bool TAutoComplement::IsMultiline(QWidget* control) {
  auto* memo = qobject_cast<QPlainTextEdit*>(control);
  return memo != nullptr && memo->lineWrapMode() != QPlainTextEdit::NoWrap;
}

QString TAutoComplement::RemoveCRLF(const QString& S) {
  QString r = S;
  // The pair is replaced first, so a CR LF break becomes one space and not two.
  r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  r.replace(u'\r', u' ');
  r.replace(u'\n', u' ');
  return r;
}

void TAutoComplement::UpdateControl() {
  // Also called when the key or position changes, so it moves and sizes the window without showing
  // it.
  if (!FWinControl || FWinControl->parentWidget() == nullptr || FKey.isEmpty()) return;
  const QPoint at =
      FWinControl->mapToGlobal(QPoint(FPositionRel.x(), FWinControl->height() + FPositionRel.y()));
  FrmAutoC->move(at);
  FrmAutoC->resize(std::max(50, FWinControl->width()), FrmAutoC->height());
  FrmAutoC->Lista->setGeometry(FrmAutoC->rect());
}

void TAutoComplement::Close() {
  // Hidden is emitted only when a visible list goes away, so repeated calls are harmless to
  // listeners.
  if (FrmAutoC->isVisible()) {
    FrmAutoC->hide();
    emit Hidden();
  }
}

bool TAutoComplement::ListShown() const { return FrmAutoC->isVisible(); }

void TAutoComplement::Filter() {
  if (!GetEnable() || !FWinControl) {
    Close();
    return;
  }
  FCPosition = FOneText ? 1 : WordStart(static_cast<int>(TextOf(FWinControl).size()) + 1);
  OrgText = TextOf(FWinControl);
  // An empty prefix, as after a trailing space, finds nothing and so closes the list.
  const QString prefix = OrgText.mid(FCPosition - 1).toUpper();
  struct Entry {
    QString text;
    int index;
    std::string key;  // the text in UTF-8, as the Polish ordering reads it
  };
  std::vector<Entry> found;
  if (!prefix.isEmpty()) {
    for (int i = 0; i < ListaPodpowiedzi.size(); ++i)
      if (ListaPodpowiedzi[i].left(prefix.size()).toUpper() == prefix)
        found.push_back({ListaPodpowiedzi[i], i, ListaPodpowiedzi[i].toStdString()});
  }
  // The UTF-8 keys are made once per entry, not on each comparison. Texts that compare equal keep
  // their dictionary order.
  std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    return vaxo::AnsiCompareText(a.key, b.key) < 0;
  });
  QListWidget* list = FrmAutoC->Lista;
  list->clear();
  for (const Entry& e : found) {
    auto* item = new QListWidgetItem(e.text, list);
    item->setData(Qt::UserRole, e.index);
  }
  // With no current row the first Down key lands on row 0.
  list->setCurrentRow(-1);
  // A short text with too many hits is not worth a list: 31 matches for "Ko" close it, while 30
  // matches, or 31 for "Kow", show it.
  if (found.empty() || (found.size() > 30 && OrgText.size() < 3)) {
    Close();
    return;
  }
  UpdateControl();
  if (!FrmAutoC->isVisible()) {
    FrmAutoC->show();
    emit Shown();
  }
  // Completion follows a typed character only. After Backspace it would put the deleted letters
  // straight back.
  if (!(AutoFillEnabled() && CharMessage)) return;
  QString candidate = found.front().text;
  // The text used last wins over the alphabetically first one, provided it is among the matches.
  if (FLastUse >= 0 && FLastUse < ListaPodpowiedzi.size()) {
    for (const Entry& e : found)
      if (e.index == FLastUse) candidate = e.text;
  }
  const QString typed = OrgText.mid(FCPosition - 1);
  // The typed letters keep their case and only the rest comes from the entry: "ko" with "Kowalski"
  // gives "kowalski", with the 6 letters after "ko" selected so that the next key replaces them.
  SetControlText(OrgText.left(FCPosition - 1) + typed + candidate.mid(prefix.size()), true);
}

void TAutoComplement::SetControlText(const QString& text, bool selectAdded) {
  const int length = static_cast<int>(text.size());
  if (selectAdded && AutoFillEnabled() && CharMessage) {
    const int start = static_cast<int>(OrgText.size());
    SetTextOf(FWinControl, text, start, length - start);
  } else {
    SetTextOf(FWinControl, text, length, 0);
  }
}

void TAutoComplement::ListClick(int row) {
  if (!FWinControl) return;
  FCPosition = FOneText ? 1 : WordStart(static_cast<int>(TextOf(FWinControl).size()) + 1);
  QListWidget* list = FrmAutoC->Lista;
  if (row < 0 || row >= list->count()) return;
  list->setCurrentRow(row);
  QString entry = list->item(row)->text();
  if (!IsMultiline(FWinControl)) entry = RemoveCRLF(entry);
  // With "Jan Ko" FCPosition is 5, so "Jan " is kept and the entry "Kowalski" gives "Jan
  // Kowalski". In one-text mode the entry replaces everything.
  const QString before = FOneText ? QString() : TextOf(FWinControl).left(FCPosition - 1);
  const QString text = before + entry;
  SetTextOf(FWinControl, text, static_cast<int>(text.size()), 0);
}

void TAutoComplement::AcceptItem() {
  QListWidgetItem* item = FrmAutoC->Lista->currentItem();
  if (item == nullptr || !FWinControl) return;
  QString entry = item->text();
  if (!IsMultiline(FWinControl)) entry = RemoveCRLF(entry);
  SetTextOf(FWinControl, entry, static_cast<int>(entry.size()), 0);
}

bool TAutoComplement::HandleListKey(int key) {
  if (!ListShown() || !FWinControl) return false;
  QListWidget* list = FrmAutoC->Lista;
  switch (key) {
    case Qt::Key_Up:
      // Going up from the first row leaves the list and restores the typed text. With no row
      // current, Up does nothing but is still swallowed.
      if (list->currentRow() == 0) {
        list->setCurrentRow(-1);
        SetTextOf(FWinControl, OrgText, static_cast<int>(OrgText.size()), 0);
      } else if (list->currentRow() > 0) {
        ListClick(list->currentRow() - 1);
      }
      return true;
    case Qt::Key_Down:
      if (list->currentRow() + 1 < list->count()) ListClick(list->currentRow() + 1);
      return true;
    case Qt::Key_Escape:
      if (TextOf(FWinControl) != OrgText)
        SetTextOf(FWinControl, OrgText, static_cast<int>(OrgText.size()), 0);
      FWinControl->setFocus();
      Close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Nothing is copied here, because moving to a row has already written its text into the
      // control.
      Close();
      return true;
    default:
      return false;
  }
}

bool TAutoComplement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != static_cast<QObject*>(FWinControl.data())) return false;
  if (event->type() == QEvent::FocusOut) {
    QWidget* to = QApplication::focusWidget();
    // Focus that moves into the list itself must not close it, or a click on an entry would be
    // lost.
    if (to != FrmAutoC->Lista && to != FWinControl) Close();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Cleared for every key press and set again below for printable characters, so it tells Filter
  // what kind of key came last.
  CharMessage = false;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ListShown()) return HandleListKey(key->key());
      // In a wrapping memo the arrows are left to move the caret between lines.
      if (!IsMultiline(FWinControl)) QueueFilter();
      return false;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ListShown() && HandleListKey(key->key());
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      QueueFilter();
      return false;
    default:
      break;
  }
  // Leaves out control characters such as Tab (9) and the Delete code 127, which carry text but
  // add no visible letter.
  if (!key->text().isEmpty() && key->text()[0] >= u' ' && key->text()[0] != QChar(127)) {
    CharMessage = true;
    QueueFilter();
  }
  return false;
}

// The filter sees a key before the control does, so calling Filter directly would read the old
// text: "w" typed after "Ko" would still search for "Ko".
void TAutoComplement::QueueFilter() {
  if (FilterPending) return;
  FilterPending = true;
  QCoreApplication::postEvent(this, new QEvent(kFilterEvent));
}

void TAutoComplement::customEvent(QEvent* event) {
  if (event->type() != kFilterEvent) return;
  // Cleared before filtering, so a key that arrives during Filter can queue another run.
  FilterPending = false;
  Filter();
}

void TAutoComplement::Refresh() {
  // The selected entry may stand in the control as a preview. The typed text is put back first so
  // that Filter searches for it and not for the entry.
  if (FWinControl) SetTextOf(FWinControl, OrgText, static_cast<int>(OrgText.size()), 0);
  FrmAutoC->Lista->setCurrentRow(-1);
  LoadWords();
  CharMessage = false;
  Filter();
}

void TAutoComplement::DeleteSelected() {
  QListWidgetItem* item = FrmAutoC->Lista->currentItem();
  if (item == nullptr) {
    DialogService().MessageBox(FWinControl, QStringLiteral("Najpierw wskaż pozycję do usunięcia."),
                               QStringLiteral("Uwaga!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  DictIni().DeleteKey(FKey, item->text());
  Refresh();
}

void TAutoComplement::EditSelected() {
  QListWidgetItem* item = FrmAutoC->Lista->currentItem();
  if (item == nullptr) {
    DialogService().MessageBox(FWinControl, QStringLiteral("Najpierw wskaż pozycję do edytowania."),
                               QStringLiteral("Uwaga!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  const QString old = item->text();
  QString edited = old;
  if (!InputQuery(FWinControl, QString(), QStringLiteral("Edytuj:"), edited)) return;
  DictIni().DeleteKey(FKey, old);
  // Writing after the delete puts the edited text at the end of the section. If it equals another
  // entry but for letter case, that entry is overwritten and the two become one.
  DictIni().WriteString(FKey, edited, QString());
  Refresh();
}

void TAutoComplement::RememberText(const QString& text) {
  if (!AutoDictEnabled() || !GetEnable() || FKey.isEmpty()) return;
  TApliParams* params = GetApliParams();
  const QVariant autoSave = params->GetParam(QStringLiteral("AutoSave"));
  if (autoSave.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 &&
      autoSave.toString() != QLatin1String("1"))
    return;
  const int minimum = params->GetParam(QStringLiteral("AutoSaveCount")).toInt();
  // The length must exceed the setting: with 3, "Jan" is skipped and "Anna" is remembered.
  if (text.size() > minimum) {
    SetLastUse(Add(text));
    LoadWords();
  }
}

}  // namespace app
