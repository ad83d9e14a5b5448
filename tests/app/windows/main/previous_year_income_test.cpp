// Last year's income that the e-filing component asks for: the page of the
// persons and incomes of a return saved by last year's program, read
// through last year's library, which is let go after every question.
#include "app/windows/main/e_filing/previous_year_income.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <deque>
#include <string>

#include "../../modules/imports/last_year_files.h"
#include "app/modules/library/last_year_library.h"
#include "shared/exception.h"

namespace app {
namespace {

using last_year_files::Pit36;
using last_year_files::Pit37;

// Points the program at last year's library, writes returns into a temporary folder and clears up
// after each test. The tests save a file with Saved(), ask for its page and then check that the
// library has been let go.
class PreviousYearIncome : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetLastYearLibraryDir(last_year_files::Bin());
  }
  void TearDown() override {
    // Frees the global record even if a failed test left one behind, so the next test starts
    // without it.
    FreeUtilsGlobalRec2017();
    SetLastYearLibraryDir(QString());
  }
  QString Saved(const char* name, const std::vector<last_year_files::TForm>& forms) {
    const QString file = dir_.filePath(QString::fromLatin1(name));
    last_year_files::Save2017(file, forms);
    // Checked right after saving, so a library found held later can only be blamed on the question
    // about the income and not on the writing of the file.
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
    return file;
  }
  QTemporaryDir dir_;
};

// Builds the link expected for one income. The target is the amount in the form the command reads,
// with a point; the shown text is the amount as the page displays it. They can differ: the target
// "30000.00" is shown as "30 000,00".
QString Link(const char* target, const char* shown) {
  return QStringLiteral("<a href=\"cmd:KwotaPrzychodu?%1\"><b>%2</b> </a> zł")
      .arg(QLatin1String(target), QString::fromUtf8(shown));
}

