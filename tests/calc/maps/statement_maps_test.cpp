// The maps of the SSE-R and its annexes, of the two PIT/TP reports, of the
// PIT-OP and of the receipt and text-only forms, over the library's models,
// each made through the set as the program makes it.
#include "calc/maps/statements/statement_maps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/forms/pitop/pitop.h"
#include "calc/forms/pittp/pittp.h"
#include "calc/forms/pittp/pittp_new.h"
#include "calc/forms/sse/sser.h"
#include "calc/maps/analytic_paths.h"
#include "calc/transfer/items/check_box_groups.h"
#include "shared/exception.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps {
namespace {

// ---------------------------------------------------------------------------
// SSE-R, SSE-R/A, SSE/A

const TWierszFormularza kWierszeSSER[] = {
    {"1", 1, "1", "SSER.SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"600", 600, "2. Nr dok", "SSER.NrDokumentu.Tekst"},
    {"6", 6, "6", "SSER.SSER_DaneSkladajacego.Tekst"},
    {"106", 106, "6a",
     "SSER.SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"},
    {"108", 108, "6c", "SSER.SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
    {"7_2", 0, "7_2", "SSER.SSER_InformacjaOSkaladajacym.Prawnych.Logiczny"},
    {"14_1", 0, "14_1", "SSER.SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5.Tak.Logiczny"},
    {"120", 120, "C.1.r3", "SSER.SSER_InnaPomoc.Tekst"},
    {"31", 31, "31", "SSER.SSER_IntensywnoscPomocy.Procent"},
    {"1034", 1034, "34a",
     "SSER.SSER_WartoscPomocyDoWykorzystania.SSER_ppWartoscPomocyDoWykorzystania.Kwota"},
    {"1038", 1038, "38a", "SSER.SSER_PodatekOdDochodu.SSER_pp1PodatekOdDochodu"},
    {"1038_1", 0, "1038_1",
     "SSER.SSER_PodatekOdDochodu.SSER_pp1PodatekOdDochodu.FormaOpodatPodatekWgSkaliPodatkowej."
     "Logiczny"},
    {"2043", 2043, "43b",
     "SSER.SSER_DochodNieobjetyRozliczeniem.SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds."
     "Kwota"},
    {"1058_3", 0, "1058_3",
     "SSER.SSER_Podatek.SSER_pp1Podatek.FormaOpodatPodatekOsPrawnych.Logiczny"},
    {"64", 64, "64", "SSER.SSER_DaneSpolkiIAdresSiedziby[1].SSER_Udzial.Procent"},
    {"68", 68, "68", "SSER.SSER_DaneSpolkiIAdresSiedziby[2].SSER_NIPSpolki.Tekst"},
    {"74", 74, "74", "SSER.SSER_IloscSSERA.Liczba"},
};

// This map keeps no table of positions, so there is no table size to compare with here. The row
// and item totals are worked out from the form's printed numbering instead.
TEST_F(ZalacznikiPIT36, TheSSERMapCaptionsEveryPositionItselfWithoutATable) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::SSER);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TSSER>());
  EXPECT_EQ(MapaSSER().Blad(), "");
  EXPECT_TRUE(MapaSSER().TablicaPozycji().empty());
  SprawdzWierszeFormularza(*wrapper, kWierszeSSER);
  // The totals come from the numbering: 74 - 5 + 2 = 71 positions, 11 sub-positions, 13 boxes and
  // 3 group items, so the form must hold 98 items.
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaSSER(), 0, *wrapper);
  // 1-74 less 2, 3 and the groups 7, 8, 14, with 600 and 120.
  EXPECT_EQ(liczby.pozycje, 74 - 5 + 2);
  // 6a-6c, 34a, 36a, 38a, 43a, 43b, 54a, 58a, 59a.
  EXPECT_EQ(liczby.podpozycje, 11);
  // 7_1-7_2, 8_1-8_3, 14_1-14_2 and three options under each of 38a, 58a.
  EXPECT_EQ(liczby.kratki, 2 + 3 + 2 + 3 + 3);
  // With the groups 7, 8 and 14 the boxes make.
  EXPECT_EQ(wrapper->ItemCount(), 71 + 11 + 13 + 3);
  // The cast picks the lookup by number. The groups further down are looked up by symbol, since in
  // the row tables boxes such as 7_2 have number 0 and are known by symbol alone.
  for (int brak : {2, 3})
    EXPECT_EQ(wrapper->FindItem(static_cast<std::uint16_t>(brak)), nullptr) << brak;
  // 7, 8 and 14 are the groups of their boxes, not positions of their own.
  for (const char* grupa : {"7", "8", "14"})
    EXPECT_NE(dynamic_cast<TDataTransferBits*>(wrapper->FindItem(grupa)), nullptr) << grupa;
  // The tax's taxation form is the sub-position 58a, its options in it.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("1058"));
  // The lookup and the cast can both give null, and the next expectation dereferences the result,
  // so the test has to stop here rather than go on.
  ASSERT_NE(grupa, nullptr);
  // A lettered sub-position is numbered by adding 1000 for each step of the letter: 58a is 1000 +
  // 58 = 1058 and 43b is 2000 + 43 = 2043. The sub-positions of the personal data, such as 6a =
  // 106, do not follow this.
  EXPECT_EQ(grupa->ParentItem(), wrapper->FindItem(std::uint16_t{58}));
  // The options hang on the sub-position's group and not on position 58 itself, so the box's
  // Bits() must be the very object found under 1058.
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1058_2"))->Bits(), grupa);
}

