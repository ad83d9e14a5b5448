// The PIT/O map over the library's PIT/O model, added to a PIT-37 through
// the set as the program adds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/exception.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// A PIT-37 with its PIT/O, both made through the set.
struct PITOZeznania {
  explicit PITOZeznania(TEnumRodzajRozliczenia ARodzaj = rroPodatnika) : set(ARodzaj) {}
  TestSet set;
  TDataTransferPITSkala* pit37 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
        }));
  }();
  TDataTransferForm* wrapper = pit37->GetPIT(vaxo::PITO, 0, true, vaxo::urpUspDefault);
  pito::TPITO* form = wrapper != nullptr ? static_cast<pito::TPITO*>(wrapper->Form()) : nullptr;
};

struct PITONaPIT37 : ::testing::Test, PITOZeznania {};

TEST_F(PITONaPIT37, EveryRowOfThePITOMapIsFoundThroughTheWrapper) {
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, static_cast<TPITSkala*>(pit37->Form())->VaxoO->GetItem(0));
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITO(), 0, *wrapper);
  // 47 numbered positions of parts A to C, 4 a donee (1, 2, 4, 5) and 8 a
  // child.
  EXPECT_EQ(liczby.pozycje, 47 + 5 * 4 + 6 * 8);
  // 5a, 8a; one a person of 11, 13, 15, 17, 21, 25, 27, 30, 34, 36, 44;
  // 23a, 23b; 30 of rehabilitation; 39a to 39d and 41a to 41c; 8 a donee;
  // 28 a child.
  EXPECT_EQ(liczby.podpozycje, 2 + 2 * 11 + 2 * 2 + 2 * 30 + 2 * 4 + 2 * 3 + 5 * 8 + 6 * 28);
  // The strike-outs and the options of 39a, 39c and 41a of both persons.
  EXPECT_EQ(liczby.kratki, 4 + 2 * (3 + 3 + 2));
  // 445 rows of the bound positions and one that binds nothing.
  EXPECT_EQ(MapaPITO().TablicaPozycji().size(), 446u);
  // Each strike-out box made its own group.
  EXPECT_EQ(wrapper->ItemCount(), 445 + 4);
}

// The position table also names the box "the program calculates the
// relief" once more, as "39a" without a number, under a path of no field.
TEST_F(PITONaPIT37, TheTableCarriesTheRowNoBindingUses) {
  ASSERT_NE(form, nullptr);
  vaxo::TNrPola_Analytic_Record wiersz;
  ASSERT_TRUE(wrapper->FindTransferRec("UlgaNaDzieciObliczanaPrzezProgram", wiersz));
  EXPECT_EQ(wiersz.nrPola, 0);
  EXPECT_EQ(wiersz.Symbol, "39a");
  EXPECT_EQ(wiersz.UserSymbol, "");
  EXPECT_EQ(wrapper->FindItemByAnalytic("UlgaNaDzieciObliczanaPrzezProgram"), nullptr);
  // The bound "39a" keeps its own row.
  ASSERT_TRUE(wrapper->FindTransferRec(
      "PITO.PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.Wyliczeniowy", wiersz));
  EXPECT_EQ(wiersz.Symbol, "39a");
  EXPECT_EQ(wrapper->FindItem("1039")->UserSymbol(), "39a");
}

// Each row: the symbol an item is found by, the caption it shows, its
// printed number.
struct TPozycjaPITO {
  const char* Symbol;
  const char* Podpis;
  std::uint16_t NrPola;
};

TEST_F(PITONaPIT37, PositionsCarryTheirNumbersAndCaptions) {
  ASSERT_NE(form, nullptr);
  const TPozycjaPITO kPozycje[] = {
      {"1", "1", 1},
      {"301", "301", 301},
      {"301_1", "skr.1/1", 0},
      {"1005", "5a", 1005},
      {"1011", "11a", 1011},
      {"19001", "19a", 19001},
      {"19002", "19b1", 19002},
      {"19025", "19m2", 19025},
      {"19030", "19s", 19030},
      {"20030", "20s", 20030},
      {"1023", "23a", 1023},
      {"2024", "24b", 2024},
      {"1039", "39a", 1039},
      {"1039_2", "39a_2", 0},
      {"3040_3", "40c_3", 0},
      {"4039", "39d", 4039},
      {"1041_1", "41a_1", 0},
      {"3042", "42c", 3042},
      {"101", "D.1.1", 101},
      {"1104", "D.1.4a", 1104},
      {"4145", "D.5.5d", 4145},
      {"151", "E.1.1", 151},
      {"1155", "E.1.5a", 1155},
      {"2155", "E.1.5b_1", 2155},
      {"13166", "E.2.6b_12", 13166},
      {"1205", "E.6.5a", 1205},
      {"13205", "E.6.5b_12", 13205},
      {"208", "E.6.8", 208},
      {"1208", "E.6.8a", 1208},
  };
  for (const TPozycjaPITO& p : kPozycje) {
    SCOPED_TRACE(p.Symbol);
    TDataTransferItem* item = wrapper->FindItem(p.Symbol);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetUserSymbol(), p.Podpis);
    EXPECT_EQ(item->GetnrPola(), p.NrPola);
  }
  // The group of a strike-out box is made for it.
  auto* kratka = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("304_1"));
  ASSERT_NE(kratka, nullptr);
  EXPECT_EQ(kratka->Bits(), wrapper->FindItem("304"));
  // The option of 39a joins the group bound as 39a.
  auto* opcja = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1039_1"));
  ASSERT_NE(opcja, nullptr);
  EXPECT_EQ(opcja->Bits(), wrapper->FindItem("1039"));
}

