// The PIT-36/PIT-37 map on the library's model, through the set as its
// getters run it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// The kind is applied by the callback in Zeznanie's constructor. PIT37 checks a box and Zaden
// empties the choice, while PIT36 has no branch there, so tests of PIT-36 rely on a freshly made
// form already being one.
enum class Rodzaj { PIT36, PIT37, Zaden };

// A return of the person made through the set, its kind chosen before its
// map runs, while the set fills in initial values.
struct Zeznanie {
  // With the defaults this is a return of one person settling alone, filed by the taxpayer. Tests
  // about spouses pass rroMalzonkowRazem or rroMalzonkowOsobno, and kdMal makes the return the
  // spouse's own.
  explicit Zeznanie(Rodzaj ARodzaj, TEnumRodzajRozliczenia ARozliczenie = rroPodatnika,
                    TKogoDane AKogo = kdPod)
      : set(ARozliczenie) {
    // This has to be set before the form is made, because the map writes its default choices while
    // it runs. Without it the boxes checked in the tests of defaults would stay empty, as
    // ALoadedReturnKeepsItsChoices shows.
    set->SetinitializingValues(true);
    // The cast is not checked at run time; it holds because the form asked for is
    // TRodzajFormularzaZestawu::PITSkala. Another kind of form here would need another wrapper
    // type.
    wrapper = static_cast<TDataTransferPITSkala*>(
        UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, AKogo, 0, {},
                               [ARodzaj](TDataTransferForm_& AWrapper) {
                                 // The callback works on the wrapper's own form, since the members
                                 // wrapper and pit are not assigned until UtworzFormularzZestawu
                                 // returns.
                                 auto* pit = static_cast<TPITSkala*>(AWrapper.Form());
                                 if (ARodzaj == Rodzaj::PIT37)
                                   pit->PITSkala_CzymJestem->JestemPIT37->Check();
                                 // Emptying the group leaves neither return chosen, which is a
                                 // different state from the PIT-36 that an untouched form starts
                                 // with.
                                 if (ARodzaj == Rodzaj::Zaden)
                                   pit->PITSkala_CzymJestem->SetEmpty(true);
                               }));
    pit = static_cast<TPITSkala*>(wrapper->Form());
  }
  // A symbol that the return's map did not create gives nullptr, and several tests use that to
  // prove a position absent. Symbols also cover what a number cannot express, such as the box
  // "3044_1" or an alias.
  TDataTransferItem* Item(std::string_view ASymbol) const { return wrapper->FindItem(ASymbol); }
  // Looks a position up by its number in the table, which may differ from the caption: number 542
  // carries the caption "42.2".
  TDataTransferItem* Item(std::uint16_t ANrPola) const { return wrapper->FindItem(ANrPola); }
  // Gives nullptr in two cases: when there is no such item, because dynamic_cast of a null pointer
  // is null, and when the item is of a class without a model field. Callers that must tell these
  // apart check Item first.
  TPoleFormularza* Pole(std::string_view ASymbol) const {
    auto* item = dynamic_cast<TDataTransferItemWithPF*>(Item(ASymbol));
    return item != nullptr ? item->PF() : nullptr;
  }

  // The set is built before the constructor's body runs and lives as long as the fixture. The two
  // pointers below are plain views that this struct does not delete.
  TestSet set;
  TDataTransferPITSkala* wrapper = nullptr;
  TPITSkala* pit = nullptr;
};

// ---------------------------------------------------------------------------
// Every row

struct Czesc {
  Rodzaj rodzaj;
  // Selects the part of the shared table to check. It must agree with rodzaj, as the wrapper holds
  // the items of one return only.
  std::size_t czesc;
  // The numbers of the printed positions of the return (its plan).
  int pozycje;
  int podpozycje;
};

class WierszeMapyPITSkala : public ::testing::TestWithParam<Czesc> {};

