// The maps of the information returns (PIT-11, PIT-R, PIT-40A/11A, PIT-8C) over the
// library's models, each version made through the set as the program makes
// it.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// Checks that each version of a form is bound by the right part of its map and that the bound
// items reach the model. A case row pairs a form kind and version text with a map function, the
// index of the map's part and the expected counts; the first test makes the form in a fresh set,
// walks that part's rows through the wrapper and compares the counts. The other tests pin the
// order of the tables, which map a version text selects, the captions and box groups, and the
// model fields that written values land in. Wrappers come as raw pointers out of a set, and no
// test deletes them.
struct TWersjaFormularza {
  const char* Nazwa;
  TRodzajFormularzaZestawu Rodzaj;
  const char* Wersja;
  // A pointer to the function, not the map itself, so building the case table asks for no map; the
  // map is first fetched inside a running test.
  const TMapaTransferu& (*Mapa)();
  // Index of the part within the map: both versions of a form share one map function, and this
  // alone tells their rows apart.
  std::size_t Czesc;
  // The three counts are pinned separately and need not add up to the version's rows in the table.
  // PIT-R gives 55 + 0 + 2 = 57, its table size, but PIT-11 (24) gives 62 + 21 + 34 = 117 against
  // 106 rows.
  int Pozycje;
  int Podpozycje;
  int Kratki;
};

// The bindings of each version: numbered positions, sub-positions (option
// groups among them) and boxes.
const TWersjaFormularza kWersje[] = {
    {"PIT-11 (24)", TRodzajFormularzaZestawu::PIT11, "24", &MapaPIT11, kWersjaNowsza, 62, 21, 34},
    {"PIT-11 (23)", TRodzajFormularzaZestawu::PIT11, "23", &MapaPIT11, kWersjaStarsza, 53, 21, 34},
    {"PIT-R (19)", TRodzajFormularzaZestawu::PITR, "19", &MapaPITR, kWersjaNowsza, 55, 0, 2},
    {"PIT-R (18)", TRodzajFormularzaZestawu::PITR, "18", &MapaPITR, kWersjaStarsza, 55, 0, 2},
    {"PIT-40A/11A (19)", TRodzajFormularzaZestawu::PIT40A11A, "19", &MapaPIT40A11A, kWersjaNowsza,
     19, 0, 7},
    {"PIT-40A/11A (18)", TRodzajFormularzaZestawu::PIT40A11A, "18", &MapaPIT40A11A, kWersjaStarsza,
     19, 0, 6},
    // Version 9: the header's 6 numbers, 10 of the five capital-gain blocks
    // with their 5 "a" sub-fields, 4 totals, 38 with 38a (the option group
    // and its 3 boxes), 38b and 38c; the 2 cross-outs.
    {"PIT-8C (9)", TRodzajFormularzaZestawu::PIT8C, "9", &MapaPIT8C, kWersjaNowsza, 21, 8, 5},
    // Version 8 adds the 6 positions of art. 20 ust. 1, their total and the
    // 4 of the scholarship.
    {"PIT-8C (8)", TRodzajFormularzaZestawu::PIT8C, "8", &MapaPIT8C, kWersjaStarsza, 32, 8, 5},
};

// A fresh set for each version keeps the forms of one case out of the next. A null wrapper ends
// the whole test, so the versions after it in the table go unchecked.
TEST(MapyInformacji, EveryRowOfEachVersionIsFoundThroughTheWrapper) {
  for (const TWersjaFormularza& w : kWersje) {
    SCOPED_TRACE(w.Nazwa);
    TestSet set;
    // Raised before the form is made, so that its creation already runs with the flag on.
    set->SetinitializingValues(true);
    TDataTransferForm_* wrapper = UtworzFormularzZestawu(*set.set, w.Rodzaj, kdPod, 0, w.Wersja);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->Form()->Version(), w.Wersja);
    const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(w.Mapa(), w.Czesc, *wrapper);
    EXPECT_EQ(liczby.pozycje, w.Pozycje);
    EXPECT_EQ(liczby.podpozycje, w.Podpozycje);
    EXPECT_EQ(liczby.kratki, w.Kratki);
    // A map that repeats a symbol carries the message here instead of failing when it is built, so
    // an empty text is part of a sound map.
    EXPECT_EQ(w.Mapa().Blad(), "");
  }
}