TEST_F(PITONaPIT37, AnAmountListsItselfAfterItsSubPositions) {
  TDataTransferItem* rehabilitacja = wrapper->FindItem(std::uint16_t{19});
  ASSERT_NE(rehabilitacja, nullptr);
  ASSERT_EQ(rehabilitacja->SubfieldCount(), 31);
  EXPECT_EQ(rehabilitacja->GetSubField(29), wrapper->FindItem("19030"));
  EXPECT_EQ(rehabilitacja->GetSubField(30), rehabilitacja);
  EXPECT_EQ(rehabilitacja->GetUserSymbol(), "19");
  TDataTransferItem* ulga = wrapper->FindItem(std::uint16_t{157});
  ASSERT_NE(ulga, nullptr);
  ASSERT_EQ(ulga->SubfieldCount(), 2);
  EXPECT_EQ(ulga->GetSubField(1), ulga);
  EXPECT_EQ(ulga->GetUserSymbol(), "E.1.7");
}

TEST_F(PITONaPIT37, AValueWrittenThroughAnItemIsTheAnnexsField) {
  ASSERT_NE(form, nullptr);
  auto* odliczenia = form->PITO_OdliczeniaOdDochoduMalzonkow->Kolumna(2);
  wrapper->FindItem("1012")->SetAsCurr(1000000);  // 12a: 100,00 zł
  EXPECT_EQ(odliczenia->PITO_DarowiznaLimitowanaPozytekPubliczny
                ->PITO_pp1DarowiznaLimitowanaPozytekPubliczny->InputValue(),
            1000000);
  wrapper->FindItem(std::uint16_t{162})->SetAsString("Anna");
  EXPECT_EQ(form->PITO_ImieDziecka(2)->Value(), "Anna");
  wrapper->FindItem("13166")->SetAsBool(true);
  EXPECT_TRUE(form->Podatnik(kdMal)->PITO_OdliczenieMiesiac(2, 12)->Value());
  EXPECT_FALSE(form->Podatnik(kdPod)->PITO_OdliczenieMiesiac(2, 12)->Value());
  wrapper->FindItem(std::uint16_t{131})->SetAsString("Fundacja");
  EXPECT_EQ(form->InformacjaOObdarowanym(4)->PITO_NazwaObdarowanego->Value(), "Fundacja");
}

TEST_F(PITONaPIT37, TheProgramCalculatesTheTaxpayersChildReliefOnly) {
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->FindItem("1039_2")->GetAsBool());
  EXPECT_FALSE(wrapper->FindItem("1040_2")->GetAsBool());
}

TEST(MapaPITO, SpousesSettlingJointlyHaveBothChildReliefsCalculated) {
  PITOZeznania zeznania(rroMalzonkowRazem);
  ASSERT_NE(zeznania.wrapper, nullptr);
  EXPECT_TRUE(zeznania.wrapper->FindItem("1039_2")->GetAsBool());
  EXPECT_TRUE(zeznania.wrapper->FindItem("1040_2")->GetAsBool());
}

TEST(MapaPITO, ARepeatedRowStopsTheMapWithItsMessage) {
  static constexpr TWierszMapy kWiersze[] = {
      wiersze::Pozycja(3, "PITO_Rok.Rok"),
      wiersze::Pozycja(4, "PITO_Rok.Rok"),
  };
  const TMapaTransferu sciezka("TransferPITO", {{"PITO.", {kWiersze}}}, {});
  EXPECT_EQ(sciezka.Blad(), "TransferPITO: Powtórzenie klasy analitycznej: PITO.PITO_Rok.Rok");
  static constexpr TWierszMapy kSymbole[] = {
      wiersze::Pozycja(3, "PITO_Rok.Rok"),
      wiersze::Pozycja(3, "PITO_NrZalacznika.Liczba"),
  };
  const TMapaTransferu symbol("TransferPITO", {{"PITO.", {kSymbole}}}, {});
  EXPECT_EQ(symbol.Blad(), "TransferPITO: Powtórzenie symbolu: 3");
  EXPECT_THROW(symbol.Uruchom(0, nullptr, nullptr, false), vaxo::Exception);
  EXPECT_EQ(MapaPITO().Blad(), "");
}

TEST(MapaPITO, OnAFormOfAnotherKindEveryRowWaits) {
  TestSet set;
  TDataTransferForm_* pit =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  EXPECT_EQ(MapaPITO().Oczekujace(0, pit->Form()).size(), 445u);
}

}  // namespace
}  // namespace calc::test::maps
