#pragma once
// The two places the settings store keeps its sections in: a key of the
// (emulated) registry, or an INI file read whole when opened and written
// back in one go. Both are reached through one interface.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "shared/registry.h"

namespace app {

class TSettingsStore {
 public:
  virtual ~TSettingsStore() = default;

  virtual QString ReadString(const QString& section, const QString& ident,
                             const QString& fallback) = 0;
  virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;
  // The store's own switches are written "1" or "0".
  void WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
  }
  // The names of a section's keys / its lines "name=value", in the store's
  // order (empty for a section that does not exist).
  virtual QStringList ReadSection(const QString& section) = 0;
  virtual QStringList ReadSectionValues(const QString& section) = 0;
  // Removes a section (in the registry with the sections below it).
  virtual void EraseSection(const QString& section) = 0;
  virtual void DeleteKey(const QString& section, const QString& ident) = 0;

  // Writes what was changed; throws vaxo::Exception with the reason when it
  // cannot be written. Nothing to do for a store only read.
  virtual void Commit() = 0;
  // Why the store's content could not be read when it was opened (it then
  // reads as empty); empty when it was read.
  virtual QString LoadError() const = 0;
  virtual bool IsRegistry() const = 0;
  // The registry key or the file, for messages.
  virtual QString Location() const = 0;
};

// Sections are sub-keys of `rootKey` and values string values.
class TRegistrySettingsStore : public TSettingsStore {
 public:
  TRegistrySettingsStore(vaxo::RegistryHive hive, const QString& rootKey, bool toWrite);
  QString ReadString(const QString& section, const QString& ident,
                     const QString& fallback) override;
  void WriteString(const QString& section, const QString& ident, const QString& value) override;
  QStringList ReadSection(const QString& section) override;
  QStringList ReadSectionValues(const QString& section) override;
  void EraseSection(const QString& section) override;
  void DeleteKey(const QString& section, const QString& ident) override;
  void Commit() override;
  QString LoadError() const override;
  bool IsRegistry() const override { return true; }
  QString Location() const override;

 private:
  std::string Key(const QString& section) const;

  vaxo::Registry registry_;
  QString root_;
};

// An INI file: 8-bit text in code page 1250 (a byte-order mark selects
// UTF-8 or UTF-16 when reading), sections and names without regard to
// case. A file that cannot be read, or holds binary data, reads as empty
// and is moved aside (".damaged" added to its name) before it is written
// again, so that it is never lost.
class TIniSettingsStore : public TSettingsStore {
 public:
  explicit TIniSettingsStore(const QString& fileName);
  QString ReadString(const QString& section, const QString& ident,
                     const QString& fallback) override;
  void WriteString(const QString& section, const QString& ident, const QString& value) override;
  QStringList ReadSection(const QString& section) override;
  QStringList ReadSectionValues(const QString& section) override;
  void EraseSection(const QString& section) override;
  void DeleteKey(const QString& section, const QString& ident) override;
  void Commit() override;
  QString LoadError() const override { return load_error_; }
  bool IsRegistry() const override { return false; }
  QString Location() const override { return file_name_; }

  // The text the file gets (CR LF lines, a blank line after each section).
  QString Text() const;

 private:
  struct Entry {
    QString name;
    QString value;
  };
  struct Section {
    QString name;
    std::vector<Entry> entries;
  };
  Section* Find(const QString& section);
  void Parse(const QString& text);

  QString file_name_;
  std::vector<Section> sections_;
  QString load_error_;
  bool damaged_ = false;
  bool modified_ = false;
};

}  // namespace app
