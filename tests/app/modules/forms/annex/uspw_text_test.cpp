// The payment order's positions shown as the printed transfer form has
// them: names over two lines, the account in groups, the amount padded
// with asterisks, the tax identifier without dashes.
#include "app/modules/forms/annex/uspw_text.h"

#include <gtest/gtest.h>

namespace app::uspw {
namespace {

TEST(UspwText, ANameOfSixtyCharactersBreaksAtTheLastBlankWithinTheLine) {
  // 49 letters, a blank at position 50, then 10 letters: 60 characters.
  const QString name = QString(49, u'A') + u' ' + QString(10, u'B');
  ASSERT_EQ(name.size(), 60);
  EXPECT_EQ(PodzielLinie(name, 1), QString(49, u'A') + u' ');  // characters 1 to 50
  EXPECT_EQ(PodzielLinie(name, 2), QString(10, u'B'));         // 51 to 60
  // Without a blank in the last eleven characters of the line the line is
  // cut at its width.
  const QString solid = QString(40, u'A') + u' ' + QString(30, u'C');
  EXPECT_EQ(PodzielLinie(solid, 1), QString(40, u'A') + u' ' + QString(13, u'C'));
  EXPECT_EQ(PodzielLinie(solid, 2), QString(17, u'C'));
  // A name that fits is its own first line.
  EXPECT_EQ(PodzielLinie(QStringLiteral("URZĄD SKARBOWY"), 1), QStringLiteral("URZĄD SKARBOWY"));
}

TEST(UspwText, TheStreetStartsTheSecondLineWhereverTheBlanksAre) {
  const QString name =
      QStringLiteral(u"Drugi Urząd Skarbowy Warszawa-Śródmieście ul. Lindleya 14 00-950 Warszawa");
  ASSERT_GT(name.size(), kSzerokoscLinii);
  EXPECT_EQ(PodzielLinie(name, 1), QStringLiteral(u"Drugi Urząd Skarbowy Warszawa-Śródmieście "));
  EXPECT_EQ(PodzielLinie(name, 2), QStringLiteral("ul. Lindleya 14 00-950 Warszawa"));
  // In any letter case.
  const QString upper = name.toUpper();
  EXPECT_TRUE(PodzielLinie(upper, 2).startsWith(QStringLiteral("UL. LINDLEYA")));
}

TEST(UspwText, TheAmountIsPaddedWithAsterisksUpToTwelveCharacters) {
  const struct {
    const char* typed;
    const char* shown;
  } rows[] = {
      {"1 234,56", "**1234,56"},            // 7 characters without the blank
      {"12 345 678,90", "*12345678,90"},    // 11
      {"123 456 789,00", "123456789,00"},   // 12
      {"1 234 567 890,00", "duża kwota!"},  // 13
  };
  for (const auto& row : rows)
    EXPECT_EQ(KwotaZGwiazdkami(QString::fromUtf8(row.typed), true), QString::fromUtf8(row.shown))
        << row.typed;
  // An amount of 0 keeps its default display.
  EXPECT_EQ(KwotaZGwiazdkami(QStringLiteral("0,00"), false), QString());
}

TEST(UspwText, AValidNipInEitherDashedLayoutLosesItsDashes) {
  // 1·6 + 2·5 + 3·7 + 4·2 + 5·3 + 6·4 + 3·5 + 2·6 + 1·7 = 118; 118 mod 11 = 8,
  // the tenth digit.
  EXPECT_TRUE(SprawdzNIP(QStringLiteral("1234563218")));
  EXPECT_TRUE(SprawdzNIP(QStringLiteral(" 123-456-32-18 ")));
  EXPECT_TRUE(SprawdzNIP(QStringLiteral("123-45-63-218")));
  EXPECT_FALSE(SprawdzNIP(QStringLiteral("1234563217")));    // wrong check digit
  EXPECT_FALSE(SprawdzNIP(QStringLiteral("12-3456-3218")));  // dashes elsewhere
  EXPECT_FALSE(SprawdzNIP(QStringLiteral("85010112345")));   // a PESEL, 11 digits
  // 5·6 (the eighth digit) = 30; 30 mod 11 = 8: check digit 8.
  EXPECT_TRUE(SprawdzNIP(QStringLiteral("0000000508")));
  // 1·6 + 1·5 + 1·7 + 1·2 + 1·3 + 1·4 + 1·5 + 1·6 + 1·7 = 45; 45 mod 11 = 1.
  EXPECT_TRUE(SprawdzNIP(QStringLiteral("1111111111")));
  // 2·5 (the second digit) = 10; 10 mod 11 = 10, which no check digit
  // matches.
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(SprawdzNIP(QStringLiteral("020000000%1").arg(d))) << d;
}

TEST(UspwText, AnAccountShowsOnlyItsDigitsInGroups) {
  EXPECT_EQ(GrupyRachunku(QStringLiteral("PL 61 1090 1014 0000 0712 1981 2874")),
            QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
  EXPECT_EQ(GrupyRachunku(QStringLiteral("61109010140000071219812874")),
            QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
  // Four digits make "12 34" and five blanks: ten characters, so the text
  // stays as typed.
  EXPECT_EQ(GrupyRachunku(QStringLiteral("12-34")), QStringLiteral("12-34"));
}

TEST(UspwText, LineBreaksBecomeOneBlankAndOnlyBlanksAreTrimmed) {
  EXPECT_EQ(ZamienKonceLinii(QStringLiteral("JAN\r\nKOWALSKI\nX")),
            QStringLiteral("JAN KOWALSKI X"));
  EXPECT_EQ(UsunSpacje(QStringLiteral("  A B\t ")), QStringLiteral("A B\t"));
  EXPECT_TRUE(TylkoCyfry(QStringLiteral("0123456789")));
  EXPECT_FALSE(TylkoCyfry(QStringLiteral("12a")));
}

}  // namespace
}  // namespace app::uspw
