// The OPP list: reading and ordering the packed list, the search, the look-ups
// and the HTML pages.
#include "app/modules/opp/opp_list.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "app/modules/year/opp_settings.h"
#include "shared/exception.h"
#include "support/opp_test_list.h"
#include "support/test_paths.h"

namespace app {
namespace {

using opp_test::Entry;
using opp_test::ServeList;

TEST(OPPLineTest, SplitsByTheCommaTextRules) {
  struct Case {
    QString line;
    QStringList fields;
  };
  const Case cases[] = {
      {QStringLiteral("1,2,3"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
      // Quotes keep blanks and commas; an unquoted blank separates.
      {QStringLiteral("\"a b\",\"c,d\",e f"),
       {QStringLiteral("a b"), QStringLiteral("c,d"), QStringLiteral("e"), QStringLiteral("f")}},
      // A doubled quote inside quotes is one quote.
      {QStringLiteral("\"Fundacja \"\"Nadzieja\"\"\",x"),
       {QStringLiteral("Fundacja \"Nadzieja\""), QStringLiteral("x")}},
      // Empty fields keep their positions.
      {QStringLiteral("1,,3"), {QStringLiteral("1"), QString(), QStringLiteral("3")}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitOPPLine(c.line), c.fields) << c.line.toStdString();
  EXPECT_EQ(SplitOPPLine(Entry(1, QStringLiteral("0000000001"), QStringLiteral("Ąą Żż"),
                               QStringLiteral("Łódź"), QStringLiteral("!"), QStringLiteral("3")))
                .value(16),
            QStringLiteral("3"));
}

TEST(OPPLineTest, ShortensAndRemovesTexts) {
  EXPECT_EQ(ShortenText(QStringLiteral("abc"), 3, QStringLiteral("...")), QStringLiteral("abc"));
  // 26 characters: the first 22 and the tail.
  EXPECT_EQ(ShortenText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 25, QStringLiteral("...")),
            QStringLiteral("abcdefghijklmnopqrstuv..."));
  EXPECT_EQ(
      RemoveTexts(QStringLiteral("<font SIZE=\"5\">x</font>"), {QStringLiteral("size=\"5\"")}),
      QStringLiteral("<font >x</font>"));
}

class TSpisOPPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OPPRandom().seed(7);
    AddedOPPKRSList().clear();
  }
  void TearDown() override { AddedOPPKRSList().clear(); }

  static QStringList KRSOf(const TSpisOPP& list) {
    QStringList krs;
    for (int i = 0; i < list.Count(); ++i) krs.append(list.DajKRSOPP(i));
    return krs;
  }
};

TEST_F(TSpisOPPTest, PutsTheMainEntryFirstThenTheFlaggedInListOrderThenTheRest) {
  const TResourceFinder module = ServeList({
      Entry(1, QStringLiteral("0000000001"), QStringLiteral("A")),
      Entry(2, QStringLiteral("0000000002"), QStringLiteral("B"), {}, QStringLiteral("!")),
      Entry(3, QStringLiteral("0000000003"), QStringLiteral("C")),
      Entry(4, QStringLiteral("0000000004"), QStringLiteral("D"), {}, QStringLiteral("!")),
      Entry(5, QStringLiteral("0000000005"), QStringLiteral("E")),
      Entry(6, QStringLiteral("0000000006"), QStringLiteral("F")),
  });
  QSet<QString> tails;
  for (int seed = 0; seed < 20; ++seed) {
    OPPRandom().seed(seed);
    const TSpisOPP list(QStringLiteral("0000000005"), false, module);
    const QStringList krs = KRSOf(list);
    ASSERT_EQ(krs.size(), 6);
    EXPECT_EQ(krs.mid(0, 3),
              (QStringList{QStringLiteral("0000000005"), QStringLiteral("0000000002"),
                           QStringLiteral("0000000004")}));
    QStringList rest = krs.mid(3);
    tails.insert(rest.join(u' '));
    rest.sort();
    EXPECT_EQ(rest, (QStringList{QStringLiteral("0000000001"), QStringLiteral("0000000003"),
                                 QStringLiteral("0000000006")}));
  }
  // The rest is shuffled anew: several orders over the seeds.
  EXPECT_GT(tails.size(), 2);
}

TEST_F(TSpisOPPTest, AddsTheEntryForAnyOrganisationLast) {
  const TSpisOPP list(QString(), true,
                      ServeList({Entry(1, QStringLiteral("0000000001"), QStringLiteral("A"))}));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.DajKRSOPP(1), QStringLiteral("???"));
  EXPECT_EQ(list.TworzNazweOPP(1), QStringLiteral("Dowolna OPP"));
  EXPECT_EQ(list.IndexById(9099), 1);
}

TEST_F(TSpisOPPTest, FindsEntriesByIdentifierAndKRS) {
  const TSpisOPP list(QStringLiteral("0000000012"), false,
                      ServeList({Entry(3, QStringLiteral("0000000003"), QStringLiteral("A")),
                                 Entry(12, QStringLiteral("0000000012"), QStringLiteral("B"))}));
  EXPECT_EQ(list.IndexById(12), 0);
  EXPECT_EQ(list.IndexById(3), 1);
  EXPECT_EQ(list.IndexById(1), -1);  // "12" does not begin with the identifier 1
  EXPECT_EQ(list.IndexByKRS(QStringLiteral("0000000003")), 1);
  EXPECT_EQ(list.IndexByKRS(QStringLiteral("3")), -1);  // exactly as written
  EXPECT_EQ(list.IndexByKRS(QStringLiteral("9999999999")), -1);
  EXPECT_EQ(list.TworzNazweOPP(1), QStringLiteral("A"));
}

TEST_F(TSpisOPPTest, ReadsTheSharesWithOneForAnEmptyOrBadField) {
  const TSpisOPP list(
      QString(), false,
      ServeList({Entry(1, QStringLiteral("1"), QStringLiteral("A"), {}, {}, QStringLiteral("4")),
                 Entry(2, QStringLiteral("2"), QStringLiteral("B")),
                 Entry(3, QStringLiteral("3"), QStringLiteral("C"), {}, {}, QStringLiteral("x")),
                 QStringLiteral("4,4,D")}));
  EXPECT_EQ(list.DajIloscUdzialow(list.IndexById(1)), 4);
  EXPECT_EQ(list.DajIloscUdzialow(list.IndexById(2)), 1);
  EXPECT_EQ(list.DajIloscUdzialow(list.IndexById(3)), 1);
  EXPECT_EQ(list.DajIloscUdzialow(list.IndexById(4)), 1);  // a short line
}

TEST_F(TSpisOPPTest, SearchShowsEntriesHoldingAnyWordInAnyField) {
  TSpisOPP list(QString(), false,
                ServeList({Entry(1, QStringLiteral("0000000001"), QStringLiteral("Fundacja Las"),
                                 QStringLiteral("Łódź")),
                           Entry(2, QStringLiteral("0000000002"), QStringLiteral("Stowarzyszenie"),
                                 QStringLiteral("Kraków")),
                           Entry(3, QStringLiteral("0000000003"), QStringLiteral("Klub"),
                                 QStringLiteral("Gdańsk"))}));
  EXPECT_EQ(list.Count(), 3);
  list.SetFilter(QStringLiteral("łódź kraków"));  // Polish letters upper-cased too
  QStringList krs = KRSOf(list);
  krs.sort();
  EXPECT_EQ(krs, (QStringList{QStringLiteral("0000000001"), QStringLiteral("0000000002")}));
  list.SetFilter(QStringLiteral("0000000003"));  // the KRS is a field like any other
  EXPECT_EQ(KRSOf(list), QStringList{QStringLiteral("0000000003")});
  list.SetFilter(QStringLiteral("nic"));
  EXPECT_EQ(list.Count(), 0);
  list.SetFilter(QString());
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(TSpisOPPTest, HiddenEntriesShowOnlyWhenTheirKRSWasAdded) {
  const QStringList lines{
      Entry(1, QStringLiteral("0000000001"), QStringLiteral("Jawna")),
      Entry(2, QStringLiteral("0000000002"), QStringLiteral("Ukryta"), {}, QStringLiteral("H"))};
  TSpisOPP hidden(QString(), false, ServeList(lines));
  EXPECT_EQ(KRSOf(hidden), QStringList{QStringLiteral("0000000001")});
  hidden.SetFilter(QStringLiteral("ukryta"));
  EXPECT_EQ(hidden.Count(), 0);

  AddedOPPKRSList().append(QStringLiteral("0000000002"));
  TSpisOPP shown(QString(), false, ServeList(lines));
  EXPECT_EQ(shown.Count(), 2);
  shown.SetFilter(QStringLiteral("ukryta"));
  EXPECT_EQ(KRSOf(shown), QStringList{QStringLiteral("0000000002")});
}

TEST_F(TSpisOPPTest, AModuleWithoutTheListFails) {
  opp_test::Resources().clear();
  try {
    const TSpisOPP list(QString(), false, &opp_test::FindTestOPPResource);
    FAIL() << "a list without its resource";
  } catch (const vaxo::Exception& e) {
    EXPECT_STREQ(e.what(), "Nie znaleziono zasobu LISTA_OPP.");
  }
}

TEST_F(TSpisOPPTest, ThePageOfTheListChoosesEntriesByTheirIdentifier) {
  const TSpisOPP list(
      QString(), false,
      ServeList({QStringLiteral("7,0000000007,\"Fundacja Przykład\",\"ul. Polna 1\",00-001,"
                                "Warszawa,\"22 123\",adres.bardzo.dlugi@przyklad.example,"
                                "www.przyklad.example,,,,,,\"22 124\",,,,,")}));
  const QString page = list.MakeHTMLPage(1, QString(), false);
  EXPECT_TRUE(page.contains(QStringLiteral(
      "<meta  http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">")));
  EXPECT_TRUE(page.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"SPISOPP.CSS\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("<body bgcolor=\"#FFFFFF\">")));
  EXPECT_TRUE(page.contains(
      QStringLiteral("<h1 align=\"center\">Wybrane Organizacje Pożytku Publicznego</h1>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<b>Aby wybrać OPP, kliknij na jej nazwie.</b>")));
  EXPECT_TRUE(page.contains(QStringLiteral(
      "<a href=\"cmd://idOPP.7\"><u>Fundacja Przykład</u><br></a>ul. Polna 1<br>00-001 Warszawa")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<b>KRS:</b> 0000000007<br><b>tel.:</b> 22 123"
                                   "<br><b>fax:</b> 22 124<br>")));
  // A web address without a scheme is linked with one, shown as written.
  EXPECT_TRUE(page.contains(
      QStringLiteral("<a href=\"http://www.przyklad.example\">www.przyklad.example</a>")));
  // 33 characters: the first 22 and "...".
  EXPECT_TRUE(page.contains(QStringLiteral(
      "<a href=\"mailto:adres.bardzo.dlugi@przyklad.example\">adres.bardzo.dlugi@prz...</a>")));
  EXPECT_TRUE(page.contains(QStringLiteral(
      "<a href=\"cmd://idOPP.7\"><big><strong><u>Wybierz do zeznania</u></big></strong></a>")));
  // One page: the pager is an empty table.
  EXPECT_FALSE(page.contains(QStringLiteral("Poprzednia")));
}

TEST_F(TSpisOPPTest, ThePickersInstructionStandsApartBelowItsHeading) {
  const TSpisOPP list(
      QString(), false,
      ServeList({Entry(7, QStringLiteral("0000000007"), QStringLiteral("Fundacja Łąka"))}));
  QTextDocument page;
  page.setHtml(list.MakeHTMLPage(1, QString(), false));
  page.setTextWidth(600);
  const QString heading = QStringLiteral("Wybrane Organizacje Pożytku Publicznego");
  const QString instruction = QStringLiteral("Aby wybrać OPP, kliknij na jej nazwie.");
  QTextBlock headingBlock, instructionBlock;
  for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
    if (b.text().contains(heading)) headingBlock = b;
    if (b.text().contains(instruction)) instructionBlock = b;
  }
  ASSERT_TRUE(headingBlock.isValid());
  ASSERT_TRUE(instructionBlock.isValid());
  // A block of its own, centred like the heading, and below it with air
  // between them.
  EXPECT_EQ(instructionBlock.text().trimmed(), instruction);
  EXPECT_EQ(instructionBlock.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  const QRectF top = page.documentLayout()->blockBoundingRect(headingBlock);
  const QRectF below = page.documentLayout()->blockBoundingRect(instructionBlock);
  EXPECT_GT(below.top(), top.bottom());
}

TEST_F(TSpisOPPTest, ThePageWithoutChoosingHasNoChooseLinks) {
  const TSpisOPP list(
      QString(), false,
      ServeList({Entry(7, QStringLiteral("0000000007"), QStringLiteral("Fundacja"))}));
  const QString page = list.MakeHTMLPage(1, QString(), true);
  EXPECT_TRUE(page.contains(QStringLiteral(
      "<p align=\"center\"><b>Spis wybranych Organizacji Pożytku Publicznego</b></p>")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("Spis jest także dostępny w wypełnianej deklaracji w "
                                   "polu na nazwę OPP.")));
  EXPECT_TRUE(page.contains(QStringLiteral("<b>Fundacja</b><br>")));
  EXPECT_FALSE(page.contains(QStringLiteral("cmd://idOPP")));
  EXPECT_FALSE(page.contains(QStringLiteral("Aby wybrać")));
}

TEST_F(TSpisOPPTest, ThePageOfOneOrganisationShowsItAlone) {
  const TSpisOPP list(QString(), false,
                      ServeList({Entry(1, QStringLiteral("0000000001"), QStringLiteral("Pierwsza")),
                                 Entry(2, QStringLiteral("0000000002"), QStringLiteral("Druga"))}));
  const QString page = list.MakeHTMLPage(1, QStringLiteral("0000000002"), true);
  EXPECT_TRUE(
      page.contains(QStringLiteral("<h1 align=\"center\">Organizacja Pożytku Publicznego</h1>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Druga")));
  EXPECT_FALSE(page.contains(QStringLiteral("Pierwsza")));
  EXPECT_FALSE(page.contains(QStringLiteral("Spis jest także")));
  // A KRS that is not listed: the heading and an empty table.
  EXPECT_FALSE(list.MakeHTMLPage(1, QStringLiteral("0000000009"), true).contains(u"<tr"));
}

TEST_F(TSpisOPPTest, FiftyOneEntriesMakeTwoPages) {
  QStringList lines;
  for (int id = 1; id <= 51; ++id)
    lines.append(Entry(id, QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')),
                       QStringLiteral("Organizacja %1").arg(id), {}, QStringLiteral("!")));
  const TSpisOPP list(QString(), false, ServeList(lines));
  const QString first = list.MakeHTMLPage(1, QString(), false);
  EXPECT_EQ(first.count(QStringLiteral("cmd://idOPP.")), 2 * 50);  // name and choose link
  EXPECT_TRUE(first.contains(QStringLiteral("<td>\n&lt;&lt;Poprzednia</td>")));
  EXPECT_TRUE(first.contains(QStringLiteral("<a href=\"cmd://page?2\">2</a>")));
  EXPECT_TRUE(first.contains(QStringLiteral("<a href=\"cmd://page?2\">Następna>></a>")));
  EXPECT_TRUE(first.contains(QStringLiteral("<strong><big>1</big></strong>")));
  const QString second = list.MakeHTMLPage(2, QString(), false);
  EXPECT_EQ(second.count(QStringLiteral("cmd://idOPP.")), 2);
  EXPECT_TRUE(second.contains(QStringLiteral("<u>Organizacja 51</u>")));
  EXPECT_TRUE(second.contains(QStringLiteral("<a href=\"cmd://page?1\">&lt;&lt;Poprzednia</a>")));
  EXPECT_TRUE(second.contains(QStringLiteral("<td>\nNastępna>></td>")));
  EXPECT_EQ(list.MakeHTMLPage(3, QString(), false).count(QStringLiteral("cmd://idOPP.")), 0);
}

TEST_F(TSpisOPPTest, TheProgramsListIsTheSampleOfTenInventedOrganisations) {
  // Packed by the build's own tool from the data file, as the program's
  // resource is.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString packed = dir.filePath(QStringLiteral("LISTA_OPP"));
  const QString tool = QDir(QString::fromStdString(vaxo::testpaths::BinDir()))
                           .filePath(QStringLiteral("../tools/vaxo_packtext"));
  const QString source = QString::fromStdString(vaxo::testpaths::SourceDir()) +
                         QStringLiteral("/app/resource_sources/lista_opp.txt");
  ASSERT_EQ(QProcess::execute(tool, {source, packed}), 0);
  QFile file(packed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  opp_test::Resources().clear();
  opp_test::Resources()["LISTA_OPP"] = file.readAll();
  const TSpisOPP list(QString(), false, &opp_test::FindTestOPPResource);
  ASSERT_EQ(list.Count(), 10);
  QStringList krs;
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(SplitOPPLine(list.Items(i)).size(), 20) << list.Items(i).toStdString();
    krs.append(list.DajKRSOPP(i));
    EXPECT_EQ(list.TworzNazweOPP(i),
              QStringLiteral("Przykładowa organizacja pożytku publicznego %1")
                  .arg(SplitOPPLine(list.Items(i)).value(0)));
  }
  krs.sort();
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(krs[n - 1], QStringLiteral("99999990%1").arg(n, 2, 10, QLatin1Char('0')));
}

}  // namespace
}  // namespace app
