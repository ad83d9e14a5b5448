// The maps of the other returns in the 2017 build: PIT-36L, PIT-38, PIT-28
// with PIT-28/A and PIT-28/B, and ZAP-3 with its earlier edition, each in
// the 2017 numbering. Every row is found through the wrapper the set makes,
// by its symbol and (numbered ones) by its number; a value written through
// an item lands in the model's field; the positions 2018 added are absent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/maps/maps.h"
#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/data_transfer_set.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps2017_inne {
namespace {

// The returns of one taxpayer, each made through the set on first use while
// the set fills in initial values; the PIT-28 annexes are the first sheet of
// each kind.
struct ZeznaniaInne2017 : ::testing::Test {
  TestSet set;
  std::map<TRodzajFormularzaZestawu, TDataTransferForm*> formularze;

  TDataTransferForm* Formularz(TRodzajFormularzaZestawu ARodzaj) {
    TDataTransferForm*& formularz = formularze[ARodzaj];
    if (formularz == nullptr) {
      set->SetinitializingValues(true);
      formularz = UtworzFormularzZestawu(*set.set, ARodzaj, kdPod);
    }
    return formularz;
  }
  TDataTransferForm* ZalacznikPIT28(TRodzajZalacznika ARodzaj) {
    auto* pit28 = static_cast<TDataTransferPITForm*>(Formularz(TRodzajFormularzaZestawu::PIT28));
    return pit28 != nullptr ? pit28->Zalacznik(ARodzaj, kdPod, 0, true) : nullptr;
  }
};

using TWrapperTestu = std::function<TDataTransferForm*(ZeznaniaInne2017&)>;

TWrapperTestu Rodzaju(TRodzajFormularzaZestawu r) {
  return [r](ZeznaniaInne2017& t) { return t.Formularz(r); };
}
TWrapperTestu ZalacznikaRodzaju(TRodzajZalacznika r) {
  return [r](ZeznaniaInne2017& t) { return t.ZalacznikPIT28(r); };
}

// A map of the year, the wrapper it runs on, the size of its position table
// (PIT-38 has none) and the counts of its rows by kind.
struct TMapa2017 {
  const char* nazwa;
  const TMapaTransferu* mapa;
  TWrapperTestu wrapper;
  std::size_t wiersze;
  int pozycje;
  int podpozycje;
  int kratki;
};

const TMapyZeznanRoku& MapyRoku() {
  const TMapyZeznanRoku* mapy = MapyZeznanRoku();
  EXPECT_NE(mapy, nullptr);
  static const TMapyZeznanRoku brak;
  return mapy != nullptr ? *mapy : brak;
}

std::vector<TMapa2017> Mapy2017() {
  const TMapyZeznanRoku& roku = MapyRoku();
  return {
      // Counted by hand from the printed 2017 forms. PIT-36L: 104 numbered
      // (1, 600, 4, 5, 7-9, 12, 13-22, 223, 23-108 but for 98 and the
      // spouse-less 2-3), 33 lettered, 14 boxes; its table has a row for
      // each but for the boxes' groups: 104 + 33 + 14 = 151.
      {"PIT-36L", roku.PIT36L, Rodzaju(TRodzajFormularzaZestawu::PIT36L), 151, 104, 33, 14},
      // PIT-38: 56 numbered (1-59 without 2, 3, 6, 55 plus 600), 13 lettered
      // (22ab 23ab 32a 34ab 35ab 36ab 52a 53a), 5 boxes; no table.
      {"PIT-38", roku.PIT38, Rodzaju(TRodzajFormularzaZestawu::PIT38), 0, 56, 13, 5},
      // PIT-28: 145 numbered, 141 lettered, 15 boxes: 145 + 141 + 15 = 301.
      {"PIT-28", roku.PIT28, Rodzaju(TRodzajFormularzaZestawu::PIT28), 301, 145, 141, 15},
      // PIT-28/A: 22 numbered, 44 lettered, 2 boxes: 68.
      {"PIT-28/A", roku.PIT28A, ZalacznikaRodzaju(TRodzajZalacznika::PIT28A), 68, 22, 44, 2},
      {"PIT-28/B", &MapaPIT28B(), ZalacznikaRodzaju(TRodzajZalacznika::PIT28B), 256, 76, 180, 0},
      // ZAP-3: 40 numbered (1, 600, 4-6, 7-16, 17-20, 22-31, 32-35, 99,
      // 37-42), 6 boxes: 46.
      {"ZAP-3", roku.ZAP3, Rodzaju(TRodzajFormularzaZestawu::ZAP3), 46, 40, 0, 6},
      {"ZAP-3 (Old)", roku.ZAP3Old, Rodzaju(TRodzajFormularzaZestawu::ZAP3Old), 46, 40, 0, 6},
  };
}

TEST_F(ZeznaniaInne2017, EveryRowOfEachMapIsFoundThroughItsWrapper) {
  for (const TMapa2017& m : Mapy2017()) {
    SCOPED_TRACE(m.nazwa);
    ASSERT_NE(m.mapa, nullptr);
    EXPECT_EQ(m.mapa->Blad(), "");
    EXPECT_EQ(m.mapa->TablicaPozycji().size(), m.wiersze);
    TDataTransferForm* wrapper = m.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(*m.mapa, 0, *wrapper);
    EXPECT_EQ(liczby.pozycje, m.pozycje);
    EXPECT_EQ(liczby.podpozycje, m.podpozycje);
    EXPECT_EQ(liczby.kratki, m.kratki);
  }
}

// A value written through the item of a symbol (or a position number) and
// the model field it must land in.
struct TZapis2017 {
  const char* nazwa;
  TWrapperTestu wrapper;
  const char* symbol;
  std::uint16_t numer;
  std::function<TPoleFormularza*(TFormularz*)> pole;
};

template <typename TModel, typename F>
std::function<TPoleFormularza*(TFormularz*)> PoleModelu(F APole) {
  return [APole](TFormularz* f) -> TPoleFormularza* { return APole(static_cast<TModel*>(f)); };
}

TEST_F(ZeznaniaInne2017, AnAmountWrittenThroughAnItemLandsInItsFieldAndReadsBack) {
  const TZapis2017 zapisy[] = {
      // 17b, the business advances of the second kind
      {"PIT-36L 17b", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "2017", 0,
       PoleModelu<TPIT36L>([](TPIT36L* p) { return p->PIT36L_ZaliczkaDG->PIT36L_pp2ZaliczkaDG; })},
      // 47, the tax due
      {"PIT-36L 47", Rodzaju(TRodzajFormularzaZestawu::PIT36L), nullptr, 47,
       PoleModelu<TPIT36L>([](TPIT36L* p) { return p->PIT36L_PodatekNalezny; })},
      // 51, the advances the taxpayer paid
      {"PIT-36L 51", Rodzaju(TRodzajFormularzaZestawu::PIT36L), nullptr, 51,
       PoleModelu<TPIT36L>([](TPIT36L* p) { return p->PIT36L_SumaZaliczekWplaconych; })},
      // 82, January's business advance; 93, December's
      {"PIT-36L 82", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "82", 0,
       PoleModelu<TPIT36L>([](TPIT36L* p) { return p->PIT36L_ZalArt44Ust1Pkt1->Miesiace[0]; })},
      {"PIT-36L 93", Rodzaju(TRodzajFormularzaZestawu::PIT36L), nullptr, 93,
       PoleModelu<TPIT36L>([](TPIT36L* p) { return p->PIT36L_ZalArt44Ust1Pkt1->Miesiace[11]; })},
      // 22b, other revenue from abroad, one further on than in 2018
      {"PIT-38 22b", Rodzaju(TRodzajFormularzaZestawu::PIT38), "2022", 0,
       PoleModelu<TPIT38>([](TPIT38* p) {
         return p->InnePrzychody->PIT38_InnePrzychody_Przych
             ->PIT38_ppInnePrzychody_PrzychZZagranicy;
       })},
      // 50, the tax of December (art. 44 ust. 1b)
      {"PIT-38 50", Rodzaju(TRodzajFormularzaZestawu::PIT38), nullptr, 50,
       PoleModelu<TPIT38>(
           [](TPIT38* p) { return p->PIT38_ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(12); })},
      // 34, the rent at 8.5 % (no 12.5 % before it)
      {"PIT-28 34", Rodzaju(TRodzajFormularzaZestawu::PIT28), nullptr, 34,
       PoleModelu<TPIT28>([](TPIT28* p) { return p->PIT28_PrzychNajem85; })},
      // 75, the PIT/D's housing amount deducted from revenue
      {"PIT-28 75", Rodzaju(TRodzajFormularzaZestawu::PIT28), nullptr, 75,
       PoleModelu<TPIT28>([](TPIT28* p) { return p->PIT28_OdliczeniaMieszkanioweOdPrzychodu; })},
      // 106n, the tax paid abroad on art. 17 revenue at 20 % (the 14th
      // letter without 12.5 %)
      {"PIT-28 106n", Rodzaju(TRodzajFormularzaZestawu::PIT28), "14106", 0,
       PoleModelu<TPIT28>([](TPIT28* p) {
         return p->PIT28_PodatekZaplaconyZaGranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych200art17;
       })},
      // 133, the December advance after the sum
      {"PIT-28 133", Rodzaju(TRodzajFormularzaZestawu::PIT28), nullptr, 133,
       PoleModelu<TPIT28>([](TPIT28* p) { return p->PIT28_Zaliczka12; })},
      // 22b, art. 17 revenue at 20 % from abroad
      {"PIT-28/A 22b", ZalacznikaRodzaju(TRodzajZalacznika::PIT28A), "2022", 0,
       PoleModelu<TPIT28A>(
           [](TPIT28A* a) { return a->PIT28A_Przych200art17->PIT28A_ppPrzych200art17Zagranica; })},
      // 15, the farm produce (14 is the only rent)
      {"PIT-28/A 15", ZalacznikaRodzaju(TRodzajZalacznika::PIT28A), nullptr, 15,
       PoleModelu<TPIT28A>([](TPIT28A* a) { return a->PIT28A_PrzychSprzedProdRosliZwierz20; })},
      // 40a, the second partnership's revenue at 3 % in Poland
      {"PIT-28/B 40a", ZalacznikaRodzaju(TRodzajZalacznika::PIT28B), "1040", 0,
       PoleModelu<TPIT28B>([](TPIT28B* b) {
         return b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2->PIT28B_Przych30
             ->PIT28B_pp1Przych30Polska;
       })},
  };
  for (const TZapis2017& z : zapisy) {
    SCOPED_TRACE(z.nazwa);
    TDataTransferForm* wrapper = z.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    TDataTransferItem* item = z.symbol != nullptr ? wrapper->FindItem(std::string_view(z.symbol))
                                                  : wrapper->FindItem(z.numer);
    ASSERT_NE(item, nullptr);
    item->SetAsCurr(Zlote(4321));
    auto* pole = dynamic_cast<TPFKwotowe*>(z.pole(wrapper->Form()));
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Value(), Zlote(4321));
    EXPECT_EQ(item->GetAsCurr(), Zlote(4321));
  }
}

