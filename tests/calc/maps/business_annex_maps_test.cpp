// The maps of the business annexes of a PIT-36 (PIT/DS, PIT/BR, OSDP,
// PIT/MIT) over the library's models, added through the set as the program
// adds them.
#include <gtest/gtest.h>

#include "calc/forms/osdp/osdp.h"
#include "calc/forms/pitbr/pitbr.h"
#include "calc/forms/pitds/pitds.h"
#include "calc/forms/pitmit/pitmit.h"
#include "calc/maps/annex_maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps {
namespace {

// ---------------------------------------------------------------------------
// PIT/DS

const TWierszFormularza kWierszePITDS[] = {
    {"3", 3, "3", "PITDS.PITDS_LacznaLiczbaPITDS.Liczba"},
    {"7", 7, "B.1.07",
     "PITDS.PITDS_DaneDotyczaceDSPRIndywid[1].PITDS_MiejsceProwadzeniaDSPRIndywid.Tekst"},
    {"19", 19, "B.2.09", "PITDS.PITDS_DaneDotyczaceDSPRIndywid[2].PITDS_NrDSPRIndywid.Tekst"},
    {"33", 33, "B.3.13",
     "PITDS.PITDS_DaneDotyczaceDSPRIndywid[3].PITDS_DochodStrataDSPRIndywid.Kwota"},
    {"48", 48, "C.1.18",
     "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[1].PITDS_UdzialDSPRWspolLubSp.Procent"},
    {"86", 86, "C.3.16", "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[3].PITDS_NrDSPRWspolLubSp.Tekst"},
    {"94", 94, "C.3.24",
     "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[3].PITDS_DochodStrataDSPRPodatnika.Kwota"},
    {"105", 105, "D.25", "PITDS.PITDS_LacznyPrzych.Kwota"},
    {"108", 108, "D.28", "PITDS.PITDS_LacznaStrata.Kwota"},
    {"120", 120, "E.29", "PITDS.ObowSporzElemDokumPodatkArt25aUst2d"},
    {"120_1", 0, "E.29_1", "PITDS.ObowSporzElemDokumPodatkArt25aUst2d.Tak.Logiczny"},
    {"121", 121, "E.30", "PITDS.ObowSporzElemDokumPodatkArt25aUst2bPkt2"},
    {"121_2", 0, "E.30_2", "PITDS.ObowSporzElemDokumPodatkArt25aUst2bPkt2.Nie.Logiczny"},
};

// Checks the map twice: the sampled rows pin exact symbols, numbers, captions and paths, then a
// walk over the whole map part yields the counts. In the sample a caption is the field number less
// an offset that grows with the block: 7 is B.1.07, 19 is B.2.09 and 33 is B.3.13, so B blocks lie
// ten numbers apart, while C blocks lie twenty apart (48 is C.1.18, 86 is C.3.16).
TEST_F(ZalacznikiPIT36, ThePITDSMapBindsThreeBlocksOfEachPart) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITDS);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITDS>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITDS);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITDS(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 64);
  // Four boxes and the two group items bound before them.
  EXPECT_EQ(liczby.kratki, 4 + 2);
  // The table holds the 64 positions and the 4 boxes but not the two groups, which exist only as
  // items; hence the item count below is larger by 2.
  EXPECT_EQ(MapaPITDS().TablicaPozycji().size(), 68u);
  EXPECT_EQ(wrapper->ItemCount(), 68 + 2);
  // These numbers must stay unbound. The gaps follow the block steps: 14, 24 and 34 are ten apart,
  // as the B blocks are, and 43, 63, 83 and 55, 75, 95 are twenty apart, as the C blocks are. The
  // cast selects the lookup by field number instead of the one by symbol.
  for (int brak : {14, 16, 24, 26, 34, 43, 55, 63, 75, 83, 95, 104})
    EXPECT_EQ(wrapper->FindItem(static_cast<std::uint16_t>(brak)), nullptr) << brak;
  // Pointer identity is what counts: the box must refer to the very group item that the form finds
  // under 121, not to an equal one.
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("121_1"))->Bits(),
            wrapper->FindItem("121"));
}

