/*
 * Checks a table whose rows tie a button to a document symbol, an alias pattern, the buttons it
 * depends on, and optional count and print format fields. ItemByAlias goes from an alias to a row,
 * while EnabledButtons walks the rows and brings the buttons in line with what is checked. The
 * table works on the live widgets, so the tests change a button or field and then ask the table
 * again; a change of checked state reaches dependent buttons only after EnabledButtons is called.
 */
#include "app/windows/wizard/link_control.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

namespace app {
namespace {

class LinkControlTest : public ::testing::Test {
 protected:
  // Buttons must be checkable, since dependent rows are released by the checked state.
  QToolButton* Button(const char* name) {
    auto* b = new QToolButton(&panel);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(true);
    return b;
  }
  QSpinBox* Count(int max) {
    auto* e = new QSpinBox(&panel);
    e->setRange(1, max);
    return e;
  }
  // A page's panel: a child of a window, neither hidden nor disabled.
  QWidget window;
  // The panel belongs to the window, which deletes it together with the buttons and fields. The
  // table is declared last and so is destroyed first, while the widgets still exist.
  QWidget& panel = *new QWidget(&window);
  TLinkControl table;
};

TEST_F(LinkControlTest, AnAliasIsFoundExactlyByMainFormNumberOrByCopyNumber) {
  QToolButton* ret = Button("b_PIT37");
  QToolButton* cfc = Button("b_PITCFC");
  QToolButton* prz = Button("b_Prz");
  QToolButton* pito = Button("b_PITO36");
  TRLinkControl& main = table.Add(false, ret, "PIT37_25", "PIT37_25", {}, nullptr, nullptr, {}, {});
  TRLinkControl& transfer =
      table.Add(false, prz, "USP%s_%s", "USPW_CFC_M%N", {cfc}, nullptr, nullptr, {}, {});
  // The count field's maximum also limits the alias: with 20, "PITO_Z20" finds this row and
  // "PITO_Z21" finds none.
  TRLinkControl& annex =
      table.Add(false, pito, "PITO_23", "PITO_Z%n", {ret}, Count(20), nullptr, {}, {});
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("pit37_25")), &main);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("USPW_CFC_M2")), &transfer);
  // The unfilled pattern itself is accepted as well as a numbered alias.
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("USPW_CFC_M%N")), &transfer);
  // Before "_M%N" letter case counts, and a number must follow.
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("uspw_cfc_M2")), nullptr);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("USPW_CFC_MX")), nullptr);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("PITO_Z20")), &annex);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("PITO_Z21")), nullptr);
}

TEST_F(LinkControlTest, ACopyAliasPrefersARowWhoseButtonIsEnabled) {
  QToolButton* first = Button("b_PITB36");
  QToolButton* second = Button("b_PITB");
  TRLinkControl& a = table.Add(false, first, "PITB_16", "PITB_Z%n", {}, Count(50), nullptr, {}, {});
  TRLinkControl& b =
      table.Add(false, second, "PITB_16", "PITB_Z%n", {}, Count(50), nullptr, {}, {});
  first->setEnabled(false);
  // Both rows match "PITB_Z2", so the enabled state of their buttons decides between them.
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("PITB_Z2")), &b);
  second->setEnabled(false);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("PITB_Z2")), &b);  // the last one remembered
  first->setEnabled(true);
  EXPECT_EQ(table.ItemByAlias(QStringLiteral("PITB_Z2")), &a);
}

TEST_F(LinkControlTest, AReleaseSpreadsThroughThreeLevelsAndSwitchesRowsOff) {
  QToolButton* ret = Button("b_PIT36");
  QToolButton* lin = Button("b_PIT36L");
  QToolButton* pitb = Button("b_PITB36");
  QToolButton* pitz = Button("b_PITZ");
  table.Add(false, ret, "PIT36_26", "PIT36_26", {}, nullptr, nullptr, {}, {});
  table.Add(false, lin, "P36L_15", "P36L_15", {}, nullptr, nullptr, {}, {});
  table.Add(false, pitb, "PITB_16", "PITB_Z%n", {ret}, nullptr, nullptr, {lin}, {});
  // This makes a chain: b_PIT36 releases b_PITB36, which in turn releases b_PITZ.
  TRLinkControl& z = table.Add(false, pitz, "PITZ_7", "PITZ", {pitb}, nullptr, nullptr, {}, {lin});
  ret->setChecked(true);
  table.EnabledButtons();
  EXPECT_TRUE(pitb->isEnabled());
  // Being enabled is not enough to release the next level; b_PITB36 must also be checked.
  EXPECT_FALSE(pitz->isEnabled());
  pitb->setChecked(true);
  table.EnabledButtons();
  EXPECT_TRUE(pitz->isEnabled());
  pitz->setChecked(true);
  EXPECT_TRUE(z.Enabled());
  lin->setChecked(true);
  // One call has to settle the whole chain: b_PITB36 is disabled and unchecked, and b_PITZ loses
  // its release along with it.
  table.EnabledButtons();
  EXPECT_FALSE(pitb->isEnabled());
  EXPECT_FALSE(pitb->isChecked());
  EXPECT_FALSE(pitz->isEnabled());
  EXPECT_FALSE(pitz->isChecked());
  EXPECT_FALSE(z.Enabled());
}

TEST_F(LinkControlTest, AButtonOnAHiddenOrDisabledPanelIsNotActive) {
  QToolButton* b = Button("b_PIT37");
  b->setChecked(true);
  // The window is never shown, so Qt's isVisible would be false for this button; being active must
  // rest on something else.
  EXPECT_TRUE(IsActiveButton(b));
  b->hide();  // its own visibility does not count
  EXPECT_TRUE(IsActiveButton(b));
  panel.setEnabled(false);
  EXPECT_FALSE(IsActiveButton(b));
  panel.setEnabled(true);
  panel.hide();
  EXPECT_FALSE(IsActiveButton(b));
}

TEST_F(LinkControlTest, ThePrintFormatFillsTheSymbol) {
  auto* format = new QComboBox(&panel);
  format->addItems({QStringLiteral("1 odcinek"), QStringLiteral("1x2"), QStringLiteral("inny")});
  TRLinkControl& row =
      table.Add(false, Button("b_Prz"), "USP%s_%s", "USPW", {}, nullptr, format, {}, {});
  format->setCurrentIndex(0);
  // The chosen format supplies both placeholders of "USP%s_%s": "1 odcinek" gives 1 and 3, "1x2"
  // gives 5 and 3.
  EXPECT_EQ(row.FilledSymbol(), QStringLiteral("USP1_3"));
  format->setCurrentIndex(1);
  EXPECT_EQ(row.FilledSymbol(), QStringLiteral("USP5_3"));
  format->setCurrentIndex(2);
  // A format text that is not recognised gives an empty value.
  EXPECT_EQ(row.SymbolChar(), QString());
  // The reverse direction: the pair "1,3" selects the format that produces it, moving the combo
  // box from index 2 to 0.
  row.SetSymbolChar(QStringLiteral("1,3"));
  EXPECT_EQ(format->currentIndex(), 0);
  EXPECT_EQ(row.Count(), 1);  // no count field
}

}  // namespace
}  // namespace app
