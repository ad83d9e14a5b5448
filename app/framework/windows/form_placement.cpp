/*
 * Saves and restores a window's placement through an event filter on that window. The first show
 * lets the component finish its setup and then restores; each later hide saves while the keeper is
 * active. Both directions work on names made of the path prefix and a fixed key, in whatever
 * storage is set, and do nothing without one. The component on top translates its own properties
 * into the keeper's path, options and storage, which it creates once loading ends unless one was
 * given from outside.
 */
#include "app/framework/windows/form_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRegularExpression>
#include <QScreen>
#include <QVariant>
#include <algorithm>

#include "app/framework/util/dialogs/window_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// These names are the stored format: after renaming one, values saved under the old name are no
// longer found.
constexpr char kShowCmd[] = "ShowCmd";
constexpr char kFlags[] = "Flags";
constexpr char kPixels[] = "PixelsPerInch";
constexpr char kMinMaxPos[] = "MinMaxPos";
constexpr char kNormPos[] = "NormPos";
constexpr char kVersion[] = "FormVersion";
constexpr char kActiveControl[] = "ActiveControl";

// Show states as Windows numbers them, written to the storage as plain integers. The value for
// hidden is never saved; it serves as the default for a missing entry.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;

QScreen* PrimaryScreen() { return QGuiApplication::primaryScreen(); }

// "(1920x1080)": the saved place of one screen resolution is kept apart.
QString ResolutionText() {
  const QScreen* screen = PrimaryScreen();
  // With no screen the empty size gives "(-1x-1)", still a usable name.
  const QSize size = screen ? screen->geometry().size() : QSize();
  return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

int ScreenPixelsPerInch() {
  const QScreen* screen = PrimaryScreen();
  return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// Falls back to the plain name, which holds the place saved last under whatever resolution.
QString ReadPosText(TAppStorage& storage, const QString& path) {
  const QString specific = path + ResolutionText();
  if (storage.ValueStored(specific)) return storage.ReadString(specific);
  return storage.ReadString(path);
}

void WritePosText(TAppStorage& storage, const QString& path, const QString& value) {
  storage.WriteString(path + ResolutionText(), value);
  storage.WriteString(path, value);
}

// A rectangle kept in the Windows form: right and bottom lie just past it.
QString RectText(const QRect& r) {
  // Adds the width instead of using QRect::right(), which is one less: left 100 and width 800 give
  // 900, not 899. RestorePlacement relies on this when it takes 900 - 100 as the width.
  return QStringLiteral("%1,%2,%3,%4")
      .arg(r.left())
      .arg(r.top())
      .arg(r.left() + r.width())
      .arg(r.top() + r.height());
}

// Moves (and when it is larger, shrinks) a window's frame that lies on no
// screen into the work area of the primary screen.
QRect OntoAScreen(QRect place) {
  // Any overlap with one screen's work area is enough to leave the place untouched, even if most
  // of the window lies outside.
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(place)) return place;
  const QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return place;
  const QRect area = screen->availableGeometry();
  // Shrinking has to come before the moves: std::clamp needs its upper bound not below its lower
  // one, which a window wider than the area would break. For an area from 0 to 1919 and a width of
  // 800, the largest left is 1919 + 1 - 800 = 1120, so a window at 3000 lands there.
  place.setWidth(std::min(place.width(), area.width()));
  place.setHeight(std::min(place.height(), area.height()));
  place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
  return place;
}

QWidget* FindControl(QWidget* form, const QString& name) {
  // Qt can take a missing name as a match for any child, so an empty one must not reach findChild.
  if (name.isEmpty()) return nullptr;
  return form->findChild<QWidget*>(name);
}

}  // namespace

// --- the keeper ---

TPlacementKeeper::TPlacementKeeper(QWidget* form) : QObject(form), form_(form) {
  if (form == nullptr)
    throw vaxo::Exception("Okno bez właściciela położenia (" + std::string(__FILE__) + ":" +
                          std::to_string(__LINE__) + ")");
  form->installEventFilter(this);
}

TPlacementKeeper::~TPlacementKeeper() {
  if (form_) form_->removeEventFilter(this);
}

void TPlacementKeeper::SetAppStoragePath(QString path) {
  // The other methods append value names directly to the path, so the separator has to be there:
  // "MainForm" becomes "MainForm\".
  if (!path.isEmpty() && !path.endsWith(u'\\')) path += u'\\';
  path_ = path;
}

