#include "app/layout/views/documents_editor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "app/layout/design/page_painter.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/views/field_editors.h"
#include "app/layout/views/page_panel.h"
#include "app/layout/views/views_test_support.h"

namespace app {
namespace documents_editor_test {

using views_test::FieldBySymbol;

QVariant Amount(std::int64_t units) { return QVariant::fromValue(TPlexo2Currency{units}); }

class DocumentsEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = views_test::LoadFormuls();
    editor.resize(900, 700);
    editor.SetFormuls(formuls.get());
    editor.SetScale(100);
    editor.UpdatePanels();
    editor.show();
    editor.UpdatePanelsPosition();
    QCoreApplication::processEvents();
    ASSERT_EQ(editor.PagePanelsCount(), 1);
    panel = editor.GetPagePanels(0);
    doc = formuls->FormulDataByID(QStringLiteral("D1"));
    ASSERT_NE(doc, nullptr);
  }

  TPlexo2CustomFieldData* Data(const QString& symbol) {
    return doc->FieldDataList().ItemBySymbol(symbol);
  }
  TPlexo2FieldDefinition* Field(const QString& symbol) {
    return FieldBySymbol(panel->GraphicsDefs(), symbol);
  }
  // A click on the page at a logical point.
  void ClickAt(QPoint logical) {
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->LPToDP(logical));
  }
  void Open(const QString& symbol) {
    ASSERT_TRUE(editor.OpenEdit(panel, Field(symbol), false));
    ASSERT_NE(editor.Editor(), nullptr);
  }
  void Type(const QString& text) {
    auto* precision = dynamic_cast<TPlexo2VCLPrecisionEdit*>(editor.Editor());
    ASSERT_NE(precision, nullptr);
    precision->SelectAllCmd();
    QTest::keyClick(precision, Qt::Key_Delete);
    QTest::keyClicks(precision, text);
    QCoreApplication::processEvents();  // a switch to the standard edit
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TPlexo2VCLDocumentsEditor editor;
  TPlexo2VCLCustomPagePanel* panel = nullptr;
  TPlexo2FormulData* doc = nullptr;
};

TEST_F(DocumentsEditorTest, ClickTypeEnterStoresTheValueAndRepaintsThePage) {
  int calculations = 0;
  editor.SetOnCalculate([&](QObject*, TPlexo2CustomFieldData* data, TPlexo2Formuls* f) {
    ++calculations;
    EXPECT_EQ(data, Data(QStringLiteral("P_2")));
    EXPECT_EQ(f, formuls->Formuls());
  });
  const QRect box = [&] {
    const QPoint a = panel->LPToDP(QPoint(2000, 4000));
    const QPoint b = panel->LPToDP(QPoint(12000, 4800));
    return QRect(a, b);
  }();
  // The empty box as the screen shows it.
  const QImage emptyBox = panel->grab(box).toImage();
  ClickAt({5000, 4400});
  auto* amount = dynamic_cast<TPlexo2VCLFloatEdit*>(editor.Editor());
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_2")));
  // The editor lies over the field's box.
  EXPECT_TRUE(amount->geometry().contains(panel->LPToDP(QPoint(5000, 4400))));
  EXPECT_TRUE(amount->isVisible());

  panel->repaint();
  EXPECT_TRUE(panel->ActiveRGN().isEmpty());
  QTest::keyClicks(amount, QStringLiteral("1 234,50"));
  EXPECT_FALSE(amount->StdEdit());
  QTest::keyClick(amount, Qt::Key_Return);
  // 1 234,50 -> 1234.50 as an amount of 1/10000 units.
  EXPECT_EQ(Data(QStringLiteral("P_2"))->GetValue(0), Amount(12345000));
  EXPECT_EQ(calculations, 1);
  // The changed field waits for its repaint, and the page draws the value.
  EXPECT_TRUE(panel->ActiveRGN().contains(panel->LPToDP(QPoint(5000, 4400))));
  panel->repaint();
  EXPECT_TRUE(panel->ActiveRGN().isEmpty());
  auto* label = dynamic_cast<TPlexo2TextElement*>(panel->PageDefinition()->ElementByID(11));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), QStringLiteral("1 234,50"));
  // Enter went on to the next field.
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_3")));
  // The box on the screen shows the value.
  editor.SetOnCalculate({});
  editor.CloseEdit();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(panel->grab(box).toImage(), emptyBox);
}

