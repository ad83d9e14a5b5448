// The maps of the annexes a PIT-36 shares with other returns (PIT/B,
// ORD-ZU, PIT/Z, SPR/MT) over the library's models, added through the set
// as the program adds them.
#include "calc/maps/annex_maps.h"

#include <gtest/gtest.h>

#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"
#include "calc/forms/sprmt/sprmt.h"
#include "calc/transfer/items/check_box_groups.h"
#include "shared/exception.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps {
namespace {

// ---------------------------------------------------------------------------
// PIT/B

const TWierszFormularza kWierszePITB[] = {
    {"1", 1, "1", "PITB.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"3", 3, "3", "PITB.PITB_LacznaLiczbaPITB.Liczba"},
    {"7", 7, "7", "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_RodzajDG.Tekst"},
    {"3010", 3010, "10c",
     "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_PrzychDG.PITB_ppZagrKraj.Tekst"},
    {"3011", 3011, "11c",
     "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_KosztyDG.PITB_ppZagrKraj_koszty."
     "Tekst"},
    {"18", 18, "18", "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[2].PITB_DochodDG.Kwota"},
    {"20", 20, "20",
     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_Udzial.Procent"},
    {"3024", 3024, "24c",
     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1]."
     "PITB_ppZagrPrzychIKosztPodatnikaKraj_SP.Tekst"},
    {"1025", 1025, "25a",
     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_PrzychPodatnika."
     "PITB_ppIgnorujUdzialProcentPrzych.Logiczny"},
    {"4027", 4027, "27d",
     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_KosztyPodatnika."
     "PITB_ppZagrPrzychIKosztPodatnikaKraj_koszty.Tekst"},
    {"51", 51, "51",
     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[3].PITB_DochodPodatnika.Kwota"},
    {"2052", 2052, "52b", "PITB.PITB_LacznyPrzych.PITB_ppZagrLacznyPrzych.Kwota"},
    {"55", 55, "55", "PITB.PITB_LacznaStrata.Kwota"},
    {"56_1", 0, "56_1", "PITB.ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny"},
    {"57_2", 0, "57_2", "PITB.ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny"},
};

// The hand-written rows check a sample of positions in full, path and caption included. The walk
// over the map's own part then counts what was bound, so a row dropped from the map shows up in
// the totals even if the sample doesn't name it.
TEST_F(ZalacznikiPIT36, ThePITBMapBindsEveryPositionWithoutATable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITB);
  // A fatal assertion, because everything below dereferences the wrapper; the test ends here if
  // the set yields no annex.
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITB>());
  // The ASSERT inside this helper leaves only the helper. After a symbol that isn't found, its
  // remaining rows are skipped but the counts below are still checked.
  SprawdzWierszeFormularza(*wrapper, kWierszePITB);
  // 55 numbered positions; 5 sub-positions in each activity, 11 in each
  // partnership and 4 of the totals; the four documentation boxes.
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITB(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 55);
  // 10 for the two activities, 33 for the three partnerships and 4 for the totals make 47, the
  // figure used again in the item count below.
  EXPECT_EQ(liczby.podpozycje, 2 * 5 + 3 * 11 + 4);
  EXPECT_EQ(liczby.kratki, 4);
  // The positions are bound although the map reports no position table. The ORD-ZU, PIT/Z and
  // SPR/MT maps do report one, with as many entries as they have bound rows.
  EXPECT_TRUE(MapaPITB().TablicaPozycji().empty());
  // Besides: 2 + 3 × 3 duplicates and the groups 56 and 57.
  EXPECT_EQ(wrapper->ItemCount(), 55 + 47 + 4 + 11 + 2);
  // The boxes 57_1 and 57_2 carry the number 0, so the number 57 is free to lead to their group,
  // the same item that the symbol "57" finds.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{57}), wrapper->FindItem("57"));
  // dynamic_cast gives null both for a missing item and for one of another type, so this single
  // check covers both.
  EXPECT_NE(dynamic_cast<TDataTransferBits*>(wrapper->FindItem("57")), nullptr);
}

// GoogleTest builds a new fixture for each test, so the countries written here start from a fresh
// set and can't reach the other tests. Each write goes through a duplicate and is then read at the
// other positions and in the model.
TEST_F(ZalacznikiPIT36, ThePITBCountryIsOneFieldAtItsDuplicates) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITB);
  ASSERT_NE(wrapper, nullptr);
  auto* pitb = static_cast<TPITB*>(wrapper->Form());
  // In these symbols the thousands digit stands for the letter of the printed position: 1 is a, 2
  // is b, 3 is c and 4 is d. So 3011 is 11c, the country on the costs side of activity 1, and 3010
  // is 10c on the revenue side.
  TDataTransferItem* kopia = wrapper->FindItem("3011");
  ASSERT_NE(kopia, nullptr);
  EXPECT_TRUE(kopia->GetIsDuplikat());
  kopia->SetAsText("Niemcy");
  // The text typed on the costs side lands in the country field under the revenue, which is the
  // one the model is read from.
  EXPECT_EQ(
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1->PITB_PrzychDG->PITB_ppZagrKraj->Value(),
      "Niemcy");
  EXPECT_EQ(wrapper->FindItem("3010")->GetAsString(), "Niemcy");
  // The partnership's country at its four positions.
  wrapper->FindItem("4038")->SetAsText("Czechy");  // 38d of partnership 2
  // The write went in at the last of the four positions, so reading all of them shows that the
  // value travels back to the earlier ones too. The streamed symbol names the position that
  // differs.
  for (const char* symbol : {"3035", "4036", "3037", "4038"})
    EXPECT_EQ(wrapper->FindItem(symbol)->GetAsString(), "Czechy") << symbol;
  EXPECT_EQ(pitb->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2->PITB_PrzychPodatnika
                ->PITB_ppZagrPrzychIKosztPodatnikaKraj->Value(),
            "Czechy");
}

