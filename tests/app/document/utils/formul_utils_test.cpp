/*
 * Checks the helpers under the form code: number lists, text routines, product codes, device
 * scalers, the picture store and the select list. The scaler tests feed in made-up device measures
 * and compare the resulting fractions of pixels over tenths of a millimetre. The picture tests use
 * both a local store and the shared one, where each registration needs its own removal.
 */
#include "app/document/utils/formul_utils.h"

#include <gtest/gtest.h>

#include <QImage>

#include "app/document/utils/picture_store.h"

namespace app {
namespace {

TEST(FormulUtilsTest, ExpandNumberList) {
  // A range may run downwards, as 5..3 does. Spaces are dropped before the digits are read, so "1
  // 2" is the single number 12, and a 0 is left out while the rest of the list goes on.
  const struct {
    const char* text;
    QStringList numbers;
  } cases[] = {
      {"91..99", {"91", "92", "93", "94", "95", "96", "97", "98", "99"}},
      {"5..3", {"5", "4", "3"}},
      {"1,3", {"1", "3"}},
      {"1 2", {"12"}},
      {"0,7", {"7"}},
      {"", {}},
      {"2..0", {}},  // an end of 0 adds nothing; the pending start is dropped at the end
  };
  for (const auto& c : cases) {
    QStringList list;
    ExpandNumberList(QString::fromUtf8(c.text), list);
    EXPECT_EQ(list, c.numbers) << c.text;
  }
}

TEST(FormulUtilsTest, ExpandNumberListStopsAtTheDistinctCount) {
  // Three full ranges would be 3 x 65 535 entries; there are only 65 535
  // field numbers, so the list stops there, also for a list already full.
  QStringList list;
  // The first range alone fills the list, so the last entry is 65535 from its end and not 1 from
  // the second range.
  ExpandNumberList("1..65535,65535..1,1..65535", list);
  ASSERT_EQ(list.size(), 65535);
  EXPECT_EQ(list.first(), "1");
  EXPECT_EQ(list.last(), "65535");
  ExpandNumberList("7", list);
  EXPECT_EQ(list.size(), 65535);
}

TEST(FormulUtilsTest, TextRoutines) {
  // The text is passed over once and the result is not searched again: "aa" becomes "a", the third
  // letter is kept, and the new "aa" stays. This also lets the replacement contain the searched
  // text, as "--" does below, without an endless loop.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), QStringLiteral("aa"));
  // An empty search text leaves the input unchanged.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), QStringLiteral("abc"));
  EXPECT_EQ(ReplaceAll("a-b-c", "-", "--"), QStringLiteral("a--b--c"));
  EXPECT_EQ(PadLeftZeros("7", 3), QStringLiteral("007"));
  // Text longer than the requested width is not cut.
  EXPECT_EQ(PadLeftZeros("1234", 3), QStringLiteral("1234"));
  EXPECT_EQ(LoWordOf(0x12345678u), 0x5678);
  EXPECT_EQ(HiWordOf(0x12345678u), 0x1234);
  EXPECT_EQ(LastZoomKey("PIT-37"), QStringLiteral("LDS_PIT-37"));
}

TEST(FormulUtilsTest, AcceptedProductCodes) {
  EXPECT_TRUE(IsAcceptedProductCode("vaxo2018ng"));
  // A suffix after the accepted code is allowed and case does not matter, but the code itself must
  // match.
  EXPECT_TRUE(IsAcceptedProductCode("VAXO2018NG_2_0"));
  EXPECT_FALSE(IsAcceptedProductCode("VAXO2017"));
  EXPECT_FALSE(IsAcceptedProductCode(""));
  EXPECT_EQ(DocumentVersionText(), ProductName() + QStringLiteral(" wersja późniejsza od 1.0.0.0"));
  EXPECT_FALSE(ProductName().isEmpty());
  EXPECT_EQ(ScreenAspectPercent(), 100.0);
  EXPECT_EQ(PrinterAspectPercent(), 100.0);
}

TEST(FormulUtilsTest, DeviceScaler) {
  // A printer of 600 dpi on A4: 4960 x 7016 pixels over 210 x 297 mm.
  TDeviceCaps printer{210, 297, 4960, 7016, 600, 600, false};
  // The denominators are the sheet in tenths of a millimetre: 210 mm gives 2100 and 297 mm gives
  // 2970. A percentage of 0 gives the same denominator as 100.
  auto scaler = CreateDeviceScaler(printer, false, 0);
  EXPECT_EQ(scaler->NominatorX(), 4960);
  EXPECT_EQ(scaler->DenominatorX(), 2100);
  EXPECT_EQ(scaler->NominatorY(), 7016);
  EXPECT_EQ(scaler->DenominatorY(), 2970);
  EXPECT_EQ(scaler->OrgDenominatorY(), 2970);
  EXPECT_EQ(scaler->AspectY(), 1.0);
  auto hundred = CreateDeviceScaler(printer, false, 100);
  EXPECT_EQ(hundred->DenominatorY(), scaler->DenominatorY());
  // 100 / 97 x 2970 = 3061.86: created truncated, updated rounded.
  auto squeezed = CreateDeviceScaler(printer, false, 97);
  EXPECT_EQ(squeezed->DenominatorY(), 3061);
  UpdateDeviceScaler(squeezed.get(), printer, false, 97);
  EXPECT_EQ(squeezed->DenominatorY(), 3062);
  // The update changes the working denominator only; the original one keeps the 3061 set at
  // creation.
  EXPECT_EQ(squeezed->OrgDenominatorY(), 3061);
  UpdateDeviceScaler(nullptr, printer, false, 97);

  // A screen of 1920 x 1080 pixels over 500 x 290 mm: 3.84 px/mm across,
  // 1080 / 290 = 3.724 down; the lower density wins: 1920 / 3.724 = 515.6
  // -> 516 mm.
  TDeviceCaps screen{500, 290, 1920, 1080, 96, 96, true};
  auto s = CreateDeviceScaler(screen, true, 100);
  EXPECT_EQ(s->DenominatorX(), 5160);
  EXPECT_EQ(s->DenominatorY(), 2900);
  EXPECT_EQ(s->Ax(), 96);
  EXPECT_EQ(s->AspectY(), 1.0);
  TDeviceCaps tall{500, 290, 1920, 1080, 96, 120, false};
  auto t = CreateDeviceScaler(tall, true, 100);
  // The aspects are ratios of the two resolutions, each the inverse of the other: 120 / 96 = 1.25
  // and 96 / 120 = 0.8.
  EXPECT_DOUBLE_EQ(t->AspectY(), 120.0 / 96.0);
  EXPECT_DOUBLE_EQ(t->AspectX(), 96.0 / 120.0);
}

TEST(FormulUtilsTest, DeviceCapsOfAnImage) {
  QImage image(400, 200, QImage::Format_RGB32);
  image.setDotsPerMeterX(4000);  // 4 px/mm: 100 mm
  image.setDotsPerMeterY(4000);  // 50 mm
  const TDeviceCaps dc = DeviceCapsOf(image);
  EXPECT_EQ(dc.HorzRes, 400);
  EXPECT_EQ(dc.HorzSize, 100);
  EXPECT_EQ(dc.VertSize, 50);
  EXPECT_TRUE(dc.RasterDisplay);
}

TEST(PictureStoreTest, NamedPicturesWithUserCounts) {
  TPictureManager store;
  store.Add(QByteArray("\x01\x02", 2), pt_Metafile, "Logo");
  // The name matches without regard to case, so the data of the first call stays and only the user
  // count rises. The next two calls, one with no data and one of unknown type with no name, add
  // nothing.
  store.Add(QByteArray("\x03", 1), pt_Metafile, "LOGO");  // a second user
  store.Add(QByteArray(), pt_Metafile, "Empty");
  store.Add(QByteArray("\x01", 1), pt_Unknown, "");
  EXPECT_EQ(store.Count(), 1);
  EXPECT_EQ(store.RecByName("logo")->UserCount, 2);
  EXPECT_EQ(store.PictureByName("logo")->Data, QByteArray("\x01\x02", 2));
  // The first removal only lowers the count from 2 to 1; the second one drops the picture.
  store.Remove("logo");
  EXPECT_NE(store.PictureByName("Logo"), nullptr);
  store.Remove("logo");
  EXPECT_EQ(store.PictureByName("Logo"), nullptr);

  // The text is hexadecimal in either case, so "0aFF" is stored as two bytes. Two registrations
  // need two calls of UnregisterPicture, or the picture would stay in the shared store for later
  // tests.
  RegisterPicture("0aFF", pt_Metafile, "Shared");
  RegisterPicture("0aFF", pt_Metafile, "shared");
  ASSERT_NE(SharedPictureByName("SHARED"), nullptr);
  EXPECT_EQ(SharedPictureByName("SHARED")->Data, QByteArray("\x0a\xff", 2));
  UnregisterPicture("Shared");
  EXPECT_NE(SharedPictureByName("Shared"), nullptr);
  UnregisterPicture("Shared");
  EXPECT_EQ(SharedPictureByName("Shared"), nullptr);
}

TEST(SelectListTest, ClearAndCopy) {
  TSelectList select;
  const QStringList items{"tak", "nie"};
  select.SetList(&items);
  select.SetCaption("Wybierz");
  select.SetDefaultIndex(1);
  EXPECT_EQ(select.List(), items);
  select.Clear();
  EXPECT_TRUE(select.List().isEmpty());
  EXPECT_TRUE(select.Caption().isEmpty());
  EXPECT_EQ(select.DefaultIndex(), 0);
  select.SetList(&items);
  // A null list is accepted and empties the current one.
  select.SetList(nullptr);
  EXPECT_TRUE(select.List().isEmpty());
}

}  // namespace
}  // namespace app
