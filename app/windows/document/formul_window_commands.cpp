// The document window's commands on the set and its documents: a new
// window, closing all documents, deleting a document, recalculation with
// all errors, the calculation lock of the edited position, upper-case
// texts, the error panel's and status bar's switches, the field commands
// of "&Edycja" and help.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/menus/menu_accelerators.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/help/field_help.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {

namespace {

// These captions are also lookup keys: MenuItem finds the actions by them, and some serve as undo
// captions too. They must match the texts the menu items were made with. On a mismatch the lookup
// gives null and the command is left unconnected without any message.
const QString kFieldLock = QStringLiteral("Zablokuj obliczanie pola");
const QString kCalcAll = QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy");
const QString kUpperCase = QStringLiteral("Teksty WIELKIMI literami");
const QString kDocHelp = QStringLiteral("Pomoc do dokumentu");
const QString kHideStatusBar = QStringLiteral("Ukryj stopkę");

// Both texts are compared without their accelerator marks, so "&Plik" also finds a menu titled
// "Plik". Entries without a submenu are passed over, and null means no such menu.
QMenu* TopMenu(QMenuBar* bar, const QString& title) {
  for (QAction* a : bar->actions())
    if (a->menu() != nullptr && WithoutAccelerator(a->text()) == WithoutAccelerator(title))
      return a->menu();
  return nullptr;
}

// Calls the command while the window lives; the connection goes with it.
template <typename F>
void OnTriggered(QAction* a, TFrame_FormulWindow* w, F f) {
  // A null action is skipped, so callers can pass the result of MenuItem directly. The command may
  // take the checked state as a bool or take nothing.
  if (a != nullptr) QObject::connect(a, &QAction::triggered, w, f);
}

// The object name is what UpdateCommandStates later searches for, so it has to be the same in both
// places. The button starts disabled and stays so until that method copies the state of its menu
// item.
QToolButton* NewButton(QWidget* bar, const char* name, const QString& text, const QString& hint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setToolTip(hint);
  b->setEnabled(false);
  return b;
}

}  // namespace

// One maker is shared by all document windows. It is returned by reference so that it can be
// assigned from outside, and CreateNewFormulWindow treats an empty one as "no new windows".
TFrame_FormulWindow::TNewFormulWindowMaker& TFrame_FormulWindow::NewFormulWindowMaker() {
  static TNewFormulWindowMaker maker;
  return maker;
}

// --- the items and buttons ----------------------------------------------------

