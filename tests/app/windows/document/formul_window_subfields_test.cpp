// The document window opens the sub-field editors the form-resources tool
// generated for the rows of a PIT/O: each row's editor comes up under the
// row, its edit boxes bound to the row's sub-fields, and a value typed
// there reaches the form.
#include <QLineEdit>
#include <QTest>

#include "app/controls/editing/field_control_binding.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/modules/library/fmx_edit_frame.h"
#include "formul_window_fixture.h"

namespace app::formul_window_test {
namespace {

class FormulWindowSubFieldsTest : public FormulWindowCalcTest {
 protected:
  // A PIT-37 with a PIT/O attached, the PIT/O's tab shown.
  void OpenPITO() {
    TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
    pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
    ASSERT_TRUE(pit && pito);
    frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit,
                                                         false);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(frame->GoFormulWindow(pito));
    Drive();
    m = frame->FormulEditManager();
    ASSERT_NE(m, nullptr);
  }
  // The editor of a row, opened as the user opens the row.
  TFrame_FormulFieldFormFMX* OpenRow(const char* row) {
    m->EditToField(QString::fromLatin1(row), QString(), true);
    if (m->Editor() == nullptr) return nullptr;
    return qobject_cast<TFrame_FormulFieldFormFMX*>(m->Editor()->Control());
  }

  TFormulData* pito = nullptr;
  TFormulEditManager* m = nullptr;
};

TEST_F(FormulWindowSubFieldsTest, TheGeneratedSubFieldsAreHiddenAndTakeTyping) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
  TFormulData* rows = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pitd && rows);
  // The parts of PIT/D 10 (10a to 10f), a PIT/O row's part and a part of
  // the rehabilitation row.
  const std::pair<TFormulData*, const char*> parts[] = {
      {pitd, "1010"}, {pitd, "2010"},  {pitd, "3010"}, {pitd, "6010"},
      {rows, "1011"}, {rows, "19002"}, {rows, "19003"}};
  for (const auto& [form, symbol] : parts) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    ASSERT_NE(f, nullptr) << symbol;
    EXPECT_TRUE(f->Hidden()) << symbol;
    EXPECT_FALSE(f->NoEdit()) << symbol;
  }
  // A position kept without a place on the paper stays read-only.
  TFormulField* kept = pit->GetField_(QStringLiteral("600"), QString());
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->Hidden());
  EXPECT_TRUE(kept->NoEdit());
  // The year of completion keeps the parameters the PIT/D gives it.
  EXPECT_EQ(pitd->GetField_(QStringLiteral("1010"), QString())->DataType(), dt_Date);
}

TEST_F(FormulWindowSubFieldsTest, PITORowsOpenTheirGeneratedSubFieldEditors) {
  ASSERT_NO_FATAL_FAILURE(OpenPITO());
  // The rows of part B with sub-fields: gifts for public benefit, for
  // worship, blood donation, other acts, rehabilitation.
  for (const char* row : {"11", "13", "15", "17", "19"}) {
    SCOPED_TRACE(row);
    TFrame_FormulFieldFormFMX* editor = OpenRow(row);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->l_Caption->text(), QStringLiteral("Podpola do poz. ") + row);
    EXPECT_TRUE(editor->isVisible());
    const QList<QLineEdit*> edits = editor->Area()->findChildren<QLineEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    for (QLineEdit* e : edits) {
      int bit = -1;
      TEditedField* sub = FieldOfControlName(m->FormulData(), e->objectName(), bit);
      ASSERT_NE(sub, nullptr) << e->objectName().toStdString();
      // Every part of a row can be typed into.
      EXPECT_FALSE(sub->NoEdit()) << e->objectName().toStdString();
      EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
    }
    ASSERT_FALSE(editor->TabChain().empty());
    EXPECT_EQ(QApplication::focusWidget(), editor->TabChain().front());
    ASSERT_TRUE(m->StopEdit());
  }
}

// Tab goes through a row's boxes and, past the last one, on to the next
// position; Shift+Tab from the first goes back to the one before the row.
TEST_F(FormulWindowSubFieldsTest, TabLeavesARowEditorForTheNextAndPreviousPosition) {
  ASSERT_NO_FATAL_FAILURE(OpenPITO());
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    QPointer<TFrame_FormulFieldFormFMX> editor = OpenRow("19");
    ASSERT_FALSE(editor.isNull());
    EXPECT_FALSE(m->Tabs);
    std::vector<QWidget*> stops;
    for (QWidget* c : editor->TabChain())
      if (c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) stops.push_back(c);
    ASSERT_GE(stops.size(), 2u);
    QWidget* edge = backwards ? stops.front() : stops.back();
    edge->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edge, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendPostedEvents();
    Drive();
    ASSERT_NE(m->Editor(), nullptr);
    EXPECT_NE(m->Editor()->Control(), editor.data());
    TEditedField* now = m->EditField();
    ASSERT_NE(now, nullptr);
    TEditedField* row = now->MainField() != nullptr ? now->MainField() : now;
    EXPECT_NE(row->Symbol(), QStringLiteral("19"));
    // Tab is the manager's again, unless the position reached has a frame
    // of its own.
    EXPECT_EQ(m->Tabs, qobject_cast<TFrame_FormulField*>(m->Editor()->Control()) == nullptr);
    ASSERT_TRUE(m->StopEdit());
  }
}

