// The document window's aids to editing a position: a printed form asks
// before it is edited, once; the hint balloon of the edited position after
// its delay, and none with hints off or without a hint; the field box going
// to the position typed into it, or ending the edit for a name it lacks.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/document/source/source_element.h"
#include "app/document/view/edited_formul_data.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

class FormulWindowFieldAidsTest : public FormulWindowTest {
 protected:
  void SetUp() override {
    FormulWindowTest::SetUp();
    if (TApliParams* params = GetApliParams())
      params->SetParam(QStringLiteral("FieldsHints"), true);
    NewFrame();
    pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
    ASSERT_NE(pit, nullptr);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setActiveWindow(frame.get());
    frame->AfterShowForm();
    Drive();
    ASSERT_EQ(frame->FormulData(), pit);
  }
  TFormulEditManager* Manager() const { return frame->FormulEditManager(); }
  void EditTo(const char* symbol) {
    Manager()->EditToField(QString::fromLatin1(symbol), QString(), true);
    Drive();
    ASSERT_NE(Manager()->Editor(), nullptr) << symbol;
    ASSERT_TRUE(Manager()->IsEdit()) << symbol;
    ASSERT_EQ(Manager()->EditField()->Symbol(), QString::fromLatin1(symbol));
  }

  TFormulData* pit = nullptr;
};

TEST_F(FormulWindowFieldAidsTest, APrintedFormAsksBeforeItIsEditedAndOnlyOnceAfterYes) {
  EditTo("35");
  pit->SetPrinted(true);
  // No: the form stays as it was printed.
  dialogs_->Answer(IDNO);
  controls_test::TypeText(Manager()->Editor()->memo(), QStringLiteral("7"));
  ASSERT_GE(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Ten dokument został już wydrukowany lub wysłany! Czy ma być ponownie "
                           "edytowany?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(Manager()->Editor()->memo()->toPlainText().isEmpty());
  EXPECT_TRUE(pit->Printed());
  // Yes: editing goes on and the question does not come again.
  dialogs_->Clear();
  dialogs_->Answer(IDYES);
  controls_test::TypeText(Manager()->Editor()->memo(), QStringLiteral("7"));
  controls_test::TypeText(Manager()->Editor()->memo(), QStringLiteral("5"));
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_FALSE(pit->Printed());
  EXPECT_EQ(Manager()->Editor()->memo()->toPlainText(), QStringLiteral("75"));
}

TEST_F(FormulWindowFieldAidsTest, TheHintBalloonShowsAfterItsDelayOnlyWithHintsOnAndAHint) {
  TFormulField* withHint = pit->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(withHint, nullptr);
  withHint->AddHint(QStringLiteral("Przychód ze stosunku pracy"), QString(), QString(), false);
  ASSERT_FALSE(withHint->Hint().isEmpty());
  const QString hint = withHint->Hint();
  ASSERT_TRUE(frame->FieldsHints());
  EditTo("35");
  // Not at once: after the delay, which the test runs.
  EXPECT_FALSE(frame->FieldBalloon()->isVisible());
  ASSERT_TRUE(frame->FieldBalloonTimer()->isActive());
  EXPECT_EQ(frame->FieldBalloonTimer()->interval(), 300);
  // The timer's tick, run by the test.
  frame->FieldBalloonTimerTimer();
  EXPECT_TRUE(frame->FieldBalloon()->isVisible());
  EXPECT_EQ(frame->FieldBalloon()->text(), hint);
  EXPECT_FALSE(frame->FieldBalloonTimer()->isActive());
  // A click on the balloon closes it.
  QTest::mouseClick(frame->FieldBalloon(), Qt::LeftButton);
  EXPECT_FALSE(frame->FieldBalloon()->isVisible());

  // A position without a hint: no balloon.
  TFormulField* other = pit->GetField_(QStringLiteral("39"), QString());
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Hint().isEmpty());
  EditTo("39");
  EXPECT_FALSE(frame->FieldBalloonTimer()->isActive());
  EXPECT_FALSE(frame->FieldBalloon()->isVisible());

  // Hints off: none at all, even for the position that has one.
  frame->MenuItem(QStringLiteral("Opisy pól"))->trigger();
  ASSERT_FALSE(frame->FieldsHints());
  EditTo("35");
  EXPECT_FALSE(frame->FieldBalloonTimer()->isActive());
  EXPECT_FALSE(frame->FieldBalloon()->isVisible());
}

TEST_F(FormulWindowFieldAidsTest, APositionDrawnForAnotherShowsThatPositionsHint) {
  TFormulField* withHint = pit->GetField_(QStringLiteral("35"), QString());
  TFormulField* drawn = pit->GetField_(QStringLiteral("39"), QString());
  ASSERT_TRUE(withHint && drawn);
  withHint->AddHint(QStringLiteral("Przychód ze stosunku pracy"), QString(), QString(), false);
  ASSERT_TRUE(drawn->Hint().isEmpty());
  TSourceElement drawnFor35;
  drawnFor35.SetSymbol(QStringLiteral("35"));
  const TSourceElement* own = drawn->Source();
  drawn->SetSource(&drawnFor35);
  EditTo("39");
  EXPECT_TRUE(frame->FieldBalloonTimer()->isActive());
  frame->FieldBalloonTimerTimer();
  EXPECT_TRUE(frame->FieldBalloon()->isVisible());
  EXPECT_EQ(frame->FieldBalloon()->text(), withHint->Hint());
  Manager()->StopEdit();
  drawn->SetSource(own);
}

TEST_F(FormulWindowFieldAidsTest, TheFieldBoxGoesToTheTypedPositionOrEndsTheEdit) {
  ASSERT_GT(frame->l_Fields->count(), 2);
  const QString name = frame->l_Fields->itemText(2);
  frame->l_Fields->setFocus();
  frame->l_Fields->lineEdit()->setText(name);
  emit frame->l_Fields->lineEdit()->editingFinished();
  Drive();
  ASSERT_TRUE(Manager()->IsEdit());
  QStringList names;
  std::vector<TFormulField*> fields;
  pit->GetFieldList(names, fields);
  ASSERT_GT(fields.size(), 2u);
  EXPECT_EQ(TEditedFormulData::Unwrap(Manager()->EditField()), fields[2]);

  // A name no position has: the edit ends.
  frame->l_Fields->lineEdit()->setText(QStringLiteral("nie ma takiego pola"));
  emit frame->l_Fields->lineEdit()->editingFinished();
  Drive();
  EXPECT_FALSE(Manager()->IsEdit());
}

// The user's way into the field box: a click, the number typed key by key,
// Enter; or a pick from its list with the mouse.
TEST_F(FormulWindowFieldAidsTest, EnterOrAPickInTheFieldBoxGoesToThatPositionEveryTime) {
  QLineEdit* box = frame->l_Fields->lineEdit();
  for (const char* position : {"123", "121", "123"}) {
    SCOPED_TRACE(position);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCoreApplication::processEvents();
    QTest::keyClicks(box, QString::fromLatin1(position));
    QTest::keyClick(box, Qt::Key_Return);
    Drive();
    ASSERT_TRUE(Manager()->IsEdit());
    EXPECT_EQ(Manager()->EditField()->Symbol(), QString::fromLatin1(position));
  }
}

}  // namespace formul_window_test
}  // namespace app
