/*
 * Checks the source elements that describe a form page: inclusive corner geometry, copying, and
 * the list that finds elements by symbol. It also covers the helpers around them: long symbols,
 * weights of error codes, data link callbacks and the error hook. The picture test works on the
 * shared picture store, so what it registers has to be given up again.
 */
#include "app/document/source/source_element.h"

#include <gtest/gtest.h>

#include "app/document/utils/picture_store.h"

namespace app {
namespace {

TEST(SourceElementTest, WidthHeightAndCorners) {
  TSourceField e;
  e.Setp1({10, 10});
  e.Setp2({10, 20});
  // Both corners belong to the element, so the width is 10 - 10 + 1 = 1 and the height 20 - 10 + 1
  // = 11. SetWidth keeps p1 and moves p2 to 10 + 5 - 1 = 14.
  EXPECT_EQ(e.Width(), 1);
  EXPECT_EQ(e.Height(), 11);
  e.SetWidth(5);
  EXPECT_EQ(e.p2().x(), 14);

  TSourceText t;
  t.Setp1({5, 5});
  // OrgP1 keeps the point of the first call; the second one moves p1 and leaves OrgP1 alone.
  t.Setp1({7, 7});
  EXPECT_EQ(t.OrgP1, QPoint(5, 5));
  EXPECT_EQ(t.p1(), QPoint(7, 7));

  TSourceRectangle r;
  r.Setp1({10, 20});
  r.Setp2({5, 30});
  r.RectCorrect();
  EXPECT_EQ(r.p1(), QPoint(5, 20));
  EXPECT_EQ(r.p2(), QPoint(10, 30));
}

TEST(SourceElementTest, AssignCopiesTheInstanceBlockOnly) {
  TSourceField a;
  EXPECT_EQ(a.PenColor, clNone);
  a.SetSymbol("12");
  a.Decimal = 2;
  a.HelpIndex.Lines() << "12=pomoc_12";
  a.FieldConditionPosition = true;
  a.IdAkapitu = "3";  // outside the block
  TSourceField b;
  b.Assign(a);
  EXPECT_EQ(b.Symbol(), QStringLiteral("12"));
  EXPECT_EQ(b.Decimal, 2);
  EXPECT_EQ(b.HelpIndex.GetLink("12"), QStringLiteral("pomoc_12"));
  EXPECT_TRUE(b.FieldConditionPosition);
  EXPECT_TRUE(b.IdAkapitu.isEmpty());
  // The block is zeroed, not put back to its constructor values: PenColor becomes 0, not clNone.
  // IdAkapitu lies outside the block and survives.
  a.ClearInstance();
  EXPECT_TRUE(a.Symbol().isEmpty());
  EXPECT_EQ(a.PenColor, 0u);
  EXPECT_EQ(a.IdAkapitu, QStringLiteral("3"));
}

TEST(SourceElementTest, ListIndexesSymbolsAndPages) {
  TSourceElementList list;
  auto* first = new TSourceField;
  first->SetSymbol("Ab");
  first->PageNum = 2;
  auto* second = new TSourceCheckBox;
  second->SetSymbol("aB");
  second->PageNum = 1;
  auto* sheet = new TSourceSheet;
  sheet->PageNum = 3;
  // The refused null takes no place, so second stands at index 1 when Delete(1) runs below.
  EXPECT_EQ(list.Add(nullptr), -1);
  list.Add(first);
  list.Add(second);
  list.Add(sheet);
  EXPECT_EQ(list.PageCount(), 3);
  // Case is ignored, so both symbols match and the element added later wins; once it is deleted,
  // the first is found again.
  EXPECT_EQ(list.ElementBySymbol("AB"), second);
  list.Delete(1);
  EXPECT_EQ(list.ElementBySymbol("ab"), first);
  // Delete only took the element out of the list, so the test has to free it.
  delete second;
  list.DestroySources();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.PageCount(), 0);
  EXPECT_EQ(list.ElementBySymbol("ab"), nullptr);
}

TEST(SourceElementTest, LongSymbols) {
  EXPECT_EQ(MakeLongSymbol("10", "1"), QStringLiteral("10/1"));
  EXPECT_EQ(MakeLongSymbol("10", ""), QStringLiteral("10"));
  QString symbol, sub;
  EXPECT_TRUE(SplitLongSymbol("10/a/b", symbol, sub));
  EXPECT_EQ(symbol, QStringLiteral("10"));
  EXPECT_EQ(sub, QStringLiteral("a/b"));
  EXPECT_TRUE(SplitLongSymbol("10", symbol, sub));
  EXPECT_TRUE(sub.isEmpty());
  EXPECT_FALSE(SplitLongSymbol("/a", symbol, sub));
}

TEST(SourceElementTest, WeightsOfErrorCodes) {
  const struct {
    TFormulError code;
    TErrorMsgType weight;
  } cases[] = {
      {fe_none, emt_Info},           {fe_TextNotValid, emt_High},  {fe_DateNotValid, emt_High},
      {fe_FloatNotValid, emt_High},  {fe_CurrNotValid, emt_High},  {fe_ValueNoComp, emt_Mid},
      {fe_UserTextError0, emt_Info}, {fe_UserTextError1, emt_Low}, {fe_UserTextError2, emt_Mid},
      {fe_UserTextError3, emt_High}, {de_NotEqSymbols, emt_Info},  {de_FieldNotFound, emt_Info},
      {fe_TextToLong, emt_Low},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorMsgTypeOfError(c.code), c.weight) << int(c.code);
    // The top bit of a code has no effect on its weight.
    EXPECT_EQ(ErrorMsgTypeOfError(std::uint8_t(c.code | 0x80)), c.weight) << int(c.code);
  }
}

TEST(SourceElementTest, DataLinkAndErrorHook) {
  TDataLink link;
  link.DataActivate(true);  // nothing assigned: nothing happens
  QStringList calls;
  link.SetOnDataActivate([&](TDataLink&) { calls << "on"; });
  link.SetOnDataDeactivate([&](TDataLink&) { calls << "off"; });
  link.SetOnDataChange([&](TDataLink&) { calls << "change"; });
  link.DataActivate(true);
  link.DataChange();
  link.DataActivate(false);
  EXPECT_EQ(calls, (QStringList{"on", "change", "off"}));

  FormulErrProc(1, 2, 3, 4);  // no hook: nothing
  QVariantList got;
  SetFormulErrHook([&](const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d) {
    got = {a, b, c, d};
  });
  FormulErrProc(1, "x", 3, 4);
  EXPECT_EQ(got, (QVariantList{1, "x", 3, 4}));
  // The lambda refers to the local got, so the hook must be cleared before the test returns.
  SetFormulErrHook(nullptr);
}

TEST(SourceElementTest, PictureElementGivesUpItsPicture) {
  RegisterPicture("0102", pt_Metafile, "LOGO_TEST");
  {
    // The inner block destroys the element, which gives up the only registration although the name
    // differs in case.
    TSourcePicture picture;
    picture.PictureName = "logo_test";
  }
  EXPECT_EQ(SharedPictureByName("LOGO_TEST"), nullptr);
}

}  // namespace
}  // namespace app
