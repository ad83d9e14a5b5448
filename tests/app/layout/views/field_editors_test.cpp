#include "app/layout/views/field_editors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "app/layout/elements/simple_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/views/views_test_support.h"

namespace app {
namespace field_editors_test {

class FieldEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = views_test::LoadFormuls();
    host.resize(900, 600);
    host.show();
    design = formuls->GetFormulDef(0)->FormulDesign();
    ASSERT_NE(design, nullptr);
  }

  template <typename Editor>
  Editor* NewEditor(int elementID) {
    auto* editor = new Editor(&host);
    editor->setGeometry(10, 10, 400, 40);
    editor->SetTextElement(dynamic_cast<TPlexo2TextElement*>(design->GetElementByID(elementID)));
    editor->show();
    editor->setFocus();
    return editor;
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  QWidget host;
  TPlexo2FormulDesign* design = nullptr;
};

TEST_F(FieldEditorsTest, AFloatEditorSwitchesToTheStandardEditOnAnythingButANumber) {
  struct Case {
    const char* Typed;
    bool StdEdit;
  };
  const Case cases[] = {
      {"12,5", false}, {"-12,5", false}, {"12*3", true}, {"1-2", true}, {"=", true}};
  for (const Case& c : cases) {
    auto* editor = NewEditor<TPlexo2VCLFloatEdit>(11);
    QTest::keyClicks(editor, QString::fromLatin1(c.Typed));
    QCoreApplication::processEvents();  // the posted switch
    EXPECT_EQ(editor->StdEdit(), c.StdEdit) << c.Typed;
    EXPECT_EQ(editor->HideMemo()->isVisible(), c.StdEdit) << c.Typed;
    if (QString::fromLatin1(c.Typed) != u"=") {
      EXPECT_EQ(editor->Text(), QString::fromLatin1(c.Typed)) << c.Typed;
    }
    delete editor;
  }
}

TEST_F(FieldEditorsTest, TypingDeletingUndoAndSelectionGoThroughTheHiddenControl) {
  auto* editor = NewEditor<TPlexo2VCLPrecisionEdit>(10);
  QTest::keyClicks(editor, QStringLiteral("abcd"));
  EXPECT_EQ(editor->Text(), QStringLiteral("abcd"));
  EXPECT_EQ(editor->SelStart(), 4);
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(editor->Text(), QStringLiteral("abd"));
  EXPECT_EQ(editor->SelStart(), 2);
  editor->UndoCmd();
  EXPECT_EQ(editor->Text(), QStringLiteral("abcd"));
  editor->SelectAllCmd();
  EXPECT_EQ(editor->SelLength(), 4);
  EXPECT_EQ(editor->SelText(), QStringLiteral("abcd"));
  // The element allows one line: Enter only beeps.
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(editor->Text(), QStringLiteral("abcd"));
  // Every key is offered to the host first.
  int offered = 0;
  editor->SetOnSpecialKeyDown([&](QObject*, int, bool&) { ++offered; });
  QTest::keyClick(editor, Qt::Key_X);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(editor->Text(), QStringLiteral("abcdx"));
}

TEST_F(FieldEditorsTest, ADoubleClickSelectsTheWordAtTheCaret) {
  auto* editor = NewEditor<TPlexo2VCLPrecisionEdit>(10);
  struct Case {
    const char* Text;
    int Caret;
    const char* Selected;
  };
  const Case cases[] = {{"ab-cd ef", 4, "cd"}, {"ab cdef", 4, "cdef"}};
  for (const Case& c : cases) {
    editor->SetText(QString::fromLatin1(c.Text));
    editor->SetSelStart(c.Caret);
    editor->SetSelLength(0);
    QTest::mouseDClick(editor, Qt::LeftButton, {}, QPoint(5, 5));
    // The press before the double click moved the caret: set it again.
    editor->SetSelStart(c.Caret);
    editor->SetSelLength(0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &dbl);
    EXPECT_EQ(editor->SelText(), QString::fromLatin1(c.Selected)) << c.Text;
  }
}

TEST_F(FieldEditorsTest, GeometryCountsALineBreakAsTwoCharacters) {
  auto* editor = NewEditor<TPlexo2VCLPrecisionEdit>(10);
  editor->SetText(QStringLiteral("ab\r\ncd"));
  EXPECT_EQ(editor->CalcTextLineFromTextPosition(1), 0);
  EXPECT_EQ(editor->CalcTextLineFromTextPosition(4), 1);
  EXPECT_EQ(editor->CalcTextLineFromTextPosition(9), 0);  // beyond the text
  editor->SetSelStart(100);
  EXPECT_EQ(editor->SelStart(), 8);  // 2 + 2 + 2 + 2
  // The caret's point moves right along the line's characters.
  editor->SetText(QStringLiteral("abc"));
  QImage image(editor->size(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    editor->PaintTo(painter);  // lays the text out
  }
  const QPoint p0 = editor->CalcPointFromTextPosition(0);
  const QPoint p2 = editor->CalcPointFromTextPosition(2);
  EXPECT_LT(p0.x(), p2.x());
  EXPECT_EQ(editor->CalcTextPositionFromPoint(p2 + QPoint(1, 1)), 2);
}

TEST_F(FieldEditorsTest, ATickBoxStepsThroughItsStates) {
  auto* box = new TPlexo2VCLCheckBoxEdit(&host);
  box->setGeometry(10, 10, 40, 40);
  auto* draw = dynamic_cast<TPlexo2Draw*>(design->GetElementByID(15));
  ASSERT_NE(draw, nullptr);
  TPlexo2Ref<TPlexo2Draw> empty(dynamic_cast<TPlexo2Draw*>(draw->GetDuplicate(true)));
  empty->SetVisibleFilter(QStringLiteral("0"));
  box->AddDrawElement(draw);
  box->AddDrawElement(empty.get());
  EXPECT_EQ(box->States(), (QStringList{QStringLiteral("1=tak"), QStringLiteral("0=tak")}));
  box->Update();
  box->show();
  QStringList seen;
  box->SetOnChange([&](QObject*) { seen.append(box->Text()); });
  box->ClickState();  // empty -> 1
  QTest::keyClick(box, Qt::Key_Space);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
  QTest::keyClick(box, Qt::Key_Tab);  // passed on, no change
  EXPECT_EQ(box->Text(), QStringLiteral("1"));
  delete box;
}

}  // namespace field_editors_test
}  // namespace app