bool TPlacementKeeper::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous events come from the window system, for instance when the user minimises the
  // window, and are neither a first show nor a close.
  if (watched == form_.data() && !event->spontaneous()) {
    if (event->type() == QEvent::Show && !shown_) {
      // Set before restoring, so that a show event raised meanwhile does not start a second
      // restore. It is set for an inactive keeper too: activating it later enables saving but no
      // longer an automatic restore.
      shown_ = true;
      BeforeFirstShow();
      if (active_) RestoreFormPlacement();
    } else if (event->type() == QEvent::Hide && shown_ && active_) {
      // Closing, hiding and destroying an open window all hide it first.
      SaveFormPlacement();
    }
  }
  return QObject::eventFilter(watched, event);
}

void TPlacementKeeper::SaveFormPlacement() {
  if (storage_ == nullptr || !form_) return;
  try {
    storage_->WriteInteger(path_ + kVersion, version_);
    SavePlacement();
    SaveProperties();
    storage_->Flush();
  } catch (const vaxo::Exception&) {
    // Where a window was is not worth a failure of the program.
  }
}

void TPlacementKeeper::RestoreFormPlacement() {
  // A missing version reads as 0. With version_ 2, a saved 1 or nothing at all is skipped and a
  // saved 3 is accepted; with version_ 0, missing entries pass and the methods below cope with
  // them one by one.
  if (storage_ != nullptr && form_ && storage_->ReadInteger(path_ + kVersion, 0) >= version_) {
    RestorePlacement();
    RestoreProperties();
    // Focus comes last because the restored properties may change whether the control can take it.
    if ((options_ & keeper::fpActiveControl) != 0) {
      QWidget* control = FindControl(form_, storage_->ReadString(path_ + kActiveControl));
      if (control != nullptr && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
    }
  }
  // Means that a restore was attempted, even if no storage or too low a version left the window as
  // it was.
  restored_ = true;
}

void TPlacementKeeper::SavePlacement() {
  QWidget* form = form_.data();
  const bool saveState = (options_ & keeper::fpState) != 0;
  const bool savePosition = (options_ & (keeper::fpSize | keeper::fpLocation)) != 0;
  if (saveState || savePosition) {
    if (saveState) {
      int showCmd = SW_SHOWNORMAL;
      // Minimised is tested first, so a window minimised from the maximised state is saved as 2
      // and comes back normal.
      if (form->isMinimized())
        showCmd = SW_SHOWMINIMIZED;
      else if (form->isMaximized())
        showCmd = SW_SHOWMAXIMIZED;
      storage_->WriteInteger(path_ + kShowCmd, showCmd);
    }
    if (savePosition) {
      // For a maximised or minimised window this is the rectangle it returns to, so the
      // full-screen size does not overwrite the user's own. An ordinary window, or one without a
      // valid normal rectangle, gives its current geometry.
      QRect normal = form->normalGeometry();
      if (!normal.isValid() || form->windowState() == Qt::WindowNoState) normal = form->geometry();
      // The flags and the "MinMaxPos" text are constants that RestorePlacement does not read back.
      storage_->WriteInteger(path_ + kFlags, 0);
      storage_->WriteInteger(path_ + kPixels, ScreenPixelsPerInch());
      WritePosText(*storage_, path_ + kMinMaxPos, QStringLiteral("-1,-1,-1,-1"));
      WritePosText(*storage_, path_ + kNormPos, RectText(normal));
    }
  }
  if ((options_ & keeper::fpActiveControl) != 0) {
    QWidget* focused = form->focusWidget();
    // A control without an object name could not be found again, so the name stored earlier stays.
    if (focused != nullptr && focused != form && !focused->objectName().isEmpty())
      storage_->WriteString(path_ + kActiveControl, focused->objectName());
  }
}

void TPlacementKeeper::RestorePlacement() {
  QWidget* form = form_.data();
  const bool loadState = (options_ & keeper::fpState) != 0;
  const bool loadSize = (options_ & keeper::fpSize) != 0;
  const bool loadLocation = (options_ & keeper::fpLocation) != 0;
  if (loadSize || loadLocation) {
    const QStringList parts =
        ReadPosText(*storage_, path_ + kNormPos)
            .split(QRegularExpression(QStringLiteral("[, ]+")), Qt::SkipEmptyParts);
    // A missing resolution counts as equal. When it differs, both place and size are ignored, but
    // the window state below is still restored.
    const bool samePixels =
        storage_->ReadInteger(path_ + kPixels, ScreenPixelsPerInch()) == ScreenPixelsPerInch();
    if (parts.size() == 4 && samePixels) {
      const QRect current = form->geometry();
      bool ok[4] = {};
      const int left = parts[0].toInt(&ok[0]);
      const int top = parts[1].toInt(&ok[1]);
      const int right = parts[2].toInt(&ok[2]);
      const int bottom = parts[3].toInt(&ok[3]);
      // Unreadable numbers and empty or reversed rectangles leave the window where it is.
      if (ok[0] && ok[1] && ok[2] && ok[3] && right > left && bottom > top) {
        QRect place = current;
        // Each part is taken on its own: "100,50,900,650" moves the window to 100,50 and sizes it
        // 800 by 600, and with one option off the current value of that part stays.
        if (loadLocation) place.moveTo(left, top);
        if (loadSize) place.setSize(QSize(right - left, bottom - top));
        // The window's frame counts: it must be on the screen as well.
        const QRect frame = form->frameGeometry();
        // The widths of the frame on its four sides: a client area at 100,130 in a frame at 92,100
        // gives 8 left and 30 top. They are added for the screen test and taken off again because
        // setGeometry expects the area without the frame.
        const QMargins margins(current.left() - frame.left(), current.top() - frame.top(),
                               frame.right() - current.right(), frame.bottom() - current.bottom());
        form->setGeometry(OntoAScreen(place.marginsAdded(margins)).marginsRemoved(margins));
      }
    }
  }
  if (loadState) {
    // A window is never brought back minimised: it would open out of
    // sight.
    const int showCmd = storage_->ReadInteger(path_ + kShowCmd, SW_HIDE);
    // Follows the geometry so that a maximised window has the saved rectangle to return to. Any
    // value but 3, including a missing one, gives a normal window.
    form->setWindowState(showCmd == SW_SHOWMAXIMIZED ? Qt::WindowMaximized : Qt::WindowNoState);
  }
}

void TPlacementKeeper::SaveProperties() {
  for (const QString& prop : stored_props_) {
    const qsizetype dot = prop.indexOf(u'.');
    // Skips entries with no dot or no name before it. Only the first dot divides:
    // "Panel1.Font.Size" means the property "Font.Size" of "Panel1", stored as "Panel1_Font.Size".
    if (dot <= 0) continue;
    QObject* object = form_->findChild<QObject*>(prop.left(dot));
    if (object == nullptr) continue;
    QVariant value;
    GetPropValueIfPublished(object, prop.mid(dot + 1).toLatin1().constData(), value);
    // Nothing is written for a property that gave no value, so an earlier stored one remains.
    if (!value.isValid()) continue;
    storage_->WriteString(path_ + prop.left(dot) + u'_' + prop.mid(dot + 1), value.toString());
  }
}

void TPlacementKeeper::RestoreProperties() {
  for (const QString& prop : stored_props_) {
    const qsizetype dot = prop.indexOf(u'.');
    if (dot <= 0) continue;
    const QString path = path_ + prop.left(dot) + u'_' + prop.mid(dot + 1);
    // Tells a missing value from a stored empty text; without this a control would be given "" on
    // the first run. The name must be built exactly as in SaveProperties.
    if (!storage_->ValueStored(path)) continue;
    QObject* object = form_->findChild<QObject*>(prop.left(dot));
    if (object == nullptr) continue;
    SetPropValueIfPublished(object, prop.mid(dot + 1).toLatin1().constData(),
                            storage_->ReadString(path));
  }
}

// --- the component ---

TFormPlacement::TFormPlacement(QWidget* form) : TPlacementKeeper(form) {
  // No storage exists yet, so this only fills the field that Loaded() later hands to the registry
  // storage.
  SetRegistryRoot(prCurrentUser);
  SetOptions(fpState | fpPosition);
}

TFormPlacement::~TFormPlacement() {
  // The keeper must not write to a storage already gone.
  SetKeeperStorage(nullptr);
}

void TFormPlacement::SetIniFileName(const QString& value) {
  FIniFileName = value;
  // While loading, an empty text is just the unset default and must not touch a storage given from
  // outside. Once loaded, an empty name is passed on like any other.
  if (value.isEmpty() && FLoading) return;
  if (auto* ini = dynamic_cast<TAppIniFileStorage*>(KeeperStorage())) {
    ini->SetFileName(value);
  } else if (auto* reg = dynamic_cast<TAppRegistryStorage*>(KeeperStorage())) {
    reg->SetRootKey(value.endsWith(u'\\') ? value : value + u'\\');
  }
  ApplyPath();
}

void TFormPlacement::SetIniSection(const QString& value) {
  FIniSection = value;
  if (value.isEmpty() && FLoading) return;
  if (auto* ini = dynamic_cast<TAppIniFileStorage*>(KeeperStorage())) ini->SetDefaultSection(value);
  ApplyPath();
}

// The storage in use decides, not the switch: the component's own is known by its pointer, one
// from outside by its type. The switch counts only before there is a storage or when its type is
// neither of the two, so changing it after Loaded() does not swap the storage.
bool TFormPlacement::UseRegistry() const {
  if (KeeperStorage() != nullptr && KeeperStorage() == AppReg_.get()) return true;
  if (KeeperStorage() != nullptr && KeeperStorage() == AppIni_.get()) return false;
  if (auto* storage = KeeperStorage()) {
    if (dynamic_cast<TAppRegistryStorage*>(storage) != nullptr) return true;
    if (dynamic_cast<TAppIniFileStorage*>(storage) != nullptr) return false;
  }
  return FUseRegistry;
}

TPlacementRegRoot TFormPlacement::RegistryRoot() const {
  if (auto* reg = dynamic_cast<TAppRegistryStorage*>(KeeperStorage())) {
    switch (reg->Root()) {
      case TRegistryHiveKey::hkCurrentUser:
        return prCurrentUser;
      case TRegistryHiveKey::hkLocalMachine:
        return prLocalMachine;
      case TRegistryHiveKey::hkCurrentConfig:
        return prCurrentConfig;
      case TRegistryHiveKey::hkClassesRoot:
        return prClassesRoot;
      case TRegistryHiveKey::hkUsers:
        return prUsers;
      case TRegistryHiveKey::hkDynData:
        return prDynData;
    }
    return prCurrentUser;
  }
  return FRegistyRoot;
}

// The cast to the hive key works by number, so both enumerations must keep the same order.
// RegistryRoot() maps back by name.
void TFormPlacement::SetRegistryRoot(TPlacementRegRoot value) {
  FRegistyRoot = value;
  if (value == prCurrentUser && FLoading) return;
  if (auto* reg = dynamic_cast<TAppRegistryStorage*>(KeeperStorage()))
    reg->SetRoot(static_cast<TRegistryHiveKey>(value));
}

// The two option sets have different bits: position is 2 here but 2 + 4 in the keeper, and the
// active control is 4 here but 8 there, so they cannot be copied across. A keeper storing only
// size or only place also reads as position, and setting that result again turns on both.
TPlacementOptions TFormPlacement::Options() const {
  const keeper::TStoreOptions options = StoreOptions();
  TPlacementOptions result = 0;
  if ((options & keeper::fpState) != 0) result |= fpState;
  if ((options & (keeper::fpSize | keeper::fpLocation)) != 0) result |= fpPosition;
  if ((options & keeper::fpActiveControl) != 0) result |= fpActiveControl;
  return result;
}

void TFormPlacement::SetOptions(TPlacementOptions value) {
  keeper::TStoreOptions options = 0;
  if ((value & fpState) != 0) options |= keeper::fpState;
  if ((value & fpPosition) != 0) options |= keeper::fpSize | keeper::fpLocation;
  if ((value & fpActiveControl) != 0) options |= keeper::fpActiveControl;
  SetStoreOptions(options);
}

TAppStorage* TFormPlacement::AppStorage() const {
  TAppStorage* storage = KeeperStorage();
  if (storage != nullptr && (storage == AppIni_.get() || storage == AppReg_.get())) return nullptr;
  return storage;
}

void TFormPlacement::SetAppStorage(TAppStorage* storage) {
  if (storage == KeeperStorage()) return;
  // The keeper is switched over before its own storages are destroyed, so it does not point at a
  // deleted one. The new storage stays the caller's and must outlive its use here. Null after
  // loading leaves the keeper without storage, and saving and restoring then do nothing.
  SetKeeperStorage(storage);
  AppIni_.reset();
  AppReg_.reset();
}

void TFormPlacement::Loaded() {
  // Only the first call has an effect. A storage set from outside before it is kept, and none is
  // made here.
  if (!FLoading) return;
  FLoading = false;
  if (KeeperStorage() == nullptr) {
    if (FUseRegistry) {
      AppReg_ = std::make_unique<TAppRegistryStorage>();
      AppReg_->SetRootKey(FIniFileName.endsWith(u'\\') ? FIniFileName : FIniFileName + u'\\');
      AppReg_->SetRoot(static_cast<TRegistryHiveKey>(FRegistyRoot));
      SetKeeperStorage(AppReg_.get());
    } else {
      AppIni_ = std::make_unique<TAppIniFileStorage>();
      AppIni_->SetFileName(FIniFileName);
      AppIni_->SetDefaultSection(FIniSection);
      SetKeeperStorage(AppIni_.get());
    }
  }
  ApplyPath();
}

// The keeper calls this just before the first restore, so the storage exists by then even if the
// window never called Loaded() itself.
void TFormPlacement::BeforeFirstShow() { Loaded(); }

void TFormPlacement::ApplyPath() {
  // An empty section leaves the path as it was, so one set directly through SetAppStoragePath
  // survives.
  if (!FIniSection.isEmpty()) SetAppStoragePath(FIniSection);
}

}  // namespace app
