// The transfer maps in the 2017 build: the PIT/D map is the same; the
// PIT-36/PIT-37 and the PIT/O of 2017 are numbered otherwise and have maps
// of their own, which give the positions that last year's returns are read
// by (identification, manner of taxation, amounts carried forward, the
// children), never a 2018 number. The
// information returns have one map per kind, whatever version the set's
// getter gives the form, under roots without version; their option groups
// are named without the kind of value and the PIT-40A/11A crosses out its
// identifiers in one group.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitds/pitds.h"
#include "calc/maps/annex_maps.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps2017 {
namespace {

const TMapyZeznanRoku& MapyZeznan() {
  const TMapyZeznanRoku* mapy = MapyZeznanRoku();
  EXPECT_NE(mapy, nullptr);
  static const TMapyZeznanRoku brak;
  return mapy != nullptr ? *mapy : brak;
}

// Both returns of a joint settlement, so that the spouse's column exists.
TEST(Mapy2017, ThePIT36PIT37OfLastYearShowsItsOwnPositionsAndNo2018Ones) {
  const TMapaTransferu* mapa = MapyZeznan().PITSkala;
  ASSERT_NE(mapa, nullptr);
  EXPECT_EQ(mapa->Blad(), "");
  ASSERT_EQ(mapa->LiczbaCzesci(), 2u);
  const struct {
    const char* nazwa;
    std::size_t czesc;
    vaxo::TDataTransfer_CzymJestem rodzaj;
    const char* przedrostek;
    // 1, 2, 9, 11 to 36, both persons' income in total and the carried
    // amounts 901, 902; on PIT-36 also 903, 904.
    int pozycje;
    // The income in total of the taxpayer and of the spouse.
    int przychodPodatnika, przychodMalzonka;
  } zeznania[] = {{"PIT-36", kCzescPIT36, vaxo::jestem_PIT36, "PIT36.PIT36PIT37.", 35, 94, 149},
                  {"PIT-37", kCzescPIT37, vaxo::jestem_PIT37, "PIT37.PIT36PIT37.", 33, 62, 93}};
  for (const auto& z : zeznania) {
    SCOPED_TRACE(z.nazwa);
    TestSet set(rroMalzonkowRazem);
    set->SetinitializingValues(true);
    TDataTransferForm_* pit = UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [&](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(z.rodzaj);
        });
    ASSERT_NE(pit, nullptr);
    const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(*mapa, z.czesc, *pit);
    EXPECT_EQ(liczby.pozycje, z.pozycje);
    EXPECT_EQ(liczby.kratki, 6);
    // Both persons' names and the settlement-method group, as the import
    // reads them.
    EXPECT_EQ(
        pit->FindItem(11)->GetAnalytic(),
        std::string(z.przedrostek) + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
    EXPECT_EQ(pit->FindItem(36)->GetAnalytic(),
              std::string(z.przedrostek) + "Malzonek.AdresOsobyFizycznej.Poczta.Tekst");
    // Each person's income, asked for as last year's income in e-filing.
    ASSERT_NE(pit->FindItem(z.przychodPodatnika), nullptr);
    EXPECT_EQ(pit->FindItem(z.przychodPodatnika)->GetAnalytic(),
              std::string(z.przedrostek) + "Podatnik.PIT36PIT37_RazemPrzych.Kwota");
    ASSERT_NE(pit->FindItem(z.przychodMalzonka), nullptr);
    EXPECT_EQ(pit->FindItem(z.przychodMalzonka)->GetAnalytic(),
              std::string(z.przedrostek) + "Malzonek.PIT36PIT37_RazemPrzych.Kwota");
    auto* sposob = dynamic_cast<TDataTransferBool*>(pit->FindItem("6_1"));
    ASSERT_NE(sposob, nullptr);
    ASSERT_NE(sposob->Bits(), nullptr);
    EXPECT_EQ(sposob->Bits()->GetUserSymbol(), "6");
    // Nothing of the 2018 table: its document number, the health
    // contribution of PIT-37, the housing relief of PIT-36.
    for (int nr2018 : {600, 107, 182}) EXPECT_EQ(pit->FindItem(nr2018), nullptr) << nr2018;
  }
}

TEST(Mapy2017, ThePITOOfLastYearShowsItsChildren) {
  const TMapaTransferu* mapa = MapyZeznan().PITO;
  ASSERT_NE(mapa, nullptr);
  EXPECT_EQ(mapa->Blad(), "");
  TestSet set;
  set->SetinitializingValues(true);
  TDataTransferForm_* pit = UtworzFormularzZestawu(
      *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
        static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
      });
  ASSERT_NE(pit, nullptr);
  TDataTransferForm* pito = pit->Zalacznik(TRodzajZalacznika::PITO, kdPod, 0, true);
  ASSERT_NE(pito, nullptr);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(*mapa, 0, *pito);
  // Six children, four positions each.
  EXPECT_EQ(liczby.pozycje, 24);
  EXPECT_EQ(pito->FindItem(151)->GetAnalytic(),
            "PITO.PITO_DaneIdentyfikacyjneDziecka[1].PITO_PESELDziecka.Tekst");
  EXPECT_EQ(pito->FindItem(204)->GetAnalytic(),
            "PITO.PITO_DaneIdentyfikacyjneDziecka[6].PITO_DataUrDziecka.Data");
}

