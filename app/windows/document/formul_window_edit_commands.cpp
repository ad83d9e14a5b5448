// The text commands of the document window's "&Edycja" menu, which act on
// the focused text edit (the editor of a position, the field box), and the
// page views' context menu that offers them with the document's commands.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/menus/menu_accelerators.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

enum TTextCommand { tc_Undo, tc_Cut, tc_Copy, tc_Paste, tc_Delete, tc_SelectAll };

// One text command of the menu. Caption may hold Polish letters and is read as UTF-8, while Name
// is plain ASCII and serves as the object name.
struct TTextItem {
  TTextCommand Command;
  const char* Caption;
  const char* Name;
  // The desktop's key shown beside the item; none where the window gives
  // that key to another command (Ctrl+A opens the adding machine).
  QKeySequence::StandardKey Key;
};

// The order matters twice: it is the order in the menu, and UpdateTextEditItems takes entry i for
// the command of FTextEditItems[i].
const TTextItem kTextItems[] = {
    {tc_Undo, "Cofnij", "EditUndo", QKeySequence::Undo},
    {tc_Cut, "Wytnij", "EditCut", QKeySequence::Cut},
    {tc_Copy, "Kopiuj", "EditCopy", QKeySequence::Copy},
    {tc_Paste, "Wklej", "EditPaste", QKeySequence::Paste},
    {tc_Delete, "Usuń", "EditDelete", QKeySequence::UnknownKey},
    {tc_SelectAll, "Zaznacz wszystko", "EditSelectAll", QKeySequence::UnknownKey},
};

// What the commands need of a text edit, whichever kind it is.
struct TTextState {
  // The defaults describe no edit at all: StateOf returns them unchanged for null and for widgets
  // of other kinds.
  bool CanUndo = false;
  bool HasSelection = false;
  bool HasText = false;
  bool ReadOnly = false;
};

TTextState StateOf(QWidget* w) {
  TTextState s;
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    s.CanUndo = line->isUndoAvailable();
    s.HasSelection = line->hasSelectedText();
    s.HasText = !line->text().isEmpty();
    s.ReadOnly = line->isReadOnly();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    s.CanUndo = plain->document()->isUndoAvailable();
    s.HasSelection = plain->textCursor().hasSelection();
    s.HasText = !plain->document()->isEmpty();
    s.ReadOnly = plain->isReadOnly();
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    s.CanUndo = rich->document()->isUndoAvailable();
    s.HasSelection = rich->textCursor().hasSelection();
    s.HasText = !rich->document()->isEmpty();
    s.ReadOnly = rich->isReadOnly();
  }
  return s;
}

// QPlainTextEdit and QTextEdit share these method names but no base class that declares them,
// hence a template.
template <typename Edit>
void RunOnDocumentEdit(Edit* e, TTextCommand c) {
  switch (c) {
    case tc_Undo:
      e->undo();
      break;
    case tc_Cut:
      e->cut();
      break;
    case tc_Copy:
      e->copy();
      break;
    case tc_Paste:
      e->paste();
      break;
    case tc_Delete: {
      // textCursor() returns a copy. Removing through it changes the document, but the widget
      // takes over the cursor only when it is set back.
      QTextCursor cursor = e->textCursor();
      cursor.removeSelectedText();
      e->setTextCursor(cursor);
      break;
    }
    case tc_SelectAll:
      e->selectAll();
      break;
  }
}

void Run(QWidget* w, TTextCommand c) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    switch (c) {
      case tc_Undo:
        line->undo();
        break;
      case tc_Cut:
        line->cut();
        break;
      case tc_Copy:
        line->copy();
        break;
      case tc_Paste:
        line->paste();
        break;
      case tc_Delete:
        // del() removes the selection or, without one, the character after the cursor; the menu
        // item is enabled only when there is a selection.
        line->del();
        break;
      case tc_SelectAll:
        line->selectAll();
        break;
    }
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    RunOnDocumentEdit(plain, c);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    RunOnDocumentEdit(rich, c);
  }
}

bool Changes(TTextCommand c) { return c == tc_Cut || c == tc_Paste || c == tc_Delete; }

}  // namespace

void TFrame_FormulWindow::BuildTextEditItems(QMenu* edit) {
  // The text commands go in front of the item that was first, with a separator after them. In an
  // empty menu first is null and Qt appends instead. A second call would add the items again and
  // break the match between FTextEditItems and kTextItems.
  QAction* first = edit->actions().isEmpty() ? nullptr : edit->actions().first();
  for (const TTextItem& t : kTextItems) {
    auto* a = new QAction(QString::fromUtf8(t.Caption), edit);
    a->setObjectName(QString::fromLatin1(t.Name));
    a->setEnabled(false);
    // Shown only: the focused edit answers the key itself, and bound to the
    // menu the item takes it from no other control of the window.
    if (t.Key != QKeySequence::UnknownKey) {
      a->setShortcutContext(Qt::WidgetShortcut);
      a->setShortcut(t.Key);
    }
    edit->insertAction(first, a);
    const TTextCommand command = t.Command;
    connect(a, &QAction::triggered, this, [this, command] {
      // The focus may have moved since the menu was drawn.
      UpdateTextEditItems();
      QWidget* w = FocusedTextEdit();
      // A disabled item does not cover the case where focus has moved to a read-only edit, so the
      // command is checked again against the edit that will receive it.
      if (w == nullptr || (StateOf(w).ReadOnly && Changes(command))) return;
      Run(w, command);
      UpdateTextEditItems();
    });
    FTextEditItems.push_back(a);
  }
  edit->insertSeparator(first);
  connect(edit, &QMenu::aboutToShow, this, [this] { UpdateTextEditItems(); });
}

