// The sub-field editor built from a text form description: its controls
// placed and named after the library items they edit, a typed value
// reaching its field, a bit of a bits field bound by its number, controls
// enabled as their items are, and Tab going through the controls by
// columns and rows and then on to the next field.
#include "app/modules/library/fmx_edit_frame.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <map>

#include "app/controls/editing/field_control_binding.h"
#include "app/controls/editing/field_toolbar.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/editing/formul_field_controls.h"
#include "app/modules/fmx/fmx_text_reader.h"
#include "support/controls_test_fixture.h"
#include "support/edited_form_fakes.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

// Library items by path: position 46 an amount; bits 2 and 3 of the bits
// item of position 47 (members 1 and 2); bit 3 is disabled.
class FakeSource : public TFMXItemSource {
 public:
  TFMXItem FindItemByAnalytic(const QString& path) override {
    TFMXItem i;
    if (path == Q("A.Kwota")) {
      i.Found = true;
      i.Symbol = Q("46");
      i.NrPola = 46;
    } else if (path == Q("A.Bit2") || path == Q("A.Bit3")) {
      i.Found = true;
      i.Symbol = path == Q("A.Bit2") ? Q("47_2") : Q("47_3");
      i.BoolOfBits = true;
      i.BitsNr = 47;
      i.BoolIndex = path == Q("A.Bit2") ? 1 : 2;
    }
    return i;
  }
  std::optional<bool> ItemEnabled(const QString& symbol, int bit) override {
    if (symbol == Q("47") && bit == 3) return false;
    if (symbol == Q("46") || symbol == Q("47")) return true;
    return std::nullopt;
  }
  QStringList MovementOrder() override { return order; }
  void ShowMissingItem(const QString& path) override { missing.append(path); }

  QStringList order;
  QStringList missing;
};

const char kDescription[] =
    "object TFMXEditorScheme\r\n"
    "  Size.Width = 500\r\n"
    "  Size.Height = 120\r\n"
    "  object TFMXEditorLabel\r\n"
    "    Position.X = 8\r\n    Position.Y = 8\r\n"
    "    Size.Width = 200\r\n    Size.Height = 22\r\n"
    "    Text = 'Suma $ z poz.$'\r\n"
    "  end\r\n"
    "  object TFMXEditorEdit\r\n"
    "    Position.X = 250\r\n    Position.Y = 8\r\n"
    "    Size.Width = 100\r\n    Size.Height = 22\r\n"
    "    TabOrder = 1\r\n"
    "    AnalysisClassName = ' {A.Kwota} '\r\n"
    "  end\r\n"
    "  object TFMXEditorCheckBox\r\n"
    "    Position.X = 252\r\n    Position.Y = 70\r\n"
    "    Size.Width = 100\r\n    Size.Height = 22\r\n"
    "    TabOrder = 2\r\n"
    "    Text = 'trzecia'\r\n"
    "    AnalysisClassName = '{A.Bit3}'\r\n"
    "  end\r\n"
    "  object TFMXEditorCheckBox\r\n"
    "    Position.X = 250\r\n    Position.Y = 40\r\n"
    "    Size.Width = 100\r\n    Size.Height = 22\r\n"
    "    TabOrder = 3\r\n"
    "    Text = 'druga do poz. $'\r\n"
    "    AnalysisClassName = '{A.Bit2}'\r\n"
    "  end\r\n"
    "  object TFMXEditorEdit\r\n"
    "    Position.X = 400\r\n    Position.Y = 8\r\n"
    "    Size.Width = 90\r\n    Size.Height = 22\r\n"
    "    TabOrder = 4\r\n"
    "    AnalysisClassName = '{A.Nieznana}'\r\n"
    "  end\r\n"
    "  object TFMXEditorLine\r\n"
    "    Position.X = 0\r\n    Position.Y = 18\r\n"
    "    Size.Width = 450\r\n    Size.Height = 9.17\r\n"
    "    Stroke.Color = claMaroon\r\n"
    "    LineType = Bottom\r\n"
    "  end\r\n"
    "end\r\n";

class FMXEditFrameTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    tree_ = fmx::ReadFMXText(kDescription);
    ASSERT_NE(tree_.Root, nullptr) << tree_.Error;
    main_ = doc_.Add(Q("45"), dt_Currency);
    amount_ = doc_.Add(Q("46"), dt_Currency);
    bits_ = doc_.Add(Q("47"), dt_Bits);
    next_ = doc_.Add(Q("50"), dt_Text);
    for (FakeField* sub : {amount_, bits_}) {
      sub->main = main_;
      main_->subs.push_back(sub);
    }
    PlaceInRow(view_, doc_);
    manager_.SetFormulData(&doc_);
    manager_.SetFormulScrollBox(&view_);
    manager_.OnBeforeOpenEditor = [this](TFormulEditManager* m, TFieldPagePanel* panel,
                                         TEditedField* field, const QRect& r, QWidget*& control) {
      if (field->SubFieldCount() == 0) return;
      auto source = std::make_unique<FakeSource>();
      source_ = source.get();
      source_->order = order_;
      auto* frame = new TFrame_FormulFieldFormFMX(panel->Widget(), m, r, field, std::move(source));
      frame->LoadControlsFromDescription(*tree_.Root);
      control = frame;
    };
    manager_.OnChangeValue = [this](TFormulEditManager* m) {
      ++changes_;
      last_changed_ = m->ChangeField();
    };
    view_.widget->show();
    QApplication::setActiveWindow(view_.widget.get());
  }
  // The frame as built, before an editor opens and zooms it.
  std::unique_ptr<TFrame_FormulFieldFormFMX> Build(QWidget* parent) {
    auto source = std::make_unique<FakeSource>();
    source_ = source.get();
    source_->order = order_;
    auto frame = std::make_unique<TFrame_FormulFieldFormFMX>(parent, nullptr, QRect(0, 0, 10, 10),
                                                             main_, std::move(source));
    frame->LoadControlsFromDescription(*tree_.Root);
    return frame;
  }
  TFrame_FormulFieldFormFMX* Open() {
    manager_.EditToField(Q("45"), QString(), true);
    return manager_.Editor() != nullptr
               ? qobject_cast<TFrame_FormulFieldFormFMX*>(manager_.Editor()->Control())
               : nullptr;
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }

  fmx::TFMXReadResult tree_;
  FakeDocument doc_;
  FakeView view_;
  QWidget owner_;
  TFormulEditManager manager_{&owner_};
  FakeField *main_, *amount_, *bits_, *next_;
  FakeSource* source_ = nullptr;
  QStringList order_;
  int changes_ = 0;
  TEditedField* last_changed_ = nullptr;
};

TEST_F(FMXEditFrameTest, ControlsArePlacedNamedAndOrderedByColumnsAndRows) {
  std::unique_ptr<TFrame_FormulFieldFormFMX> frame = Build(view_.widget.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->l_Caption->text(), Q("Podpola do poz. 45"));
  EXPECT_EQ(frame->Area()->width(), 500);
  EXPECT_EQ(frame->Area()->height(), 120);
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  auto* bit2 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_2"));
  auto* bit3 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_3"));
  ASSERT_TRUE(amount && bit2 && bit3);
  // Positions grow by 10/9, sizes by 12/11, halves to even:
  // 250 * 10/9 = 277.8 -> 278; 8 * 10/9 = 8.9 -> 9; 100 * 12/11 = 109.1 -> 109;
  // 22 * 12/11 = 24.
  EXPECT_EQ(amount->geometry(), QRect(278, 9, 109, 24));
  // The label's "$" and "poz.$" became the position.
  auto labels = frame->Area()->findChildren<TFormulFieldFMXLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), Q("Suma 45 z poz. 45"));
  EXPECT_EQ(bit2->text(), Q("druga do poz. 45"));
  // The bottom line: top 18 * 10/9 = 20, height 9.17 * 12/11 = 10.0 -> 10,
  // so one pixel at 20 + 10 - 1 = 29.
  auto lines = frame->Area()->findChildren<TFormulFieldLine*>();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0]->y(), 29);
  EXPECT_EQ(lines[0]->height(), 1);
  EXPECT_EQ(lines[0]->PenColor(), QColor(128, 0, 0));
  // The unknown path was reported and its edit box left unbound.
  EXPECT_EQ(source_->missing, QStringList{Q("A.Nieznana")});
  // One column from 250 (the second check box at 252 overlaps it); rows
  // 0, 4 and 7; the amount by its number, the bits by bits item and member.
  EXPECT_EQ(frame->TabListKeys(),
            (QStringList{Q("25_00000_00046"), Q("25_00007_00047_3"), Q("25_00004_00047_2")}));
  EXPECT_EQ(frame->TabChain(), (std::vector<QWidget*>{amount, bit2, bit3}));
  // Bit 3's item is disabled.
  EXPECT_TRUE(amount->isEnabled());
  EXPECT_TRUE(bit2->isEnabled());
  EXPECT_FALSE(bit3->isEnabled());
}

