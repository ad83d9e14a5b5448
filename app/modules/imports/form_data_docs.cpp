/*
 * Holds a form's fields as text lines of the shape number=value and writes them out as blocks of
 * form-data text. The setters turn a typed value into text and hand it to Put, which keeps at most
 * one line per number; the getters read that text back through GetData. Sumator rows live in a
 * list of their own and meet their field line only in SaveToStrings. A TSetDocs owns its documents
 * and writes their blocks one after another, encoding the text only when it goes to a file.
 */
#include "app/modules/imports/form_data_docs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <cstdio>

#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

bool& DocNZSetting() {
  static bool nz = true;
  return nz;
}

// Day count of a date-time as the saved forms keep it: days since
// 30 December 1899, the time as the fraction of a day.
const QDateTime& FormDocDayZero() {
  static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  return zero;
}

long double FormDocDayCount(const QDateTime& when) {
  // The date and clock time are relabelled as UTC, not converted, so daylight saving cannot shift
  // the count. Noon on 1 January 1900 gives 2.5.
  const QDateTime utc(when.date(), when.time(), Qt::UTC);
  return static_cast<long double>(FormDocDayZero().msecsTo(utc)) / 86400000.0L;
}

QString FormDocKwotaText(Currency value) {
  // Four decimal places kept, two written: half a grosz rounds away from
  // zero.
  const bool negative = value < 0;
  // Negating as unsigned keeps the magnitude of the smallest 64-bit value defined.
  const std::uint64_t units =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // 12349 units give 123 and the text 1.23, while 12350 give 124 and 1.24. An amount of -49 rounds
  // to 0 and is then written without its sign.
  const std::uint64_t grosze = (units + 50) / 100;
  return QStringLiteral("%1%2.%3")
      .arg(negative && grosze != 0 ? QStringLiteral("-") : QString())
      .arg(grosze / 100)
      .arg(grosze % 100, 2, 10, QLatin1Char('0'));
}

// Writes a fixed layout of 15 significant digits, a leading space in place of a plus sign and an
// exponent of at least four digits: 1.5 becomes " 1.50000000000000E+0001".
QString FormDocFloatText(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14Le", value);
  const QString text = QString::fromLatin1(buffer);
  const qsizetype e = text.indexOf(u'e');
  QString mantissa = text.left(e);
  const int exponent = text.mid(e + 1).toInt();
  if (!mantissa.startsWith(u'-')) mantissa.prepend(u' ');
  return mantissa + QStringLiteral("E%1%2")
                        .arg(QChar(exponent < 0 ? u'-' : u'+'))
                        .arg(std::abs(exponent), 4, 10, QLatin1Char('0'));
}

QString FormDocQuoted(const QString& text) {
  QString q = text;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

// Cuts at the first equals sign, so a value may contain further ones.
QString FormDocValueOf(const QString& line) { return line.mid(line.indexOf(u'=') + 1); }

}  // namespace

bool DocDefaultNZ() { return DocNZSetting(); }
void SetDocDefaultNZ(bool value) { DocNZSetting() = value; }

// The counter keeps identifiers apart when two are made at the same clock reading; the process id
// separates programs running side by side.
QString NewDocId() {
  static int counter = 0;
  ++counter;
  const long double days = FormDocDayCount(QDateTime::currentDateTime());
  return QStringLiteral("%1-%2-%3")
      .arg(QCoreApplication::applicationPid())
      .arg(QString::number(static_cast<double>(days), 'f', 10))
      .arg(counter);
}

// NZ is copied here, so a later SetDocDefaultNZ affects only documents created after it.
TDoc::TDoc() : NZ(DocDefaultNZ()), FId(NewDocId()) {}

qsizetype TDoc::LineOf(std::uint16_t nrPola) const {
  // The equals sign belongs to the prefix; without it field 1 would also match the line of field
  // 12.
  const QString name = QString::number(nrPola) + u'=';
  for (qsizetype i = 0; i < FLines.size(); ++i)
    if (FLines[i].startsWith(name)) return i;
  return -1;
}

