// The document-properties dialog filled from a form and written back, and
// the program-options dialog: its pages in registration order, "Zastosuj"
// writing and saving them, the page asked for and the stored tab.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/controls/options/options_pages.h"
#include "app/controls/options/universal_params_frame.h"
#include "app/document/data/formul_data.h"
#include "app/document/elements/form_labels.h"
#include "app/framework/controls/font_combo_box.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/windows/document/dialogs/apli_params_dialog.h"
#include "app/windows/document/dialogs/font_doc_dialog.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

// Checks the two document dialogs against the state they edit: a TFormulData for the properties
// dialog and the global parameter store for the options dialog. The set-up registers five option
// pages, and the order of registration fixes the tab indexes used throughout. Tests change the
// controls, call the OK handler directly and then read the form or the store. Page classes and the
// strikeout switch are global, so TearDown clears the first and restores the second.
class DocumentDialogsTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The list of page classes is global. Clearing it before registering keeps pages left from
    // elsewhere from shifting the tab indexes.
    ClearParamsFrameClasses();
    RegisterUniversalParamsPage();
    RegisterGraphParamsPage();
    RegisterScaleParamsPage();
    RegisterDictParamsPage();
    RegisterDocParamsPage();
    // StrikeoutNoScreen() gives a reference to a global flag; the tests assign through it, so its
    // value is kept for TearDown.
    savedNoScreen = StrikeoutNoScreen();
  }
  void TearDown() override {
    StrikeoutNoScreen() = savedNoScreen;
    ClearParamsFrameClasses();
    ControlsTest::TearDown();
  }
  TApliParams& P() { return *GetApliParams(); }
  bool savedNoScreen = false;
};

TEST_F(DocumentDialogsTest, PropertiesFollowTheFormAndAcceptWritesThemBack) {
  TFormulData form;
  form.SetUpperCaseDoc(true);
  form.SetStrikeOutDoc(sof_ByNullAndChar);
  form.SetStrikeOutTypeDoc(sot_HorzLine);
  form.SetFontStyleDoc(2);  // italic
  form.SetFontDocDefault(false);
  form.SetFontColorDoc(TForm_FontDoc::kBlack);
  form.SetFontColorDocSelect(true);
  // The opposite of what the test leaves at the end, so both reading the flag into the box and
  // writing it back are seen.
  StrikeoutNoScreen() = true;
  TForm_FontDoc d;
  d.SetFormulData(&form);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Właściwości dokumentu"));
  EXPECT_TRUE(d.c_UpperCase->isChecked());
  EXPECT_TRUE(d.c_StrikeOutDoc->isChecked());
  EXPECT_TRUE(d.c_Line->isChecked());
  EXPECT_TRUE(d.b_FontsIDoc->isChecked());
  EXPECT_FALSE(d.b_FontsBDoc->isChecked());
  EXPECT_TRUE(d.c_StrikeOutNoScreen->isChecked());
  EXPECT_EQ(d.ColorItem(), TForm_FontDoc::ci_Black);
  EXPECT_TRUE(d.e_FontsDoc->isEnabled());

  d.c_StrikeOutDoc->setChecked(false);  // never "no crossing-out" at all
  d.c_Cross->setChecked(true);
  d.b_FontsBDoc->setChecked(true);
  d.c_StrikeOutNoScreen->setChecked(false);
  d.BitBtn1Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The form began with sof_ByNullAndChar; clearing the box drops to crossing out by characters
  // and does not switch it off.
  EXPECT_EQ(form.StrikeOutDoc(), sof_ByChar);
  EXPECT_EQ(form.StrikeOutTypeDoc(), sot_Cross);
  EXPECT_EQ(form.FontStyleDoc(), 3);  // bold 1 + italic 2
  EXPECT_TRUE(form.FontColorDocSelect());
  EXPECT_EQ(form.FontColorDoc(), TForm_FontDoc::kBlack);
  EXPECT_FALSE(StrikeoutNoScreen());
  // The default passed is true, so false can come only from a value that was really stored.
  EXPECT_FALSE(VariantToBool(P().GetParam(QStringLiteral("StrikeoutNoScreen")), true));
}

TEST_F(DocumentDialogsTest, AnUnnamedColourLeavesTheChoiceAndDefaultFontLocksTheFontControls) {
  // These two parameters are the program's defaults; the dialog falls back on them when the form
  // has no font or colour of its own.
  P().SetParam(QStringLiteral("FontColorDoc"), 0x123456);
  P().SetParam(QStringLiteral("FontStyleDoc"), 1);
  TFormulData form;
  form.SetFontColorDoc(0x00FF00);  // green: neither black nor blue
  form.SetFontColorDocSelect(true);
  form.SetFontDocDefault(false);
  TForm_FontDoc d;
  d.SetFormulData(&form);
  EXPECT_EQ(d.ColorItem(), TForm_FontDoc::ci_Default);
  // The form starts with the default font off, so one click turns it on. click() also raises the
  // clicked signal, which setChecked() does not.
  d.c_FontDefault->click();
  EXPECT_FALSE(d.e_FontsDoc->isEnabled());
  EXPECT_FALSE(d.b_FontsBDoc->isEnabled());
  EXPECT_FALSE(d.b_FontsIDoc->isEnabled());
  EXPECT_TRUE(d.b_FontsBDoc->isChecked());  // the default style: bold
  d.BitBtn1Click();
  // The selected item's colour: the default one, not chosen by the form.
  EXPECT_FALSE(form.FontColorDocSelect());
  // The green the form came with is replaced by the default colour, because the item left selected
  // was the default one.
  EXPECT_EQ(form.FontColorDoc(), 0x123456u);
  EXPECT_TRUE(form.FontDocDefault());
}