// Amounts are whole numbers with 10 000 units to one zloty, so 120 000,00 zł is written as
// 1200000000. Only sub-positions are typed in; the positions 16 and 18 are read as results.
TEST_F(ZalacznikiPIT36, ThePITBRevenueTypedThroughItemsIsSummedByTheModel) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITB);
  ASSERT_NE(wrapper, nullptr);
  wrapper->FindItem("1016")->SetAsCurr(1200000000);  // 16a: 120 000,00 zł in Poland
  wrapper->FindItem("2016")->SetAsCurr(300000000);   // 16b: 30 000,00 zł abroad
  wrapper->FindItem("1017")->SetAsCurr(500000000);   // 17a: 50 000,00 zł costs
  // The calculation has to come after all three writes and before the first read, since 16 and 18
  // are expected to hold sums of what was typed.
  Przelicz();
  // 120 000,00 + 30 000,00 = 150 000,00 revenue of activity 2
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{16})->GetAsCurr(), 1500000000);
  // 150 000,00 − 50 000,00 = 100 000,00 income
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{18})->GetAsCurr(), 1000000000);
  // The income is compared with the model's own field as well, so the item and the form must agree
  // on the amount and not merely both look plausible.
  auto* pitb = static_cast<TPITB*>(wrapper->Form());
  EXPECT_EQ(pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2->PITB_DochodDG->Value(),
            wrapper->FindItem(std::uint16_t{18})->GetAsCurr());
}

// This works on the map alone, without an annex or a set, so it needs no fixture.
TEST(MapaPITB, TheFormOf2017EndsWithThreeQuestions) {
  // Same rows up to 55, then three Tak/Nie pairs.
  const TCzescMapy& czesc = MapaPITB2017().Czesc(0);
  // The two size assertions are fatal because the lines after them index into the blocks.
  ASSERT_EQ(czesc.Wiersze.size(), 2u);
  // Comparing the data pointers proves that both maps use the very same row array and not an equal
  // copy. An edit to those rows therefore changes the forms of both years.
  EXPECT_EQ(czesc.Wiersze[0].data(), MapaPITB().Czesc(0).Wiersze[0].data());
  ASSERT_EQ(czesc.Wiersze[1].size(), 6u);
  EXPECT_EQ(czesc.Wiersze[1][0].Symbol, "56_1");
  // Paths in the rows are relative to their part: the "PITB." that bound items show in front is
  // absent here.
  EXPECT_EQ(czesc.Wiersze[1][0].Sciezka, "OswiadDokumPodatkArt25aUst7.Tak.Logiczny");
  EXPECT_EQ(czesc.Wiersze[1][5].Symbol, "58_2");
  // An empty message means the map was accepted; a repeated symbol would leave its text here, as
  // the PIT/Z test below shows.
  EXPECT_EQ(MapaPITB2017().Blad(), "");
}

// ---------------------------------------------------------------------------
// ORD-ZU