// Writes through the wrapper's items and reads back by another route, from the model or by path,
// so a row bound to the wrong field shows up even when the counts agree.
TEST_F(ZalacznikiPIT36, ThePITDSValuesWrittenThroughItemsAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITDS);
  ASSERT_NE(wrapper, nullptr);
  auto* pitds = static_cast<TPITDS*>(wrapper->Form());
  // Suffix _2 is the Nie box of the question and _1 the Tak box. Both are read afterwards, so
  // swapped bindings would fail on either line.
  wrapper->FindItem("120_2")->SetAsBool(true);
  EXPECT_TRUE(pitds->ObowSporzElemDokumPodatkArt25aUst2d->Nie->Value());
  EXPECT_FALSE(pitds->ObowSporzElemDokumPodatkArt25aUst2d->Tak->Value());
  // Written by number and read by full path: 86 is C.3.16, the number text of the third C block.
  // The two lookups must reach the same field.
  wrapper->FindItem(std::uint16_t{86})->SetAsText("12/2018");
  EXPECT_EQ(wrapper
                ->FindItemByAnalytic(
                    "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[3].PITDS_NrDSPRWspolLubSp.Tekst")
                ->GetAsString(),
            "12/2018");
}

// Needs no set or form, because it reads the rows of the map alone.
TEST(MapaPITDS, TheFormOf2017AsksThreeQuestions) {
  const TMapaTransferu& mapa = MapaPITDS2017();
  // The map reports a fault in its own definition as text, so an empty string means that it was
  // built without one.
  EXPECT_EQ(mapa.Blad(), "");
  // 64 numbered positions and six boxes.
  EXPECT_EQ(mapa.TablicaPozycji().size(), 70u);
  const TCzescMapy& czesc = mapa.Czesc(0);
  // Stops the test here if the second row list is absent, since the lines below index into it.
  ASSERT_EQ(czesc.Wiersze.size(), 2u);
  // The second list holds the questions, three rows to each: the group, then its two boxes. The
  // first group is therefore at index 0 and the third at index 6. Captions here are the number
  // less 90 (119 is E.29), while in the 2018 map E.29 belongs to 120.
  EXPECT_EQ(czesc.Wiersze[1][0].Symbol, "119");
  EXPECT_EQ(czesc.Wiersze[1][0].Podpis, "E.29");
  // A row's path is relative to the prefix of its map part, so the leading "PITDS." seen in the
  // full paths is absent here.
  EXPECT_EQ(czesc.Wiersze[1][0].Sciezka, "OswiadDokumPodatkArt25aUst7");
  EXPECT_EQ(czesc.Wiersze[1][6].Symbol, "121");
  EXPECT_EQ(czesc.Wiersze[1][6].Podpis, "E.31");
}

// ---------------------------------------------------------------------------
// PIT/BR

const TWierszFormularza kWierszePITBR[] = {
    {"1", 1, "1", "PITBR.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"600", 600, "2. Nr dok", "PITBR.NrDokumentu.Tekst"},
    {"9_1", 0, "9_1", "PITBR.PITBR_PodatPosiadStatusCBR.Tak.Logiczny"},
    {"13", 13, "13", "PITBR.PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR.Kwota"},
    {"30", 30, "30", "PITBR.PITBR_KKAmortArt26eUst3ZCBR.Kwota"},
    {"32", 32, "32", "PITBR.PITBR_RazemKKZCBR.Kwota"},
    {"33", 33, "33", "PITBR.PITBR_DodatKwOdliczArt26eUst7Pkt1.Kwota"},
    {"43", 43, "43", "PITBR.PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG.Kwota"},
    {"51", 51, "51", "PITBR.PITBR_KwOdliczZTytPatenWzor.Kwota"},
    {"54_2", 0, "54_2",
     "PITBR.PITBR_DaneSpolka.PITBR_SpolkaJestMikroMalySredniPrzeds.Nie.Logiczny"},
    {"58", 58, "58", "PITBR.PITBR_SpolkaKwOdliczen.PITBR_SpolkaKwOdliczZTytPatenWzor.Kwota"},
    {"62_1", 0, "62_1", "PITBR.PITBR_RodzBadaniaAplikacyjne.Logiczny"},
    {"63", 63, "F.1.63",
     "PITBR.PITBR_DaneJednostkiNaukowej[1].PITBR_NazwaPelnaJednostkiNaukowej.Tekst"},
    {"85", 85, "F.2.65",
     "PITBR.PITBR_DaneJednostkiNaukowej[2].PITBR_AdresSiedzibyJednostkiNaukowej.Wojewodztwo."
     "Tekst"},
    {"113", 113, "F.3.73",
     "PITBR.PITBR_DaneJednostkiNaukowej[3].PITBR_AdresSiedzibyJednostkiNaukowej.Poczta.Tekst"},
};

// Covers a map whose table leaves the field number at zero in every row, so that only the symbol
// identifies a row there.
TEST_F(ZalacznikiPIT36, ThePITBRMapNamesEveryPositionBySymbol) {
  // The return takes a PIT/BR only beside a PIT/B.
  ASSERT_NE(Zalacznik(TRodzajZalacznika::PITB), nullptr);
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITBR);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITBR>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITBR);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITBR(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 87);
  // Only the boxes are counted here, without their groups, unlike in the PIT/DS check. Boxes of
  // one question share a group, which is why 12 boxes add just 7 items.
  EXPECT_EQ(liczby.kratki, 12);
  EXPECT_EQ(MapaPITBR().TablicaPozycji().size(), 99u);
  // Groups 9, 12, 54, 59, 60, 61 and 62.
  EXPECT_EQ(wrapper->ItemCount(), 99 + 7);
  // A zero in the table does not make the items numberless: the next test finds 15 and 85 by
  // number.
  for (const vaxo::TNrPola_Analytic_Record& wiersz : MapaPITBR().TablicaPozycji())
    EXPECT_EQ(wiersz.nrPola, 0) << wiersz.AnalyticID;
}