TEST(MapyInformacji, EachTableHoldsBothVersionsTheOlderFirst) {
  // The older version's rows plus the newer's: 97 for version 23 and 106 for version 24, the 9
  // more being the difference in numbered positions, 62 − 53. Only the sum is compared here, so a
  // row moved from one version to the other shows up in the counts of the test above.
  EXPECT_EQ(MapaPIT11().TablicaPozycji().size(), 97u + 106u);
  EXPECT_EQ(MapaPITR().TablicaPozycji().size(), 57u + 57u);
  EXPECT_EQ(MapaPIT40A11A().TablicaPozycji().size(), 25u + 26u);
  EXPECT_EQ(MapaPIT8C().TablicaPozycji().size(), 44u + 33u);
  // The first and last rows pin the order of the parts: the table must open with the older
  // version's prefix and close with the newer's.
  EXPECT_EQ(MapaPIT8C().TablicaPozycji().front().AnalyticID, "PIT8Cwer8.PIT8C.RokPodatkowy.Rok");
  EXPECT_EQ(MapaPIT8C().TablicaPozycji().back().AnalyticID,
            "PIT8Cwer9.PIT8C.PIT8C_KosztZbyciePapierWartoscArt19.Kwota");
  EXPECT_EQ(MapaPIT11().TablicaPozycji().front().AnalyticID, "PIT11wer23.PIT11.RokPodatkowy.Rok");
  EXPECT_EQ(MapaPIT11().TablicaPozycji().back().AnalyticID,
            "PIT11wer24.PIT11.PIT11_InformODolaczeniuPITR.nie.Logiczny");
}

// Position 74 exists in both versions but under different paths, so the path of the item found
// shows which map ran.
TEST(MapyInformacji, TheVersionTextPicksTheMap) {
  // Version 24 numbers the positions after 73 anew; any other text reads
  // as version 23.
  struct TPrzypadek {
    const char* Wersja;
    const char* Sciezka;
  };
  // The text is compared as it stands: " 24" with a leading blank is not trimmed and falls back to
  // version 23, just as the empty text does.
  for (const TPrzypadek& p :
       {TPrzypadek{"24", "PIT11wer24.PIT11.PIT11_WynUmPomocPrzyZbior.Kwota"},
        TPrzypadek{"23", "PIT11wer23.PIT11.PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"},
        TPrzypadek{"", "PIT11wer23.PIT11.PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"},
        TPrzypadek{" 24", "PIT11wer23.PIT11.PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"}}) {
    // The quotes keep the empty text and the one with a leading blank apart in a failure message.
    SCOPED_TRACE(std::string("\"") + p.Wersja + "\"");
    TestSet set;
    // The version is set on the model in the callback, and the items found below depend on it, so
    // the callback has to run before the map is picked.
    TDataTransferForm_* wrapper =
        UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod, 0, {},
                               [&](TDataTransferForm_& w) { w.Form()->SetVersion(p.Wersja); });
    TDataTransferItem* item = wrapper->FindItem(std::uint16_t{74});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAnalytic(), p.Sciezka);
  }
}

// The fallback runs the opposite way to PIT-11: there an unknown text gives the older map, here
// the newer. Even "7", a lower number than 8, reads as version 9.
TEST(MapyInformacji, ThePIT8CVersionTextPicksTheNewerMapButForEight) {
  // Version 8 has the revenue of art. 20 ust. 1 at 24; version 9 the
  // securities sold. Only "8" itself is the older version.
  struct TPrzypadek {
    const char* Wersja;
    const char* Sciezka;
  };
  for (const TPrzypadek& p :
       {TPrzypadek{"8",
                   "PIT8Cwer8.PIT8C.PIT8C_InforPrzychodArt20Ust1[1].PIT8C_RodzajPrzychod.Tekst"},
        TPrzypadek{
            "9",
            "PIT8Cwer9.PIT8C.PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"},
        TPrzypadek{
            "",
            "PIT8Cwer9.PIT8C.PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"},
        TPrzypadek{
            "7",
            "PIT8Cwer9.PIT8C.PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"},
        TPrzypadek{
            " 8",
            "PIT8Cwer9.PIT8C.PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"}}) {
    SCOPED_TRACE(std::string("\"") + p.Wersja + "\"");
    TestSet set;
    TDataTransferForm_* wrapper =
        UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 0, {},
                               [&](TDataTransferForm_& w) { w.Form()->SetVersion(p.Wersja); });
    TDataTransferItem* item = wrapper->FindItem(std::uint16_t{24});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAnalytic(), p.Sciezka);
  }
}