// Each step writes through an item of the wrapper and reads the field of the model directly. An
// item bound to a neighbouring field would therefore show up even if its own read-back agreed with
// what was written.
TEST_F(ZalacznikiPIT36, TheSSERValuesWrittenThroughItemsAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::SSER);
  ASSERT_NE(wrapper, nullptr);
  auto* sser = static_cast<TSSER*>(wrapper->Form());
  // Symbol 106 is the position printed as 6a, the surname. The Polish letters check that the text
  // reaches the model unchanged.
  wrapper->FindItem("106")->SetAsText("Żółkiewska-Gęś");
  EXPECT_EQ(sser->SSER_DaneSkladajacego->DaneIdentyfikacyjneOsobyFizycznej->Nazwisko->GetValue(),
            "Żółkiewska-Gęś");
  wrapper->FindItem("120")->SetAsText("Dotacja gminy Łódź");
  EXPECT_EQ(sser->SSER_InnaPomoc->GetValue(), "Dotacja gminy Łódź");
  // 1 234,50 zł in units of 1/10000.
  wrapper->FindItem(std::uint16_t{26})->SetAsCurr(12345000);
  // InputValue() uses the same scale as SetAsCurr, so the number is compared as it was written:
  // 1234.50 x 10000 = 12345000.
  EXPECT_EQ(sser->SSER_KosztZakupSrodkowTrwalych->InputValue(), 12345000);
  wrapper->FindItem("1058_2")->SetAsBool(true);
  // Option 2 of 58a is the Liniowy field. Skala, a field of the same group, must stay false, which
  // shows that the options are not bound to one another's fields.
  EXPECT_TRUE(sser->SSER_Podatek->SSER_pp1Podatek->Liniowy->Value());
  EXPECT_FALSE(sser->SSER_Podatek->SSER_pp1Podatek->Skala->Value());
  // The income's taxation form is another group: untouched.
  EXPECT_FALSE(sser->SSER_PodatekOdDochodu->SSER_pp1PodatekOdDochodu->Liniowy->Value());
  // The third box of group 8 is the Duzym field. The group itself has no value to write, so the
  // choice is made through the box.
  wrapper->FindItem("8_3")->SetAsBool(true);
  EXPECT_TRUE(sser->SSER_InformacjaOPrzedsiebiorcy->Duzym->Value());
  wrapper->FindItem(std::uint16_t{70})->SetAsText("Spółka Świt sp.j.");
  EXPECT_EQ(sser->SSER_DaneSpolkiIAdresSiedziby2->SSER_NazwaPelnaSpolki->GetValue(),
            "Spółka Świt sp.j.");
  // Partnership 2 starts at 68, so 70 is its third number. The name of partnership 1 must still be
  // empty, or the two blocks would be sharing a field.
  EXPECT_TRUE(sser->SSER_DaneSpolkiIAdresSiedziby1->SSER_NazwaPelnaSpolki->Empty());
  // Read back through the item of the same field.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{70})->GetAsString(), "Spółka Świt sp.j.");
}