// Checks one amount against the model's input value and one text by reading the item again.
TEST_F(ZalacznikiPIT36, ThePITBRValuesWrittenThroughItemsAreTheModels) {
  // The return takes a PIT/BR only beside a PIT/B.
  ASSERT_NE(Zalacznik(TRodzajZalacznika::PITB), nullptr);
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITBR);
  ASSERT_NE(wrapper, nullptr);
  auto* pitbr = static_cast<TPITBR*>(wrapper->Form());
  // Amounts are integers with four decimal places: 12 500,00 times 10 000 is 125 000 000. The
  // model holds the same scale, so no conversion stands between the two figures.
  wrapper->FindItem(std::uint16_t{15})->SetAsCurr(125000000);  // 12 500,00 zł
  EXPECT_EQ(pitbr->PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR->InputValue(), 125000000);
  // 85 is F.2.65, the voivodeship of the second unit: the F blocks are twenty numbers apart, so 85
  // less 20 gives the printed 65.
  wrapper->FindItem(std::uint16_t{85})->SetAsText("mazowieckie");
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{85})->GetAsString(), "mazowieckie");
}

// ---------------------------------------------------------------------------
// OSDP

const TWierszFormularza kWierszeOSDP[] = {
    {"1", 1, "1.dane.miejscowość", "OSDP.OSDP_Miejscowosc.Tekst"},
    {"1003", 1003, "1.dane.nazwa.1a", "OSDP.DaneIdentOsFiz.Imie.Tekst"},
    {"2003", 2003, "1.dane.nazwa.1b", "OSDP.DaneIdentOsFiz.Nazwisko.Tekst"},
    {"41_1", 0, "1.skr.1_1", "OSDP.OSDP_ImieNazwiskoSkr.Logiczny"},
    {"4", 4, "1.dane.nazwa.2", "OSDP.OSDP_ImieNazwiskoNazwa2.Tekst"},
    {"1004", 1004, "1.dane.nazwa.2a", "OSDP.DaneIdentOsFiz.Imie_bis.Tekst"},
    {"1.dane.adres.1a_1", 0, "1.dane.adres.1a_1", "OSDP.OSDP_Adres.OSDP_AdresTakiSam.Logiczny"},
    {"3005", 3005, "1.dane.adres.1c", "OSDP.OSDP_Adres.Ulica.Tekst"},
    {"8005", 8005, "1.dane.adres.1h", "OSDP.OSDP_Adres.Poczta.Tekst"},
    {"1.dane.adres.2a_1", 0, "1.dane.adres.2a_1", "OSDP.OSDP_Adres.OSDP_AdresTakiSam_bis.Logiczny"},
    {"7006", 7006, "1.dane.adres.2g", "OSDP.OSDP_Adres.KodPocztowy_bis.Tekst"},
    {"44_1", 0, "1.skr.4_1", "OSDP.DaneIdentOsFiz.SkreslenieNIP.Logiczny"},
    {"8", 8, "1.dane.telefon", "OSDP.OSDP_Telefon.Tekst"},
    {"1011", 1011, "2.naczel.nazwa.1a", "OSDP.OSDP_NazwaIAdresUrzeduTakiSam.Logiczny"},
    {"1014", 1014, "2.naczel.adres.2a", "OSDP.OSDP_NazwaIAdresUrzeduTakiSam_bisAdres2.Logiczny"},
    {"14", 14, "2.naczel.adres.2", "OSDP.OSDP_AdresUrzedu2.Tekst"},
    {"48_1", 0, "3.skr.8_1", "OSDP.OSDP_Art9aUst1PDoPSkr.Logiczny"},
    {"21", 21, "3.rok", "OSDP.RokPodatkowy.Rok"},
    {"32", 32, "4.podp.2", "OSDP.OSDP_StanowiskoPodpisujacego.Tekst"},
};

