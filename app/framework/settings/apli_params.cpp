#include "app/framework/settings/apli_params.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>

#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString kParams = QStringLiteral("Params");
const QString kSections = QStringLiteral("Sections");
constexpr int kMaxHistory = 101;

TApliParams* singleton = nullptr;

QString AppDisplayName() {
  if (QCoreApplication::instance() == nullptr) return QString();
  return QGuiApplication::applicationDisplayName();
}

// A switch of the store: "1" is on, any other text off, nothing the default.
bool ReadFlag(TSettingsStore& store, const QString& ident, bool fallback) {
  const QString text = store.ReadString(kParams, ident, QString());
  if (text.isEmpty()) return fallback;
  return text == QLatin1String("1");
}

// The folder of an INI file, made when missing (one level only).
bool EnsureFolder(const QString& folder) {
  const QDir dir(folder);
  if (dir.exists()) return true;
  return QDir().mkdir(folder);
}

}  // namespace

TApliParams::TApliParams(QObject* owner)
    : QObject(owner),
      FKeyName(QStringLiteral("Software\\OrvexPI\\")),
      FHistoryName(QStringLiteral("History")),
      FUserIniFileDir(GetAppDataDir()) {}

TApliParams::~TApliParams() {
  if (FAutoSave) {
    try {
      Save(false);
    } catch (const vaxo::Exception& e) {
      MsgBox(QStringLiteral("Nie zapisano ustawień programu: %1")
                 .arg(QString::fromStdString(e.Message())),
             MB_OK | MB_ICONERROR);
    }
  }
  if (singleton == this) singleton = nullptr;
}

void TApliParams::SetKeyName(const QString& value) {
  FKeyName = value.endsWith(u'\\') ? value : value + u'\\';
}

QString TApliParams::GetSectionKey(const QString& root, const QString& section) const {
  return NormalizeSectionKey(root + section);
}

QString TApliParams::GetUserIniFileName() const {
  const QString base =
      FProductName.isEmpty() ? QFileInfo(ProgramFile()).completeBaseName() : FProductName;
  return base + QStringLiteral(".user.ini");
}

QString TApliParams::GetLocalIniFileName() const {
  const QString base =
      FProductName.isEmpty() ? QFileInfo(ProgramFile()).completeBaseName() : FProductName;
  return base + QStringLiteral(".local.ini");
}

std::unique_ptr<TSettingsStore> TApliParams::CreateRegUsers(bool ToWrite, const QString&,
                                                            bool ToReg) {
  if (ToReg || (FUserIniFileDir.isEmpty() && !FIniFileInUserAppDataFolder)) {
    return std::make_unique<TRegistrySettingsStore>(vaxo::RegistryHive::CurrentUser, RootName(),
                                                    ToWrite);
  }
  const QString folder = FIniFileInUserAppDataFolder ? IncludeTrailingBackslashEx(GetAppDataDir()) +
                                                           QStringLiteral("OrvexPI/")
                                                     : IncludeTrailingBackslashEx(FUserIniFileDir);
  if (!EnsureFolder(folder)) {
    return std::make_unique<TRegistrySettingsStore>(vaxo::RegistryHive::CurrentUser, RootName(),
                                                    ToWrite);
  }
  return std::make_unique<TIniSettingsStore>(folder + GetUserIniFileName());
}

std::unique_ptr<TSettingsStore> TApliParams::CreateRegMachine(bool ToWrite, const QString&,
                                                              bool ToReg) {
  if (ToReg || (FLocalIniFileDir.isEmpty() && !FIniFileInLocalAppDataFolder)) {
    return std::make_unique<TRegistrySettingsStore>(vaxo::RegistryHive::LocalMachine, RootName(),
                                                    ToWrite);
  }
  const QString folder =
      FIniFileInLocalAppDataFolder
          ? IncludeTrailingBackslashEx(GetCommonAppDataDir()) + QStringLiteral("OrvexPI/")
          : IncludeTrailingBackslashEx(FLocalIniFileDir);
  if (!EnsureFolder(folder)) {
    return std::make_unique<TRegistrySettingsStore>(vaxo::RegistryHive::LocalMachine, RootName(),
                                                    ToWrite);
  }
  return std::make_unique<TIniSettingsStore>(folder + GetLocalIniFileName());
}

std::unique_ptr<TSettingsStore> TApliParams::CreateReg(bool ToWrite, const QString& Section,
                                                       TRegSectionType RegType, bool ToReg) {
  return RegType == st_LocalMachine ? CreateRegMachine(ToWrite, Section, ToReg)
                                    : CreateRegUsers(ToWrite, Section, ToReg);
}

