// A PIT-36L made by the wizard with a PIT/B and a PIT/MIT: the real library
// counts the annexes attached, and the return shows the counts in its
// positions 146 (PIT/B) and 152 (PIT/MIT) as soon as the window has it.
#include <gtest/gtest.h>

#include <QToolButton>

#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

using TFlatRateAnnexCountsTest = TProgramRunTest;

TEST_F(TFlatRateAnnexCountsTest, ThePIT36LCountsItsPITBAndItsPITMIT) {
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  Drive(main);
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    for (const char* name : {"b_PIT36L", "b_PITB", "b_PITMIT_PIT36L"}) {
      QToolButton* b = w.Form_Podatnik->Button(QLatin1String(name));
      EXPECT_TRUE(b->isEnabled()) << name;
      b->click();
    }
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(Frame(main).Formuls().size(), 3u);
  Drive(main);
  TFormulData* pit = BySymbol(main, "P36L_15");
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(Text(pit, "146"), QStringLiteral("1"));  // one PIT/B
  EXPECT_EQ(Text(pit, "152"), QStringLiteral("1"));  // one PIT/MIT
}

}  // namespace
}  // namespace app::main_window_test