TEST_F(ZeznaniaInne2017, TextsWrittenThroughTheZAP3ItemsLandInTheirFields) {
  for (TRodzajFormularzaZestawu rodzaj :
       {TRodzajFormularzaZestawu::ZAP3, TRodzajFormularzaZestawu::ZAP3Old}) {
    TDataTransferForm* wrapper = Formularz(rodzaj);
    ASSERT_NE(wrapper, nullptr);
    auto* zap3 = dynamic_cast<TZAP3*>(wrapper->Form());
    ASSERT_NE(zap3, nullptr);
    SCOPED_TRACE(std::string(zap3->ClassName()));
    // 16, the post office of the home address; 33, the bank's name; 35a
    // (99), the SWIFT code.
    wrapper->FindItem(std::uint16_t{16})->SetAsString("Łódź 1");
    wrapper->FindItem(std::uint16_t{33})->SetAsString("Bank Spółdzielczy w Żninie");
    wrapper->FindItem(std::uint16_t{99})->SetAsString("GBWCPLPP");
    EXPECT_EQ(zap3->DaneIdentyfikacyjneIAdres->AdresZamieszkania->Poczta->Value(), "Łódź 1");
    EXPECT_EQ(zap3->ZAP3_NazwaBanku->Value(), "Bank Spółdzielczy w Żninie");
    EXPECT_EQ(zap3->ZAP3_KodSWIFT->Value(), "GBWCPLPP");
    EXPECT_EQ(wrapper->FindItem(std::uint16_t{99})->GetUserSymbol(), "35a");
    EXPECT_EQ(wrapper->FindItem("100_1")->GetUserSymbol(), "skr.39/1");
    EXPECT_EQ(wrapper->FindItem("111_1")->GetUserSymbol(), "skr.42/2");
    // The post code comes before the town in both addresses.
    EXPECT_EQ(wrapper->FindItem(std::uint16_t{14})
                  ->GetAnalytic()
                  .substr(wrapper->FindItem(std::uint16_t{14})->GetAnalytic().find('.')),
              ".AdresOsobyFizycznej.KodPocztowy.Tekst");
    EXPECT_EQ(wrapper->FindItem(std::uint16_t{31})
                  ->GetAnalytic()
                  .substr(wrapper->FindItem(std::uint16_t{31})->GetAnalytic().find('.')),
              ".ZAP3_AdresDoKorespondencji.Poczta.Tekst");
  }
}