const TWierszFormularza kWierszeORDZU[] = {
    {"101_1", 0, "skr.1/1", "ORDZU.Podatnik.ORDZU_SkreslenieNIP.Logiczny"},
    {"102_1", 0, "skr.1/2", "ORDZU.Podatnik.ORDZU_SkresleniePESEL.Logiczny"},
    {"1", 1, "1", "ORDZU.Podatnik.ORDZU_NumerID.Tekst"},
    {"201_1", 0, "skr.2/1", "ORDZU.Malzonek.ORDZU_SkreslenieNIP.Logiczny"},
    {"202_1", 0, "skr.2/2", "ORDZU.Malzonek.ORDZU_SkresleniePESEL.Logiczny"},
    {"2", 2, "2", "ORDZU.Malzonek.ORDZU_NumerID.Tekst"},
    {"5", 5, "5", "ORDZU.Podatnik.ORDZU_NazwaPelnaNazwisko.Tekst"},
    {"6", 6, "6", "ORDZU.Podatnik.ORDZU_NazwaSkrocPierwszeImie.Tekst"},
    {"7", 7, "7", "ORDZU.Podatnik.ORDZU_DataUrodzenia.Data"},
    {"8", 8, "8", "ORDZU.Podatnik.ORDZU_REGON.Tekst"},
    {"9", 9, "9", "ORDZU.Malzonek.ORDZU_NazwaPelnaNazwisko.Tekst"},
    {"10", 10, "10", "ORDZU.Malzonek.ORDZU_NazwaSkrocPierwszeImie.Tekst"},
    {"11", 11, "11", "ORDZU.Malzonek.ORDZU_DataUrodzenia.Data"},
    {"12", 12, "12", "ORDZU.Malzonek.ORDZU_REGON.Tekst"},
    {"13", 13, "13", "ORDZU.ORDZU_UzasadnPrzyczynZlozeniaKorekty.Tekst"},
};

TEST_F(ZalacznikiPIT36, TheORDZUMapBindsBothPersons) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::ORDZU);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TORDZU>());
  SprawdzWierszeFormularza(*wrapper, kWierszeORDZU);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaORDZU(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 11);
  EXPECT_EQ(liczby.kratki, 4);
  // 11 positions and 4 boxes give the 15 rows; the group items are extra and appear only in the
  // wrapper's count.
  EXPECT_EQ(MapaORDZU().TablicaPozycji().size(), 15u);
  // Each strike-out box is a group of its own; 3 and 4 are not bound.
  EXPECT_EQ(wrapper->ItemCount(), 15 + 4);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{3}), nullptr);
  // A box leads to its group through Bits(), and the group is found by the part of the symbol
  // before the underscore: 201_1 belongs to 201.
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("201_1"))->Bits(),
            wrapper->FindItem("201"));
  // The spouse's identifier comes right before the taxpayer's name.
  std::int32_t malzonka = -1;
  // The index starts at -1 and stays there if position 2 isn't among the items, which the
  // assertion after the loop catches before the index is used.
  for (std::int32_t i = 0; i < wrapper->ItemCount(); ++i)
    if (wrapper->GetItem(i) == wrapper->FindItem(std::uint16_t{2})) malzonka = i;
  ASSERT_GE(malzonka, 0);
  // Neighbouring indexes are required, so an item inserted between the two, a group for instance,
  // would fail this even with the order kept.
  EXPECT_EQ(wrapper->GetItem(malzonka + 1), wrapper->FindItem(std::uint16_t{5}));
}

TEST_F(ZalacznikiPIT36, TheORDZUReasonsWrittenThroughTheItemAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::ORDZU);
  ASSERT_NE(wrapper, nullptr);
  auto* ordzu = static_cast<TORDZU*>(wrapper->Form());
  wrapper->FindItem(std::uint16_t{13})->SetAsText("Korekta kosztów");
  EXPECT_EQ(ordzu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->Value(), "Korekta kosztów");
  wrapper->FindItem(std::uint16_t{12})->SetAsText("123456785");
  // Position 12 belongs to the spouse, whom the model reaches as the entity with index 2.
  EXPECT_EQ(ordzu->ORDZU_Podmioty->GetPodmiotByIndex(2)->ORDZU_REGON->Value(), "123456785");
}

// ---------------------------------------------------------------------------
// PIT/Z

const TWierszFormularza kWierszePITZ[] = {
    {"2", 2, "2", "PITZ.Rok.Rok"},
    {"5", 5, "5", "PITZ.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
    {"1006", 1006, "6a",
     "PITZ.PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej."
     "PITZ_ppKrajWszystkiePrzychody.Kwota"},
    {"2007", 2007, "7b",
     "PITZ.PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej."
     "PITZ_ppZagrWszystkieKoszty.Kwota"},
    {"22", 22, "22",
     "PITZ.PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej."
     "PITZ_LacznyDochodObjetyZwolnieniem.Kwota"},
    {"27", 27, "27",
     "PITZ.PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy.PITZ_RokObjetyZwolnieniem."
     "Rok"},
    {"2033", 2033, "33b",
     "PITZ.PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy."
     "PITZ_ppZagrLaczneKosztyArt44Ust7f.Kwota"},
    {"35", 35, "35",
     "PITZ.PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy."
     "PITZ_LacznaStrataArt44Ust7f.Kwota"},
};

TEST_F(ZalacznikiPIT36, ThePITZMapBindsEveryRowOfItsTable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZ);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITZ>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITZ);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITZ(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 35);
  EXPECT_EQ(liczby.podpozycje, 16);
  EXPECT_EQ(MapaPITZ().TablicaPozycji().size(), 51u);
  // 35 positions and 16 sub-positions make 51, equal to the table's size, so this annex has
  // neither duplicates nor groups among its items.
  EXPECT_EQ(wrapper->ItemCount(), 51);
}

