/*
 * Checks the text helpers: name=value parts, comma text, padding, trimming, splitting into lines,
 * bullet lists as HTML, and upper case and format settings for Polish. Comma text is compared with
 * what vaxo::TStringList writes for the same items as well as with texts written by hand, so the
 * two writers have to change together. Many samples hold Polish letters or characters outside the
 * basic plane, where counting bytes or UTF-16 units would give wrong results.
 */
#include "app/framework/util/text/text_routines.h"

#include <gtest/gtest.h>

#include "shared/string_list.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(TextRoutinesTest, NameAndValueParts) {
  // The first "=" splits and later ones belong to the value. A text without one is all name.
  const struct {
    const char* text;
    const char* name;
    const char* value;
  } cases[] = {{"a=b", "a", "b"}, {"a=b=c", "a", "b=c"}, {"abc", "abc", ""},
               {"=x", "", "x"},   {"a=", "a", ""},       {"", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetNamePart(Q(c.text)), Q(c.name)) << c.text;
    EXPECT_EQ(GetValuePart(Q(c.text)), Q(c.value)) << c.text;
  }
}

TEST(TextRoutinesTest, ListsAsCommaText) {
  // Quoted where a blank, a comma or a quote would split the item; the
  // Polish letters pass through whole.
  const QStringList items = {Q("a"), Q("gęślą jaźń"), Q("x,y"), Q("cytat \"q\""), QString()};
  // A quote inside an item is doubled within the outer quotes. The empty last item shows as
  // nothing after the final comma.
  const QString text = Q("a,\"gęślą jaźń\",\"x,y\",\"cytat \"\"q\"\"\",");
  EXPECT_EQ(ToCommaText(items), text);
  EXPECT_EQ(FromCommaText(text), items);
  // Outside quotes a blank separates items just as a comma does, so "a b" is read as two; this is
  // why the writer has to quote blanks.
  EXPECT_EQ(FromCommaText(Q(" a b , c")), (QStringList{Q("a"), Q("b"), Q("c")}));
  EXPECT_TRUE(FromCommaText(QString()).isEmpty());
}

// The comma text of a list is the string list's own, which the form data
// and the undo snapshots were always written with.
TEST(TextRoutinesTest, CommaTextAsTheStringListWritesIt) {
  // Half of a surrogate pair has no UTF-8 form. The expected text passes through UTF-8 below, so
  // ToCommaText must write the same substitute for it.
  const QString stray = QString(QChar(0xD83D)) + Q("x");
  const QList<QStringList> cases = {
      {},
      {QString()},
      {QString(), QString()},
      {Q("a"), QString(), Q("b")},
      {Q("żółw"), Q("Łódź Wielka")},
      {Q("tab\there"), Q("nowa\r\nlinia")},
      {QString(QChar(0)) + Q("zero"), Q("\x1f")},
      {Q("\"\""), Q(","), Q("\"")},
      {Q("1 234,56"), Q("v=,dt=3")},
      {Q("\u00A0twarda"), Q("😀")},
      {stray, Q("a b")},
  };
  for (const QStringList& items : cases) {
    vaxo::TStringList list;
    for (const QString& item : items) list.Add(item.toStdString());
    EXPECT_EQ(ToCommaText(items), QString::fromStdString(list.CommaText()))
        << items.join(u'|').toStdString();
  }
  // By hand: each kind of item the writer quotes or leaves alone.
  EXPECT_EQ(ToCommaText({QString()}), Q("\"\""));
  EXPECT_EQ(ToCommaText({Q("a b"), Q("c,d"), Q("e\"f"), Q("ąę")}),
            Q("\"a b\",\"c,d\",\"e\"\"f\",ąę"));
  // An empty item beside others needs no quotes, as the comma already shows it. Alone it is
  // written as a pair of quotes, or it would look like an empty list.
  EXPECT_EQ(ToCommaText({Q("x"), QString()}), Q("x,"));
}

TEST(TextRoutinesTest, FillingToALengthCountsCharacters) {
  // The number is the length to reach, not the count of characters to add. A text already long
  // enough is returned whole, never cut.
  EXPECT_EQ(ZeroPad(Q("7"), 3), Q("007"));
  EXPECT_EQ(ZeroPad(Q("1234"), 3), Q("1234"));
  EXPECT_EQ(PadLeftChar(u'*', Q("ab"), 2), Q("ab"));
  EXPECT_EQ(PadLeftWide(Q("ż"), 3), Q("  ż"));
  EXPECT_EQ(PadLeftWideChar(Q(""), 2, u'-'), Q("--"));
  // A character outside the basic plane is one character.
  EXPECT_EQ(PadLeftChar(u'x', Q("😀"), 2), Q("x😀"));
}