TEST_F(ZalacznikiPIT36, TheSSERAnnexesAreReachedThroughTheSSERAndBoundByTheirTables) {
  // The cast is needed to call Zalacznik on the wrapper. It leaves a null pointer null, so the
  // check that follows still catches a form that was not made.
  auto* sser = static_cast<TDataTransferForm_*>(Zalacznik(TRodzajZalacznika::SSER));
  ASSERT_NE(sser, nullptr);
  // Both annexes are asked for on the SSE-R's wrapper and not on the PIT-36, because they belong
  // to the SSE-R.
  TDataTransferForm* ssera = sser->Zalacznik(TRodzajZalacznika::SSERA, kdUndef, 0, true);
  TDataTransferForm* ssea = sser->Zalacznik(TRodzajZalacznika::SSEA, kdUndef, 0, true);
  ASSERT_NE(ssera, nullptr);
  ASSERT_NE(ssea, nullptr);
  ASSERT_TRUE(ssera->Form()->Is<TSSERA>());
  ASSERT_TRUE(ssea->Form()->Is<TSSEA>());

  // The 30 aid positions are numbered 4 to 33 and the 130 cost positions 34 to 163. Block n covers
  // 5n - 1 to 5n + 3 for aid and 5n + 29 to 5n + 33 for costs.
  const TWierszeSprawdzone liczbyA = SprawdzWierszeCzesci(MapaSSERA(), 0, *ssera);
  // 1, 600, 2, 3 and 6 x 5 aid and 26 x 5 cost positions.
  EXPECT_EQ(liczbyA.pozycje, 4 + 30 + 130);
  EXPECT_EQ(liczbyA.podpozycje, 3);
  // The table holds one row for each position and sub-position: 164 + 3 = 167. This annex has no
  // boxes to add.
  EXPECT_EQ(MapaSSERA().TablicaPozycji().size(), 167u);
  const TWierszFormularza wierszeA[] = {
      {"3", 3, "3", "SSERA.SSERA_DaneSkladajacego.Tekst"},
      {"173", 173, "3a",
       "SSERA.SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"},
      {"175", 175, "3c",
       "SSERA.SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
      {"4", 4, "4",
       "SSERA.SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[1]."
       "SSERA_PodstawaPrawnaUdzieleniaPomocy.Tekst"},
      // Block 6 of aid: 5 x 6 - 1 = 29 to 33.
      {"33", 33, "33",
       "SSERA.SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[6].SSERA_RodzajPodatku.Tekst"},
      // Cost block 1: 5 + 29 = 34; block 26 ends at 5 x 26 + 33 = 163.
      {"34", 34, "34",
       "SSERA.SSERA_RozliczenieZdyskontowanejWartosciKosztow[1]."
       "SSERA_OkresObjeciaPomocaMiesiac.Liczba"},
      {"163", 163, "163",
       "SSERA.SSERA_RozliczenieZdyskontowanejWartosciKosztow[26].SSERA_RodzajKosztu.Liczba"},
  };
  SprawdzWierszeFormularza(*ssera, wierszeA);
  auto* modelA = static_cast<TSSERA*>(ssera->Form());
  // Number 161 lies in cost block 26, which runs from 159 to 163. Paths count blocks from 1 and
  // the model's array from 0, so block [26] of the path is element 25 of the array.
  ssera->FindItem(std::uint16_t{161})->SetAsCurr(990000);  // 99,00 zł
  EXPECT_EQ(
      modelA->SSERA_RozliczenieZdyskontowanejWartosciKosztow[25]->SSERA_WartoscKosztu->InputValue(),
      990000);
  // Number 8 is 5 x 1 + 3, the last position of aid block 1. It is the same field as 33 in block
  // 6, found here in element 0 of the array.
  ssera->FindItem(std::uint16_t{8})->SetAsText("podatek dochodowy, ulga źródłowa");
  EXPECT_EQ(
      modelA->SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[0]->SSERA_RodzajPodatku->GetValue(),
      "podatek dochodowy, ulga źródłowa");

  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaSSEA(), 0, *ssea);
  // 1, 600, 4, 5 and 7 x 5 partnership positions.
  EXPECT_EQ(liczby.pozycje, 4 + 35);
  EXPECT_EQ(liczby.podpozycje, 3);
  // The rows are 39 positions and 3 sub-positions, 42 in all.
  EXPECT_EQ(MapaSSEA().TablicaPozycji().size(), 42u);
  const TWierszFormularza wierszeSSEA[] = {
      {"105", 105, "5a",
       "SSEA.SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"},
      {"6", 6, "6", "SSEA.SSEA_DaneSpolkiIAdresSiedziby[1].SSEA_NIPSpolki.Tekst"},
      // Partnership 7: 5 x 7 + 1 = 36 to 40.
      {"40", 40, "40", "SSEA.SSEA_DaneSpolkiIAdresSiedziby[7].SSEA_AdresSiedzibySpolki.Tekst"},
  };
  SprawdzWierszeFormularza(*ssea, wierszeSSEA);
  // Numbers 2 and 3 are left out of this annex, whereas the SSE-R/A binds both.
  for (int brak : {2, 3}) EXPECT_EQ(ssea->FindItem(static_cast<std::uint16_t>(brak)), nullptr);
  // Partnership 7 starts at 36, so 38 is its third number, the name. In the model it is element 6,
  // because the array starts at 0.
  ssea->FindItem(std::uint16_t{38})->SetAsText("Zakład Ślusarski Bąk");
  EXPECT_EQ(static_cast<TSSEA*>(ssea->Form())
                ->SSEA_DaneSpolkiIAdresSiedziby[6]
                ->SSEA_NazwaPelnaSpolki->GetValue(),
            "Zakład Ślusarski Bąk");
}