QAction* TFrame_FormulWindow::TextEditItem(const QString& Caption) const {
  // These items are kept apart from FMenuItems because captions repeat: "Usuń" is also an item of
  // the "&Dokument" menu, and MenuItem finds that one.
  for (QAction* a : FTextEditItems)
    if (WithoutAccelerator(a->text()) == WithoutAccelerator(Caption)) return a;
  return nullptr;
}

QWidget* TFrame_FormulWindow::FocusedTextEdit() const {
  QWidget* w = QApplication::focusWidget();
  // The focus widget is that of the whole application; an edit in another window or dialog is
  // turned down, so the commands do not act outside this window.
  if (w == nullptr || !(w == window() || window()->isAncestorOf(w))) return nullptr;
  if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr ||
      qobject_cast<QTextEdit*>(w) != nullptr)
    return w;
  return nullptr;
}

void TFrame_FormulWindow::UpdateTextEditItems() {
  QWidget* w = FocusedTextEdit();
  const TTextState s = StateOf(w);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const bool clipText = clip != nullptr && clip->hasText();
  for (std::size_t i = 0; i < FTextEditItems.size(); ++i) {
    bool on = false;
    switch (kTextItems[i].Command) {
      case tc_Undo:
        on = s.CanUndo && !s.ReadOnly;
        break;
      case tc_Cut:
      case tc_Delete:
        on = s.HasSelection && !s.ReadOnly;
        break;
      case tc_Copy:
        on = s.HasSelection;
        break;
      case tc_Paste:
        on = clipText && !s.ReadOnly;
        break;
      case tc_SelectAll:
        on = s.HasText;
        break;
    }
    // The test for null is needed for pasting: without an edit ReadOnly is false, so text on the
    // clipboard alone would enable the item.
    FTextEditItems[i]->setEnabled(w != nullptr && on);
  }
}

// --- the page views' context menu ---------------------------------------------------

void TFrame_FormulWindow::ConnectPagePopup(QWidget* View) {
  // To be called once for a view, after FPagePopup is made; a second call would connect the
  // request twice. The position comes in the view's coordinates, while popup() expects screen
  // ones.
  if (View == nullptr || FPagePopup == nullptr) return;
  View->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View, &QWidget::customContextMenuRequested, FPagePopup,
          [this, View](const QPoint& at) { FPagePopup->popup(View->mapToGlobal(at)); });
}

void TFrame_FormulWindow::PagePopupFill() {
  // clear() deletes the actions the pop-up owns, such as its separator, and merely takes out those
  // borrowed from the main menus, which belong to their own menus.
  FPagePopup->clear();
  const auto menuOf = [this](const QString& title) -> QMenu* {
    for (QAction* a : MainMenu1->actions())
      if (a->menu() != nullptr && WithoutAccelerator(a->text()) == WithoutAccelerator(title))
        return a->menu();
    return nullptr;
  };
  if (QWidget* w = FocusedTextEdit()) {
    // The pop-up shows the very same actions as the menu bar, but opening it does not send the
    // "&Edycja" menu's aboutToShow, so their states are refreshed here.
    UpdateMenuStateNow();
    UpdateTextEditItems();
    // The edited position may refuse a change the edit itself would take.
    bool refused = false;
    // The rule concerns the editor of a position. If focus is in another edit, such as the field
    // box, w is not within the editor's control and the field's state is not asked about.
    if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit() &&
        FormulEditManager0->Editor() != nullptr &&
        FormulEditManager0->Editor()->Control() != nullptr &&
        (FormulEditManager0->Editor()->Control() == w ||
         FormulEditManager0->Editor()->Control()->isAncestorOf(w))) {
      // The edit manager may hold a wrapper of the field, so the underlying one is taken before
      // asking whether it accepts changes.
      TFormulField* f = TEditedFormulData::Unwrap(FormulEditManager0->EditField());
      bool ro = false;
      FieldReadOnlyQuery(f, ro, true);
      refused = ro || (f != nullptr && f->NoCalc());
    }
    // Must follow UpdateTextEditItems, which would enable the items again by the state of the edit
    // alone.
    if (refused)
      for (const char* caption : {"Wytnij", "Wklej", "Usuń"})
        if (QAction* a = TextEditItem(QString::fromUtf8(caption))) a->setEnabled(false);
    if (QMenu* edit = menuOf(QStringLiteral("&Edycja"))) FPagePopup->addActions(edit->actions());
    FPagePopup->addSeparator();
  }
  // Added whether or not a text edit has focus, so a plain click on a page offers just the
  // document's commands.
  if (QMenu* doc = menuOf(QStringLiteral("&Dokument"))) FPagePopup->addActions(doc->actions());
}

}  // namespace app