// Second lines of the form have symbols and paths of their own (Imie_bis beside Imie) but are
// marked as duplicates, so they must be told apart from positions that own a field.
TEST_F(ZalacznikiPIT36, TheOSDPMapShowsTheSecondLinesAsDuplicates) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::OSDP);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TOSDP>());
  // Sample numbers above 1000 combine a letter and a position: the letter's place in the alphabet
  // times 1000, plus the position. 8005 is thus letter h of position 5, captioned 1.dane.adres.1h,
  // and 1014 is letter a of 14.
  SprawdzWierszeFormularza(*wrapper, kWierszeOSDP);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaOSDP(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 16);
  EXPECT_EQ(liczby.kratki, 8);
  EXPECT_EQ(liczby.podpozycje, 11);
  // The table has 16 positions, 8 boxes and 11 sub-positions, 35 in all; duplicates and groups are
  // items without a row in this count.
  EXPECT_EQ(MapaOSDP().TablicaPozycji().size(), 35u);
  // 12 duplicates besides, and a group for each of the 8 boxes.
  EXPECT_EQ(wrapper->ItemCount(), 35 + 12 + 8);
  // Takes samples from names, addresses and the office part, and includes a box, because a
  // duplicate may repeat a tick as well as a text.
  for (const char* symbol : {"1004", "2004", "1.dane.adres.2a_1", "2006", "8006", "1013", "1014"})
    EXPECT_TRUE(wrapper->FindItem(std::string_view(symbol))->GetIsDuplikat()) << symbol;
}

// Guards the rule that a duplicate stores nothing of its own: a value typed on the second line
// must appear on the first and in the model.
TEST_F(ZalacznikiPIT36, TheOSDPDuplicateEditsTheSameField) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::OSDP);
  ASSERT_NE(wrapper, nullptr);
  auto* osdp = static_cast<TOSDP*>(wrapper->Form());
  wrapper->FindItem("1004")->SetAsText("Jan");
  EXPECT_EQ(wrapper->FindItem("1003")->GetAsString(), "Jan");
  EXPECT_EQ(osdp->DaneIdentOsFiz->Imie->Value(), "Jan");
  // 1014 stands at the second address line, yet the field it sets is the one kept under the office
  // name, the same tick that 1011 shows.
  wrapper->FindItem("1014")->SetAsBool(true);
  EXPECT_TRUE(osdp->OSDP_NazwaUrzedu1->OSDP_NazwaIAdresUrzeduTakiSam->Value());
  // The plain texts of the form are told apart by their place.
  wrapper->FindItem(std::uint16_t{32})->SetAsText("Prezes");
  EXPECT_EQ(osdp->OSDP_StanowiskoPodpisujacego->Value(), "Prezes");
  // 14 is a text with a field of its own, although its letter a, 1014, is a duplicate; a write
  // here must reach the second address line and not the first.
  wrapper->FindItem(std::uint16_t{14})->SetAsText("ul. Długa 1");
  EXPECT_EQ(osdp->OSDP_AdresUrzedu2->Value(), "ul. Długa 1");
}

// A newly created statement starts with the address box ticked. The second box reads true as well
// because it duplicates the first.
TEST_F(ZalacznikiPIT36, ANewOSDPTakesThePersonsAddress) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::OSDP);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->FindItem("1.dane.adres.1a_1")->GetAsBool());
  EXPECT_TRUE(wrapper->FindItem("1.dane.adres.2a_1")->GetAsBool());
}

// The counterpart of the test above: under loading, creation must not apply the default tick, or a
// box that was cleared when saved would come back ticked. Nothing here clears the box, so false is
// simply the state that creation leaves.
TEST(MapaOSDP, AStatementLoadedFromAFileKeepsItsClearedBox) {
  TestSet set;
  // Both flags are set before any form is created, since the starting values under test are
  // decided while the forms are being made.
  set->SetinitializingValues(true);
  set->loading = true;
  auto* pit = static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
      *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
        // One return kind serves both PIT-36 and PIT-37, so the callback settles which of them
        // this one is before the annex is requested.
        static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT36);
      }));
  TDataTransferForm* wrapper = pit->Zalacznik(TRodzajZalacznika::OSDP, kdPod, 0, true);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_FALSE(wrapper->FindItem("1.dane.adres.1a_1")->GetAsBool());
}

// ---------------------------------------------------------------------------
// PIT/MIT