void TApliParams::Load(bool FromFile) {
  if (FIsLoaded) return;
  if (!FromFile) FLoadErrors.clear();
  const std::unique_ptr<TSettingsStore> store = CreateRegUsers(false, QString(), !FromFile);
  if (!store->LoadError().isEmpty()) {
    FLoadErrors << store->LoadError() + QStringLiteral(
                                            " Użyto ustawień domyślnych; przy najbliższym zapisie "
                                            "ustawień ten plik zostanie zachowany pod nazwą z "
                                            "dopiskiem \".damaged\".");
  }
  try {
    LoadFrom(*store, FromFile);
  } catch (...) {
    // What was read stays; the load is not complete, so the next call
    // tries again.
  }
}

void TApliParams::LoadFrom(TSettingsStore& store, bool FromFile) {
  History.clear();
  for (const QString& line : store.ReadSectionValues(FHistoryName)) History << GetValuePart(line);
  for (const QString& key : store.ReadSection(kParams))
    VList.Add(key, store.ReadString(kParams, key, QString()));
  for (const QString& line : store.ReadSectionValues(kSections)) {
    const QString name = GetNamePart(line);
    for (const QString& value_line : store.ReadSectionValues(NormalizeSectionKey(name)))
      SetValues(name, GetNamePart(value_line), GetValuePart(value_line));
    SetSectionType(name, st_CurrentUser);
  }
  if (!FromFile) {
    FLastPath = store.ReadString(kParams, QStringLiteral("LastPath"), QString());
    FIniFileInUserAppDataFolder = ReadFlag(store, QStringLiteral("DefUserIniFile"), true);
    FUserIniFileDir = store.ReadString(kParams, QStringLiteral("UserIniFileDir"), QString());
    FIniFileInLocalAppDataFolder = ReadFlag(store, QStringLiteral("DefLocalIniFile"), true);
    FLocalIniFileDir = store.ReadString(kParams, QStringLiteral("LocalIniFileDir"), QString());
    FToIniFile = ReadFlag(store, QStringLiteral("ToIniFile"), false);
    if (FToIniFile) Load(true);
  }
  FIsLoaded = true;
}

void TApliParams::WriteHistory(TSettingsStore& store) {
  store.EraseSection(FHistoryName);
  const int count = std::min<int>(kMaxHistory, static_cast<int>(History.size()));
  for (int i = 0; i < count; ++i)
    store.WriteString(FHistoryName, QString::number(i + 1), History[i]);
}

void TApliParams::Save(bool ToFile) {
  {
    const std::unique_ptr<TSettingsStore> store = CreateRegUsers(true, QString(), !ToFile);
    for (int i = 0; i < VList.Count(); ++i)
      store->WriteString(kParams, VList.Names(i), VariantToStoreText(VList.GetVariants(i)));
    WriteHistory(*store);
    // The sections go where all the settings live: the registry, or on the
    // file pass the INI file.
    const bool sections_here = !FToIniFile || ToFile;
    auto write_section_values = [&] {
      for (int i = 0; i < SectionList.Count(); ++i) {
        TRSectionList* section = SectionList.GetItems(i);
        for (int k = 0; k < section->Count(); ++k) {
          store->WriteString(section->SectionName, section->GetKeys(k),
                             VariantToStoreText(section->GetItems(k)));
        }
      }
    };
    if (sections_here) {
      store->EraseSection(kSections);
      for (int i = 0; i < SectionList.Count(); ++i) {
        store->WriteString(kSections, RemoveTrailingBackslash(SectionList.GetItems(i)->SectionName),
                           QStringLiteral("0"));
      }
      write_section_values();
    }
    store->WriteString(kParams, QStringLiteral("LastPath"), ProgramFile());
    store->WriteString(kParams, QStringLiteral("AppName"), AppDisplayName());
    store->WriteBool(kParams, QStringLiteral("ToIniFile"), FToIniFile);
    store->WriteBool(kParams, QStringLiteral("DefUserIniFile"), FIniFileInUserAppDataFolder);
    store->WriteString(kParams, QStringLiteral("UserIniFileDir"), FUserIniFileDir);
    store->WriteBool(kParams, QStringLiteral("DefLocalIniFile"), FIniFileInLocalAppDataFolder);
    store->WriteString(kParams, QStringLiteral("LocalIniFileDir"), FLocalIniFileDir);
    // The section values once more, after the fixed keys: a section stored
    // under the same key as "Params" (the registry does not tell "Params\"
    // from "Params") keeps its own values there.
    if (sections_here) write_section_values();
    store->Commit();
  }
  if (!ToFile && FToIniFile) Save(true);
}

void TApliParams::Clear() {
  History.clear();
  SectionList.Clear();
  VList.Clear();
  DefaultList.Clear();
  VDefaultList.Clear();
  FIsLoaded = false;
}