TEST_F(ZeznaniaInne2017, ThePositionsAndAliasesOfTheOlderFormsStandWhereTheyArePrinted) {
  struct TPozycja {
    const char* nazwa;
    TWrapperTestu wrapper;
    const char* symbol;
    // The item expected at the symbol: its analytic path (without the root)
    // or nullptr when the form has no such position.
    const char* sciezka;
  };
  const TPozycja pozycje[] = {
      {"PIT-38 PocPodatnika", Rodzaju(TRodzajFormularzaZestawu::PIT38), "PocPodatnika",
       "AdresOsobyFizycznej.Poczta.Tekst"},
      {"PIT-38 PodatekNalezny", Rodzaju(TRodzajFormularzaZestawu::PIT38), "PodatekNalezny",
       "PIT38_PodatekNalezny.Kwota"},
      {"PIT-38 OPP_KRS", Rodzaju(TRodzajFormularzaZestawu::PIT38), "OPP_KRS", "KRSOPP.Tekst"},
      {"PIT-38 OPP_Cel", Rodzaju(TRodzajFormularzaZestawu::PIT38), "OPP_Cel",
       "CelSzczegolowyOPP.Tekst"},
      {"PIT-38 59", Rodzaju(TRodzajFormularzaZestawu::PIT38), "59",
       "PIT38_ImieINazwiskoPelnomocnika.Tekst"},
      {"PIT-28 PodatekNalezny", Rodzaju(TRodzajFormularzaZestawu::PIT28), "PodatekNalezny",
       "PIT28_KwotaNaleznegoRyczaltu.Kwota"},
      {"PIT-28 OPP_KRS", Rodzaju(TRodzajFormularzaZestawu::PIT28), "OPP_KRS", "KRSOPP.Tekst"},
      {"PIT-28 OPP_Cel", Rodzaju(TRodzajFormularzaZestawu::PIT28), "OPP_Cel",
       "CelSzczegolowyOPP.Tekst"},
      {"PIT-28 117_3", Rodzaju(TRodzajFormularzaZestawu::PIT28), "117_3",
       "PIT28_CzyZwolnienie.NieKorzystZwolnieniePrzychPrzyRyczal.Logiczny"},
      {"PIT-28 148", Rodzaju(TRodzajFormularzaZestawu::PIT28), "148",
       "PIT28_PodpisPodatnika.Tekst"},
      {"PIT-28 440", Rodzaju(TRodzajFormularzaZestawu::PIT28), "440",
       "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppImieNazwiskoMalzonka.Tekst"},
      {"PIT-28 205_1", Rodzaju(TRodzajFormularzaZestawu::PIT28), "205_1", nullptr},
      {"PIT-28 153_1", Rodzaju(TRodzajFormularzaZestawu::PIT28), "153_1", nullptr},
      {"PIT-28 156", Rodzaju(TRodzajFormularzaZestawu::PIT28), "156", nullptr},
      {"PIT-36L PodatekNalezny", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "PodatekNalezny",
       "PIT36L_PodatekNalezny.Kwota"},
      {"PIT-36L OPP_KRS", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "OPP_KRS", "KRSOPP.Tekst"},
      {"PIT-36L 223", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "223",
       "PIT36L_StratyZLatUbieglych_zrodla.Tekst"},
      {"PIT-36L 106", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "106", "PIT36L_IloscPITTP.Liczba"},
      {"PIT-36L 1045_2", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "1045_2",
       "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
       "UlgaAbolicyjnaObliczonaSamodzielnie.Logiczny"},
      {"PIT-36L 211_2", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "211_2", nullptr},
      {"PIT-36L 212", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "212", nullptr},
      {"PIT-36L 201_1", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "201_1", nullptr},
      {"PIT-36L 109", Rodzaju(TRodzajFormularzaZestawu::PIT36L), "109", nullptr},
      {"ZAP-3 33_1", Rodzaju(TRodzajFormularzaZestawu::ZAP3), "33_1", nullptr},
      {"ZAP-3 43", Rodzaju(TRodzajFormularzaZestawu::ZAP3), "43", nullptr},
  };
  for (const TPozycja& p : pozycje) {
    SCOPED_TRACE(p.nazwa);
    TDataTransferForm* wrapper = p.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    TDataTransferItem* item = wrapper->FindItem(std::string_view(p.symbol));
    if (p.sciezka == nullptr) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    const std::string sciezka = item->GetAnalytic();
    EXPECT_EQ(sciezka.substr(sciezka.find('.') + 1), p.sciezka);
  }
  // The captions the 2017 tables give.
  TDataTransferForm* pit36l = Formularz(TRodzajFormularzaZestawu::PIT36L);
  EXPECT_EQ(pit36l->FindItem("223")->GetUserSymbol(), "23.A");
  EXPECT_EQ(pit36l->FindItem(std::uint16_t{12})->GetUserSymbol(), "12");
  EXPECT_EQ(pit36l->FindItem("1051_1")->GetUserSymbol(), "51a_1");
  TDataTransferForm* pit28 = Formularz(TRodzajFormularzaZestawu::PIT28);
  EXPECT_EQ(pit28->FindItem("151")->GetUserSymbol(), "151a");
  EXPECT_EQ(pit28->FindItem("1118_2")->GetUserSymbol(), "118a_2");
}