// SprawdzWierszeCzesci compares the rows of one part with the wrapper's items and returns what it
// counted. The counts are compared too, so that a row dropped from the table does not go unnoticed
// merely because the remaining rows still match.
TEST_P(WierszeMapyPITSkala, EveryRowIsFoundThroughTheWrapperByItsNumberAndSymbol) {
  const Czesc& c = GetParam();
  Zeznanie z(c.rodzaj);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITSkala(), c.czesc, *z.wrapper);
  // The two counts together are smaller than the part's row count: for PIT-36 they give 430 + 224
  // = 654, while the table has 709 rows for it. Don't derive one figure from the other when rows
  // change.
  EXPECT_EQ(liczby.pozycje, c.pozycje);
  EXPECT_EQ(liczby.podpozycje, c.podpozycje);
}

// The last argument names the instances. GoogleTest needs those names to be unique, so a third
// Czesc would need a name of its own here instead of falling into the "PIT37" branch.
INSTANTIATE_TEST_SUITE_P(Zeznania, WierszeMapyPITSkala,
                         ::testing::Values(Czesc{Rodzaj::PIT36, kCzescPIT36, 430, 224},
                                           Czesc{Rodzaj::PIT37, kCzescPIT37, 135, 58}),
                         [](const ::testing::TestParamInfo<Czesc>& AInfo) {
                           return AInfo.param.rodzaj == Rodzaj::PIT36 ? "PIT36" : "PIT37";
                         });

// Both returns live in one table, so adding or removing a row of either changes this total: 709 +
// 230 = 939.
TEST(MapaPITSkala, OneTableNamesThePositionsOfBothReturns) {
  // 709 rows of PIT-36 and 230 of PIT-37.
  EXPECT_EQ(MapaPITSkala().TablicaPozycji().size(), 939u);
  EXPECT_EQ(MapaPITSkala().Blad(), "");
}

// ---------------------------------------------------------------------------
// Positions checked against the official forms by number, caption and the
// field they show.

struct PozycjaDruku {
  // The item's symbol: the printed number, or the sub-position's (1107 is
  // "107a").
  const char* symbol;
  // The caption the user sees.
  const char* podpis;
  // The class of the model's field the position shows.
  const char* klasa;
  // The analytic path, which names the person.
  const char* sciezka;
};

// ASSERT_NE leaves only this function, not the test that called it. After a missing item the rest
// of the rows are skipped, but the caller goes on to its own checks. The trace adds the symbol to
// a failure message, since the loop's line is the same for each row.
void SprawdzPozycjeDruku(const Zeznanie& AZeznanie, std::span<const PozycjaDruku> APozycje) {
  for (const PozycjaDruku& p : APozycje) {
    SCOPED_TRACE(p.symbol);
    TDataTransferItem* item = AZeznanie.Item(p.symbol);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetUserSymbol(), p.podpis);
    EXPECT_EQ(item->GetAnalytic(), p.sciezka);
    TPoleFormularza* pole = AZeznanie.Pole(p.symbol);
    // An item can exist and still show no model field, so this is checked apart from the item
    // before ClassName is called.
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->ClassName(), p.klasa);
    // A printed position is found by its number as well.
    if (std::string_view(p.symbol) == p.podpis) {
      // Only rows whose caption equals their symbol get here, so std::stoi sees a plain printed
      // number. "105" is looked up again as 105 and must give the same item, while "1107" is
      // captioned "107a" and is skipped. The condition goes through string_view to compare the
      // texts and not the addresses of the two literals.
      EXPECT_EQ(AZeznanie.Item(static_cast<std::uint16_t>(std::stoi(p.symbol))), item);
    }
  }
}

