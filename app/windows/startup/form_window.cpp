#include "app/windows/startup/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShowEvent>
#include <algorithm>

#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/version/version_info.h"
#include "app/framework/windows/form_placement.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/print/formul_print_form.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/startup/main_form_formul.h"

namespace app {

namespace {

std::vector<TForm_FormWindow*>& WindowBaseList() {
  static std::vector<TForm_FormWindow*> list;
  return list;
}

// The windows made by CreateFormWindow and not freed yet.
std::vector<QPointer<TForm_FormWindow>>& ProgramWindows() {
  static std::vector<QPointer<TForm_FormWindow>> list;
  return list;
}

// The frame's commands after which the caption may have changed.
const QStringList& CaptionChangingItems() {
  static const QStringList items = {
      QStringLiteral("&Nowy"),   QStringLiteral("&Otwórz"),     QStringLiteral("Dołącz"),
      QStringLiteral("&Zapisz"), QStringLiteral("Zapisz jako"), QStringLiteral("Zamknij dokumenty"),
      QStringLiteral("Usuń")};
  return items;
}

// Takes a new window into the program's list: closing frees it.
TForm_FormWindow* AdoptFormWindow(std::unique_ptr<TForm_FormWindow> owned) {
  TForm_FormWindow* w = owned.release();
  w->setAttribute(Qt::WA_DeleteOnClose);
  auto& list = ProgramWindows();
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  list.emplace_back(w);
  return w;
}

}  // namespace

// --- creation and destruction ------------------------------------------------

TForm_FormWindow::TForm_FormWindow(QWidget* AOwner) : TOrvexMainForm(AOwner) {
  setWindowTitle(QStringLiteral("Okno formularza"));
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  DefFormCaption = windowTitle();
  resize(800, 600);
  FormulWindowFrame = new TFrame_FormulWindow(this);
  setCentralWidget(FormulWindowFrame);
  WindowBaseList().push_back(this);
  // The print preview names itself after the document window that shows
  // its form.
  TForm_FormulPrint::SetCaptionLocator([](TFormulData* data) {
    for (TForm_FormWindow* w : WindowBases())
      if (w->FormulWindowFrame != nullptr && w->FormulWindowFrame->FormulData() == data)
        return w->windowTitle();
    return QString();
  });
  // The window's place is kept below the settings' root; the store is made
  // when the window is first shown, so a derived window may still move it.
  FormStorage1 = new TFormStorage(this);
  FormStorage1->SetUseRegistry(true);
  FormStorage1->SetIniSection(QStringLiteral("FormWindow\\"));
  if (TApliParams* params = GetApliParams()) FormStorage1->SetIniFileName(params->RootName());
  FormulWindowFrame->ControlBarManager().SetParentForm(this);
  FormulWindowFrame->OnChangeFormuls = [this](TFrame_FormulWindow&) { ChangeFormuls(); };
  // The product the update server is asked about.
  FormulWindowFrame->OnGetDadevurURL = [](TFrame_FormulWindow&, QString& id) {
    id = QStringLiteral("VAXO2018NG");
  };
  RouteMenus();
  ShowKeysInMenus();
  // "Nowe okno" of any frame makes a window like the one that holds it.
  TFrame_FormulWindow::NewFormulWindowMaker() = [](QWidget& form) -> QWidget* {
    auto* base = qobject_cast<TForm_FormWindow*>(&form);
    return base != nullptr ? AdoptFormWindow(base->NewOfSameClass()) : nullptr;
  };
  if (LibraryMode()) TakeHostParent();
  // The window's keys come before those of its controls.
  qApp->installEventFilter(this);
}

TForm_FormWindow::~TForm_FormWindow() {
  FDestroying = true;
  qApp->removeEventFilter(this);
  FormulWindowFrame->StopEdit();
  FormulWindowFrame->ControlBarManager().SaveParams();
  // A window inside the host's keeps no place of its own.
  if (parentWidget() != nullptr || MemParentWindow != 0) FormStorage1->SetActive(false);
  // The frame leaves the list of open documents before the other windows
  // renumber their captions.
  delete FormulWindowFrame;
  FormulWindowFrame = nullptr;
  UpdateAllCaptions();
  auto& list = WindowBaseList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  TForm_MainFormFormul* owner = TForm_MainFormFormul::OwnerForm();
  if (owner != nullptr && owner->isHidden() && list.empty()) owner->Close();
}

void TForm_FormWindow::TakeHostParent() {
  const THostParentWindow host = TakeHostParentWindow();
  MemParentWindow = host.Window;
  if (host.Window == 0) return;
  try {
    HostWindowBridge().Embed(*this, host.Window, host.Child);
  } catch (...) {
    // A host window that cannot take this one leaves it a window of its
    // own; the host learns of it from the window it gets back.
  }
}

void TForm_FormWindow::RouteMenus() {
  for (const QString& caption : CaptionChangingItems())
    if (QAction* item = FormulWindowFrame->MenuItem(caption))
      // Connected after the frame's own handler: runs when it is done.
      connect(item, &QAction::triggered, this, [this] { UpdateCaption(); });
}

const std::vector<TForm_FormWindow*>& TForm_FormWindow::WindowBases() { return WindowBaseList(); }

TFormulDataList& TForm_FormWindow::FormulDataList() const {
  return FormulWindowFrame->FormulDataList();
}

void TForm_FormWindow::SetReadOnly(bool v) {
  FReadOnly = v;
  FormulWindowFrame->SetReadOnly(v);
  UpdateCaption();
}

void TForm_FormWindow::ChangeFormuls() { UpdateCaption(); }

void TForm_FormWindow::LoadFormul(const QString& /*AFileName*/) {}

std::unique_ptr<TForm_FormWindow> TForm_FormWindow::NewOfSameClass() const {
  return std::make_unique<TForm_FormWindow>();
}

// --- caption -------------------------------------------------------------------

void TForm_FormWindow::UpdateCaption() {
  if (FDestroying || FormulWindowFrame == nullptr) return;
  TFormulData& own = FormulWindowFrame->FormulData1();
  QString text = own.GetClipboard(QStringLiteral("DataFileName")).toString();
  if (text.isEmpty()) text = own.Caption();
  const QString ext = u'.' + DocumentDefaultExt();
  if (text.endsWith(ext, Qt::CaseInsensitive)) text.chop(ext.size());
  if (!text.isEmpty()) text += QStringLiteral(" - ");
  text += CaptionProductName();
  const auto& frames = TFrame_FormulWindow::OpenWindows();
  if (frames.size() >= 2) {
    const auto at = std::find(frames.begin(), frames.end(), FormulWindowFrame);
    if (at != frames.end())
      text += QStringLiteral(" (%1)").arg(static_cast<int>(at - frames.begin()) + 1);
  }
  if (FReadOnly) text += QStringLiteral(" (Tylko do przeglądania)");
  setWindowTitle(text);
  FormulWindowFrame->UpdateIconFormCaption();
  RecoverCaptions();
}

QString TForm_FormWindow::CaptionProductName() const {
  QString product = GetVersionInfo()->GetProductName();
  if (product.isEmpty()) product = QString::fromLatin1(kProgramProductName);
  return product;
}

void TForm_FormWindow::UpdateAllCaptions() {
  const auto& frames = TFrame_FormulWindow::OpenWindows();
  for (TForm_FormWindow* w : WindowBaseList())
    if (std::find(frames.begin(), frames.end(), w->FormulWindowFrame) != frames.end())
      w->UpdateCaption();
}

// --- showing -------------------------------------------------------------------

void TForm_FormWindow::showEvent(QShowEvent* event) {
  TOrvexMainForm::showEvent(event);
  if (event->spontaneous()) return;
  FormulWindowFrame->AfterShowForm();
  // A window the host's program shows keeps the size the host gave it; only
  // the program's own windows are sizeable.
  if (!NextShow && LibraryMode() && isWindow()) setFixedSize(size());
  if (!NextShow) FirstShow();
  NextShow = true;
  FormulWindowFrame->ControlBarManager().SetActive(true);
  ShowOwnedPopups(true);
}

void TForm_FormWindow::hideEvent(QHideEvent* event) {
  TOrvexMainForm::hideEvent(event);
  if (!event->spontaneous() && !FDestroying) ShowOwnedPopups(false);
}

void TForm_FormWindow::ShowOwnedPopups(bool show) {
  if (show) {
    for (const QPointer<QWidget>& w : FHiddenPopups)
      if (w != nullptr) w->show();
    FHiddenPopups.clear();
    return;
  }
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || !w->isWindow() || w->isHidden()) continue;
    FHiddenPopups.emplace_back(w);
    w->hide();
  }
}

