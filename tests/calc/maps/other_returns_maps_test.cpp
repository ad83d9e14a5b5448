// The maps of the returns other than PIT-36/PIT-37 over the library's
// models, each return made through the set as the program makes it: every
// row found through its wrapper, values written through items landing in
// the model's fields, the check-box groups and month tables, a PIT-28 with
// its annexes filled entirely through items, and the paths and symbols a
// map does not know.
#include "calc/maps/other_returns/other_returns_maps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/forms/pit16a19a/pit16a.h"
#include "calc/forms/pit16a19a/pit19a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pitcfc/pitcfc.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/exception.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// The returns of one taxpayer, each made through the set on first use
// while the set fills in initial values; the PIT-28 annexes are the first
// sheet of each kind.
struct ZeznaniaInne : ::testing::Test {
  TestSet set;

  std::map<TRodzajFormularzaZestawu, TDataTransferPITForm*> zeznania;

  TDataTransferPITForm* Zeznanie(TRodzajFormularzaZestawu ARodzaj) {
    TDataTransferPITForm*& zeznanie = zeznania[ARodzaj];
    if (zeznanie == nullptr) {
      set->SetinitializingValues(true);
      zeznanie =
          static_cast<TDataTransferPITForm*>(UtworzFormularzZestawu(*set.set, ARodzaj, kdPod));
    }
    return zeznanie;
  }
  TDataTransferForm* ZalacznikPIT28(TRodzajZalacznika ARodzaj) {
    TDataTransferPITForm* pit28 = Zeznanie(TRodzajFormularzaZestawu::PIT28);
    return pit28 != nullptr ? pit28->Zalacznik(ARodzaj, kdPod, 0, true) : nullptr;
  }
  void Przelicz() { set->GetFormulDataList()->GlobalSettings().PerformCalculations(); }
  // The ZAP-3 is no return: its wrapper holds no annexes.
  TDataTransferForm* ZAP3() {
    if (zap3 == nullptr) {
      set->SetinitializingValues(true);
      zap3 = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::ZAP3, kdPod);
    }
    return zap3;
  }
  TDataTransferForm* zap3 = nullptr;
};

// A map, the wrapper it runs on and the size of its position table (the
// rows of the printed form's table; PIT-38 has none).
struct TMapaZeznania {
  const char* nazwa;
  const TMapaTransferu& (*mapa)();
  std::function<TDataTransferForm*(ZeznaniaInne&)> wrapper;
  std::size_t wiersze_tablicy;
};

std::function<TDataTransferForm*(ZeznaniaInne&)> ZeznanieRodzaju(TRodzajFormularzaZestawu r) {
  return [r](ZeznaniaInne& t) -> TDataTransferForm* { return t.Zeznanie(r); };
}
std::function<TDataTransferForm*(ZeznaniaInne&)> ZalacznikRodzaju(TRodzajZalacznika r) {
  return [r](ZeznaniaInne& t) { return t.ZalacznikPIT28(r); };
}

const std::vector<TMapaZeznania>& MapyZeznan() {
  static const std::vector<TMapaZeznania> mapy = {
      {"PIT-36L", &MapaPIT36L, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L),
       199},  // with the row of the group 49a
      {"PIT-38", &MapaPIT38, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT38), 0},
      {"PIT-39", &MapaPIT39, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT39), 73},
      {"PIT-16A", &MapaPIT16A, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT16A), 36},
      {"PIT-19A", &MapaPIT19A, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT19A), 32},
      {"PIT/CFC", &MapaPITCFC, ZeznanieRodzaju(TRodzajFormularzaZestawu::PITCFC), 57},
      {"PIT-28", &MapaPIT28, ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT28), 323},
      {"PIT-28/A", &MapaPIT28A, ZalacznikRodzaju(TRodzajZalacznika::PIT28A), 74},
      {"PIT-28/B", &MapaPIT28B, ZalacznikRodzaju(TRodzajZalacznika::PIT28B), 256},
      {"ZAP-3", &MapaZAP3, [](ZeznaniaInne& t) { return t.ZAP3(); }, 47},
  };
  return mapy;
}

