/*
 * Turns the bytes of an INI-style text into sections of name=value entries, and those into a list
 * of numbered forms, refusing the whole file at the first damage met. Read checks the size and
 * hands the bytes to Parse, which fills FSections first and only then builds FForms from the
 * sections the count calls for. The form step holds pointers into FSections, so no section may be
 * added while it runs. Parse and the amount getters share the same lookups, Section and Entry.
 * Parse has already tried the monthly figures, so the getters convert them again without reporting
 * anything.
 */
#include "app/modules/imports/mosaik_export.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

#include "app/framework/util/text/code_page.h"
#include "shared/exception.h"

namespace app {
namespace {

// More forms than a year of monthly returns and their corrections can give
// is no export but damage; it also keeps a damaged count from steering the
// reading.
constexpr int kMosaikMaxForms = 1000;
// Exports are a few kilobytes; a file of this size is not one.
constexpr qint64 kMosaikMaxFileSize = 16 * 1024 * 1024;

// A monthly figure: blanks dropped, "," read as the decimal point; nothing
// when the text is no number. An empty text is zero, as the INI class
// reads it.
std::optional<long long> MosaikParseFigure(const QString& text) {
  QString t = text;
  t.remove(u' ');
  t.replace(u',', u'.');
  if (t.isEmpty()) return 0;
  bool ok = false;
  const double v = t.toDouble(&ok);
  // The bound keeps the scaled result inside long long: 9e14 times 10,000 is 9e18, just under the
  // largest value of about 9.22e18.
  if (!ok || !std::isfinite(v) || std::fabs(v) > 9e14) return std::nullopt;
  // Rounding matters because most decimal fractions have no exact double: "1 234,56" becomes
  // 1234.56 and then 12345600, where plain truncation could lose a unit.
  return std::llround(v * 10000.0);
}

// Month 3 gives "kwota03"; the zero padding is part of the key.
QString MosaikMonthKey(int month) {
  return QStringLiteral("kwota%1").arg(month, 2, 10, QLatin1Char('0'));
}

// Checks the shape alone, eight ASCII digits; the calendar is not consulted, so "31022018" passes.
bool MosaikIsDate(const QString& date) {
  if (date.size() != 8) return false;
  for (const QChar c : date)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

QString MosaikShownName(const QString& FileName) { return QFileInfo(FileName).fileName(); }

void TMosaikExport::Fail(int Line, const QString& Reason) const {
  throw vaxo::Exception(
      QStringLiteral(u"Plik danych programu Fiscora/Mosaik %1 jest uszkodzony (wiersz %2): %3")
          .arg(MosaikShownName(FFileName))
          .arg(Line)
          .arg(Reason)
          .toStdString());
}

TMosaikExport TMosaikExport::Read(const QString& FileName) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw vaxo::Exception(
        QStringLiteral(u"Błąd otwarcia pliku: %1").arg(MosaikShownName(FileName)).toStdString());
  // Checked before readAll, so that an oversized file is never brought into memory.
  if (file.size() > kMosaikMaxFileSize) {
    // Fail takes the file name from the object, so a bare export carrying only the name is made to
    // report through.
    TMosaikExport named;
    named.FFileName = FileName;
    named.Fail(1, QStringLiteral(u"plik jest zbyt duży jak na dane eksportowane."));
  }
  return Parse(file.readAll(), FileName);
}

TMosaikExport TMosaikExport::Parse(const QByteArray& Bytes, const QString& FileName) {
  TMosaikExport e;
  // Set before any check, since every Fail below puts this name in its message.
  e.FFileName = FileName;
  // A zero byte is no text: the file was cut or overwritten.
  if (const qsizetype zero = Bytes.indexOf('\0'); zero >= 0)
    e.Fail(static_cast<int>(Bytes.left(zero).count('\n')) + 1,
           QStringLiteral(u"plik zawiera znaki, które nie są tekstem."));
  const QStringList lines = DecodeTextLines(Bytes);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    // The trimmed copy serves to classify the line and to quote it in messages; name and value are
    // cut from the untrimmed line further down.
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      // Fewer than three characters leaves no room for a name, as in "[]"; a name of blanks alone,
      // as in "[ ]", is caught after trimming.
      if (!line.endsWith(u']') || line.size() < 3)
        e.Fail(nr, QStringLiteral(u"niepoprawny nagłówek sekcji „%1”.").arg(line));
      const QString name = line.mid(1, line.size() - 2).trimmed();
      if (name.isEmpty() || name.contains(u'[') || name.contains(u']'))
        e.Fail(nr, QStringLiteral(u"niepoprawny nagłówek sekcji „%1”.").arg(line));
      // The lookup ignores letter case, so [form_1] after [Form_1] counts as a repeat. Repeated
      // keys within a section are accepted, unlike repeated sections.
      if (e.Section(name) != nullptr)
        e.Fail(nr, QStringLiteral(u"sekcja [%1] występuje drugi raz.").arg(name));
      e.FSections.push_back({name, nr, {}});
      continue;
    }
    // The first "=" divides the line, so "a=b=c" is the name "a" with the value "b=c".
    const qsizetype eq = lines[i].indexOf(u'=');
    if (eq < 0) e.Fail(nr, QStringLiteral(u"wiersz „%1” nie ma postaci nazwa=wartość.").arg(line));
    // Fail does not return, which keeps FSections.back() below from being reached on an empty
    // list.
    if (e.FSections.empty())
      e.Fail(nr, QStringLiteral(u"wiersz „%1” stoi przed pierwszą sekcją.").arg(line));
    const QString name = lines[i].left(eq).trimmed();
    if (name.isEmpty()) e.Fail(nr, QStringLiteral(u"wiersz „%1” nie ma nazwy.").arg(line));
    // The value keeps its leading and trailing blanks; readers that mind them trim for themselves.
    e.FSections.back().Entries.push_back({name, lines[i].mid(eq + 1), nr});
  }