TEST(Mapy2017, TheMapsOfTheLibraryPassTheirCheck) {
  for (const TMapaTransferu* mapa : MapyBiblioteki()) EXPECT_EQ(mapa->Blad(), "") << mapa->Nazwa();
}

const TMapyInformacjiRoku& Mapy() {
  const TMapyInformacjiRoku* mapy = MapyInformacjiRoku();
  EXPECT_NE(mapy, nullptr);
  static const TMapyInformacjiRoku brak;
  return mapy != nullptr ? *mapy : brak;
}

struct TFormularz2017 {
  const char* Nazwa;
  TRodzajFormularzaZestawu Rodzaj;
  // The version the set's getter gives: both getters of a kind make the
  // one form of the year.
  const char* Wersja;
  const TMapaTransferu* TMapyInformacjiRoku::*Mapa;
  std::size_t Wiersze;
  int Pozycje;
  int Podpozycje;
  int Kratki;
};

// The bindings of the older 2018 versions, each kind reached through both
// of its getters.
const TFormularz2017 kFormularze[] = {
    {"PIT-11 (23)", TRodzajFormularzaZestawu::PIT11, "23", &TMapyInformacjiRoku::PIT11, 108, 53, 21,
     34},
    {"PIT-11 (24)", TRodzajFormularzaZestawu::PIT11, "24", &TMapyInformacjiRoku::PIT11, 108, 53, 21,
     34},
    {"PIT-R (18)", TRodzajFormularzaZestawu::PITR, "18", &TMapyInformacjiRoku::PITR, 57, 55, 0, 2},
    {"PIT-R (19)", TRodzajFormularzaZestawu::PITR, "19", &TMapyInformacjiRoku::PITR, 57, 55, 0, 2},
    {"PIT-40A/11A (18)", TRodzajFormularzaZestawu::PIT40A11A, "18", &TMapyInformacjiRoku::PIT40A11A,
     25, 19, 0, 6},
    {"PIT-40A/11A (19)", TRodzajFormularzaZestawu::PIT40A11A, "19", &TMapyInformacjiRoku::PIT40A11A,
     25, 19, 0, 6},
    {"PIT-8C (8)", TRodzajFormularzaZestawu::PIT8C, "8", &TMapyInformacjiRoku::PIT8C, 45, 32, 8, 5},
    {"PIT-8C (9)", TRodzajFormularzaZestawu::PIT8C, "9", &TMapyInformacjiRoku::PIT8C, 45, 32, 8, 5},
};

TEST(MapyInformacji2017, EveryRowIsFoundThroughTheWrapperWhateverTheVersion) {
  for (const TFormularz2017& f : kFormularze) {
    SCOPED_TRACE(f.Nazwa);
    const TMapaTransferu* mapa = Mapy().*f.Mapa;
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(mapa->Blad(), "");
    EXPECT_EQ(mapa->LiczbaCzesci(), 1u);
    EXPECT_EQ(mapa->TablicaPozycji().size(), f.Wiersze);
    TestSet set;
    set->SetinitializingValues(true);
    TDataTransferForm_* wrapper = UtworzFormularzZestawu(*set.set, f.Rodzaj, kdPod, 0, f.Wersja);
    ASSERT_NE(wrapper, nullptr);
    const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(*mapa, 0, *wrapper);
    EXPECT_EQ(liczby.pozycje, f.Pozycje);
    EXPECT_EQ(liczby.podpozycje, f.Podpozycje);
    EXPECT_EQ(liczby.kratki, f.Kratki);
  }
}

TEST(MapyInformacji2017, TheRootsCarryNoVersion) {
  EXPECT_EQ(Mapy().PIT11->TablicaPozycji().front().AnalyticID, "PIT11.RokPodatkowy.Rok");
  EXPECT_EQ(Mapy().PITR->TablicaPozycji().back().AnalyticID,
            "PITR.PITR_RazemKwPoOdliczKwWolnychKraj.Kwota");
  EXPECT_EQ(Mapy().PIT40A11A->TablicaPozycji().front().AnalyticID,
            "PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny");
  EXPECT_EQ(Mapy().PIT8C->TablicaPozycji().back().AnalyticID,
            "PIT8C.PIT8C_KosztZbyciePapierWartoscArt19.Kwota");
}