// In these rows a sub-position's symbol is the position's number plus a thousand for each step of
// the letter: 107a is 1000 + 107 = 1107, and in the PIT-36 test below 214b is 2000 + 214 = 2214.
TEST(MapaPITSkala, PartsFAndLOfPIT37FollowTheOfficialForm) {
  static constexpr PozycjaDruku kPozycje[] = {
      {"105", "105", "TPIT36PIT37_ObliczonyPodatek",
       "PIT37.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota"},
      {"106", "106", "TPIT36PIT37_DoliczeniaDoPodatku",
       "PIT37.PIT36PIT37.PIT36PIT37_DoliczeniaDoPodatku.Kwota"},
      {"107", "107", "TPIT36PIT37_SkladkaZdrowotna",
       "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna.Kwota"},
      {"1107", "107a", "TPIT36PIT37_ppSkladkaZdrowotna",
       "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota"},
      {"108", "108", "TPIT36PIT37_SkladkaZdrowotna",
       "PIT37.PIT36PIT37.Malzonek.PIT36PIT37_SkladkaZdrowotna.Kwota"},
      {"1108", "108a", "TPIT36PIT37_ppSkladkaZdrowotna",
       "PIT37.PIT36PIT37.Malzonek.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota"},
      {"109", "109", "TPIT36PIT37_OdliczeniaOdPodatku",
       "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_OdliczeniaOdPodatku.Kwota"},
      {"110", "110", "TPIT36PIT37_OdliczeniaOdPodatku",
       "PIT37.PIT36PIT37.Malzonek.PIT36PIT37_OdliczeniaOdPodatku.Kwota"},
      {"111", "111", "TPIT36PIT37_PodatekPoOdliczeniach",
       "PIT37.PIT36PIT37.PIT36PIT37_PodatekPoOdliczeniach.Kwota"},
      {"112", "112", "TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat",
       "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.Kwota"},
      {"113", "113", "TPIT36PIT37_PodatekNalezny",
       "PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"},
      {"128", "128", "TPIT36PIT37_IloscPITO", "PIT37.PIT36PIT37.PIT36PIT37_IloscPITO.Liczba"},
      {"129", "129", "TPIT36PIT37_CertyfikatRezydencji",
       "PIT37.PIT36PIT37.PIT36PIT37_CertyfikatRezydencji.Liczba"},
      {"130", "130", "TPIT36PIT37_IloscPIT2K", "PIT37.PIT36PIT37.PIT36PIT37_IloscPIT2K.Liczba"},
      {"131", "131", "TPIT36PIT37_IloscPITD", "PIT37.PIT36PIT37.PIT36PIT37_IloscPITD.Liczba"},
  };
  // Positions 108 and 110 and sub-position 108a belong to the spouse, so the return is one of
  // spouses settling jointly.
  Zeznanie z(Rodzaj::PIT37, rroMalzonkowRazem);
  SprawdzPozycjeDruku(z, kPozycje);
  // The persons' columns are the persons' own fields.
  TPIT36_OdliczeniaOdPodatkuOsoby* podatnik =
      z.pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1);
  // Persons are numbered from 1: the taxpayer's column is 1 and the spouse's is 2.
  TPIT36_OdliczeniaOdPodatkuOsoby* malzonek =
      z.pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2);
  // Comparing pointers catches what the table above cannot. Positions 107 and 108 show fields of
  // the same class, so swapping the two persons' fields would still pass the check of ClassName.
  EXPECT_EQ(z.Pole("107"), podatnik->PIT36PIT37_SkladkaZdrowotna);
  EXPECT_EQ(z.Pole("108"), malzonek->PIT36PIT37_SkladkaZdrowotna);
  EXPECT_EQ(z.Pole("109"), podatnik->PIT36PIT37_OdliczeniaOdPodatku);
  EXPECT_EQ(z.Pole("110"), malzonek->PIT36PIT37_OdliczeniaOdPodatku);
  EXPECT_EQ(z.Pole("111"), z.pit->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach);
  // PIT-37 deducts from 105 + 106 and has no box for the PIT-36's tax.
  const std::string podatekPIT36 = "PIT37.PIT36PIT37.PIT36_Podatek.Kwota";
  // The wrapper is searched by path because the position has no number in PIT-37; in PIT-36 the
  // corresponding path belongs to 206.
  EXPECT_EQ(z.wrapper->FindItemByAnalytic(podatekPIT36), nullptr);
  // The table is searched as well as the wrapper, since a row could name the path without an item
  // having been made for it.
  for (const vaxo::TNrPola_Analytic_Record& w : MapaPITSkala().TablicaPozycji())
    EXPECT_NE(w.AnalyticID, podatekPIT36) << w.nrPola;
}