// ---------------------------------------------------------------------------
// PIT/TP

TEST_F(ZalacznikiPIT36, TheOlderPITTPMapBindsItsBlocksInPrintedOrder) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITTP);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<pittp::TPITTP>());
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITTP(), 0, *wrapper);
  // Positions and boxes together fill the table, 63 + 192 = 255, which leaves no row for a
  // sub-position.
  EXPECT_EQ(liczby.pozycje, 63);
  EXPECT_EQ(liczby.kratki, 192);
  EXPECT_EQ(MapaPITTP().TablicaPozycji().size(), 255u);
  // Each box group adds its item: 18 yes/no questions, 5 profiles, and 2
  // groups in each of 18 four-number blocks, 1 in each of 17 two-number ones.
  EXPECT_EQ(wrapper->ItemCount(), 255 + 18 + 5 + 36 + 17);
  const TWierszFormularza wiersze[] = {
      {"600", 600, "2. Nr dok", "PITTP.NrDokumentu.Tekst"},
      {"29_3", 0, "29_3",
       "PITTP.PITTP_SprzedTowar.PITTP_TransLubInneZdarz.PITTP_WartTransak.Powyz50.Logiczny"},
      {"31", 31, "31", "PITTP.PITTP_SprzedTowar.PITTP_TransLubInneZdarz.PITTP_ProcUdzial.Procent"},
      {"94", 94, "94",
       "PITTP.PITTP_SprzedRzeczAktywTrwalych.PITTP_TransakcjeDotAktywow.PITTP_KodyPanstw.Tekst"},
      {"21_1", 0, "21_1", "PITTP.PITTP_Finanse.Bank.Logiczny"},
      {"140_2", 0, "140_2", "PITTP.PITTP_PodatDokNieodplatPrzekaz.Nie.Logiczny"},
  };
  SprawdzWierszeFormularza(*wrapper, wiersze);
  // The group is not a row of the table. It is found under the part of the symbol that its boxes
  // share, so 29_1, 29_2 and 29_3 must all point back to it.
  TDataTransferItem* grupa = wrapper->FindItem("29");
  ASSERT_NE(grupa, nullptr);
  for (const char* kratka : {"29_1", "29_2", "29_3"})
    EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem(kratka))->Bits(), grupa);

  auto* tp = static_cast<pittp::TPITTP*>(wrapper->Form());
  // Box 2 is the Powyz10Do50 field and box 3, by the table above, is Powyz50. In the model the
  // block is reached through Wiersz, while the path names it PITTP_TransLubInneZdarz.
  wrapper->FindItem("29_2")->SetAsBool(true);
  EXPECT_TRUE(tp->PITTP_SprzedTowar->Wiersz->PITTP_WartTransak->Powyz10Do50->Value());
  // Here the path names the block PITTP_TransakcjeDotAktywow, yet the model again keeps it under
  // Wiersz. The name in the path depends on the kind of block, the name in the model does not.
  wrapper->FindItem(std::uint16_t{94})->SetAsText("DE, CZ");
  EXPECT_EQ(tp->PITTP_SprzedRzeczAktywTrwalych->Wiersz->PITTP_KodyPanstw->GetValue(), "DE, CZ");
  wrapper->FindItem(std::uint16_t{5})->SetAsText("Wójcik");
  EXPECT_EQ(tp->DaneIdentyfikacyjne->Nazwisko->GetValue(), "Wójcik");
}

// A report of 2018 made through the set, with a further sheet of its own.
struct RaportPITTP : ::testing::Test {
  // The order of the members matters: they are initialised as declared, so the set must come
  // before the main report and the main report before the sheet. GoogleTest builds a new fixture
  // for each test, so no values carry over between tests.
  TestSet set;
  TDataTransferForm_* glowny = [this] {
    set->SetinitializingValues(true);
    return UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITTPNew, kdPod, 0, {}, {});
  }();
  // The sheet is requested from the main report's wrapper. If the report could not be made, the
  // sheet stays null too and the tests stop at their own assertions instead of crashing in the
  // fixture.
  TDataTransferForm_* arkusz =
      glowny != nullptr ? glowny->Zalacznik(TRodzajZalacznika::PITTPNew, kdUndef, 0, true)
                        : nullptr;
};