TEST(MapyInformacji2017, OptionGroupsHaveRowsWithoutTheKindOfValue) {
  TestSet set;
  TDataTransferForm_* pit11 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod, 0, "23");
  auto* grupa = dynamic_cast<TDataTransferBits*>(pit11->FindItem("3035"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetAnalytic(), "PIT11.PIT11_SP.PIT11_RodzajStosKosztSP");
  EXPECT_EQ(grupa->GetUserSymbol(), "35c");
  EXPECT_EQ(grupa->PF(), static_cast<TPIT11*>(pit11->Form())->SP->RodzajStosKosztSP);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(pit11->FindItem("3035_2"))->Bits(), grupa);
  // The numbered rows carry no caption: position 7 reads as its number.
  EXPECT_EQ(pit11->FindItem(std::uint16_t{7})->GetUserSymbol(), "7");
  // Version 23 ends with the PIT-R box 76; the positions of art. 20 ust. 1
  // are not on the form.
  EXPECT_NE(pit11->FindItem("76_1"), nullptr);
  EXPECT_EQ(pit11->FindItem("85_1"), nullptr);
  EXPECT_EQ(pit11->FindItemByAnalytic("PIT11.PIT11_WynUmPomocPrzyZbior.Kwota"), nullptr);

  // The PIT-8C taxation group, named twice and without the kind.
  TDataTransferForm_* pit8c =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 0, "9");
  auto* opodatkowanie = dynamic_cast<TDataTransferBits*>(pit8c->FindItem("1049"));
  ASSERT_NE(opodatkowanie, nullptr);
  EXPECT_EQ(opodatkowanie->GetAnalytic(),
            "PIT8C.PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie");
  EXPECT_EQ(opodatkowanie->PF(),
            static_cast<TPIT8C*>(pit8c->Form())->PIT8C_InformPrzychodPapierWartoscAOpodatk);
  EXPECT_EQ(pit8c->FindItem("1049_1")->GetUserSymbol(), "49a_1");
}

TEST(MapyInformacji2017, ThePIT40A11ACrossesOutItsIdentifiersInOneGroup) {
  TestSet set;
  TDataTransferForm_* pit40 =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT40A11A, kdPod, 0, "18");
  auto* grupa = dynamic_cast<TDataTransferBits*>(pit40->FindItem("121"));
  ASSERT_NE(grupa, nullptr);
  auto* nip = dynamic_cast<TDataTransferBool*>(pit40->FindItem("121_1"));
  auto* pesel = dynamic_cast<TDataTransferBool*>(pit40->FindItem("121_2"));
  ASSERT_NE(nip, nullptr);
  ASSERT_NE(pesel, nullptr);
  EXPECT_EQ(nip->Bits(), grupa);
  EXPECT_EQ(pesel->Bits(), grupa);
  EXPECT_EQ(nip->GetUserSymbol(), "skr.21/1");
  EXPECT_EQ(pesel->GetUserSymbol(), "skr.21/2");
  EXPECT_EQ(pit40->FindItem("122_1"), nullptr);
  // No replacement box in 2017.
  EXPECT_EQ(pit40->FindItem("206_1"), nullptr);

  pesel->SetAsBool(true);
  auto* model = static_cast<TPIT40A11A*>(pit40->Form());
  EXPECT_TRUE(model->DaneIdentOsFiz->SkresleniePESEL->Value());
  EXPECT_FALSE(model->DaneIdentOsFiz->SkreslenieNIP->Value());
}

