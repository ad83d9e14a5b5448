// The rules by which the main window moves imported identification values
// and housing amounts, and the notice about research costs.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/windows/main/run_import.h"

namespace app::import_rules_test {
namespace {

// Checks the import rules by calling their functions directly on values built here, with no window
// or file involved. Two of the tests are tables in which the kind of the imported return, the kind
// of the current one and the user's options decide the expected result. The third compares one
// whole notice. Amounts are held in ten-thousandths of a zloty, so Zl(10) is 100000, and a
// fraction is added in the same unit.
constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }

TEST(ImportLinkData, TheOptionsMoveTheValuesBetweenTaxpayerAndSpouse) {
  // The prefix 1_ marks the taxpayer's values and 2_ the spouse's. Two lines against one make it
  // visible whose values were kept, renamed or dropped.
  const QStringList lines{QStringLiteral(u"1_nazwisko=Żak"), QStringLiteral(u"2_nazwisko=Łęcka"),
                          QStringLiteral(u"1_UPR01_imie1=Óla")};
  const struct {
    const char* what;
    TTypRozliczenia imported, current;
    // In the cases below daneZony turns 1_ into 2_, zamien exchanges the two prefixes, and
    // zDanychMal keeps only the 2_ lines and renames them to 1_. An option counts only where the
    // two kinds allow it: zamien changes nothing when the current return is for one person.
    bool daneZony, zamien, zDanychMal;
    // The lists are compared in order, so the lines must keep their input order even when swapped.
    // Lines of a person who is left out disappear and are not left empty.
    QStringList expected;
  } cases[] = {
      {"alone to spouses as the spouse's",
       trPodatnika,
       trWspolne,
       true,
       false,
       false,
       {QStringLiteral(u"2_nazwisko=Żak"), QStringLiteral(u"2_UPR01_imie1=Óla")}},
      {"unknown kind counts as alone",
       trNieznany,
       trMalzonkow,
       true,
       false,
       false,
       {QStringLiteral(u"2_nazwisko=Żak"), QStringLiteral(u"2_UPR01_imie1=Óla")}},
      {"spouses swapped",
       trWspolne,
       trMalzonkow,
       false,
       true,
       false,
       {QStringLiteral(u"2_nazwisko=Żak"), QStringLiteral(u"1_nazwisko=Łęcka"),
        QStringLiteral(u"2_UPR01_imie1=Óla")}},
      {"the spouse becomes the taxpayer",
       trMalzonkow,
       trPodatnika,
       false,
       false,
       true,
       {QStringLiteral(u"1_nazwisko=Łęcka")}},
      {"spouses into a return alone keep the taxpayer",
       trWspolne,
       trSamotne,
       false,
       false,
       false,
       {QStringLiteral(u"1_nazwisko=Żak"), QStringLiteral(u"1_UPR01_imie1=Óla")}},
      {"spouses into spouses as they were", trWspolneWdow, trWspolne, false, false, false, lines},
      {"swapping is not offered into a return alone",
       trWspolne,
       trPodatnika,
       false,
       true,
       false,
       {QStringLiteral(u"1_nazwisko=Żak"), QStringLiteral(u"1_UPR01_imie1=Óla")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        FilterImportLinkData(lines, c.imported, c.current, c.daneZony, c.zamien, c.zDanychMal),
        c.expected);
  }
}

TEST(ImportHousing, TheKindsDecideWhoseAmountsGoToPitD) {
  // Only five amounts are set below, so the expected totals also rely on all the others starting
  // at zero.
  TRKwoty k;
  // The amounts come from different forms and must be added across them. Names ending in _M hold
  // the spouse's share. The values are chosen so that each combination has its own total: 1010 can
  // only be the taxpayer's expenses, 1510 only those of both.
  k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych = Zl(1000);
  k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych = Zl(200);
  k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych = Zl(10);
  k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M = Zl(100);
  k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M = Zl(500);
  const QString joint =
      QStringLiteral(u"Przeniesiono kwoty ze wspólnego rozliczenia małżonków do PIT/D do poz. ");
  const QString ofSpouse =
      QStringLiteral(u"Przeniesiono kwoty z rozliczenia małżonka do PIT/D do poz. ");
  const QString ofTaxpayer =
      QStringLiteral(u"Przeniesiono kwoty z rozliczenia podatnika do PIT/D do poz. ");
  const QString ofBoth =
      QStringLiteral(u"Przeniesiono kwoty z rozliczenia podatnika i małżonka do PIT/D do poz. ");
  const QString alone =
      QStringLiteral(u"Przeniesiono kwoty rozliczenia podatnika do PIT/D do poz. ");
  const struct {
    TTypRozliczenia imported, current;
    // This matters when spouses' returns go into a return for one person: true takes the spouse's
    // 500 and 100, false the taxpayer's 1010 and 200.
    bool zDanychMal;
    Currency wydatki, ulgi;
    // An empty text goes with two zero amounts and means that nothing is moved for that pair of
    // kinds, as in the last three rows.
    QString text;
  } cases[] = {
      // taxpayer 1000 + 10 and spouse 500 in expenses; 200 and 100 in reliefs
      {trWspolne, trPodatnika, false, Zl(1510), Zl(300), joint},
      {trMalzonkow, trPodatnika, true, Zl(500), Zl(100), ofSpouse},
      {trMalzonkow, trSamotne, false, Zl(1010), Zl(200), ofTaxpayer},
      {trMalzonkow, trMalzonkow, false, Zl(1510), Zl(300), ofBoth},
      {trMalzonkow, trWspolne, false, Zl(1510), Zl(300), ofBoth},
      {trPodatnika, trWspolne, false, Zl(1010), Zl(200), alone},
      {trNieznany, trNieznany, false, Zl(1010), Zl(200), alone},
      {trWspolneWdow, trWspolne, false, 0, 0, QString()},
      {trSeparacja, trPodatnika, false, 0, 0, QString()},
      {trMalzonkow, trSeparacja, false, 0, 0, QString()},
  };
  for (const auto& c : cases) {
    // The trace packs both kinds into one number, the imported one in the tens and the current one
    // in the units, so a failing row can be told from its message.
    SCOPED_TRACE(static_cast<int>(c.imported) * 10 + static_cast<int>(c.current));
    const THousingTransfer t = HousingTransfer(k, c.imported, c.current, c.zDanychMal);
    EXPECT_EQ(t.Wydatki, c.wydatki);
    EXPECT_EQ(t.Ulgi, c.ulgi);
    EXPECT_EQ(t.Text, c.text);
  }
}

TEST(ImportResearch, TheNoticeNamesTheFormThePersonAndBothPositions) {
  // The notice writes the amount with the system's decimal separator. Asking the locale for it
  // keeps the test independent of the machine's settings.
  const QString point = QLocale::system().decimalPoint();
  // Zl(1234) + 5000 is 12345000 ten-thousandths, that is 1234.50, printed with two decimals and no
  // thousands separator. The person's word must appear twice, after the costs and after PIT/BR,
  // and the last two arguments become the two positions named at the end.
  EXPECT_EQ(ResearchNotice(QStringLiteral("PIT-36L"), QStringLiteral(u"małżonka"), Zl(1234) + 5000,
                           61, 62),
            QStringLiteral(u"Na PIT-36L za 2017 r. wykazano kwotę kosztów kwalifikowanych "
                           u"małżonka\ndo odliczenia w latach następnych zgodnie z art. 26e "
                           u"ust. 8 ustawy, tj.\nkwotę <b>1234") +
                point +
                QStringLiteral(u"50</b> zł - program do rozliczenia za 2018 r. nie może "
                               u"zaimportować tej kwoty,\nbo w rozliczeniu za 2018 r. są dwie "
                               u"pozycje. \nSamodzielnie uwzględnij tą kwotę na pierwszym "
                               u"<b>PIT/BR małżonka w poz. 61\ni/lub poz. 62</b>, jeśli nadal "
                               u"spełnione są warunki do odliczenia tej kwoty."));
}

}  // namespace
}  // namespace app::import_rules_test
