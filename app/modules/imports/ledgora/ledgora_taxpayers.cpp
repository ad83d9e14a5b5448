/*
 * Supplies the pickers with taxpayers, employees and variants, and reads the data of the one
 * chosen, for both editions. The older edition's functions read named sections of INI-style files,
 * where a missing file gives an empty list. The newer edition's functions call the access module,
 * pass each result through LdqQuery, and join the answers into one list of "name=value" lines. A
 * failed query is shown to the user and adds no lines, while the queries after it still run.
 */
#include "app/modules/imports/ledgora/ledgora_taxpayers.h"

#include <algorithm>

#include "app/controls/choosers/list_chooser.h"
#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/ledgora/ledgora_files.h"
#include "shared/exception.h"

namespace app {
namespace {

QList<TLDQListEntry> LdqEntriesOf(const QString& file, const QString& section) {
  QList<TLDQListEntry> entries;
  for (const QString& line : TLedgoraIni(file).SectionLines(section))
    entries.append({GetNamePart(line), GetValuePart(line)});
  return entries;
}

QStringList LdqMappedLines(const QString& file, const QString& section) {
  QStringList lines;
  for (const QString& line : TLedgoraIni(file).SectionLines(section))
    lines.append(LDQNameValueLine(GetNamePart(line), GetValuePart(line)));
  return lines;
}

// Adds the lines whose names are not there yet.
void LdqAddMissing(QStringList& lines, const QStringList& more) {
  // Names are compared without regard to letter case, against the list as it grows, so a name
  // repeated within the added lines is also taken once.
  for (const QString& line : more) {
    const QString name = IniUpper(GetNamePart(line));
    const bool present = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) {
      return IniUpper(GetNamePart(l)) == name;
    });
    if (!present) lines.append(line);
  }
}

// Runs one query of the module; empty lines and no link when it failed
// (which is reported).
QStringList LdqQuery(vaxo::IMainIntf* main, bool ok, vaxo::IDataQuery* raw, int* linked) {
  // Adopted before the checks, so that an object handed out by a call that reported failure is
  // held and released too.
  const auto query = vaxo::IPtr<vaxo::IDataQuery>::Adopt(raw);
  if (!ok || !query) {
    ShowLDQLastError(main);
    if (linked != nullptr) *linked = 0;
    return {};
  }
  if (linked != nullptr) *linked = query->LinkedId();
  return LDQReadQuery(query.get());
}

}  // namespace

void TResultWyborPodatLubPrac::Clear() {
  Caption.clear();
  PodatPath.clear();
  SubFolder.clear();
  DataList.clear();
  IdPrac.clear();
  IdWariant.clear();
  NameWariant.clear();
  Index1 = -1;
  Index2 = -1;
}

QString LDQEntryNumber(const QString& SubFolder) {
  // "DANE0001.OBS" has 12 characters, so the four from position 4 give "0001". A shorter name such
  // as "AB.OBS" just loses its last four characters.
  return SubFolder.size() >= 8 ? SubFolder.mid(SubFolder.size() - 8, 4)
                               : SubFolder.left(SubFolder.size() - 4);
}

bool LDQSearchMatches(const QString& Number, const QString& Name, const QString& Search) {
  // Number and name are searched as one text, so a search may match either, or run across both; an
  // empty search matches every entry.
  return (Number + SearchKey(Name)).contains(IniUpper(Search));
}

QList<TLDQListEntry> LDQOldTaxpayers(const QString& DataDir, bool DefaultWhenEmpty) {
  QList<TLDQListEntry> entries =
      LdqEntriesOf(LDQFileIn(DataDir, QStringLiteral("sPodat.ini")), QStringLiteral("nazwy"));
  if (entries.isEmpty() && DefaultWhenEmpty)
    entries.append({QStringLiteral("DANE0001.OBS"),
                    QStringLiteral("Katalog danych programu Formularze Orvex")});
  // The number goes in front before the sorting, so the list is ordered by number first: "0001. "
  // comes before "0002. ".
  for (TLDQListEntry& e : entries)
    e.Caption = LDQEntryNumber(e.Id) + QStringLiteral(". ") + e.Caption;
  // A stable sort keeps entries with equal captions in file order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TLDQListEntry& a, const TLDQListEntry& b) {
                     return TIniNameLess()(IniUpper(a.Caption), IniUpper(b.Caption));
                   });
  return entries;
}

QList<TLDQListEntry> LDQOldEmployees(const QString& PodatPath) {
  return LdqEntriesOf(LDQFileIn(PodatPath, QStringLiteral("sPra.dta")), QStringLiteral("nazwy"));
}

QList<TLDQListEntry> LDQOldVariants(const QString& PodatPath) {
  return LdqEntriesOf(LDQFileIn(PodatPath, QStringLiteral("danest.dta")),
                      QStringLiteral("warianty"));
}

