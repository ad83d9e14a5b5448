// The income of a PIT-36L: the domestic business revenue and costs taken
// from the first PIT/B (13a, 14a), the business income and loss (15, 16),
// the special branches from the first PIT/DS (18 to 21), the deductions
// capped at the income left (23 to 31), the lost reliefs (35 to 40), the
// income to be taxed (41) and the tax of art. 30c ust. 1 on it (42, 43).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitds/pitds.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_income {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// Grosze as an amount: Grosze(123450) is 1 234,50 zł.
constexpr Currency Grosze(std::int64_t pGrosze) { return pGrosze * kCurrencyUnitsPerZloty / 100; }

// A taxpayer's PIT-36L with one PIT/B whose own business earned in Poland.
struct Liniowy {
  Liniowy() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    zestaw.Licz();
  }
  void Krajowe(std::int64_t pPrzychod, std::int64_t pKoszty) const {
    KrajoweKwoty(Zlote(pPrzychod), Zlote(pKoszty));
  }
  void KrajoweKwoty(Currency pPrzychod, Currency pKoszty) const {
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(pPrzychod);
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(pKoszty);
    zestaw.Licz();
  }

  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw;
  TPIT36L* pit = nullptr;
  TPITB* pitb = nullptr;
};

TEST(PIT36LDochod, TheDomesticAmountsComeFromThePITB) {
  Liniowy t;
  t.Krajowe(100000, 60000);
  EXPECT_EQ(Kwota(t.pit->PIT36L_PrzychDG->PIT36L_ppPrzychDG), Zlote(100000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_KosztyDG->PIT36L_ppKosztyDG), Zlote(60000));
  // 13c raises the revenue: 13 = 100 000 + 2 000 = 102 000; 15 = 102 000 −
  // 60 000 = 42 000, no loss.
  t.pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zlote(2000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT36L_PrzychDG), Zlote(102000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDG), Zlote(42000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_StrataDG), kPusta);
  // A typed 13a differing from the PIT/B is explained.
  TPIT36L_ppPrzychDG* p13a = t.pit->PIT36L_PrzychDG->PIT36L_ppPrzychDG;
  p13a->SetValue(Zlote(1));
  p13a->SetCalcLockByUser(true);
  t.zestaw.Licz();
  EXPECT_TRUE(MaBlad(p13a, errHigh,
                     "Do poz. " + p13a->NumerPola() +
                         " zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/B. Proszę "
                         "wypełnić odpowiednie pozycje w załączniku(-ach) PIT/B."));
}

TEST(PIT36LDochod, IncomeAndLossOfTheBusiness) {
  struct Przypadek {
    const char* opis;
    Currency przychod;
    Currency koszty;
    std::optional<Currency> dochod;
    std::optional<Currency> strata;
  };
  const Przypadek przypadki[] = {
      {"income", Zlote(100000), Zlote(60000), Zlote(40000), kPusta},
      // Equal amounts: income 0 and loss 0.
      {"equal", Zlote(100000), Zlote(100000), Zlote(0), Zlote(0)},
      // Costs higher by a grosz: no income, a loss of 0,01.
      {"loss", Zlote(100000), Grosze(10000001), kPusta, Grosze(1)},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Liniowy t;
    t.KrajoweKwoty(p.przychod, p.koszty);
    EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDG), p.dochod);
    EXPECT_EQ(Kwota(t.pit->PIT36L_StrataDG), p.strata);
  }
}

TEST(PIT36LDochod, WithoutAPITBTheDomesticAmountsAreEmpty) {
  Liniowy t;
  t.Krajowe(100000, 60000);
  t.pit->PIT36L_VaxoB->RemoveItem(0);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT36L_PrzychDG->PIT36L_ppPrzychDG), kPusta);
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDG), kPusta);
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDoOpodatkowania), kPusta);
  EXPECT_EQ(Kwota(t.pit->PIT36L_ObliczonyPodatek), kPusta);
}