void TFrame_FormulWindow::BuildCommands() {
  // All three menus are required: if one is missing, the method leaves before connecting a command
  // or building the buttons and popups.
  QMenu* file = TopMenu(MainMenu1, QStringLiteral("&Plik"));
  QMenu* edit = TopMenu(MainMenu1, QStringLiteral("&Edycja"));
  QMenu* doc = TopMenu(MainMenu1, QStringLiteral("&Dokument"));
  // BuildMenus made them all just before.
  if (file == nullptr || edit == nullptr || doc == nullptr) return;

  // "Nowe okno" stands after "&Otwórz".
  QAction* newWindow =
      AddItem(file, QStringLiteral("Nowe okno"), &TFrame_FormulWindow::menu_NewWindowClick);
  // The action is already in the menu, so it is taken out and put back in front of "Dołącz", or at
  // the end when that item is missing. Removing an action from a menu does not delete it.
  file->removeAction(newWindow);
  if (QAction* dolacz = MenuItem(QStringLiteral("Dołącz")))
    file->insertAction(dolacz, newWindow);
  else
    file->addAction(newWindow);

  OnTriggered(MenuItem(QStringLiteral("Zamknij dokumenty")), this,
              [this] { menu_CloseAllDocClick(); });
  OnTriggered(MenuItem(QStringLiteral("Usuń")), this, [this] { menu_DeleteDocClick(); });
  OnTriggered(MenuItem(QStringLiteral("Załącz do głównego")), this, [this] { menu_AttachClick(); });
  OnTriggered(MenuItem(QStringLiteral("Odłącz od głównego")), this, [this] { menu_DetachClick(); });
  OnTriggered(MenuItem(kCalcAll), this, [this] { menu_CalcDocClick(); });
  OnTriggered(MenuItem(kUpperCase), this, [this] { menu_UpperCaseClick(); });
  if (QAction* lock = MenuItem(kFieldLock)) {
    // The item must be checkable, because menu_FieldLockClick reads the wanted lock from its mark
    // and the tool button mirrors that mark.
    lock->setCheckable(true);
    OnTriggered(lock, this, [this] { menu_FieldLockClick(); });
  }
  OnTriggered(MenuItem(QStringLiteral("Idź do pola")), this, [this] { menu_GoToFieldClick(); });
  OnTriggered(MenuItem(QStringLiteral("Zakończ edycję pola")), this,
              [this] { menu_StopEditClick(); });
  OnTriggered(MenuItem(QStringLiteral("Wybór daty")), this, [this] { menu_CalendarClick(); });
  // Here the action passes its new checked state, which goes straight to the panel.
  OnTriggered(MenuItem(QStringLiteral("Informacje w okienku błędów")), this,
              [this](bool on) { ErrPanel->SetShowInfo(on); });
  OnTriggered(MenuItem(QStringLiteral("Wyświetlanie błędów ukrytych")), this,
              [this](bool on) { ErrPanel->SetShowingHidden(on); });
  OnTriggered(MenuItem(kHideStatusBar), this, [this](bool on) { SetStatusBarHidden(on); });
  OnTriggered(MenuItem(QStringLiteral("Pomoc do programu")), this,
              [this] { menu_ProgramHelpClick(); });
  // The document's help stands in the help menu and in "&Dokument"; the
  // second item follows the first one's state.
  if (QAction* help = MenuItem(kDocHelp)) {
    OnTriggered(help, this, [this] { menu_DocHelpClick(); });
    doc->addSeparator();
    QAction* second = doc->addAction(kDocHelp);
    // Both help items carry the same text, so the object name is what tells them apart.
    second->setObjectName(QStringLiteral("DocHelp2"));
    // The state is copied once by hand because the signal below reports later changes only.
    second->setEnabled(help->isEnabled());
    connect(help, &QAction::changed, second,
            [help, second] { second->setEnabled(help->isEnabled()); });
    OnTriggered(second, this, [this] { menu_DocHelpClick(); });
  }

  BuildTextEditItems(edit);

  // The status bar's own menu hides it; the view menu shows it again.
  FStatusBarPopup = new QMenu(this);
  FStatusBarPopup->setObjectName(QStringLiteral("StatusBarPopup"));
  QAction* hide = FStatusBarPopup->addAction(kHideStatusBar);
  // This item has no check mark, so the value is fixed to true, whereas the view menu's item above
  // passes its own state.
  connect(hide, &QAction::triggered, this, [this] { SetStatusBarHidden(true); });
  // Without this policy Qt does not emit the context menu signal that is connected next.
  StatusBar->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives the point in the status bar's coordinates, while popup expects screen
  // coordinates.
  connect(StatusBar, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { FStatusBarPopup->popup(StatusBar->mapToGlobal(at)); });

  // The buttons of the edited position beside "+ / -".
  if (auto* buttons = ControlBar->findChild<QToolBar*>(QStringLiteral("Przyciski"))) {
    QToolButton* lock = NewButton(buttons, "btn_FieldLock", QStringLiteral("Blokuj"),
                                  QStringLiteral("Blokuje lub odblokowuje obliczenia pola."));
    // Checkable so that UpdateCommandStates can show the lock on the button. The click handler
    // does not read the button's own mark; it flips the menu item's.
    lock->setCheckable(true);
    connect(lock, &QToolButton::clicked, this, [this] { btn_FieldLockClick(); });
    QToolButton* adder = NewButton(buttons, "btn_Adder", QStringLiteral("Sumator"),
                                   QStringLiteral("Otwiera sumator pola."));
    connect(adder, &QToolButton::clicked, this, [this] { menu_AdderClick(); });
    QToolButton* notes = NewButton(buttons, "btn_Notes", QStringLiteral("Notatki"),
                                   QStringLiteral("Notatka do pola lub do dokumentu."));
    connect(notes, &QToolButton::clicked, this, [this] { menu_NoteClick(); });
    for (QToolButton* b : {lock, adder, notes}) buttons->addWidget(b);
    // The toolbar takes its new size first, so that the rows are arranged with the three added
    // buttons counted in.
    buttons->adjustSize();
    ArrangeControlBarRows(ControlBar);
  }

  FPagePopup = new QMenu(this);
  FPagePopup->setObjectName(QStringLiteral("PagePopup"));
  // The popup is filled each time it is about to open, so it needs no upkeep when the document
  // changes.
  connect(FPagePopup, &QMenu::aboutToShow, this, [this] { PagePopupFill(); });
  ConnectPagePopup(FormulWindow1);
}

