/*
 * Builds and queries an INI index of saved returns. AddFile reads a saved file block by block,
 * finds the taxpayer and spouse through position numbers from the form year's library, and writes
 * the file under each person's key together with its e-filing states. RemoveFile undoes those
 * entries, and Rebuild runs AddFile over the whole folder. Taxpayers, FilesOf and FileStatus read
 * only the index, apart from the reader that FileStatus may ask about waiting states. Changes stay
 * in FIni until it is written, so UpdateIndexEntry and RemoveIndexEntry call Write themselves.
 */
#include "app/windows/catalogue/saved_returns_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/framework/util/system/folders.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"
#include "app/windows/catalogue/eqr_db_reader.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "shared/string_list.h"

namespace app {
namespace {

// These names are the layout of the index: "podatnicy" maps a taxpayer key to a display name,
// "formul_" plus a key lists that person's files, and "eDek_" plus a relative path holds the
// states of one file. Changing one of them makes existing indexes unreadable to this code.
const QString kTaxpayers = QStringLiteral("podatnicy");
const QString kFilesPrefix = QStringLiteral("formul_");
const QString kEDekPrefix = QStringLiteral("eDek_");
const QString kCaptions = QStringLiteral("Nazwy");
const QString kParam = QStringLiteral("param");
const QString kVersion = QStringLiteral("ver");
const QChar kEscapedEq = QChar(0x0163);        // ţ
const QChar kStoredLineBreak = QChar(0x02D9);  // ˙

// Where the identity of the taxpayer (and of the spouse) stands in a form
// of each symbol, and which year's library numbers its positions.
struct TIdentityPaths {
  // Compared exactly, including case, with the block's ProjectSymbol.
  const char* symbol;
  int year;
  const char* taxpayer;
  const char* spouse;  // nil: the form has no spouse
  const char* idItem;  // the identifier's item
};

constexpr const char* kPit37Taxpayer =
    "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej";
constexpr const char* kPit37Spouse = "PIT37.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej";
constexpr const char* kPit36Taxpayer =
    "PIT36.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej";
constexpr const char* kPit36Spouse = "PIT36.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej";
constexpr const char* kNumerID = ".NumerID.Tekst";
constexpr const char* kPeselLubNip = ".IdPESELLubNIP.Tekst";

// A form whose symbol is not listed is skipped by AddFile, so a file with only such forms never
// enters the index. A new form version needs a row here, with the year whose library knows its
// paths.
const TIdentityPaths kIdentityPaths[] = {
    {"PIT37_24", 2017, kPit37Taxpayer, kPit37Spouse, kNumerID},
    {"PIT36_25", 2017, kPit36Taxpayer, kPit36Spouse, kNumerID},
    {"P36L_14", 2017, "PIT36L.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT38_12", 2017, "PIT38.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT39_8", 2017, "PIT39.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"P28_20", 2017, "PIT28.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT16A_9A", 2017, "PIT16A.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PITOP_1A", 2017, "PITOP.DaneIdentOsFiz", nullptr, kPeselLubNip},
    {"PIT37_25", 2018, kPit37Taxpayer, kPit37Spouse, kNumerID},
    {"PIT36_26", 2018, kPit36Taxpayer, kPit36Spouse, kNumerID},
    {"P36L_15", 2018, "PIT36L.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT38_13", 2018, "PIT38.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT39_9", 2018, "PIT39.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"P28_21", 2018, "PIT28.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT16A_9B", 2018, "PIT16A.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PIT19A_8B", 2018, "PIT19A.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"ZAP3_3", 2018, "ZAP3.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"ZAP3_5", 2018, "ZAP3.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PCFC_2", 2018, "PITCFC.DaneIdentyfikacyjneOsobyFizycznej", nullptr, kNumerID},
    {"PITOP_1B", 2018, "PITOP.DaneIdentOsFiz", nullptr, kPeselLubNip},
};

const TIdentityPaths* IdentityPathsOf(const QString& symbol) {
  for (const TIdentityPaths& p : kIdentityPaths)
    if (symbol == QLatin1String(p.symbol)) return &p;
  return nullptr;
}

// Handles just the two years that stand in kIdentityPaths; a row with another year would throw
// here and end the reading of its file.
std::uint16_t ProgramNumFinder(int year, const QString& analytic) {
  if (year == 2017) {
    // Joins the use the reading of the file holds, so the library is not
    // loaded again for every position.
    const TLastYearLibraryUse library(2018);
    return library.Rec().FindNum(analytic);
  }
  if (year != 2018) throw vaxo::Exception("Nie znaleziono symbolu: " + analytic.toStdString());
  return GetUtilsGlobalRec().FindNum(analytic);
}

TCatalogueNumFinder& NumFinder() {
  // A local static is built on the first call, so a finder can be installed at any point of the
  // start-up. While it is empty, FindNum falls back to the program's libraries.
  static TCatalogueNumFinder finder;
  return finder;
}

std::uint16_t FindNum(int year, const QString& analytic) {
  const TCatalogueNumFinder& f = NumFinder();
  return f ? f(year, analytic) : ProgramNumFinder(year, analytic);
}

QStringList CommaItems(const QString& text) {
  vaxo::TStringList list;
  list.SetCommaText(text.toStdString());
  QStringList items;
  for (int i = 0; i < list.Count(); ++i) items << QString::fromStdString(list[i]);
  return items;
}

// The lines of one form block, read by name (the first line of a name
// counts; names compare without regard to case).
class TBlockLines {
 public:
  // Lines without "=" or with nothing before it are passed over. Names are stored in upper case
  // and Value raises its argument likewise, which is what makes the lookup ignore case.
  explicit TBlockLines(const vaxo::TStringList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
      const QString line = QString::fromStdString(lines[i]);
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      if (eq <= 0) continue;
      const QString name = line.left(eq).toUpper();
      if (!FValues.contains(name)) FValues.insert(name, line.mid(eq + 1));
    }
  }
  QString Value(const QString& name) const { return FValues.value(name.toUpper()); }
  // A position's value: the first item of its comma text; a value held in
  // sub-fields only ("v=") counts as empty.
  QString Position(std::uint16_t number) const {
    // The position number itself is the line's name: for number 12 and a line "12=Anna,x" the
    // result is "Anna".
    const QStringList items = CommaItems(Value(QString::number(number)));
    if (items.isEmpty() || items.first().startsWith(QLatin1String("v="))) return {};
    return items.first();
  }

 private:
  QHash<QString, QString> FValues;
};

struct TPerson {
  QString key;
  QString display;
};

// Each path is the person's prefix plus the item's suffix, turned into a position number and then
// into a value. An unknown path throws out of FindNum and stops AddFile for this file. The key is
// made first because the display name depends on whether it is "?".
TPerson PersonOf(const TBlockLines& block, int year, const QString& prefix, const char* idItem) {
  const QString first =
      block.Position(FindNum(year, prefix + QStringLiteral(".Imie.Tekst"))).trimmed();
  const QString surname =
      block.Position(FindNum(year, prefix + QStringLiteral(".Nazwisko.Tekst"))).trimmed();
  const QString id = block.Position(FindNum(year, prefix + QLatin1String(idItem)));
  TPerson p;
  p.key = CatalogueTaxpayerKey(id, surname, first);
  p.display = CatalogueDisplayName(p.key, id, surname, first);
  return p;
}

int& RebuildFileCount() {
  // Runs on from one rebuild to the next for the program run.
  static int count = 0;
  return count;
}

}  // namespace

QString CatalogueAppName(int year) {
  // The default is applied before the range check, so 0 gives "VAXO2018NG" while 2006 and 2019
  // give an empty name.
  if (year == 0) year = 2018;
  if (year < 2007 || year > 2018) return {};
  return QStringLiteral("VAXO%1NG").arg(year);
}

QString CatalogueIndexFileName(const QString& folder, const QString& appName) {
  return IncludeTrailingBackslashEx(folder) + appName + QStringLiteral(".index");
}

QString CatalogueEscape(const QString& text) {
  QString t = text;
  return t.replace(QLatin1Char('='), kEscapedEq);
}

QString CatalogueUnescape(const QString& text) {
  QString t = text;
  return t.replace(kEscapedEq, QLatin1Char('='));
}

QString CatalogueTaxpayerKey(const QString& id, const QString& surname, const QString& firstName) {
  QString key = id + u'_' + surname + u'_' + firstName;
  // The key serves as an INI key and as part of a section name, where "=" would split it. For
  // example "1", "A=B" and "C" give "1_A_B_C".
  key.replace(QLatin1Char(','), QLatin1Char('_')).replace(QLatin1Char('='), QLatin1Char('_'));
  // Two underscores alone mean that all three parts were empty; such returns share the one key
  // "?".
  if (key == QLatin1String("__")) return QStringLiteral("?");
  return key;
}

QString CatalogueCapitalise(const QString& text) {
  QString t = text.toLower();
  // The flag marks that the next character begins a word; it is set again after a space or hyphen,
  // so "ANNA-MARIA" becomes "Anna-Maria".
  bool start = true;
  for (QChar& c : t) {
    if (start) c = c.toUpper();
    start = c == u' ' || c == u'-';
  }
  return t;
}

QString CatalogueDisplayName(const QString& key, const QString& id, const QString& surname,
                             const QString& firstName) {
  if (key == QLatin1String("?")) return QStringLiteral(" - Nieznany podatnik -");
  // The first name and identifier go through in one piece; digits have no case and stay as they
  // are, while letters in an identifier change like those of a name.
  return CatalogueCapitalise(surname) + u' ' + CatalogueCapitalise(firstName + u' ' + id);
}

void SetCatalogueNumFinder(TCatalogueNumFinder finder) { NumFinder() = std::move(finder); }

// --- the index -----------------------------------------------------------------

TSavedReturnsIndex::TSavedReturnsIndex(const QString& folder, const QString& appName)
    : FFolder(IncludeTrailingBackslashEx(folder)), FAppName(appName) {
  // UTF-8: the paths of saved files may hold any character.
  FIni = std::make_unique<TFastMemIniFile>(FileName(), TIniEncoding::Utf8);
}

TSavedReturnsIndex::~TSavedReturnsIndex() = default;

// Built from FFolder and FAppName, so the constructor may call it only once both are set; its
// initializer list does that before the body opens the index.
QString TSavedReturnsIndex::FileName() const { return CatalogueIndexFileName(FFolder, FAppName); }

// A relative path keeps the index valid when the whole folder is moved. The result is an INI key,
// hence the escaping, and callers that look a file up must use this same form. A file outside the
// folder gives a path that begins with "..", which UpdateIndexEntry tests for.
QString TSavedReturnsIndex::RelativePath(const QString& fileName) const {
  return CatalogueEscape(QDir(FFolder).relativeFilePath(QFileInfo(fileName).absoluteFilePath()));
}

void TSavedReturnsIndex::AddFile(const QString& fileName, QStringList* seenKeys) {
  const QString rel = RelativePath(fileName);
  // Only the last suffix is dropped: "return.old.VAXO2018NG" is shown as "return.old".
  const QString shownName = QFileInfo(fileName).completeBaseName();
  // One person takes two entries: the display name under "podatnicy" and the file under the
  // person's own section. A person met in several forms of a file writes the same keys again, and
  // seenKeys takes each key once.
  auto addPerson = [&](const TPerson& p) {
    FIni->WriteString(kTaxpayers, p.key, CatalogueEscape(p.display));
    FIni->WriteString(kFilesPrefix + p.key, rel, shownName);
    if (seenKeys != nullptr && !seenKeys->contains(p.key)) seenKeys->append(p.key);
  };
  // Last year's forms are numbered by last year's library alone: it is
  // bound while this one file is read, from its first form of last year on,
  // and let go at the end, also when the file cannot be read.
  std::optional<TLastYearLibraryUse> lastYear;
  try {
    std::unique_ptr<vaxo::TK3VFile> file =
        vaxo::TK3VFile::Create(QFile::encodeName(fileName).toStdString(), false);
    file->First();
    while (!file->Eof()) {
      vaxo::TStringList lines;
      file->LoadBlock(lines);
      const TBlockLines block(lines);
      const QString symbol = block.Value(QStringLiteral("ProjectSymbol"));
      QString alias = block.Value(QStringLiteral("alias"));
      // The states are stored under the alias, so that two forms of one symbol in a file can be
      // kept apart; without an alias the symbol stands in.
      if (alias.isEmpty()) alias = symbol;
      const TIdentityPaths* paths = IdentityPathsOf(symbol);
      if (paths == nullptr) continue;
      // With an installed finder the program's libraries are not asked, so last year's is not
      // bound. The check on lastYear keeps later forms of the file from binding it again.
      if (paths->year == 2017 && !NumFinder() && !lastYear) lastYear.emplace(2018);
      addPerson(PersonOf(block, paths->year, QLatin1String(paths->taxpayer), paths->idItem));

      // The status text is one quoted item of a comma list, with its line breaks stored as a
      // single character. Once restored, it holds "name=value" lines, of which States and IdRefs
      // are used.
      QString states = CommaItems(block.Value(QStringLiteral("EDEKLARACJE_STATUS"))).value(0);
      states.replace(kStoredLineBreak, QLatin1Char('\n'));
      const QStringList stateLines = states.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // A form without states writes no "eDek_" entries, and FileStatus then answers 0 for its
      // file.
      if (!stateLines.isEmpty()) {
        auto item = [&](const QString& name) {
          for (const QString& l : stateLines)
            if (l.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
              return l.section(u'=', 1);
          return QString();
        };
        FIni->WriteString(kEDekPrefix + rel, QStringLiteral("Statusy_") + alias,
                          item(QStringLiteral("States")));
        FIni->WriteString(kEDekPrefix + rel, QStringLiteral("NrRefs_") + alias,
                          item(QStringLiteral("IdRefs")));
        // Captions are kept by alias for the whole index, not by file: a later file with the same
        // alias replaces the text.
        FIni->WriteString(kCaptions, alias, block.Value(QStringLiteral("USC")));
      }
      if (paths->spouse != nullptr) {
        const TPerson spouse =
            PersonOf(block, paths->year, QLatin1String(paths->spouse), paths->idItem);
        // An empty spouse part gives the key "?". Without this check every return filed by one
        // person on a form with a spouse section would also be listed under the unknown taxpayer.
        // The main taxpayer is added even with "?", so that the file can still be found.
        if (spouse.key != QLatin1String("__") && spouse.key != QLatin1String("?"))
          addPerson(spouse);
      }
    }
  } catch (const std::exception&) {
    // A file that cannot be read (damaged, or a form the library does not
    // know) adds what was read before.
  }
}

void TSavedReturnsIndex::RemoveFile(const QString& fileName) {
  const QString rel = RelativePath(fileName);
  QStringList keys;
  // The keys are copied into a list first, because entries of the same section are deleted inside
  // the loop.
  FIni->ReadSection(kTaxpayers, keys);
  for (const QString& key : keys) {
    const QString section = kFilesPrefix + key;
    // A joint return stands under two taxpayers, so the loop goes on after the first match.
    if (!FIni->ValueExists(section, rel)) continue;
    FIni->DeleteKey(section, rel);
    FIni->EraseSection(kEDekPrefix + rel);
    QStringList left;
    FIni->ReadSection(section, left);
    // A taxpayer is dropped only when this was the last file: with two files in the section,
    // removing one leaves the section and the name in place.
    if (left.isEmpty()) {
      FIni->EraseSection(section);
      FIni->DeleteKey(kTaxpayers, key);
    }
  }
}

bool TSavedReturnsIndex::Rebuild(bool clear, const TCatalogueProgress& progress) {
  if (clear) {
    QStringList sections;
    FIni->ReadSections(sections);
    for (const QString& s : sections) FIni->EraseSection(s);
  }
  QStringList files;
  // The pattern asks for the application name as the suffix, as in "*.VAXO2018NG"; the index
  // itself ends in ".index" and is not matched.
  FindFilesRecursive(QStringLiteral("*.") + FAppName, FFolder, &files);
  QStringList seen;
  bool stopped = false;
  for (const QString& f : files) {
    if (!QFileInfo(f).isFile()) continue;
    // The counter rises for each file, even without a callback, and asks at 1, 11, 21 and so on.
    // As it runs on, a rebuild that follows one of 7 files starts at 8 and first asks at its
    // fourth file. A stop leaves the file just shown unread.
    if (++RebuildFileCount() % 10 == 1 && progress && progress(f)) {
      stopped = true;
      break;
    }
    AddFile(f, &seen);
  }
  // After a stop, seen lacks the taxpayers of the files not reached, and pruning by it would drop
  // people whose returns still exist.
  if (!stopped) {
    QStringList keys;
    FIni->ReadSection(kTaxpayers, keys);
    for (const QString& key : keys)
      if (!seen.contains(key)) FIni->DeleteKey(kTaxpayers, key);
  }
  FIni->WriteInteger(kParam, kVersion, kCatalogueIndexVersion);
  // The index is written after a stop too, so what was added up to then is kept.
  Write();
  return !stopped;
}

void TSavedReturnsIndex::Write() { FIni->UpdateFile(); }

QStringList TSavedReturnsIndex::Taxpayers() {
  QStringList lines;
  FIni->ReadSectionValues(kTaxpayers, lines);
  return lines;
}

QStringList TSavedReturnsIndex::FilesOf(const QString& key) {
  QStringList lines;
  FIni->ReadSectionValues(kFilesPrefix + key, lines);
  return lines;
}

int TSavedReturnsIndex::Version() { return FIni->ReadInteger(kParam, kVersion, 0); }

// relativePath must be the escaped form that AddFile stored, as found on the left of the FilesOf
// lines.
int TSavedReturnsIndex::FileStatus(const QString& relativePath, TEQRDBReader* reader) {
  const QString section = kEDekPrefix + relativePath;
  QStringList keys;
  FIni->ReadSection(section, keys);
  // The prefix "STATUSY_" has 8 characters, and what follows is the alias: "Statusy_PIT37" gives
  // "PIT37", whose numbers are then read from "NrRefs_PIT37". Only the first such key of the
  // section counts.
  const auto it = std::find_if(keys.begin(), keys.end(), [](const QString& k) {
    return k.left(8).compare(QLatin1String("STATUSY_"), Qt::CaseInsensitive) == 0;
  });
  if (it == keys.end()) return 0;
  const QString alias = it->mid(8);
  QStringList states = CommaItems(FIni->ReadString(section, *it));
  const QStringList refs = CommaItems(FIni->ReadString(section, QStringLiteral("NrRefs_") + alias));
  // States and reference numbers belong together by position; with unequal counts a state could be
  // looked up by another sending's number, so the result is 0.
  if (states.size() != refs.size()) return 0;
  int code = 0;
  bool changed = false;
  for (int i = 0; i < states.size(); ++i) {
    code = states[i].toInt();
    // Codes 300 to 399 are the waiting ones, and just these are looked up. The answer replaces the
    // code only when it is final, that is 200 or 400 to 499; a -1 or another waiting code leaves
    // the stored one.
    if (code >= 300 && code <= 399 && reader != nullptr) {
      const int now = reader->FindEDeklaracjeStatus(refs[i]);
      if (reader->GetEQRStatus() == eqrs_ok && (now == 200 || (now >= 400 && now <= 499))) {
        code = now;
        states[i] = QString::number(now);
        changed = true;
      }
    }
    // For states "0,301,200" the loop passes 0 and stops at 301. If the reader answers 200, the
    // list becomes "0,200,200" and 200 is returned; the third entry is not examined.
    if (code > 0) break;
  }
  // This changes the index in memory and does not call Write.
  if (changed) {
    vaxo::TStringList list;
    for (const QString& s : states) list.Add(s.toStdString());
    FIni->WriteString(section, QStringLiteral("STATUSY_") + alias,
                      QString::fromStdString(list.CommaText()));
  }
  return code;
}

// --- the program's calls ----------------------------------------------------------

void UpdateIndexEntry(const QString& folder, const QString& fileName, const QString& appName) {
  TSavedReturnsIndex index(folder, appName);
  // A file outside the folder (a copy written for mail, a save elsewhere)
  // belongs to no catalogue of this folder.
  if (index.RelativePath(fileName).startsWith(QLatin1String(".."))) return;
  // The old entries go first, because the saved file may now name another taxpayer or hold fewer
  // forms; adding alone would leave it listed under the former person too.
  index.RemoveFile(fileName);
  index.AddFile(fileName);
  index.Write();
}

void RemoveIndexEntry(const QString& folder, const QString& fileName, int year) {
  {
    // The inner block ends the index's life, with its file written, before the saved return is
    // deleted. If Write throws, the return stays on disk.
    TSavedReturnsIndex index(folder, CatalogueAppName(year));
    index.RemoveFile(fileName);
    index.Write();
  }
  QFile::remove(fileName);
}

}  // namespace app