TEST(PIT36LDochod, TheSpecialBranchesComeFromThePITDS) {
  Liniowy t;
  auto* pitds = static_cast<TPITDS*>(t.pit->PIT36L_VaxoDS->AddPITDS());
  ASSERT_NE(pitds, nullptr) << t.pit->PIT36L_VaxoDS->LastErrorMessage();
  t.zestaw.Licz();
  // 18b typed alone: 18 = 5 000, 19 = the PIT/DS costs (empty), 20 = 5 000.
  t.pit->PIT36L_PrzychDSPR->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen->SetValue(Zlote(5000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT36L_PrzychDSPR), Zlote(5000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDSPR), Zlote(5000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_StrataDSPR), kPusta);
  // 18a and 19 follow the PIT/DS totals.
  EXPECT_EQ(t.pit->PIT36L_PrzychDSPR->PIT36L_ppPrzychDSPR->AsVariant().IsUnassigned(),
            pitds->PITDS_LacznyPrzych->AsVariant().IsUnassigned());
  // Without the PIT/DS a typed 19 is explained.
  TPIT36L_KosztyDSPR* p19 = t.pit->PIT36L_KosztyDSPR;
  t.pit->PIT36L_VaxoDS->RemoveItem(0);
  p19->SetValue(Zlote(100));
  p19->SetCalcLockByUser(true);
  t.zestaw.Licz();
  EXPECT_TRUE(MaBlad(p19, errHigh,
                     "Nie załączono załącznika(-ów) PIT/DS. Do poz. " + p19->NumerPola() +
                         " zostanie przeniesiona kwota z załącznika(-ów) PIT/DS - proszę "
                         "załączyć PIT/DS i wypełnić na nim odpowiednie pozycje."));
}

// ---------------------------------------------------------------------------
// Deductions from income and the income to be taxed

TEST(PIT36LDochod, TheDeductionsAreCappedAtTheIncomeLeft) {
  Liniowy t;
  t.Krajowe(50000, 20000);  // 15 = 30 000
  TPIT36L* pit = t.pit;
  pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b->PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b->SetValue(
      Zlote(4000));
  pit->PIT36L_StratyZLatUbieglych->PIT36L_ppStratyZLatUbieglychDG->SetValue(Zlote(6000));
  pit->PIT36L_StratyZLatUbieglych_zrodla->SetValue("DG 2016");
  pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds->SetValue(
      Zlote(1000));
  pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(25000));
  pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS->SetValue(Zlote(20000));
  pit->PIT36L_InneOdliczenNiewymPowyzej->PIT36L_ppInneOdliczenNiewymPowyzej->SetValue(Zlote(500));
  t.zestaw.Sprawdz();
  // 23 = 4 000 (within 30 000); 25 = 6 000 (within 30 000 − 4 000); 26 =
  // 1 000 (within 26 000 − 6 000).
  EXPECT_EQ(Kwota(pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b), Zlote(4000));
  EXPECT_EQ(Kwota(pit->PIT36L_StratyZLatUbieglych), Zlote(6000));
  EXPECT_EQ(Kwota(pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds), Zlote(1000));
  // 27: 25 000 above 30 000 − 4 000 − 6 000 − 1 000 = 19 000: 19 000.
  EXPECT_EQ(Kwota(pit->PIT36L_SkladkiZUS), Zlote(19000));
  // 28: 20 000 above 27 = 19 000: 19 000.
  EXPECT_EQ(Kwota(pit->PIT36L_ZagraniczneSkladkiZUS), Zlote(19000));
  TPIT36L_ppZagraniczneSkladkiZUS* p28a =
      pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS;
  EXPECT_TRUE(MaBlad(p28a, errInfo,
                     "Kwotę zagranicznych składek na ubezpieczenia społeczne (tj. kwotę "
                     "20\u00A0000,00 zł) skorygowano do wysokości kwoty z poz. " +
                         pit->PIT36L_SkladkiZUS->NumerPola() + "."));
  // 30: nothing is left (19 000 − 19 000 = 0): 0.
  EXPECT_EQ(Kwota(pit->PIT36L_InneOdliczenNiewymPowyzej), Zlote(0));
  // 31 = 30 000 − (4 000 + 6 000 + 1 000 + 19 000 + 0) = 0.
  EXPECT_EQ(Kwota(pit->PIT36L_DochodPoOdliczeniach), Zlote(0));
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDoOpodatkowania), Zlote(0));
  EXPECT_EQ(Kwota(pit->PIT36L_ObliczonyPodatek), Zlote(0));
  EXPECT_EQ(Bledy(pit->PIT36L_StratyZLatUbieglych_zrodla), TBledy{});
}

// 23, 25 and 26 each stop at the income (15 + 20) less the deductions before
// them; a cut is told in the check step on the position typed (23a, 26a) or,
// for the two sources of 25, on 25 itself.
// The messages but the rule of deducting a loss over five years at most
// half of it a year, told beside every loss deducted (checked on its own).
TBledy BezRegulyStraty(TBledy pBledy) {
  std::erase_if(pBledy, [](const auto& pBlad) {
    return pBlad.second.starts_with("Stratę z lat ubiegłych odlicza się w ciągu kolejnych pięciu");
  });
  return pBledy;
}
bool MaReguleStraty(const TBledy& pBledy) {
  return BezRegulyStraty(pBledy).size() != pBledy.size();
}