TEST_F(ZeznaniaInne, EveryRowOfEachMapIsFoundThroughItsWrapper) {
  for (const TMapaZeznania& m : MapyZeznan()) {
    SCOPED_TRACE(m.nazwa);
    EXPECT_EQ(m.mapa().Blad(), "");
    EXPECT_EQ(m.mapa().TablicaPozycji().size(), m.wiersze_tablicy);
    TDataTransferForm* wrapper = m.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    SprawdzWierszeCzesci(m.mapa(), 0, *wrapper);
  }
}

// A value written through the item of a symbol and the model field it must
// land in.
struct TZapis {
  const char* nazwa;
  std::function<TDataTransferForm*(ZeznaniaInne&)> wrapper;
  const char* symbol;
  std::function<TPoleFormularza*(TFormularz*)> pole;
};

template <typename TModel, typename F>
std::function<TPoleFormularza*(TFormularz*)> Pole(F APole) {
  return [APole](TFormularz* f) -> TPoleFormularza* { return APole(static_cast<TModel*>(f)); };
}

TEST_F(ZeznaniaInne, AnAmountWrittenThroughAnItemLandsInItsFieldAndReadsBack) {
  using S = TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;
  const TZapis zapisy[] = {
      // 13a, the business revenue in Poland
      {"PIT-36L 13a", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "1013",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_PrzychDG->PIT36L_ppPrzychDG; })},
      // 49c, the relief of art. 27g
      {"PIT-36L 49c", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "3049",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_UlgaArt27g->PIT36L_ppUlgaArt27g; })},
      // The monthly tables: January and February of the advances due, July
      // of the art. 30g tax paid, December of the advances paid.
      {"PIT-36L 56", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "56",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_NaleznZalArt44Ust1Pkt1M[0]; })},
      {"PIT-36L 57", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "57",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_NaleznZalArt44Ust1Pkt1M[1]; })},
      {"PIT-36L 94", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "94",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_ZaplaconPodatekArt30gM[6]; })},
      {"PIT-36L 106", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT36L), "106",
       Pole<TPIT36L>([](TPIT36L* p) { return p->PIT36L_ZaplaconZalArt44Ust1Pkt1M[11]; })},
      // 21b, other revenue from abroad
      {"PIT-38 21b", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT38), "2021",
       Pole<TPIT38>([](TPIT38* p) {
         return p->InnePrzychody->PIT38_InnePrzychody_Przych
             ->PIT38_ppInnePrzychody_PrzychZZagranicy;
       })},
      // 49, the tax of December (art. 44 ust. 1b)
      {"PIT-38 49", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT38), "49",
       Pole<TPIT38>(
           [](TPIT38* p) { return p->PIT38_ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(12); })},
      // 25a, the revenue spent on the taxpayer's own housing
      {"PIT-39 25a", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT39), "1025",
       Pole<TPIT39>([](TPIT39* p) {
         return p->PIT39_DochodZwolnionyArt21Ust1Pkt131->PIT39_ppWlasneCeleMieszkaniowe;
       })},
      // 12, the contribution paid in February; 33, the one deducted in December
      {"PIT-16A 12", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT16A), "12",
       Pole<TPIT16A>([](TPIT16A* p) { return p->PIT16A_ZaplaconaKwotaSkladki[1]; })},
      {"PIT-16A 33", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT16A), "33",
       Pole<TPIT16A>([](TPIT16A* p) { return p->PIT16A_OdliczonaKwotaSkladki[11]; })},
      // 22, the contribution paid in the third quarter
      {"PIT-19A 22", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT19A), "22",
       Pole<TPIT19A>([](TPIT19A* p) { return p->PIT19A_ZaplaconaKwotaSkladkiIIIKw; })},
      // 43a, the tax the controlled company paid
      {"PIT/CFC 43a", ZeznanieRodzaju(TRodzajFormularzaZestawu::PITCFC), "1043",
       Pole<TPITCFC>([](TPITCFC* p) {
         return p->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow
             ->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow;
       })},
      // 20b, business revenue at 3 % from abroad; 112p, the tax paid abroad
      // on art. 17 revenue at 20 %; 138, the December advance
      {"PIT-28 20b", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT28), "2020",
       Pole<TPIT28>([](TPIT28* p) { return p->PIT28_PrzychDG30->PIT28_pp1PrzychDG30Zagranica; })},
      {"PIT-28 112p", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT28), "16112",
       Pole<TPIT28>([](TPIT28* p) {
         return p->PIT28_PodatekZaplaconyZaGranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych200art17;
       })},
      {"PIT-28 138", ZeznanieRodzaju(TRodzajFormularzaZestawu::PIT28), "138",
       Pole<TPIT28>([](TPIT28* p) { return p->PIT28_Zaliczka12; })},
      // 24d, art. 17 revenue at 20 % from abroad
      {"PIT-28/A 24b", ZalacznikRodzaju(TRodzajZalacznika::PIT28A), "2024",
       Pole<TPIT28A>(
           [](TPIT28A* a) { return a->PIT28A_Przych200art17->PIT28A_ppPrzych200art17Zagranica; })},
      // 40a, the second partnership's revenue at 3 % in Poland
      {"PIT-28/B 40a", ZalacznikRodzaju(TRodzajZalacznika::PIT28B), "1040",
       Pole<TPIT28B>([](TPIT28B* b) {
         S* s = b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2;
         return s->PIT28B_Przych30->PIT28B_pp1Przych30Polska;
       })},
  };
  for (const TZapis& z : zapisy) {
    SCOPED_TRACE(z.nazwa);
    TDataTransferForm* wrapper = z.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    TDataTransferItem* item = wrapper->FindItem(std::string_view(z.symbol));
    ASSERT_NE(item, nullptr);
    // Whole złoty: some of the positions keep no grosze.
    item->SetAsCurr(Zlote(1234));
    auto* pole = dynamic_cast<TPFKwotowe*>(z.pole(wrapper->Form()));
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Value(), Zlote(1234));
    EXPECT_EQ(item->GetAsCurr(), Zlote(1234));
  }
}