// The menu items are the source and the buttons only copy them. The lock item gets its mark first,
// since its button reads that mark a few lines later. Outside an edit the field is null and the
// mark is cleared.
void TFrame_FormulWindow::UpdateCommandStates() {
  TFormulField* field = FormulEditManager0 != nullptr && FormulEditManager0->IsEdit()
                            ? TEditedFormulData::Unwrap(FormulEditManager0->EditField())
                            : nullptr;
  QAction* lock = MenuItem(kFieldLock);
  // Setting the mark from code emits toggled but not triggered, so this does not run
  // menu_FieldLockClick.
  if (lock != nullptr) lock->setChecked(field != nullptr && field->NoCalc());
  const auto follow = [this](const char* name, QAction* item) {
    auto* b = findChild<QToolButton*>(QString::fromLatin1(name));
    if (b == nullptr || item == nullptr) return;
    b->setEnabled(item->isEnabled());
    // Of the three buttons only the lock is checkable; the adder and notes buttons just follow the
    // enabled state.
    if (b->isCheckable()) b->setChecked(item->isChecked());
  };
  follow("btn_FieldLock", lock);
  follow("btn_Adder", MenuItem(QStringLiteral("Otwórz sumator")));
  follow("btn_Notes", MenuItem(QStringLiteral("Notatka")));
  UpdateTextEditItems();
}

// --- windows and documents ------------------------------------------------------

QWidget* TFrame_FormulWindow::CreateNewFormulWindow() {
  QWidget* form = window();
  // When the frame is itself the top-level window there is no surrounding form to hand to the
  // maker, so no window is made.
  if (form == this || !NewFormulWindowMaker()) return nullptr;
  QWidget* made = NewFormulWindowMaker()(*form);
  // The callback runs before the new window is shown, because menu_NewWindowClick calls show()
  // only after this method returns.
  if (made != nullptr && OnOpenNewWindow) OnOpenNewWindow(*this, made);
  return made;
}

void TFrame_FormulWindow::menu_NewWindowClick() {
  if (QWidget* w = CreateNewFormulWindow()) w->show();
}

void TFrame_FormulWindow::menu_CloseAllDocClick() {
  // The edit is ended before the save question, so that the question concerns data with the last
  // typed value settled. If the edit cannot be stopped, nothing is closed.
  if (!StopEdit()) return;
  if (SaveQuery() == IDCANCEL) return;
  FCalcAllErrors = false;
  // The forms go with the window's own data: its file name and caption,
  // so nothing is saved over the closed file by mistake.
  RemoveFormuls();
  // The user has let the data go: nothing is left to ask about.
  FModified = false;
  // The callback runs with the forms already removed and the modified flag cleared, but before the
  // tree, lists and menus are refreshed.
  if (OnCloseAllDoc) OnCloseAllDoc(*this);
  UpdateTree();
  ShowCurrentInIcons();
  FillPagesList();
  FillFieldsList();
  UpdateTabControlVisible();
  UpdateStatus(true);
  MenuUpdate(false);
}