TEST(PIT36LDochod, EachCappedDeductionStopsAtTheIncomeLeftBeforeIt) {
  enum class TGdzie { Nigdzie, Na23a, Na25, Na26a };
  struct Przypadek {
    const char* opis;
    bool dochod;  // 15 = 50 000 − 20 000 = 30 000, else 15 and 20 empty
    std::optional<std::int64_t> p23a;
    std::optional<std::int64_t> p25a;
    std::optional<std::int64_t> p26a;
    std::optional<Currency> p23;
    std::optional<Currency> p25;
    std::optional<Currency> p26;
    TGdzie gdzie;
    const char* kwota;  // %m of the cut
  };
  constexpr std::optional<std::int64_t> brak;
  const Przypadek przypadki[] = {
      // 23a = 35 000 above 15 = 30 000: 23 = 30 000.
      {"23 above", true, 35000, brak, brak, Zlote(30000), kPusta, kPusta, TGdzie::Na23a,
       "35\u00A0000,00"},
      // 23a = 30 000 equal to the income: kept, no message.
      {"23 equal", true, 30000, brak, brak, Zlote(30000), kPusta, kPusta, TGdzie::Nigdzie, ""},
      // No income at all (15 and 20 empty): 23 = 0.
      {"23 without income", false, 1000, brak, brak, Zlote(0), kPusta, kPusta, TGdzie::Na23a,
       "1\u00A0000,00"},
      // 25a = 30 000 − 4 000 = 26 000, the income left after 23: kept.
      {"25 equal", true, 4000, 26000, brak, Zlote(4000), Zlote(26000), kPusta, TGdzie::Nigdzie, ""},
      // 25a = 27 000 above 26 000: 25 = 26 000, told on 25.
      {"25 above", true, 4000, 27000, brak, Zlote(4000), Zlote(26000), kPusta, TGdzie::Na25,
       "27\u00A0000,00"},
      // 26a = 25 000 above 30 000 − 4 000 − 6 000 = 20 000: 26 = 20 000.
      {"26 above", true, 4000, 6000, 25000, Zlote(4000), Zlote(6000), Zlote(20000), TGdzie::Na26a,
       "25\u00A0000,00"},
      // 26a = 20 000 equal to what is left: kept.
      {"26 equal", true, 4000, 6000, 20000, Zlote(4000), Zlote(6000), Zlote(20000), TGdzie::Nigdzie,
       ""},
      // 23 takes the whole 30 000: nothing is left for 26 = 0.
      {"26 with nothing left", true, 30000, brak, 1000, Zlote(30000), kPusta, Zlote(0),
       TGdzie::Na26a, "1\u00A0000,00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Liniowy t;
    if (p.dochod) t.Krajowe(50000, 20000);
    TPIT36L* pit = t.pit;
    TPIT36L_ppDochZwolOdPodArt21Ust1Pkt63b* p23a =
        pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b->PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b;
    TPIT36L_StratyZLatUbieglych* p25 = pit->PIT36L_StratyZLatUbieglych;
    TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds* p26a =
        pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds;
    if (p.p23a) p23a->SetValue(Zlote(*p.p23a));
    if (p.p25a) {
      p25->PIT36L_ppStratyZLatUbieglychDG->SetValue(Zlote(*p.p25a));
      pit->PIT36L_StratyZLatUbieglych_zrodla->SetValue("DG 2016");
    }
    if (p.p26a) p26a->SetValue(Zlote(*p.p26a));
    t.zestaw.Sprawdz();
    EXPECT_EQ(Kwota(pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b), p.p23);
    EXPECT_EQ(Kwota(p25), p.p25);
    EXPECT_EQ(Kwota(pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds), p.p26);
    const std::string kwota = std::string(p.kwota) + " zł";
    const TBledy na23a{{errInfo,
                        "Kwotę dochodu zwolnionego od podatku na podstawie art. 21 ust. 1 "
                        "pkt 63b ustawy (tj. kwotę " +
                            kwota + ") skorygowano do wysokości dochodu."}};
    const TBledy na25{{errInfo, "Kwotę strat z lat ubiegłych (tj. kwotę " + kwota +
                                    ") skorygowano do wysokości dochodu pomniejszonego o dochód "
                                    "zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b "
                                    "ustawy."}};
    const TBledy na26a{{errInfo,
                        "Kwotę strat nieodliczoną przez zmarłego przedsiębiorcę (tj. "
                        "kwotę " +
                            kwota +
                            ") skorygowano do wysokości dochodu pomniejszonego o dochód "
                            "zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b "
                            "ustawy i straty z lat ubiegłych."}};
    EXPECT_EQ(Bledy(p23a), p.gdzie == TGdzie::Na23a ? na23a : TBledy{});
    EXPECT_EQ(BezRegulyStraty(Bledy(p25)), p.gdzie == TGdzie::Na25 ? na25 : TBledy{});
    EXPECT_EQ(MaReguleStraty(Bledy(p25)), p.p25.has_value() && *p.p25 > 0);
    EXPECT_EQ(Bledy(p26a), p.gdzie == TGdzie::Na26a ? na26a : TBledy{});
  }
}

TEST(PIT36LDochod, PastLossesAboveTheIncomeOfTheirSource) {
  Liniowy t;
  t.Krajowe(50000, 20000);  // 15 = 30 000
  TPIT36L_StratyZLatUbieglych* straty = t.pit->PIT36L_StratyZLatUbieglych;
  straty->PIT36L_ppStratyZLatUbieglychDG->SetValue(Zlote(35000));
  t.zestaw.Sprawdz();
  // 25 is cut to 30 000; 25a is reported against 15; no sources named.
  EXPECT_EQ(Kwota(straty), Zlote(30000));
  EXPECT_TRUE(
      MaBlad(straty->PIT36L_ppStratyZLatUbieglychDG, errLow,
             "W poz. " + straty->PIT36L_ppStratyZLatUbieglychDG->NumerPola() +
                 " należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z "
                 "pozarolniczej działalności gospodarczej) do wysokości dochodu z "
                 "pozarolniczej działalności gospodarczej, czyli do kwoty 30\u00A0000,00 zł."));
  EXPECT_TRUE(MaReguleStraty(Bledy(straty)));
  EXPECT_EQ(BezRegulyStraty(Bledy(straty)),
            (TBledy{{errInfo,
                     "Kwotę strat z lat ubiegłych (tj. kwotę 35\u00A0000,00 zł) skorygowano "
                     "do wysokości dochodu pomniejszonego o dochód zwolniony od podatku na "
                     "podstawie art. 21 ust. 1 pkt 63b ustawy."}}));
  EXPECT_TRUE(MaBlad(t.pit->PIT36L_StratyZLatUbieglych_zrodla, errLow,
                     "Wpisano kwotę strat z lat ubiegłych, ale nie wymieniono ich źródeł."));
}

TEST(PIT36LDochod, ALostReliefReducesTheLossAndRaisesTheBase) {
  struct Przypadek {
    const char* opis;
    std::int64_t koszty;                   // revenue 10 000
    std::optional<Currency> zmniejszenie;  // 37
    std::optional<Currency> strataPo;      // 39
    std::optional<Currency> zwiekszenie;   // 36
  };
  const Przypadek przypadki[] = {
      // Loss 400 against the lost relief of 1 000: 37 = 400, 39 empty, 36 =
      // 1 000 − 400 = 600.
      {"above the loss", 10400, Zlote(400), kPusta, Zlote(600)},
      // Loss 1 500: 37 = 1 000, 39 = 1 500 − 1 000 = 500, 36 = 0.
      {"within the loss", 11500, Zlote(1000), Zlote(500), Zlote(0)},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Liniowy t;
    t.pit->PIT36L_OdliczeniaDoKtorychUtraconoPrawo->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG
        ->SetValue(Zlote(1000));
    t.Krajowe(10000, p.koszty);
    EXPECT_EQ(Kwota(t.pit->PIT36L_ZmniejszenieStratyDG), p.zmniejszenie);
    EXPECT_EQ(Kwota(t.pit->PIT36L_StrataDGPoZmniejszeniach), p.strataPo);
    EXPECT_EQ(Kwota(t.pit->PIT36L_ZwiekszeniePodstOpodatkowania), p.zwiekszenie);
    // 41 = 31 (empty: no income) − 33 + 36.
    EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDoOpodatkowania), p.zwiekszenie);
  }
}

TEST(PIT36LDochod, TheTaxIsNineteenPercentOfTheBaseInWholeZloty) {
  struct Przypadek {
    std::int64_t dochodGrosze;   // 41
    std::int64_t podstawa;       // 42, whole złoty
    std::int64_t podatekGrosze;  // 43
  };
  const Przypadek przypadki[] = {
      // 1 234,50 rounds up to 1 235; 1 235 × 19 % = 234,65.
      {123450, 1235, 23465},
      // 1 234,49 rounds down to 1 234; 1 234 × 19 % = 234,46.
      {123449, 1234, 23446},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.dochodGrosze);
    Liniowy t;
    // 13c alone makes the income: no costs, nothing deducted.
    t.pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Grosze(p.dochodGrosze));
    t.zestaw.Licz();
    EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDoOpodatkowania), Grosze(p.dochodGrosze));
    EXPECT_EQ(Kwota(t.pit->PIT36L_PodstawaObliczeniaPodatku), Zlote(p.podstawa));
    EXPECT_EQ(Kwota(t.pit->PIT36L_ObliczonyPodatek), Grosze(p.podatekGrosze));
  }
}

}  // namespace
}  // namespace calc::test::pit36l_income