// The order along the form is 206 the tax, 213 the tax after deductions, 214 the housing reliefs
// with their parts 214a and 214b, then 215 the tax due. Shifting one of these numbers would attach
// a neighbour's field to the caption.
TEST(MapaPITSkala, ThePIT36TaxAfterDeductionsComesBeforeTheHousingReliefs) {
  static constexpr PozycjaDruku kPozycje[] = {
      {"206", "206", "TPIT36_Podatek", "PIT36.PIT36PIT37.PIT36_Podatek.Kwota"},
      {"213", "213", "TPIT36PIT37_PodatekPoOdliczeniach",
       "PIT36.PIT36PIT37.PIT36PIT37_PodatekPoOdliczeniach.Kwota"},
      {"214", "214", "TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat",
       "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.Kwota"},
      {"1214", "214a", "TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku",
       "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
       "OdliczeniaMieszkanioweOdPodatku.Kwota"},
      {"2214", "214b", "TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych",
       "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
       "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
      {"215", "215", "TPIT36PIT37_PodatekNalezny",
       "PIT36.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"},
      {"327", "327", "TPIT36PIT37_PrzyslugKwRoznicy",
       "PIT36.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota"},
  };
  Zeznanie z(Rodzaj::PIT36);
  SprawdzPozycjeDruku(z, kPozycje);
  EXPECT_EQ(z.Pole("213"), z.pit->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach);
  // Position 213 has no sub-position "a"; the housing parts hang under 214, as 1214 and 2214.
  EXPECT_EQ(z.Item("1213"), nullptr);
}

// ---------------------------------------------------------------------------
// The return's kind

TEST(MapaPITSkala, AReturnOfNeitherKindGetsThePIT37Positions) {
  // With no kind chosen the map still has to pick a part of the table, and it falls back to
  // PIT-37. A return of PIT-36 therefore depends on its choice being set.
  Zeznanie z(Rodzaj::Zaden);
  ASSERT_NE(z.Item("2036"), nullptr);  // "36b" of PIT-37
  EXPECT_EQ(z.Item(std::uint16_t{1})->GetAnalytic(),
            "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  // "3044" is the 44c of PIT-36, so its absence shows that the fallback did not bring in the other
  // return's positions too.
  EXPECT_EQ(z.Item("3044"), nullptr);
}

TEST(MapaPITSkala, SwitchingAPIT37ToPIT36LeavesNoPIT37ItemBehind) {
  // The starting kind matters: 2036 must exist first, or its absence after the switch would prove
  // nothing.
  Zeznanie z(Rodzaj::PIT37);
  ASSERT_NE(z.Item("2036"), nullptr);
  // As the set's getter switches the return: the items go, the kind
  // changes and the map runs again on the same wrapper.
  z.wrapper->ClearItems();
  // The kind has to be set before TransferPITSkala, which builds items for the kind it finds. The
  // earlier ClearItems removes the PIT-37 items, and since it does, items are looked up afresh
  // below and no pointer from before it is reused.
  z.wrapper->SetCzyJestem(vaxo::jestem_PIT36);
  TransferPITSkala(z.pit, z.wrapper);
  EXPECT_EQ(z.Item("2036"), nullptr);
  EXPECT_EQ(z.Item("201_1"), nullptr);
  ASSERT_NE(z.Item("3044"), nullptr);
  // The position table, loaded again, keeps its rows and their captions.
  EXPECT_EQ(z.Item("3044_1")->GetUserSymbol(), "44c_1");
  // The returned counts are not needed here; the call is made for the checks it runs on each row
  // of the PIT-36 part.
  SprawdzWierszeCzesci(MapaPITSkala(), kCzescPIT36, *z.wrapper);
}

// ---------------------------------------------------------------------------
// Captions, groups, aliases

TEST(MapaPITSkala, AnEmploymentCostOptionOfPIT36IsABoxOfItsSubPositionsGroup) {
  // Three levels are tied together: position 44, its sub-position 44c held as the group 3044, and
  // the box 3044_1 inside that group. The suffix after the underscore is the option's number.
  Zeznanie z(Rodzaj::PIT36);
  auto* grupa = dynamic_cast<TDataTransferBits*>(z.Item("3044"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "44c");
  EXPECT_EQ(grupa->GetAnalytic(),
            "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_"
            "ppKosztySPBezAutorskDodatkInf.PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy");
  // The parent is the printed position, as 3044 - 3000 = 44.
  EXPECT_EQ(grupa->ParentItem(), z.Item(std::uint16_t{44}));
  auto* jeden = dynamic_cast<TDataTransferBool*>(z.Item("3044_1"));
  ASSERT_NE(jeden, nullptr);
  EXPECT_EQ(jeden->GetUserSymbol(), "44c_1");
  // The link runs from the box to its group, and it must be the very group found under "3044", not
  // a second one with the same caption.
  EXPECT_EQ(jeden->Bits(), grupa);
  TDochodyStosunekPracy* praca = z.pit->DochodyStosunekPracy->GetDochody(1);
  EXPECT_EQ(z.Pole("3044_1"), praca->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                                  ->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP);
}

// Captions come from the table's rows and cannot be worked out from the numbers: 561 shows "435b"
// and 600 shows "3. Nr dok". Code that displays a position should use GetUserSymbol, and code that
// finds one should use the symbol or number.
TEST(MapaPITSkala, PositionsWithCaptionsOfTheirOwn) {
  Zeznanie pit36(Rodzaj::PIT36);
  EXPECT_EQ(pit36.Item(std::uint16_t{542})->GetUserSymbol(), "42.2");
  EXPECT_EQ(pit36.Item(std::uint16_t{600})->GetUserSymbol(), "3. Nr dok");
  EXPECT_EQ(pit36.Item(std::uint16_t{561})->GetUserSymbol(), "435b");
  EXPECT_EQ(pit36.Item("511_1")->GetUserSymbol(), "skr.1/1");
  EXPECT_EQ(pit36.Item("37_2")->GetUserSymbol(), "37a");
  EXPECT_EQ(pit36.Item("41_3")->GetUserSymbol(), "41b");
  // The boxes of 177a have no row: their caption is their symbol.
  EXPECT_EQ(pit36.Item("1177_1")->GetUserSymbol(), "1177_1");
  // Unlike the box of 177a, this one has a caption with the letter form, 1175_1 becoming "175a_1".
  EXPECT_EQ(pit36.Item("1175_1")->GetUserSymbol(), "175a_1");
  Zeznanie pit37(Rodzaj::PIT37);
  // One printed position is split in two here. Its first half keeps the number 138 but is
  // captioned "138.1", and the second half uses the number 238.
  EXPECT_EQ(pit37.Item(std::uint16_t{238})->GetUserSymbol(), "138.2");
  EXPECT_EQ(pit37.Item(std::uint16_t{138})->GetUserSymbol(), "138.1");
  EXPECT_EQ(pit37.Item("203_1")->GetUserSymbol(), "skr.2/1");
}

TEST(MapaPITSkala, TheBoxesOfAdditionalInformationShareOneGroupPerLine) {
  Zeznanie z(Rodzaj::PIT36);
  auto* grupa = dynamic_cast<TDataTransferBits*>(z.Item("41"));
  ASSERT_NE(grupa, nullptr);
  // The taxpayer's, the spouse's and the deceased entrepreneur's box.
  EXPECT_EQ(grupa->BitsCount(), 3);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(z.Item("41_3"))->Bits(), grupa);
  // The third box shows a field that sits directly on the form.
  EXPECT_EQ(z.Pole("41_3"), z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku);
}

// One alias with the symbol it must lead to in each return. A null pit37 means that the alias must
// not be found in PIT-37.
struct AliasPozycji {
  const char* alias;
  const char* pit36;
  const char* pit37;
};

// Aliases let other code ask for data without knowing the return's kind, because the numbers drift
// apart. PIT-37 lacks PIT-36's position 23, so the spouse's surname is 24 in one and 23 in the
// other, and by the tax due the gap is 215 against 113.
TEST(MapaPITSkala, AliasesNameTheSameDataInBothReturns) {
  const AliasPozycji aliasy[] = {
      {"NumerIdentPodatnika", "1", "1"},    {"NumerIdentMalzonka", "2", "2"},
      {"UrzadSkarbowy", "9", "9"},          {"CelZlozenia", "10", "10"},
      {"NazwiskoPodatnika", "11", "11"},    {"DataUrPodatnika", "13", "13"},
      {"KrajPodatnika", "14", "14"},        {"KodPPodatnika", "22", "22"},
      {"PocPodatnika", "23", nullptr},      {"NazwiskoMalzonka", "24", "23"},
      {"ImieMalzonka", "25", "24"},         {"KrajMalzonka", "27", "26"},
      {"KodPMalzonka", "35", "34"},         {"PocMalzonka", "36", nullptr},
      {"RazemDochodPodatnika", "96", "64"}, {"RazemDochodMalzonka", "151", "95"},
      {"PodatekNalezny", "215", "113"},     {"OPP_KRS", "415", "123"},
      {"OPP_Nazwa", "1415", "1123"},        {"OPP_Cel", "417", "125"},
  };
  Zeznanie pit36(Rodzaj::PIT36);
  Zeznanie pit37(Rodzaj::PIT37);
  for (const AliasPozycji& a : aliasy) {
    SCOPED_TRACE(a.alias);
    // An alias must give the same item as the number, not another item showing the same data.
    EXPECT_EQ(pit36.Item(a.alias), pit36.Item(a.pit36));
    if (a.pit37 != nullptr)
      EXPECT_EQ(pit37.Item(a.alias), pit37.Item(a.pit37));
    else
      EXPECT_EQ(pit37.Item(a.alias), nullptr);
  }
  // The purpose of filing is the group of its two boxes, not a field.
  EXPECT_NE(dynamic_cast<TDataTransferBits*>(pit36.Item("CelZlozenia")), nullptr);
}

// The item is one of its own subfields, so code that walks subfields recursively has to stop when
// it meets the item it started from.
TEST(MapaPITSkala, TheKRSNumberListsItselfAfterTheNameOfTheOrganisation) {
  Zeznanie z(Rodzaj::PIT36);
  TDataTransferItem* krs = z.Item(std::uint16_t{415});
  // The size is asserted before the indexes 0 and 1 are used; subfields are counted from 0, unlike
  // persons and months.
  ASSERT_EQ(krs->SubfieldCount(), 2);
  EXPECT_EQ(krs->GetSubField(0), z.Item("1415"));
  EXPECT_EQ(krs->GetSubField(1), krs);
}

// ---------------------------------------------------------------------------
// Values and defaults

TEST(MapaPITSkala, AValueWrittenThroughAMappedItemIsTheModelsField) {
  Zeznanie pit37(Rodzaj::PIT37);
  TDochodyStosunekPracy* podatnik = pit37.pit->DochodyStosunekPracy->GetDochody(1);
  TDochodyStosunekPracy* malzonek = pit37.pit->DochodyStosunekPracy->GetDochody(2);
  pit37.Item(std::uint16_t{35})->SetAsCurr(5000000);  // 5 000,00 zł
  // The value is read from the model and not back from the item, which proves that the item keeps
  // no separate copy of its own.
  EXPECT_EQ(podatnik->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->InputValue(), 5000000);
  pit37.Item(std::uint16_t{66})->SetAsCurr(1200000);  // 1 200,00 zł, the spouse's (35 + 31)
  EXPECT_EQ(malzonek->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->InputValue(), 1200000);
  pit37.Item(std::uint16_t{11})->SetAsString("Nowak");
  EXPECT_EQ(
      pit37.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->Value(),
      "Nowak");

  Zeznanie pit36(Rodzaj::PIT36);
  pit36.Item("10_2")->SetAsBool(true);
  EXPECT_TRUE(pit36.pit->CelZlozenia->KorektaZeznania->Value());
  // This box belongs to the spouse, hence index 2 on the model's side, although its symbol ends in
  // 1.
  pit36.Item("8_1")->SetAsBool(true);
  EXPECT_TRUE(pit36.pit->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                  ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
                  ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->Value());
  // The January advances due: 219 the taxpayer's, 271 the spouse's.
  pit36.Item(std::uint16_t{219})->SetAsCurr(1230000);  // 123 zł
  // Two indexes select the field: GetKogo picks the person and GetKwotyWMiesiacach the month, both
  // from 1. The spouse's January is 52 numbers further on, 219 + 52 = 271.
  EXPECT_EQ(pit36.pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(1)
                ->GetKwotyWMiesiacach(1)
                ->InputValue(),
            1230000);
  pit36.Item(std::uint16_t{271})->SetAsCurr(10000);  // 1 zł
  EXPECT_EQ(pit36.pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(2)
                ->GetKwotyWMiesiacach(1)
                ->InputValue(),
            10000);
}

// These choices appear because Zeznanie makes the return while the set fills in initial values;
// the boxes are checked by the map and not by the test.
TEST(MapaPITSkala, DefaultChoicesOfANewReturnOfOnePerson) {
  Zeznanie z(Rodzaj::PIT36);
  EXPECT_TRUE(z.Item("3044_1")->GetAsBool());
  EXPECT_TRUE(z.Item("4044_1")->GetAsBool());
  EXPECT_TRUE(z.Item("9065_1")->GetAsBool());
  EXPECT_TRUE(z.Item("4186_1")->GetAsBool());
  // The spouse's options wait for joint settlement.
  EXPECT_TRUE(z.Item("3099")->GetIsEmpty());
  // Emptiness is asked of the whole group, so no option of the spouse's may have been chosen.
  EXPECT_TRUE(z.Item("9120")->GetIsEmpty());
}

TEST(MapaPITSkala, DefaultChoicesOfSpousesSettlingJointly) {
  // With joint settlement the spouse's group 3099, empty in the previous test, gets its first
  // option, while the taxpayer's default stays as it was.
  Zeznanie pit36(Rodzaj::PIT36, rroMalzonkowRazem);
  EXPECT_TRUE(pit36.Item("3044_1")->GetAsBool());
  EXPECT_TRUE(pit36.Item("3099_1")->GetAsBool());
  EXPECT_TRUE(pit36.Item("6120_1")->GetAsBool());
  Zeznanie pit37(Rodzaj::PIT37, rroMalzonkowRazem);
  EXPECT_TRUE(pit37.Item("2067_1")->GetAsBool());
  EXPECT_TRUE(pit37.Item("6077_1")->GetAsBool());
  EXPECT_TRUE(pit37.Item("1117_1")->GetAsBool());
  // The child-relief difference is computed by the program.
  EXPECT_TRUE(pit37.Item("1118_1")->GetAsBool());
}

TEST(MapaPITSkala, ALoadedReturnKeepsItsChoices) {
  // The set is used directly because Zeznanie's constructor turns initial values on, which would
  // hide the case tested here.
  TestSet set;
  // Not filling in initial values: no defaults.
  TDataTransferForm_* wrapper =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  // The same group has its first box checked in a new return. Filling it here would overwrite or
  // invent a choice in a return that is being loaded.
  EXPECT_TRUE(wrapper->FindItem("3044")->GetIsEmpty());
}

// Index 1 and the taxpayer's positions mean the person filing, not a fixed person. When the
// spouses settle separately and the return is made for kdMal, position 11 still shows the first
// set of identification data, and those data report kdMal as their owner.
TEST(MapaPITSkala, OnTheSpousesReturnTheTaxpayersColumnIsTheFilersOwn) {
  Zeznanie z(Rodzaj::PIT37, rroMalzonkowOsobno, kdMal);
  EXPECT_EQ(z.Pole("11"),
            z.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko);
  EXPECT_EQ(z.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->KogoDane(), kdMal);
}

}  // namespace
}  // namespace calc::test::maps
