/*
 * Draws an organisation's KRS number at random, in proportion to its weight. BuildOPPDrawLists
 * repeats each number as often as its weight says, so an even pick from the list is a weighted
 * one. The program's lists are built on first use from the organisation list and OPP.txt beside
 * the executable, and InstallProgramOPPList hands out the functions that read them.
 */
#include "app/modules/opp/opp_draw.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <optional>
#include <random>

#include "app/framework/util/text/code_page.h"
#include "app/modules/opp/opp_list.h"
#include "app/modules/year/opp_settings.h"

namespace app {

namespace {

std::optional<int> ToInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The "name=value" lines of the file, by upper-cased name (the first line of
// a name wins, as a lookup by name finds it).
std::map<QString, QString> WeightValues(const QString& text) {
  std::map<QString, QString> values;
  for (const QString& line : text.split(u'\n')) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    QString value = line.mid(eq + 1);
    if (value.endsWith(u'\r')) value.chop(1);
    values.emplace(line.left(eq).toUpper(), value);
  }
  return values;
}

const TOPPDrawLists& ProgramDrawLists() {
  // Built once per process: a later change to OPP.txt has no effect until a restart, and an empty
  // result after an exception stays too.
  static const TOPPDrawLists lists = [] {
    QString weights;
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("OPP.txt")));
    // A file that cannot be opened leaves no weights, so the list's own shares decide.
    if (file.open(QIODevice::ReadOnly)) weights = DecodeTextBytes(file.readAll());
    // Without the list the program has no organisations to offer: names and
    // draws answer empty.
    try {
      const TSpisOPP list(QString(), false, nullptr);
      return BuildOPPDrawLists(list, weights);
    } catch (const std::exception&) {
      return TOPPDrawLists{};
    }
  }();
  return lists;
}

}  // namespace

TOPPDrawLists BuildOPPDrawLists(const TSpisOPP& list, const QString& weights_text) {
  const std::map<QString, QString> values = WeightValues(weights_text);
  const auto exclude = values.find(QStringLiteral("EXCLUDE"));
  const bool exclude_others =
      exclude != values.end() && exclude->second.trimmed() == QStringLiteral("*");
  TOPPDrawLists lists;
  QStringList round;
  for (int i = 0; i < list.Count(); ++i) {
    const QString krs = list.DajKRSOPP(i);
    lists.OPPNamesByKRS.emplace(krs, list.TworzNazweOPP(i));
    // Here -1 stands for no usable weight. With "EXCLUDE=*" and a weight of 3 for one number, that
    // one is entered three times and the unlisted ones get 0; without EXCLUDE they take
    // DajIloscUdzialow.
    int weight = -1;
    if (const auto value = values.find(krs.toUpper()); value != values.end())
      weight = ToInt(value->second).value_or(-1);
    if (weight == -1 && exclude_others) weight = 0;
    if (weight < 0) weight = list.DajIloscUdzialow(i);
    for (int n = 0; n < weight; ++n) round.append(krs);
  }
  // Repeating the round leaves the odds alone: weights 3 and 1 give 40 entries, 30 of them the
  // first number.
  for (int n = 0; n < 10; ++n) lists.OPPDrawList += round;
  return lists;
}

QString DrawOPPKRS(const TOPPDrawLists& lists) {
  if (lists.OPPDrawList.isEmpty()) return QString();
  // Both bounds are inclusive, hence the -1 and the check for an empty list before it.
  std::uniform_int_distribution<qsizetype> pick(0, lists.OPPDrawList.size() - 1);
  return lists.OPPDrawList[pick(OPPRandom())];
}

QString ProgramOPPDrawKRS() { return DrawOPPKRS(ProgramDrawLists()); }

QString ProgramOPPNameByKRS(const QString& krs) {
  const auto& names = ProgramDrawLists().OPPNamesByKRS;
  const auto found = names.find(krs);
  return found == names.end() ? QString() : found->second;
}

void InstallProgramOPPList() {
  SetOPPListSource({ProgramOPPNameByKRS, ProgramOPPDrawKRS});
  SetOPPKRSListSource([] {
    QStringList krs;
    try {
      // Read anew on each call, unlike the draw lists; an exception ends the reading with what was
      // gathered so far.
      const TSpisOPP list(QString(), false, nullptr);
      for (int i = 0; i < list.Count(); ++i) krs.append(list.DajKRSOPP(i));
    } catch (const std::exception&) {
    }
    return krs;
  });
}

}  // namespace app
