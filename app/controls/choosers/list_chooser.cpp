/*
 * Shows strings in a dialog with a search box and returns the index of the chosen one in the
 * caller's list. Leading spaces in the strings are tree levels, and a list without them is shown
 * flat. Each row carries its string's index, or -1 for a filler node, so filtering does not
 * disturb the result. Typing restarts a timer that rebuilds the rows, while navigation keys
 * pressed in the search box are passed on to the list. The functions at the end create, fill,
 * place and run the dialog; filling comes before any preselection, which needs the rows.
 */
#include "app/controls/choosers/list_chooser.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {
namespace {

int Depth(const QString& line) {
  int d = 0;
  while (d < line.size() && line[d] == u' ') ++d;
  return d;
}

// The key must already have gone through SearchKey; only the text is normalised here. An empty key
// matches everything.
bool Matches(const QString& key, const QString& text) {
  return key.isEmpty() || SearchKey(text).contains(key);
}

QRect WorkAreaAt(const QPoint& p) {
  const QScreen* screen = QApplication::screenAt(p);
  if (screen == nullptr) screen = QApplication::primaryScreen();
  // The large fallback area practically switches off the edge checks when no screen is known.
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
}

}  // namespace

// Case, spaces and some punctuation do not count in a search: "ul. Polna 5/7" becomes "ULPOLNA57".
QString SearchKey(const QString& text) {
  QString key = text.toUpper();
  for (const QChar c : {u' ', u'"', u',', u'.', u'/', u'`'}) key.remove(c);
  return key;
}