TEST_F(FMXEditFrameTest, TypedValueAndBitReachTheirFieldsAndTabLeavesForTheNextField) {
  bits_->value = Q("0001");  // bit 3 set before
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  auto* bit2 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_2"));
  auto* bit3 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_3"));
  ASSERT_TRUE(amount && bit2 && bit3);
  EXPECT_FALSE(bit2->isChecked());
  EXPECT_TRUE(bit3->isChecked());
  EXPECT_EQ(Focus(), amount);
  TypeText(amount, Q("100+1"));
  QTest::keyClick(amount, Qt::Key_Tab);
  EXPECT_EQ(amount_->currency, 1010000);  // 100 + 1 = 101 zł
  EXPECT_EQ(amount_->formula, Q("100+1"));
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(last_changed_, amount_);
  EXPECT_EQ(Focus(), bit2);
  QTest::keyClick(bit2, Qt::Key_Space);
  // Bit 2 of "0001" set: "0011".
  EXPECT_EQ(bits_->value, Q("0011"));
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(last_changed_, bits_);
  EXPECT_TRUE(bit2->isChecked());
  // The disabled bit 3 is passed over: Tab leaves the frame, and comes
  // again to the manager.
  EXPECT_FALSE(manager_.Tabs);
  QTest::keyClick(bit2, Qt::Key_Tab);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager_.EditField(), next_);
  EXPECT_TRUE(manager_.Tabs);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.isNull());
}