TEST_F(RaportPITTP, TheMainReportBindsItsHeaderAndTheFirstEntity) {
  ASSERT_NE(glowny, nullptr);
  auto* raport = static_cast<pittpnew::TPITTPNew*>(glowny->Form());
  ASSERT_FALSE(raport->JestZalacznikiem());
  // One map serves both kinds of report, and the part passed here selects the rows of the main
  // one.
  const TWierszeSprawdzone liczby =
      SprawdzWierszeCzesci(MapaPITTPNew(), kCzescPITTPGlowny, *glowny);
  EXPECT_EQ(liczby.pozycje, 68);
  // The rows of this part add up as 68 + 194 = 262. Two of the boxes are those of group 7, which a
  // further sheet does not have.
  EXPECT_EQ(liczby.kratki, 194);
  // 262 main-report rows, 252 further-sheet rows.
  EXPECT_EQ(MapaPITTPNew().TablicaPozycji().size(), 514u);
  // The groups of the older body and the group 7.
  EXPECT_EQ(glowny->ItemCount(), 262 + 76 + 1);
  const TWierszFormularza wiersze[] = {
      {"1", 1, "1", "GlowWStosDoPITTP.PITTPNew.DaneIdentOsFiz.IdPESELLubNIP.Tekst"},
      {"5", 5, "5", "GlowWStosDoPITTP.PITTPNew.PITTPNew_LacznaLiczbaPodmiot.Liczba"},
      {"7_2", 0, "7_2",
       "GlowWStosDoPITTP.PITTPNew.PITTPNew_CelZlozeniaSprawozdania.KorektaSprawozdania.Logiczny"},
      {"201", 201, "C.", "GlowWStosDoPITTP.PITTPNew.PITTPNew_DaneIdentyfPodmNr.Tekst"},
      {"34_3", 0, "34_3",
       "GlowWStosDoPITTP.PITTPNew.PITTPNew_SprzedTowar.PITTPNew_TransLubInneZdarz."
       "PITTPNew_WartTransakInnychZdarz.Powyz50.Logiczny"},
      {"99", 99, "99",
       "GlowWStosDoPITTP.PITTPNew.PITTPNew_SprzedRzeczAktywTrwalych."
       "PITTPNew_TransakcjeDotAktywow.PITTPNew_KodyPanstwStronTransakInnychZdarz.Tekst"},
      {"26_1", 0, "26_1", "GlowWStosDoPITTP.PITTPNew.PITTPNew_Finanse.Bank.Logiczny"},
  };
  SprawdzWierszeFormularza(*glowny, wiersze);

  // The kinds sharing a class are told apart by their places.
  glowny->FindItem("34_2")->SetAsBool(true);
  EXPECT_TRUE(raport->PITTPNew_SprzedTowar->PITTPNew_WartTransakInnychZdarz->Powyz10Do50->Value());
  EXPECT_TRUE(raport->PITTPNew_NabycTowar->PITTPNew_WartTransakInnychZdarz->Empty());
  // Nabycie towarów, the second block: 38 to 41; its share is 40.
  glowny->FindItem(std::uint16_t{40})->SetAsFloat(35);
  // The first block takes 34 to 37, so the second starts at 38 and its third number is 38 + 2 =
  // 40.
  EXPECT_EQ(raport->PITTPNew_NabycTowar->PITTPNew_ProcUdzial->Value(), 35);
  // The last cost-sharing block, 122 + 2 x 4 = 130 and 131.
  glowny->FindItem(std::uint16_t{131})->SetAsText("LU");
  EXPECT_EQ(
      raport->PITTPNew_WysOtrzymPrzezPodmDoplatCCA->PITTPNew_KodyPanstwStronTransak->GetValue(),
      "LU");
  // The path calls this field KorektaSprawozdania, while the model's field is KorektaZeznania. The
  // alias has to lead from one to the other.
  glowny->FindItem("7_2")->SetAsBool(true);
  EXPECT_TRUE(raport->PITTPNew_CelZlozeniaSprawozdania->KorektaZeznania->Value());
  glowny->FindItem(std::uint16_t{11})->SetAsText("Łączność Żagiel S.A.");
  EXPECT_EQ(raport->PITTPNew_NazwaPelna->GetValue(), "Łączność Żagiel S.A.");
}

