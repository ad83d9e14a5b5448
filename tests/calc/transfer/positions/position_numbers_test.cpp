// The library-wide tables of printed position numbers, built once over a
// throw-away return of the small test models.
#include "calc/transfer/positions/position_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "support/engine_test_nodes.h"
#include "support/transfer_test_models.h"

namespace calc::test::wrappers {
namespace {

struct PositionNumbers : ::testing::Test {
  PositionNumbers() { ZapomnijTabelePozycji(); }
  ~PositionNumbers() override { ZapomnijTabelePozycji(); }
  TModeleTransferu modele;
  TMapyTestowe mapy;
};

// What lookups made while the tables are built answer, and how often the
// PIT/B map ran.
struct ZBudowy {
  static inline int runs = 0;
  static inline std::string number = "unset";
  static inline bool found = true;
  static void Mapa(TFormularz* AForm, TDataTransferForm* AWrapper) {
    ++runs;
    number = ConvertAnalyticToFieldNumber("PIT37.Przychod");
    std::int32_t value = -7;
    found = FindIntegerValue("PIT37.Przychod", value);
    TDataTransferForm::AddSectionCountInfo(6, "cTEST.Dziecko_%N");
    MapaTestowaZalacznika(AForm, AWrapper);
  }
};

TEST_F(PositionNumbers, PathsAnswerTheNumbersOfTheFormHarvestedFirst) {
  ZBudowy::runs = 0;
  TRejestracjaMapyTransferu mapaPITB("TransferPITB", &ZBudowy::Mapa);
  EXPECT_FALSE(TabelePozycjiZbudowane());

  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.Przychod"), "12");
  EXPECT_TRUE(TabelePozycjiZbudowane());
  // Paths are compared ignoring letter case.
  EXPECT_EQ(ConvertAnalyticToFieldNumber("pit37.KOSZTY"), "13");
  // A member of an independent check-box group answers its group's number,
  // a member of an option field its field's.
  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.Sekcja.Pole6_2"), "6");
  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.Opcje.15_2"), "15");
  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.Opcje"), "15");
  // The attachment of the taxpayer's PIT-36 was harvested.
  EXPECT_EQ(ConvertAnalyticToFieldNumber("ZAL.Kwota"), "1");
  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.NieMaTakiej"), "");

  std::int32_t value = -1;
  EXPECT_TRUE(FindIntegerValue("PIT37.Dochod", value));
  EXPECT_EQ(value, 14);
  // A box without a position number gives the number its symbol starts with.
  EXPECT_TRUE(FindIntegerValue("PIT37.Opcje.15_3", value));
  EXPECT_EQ(value, 15);
  // Section counts published by the maps come first.
  EXPECT_TRUE(FindIntegerValue("ctest.dziecko_%n", value));
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(FindIntegerValue("PIT37.NieMaTakiej", value));
  EXPECT_EQ(value, 0);

  // The PIT/B of the throw-away return was made once, and the lookups it
  // made while the tables were built answered nothing.
  EXPECT_EQ(ZBudowy::runs, 1);
  EXPECT_EQ(ZBudowy::number, "");
  EXPECT_FALSE(ZBudowy::found);
  EXPECT_EQ(ConvertAnalyticToFieldNumber("PIT37.Liczba"), "21");
  EXPECT_EQ(ZBudowy::runs, 1);
}

TEST_F(PositionNumbers, AnItemIsNumberedByItsUserSymbolElseItsSymbolElseItsNumber) {
  TestTree<> tree;
  TPFTekst* pole = MakeNode<TPFTekst>(tree.root.get(), "Pole");
  TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(pole));
  item->SetSymbol("101_1");
  std::int32_t value = 0;
  EXPECT_EQ(NumerPozycjiElementu(*item.get()), "101_1");
  ASSERT_TRUE(LiczbaPozycjiElementu(*item.get(), value));
  EXPECT_EQ(value, 101);

  item->SetSymbol("A_1");
  EXPECT_FALSE(LiczbaPozycjiElementu(*item.get(), value));

  item->SetnrPola(45);
  item->SetSymbol("");
  EXPECT_EQ(NumerPozycjiElementu(*item.get()), "45");
  ASSERT_TRUE(LiczbaPozycjiElementu(*item.get(), value));
  EXPECT_EQ(value, 45);

  item->SetUserSymbol("47a");
  EXPECT_EQ(NumerPozycjiElementu(*item.get()), "47a");
}

}  // namespace
}  // namespace calc::test::wrappers