void TDoc::Put(std::uint16_t nrPola, const QString& value) {
  const qsizetype at = LineOf(nrPola);
  if (value.isEmpty()) {
    // A field that is removed and set again goes to the end, since only an existing line keeps its
    // place.
    if (at >= 0) FLines.removeAt(at);
    return;
  }
  const QString line = QString::number(nrPola) + u'=' + value;
  if (at >= 0)
    FLines[at] = line;
  else
    FLines.append(line);
}

QString TDoc::GetData(std::uint16_t nrPola) const {
  const qsizetype at = LineOf(nrPola);
  return at < 0 ? QString() : FormDocValueOf(FLines[at]);
}

void TDoc::SetKwota(std::uint16_t nrPola, Currency value) {
  Put(nrPola, NZ && value == 0 ? QString() : FormDocKwotaText(value));
}

Currency TDoc::GetKwota(std::uint16_t nrPola) const {
  bool ok = false;
  const double v = GetData(nrPola).toDouble(&ok);
  // Rounding matters because a decimal such as 1.23 has no exact double, and truncating could lose
  // a unit. Text that is not a number reads as 0.
  return ok ? static_cast<Currency>(std::llround(v * 10000.0)) : 0;
}

void TDoc::SetNumer(std::uint16_t nrPola, int value) {
  Put(nrPola, NZ && value == 0 ? QString() : QString::number(value));
}

int TDoc::GetNumer(std::uint16_t nrPola) const {
  bool ok = false;
  const int v = GetData(nrPola).toInt(&ok);
  return ok ? v : 0;
}

void TDoc::SetTekst(std::uint16_t nrPola, const QString& value) {
  // Even an empty text arrives at Put as a pair of quotes, so its line is kept, unlike an empty
  // value given to SetData.
  Put(nrPola, FormDocQuoted(value));
}

QString TDoc::GetTekst(std::uint16_t nrPola) const {
  const QString v = GetData(nrPola);
  if (v == QLatin1String("\"\"")) return QString();
  // A value stored without quotes, through SetData for example, is returned as it stands.
  if (!v.startsWith(u'"')) return v;
  const QStringList items = FromCommaText(v);
  return items.isEmpty() ? QString() : items.front();
}

void TDoc::SetTak(std::uint16_t nrPola, const TTakSet& value) {
  QString text;
  for (std::size_t i = 0; i < value.size(); ++i)
    if (value.test(i)) {
      // Pads with zeros up to the ticked box: boxes 2 and 4 give 001 and then 00101. Nothing
      // follows the last ticked box, and an empty set gives empty text, which removes the line.
      text.resize(static_cast<qsizetype>(i), u'0');
      text.append(u'1');
    }
  Put(nrPola, text);
}

TTakSet TDoc::GetTak(std::uint16_t nrPola) const {
  TTakSet set;
  const QString v = GetData(nrPola);
  for (qsizetype i = 0; i < v.size(); ++i) {
    // Reading stops at the first character that is neither 0 nor 1; boxes before it still count.
    if (v[i] != u'0' && v[i] != u'1') break;
    if (v[i] == u'1' && i < static_cast<qsizetype>(set.size()))
      set.set(static_cast<std::size_t>(i));
  }
  return set;
}

void TDoc::SetFloat(std::uint16_t nrPola, long double value) {
  // Zero removes the line whatever NZ says, unlike in SetKwota and SetNumer.
  Put(nrPola, value == 0 ? QString() : FormDocFloatText(value));
}

long double TDoc::GetFloat(std::uint16_t nrPola) const {
  // Trimming takes off the space that FormDocFloatText puts before a number without a minus.
  return static_cast<long double>(GetData(nrPola).trimmed().toDouble());
}

void TDoc::SetData(std::uint16_t nrPola, const QString& value) { Put(nrPola, value); }

void TDoc::SetAsDateTime(std::uint16_t nrPola, const QDateTime& value) {
  // Present-day counts have five digits before the point, so 15 significant digits leave ten for
  // the time, finer than the millisecond GetAsDateTime rounds to.
  Put(nrPola, QString::number(static_cast<double>(FormDocDayCount(value)), 'g', 15));
}