void TFrame_FormulWindow::menu_DeleteDocClick() {
  TFormulData* d = FormulData0;
  if (d == nullptr) return;
  // Links in both directions block the deletion: a document attached to another one and a document
  // that has attachments of its own.
  if (d->MainDataCount() > 0 || d->SubDataCount() > 0) {
    DialogService().MessageBox(
        this, QStringLiteral("Ten dokument należy do zestawu. Aby go usunąć odłącz go od zestawu."),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return;
  }
  // The second button is the default, so pressing Enter straight away keeps the document.
  if (DialogService().MessageBox(
          this, QStringLiteral("Czy usunąć ten dokument bez zapisania jego danych?"),
          QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  RemoveFormul(d, false);
  // Losing a document is a change of the set that has yet to be saved. The flag is taken back
  // below if that was the last tab.
  FModified = true;
  ErrPanel->UpdateErrors();
  MenuUpdate(false);
  RefreshControls();
  // With no document left there is nothing to save, so the flag set above is dropped together with
  // the window's own clipboard data and caption.
  if (TabControl->count() == 0) {
    FModified = false;
    FFormulData1->ClipboardClear();
    FFormulData1->SetCaption(QString());
  }
}

// --- calculation ------------------------------------------------------------------

void TFrame_FormulWindow::menu_CalcDocClick() {
  QAction* item = MenuItem(kCalcAll);
  TPITFormulCalc* fc = FormulCalcOf(FormulData0);
  if (item == nullptr || fc == nullptr) {
    // Nothing to calculate: the mark stays as the mode is.
    MenuUpdate(false);
    return;
  }
  // The mode is remembered beyond this run: menu_FieldLockClick passes it on to its own
  // recalculation, and menu_CloseAllDocClick resets it.
  FCalcAllErrors = item->isChecked();
  TFormulCalcManager& m = *FFormulCalcManager1;
  m.BeginCalc();
  try {
    // The flag is raised for this one run only. Both ways out lower it again before EndCalc.
    m.PrzeliczOdNowa = true;
    fc->ClearCalc();
    fc->CalcAll(nullptr, false, FCalcAllErrors, true, false);
  } catch (...) {
    // An exception must not leave the flag raised or BeginCalc without its EndCalc, so both are
    // undone here before it is passed on.
    m.PrzeliczOdNowa = false;
    m.EndCalc();
    throw;
  }
  m.PrzeliczOdNowa = false;
  m.EndCalc();
  // The panel and the field values are refreshed only after EndCalc, when the calculation has
  // finished.
  ErrPanel->UpdateErrors();
  ErrPanelNow();
  if (FormulWindow0 != nullptr) FormulWindow0->UpdateFieldValue();
  MenuUpdate(false);
}

void TFrame_FormulWindow::menu_FieldLockClick() {
  QAction* item = MenuItem(kFieldLock);
  // The command is ignored only when the item is both hidden and disabled; either one alone does
  // not stop it.
  if (item == nullptr || !(item->isVisible() || item->isEnabled())) return;
  TFormulEditManager* m = FormulEditManager0;
  if (m == nullptr || !m->IsEdit()) return;
  TFormulField* field = TEditedFormulData::Unwrap(m->EditField());
  if (field == nullptr) return;
  // The mark already shows the wanted state: Qt flips it before triggered is emitted, and
  // btn_FieldLockClick flips it by hand. For an unlocked field a click therefore reads true here
  // and locks it.
  const bool lock = item->isChecked();
  field->SetNoCalc(lock);
  // Subfields get the same lock as their field, whether it is being set or lifted. Null entries
  // are skipped.
  for (int i = 0; i < field->SubFieldCount(); ++i)
    if (TFormulField* sub = field->GetSubField(i)) sub->SetNoCalc(lock);
  TFormulEditor* editor = m->Editor();
  // What the user typed becomes the locked value; the calculation that the
  // write starts leaves a locked position alone.
  if (lock && editor != nullptr) editor->UpdateData();
  // Lifting the lock does not always open the editor. With NoCalc off and a dynamic lock value of
  // 1 it stays read-only; with 0 it becomes writable unless the whole window is read-only. This
  // has to follow the write above, which takes over the typed text.
  if (editor != nullptr)
    editor->SetReadOnly(FReadOnly || field->NoCalc() || field->DynamicLockValue() > 0);
  field->SetChanged(true);
  FFormulCalcManager1->CalcAll(field, false, FCalcAllErrors, nullptr, false, false);
  // The undo step is added after the recalculation, and its caption ends with the field's symbol
  // so that locks of different fields can be told apart.
  AddUndo(UndoItemCaption(item, kFieldLock) + u' ' + field->ExtSymbol(), uk_Data);
  MenuUpdate(false);
  // The edit state is asked again, as the calculation and updates above may have ended the edit.
  if (m->IsEdit()) PostWindowMessage(this, WM_USER + 1, fwm_FieldToolbar, 0);
  UpdateFieldHint();
}

void TFrame_FormulWindow::btn_FieldLockClick() {
  QAction* item = MenuItem(kFieldLock);
  if (item == nullptr) return;
  // setChecked does not emit triggered, so the handler is called directly on the next line. It
  // must come second, because it reads the mark set here.
  item->setChecked(!item->isChecked());
  menu_FieldLockClick();
  // Afterwards the focus goes to the editor if an edit is still running, otherwise to the document
  // if it is visible.
  if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit())
    FormulEditManager0->SetFocus();
  else if (FormulWindow0 != nullptr && FormulWindow0->isVisible())
    FormulWindow0->setFocus();
}

// --- the active document's display --------------------------------------------------

bool TFrame_FormulWindow::UpperCaseDoc() const {
  // The active document's own setting wins; the window's value counts only while no document is
  // active.
  return FormulData0 != nullptr ? FormulData0->UpperCaseDoc() : FUpperCaseDoc;
}

void TFrame_FormulWindow::SetUpperCaseDoc(bool v) {
  // The window's value is kept in step with the document's, so the last choice still holds when
  // there is no active document.
  FUpperCaseDoc = v;
  if (FormulData0 != nullptr) FormulData0->SetUpperCaseDoc(v);
}

void TFrame_FormulWindow::menu_UpperCaseClick() {
  QAction* item = MenuItem(kUpperCase);
  if (item == nullptr) return;
  SetUpperCaseDoc(item->isChecked());
  if (FormulWindow0 != nullptr) {
    FormulWindow0->UpdateFieldValue();
    // A scroll area paints its contents on the viewport, so the repaint is requested there and not
    // on the widget itself.
    FormulWindow0->viewport()->update();
  }
  AddUndo(UndoItemCaption(item, kUpperCase), uk_Data);
  MenuUpdate(true);
}

void TFrame_FormulWindow::SetStatusBarHidden(bool Hide) {
  StatusBar->setVisible(!Hide);
  // Without program options the bar is still shown or hidden, but the choice is not stored.
  if (TApliParams* params = GetApliParams()) params->SetParam(QStringLiteral("StatBarHide"), Hide);
  MenuUpdate(false);
}

// --- the field commands ------------------------------------------------------------

void TFrame_FormulWindow::menu_GoToFieldClick() {
  if (auto* bar = ControlBar->findChild<QToolBar*>(QStringLiteral("Pole")))
    FControlBarManager->OpenForm(bar);
}

void TFrame_FormulWindow::menu_StopEditClick() {
  StopEdit();
  if (FormulWindow0 != nullptr && FormulWindow0->isVisible()) FormulWindow0->setFocus();
}

void TFrame_FormulWindow::menu_CalendarClick() {
  TFormulEditManager* m = FormulEditManager0;
  // The date chooser needs a running edit of a position that accepts a calendar; otherwise the
  // command does nothing.
  if (m == nullptr || !m->IsEdit() || !m->IsCalendarEdit()) return;
  m->CalendarExec(m->Editor(), m->EditField());
}

// --- help ----------------------------------------------------------------------------

void TFrame_FormulWindow::menu_DocHelpClick() {
  // Help for the edited position comes first. Only when HelpExec returns false, or nothing is
  // being edited, does the document's own help file open.
  if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit() &&
      FormulEditManager0->HelpExec())
    return;
  if (FormulData0 == nullptr || FormulData0->HelpFileName().isEmpty()) return;
  // The help viewer is an optional hook: if none is set, the command ends quietly.
  if (HelpServices().ShowHTMLHelp)
    HelpServices().ShowHTMLHelp(this, FormulData0->HelpFileName(), FormulData0->HelpIndexFileName(),
                                QString());
}

void TFrame_FormulWindow::menu_ProgramHelpClick() {
  // The message appears only when ShowHelpFile reports that it could not show the help.
  if (ShowHelpFile(true, this, true)) return;
  DialogService().MessageBox(this,
                             QStringLiteral("Pomoc do programu jest jeszcze niedostępna. Sprawdź "
                                            "czy jest nowsza wersja programu."),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

}  // namespace app
