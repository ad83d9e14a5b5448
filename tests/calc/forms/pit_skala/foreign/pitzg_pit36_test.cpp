// A PIT-36 over the library's PIT/ZG and PIT/M annexes: foreign income
// exempt with progression (art. 27 ust. 8) and under the proportional
// deduction (art. 27 ust. 9) from two countries, the children's income, the
// tax and the tax paid abroad; the 50 % cost cap across the domestic and the
// foreign rows; the abolition relief (art. 27g) of a single filer; the
// annexes saved and loaded with their return. The 2018 scale: 18 % less
// 556,02 zł between 13 000 and 85 528 zł.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pitm/pitm.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace pitzg_na_pit36 {

constexpr Currency Zlote(std::int64_t pZlote) { return Gr(pZlote * 100); }

// A PIT-36 of one taxpayer with other domestic income of 40 000 zł and:
// - a PIT/ZG of Germany: pay of 25 935 zł exempt with progression, costs of
//   one employment without commuting 1 335 zł, income 24 600 zł;
// - a PIT/ZG of France: other income of 10 000 zł under the proportional
//   deduction, tax paid there 1 500 zł;
// - a PIT/M: letting of the parent alone 6 000 − 1 000 = 5 000 zł with an
//   advance of 900 zł, letting of both parents 1 000 − 200 = 800 zł with an
//   advance of 100 zł, of which half counts: 400 zł and 50 zł.
struct DwaKrajeIDzieci {
  DwaKrajeIDzieci() : r(rroPodatnika, false) {
    r.PrzychodInny(1, Zlote(40000));
    niemcy = DodajPITZG("Niemcy");
    TPITZG_ADochodSP* praca = niemcy->PIT36->StosunekPracy->PITZG_ADochodSP;
    praca->BezAutors->PrzychSP->SetValue(Zlote(25935));
    praca->BezAutors->KosztySPKw->SetValue(Zlote(1335));
    praca->BezAutors->Informacje->KosztySPIloscSP->ZJednegoSP->Check();
    praca->BezAutors->Informacje->KosztySPInfoDojazd->BezDojazdu->Check();
    francja = DodajPITZG("Francja");
    TPITZG_InneZrodlaIEmer* inne = francja->PIT36->InneZrodla;
    inne->PITZG_pp7BInneZrodla->SetValue(Zlote(10000));
    inne->PITZG_pp8BInneZrodla->SetValue(0);
    inne->PITZG_pp3PodatekInneZrodla->SetValue(Zlote(1500));
    pitm = static_cast<TPITM*>(r.pit->VaxoM->GetVaxoM(1)->AddPITM());
    pitm->PITM_PrzychNajem->SetValue(Zlote(6000));
    pitm->PITM_KosztyNajem->SetValue(Zlote(1000));
    pitm->PITM_ZalNajem->SetValue(Zlote(900));
    pitm->PITM_PrzychNajemPrawObojRodz->SetValue(Zlote(1000));
    pitm->PITM_KosztyNajemPrawObojRodz->SetValue(Zlote(200));
    pitm->PITM_ZalNajemPrawObojRodz->SetValue(Zlote(100));
    r.Licz();
  }
  TPITZG* DodajPITZG(const char* pPanstwo) const {
    auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    EXPECT_NE(zg, nullptr) << r.pit->VaxoZG->GetVaxoZG(1)->LastErrorMessage();
    zg->Panstwo->SetValue(pPanstwo);
    return zg;
  }
  TPIT36_PodatekZaplaconyZaGranica* Zaplacony() const {
    return r.PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
  }
  TPIT36_DochodyMaloletnichDzieci* Dzieci() const {
    return r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(1);
  }

  Rozliczenie r;
  TPITZG* niemcy = nullptr;
  TPITZG* francja = nullptr;
  TPITM* pitm = nullptr;
};

TEST(PITZGNaPIT36, TheAnnexesComputeTheirOwnTotals) {
  DwaKrajeIDzieci t;
  // Germany: 25 935 − 1 335 = 24 600 exempt with progression.
  EXPECT_EQ(t.niemcy->PIT36->PITZG_RazemPrzychArt27Ust8->Value(), Zlote(24600));
  EXPECT_TRUE(t.niemcy->PIT36->PITZG_RazemPrzychArt27Ust9i9a->Empty());
  // France: 10 000 − 0 = 10 000 proportional, 1 500 paid.
  EXPECT_TRUE(t.francja->PIT36->PITZG_RazemPrzychArt27Ust8->Empty());
  EXPECT_EQ(t.francja->PIT36->PITZG_RazemPrzychArt27Ust9i9a->Value(), Zlote(10000));
  EXPECT_EQ(t.francja->PIT36->PITZG_RazemPodatekZaplaconyZaGranica->Value(), Zlote(1500));
  // PIT/M: 5 000 + 800 / 2 = 5 400; advances 900 + 100 / 2 = 950.
  EXPECT_EQ(t.pitm->PITM_RazemDochod->Value(), Zlote(5400));
  EXPECT_EQ(t.pitm->PITM_RazemZal->Value(), Zlote(950));
}