  // The form entries the count promises.
  const QString formulary = QStringLiteral("Formularze");
  int count = 0;
  // Without the section or its "Count" there are no forms, whatever Form_ sections the file holds.
  if (const TMosaikEntry* c = e.Entry(formulary, QStringLiteral("Count"))) {
    bool ok = false;
    const QString text = c->Value.trimmed();
    count = text.isEmpty() ? 0 : text.toInt(&ok);
    // For an empty text toInt is not called and ok stays false, so ok is consulted only when there
    // was a text to convert.
    if ((!text.isEmpty() && !ok) || count < 0 || count > kMosaikMaxForms)
      e.Fail(c->Line, QStringLiteral(u"niepoprawna liczba formularzy „%1”.").arg(c->Value));
    // Form sections numbered above the count are not turned into forms; a missing one is reported
    // at the line of the count that promised it.
    for (int i = 1; i <= count; ++i) {
      const TMosaikSection* s = e.Section(QStringLiteral("Form_%1").arg(i));
      if (s == nullptr)
        e.Fail(c->Line,
               QStringLiteral(u"brak sekcji [Form_%1] zapowiedzianej liczbą formularzy.").arg(i));
      TMosaikForm form;
      form.Index = i;
      form.Line = s->Line;
      const TMosaikEntry* date = e.Entry(s->Name, QStringLiteral("Date"));
      if (date != nullptr) {
        form.Date = date->Value.trimmed();
        if (!form.Date.isEmpty() && !MosaikIsDate(form.Date))
          e.Fail(date->Line, QStringLiteral(u"niepoprawna data formularza „%1”.").arg(date->Value));
      }
      form.Symbol = e.Value(s->Name, QStringLiteral("symbol"));
      for (const TMosaikEntry& entry : s->Entries) {
        if (!entry.Name.startsWith(u'P') && !entry.Name.startsWith(u'p')) continue;
        const QString number = entry.Name.mid(1);
        bool ok = false;
        const int n = number.toInt(&ok);
        // Comparing with the number written back refuses other spellings of it: "P05" gives 5,
        // which is "5" and not "05". A key beginning with P that has no number after it, such as
        // "Podpis", is refused as well.
        if (!ok || n <= 0 || n > 65535 || number != QString::number(n))
          e.Fail(entry.Line, QStringLiteral(u"niepoprawny numer pola „%1”.").arg(entry.Name));
        form.Fields.push_back({number, entry.Value, entry.Line});
      }
      e.FForms.push_back(std::move(form));
    }
  }

  // The monthly figures are read as numbers whatever the forms are.
  for (const char* name : {"ZALICZKI", "ODSETKI"}) {
    const TMosaikSection* s = e.Section(QString::fromLatin1(name));
    if (s == nullptr) continue;
    // Tests every key beginning with "kwota", not just the twelve months, as well as the advance
    // paid; other entries of these sections may hold any text.
    for (const TMosaikEntry& entry : s->Entries)
      if (!MosaikParseFigure(entry.Value) &&
          (entry.Name.startsWith(QLatin1String("kwota"), Qt::CaseInsensitive) ||
           entry.Name.compare(QLatin1String("ZaliczkaWplacona"), Qt::CaseInsensitive) == 0))
        e.Fail(entry.Line, QStringLiteral(u"„%1” nie jest poprawną kwotą.").arg(entry.Value));
  }
  return e;
}

// The pointer leads into FSections and holds only as long as that list is neither changed nor
// destroyed.
const TMosaikSection* TMosaikExport::Section(const QString& Name) const {
  for (const TMosaikSection& s : FSections)
    if (s.Name.compare(Name, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

const TMosaikEntry* TMosaikExport::Entry(const QString& SectionName, const QString& Name) const {
  const TMosaikSection* s = Section(SectionName);
  if (s == nullptr) return nullptr;
  for (const TMosaikEntry& entry : s->Entries)
    if (entry.Name.compare(Name, Qt::CaseInsensitive) == 0) return &entry;
  return nullptr;
}

QString TMosaikExport::Value(const QString& SectionName, const QString& Name) const {
  const TMosaikEntry* entry = Entry(SectionName, Name);
  // A missing entry and an empty value both look empty here; Entry tells them apart.
  return entry ? entry->Value : QString();
}

bool TMosaikExport::HasMonthsOfYear(int Year) const {
  const QString year = QString::number(Year);
  // Dates are compared as whole texts, so for 2018 only "01112018" and "01122018" match, the first
  // days of the two months.
  for (const TMosaikForm& f : FForms)
    if (f.Date == QStringLiteral("0111") + year || f.Date == QStringLiteral("0112") + year)
      return true;
  return false;
}

long long TMosaikExport::MonthAmount(const QString& SectionName, int Month) const {
  const TMosaikEntry* entry = Entry(SectionName, MosaikMonthKey(Month));
  // For "ZALICZKI" and "ODSETKI" a figure that does not convert was refused by Parse, so the 0
  // stands for an absent or empty one. A value of "12,50" gives 125000.
  return entry ? MosaikParseFigure(entry->Value).value_or(0) : 0;
}

long long TMosaikExport::AdvancesPaid() const {
  const TMosaikEntry* entry = Entry(QStringLiteral("ZALICZKI"), QStringLiteral("ZaliczkaWplacona"));
  return entry ? MosaikParseFigure(entry->Value).value_or(0) : 0;
}

}  // namespace app
