// The deductions from income of the 2017 PIT-36L: there is no exempt income
// (23), no deceased entrepreneur's loss (26) and no other deductions (30),
// so the past losses stop at the income itself and the contributions at the
// income less the past losses.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l2017 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

std::optional<Currency> Kwota(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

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

TEST(PIT36L2017, TheDeductionsStopAtTheIncomeWithoutTheLaterPositions) {
  struct Przypadek {
    const char* opis;
    std::int64_t p25a;
    std::int64_t p27a;
    Currency p25;
    Currency p27;
    std::optional<Currency> p31;
    bool ciecie25;
  };
  const Przypadek przypadki[] = {
      // 15 = 50 000 − 20 000 = 30 000. 25a = 10 000 within it; 27a = 25 000
      // above 30 000 − 10 000 = 20 000: 27 = 20 000; 31 = 30 000 − 10 000 −
      // 20 000 = 0.
      {"contributions cut", 10000, 25000, Zlote(10000), Zlote(20000), Zlote(0), false},
      // 25a = 35 000 above 30 000: 25 = 30 000, told on 25; nothing is left
      // for 27a = 1 000: 27 = 0; 31 = 30 000 − 30 000 − 0 = 0.
      {"past losses cut", 35000, 1000, Zlote(30000), Zlote(0), Zlote(0), true},
      // 25a = 30 000 equal to the income: kept, no message; 27 = 0.
      {"past losses equal", 30000, 1000, Zlote(30000), Zlote(0), Zlote(0), false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
    Zestaw zestaw(rroPodatnika);
    auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->PIT36L_DochZwolOdPodArt21Ust1Pkt63b, nullptr);
    EXPECT_EQ(pit->PIT36L_StrataNieodliczPrzezZmarlPrzeds, nullptr);
    EXPECT_EQ(pit->PIT36L_InneOdliczenNiewymPowyzej, nullptr);
    auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    ASSERT_NE(pitb, nullptr);
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(50000));
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(20000));
    TPIT36L_StratyZLatUbieglych* p25 = pit->PIT36L_StratyZLatUbieglych;
    p25->PIT36L_ppStratyZLatUbieglychDG->SetValue(Zlote(p.p25a));
    pit->PIT36L_StratyZLatUbieglych_zrodla->SetValue("DG 2016");
    pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(p.p27a));
    zestaw.Sprawdz();
    EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), Zlote(30000));
    EXPECT_EQ(Kwota(p25), p.p25);
    EXPECT_EQ(Kwota(pit->PIT36L_SkladkiZUS), p.p27);
    EXPECT_EQ(Kwota(pit->PIT36L_DochodPoOdliczeniach), p.p31);
    EXPECT_EQ(Kwota(pit->PIT36L_DochodDoOpodatkowania), p.p31);
    // The amount is named with its currency once, in the 2017 library too.
    EXPECT_TRUE(MaReguleStraty(Bledy(p25)));
    EXPECT_EQ(BezRegulyStraty(Bledy(p25)),
              p.ciecie25 ? (TBledy{{errInfo,
                                    "Kwotę strat z lat ubiegłych (tj. kwotę "
                                    "35\u00A0000,00 zł) skorygowano do wysokości "
                                    "dochodu pomniejszonego o dochód zwolniony od "
                                    "podatku na podstawie art. 21 ust. 1 pkt 63b "
                                    "ustawy."}})
                         : TBledy{});
  }
}

}  // namespace
}  // namespace calc::test::pit36l2017