const TWierszFormularza kWierszePITMIT[] = {
    {"401_1", 0, "skr.1/1", "PITMIT.DaneIdentOsFiz.SkreslenieNIP.Logiczny"},
    {"402_1", 0, "skr.1/2", "PITMIT.DaneIdentOsFiz.SkresleniePESEL.Logiczny"},
    {"1", 1, "1", "PITMIT.DaneIdentOsFiz.IdPESELLubNIP.Tekst"},
    {"600", 600, "2. Nr dok", "PITMIT.NrDokumentu.Tekst"},
    {"5", 5, "5", "PITMIT.PITMIT_LacznLiczbaSkladPITMIT.Liczba"},
    {"8", 8, "8", "PITMIT.DaneIdentOsFiz.DataUrodzenia.Data"},
    {"9", 9, "B.1.09",
     "PITMIT.PITMIT_InformOSrodkTrw[1].PITMIT_NazwIWartSrodkTrw.PITMIT_NazwSrodkTrw.Tekst"},
    {"11_1", 0, "B.1.11_1",
     "PITMIT.PITMIT_InformOSrodkTrw[1].PITMIT_NazwIWartSrodkTrw."
     "PITMIT_WartPoczZmianaWTrakRokPodatk.Logiczny"},
    {"211_1", 0, "B.3.11_1",
     "PITMIT.PITMIT_InformOSrodkTrw[3].PITMIT_NazwIWartSrodkTrw."
     "PITMIT_WartPoczZmianaWTrakRokPodatk.Logiczny"},
    {"213", 213, "B.3.13",
     "PITMIT.PITMIT_InformOSrodkTrw[3].PITMIT_PrzychWPoszczMiesiac.PITMIT_Przychod01.Kwota"},
    {"324", 324, "B.4.24",
     "PITMIT.PITMIT_InformOSrodkTrw[4].PITMIT_PrzychWPoszczMiesiac.PITMIT_Przychod12.Kwota"},
};

// The four asset blocks lie a hundred numbers apart: 9 is B.1.09, 213 is B.3.13 and 324 is B.4.24.
TEST_F(ZalacznikiPIT36, ThePITMITMapBindsFourAssets) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITMIT);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITMIT>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITMIT);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITMIT(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 67);
  // Two strike-outs, 401_1 and 402_1, and one box for a change of value during the year in each of
  // the four assets.
  EXPECT_EQ(liczby.kratki, 6);
  EXPECT_EQ(MapaPITMIT().TablicaPozycji().size(), 73u);
  // Each box is a group of its own.
  EXPECT_EQ(wrapper->ItemCount(), 73 + 6);
  // The table names the strike-outs by the older symbols.
  vaxo::TNrPola_Analytic_Record wiersz;
  // The record is filled by a successful lookup, so a failure has to stop the test before the
  // symbol is read.
  ASSERT_TRUE(wrapper->FindTransferRec("PITMIT.DaneIdentOsFiz.SkreslenieNIP.Logiczny", wiersz));
  // Table and items deliberately disagree here: the path yields 301_1 in the table, while the
  // form's item answers to 401_1. Searching the items by the table's symbol must therefore find
  // nothing.
  EXPECT_EQ(wiersz.Symbol, "301_1");
  EXPECT_EQ(wrapper->FindItem("301_1"), nullptr);
}

// Picks blocks two and four, so that an offset error between the assets would put a value into the
// wrong one.
TEST_F(ZalacznikiPIT36, ThePITMITMonthsWrittenThroughItemsAreTheModels) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITMIT);
  ASSERT_NE(wrapper, nullptr);
  auto* pitmit = static_cast<TPITMIT*>(wrapper->Form());
  wrapper->FindItem(std::uint16_t{118})->SetAsCurr(45000000);  // B.2.18: June, 4 500,00 zł
  // Months run from position 13 for January to 24 for December, so 18 is the sixth month and has
  // index 5 in the zero-based array.
  EXPECT_EQ(pitmit->PITMIT_InformOSrodkTrw2->PITMIT_PrzychWPoszczMiesiac->Przychod[5]->InputValue(),
            45000000);
  wrapper->FindItem(std::uint16_t{600})->SetAsText("7/2018");
  EXPECT_EQ(pitmit->NrDokumentu->Value(), "7/2018");
  // 311 is position 11 plus 300, hence the fourth asset.
  wrapper->FindItem("311_1")->SetAsBool(true);
  EXPECT_TRUE(pitmit->PITMIT_InformOSrodkTrw4->PITMIT_NazwIWartSrodkTrw
                  ->PITMIT_WartPoczZmianaWTrakRokPodatk->Value());
}

}  // namespace
}  // namespace calc::test::maps
