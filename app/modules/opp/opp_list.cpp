#include "app/modules/opp/opp_list.h"

#include <chrono>
#include <memory>

#include "app/framework/html/orvex_html_generator.h"
#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/year/opp_settings.h"
#include "shared/exception.h"

namespace app {

namespace {

bool FindRaw(const QString& name, TResourceFinder module, QByteArray& bytes) {
  const QByteArray resource = ResourceNameOf(name).toUtf8();
  for (TResourceFinder finder : {module, ProgramResourceFinder()}) {
    if (finder == nullptr) continue;
    const void* data = nullptr;
    std::size_t size = 0;
    if (finder(resource.constData(), "RCDATA", &data, &size) != 0 &&
        (data != nullptr || size == 0)) {
      bytes = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
      return true;
    }
  }
  return false;
}

QStringList TextLines(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // The last line ends with CR LF too.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

int ToIntOr(const QString& text, int fallback) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : fallback;
}

// The entry standing for any organisation at the end of a list for a form.
QString AnyOPPLine() {
  QStringList fields(20);
  fields[0] = QStringLiteral("9099");
  fields[1] = QStringLiteral("???");
  fields[2] = QStringLiteral("Dowolna OPP");
  fields[12] = QStringLiteral("0");
  return ToCommaText(fields);
}

const QStringList& CaseUpperLines(const QStringList& lines, QStringList& cache) {
  if (cache.size() != lines.size()) {
    cache.clear();
    for (const QString& line : lines) cache.append(WideStrUpper(line));
  }
  return cache;
}

}  // namespace

std::mt19937& OPPRandom() {
  static std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

QStringList SplitOPPLine(const QString& line) { return FromCommaText(line); }

QString LoadResourceText(const QString& name, TResourceFinder module, bool* ok) {
  QByteArray bytes;
  const bool found = FindRaw(name, module, bytes);
  if (ok) *ok = found;
  return found ? AnsiToString(bytes) : QString();
}

QString LoadPackedResourceText(const QString& name, TResourceFinder module, bool* ok) {
  QByteArray packed;
  QByteArray text;
  const bool found = FindRaw(name, module, packed) && InflateZlib(packed, text);
  if (ok) *ok = found;
  return found ? AnsiToString(text) : QString();
}

QString ShortenText(const QString& text, int length, const QString& tail) {
  if (text.size() <= length) return text;
  return text.left(length - tail.size()) + tail;
}

QString RemoveTexts(QString text, const QStringList& parts) {
  for (const QString& part : parts) text.remove(part, Qt::CaseInsensitive);
  return text;
}

TSpisOPP::TSpisOPP(const QString& glowny_krs, bool use_any_krs, TResourceFinder lib)
    : FResInstance(lib) {
  LoadList(glowny_krs);
  if (use_any_krs) FListaOPP.append(AnyOPPLine());
  ApplyFilter(QString());
}

void TSpisOPP::LoadList(const QString& glowny_krs) {
  QByteArray packed;
  QByteArray text;
  // An OPP module brings its own list: without it there is no fall-back to
  // the program's, so only the module is asked then.
  const QByteArray name = QByteArrayLiteral("LISTA_OPP");
  TResourceFinder finder = FResInstance ? FResInstance : ProgramResourceFinder();
  const void* data = nullptr;
  std::size_t size = 0;
  if (finder == nullptr || finder(name.constData(), "RCDATA", &data, &size) == 0 || data == nullptr)
    throw vaxo::Exception("Nie znaleziono zasobu LISTA_OPP.");
  packed = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!InflateZlib(packed, text)) throw vaxo::Exception("Uszkodzony zasób LISTA_OPP.");
  QStringList rest = TextLines(AnsiToString(text));

  const auto place = [&](const QString& line) {
    if (!glowny_krs.isEmpty() && SplitOPPLine(line).value(1) == glowny_krs)
      FListaOPP.prepend(line);
    else
      FListaOPP.append(line);
  };
  for (qsizetype i = 0; i < rest.size();) {
    if (SplitOPPLine(rest[i]).value(13) == QStringLiteral("!")) {
      place(rest.takeAt(i));
      continue;
    }
    ++i;
  }
  while (!rest.isEmpty()) {
    std::uniform_int_distribution<qsizetype> pick(0, rest.size() - 1);
    place(rest.takeAt(pick(OPPRandom())));
  }
}

QString TSpisOPP::Items(int index) const { return CurrentList().value(index); }

QString TSpisOPP::Field(int index, int field) const {
  return SplitOPPLine(Items(index)).value(field);
}

int TSpisOPP::IndexById(int id) const {
  const QStringList& list = CurrentList();
  for (int i = 0; i < list.size(); ++i)
    if (ToIntOr(list[i].section(u',', 0, 0), 0) == id) return i;
  return -1;
}

int TSpisOPP::IndexByKRS(const QString& krs) const {
  const QStringList& list = CurrentList();
  for (int i = 0; i < list.size(); ++i)
    if (SplitOPPLine(list[i]).value(1) == krs) return i;
  return -1;
}

int TSpisOPP::DajIloscUdzialow(int index) const {
  const QStringList fields = SplitOPPLine(Items(index));
  return fields.size() < 17 ? 1 : ToIntOr(fields[16], 1);
}

QString TSpisOPP::DajTextOPP(int index) const {
  bool ok = false;
  const QString name = DajTekstIDOPP(index);
  const QString text = LoadPackedResourceText(name, FResInstance, &ok);
  if (!ok) throw vaxo::Exception("Nie znaleziono zasobu " + name.toStdString() + ".");
  return text;
}

QString TSpisOPP::DajNazweHTA(int index) const {
  QString name = Field(index, 19);
  if (!name.isEmpty() && !name.toUpper().contains(QStringLiteral(".HTA")))
    name += QStringLiteral(".hta");
  return name;
}

bool TSpisOPP::HTAExists(const QString& krs) const {
  const int index = IndexByKRS(krs);
  if (index < 0) return false;
  const QString name = DajNazweHTA(index);
  return !name.isEmpty() &&
         ResourceExistsIn(name, FResInstance ? FResInstance : ProgramResourceFinder(),
                          CalcLibResourceFinder());
}

void TSpisOPP::SetFilter(const QString& text) {
  if (IsFiltered && text == FFilter) return;
  ApplyFilter(text);
}

void TSpisOPP::ApplyFilter(const QString& text) {
  FFilter = text;
  FListaOPPFiltered.clear();
  const QStringList& upper = CaseUpperLines(FListaOPP, FListaOPPUpperCase);
  QStringList words = SplitOPPLine(WideStrUpper(text));
  if (words.isEmpty()) words.append(QString());
  for (int i = 0; i < FListaOPP.size(); ++i) {
    const QStringList fields = SplitOPPLine(FListaOPP[i]);
    if (fields.value(13) == QStringLiteral("H") && !IsAddedOPPKRS(fields.value(1))) continue;
    bool passes = words.first().isEmpty();
    for (const QString& word : words) {
      if (passes) break;
      passes = !word.isEmpty() && upper[i].contains(word);
    }
    if (passes) FListaOPPFiltered.append(FListaOPP[i]);
  }
  IsFiltered = true;
}

}  // namespace app