TEST_F(ZeznaniaInne, TextsDatesAndSharesWrittenThroughItemsLandInTheirFields) {
  auto* cfc = Zeznanie(TRodzajFormularzaZestawu::PITCFC);
  ASSERT_NE(cfc, nullptr);
  cfc->FindItem(std::uint16_t{21})->SetAsString("Żółta Łódź Sp. z o.o.");
  cfc->FindItem(std::uint16_t{24})->SetAsString("Niemcy");
  cfc->FindItem(std::uint16_t{30})->SetAsFloat(12.5L);
  auto* model = static_cast<TPITCFC*>(cfc->Form());
  EXPECT_EQ(model->PITCFC_ZagrSpolkaKontrolowana->PITCFC_NazwaZagrSpKontrolow->Value(),
            "Żółta Łódź Sp. z o.o.");
  // The company's country, not the taxpayer's.
  EXPECT_EQ(model->PITCFC_ZagrSpolkaKontrolowana->Kraj->Value(), "Niemcy");
  EXPECT_EQ(cfc->FindItem(std::uint16_t{11})->GetAsString(), "");
  EXPECT_DOUBLE_EQ(
      static_cast<double>(
          model->PITCFC_ZagrSpolkaKontrolowana->PITCFC_UdzialPodatnikWZagrSpKontrolow->Value()),
      12.5);

  auto* pit19a = Zeznanie(TRodzajFormularzaZestawu::PIT19A);
  ASSERT_NE(pit19a, nullptr);
  pit19a->FindItem("MiePodatnika")->SetAsString("Gniezno");
  EXPECT_EQ(static_cast<TPIT19A*>(pit19a->Form())
                ->PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim->Miejscowosc->Value(),
            "Gniezno");
  EXPECT_EQ(pit19a->FindItem(std::uint16_t{17})->GetAsString(), "Gniezno");
}

