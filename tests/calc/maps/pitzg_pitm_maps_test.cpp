// The maps of PIT/ZG and PIT/M over the library's models, added through the
// set as the program adds them: every row found by its symbol and number,
// values written through items reaching the models, the boxes a PIT-36
// starts with, and a repeated row stopping the map.
#include <gtest/gtest.h>

#include "calc/forms/pitm/pitm.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/maps/annex_maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/wrapper_objects.h"
#include "shared/exception.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps {
namespace {

// ---------------------------------------------------------------------------
// PIT/ZG

const TWierszFormularza kWierszePITZG[] = {
    {"101_1", 0, "skr.1/1", "PITZG.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"},
    {"102_1", 0, "skr.1/2", "PITZG.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"},
    {"1", 1, "1", "PITZG.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"2", 2, "2", "PITZG.Rok.Rok"},
    {"5", 5, "5", "PITZG.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
    {"6", 6, "6", "PITZG.PITZG_Panstwo.Tekst"},
    {"8", 8, "8", "PITZG.PITZG_ADochodSP.Kwota"},
    {"1008", 1008, "8a",
     "PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAPrzychSP.Kwota"},
    {"3008", 3008, "8c",
     "PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAKosztySPBezAutorskDodatkInf."
     "PITZG_ppAKosztySPIloscSP.Wyliczeniowy"},
    {"3008_1", 0, "8c_1",
     "PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAKosztySPBezAutorskDodatkInf."
     "PITZG_ppAKosztySPIloscSP.ZJednegoSP.Logiczny"},
    {"4008_2", 0, "8d_2",
     "PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAKosztySPBezAutorskDodatkInf."
     "PITZG_ppAKosztySPInfoDojazd.ZDojazdem.Logiczny"},
    {"9009", 9009, "9i",
     "PITZG.PITZG_BDochodSP.PITZG_ppBSPZAutors50Proc.PITZG_ppBKosztySP50Proc.Kwota"},
    {"10", 10, "10", "PITZG.PITZG_PodatekSP.Kwota"},
    {"11", 11, "11", "PITZG.PITZG_APrzychDGArt27Ust8.Kwota"},
    {"2013", 2013, "13b", "PITZG.PITZG_BDochodDG.PITZG_ppBKosztyDG.Kwota"},
    {"1015", 1015, "15a", "PITZG.PITZG_ADochodDzialOsob.PITZG_ppAPrzychDzialOsob.Kwota"},
    {"7016_2", 0, "16g_2",
     "PITZG.PITZG_BDochodDzialOsob.PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm."
     "ZKilkuStosunkowPrawnych.Logiczny"},
    {"8016", 8016, "16h",
     "PITZG.PITZG_BDochodDzialOsob.PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw.Kwota"},
    {"5022", 5022, "22e",
     "PITZG.PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn."
     "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod.Logiczny"},
    {"9022", 9022, "22i",
     "PITZG.PITZG_BDochodPrawa.PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn.Kwota"},
    {"2023", 2023, "23b", "PITZG.PITZG_BPodatekPrawa.PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn.Kwota"},
    {"4024", 4024, "24d", "PITZG.PITZG_ADochodInneZrodlaIEmer.PITZG_pp9AInneZrodla.Kwota"},
    {"8025", 8025, "25h", "PITZG.PITZG_BDochodInneZrodlaIEmer.PITZG_pp8BInneZrodla.Kwota"},
    {"3026", 3026, "26c",
     "PITZG.PITZG_PodatekInneZrodlaIEmer.PITZG_pp4PodatekDzialNierejestrArt20Ust1ba.Kwota"},
    {"29", 29, "29", "PITZG.PITZG_RazemPodatekZaplaconyZaGranica.Kwota"},
    {"2030", 2030, "30b", "PITZG.PITZG_DochodDGLin.PITZG_ppBKosztyDGLin.Kwota"},
    {"3034", 3034, "34c", "PITZG.PITZG_DochodNieruchomosci.PITZG_ppBSumaOdpisowAmort.Kwota"},
    {"35", 35, "35", "PITZG.PITZG_PodatekNieruchomosci.Kwota"},
};

// The fourteen boxes a PIT/ZG of a PIT-36 starts with: the first choice of
// each cost group and the two statements on the art. 27g relief.
constexpr const char* kPoczatkowePITZG[] = {
    "3008_1", "4008_1", "5008_1", "3009_1", "4009_1", "5009_1", "3015_1",
    "5015_1", "7015_1", "3016_1", "5016_1", "7016_1", "5022",   "1023",
};

// Two checks complement each other: the table above pins the symbol, number, caption and path of
// chosen rows, while SprawdzWierszeCzesci goes over the rows of the map and counts them by kind.
TEST_F(ZalacznikiPIT36, ThePITZGMapBindsEveryRowOfItsTable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  // The type is checked here because the other tests cast the form to TPITZG with a static_cast,
  // which would not notice a different form.
  ASSERT_TRUE(wrapper->Form()->Is<TPITZG>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITZG);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITZG(), 0, *wrapper);
  // 1 to 35 but 7; 9 + 9 + 2 + 2 + 8 + 8 + 2 + 2 + 4 + 9 + 2 + 7 + 8 + 4
  // + 2 + 2 + 3 sub-positions; the two strike-out boxes and two options of
  // each of the twelve cost groups.
  EXPECT_EQ(liczby.pozycje, 34);
  EXPECT_EQ(liczby.podpozycje, 83);
  EXPECT_EQ(liczby.kratki, 2 + 24);
  // 34 positions + 83 sub-positions + 26 boxes = 143, so each row of the table falls under one of
  // the three counts.
  EXPECT_EQ(MapaPITZG().TablicaPozycji().size(), 143u);
  // Besides: the groups 101 and 102 of the strike-out boxes.
  EXPECT_EQ(wrapper->ItemCount(), 143 + 2);
  // The numbering skips 7, which is why positions running up to 35 count only 34. The lookup by
  // number must return null for the gap and not a neighbouring item.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{7}), nullptr);
  // The options join their sub-position as its group.
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("3008_1"))->Bits(),
            wrapper->FindItem("3008"));
  // Sub-position 8c plays two parts: it is the group of its options 3008_1 and 3008_2, and at the
  // same time a child of position 8. This is why the options add no groups to the item count.
  EXPECT_EQ(wrapper->FindItem("3008")->ParentItem(), wrapper->FindItem("8"));
  // The sub-positions of 15 run from 15a (1015) to 15h (8015).
  for (int litera = 1; litera <= 8; ++litera) {
    // The letter's place times 1000 plus 15 gives the number: 3 gives 3015, shown as 15c.
    TDataTransferItem* item = wrapper->FindItem(static_cast<std::uint16_t>(litera * 1000 + 15));
    ASSERT_NE(item, nullptr) << litera;
    EXPECT_EQ(item->GetUserSymbol(), std::string("15") + static_cast<char>('a' + litera - 1));
    EXPECT_EQ(item->ParentItem(), wrapper->FindItem(std::uint16_t{15}));
  }
  // A ninth letter would be 9015. Its absence shows that the sub-positions of 15 end at 15h.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{9015}), nullptr);
}

