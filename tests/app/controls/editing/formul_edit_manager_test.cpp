// Typing into form fields through the edit manager: expressions stored as
// formulas, Tab order past computed fields, Enter, Escape, and a typed value
// kept when the focus moves away.
#include "app/controls/editing/formul_edit_manager.h"

#include <QTest>
#include <QTimer>

#include "app/controls/choosers/list_chooser.h"
#include "app/controls/editing/formul_editor.h"
#include "support/controls_test_fixture.h"
#include "support/edited_form_fakes.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class EditManagerTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    owner_ = std::make_unique<QWidget>();
    manager_ = std::make_unique<TFormulEditManager>(owner_.get());
  }
  void TearDown() override {
    manager_.reset();
    view_.reset();
    owner_.reset();
    ControlsTest::TearDown();
  }
  // Shows the page view with the document's fields in a row.
  void Show() {
    view_ = std::make_unique<FakeView>();
    PlaceInRow(*view_, doc_);
    manager_->SetFormulData(&doc_);
    manager_->SetFormulScrollBox(view_.get());
    view_->widget->show();
    QApplication::setActiveWindow(view_->widget.get());
    view_->widget->setFocus();
  }
  void Open(FakeField* f) {
    manager_->EditToField(f->Symbol(), QString(), true);
    ASSERT_NE(manager_->Editor(), nullptr);
    ASSERT_EQ(manager_->EditField(), f);
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  TEditorMemo* Memo() const { return manager_->Editor()->memo(); }

  FakeDocument doc_;
  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<FakeView> view_;
  std::unique_ptr<TFormulEditManager> manager_;
};

TEST_F(EditManagerTest, AnAmountExpressionIsStoredAsValueAndFormula) {
  FakeField* amount = doc_.Add(Q("20"), dt_Currency);
  FakeField* next = doc_.Add(Q("21"), dt_Text);
  Show();
  Open(amount);
  ASSERT_EQ(Focus(), Memo());
  TypeText(Memo(), Q("1200+35,50"));
  QTest::keyClick(Memo(), Qt::Key_Tab);
  // 1200 + 35.50 = 1235.50 zł, in units of 1/10000
  EXPECT_EQ(amount->currency, 12355000);
  EXPECT_EQ(amount->formula, Q("1200+35,50"));
  EXPECT_EQ(amount->error, efe_none);
  EXPECT_EQ(manager_->EditField(), next);
  // Opened again, the editor shows the expression, not its result.
  Open(amount);
  EXPECT_EQ(Memo()->toPlainText(), Q("1200+35,50"));
}

TEST_F(EditManagerTest, ExpressionsOfTheNumberKinds) {
  struct Case {
    TDataType type;
    const char* typed;
    long double number;   // for percentages, floats and numbers
    std::int64_t amount;  // for amounts, in 1/10000
  };
  const Case cases[] = {
      {dt_Currency, "1.250", 0, 12500000},       // thousands dot: 1250 zł
      {dt_Currency, "1.250,5", 0, 12505000},     // 1250.50 zł
      {dt_Currency, "(100-20)*3/4", 0, 600000},  // 80 * 3 / 4 = 60 zł
      {dt_Currency, "10,005", 0, 100050},        // kept to 4 places: 10.005
      {dt_Percent, "12.5", 12.5L, 0},            // a point left as a decimal point
      {dt_Float, "2*1,25", 2.5L, 0},             // 2.5
      {dt_Number, "7/2", 4, 0},                  // 3.5 rounds to the even 4
      {dt_Number, "5/2", 2, 0},                  // 2.5 rounds to the even 2
  };
  for (const Case& c : cases) {
    FakeDocument doc;
    FakeField* f = doc.Add(Q("1"), c.type);
    TFormulEditor editor(manager_.get());
    ASSERT_TRUE(editor.UpdateField(f, QVariant(Q(c.typed)), nullptr)) << c.typed;
    EXPECT_EQ(f->error, efe_none) << c.typed;
    if (c.type == dt_Currency)
      EXPECT_EQ(f->currency, c.amount) << c.typed;
    else
      EXPECT_EQ(f->number, c.number) << c.typed;
    EXPECT_EQ(f->formula, Q(c.typed));
    EXPECT_TRUE(f->value_changed) << c.typed;
  }
}

TEST_F(EditManagerTest, UnreadableTextBecomesAFieldErrorAndIsKept) {
  FakeField* f = doc_.Add(Q("1"), dt_Currency);
  TFormulEditor editor(manager_.get());
  EXPECT_TRUE(editor.UpdateField(f, QVariant(Q("12+")), nullptr));
  EXPECT_EQ(f->error, efe_UserTextError3);
  EXPECT_FALSE(f->error_text.isEmpty());
  EXPECT_EQ(f->value, Q("12+"));
  EXPECT_EQ(f->formula, Q("12+"));
}