TEST(TextRoutinesTest, TrimmingAndRemoving) {
  // The second argument is a set of characters taken off both ends; those inside the text stay.
  EXPECT_EQ(TrimCharSet(Q("--ab-c--"), Q("-")), Q("ab-c"));
  EXPECT_EQ(TrimCharSet(Q("----"), Q("-")), Q(""));
  EXPECT_EQ(TrimCharSet(Q(" .x. "), Q(" .")), Q("x"));
  // The no-break space U+00A0, often used to group thousands, is removed along with the plain
  // blank.
  EXPECT_EQ(StripSpaces(Q("1 234\u00A0567,89")), Q("1234567,89"));
  EXPECT_EQ(RemoveChar(Q("a-b-c"), u'-'), Q("abc"));
  EXPECT_EQ(PWideCharToStr(nullptr), Q(""));
  EXPECT_EQ(PWideCharToStr(u"zażółć"), Q("zażółć"));
}

TEST(TextRoutinesTest, SplittingIntoLinesAtBlanks) {
  // n is the most lines wanted, not a promise. A line breaks at the last blank that keeps it
  // within its share: 17 characters over 2 lines give about 8, which "Ala ma" fits and "Ala ma
  // kota" does not. A text without blanks stays on one line.
  const struct {
    const char* text;
    int n;
    const char* expected;
  } cases[] = {
      {"Ala ma kota i psa", 1, "Ala ma kota i psa"},
      {"Ala ma kota i psa", 2, "Ala ma\r\nkota i psa"},
      {"aaaa bbbb cccc dddd", 2, "aaaa bbbb\r\ncccc dddd"},
      {"aaaa bbbb cccc dddd", 4, "aaaa\r\nbbbb\r\ncccc\r\ndddd"},
      {"bezspacji", 3, "bezspacji"},
      // A first word longer than a line breaks at the first blank after it.
      {"Wynagrodzenie za pracę", 3, "Wynagrodzenie\r\nza\r\npracę"},
      {"Wynagrodzenie za pracę", 2, "Wynagrodzenie\r\nza pracę"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitTextLines(Q(c.text), c.n), Q(c.expected)) << c.text << " / " << c.n;
}

TEST(TextRoutinesTest, BulletsBecomeHtmlLists) {
  // Neighbouring lines that start with "- " share one list. The line breaks around and inside a
  // list disappear, since the list tags already separate its items; other breaks become a BR tag.
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"Uwaga:\r\n- raz\r\n- dwa\r\nKoniec", "Uwaga:<ul><li>raz</li><li>dwa</li></ul>Koniec"},
      {"A\r\n- x", "A<ul><li>x</li></ul>"},
      {"A\r\nB", "A<BR>B"},
      {"A\r\n- x\r\nB\r\n- y\r\nC", "A<ul><li>x</li></ul>B<ul><li>y</li></ul>C"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BulletTextToHtml(Q(c.text)), Q(c.html)) << c.text;
}

TEST(TextRoutinesTest, ArraysCaseAndFormatSettings) {
  EXPECT_TRUE(SameStringArrays({Q("a"), Q("b")}, {Q("a"), Q("b")}));
  EXPECT_FALSE(SameStringArrays({Q("a"), Q("b")}, {Q("a"), Q("B")}));
  EXPECT_FALSE(SameStringArrays({Q("a")}, {Q("a"), Q("b")}));
  QVariantList list;
  AddVariant(1, list);
  AddVariant(Q("x"), list);
  EXPECT_EQ(list, (QVariantList{1, Q("x")}));
  EXPECT_EQ(WideStrUpper(Q("zażółć gęślą")), Q("ZAŻÓŁĆ GĘŚLĄ"));
  EXPECT_EQ(WideToAnsiUpper(Q("łódź")), Q("ŁÓDŹ"));

  // The expected settings are Polish and written out here, so the test asks for them whatever the
  // locale of the machine.
  const TFormatSettings s = GetDefaultFormatSettings();
  EXPECT_EQ(s.DecimalSeparator, u',');
  EXPECT_EQ(s.DateSeparator, u'-');
  EXPECT_EQ(s.ShortDateFormat, Q("dd-MM-yyyy"));
  ASSERT_EQ(s.LongMonthNames.size(), 12);
  EXPECT_EQ(s.LongMonthNames[0], Q("styczeń"));
  // The size is asserted before indexing. Index 0 is Sunday, so the week does not start on Monday
  // here.
  ASSERT_EQ(s.LongDayNames.size(), 7);
  EXPECT_EQ(s.LongDayNames[0], Q("niedziela"));
}

}  // namespace
}  // namespace app
