// The field tool bar's row of buttons and the size check box.
#include "app/controls/editing/field_toolbar.h"

#include <QTest>

#include "app/controls/editing/math_expression.h"
#include "support/qt_text.h"

namespace app {
namespace {

using app::testing::Q;

TEST(FieldToolbarTest, ButtonsAreLaidOutInTheirRowOrder) {
  TFrame_FieldToolbar bar;
  EXPECT_EQ(bar.size(), QSize(1, 1));  // empty: every button hidden
  bar.SetButtons(0xFE);                // buttons 1 to 7
  EXPECT_EQ(bar.size(), QSize(100, 18));
  // The special function stands last, after the note.
  EXPECT_GT(bar.b_Exclamation->x(), bar.b_NoteField->x());
  EXPECT_EQ(bar.b_Help->pos(), QPoint(1, 1));
  const int layouts = bar.LayoutCount();
  bar.SetButtons(0xFE);
  EXPECT_EQ(bar.LayoutCount(), layouts);  // the same set is not laid out again
  bar.SetButtons(ToolbarButton(3));
  EXPECT_EQ(bar.size(), QSize(16, 18));
  EXPECT_TRUE(bar.b_Calendar->isVisibleTo(&bar));
  EXPECT_FALSE(bar.b_Help->isVisibleTo(&bar));
  int clicked = 0;
  bar.SetOnButtonClick([&](QObject*, int index) { clicked = index; });
  bar.b_Calendar->click();
  EXPECT_EQ(clicked, 3);
  EXPECT_EQ(bar.b_Calendar->toolTip(), Q("Otwiera kalendarz do wyboru daty."));
}

TEST(SizeCheckBoxTest, ADisabledBoxIgnoresClicksAndIsNoTabStop) {
  QWidget parent;
  TSizeCheckBox box(&parent);
  box.resize(20, 20);
  parent.show();
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(box.Checked());
  QTest::keyClick(&box, Qt::Key_Space);
  EXPECT_FALSE(box.Checked());
  box.SetEnabled(false);
  EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(box.Checked());
}

TEST(MathExpressionTest, ValuesAndErrors) {
  struct Case {
    const char* text;
    long double value;
  };
  const Case cases[] = {
      {"1200+35,50", 1235.5L},
      {"2*(3+4)", 14},
      {"-5+2", -3},
      {"10/4", 2.5L},
      {" 7 ", 7},
      {"2^3", 8},
      {"1,5*2", 3},
      {"12.5", 12.5L},
  };
  for (const Case& c : cases) EXPECT_EQ(EvaluateExpression(Q(c.text), u','), c.value) << c.text;
  for (const char* bad : {"", "12+", "(1+2", "1/0", "abc", "1,2,3"})
    EXPECT_THROW(EvaluateExpression(Q(bad), u','), TMathParserError) << bad;
}

TEST(MathExpressionTest, ThousandDotsAndFirstLines) {
  EXPECT_EQ(RemoveThousandDots(Q(" 1.250 ")), Q("1250"));
  EXPECT_EQ(RemoveThousandDots(Q("1.250,5")), Q("1250,5"));
  EXPECT_EQ(RemoveThousandDots(Q("12.5")), Q("12.5"));
  EXPECT_EQ(RemoveThousandDots(Q("1.234.567")), Q("1234567"));
  EXPECT_EQ(RemoveThousandDots(Q("1.2345")), Q("1.2345"));
  EXPECT_EQ(FirstLineOf(Q("a\r\nb")), Q("a"));
  EXPECT_EQ(FirstLineOf(Q("a\nb\rc")), Q("a"));
  EXPECT_EQ(FirstLineOf(Q("a\rb")), Q("a"));
}

}  // namespace
}  // namespace app