TEST_F(EditManagerTest, AnAmountBeyondRangeAsksWhetherToCorrect) {
  FakeField* f = doc_.Add(Q("1"), dt_Currency);
  TFormulEditor editor(manager_.get());
  const QString huge = Q("99999999999999999999");
  dialogs_->Answer(IDYES);
  EXPECT_FALSE(editor.UpdateField(f, QVariant(huge), nullptr));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("UWAGA !"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            Q("Kwota jest nieprawidłowa (zbyt duża ?).. Czy poprawisz zapis ?"));
  EXPECT_TRUE(f->formula.isEmpty());
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(editor.UpdateField(f, QVariant(huge), nullptr));
  EXPECT_EQ(f->value, huge);
  EXPECT_EQ(f->formula, huge);
}

TEST_F(EditManagerTest, ReenteringTheSameAmountStillCountsAsAnEdit) {
  FakeField* f = doc_.Add(Q("1"), dt_Currency);
  f->value_changed = false;
  TFormulEditor editor(manager_.get());
  editor.UpdateField(f, QVariant(Q("5")), nullptr);
  f->value_changed = false;
  editor.UpdateField(f, QVariant(Q("5")), nullptr);
  EXPECT_EQ(f->forced_changes, 2);
}

TEST_F(EditManagerTest, SingleLineTextKeepsTheFirstLineOnly) {
  FakeField* one = doc_.Add(Q("1"), dt_Text);
  FakeField* two = doc_.Add(Q("2"), dt_Text);
  two->layout.LineCount = 3;
  TFormulEditor editor(manager_.get());
  editor.UpdateField(one, QVariant(Q("Jan\r\nKowalski")), nullptr);
  editor.UpdateField(two, QVariant(Q("Jan\r\nKowalski")), nullptr);
  EXPECT_EQ(one->value, Q("Jan"));
  EXPECT_EQ(two->value, Q("Jan\r\nKowalski"));
}

// A row: editable, computed, editable, computed.
class TabOrderTest : public EditManagerTest {
 protected:
  void SetUp() override {
    EditManagerTest::SetUp();
    a_ = doc_.Add(Q("1"), dt_Text);
    b_ = doc_.Add(Q("2"), dt_Currency);
    b_->result = true;
    c_ = doc_.Add(Q("3"), dt_Currency);
    d_ = doc_.Add(Q("4"), dt_Currency);
    d_->result = true;
    Show();
  }
  FakeField *a_, *b_, *c_, *d_;
};

