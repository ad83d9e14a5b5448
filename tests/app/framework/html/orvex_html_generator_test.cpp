// The HTML object model renders tags and attributes as text.
#include "app/framework/html/orvex_html_generator.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(OrvexHTMLGeneratorTest, WritesAttributes) {
  struct Case {
    std::unique_ptr<TOrvexHTMLAttribute> attribute;
    QString text;
  };
  // A plain array, because a container filled from an initializer list would have to copy the
  // cases, and a unique_ptr cannot be copied. The "a\"b" case shows that a quote inside a value is
  // written as it is, so a caller must not pass one.
  Case cases[] = {
      {std::make_unique<THTMLFontColor>(0xFF0000), QStringLiteral("color=\"#FF0000\"")},
      {std::make_unique<THTMLBgColor>(0x004080), QStringLiteral("bgcolor=\"#004080\"")},
      {std::make_unique<THTMLWidthProc>(40), QStringLiteral("width=\"40%\"")},
      {std::make_unique<THTMLColSpan>(2), QStringLiteral("colspan=\"2\"")},
      {std::make_unique<THTMLHRef>(QStringLiteral("a\"b")), QStringLiteral("href=\"a\"b\"")},
      {std::make_unique<THTMLContent>(QStringLiteral("text/html"), QStringLiteral("windows-1250")),
       QStringLiteral("content=\"text/html; charset=windows-1250\"")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.attribute->GetText(), c.text);
  // Equality takes the same class as well as the same value: a border of 1 differs from a cell
  // spacing of 1 and from a border of 2.
  EXPECT_TRUE(THTMLBorder(1).CompareTo(THTMLBorder(1)));
  EXPECT_FALSE(THTMLBorder(1).CompareTo(THTMLCellSpacing(1)));
  EXPECT_FALSE(THTMLBorder(1).CompareTo(THTMLBorder(2)));
  // Both values are 0, so the answer depends on the kind of attribute.
  EXPECT_TRUE(THTMLFontColor(0).Global());
  EXPECT_FALSE(THTMLWidth(0).Global());
}

TEST(OrvexHTMLGeneratorTest, WritesTagsAndEscapesOnlyDoubleAngles) {
  auto cell = std::make_shared<THTMLTableCell>();
  cell->AddTag(std::make_shared<THTMLText>(QStringLiteral("<<Poprzednia <b>x</b>")));
  // The pair "<<" is escaped while the single angles of the bold tag pass as markup, so a text may
  // carry its own tags.
  EXPECT_EQ(cell->GetText(), QStringLiteral("<td>\n&lt;&lt;Poprzednia <b>x</b></td>\n"));
  const THTMLMeta meta(Attrs(std::make_unique<THTMLEquiv>(QStringLiteral("Refresh"))));
  EXPECT_EQ(meta.GetText(), QStringLiteral("<meta  http-equiv=\"Refresh\">"));
  EXPECT_EQ(THTMLSpace(2).GetText(), QStringLiteral("&nbsp;&nbsp;"));
  EXPECT_EQ(THTMLSpace(0).GetText(), QString());
  // A width or height of 0 means the attribute is left out.
  EXPECT_EQ(TOrvexHTMLGenerator::NewImage(QStringLiteral("res://BN1_GIF"), 0, 0)->GetText(),
            QStringLiteral("<img src=\"res://BN1_GIF\">"));
  EXPECT_EQ(TOrvexHTMLGenerator::NewImage(QStringLiteral("a.gif"), 10, 0)->GetText(),
            QStringLiteral("<img src=\"a.gif\" width=\"10\">"));
  // In the content list a number becomes that many hard blanks, here one, a string becomes text
  // and a tag is placed as it is.
  EXPECT_EQ(TOrvexHTMLGenerator::NewParagraph(
                Attrs(std::make_unique<THTMLAlign>(QStringLiteral("center"))), QStringLiteral("h1"),
                {1, QStringLiteral("Tytuł"),
                 TOrvexHTMLGenerator::NewLink(QStringLiteral("x"), QStringLiteral("y"))})
                ->GetText(),
            QStringLiteral("\n<h1 align=\"center\">&nbsp;Tytuł<a href=\"x\">y</a></h1>\n"));
}

TEST(OrvexHTMLGeneratorTest, ATagUnderTwoParentsIsWrittenTwiceAndLivesWithItsLastHolder) {
  auto shared = std::make_shared<THTMLStrong>();
  shared->AddTag(std::make_shared<THTMLText>(QStringLiteral("x")));
  // Watches the tag without keeping it alive.
  std::weak_ptr<TOrvexHTMLTag> watch = shared;
  {
    TOrvexHTMLGenerator generator;
    auto first = generator.Add(std::make_shared<THTMLBig>());
    auto second = generator.Add(std::make_shared<THTMLBig>());
    first->AddTag(shared);
    second->AddTag(shared);
    // From here on the two parents are the tag's only holders.
    shared.reset();
    EXPECT_EQ(generator.GetText(),
              QStringLiteral("<big><strong>x</strong></big><big><strong>x</strong></big>"));
    // Drops just the test's own handle; the generator still holds the first parent, and through it
    // the tag.
    first.reset();
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

TEST(OrvexHTMLGeneratorTest, TheDocumentMakesRunsOfTwoLineFeedsOne) {
  TOrvexHTMLGenerator generator;
  // Pairs are replaced in one pass from the left: two feeds become one, and three become one for
  // the pair plus the one left over.
  generator.Add(std::make_shared<THTMLText>(QStringLiteral("a\n\nb\n\n\nc")));
  // Three in a row leave two.
  EXPECT_EQ(generator.GetText(), QStringLiteral("a\nb\n\nc"));
}

}  // namespace
}  // namespace app
