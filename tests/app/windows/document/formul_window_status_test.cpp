// The document window's captions and tabs: equal captions numbered in set
// order, the status line of a main form and of an attachment, the captions
// a user gave a form kept in its text, and the tabs ordered so that each
// main form is followed by its attachments in the order of its alias
// table, an order the refresh of the tab captions keeps.
#include <QStatusBar>

#include "app/document/lists/error_list.h"
#include "formul_window_fixture.h"
#include "support/qt_text.h"

namespace app {
namespace formul_window_test {

using app::testing::Q;

class FormulWindowStatusTest : public FormulWindowTest {
 protected:
  // A PIT-37 with two PIT/O attached under the copies 1 and 2, loaded with
  // the PIT/O first.
  void TwoPitO() {
    pito1 = Load(Q("PITO_23.PXDEF"), false);
    pit = Load(Q("PIT37_25.PXDEF"), true);
    pito2 = Load(Q("PITO_23.PXDEF"), true);
    ASSERT_TRUE(pit && pito1 && pito2);
    TFormulCalcManager& m = frame->FormulCalcManager1();
    m.ConnectSubDataToMainData(pito1, Q("PITO_Z1"), pit, false);
    m.ConnectSubDataToMainData(pito2, Q("PITO_Z2"), pit, false);
  }
  TFormulData* pit = nullptr;
  TFormulData* pito1 = nullptr;
  TFormulData* pito2 = nullptr;
};

TEST_F(FormulWindowStatusTest, TwoAttachmentsOfOneCaptionAreNumberedInSetOrder) {
  TwoPitO();
  const QString shortCaption = pito1->GetShortCaption(false);
  ASSERT_EQ(pito2->GetShortCaption(false), shortCaption);
  frame->UpdateStatus(true);
  // The return's caption occurs once and stays as it is.
  EXPECT_EQ(pit->UserShortCaption(), pit->GetShortCaption(false));
  EXPECT_EQ(pito1->UserShortCaption(), Q("[1] ") + shortCaption);
  EXPECT_EQ(pito2->UserShortCaption(), Q("[2] ") + shortCaption);
  EXPECT_EQ(pito1->UserCaption(), Q("[1] ") + pito1->GetCaption(false));
  EXPECT_EQ(pito2->UserCaption(), Q("[2] ") + pito2->GetCaption(false));
  // Asked again, the numbers do not pile up; without numbering none.
  frame->UpdateStatus(true);
  EXPECT_EQ(pito2->UserShortCaption(), Q("[2] ") + shortCaption);
  frame->UpdateStatus(false);
  EXPECT_EQ(pito1->UserShortCaption(), shortCaption);
  EXPECT_EQ(pito2->UserShortCaption(), shortCaption);
  // The tabs show the numbered captions once the window refreshes.
  frame->RefreshControls();
  Drive();
  QStringList tabs;
  for (int i = 0; i < frame->TabControl->count(); ++i) tabs << frame->TabControl->tabText(i);
  EXPECT_TRUE(tabs.contains(Q("[1] ") + shortCaption)) << tabs.join(u'|').toStdString();
  EXPECT_TRUE(tabs.contains(Q("[2] ") + shortCaption)) << tabs.join(u'|').toStdString();
}

TEST_F(FormulWindowStatusTest, TheStatusLineNamesTheMainFormsOfAnAttachment) {
  TwoPitO();
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  EXPECT_EQ(frame->StatusBar->currentMessage(), pit->GetCaption(true));
  ASSERT_TRUE(frame->GoFormulWindow(pito2));
  EXPECT_EQ(frame->StatusBar->currentMessage(),
            pito2->GetCaption(true) + Q(" do: ") + pit->GetCaption(true));
  EXPECT_TRUE(frame->StatusBar->currentMessage().startsWith(Q("[2] ")));
}

TEST_F(FormulWindowStatusTest, ACaptionTheUserGaveTravelsInTheFormsText) {
  pit = Load(Q("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  pit->SetClipboard(Q("UserCaption"), Q("Zeznanie Jana"));
  pit->SetClipboard(Q("ShortUserCaption"), Q("Jan"));
  frame->UpdateStatus(true);
  EXPECT_EQ(pit->GetCaption(true), Q("Zeznanie Jana"));
  EXPECT_EQ(pit->GetShortCaption(true), Q("Jan"));
  QStringList text;
  pit->DataSave(&text, false, false, false, true);
  EXPECT_TRUE(text.contains(Q("UC=Zeznanie Jana"))) << text.join(u'\n').toStdString();
  EXPECT_TRUE(text.contains(Q("USC=Jan")));

  // Read into another form, the lines give it the same named values.
  TFormulData* other = Load(Q("PIT37_25.PXDEF"), true);
  ASSERT_NE(other, nullptr);
  other->DataLoad(&text, true, false, false, false);
  EXPECT_EQ(other->GetClipboard(Q("UserCaption")).toString(), Q("Zeznanie Jana"));
  EXPECT_EQ(other->GetClipboard(Q("ShortUserCaption")).toString(), Q("Jan"));

  // A form without them writes neither line.
  QStringList plain;
  pit->SetClipboard(Q("UserCaption"), QString());
  pit->SetClipboard(Q("ShortUserCaption"), QString());
  pit->DataSave(&plain, false, false, false, true);
  for (const QString& line : plain) {
    EXPECT_FALSE(line.startsWith(Q("UC="))) << line.toStdString();
    EXPECT_FALSE(line.startsWith(Q("USC="))) << line.toStdString();
  }
}

TEST_F(FormulWindowStatusTest, AttachmentsFollowTheirMainFormInAliasTableOrder) {
  // Loaded PIT/O (copy 2), PIT/D, PIT-37, PIT/O (copy 1); the PIT-37's
  // alias table names the copy 2, the PIT/D, then the copy 1, an order that
  // is not the one of the alias names.
  pito2 = Load(Q("PITO_23.PXDEF"), false);
  TFormulData* pitd = Load(Q("PITD_27.PXDEF"), true);
  pit = Load(Q("PIT37_25.PXDEF"), true);
  pito1 = Load(Q("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pitd && pito1 && pito2);
  TAliases table;
  table.Add(Q("A_PITO_Z2=PITO_23"));
  table.Add(Q("A_PITD=PITD_27"));
  table.Add(Q("A_PITO_Z1=PITO_23"));
  pit->SetAliases(&table);
  TFormulCalcManager& m = frame->FormulCalcManager1();
  m.ConnectSubDataToMainData(pito2, Q("PITO_Z2"), pit, false);
  m.ConnectSubDataToMainData(pitd, Q("PITD"), pit, false);
  m.ConnectSubDataToMainData(pito1, Q("PITO_Z1"), pit, false);

  frame->SortTabs();
  ASSERT_EQ(frame->TabControl->count(), 4);
  const std::vector<TFormulData*> expected{pit, pito2, pitd, pito1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FormOfTab(i), expected[std::size_t(i)]) << i;
  // The refresh of the tab captions keeps that order.
  frame->UpdateCaptions();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FormOfTab(i), expected[std::size_t(i)]) << i;
  // The current form stays current on its new place.
  ASSERT_TRUE(frame->GoFormulWindow(pito1));
  frame->SortTabs();
  EXPECT_EQ(FormOfTab(frame->TabControl->currentIndex()), pito1);
}

TEST_F(FormulWindowStatusTest, FormsWithoutAttachmentsKeepTheirTabOrder) {
  TFormulData* a = Load(Q("PITD_27.PXDEF"), false);
  TFormulData* b = Load(Q("PIT37_25.PXDEF"), true);
  TFormulData* blank = frame->CreateNewFormul(true);
  ASSERT_TRUE(a && b && blank);
  std::vector<TFormulData*> before;
  for (int i = 0; i < frame->TabControl->count(); ++i) before.push_back(FormOfTab(i));
  frame->SortTabs();
  for (int i = 0; i < frame->TabControl->count(); ++i)
    EXPECT_EQ(FormOfTab(i), before[std::size_t(i)]) << i;
}

}  // namespace formul_window_test
}  // namespace app
