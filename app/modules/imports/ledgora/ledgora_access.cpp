/*
 * Finds Ledgora's folders, hands out the interface of its database module and turns its field
 * names and dates into the program's own. The folders are kept in one shared state:
 * LocateLDQFolders() fills it and LDQFolders() merely returns it, so the first must run before the
 * second. The module is held in one record shared by the loaders; the first GetMainIntf() creates
 * it, and the last loader to go may drop it.
 */
#include "app/modules/imports/ledgora/ledgora_access.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <map>
#include <memory>
#include <vector>

#include "app/framework/ini/ini_text.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/imports/ledgora/ledgora_files.h"
#include "shared/exception.h"
#include "shared/module_loader.h"

namespace app {
namespace {

TLDQFolders& LdqFoldersState() {
  static TLDQFolders folders;
  return folders;
}

// Gives an empty text both for a missing setting and when there are no program settings at all, so
// callers test only for empty.
QString LdqSetting(const char* key) {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return {};
  return params->GetValues(QString::fromLatin1(kLDQFoldersSection), QString::fromLatin1(key))
      .toString()
      .trimmed();
}

// The older edition names its folders in "win.ini", section "Formularze".
void LdqReadWinIni(const QString& iniFile, TLDQFolders& f) {
  QString forms, data;
  try {
    const TLedgoraIni ini(iniFile);
    forms = ini.ReadString(QStringLiteral("Formularze"), QStringLiteral("katalog"), QString());
    // Without "kat_danych" the data folder falls back to the forms folder read just before, so the
    // order of the two reads matters.
    data = ini.ReadString(QStringLiteral("Formularze"), QStringLiteral("kat_danych"), forms);
  } catch (const vaxo::Exception&) {
    // A damaged "win.ini" names no folder; the settings may still.
    return;
  }
  // A folder that does not exist counts as not named and becomes empty. Both results are stored
  // only after both reads succeeded, so a damaged file leaves the folders as they were.
  const auto existing = [](const QString& dir) {
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? LDQWithDelimiter(dir) : QString();
  };
  f.FormsDir = existing(forms.trimmed());
  f.DataDir = existing(data.trimmed());
  f.FormsFound = !f.FormsDir.isEmpty() &&
                 QFileInfo(LDQFileIn(f.FormsDir, QStringLiteral("FORMUL.INI"))).isFile();
}

// Members are destroyed in reverse order, so the interface goes before the module its code lives
// in; keep Flib declared first.
struct TLdqGlobalRec {
  vaxo::Module Flib;
  vaxo::TGetMainIntf FGetMainIntf = nullptr;
  vaxo::IPtr<vaxo::IMainIntf> FMainIntf;
  bool Tried = false;
};

std::unique_ptr<TLdqGlobalRec>& LdqGlobalRec() {
  static std::unique_ptr<TLdqGlobalRec> rec;
  return rec;
}

std::vector<TLDQDBAccessLoader*>& LdqLoaders() {
  static std::vector<TLDQDBAccessLoader*> loaders;
  return loaders;
}

std::unique_ptr<TLDQDBAccessLoader>& LdqShared() {
  static std::unique_ptr<TLDQDBAccessLoader> loader;
  return loader;
}

const std::map<QString, QString>& LdqNameMap() {
  static const std::map<QString, QString> map = [] {
    const char* const pairs[][2] = {
        {"NIP_f", "nip"},         {"miejsc_f", "miejsc"},  {"dataUr", "data_ur"},
        {"kraj_f", "kraj"},       {"powiat_f", "powiat"},  {"woj_f", "woj"},
        {"poczta_F", "poczta"},   {"kodPoczt_f", "kod_p"}, {"kodPoczt", "kod_p"},
        {"nrDomu_f", "nr_domu"},  {"nrLok_f", "nr_lok"},   {"nrDomu", "nr_domu"},
        {"nrLok", "nr_lok"},      {"gmina_f", "gmina"},    {"ulica_f", "ulica"},
        {"US_f", "urzadSkarb"},   {"US", "urzadSkarb"},    {"konto_bank_us_f", "konto_bank_us"},
        {"telefon_f", "telefon"}, {"IMIE", "imie1"},       {"NAZWAUS", "urzadSkarb"},
        {"Pow", "powiat"},        {"Gmi", "gmina"},        {"Uli", "ulica"},
        {"Nrd", "nr_domu"},       {"Nrl", "nr_lok"},       {"Mie", "miejsc"},
        {"Kodp", "kod_p"},        {"Poc", "poczta"},       {"Tel", "telefon"}};
    // Keys are stored in capitals and looked up the same way, so "nrDomu_f" and "NRDOMU_F" both
    // give "nr_domu".
    std::map<QString, QString> m;
    for (const auto& p : pairs)
      m.emplace(QString::fromLatin1(p[0]).toUpper(), QString::fromLatin1(p[1]));
    return m;
  }();
  return map;
}

}  // namespace

QString LDQWithDelimiter(QString Path) {
  if (!Path.isEmpty() && !Path.endsWith(u'/')) Path += u'/';
  return Path;
}

// Finds the file whatever the case of its letters on disk. When there is none, the path comes back
// as asked for, so a result does not prove that the file exists.
QString LDQFileIn(const QString& Folder, const QString& Name) {
  const QString wanted = LDQWithDelimiter(Folder) + Name;
  const std::string found = vaxo::ResolvePathIgnoringCase(wanted.toStdString());
  return found.empty() ? wanted : QString::fromStdString(found);
}

void LocateLDQFolders(int) {
  TLDQFolders& f = LdqFoldersState();
  // The search runs once; later calls return here until ResetLDQFolders() clears the flag.
  if (f.Located) return;
  f = TLDQFolders();
  // The older edition names its folders in "win.ini" of the Windows folder
  // it was installed on; here that is the "win.ini" of the folder set in the
  // options.
  const QString ldqDir = LdqSetting(kLDQDirKey);
  if (!ldqDir.isEmpty()) LdqReadWinIni(LDQFileIn(ldqDir, QStringLiteral("win.ini")), f);
  f.DataDir = LDQWithDelimiter(f.DataDir);
  if (!ldqDir.isEmpty()) {
    f.FormsDir = LDQWithDelimiter(ldqDir);
    f.FormsFound = QFileInfo(LDQFileIn(f.FormsDir, QStringLiteral("FORMUL.INI"))).isFile();
  }
  const QString dataDir = LdqSetting(kLDQDataDirKey);
  // The data folder set in the options is applied last and so wins over the one from "win.ini",
  // which stays when the setting is empty.
  if (!dataDir.isEmpty()) f.DataDir = LDQWithDelimiter(dataDir);
  f.Ledgora32Dir = LdqSetting(kLDQ32DirKey);
  // Says only that the module file is there; loading it is left to GetMainIntf().
  f.AccessFound =
      !f.Ledgora32Dir.isEmpty() &&
      QFileInfo(LDQFileIn(f.Ledgora32Dir, QString::fromLatin1(vaxo::kLDQDBAccessModule))).isFile();
  f.Located = true;
}

// Clears only the flag: the old folders can still be read until the next LocateLDQFolders() starts
// from an empty state.
void ResetLDQFolders() { LdqFoldersState().Located = false; }

const TLDQFolders& LDQFolders() { return LdqFoldersState(); }

TLDQDBAccessLoader::TLDQDBAccessLoader(bool AutoClose) : FAutoClose(AutoClose) {
  LdqLoaders().push_back(this);
}

TLDQDBAccessLoader::~TLDQDBAccessLoader() {
  // The loader leaves the list before the test, so an empty list means it was the last. Its own
  // FAutoClose then decides: if a loader made with false outlives one made with true, the record
  // stays.
  std::erase(LdqLoaders(), this);
  if (LdqLoaders().empty() && FAutoClose) LdqGlobalRec().reset();
}

bool TLDQDBAccessLoader::GetMainIntf(vaxo::IPtr<vaxo::IMainIntf>& MainIntf) {
  std::unique_ptr<TLdqGlobalRec>& rec = LdqGlobalRec();
  if (!rec) rec = std::make_unique<TLdqGlobalRec>();
  if (!rec->Tried) {
    // Set before the attempt, so a failure or an empty folder setting is remembered too. A folder
    // changed afterwards has no effect until the record is dropped and made anew.
    rec->Tried = true;
    const QString dir = LdqSetting(kLDQ32DirKey);
    if (!dir.isEmpty() &&
        rec->Flib.Load(
            LDQFileIn(dir, QString::fromLatin1(vaxo::kLDQDBAccessModule)).toStdString()) &&
        rec->Flib.Bind("GetMainIntf", rec->FGetMainIntf)) {
      // Stays null if the module hands out nothing; the function then returns false, as it does
      // after a failed load.
      vaxo::IMainIntf* raw = nullptr;
      rec->FGetMainIntf(&raw);
      rec->FMainIntf = vaxo::IPtr<vaxo::IMainIntf>::Adopt(raw);
    }
  }
  MainIntf = rec->FMainIntf;
  return static_cast<bool>(MainIntf);
}

TLDQDBAccessLoader& LDQSharedLoader() {
  std::unique_ptr<TLDQDBAccessLoader>& loader = LdqShared();
  if (!loader) loader = std::make_unique<TLDQDBAccessLoader>(true);
  return *loader;
}

// Drops the module record too when no other loader is left. The next LDQSharedLoader() makes a new
// loader.
void ReleaseLDQSharedLoader() { LdqShared().reset(); }

void ShowLDQLastError(vaxo::ILastError* Error) {
  if (Error == nullptr || Error->NoError()) return;
  std::string text, source, operation, detail;
  Error->ErrorText(&text);
  Error->ErrorSource(&source);
  Error->ErrorOperation(&operation);
  Error->ErrorDetail(&detail);
  // The message reads "source.operation: text (detail)".
  const QString message = QString::fromStdString(source) + u'.' +
                          QString::fromStdString(operation) + QStringLiteral(": ") +
                          QString::fromStdString(text) + QStringLiteral(" (") +
                          QString::fromStdString(detail) + u')';
  DialogService().MessageBox(nullptr, message, QGuiApplication::applicationDisplayName(),
                             MB_OK | MB_ICONERROR);
}

void ShowLDQLastError(vaxo::IMainIntf* MainIntf) {
  if (MainIntf == nullptr) return;
  vaxo::ILastError* raw = nullptr;
  MainIntf->GetLastError(&raw);
  // Takes over the pointer, so the error object is released on return; the other overload copes
  // with null.
  const auto error = vaxo::IPtr<vaxo::ILastError>::Adopt(raw);
  ShowLDQLastError(error.get());
}

QString LDQNameValueLine(const QString& Name, const QString& Value) {
  const auto it = LdqNameMap().find(Name.toUpper());
  const QString name = it == LdqNameMap().end() ? Name : it->second;
  QString value = Value;
  // The test is on the name as given, not the translated one: "dataUr" with "01-01-1900" gives
  // "data_ur=2", counted from 30 December 1899. Text that is no valid date in this format passes
  // unchanged.
  if (Name.left(4).compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    const QDate date = QDate::fromString(Value.trimmed(), QStringLiteral("dd-MM-yyyy"));
    // The day number of the date, counted as the program's dates are.
    if (date.isValid()) value = QString::number(QDate(1899, 12, 30).daysTo(date));
  }
  return name + u'=' + value;
}

}  // namespace app