TEST_F(ZalacznikiPIT36, ThePITZGAmountsTypedThroughItemsAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  auto* zg = static_cast<TPITZG*>(wrapper->Form());
  wrapper->FindItem(std::uint16_t{6})->SetAsText("Niemcy");
  EXPECT_EQ(zg->Panstwo->Value(), "Niemcy");
  // Amounts are integers scaled by 10 000: 24 000,00 zł is 240 000 000.
  wrapper->FindItem("1018")->SetAsCurr(240000000);  // 18a: 24 000,00 zł rent
  wrapper->FindItem("2018")->SetAsCurr(40000000);   // 18b: 4 000,00 zł costs
  // The model keeps these fields under its PIT36 part, so this also shows that the items of a
  // PIT-36 annex are bound there.
  EXPECT_EQ(zg->PIT36->Najem->PITZG_ppAPrzychNajem->Value(), 240000000);
  // 3016_2 is the second option of 16c. Among the similar cost groups of part B it must reach the
  // one for Art13Pkt5; 16g has a group of its own for Art13Pkt9.
  wrapper->FindItem("3016_2")->SetAsBool(true);
  EXPECT_TRUE(zg->PIT36->DzialOsob->PITZG_BDochodDzialOsob
                  ->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm->ZKilkuStosunkowPrawnych->Value());
  // Positions 18 and 27 are results, so they are read only after the recalculation that follows
  // the typed revenue and costs.
  Przelicz();
  // 24 000,00 − 4 000,00 = 20 000,00 income of part A
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{18})->GetAsCurr(), 200000000);
  // The total of part A on a PIT-36 is that income alone.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{27})->GetAsCurr(), 200000000);
}