// Both versions live side by side in one set, at indexes 0 and 1, so the meaning of a symbol must
// follow each form's own version and not the set.
TEST(MapyInformacji, ThePIT8CSymbol38aIsAnAmountInVersion8AndTheTaxationInVersion9) {
  TestSet set;
  TDataTransferForm_* wersja8 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 0, "8");
  TDataTransferForm_* wersja9 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 1, "9");
  // Version 8: the other costs of the rights from securities.
  TDataTransferItem* koszty = wersja8->FindItem("1038");
  ASSERT_NE(koszty, nullptr);
  EXPECT_NE(dynamic_cast<TDataTransferCurr*>(koszty), nullptr);
  // A lettered position is bound as the letter's place times 1000 plus the number: 1038 is 38a,
  // 2038 is 38b. The caption turns it back into the printed form.
  EXPECT_EQ(koszty->GetUserSymbol(), "38a");
  EXPECT_EQ(koszty->ParentItem(), wersja8->FindItem(std::uint16_t{38}));
  // Version 9: the option group named twice in its path, with three boxes
  // captioned by their rows.
  auto* opodatkowanie = dynamic_cast<TDataTransferBits*>(wersja9->FindItem("1038"));
  ASSERT_NE(opodatkowanie, nullptr);
  EXPECT_EQ(opodatkowanie->GetUserSymbol(), "38a");
  EXPECT_EQ(opodatkowanie->GetAnalytic(),
            "PIT8Cwer9.PIT8C.PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.Wyliczeniowy");
  auto* model9 = static_cast<TPIT8C*>(wersja9->Form());
  // Compares pointers: the item must stand on the model's own group object, not on an equal one.
  EXPECT_EQ(opodatkowanie->PF(), model9->PIT8C_InformPrzychodPapierWartoscAOpodatk);
  for (const char* symbol : {"1038_1", "1038_2", "1038_3"}) {
    auto* kratka = dynamic_cast<TDataTransferBool*>(wersja9->FindItem(symbol));
    ASSERT_NE(kratka, nullptr) << symbol;
    // A box belongs to its group by the symbol before the underscore, and Bits() must return the
    // very item found under "1038".
    EXPECT_EQ(kratka->Bits(), opodatkowanie) << symbol;
  }
  EXPECT_EQ(wersja9->FindItem("1038_3")->GetUserSymbol(), "38a_3");
  // Each cross-out box alone in its group, captioned with a blank after
  // the point.
  EXPECT_EQ(wersja9->FindItem("410_1")->GetUserSymbol(), "skr. 10/1");
  EXPECT_EQ(wersja9->FindItem("411_1")->GetUserSymbol(), "skr. 10/2");
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wersja9->FindItem("411_1"))->Bits(),
            wersja9->FindItem("411"));
}

TEST(MapyInformacji, CaptionsOfBoxesAndOptionGroupsComeFromTheTable) {
  TestSet set;
  TDataTransferForm_* pit11 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod, 0, "24");
  // Captions are compared to the last blank and point: here "skr.11/2" has none after the point,
  // while PIT-8C shows the same symbol 411_1 as "skr. 10/2".
  EXPECT_EQ(pit11->FindItem("411_1")->GetUserSymbol(), "skr.11/2");
  EXPECT_EQ(pit11->FindItem(std::uint16_t{7})->GetUserSymbol(), "7-9");
  TDataTransferItem* grupa = pit11->FindItem("1050");
  ASSERT_NE(grupa, nullptr);
  // The number stays the internal 1050 even though the caption reads 50a, so code that looks up by
  // number must not use the printed one.
  EXPECT_EQ(grupa->GetnrPola(), 1050);
  EXPECT_EQ(pit11->FindItem("1050_6")->GetUserSymbol(), "50a_6");
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(pit11->FindItem("1050_6"))->Bits(), grupa);
  TDataTransferForm_* pitr =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITR, kdPod, 0, "19");
  auto* jedyna = dynamic_cast<TDataTransferBits*>(pitr->FindItem("202"));
  ASSERT_NE(jedyna, nullptr);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(pitr->FindItem("202_2"))->Bits(), jedyna);
  EXPECT_EQ(pitr->FindItem("202_2")->GetUserSymbol(), "skr.8/2");
}

