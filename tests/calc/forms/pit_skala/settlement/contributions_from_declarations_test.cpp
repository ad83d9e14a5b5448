// The health contributions of the extra child-relief refund taken from the
// person's PIT-16A and PIT-19A: each month's or quarter's contribution paid
// (9 % of the base) turned into its part of 7,75 % of the base, the part
// art. 27b lets deduct, less the contribution deducted from the flat tax;
// and the social contributions paid on a PIT-36L but not deducted there.
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/forms/pit16a19a/pit16a.h"
#include "calc/forms/pit16a19a/pit19a.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/pitb/pitb.h"
#include "support/pito_test_support.h"

namespace calc::test::skladki_z_deklaracji {
namespace {

using pito_wspolne::Wpisz;
using pito_wspolne::ZeznanieZPITO;

// grosze as an amount: Gr(1234) is 12,34 zł.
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

constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// A PIT-37 with one child whose relief of 1 112,04 zł finds no tax to take
// it, so that the refund asks for the contributions.
struct ZwrotUlgi : ZeznanieZPITO {
  ZwrotUlgi() {
    SposobUlgi(1);
    NazwijDziecko(1, "Antoni");
    Miesiace(1, 1, 12);
    Licz();
  }
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* Skladki() const {
    return pit->DodatkowyZwrotZTytuluUlgiNaDzieci
        ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(1)
        ->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
  }
};

TEST(SkladkiZDeklaracji, ThePIT16AGivesThe775PartOfEachMonthLessTheDeducted) {
  ZwrotUlgi z;
  auto* pit16a = static_cast<TPIT16A*>(z.zestaw->AddForm("TPIT16A", kdPod));
  ASSERT_NE(pit16a, nullptr);
  // 900,00 zł paid in each month, nothing deducted:
  // 12 × 900,00 × 7,75 / 9 = 9 300,00.
  for (int m = 1; m <= 12; ++m) pit16a->ZaplaconaKwotaSkladki(m)->SetValue(Zlote(900));
  z.Licz();
  EXPECT_EQ(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Value(), Zlote(9300));
  // 319,94 zł paid (9 % of 3 554,93) and 275,50 zł deducted (7,75 %) each
  // month: 319,94 × 7,75 / 9 = 275,5038…; 12 × 0,0038… = 0,0467 → 0,05.
  for (int m = 1; m <= 12; ++m) {
    pit16a->ZaplaconaKwotaSkladki(m)->SetValue(Gr(31994));
    pit16a->OdliczonaKwotaSkladki(m)->SetValue(Gr(27550));
  }
  z.Licz();
  EXPECT_EQ(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Value(), Gr(5));
  // Deducted more than the 7,75 % part: 0,00, not below.
  pit16a->OdliczonaKwotaSkladki(1)->SetValue(Zlote(300));
  z.Licz();
  EXPECT_EQ(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Value(), 0);
  EXPECT_FALSE(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Empty());
}

TEST(SkladkiZDeklaracji, ThePIT19AGivesTheSameOverItsQuarters) {
  ZwrotUlgi z;
  auto* pit19a = static_cast<TPIT19A*>(z.zestaw->AddForm("TPIT19A", kdPod));
  ASSERT_NE(pit19a, nullptr);
  // 1 000,00 zł paid and 800,00 zł deducted each quarter:
  // 4 × (1 000 × 7,75 / 9 − 800) = 4 × 61,1111 = 244,4444 → 244,44.
  for (int q = 1; q <= 4; ++q) {
    pit19a->ZaplaconaKwotaSkladki(q)->SetValue(Zlote(1000));
    pit19a->OdliczonaKwotaSkladki(q)->SetValue(Zlote(800));
  }
  z.Licz();
  EXPECT_EQ(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT19A->Value(), Gr(24444));
  // Without a PIT-16A its row has nothing.
  EXPECT_TRUE(z.Skladki()->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Empty());
}

TEST(SkladkiZDeklaracji, ThePIT36LGivesTheSocialContributionsNotDeducted) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  ZwrotUlgi z;
  auto* pit36l = static_cast<TPIT36L*>(z.zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit36l, nullptr);
  // 12 000,00 zł of social contributions paid, the income of 5 000,00 zł
  // takes 5 000,00 of them: 7 000,00 left.
  PrzychodDG(pit36l, Zlote(15000), Zlote(10000));
  pit36l->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(12000));
  z.Licz();
  EXPECT_EQ(pit36l->PIT36L_SkladkiZUS->Value(), Zlote(5000));
  EXPECT_EQ(z.Skladki()->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L->Value(), Zlote(7000));
}

}  // namespace
}  // namespace calc::test::skladki_z_deklaracji