// The starting ticks are set while the annex is being added, so the test reads them straight after
// Zalacznik, with nothing typed and no recalculation.
TEST_F(ZalacznikiPIT36, APITZGOfAPIT36StartsWithTheFirstChoicesTicked) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  for (const char* symbol : kPoczatkowePITZG) {
    // The string_view selects the lookup by symbol; a symbol such as "3008_1" has no number to be
    // found by.
    TDataTransferItem* item = wrapper->FindItem(std::string_view(symbol));
    ASSERT_NE(item, nullptr) << symbol;
    EXPECT_TRUE(item->GetAsBool()) << symbol;
  }
  // The other options stay empty, and the form has left its initialisation.
  EXPECT_FALSE(wrapper->FindItem("3008_2")->GetAsBool());
  EXPECT_FALSE(wrapper->FindItem("7016_2")->GetAsBool());
  // An annex still marked as initialising after its boxes were ticked would fail here.
  EXPECT_FALSE(wrapper->Form()->GetInitializing());
  EXPECT_TRUE(TransferPITZG_IsPIT36(wrapper->Form()));
}

TEST_F(ZalacznikiPIT36, APITZGMadeWhileTheSetIsNotFillingInValuesStartsEmpty) {
  // The flag has to be off before the annex is added, because that is when the starting ticks are
  // made; clearing it afterwards would leave them in place.
  set->SetinitializingValues(false);
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  // The annex still counts as one of a PIT-36, so the empty boxes below result from the flag and
  // not from the kind of return.
  EXPECT_TRUE(TransferPITZG_IsPIT36(wrapper->Form()));
  for (const char* symbol : kPoczatkowePITZG)
    EXPECT_FALSE(wrapper->FindItem(std::string_view(symbol))->GetAsBool()) << symbol;
}

// A PIT-37 takes no new PIT/ZG; an annex left on a return switched to a
// PIT-37 gets the same positions and none of the boxes.
TEST_F(ZalacznikiPIT36, APITZGOfAPIT37StartsEmpty) {
  // The order of steps matters: the annex is added while the return is still a PIT-36 and the
  // return is switched afterwards. Switched first, it would take no new PIT/ZG and there would be
  // nothing to test.
  auto* pit = static_cast<TPITSkala*>(pit36->Form());
  auto* zg = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  // The answer follows the return's present kind, not the kind it had when the annex was added.
  EXPECT_FALSE(TransferPITZG_IsPIT36(zg));
  // The annex was added through the model's list and not through the set, so the test makes the
  // wrapper itself. TransferPITZG then has to run before items are looked up, as it binds the
  // map's rows to the wrapper.
  TDataTransferForm_* wrapper = NewDataTransferPITZG(set.set, zg, 0);
  ASSERT_NE(wrapper, nullptr);
  TransferPITZG(zg, wrapper);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITZG(), 0, *wrapper);
  // The positions are as many as on a PIT-36. Together with the boxes below, which exist but are
  // not ticked, this shows that the return's kind changes the starting values and not the rows.
  EXPECT_EQ(liczby.pozycje, 34);
  for (const char* symbol : kPoczatkowePITZG) {
    TDataTransferItem* item = wrapper->FindItem(std::string_view(symbol));
    ASSERT_NE(item, nullptr) << symbol;
    EXPECT_FALSE(item->GetAsBool()) << symbol;
  }
  // The initialisation ends here as well, although no box was ticked.
  EXPECT_FALSE(zg->GetInitializing());
}