TEST_F(ZeznaniaInne, ZAP3BindsTheParentsNamesAndBothAddressesTheTownAfterThePostCode) {
  TDataTransferForm* wrapper = ZAP3();
  ASSERT_NE(wrapper, nullptr);
  auto* zap3 = static_cast<TZAP3*>(wrapper->Form());
  // The parents' names stand on the form itself, below no section of their
  // own as the printed form has it.
  wrapper->FindItem(std::uint16_t{7})->SetAsString("Józef");
  wrapper->FindItem(std::uint16_t{8})->SetAsString("Jadwiga");
  EXPECT_EQ(zap3->ZAP3_ImieOjca->Value(), "Józef");
  EXPECT_EQ(zap3->ZAP3_ImieMatki->Value(), "Jadwiga");
  // Home address 10-18 and the address for correspondence 24-32: the post
  // code at 17 and 31, the town at 18 and 32.
  wrapper->FindItem(std::uint16_t{12})->SetAsString("zgierski");
  wrapper->FindItem(std::uint16_t{17})->SetAsString("95-100");
  wrapper->FindItem(std::uint16_t{18})->SetAsString("Zgierz");
  wrapper->FindItem(std::uint16_t{26})->SetAsString("łódzki wschodni");
  wrapper->FindItem(std::uint16_t{31})->SetAsString("90-001");
  wrapper->FindItem(std::uint16_t{32})->SetAsString("Łódź");
  TAdresZKrajem* dom = zap3->DaneIdentyfikacyjneIAdres->AdresZamieszkania;
  EXPECT_EQ(dom->Powiat->Value(), "zgierski");
  EXPECT_EQ(dom->KodPocztowy->Value(), "95-100");
  EXPECT_EQ(dom->Miejscowosc->Value(), "Zgierz");
  TAdresZKrajem* korespondencja = zap3->ZAP3_AdresDoKorespondencji;
  EXPECT_EQ(korespondencja->Powiat->Value(), "łódzki wschodni");
  EXPECT_EQ(korespondencja->KodPocztowy->Value(), "90-001");
  EXPECT_EQ(korespondencja->Miejscowosc->Value(), "Łódź");
  // Each box is a group of its own; the strike-outs carry their captions.
  wrapper->FindItem("23_1")->SetAsBool(true);
  EXPECT_TRUE(zap3->ZAP3_RezygnacjaZAdresElektroniczny->Value());
  EXPECT_EQ(wrapper->FindItem("110_1")->GetUserSymbol(), "skr.44/1");
  EXPECT_EQ(wrapper->FindItem("101_1")->GetUserSymbol(), "skr.41/2");
}

TEST_F(ZeznaniaInne, ThePurposeOfFilingIsAGroupOfTwoBoxes) {
  for (TRodzajFormularzaZestawu rodzaj :
       {TRodzajFormularzaZestawu::PIT38, TRodzajFormularzaZestawu::PIT39,
        TRodzajFormularzaZestawu::PIT16A, TRodzajFormularzaZestawu::PIT28}) {
    TDataTransferPITForm* wrapper = Zeznanie(rodzaj);
    ASSERT_NE(wrapper, nullptr);
    SCOPED_TRACE(wrapper->ClassName());
    auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("6"));
    ASSERT_NE(grupa, nullptr);
    auto* zlozenie = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("6_1"));
    auto* korekta = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("6_2"));
    ASSERT_NE(zlozenie, nullptr);
    ASSERT_NE(korekta, nullptr);
    EXPECT_EQ(zlozenie->Bits(), grupa);
    EXPECT_EQ(korekta->Bits(), grupa);
    korekta->SetAsBool(true);
    EXPECT_TRUE(korekta->GetAsBool());
    EXPECT_FALSE(zlozenie->GetAsBool());
    zlozenie->SetAsBool(true);
    EXPECT_TRUE(zlozenie->GetAsBool());
    EXPECT_FALSE(korekta->GetAsBool());
  }
  // Only PIT-38 names the group by its alias.
  EXPECT_EQ(Zeznanie(TRodzajFormularzaZestawu::PIT38)->FindItem("CelZlozenia"),
            Zeznanie(TRodzajFormularzaZestawu::PIT38)->FindItem("6"));
  EXPECT_EQ(Zeznanie(TRodzajFormularzaZestawu::PIT39)->FindItem("CelZlozenia"), nullptr);
}