QDateTime TDoc::GetAsDateTime(std::uint16_t nrPola) const {
  const double days = GetData(nrPola).toDouble();
  const QDateTime utc =
      FormDocDayZero().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
  // Relabels the clock reading as local time, undoing what FormDocDayCount did. A field without a
  // value gives day zero.
  return QDateTime(utc.date(), utc.time());
}

void TDoc::SetSumator(std::uint16_t nrPola, const QString& rows) {
  const QString name = QString::number(nrPola) + u'=';
  for (qsizetype i = 0; i < FSumatorList.size(); ++i)
    if (FSumatorList[i].startsWith(name)) {
      if (rows.isEmpty())
        FSumatorList.removeAt(i);
      else
        FSumatorList[i] = name + rows;
      return;
    }
  if (!rows.isEmpty()) FSumatorList.append(name + rows);
}

QString TDoc::GetSumator(std::uint16_t nrPola) const {
  const QString name = QString::number(nrPola) + u'=';
  for (const QString& line : FSumatorList)
    if (line.startsWith(name)) return FormDocValueOf(line);
  return QString();
}

void TDoc::AddMDID(const QString& id) {
  if (!id.isEmpty() && !FMDID.contains(id)) FMDID.append(id);
}

void TDoc::AddLDID(const QString& id) {
  if (!id.isEmpty() && !FLDID.contains(id)) FLDID.append(id);
}

void TDoc::SaveToStrings(QStringList& S) {
  S << QStringLiteral("[BEGINDATA]") << QStringLiteral("[Files]")
    << QStringLiteral("ProjectSymbol=") + FSymbol;
  QString file;
  // Without a file name the symbol supplies it; a name that has an extension is used unchanged.
  if (FProjectFileName.isEmpty())
    file = FSymbol + QStringLiteral(".PXDEF");
  else if (QFileInfo(FProjectFileName).suffix().isEmpty())
    file = FProjectFileName + QStringLiteral(".PXDEF");
  else
    file = FProjectFileName;
  S << QStringLiteral("ProjectFileName=") + file << QStringLiteral("[PARAM]");
  // A blank identifier is filled in and kept, so saving again writes the same one; this is why the
  // method is not const.
  if (FId.isEmpty()) FId = NewDocId();
  S << QStringLiteral("ID=") + FId;
  for (qsizetype i = 0; i < FMDID.size(); ++i) S << QStringLiteral("MDID%1=").arg(i + 1) + FMDID[i];
  for (qsizetype i = 0; i < FLDID.size(); ++i) S << QStringLiteral("LDID%1=").arg(i + 1) + FLDID[i];
  if (!FAlias.isEmpty()) S << QStringLiteral("ALIAS=") + FAlias;
  if (FSysValues) S << QStringLiteral("SysValues=1");
  S << QStringLiteral("[FormulData]");
  for (const QString& line : FLines) {
    const qsizetype eq = line.indexOf(u'=');
    // Rows are looked up per field line, so rows set for a number that has no line are not
    // written.
    const QString rows = GetSumator(static_cast<std::uint16_t>(line.left(eq).toUInt()));
    if (rows.isEmpty())
      S << line;
    else
      S << ToCommaText({line, QStringLiteral("as=") + rows});
  }
  S << QStringLiteral("[ENDDATA]");
}

QString TDoc::Text() {
  QStringList S;
  SaveToStrings(S);
  return S.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The set owns the document. The returned pointer survives further additions, but not SetDoc on
// that index or FreeDocs.
TDoc* TSetDocs::Add(std::unique_ptr<TDoc> doc) {
  FDocs.push_back(std::move(doc));
  return FDocs.back().get();
}

void TSetDocs::SetDoc(int index, std::unique_ptr<TDoc> doc) {
  // Destroys the document held there; an index outside the set throws std::out_of_range.
  FDocs.at(static_cast<std::size_t>(index)) = std::move(doc);
}

void TSetDocs::SaveToStrings(QStringList& S) const {
  for (const auto& d : FDocs) d->SaveToStrings(S);
}

QString TSetDocs::Text() const {
  QStringList S;
  SaveToStrings(S);
  return S.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TSetDocs::SaveToFile(const QString& FileName) const {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so an early
  // return leaves an existing file untouched.
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = StringToAnsi(Text());
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

}  // namespace app
