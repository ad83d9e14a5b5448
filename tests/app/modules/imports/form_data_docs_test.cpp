// Forms an import is about to create, written as form-data text and read
// back by the document model's reader.
#include "app/modules/imports/form_data_docs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace app {
namespace form_data_docs_test {

// Amounts are whole numbers of ten-thousandths of a złoty, written with two decimals and a point:
// 12345000 / 10000 gives 1234.50. Texts go in quotes with each inner quote doubled, and the
// getters undo this, so a value must come back equal to what was set.
TEST(FormDataDocs, ValuesAreWrittenInTheirEncodings) {
  TDoc d;
  d.SetKwota(30, 12345000);  // 1234,50 zł
  d.SetKwota(31, -7);        // -0,0007 zł: rounds to zero grosze
  d.SetKwota(32, 50);        // 0,005 zł: half a grosz rounds away from zero
  d.SetNumer(40, 17);
  d.SetTekst(50, QStringLiteral(u"Żółć \"Wąż\""));
  // The float form has a fixed width: a blank or a minus for the sign, one digit, fourteen
  // decimals and a signed four-digit exponent. 1234.5 becomes 1.2345 times ten to the third, hence
  // E+0003.
  d.SetFloat(60, 1234.5L);
  d.SetFloat(61, -0.25L);
  d.SetData(70, QStringLiteral("raw,text"));
  EXPECT_EQ(d.Lines(),
            QStringList(
                {QStringLiteral("30=1234.50"), QStringLiteral("31=0.00"), QStringLiteral("32=0.01"),
                 QStringLiteral("40=17"), QStringLiteral(u"50=\"Żółć \"\"Wąż\"\"\""),
                 QStringLiteral("60= 1.23450000000000E+0003"),
                 QStringLiteral("61=-2.50000000000000E-0001"), QStringLiteral("70=raw,text")}));
  EXPECT_EQ(d.GetKwota(30), 12345000);
  EXPECT_EQ(d.GetNumer(40), 17);
  // A value that is no number reads as 0 instead of throwing.
  EXPECT_EQ(d.GetNumer(70), 0);
  EXPECT_EQ(d.GetTekst(50), QStringLiteral(u"Żółć \"Wąż\""));
  EXPECT_EQ(d.GetTekst(70), QStringLiteral("raw,text"));  // unquoted stays as it is
  EXPECT_DOUBLE_EQ(static_cast<double>(d.GetFloat(60)), 1234.5);
  // GetData returns the stored characters unparsed, so the blank in the sign's place is still
  // there.
  EXPECT_EQ(d.GetData(60), QStringLiteral(" 1.23450000000000E+0003"));
}

// With NZ on, setting zero removes the position's line. Position 1 loses its place that way and is
// added after 2 when it gets 300, while 2, still present, only changes its value to 0.04.
TEST(FormDataDocs, AZeroAmountLeavesNoLineAndComesBackAtTheEnd) {
  TDoc d;
  ASSERT_TRUE(d.NZ);
  d.SetKwota(1, 100);
  d.SetKwota(2, 200);
  d.SetKwota(1, 0);
  d.SetNumer(3, 0);
  d.SetFloat(4, 0);
  EXPECT_EQ(d.Lines(), QStringList({QStringLiteral("2=0.02")}));
  d.SetKwota(1, 300);
  d.SetKwota(2, 400);  // replaced in place
  EXPECT_EQ(d.Lines(), QStringList({QStringLiteral("2=0.04"), QStringLiteral("1=0.03")}));
  // With NZ off, a zero amount and a zero number get lines of their own.
  d.NZ = false;
  d.SetKwota(5, 0);
  d.SetNumer(6, 0);
  d.SetFloat(7, 0);  // a zero float is never written
  EXPECT_EQ(d.GetData(5), QStringLiteral("0.00"));
  EXPECT_EQ(d.GetData(6), QStringLiteral("0"));
  EXPECT_EQ(d.GetData(7), QString());
}

// Unlike a zero amount, an empty text is written even with NZ at its default, as a pair of quotes.
TEST(FormDataDocs, AnEmptyTextKeepsItsLine) {
  TDoc d;
  d.SetTekst(9, QString());
  EXPECT_EQ(d.Lines(), QStringList({QStringLiteral("9=\"\"")}));
  EXPECT_EQ(d.GetTekst(9), QString());
}

// Each character stands for one box, counted from 0, and nothing follows the last ticked one:
// boxes 0 and 2 give "101", box 4 alone gives "00001", and no tick gives an empty value.
TEST(FormDataDocs, YesNoGroupsAreWrittenUpToTheirLastTick) {
  const struct {
    std::vector<int> ticked;
    const char* text;
  } cases[] = {{{1}, "01"},     {{4}, "00001"}, {{0}, "1"}, {{16}, "00000000000000001"},
               {{0, 2}, "101"}, {{}, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TDoc d;
    TTakSet set;
    for (int i : c.ticked) set.set(static_cast<std::size_t>(i));
    d.SetTak(5, set);
    EXPECT_EQ(d.GetData(5), QString::fromLatin1(c.text));
    EXPECT_EQ(d.GetTak(5), set);
  }
  TDoc d;
  d.SetData(5, QStringLiteral("0102"));
  TTakSet one;
  one.set(1);
  EXPECT_EQ(d.GetTak(5), one);  // the "2" ends the group
}

// The whole part counts days and the fraction is the time of day, so noon is .5.
TEST(FormDataDocs, ADateTimeComesBackAsItWasWritten) {
  TDoc d;
  const QDateTime when(QDate(2018, 4, 30), QTime(12, 0));
  d.SetAsDateTime(8, when);
  EXPECT_EQ(d.GetData(8), QStringLiteral("43220.5"));  // 30.04.2018 is day 43220 after 30.12.1899
  EXPECT_EQ(d.GetAsDateTime(8), when);
}

TEST(FormDataDocs, TheBlockCarriesIdentityLinksAndSumRows) {
  TDoc main;
  main.SetSymbol(QStringLiteral("PIT16A_9B"));
  main.SetProjectFileName(QStringLiteral("P16A_9B"));
  main.SetAlias(QStringLiteral("PIT16A_9B"));
  main.SetId(QStringLiteral("main-1"));
  main.AddLDID(QStringLiteral("annex-1"));
  // Neither the repeated link nor the empty one below adds a line: the block has LDID1 alone.
  main.AddLDID(QStringLiteral("annex-1"));
  main.AddLDID(QString());
  main.SetKwota(12, 1000000);  // 100,00 zł
  // The sum rows follow the amount on its own line, after a comma, as a quoted "as=" entry.
  main.SetSumator(12, QStringLiteral("60,40"));
  main.SetTekst(13, QStringLiteral(u"Łódź"));
  QStringList text;
  main.SaveToStrings(text);
  EXPECT_EQ(text,
            QStringList({QStringLiteral("[BEGINDATA]"), QStringLiteral("[Files]"),
                         QStringLiteral("ProjectSymbol=PIT16A_9B"),
                         QStringLiteral("ProjectFileName=P16A_9B.PXDEF"), QStringLiteral("[PARAM]"),
                         QStringLiteral("ID=main-1"), QStringLiteral("LDID1=annex-1"),
                         QStringLiteral("ALIAS=PIT16A_9B"), QStringLiteral("SysValues=1"),
                         QStringLiteral("[FormulData]"), QStringLiteral("12=100.00,\"as=60,40\""),
                         QStringLiteral(u"13=\"Łódź\""), QStringLiteral("[ENDDATA]")}));

  TDoc annex;
  annex.SetSymbol(QStringLiteral("PITO_23"));
  annex.SetId(QStringLiteral("annex-1"));
  annex.AddMDID(QStringLiteral("main-1"));
  // A name that already has an extension is kept; "P16A_9B" above had none and got .PXDEF.
  annex.SetProjectFileName(QStringLiteral("PITO_23.XDEF"));
  annex.SetSysValues(false);
  // The list must start empty: SysValues=1 or ALIAS left from the main block would fail the checks
  // below.
  text.clear();
  annex.SaveToStrings(text);
  EXPECT_TRUE(text.contains(QStringLiteral("ProjectFileName=PITO_23.XDEF")));
  EXPECT_TRUE(text.contains(QStringLiteral("MDID1=main-1")));
  EXPECT_FALSE(text.contains(QStringLiteral("SysValues=1")));
  for (const QString& line : text)
    EXPECT_FALSE(line.startsWith(QStringLiteral("ALIAS="))) << line.toStdString();

  // With no project file name set, the symbol serves as the name.
  TDoc plain;
  plain.SetSymbol(QStringLiteral("PITD_27"));
  text.clear();
  plain.SaveToStrings(text);
  EXPECT_TRUE(text.contains(QStringLiteral("ProjectFileName=PITD_27.PXDEF")));
}

TEST(FormDataDocs, IdentifiersAreUniqueAndShapedAsModuleDayCountAndCounter) {
  // The declarators are initialised left to right, so a holds the earlier counter.
  const QString a = NewDocId(), b = NewDocId();
  EXPECT_NE(a, b);
  // Only the trailing counter is captured; the day count before it has ten decimals.
  const QRegularExpression shape(QStringLiteral("^\\d+-\\d+\\.\\d{10}-(\\d+)$"));
  const auto ma = shape.match(a), mb = shape.match(b);
  ASSERT_TRUE(ma.hasMatch()) << a.toStdString();
  ASSERT_TRUE(mb.hasMatch()) << b.toStdString();
  EXPECT_EQ(mb.captured(1).toInt(), ma.captured(1).toInt() + 1);
  // A document has an identifier from construction, before any SetId.
  TDoc d;
  EXPECT_FALSE(d.Id().isEmpty());
}

TEST(FormDataDocs, ASetIsItsBlocksInOrder) {
  TSetDocs set;
  for (const char* s : {"PIT37_25", "PITO_23"}) {
    auto d = std::make_unique<TDoc>();
    d->SetSymbol(QString::fromLatin1(s));
    // The set takes ownership, so d must not be used after this.
    set.Add(std::move(d));
  }
  ASSERT_EQ(set.Count(), 2);
  const QString text = set.Text();
  EXPECT_LT(text.indexOf(QStringLiteral("ProjectSymbol=PIT37_25")),
            text.indexOf(QStringLiteral("ProjectSymbol=PITO_23")));
  EXPECT_EQ(text.count(QStringLiteral("[BEGINDATA]")), 2);
  set.FreeDocs();
  EXPECT_EQ(set.Count(), 0);
}

}  // namespace form_data_docs_test
}  // namespace app