TEST_F(ZeznaniaInne, TheExemptionChoiceOfPIT28IsAGroupOfThreeOptions) {
  TDataTransferPITForm* wrapper = Zeznanie(TRodzajFormularzaZestawu::PIT28);
  ASSERT_NE(wrapper, nullptr);
  auto* pit = static_cast<TPIT28*>(wrapper->Form());
  wrapper->FindItem("122_2")->SetAsBool(true);
  EXPECT_TRUE(pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->Value());
  wrapper->FindItem("122_3")->SetAsBool(true);
  EXPECT_TRUE(pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->Value());
  EXPECT_FALSE(pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->Value());
  EXPECT_FALSE(wrapper->FindItem("122_1")->GetAsBool());
  // 123a is the option group under 123, its options built from its number.
  TDataTransferItem* grupa = wrapper->FindItem("1123");
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "123a");
  EXPECT_EQ(wrapper->FindItem("1123_1")->GetUserSymbol(), "123a_1");
  EXPECT_EQ(wrapper->FindItem("1123_2")->GetUserSymbol(), "123a_2");
  EXPECT_EQ(wrapper->FindItem("153_1")->GetUserSymbol(), "153");
}

TEST_F(ZeznaniaInne, TheMonthlyFlatTaxOfPIT39IsPositionsThirtyFiveToFortySix) {
  TDataTransferPITForm* wrapper = Zeznanie(TRodzajFormularzaZestawu::PIT39);
  ASSERT_NE(wrapper, nullptr);
  auto* pit = static_cast<TPIT39*>(wrapper->Form());
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    TDataTransferItem* item = wrapper->FindItem(static_cast<std::uint16_t>(34 + m));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAnalytic(), "PIT39.PIT39_Ryczalt" + std::string(m < 10 ? "0" : "") +
                                       std::to_string(m) + ".Kwota");
    item->SetAsCurr(Zlote(100 * m));
  }
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(pit->PIT39_ZryczPodDochArt44Ust1b->GetKwotyWMiesiacach(m)->Value(), Zlote(100 * m));
    EXPECT_EQ(wrapper->FindItem(static_cast<std::uint16_t>(34 + m))->GetAsCurr(), Zlote(100 * m));
  }
}

TEST_F(ZeznaniaInne, TheOPPBlockListsTheKRSAmongItsOwnSubPositions) {
  TDataTransferPITForm* pit39 = Zeznanie(TRodzajFormularzaZestawu::PIT39);
  ASSERT_NE(pit39, nullptr);
  TDataTransferItem* krs = pit39->FindItem("OPP_KRS");
  ASSERT_NE(krs, nullptr);
  EXPECT_EQ(krs, pit39->FindItem(std::uint16_t{48}));
  ASSERT_EQ(krs->SubfieldCount(), 2);
  EXPECT_EQ(krs->GetSubField(0), krs);
  EXPECT_EQ(krs->GetSubField(1), pit39->FindItem("OPP_Nazwa"));
  EXPECT_EQ(pit39->FindItem("OPP_Cel"), pit39->FindItem(std::uint16_t{50}));
  // 49 lists 49a and then itself.
  TDataTransferItem* kwota = pit39->FindItem(std::uint16_t{49});
  ASSERT_EQ(kwota->SubfieldCount(), 2);
  EXPECT_EQ(kwota->GetSubField(0), pit39->FindItem("1049"));
  EXPECT_EQ(kwota->GetSubField(1), kwota);
  // PIT-28: the KRS position is not its own sub-position; the aim has no
  // alias.
  TDataTransferPITForm* pit28 = Zeznanie(TRodzajFormularzaZestawu::PIT28);
  EXPECT_EQ(pit28->FindItem("OPP_KRS"), pit28->FindItem(std::uint16_t{139}));
  EXPECT_EQ(pit28->FindItem("OPP_Cel"), nullptr);
  EXPECT_EQ(pit28->FindItem(std::uint16_t{139})->SubfieldCount(), 1);
  // The document number printed as 2 is bound as 600; 2 and 3 are not bound.
  EXPECT_EQ(pit28->FindItem(std::uint16_t{600})->GetUserSymbol(), "2. Nr dok");
  EXPECT_EQ(pit28->FindItem(std::uint16_t{2}), nullptr);
  EXPECT_EQ(pit28->FindItem(std::uint16_t{3}), nullptr);
}