TEST_F(DocumentsEditorTest, TabAndShiftTabMoveBetweenTheEditableFields) {
  Open(QStringLiteral("P_1"));
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_2")));
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_3")));
  // P_4 cannot be edited: the next is P_5, then the tick box.
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_5")));
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_6a")));
  EXPECT_NE(dynamic_cast<TPlexo2VCLCheckBoxEdit*>(editor.Editor()), nullptr);
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);  // round to the first
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_1")));
  QTest::keyClick(editor.Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_6a")));
  // The host may choose the next field itself.
  editor.SetOnGetNextEdit([this](QObject*, TPlexo2FieldDefinition*& field, bool forward) {
    EXPECT_TRUE(forward);
    field = Field(QStringLiteral("P_3"));
  });
  QTest::keyClick(editor.Editor(), Qt::Key_Tab);
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_3")));
}

TEST_F(DocumentsEditorTest, ZoomKeepsTheFieldUnderThePointer) {
  for (double scale : {50.0, 100.0, 175.0, -1.0}) {
    editor.CloseEdit();
    editor.SetScale(scale);
    editor.UpdatePanelsPosition();
    if (scale > 0) {
      EXPECT_EQ(panel->ScaleX(), scale);
    }
    const QPoint pixel = panel->LPToDP(QPoint(11000, 4400));
    std::vector<TPlexo2FieldDefinition*> fields;
    panel->GetFieldsByPoint(pixel, fields);
    // The label and the field rectangle of P_2, and nothing else.
    ASSERT_EQ(fields.size(), 2u) << scale;
    for (TPlexo2FieldDefinition* field : fields) EXPECT_EQ(field->Symbol(), QStringLiteral("P_2"));
    ClickAt({11000, 4400});
    ASSERT_NE(editor.Editor(), nullptr) << scale;
    EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_2"))) << scale;
    EXPECT_TRUE(editor.Editor()->geometry().contains(pixel)) << scale;
  }
}

TEST_F(DocumentsEditorTest, AClickOnAFieldThatCannotBeEditedOpensTheOneBelow) {
  ClickAt({5000, 8400});
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_5")));
}

struct CommitCase {
  const char* Symbol;
  const char* Typed;
  QVariant Value;
  const char* Formula;  // stored formula; null: none
  const char* Error;
};

TEST_F(DocumentsEditorTest, TypedTextsAreParsedByTheFieldsKind) {
  const CommitCase cases[] = {
      {"P_2", "1 234,50", Amount(12345000), nullptr, ""},  // the visible text: no formula
      {"P_2", "2*3+1", Amount(70000), "2*3+1", ""},        // 7
      {"P_2", "12,5", Amount(125000), "12,5", ""},         // shown as 12,50: a formula
      {"P_2", "", QVariant(), nullptr, ""},
      {"P_3", "30-04-2019", QVariant(QDate(2019, 4, 30)), nullptr, ""},
      {"P_1", "Nowak", QVariant(QStringLiteral("Nowak")), nullptr, ""},
  };
  for (const CommitCase& c : cases) {
    const QString symbol = QString::fromLatin1(c.Symbol);
    Open(symbol);
    Type(QString::fromUtf8(c.Typed));
    editor.CloseEdit();
    TPlexo2CustomFieldData* data = Data(symbol);
    if (c.Value.isNull()) {
      EXPECT_EQ(data->GetValueVisible(0), QString()) << c.Typed;
    } else {
      EXPECT_EQ(data->GetValue(0), c.Value) << c.Typed;
    }
    if (symbol == u"P_1") continue;
    EXPECT_EQ(data->HasState(ds_SetFormula), c.Formula != nullptr) << c.Typed;
    if (c.Formula) {
      EXPECT_EQ(data->Formula(0), QString::fromUtf8(c.Formula)) << c.Typed;
    }
  }
}

TEST_F(DocumentsEditorTest, WrongNumbersAndDatesLeaveTheErrorText) {
  Open(QStringLiteral("P_2"));
  Type(QStringLiteral("12+"));
  editor.CloseEdit();
  EXPECT_EQ(Data(QStringLiteral("P_2"))->ErrTx(), QStringLiteral("Nieprawidłowy tekst: 12+."));
  Open(QStringLiteral("P_3"));
  Type(QStringLiteral("40-40-2019"));
  editor.CloseEdit();
  EXPECT_EQ(Data(QStringLiteral("P_3"))->ErrTx(),
            QStringLiteral("Program nie potrafi rozpoznać wprowadzonej daty. Datę należy "
                           "wprowadzić jako: dzień-miesiąc-rok."));
}