QVariant TApliParams::GetParam(const QString& key) {
  if (VList.IsKey(key)) return VList.GetVariantByName(key);
  return DefaultList.GetVariantByName(key);
}

void TApliParams::SetParam(const QString& key, const QVariant& value) { VList.Add(key, value); }

QVariant TApliParams::GetDefault(const QString& key) { return DefaultList.GetVariantByName(key); }

void TApliParams::SetDefault(const QString& key, const QVariant& value) {
  DefaultList.Add(key, value);
}

QVariant TApliParams::GetValues(const QString& section, const QString& key) {
  if (SectionList.IsValue(section, key)) return SectionList.GetValue(section, key);
  return VDefaultList.GetVariantByName(key);
}

void TApliParams::SetValues(const QString& section, const QString& key, const QVariant& value) {
  if (key.isEmpty()) return;
  SectionList.SetValue(section, key, value);
}

bool TApliParams::IsValue(const QString& section, const QString& key) const {
  return SectionList.IsValue(section, key);
}

QVariant TApliParams::GetVDefault(const QString& key) { return VDefaultList.GetVariantByName(key); }

void TApliParams::SetVDefault(const QString& key, const QVariant& value) {
  VDefaultList.Add(key, value);
}

TRegSectionType TApliParams::GetSectionType(const QString& section) const {
  return SectionList.GetSectionType(section);
}

void TApliParams::SetSectionType(const QString& section, TRegSectionType) {
  SectionList.SetSectionType(section, st_CurrentUser);
}

void TApliParams::ReadSectionValues(const QString& section, QStringList& list) {
  TRSectionList* s = SectionList.GetItemsBySectionName(section);
  if (s == nullptr) return;
  for (int i = 0; i < s->Count(); ++i)
    list << s->GetKeys(i) + u'=' + VariantToStoreText(s->GetItems(i));
}

void TApliParams::DeleteKey(const QString& section, const QString& key) {
  TRSectionList* s = SectionList.GetItemsBySectionName(section);
  if (s == nullptr) return;
  const QString normalized = NormalizeSectionKey(section);
  if (FToIniFile) {
    const std::unique_ptr<TSettingsStore> ini = CreateReg(true, section, s->SectionType, false);
    ini->DeleteKey(normalized, key);
    ini->Commit();
  }
  const std::unique_ptr<TSettingsStore> reg = CreateReg(true, section, s->SectionType, true);
  reg->DeleteKey(normalized, key);
  reg->Commit();
  const int index = s->IndexOfName(key);
  if (index >= 0) s->Delete(index);
}

void TApliParams::DeleteSection(const QString& section) {
  TRSectionList* s = SectionList.GetItemsBySectionName(section);
  if (s == nullptr) return;
  const QString normalized = NormalizeSectionKey(section);
  if (FToIniFile) {
    const std::unique_ptr<TSettingsStore> ini = CreateReg(true, section, s->SectionType, false);
    ini->EraseSection(normalized);
    ini->Commit();
  }
  const std::unique_ptr<TSettingsStore> reg = CreateReg(true, section, s->SectionType, true);
  reg->EraseSection(normalized);
  reg->Commit();
  // The section and those nested under it ("PrintProfiles\1\" takes
  // "PrintProfiles\1\Printer\" along, not "PrintProfiles\10\").
  for (int i = SectionList.Count() - 1; i >= 0; --i) {
    const QString name = SectionList.GetItems(i)->SectionName;
    if (name.startsWith(normalized, Qt::CaseInsensitive)) SectionList.DeleteSection(name);
  }
}

void TApliParams::AddHistory(const QString& fileName) {
  for (qsizetype i = History.size() - 1; i >= 0; --i)
    if (History[i].compare(fileName, Qt::CaseInsensitive) == 0) History.removeAt(i);
  History.insert(0, fileName);
  const std::unique_ptr<TSettingsStore> store = CreateRegUsers(true, FHistoryName, !FToIniFile);
  WriteHistory(*store);
  store->Commit();
}

TApliParams* GetApliParams() {
  if (singleton != nullptr) return singleton;
  singleton = new TApliParams(nullptr);
  AddToFreeList(singleton);
  singleton->SetAutoSave(true);
  singleton->SetKeyName(QStringLiteral("Software\\OrvexPI\\"));
  QString product = QString::fromLatin1(kProgramProductName);
  if (product.isEmpty()) product = QFileInfo(ProgramFile()).completeBaseName();
  singleton->SetProductName(product);
  singleton->Load(false);
  for (const QString& error : singleton->LoadErrors()) MsgBox(error, MB_OK | MB_ICONWARNING);
  return singleton;
}

}  // namespace app
