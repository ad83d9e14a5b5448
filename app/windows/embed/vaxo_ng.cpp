/*
 * Lets a host program run the return window as a component. Init starts what the whole process
 * shares, MakeWindow creates the object's one window, hooks its callbacks and adapts its menus,
 * and Show and CreateWindow call the two in that order. The hooks pass calculation, new forms,
 * saving and visibility on to the host's events. Returns travel in and out as text, plain or
 * packed. The list of windows in TVaxoNGProcess is common to all objects and decides when the
 * program's windows are freed.
 */
#include "app/windows/embed/vaxo_ng.h"

#include <dlfcn.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRect>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "app/controls/menus/menu_history.h"
#include "app/document/data/formul_data.h"
#include "app/framework/util/resources/zlib_data.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/program_main.h"
#include "app/windows/startup/form_window.h"
#include "app/windows/startup/host_embedding.h"
#include "app/windows/startup/main_form_formul.h"
#include "shared/exception.h"

namespace app {

namespace {

// Members are destroyed in reverse order, so the owner form goes before the application object it
// needs. The windows are held as QPointer, so one deleted elsewhere turns null instead of
// dangling.
struct TVaxoNGProcess {
  bool Initialised = false;
  std::unique_ptr<QApplication> OwnApplication;
  std::unique_ptr<TForm_MainFormFormul> OwnerForm;
  std::vector<QPointer<TForm_PITWindow>> Windows;
};

TVaxoNGProcess& VaxoNGProcess() {
  static TVaxoNGProcess process;
  return process;
}

// The folder of the program's library file: the calculation library lies
// beside it, whichever program loaded it.
QString VaxoNGLibraryFolder() {
  // Given the address of a function of this library, dladdr names the file it was loaded from. If
  // that fails, the folder of the running executable is taken.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&GetVaxoNgIntf), &info) != 0 && info.dli_fname != nullptr)
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
  return QCoreApplication::applicationDirPath();
}

// A host without an application object of its own gets the program's.
void EnsureVaxoNGApplication() {
  if (QApplication::instance() != nullptr) return;
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "Vaxo2018NG";
  static char* argv[] = {name, nullptr};
  VaxoNGProcess().OwnApplication = std::make_unique<QApplication>(argc, argv);
}

// Returns the full length in UTF-16 units without the terminator, however much was copied, so a
// host can ask with a null buffer and come back with length + 1. For "abcdef" and a capacity of 4
// it writes "abc" and the terminator and returns 6.
std::size_t CopyVaxoNGText(const QString& text, char16_t* buffer, std::size_t capacity) {
  const auto length = static_cast<std::size_t>(text.size());
  if (buffer != nullptr && capacity > 0) {
    const std::size_t n = std::min(length, capacity - 1);
    std::memcpy(buffer, text.utf16(), n * sizeof(char16_t));
    buffer[n] = u'\0';
  }
  return length;
}

QString VaxoNGTextOf(const char16_t* text) {
  return text == nullptr ? QString() : QString::fromUtf16(text);
}

QAction* VaxoNGMenuItem(QWidget* window, const QString& name) {
  return window->findChild<QAction*>(name);
}

// Watches the embedded window: it hides instead of closing, and tells the
// host when it is shown or hidden.
class TVaxoNGWindowWatch : public QObject {
 public:
  // The window is the watch's parent, so the watch cannot outlive it.
  TVaxoNGWindowWatch(QWidget& window, std::function<void(bool)> shown)
      : QObject(&window), FShown(std::move(shown)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      // Ignoring the event tells the sender that the window did not close, and returning true
      // keeps the event from the window's own handler. Show and Hide are only observed and pass
      // on.
      case QEvent::Close:
        // The host owns the window's life: closing only hides it.
        event->ignore();
        static_cast<QWidget*>(watched)->hide();
        return true;
      case QEvent::Show:
        FShown(true);
        break;
      case QEvent::Hide:
        FShown(false);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void(bool)> FShown;
};

}  // namespace

// The text goes in as UTF-16 with the low byte first, whatever the machine's order ("A" is 41 00),
// then is deflated and written as Base64 behind the prefix.
QString PackVaxoDocumentText(const QString& text) {
  QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
    for (qsizetype i = 0; i + 1 < utf16.size(); i += 2) std::swap(utf16[i], utf16[i + 1]);
  return QStringLiteral("ZIP_") + QString::fromLatin1(DeflateZlib(utf16, 9).toBase64());
}

// A text without the prefix gives an empty string, while a damaged one with the prefix throws.
QString UnpackVaxoDocumentText(const QString& packed) {
  if (!packed.startsWith(QStringLiteral("ZIP_"))) return QString();
  const auto decoded = QByteArray::fromBase64Encoding(packed.mid(4).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw vaxo::Exception("Nieprawidłowe dane Base64.");
  QByteArray utf16;
  QString error;
  if (!InflateZlib(*decoded, utf16, &error)) throw vaxo::Exception(error.toStdString());
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
}

TVaxoNG::TVaxoNG() = default;

TVaxoNG::~TVaxoNG() {
  TVaxoNGProcess& process = VaxoNGProcess();
  if (FFormWindow != nullptr) {
    TForm_PITWindow* window = FFormWindow;
    // Null entries go too, so that windows already deleted elsewhere do not count as open further
    // down.
    std::erase_if(process.Windows, [window](const QPointer<TForm_PITWindow>& w) {
      return w == window || w.isNull();
    });
    // Removed before the window, so that hiding during its destruction is not reported to the host
    // by an object that is going away.
    delete FWindowWatch.data();
    window->FormulWindowFrame->OnBeforeSaveData = nullptr;
    window->FormulWindowFrame->OnAfterCalc = nullptr;
    delete window;
  }
  // Repeated outside the branch because an object without a window may also find stale entries.
  std::erase_if(process.Windows, [](const QPointer<TForm_PITWindow>& w) { return w.isNull(); });
  if (process.Windows.empty() && process.Initialised) {
    // The last object goes: so do the program's windows.
    FreeFormWindows();
    process.OwnerForm.reset();
  }
}

// Null leaves the present events in place; Init, in contrast, replaces them with whatever it is
// given.
void TVaxoNG::SetEvents(IVaxoNGEventsIntf* events) {
  if (events != nullptr) FEvents = vaxo::IPtr<IVaxoNGEventsIntf>(events);
}

// The events are taken on every call, the rest is done once in the process by whichever object
// comes first.
void TVaxoNG::Init(TVaxoWindowId app_handle, IVaxoNGEventsIntf* events) {
  FEvents = vaxo::IPtr<IVaxoNGEventsIntf>(events);
  TVaxoNGProcess& process = VaxoNGProcess();
  if (process.Initialised) return;
  process.Initialised = true;
  // Has to come before the owner form, since no widget can be made without an application object.
  EnsureVaxoNGApplication();
  QApplication::setApplicationDisplayName(ApplicationTitle());
  // The program has no application window of its own: the host's handle
  // is only kept.
  FAppHandleOrg = app_handle;
  SetEmbeddingMode(true);
  SetLibraryMode(true);
  // Closing the program's last window must not end a loop that the host may be running in.
  QApplication::setQuitOnLastWindowClosed(false);
  if (!StartProgramModules(VaxoNGLibraryFolder()))
    throw vaxo::Exception("Nie znaleziono modułu obliczeń.");
  process.OwnerForm = std::make_unique<TForm_MainFormFormul>();
  process.OwnerForm->setWindowTitle(ApplicationTitle());
  // The welcome window opens as in the stand-alone program, unless the
  // user asked it not to.
  ShowOdAutoraAtStart();
}

void TVaxoNG::Run() {
  EnsureVaxoNGApplication();
  QApplication::setApplicationDisplayName(ApplicationTitle());
  // Passes the object's own handle and events back in, as Init would otherwise overwrite the
  // events with null.
  if (!VaxoNGProcess().Initialised) Init(FAppHandleOrg, FEvents.get());
  QApplication::exec();
}

void TVaxoNG::MakeWindow(TVaxoWindowId parent_window, bool as_child) {
  // One window per object: a later call changes nothing, so the parent and as_child count only the
  // first time.
  if (FFormWindow != nullptr) return;
  if (parent_window != 0) SetHostParentWindow(static_cast<WId>(parent_window), as_child);
  TForm_FormWindow* made = CreateFormWindow();
  // The factory returns the base type. A window of another type is deleted before the throw, as
  // nobody else would hold it.
  FFormWindow = qobject_cast<TForm_PITWindow*>(made);
  if (FFormWindow == nullptr) {
    delete made;
    throw vaxo::Exception("Nie można utworzyć okna zeznania.");
  }
  HookWindow();
  AdaptMenus();
  VaxoNGProcess().Windows.emplace_back(FFormWindow);
}

void TVaxoNG::HookWindow() {
  TForm_PITWindow& window = *FFormWindow;
  TFrame_FormulWindow& frame = *window.FormulWindowFrame;
  // Each earlier handler is copied into the new one and called first, so hooking adds to the
  // window's own handling instead of replacing it.
  auto previous_calc = frame.OnAfterCalc;
  frame.OnAfterCalc = [this, previous_calc](TFrame_FormulWindow& sender) {
    if (previous_calc) previous_calc(sender);
    if (FEvents && FFormWindow != nullptr)
      if (vaxo::IDataTransferSet* set = GetZestaw()) {
        // GetZestaw has added a reference, released right after the call; a host that wants to
        // keep the set must add its own.
        FEvents->AfterCalc(set);
        set->Release();
      }
  };
  auto previous_new = frame.OnAfterCreateNewFormul;
  frame.OnAfterCreateNewFormul = [this, previous_new](TFrame_FormulWindow& sender) {
    if (previous_new) previous_new(sender);
    if (FEvents && FFormWindow != nullptr)
      if (vaxo::IDataTransferSet* set = GetZestaw()) {
        FEvents->GetDaneStale(set);
        set->Release();
      }
  };
  auto previous_save = frame.OnBeforeSaveData;
  frame.OnBeforeSaveData = [this, previous_save](TFrame_FormulWindow& sender, bool save_as,
                                                 int& result) {
    if (previous_save) previous_save(sender, save_as, result);
    // The host's answer overrides what the earlier handler left in result. Without events that
    // earlier value stands.
    if (FEvents) result = FEvents->BeforeSaveData(save_as) ? 1 : 0;
  };
  FWindowWatch = new TVaxoNGWindowWatch(window, [this](bool shown) {
    if (FEvents) FEvents->WindowShown(shown);
  });
  // The window never asks to save on closing; New only while no form is
  // open.
  frame.SetNoSave(true);
  frame.NewTylkoGdyBrakDokumentow = true;
  // Updating the program is the host's business: a component does not ask
  // about updates by itself, in a box that would stop the host's loop.
  frame.SetAutoUpdateActive(false);
}

// Menu items and controls are looked up by object name, and one that is not found is skipped. A
// changed name therefore switches off its adaptation without any error.
void TVaxoNG::AdaptMenus() {
  TForm_PITWindow& window = *FFormWindow;
  if (QAction* save = VaxoNGMenuItem(&window, QStringLiteral("&Zapisz"))) save->setVisible(true);
  for (const char* hidden : {"Zamknij dokumenty", "Koniec", "Nowe okno", "Historia aktualizacji"})
    if (QAction* item = VaxoNGMenuItem(&window, QString::fromUtf8(hidden))) item->setVisible(false);
  QAction* import_item = VaxoNGMenuItem(&window, QStringLiteral("Importuj"));
  QAction* open = VaxoNGMenuItem(&window, QString::fromUtf8("&Otwórz"));
  if (import_item != nullptr && import_item->menu() != nullptr && open != nullptr) {
    // The action is taken out of every widget that shows it before it goes to the top of the
    // import menu. associatedObjects returns a list of its own, so removing while looping does no
    // harm.
    for (QObject* holder : open->associatedObjects())
      if (auto* widget = qobject_cast<QWidget*>(holder)) widget->removeAction(open);
    QMenu* menu = import_item->menu();
    // value(0) is null for an empty menu, and insertAction then appends.
    menu->insertAction(menu->actions().value(0), open);
    open->setText(QStringLiteral("Z pliku Vaxo2018"));
  }
  if (QAction* export_item = VaxoNGMenuItem(&window, QStringLiteral("Eksportuj"));
      export_item != nullptr && export_item->menu() != nullptr) {
    QMenu* menu = export_item->menu();
    auto* item = new QAction(QStringLiteral("Do pliku Vaxo2018"), menu);
    item->setObjectName(QStringLiteral("menu_eksportVAXO"));
    menu->insertAction(menu->actions().value(0), item);
    // With the item as context the connection ends when the item is deleted.
    QObject::connect(item, &QAction::triggered, item, [this] { ExportToFile(); });
  }
  // Files are the host's business: no recent files to open behind its back.
  window.FormulWindowFrame->MenuHistory().SetMenu(nullptr);
  for (const char* name : {"btn_Open", "l_Otworz", "s_Otworz"})
    if (QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name)))
      control->setVisible(false);
}

// Saves through the window's normal command with the host's save handler taken out, so the host is
// not asked. Handler and no-save mark are put back on both ways out, as an exception would
// otherwise leave the window unhooked.
void TVaxoNG::ExportToFile() {
  if (FFormWindow == nullptr) return;
  TFrame_FormulWindow& frame = *FFormWindow->FormulWindowFrame;
  auto handler = std::move(frame.OnBeforeSaveData);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  frame.OnBeforeSaveData = nullptr;
  frame.SetNoSave(false);
  try {
    frame.menu_SaveClick();
  } catch (...) {
    frame.OnBeforeSaveData = std::move(handler);
    frame.SetNoSave(true);
    throw;
  }
  frame.OnBeforeSaveData = std::move(handler);
  frame.SetNoSave(true);
}

TVaxoWindowId TVaxoNG::Show(TVaxoWindowId app_handle, TVaxoWindowId parent_window, bool open_new,
                            bool as_child, const TVaxoRect* rect, IVaxoNGEventsIntf* events) {
  // Null events are replaced by those already held, since Init stores what it receives.
  Init(app_handle, events != nullptr ? events : FEvents.get());
  MakeWindow(parent_window, as_child);
  if (FFormWindow == nullptr) return 0;
  // The rectangle gives edges, setGeometry wants a size: 10, 20, 110, 220 becomes position 10, 20
  // with width 100 and height 200.
  if (rect != nullptr)
    FFormWindow->setGeometry(rect->Left, rect->Top, rect->Right - rect->Left,
                             rect->Bottom - rect->Top);
  if (FFormWindow->isMinimized()) FFormWindow->showNormal();
  FFormWindow->show();
  FFormWindow->raise();
  if (open_new) FFormWindow->FormulWindowFrame->menu_NewClick();
  return FFormWindow != nullptr ? static_cast<TVaxoWindowId>(FFormWindow->winId()) : 0;
}

// Prepares the window as Show does but neither shows it nor makes it a child. winId creates the
// native handle if there is none yet, so the host gets one for a hidden window.
TVaxoWindowId TVaxoNG::CreateWindow(TVaxoWindowId app_handle, TVaxoWindowId parent_window,
                                    const TVaxoRect* rect, IVaxoNGEventsIntf* events) {
  Init(app_handle, events != nullptr ? events : FEvents.get());
  MakeWindow(parent_window, false);
  if (FFormWindow == nullptr) return 0;
  if (rect != nullptr)
    FFormWindow->setGeometry(rect->Left, rect->Top, rect->Right - rect->Left,
                             rect->Bottom - rect->Top);
  return static_cast<TVaxoWindowId>(FFormWindow->winId());
}

void TVaxoNG::ShowModal(bool open_new) {
  if (FFormWindow == nullptr) return;
  FFormWindow->PostWindowMessage1025(kRunModal);
  if (open_new) FFormWindow->PostWindowMessage1025(kRunNew);
}

void TVaxoNG::Hide() {
  if (FFormWindow != nullptr) FFormWindow->hide();
}

// The caller owns the added reference and must release it. Null comes back without a window, a
// holder or a set.
vaxo::IDataTransferSet* TVaxoNG::GetZestaw() {
  if (FFormWindow == nullptr) return nullptr;
  TZestawVaxoCalc* holder = FFormWindow->ZestawVaxoCalc(false);
  vaxo::IDataTransferSet* set = holder != nullptr ? holder->Zestaw() : nullptr;
  if (set != nullptr) set->AddRef();
  return set;
}

// True tells the host that the key was used up; any other message or key is left to it.
bool TVaxoNG::SetMsg(const TVaxoMsg& msg) {
  // One loop serves the host and the program here: what is left to route
  // are the dialog keys of a key press in one of the program's windows.
  constexpr std::uint32_t kKeyDown = 0x0100;
  if (msg.Message != kKeyDown) return false;
  int key = 0;
  switch (msg.WParam) {
    case 3:
      key = Qt::Key_Cancel;
      break;
    case 9:
      key = Qt::Key_Tab;
      break;
    case 27:
      key = Qt::Key_Escape;
      break;
    default:
      return false;
  }
  QWidget* control = nullptr;
  // The program's own top windows are compared first, then Qt is asked for the widget behind the
  // handle.
  for (const QPointer<TForm_PITWindow>& w : VaxoNGProcess().Windows)
    if (w != nullptr && static_cast<TVaxoWindowId>(w->winId()) == msg.Window) control = w;
  if (control == nullptr) control = QWidget::find(static_cast<WId>(msg.Window));
  bool ours = false;
  // Climbs the parents to a window of the program. A widget of the host's own, or no widget at
  // all, leaves ours false and the key with the host.
  for (QWidget* w = control; w != nullptr && !ours; w = w->parentWidget())
    ours = qobject_cast<TForm_FormWindow*>(w) != nullptr;
  if (!ours) return false;
  // The press goes to the focused widget, as the handle may name only the window around it.
  QWidget* target = control->window()->focusWidget();
  if (target == nullptr) target = control->window();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // A key event starts out accepted; cleared here, it comes back set only when a receiver took the
  // key.
  press.setAccepted(false);
  QApplication::sendEvent(target, &press);
  return press.isAccepted();
}

// Empty both without a window and when SaveData fails. The lines are joined by CR LF, with none
// added behind the last.
QString TVaxoNG::DataAsString() const {
  if (FFormWindow == nullptr) return QString();
  QStringList lines;
  if (!FFormWindow->FormulWindowFrame->SaveData(&lines, false, false, false, false))
    return QString();
  return lines.join(QStringLiteral("\r\n"));
}

void TVaxoNG::SetDataAsStringText(const QString& text) {
  // A text that does not begin with the marker is ignored, and the open return stays as it is.
  if (FFormWindow == nullptr || !text.startsWith(QStringLiteral("[BEGINDATA]"))) return;
  // Splitting at the line feed and then dropping a trailing CR takes both line endings: "a\r\nb"
  // and "a\nb" give the same two lines.
  QStringList lines = text.split(QStringLiteral("\n"));
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  FFormWindow->FormulWindowFrame->OpenDoc(QString(), true, &lines, false, true, false, true);
}

// With a window the result carries the prefix even if the data came out empty, so an empty result
// means that there is no window.
QString TVaxoNG::DataAsBase64() const {
  if (FFormWindow == nullptr) return QString();
  return PackVaxoDocumentText(DataAsString());
}

void TVaxoNG::SetDataAsBase64Text(const QString& text) {
  if (!text.startsWith(QStringLiteral("ZIP_"))) return;
  // The unpacked text must still pass the marker check there. Damaged packed data throws out of
  // this call.
  SetDataAsStringText(UnpackVaxoDocumentText(text));
}

void TVaxoNG::SetDataAsString(const char16_t* text) { SetDataAsStringText(VaxoNGTextOf(text)); }

// The data is built anew on each call, so asking for the length and then copying saves the return
// twice, and the length may differ if it changed in between.
std::size_t TVaxoNG::GetDataAsString(char16_t* buffer, std::size_t capacity) {
  return CopyVaxoNGText(DataAsString(), buffer, capacity);
}

std::size_t TVaxoNG::GetDataAsBase64(char16_t* buffer, std::size_t capacity) {
  return CopyVaxoNGText(DataAsBase64(), buffer, capacity);
}

void TVaxoNG::SetDataAsBase64(const char16_t* text) { SetDataAsBase64Text(VaxoNGTextOf(text)); }

void TVaxoNG::Calc() {
  if (FFormWindow == nullptr) return;
  TFormulCalcManager& manager = FFormWindow->FormulWindowFrame->FormulCalcManager1();
  // A return put in by the host is read as a saved one, whose figures stand
  // until something is typed. Asked to calculate, the host wants them worked
  // out from what the return holds: every form gives the library its values
  // as input once more, its empty calculated positions too.
  for (int i = 0; i < manager.FormulCalcCount(); ++i)
    if (TFormulData* form = manager.GetFormulCalc(i)->FormulData()) {
      form->DataLoadToVaxoCalc = true;
      form->NoShortLockVaxoCalc = true;
    }
  // Runs after the loop, so every form already has its marks when the calculation starts.
  manager.CalcAll(nullptr, false, false, nullptr, true, false);
}

}  // namespace app

// The object is handed over with one reference, which the host must release. The result is nulled
// first, so a failure leaves null there.
VAXO_EXPORT void GetVaxoNgIntf(app::IVaxoNG** result) noexcept {
  if (result == nullptr) return;
  *result = nullptr;
  // An exception leaving a noexcept function would terminate the host's process, so all are caught
  // here.
  try {
    auto* object = new app::TVaxoNG();
    object->AddRef();
    *result = object;
  } catch (...) {
    // No object: the host sees none.
  }
}