TEST_F(TabOrderTest, TabSkipsComputedFieldsAndWraps) {
  Open(a_);
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(manager_->EditField(), c_);
  EXPECT_EQ(Focus(), Memo());
  QTest::keyClick(Memo(), Qt::Key_Tab);  // past the computed 4 and 2 ... wraps to 1
  EXPECT_EQ(manager_->EditField(), a_);
  QTest::keyClick(Memo(), Qt::Key_Tab, Qt::ShiftModifier);  // backwards: 4 is computed
  EXPECT_EQ(manager_->EditField(), c_);
  QTest::keyClick(Memo(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(manager_->EditField(), a_);
  QTest::keyClick(Memo(), Qt::Key_Tab, Qt::ControlModifier);  // Ctrl+Tab does nothing
  EXPECT_EQ(manager_->EditField(), a_);
}

TEST_F(TabOrderTest, ComputedFieldsAreStoppedAtWithTabResultOrASevereError) {
  d_->severe = true;
  Open(c_);
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(manager_->EditField(), d_);
  manager_->TabResult = true;
  Open(a_);
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(manager_->EditField(), b_);
}

TEST_F(TabOrderTest, TabStoresTheTypedValue) {
  Open(c_);
  TypeText(Memo(), Q("40"));
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(c_->currency, 400000);  // 40 zł
  EXPECT_EQ(manager_->EditField(), a_);
}

TEST_F(EditManagerTest, WithNoOtherEditableFieldTabClosesTheEditor) {
  FakeField* only = doc_.Add(Q("1"), dt_Text);
  doc_.Add(Q("2"), dt_Currency)->result = true;
  Show();
  Open(only);
  TypeText(Memo(), Q("x"));
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(manager_->Editor(), nullptr);
  EXPECT_EQ(only->value, Q("x"));
  EXPECT_EQ(Focus(), view_->widget.get());
}

TEST_F(EditManagerTest, EnterStoresAndStaysUnlessEnterTabIsOn) {
  FakeField* first = doc_.Add(Q("1"), dt_Text);
  FakeField* second = doc_.Add(Q("2"), dt_Text);
  Show();
  Open(first);
  TypeText(Memo(), Q("Anna"));
  QTest::keyClick(Memo(), Qt::Key_Return);
  EXPECT_EQ(first->value, Q("Anna"));
  EXPECT_EQ(manager_->EditField(), first);
  EXPECT_EQ(Memo()->toPlainText(), Q("Anna"));  // no line break in a one-line field
  manager_->EnterTab = true;
  QTest::keyClick(Memo(), Qt::Key_Return);
  EXPECT_EQ(manager_->EditField(), second);
}

TEST_F(EditManagerTest, EscapeStoresTheTypedValueAndLeavesTheField) {
  FakeField* f = doc_.Add(Q("1"), dt_Currency);
  f->value = Q("10.00");
  Show();
  Open(f);
  Memo()->selectAll();
  TypeText(Memo(), Q("25"));
  QTest::keyClick(Memo(), Qt::Key_Escape);
  EXPECT_EQ(manager_->Editor(), nullptr);
  EXPECT_EQ(f->currency, 250000);  // 25 zł
  EXPECT_EQ(Focus(), view_->widget.get());
}

TEST_F(EditManagerTest, EscapeWithoutTypingLeavesTheValueAlone) {
  FakeField* f = doc_.Add(Q("1"), dt_Currency);
  f->value = Q("10.00");
  Show();
  Open(f);
  QTest::keyClick(Memo(), Qt::Key_Escape);
  EXPECT_EQ(manager_->Editor(), nullptr);
  EXPECT_EQ(f->value, Q("10.00"));
  EXPECT_EQ(f->set_value_calls, 0);
}

TEST_F(EditManagerTest, ATypedValueSurvivesTheFocusMovingAway) {
  FakeField* f = doc_.Add(Q("1"), dt_Text);
  FakeField* g = doc_.Add(Q("2"), dt_Text);
  Show();
  QWidget elsewhere;
  elsewhere.setFocusPolicy(Qt::StrongFocus);
  elsewhere.show();
  Open(f);
  TypeText(Memo(), Q("Kraków"));
  QApplication::setActiveWindow(&elsewhere);
  elsewhere.setFocus();
  EXPECT_NE(Focus(), Memo());
  EXPECT_EQ(Memo()->toPlainText(), Q("Kraków"));
  EXPECT_TRUE(manager_->Modified());
  // Opening another field, from wherever, stores it first.
  manager_->EditToField(g->Symbol(), QString(), true);
  EXPECT_EQ(f->value, Q("Kraków"));
}

TEST_F(EditManagerTest, AClickOpensTheFieldUnderTheMouseWithin20Pixels) {
  FakeField* first = doc_.Add(Q("1"), dt_Text);
  FakeField* second = doc_.Add(Q("2"), dt_Text);
  Show();
  QTest::mouseClick(view_->widget.get(), Qt::LeftButton, {}, QPoint(50, 45));
  EXPECT_EQ(manager_->EditField(), second);  // 10..30 and 40..60: inside the second
  QTest::mouseClick(view_->widget.get(), Qt::LeftButton, {}, QPoint(50, 5));
  EXPECT_EQ(manager_->EditField(), first);  // above the first, within the tolerance
  // A press and release 3 pixels apart open nothing.
  QTest::mousePress(view_->widget.get(), Qt::LeftButton, {}, QPoint(50, 45));
  QTest::mouseRelease(view_->widget.get(), Qt::LeftButton, {}, QPoint(53, 45));
  EXPECT_EQ(manager_->EditField(), first);
}

TEST_F(EditManagerTest, ACheckBoxFieldTogglesAndSpringsBackWhenReadOnly) {
  FakeField* box = doc_.Add(Q("1"), dt_Boolean);
  box->value = Q("0");
  Show();
  QTest::mouseClick(view_->widget.get(), Qt::LeftButton, {}, QPoint(50, 15));
  ASSERT_EQ(manager_->EditField(), box);
  EXPECT_EQ(box->value, Q("1"));  // opened by the mouse: toggled at once
  bool read_only = true;
  manager_->OnFieldReadOnlyQuery = [&](TFormulEditManager*, const TEditedField*, bool& ro, bool) {
    ro = read_only;
  };
  manager_->Editor()->CheckBox()->click();
  EXPECT_TRUE(manager_->Editor()->CheckBox()->Checked());
  EXPECT_EQ(box->value, Q("1"));
}

TEST_F(EditManagerTest, AVetoKeepsTheEditorOpen) {
  FakeField* first = doc_.Add(Q("1"), dt_Text);
  doc_.Add(Q("2"), dt_Text);
  Show();
  Open(first);
  manager_->OnBeforeStopEdit = [](TFormulEditManager*, QWidget*&, bool& stop) { stop = false; };
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(manager_->EditField(), first);
  EXPECT_EQ(Focus(), Memo());
  EXPECT_FALSE(manager_->StopEdit());
}

TEST_F(EditManagerTest, TheToolBarShowsTheFieldsButtonsAndDispatches) {
  FakeField* f = doc_.Add(Q("1"), dt_Text);
  manager_->OnGetToolbarbuttons = [](TFormulEditManager*, TEditedField*, TToolbarButtons& b) {
    b = ToolbarButton(2) | ToolbarButton(7);
  };
  int help = 0, note = 0;
  manager_->OnFieldHelpExec = [&](TFormulEditManager*, TEditedField*, bool& r) { r = ++help > 0; };
  manager_->OnNoteFieldExec = [&](TFormulEditManager*, TEditedField*, bool& r) { r = ++note > 0; };
  Show();
  Open(f);
  TFrame_FieldToolbar* bar = manager_->Editor()->ToolBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->y(), Memo()->geometry().bottom() + 2);  // one pixel below the control
  bar->b_NoteField->click();
  EXPECT_EQ(note, 1);
  EXPECT_TRUE(manager_->HelpExec());
  EXPECT_EQ(help, 1);
}

TEST_F(EditManagerTest, F2OffersTheChoiceListAndStoresTheChosenValue) {
  FakeField* f = doc_.Add(Q("1"), dt_Text);
  f->value = Q("2");
  manager_->OnGetFieldSelectList = [](TFormulEditManager*, TEditedField*, TFieldChoiceList& l) {
    l.Caption = Q("Cel złożenia");
    l.Items = {Q("złożenie zeznania=1"), Q("korekta zeznania=2")};
  };
  int changes = 0;
  manager_->OnChangeValue = [&](TFormulEditManager*) { ++changes; };
  Show();
  Open(f);
  int preselected = -2;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& chooser = dynamic_cast<TForm_UniversalListBox&>(d);
    preselected = chooser.SelectIndex();
    chooser.SetSelectIndex(0);
    return int(QDialog::Accepted);
  });
  QTest::keyClick(Memo(), Qt::Key_F2);
  EXPECT_EQ(preselected, 1);  // the item whose value is the field's
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{Q("Cel złożenia")});
  EXPECT_EQ(f->value, Q("1"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager_->ChangeField(), f);
  // A field whose handler adds nothing has no list.
  manager_->OnGetFieldSelectList = nullptr;
  EXPECT_EQ(manager_->GetFieldSelectList(f), nullptr);
}

