/*
 * Keeps all dictionaries as plain INI lines in one list and finds sections and entries by scanning
 * it, ignoring letter case. The free functions share a single store, which is filled from the
 * settings as comma text and written back the same way. Link symbols pass through an alias table
 * and a lock test before they serve as section names. Load before writing, since loading replaces
 * every line held in memory.
 */
#include "app/controls/autocomplete/dict_store.h"

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

bool g_auto_dict = true;
bool g_auto_fill = true;
bool g_dict_loaded = false;

// A remembered text "[a]" is written as "[a]=", so it is not mistaken for a header.
bool IsHeader(const QString& line) {
  const QString t = line.trimmed();
  return t.startsWith(u'[') && t.endsWith(u']');
}
// Expects a line that passed IsHeader: " [tel] " gives "tel".
QString HeaderName(const QString& line) {
  const QString t = line.trimmed();
  return t.mid(1, t.size() - 2);
}
}  // namespace

// The first matching header wins; a second section of the same name is not reached.
qsizetype TDictIni::SectionLine(const QString& section) const {
  for (qsizetype i = 0; i < FLines.size(); ++i)
    if (IsHeader(FLines[i]) && HeaderName(FLines[i]).compare(section, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

qsizetype TDictIni::EntryLine(const QString& section, const QString& name) const {
  const qsizetype head = SectionLine(section);
  if (head < 0) return -1;
  // The scan stops at the next header, so an equal name in another section is not found.
  for (qsizetype i = head + 1; i < FLines.size() && !IsHeader(FLines[i]); ++i)
    if (GetNamePart(FLines[i]).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QStringList TDictIni::ReadSection(const QString& section) const {
  QStringList names;
  const qsizetype head = SectionLine(section);
  if (head < 0) return names;
  // Blank lines are skipped, so a position in the result can differ from the line offset within
  // the section.
  for (qsizetype i = head + 1; i < FLines.size() && !IsHeader(FLines[i]); ++i)
    if (!FLines[i].isEmpty()) names.append(GetNamePart(FLines[i]));
  return names;
}

QString TDictIni::ReadString(const QString& section, const QString& name,
                             const QString& def) const {
  const qsizetype line = EntryLine(section, name);
  // The default stands in for a missing entry only; an entry with an empty value does not fall
  // back to it.
  if (line < 0) return def;
  return GetValuePart(FLines[line]);
}

void TDictIni::WriteString(const QString& section, const QString& name, const QString& value) {
  const QString text = name + u'=' + value;
  const qsizetype line = EntryLine(section, name);
  if (line >= 0) {
    // The entry keeps its place but takes the new spelling of the name, as lookup ignores case.
    FLines[line] = text;
    return;
  }
  qsizetype head = SectionLine(section);
  if (head < 0) {
    FLines.append(u'[' + section + u']');
    FLines.append(text);
    return;
  }
  // New entries go just before the next header: for "[a]", "x=", "[b]" the insert position is 2,
  // so the entry still belongs to "[a]".
  qsizetype end = head + 1;
  while (end < FLines.size() && !IsHeader(FLines[end])) ++end;
  FLines.insert(end, text);
}

void TDictIni::DeleteKey(const QString& section, const QString& name) {
  const qsizetype line = EntryLine(section, name);
  if (line >= 0) FLines.removeAt(line);
}

void TDictIni::EraseSection(const QString& section) {
  const qsizetype head = SectionLine(section);
  if (head < 0) return;
  qsizetype end = head + 1;
  while (end < FLines.size() && !IsHeader(FLines[end])) ++end;
  // The header goes with its entries: head 2 and end 5 remove three lines.
  FLines.remove(head, end - head);
}

TDictIni& DictIni() {
  static TDictIni store;
  return store;
}

QString DictToCommaText() { return ToCommaText(DictIni().Lines()); }

void DictFromCommaText(const QString& text) { DictIni().SetLines(FromCommaText(text)); }

void DictGetStrings(QStringList& list) { list = DictIni().Lines(); }
void DictSetStrings(const QStringList& list) { DictIni().SetLines(list); }

void LoadAutoCompleteDict() {
  // A second load would replace the lines in memory and lose texts remembered since the first.
  if (g_dict_loaded) return;
  g_dict_loaded = true;
  DictFromCommaText(
      GetApliParams()->GetValues(QStringLiteral("Dict"), QStringLiteral("1")).toString());
}

void SaveAutoCompleteDict() {
  GetApliParams()->SetValues(QStringLiteral("Dict"), QStringLiteral("1"), DictToCommaText());
  // The lines stay in memory; clearing the flag lets the next load replace them with the stored
  // text.
  g_dict_loaded = false;
}

bool AutoDictEnabled() { return g_auto_dict; }
void SetAutoDictEnabled(bool value) { g_auto_dict = value; }
bool AutoFillEnabled() { return g_auto_fill; }
void SetAutoFillEnabled(bool value) { g_auto_fill = value; }

QString MapDictKey(const QString& linkSymbol) {
  static const char* const kAliases[][2] = {
      {"imie", "imie1"},
      {"imie2", "imie1"},
      {"imie_ojca", "imie1"},
      {"imie_matki", "imie1"},
      {"osobaRepr_imie", "imie1"},
      {"osobaRepr_nazwisko", "nazwisko"},
      {"imieRepr", "imie1"},
      {"telRepr", "tel"},
      {"nazwRepr", "nazwisko"},
      {"nazwisko_rodowe", "nazwisko"},
      {"nazwisko_rodowe_matki", "nazwisko"},
      {"miejsce_ur", "miejsc"},
      {"miejsc_ur", "miejsc"},
      {"poczta", "miejsc"},
      {"kod_pocztowy", "kod_p"},
      {"miejscowosc", "miejsc"},
      {"nazwa_pelna", "nazwa"},
      {"urzad_nazwa", "urzadSkarb"},
      {"wojewodztwo", "woj"},
      {"osobaRepr_imie_nazwisko", "imie_i_naz"},
  };
  // One pass is enough because no target is itself an alias. "IMIE_OJCA" gives "imie1", so a first
  // name typed in one such field is offered in the others.
  for (const auto& alias : kAliases)
    if (linkSymbol.compare(QLatin1String(alias[0]), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(alias[1]);
  return linkSymbol;
}

bool IsDictLocked(const QString& name) {
  // These two names are locked whatever the store says. For the rest, a missing "KeyLock" entry
  // reads as empty and means unlocked.
  if (name.compare(QLatin1String("data_wypeln"), Qt::CaseInsensitive) == 0 ||
      name == QLatin1String("-"))
    return true;
  return DictIni().ReadString(QStringLiteral("KeyLock"), name, QString()) == QLatin1String("1");
}

}  // namespace app
