#pragma once
// Where windows keep their placement and chosen properties: a storage of
// values by path ("MainForm\NormPos": the value "NormPos" below "MainForm"),
// in a registry key or in an INI file.
#include <QString>
#include <memory>

#include "shared/registry.h"

namespace app {

class TIniSettingsStore;

// The registry hives of the Windows program.
enum class TRegistryHiveKey {
  hkCurrentUser,
  hkLocalMachine,
  hkCurrentConfig,
  hkClassesRoot,
  hkUsers,
  hkDynData
};

class TAppStorage {
 public:
  virtual ~TAppStorage() = default;
  virtual bool ValueStored(const QString& path) = 0;
  virtual QString ReadString(const QString& path, const QString& fallback = {}) = 0;
  virtual void WriteString(const QString& path, const QString& value) = 0;
  int ReadInteger(const QString& path, int fallback = 0);
  void WriteInteger(const QString& path, int value);
  // Writes what was changed to the registry or the file.
  virtual void Flush() = 0;
};

// Values below a root key of a hive. Only the current user's and the local
// machine's hives are kept on this system: the other hives of the Windows
// program are kept in the current user's.
class TAppRegistryStorage : public TAppStorage {
 public:
  TAppRegistryStorage();
  ~TAppRegistryStorage() override;

  TRegistryHiveKey Root() const { return root_; }
  void SetRoot(TRegistryHiveKey root) { root_ = root; }
  QString RootKey() const { return root_key_; }
  void SetRootKey(const QString& key) { root_key_ = key; }

  bool ValueStored(const QString& path) override;
  QString ReadString(const QString& path, const QString& fallback = {}) override;
  void WriteString(const QString& path, const QString& value) override;
  void Flush() override;

 private:
  vaxo::Registry& Hive();
  void Split(const QString& path, std::string& key, std::string& name) const;

  TRegistryHiveKey root_ = TRegistryHiveKey::hkCurrentUser;
  QString root_key_;
  std::unique_ptr<vaxo::Registry> registry_;
  vaxo::RegistryHive open_hive_ = vaxo::RegistryHive::CurrentUser;
};

// Values in sections of an INI file: the path's last part is the name, the
// parts before it the section (the default section when there are none).
class TAppIniFileStorage : public TAppStorage {
 public:
  TAppIniFileStorage();
  ~TAppIniFileStorage() override;

  QString FileName() const { return file_name_; }
  void SetFileName(const QString& name);
  QString DefaultSection() const { return default_section_; }
  void SetDefaultSection(const QString& section) { default_section_ = section; }

  bool ValueStored(const QString& path) override;
  QString ReadString(const QString& path, const QString& fallback = {}) override;
  void WriteString(const QString& path, const QString& value) override;
  void Flush() override;

 private:
  TIniSettingsStore* File();
  void Split(const QString& path, QString& section, QString& name) const;

  QString file_name_;
  QString default_section_;
  std::unique_ptr<TIniSettingsStore> file_;
};

}  // namespace app
