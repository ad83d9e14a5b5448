// "Wklej dane": the chosen lines, the first field of a paste without field
// numbers and the e-filing data choice.
#include "app/controls/dialogs/paste_data_dialog.h"

#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class PasteDataDialogTest : public ControlsTest {
 protected:
  TForm_PasteData dialog_;
};

TEST_F(PasteDataDialogTest, TheSelectedLinesComeBackInListOrder) {
  dialog_.SetText(Q("P_1=\"1234563218\"\r\nP_7=\"Kowalski\"\r\nP_8=\"Jan\"\r\n"));
  ASSERT_EQ(dialog_.lb_Text->count(), 3);
  EXPECT_EQ(dialog_.Text(), QString());
  dialog_.lb_Text->item(2)->setSelected(true);
  dialog_.lb_Text->item(0)->setSelected(true);
  EXPECT_EQ(dialog_.Text(), Q("P_1=\"1234563218\"\r\nP_8=\"Jan\"\r\n"));
  dialog_.b_SelAll->click();
  EXPECT_EQ(dialog_.lb_Text->selectedItems().size(), 3);
}

TEST_F(PasteDataDialogTest, TheEFilingChoiceNeedsAStatusLine) {
  dialog_.SetText(Q("EDEKLARACJE_STATUS=\"200\"\nP_1=\"1\""));
  EXPECT_TRUE(dialog_.cEDeklaracje->isEnabled());
  dialog_.cEDeklaracje->setChecked(true);
  dialog_.SetText(Q("P_1=\"1\"\nEDEKLARACJE_STATUS"));  // a name without "=" is no status
  EXPECT_FALSE(dialog_.cEDeklaracje->isEnabled());
  EXPECT_FALSE(dialog_.cEDeklaracje->isChecked());
}

TEST_F(PasteDataDialogTest, TheFirstFieldIsChosenOnlyWithoutFieldNumbers) {
  dialog_.SetFieldList(Q("P_1\nP_7\nP_8"));
  EXPECT_FALSE(dialog_.lb_Field->isEnabled());
  EXPECT_FALSE(dialog_.l_Field->isEnabled());
  dialog_.SetSelField(Q("p_7"));
  EXPECT_EQ(dialog_.SelField(), Q("P_7"));
  dialog_.SetSelField(Q("P_99"));
  EXPECT_EQ(dialog_.SelField(), QString());
  dialog_.SetNoNum(true);
  EXPECT_TRUE(dialog_.NoNum());
  EXPECT_TRUE(dialog_.lb_Field->isEnabled());
  dialog_.c_NoNumFields->click();
  EXPECT_FALSE(dialog_.NoNum());
  EXPECT_FALSE(dialog_.l_Field->isEnabled());
}

TEST_F(PasteDataDialogTest, PastingNothingKeepsTheDialogOpenAfterTheMessage) {
  dialog_.SetText(Q("P_1=\"1\""));
  int result = -1;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& paste = dynamic_cast<TForm_PasteData&>(d);
    paste.OKBtn->click();
    EXPECT_EQ(paste.result(), 0);
    EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
    paste.lb_Text->item(0)->setSelected(true);
    paste.OKBtn->click();
    result = paste.result();
    return result;
  });
  EXPECT_EQ(DialogService().ExecDialog(dialog_), QDialog::Accepted);
  EXPECT_EQ(result, int(QDialog::Accepted));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Nie zaznaczono tekstu do wklejenia"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Wklej dane ..."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(dialog_.windowTitle(), Q("Wklej dane"));
}

}  // namespace
}  // namespace app::controls_test