TEST_F(ZalacznikiPIT36, ThePITZYearWrittenThroughTheItemIsTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZ);
  ASSERT_NE(wrapper, nullptr);
  auto* pitz = static_cast<TPITZ*>(wrapper->Form());
  wrapper->FindItem(std::uint16_t{27})->SetAsInt(2016);
  EXPECT_EQ(pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PITZ_RokObjetyZwolnieniem
                ->Value(),
            2016);
}

// A map whose rows repeat a symbol keeps the message and refuses to run.
TEST(MapaPITZ, ARepeatedRowStopsTheMapWithItsMessage) {
  // Static storage keeps the extra row alive for as long as the map built from it.
  static constexpr TWierszMapy kPowtorzona[] = {
      wiersze::Pozycja(6,
                       "PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej."
                       "PITZ_PrzychodyInne.Kwota"),
  };
  // The first block of the real PIT/Z rows already holds the symbol 6, so adding one more row with
  // it is enough for a clash. Construction itself doesn't throw; the message waits in Blad().
  const TMapaTransferu mapa("TransferPITZ",
                            {{"PITZ.", {MapaPITZ().Czesc(0).Wiersze[0], kPowtorzona}}},
                            MapaPITZ().Aliasy());
  EXPECT_EQ(mapa.Blad(), "TransferPITZ: Powtórzenie symbolu: 6");
  try {
    // The null arguments are never meant to be used: the refusal has to come first. If the call
    // returns, the next line records the failure.
    mapa.Uruchom(0, nullptr, nullptr, false);
    ADD_FAILURE() << "the map ran";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "TransferPITZ: Powtórzenie symbolu: 6");
  }
}

// ---------------------------------------------------------------------------
// SPR/MT

const TWierszFormularza kWierszeSPRMT[] = {
    {"1", 1, "1", "SPRMT.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"4", 4, "4", "SPRMT.SPRMT_DataOd.Data"},
    {"6", 6, "6", "SPRMT.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"},
    {"106", 106, "6a", "SPRMT.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"},
    {"107", 107, "6b", "SPRMT.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
    {"11_2", 0, "11_2", "SPRMT.SPRMT_RodzajPorozumienia.Dwustronne.Logiczny"},
    {"17", 17, "17", "SPRMT.SPRMT_PodmiotPowiazany.Kraj.Tekst"},
    {"26", 26, "26", "SPRMT.SPRMT_PodmiotPowiazany.Poczta.Tekst"},
    {"28", 28, "28", "SPRMT.SPRMT_WielkSprzedTowIUsługObjetDecyz.Tekst"},
    {"36", 36, "36", "SPRMT.SPRMT_PodpisOsobySkladajacejSprawozd.Tekst"},
};

TEST_F(ZalacznikiPIT36, TheSPRMTMapBindsEveryRowOfItsTable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::SPRMT);
  ASSERT_NE(wrapper, nullptr);
  // Here the lettered positions are numbered by hundreds, unlike in PIT/B and PIT/Z: 6a is 106 and
  // 6b is 107.
  SprawdzWierszeFormularza(*wrapper, kWierszeSPRMT);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaSPRMT(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 35);
  EXPECT_EQ(liczby.kratki, 3);
  EXPECT_EQ(MapaSPRMT().TablicaPozycji().size(), 38u);
  // The agreement's boxes make the group 11.
  EXPECT_EQ(wrapper->ItemCount(), 38 + 1);
  // The numbers 2 and 3 have no row in this map, so looking them up must give null and not a
  // neighbouring item.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{2}), nullptr);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{3}), nullptr);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("11_3"))->Bits(),
            wrapper->FindItem("11"));
}

TEST_F(ZalacznikiPIT36, TheSPRMTChoiceWrittenThroughTheBoxIsTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::SPRMT);
  ASSERT_NE(wrapper, nullptr);
  // The variable shares its name with the namespace. This compiles because a name before :: is
  // looked up among namespaces and types only.
  auto* sprmt = static_cast<sprmt::TSPRMT*>(wrapper->Form());
  wrapper->FindItem("11_3")->SetAsBool(true);
  // Box 11_3 is the multilateral choice; 11_2 is the bilateral one.
  EXPECT_TRUE(sprmt->SPRMT_RodzajPorozumienia->Porozumienie_Wielostronne->Value());
  wrapper->FindItem(std::uint16_t{24})->SetAsText("Praga");
  EXPECT_EQ(sprmt->SPRMT_PodmiotPowiazany->Miejscowosc->Value(), "Praga");
}

}  // namespace
}  // namespace calc::test::maps
