// The options pages: the defaults their start-up routines register, each
// page written into the store by reading its "OnUse" and read back, and the
// pages' own rules.
#include "app/controls/options/options_pages.h"

#include <QFontDialog>
#include <QInputDialog>
#include <QTabWidget>

#include "app/controls/autocomplete/dict_store.h"
#include "app/controls/choosers/scale_chooser.h"
#include "app/controls/options/dict_params_frame.h"
#include "app/controls/options/doc_params_frame.h"
#include "app/controls/options/graph_params_frame.h"
#include "app/controls/options/option_keys.h"
#include "app/controls/options/scale_params_frame.h"
#include "app/controls/options/universal_params_frame.h"
#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/windows/show_hint.h"
#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class OptionsPagesTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ClearParamsFrameClasses();
    RegisterUniversalParamsPage();
    RegisterGraphParamsPage();
    RegisterScaleParamsPage();
    RegisterDictParamsPage();
    RegisterDocParamsPage();
  }
  void TearDown() override {
    ClearParamsFrameClasses();
    SetOpenDocumentsProvider({});
    SetApplicationShowHint(true);
    ControlsTest::TearDown();
  }
  TApliParams& P() { return *GetApliParams(); }
};

// An options dialog as far as the pages need one.
class FakeOptionsDialog : public QWidget, public TParamsPageHost {
 public:
  FakeOptionsDialog() : tabs(new QTabWidget(this)) {}
  void AddPage(QWidget* frame, const QString& caption) override { tabs->addTab(frame, caption); }
  void ApplyPages() override {
    ++applied;
    for (int i = 0; i < tabs->count(); ++i) UseParamsFrame(tabs->widget(i));
  }
  QTabWidget* tabs;
  int applied = 0;
};

TEST_F(OptionsPagesTest, AFreshStoreGivesTheRegisteredDefaults) {
  EXPECT_TRUE(VariantToBool(P().GetParam(Q("ShowHint"))));
  for (const char* n : {"", "2"}) {
    EXPECT_EQ(P().GetParam(Q("FontName") + Q(n)).toString(), Q("MS Sans Serif"));
    EXPECT_EQ(VariantToInt(P().GetParam(Q("FontSize") + Q(n))), 8);
    EXPECT_EQ(VariantToInt(P().GetParam(Q("FontStyle") + Q(n)), -1), 0);
  }
  EXPECT_EQ(P().GetParam(Q("FontNameDoc")).toString(), Q("Arial"));
  EXPECT_EQ(VariantToInt(P().GetParam(Q("AutoSaveCount"))), 3);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("AspectRatio"))), 100);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("AspectRatioPrinter"))), 100);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("ScaleStep"))), 15);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("AALevel"))), 1);
  EXPECT_TRUE(VariantToBool(P().GetParam(Q("Info1Proc"))));
  EXPECT_FALSE(VariantToBool(P().GetParam(Q("FontDoc")), true));
  // Keys without a default read empty until the page is saved.
  for (const char* key : {"ScaleDefs", "BeginScaleId", "BeginScale", "BeginDocScaleId",
                          "BeginDocScale", "UpperCaseDoc", "FontColorDoc"})
    EXPECT_TRUE(P().GetParam(Q(key)).toString().isEmpty()) << key;

  std::vector<QString> names;
  for (const TParamsFrameClass& c : ParamsFrameClasses()) names.push_back(c.ClassName);
  EXPECT_EQ(names, (std::vector<QString>{Q("TFrame_UniversalParams"), Q("TFrame_GraphParams"),
                                         Q("TFrame_ScaleParams"), Q("TFrame_DictParams"),
                                         Q("TFrame_DocParams")}));
  RegisterGraphParamsPage();  // a second run keeps one page of the class
  EXPECT_EQ(ParamsFrameClasses().size(), 5u);
}