TEST_F(ZeznaniaInne, PIT36LJoinsItsBoxesIntoTheGroupsOfThePrintedForm) {
  TDataTransferPITForm* wrapper = Zeznanie(TRodzajFormularzaZestawu::PIT36L);
  ASSERT_NE(wrapper, nullptr);
  auto* grupa211 = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("211"));
  ASSERT_NE(grupa211, nullptr);
  auto* a = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("211_1"));
  auto* b = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("211_2"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Bits(), grupa211);
  EXPECT_EQ(b->Bits(), grupa211);
  EXPECT_EQ(a->GetUserSymbol(), "11a_1");
  EXPECT_EQ(b->GetUserSymbol(), "11b_1");
  // The manner of calculating the relief under 49 is the group 1049, "49a",
  // which its two boxes join, as PIT-28's 123a.
  TDataTransferItem* grupa49a = wrapper->FindItem("1049");
  ASSERT_NE(grupa49a, nullptr);
  EXPECT_EQ(grupa49a->GetUserSymbol(), "49a");
  auto* przezProgram = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1049_1"));
  ASSERT_NE(przezProgram, nullptr);
  EXPECT_EQ(przezProgram->Bits(), grupa49a);
  EXPECT_EQ(przezProgram->GetUserSymbol(), "49a_1");
  auto* samodzielnie = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1049_2"));
  ASSERT_NE(samodzielnie, nullptr);
  EXPECT_EQ(samodzielnie->Bits(), grupa49a);
  samodzielnie->SetAsBool(true);
  auto* pit = static_cast<TPIT36L*>(wrapper->Form());
  EXPECT_TRUE(
      pit->PIT36L_UlgaArt27g->PIT36L_pp1UlgaArt27g->UlgaAbolicyjnaObliczonaSamodzielnie->Value());
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{212})->GetUserSymbol(), "12.2");
}

TEST_F(ZeznaniaInne, PIT16AOpensSevenFormPartsWithoutPaths) {
  TDataTransferPITForm* wrapper = Zeznanie(TRodzajFormularzaZestawu::PIT16A);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->FormPartCount(), 7);
}