TEST_F(DocumentDialogsTest, TheOptionsDialogAppliesSavesAndRemembersItsTab) {
  // Counted outside the block, so it can still be read after the dialog is gone.
  int used = 0;
  {
    TForm_ApliParams d;
    // The running dialog registers itself, and its destruction at the end of the block clears
    // Instance() again.
    EXPECT_EQ(TForm_ApliParams::Instance(), &d);
    ASSERT_EQ(d.PageControl->count(), 5);
    ASSERT_EQ(d.FrameList().size(), 5u);
    EXPECT_EQ(d.PageControl->tabText(0), QStringLiteral("Ogólne"));
    EXPECT_EQ(d.PageControl->tabText(4), QStringLiteral("Dokumenty"));
    // Pages are asked for by class name; the scale page was registered third, so it has index 2.
    d.SelectPage(QStringLiteral("TFrame_ScaleParams"));
    EXPECT_EQ(d.PageControl->currentIndex(), 2);
    auto* general = qobject_cast<TFrame_UniversalParams*>(d.PageControl->widget(0));
    ASSERT_NE(general, nullptr);
    general->c_ShowHint->click();
    // The callback is given the dialog as sender and must run once for a single OK.
    d.SetOnUse([&](QObject* sender) {
      EXPECT_EQ(sender, &d);
      ++used;
    });
    d.b_OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(TForm_ApliParams::Instance(), nullptr);
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(VariantToBool(P().GetParam(QStringLiteral("ShowHint")), true));
  // The store was saved: a fresh one reads the change.
  TApliParams reloaded;
  // Key name and product name locate the store, so the fresh object needs both before Load() can
  // find what the dialog saved.
  reloaded.SetKeyName(P().KeyName());
  reloaded.SetProductName(P().ProductName());
  reloaded.Load();
  EXPECT_FALSE(VariantToBool(reloaded.GetParam(QStringLiteral("ShowHint")), true));

  // The tab shown last comes back; a page class there is none of keeps it.
  TForm_ApliParams again;
  EXPECT_EQ(again.PageControl->currentIndex(), 2);
  again.SelectPage(QStringLiteral("TFrame_NoSuchParams"));
  EXPECT_EQ(again.PageControl->currentIndex(), 2);
}

TEST_F(DocumentDialogsTest, ShowApliParamsWaitsAndAnswersOk) {
  // The scripted handler runs in place of the user and its return value becomes the dialog's
  // result. Rejected makes ShowApliParams return false.
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& params = dynamic_cast<TForm_ApliParams&>(d);
    EXPECT_EQ(params.PageControl->currentIndex(), 4);
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(ShowApliParams(QStringLiteral("TFrame_DocParams"), {}));
  dialogs_->AnswerDialog([](QDialog& d) {
    // The OK handler sets the result itself, so the handler passes on d.result() and does not
    // choose a value.
    dynamic_cast<TForm_ApliParams&>(d).b_OKClick();
    return d.result();
  });
  EXPECT_TRUE(ShowApliParams(QStringLiteral("TFrame_UniversalParams"), {}));
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 2u);
  EXPECT_EQ(TForm_ApliParams::Instance(), nullptr);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(DocumentDialogsTest, TheOptionsDialogsPagesGetTheirHelpContexts) {
  TForm_ApliParams d;
  THelpMan help;
  // The help manager is told which window is active before the contexts of the page widgets are
  // read.
  help.ActiveFormChange(&d);
  struct Page {
    const char* frameClass;
    int context;
  };
  const Page pages[] = {
      {"TFrame_UniversalParams", 1026}, {"TFrame_GraphParams", 1024}, {"TFrame_ScaleParams", 1025},
      {"TFrame_DictParams", 1022},      {"TFrame_DocParams", 1042},
  };
  // Checked as fatal, since the loop uses one index for both lists.
  ASSERT_EQ(d.FrameList().size(), std::size(pages));
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    QWidget* frame = d.FrameList()[i];
    // Qt's class names carry the namespace, so "TFrame_DictParams" is looked up as
    // "app::TFrame_DictParams".
    EXPECT_TRUE(frame->inherits((std::string("app::") + pages[i].frameClass).c_str()))
        << pages[i].frameClass;
    EXPECT_EQ(HelpContext(frame), pages[i].context) << pages[i].frameClass;
  }
  QWidget* upper = d.FrameList()[4]->findChild<QWidget*>(QStringLiteral("c_UpperCaseDef"));
  ASSERT_NE(upper, nullptr);
  // A control may have a context of its own: this box gives 1041 while the page around it gives
  // 1042.
  EXPECT_EQ(HelpContext(upper), 1041);
}

}  // namespace
}  // namespace app