TEST_F(EditManagerTest, HoveringOverAnEditableFieldFramesItAndShowsTheHand) {
  FakeField* first = doc_.Add(Q("1"), dt_Text);
  FakeField* computed = doc_.Add(Q("2"), dt_Currency);
  computed->no_edit = true;
  Show();
  view_->widget->setMouseTracking(true);
  QTest::mouseMove(view_->widget.get(), QPoint(50, 15));
  ASSERT_NE(manager_->HoverTimerObject(), nullptr);
  EXPECT_TRUE(manager_->HoverTimerObject()->isActive());
  EXPECT_EQ(manager_->HoverTimerObject()->interval(), 10);
  manager_->HoverTimer();  // 10 ms later
  EXPECT_EQ(owner_->cursor().shape(), Qt::PointingHandCursor);
  ASSERT_EQ(view_->frames.count(first), 1u);
  EXPECT_EQ(view_->frames[first], cf_dash);
  QTest::mouseMove(view_->widget.get(), QPoint(50, 45));  // over the computed field
  manager_->HoverTimer();
  EXPECT_EQ(owner_->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(view_->frames.empty());
}

TEST_F(EditManagerTest, EveryManagerIsFoundByItsDocument) {
  EXPECT_EQ(TFormulEditManager::EditManagerByData(&doc_), nullptr);
  manager_->SetFormulData(&doc_);
  EXPECT_EQ(TFormulEditManager::EditManagerByData(&doc_), manager_.get());
  const auto count = TFormulEditManager::Managers().size();
  manager_.reset();
  EXPECT_EQ(TFormulEditManager::Managers().size(), count - 1);
}

}  // namespace
}  // namespace app::controls_test