TEST(MapyInformacji, AValueWrittenThroughAnItemIsTheModelsField) {
  TestSet set;
  auto* pit11 = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod, 0, "24");
  // Amounts are whole numbers of ten-thousandths of a złoty: 1 234,56 × 10 000 = 12 345 600.
  pit11->FindItem(std::uint16_t{29})->SetAsCurr(12345600);  // 1 234,56 zł
  pit11->FindItem("1030")->SetAsCurr(13350000);             // 30a: 1 335,00 zł
  pit11->FindItem(std::uint16_t{33})->SetAsCurr(1000000);   // 100 zł
  auto* model11 = static_cast<TPIT11*>(pit11->Form());
  EXPECT_EQ(model11->SPKraj->PrzychodSP->InputValue(), 12345600);
  EXPECT_EQ(model11->SPKraj->KosztUstawaSP->InputValue(), 13350000);
  EXPECT_EQ(model11->SP->ZaliczkaSP->InputValue(), 1000000);

  auto* pitr = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITR, kdPod, 0, "19");
  // December's amount after the exempt ones: 12 + 4 × 11 + 3.
  pitr->FindItem(std::uint16_t{59})->SetAsCurr(5000000);
  // The field is resolved from its path, apart from the item, so the check does not lean on the
  // binding it tests. Indexes in paths count from 1, hence [12] for December.
  TPoleFormularza* grudzien = TRozwiazywaczSciezek(pitr->Form(), MapaPITR().Aliasy())
                                  .Pole(
                                      "PITR_InforKwWyplMiesiacami[12].PITR_"
                                      "KwPoOdliczKwWolnychKraj.Kwota");
  ASSERT_NE(grudzien, nullptr);
  // The cast is unchecked and relies on the path ending in an amount field.
  EXPECT_EQ(static_cast<TPFKwotowe*>(grudzien)->InputValue(), 5000000);

  auto* pit40 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT40A11A, kdPod, 0, "19");
  pit40->FindItem(std::uint16_t{38})->SetAsCurr(300000000);  // 30 000,00 zł
  pit40->FindItem("206_1")->SetAsBool(true);
  auto* model40 = static_cast<TPIT40A11A*>(pit40->Form());
  EXPECT_EQ(model40->PrzychodEmerytKraj->InputValue(), 300000000);
  EXPECT_TRUE(model40->ZastapieniePIT40A->Value());

  auto* pit8c = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 0, "9");
  pit8c->FindItem(std::uint16_t{24})->SetAsCurr(25000000);  // 2 500,00 zł
  pit8c->FindItem("1025")->SetAsCurr(1200000);              // 25a: 120,00 zł
  pit8c->FindItem(std::uint16_t{38})->SetAsCurr(40000000);  // 4 000,00 zł
  pit8c->FindItem("1038_2")->SetAsBool(true);               // taxable in part
  pit8c->FindItem("2038")->SetAsCurr(15000000);             // 38b: 1 500,00 zł
  auto* model8c = static_cast<TPIT8C*>(pit8c->Form());
  EXPECT_EQ(model8c->PIT8C_ZbyciePapierWartosc->PIT8C_PrzychodZbyciePapierWartosc->InputValue(),
            25000000);
  EXPECT_EQ(model8c->PIT8C_ZbyciePapierWartosc->PIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc
                ->InputValue(),
            1200000);
  EXPECT_EQ(model8c->PIT8C_PrzychodZbyciePapierWartoscArt19->InputValue(), 40000000);
  EXPECT_TRUE(model8c->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->Value());
  // The neighbouring option must stay off, which shows that the symbol's suffix reached the second
  // box and not the first.
  EXPECT_FALSE(model8c->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCalosc->Value());
  EXPECT_EQ(model8c->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->InputValue(), 15000000);

  // Version 8: the second revenue of art. 20 ust. 1 and the scholarship
  // advance.
  auto* pit8c8 = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 1, "8");
  // The revenues come in pairs of kind and amount from position 24 on, so the second pair is 26
  // and 27.
  pit8c8->FindItem(std::uint16_t{26})->SetAsString("najem");
  pit8c8->FindItem(std::uint16_t{27})->SetAsCurr(70000000);  // 7 000,00 zł
  pit8c8->FindItem(std::uint16_t{34})->SetAsCurr(2160000);   // 216,00 zł
  auto* model8 = static_cast<TPIT8C*>(pit8c8->Form());
  // The model's array counts from 0 while the paths count from 1: this [1] is the second revenue,
  // whereas [1] in the version 8 path of position 24 is the first.
  EXPECT_EQ(model8->PIT8C_InforPrzychodArt20Ust1[1]->PIT8C_RodzajPrzychod->Value(), "najem");
  EXPECT_EQ(model8->PIT8C_InforPrzychodArt20Ust1[1]->PIT8C_KwPrzychodArt20Ust1->InputValue(),
            70000000);
  EXPECT_EQ(model8->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->InputValue(),
            2160000);
}

}  // namespace
}  // namespace calc::test::maps
