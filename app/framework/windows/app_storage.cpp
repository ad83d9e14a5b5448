/*
 * Stores text by backslash path, in the registry or in an INI file, and builds the integer access
 * on that text. Both storages open their backend at the first access and keep it, so setting a
 * root, key or file name costs nothing until a value is touched. Each access splits the path into
 * a container (key or section) and a value name. Writes go to the open backend, and Flush or the
 * destructor passes them on.
 */
#include "app/framework/windows/app_storage.h"

#include <QStringList>

#include "app/framework/settings/settings_stores.h"
#include "shared/exception.h"

namespace app {

// Text that is no whole int gives the fallback: a missing value reads as "" and fails, as does
// "12px", while " 42 " is trimmed to 42.
int TAppStorage::ReadInteger(const QString& path, int fallback) {
  bool ok = false;
  const int value = ReadString(path).trimmed().toInt(&ok);
  return ok ? value : fallback;
}

void TAppStorage::WriteInteger(const QString& path, int value) {
  WriteString(path, QString::number(value));
}

TAppRegistryStorage::TAppRegistryStorage() = default;

TAppRegistryStorage::~TAppRegistryStorage() {
  if (registry_) registry_->Flush();
}

// The reference holds only until the next call, which may replace the object when the root has
// changed. The old hive is flushed first, or its pending writes would go with it.
vaxo::Registry& TAppRegistryStorage::Hive() {
  const vaxo::RegistryHive wanted = root_ == TRegistryHiveKey::hkLocalMachine
                                        ? vaxo::RegistryHive::LocalMachine
                                        : vaxo::RegistryHive::CurrentUser;
  if (!registry_ || open_hive_ != wanted) {
    if (registry_) registry_->Flush();
    registry_ = std::make_unique<vaxo::Registry>(wanted);
    open_hive_ = wanted;
  } else if (!registry_->HasPendingChanges()) {
    // Another window or process may have written since.
    registry_->Refresh();
  }
  return *registry_;
}

void TAppRegistryStorage::Split(const QString& path, std::string& key, std::string& name) const {
  // The separator put in here means a backslash is always found. Root key "Software\Demo" and path
  // "MainForm\NormPos" give the key "Software\Demo\MainForm" and the name "NormPos".
  const QString full = root_key_ + u'\\' + path;
  const qsizetype slash = full.lastIndexOf(u'\\');
  key = full.left(slash).toStdString();
  name = full.mid(slash + 1).toStdString();
}

bool TAppRegistryStorage::ValueStored(const QString& path) {
  std::string key, name;
  Split(path, key, name);
  return Hive().ValueExists(key, name);
}

QString TAppRegistryStorage::ReadString(const QString& path, const QString& fallback) {
  std::string key, name;
  Split(path, key, name);
  const auto value = Hive().ReadString(key, name);
  return value ? QString::fromStdString(*value) : fallback;
}

void TAppRegistryStorage::WriteString(const QString& path, const QString& value) {
  std::string key, name;
  Split(path, key, name);
  Hive().WriteString(key, name, value.toStdString());
}

void TAppRegistryStorage::Flush() {
  if (registry_) registry_->Flush();
}

TAppIniFileStorage::TAppIniFileStorage() = default;
TAppIniFileStorage::~TAppIniFileStorage() {
  // A placement that cannot be kept is no reason to stop the program.
  try {
    Flush();
  } catch (const vaxo::Exception&) {
  }
}

void TAppIniFileStorage::SetFileName(const QString& name) {
  if (name == file_name_) return;
  // Must come before the reset: changes made under the old name belong in the old file. The new
  // one is opened by File() at the next access.
  Flush();
  file_.reset();
  file_name_ = name;
}

TIniSettingsStore* TAppIniFileStorage::File() {
  // Without a file name nothing counts as stored, reads give their fallback and writes are
  // dropped.
  if (file_name_.isEmpty()) return nullptr;
  if (!file_) file_ = std::make_unique<TIniSettingsStore>(file_name_);
  return file_.get();
}

void TAppIniFileStorage::Split(const QString& path, QString& section, QString& name) const {
  // Empty parts are skipped, so a doubled backslash does no harm: "A\\B\C" gives section "A\B" and
  // name "C".
  QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
  name = parts.isEmpty() ? QString() : parts.takeLast();
  section = parts.isEmpty() ? default_section_ : parts.join(u'\\');
}

bool TAppIniFileStorage::ValueStored(const QString& path) {
  TIniSettingsStore* file = File();
  if (file == nullptr) return false;
  QString section, name;
  Split(path, section, name);
  return file->ReadSection(section).contains(name, Qt::CaseInsensitive);
}

QString TAppIniFileStorage::ReadString(const QString& path, const QString& fallback) {
  TIniSettingsStore* file = File();
  if (file == nullptr) return fallback;
  QString section, name;
  Split(path, section, name);
  return file->ReadString(section, name, fallback);
}

void TAppIniFileStorage::WriteString(const QString& path, const QString& value) {
  TIniSettingsStore* file = File();
  if (file == nullptr) return;
  QString section, name;
  Split(path, section, name);
  file->WriteString(section, name, value);
}

void TAppIniFileStorage::Flush() {
  if (file_) file_->Commit();
}

}  // namespace app