void TForm_FormWindow::FirstShow() {
  PostWindowMessage(this, WM_USER + 1, kFormWindowTabMessage);
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  // The forms are calculated and checked, not changed: what that writes
  // does not make the document modified. What was changed before the
  // window came up (typed, brought in, kept over a change of the set) stays
  // marked, or closing the window would not ask to save it.
  const bool setModified = frame.ModifiedMark();
  std::vector<const TFormulData*> changedBefore;
  for (TFormulData* f : frame.Formuls())
    if (f->Changed()) changedBefore.push_back(f);
  frame.DoChangeFormuls();
  TFormulCalcManager& manager = frame.FormulCalcManager1();
  const bool wasCreating = manager.HasState(fs_CreateFormul);
  manager.EnterState(fs_CreateFormul);
  try {
    manager.TestAll(frame.CalcAllErrors());
    frame.ErrPanel->UpdateErrors();
    frame.SetModified(setModified);
    for (TFormulData* f : frame.Formuls())
      f->SetChanged(std::find(changedBefore.begin(), changedBefore.end(), f) !=
                    changedBefore.end());
  } catch (...) {
    if (!wasCreating) manager.LeaveState(fs_CreateFormul);
    throw;
  }
  if (!wasCreating) manager.LeaveState(fs_CreateFormul);
  UpdateAllCaptions();
}