TEST_F(RaportPITTP, AFurtherSheetIsANestedReportBoundWithoutTheHeader) {
  // This check also covers the main report, since the fixture makes a sheet only when the main
  // report exists. That is why glowny is used below without a check of its own.
  ASSERT_NE(arkusz, nullptr);
  auto* zagniezdzony = static_cast<pittpnew::TPITTPNew*>(arkusz->Form());
  auto* raport = static_cast<pittpnew::TPITTPNew*>(glowny->Form());
  ASSERT_TRUE(zagniezdzony->JestZalacznikiem());
  // The sheet is the report's own list's member.
  ASSERT_EQ(raport->VaxoTPNew->Count(), 1);
  EXPECT_EQ(raport->VaxoTPNew->GetItem(0), zagniezdzony);
  // With false as the last argument, the call must give back the sheet the fixture has already
  // made, as the same wrapper object.
  EXPECT_EQ(glowny->Zalacznik(TRodzajZalacznika::PITTPNew, kdUndef, 0, false), arkusz);

  const TWierszeSprawdzone liczby =
      SprawdzWierszeCzesci(MapaPITTPNew(), kCzescPITTPZalacznik, *arkusz);
  // The main report's 68 positions less the eight header numbers listed below leave 60.
  EXPECT_EQ(liczby.pozycje, 60);
  EXPECT_EQ(liczby.kratki, 192);
  // The 76 groups are those of the older report, 18 + 5 + 36 + 17. The main report has one more,
  // group 7.
  EXPECT_EQ(arkusz->ItemCount(), 252 + 76);
  for (int brak : {1, 4, 5, 6, 8, 9, 10, 600})
    EXPECT_EQ(arkusz->FindItem(static_cast<std::uint16_t>(brak)), nullptr) << brak;
  EXPECT_EQ(arkusz->FindItem("7"), nullptr);
  EXPECT_EQ(arkusz->FindItem("7_1"), nullptr);
  // Position 99 has the same number on both kinds of report. Only the first part of the path
  // differs, ZalWStosDoPITTP here and GlowWStosDoPITTP on the main report.
  EXPECT_EQ(arkusz->FindItem(std::uint16_t{99})->GetAnalytic(),
            "ZalWStosDoPITTP.PITTPNew.PITTPNew_SprzedRzeczAktywTrwalych."
            "PITTPNew_TransakcjeDotAktywow.PITTPNew_KodyPanstwStronTransakInnychZdarz.Tekst");

  // Written on the sheet, the values are the nested report's, not the main one's.
  arkusz->FindItem(std::uint16_t{12})->SetAsText("5252525252");
  EXPECT_EQ(zagniezdzony->PITTPNew_IdNIP->GetValue(), "5252525252");
  EXPECT_TRUE(raport->PITTPNew_IdNIP->Empty());
  arkusz->FindItem("145_1")->SetAsBool(true);
  EXPECT_TRUE(zagniezdzony->PITTPNew_PodmDokNieodplatPrzekaz->Tak->Value());
  EXPECT_TRUE(raport->PITTPNew_PodmDokNieodplatPrzekaz->Empty());
}

// A report attached to a PIT-36 could be taken for a further sheet. Position 600 and the
// GlowWStosDoPITTP path show that it is bound as a main one, since a further sheet has neither.
TEST_F(ZalacznikiPIT36, AReportOf2018HeldByAPIT36IsAMainReport) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITTPNew);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_NE(wrapper->FindItem(std::uint16_t{600}), nullptr);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{600})->GetAnalytic(),
            "GlowWStosDoPITTP.PITTPNew.NrDokumentu.Tekst");
}

// ---------------------------------------------------------------------------
// PIT-OP, UPO-A, PIT-OP bis, PIT-WZ

struct FormularzeZestawu : ::testing::Test {
  TestSet set;
  // Every form a test asks for is made in the fixture's one set, so the wrappers must not be used
  // after the fixture is gone.
  TDataTransferForm_* Utworz(TRodzajFormularzaZestawu ARodzaj) {
    set->SetinitializingValues(true);
    return UtworzFormularzZestawu(*set.set, ARodzaj, kdPod, 0, {}, {});
  }
};

