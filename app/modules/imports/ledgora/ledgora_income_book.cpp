/*
 * Turns one person's saved December form, and the November one when given, into the lines of an
 * INI text with numbered form sections, a count and the sub-folder. LDQIncomeBookFormLines fetches
 * a form's lines from disk, LDQAssembleBookText lays them out without reading anything, and
 * LDQIncomeBookText joins the two steps. TworzIniFileLDQ loads the same text into an INI object.
 */
#include "app/modules/imports/ledgora/ledgora_income_book.h"

#include "app/framework/ini/ini_file.h"
#include "app/framework/ini/ini_register.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/ledgora/ledgora_files.h"
#include "shared/module_loader.h"

namespace app {
namespace {

// A path "X/DANE0001.OBS" gives "X/DANE0001.OBS/ROK2018/"; the year is fixed by
// kLDQIncomeBookYear, not taken from the choice.
QString LdqBookFolder(const QString& podatPath) {
  QString path = podatPath;
  if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
  return path + QStringLiteral("ROK%1/").arg(kLDQIncomeBookYear);
}

void LdqAddBookForm(QStringList& text, int number, const TLDQBookForm& form, const char* month) {
  text.append(QStringLiteral("[Form_%1]").arg(number));
  // "symbol" and "date" are the assembled text's own: they replace a line
  // of the form of either name.
  for (const QString& line : form.Lines) {
    const QString name = GetNamePart(line).toLower();
    if (name != QLatin1String("symbol") && name != QLatin1String("date")) text.append(line);
  }
  text.append(QStringLiteral("symbol=") + form.Symbol);
  // The date is the first day of the month as ddMMyyyy: month "12" gives "date=01122018".
  text.append(QStringLiteral("date=01") + QString::fromLatin1(month) +
              QString::number(kLDQIncomeBookYear));
}

}  // namespace

QStringList LDQIncomeBookFormLines(const TResultWyborFormularzaLDQ& Rec) {
  const QString folder = LdqBookFolder(Rec.PodatPath);
  // The file is named by the symbol, in whatever letter case Ledgora gave it.
  const QString wanted = folder + Rec.SymbolFormul + QStringLiteral(".FRI");
  const std::string found = vaxo::ResolvePathIgnoringCase(wanted.toStdString());
  // When no spelling is found, the wanted path is passed on, so that TLedgoraIni treats it as a
  // missing file and the form has no lines.
  const TLedgoraIni file(found.empty() ? wanted : QString::fromStdString(found));
  return file.SectionLines(Rec.IdFormul);
}

QStringList LDQAssembleBookText(const TLDQBookForm& December, const TLDQBookForm* November,
                                const QString& SubFolder) {
  QStringList text;
  int count = 0;
  // The counter gives both the section number and the final "Count", so the two agree: 1 for
  // December alone, 2 with November.
  LdqAddBookForm(text, ++count, December, "12");
  if (November != nullptr) LdqAddBookForm(text, ++count, *November, "11");
  text.append(QStringLiteral("[Formularze]"));
  text.append(QStringLiteral("Count=%1").arg(count));
  text.append(QStringLiteral("[podatnik]"));
  text.append(QStringLiteral("subfolder=") + SubFolder);
  return text;
}

QStringList LDQIncomeBookText(const TResultWyborFormularzaLDQ* December,
                              const TResultWyborFormularzaLDQ* November) {
  // Leaves before November is looked at, so a November form alone is not even read.
  if (December == nullptr) return {};
  // Both files are read (and checked) before anything is assembled.
  const TLDQBookForm december{December->SymbolFormul, LDQIncomeBookFormLines(*December)};
  if (November == nullptr) return LDQAssembleBookText(december, nullptr, December->SubFolder);
  const TLDQBookForm november{November->SymbolFormul, LDQIncomeBookFormLines(*November)};
  // The sub-folder comes from the December choice even when November is present.
  return LDQAssembleBookText(december, &november, December->SubFolder);
}

std::unique_ptr<TIniFile> TworzIniFileLDQ(const TResultWyborFormularzaLDQ* December,
                                          const TResultWyborFormularzaLDQ* November) {
  if (December == nullptr) return nullptr;
  // Read (and checked) whole before the object exists.
  const QStringList text = LDQIncomeBookText(December, November);
  auto ini = std::make_unique<TIniFile>(QStringLiteral("xx"), kIniNeverSave | kIniClearOnOpen);
  ini->Clear();
  ini->LoadFromStrings(text);
  return ini;
}

}  // namespace app