TEST_F(DocumentsEditorTest, SystemSettingsReadThePlatformsDecimalPoint) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  editor.SetEditingSystemSettings(true);
  Open(QStringLiteral("P_2"));
  Type(QStringLiteral("1,234.5"));
  editor.CloseEdit();
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(Data(QStringLiteral("P_2"))->GetValue(0), Amount(12345000));
}

TEST_F(DocumentsEditorTest, ATickBoxOpenedByTheMouseTogglesAndStoresAtOnce) {
  ClickAt({2200, 10200});
  ASSERT_NE(dynamic_cast<TPlexo2VCLCheckBoxEdit*>(editor.Editor()), nullptr);
  EXPECT_EQ(Data(QStringLiteral("P_6"))->GetValueVisible(1), QStringLiteral("1"));
}

TEST_F(DocumentsEditorTest, HostsMayRefuseOpeningAndClosing) {
  editor.SetOnEditOpenQuery([](QObject*, TPlexo2VCLCustomPagePanel*, TPlexo2CustomFieldData*,
                               bool& canOpen) { canOpen = false; });
  EXPECT_FALSE(editor.OpenEdit(panel, Field(QStringLiteral("P_1")), false));
  EXPECT_EQ(editor.Editor(), nullptr);
  editor.SetOnEditOpenQuery({});
  Open(QStringLiteral("P_1"));
  editor.SetOnEditCloseQuery([](QObject*, TPlexo2VCLCustomPagePanel*, TPlexo2FieldDefinition*,
                                bool& canClose) { canClose = false; });
  ClickAt({5000, 4400});
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_1")));
  editor.SetOnEditCloseQuery({});
  editor.SetEditorEnable(false);
  EXPECT_EQ(editor.Editor(), nullptr);
  ClickAt({5000, 4400});
  EXPECT_EQ(editor.Editor(), nullptr);
}

TEST_F(DocumentsEditorTest, ThePointerFramesTheFieldBelowIt) {
  TPlexo2FormulDesign* design = panel->GraphicsDefs();
  QTest::mouseMove(panel, panel->LPToDP(QPoint(5000, 4400)));
  // The field rectangle of P_2 is the last element its field lists.
  TPlexo2FieldDefinition* p2 = Field(QStringLiteral("P_2"));
  TPlexo2BasicGraph* frame =
      panel->PageDefinition()->ElementByID(p2->GetGraphicElementID(p2->GraphicElementCount() - 1));
  ASSERT_NE(frame, nullptr);
  QString text;
  ASSERT_TRUE(
      design->GetTempTextForElement(frame, QStringLiteral("D1"), panel->PagePainter()->ID(), text));
  EXPECT_EQ(text, QStringLiteral("mf"));
  QTest::mouseMove(panel, panel->LPToDP(QPoint(15000, 15000)));
  design->GetTempTextForElement(frame, QStringLiteral("D1"), panel->PagePainter()->ID(), text);
  EXPECT_EQ(text, QString());
}

TEST_F(DocumentsEditorTest, KeysTheFieldCannotUseScrollThePages) {
  Open(QStringLiteral("P_1"));
  QScrollBar* bar = editor.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QTest::keyClick(editor.Editor(), Qt::Key_Down);  // a one-line field
  EXPECT_EQ(bar->value(), editor.viewport()->height() / 10);
  QTest::keyClick(editor.Editor(), Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(bar->maximum(),
                                   editor.viewport()->height() / 10 + editor.viewport()->height()));
  EXPECT_EQ(editor.EditFieldDef(), Field(QStringLiteral("P_1")));
}

TEST_F(DocumentsEditorTest, TheHostsControlSitsJustBelowTheEditor) {
  QWidget hint;
  hint.resize(120, 20);
  TPlexo2CustomFieldData* asked = nullptr;
  editor.SetOnGetControl([&](QObject*, TPlexo2CustomFieldData* data, QWidget*& control) {
    asked = data;
    control = &hint;
  });
  Open(QStringLiteral("P_2"));
  EXPECT_EQ(asked, Data(QStringLiteral("P_2")));
  EXPECT_EQ(hint.parentWidget(), panel);
  EXPECT_EQ(hint.pos(), QPoint(editor.Editor()->x(), editor.Editor()->geometry().bottom() + 1));
  EXPECT_TRUE(hint.isVisible());
  editor.CloseEdit();
  EXPECT_FALSE(hint.isVisible());
  hint.setParent(nullptr);
}

}  // namespace documents_editor_test
}  // namespace app
