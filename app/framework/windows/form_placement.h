#pragma once
// Windows that remember where the user left them: a placement keeper placed
// on the window restores the saved place, size and state when the window is
// first shown and saves them whenever it is closed or hidden (also when it
// is destroyed while open). A saved place that lies off every screen is
// brought back onto the screen.
//
// Stored values below the window's path: "ShowCmd" (1 normal, 2 minimised,
// 3 maximised), "Flags", "PixelsPerInch", "MinMaxPos" and "NormPos"
// ("left,top,right,bottom"; both also under the name followed by the
// screen's resolution, "NormPos(1920x1080)", which is read first),
// "FormVersion", "ActiveControl" and one value per stored property
// ("Panel1_Height" for "Panel1.Height").
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/framework/windows/app_storage.h"

namespace app {

// What the keeper saves.
namespace keeper {
enum TStoreOption : unsigned {
  fpState = 1,          // maximised, minimised or normal
  fpSize = 2,           // size
  fpLocation = 4,       // place
  fpActiveControl = 8,  // the focused control
};
using TStoreOptions = unsigned;
}  // namespace keeper

// The keeper of one window's placement in a storage.
class TPlacementKeeper : public QObject {
  Q_OBJECT
 public:
  // `form` is the window; the keeper is its child.
  explicit TPlacementKeeper(QWidget* form);
  ~TPlacementKeeper() override;

  QWidget* Form() const { return form_.data(); }

  TAppStorage* KeeperStorage() const { return storage_; }
  void SetKeeperStorage(TAppStorage* storage) { storage_ = storage; }
  // Ends with "\" unless empty.
  QString AppStoragePath() const { return path_; }
  void SetAppStoragePath(QString path);
  keeper::TStoreOptions StoreOptions() const { return options_; }
  void SetStoreOptions(keeper::TStoreOptions options) { options_ = options; }
  // A saved placement of a lower version is not restored.
  int Version() const { return version_; }
  void SetVersion(int version) { version_ = version; }
  // "Component.Property" of the window's children (found by object name;
  // the property is a published one).
  QStringList& StoredProps() { return stored_props_; }
  void SetStoredProps(const QStringList& props) { stored_props_ = props; }
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  void SaveFormPlacement();
  void RestoreFormPlacement();
  bool Restored() const { return restored_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Called before the first restore (the window is about to be shown).
  virtual void BeforeFirstShow() {}

 private:
  void SavePlacement();
  void RestorePlacement();
  void SaveProperties();
  void RestoreProperties();

  QPointer<QWidget> form_;
  TAppStorage* storage_ = nullptr;
  QString path_;
  keeper::TStoreOptions options_ = keeper::fpState | keeper::fpSize | keeper::fpLocation;
  int version_ = 0;
  QStringList stored_props_;
  bool active_ = true;
  bool restored_ = false;
  bool shown_ = false;
};

enum TPlacementOption : unsigned {
  fpState = 1,
  fpPosition = 2,  // place and size
  fpActiveControl = 4,
};
using TPlacementOptions = unsigned;

enum TPlacementRegRoot {
  prCurrentUser,
  prLocalMachine,
  prCurrentConfig,
  prClassesRoot,
  prUsers,
  prDynData
};

// The component of the windows: an INI file name, a section, a registry
// switch, a registry root and options, mapped onto the keeper and a storage
// of its own. Properties are set while the window is built; Loaded() ends
// that (it runs at the latest when the window is first shown).
class TFormPlacement : public TPlacementKeeper {
  Q_OBJECT
 public:
  explicit TFormPlacement(QWidget* form);
  ~TFormPlacement() override;

  // Registry: the key path below the hive's root; INI file: its name.
  QString IniFileName() const { return FIniFileName; }
  void SetIniFileName(const QString& value);
  // The window's path in the storage (for an INI file also its section).
  QString IniSection() const { return FIniSection; }
  void SetIniSection(const QString& value);
  bool UseRegistry() const;
  void SetUseRegistry(bool value) { FUseRegistry = value; }
  TPlacementRegRoot RegistryRoot() const;
  void SetRegistryRoot(TPlacementRegRoot value);
  TPlacementOptions Options() const;
  void SetOptions(TPlacementOptions value);
  // A storage given from outside (none while the component's own is used).
  TAppStorage* AppStorage() const;
  void SetAppStorage(TAppStorage* storage);

  TAppIniFileStorage* AppIni() const { return AppIni_.get(); }
  TAppRegistryStorage* AppReg() const { return AppReg_.get(); }

  // The window definition has been read: the storage is made.
  void Loaded();
  bool Loading() const { return FLoading; }

 protected:
  void BeforeFirstShow() override;

 private:
  void ApplyPath();

  QString FIniFileName;
  QString FIniSection;
  bool FUseRegistry = false;
  TPlacementRegRoot FRegistyRoot = prCurrentUser;
  std::unique_ptr<TAppIniFileStorage> AppIni_;
  std::unique_ptr<TAppRegistryStorage> AppReg_;
  bool FLoading = true;
};

// The same, keeping chosen properties of the window's controls too.
class TFormStorage : public TFormPlacement {
  Q_OBJECT
 public:
  explicit TFormStorage(QWidget* form) : TFormPlacement(form) {}
};

}  // namespace app