TEST_F(FormularzeZestawu, ThePITOPMapGivesTheOrganisationItsAliases) {
  TDataTransferForm_* wrapper = Utworz(TRodzajFormularzaZestawu::PITOP);
  ASSERT_NE(wrapper, nullptr);
  auto* pitop = static_cast<TPITOP*>(wrapper->Form());
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITOP(), 0, *wrapper);
  // 1, 600, 4-10, 12-14
  EXPECT_EQ(liczby.pozycje, 12);
  EXPECT_EQ(liczby.podpozycje, 1);
  EXPECT_EQ(liczby.kratki, 3);
  // The rows are 12 positions, the sub-position 9a and the boxes 101_1, 102_1 and 11_1, 16 in all.
  EXPECT_EQ(MapaPITOP().TablicaPozycji().size(), 16u);
  const TWierszFormularza wiersze[] = {
      {"101_1", 0, "skr.1/1", "PITOP.DaneIdentOsFiz.SkreslenieNIP.Logiczny"},
      {"102_1", 0, "skr.1/2", "PITOP.DaneIdentOsFiz.SkresleniePESEL.Logiczny"},
      {"600", 600, "2. Nr dok", "PITOP.NrDokumentu.Tekst"},
      {"5", 5, "5", "PITOP.UrzadSkarbowy.Tekst"},
      {"1009", 1009, "9a", "PITOP.DaneOPP.NazwaOPP.Tekst"},
      {"11_1", 0, "11_1", "PITOP.PrzekazanieOPPDanych.Logiczny"},
  };
  SprawdzWierszeFormularza(*wrapper, wiersze);
  // An alias is a second symbol for an item and not a copy, so the lookups below are compared by
  // pointer.
  TDataTransferItem* krs = wrapper->FindItem(std::uint16_t{9});
  ASSERT_NE(krs, nullptr);
  EXPECT_EQ(wrapper->FindItem("OPP_KRS"), krs);
  EXPECT_EQ(wrapper->FindItem("OPP_Nazwa"), wrapper->FindItem("1009"));
  // The number lists itself first among its sub-positions, then the name.
  ASSERT_EQ(krs->SubfieldCount(), 2);
  EXPECT_EQ(krs->GetSubField(0), krs);
  EXPECT_EQ(krs->GetSubField(1), wrapper->FindItem("1009"));
  // Each strike-out is the only box of its own group.
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("102_1"))->Bits(),
            wrapper->FindItem("102"));

  // The value is written through the alias and read from the model, so the alias must lead to the
  // bound field itself.
  wrapper->FindItem("OPP_KRS")->SetAsText("0000270809");
  EXPECT_EQ(pitop->DaneOPP->KRSOPP->GetValue(), "0000270809");
  wrapper->FindItem(std::uint16_t{10})->SetAsText("Na leczenie Zosi Żak");
  EXPECT_EQ(pitop->DaneOPP->CelSzczegolowyOPP->GetValue(), "Na leczenie Zosi Żak");
  // The path puts this box directly under PITOP, but the model keeps the field inside DaneOPP.
  wrapper->FindItem("11_1")->SetAsBool(true);
  EXPECT_TRUE(pitop->DaneOPP->PrzekazanieOPPDanych->Value());
  wrapper->FindItem(std::uint16_t{6})->SetAsText("Łukasiewicz");
  EXPECT_EQ(pitop->DaneIdentOsFiz->Nazwisko->GetValue(), "Łukasiewicz");
  // The path says UrzadSkarbowy where the model's field is PITOP_US, so this binding too depends
  // on an alias.
  wrapper->FindItem(std::uint16_t{5})->SetAsText("Urząd Skarbowy w Kłodzku");
  EXPECT_EQ(pitop->PITOP_US->GetValue(), "Urząd Skarbowy w Kłodzku");
}

TEST_F(FormularzeZestawu, TheReceiptAndTheTextOnlyFormsHoldFreeStandingTexts) {
  struct TPrzypadek {
    TRodzajFormularzaZestawu rodzaj;
    int liczba;
    const char* symbol;
    std::uint16_t numer;
    const char* sciezka;
  };
  // A number of 0 means that the text has a symbol but no position number. Symbols are unique only
  // within a form: 1234 names a text both in PIT-OP bis and in PIT-WZ.
  const TPrzypadek przypadki[] = {
      {TRodzajFormularzaZestawu::UPOA, 17, "UPOData", 0, "UPOA.UpoData"},
      {TRodzajFormularzaZestawu::UPOA, 17, "7", 7, "UPOA.NrIdentPodmiotu1_nazwa"},
      {TRodzajFormularzaZestawu::UPOA, 17, "25", 25, "UPOA.OkresZeznania"},
      {TRodzajFormularzaZestawu::PITOPBIS, 14, "101_1", 0, "PITOP.Pesel"},
      {TRodzajFormularzaZestawu::PITOPBIS, 14, "600", 600, "PITOP.NrRef"},
      {TRodzajFormularzaZestawu::PITOPBIS, 14, "1234", 1234, "PITOP.Data"},
      {TRodzajFormularzaZestawu::PITWZ, 1, "1234", 1234, "PITWZ.Data"},
  };
  for (const TPrzypadek& p : przypadki) {
    // The trace adds the path to any failure message, as all the cases share the same
    // expectations.
    SCOPED_TRACE(p.sciezka);
    TDataTransferForm_* wrapper = Utworz(p.rodzaj);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->ItemCount(), p.liczba);
    TDataTransferItem* item = wrapper->FindItem(std::string_view(p.symbol));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetnrPola(), p.numer);
    EXPECT_EQ(item->GetAnalytic(), p.sciezka);
    // The symbol and the path must lead to one and the same item, so that what is written by
    // either way can be read by the other.
    EXPECT_EQ(wrapper->FindItemByAnalytic(p.sciezka), item);
    item->SetAsString("Gżegżółka Ąę");
    EXPECT_EQ(item->GetAsString(), "Gżegżółka Ąę");
  }
  // The PESEL and NIP of PIT-OP bis are two texts, not a box group.
  TDataTransferForm_* bis = Utworz(TRodzajFormularzaZestawu::PITOPBIS);
  ASSERT_NE(bis, nullptr);
  bis->FindItem("101_1")->SetAsString("44051401359");
  // Both numbers are written before the first is read back, so a storage place shared by the two
  // would be noticed.
  bis->FindItem("102_1")->SetAsString("5260250274");
  EXPECT_EQ(bis->FindItem("101_1")->GetAsString(), "44051401359");
  // In the PIT-OP, symbol 102 finds the group of 102_1. Here 101 must find nothing, because plain
  // texts make no group.
  EXPECT_EQ(bis->FindItem("101"), nullptr);
}