TEST_F(OptionsPagesTest, OnUseWritesThePageAndTheSavedStoreReadsItBackWithItsDefaults) {
  FakeOptionsDialog dialog;
  for (const TParamsFrameClass& c : ParamsFrameClasses()) c.Create(&dialog);
  ASSERT_EQ(dialog.tabs->count(), 5);
  EXPECT_EQ(dialog.tabs->tabText(0), Q("Ogólne"));
  EXPECT_EQ(dialog.tabs->tabText(4), Q("Dokumenty"));
  auto* general = qobject_cast<TFrame_UniversalParams*>(dialog.tabs->widget(0));
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(general->c_ShowHint->isChecked());
  EXPECT_EQ(general->c_Fonts2->text(), Q("MS Sans Serif"));
  EXPECT_EQ(general->l_FontsSize->text(), Q("8"));
  EXPECT_FALSE(UseParamsFrame(general));  // nothing changed by the user
  general->c_ShowHint->click();
  general->b_FontsI2->setChecked(true);
  EXPECT_TRUE(UseParamsFrame(general));
  EXPECT_FALSE(ApplicationShowHint());
  EXPECT_EQ(VariantToStoreText(P().GetParam(Q("ShowHint"))), Q("False"));
  EXPECT_EQ(VariantToInt(P().GetParam(Q("FontStyle2"))), 2);
  P().Save();

  TApliParams reloaded;
  reloaded.SetKeyName(P().KeyName());
  reloaded.SetProductName(P().ProductName());
  reloaded.Load();
  RegisterUniversalParamsPage(&reloaded);
  EXPECT_FALSE(VariantToBool(reloaded.GetParam(Q("ShowHint")), true));
  EXPECT_EQ(VariantToInt(reloaded.GetParam(Q("FontStyle2"))), 2);
  EXPECT_EQ(reloaded.GetParam(Q("FontName")).toString(), Q("MS Sans Serif"));
  TFrame_UniversalParams again(nullptr, &reloaded);
  EXPECT_FALSE(again.c_ShowHint->isChecked());
  EXPECT_TRUE(again.b_FontsI2->isChecked());
  EXPECT_FALSE(again.b_FontsB2->isChecked());
}

TEST_F(OptionsPagesTest, PressingABoldButtonAppliesEveryPageOfTheDialogAtOnce) {
  FakeOptionsDialog dialog;
  for (const TParamsFrameClass& c : ParamsFrameClasses()) c.Create(&dialog);
  auto* general = qobject_cast<TFrame_UniversalParams*>(dialog.tabs->widget(0));
  general->b_FontsB->click();
  EXPECT_EQ(dialog.applied, 1);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("FontStyle"))), 1);
  // The graphics page was applied too: its level is now stored.
  EXPECT_EQ(P().GetParam(Q("AALevel")).toString(), Q("1"));
}

TEST_F(OptionsPagesTest, TheFontDialogSetsTheFontWithinTheOfferedSizes) {
  TFrame_UniversalParams page;
  dialogs_->AnswerDialog([](QDialog& d) {
    QFont font(Q("DejaVu Sans"));
    font.setPointSize(20);
    font.setBold(true);
    dynamic_cast<QFontDialog&>(d).setCurrentFont(font);
    return int(QDialog::Accepted);
  });
  page.c_Fonts2Button->click();
  EXPECT_EQ(page.l_FontsSize2->text(), Q("12"));
  EXPECT_TRUE(page.b_FontsB2->isChecked());
  EXPECT_FALSE(page.c_Fonts2->text().isEmpty());
  EXPECT_EQ(page.l_FontsSize->text(), Q("8"));  // the other set is untouched
}

TEST_F(OptionsPagesTest, GraphicsLevelOutsideTheTrackBarIsIgnored) {
  P().SetParam(Q("AALevel"), 3);
  P().SetParam(Q("AALevelPrint"), 1);
  TFrame_GraphParams page;
  EXPECT_EQ(page.tb_AliasLevel->value(), 3);
  EXPECT_TRUE(page.c_AliasPrint->isChecked());
  EXPECT_TRUE(page.c_AliasPrint->isHidden());
  P().SetParam(Q("AALevel"), 9);
  TFrame_GraphParams refused;
  EXPECT_EQ(refused.tb_AliasLevel->value(), 0);
  EXPECT_TRUE(refused.OnUse());
  EXPECT_EQ(P().GetParam(Q("AALevel")).toString(), Q("0"));
}

