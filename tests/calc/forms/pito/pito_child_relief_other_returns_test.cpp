// The income condition of the relief for a single child (art. 27f ust. 1
// pkt 1 of the act, 2018: 56 000 zł for a person not married) counts the
// person's income from every return of the set: the PIT-37, the capital
// income of the PIT-38 and the business income of the PIT-36L less its
// social contributions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pitb/pitb.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_dochod_innych_zeznan {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::ZeznanieZPITO;

// The business revenue and costs of a PIT-36L, on the first row of its
// PIT/B.
void PrzychodDG(TPIT36L* pPIT, Currency pPrzychod, Currency pKoszty) {
  auto* pitb = static_cast<TPITB*>(pPIT->PIT36L_VaxoB->AddPITB());
  ASSERT_NE(pitb, nullptr);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(pPrzychod);
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(pKoszty);
}

constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

const std::string kPonadLimit =
    "Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza limit 56000 "
    "zł odliczenie ulgi na dziecko nie przysługuje.";

// A PIT-37 of a person not married with one child all year: 50 000,00 zł of
// income, 4 000,00 zł of social contributions.
struct JedenRodzic : ZeznanieZPITO {
  JedenRodzic() {
    Podatek(Zlote(50000), 0);
    SposobUlgi(1);
    DochodIUbezpieczenia(kdPod, Zlote(50000), Zlote(4000));
    NazwijDziecko(1, "Zofia");
    Miesiace(1, 1, 12);
    Licz();
    zal->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci->PITO_pp3UlgaNaDzieci_pod
        ->DochodOsNiePozostajacejWZwiazku->Check();
  }
  TPFKwotowe* Dochod() const { return UlgaNaDzieci()->PITO_DochodWarunkujacyOdliczUlgiNaDzieci; }
};

TEST(PITOUlgaNaDzieciInneZeznania, ThePIT38IncomeCountsTowardsTheLimit) {
  JedenRodzic z;
  z.Sprawdz();
  // 50 000 − 4 000 = 46 000 ≤ 56 000: 12 × 92,67.
  EXPECT_EQ(z.Dochod()->Value(), Zlote(46000));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(1112, 4));

  // Shares sold with 10 000,00 zł of income: 56 000,00, still at the limit.
  auto* pit38 = static_cast<TPIT38*>(z.zestaw->AddForm("TPIT38", kdPod));
  ASSERT_NE(pit38, nullptr);
  pit38->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Zlote(30000));
  pit38->PrzychodyPIT8C->PIT38_KosztyPIT8C->SetValue(Zlote(20000));
  z.Sprawdz();
  EXPECT_EQ(z.Dochod()->Value(), Zlote(56000));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(1112, 4));

  // One grosz more of capital income: 56 000,01 > 56 000, no relief.
  pit38->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Kwota(30000, 1));
  z.Sprawdz();
  EXPECT_EQ(z.Dochod()->Value(), Kwota(56000, 1));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), 0);
  EXPECT_EQ(Komunikaty(z.UlgaNaDzieci(), errInfo), std::vector<std::string>{kPonadLimit});
}

TEST(PITOUlgaNaDzieciInneZeznania, ThePIT36LIncomeCountsLessItsSocialContributions) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  JedenRodzic z;
  auto* pit36l = static_cast<TPIT36L*>(z.zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit36l, nullptr);
  // A business taxed at 19 %: 30 000,00 zł of income, 12 000,00 zł of
  // social contributions paid.
  PrzychodDG(pit36l, Zlote(80000), Zlote(50000));
  pit36l->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(12000));
  z.Sprawdz();
  // 46 000 + 30 000 − 12 000 = 64 000 > 56 000.
  EXPECT_EQ(z.Dochod()->Value(), Zlote(64000));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), 0);
  EXPECT_EQ(Komunikaty(z.UlgaNaDzieci(), errInfo), std::vector<std::string>{kPonadLimit});
}

}  // namespace
}  // namespace calc::test::pito_dochod_innych_zeznan