// ---------------------------------------------------------------------------
// Unknown paths and symbols

TEST_F(FormularzeZestawu, UnknownPathsNameNoFieldAndFaultyOnesStopWithTheirMessage) {
  TDataTransferForm_* pitop = Utworz(TRodzajFormularzaZestawu::PITOP);
  TDataTransferForm_* tp = Utworz(TRodzajFormularzaZestawu::PITTPNew);
  ASSERT_NE(pitop, nullptr);
  ASSERT_NE(tp, nullptr);
  // The resolver works from the form's model, so its paths leave out the leading
  // GlowWStosDoPITTP.PITTPNew that the wrapper's paths carry.
  const TRozwiazywaczSciezek sciezkiTP(tp->Form(), MapaPITTPNew().Aliasy());
  EXPECT_EQ(sciezkiTP.Pole("PITTPNew_SprzedTowar.PITTPNew_TransLubInneZdarz.PITTPNew_Brak.Tekst"),
            nullptr);
  // An unknown name gives null whether it is the first part of the path or, as above, one deeper
  // inside it.
  EXPECT_EQ(sciezkiTP.Pole("PITTPNew_Nieznany.Tekst"), nullptr);
  std::string blad;
  // A known field with the wrong ending is an error and throws, unlike an unknown name. If nothing
  // were thrown, blad would stay empty and the comparison below would fail.
  try {
    sciezkiTP.Pole("PITTPNew_NazwaPelna.Kwota");
  } catch (const vaxo::Exception& e) {
    blad = e.Message();
  }
  EXPECT_EQ(blad,
            "Pole klasy analitycznej PITTPNew_NazwaPelna.Kwota nie jest polem rodzaju Kwota.");
  // On a form of another kind every row of the main report waits.
  EXPECT_EQ(MapaPITTPNew().Oczekujace(kCzescPITTPGlowny, pitop->Form()).size(), 262u);
  // On its own kind of form, no row of the map is left waiting.
  EXPECT_TRUE(MapaPITOP().Oczekujace(0, pitop->Form()).empty());
  // Neither the wrapper's paths nor its symbols hold what no map bound.
  EXPECT_EQ(pitop->FindItemByAnalytic("PITOP.DaneOPP.Nieznane.Tekst"), nullptr);
  EXPECT_EQ(pitop->FindItem(std::uint16_t{3}), nullptr);
  EXPECT_EQ(pitop->FindItem("OPP_Cel"), nullptr);
  // The main report has the field PITTPNew_IdNIP, but its wrapper knows it only by the main
  // report's path. The sheet's path for the same field must find nothing.
  EXPECT_EQ(tp->FindItemByAnalytic("ZalWStosDoPITTP.PITTPNew.PITTPNew_IdNIP.Tekst"), nullptr);
  EXPECT_NE(tp->FindItemByAnalytic("GlowWStosDoPITTP.PITTPNew.PITTPNew_IdNIP.Tekst"), nullptr);
  EXPECT_EQ(tp->FindItem(std::uint16_t{146}), nullptr);
}

TEST(MapyZestawien, TheMapsPassTheirCheck) {
  // The list holds pointers because an initializer list cannot hold references. A map with a fault
  // does not stop the loop, and the name in the message tells which one failed.
  for (const TMapaTransferu* mapa :
       {&MapaSSER(), &MapaSSERA(), &MapaSSEA(), &MapaPITTP(), &MapaPITTPNew(), &MapaUPOA(),
        &MapaPITOP(), &MapaPITOPBIS(), &MapaPITWZ()})
    EXPECT_EQ(mapa->Blad(), "") << mapa->Nazwa();
}

}  // namespace
}  // namespace calc::test::maps
