// The document window opens the sub-field editors the form-resources tool
// generated for the rows of a PIT/O: each row's editor comes up under the
// row with its edit boxes bound to the row's sub-fields.
#include <QLineEdit>
#include <QTest>

#include "app/controls/editing/field_control_binding.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/view/edited_formul_data.h"
#include "app/modules/library/fmx_edit_frame.h"
#include "formul_window_fixture.h"

namespace app::formul_window_test {
namespace {

TEST_F(FormulWindowCalcTest, PITORowsOpenTheirGeneratedSubFieldEditors) {
  GTEST_SKIP() << "the modules do not answer the editor request with the FMX frame yet: "
                  "the window tests type sums straight into positions with sub-fields";
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pito);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, false);
  frame->show();
  QApplication::setActiveWindow(frame.get());
  ASSERT_TRUE(frame->GoFormulWindow(pito));
  Drive();
  TFormulEditManager* m = frame->FormulEditManager();
  ASSERT_NE(m, nullptr);
  // The rows of part B with sub-fields: gifts for public benefit, for
  // worship, blood donation, other acts, rehabilitation.
  for (const char* row : {"11", "13", "15", "17", "19"}) {
    SCOPED_TRACE(row);
    m->EditToField(QString::fromLatin1(row), QString(), true);
    ASSERT_NE(m->Editor(), nullptr);
    auto* editor = qobject_cast<TFrame_FormulFieldFormFMX*>(m->Editor()->Control());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->l_Caption->text(), QStringLiteral("Podpola do poz. ") + row);
    EXPECT_TRUE(editor->isVisible());
    const QList<QLineEdit*> edits = editor->Area()->findChildren<QLineEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    for (QLineEdit* e : edits) {
      int bit = -1;
      EXPECT_NE(FieldOfControlName(m->FormulData(), e->objectName(), bit), nullptr)
          << e->objectName().toStdString();
    }
    ASSERT_FALSE(editor->TabChain().empty());
    EXPECT_EQ(QApplication::focusWidget(), editor->TabChain().front());
    ASSERT_TRUE(m->StopEdit());
  }
}

TEST_F(FormulWindowCalcTest, ANoEditSubFieldOfAPITORowTakesNoTyping) {
  GTEST_SKIP() << "the modules do not answer the editor request with the FMX frame yet: "
                  "the window tests type sums straight into positions with sub-fields";
  // The rehabilitation row's sub-fields are no-edit in the generated
  // project: their boxes are read-only and typing leaves the field alone.
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pito);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, false);
  frame->show();
  QApplication::setActiveWindow(frame.get());
  ASSERT_TRUE(frame->GoFormulWindow(pito));
  Drive();
  TFormulEditManager* m = frame->FormulEditManager();
  m->EditToField(QStringLiteral("19"), QString(), true);
  auto* editor = qobject_cast<TFrame_FormulFieldFormFMX*>(m->Editor()->Control());
  ASSERT_NE(editor, nullptr);
  auto* first = qobject_cast<QLineEdit*>(editor->TabChain().front());
  ASSERT_NE(first, nullptr);
  int bit = -1;
  TEditedField* sub = FieldOfControlName(m->FormulData(), first->objectName(), bit);
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(sub->NoEdit());
  EXPECT_TRUE(first->isReadOnly());
  controls_test::TypeText(first, QStringLiteral("250"));
  EXPECT_EQ(first->text(), QString());
  QTest::keyClick(first, Qt::Key_Tab);
  Drive();
  TFormulField* field = TEditedFormulData::Unwrap(sub);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->AsCurrency(), 0);
}

}  // namespace
}  // namespace app::formul_window_test