TEST(MapaPITZG, TheFormOf2017LacksTheUnregisteredActivity) {
  EXPECT_EQ(MapaPITZG2017().Blad(), "");
  // Six rows fewer than the 143 of the 2018 map.
  EXPECT_EQ(MapaPITZG2017().TablicaPozycji().size(), 137u);
  // Business income is 11 in 2017, 12 in 2018.
  auto sciezka = [](const TMapaTransferu& AMapa, std::uint16_t ANumer) {
    // Sub-positions and boxes carry a symbol of their own, so an empty one leaves just the printed
    // position with the number asked for.
    for (const vaxo::TNrPola_Analytic_Record& w : AMapa.TablicaPozycji())
      if (w.nrPola == ANumer && w.Symbol.empty()) return w.AnalyticID;
    // A number without a position gives an empty string, which the last check of this test relies
    // on.
    return std::string();
  };
  EXPECT_EQ(sciezka(MapaPITZG2017(), 11), "PITZG.PITZG_ADochodDG.Kwota");
  EXPECT_EQ(sciezka(MapaPITZG(), 12), "PITZG.PITZG_ADochodDG.Kwota");
  // The missing position moves the later ones down by one: the tax on real property is 34 here and
  // 35 in the 2018 map, so the 2017 map has nothing at 35.
  EXPECT_EQ(sciezka(MapaPITZG2017(), 34), "PITZG.PITZG_PodatekNieruchomosci.Kwota");
  EXPECT_EQ(sciezka(MapaPITZG2017(), 35), "");
}

// A map whose rows repeat a symbol keeps the message and refuses to run.
TEST(MapaPITZG, ARepeatedRowStopsTheMapWithItsMessage) {
  // The path is a new one and only the symbol repeats: 8a stands for 1 × 1000 + 8 = 1008, which
  // the real rows already have. The message must therefore name the symbol and not the path.
  static constexpr TWierszMapy kPowtorzona[] = {
      wiersze::Podpozycja("8", "8a", "PITZG_ADochodSP.PITZG_ppAPrzychSPInny.Kwota"),
  };
  // The real rows and the extra one form two blocks of the same part, so the repetition is found
  // across blocks and not just within one.
  const TMapaTransferu mapa("TransferPITZG",
                            {{"PITZG.", {MapaPITZG().Czesc(0).Wiersze[0], kPowtorzona}}},
                            MapaPITZG().Aliasy());
  EXPECT_EQ(mapa.Blad(), "TransferPITZG: Powtórzenie symbolu: 1008");
  try {
    // Uruchom gets null pointers because it must throw over the stored message before it needs a
    // form or a wrapper. Reaching the next line means that the map ran.
    mapa.Uruchom(0, nullptr, nullptr, false);
    ADD_FAILURE() << "the map ran";
  } catch (const vaxo::Exception& e) {
    // The exception is caught by hand, since EXPECT_THROW would check its type but not that it
    // carries the same text as Blad().
    EXPECT_EQ(e.Message(), "TransferPITZG: Powtórzenie symbolu: 1008");
  }
}

// ---------------------------------------------------------------------------
// PIT/M

