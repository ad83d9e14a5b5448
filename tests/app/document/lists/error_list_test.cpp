#include "app/document/lists/error_list.h"

#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/lists/formul_data_list.h"
#include "shared/exception.h"

namespace app {
namespace {

TEST(ErrorListTest, SameTextAndCodeIsKeptOnce) {
  TErrorList list;
  EXPECT_EQ(list.Add("Brak kwoty", fe_UserTextError1, "calc"), 0);
  EXPECT_EQ(list.Add("Inny", fe_UserTextError1), 1);
  EXPECT_EQ(list.Add("Brak kwoty", fe_UserTextError1, "user"), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.LastErrIndex(), 1);
  EXPECT_EQ(list.Item(0).SenderID, QStringLiteral("calc"));  // the first sender stays
  EXPECT_EQ(list.Add("Brak kwoty", fe_UserTextError2), 2);   // another code
  EXPECT_EQ(list.Count(), 3);
}

TEST(ErrorListTest, ClearBySender) {
  TErrorList list;
  list.Add("a", fe_UserTextError1, "calc");
  list.Add("b", fe_UserTextError1, "user");
  list.Add("c", fe_UserTextError1, "CALC");
  list.Clear("Calc");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetErrorText(0), QStringLiteral("b"));
  EXPECT_EQ(list.LastErrIndex(), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ErrorListTest, DeleteLastErrRemovesTheMessageJustAdded) {
  TErrorList list;
  list.DeleteLastErr();  // nothing to do
  list.Add("a", fe_UserTextError1);
  list.Add("b", fe_UserTextError1);
  list.Add("a", fe_UserTextError1);  // found again: position 0
  list.DeleteLastErr();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetErrorText(0), QStringLiteral("b"));
  EXPECT_THROW(list.GetError(1), vaxo::Exception);
}

TEST(ErrorListTest, MaxWeightAndCodes) {
  TErrorList list;
  TErrorMsgType weight = emt_High;
  EXPECT_FALSE(list.GetMaxErrorWeight(weight));
  EXPECT_EQ(weight, emt_Info);
  list.Add("lekki", fe_UserTextError1);
  list.Add("ciężki", fe_CurrNotValid);
  EXPECT_TRUE(list.GetMaxErrorWeight(weight));
  EXPECT_EQ(weight, emt_High);
  EXPECT_TRUE(list.IsErr(fe_CurrNotValid));
  EXPECT_FALSE(list.IsErr(fe_DateNotValid));
  list.SetError(1, fe_ValueNoComp);
  list.SetErrorText(1, "zmieniony");
  EXPECT_TRUE(list.GetMaxErrorWeight(weight));
  EXPECT_EQ(weight, emt_Mid);
  EXPECT_EQ(list.GetErrorText(1), QStringLiteral("zmieniony"));
}

TEST(AliasesTest, SlotsCaptionsAndSymbols) {
  TAliases aliases;
  aliases.Add("A_X1=F");
  aliases.Add("opis_X1=Załącznik pierwszy");
  aliases.Add("a_X2=F");
  aliases.Add("A_Y=G");
  aliases.Add("inna=linia");
  QStringList found;
  aliases.GetAliases("f", &found);
  EXPECT_EQ(found, (QStringList{"X1", "X2"}));
  aliases.GetAliases("F", nullptr);
  EXPECT_EQ(aliases.Count(), 3);
  EXPECT_EQ(aliases.SeqAlias("x2"), 2);
  EXPECT_EQ(aliases.SeqAlias("Z"), 0);
  EXPECT_EQ(aliases.GetAliasSymbol(2), QStringLiteral("Y"));
  EXPECT_EQ(aliases.GetCaption("x1"), QStringLiteral("Załącznik pierwszy"));
  EXPECT_EQ(aliases.GetCaption("X2"), QString());
  EXPECT_EQ(aliases.GetProjectSymbol("x1"), QStringLiteral("F"));
  EXPECT_EQ(aliases.GetProjectSymbol("none"), QString());
  EXPECT_TRUE(aliases.IsProjectSymbol("g"));
  EXPECT_FALSE(aliases.IsProjectSymbol("H"));

  TAliases copy;
  copy.Assign(&aliases);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Lines(), aliases.Lines());
}

TEST(FormulDataListTest, DocumentsByIdAliasAndSymbol) {
  TFormulDataList list;
  TFormulData pit, annexA, annexB, sameId;
  pit.SetID("D2");
  pit.SetProjectSymbol("PIT-37");
  annexA.SetID("D3");
  annexA.SetProjectSymbol("PIT-O");
  annexB.SetID("D1");
  annexB.SetProjectSymbol("PIT-O");
  annexB.SetAliasSymbol("PIT-O2");
  sameId.SetID("d2");
  EXPECT_EQ(list.Add(nullptr), -1);
  list.Add(&pit);
  list.Add(&annexA);
  list.Add(&annexB);
  const int present = list.IndexOf(&pit);
  EXPECT_EQ(list.Add(&sameId), present);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(sameId.FormulDataList(), nullptr);
  EXPECT_EQ(list.DataByID("d2"), &pit);
  EXPECT_EQ(list.DataBySymbol("pit-o"), &annexB);  // D1 comes first in ID order
  EXPECT_EQ(list.DataByAlias("PIT-O"), &annexA);   // its alias is its symbol
  EXPECT_EQ(list.DataBySymbolAlias("PIT-O", "pit-o2"), &annexB);
  EXPECT_EQ(list.DataByAlias("none"), nullptr);
  list.RemoveData(&annexA);
  EXPECT_EQ(annexA.FormulDataList(), nullptr);
  EXPECT_EQ(list.DataByID("D3"), nullptr);
  EXPECT_EQ(pit.FormulDataList(), &list);
}

TEST(FormulDataListTest, ListGoneDocumentsForgetIt) {
  TFormulData doc;
  doc.SetID("X");
  {
    TFormulDataList list;
    list.Add(&doc);
  }
  EXPECT_EQ(doc.FormulDataList(), nullptr);
  TFormulDataList list;
  {
    TFormulData shortLived;
    shortLived.SetID("Y");
    list.Add(&shortLived);
  }
  EXPECT_EQ(list.Count(), 0);
}

TEST(RelationListsTest, MainSubAndTemporaryLists) {
  TFormulData a, b;
  TMainDatas mains;
  EXPECT_EQ(mains.Add(nullptr), -1);
  EXPECT_EQ(mains.Add(&a), 0);
  EXPECT_EQ(mains.IndexOf(&a), 0);
  EXPECT_EQ(mains.IndexOf(&b), -1);

  TSubDatas subs;
  subs.AddObject("PIT-O", &a);
  subs.AddObject("pit-o", &b);
  int i = -1;
  ASSERT_TRUE(subs.Find("PIT-O", i));
  EXPECT_EQ(subs.Objects(i), &b);  // the one added last

  TTempFormulList temp;
  EXPECT_EQ(temp.Add(&a), 0);
  EXPECT_EQ(temp.Add(&a), -1);
  EXPECT_EQ(temp.Add(&b), 1);
  temp.Clear();
  EXPECT_EQ(temp.Add(&a), 0);
}

}  // namespace
}  // namespace app