TEST_F(OptionsPagesTest, ScaleValuesAreClampedWhenApplied) {
  struct Case {
    int stored;
    double applied;
  };
  for (const Case c : {Case{5, 10}, Case{2000, 1000}, Case{0, 100}, Case{250, 250}}) {
    P().SetParam(Q("BeginScale"), c.stored);
    P().SetParam(Q("BeginDocScale"), c.stored);
    TFrame_ScaleParams page;
    EXPECT_FALSE(page.OnUse());  // the list was not changed
    EXPECT_DOUBLE_EQ(page.bs_eOther->Value(), c.applied) << c.stored;
    EXPECT_DOUBLE_EQ(VariantToDouble(P().GetParam(Q("BeginScale"))), c.applied) << c.stored;
    EXPECT_DOUBLE_EQ(VariantToDouble(P().GetParam(Q("BeginDocScale"))), c.applied) << c.stored;
  }
  EXPECT_TRUE(P().GetParam(Q("ScaleDefs")).toString().isEmpty());
}

TEST_F(OptionsPagesTest, ScaleListShowsTheLocaleSeparatorAndAddsNewValues) {
  TFrame_ScaleParams fresh;
  ASSERT_EQ(fresh.l_Scale->count(), 8);
  EXPECT_EQ(fresh.l_Scale->item(3)->text(), Q("125"));

  P().SetParam(Q("ScaleDefs"), Q("50,12.5,100"));
  TFrame_ScaleParams page;
  ASSERT_EQ(page.l_Scale->count(), 3);
  EXPECT_EQ(page.l_Scale->item(1)->text(), Q("12,5"));
  auto answer = [this](double value) {
    dialogs_->AnswerDialog([value](QDialog& d) {
      dynamic_cast<TForm_Scale&>(d).SetScale(value);
      return int(QDialog::Accepted);
    });
  };
  answer(37.5);
  page.b_Add->click();
  answer(100);  // already listed: selected, not added again
  page.b_Add->click();
  ASSERT_EQ(page.l_Scale->count(), 4);
  EXPECT_EQ(page.l_Scale->item(3)->text(), Q("37,5"));
  EXPECT_EQ(page.l_Scale->currentRow(), 2);
  page.b_Up->click();
  EXPECT_EQ(page.l_Scale->item(1)->text(), Q("100"));
  EXPECT_TRUE(page.OnUse());
  EXPECT_EQ(P().GetParam(Q("ScaleDefs")).toString(), Q("50,100,\"12,5\",\"37,5\""));
  TFrame_ScaleParams reread;
  EXPECT_EQ(reread.l_Scale->item(2)->text(), Q("12,5"));
}

TEST_F(OptionsPagesTest, DeletingWithNothingSelectedOnlyShowsTheMessage) {
  TFrame_ScaleParams page;
  page.l_Scale->clearSelection();
  page.l_Scale->setCurrentRow(-1);
  page.b_Delete->click();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Wskaż w spisie skalę do usunięcia !"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
  EXPECT_EQ(page.l_Scale->count(), 8);
  page.l_Scale->setCurrentRow(7);
  page.b_Delete->click();
  EXPECT_EQ(page.l_Scale->count(), 7);
  EXPECT_TRUE(page.OnUse());
}

TEST_F(OptionsPagesTest, ScaleRadioButtonsEnableTheirControlsAndAreStored) {
  P().SetParam(Q("BeginDocScaleId"), 2);
  P().SetParam(Q("BeginScaleId"), 1);
  TFrame_ScaleParams page;
  EXPECT_TRUE(page.sd_LastUse->isChecked());
  EXPECT_TRUE(page.p_BeginScale->isEnabled());
  EXPECT_TRUE(page.bs_eOther->isEnabled());
  EXPECT_FALSE(page.sd_eOther->isEnabled());
  page.sd_other->click();
  EXPECT_FALSE(page.p_BeginScale->isEnabled());
  EXPECT_TRUE(page.sd_eOther->isEnabled());
  page.OnUse();
  EXPECT_EQ(VariantToInt(P().GetParam(Q("BeginDocScaleId"))), 1);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("BeginScaleId"))), 1);
}