TEST(PITZGNaPIT36, TheReturnTaxesTheForeignIncomeFromTheAnnexes) {
  DwaKrajeIDzieci t;
  EXPECT_EQ(t.Dzieci()->PIT36_DochodMaloletnichDzieci->Value(), Zlote(5400));
  EXPECT_EQ(t.Dzieci()->PIT36_ZalMaloletnichDzieci->Value(), Zlote(950));
  // The progression income comes from the German annex.
  EXPECT_EQ(KwotaLubPusta(t.r.PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica), Zlote(24600));
  // Taxable: 40 000 + 10 000 (France) + 5 400 (children) = 55 400.
  EXPECT_EQ(t.r.Podstawa()->Value(), Zlote(55400));
  // Art. 27 ust. 8: c = 55 400 + 24 600 = 80 000; 80 000 × 18 % − 556,02 =
  // 13 843,98; 13 843,98 / 80 000 = 17,30 %; 55 400 × 17,30 % = 9 584,20.
  EXPECT_EQ(t.r.Obliczony()->Value(), Gr(958420));
  // Art. 27 ust. 9: at most 9 584,20 × 10 000 / 55 400 = 1 730,00 of the
  // 1 500,00 paid in France: all of it; 9 584,20 − 1 500,00 = 8 084,20.
  EXPECT_EQ(t.Zaplacony()->PIT36_pp2PodatekZaplaconyZaGranica->Value(), Zlote(1500));
  EXPECT_EQ(KwotaLubPusta(t.Zaplacony()), Zlote(1500));
  EXPECT_EQ(KwotaLubPusta(t.r.Podatek()), Gr(808420));
}

TEST(PITZGNaPIT36, TheAnnexesAreSavedAndLoadedWithTheirReturn) {
  DwaKrajeIDzieci t;
  const std::string tekst = SaveToXmlText(*t.r.zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  ASSERT_EQ(wczytany->Count(), 1);
  auto* pit = static_cast<TPITSkala*>(wczytany->GetItem(0));
  ASSERT_EQ(pit->VaxoZG->GetVaxoZG(1)->Count(), 2);
  auto* niemcy = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->GetItem(0));
  auto* francja = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->GetItem(1));
  EXPECT_EQ(niemcy->Panstwo->Value(), "Niemcy");
  TPITZG_ADochodSP* praca = niemcy->PIT36->StosunekPracy->PITZG_ADochodSP;
  EXPECT_EQ(praca->BezAutors->PrzychSP->Value(), Zlote(25935));
  EXPECT_EQ(praca->BezAutors->KosztySPKw->Value(), Zlote(1335));
  EXPECT_TRUE(praca->BezAutors->Informacje->KosztySPIloscSP->ZJednegoSP->Value());
  EXPECT_TRUE(praca->BezAutors->Informacje->KosztySPInfoDojazd->BezDojazdu->Value());
  EXPECT_EQ(praca->Value(), Zlote(24600));
  EXPECT_EQ(francja->Panstwo->Value(), "Francja");
  TPITZG_InneZrodlaIEmer* inne = francja->PIT36->InneZrodla;
  EXPECT_EQ(inne->PITZG_pp7BInneZrodla->Value(), Zlote(10000));
  EXPECT_FALSE(inne->PITZG_pp8BInneZrodla->Empty());
  EXPECT_EQ(inne->PITZG_pp8BInneZrodla->Value(), 0);
  EXPECT_EQ(inne->PITZG_pp3PodatekInneZrodla->Value(), Zlote(1500));
  ASSERT_EQ(pit->VaxoM->GetVaxoM(1)->Count(), 1);
  auto* pitm = static_cast<TPITM*>(pit->VaxoM->GetVaxoM(1)->GetItem(0));
  EXPECT_EQ(pitm->PITM_PrzychNajem->Value(), Zlote(6000));
  EXPECT_EQ(pitm->PITM_KosztyNajem->Value(), Zlote(1000));
  EXPECT_EQ(pitm->PITM_ZalNajem->Value(), Zlote(900));
  EXPECT_EQ(pitm->PITM_PrzychNajemPrawObojRodz->Value(), Zlote(1000));
  EXPECT_EQ(pitm->PITM_KosztyNajemPrawObojRodz->Value(), Zlote(200));
  EXPECT_EQ(pitm->PITM_ZalNajemPrawObojRodz->Value(), Zlote(100));
  EXPECT_EQ(pitm->PITM_RazemDochod->Value(), Zlote(5400));
  // The loaded return taxes the same: 8 084,20 as above.
  EXPECT_EQ(KwotaLubPusta(pit->ObliczeniePodatku->PIT36_Podatek), Gr(808420));
}

