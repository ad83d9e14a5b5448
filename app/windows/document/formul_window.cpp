/*
 * Runs the document window: holds the loaded forms with their calculations, keeps menus, captions
 * and the error panel in step with them, and handles its keys. Controls are refreshed mostly in
 * two steps: a public call sets a pending flag and posts a message, and customEvent later clears
 * the flag and does the work in a ...Now method, so a burst of requests costs one refresh. The
 * constructor registers each window in a shared list, through which error entries, calculations
 * and menu updates find windows. Destruction first sets FDestroying, which stops new requests
 * while the parts are taken down in order.
 */
#include "app/windows/document/formul_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/menus/menu_accelerators.h"
#include "app/controls/menus/menu_history.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/err_list.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/help/field_help.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/source_element.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/help/help_service.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/err_panel_placement.h"
#include "app/windows/document/formul_window_file.h"
#include "app/windows/document/formul_window_update.h"
#include "app/windows/document/undo_history.h"

namespace app {

namespace {

// Plain pointers that own nothing: the constructor adds a window and the destructor takes it out.
// Being a function static, the list exists at its first use.
std::vector<TFrame_FormulWindow*>& OpenList() {
  static std::vector<TFrame_FormulWindow*> list;
  return list;
}

// The error panel's entries carry their field or form as an untyped
// reference: it is only ever compared with the forms and fields the open
// windows hold, never used before it is found there.
void JumpFromErrorEntry(const QVariant&, const QVariant&, const QVariant& action,
                        const QVariant& params) {
  // Actions other than a user's click on an entry are ignored, as is an entry with no parameters
  // or a null reference.
  if (action.toInt() != epa_UserClick) return;
  const QVariantList list = params.toList();
  if (list.isEmpty()) return;
  const void* target = list.first().value<void*>();
  if (target == nullptr) return;
  for (TFrame_FormulWindow* w : OpenList()) {
    for (TFormulData* d : w->Formuls()) {
      if (d == target) {
        w->GoFormulWindow(d);
        return;
      }
      // The target may be a field instead of a form. Its form is brought up first, and only then
      // does that form's edit manager, if there is one, go to the field.
      const TFormulFieldList& fields = d->FieldList();
      for (int i = 0; i < fields.Count(); ++i) {
        TFormulField* f = fields.GetFormulField(i);
        if (f != target) continue;
        w->GoFormulWindow(d);
        if (TFormulEditManager* m = w->EditManagerOf(w->FindWindowByFormulData(d)))
          m->EditToField(f->Symbol(), f->SubSymbol(), false);
        return;
      }
    }
  }
}

}  // namespace

// --- the open windows --------------------------------------------------------

const std::vector<TFrame_FormulWindow*>& TFrame_FormulWindow::OpenWindows() { return OpenList(); }

// Finds the window by the calculation's alias, not by its address. If two windows hold a form with
// the same alias, the one opened earlier is returned; null when none does.
TFrame_FormulWindow* TFrame_FormulWindow::WindowOfFormulCalc(const TCustomFormulCalc& fc) {
  const QString alias = fc.AliasSymbol();
  for (TFrame_FormulWindow* w : OpenList())
    if (w->FormulDataList().DataByAlias(alias) != nullptr) return w;
  return nullptr;
}

// --- creation and destruction ------------------------------------------------

TFrame_FormulWindow::TFrame_FormulWindow(QWidget* AOwner)
    : QWidget(AOwner),
      FFormulData1(std::make_unique<TFormulData>()),
      FFormulDataList(std::make_unique<TFormulDataList>()),
      FFileHost(std::make_unique<TFormulWindowFileHost>(*this)),
      FDocumentFile(std::make_unique<TDocumentFile>(*FFileHost)),
      FUndoList(std::make_unique<TUndoHistory>()) {
  OpenList().push_back(this);
  // Single shot, so one start leads to at most one UndoTimerTimer call. Starting it again while it
  // still waits begins the 10 ms anew.
  UndoTimer = new QTimer(this);
  UndoTimer->setInterval(10);
  UndoTimer->setSingleShot(true);
  connect(UndoTimer, &QTimer::timeout, this, [this] { UndoTimerTimer(); });
  // The hook is a plain function tied to no window: each new window sets the same one, and it
  // looks up the right window through OpenList when an entry is clicked.
  SetFormulErrHook(&JumpFromErrorEntry);
  BuildComponents();
  BuildMenus();
  BuildFieldAids();
  BuildCommands();
  // The calculation manager reports every calculation and finds the window
  // of a context through this frame.
  FFormulCalcManager1 = std::make_unique<TFormulCalcManager>(this);
  FFormulCalcManager1->SetOnGetFormulWindow(
      [this](TCustomFormulCalc&) -> QWidget* { return this; });
  // The event is looked up at the time of the call, so a handler assigned after construction still
  // gets its calls.
  FFormulCalcManager1->SetOnAfterCalc([this](void*) {
    if (OnAfterCalc) OnAfterCalc(*this);
  });
  // Called with the member itself because an earlier call could only store the handler while the
  // manager did not exist. The parameter is taken by value, so moving it back into the same member
  // is harmless.
  SetOnCreateTabPodpol(FOnCreateTabPodpol);
  AttachCaptionParams(*FFormulData1);
  FUpdate = std::make_unique<TFormulWindowUpdate>(*this);
  FUpdate->Timer2.start();
  // The keys of the window work wherever the focus is inside it.
  qApp->installEventFilter(this);
  ErrPanel->SetShowInfo(true);
  // Every item of the menus reachable by its letter.
  AssignMenuAccelerators(MainMenu1);
  for (QAction* a : MainMenu1->actions()) AssignMenuAcceleratorsOnShow(a->menu());
  FillPagesList();
  FillFieldsList();
  // Comes last, since it reads the sizes of the panels and sets the state of menus and lists made
  // above.
  Loaded();
}

// The order matters. FDestroying goes first so that RemoveFormuls cannot queue refreshes, the
// event filter goes before the widgets it looks at, and the calculations go before their manager.
TFrame_FormulWindow::~TFrame_FormulWindow() {
  FDestroying = true;
  FUpdate.reset();
  qApp->removeEventFilter(this);
  RemoveFormuls();
  // The view menu's tool-bar items go with their manager.
  FControlBarManager.reset();
  if (FFieldHelpShown) FinalizeFieldHelp();
  // Takes the height from the splitter before it is saved. With several windows open, the one
  // destroyed last decides the height that stays in the settings.
  KeepErrPanelHeight();
  if (TApliParams* params = GetApliParams())
    params->SetParam(QStringLiteral("ErrPanelH"), FErrPanelHeight);
  FCalcs.clear();
  FFormulCalcManager1.reset();
  auto& list = OpenList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Applies the saved settings at the end of construction. Without TApliParams the members keep
// their initial values.
void TFrame_FormulWindow::Loaded() {
  TApliParams* params = GetApliParams();
  if (params != nullptr) {
    params->SetDefault(QStringLiteral("IconsHeight"), p_Icon->height());
    params->SetDefault(QStringLiteral("IconsWidth"), p_Icon->width());
    params->SetDefault(QStringLiteral("TreeHeight"), p_tree->height());
    // A missing setting reads as 0, which leaves the built-in height in place; the column count
    // below works the same way.
    const int errH = params->GetParam(QStringLiteral("ErrPanelH")).toInt();
    if (errH > 0) FErrPanelHeight = errH;
    StatusBar->setVisible(!params->GetParam(QStringLiteral("StatBarHide")).toBool());
    const int cols = params->GetParam(QStringLiteral("ColCount")).toInt();
    if (cols > 0) FColCount = cols;
  }
  RebuildScaleList();
  l_ScaleClick();
  ErrPanel->hide();
  // Taken out of the list so that it does not count among the loaded forms; the object itself
  // still belongs to FFormulData1.
  FFormulDataList->RemoveData(FFormulData1.get());
  // Done directly instead of posted, so the menus are right before the event loop first runs.
  UpdateMenuStateNow();
}

void TFrame_FormulWindow::SetOnCreateTabPodpol(TCreateTabPodpolEvent e) {
  FOnCreateTabPodpol = std::move(e);
  if (!FFormulCalcManager1) return;
  if (FOnCreateTabPodpol)
    FFormulCalcManager1->SetOnCreateTabPodpol([this](void* sender) {
      // The sender arrives as an untyped pointer and must be a TFormulData; a null one is passed
      // over.
      if (FOnCreateTabPodpol && sender) FOnCreateTabPodpol(*static_cast<TFormulData*>(sender));
    });
  else
    FFormulCalcManager1->SetOnCreateTabPodpol({});
}

// --- properties --------------------------------------------------------------

bool TFrame_FormulWindow::Modified() {
  // The window's own flag settles the answer, and OnGetModified is then not asked. Otherwise the
  // handler gets the forms' result and has the last word.
  if (FModified) return true;
  bool modified = false;
  for (const auto& f : FForms)
    if (f->Changed()) modified = true;
  if (OnGetModified) OnGetModified(*this, modified);
  return modified;
}

void TFrame_FormulWindow::SetReadOnly(bool v) {
  FReadOnly = v;
  // Reaches just the forms held at this moment; FReadOnly keeps the value for later use.
  for (const auto& f : FForms) f->SetReadOnlyData(v);
  MenuUpdate(false);
}

void TFrame_FormulWindow::SetColCount(int v) {
  // At least one column: 0 or -3 becomes 1. The view is laid out again only if its own count
  // differs.
  FColCount = std::max(1, v);
  if (QAction* item = MenuItem(QStringLiteral("Dwie kolumny"))) item->setChecked(FColCount > 1);
  if (FColumnsButton != nullptr) FColumnsButton->setChecked(FColCount > 1);
  if (FormulWindow0 != nullptr && FormulWindow0->ColCount != FColCount) {
    FormulWindow0->ColCount = FColCount;
    FormulWindow0->UpdatePanelsPosition();
  }
}

void TFrame_FormulWindow::SetTabsVisible(bool v) {
  // The tab bar does not change here but when the posted refresh reaches UpdateTabControlVisible.
  FTabsVisible = v;
  RefreshControls();
}

void TFrame_FormulWindow::SetCalcAllErrors(bool v) {
  FCalcAllErrors = v;
  MenuUpdate(false);
}

std::vector<TFormulData*> TFrame_FormulWindow::Formuls() const {
  // The vector is a copy, so a caller may walk it while forms are removed, but the pointers in it
  // last only as long as the forms in FForms.
  std::vector<TFormulData*> list;
  for (const auto& f : FForms) list.push_back(f.get());
  return list;
}

TPITFormulCalc* TFrame_FormulWindow::FormulCalcOf(const TFormulData* FormulData) const {
  for (const auto& c : FCalcs)
    if (c->FormulData() == FormulData) return c.get();
  return nullptr;
}

// --- deferred work -----------------------------------------------------------

void TFrame_FormulWindow::PostCode(TFormulWindowMessage code) {
  // The message number must be the one customEvent tests for; the code travels as its first
  // parameter.
  PostWindowMessage(this, WM_USER + 1, code, 0);
}

void TFrame_FormulWindow::RefreshControls() {
  // While one refresh waits, further calls add nothing: five calls in a row post one message.
  if (FDestroying || FRefreshPending) return;
  FRefreshPending = true;
  PostCode(fwm_RefreshControls);
}

void TFrame_FormulWindow::MenuUpdate(bool AllWindow) {
  // The other windows are called with false, so they do not call back into this one without end.
  if (AllWindow)
    for (TFrame_FormulWindow* w : OpenList())
      if (w != this) w->MenuUpdate(false);
  if (FDestroying || FMenuUpdatePending) return;
  FMenuUpdatePending = true;
  PostCode(fwm_MenuUpdate);
}

void TFrame_FormulWindow::customEvent(QEvent* event) {
  const TWindowMessageEvent* m = AsWindowMessage(event);
  if (m != nullptr && m->Msg() == WM_USER + kUpdateCheckMessageOffset) {
    if (!FDestroying && m->WParam() == 1) CheckForUpdate(m->LParam() == 1);
    return;
  }
  // Messages with another number belong to the base class.
  if (m == nullptr || m->Msg() != WM_USER + 1) {
    QWidget::customEvent(event);
    return;
  }
  if (FDestroying) return;
  switch (m->WParam()) {
    case fwm_TabChange:
      TabControlChange();
      break;
    case fwm_RefreshControls:
      // Cleared before the work, so that a request made during the refresh posts a new message
      // instead of being lost.
      FRefreshPending = false;
      RefreshControlsNow();
      break;
    case fwm_MenuUpdate:
      FMenuUpdatePending = false;
      UpdateMenuStateNow();
      if (OnAfterMenuUpdate) OnAfterMenuUpdate(*this);
      break;
    case fwm_ButtonStates:
      ButtonStatesNow();
      break;
    case fwm_GoToField:
      GoToFieldsBoxText();
      break;
    case fwm_IconsFit:
      if (IconWindow->isVisible()) {
        IconWindow->SetScale(-1);
        SyncIcons();
      }
      break;
    case fwm_ErrPanel:
      FErrPanelPending = false;
      ErrPanelNow();
      break;
    case fwm_PostedProc:
    case fwm_CheckPrint:
    case fwm_FieldFunction:
    case fwm_OpenAdder:
    case fwm_FieldToolbar:
      PositionAidsMessage(static_cast<unsigned>(m->WParam()), m->LParam());
      break;
    default:
      break;
  }
}

void TFrame_FormulWindow::RefreshControlsNow() {
  bool handled = false;
  if (OnUpdateControls) OnUpdateControls(*this, handled);
  // A handler that reports the update as handled replaces the whole default refresh below.
  if (handled) return;
  UpdateStatus(true);
  SelectActivePage();
  UpdateCaptions();
  UpdateTree();
  UpdateTabControlVisible();
  if (TabControl->currentIndex() >= 0) TabControlChange();
}

void TFrame_FormulWindow::ErrPanelNow() {
  const bool any = ErrPanel->ErrListBox()->count() > 0;
  if (any)
    ShowErrPanel();
  else
    ErrPanel->hide();
  if (any && ErrPanel->CheckChange()) ErrPanel->Blink();
  ErrPanel->SaveToOld();
  // Last, because it measures the panel's centre, which is settled only once ShowErrPanel has
  // given the panel its room.
  if (any) ErrPanelInView();
}

void TFrame_FormulWindow::ShowErrPanel() {
  // Read before show(), which may change the sizes. A panel that already had room keeps the height
  // the user gave it.
  const QList<int> before = Splitter1->sizes();
  const bool hadRoom = ErrPanel->isVisibleTo(this) && before.size() > 1 && before[1] > 0;
  ErrPanel->show();
  if (hadRoom) return;
  if (!Splitter1->isVisible()) {
    // Not laid out yet: the splitter keeps the panel's height when it gets
    // its size, and the pages take the room.
    Splitter1->setSizes({4 * FErrPanelHeight, FErrPanelHeight});
    return;
  }
  const QList<int> sizes = Splitter1->sizes();
  int total = 0;
  for (int s : sizes) total += s;
  if (total <= 0) total = Splitter1->height();
  // The page view keeps at least half of the room.
  const int height = total > 0 ? std::min(FErrPanelHeight, total / 2) : FErrPanelHeight;
  // With 500 pixels in all and a kept height of 120, the split is 380 and 120. With 200 in all the
  // panel is held to 100, and both get 100.
  Splitter1->setSizes({std::max(total - height, height), height});
}

void TFrame_FormulWindow::KeepErrPanelHeight() {
  // A hidden or collapsed panel has no height worth keeping, so the last good one stays.
  if (!ErrPanel->isVisibleTo(this)) return;
  const QList<int> sizes = Splitter1->sizes();
  if (sizes.size() > 1 && sizes[1] > 0) FErrPanelHeight = sizes[1];
}

void TFrame_FormulWindow::ErrPanelInView() {
  if (!ErrPanel->isVisible() || ErrPanel->ErrListBox()->count() == 0) return;
  QWidget* form = window();
  QRect work;
  if (WorkAreaOf)
    work = WorkAreaOf(*form);
  else if (QScreen* screen = form->screen())
    work = screen->availableGeometry();
  if (work.isNull()) return;
  const int centre = ErrPanel->mapToGlobal(ErrPanel->rect().center()).y();
  const QRect frame = form->frameGeometry();
  // Take a work area from 0 to 1039 and a centre at 1139, an overlap of 100. A frame top of 200
  // moves to 100 with no shrinking; a top of 60 stops at 0 and the remaining 40 come off the
  // height.
  const TErrPanelPlacement p = PlaceErrPanelInView(frame, work, centre);
  if (p.FormTop != frame.top()) form->move(frame.left(), p.FormTop);
  if (p.Shrink > 0) form->resize(form->width(), std::max(0, form->height() - p.Shrink));
}

void TFrame_FormulWindow::UpdateFormats() {
  for (const auto& f : FForms) {
    f->UpdateFormatFloat();
    f->UpdateVisibleFormat();
  }
  // After the forms have their new formats, so that the values are shown again in them.
  if (FormulWindow0 != nullptr) FormulWindow0->UpdateFieldValue();
}

void TFrame_FormulWindow::DoChangeFormuls() {
  // The loop walks FCalcs itself, so UpdateDataAndCalc must not add or remove calculations.
  for (const auto& c : FCalcs) FFormulCalcManager1->UpdateDataAndCalc(c->FormulData(), c.get());
  if (OnChangeFormuls) OnChangeFormuls(*this);
}

void TFrame_FormulWindow::AfterLoadData() {
  if (OnAfterLoadData) OnAfterLoadData(*this);
  // The status is updated at once, while menus and controls follow by posted messages after the
  // caller has returned.
  UpdateStatus(true);
  MenuUpdate(false);
  RefreshControls();
}

QString TFrame_FormulWindow::MakeFileName() {
  // Only forms that are not annexes of another give their caption: two of them, "A" and "B", make
  // "A; B".
  QStringList captions;
  for (const auto& f : FForms)
    if (f->MainDataCount() == 0) captions.append(f->GetCaption(true));
  QString name = captions.join(QStringLiteral("; "));
  if (OnMakeFileName) OnMakeFileName(*this, name);
  // Runs after the handler, so its text goes through the same replacement: "A 1/2" becomes "A 1
  // 2".
  for (const QChar c : {QChar(u'/'), QChar(u':'), QChar(u'"')}) name.replace(c, u' ');
  // Cut where the file system's limit of a name would pass, counted in its
  // bytes with the data-file extension, not in characters.
  return FitDocumentName(name);
}

// --- keyboard ----------------------------------------------------------------

bool TFrame_FormulWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application and sees the events of its other windows too, so each test
  // checks whom the event is for. The click is not swallowed, and a null balloon never equals the
  // watched object.
  if (watched == FFieldBalloon && event->type() == QEvent::MouseButtonPress) FFieldBalloon->hide();
  if (watched == FErrBalloon && event->type() == QEvent::MouseButtonPress) FErrBalloon->hide();
  // The focus comes to the box itself, which hands it on to its edit line
  // without telling the line's filters.
  if ((watched == l_Fields || watched == static_cast<QObject*>(l_Fields->lineEdit())) &&
      event->type() == QEvent::FocusIn) {
    l_FieldsMemText = l_Fields->currentText();
    // What is typed takes the place of the position shown, as in any box
    // that goes somewhere: a click put the caret after "1", and "121"
    // typed there went to no position "1121". Selected once the click that
    // brought the focus has placed the caret.
    QTimer::singleShot(0, l_Fields->lineEdit(), &QLineEdit::selectAll);
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    // Mouse events also pass through objects that are not widgets; for those the cast gives null
    // and nothing is done.
    auto* w = qobject_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (w != nullptr && IconWindow->isAncestorOf(w) && mouse->button() == Qt::LeftButton) {
      // Press and release may come to different child widgets, so both are mapped to the thumbnail
      // view's coordinates. A press at (10, 10) released at (13, 7) is a click, at (14, 10) it is
      // not.
      const QPoint at = IconWindow->mapFromGlobal(mouse->globalPosition().toPoint());
      if (event->type() == QEvent::MouseButtonPress)
        FIconPressAt = at;
      else if (std::abs(at.x() - FIconPressAt.x()) <= 3 && std::abs(at.y() - FIconPressAt.y()) <= 3)
        // A click as the thumbnail view itself counts one: within three
        // pixels on each axis, so a hand's slight slip is still a click.
        IconWindowClick(at);
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w != nullptr && (w == this || isAncestorOf(w)) && window()->isActiveWindow())
      if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// True means the key is used up and goes no further; false lets the focused widget have it.
bool TFrame_FormulWindow::HandleKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
    // In a position of a form the key asks for that position's help, as
    // the editor's help button does; a position without help of its own
    // gets the topic of the form's pages. The window's topic ("Nowe
    // zeznanie") is not what the user is after there.
    TFormulEditManager* m = FormulEditManager0;
    QWidget* focus = QApplication::focusWidget();
    if (m != nullptr && m->IsEdit() && m->EditField() != nullptr && FormulWindow0 != nullptr &&
        focus != nullptr && FormulWindow0->isAncestorOf(focus)) {
      if (m->HelpExec()) return true;
      // Inside a field with parts, the part being edited is asked about before the whole field.
      TEditedField* edited = m->EditSubField() != nullptr ? m->EditSubField() : m->EditField();
      if (FieldHelpExec(TEditedFormulData::Unwrap(edited), m)) return true;
      if (const int pages = HelpContext(FormulWindow1); pages > 0) {
        HelpService().ShowContext(window(), pages);
        return true;
      }
    }
    QAction* help = MenuItem(QStringLiteral("Pomoc do dokumentu"));
    if (help == nullptr || !help->isEnabled()) return false;
    help->trigger();
    return true;
  }
  const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
  if (!ctrl) return false;
  const int count = TabControl->count();
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && count > 0) {
    // Qt reports Shift+Tab as Key_Backtab, but a Tab with the Shift modifier is taken as backward
    // too.
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    int i = TabControl->currentIndex() + (back ? -1 : 1);
    // Wraps at both ends: with three tabs, forward from 2 goes to 0 and back from 0 goes to 2.
    if (i >= count) i = 0;
    if (i < 0) i = count - 1;
    SelectTab(i);
    return true;
  }
  if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9 && FormulWindow0 != nullptr) {
    // Pages count from 1 and the digit keys have consecutive codes, so Ctrl+3 gives page 3.
    FormulWindow0->SetActivePage(key->key() - Qt::Key_1 + 1);
    SelectActivePage();
    return true;
  }
  return false;
}

void TFrame_FormulWindow::SelectTab(int index) {
  if (index < 0 || index >= TabControl->count()) return;
  {
    // Signals are held back so that the change is handled once, by the call below. That call also
    // runs when the tab was already current, where the tab bar would send no signal.
    const QSignalBlocker block(TabControl);
    TabControl->setCurrentIndex(index);
  }
  TabControlChange();
}

void TFrame_FormulWindow::menu_ExitClick() {
  // Closes the top-level window this widget sits in. When the widget is itself the top level,
  // nothing happens.
  if (QWidget* w = window(); w != this) w->close();
}

}  // namespace app