const TWierszFormularza kWierszePITM[] = {
    {"101_1", 0, "skr.1/1", "PITM.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"},
    {"102_1", 0, "skr.1/2", "PITM.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"},
    {"1", 1, "1", "PITM.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"2", 2, "2", "PITM.Rok.Rok"},
    {"3", 3, "3", "PITM.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"},
    {"6", 6, "6", "PITM.PITM_PrzychRenty.Kwota"},
    {"8", 8, "8", "PITM.PITM_ZalRenty.Kwota"},
    {"9", 9, "9", "PITM.PITM_PrzychNajem.Kwota"},
    {"17", 17, "17", "PITM.PITM_StrataPrawa.Kwota"},
    {"23", 23, "23", "PITM.PITM_ZalInneZrodla.Kwota"},
    {"27", 27, "27", "PITM.PITM_RazemKwotaZal.Kwota"},
    {"28", 28, "28", "PITM.PITM_PrzychRentyPrawObojRodz.Kwota"},
    {"45", 45, "45", "PITM.PITM_ZalInneZrodlaPrawObojRodz.Kwota"},
    {"48", 48, "48", "PITM.PITM_RazemKwotaDochodCalyPrawObojRodz.Kwota"},
    {"50", 50, "50", "PITM.PITM_RazemKwotaDochodPolPrawObojRodz.Kwota"},
    {"51", 51, "51", "PITM.PITM_RazemKwotaZalPolPrawObojRodz.Kwota"},
    {"52", 52, "52", "PITM.PITM_RazemDochod.Kwota"},
    {"53", 53, "53", "PITM.PITM_RazemZal.Kwota"},
};

TEST_F(ZalacznikiPIT36, ThePITMMapBindsEveryRowOfItsTable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITM);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITM>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITM);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITM(), 0, *wrapper);
  // The PIT/M has no lettered sub-positions: 53 numbered positions and 2 boxes make the 55 rows,
  // and the groups 101 and 102 of the boxes bring the items to 57.
  EXPECT_EQ(liczby.pozycje, 53);
  EXPECT_EQ(liczby.podpozycje, 0);
  EXPECT_EQ(liczby.kratki, 2);
  EXPECT_EQ(MapaPITM().TablicaPozycji().size(), 55u);
  EXPECT_EQ(wrapper->ItemCount(), 55 + 2);
}

TEST_F(ZalacznikiPIT36, ThePITMAmountsTypedThroughItemsAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITM);
  ASSERT_NE(wrapper, nullptr);
  auto* pitm = static_cast<TPITM*>(wrapper->Form());
  wrapper->FindItem(std::uint16_t{9})->SetAsCurr(120000000);   // letting: 12 000,00 zł
  wrapper->FindItem(std::uint16_t{10})->SetAsCurr(20000000);   // its costs: 2 000,00 zł
  wrapper->FindItem(std::uint16_t{13})->SetAsCurr(18000000);   // its advance: 1 800,00 zł
  // Positions 9 to 13 belong to income counted in full, 36 and 40 to income under both parents'
  // rights, of which only half is added. Filling both parts lets the totals show that the halving
  // touches the second alone.
  wrapper->FindItem(std::uint16_t{36})->SetAsCurr(100000000);  // both parents' rights: 10 000,00
  wrapper->FindItem(std::uint16_t{40})->SetAsCurr(9000000);    // its advance: 900,00 zł
  EXPECT_EQ(pitm->PITM_PrzychNajem->Value(), 120000000);
  EXPECT_EQ(pitm->PITM_PrzychPrawaPrawObojRodz->Value(), 100000000);
  // The typed values are checked in the model before this call, the computed positions after it.
  Przelicz();
  // 12 000,00 − 2 000,00 = 10 000,00
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{11})->GetAsCurr(), 100000000);
  // Half of the whole income of both parents: 10 000,00 / 2 = 5 000,00
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{50})->GetAsCurr(), 50000000);
  // 10 000,00 + 5 000,00 = 15 000,00 added to the parent's income
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{52})->GetAsCurr(), 150000000);
  // The same total is read from the model too, so position 52 is shown to be bound to
  // PITM_RazemDochod.
  EXPECT_EQ(pitm->PITM_RazemDochod->Value(), 150000000);
  // Advances: 1 800,00 + 900,00 / 2 = 2 250,00
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{53})->GetAsCurr(), 22500000);
}

TEST(MapaPITM, ARepeatedPathStopsTheMapWithItsMessage) {
  // The counterpart of the repeated symbol in the PIT/ZG test: 54 is one past the last position,
  // so the symbol is new and just the path repeats that of position 53. The message gives the path
  // with the part's prefix "PITM." in front.
  static constexpr TWierszMapy kPowtorzona[] = {
      wiersze::Pozycja(54, "PITM_RazemZal.Kwota"),
  };
  const TMapaTransferu mapa("TransferPITM",
                            {{"PITM.", {MapaPITM().Czesc(0).Wiersze[0], kPowtorzona}}},
                            MapaPITM().Aliasy());
  EXPECT_EQ(mapa.Blad(), "TransferPITM: Powtórzenie klasy analitycznej: PITM.PITM_RazemZal.Kwota");
}

}  // namespace
}  // namespace calc::test::maps