// The 50 % costs: 50 000 zł of domestic employment and 40 000 zł of the
// German part B make 90 000 zł on the PIT-36, above the yearly 85 528 zł;
// the annex alone (40 000 zł) keeps within it.
TEST(PITZGNaPIT36, TheFiftyPercentCapSpansTheDomesticAndTheForeignRows) {
  Rozliczenie r(rroPodatnika, false);
  TDochodyStosunekPracy* praca = r.pit->DochodyStosunekPracy->GetDochody(1);
  praca->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj->SetValue(
      Zlote(100000));
  praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zlote(50000));
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  zg->Panstwo->SetValue("Niemcy");
  TPITZG_SPZAutors50Proc* b = zg->PIT36->StosunekPracy->PITZG_BDochodSP->ZAutors;
  b->PrzychSP50ProcKoszty->SetValue(Zlote(80000));
  b->KosztySP50Proc->SetValue(Zlote(40000));
  r.zestaw.Sprawdz();
  TPIT36PIT37_KosztySP50Proc* koszty = praca->PIT36PIT37_KosztySP50Proc;
  // 50 000 + 40 000 = 90 000
  EXPECT_EQ(koszty->Value(), Zlote(90000));
  EXPECT_EQ(Bledy(koszty->PIT36PIT37_ppKosztySP50ProcKraj),
            (TBledy{{errLow,
                     "Przekroczono limit 85528 zł dla kosztów uzyskania przychodów, dla których "
                     "można zastosować 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 "
                     "pkt 3 ustawy - wpisana kwota może pozostać w poz. " +
                         koszty->NumerPola() +
                         ", jeśli są to koszty uzyskania przychodów faktycznie poniesione."}}));
  EXPECT_EQ(Bledy(b->KosztySP50Proc), TBledy{});

  // On the annex: 50 000 of part A beside the 40 000 of part B, 90 000.
  TPITZG_SPZAutors50Proc* a = zg->PIT36->StosunekPracy->PITZG_ADochodSP->ZAutors;
  a->KosztySP50Proc->SetValue(Zlote(50000));
  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(a->KosztySP50Proc), TBledy{});
  EXPECT_EQ(Bledy(b->KosztySP50Proc),
            (TBledy{{errLow,
                     "Przekroczono limit 85528 dla kosztów uzyskania przychodów, dla których "
                     "można zastosować 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 "
                     "pkt 3 ustawy - wpisane kwoty mogą pozostać w poz. " +
                         a->KosztySP50Proc->NumerPola() + " i " + b->KosztySP50Proc->NumerPola() +
                         ", jeśli są to koszty uzyskania przychodów faktycznie poniesione."}}));
}

// A single filer, other domestic income of 30 000 zł, a PIT/ZG of Germany
// with pay of 20 000 zł under the proportional deduction (no costs) and
// 1 000 zł paid there, and a PIT/O asking the program for the relief; the
// return takes its foreign positions from the annex by default.
TEST(PITZGNaPIT36, TheAbolitionReliefOfASingleFilerComesFromTheAnnex) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(30000));
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  zg->Panstwo->SetValue("Niemcy");
  TPITZG_StosunekPracy* praca = zg->PIT36->StosunekPracy;
  praca->PITZG_BDochodSP->BezAutors->PrzychSP->SetValue(Zlote(20000));
  praca->PITZG_PodatekSP->SetValue(Zlote(1000));
  auto* pito = static_cast<pito::TPITO*>(r.pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
      ->UlgaArt27gObliczanaPrzezProgram->Check();
  r.Licz();
  // Base 30 000 + 20 000 = 50 000: 50 000 × 18 % − 556,02 = 8 443,98; the
  // 1 000,00 paid is below 8 443,98 × 20 000 / 50 000 = 3 377,59, so the
  // tax is 8 443,98 − 1 000,00 = 7 443,98.
  EXPECT_EQ(praca->PITZG_BDochodSP->Value(), Zlote(20000));
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(50000));
  ASSERT_EQ(KwotaLubPusta(r.Podatek()), Gr(744398));
  // The relief: the 20 000 exempt with progression instead, the rate
  // 8 443,98 / 50 000 = 16,89 %, 30 000 × 16,89 % = 5 067,00;
  // 7 443,98 − 5 067,00 = 2 376,98.
  pito::TPITO_pp1UlgaArt27g* ulga =
      pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
          ->PITO_UlgaArt27g->PITO_pp1UlgaArt27g;
  EXPECT_EQ(KwotaLubPusta(ulga), Gr(237698));
  // The annex itself is not changed by the copy.
  EXPECT_EQ(praca->PITZG_BDochodSP->BezAutors->PrzychSP->Value(), Zlote(20000));
  EXPECT_TRUE(praca->PITZG_ADochodSP->BezAutors->PrzychSP->Empty());
}

}  // namespace pitzg_na_pit36
}  // namespace calc::test::pit_skala
