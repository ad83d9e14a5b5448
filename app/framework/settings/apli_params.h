#pragma once
// The settings store: named parameters (section "Params"), sections of
// values owned by the other parts of the program, the list of recently used
// paths and the defaults of both. Kept in memory and written to the current
// user's registry key "Software\OrvexPI\" + product name or, when the user
// moves the settings to a file, to the INI file <product>.user.ini.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "app/framework/settings/section_names.h"
#include "app/framework/settings/settings_stores.h"
#include "app/framework/settings/variant_lists.h"

namespace app {

// The program's product id, part of its registry key and INI file names.
inline constexpr char kProgramProductName[] = "VAXO2018NG";

class TApliParams : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString KeyName READ KeyName WRITE SetKeyName)
  Q_PROPERTY(QString ProductName READ ProductName WRITE SetProductName)
  Q_PROPERTY(bool AutoSave READ AutoSave WRITE SetAutoSave)
  Q_PROPERTY(QString HistoryName READ HistoryName WRITE SetHistoryName)
  Q_PROPERTY(bool ToIniFile READ ToIniFile WRITE SetToIniFile)
  Q_PROPERTY(bool IniFileInUserAppDataFolder READ IniFileInUserAppDataFolder WRITE
                 SetIniFileInUserAppDataFolder)
  Q_PROPERTY(QString UserIniFileDir READ UserIniFileDir WRITE SetUserIniFileDir)
  Q_PROPERTY(bool IniFileInLocalAppDataFolder READ IniFileInLocalAppDataFolder WRITE
                 SetIniFileInLocalAppDataFolder)
  Q_PROPERTY(QString LocalIniFileDir READ LocalIniFileDir WRITE SetLocalIniFileDir)

 public:
  explicit TApliParams(QObject* owner = nullptr);
  // Saves when AutoSave is set (a failure is reported, not raised).
  ~TApliParams() override;

  // Reads the store once (nothing while IsLoaded): the registry, and on top
  // of it the user INI file when the settings live there (FromFile reads
  // the INI file alone). A store that cannot be read or is damaged gives the
  // defaults; why is kept in LoadErrors.
  void Load(bool FromFile = false);
  // Writes everything; with ToIniFile the registry keeps "Params" and the
  // history and the INI file gets everything. Throws vaxo::Exception when a
  // store cannot be written.
  void Save(bool ToFile = false);
  void Clear();
  bool IsLoaded() const { return FIsLoaded; }
  // Messages of the last Load about stores that could not be read.
  const QStringList& LoadErrors() const { return FLoadErrors; }

  // "Params": the value, else the default, else empty.
  QVariant GetParam(const QString& key);
  void SetParam(const QString& key, const QVariant& value);
  QVariant GetDefault(const QString& key);
  void SetDefault(const QString& key, const QVariant& value);
  QVariant Params(const QString& key) { return GetParam(key); }
  QVariant Defs(const QString& key) { return GetDefault(key); }

  // Section values: the value, else the default registered for the key
  // name (whatever the section), else empty. An empty key is ignored.
  QVariant GetValues(const QString& section, const QString& key);
  void SetValues(const QString& section, const QString& key, const QVariant& value);
  QVariant Values(const QString& section, const QString& key) { return GetValues(section, key); }
  bool IsValue(const QString& section, const QString& key) const;
  QVariant GetVDefault(const QString& key);
  void SetVDefault(const QString& key, const QVariant& value);
  QVariant VDefs(const QString& key) { return GetVDefault(key); }

  // Every section lives in the user's store: a section declared for the
  // machine is kept as the user's.
  TRegSectionType GetSectionType(const QString& section) const;
  void SetSectionType(const QString& section, TRegSectionType value);
  // Appends "key=value" for each key of the section, in key order.
  void ReadSectionValues(const QString& section, QStringList& list);
  // Delete in the stores at once (the INI file too when the settings live
  // there) and in memory; throw vaxo::Exception when a store cannot be
  // written.
  void DeleteKey(const QString& section, const QString& key);
  void DeleteSection(const QString& section);

  // Recently used paths, most recent first; adding writes the history at
  // once (at most 101 entries).
  void AddHistory(const QString& fileName);
  int HistoryCount() const { return static_cast<int>(History.size()); }
  QString GetHistoryItem(int index) const { return History.value(index); }
  void SetHistoryItem(int index, const QString& value) { History[index] = value; }
  QString HistoryItem(int index) const { return GetHistoryItem(index); }
  QStringList& HistoryList() { return History; }

  QString KeyName() const { return FKeyName; }
  void SetKeyName(const QString& value);
  QString ProductName() const { return FProductName; }
  void SetProductName(const QString& value) { FProductName = value; }
  bool AutoSave() const { return FAutoSave; }
  void SetAutoSave(bool value) { FAutoSave = value; }
  QString HistoryName() const { return FHistoryName; }
  void SetHistoryName(const QString& value) { FHistoryName = value; }
  bool ToIniFile() const { return FToIniFile; }
  void SetToIniFile(bool value) { FToIniFile = value; }
  bool IniFileInUserAppDataFolder() const { return FIniFileInUserAppDataFolder; }
  void SetIniFileInUserAppDataFolder(bool value) { FIniFileInUserAppDataFolder = value; }
  QString UserIniFileDir() const { return FUserIniFileDir; }
  void SetUserIniFileDir(const QString& value) { FUserIniFileDir = value; }
  bool IniFileInLocalAppDataFolder() const { return FIniFileInLocalAppDataFolder; }
  void SetIniFileInLocalAppDataFolder(bool value) { FIniFileInLocalAppDataFolder = value; }
  QString LocalIniFileDir() const { return FLocalIniFileDir; }
  void SetLocalIniFileDir(const QString& value) { FLocalIniFileDir = value; }
  QString RootName() const { return FKeyName + FProductName; }
  QString LastPath() const { return FLastPath; }

  virtual QString GetSectionKey(const QString& root, const QString& section) const;

  QString GetUserIniFileName() const;
  QString GetLocalIniFileName() const;
  // The user's store: the registry key (ToReg, or no INI folder given) or
  // the INI file, whose folder is made when missing (one level; when that
  // fails, the registry). The machine's store likewise.
  std::unique_ptr<TSettingsStore> CreateRegUsers(bool ToWrite, const QString& Section, bool ToReg);
  std::unique_ptr<TSettingsStore> CreateRegMachine(bool ToWrite, const QString& Section,
                                                   bool ToReg);
  std::unique_ptr<TSettingsStore> CreateReg(bool ToWrite, const QString& Section,
                                            TRegSectionType RegType, bool ToReg);

  TVariantList VList;
  TVariantList DefaultList;
  TVariantList VDefaultList;
  TSectionList SectionList;
  QStringList History;

 private:
  void LoadFrom(TSettingsStore& store, bool FromFile);
  void WriteHistory(TSettingsStore& store);

  QString FProductName;
  QString FKeyName;
  bool FAutoSave = false;
  QString FLastPath;
  QString FHistoryName;
  bool FToIniFile = false;
  bool FIniFileInUserAppDataFolder = true;
  QString FUserIniFileDir;
  bool FIniFileInLocalAppDataFolder = true;
  QString FLocalIniFileDir;
  bool FIsLoaded = false;
  QStringList FLoadErrors;
};

// The program's settings store, made and loaded on the first call (and
// freed with the other objects at program end). Stores that could not be
// read are reported through a message box.
TApliParams* GetApliParams();

}  // namespace app