TEST_F(FMXEditFrameTest, TheMovementOrderDecidesTheTabOrder) {
  order_ = QStringList{Q("47_2"), Q("46")};
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  auto* bit2 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_2"));
  auto* bit3 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_3"));
  ASSERT_TRUE(amount && bit2 && bit3);
  EXPECT_EQ(frame->TabChain(), (std::vector<QWidget*>{bit2, amount}));
  // Left out of the order, bit 3 is no tab stop.
  EXPECT_FALSE(bit3->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(Focus(), bit2);
}

TEST_F(FMXEditFrameTest, PositionPlaceholdersOfACaption) {
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  const struct {
    const char* text;
    const char* filled;
  } cases[] = {
      {"Kwota $, poz. $ - $", "Kwota 45, poz. 45 - 45"},
      // The first "$" goes first, wherever it stands.
      {"z poz.$ i poz.$-$ -$", "z poz.45 i poz. 45- 45 -$"},
      {"bez znaczników", "bez znaczników"},
      {"$ $", "45 $"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame->FillPlaceholders(QString::fromUtf8(c.text)), QString::fromUtf8(c.filled))
        << c.text;
}

TEST_F(FMXEditFrameTest, EnterInsideTheFrameWritesTheBoxAndKeepsTheFrameOpen) {
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  ASSERT_NE(amount, nullptr);
  ASSERT_EQ(Focus(), amount);
  TypeText(amount, Q("250"));
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(amount_->currency, 2500000);  // 250 zł
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(last_changed_, amount_);
  // The frame is still open, on the same box.
  ASSERT_NE(manager_.Editor(), nullptr);
  EXPECT_EQ(manager_.Editor()->Control(), frame.data());
  EXPECT_EQ(Focus(), amount);
  // Enter on a box not changed writes nothing.
  QTest::keyClick(amount, Qt::Key_Enter);
  EXPECT_EQ(changes_, 1);
  // Where Enter moves on as Tab does, the frame leaves it to the manager.
  manager_.EnterTab = true;
  TypeText(amount, Q("1"));
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(amount_->currency, 25010000);  // "250" and "1": 2 501 zł, written as on leaving
  EXPECT_NE(Focus(), amount);
}

TEST_F(FMXEditFrameTest, ModifiedLooksIntoTheControlsOfTheFrame) {
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  auto* bit2 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_2"));
  ASSERT_TRUE(amount && bit2);
  EXPECT_FALSE(frame->property("Modified").toBool());
  // Typed, not yet written: the frame's own mark is down, the box's up.
  TypeText(amount, Q("5"));
  EXPECT_EQ(amount_->currency, 0);
  EXPECT_TRUE(frame->property("Modified").toBool());
  EXPECT_TRUE(manager_.Modified());
  frame->setProperty("Modified", false);
  EXPECT_FALSE(amount->isModified());
  EXPECT_FALSE(frame->property("Modified").toBool());
  // The mark of an editor control counts the same way.
  bit2->SetFieldModified(true);
  EXPECT_TRUE(frame->property("Modified").toBool());
  frame->setProperty("Modified", false);
  EXPECT_FALSE(bit2->FieldModified());
}

TEST_F(FMXEditFrameTest, TheToolBarUpdateGivesTheEditBoxesTheFramesContextMenu) {
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->contextMenuPolicy(), Qt::DefaultContextMenu);
  QMenu menu;
  frame->SetPopupMenu(&menu);
  EXPECT_TRUE(frame->property("UpdateToolbar").toBool());
  EXPECT_EQ(amount->contextMenuPolicy(), Qt::CustomContextMenu);
  // The check boxes are no edit boxes.
  for (auto* box : frame->Area()->findChildren<editor_controls::TFormulFieldCheckBox*>())
    EXPECT_EQ(box->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(FMXEditFrameTest, TheFrameIsDraggedByItsCaptionAndStaysInsideItsParent) {
  view_.panel.widget->resize(1200, 1000);  // room to drag the zoomed frame in
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  QWidget* parent = frame->parentWidget();
  ASSERT_NE(parent, nullptr);
  const QPoint start = frame->pos();
  const auto drag = [&](QWidget* handle, QPoint by) {
    const QPoint at(3, 3);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QTest::mouseMove(handle, at + by);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + by);
  };
  drag(frame->l_Caption, QPoint(20, 10));
  EXPECT_EQ(frame->pos(), start + QPoint(20, 10));
  // Past the right and bottom edges: the frame stops at them.
  drag(frame->l_Caption, QPoint(5000, 5000));
  EXPECT_EQ(frame->pos(),
            QPoint(parent->width() - frame->width(), parent->height() - frame->height()));
  // Past the left and top: never below 0.
  drag(frame->l_Caption, QPoint(-9000, -9000));
  EXPECT_EQ(frame->pos(), QPoint(0, 0));
  // A click on the editing area drags nothing.
  drag(frame->Area(), QPoint(30, 30));
  EXPECT_EQ(frame->pos(), QPoint(0, 0));
  // Put anywhere, it is kept inside as well.
  frame->move(parent->width(), -40);
  EXPECT_EQ(frame->pos(), QPoint(parent->width() - frame->width(), 0));
}

TEST_F(FMXEditFrameTest, TheToolBarOfTheEditedSubFieldStandsOverTheFramesBottomEdge) {
  manager_.OnGetToolbarbuttons = [this](TFormulEditManager*, TEditedField* f,
                                        TToolbarButtons& buttons) {
    buttons = f == amount_ ? 0x0003 : 0;
  };
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  auto* bit2 = frame->Area()->findChild<editor_controls::TFormulFieldCheckBox*>(Q("S_47_2"));
  ASSERT_TRUE(amount && bit2);
  ASSERT_EQ(Focus(), amount);
  QPointer<TFrame_FieldToolbar> bar = frame->ToolBar();
  ASSERT_FALSE(bar.isNull());
  EXPECT_EQ(bar->parentWidget(), frame->parentWidget());
  EXPECT_EQ(bar->Buttons(), 0x0003);
  EXPECT_EQ(bar->pos(), QPoint(frame->x() + 40, frame->y() + frame->height() - bar->height() - 1));
  EXPECT_TRUE(bar->isVisible());
  // The bits have no buttons: the bar goes.
  bit2->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(bar.isNull());
  // Back on the amount it comes again, and goes with the frame.
  amount->setFocus(Qt::TabFocusReason);
  bar = frame->ToolBar();
  ASSERT_FALSE(bar.isNull());
  ASSERT_TRUE(manager_.StopEdit());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(bar.isNull());
}

// The built controls were drawn at the design tool's zoom; the frame opens
// them at 150 on that tool's scale of 140, on the screen's pixels per
// centimetre against the 35 they were drawn on, and 10 % larger.
TEST_F(FMXEditFrameTest, TheFrameZoomsItsControlsOnceAndFitsItsParent) {
  // Room for the zoomed frame on the page it opens on.
  view_.widget->resize(3000, 3000);
  view_.panel.widget->resize(3000, 3000);
  QPointer<TFrame_FormulFieldFormFMX> frame = Open();
  ASSERT_FALSE(frame.isNull());
  auto* amount = frame->Area()->findChild<QLineEdit*>(Q("S_46"));
  ASSERT_NE(amount, nullptr);
  EXPECT_DOUBLE_EQ(frame->ScaleX(), 150.0 / 140.0);
  const QScreen* screen = frame->screen();
  ASSERT_NE(screen, nullptr);
  const int p =
      screen->physicalSize().height() > 0
          ? int(std::lround(screen->geometry().height() / screen->physicalSize().height() * 10.0))
          : 0;
  const double f = p > 0 ? 150.0 / 140.0 * p / 35.0 : 150.0 / 140.0;
  const double k = f * 1.1;
  // As built: 278, 9, 109 × 24 (see the first test); each edge scaled.
  const int left = int(278 * k), top = int(9 * k);
  EXPECT_EQ(amount->geometry(),
            QRect(left, top, int((278 + 109) * k) - left, int((9 + 24) * k) - top));
  // The area grew to hold its controls.
  EXPECT_GE(frame->Area()->width(), amount->geometry().right() + 1);
  // The same zoom again changes nothing; any zoom gives the frame's own.
  const QRect scaled = amount->geometry();
  frame->setProperty("ScaleX", 3.0);
  EXPECT_EQ(amount->geometry(), scaled);
  EXPECT_DOUBLE_EQ(frame->ScaleX(), 150.0 / 140.0);
  // A frame zoomed larger than its parent is zoomed again, by the parent's
  // width to its own, and then by the heights.
  QWidget wide, small;
  wide.resize(4000, 4000);
  small.resize(300, 4000);
  std::unique_ptr<TFrame_FormulFieldFormFMX> roomy = Build(&wide);
  std::unique_ptr<TFrame_FormulFieldFormFMX> fitted = Build(&small);
  // Shown on their pages, as the editor shows them.
  wide.show();
  small.show();
  roomy->setProperty("ScaleX", 1.0);
  fitted->setProperty("ScaleX", 1.0);
  ASSERT_GT(roomy->width(), small.width());
  EXPECT_DOUBLE_EQ(fitted->ScaleX(), 300.0 * (150.0 / 140.0) / roomy->width());
  EXPECT_LT(fitted->width(), roomy->width());
}

TEST(FieldControlBinding, NamesBindToFieldsAndBits) {
  FakeDocument doc;
  FakeField* f45a = doc.Add(Q("45a"), dt_Text);
  FakeField* f1045 = doc.Add(Q("1045"), dt_Bits);
  FakeField* f2045 = doc.Add(Q("2045"), dt_Bits);
  FakeField* dotted = doc.Add(Q("12.a"), dt_Text);
  FakeField* f47 = doc.Add(Q("47"), dt_Bits);
  const struct {
    const char* name;
    FakeField* field;
    int bit;
  } cases[] = {
      {"S_45a", f45a, -1},  {"S_45a_2", f1045, 2},      {"S_45B_3", f2045, 3},
      {"S_47_12", f47, 12}, {"S_12_XXX_a", dotted, -1}, {"S_47", f47, -1},
      {"45a", nullptr, -1}, {"S_nic", nullptr, -1},
  };
  for (const auto& c : cases) {
    int bit = -7;
    EXPECT_EQ(FieldOfControlName(&doc, Q(c.name), bit), c.field) << c.name;
    EXPECT_EQ(bit, c.bit) << c.name;
  }
  EXPECT_EQ(EncodeFieldControlName(Q("12.a.b")), Q("S_12_XXX_a_XXX_b"));
  EXPECT_EQ(EncodeFieldControlName(Q("S_12")), Q("S_12"));
}

TEST(FieldControlBinding, AComboBoxShowsTheItemOfItsBits) {
  FakeDocument doc;
  FakeField* bits = doc.Add(Q("47"), dt_Bits);
  editor_controls::TFormulFieldComboBox combo;
  combo.addItems({Q("zero"), Q("jeden"), Q("dwa"), Q("trzy")});
  const struct {
    const char* bits;
    int item;
  } cases[] = {{"1000", 0}, {"0010", 2}, {"0100", 1}, {"0", 0}, {"", 0}, {"0001", 3}};
  for (const auto& c : cases) {
    bits->value = Q(c.bits);
    combo.SetFieldModified(true);
    EXPECT_TRUE(LoadControlValue(&combo, bits, -1)) << c.bits;
    EXPECT_EQ(combo.currentIndex(), c.item) << c.bits;
    EXPECT_FALSE(combo.FieldModified());
  }
}

}  // namespace
}  // namespace app::controls_test
