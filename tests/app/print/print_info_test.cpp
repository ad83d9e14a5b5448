// The print job's progress window and the printer choice: open requests
// counted, texts kept as HTML with the break inside the centring, the stop
// button, and a choice refused without a selected printer.
#include "app/print/dialogs/print_info.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {
namespace {

TEST(PrintInfo, OpenRequestsAreCountedAndTheLastCloseFreesTheWindow) {
  TPrintInfo info;
  info.Open();
  ASSERT_NE(info.PrintInfoForm(), nullptr);
  EXPECT_EQ(info.PrintInfoForm()->windowTitle(), "Status wyduku");
  EXPECT_TRUE(info.PrintInfoForm()->isVisible());
  info.Open();
  info.Close();
  EXPECT_NE(info.PrintInfoForm(), nullptr) << "one request is still open";
  info.Close();
  EXPECT_EQ(info.PrintInfoForm(), nullptr);
}

TEST(PrintInfo, TextsAreKeptAsHtmlAndLostWithoutAWindow) {
  TPrintInfo info;
  info.AddText("przed");  // no window: lost
  EXPECT_TRUE(info.Bufor().isEmpty());
  info.SetAutoBR(true);
  info.SetCenter(true);
  info.Open();
  info.AddText("Strona 1");
  ASSERT_EQ(info.Bufor().size(), 1);
  EXPECT_EQ(info.Bufor()[0], "<center>Strona 1<br></center>");
  EXPECT_TRUE(info.PrintInfoForm()->HTMLInfo->toPlainText().contains("Strona 1"));
  info.SetCenter(false);
  info.AddText("Strona 2");
  EXPECT_EQ(info.Bufor()[1], "Strona 2<br>");
  // Closed and opened again: the old texts come back until cleared.
  info.Close();
  info.Open();
  EXPECT_TRUE(info.PrintInfoForm()->HTMLInfo->toPlainText().contains("Strona 2"));
  info.Clear();
  EXPECT_TRUE(info.Bufor().isEmpty());
  info.Close();
}

TEST(PrintInfo, TheStopButtonRaisesOnBreak) {
  TPrintInfo info;
  int breaks = 0;
  info.OnBreak = [&](TPrintInfo& sender) {
    EXPECT_EQ(&sender, &info);
    ++breaks;
  };
  info.Open();
  EXPECT_EQ(info.PrintInfoForm()->BtnStop->text(), "Przerwij");
  info.PrintInfoForm()->BtnStop->click();
  EXPECT_EQ(breaks, 1);
  info.Close();
}

TEST(PrinterSelect, WithoutASelectionTheChoiceIsRefused) {
  TScopedScriptedDialogs dialogs;
  QString name = "-";
  dialogs->AnswerDialog([](QDialog& d) {
    auto& dialog = dynamic_cast<TPrinterSelectDialog&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Wybór drukarki");
    dialog.c_PrinterList->setCurrentIndex(-1);
    dialog.SelectClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(ExecutePrinterSelectDialog(name));
  EXPECT_EQ(name, "-");
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text, "Proszę wybrać drukarkę.");
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, "UWAGA !");
}

}  // namespace
}  // namespace app
