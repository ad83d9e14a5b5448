/*
 * Checks how the version list is parsed, filtered, sorted and displayed, how version numbers and
 * DOS dates are read, how the query address is built and which version the program reports for
 * itself. The list tests load text with SetAsString, set bounds through Filtr, call Filtruj and
 * then look at the items left. The query tests use the network fixture, which drops their server
 * address afterwards. The last test reads CMakeLists.txt, so the source folder must be present
 * when it runs.
 */
#include "app/net/version_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include "net_test_fixture.h"
#include "shared/exception.h"
#include "support/qt_text.h"
#include "support/test_paths.h"

namespace app {
namespace {

using testing::Q;

// DOS date-time numbers, worked out by hand: date = (year - 1980) * 512 +
// month * 32 + day, in the high 16 bits (times 65536); time 0.
//   2019-03-01: 39*512 + 3*32 + 1 = 20065 -> 1314979840
//   2019-04-15: 39*512 + 4*32 + 15 = 20111 -> 1317994496
//   2018-12-31: 38*512 + 12*32 + 31 = 19871 -> 1302265856
constexpr char kMarch1[] = "1314979840";
constexpr char kApril15[] = "1317994496";
constexpr char kDec31[] = "1302265856";

QString Lines(std::initializer_list<QString> lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

QString Record(const char* version, const char* date, const char* description = "opis") {
  return Q("%1,https://s/v%1.exe,%3,%2,Vaxo,").arg(Q(version), Q(date), Q(description));
}

// Keeps the order of the list, so one comparison checks both which versions remain and how they
// are sorted.
QStringList Versions(const TListVersions& list) {
  QStringList out;
  for (int i = 0; i < list.Count(); ++i) out << list.GetItems(i).wersja;
  return out;
}

TEST(VersionListTest, NewerVersionsNewestFirst) {
  TListVersions list;
  list.SetAsString(Lines({Q("wersja,plik,opis,data,app"), Record("1.0.0.5", kMarch1),
                          Record("1.0.0.7", kApril15), Record("1.0.0.6", kMarch1)}));
  list.Filtr().FromVersion = Q("1.0.0.5");
  list.Filtruj();
  EXPECT_EQ(Versions(list), (QStringList{Q("1.0.0.7"), Q("1.0.0.6")}));
  EXPECT_EQ(list.GetItems(0).data, Q("2019-04-15"));
  EXPECT_EQ(list.GetItems(0).url, Q("https://s/v1.0.0.7.exe"));
  EXPECT_EQ(list.GetItems(0).AppName, Q("Vaxo"));
}

TEST(VersionListTest, BoundsOfVersionAndDate) {
  struct Row {
    const char* from_version;
    const char* to_version;
    const char* from_date;
    const char* to_date;
    QStringList kept;
  };
  const Row rows[] = {
      {"", "", "", "", {Q("1.0.0.7"), Q("1.0.0.6"), Q("1.0.0.5"), Q("1.0.a.0")}},
      // The malformed version counts as not greater: removed with a lower bound.
      {"1.0.0.4", "", "", "", {Q("1.0.0.7"), Q("1.0.0.6"), Q("1.0.0.5")}},
      {"1.0.0.5", "1.0.0.6", "", "", {Q("1.0.0.6")}},
      {"", "1.0.0.6", "", "", {Q("1.0.0.6"), Q("1.0.0.5"), Q("1.0.a.0")}},
      // Dates: strictly between the bounds.
      {"1.0.0.4", "", "2018-12-31", "", {Q("1.0.0.7"), Q("1.0.0.6")}},
      {"1.0.0.4", "", "", "2019-04-15", {Q("1.0.0.6"), Q("1.0.0.5")}},
      {"1.0.0.4", "", "2018-12-31", "2019-04-15", {Q("1.0.0.6")}},
  };
  for (const Row& row : rows) {
    TListVersions list;
    list.SetAsString(Lines({Record("1.0.0.5", kDec31), Record("1.0.a.0", kMarch1),
                            Record("1.0.0.7", kApril15), Record("1.0.0.6", kMarch1)}));
    list.Filtr().FromVersion = Q(row.from_version);
    list.Filtr().ToVersion = Q(row.to_version);
    list.Filtr().FromDate = Q(row.from_date);
    list.Filtr().ToDate = Q(row.to_date);
    list.Filtruj();
    EXPECT_EQ(Versions(list), row.kept)
        << row.from_version << " " << row.to_version << " " << row.from_date << " " << row.to_date;
  }
}

TEST(VersionListTest, SortByDateAndTheRunningVersionIsDropped) {
  TListVersions list;
  // The sort type belongs to the class, not to one list. It is set after the list is constructed
  // because a new list is expected to bring back stVersion, as the end of this test checks.
  TListVersions::SetSortType(stDate);
  list.SetAsString(
      Lines({Record("1.0.0.9", kDec31), Record("1.0.0.8", kApril15), Record("1.0.0.5", kMarch1)}));
  list.Filtr().FromVersion = Q("1.0.0.5");
  list.Filtruj();
  EXPECT_EQ(Versions(list), (QStringList{Q("1.0.0.8"), Q("1.0.0.9")}));
  TListVersions reset;
  EXPECT_EQ(TListVersions::SortType(), stVersion);
}

TEST(VersionListTest, DescriptionLosesTheOldPrefixAndIsShownEscaped) {
  TListVersions list;
  list.SetAsString(
      Lines({Q("1.0.0.7,u,\"05.06.2013 - wersja 1.1.1.0 - <b>Nowe</b> formularze\",%1,A,")
                 .arg(Q(kMarch1))}));
  list.Filtruj();
  ASSERT_EQ(list.Count(), 1);
  // The leading date and version are cut off, but the markup stays as it came; only
  // EscapedDescription turns it into plain text for display.
  EXPECT_EQ(list.GetItems(0).opis, Q("<b>Nowe</b> formularze"));
  EXPECT_EQ(EscapedDescription(list.GetItems(0)), Q("&lt;b&gt;Nowe&lt;/b&gt; formularze"));
}

TEST(VersionListTest, ShaColumnAndMissingColumns) {
  TListVersions list;
  // The first record has all six columns, the second ends after the date. Missing columns must
  // come out empty instead of making the record invalid.
  list.SetAsString(
      Lines({Q("1.0.0.7,u,o,%1,A,ABCDEF").arg(Q(kMarch1)), Q("1.0.0.6,u,o,%1").arg(Q(kMarch1))}));
  list.Filtruj();
  ASSERT_EQ(list.Count(), 2);
  // The checksum is given in capitals and expected in small letters.
  EXPECT_EQ(list.GetItems(0).sha256, Q("abcdef"));
  EXPECT_TRUE(list.GetItems(1).sha256.isEmpty());
  EXPECT_TRUE(list.GetItems(1).AppName.isEmpty());
}

TEST(VersionListTest, InvalidDatesRaise) {
  // 0 has month 0 and day 0, and the last value has a stray character after a valid number.
  for (const char* date : {"0", "abc", "1314979840x"}) {
    TListVersions list;
    list.SetAsString(Lines({Q("1.0.0.7,u,o,%1,A").arg(Q(date))}));
    // Loading stands outside the check, so the exception has to come from the filtering and not
    // from SetAsString.
    EXPECT_THROW(list.Filtruj(), vaxo::Exception) << date;
  }
}

TEST(VersionListTest, ParseAndCompare) {
  struct Row {
    const char* a;
    const char* b;
    int result;
  };
  // Parts compare as numbers, so 1.10 is above 1.9, and missing parts count as 0, which makes an
  // empty text equal to 0.0.0.0. The result is -2 when either side is malformed, distinct from -1
  // for a lower version.
  const Row rows[] = {
      {"1.0.0.7", "1.0.0.6", 1},  {"1.0.0.6", "1.0.0.7", -1}, {"1.2", "1.2.0.0", 0},
      {"2.0.0.0", "1.9.9.9", 1},  {"1.0.a.0", "1.0.0.0", -2}, {"1.0.0.0", "x", -2},
      {"1.10.0.0", "1.9.0.0", 1}, {"", "0.0.0.0", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CompareVersionTextEx(Q(row.a), Q(row.b)), row.result) << row.a << " vs " << row.b;
  }
  quint16 parts[4];
  ASSERT_TRUE(ParseVersionTextEx(Q("3.14.159.2653"), parts));
  EXPECT_EQ(parts[0], 3);
  EXPECT_EQ(parts[1], 14);
  EXPECT_EQ(parts[2], 159);
  EXPECT_EQ(parts[3], 2653);
}

TEST(VersionListTest, DosDates) {
  EXPECT_EQ(DosDateTimeText(1314979840), Q("2019-03-01"));
  // 2019-03-01 12:30:10: time = 12*2048 + 30*32 + 10/2 = 25541.
  EXPECT_EQ(DosDateTimeText(1314979840LL + 25541), Q("2019-03-01"));
  // Month 13 and hour 25 are no date.
  EXPECT_THROW(DosDateTimeText((39LL * 512 + 13 * 32 + 1) << 16), vaxo::Exception);
  // Hour 25 adds 51200, still below 65536, so it spoils the time without carrying into the date.
  // The time is therefore checked although only the date is returned.
  EXPECT_THROW(DosDateTimeText(1314979840LL + 25 * 2048), vaxo::Exception);
}

class VersionQueryTest : public testing::NetTest {};

TEST_F(VersionQueryTest, QueryAddressEscapesTheIdentifiers) {
  SetUpdateServerUrlOverride(QUrl(Q("https://aktualizacje.example:8443")));
  // An empty identifier is still sent as a pair of quotes, %22%22.
  EXPECT_EQ(VersionListQueryUrl(Q("VAXO2018NG"), QString()),
            Q("https://aktualizacje.example:8443/external/"
              "ask.php?ask=4&p1=VAXO2018NG&p2=0&arch=zip&ID=%22%22"));
  // An unescaped ampersand would end p1 and begin another parameter; the space becomes %20.
  EXPECT_EQ(VersionListQueryUrl(Q("A&B"), Q("x y")),
            Q("https://aktualizacje.example:8443/external/"
              "ask.php?ask=4&p1=A%26B&p2=0&arch=zip&ID=%22x%20y%22"));
}

TEST_F(VersionQueryTest, PlainHttpServerIsNeverAsked) {
  SetUpdateServerUrlOverride(QUrl(Q("http://127.0.0.1:1")));
  TListVersions list;
  list.SetAsString(Q("poprzednia"));
  // The call must report failure and leave the text loaded before untouched, which the next check
  // confirms.
  EXPECT_FALSE(GetVersionList(Q("VAXO2018NG"), QString(), list, QByteArray()));
  EXPECT_EQ(list.MainText(), Q("poprzednia"));
}

// The version in the project's own build description, as four numbers.
QString ProjectVersion() {
  QFile file(QString::fromStdString(vaxo::testpaths::SourceDir() + "/CMakeLists.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QRegularExpressionMatch match =
      QRegularExpression(Q("project\\(\\s*\\S+\\s+VERSION\\s+([0-9.]+)"))
          .match(QString::fromUtf8(file.readAll()));
  // An empty result stands for an unreadable file as well as for a missing version; the caller
  // asserts against it.
  if (!match.hasMatch()) return {};
  QStringList parts = match.captured(1).split(QLatin1Char('.'));
  while (parts.size() < 4) parts << Q("0");
  return parts.join(QLatin1Char('.'));
}

TEST(RunningVersionTest, IsTheVersionTheProgramWasBuiltWith) {
  const QString project = ProjectVersion();
  ASSERT_FALSE(project.isEmpty());
  // What the application object is told does not count: the program's own
  // version information does.
  const QString saved = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion(Q("1.0.0.5"));
  const QString running = RunningProgramVersion();
  // Put back before the comparison, so the false version does not reach later tests whatever the
  // outcome.
  QCoreApplication::setApplicationVersion(saved);
  EXPECT_EQ(running, project);
}

}  // namespace
}  // namespace app