QStringList LDQOldTaxpayerData(const QString& PodatPath, const QString& IdWariant) {
  // Variants are listed in the "warianty" section of this same file, and each one's data lies in
  // its own section: identifier 3 is read from "wariant-3".
  return LdqMappedLines(LDQFileIn(PodatPath, QStringLiteral("danest.dta")),
                        QStringLiteral("wariant-") + IdWariant);
}

QStringList LDQOldEmployeeData(const QString& PodatPath, const QString& IdPrac) {
  return LdqMappedLines(LDQFileIn(PodatPath, QStringLiteral("prac.dta")),
                        QStringLiteral("prac_") + IdPrac);
}

QList<TLDQListEntry> LDQParseRows(const QString& Text, bool SkipOffice) {
  QList<TLDQListEntry> rows;
  for (QString line : Text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    // Text without "=" is passed over silently, unlike in the INI files, where such a line is
    // refused.
    if (line.isEmpty() || !line.contains(u'=')) continue;
    const QString id = GetNamePart(line);
    // With SkipOffice the row with identifier 1 is left out; spaces around the number do not
    // matter.
    if (SkipOffice && id.trimmed() == QLatin1String("1")) continue;
    rows.append({id, GetValuePart(line)});
  }
  return rows;
}

QStringList LDQReadQuery(vaxo::IDataQuery* Query) {
  QStringList lines;
  if (Query == nullptr) return lines;
  // Set before any field is read, because LDQNameValueLine recognises dates in this form and turns
  // them into day numbers.
  Query->SetDateFormat("dd-MM-yyyy");
  const int count = Query->FieldCount();
  // A row claiming more fields than any of the accounting program's data
  // comes from a damaged module or database: read as it stands, it would
  // hold the program for hours and take all its memory.
  if (count > kLDQMaxQueryFields)
    throw vaxo::Exception(
        QStringLiteral(u"Moduł dostępu do danych programu Ledgora podał %1 pól jednego wiersza "
                       u"danych, a dane programu mają ich najwyżej %2. Dane nie zostaną wczytane.")
            .arg(count)
            .arg(kLDQMaxQueryFields)
            .toStdString());
  for (int i = 0; i < count; ++i) {
    std::string name, value;
    Query->GetField(i, &name, &value);
    lines.append(LDQNameValueLine(QString::fromStdString(name), QString::fromStdString(value)));
  }
  return lines;
}

// Four queries run in a fixed order, as the second needs the linked identifier from the first and
// the fourth the one from the third. Lines of the first two are all kept, even with equal names;
// the last two add just the names still absent, so the main data takes precedence.
QStringList LDQNewTaxpayerData(vaxo::IMainIntf* Main, int PodatnikId, int WariantId) {
  vaxo::IDataQuery* raw = nullptr;
  int linked = 0;
  // The call is a statement of its own: inside LdqQuery's argument list, raw could be read before
  // the module had set it.
  bool ok = Main->GetDanePodatnika(PodatnikId, WariantId, &raw);
  QStringList lines = LdqQuery(Main, ok, raw, &linked);
  // LdqQuery has taken over the old pointer, so raw is cleared; otherwise a call that leaves it
  // unset would have the same object adopted twice.
  raw = nullptr;
  ok = Main->GetDanePowiazane(PodatnikId, WariantId, linked, 0, &raw);
  lines += LdqQuery(Main, ok, raw, nullptr);
  raw = nullptr;
  ok = Main->GetDaneDodatkowe(PodatnikId, WariantId, &raw);
  LdqAddMissing(lines, LdqQuery(Main, ok, raw, &linked));
  raw = nullptr;
  // The identifier now goes in the last argument, with 0 in the place used by the earlier call. It
  // is also 0 when the query before failed.
  ok = Main->GetDanePowiazane(PodatnikId, WariantId, 0, linked, &raw);
  LdqAddMissing(lines, LdqQuery(Main, ok, raw, nullptr));
  return lines;
}

QStringList LDQNewEmployeeData(vaxo::IMainIntf* Main, int PodatnikId, int PracownikId) {
  vaxo::IDataQuery* raw = nullptr;
  // The module gets the address of this copy, so whatever it writes there does not affect the
  // identifier used by the second query.
  std::int32_t prac = PracownikId;
  bool ok = Main->GetDanePracownika(PodatnikId, &prac, 0, &raw);
  QStringList lines = LdqQuery(Main, ok, raw, nullptr);
  raw = nullptr;
  ok = Main->GetDanePracownikaDodatkowe(PodatnikId, PracownikId, 0, &raw);
  // Appended without the check for names already present, so an employee's list may hold a name
  // twice, with the main data first.
  lines += LdqQuery(Main, ok, raw, nullptr);
  return lines;
}

}  // namespace app