TForm_UniversalListBox::TForm_UniversalListBox(QWidget* AOwner) : TOrvexDialog(AOwner, Qt::Tool) {
  resize(428, 285);
  ListBox = new QListWidget(this);
  TreeView = new QTreeWidget(this);
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(19);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView->hide();
  auto* label = new QLabel(QStringLiteral("&Szukaj"), this);
  e_Szukaj = new QLineEdit(this);
  label->setBuddy(e_Szukaj);
  BitBtn1 = new QPushButton(QStringLiteral("Wybierz"), this);
  BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  Timer1->setSingleShot(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox);
  layout->addWidget(TreeView);
  auto* search = new QHBoxLayout;
  search->addWidget(label);
  search->addWidget(e_Szukaj);
  search->addWidget(BitBtn1);
  search->addWidget(BitBtn2);
  layout->addLayout(search);
  // Each edit restarts the 500 ms interval, so the rows are rebuilt once typing pauses and not per
  // letter. The timer repeats by nature, so its handler stops it.
  connect(e_Szukaj, &QLineEdit::textEdited, Timer1, qOverload<>(&QTimer::start));
  connect(Timer1, &QTimer::timeout, this, [this] {
    Timer1->stop();
    RebuildList();
  });
  connect(ListBox, &QListWidget::itemDoubleClicked, BitBtn1, &QPushButton::click);
  connect(TreeView, &QTreeWidget::itemDoubleClicked, BitBtn1, &QPushButton::click);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Choose(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  e_Szukaj->installEventFilter(this);
  e_Szukaj->setFocus();
}

// Filler nodes of the tree report -1 as well, so choosing one also cancels.
void TForm_UniversalListBox::Choose() {
  // "Wybierz" with nothing selected is a cancel.
  if (SelectIndex() < 0)
    reject();
  else
    accept();
}

void TForm_UniversalListBox::SetStrings(const QStringList* strings) {
  // The strings are copied, so the caller's list need not outlive this call.
  FStrings = strings != nullptr ? *strings : QStringList();
  bool tree = false;
  // One indented line is enough to switch the whole list to the tree.
  for (const QString& s : FStrings) tree = tree || s.startsWith(u' ');
  SetUseTreeView(tree);
  RebuildList();
}

void TForm_UniversalListBox::SetUseTreeView(bool value) {
  FUseTreeView = value;
  TreeView->setVisible(value);
  ListBox->setVisible(!value);
}

void TForm_UniversalListBox::RebuildList() {
  const QString key = SearchKey(e_Szukaj->text());
  if (!FUseTreeView) {
    ListBox->clear();
    for (int i = 0; i < FStrings.size(); ++i) {
      if (!Matches(key, FStrings[i])) continue;
      auto* item = new QListWidgetItem(FStrings[i], ListBox);
      // After filtering, row 0 may hold string 4; SelectIndex reads this value and still answers
      // 4.
      item->setData(Qt::UserRole, i);
    }
    return;
  }
  TreeView->setUpdatesEnabled(false);
  TreeView->clear();
  // Which lines show: a top-level line with its group when any line of the
  // group matches.
  std::vector<bool> shown(FStrings.size(), key.isEmpty());
  if (!key.isEmpty()) {
    for (int start = 0; start < FStrings.size();) {
      int end = start + 1;
      while (end < FStrings.size() && Depth(FStrings[end]) > 0) ++end;
      bool any = false;
      for (int i = start; i < end; ++i) any = any || Matches(key, FStrings[i]);
      for (int i = start; i < end; ++i) shown[i] = any;
      start = end;
    }
  }
  // The node at position k is the latest one at depth k, so the parent of a line of depth d is at
  // position d - 1.
  std::vector<QTreeWidgetItem*> path;
  for (int i = 0; i < FStrings.size(); ++i) {
    if (!shown[i]) continue;
    const int d = Depth(FStrings[i]);
    const QString text = FStrings[i].mid(d);
    std::vector<QTreeWidgetItem*> grown;
    if (d == 0) {
      auto* node = new QTreeWidgetItem(TreeView, QStringList(text));
      node->setData(0, Qt::UserRole, i);
      path.assign(1, node);
      continue;
    }
    // A line may skip levels. After "A" alone, a line of depth 3 gets two "->" nodes between, so
    // that each level of the path has a node.
    while (static_cast<int>(path.size()) < d) {
      QTreeWidgetItem* holder =
          path.empty() ? new QTreeWidgetItem(TreeView, QStringList(QStringLiteral("->")))
                       : new QTreeWidgetItem(path.back(), QStringList(QStringLiteral("->")));
      if (!path.empty()) grown.push_back(path.back());
      holder->setData(0, Qt::UserRole, -1);
      path.push_back(holder);
    }
    // Drops deeper nodes left from earlier lines: with A, B and C on the path, a line of depth 1
    // leaves A as its parent. The tree still owns the dropped nodes.
    path.resize(d);
    auto* node = new QTreeWidgetItem(path.back(), QStringList(text));
    node->setData(0, Qt::UserRole, i);
    grown.push_back(path.back());
    path.push_back(node);
    // During a search the way down to each match is opened; without one the tree stays folded.
    if (!key.isEmpty() && Matches(key, FStrings[i]))
      for (QTreeWidgetItem* g : grown) {
        g->setExpanded(true);
        for (QTreeWidgetItem* up = g->parent(); up != nullptr; up = up->parent())
          up->setExpanded(true);
      }
  }
  TreeView->setUpdatesEnabled(true);
}

int TForm_UniversalListBox::SelectIndex() const {
  if (FUseTreeView) {
    QTreeWidgetItem* item = TreeView->currentItem();
    // A current item can exist without being selected, for example after it was deselected, so
    // both are required.
    return item != nullptr && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : -1;
  }
  QListWidgetItem* item = ListBox->currentItem();
  return item != nullptr && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

void TForm_UniversalListBox::SetSelectIndex(int index) {
  if (FUseTreeView) {
    // Counts nodes from the top, children after their parent and folded ones included. The
    // position equals the string's index while no search is active and the tree has no "->" nodes.
    QTreeWidgetItemIterator it(TreeView);
    for (int n = 0; *it != nullptr; ++it, ++n)
      if (n == index) TreeView->setCurrentItem(*it);
  } else {
    ListBox->setCurrentRow(index);
  }
}

QString TForm_UniversalListBox::SelectString() const {
  if (FUseTreeView) {
    QTreeWidgetItem* item = TreeView->currentItem();
    return item != nullptr && item->isSelected() ? item->text(0) : QString();
  }
  QListWidgetItem* item = ListBox->currentItem();
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

void TForm_UniversalListBox::SetSelectString(const QString& text) {
  // Outer spaces and case are ignored, so "nowak" finds the indented line "  Nowak". The first
  // equal string wins, and if a search hides it the selection stays as it was.
  const QString wanted = text.trimmed().toUpper();
  int k = -1;
  for (int i = 0; i < FStrings.size() && k < 0; ++i)
    if (FStrings[i].trimmed().toUpper() == wanted) k = i;
  if (k < 0) return;
  if (FUseTreeView) {
    for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == k) {
        TreeView->setCurrentItem(*it);
        return;
      }
  } else {
    for (int r = 0; r < ListBox->count(); ++r)
      if (ListBox->item(r)->data(Qt::UserRole).toInt() == k) {
        ListBox->setCurrentRow(r);
        return;
      }
  }
}

bool TForm_UniversalListBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != e_Szukaj || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool keypad = key->modifiers() & Qt::KeypadModifier;
  // These keys come before the modifier test below, which would otherwise leave Ctrl+Enter to the
  // search box.
  if (FUseTreeView && TreeView->currentItem() != nullptr) {
    QTreeWidgetItem* item = TreeView->currentItem();
    if (key->key() == Qt::Key_Insert || (keypad && key->key() == Qt::Key_Plus) ||
        ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & Qt::ControlModifier))) {
      TreeView->expandRecursively(TreeView->indexFromItem(item));
      return true;
    }
    if (keypad && key->key() == Qt::Key_Minus) {
      std::function<void(QTreeWidgetItem*)> collapse = [&](QTreeWidgetItem* node) {
        // Children are folded before their parent, so opening the node again shows one level.
        for (int i = 0; i < node->childCount(); ++i) collapse(node->child(i));
        node->setExpanded(false);
      };
      collapse(item);
      return true;
    }
  }
  // Combinations such as Shift+Home stay with the search box, where they edit or select text. The
  // keypad flag is not tested, so keypad arrows still move the list.
  if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      QWidget* list = FUseTreeView ? static_cast<QWidget*>(TreeView) : ListBox;
      // The event queue takes ownership and deletes the event later, so a new one is allocated;
      // the received event belongs to its sender.
      QCoreApplication::postEvent(list,
                                  new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      BitBtn1->click();
      return true;
    default:
      return false;
  }
}

