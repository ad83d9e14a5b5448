// The maps of the two housing annexes over the library's models, added to a
// PIT-37 through the set as the program adds them: the PIT/D, and the PIT-2K
// that goes beside it.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// A PIT-37 with its PIT/D, both made through the set.
struct PITDZeznania : ::testing::Test {
  // Members are initialised in the order they are declared: the set, the PIT-37 made in it, the
  // annex wrapper, then the annex's form. Each initialiser reads an earlier member, so reordering
  // them would use one not yet set.
  TestSet set;
  // The flag goes on before the form is made. The callback then marks the wrapper as a PIT-37,
  // because the form kind PITSkala alone does not say which return it is: a PIT-36 is made with
  // the same kind.
  TDataTransferPITSkala* pit37 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
        }));
  }();
  TDataTransferForm* wrapper = pit37->GetPIT(vaxo::PITD, 0, true, vaxo::urpUspDefault);
  // Without a wrapper the form stays null, so a test can stop at its own ASSERT_NE instead of the
  // fixture dereferencing null.
  TPITD* form = wrapper != nullptr ? static_cast<TPITD*>(wrapper->Form()) : nullptr;
};

TEST_F(PITDZeznania, EveryRowOfThePITDMapIsFoundThroughTheWrapper) {
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, static_cast<TPITSkala*>(pit37->Form())->VaxoD->GetItem(0));
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITD(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 35);
  EXPECT_EQ(liczby.kratki, 4);
  // 35 positions, 4 boxes and 14 sub-positions add up to the 53 rows of the table, so no row
  // escapes the three counts.
  EXPECT_EQ(liczby.podpozycje, 14);
  // Each strike-out box made its own group.
  EXPECT_EQ(wrapper->ItemCount(), 53 + 4);
  EXPECT_EQ(MapaPITD().TablicaPozycji().size(), 53u);
}

// The uint16_t argument selects the lookup by printed number, a string the lookup by symbol.
// UserSymbol() gives the caption as stored, here empty, while GetUserSymbol() falls back to the
// number.
TEST_F(PITDZeznania, ANumberedPositionWithoutCaptionReadsAsItsNumber) {
  TDataTransferItem* numer = wrapper->FindItem(std::uint16_t{1});
  ASSERT_NE(numer, nullptr);
  EXPECT_EQ(numer->GetAnalytic(), "PITD.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  EXPECT_EQ(numer->GetSymbol(), "1");
  EXPECT_EQ(numer->GetnrPola(), 1);
  EXPECT_EQ(numer->UserSymbol(), "");
  EXPECT_EQ(numer->GetUserSymbol(), "1");
}

// A sub-position's number is the place of its letter times 1000 plus the parent's number: f is the
// sixth letter, so 10f is 6 × 1000 + 10 = 6010, and 3027 is 27c.
TEST_F(PITDZeznania, SubPositionsTakeTheirParentsNumberAndTheirLetter) {
  TDataTransferItem* f = wrapper->FindItem("6010");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetnrPola(), 6010);
  EXPECT_EQ(f->GetUserSymbol(), "10f");
  EXPECT_EQ(f->ParentItem(), wrapper->FindItem(std::uint16_t{10}));
  ASSERT_NE(wrapper->FindItem("3027"), nullptr);
  EXPECT_EQ(wrapper->FindItem("3027")->GetUserSymbol(), "27c");
}

TEST_F(PITDZeznania, AStrikeOutBoxMakesItsGroup) {
  // The group comes on top of the map's 53 rows. Its path ends in "_parent", which keeps it apart
  // from a path of a box's own field.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("101"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "101");
  EXPECT_EQ(grupa->GetnrPola(), 101);
  EXPECT_EQ(grupa->GetAnalytic(),
            "PITD.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny_parent");
  auto* kratka = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("101_1"));
  ASSERT_NE(kratka, nullptr);
  EXPECT_EQ(kratka->GetUserSymbol(), "skr.1/1");
  // The box has no printed number, so it is looked up by its symbol; the number 101 belongs to the
  // group.
  EXPECT_EQ(kratka->GetnrPola(), 0);
  EXPECT_EQ(kratka->Bits(), grupa);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("104_1"))->Bits(),
            wrapper->FindItem("104"));
}

TEST_F(PITDZeznania, AValueWrittenThroughAnItemIsTheAnnexsField) {
  // Reading child 0 of the second column directly shows that position 14 writes to that column and
  // not to the other. Amounts are integers scaled by 10 000, so 250,00 zł is 2 500 000.
  auto* osoba = form->PITD_DaneMalzonkow->Kolumna(2);
  wrapper->FindItem(std::uint16_t{14})->SetAsCurr(2500000);  // 250,00 zł
  auto* pole = static_cast<TPFKwotowe*>(osoba->GetChilds(0));
  EXPECT_EQ(pole->InputValue(), 2500000);
  wrapper->FindItem("1007")->SetAsBool(true);
  EXPECT_TRUE(form->PITD_OrzeczenieSeparacji->Value());
}