void TForm_FormWindow::customEvent(QEvent* event) {
  const TWindowMessageEvent* m = AsWindowMessage(event);
  if (m == nullptr || m->Msg() != WM_USER + 1) {
    TOrvexMainForm::customEvent(event);
    return;
  }
  if (m->WParam() == kFormWindowTabMessage && FormulWindowFrame != nullptr)
    FormulWindowFrame->TabControlChange();
}

bool TForm_FormWindow::event(QEvent* event) {
  // The window became the active one: the frame puts the focus where the
  // user left it.
  if (event->type() == QEvent::WindowActivate && FormulWindowFrame != nullptr && !FDestroying)
    FormulWindowFrame->Activated();
  return TOrvexMainForm::event(event);
}

void TForm_FormWindow::changeEvent(QEvent* event) {
  // The system's regional settings changed: numbers and dates of every form
  // are written anew.
  if (event->type() == QEvent::LocaleChange && FormulWindowFrame != nullptr && !FDestroying)
    FormulWindowFrame->UpdateFormats();
  TOrvexMainForm::changeEvent(event);
}

// --- closing -------------------------------------------------------------------

bool TForm_FormWindow::FormCloseQuery() {
  return FormulWindowFrame == nullptr || FormulWindowFrame->CloseQuery();
}

void TForm_FormWindow::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  TOrvexMainForm::closeEvent(event);
}

// --- keyboard ------------------------------------------------------------------

bool TForm_FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w != nullptr && (w == this || isAncestorOf(w)) &&
        FormKeyDown(*static_cast<QKeyEvent*>(event)))
      return true;
  }
  return TOrvexMainForm::eventFilter(watched, event);
}

void TForm_FormWindow::ShowKeysInMenus() {
  // The keys the window takes stand beside their commands in the menus; a
  // key pressed where a control takes it first still reaches the command
  // through FormKeyDown.
  const struct {
    const char* item;
    QKeySequence key;
  } keys[] = {
      {"Otwórz sumator", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"Notatka", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"Przeliczaj i wykrywaj wszystkie błędy", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Drukuj", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Edycja skryptów", QKeySequence(Qt::Key_F12)},
  };
  for (const auto& k : keys)
    if (QAction* action = FormulWindowFrame->MenuItem(QString::fromUtf8(k.item)))
      action->setShortcut(k.key);
  // The help of the document shows the desktop's help key, which it
  // answers through FormKeyDown and the position's editor. Shown only:
  // bound to its menu, the item takes the key from no control.
  if (QAction* help = FormulWindowFrame->MenuItem(QStringLiteral("Pomoc do dokumentu"))) {
    help->setShortcutContext(Qt::WidgetShortcut);
    help->setShortcut(QKeySequence(QKeySequence::HelpContents));
  }
}

bool TForm_FormWindow::FormKeyDown(const QKeyEvent& key) {
  QString item;
  const Qt::KeyboardModifiers mods =
      key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (mods == Qt::ControlModifier) {
    switch (key.key()) {
      case Qt::Key_A:
        item = QStringLiteral("Otwórz sumator");
        break;
      case Qt::Key_N:
        item = QStringLiteral("Notatka");
        break;
      case Qt::Key_O:
        item = QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy");
        break;
      case Qt::Key_P:
        item = QStringLiteral("Drukuj");
        break;
      case Qt::Key_S:
        item = QStringLiteral("&Zapisz");
        break;
      default:
        return false;
    }
  } else if (mods == Qt::NoModifier && key.key() == Qt::Key_F12) {
    item = QStringLiteral("Edycja skryptów");
  } else {
    return false;
  }
  // A command the window does not carry yet is disabled: the key is still
  // the window's and does nothing.
  if (QAction* action = FormulWindowFrame->MenuItem(item)) action->trigger();
  return true;
}

// --- the program's windows -----------------------------------------------------

TFormWindowClass& FormWindowClass() {
  static TFormWindowClass make = [] { return std::make_unique<TForm_FormWindow>(); };
  return make;
}

TForm_FormWindow* CreateFormWindow() { return AdoptFormWindow(FormWindowClass()()); }

void FreeFormWindows() {
  auto list = std::move(ProgramWindows());
  ProgramWindows().clear();
  for (auto& w : list) delete w.data();
}

}  // namespace app