TEST_F(FormulWindowSubFieldsTest, AnAmountTypedIntoAPITORowEditorReachesItsSubField) {
  ASSERT_NO_FATAL_FAILURE(OpenPITO());
  // The rehabilitation row: medicines of January, the first box.
  TFrame_FormulFieldFormFMX* editor = OpenRow("19");
  ASSERT_NE(editor, nullptr);
  auto* first = qobject_cast<QLineEdit*>(editor->TabChain().front());
  ASSERT_NE(first, nullptr);
  int bit = -1;
  TEditedField* sub = FieldOfControlName(m->FormulData(), first->objectName(), bit);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), first);
  controls_test::TypeText(first, QStringLiteral("250"));
  EXPECT_EQ(first->text(), QStringLiteral("250"));
  QTest::keyClick(first, Qt::Key_Tab);
  Drive();
  TFormulField* field = TEditedFormulData::Unwrap(sub);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->AsCurrency(), Zl(250)) << first->objectName().toStdString();
}

// A text longer than its box shows from its beginning, as a person reads
// it: the organisation's name of PIT-37 123a showed its end.
TEST_F(FormulWindowSubFieldsTest, ALongTextInASubFieldBoxShowsItsBeginning) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  frame->show();
  QApplication::setActiveWindow(frame.get());
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  m = frame->FormulEditManager();
  ASSERT_NE(m, nullptr);
  const QString name = QStringLiteral(
      u"Fundacja Pomocy Dzieciom i Młodzieży Niepełnosprawnej „Żółty Promyk” imienia "
      u"Świętej Jadwigi Śląskiej w Łodzi");
  // The name typed into its box of position 123, as the user types it.
  const auto nameBox = [&]() -> QLineEdit* {
    TFrame_FormulFieldFormFMX* editor = OpenRow("123");
    if (editor == nullptr) return nullptr;
    Drive();
    for (QLineEdit* e : editor->Area()->findChildren<QLineEdit*>()) {
      int bit = -1;
      TEditedField* sub = FieldOfControlName(m->FormulData(), e->objectName(), bit);
      if (sub != nullptr && sub->DataType() == dt_Text) return e;
    }
    return nullptr;
  };
  QLineEdit* box = nameBox();
  ASSERT_NE(box, nullptr);
  box->setFocus(Qt::MouseFocusReason);
  controls_test::TypeText(box, name);
  ASSERT_TRUE(m->StopEdit());
  Drive();
  // Opened again, the name's first character stands at the box's left
  // edge.
  box = nameBox();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->text(), name);
  ASSERT_LT(box->width(), box->fontMetrics().horizontalAdvance(name));
  const QPoint left(box->contentsRect().left() + 6, box->height() / 2);
  EXPECT_EQ(box->cursorPositionAt(left), 0);
}

// A sub-field editor as the user meets it in a window of an ordinary size:
// the whole frame in view although its position stands near the window's
// bottom, every box of a usable width inside the frame, every caption whole
// (three lines for the long ones of PIT-28/A) and "Dalej >" over none of
// them.
TEST_F(FormulWindowSubFieldsTest, ASubFieldEditorShowsWholeInItsWindow) {
  TFormulData* pit28 = Load(QStringLiteral("P28_21.PXDEF"), false);
  TFormulData* annex = Load(QStringLiteral("P28A_18.PXDEF"), true);
  TFormulData* pit36 = Load(QStringLiteral("PIT36_26.PXDEF"), true);
  ASSERT_TRUE(pit28 && annex && pit36);
  frame->FormulCalcManager1().ConnectSubDataToMainData(annex, QStringLiteral("PIT28A_Z1"), pit28,
                                                       false);
  frame->resize(1000, 700);
  frame->show();
  QApplication::setActiveWindow(frame.get());
  const std::pair<TFormulData*, const char*> cases[] = {{pit36, "162"}, {annex, "10"}};
  for (const auto& [form, row] : cases) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(frame->GoFormulWindow(form));
    Drive();
    m = frame->FormulEditManager();
    ASSERT_NE(m, nullptr);
    QPointer<TFrame_FormulFieldFormFMX> editor = OpenRow(row);
    ASSERT_FALSE(editor.isNull());
    Drive();
    auto* view = qobject_cast<TFormulScrollBox*>(
        frame->TabControl->tabData(frame->TabControl->currentIndex()).value<QObject*>());
    ASSERT_NE(view, nullptr);
    const QRect shown(editor->mapTo(view->viewport(), QPoint(0, 0)), editor->size());
    EXPECT_TRUE(view->viewport()->rect().contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    const auto inFrame = [&](QWidget* w) {
      return QRect(w->mapTo(editor.data(), QPoint(0, 0)), w->size());
    };
    const QList<QLineEdit*> edits = editor->Area()->findChildren<QLineEdit*>();
    const QList<TFormulFieldFMXLabel*> labels =
        editor->Area()->findChildren<TFormulFieldFMXLabel*>();
    ASSERT_GE(edits.size(), 4);
    ASSERT_EQ(labels.size(), edits.size());
    const QRect next = inFrame(editor->b_Next);
    for (QLineEdit* e : edits) {
      const QRect r = inFrame(e);
      EXPECT_TRUE(editor->rect().contains(r)) << e->objectName().toStdString();
      EXPECT_GE(r.width(), 150) << e->objectName().toStdString();
      EXPECT_FALSE(r.intersects(next)) << e->objectName().toStdString();
    }
    for (TFormulFieldFMXLabel* l : labels) {
      const QRect r = inFrame(l);
      EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
      EXPECT_FALSE(r.intersects(next)) << l->text().toStdString();
      for (TFormulFieldFMXLabel* other : labels) {
        if (other == l) continue;
        EXPECT_FALSE(r.intersects(inFrame(other))) << l->text().toStdString();
      }
    }
    ASSERT_TRUE(m->StopEdit());
  }
}

}  // namespace
}  // namespace app::formul_window_test