TEST_F(PITDZeznania, TheReliefTypedThroughItemsIsComputedByTheModel) {
  ASSERT_NE(form, nullptr);
  wrapper->FindItem("1010")->SetAsInt(2015);         // 10a: completion year
  wrapper->FindItem("2010")->SetAsCurr(4000000000);  // 10b: loan 400 000,00 zł
  wrapper->FindItem("3010")->SetAsCurr(100000000);   // 10c: interest 10 000,00 zł
  // Typing the three values does not by itself give the result the test looks for: the set is
  // recalculated once all of them are in, and only then are positions 10 and 12 read.
  set->GetFormulDataList()->GlobalSettings().PerformCalculations();
  // 325 990 (the limit for a building completed in 2015) × 10 000 / 400 000 = 8 149,75
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{10})->GetAsCurr(), 81497500);
  // Position 12 shows the same amount as position 10, the only relief for which anything was
  // typed.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{12})->GetAsCurr(), 81497500);
}

TEST(MapaPITD, OnAFormOfAnotherKindEveryRowWaits) {
  // A form of another kind has none of the annex's fields.
  TestSet set;
  TDataTransferForm_* pit =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  // Oczekujace gives the rows that find no field on the form. The expected number equals the whole
  // table, so boxes and sub-positions wait just as the numbered positions do.
  EXPECT_EQ(MapaPITD().Oczekujace(0, pit->Form()).size(), 53u);
}

// ---------------------------------------------------------------------------
// The PIT-2K map

// A PIT-37 with its PIT/D and PIT-2K, all made through the set.
struct PIT2KZeznania : ::testing::Test {
  TestSet set;
  TDataTransferPITSkala* pit37 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
        }));
  }();
  // The PIT/D is added before the PIT-2K, so the return already has the annex the PIT-2K goes
  // beside. Declaration order decides this.
  TDataTransferForm* pitd = pit37->GetPIT(vaxo::PITD, 0, true, vaxo::urpUspDefault);
  TDataTransferForm* wrapper = pit37->GetPIT(vaxo::PIT2K, 0, true, vaxo::urpUspDefault);
  // The dynamic_cast yields null for a form of another type as well as for a missing one, so
  // ASSERT_NE(form, nullptr) in the tests checks the type too.
  TPIT2K* form = wrapper != nullptr ? dynamic_cast<TPIT2K*>(wrapper->Form()) : nullptr;
};

// Every row of the map: the symbol its item is found by, the printed
// number (0 for the boxes), the caption the program shows and the path
// below "PIT2K.".
struct TWierszPIT2K {
  const char* symbol;
  std::uint16_t numer;
  const char* podpis;
  const char* sciezka;
};

// The dots at both ends take the place of the bar, so the parts on either side of it are written
// without any.
constexpr const char* kOsobaPIT2K = ".DaneIdentyfikacyjneOsobyFizycznej.";

const TWierszPIT2K kWierszePIT2K[] = {
    {"101_1", 0, "skr.1/1", "Podatnik|SkreslenieNIP.Logiczny"},
    {"102_1", 0, "skr.1/2", "Podatnik|SkresleniePESEL.Logiczny"},
    {"1", 1, "1", "Podatnik|NumerID.Tekst"},
    {"103_1", 0, "skr.2/1", "Malzonek|SkreslenieNIP.Logiczny"},
    {"104_1", 0, "skr.2/2", "Malzonek|SkresleniePESEL.Logiczny"},
    {"2", 2, "2", "Malzonek|NumerID.Tekst"},
    {"3", 3, "3", "Podatnik|Nazwisko.Tekst"},
    {"1003", 1003, "3a", "Podatnik|PodatnBezMalzonk.Logiczny"},
    {"4", 4, "4", "Podatnik|Imie.Tekst"},
    {"5", 5, "5", "Podatnik|DataUr.Data"},
    {"6", 6, "6", "Malzonek|Nazwisko.Tekst"},
    {"7", 7, "7", "Malzonek|Imie.Tekst"},
    {"8", 8, "8", "Malzonek|DataUr.Data"},
    {"9_1", 0, "9_1", "PIT2K_RodzajInwestycji.BudowaBudynkuMieszkaln.Logiczny"},
    {"9_2", 0, "9_2", "PIT2K_RodzajInwestycji.WniesienieWkladuBudowlanegoLubMieszkaniow.Logiczny"},
    {"9_3", 0, "9_3", "PIT2K_RodzajInwestycji.ZakupNowoWybudowBudynMieszkLubLokMieszk.Logiczny"},
    {"9_4", 0, "9_4", "PIT2K_RodzajInwestycji.NadbudLubRozbudBudynNaCeleMieszkLubPrzebud.Logiczny"},
    {"10", 10, "10", "PIT2K_PoniesioneWydatki.Kwota"},
    {"11", 11, "11", "PIT2K_PoniesioneWydatkiVAT.Kwota"},
    {"12", 12, "12", "PIT2K_RokRozpoczeciaBudowy.Rok"},
    {"13", 13, "13", "PIT2K_RokZakonczeniaBudowy.Rok"},
    {"14", 14, "14", "PIT2K_RokKredytu.Rok"},
    {"15", 15, "15", "PIT2K_KwotaKredytu.Kwota"},
    {"16", 16, "16", "Podatnik.PIT2K_Podpis.Tekst"},
    {"17", 17, "17", "Malzonek.PIT2K_Podpis.Tekst"},
    {"18", 18, "18", "PIT2K_ImieNazwiskoPelnomocnika.Tekst"},
};