TEST_F(OptionsPagesTest, DictionaryEnablingRulesAndWords) {
  DictIni().WriteString(Q("imie1"), Q("Anna"), QString());
  DictIni().WriteString(Q("KeyLock"), Q("imie1"), Q("1"));
  SaveAutoCompleteDict();  // the page loads the dictionary from the settings
  TFrame_DictParams page;
  EXPECT_EQ(page.cbSymbole->count(), 25);
  EXPECT_EQ(page.cbSymbole->itemText(24), Q("Kraj"));
  EXPECT_EQ(page.lbSlowa->count(), 0);
  page.cbSymbole->setCurrentIndex(1);
  EXPECT_EQ(page.DictName(), Q("imie1"));
  ASSERT_EQ(page.lbSlowa->count(), 1);
  EXPECT_TRUE(page.c_KeyLock->isChecked());
  page.c_KeyLock->click();
  EXPECT_TRUE(DictIni().ReadString(Q("KeyLock"), Q("imie1"), Q("brak")) == Q("brak"));

  EXPECT_TRUE(page.c_AutoDict->isChecked());
  EXPECT_TRUE(page.c_AutoFill->isEnabled());
  page.c_AutoDict->click();
  EXPECT_FALSE(page.c_AutoFill->isEnabled());
  EXPECT_FALSE(page.c_AutoSave->isEnabled());
  EXPECT_FALSE(page.e_CharCount->isEnabled());

  QString caption;
  dialogs_->AnswerDialog([&](QDialog& d) {
    caption = d.windowTitle();
    dynamic_cast<QInputDialog&>(d).setTextValue(Q("Zofia"));
    return int(QDialog::Accepted);
  });
  page.b_Add->click();
  EXPECT_EQ(caption, Q("Dodawanie tekstu dla \"Imiona\""));
  EXPECT_EQ(DictIni().ReadSection(Q("imie1")), (QStringList{Q("Anna"), Q("Zofia")}));
  page.lbSlowa->setCurrentRow(1);
  page.b_Delete->click();
  EXPECT_EQ(page.lbSlowa->currentRow(), 0);  // the last went: the previous is selected
  EXPECT_TRUE(page.OnUse());
  EXPECT_FALSE(AutoDictEnabled());
  EXPECT_EQ(VariantToStoreText(P().GetParam(Q("AutoDict"))), Q("False"));
  EXPECT_EQ(P().GetValues(Q("Dict"), Q("1")).toString(), DictToCommaText());
  EXPECT_TRUE(P().GetValues(Q("Dict"), Q("1")).toString().contains(Q("Anna")));
  EXPECT_FALSE(P().GetValues(Q("Dict"), Q("1")).toString().contains(Q("Zofia")));
}

class FakeDocument : public TDocumentFontTarget {
 public:
  explicit FakeDocument(TDocumentFont f) : font(std::move(f)) {}
  TDocumentFont DocumentFont() const override { return font; }
  void SetDocumentFont(const TDocumentFont& f) override {
    font = f;
    ++changed;
  }
  TDocumentFont font;
  int changed = 0;
};

TEST_F(OptionsPagesTest, ApplyingTheDocumentsPageUpdatesOpenDocumentsUnlessKeptPerPattern) {
  FakeDocument follows({Q("Arial"), 0, 0, true, false});
  FakeDocument ownFont({Q("Courier"), 1, 0, false, false});
  FakeDocument ownAll({Q("Courier"), 1, 255, false, true});
  SetOpenDocumentsProvider([&] {
    return std::vector<TDocumentFontTarget*>{&follows, &ownFont, &ownAll};
  });
  TFrame_DocParams page;
  EXPECT_TRUE(page.c_UpperCaseDef->isChecked());
  EXPECT_FALSE(page.r_Black->isChecked());
  EXPECT_FALSE(page.r_Blue->isChecked());
  page.c_FontsDocDoc->click();
  page.r_Blue->click();
  page.b_FontsBDoc->click();
  EXPECT_TRUE(page.OnUse());
  EXPECT_EQ(follows.changed + ownFont.changed + ownAll.changed, 0);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("FontColorDoc"))), kFontColorBlue);
  EXPECT_EQ(VariantToInt(P().GetParam(Q("FontStyleDoc"))), 1);

  page.c_FontsDocDoc->click();
  page.OnUse();
  EXPECT_EQ(follows.changed, 1);
  EXPECT_EQ(follows.font.color, kFontColorBlue);
  EXPECT_EQ(follows.font.style, 1);
  EXPECT_EQ(ownFont.changed, 1);  // takes the colour, keeps its font
  EXPECT_EQ(ownFont.font.name, Q("Courier"));
  EXPECT_EQ(ownFont.font.color, kFontColorBlue);
  EXPECT_EQ(ownAll.changed, 0);
  TFrame_DocParams reread;
  EXPECT_TRUE(reread.r_Blue->isChecked());
  EXPECT_FALSE(reread.c_FontsDocDoc->isChecked());
}

}  // namespace
}  // namespace app::controls_test