TEST_F(PreviousYearIncome, EachPersonOfEachReturnGetsALinkForEachIncome) {
  // The page is expected to hold three returns: the joint PIT-37 with two persons, the taxpayer's
  // PIT-36L and the spouse's. The alias tells the last two apart, P36L_14 against P36L_14_M. The
  // "001" in the first field makes the PIT-37 a joint one, while the "01" of the next test gives a
  // taxpayer's return.
  const QString file =
      Saved("a.VAXO2017NG",
            {{"PIT37_24",
              "PIT37_24",
              {{Pit37("PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
                QStringLiteral("001")},
               {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                QStringLiteral("44051401458")},
               {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                QStringLiteral(u"Łukasz")},
               {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                QStringLiteral(u"Żółtowski")},
               {Pit37("Podatnik.PIT36PIT37_RazemPrzych.Kwota"), QStringLiteral("52000.50")},
               {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                QStringLiteral("46021207643")},
               {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                QStringLiteral(u"Jadwiga")},
               {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                QStringLiteral(u"Żółtowska")}}},
             // An annex and a return under an alias of no person add nothing.
             {"PITO_22A", "PITO_Z1", {}},
             {"PIT38_12", "PIT38_12_Z", {}},
             {"P36L_14",
              "P36L_14",
              {{QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                QStringLiteral("02070803628")},
               {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                QStringLiteral(u"Bożena")},
               {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                QStringLiteral(u"Wójcik")},
               {QStringLiteral("PIT36L.PIT36L_PrzychDG.Kwota"), QStringLiteral("1234.56")},
               {QStringLiteral("PIT36L.PIT36L_PrzychDSPR.Kwota"), QStringLiteral("700.00")}}},
             // The spouse's PIT-36L with the special branches' income alone.
             {"P36L_14",
              "P36L_14_M",
              {{QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                QStringLiteral("81100216357")},
               {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                QStringLiteral(u"Józef")},
               {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                QStringLiteral(u"Wójcik")},
               {QStringLiteral("PIT36L.PIT36L_PrzychDSPR.Kwota"), QStringLiteral("30 000,00")}}}});

  // The page is compared as a whole, so order and spacing count too. The taxpayer's PIT-36L has
  // two incomes and gets two links joined by "lub"; the second has a space inside the bold text,
  // so it is written out and not made by Link(). An income of 30 000,00 loses its space and gets a
  // point in the target, but is shown as it was entered.
  const QString html = PreviousYearIncomeHtml(file);
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  // The page is plain text that needs neither the library nor its global record, so both must be
  // gone by now.
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  // The spouse of the joint return has no income: it shows as 0,00.
  EXPECT_EQ(html,
            QStringLiteral(u"<p><b>PIT-37 wspólny</b><br><li>44051401458 Łukasz Żółtowski : ") +
                Link("52000.50", "52000.50") +
                QStringLiteral(u"</li><li>46021207643 Jadwiga Żółtowska : ") +
                Link("0.00", "0,00") +
                QStringLiteral(u"</li></p><p><b>PIT-36L podatnika</b><br><li>02070803628 Bożena "
                               u"Wójcik : ") +
                Link("1234.56", "1234.56") +
                QStringLiteral(u"lub <a href=\"cmd:KwotaPrzychodu?700.00\"><b>700.00 </b> </a> "
                               u"zł</li></p><p><b>PIT-36L małżonka</b><br><li>81100216357 Józef "
                               u"Wójcik : ") +
                Link("30000.00", "30 000,00") + QStringLiteral("</li></p>"));
}

TEST_F(PreviousYearIncome, LastYearsLibraryNumbersTheIncomeOfEveryReturn) {
  const QString file = Saved(
      "b.VAXO2017NG",
      {{"PIT36_25",
        "PIT36_25",
        {{Pit36("PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
          QStringLiteral("01")},
         {Pit36("Podatnik.PIT36PIT37_RazemPrzych.Kwota"), QStringLiteral("88000.00")}}},
       // A name that looks like markup stays a name.
       {"PIT38_12",
        "PIT38_12",
        {{QStringLiteral("PIT38.PIT38_RazemPrzych.Kwota"), QStringLiteral("15.00")},
         {QStringLiteral("PIT38.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
          QStringLiteral("Nowak<a href=\"cmd:Inny?1\">")}}},
       {"PIT39_8",
        "PIT39_8_M",
        {{QStringLiteral("PIT39.PIT39_Przychod.Kwota"), QStringLiteral("640000.00")}}},
       {"P28_20",
        "P28_20",
        {{QStringLiteral("PIT28.PIT28_RazemOgolemPrzychody.Kwota"), QStringLiteral("99.99")}}}});
  const QString html = PreviousYearIncomeHtml(file);
  QStringList titles, targets;
  // Only the titles and the link targets are picked out here, in the order of the page, so the
  // test does not depend on the rest of the layout.
  static const QRegularExpression title(QStringLiteral("<p><b>([^<]*)</b>"));
  for (auto m = title.globalMatch(html); m.hasNext();) titles << m.next().captured(1);
  // The question mark is escaped because it belongs to the command; unescaped it would make the
  // letter before it optional.
  static const QRegularExpression target(QStringLiteral("href=\"cmd:KwotaPrzychodu\\?([^\"]*)\""));
  for (auto m = target.globalMatch(html); m.hasNext();) targets << m.next().captured(1);
  EXPECT_EQ(titles,
            QStringList({QStringLiteral("PIT-36 podatnika"), QStringLiteral("PIT-38 podatnika"),
                         QStringLiteral(u"PIT-39 małżonka"), QStringLiteral("PIT-28 podatnika")}));
  // One target for each of the four returns: every form keeps its income in a field of its own,
  // and all of them must be found.
  EXPECT_EQ(targets, QStringList({QStringLiteral("88000.00"), QStringLiteral("15.00"),
                                  QStringLiteral("640000.00"), QStringLiteral("99.99")}));
  // The pattern above matches KwotaPrzychodu links only and would miss a cmd:Inny link made from
  // the name. The escaped text is therefore checked by itself.
  EXPECT_TRUE(html.contains(QStringLiteral("Nowak&lt;a href=&quot;cmd:Inny?1&quot;&gt;")));
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
}

TEST_F(PreviousYearIncome, AFileWithoutReturnsOrDamagedGivesNothingAndAMissingLibraryStops) {
  // An annex alone has no income to ask for, so the page is empty and not a heading without
  // persons.
  EXPECT_TRUE(
      PreviousYearIncomeHtml(Saved("c.VAXO2017NG", {{"PITO_22A", "PITO_Z1", {}}})).isEmpty());
  // Not a file of last year's program at all.
  const QString damaged = dir_.filePath(QStringLiteral("d.VAXO2017NG"));
  QFile f(damaged);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("to nie jest zeznanie");
  // Closing writes the buffered text out before the file is read back.
  f.close();
  EXPECT_TRUE(PreviousYearIncomeHtml(damaged).isEmpty());
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());

  // Saved while the right library folder is still set, so the file is good and the missing library
  // is the only thing that can go wrong.
  const QString file = Saved("e.VAXO2017NG", last_year_files::JointPit37WithPitO());
  // This subfolder is never created, so no library can be found in it.
  SetLastYearLibraryDir(dir_.filePath(QStringLiteral("brak")));
  // The exception is caught by hand because its message is checked too. A missing library must not
  // look like a return without income, which gives an empty page.
  try {
    PreviousYearIncomeHtml(file);
    ADD_FAILURE() << "no library, yet an answer";
  } catch (const vaxo::Exception& e) {
    EXPECT_NE(QString::fromStdString(e.Message())
                  .indexOf(QStringLiteral(u"Nie znaleziono modułu obliczeń")),
              -1);
  }
  // The failed attempt must not leave a half-prepared global record behind.
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

// Blocks between the spouses' returns that inflate past the budget of last
// year's largest files: the page is read up to them, the taxpayer named and
// nothing after them; a file just under the budget is read whole.
TEST_F(PreviousYearIncome, BlocksThatInflatePastTheBudgetEndTheReadingThere) {
  // 2 << 20 is 2,097,152 characters, and the sums below count one byte for each. A run of a single
  // digit compresses very well, so the file stays small on the disk and grows only when it is
  // read.
  const QString twoMiB(2 << 20, u'7');
  // The forms are given pointers to the text of these strings. A deque does not move its elements
  // when one is added at the end, whereas a growing vector would, and the pointers to short
  // strings would then be left dangling.
  std::deque<std::string> aliases;
  // Makes a small PIT-36L with a name and one income; the alias decides whether it is the
  // taxpayer's or the spouse's.
  const auto pit36l = [](const char* alias, const char16_t* first, const char* income) {
    return last_year_files::TForm{
        "P36L_14",
        alias,
        {{QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
          QString::fromUtf16(first)},
         {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
          QStringLiteral(u"Wójcik")},
         {QStringLiteral("PIT36L.PIT36L_PrzychDG.Kwota"), QString::fromLatin1(income)}}};
  };
  // Neither count sits on the limit: 17 blocks go 2 MiB over it and 15 stay 2 MiB under, so the
  // few bytes of the two small returns cannot change the outcome.
  for (const int blocks : {17, 15}) {
    SCOPED_TRACE(blocks);
    std::vector<last_year_files::TForm> forms{pit36l("P36L_14", u"Bożena", "1234.56")};
    for (int n = 1; n <= blocks; ++n) {
      // Numbers the aliases from PITB_Z1 upwards, so no two blocks of a file share one. The second
      // round adds its strings after those of the first.
      aliases.push_back("PITB_Z" + std::to_string(n));
      forms.push_back({"PITB_15", aliases.back().c_str(), {{QStringLiteral("#1"), twoMiB}}});
    }
    // The spouse's return comes last, so it can be reached only when all the blocks before it have
    // been read.
    forms.push_back(pit36l("P36L_14_M", u"Józef", "30000.00"));
    const QString html = PreviousYearIncomeHtml(Saved("rozdety.VAXO2017NG", forms));
    QStringList titles;
    static const QRegularExpression title(QStringLiteral("<p><b>([^<]*)</b>"));
    for (auto m = title.globalMatch(html); m.hasNext();) titles << m.next().captured(1);
    EXPECT_TRUE(html.contains(QStringLiteral(u"Bożena Wójcik")));
    EXPECT_TRUE(html.contains(QStringLiteral("cmd:KwotaPrzychodu?1234.56")));
    if (blocks * 2 > 32) {  // 17 * 2 MiB = 34 MiB, past the 32 MiB of the budget
      // Running out of the budget is no error here: what was read before the limit is still given,
      // and the rest is silently absent.
      EXPECT_EQ(titles, QStringList{QStringLiteral("PIT-36L podatnika")});
      EXPECT_FALSE(html.contains(QStringLiteral(u"Józef")));
      EXPECT_FALSE(html.contains(QStringLiteral("30000.00")));
    } else {  // 15 * 2 MiB = 30 MiB
      EXPECT_EQ(titles, QStringList({QStringLiteral("PIT-36L podatnika"),
                                     QStringLiteral(u"PIT-36L małżonka")}));
      EXPECT_TRUE(html.contains(QStringLiteral(u"Józef Wójcik")));
    }
    // The library must be let go both after a reading that was cut short and after a complete one.
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  }
}

TEST(PreviousYearIncomeAmount, TheLinksAmountIsReadWithAPoint) {
  const struct {
    const char* text;
    // Amounts are whole ten-thousandths of a złoty: 52000.50 * 10000 = 520005000. Four decimals
    // therefore fit exactly, and -12.3456 becomes -123456.
    vaxo::Currency kwota;
  } rows[] = {
      {"52000.50", 520005000},  // 52 000,50 zł
      {"0.00", 0},
      {"-12.3456", -123456},
      {"", 0},
      {"12,50", 0},  // no comma in a link
      {"abc", 0},
      {"1e400", 0},
  };
  // Text that is no amount gives 0 and not an error, and so does 1e400, which is too large for a
  // double. A comma is not accepted either, which is why the page has to write its targets with a
  // point. The text is added to the message to show which row failed.
  for (const auto& r : rows)
    EXPECT_EQ(PreviousYearIncomeAmount(QString::fromLatin1(r.text)), r.kwota) << r.text;
}

}  // namespace
}  // namespace app
