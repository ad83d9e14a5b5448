// The spin edit for numbers: limits applied in the direction of the step,
// the auto-repeat timer, the number text and the keys that guard the
// prefix and suffix.
#include "app/controls/spin/spin_float_edit.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>

#include "support/qt_text.h"

namespace app {
namespace {

using app::testing::Q;

// The spin edit with its buttons reachable by the test.
class ProbedSpin : public TSpinFloatEdit {
 public:
  QPoint ButtonCentre(bool plus) {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_SpinBox, &option,
                         plus ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, this)
        .center();
  }
};

TEST(SpinFloatEditTest, LimitsApplyOnlyInTheDirectionOfTheStep) {
  ProbedSpin spin;
  spin.resize(80, 24);
  spin.show();
  spin.SetMin(10);
  spin.SetMax(1000);
  spin.SetValue(0);  // written values are not limited
  EXPECT_EQ(spin.Value(), 0);
  QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.ButtonCentre(false));
  EXPECT_EQ(spin.Value(), 10);  // 0 - 1 below Min: Min
  spin.SetValue(0);
  QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.ButtonCentre(true));
  EXPECT_EQ(spin.Value(), 1);  // 0 + 1, below Min but stepping up
  spin.SetValue(995);
  spin.DoIncrement(10);
  EXPECT_EQ(spin.Value(), 1000);
  spin.SetValue(2000);
  spin.DoIncrement(-1);
  EXPECT_EQ(spin.Value(), 1999);  // above Max, stepping down: not corrected
}

TEST(SpinFloatEditTest, WithoutLimitsNothingIsClamped) {
  TSpinFloatEdit spin;
  spin.DoIncrement(-3);
  EXPECT_EQ(spin.Value(), -3);
  spin.DoIncrement(1e6);
  EXPECT_EQ(spin.Value(), 1e6 - 3);
}

TEST(SpinFloatEditTest, SettingALimitPullsTheValueIn) {
  TSpinFloatEdit spin;
  spin.SetValue(5);
  spin.SetMin(10);
  EXPECT_EQ(spin.Value(), 10);
  spin.SetValue(50);
  spin.SetMax(20);
  EXPECT_EQ(spin.Value(), 20);
}

TEST(SpinFloatEditTest, HoldingAButtonRepeatsWithTheLargerStep) {
  ProbedSpin spin;
  spin.resize(80, 24);
  spin.show();
  spin.SetIncrement(1);
  spin.SetMaxIncrement(5);
  spin.setMouseTracking(true);
  QTest::mousePress(&spin, Qt::LeftButton, {}, spin.ButtonCentre(true));
  EXPECT_EQ(spin.Value(), 1);
  EXPECT_EQ(spin.PressState(), sbps_Plus);
  ASSERT_TRUE(spin.RepeatTimer()->isActive());
  EXPECT_EQ(spin.RepeatTimer()->interval(), 500);
  spin.RepeatTimerTick();  // 500 ms later
  EXPECT_EQ(spin.Value(), 6);
  EXPECT_EQ(spin.RepeatTimer()->interval(), 100);
  EXPECT_EQ(spin.PressState(), sbps_PlusPressed);
  spin.RepeatTimerTick();
  EXPECT_EQ(spin.Value(), 11);
  // Off the half the repeat pauses; back on it goes on.
  QTest::mouseMove(&spin, spin.ButtonCentre(false));
  EXPECT_FALSE(spin.RepeatTimer()->isActive());
  QTest::mouseMove(&spin, spin.ButtonCentre(true));
  EXPECT_TRUE(spin.RepeatTimer()->isActive());
  QTest::mouseRelease(&spin, Qt::LeftButton, {}, spin.ButtonCentre(true));
  EXPECT_EQ(spin.PressState(), sbps_None);
  EXPECT_FALSE(spin.RepeatTimer()->isActive());
}

TEST(SpinFloatEditTest, NumberTexts) {
  TSpinFloatEdit spin;
  EXPECT_EQ(spin.TextToValue(QString()), 0);
  EXPECT_EQ(spin.TextToValue(Q("- 1,5")), -1.5L);
  EXPECT_EQ(spin.TextToValue(Q("12,25")), 12.25L);
  try {
    spin.TextToValue(Q("1-"));
    ADD_FAILURE() << "a sign after a digit was accepted";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(QString::fromStdString(e.Message()), Q("'1-' nie jest dozwoloną liczbą"));
  }
  EXPECT_THROW(spin.TextToValue(Q("1,2,3")), vaxo::Exception);
}

TEST(SpinFloatEditTest, TheTextIsPrefixNumberSuffix) {
  TSpinFloatEdit spin;
  spin.SetDecimal(1);
  spin.SetSuffix(Q(" %"));
  spin.SetPrefix(Q("x"));
  spin.SetValue(1234.5);
  EXPECT_EQ(spin.Edit()->text(), Q("x1234,5 %"));
  spin.SetThousandSep(true);  // grouped while the edit has no focus
  EXPECT_EQ(spin.NumberText().remove(QChar(0xA0)).remove(u' '), Q("1234,5"));
  EXPECT_NE(spin.NumberText(), Q("1234,5"));
}

TEST(SpinFloatEditTest, KeysKeepPrefixAndSuffixAndMoveTheSeparator) {
  TSpinFloatEdit spin;
  spin.SetDecimal(2);
  spin.SetPrefix(Q("x"));
  spin.SetSuffix(Q(" %"));
  spin.SetValue(12.5);
  spin.show();
  QApplication::setActiveWindow(&spin);
  spin.setFocus();
  QLineEdit* edit = spin.Edit();
  ASSERT_EQ(edit->text(), Q("x12,50 %"));
  edit->setCursorPosition(1);  // at the start of the number
  QTest::keyClick(&spin, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), Q("x12,50 %"));
  edit->setCursorPosition(6);  // in front of the suffix
  QTest::keyClick(&spin, Qt::Key_Delete);
  EXPECT_EQ(edit->text(), Q("x12,50 %"));
  QTest::keyClick(&spin, Qt::Key_A);
  EXPECT_EQ(edit->text(), Q("x12,50 %"));
  // "." is the decimal separator; a second one moves it to the caret.
  edit->setCursorPosition(2);
  QTest::keyClick(&spin, Qt::Key_Period);
  EXPECT_EQ(edit->text(), Q("x1,250 %"));
  EXPECT_EQ(spin.Value(), 1.25);
}

}  // namespace
}  // namespace app