// A PIT-28 with a PIT-28/A and a PIT-28/B filled entirely through items.
TEST_F(ZeznaniaInne, APIT28WithItsAnnexesFilledThroughItemsGivesTheTaxDue) {
  TDataTransferPITForm* pit28 = Zeznanie(TRodzajFormularzaZestawu::PIT28);
  ASSERT_NE(pit28, nullptr);
  TDataTransferForm* a = pit28->Zalacznik(TRodzajZalacznika::PIT28A, kdPod, 0, true);
  TDataTransferForm* b = pit28->Zalacznik(TRodzajZalacznika::PIT28B, kdPod, 0, true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  pit28->FindItem("NazwiskoPodatnika")->SetAsString("Wiśniewski");
  pit28->FindItem("ImiePodatnika")->SetAsString("Łukasz");
  a->FindItem(std::uint16_t{6})->SetAsString("handel i usługi ślusarskie");
  a->FindItem("1008")->SetAsCurr(Zlote(60000));  // 8a: business revenue at 3 %
  b->FindItem(std::uint16_t{7})->SetAsString("Zakład Stolarski Kowalczyk i Wspólnicy");
  b->FindItem(std::uint16_t{9})->SetAsFloat(50);     // the taxpayer's share, %
  b->FindItem("1013")->SetAsCurr(Zlote(80000));      // 13a: the partnership's revenue at 8,5 %
  pit28->FindItem("1074")->SetAsCurr(Zlote(10000));  // 74a: social contributions
  pit28->FindItem("1114")->SetAsCurr(Zlote(2999) + 6000);  // 114a: health, 2 999,60
  pit28->FindItem("122_3")->SetAsBool(true);               // no exemption
  for (std::uint16_t nr = 126; nr <= 136; ++nr)
    pit28->FindItem(nr)->SetAsCurr(Zlote(100));                // January to November
  pit28->FindItem(std::uint16_t{138})->SetAsCurr(Zlote(200));  // December
  pit28->FindItem("1123_1")->SetAsBool(true);                  // the months carried into 123
  Przelicz();

  auto kwota = [&](std::uint16_t nr) { return pit28->FindItem(nr)->GetAsCurr(); };
  EXPECT_EQ(kwota(40), Zlote(60000));   // 3 %: 60 000 from PIT-28/A
  EXPECT_EQ(kwota(42), Zlote(40000));   // 8,5 %: 50 % × 80 000
  EXPECT_EQ(kwota(47), Zlote(100000));  // 60 000 + 40 000
  EXPECT_EQ(kwota(83), Zlote(6000));    // contributions × 60 % share of 3 %
  EXPECT_EQ(kwota(85), Zlote(4000));    // contributions × 40 % share of 8,5 %
  EXPECT_EQ(kwota(92), Zlote(54000));   // 60 000 − 6 000
  EXPECT_EQ(kwota(94), Zlote(36000));   // 40 000 − 4 000
  EXPECT_EQ(kwota(102), Zlote(1620));   // 54 000 × 3 %
  EXPECT_EQ(kwota(104), Zlote(3060));   // 36 000 × 8,5 %
  EXPECT_EQ(kwota(110), Zlote(4680));   // 1 620 + 3 060
  // 4 680,00 − 2 999,60 = 1 680,40, rounded to whole złoty
  EXPECT_EQ(kwota(119), Zlote(1680));
  EXPECT_EQ(pit28->FindItem("PodatekNalezny")->GetAsCurr(), Zlote(1680));
  EXPECT_EQ(kwota(137), Zlote(1100));  // 11 × 100, December paid with the return
  EXPECT_EQ(kwota(123), Zlote(1100));
  EXPECT_EQ(kwota(124), Zlote(580));  // 1 680 − 1 100
  EXPECT_EQ(static_cast<TPIT28*>(pit28->Form())->PIT28_KwotaDoZaplaty->Value(), Zlote(580));
}

TEST_F(ZeznaniaInne, SymbolsAndPathsAMapDoesNotKnowFindNothing) {
  for (const TMapaZeznania& m : MapyZeznan()) {
    SCOPED_TRACE(m.nazwa);
    TDataTransferForm* wrapper = m.wrapper(*this);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->FindItem("9999"), nullptr);
    EXPECT_EQ(wrapper->FindItem(std::uint16_t{9999}), nullptr);
    EXPECT_EQ(wrapper->FindItem("OPP_Nieznany"), nullptr);
    EXPECT_EQ(wrapper->FindItemByAnalytic("PIT28.PIT28_NieMaTakiegoPola.Kwota"), nullptr);
  }
}

// A row whose path names no field of the model binds nothing and waits, as
// in every map; a row repeating a symbol stops the map with its message.
TEST_F(ZeznaniaInne, AnUnknownPathWaitsAndARepeatedSymbolStopsTheMap) {
  static constexpr TWierszMapy kNieznana[] = {
      wiersze::Pozycja(157, "PIT39_NieMaTakiegoPola.Kwota"),
  };
  const TMapaTransferu zNieznana("TransferPIT39",
                                 {{"PIT39.", {MapaPIT39().Czesc(0).Wiersze[0], kNieznana}}},
                                 MapaPIT39().Aliasy());
  EXPECT_EQ(zNieznana.Blad(), "");
  TDataTransferPITForm* wrapper = Zeznanie(TRodzajFormularzaZestawu::PIT39);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(zNieznana.Oczekujace(0, wrapper->Form()),
            std::vector<std::string>{"PIT39.PIT39_NieMaTakiegoPola.Kwota"});
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{157}), nullptr);

  static constexpr TWierszMapy kPowtorzona[] = {
      wiersze::Pozycja(29, "PIT39_PodatekNaleznyPonownie.Kwota"),
  };
  std::vector<std::span<const TWierszMapy>> wiersze = MapaPIT39().Czesc(0).Wiersze;
  wiersze.push_back(kPowtorzona);
  const TMapaTransferu zPowtorzona("TransferPIT39", {{"PIT39.", wiersze}}, MapaPIT39().Aliasy());
  EXPECT_EQ(zPowtorzona.Blad(), "TransferPIT39: Powtórzenie symbolu: 29");
  try {
    zPowtorzona.Uruchom(0, nullptr, nullptr, false);
    ADD_FAILURE() << "the map ran";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "TransferPIT39: Powtórzenie symbolu: 29");
  }
}

}  // namespace
}  // namespace calc::test::maps