// The set of a return as the program's import makes it in the 2017 library.
TEST(ZAP3Old2017, TheSetHandsOutTheEarlierEditionUnderItsOwnWrapperAndRoot) {
  TDataTransferSet* impl = NewDataTransferSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferSet> intf(impl->DataTransferSetIntf());
  EXPECT_EQ(impl->GetZAP3Old(vaxo::kogo_podatnika, false), nullptr);
  TDataTransferForm_* old = impl->GetZAP3Old(vaxo::kogo_podatnika, true);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->ClassName(), "TDataTransferZAP3Old");
  EXPECT_EQ(impl->GetZAP3Old(vaxo::kogo_podatnika, false), old);
  auto* form = dynamic_cast<TZAP3Old*>(old->Form());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Version(), "4");
  TDataTransferItem* bank = old->FindItem(std::uint16_t{33});
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->GetAnalytic(), "ZAP3Old.ZAP3_NazwaBanku.Tekst");
  EXPECT_EQ(old->FindItemByAnalytic("ZAP3Old.ZAP3_AdresDoKorespondencji.Poczta.Tekst"),
            old->FindItem(std::uint16_t{31}));
  // The ZAP-3 of the year stays its own form under its own root.
  vaxo::IPtr<vaxo::IDataTransferZAP3> zap3;
  ASSERT_EQ(intf->GetZAP3(vaxo::kogo_podatnika, true, &zap3), vaxo::S_OK);
  ASSERT_NE(zap3.get(), nullptr);
  TDataTransferForm_* biezacy =
      impl->GetPojedynczy(TPozycjaZestawu::ZAP3, vaxo::kogo_podatnika, false);
  ASSERT_NE(biezacy, nullptr);
  EXPECT_NE(biezacy, old);
  EXPECT_EQ(biezacy->ClassName(), "TDataTransferZAP3");
  EXPECT_EQ(biezacy->FindItem(std::uint16_t{33})->GetAnalytic(), "ZAP3.ZAP3_NazwaBanku.Tekst");
}

}  // namespace
}  // namespace calc::test::maps2017_inne