namespace {

// Takes over the dialog, which is freed on return, so the text and index are read before that. On
// cancel the caller's text is left alone.
int RunListChooser(std::unique_ptr<TForm_UniversalListBox> dialog, QString* text) {
  if (DialogService().ExecDialog(*dialog) != QDialog::Accepted) return -1;
  if (text != nullptr) *text = dialog->SelectString();
  return dialog->SelectIndex();
}

void PlaceAt(QWidget* dialog, QPoint at, const QPoint& cursor) {
  const QRect area = WorkAreaAt(cursor);
  // With the cursor at y 1000, a dialog 285 high and a work area ending at 1040, the dialog moves
  // above the cursor to 715. The limit of 0 comes after, so a tall dialog does not start above the
  // top.
  if (at.y() + dialog->height() > area.bottom() + 1) at.setY(cursor.y() - dialog->height());
  at.setY(std::max(0, at.y()));
  if (at.x() + dialog->width() > area.right() + 1) at.setX(area.right() + 1 - dialog->width());
  at.setX(std::max(0, at.x()));
  dialog->move(at);
}

// Null when no window of the program is active; the dialog then has no owner.
QWidget* ActiveOwner() { return QApplication::activeWindow(); }

}  // namespace

int SelectFromList(const QString& caption, const QStringList* strings) {
  if (strings == nullptr) return -1;
  auto dialog = std::make_unique<TForm_UniversalListBox>(ActiveOwner());
  dialog->setWindowTitle(caption);
  dialog->SetStrings(strings);
  dialog->NoExpose = true;
  const QPoint cursor = QCursor::pos();
  // The offset opens the dialog with the pointer already inside it.
  PlaceAt(dialog.get(), QPoint(cursor.x() - 50, cursor.y() - 10), cursor);
  return RunListChooser(std::move(dialog), nullptr);
}

int SelectStringFromList(const QString& caption, const QStringList* strings, QString& text) {
  if (strings == nullptr) return -1;
  auto dialog = std::make_unique<TForm_UniversalListBox>(ActiveOwner());
  dialog->setWindowTitle(caption);
  dialog->SetStrings(strings);
  dialog->NoExpose = true;
  const QPoint cursor = QCursor::pos();
  PlaceAt(dialog.get(), QPoint(cursor.x() - 20, cursor.y()), cursor);
  // An empty text would match a blank line, so it preselects nothing.
  if (!text.isEmpty()) dialog->SetSelectString(text);
  return RunListChooser(std::move(dialog), &text);
}

int SelectFromListAt(QWidget* control, const QString& caption, const QStringList& strings,
                     int index, QString& text) {
  // Without a control the dialog opens at the cursor, and index is not used.
  if (control == nullptr) return SelectStringFromList(caption, &strings, text);
  auto dialog = std::make_unique<TForm_UniversalListBox>(control->window());
  dialog->setWindowTitle(caption);
  dialog->SetStrings(&strings);
  dialog->NoExpose = true;
  QPoint at = control->mapToGlobal(QPoint(0, control->height()));
  const QRect area = WorkAreaAt(at);
  // Lacking room below, the dialog goes above the control: at y 900, with a control of 25 and a
  // dialog of 285, it starts at 590.
  if (at.y() + dialog->height() > area.bottom() + 1)
    at.setY(at.y() - control->height() - dialog->height());
  if (at.x() + dialog->width() > area.right() + 1) at.setX(area.right() + 1 - dialog->width());
  dialog->move(at);
  try {
    // A given index takes precedence over the text, which is tried when the index is negative.
    if (index >= 0)
      dialog->SetSelectIndex(index);
    else if (!text.isEmpty())
      dialog->SetSelectString(text);
  } catch (...) {
    // A preselection that fails leaves the list unselected.
  }
  return RunListChooser(std::move(dialog), &text);
}

}  // namespace app