TEST(MapyInformacji2017, AValueWrittenThroughAnItemIsTheModelsField) {
  TestSet set;
  auto* pit11 = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod, 0, "23");
  pit11->FindItem(std::uint16_t{29})->SetAsCurr(12345600);  // 1 234,56 zł
  pit11->FindItem(std::uint16_t{75})->SetAsCurr(500000);    // 50,00 zł
  auto* model11 = static_cast<TPIT11*>(pit11->Form());
  EXPECT_EQ(model11->SPKraj->PrzychodSP->InputValue(), 12345600);
  EXPECT_EQ(model11->PrzychodPomocZagrArt21Pkt46->InputValue(), 500000);

  auto* pit8c = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT8C, kdPod, 0, "8");
  pit8c->FindItem(std::uint16_t{25})->SetAsCurr(25000000);  // 2 500,00 zł
  pit8c->FindItem("1036")->SetAsCurr(1000000);              // 36a: 100,00 zł
  pit8c->FindItem("1049_3")->SetAsBool(true);               // not taxable
  auto* model8c = static_cast<TPIT8C*>(pit8c->Form());
  EXPECT_EQ(model8c->PIT8C_InforPrzychodArt20Ust1[0]->PIT8C_KwPrzychodArt20Ust1->InputValue(),
            25000000);
  EXPECT_EQ(model8c->PIT8C_ZbyciePapierWartosc->PIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc
                ->InputValue(),
            1000000);
  EXPECT_TRUE(model8c->PIT8C_InformPrzychodPapierWartoscAOpodatk->NIEPodlegaOpodatk->Value());

  auto* pitr = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITR, kdPod, 0, "18");
  // January's amount paid: position 12.
  pitr->FindItem(std::uint16_t{12})->SetAsCurr(3000000);
  EXPECT_EQ(pitr->FindItem(std::uint16_t{12})->GetAnalytic(),
            "PITR.PITR_InforKwWyplMiesiacami[1].PITR_KwWyplaconaKraj.Kwota");
  TPoleFormularza* styczen = TRozwiazywaczSciezek(pitr->Form(), Mapy().PITR->Aliasy())
                                 .Pole("PITR_InforKwWyplMiesiacami[1].PITR_KwWyplaconaKraj.Kwota");
  ASSERT_NE(styczen, nullptr);
  EXPECT_EQ(static_cast<TPFKwotowe*>(styczen)->InputValue(), 3000000);
}

TEST(MapyInformacji2017, TheLibraryListsTheYearsMaps) {
  const std::vector<const TMapaTransferu*> mapy = MapyBiblioteki();
  for (const TMapaTransferu* mapa : {Mapy().PIT11, Mapy().PITR, Mapy().PIT40A11A, Mapy().PIT8C})
    EXPECT_NE(std::find(mapy.begin(), mapy.end(), mapa), mapy.end());
}

// The PIT/B and PIT/DS of a 2017 return are the 2017 forms, with the
// statement on tax documentation, and reach the program through the maps
// of those forms.
using calc::test::maps::ZalacznikiPIT36;

TEST_F(ZalacznikiPIT36, ThePITBOf2017IsBoundByTheMapOfItsForm) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITB);
  ASSERT_NE(wrapper, nullptr);
  auto* pitb = static_cast<TPITB*>(wrapper->Form());
  ASSERT_NE(pitb->OswiadDokumPodatkArt25aUst7, nullptr);
  // The rows up to 55 as in 2018, then three Tak/Nie pairs.
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITB2017(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 55);
  EXPECT_EQ(liczby.podpozycje, 2 * 5 + 3 * 11 + 4);
  EXPECT_EQ(liczby.kratki, 6);
  wrapper->FindItem("56_2")->SetAsBool(true);
  EXPECT_TRUE(pitb->OswiadDokumPodatkArt25aUst7->Nie->Value());
  EXPECT_FALSE(pitb->OswiadDokumPodatkArt25aUst7->Tak->Value());
  wrapper->FindItem("58_1")->SetAsBool(true);
  EXPECT_TRUE(pitb->ObowSporzElemDokumPodatkArt25aUst2bPkt2->Tak->Value());
  EXPECT_FALSE(pitb->ObowSporzElemDokumPodatkArt25aUst2d->Tak->Value());
}

TEST_F(ZalacznikiPIT36, ThePITDSOf2017AsksItsThreeQuestionsThroughItems) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITDS);
  ASSERT_NE(wrapper, nullptr);
  auto* pitds = static_cast<TPITDS*>(wrapper->Form());
  ASSERT_NE(pitds->OswiadDokumPodatkArt25aUst7, nullptr);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITDS2017(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 64);
  // Six boxes and the three group items bound before them.
  EXPECT_EQ(liczby.kratki, 6 + 3);
  TDataTransferItem* pytanie = wrapper->FindItem(std::uint16_t{119});
  ASSERT_NE(pytanie, nullptr);
  EXPECT_EQ(pytanie->GetUserSymbol(), "E.29");
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("119_1"))->Bits(), pytanie);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{121})->GetUserSymbol(), "E.31");
  wrapper->FindItem("119_1")->SetAsBool(true);
  EXPECT_TRUE(pitds->OswiadDokumPodatkArt25aUst7->Tak->Value());
  wrapper->FindItem("120_2")->SetAsBool(true);
  EXPECT_TRUE(pitds->ObowSporzElemDokumPodatkArt25aUst2d->Nie->Value());
}

}  // namespace
}  // namespace calc::test::maps2017