// "Osoba|Pole" stands for the person's identification block.
std::string SciezkaPIT2K(const std::string& pSciezka) {
  // "Podatnik|Imie.Tekst" becomes "PIT2K.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst".
  const auto kreska = pSciezka.find('|');
  // A path without a bar only gets the prefix, even when it names a person:
  // "Malzonek.PIT2K_Podpis.Tekst" lies outside the identification block.
  if (kreska == std::string::npos) return "PIT2K." + pSciezka;
  return "PIT2K." + pSciezka.substr(0, kreska) + kOsobaPIT2K + pSciezka.substr(kreska + 1);
}

TEST_F(PIT2KZeznania, EveryRowIsFoundByItsSymbolAndNumber) {
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, static_cast<TPITSkala*>(pit37->Form())->Vaxo2K->GetItem(0));
  for (const TWierszPIT2K& w : kWierszePIT2K) {
    SCOPED_TRACE(w.symbol);
    TDataTransferItem* item = wrapper->FindItem(w.symbol);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAnalytic(), SciezkaPIT2K(w.sciezka));
    EXPECT_EQ(item->GetUserSymbol(), w.podpis);
    EXPECT_EQ(item->GetnrPola(), w.numer);
    // Boxes have the number 0, and 1003 is a sub-position, so the second lookup is made just for
    // the printed positions. It has to reach the very item found by the symbol.
    if (w.numer != 0 && w.numer < 1000) {
      EXPECT_EQ(wrapper->FindItem(w.numer), item);
    }
  }
  // The generic check of the rows agrees, and nothing is left over: 17
  // numbered positions, 8 boxes and the one sub-position 3a.
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPIT2K(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 17);
  EXPECT_EQ(liczby.kratki, 8);
  EXPECT_EQ(liczby.podpozycje, 1);
  EXPECT_EQ(MapaPIT2K().TablicaPozycji().size(), 26u);
  // Each strike-out box makes its own group, the investment boxes group 9.
  EXPECT_EQ(wrapper->ItemCount(), 26 + 4 + 1);
}

TEST_F(PIT2KZeznania, TheInvestmentBoxesMakeGroupNineWithNoField) {
  // The table has no row for position 9, only for 9_1 to 9_4. The group made for them still
  // carries the printed number 9, and all four boxes must share that one object.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("9"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetnrPola(), 9);
  for (const char* symbol : {"9_1", "9_2", "9_3", "9_4"})
    EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem(symbol))->Bits(), grupa) << symbol;
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("101_1"))->Bits(),
            wrapper->FindItem("101"));
}

TEST_F(PIT2KZeznania, ValuesWrittenThroughItemsAreTheAnnexsFields) {
  ASSERT_NE(form, nullptr);
  wrapper->FindItem("9_3")->SetAsBool(true);
  // The item takes the scaled integer, 350 000 × 10 000 = 3 500 000 000, and the model's value is
  // compared with Zlote(350000).
  wrapper->FindItem(std::uint16_t{10})->SetAsCurr(3500000000);  // 350 000,00 zł
  wrapper->FindItem(std::uint16_t{14})->SetAsInt(2004);
  wrapper->FindItem(std::uint16_t{17})->SetAsText("Anna Kowalska");
  wrapper->FindItem("1003")->SetAsBool(true);
  EXPECT_TRUE(form->PIT2K_RodzajInwestycji->ZakupNowoWybudowBudynMieszkLubLokMieszk->Value());
  EXPECT_EQ(form->PIT2K_PoniesioneWydatki->Value(), Zlote(350000));
  EXPECT_EQ(form->PIT2K_RokKredytu->Value(), 2004);
  EXPECT_EQ(form->PIT2K_PodpisyMalzonkow->PodpisOsoby(kdMal)->PIT2K_Podpis->Value(),
            "Anna Kowalska");
  // Row 1003 lies under "Podatnik", which is person 1 of the identification data; position 17
  // above lies under "Malzonek" and is read through kdMal.
  EXPECT_TRUE(form->DaneIdentyfikacyjne->DaneIdentyfikacyjne(1)->PodatnBezMalzonk->Value());
}

}  // namespace
}  // namespace calc::test::maps
