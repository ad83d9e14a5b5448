// The PIT/M annex of a PIT-36: the income of minor children added to the
// parent's own, in full from the first block and by half from the block of
// income to which both parents are entitled.
#include "calc/forms/pitm/pitm.h"

#include <gtest/gtest.h>

#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace zalacznik_pitm {

// Whole złoty go through Gr, which takes grosze: Zlote(101) is Gr(10100). Amounts with a fraction
// are written with Gr directly, as Gr(5050) for 50,50.
constexpr Currency Zlote(std::int64_t pZlote) { return Gr(pZlote * 100); }

struct ZalacznikPITM {
  ZalacznikPITM() : r(rroPodatnika, false) {
    // The annex is added in the body because it needs the finished return; r is declared first and
    // therefore constructed before anything here runs.
    pitm = static_cast<TPITM*>(r.pit->VaxoM->GetVaxoM(1)->AddPITM());
  }
  Rozliczenie r;
  TPITM* pitm = nullptr;
};

TEST(PITM, HalfOfTheIncomeOfBothParentsCounts) {
  ZalacznikPITM t;
  ASSERT_NE(t.pitm, nullptr);
  EXPECT_EQ(t.pitm->Caption(), "PIT/M");
  // The pension has no costs entered and lies outside the block of both parents, so its 300 must
  // reach the total unhalved.
  t.pitm->PITM_PrzychRenty->SetValue(Zlote(300));
  t.pitm->PITM_PrzychNajemPrawObojRodz->SetValue(Zlote(1000));
  t.pitm->PITM_KosztyNajemPrawObojRodz->SetValue(Zlote(200));
  // An odd number of złoty, so that its half has grosze: 50,50 would be lost if halves were
  // rounded to whole złoty.
  t.pitm->PITM_ZalNajemPrawObojRodz->SetValue(Zlote(101));
  t.r.Licz();
  // 1 000 − 200 = 800, of which 400 counts.
  EXPECT_EQ(t.pitm->PITM_DochodNajemPrawObojRodz->Value(), Zlote(800));
  EXPECT_EQ(t.pitm->PITM_RazemKwotaDochodCalyPrawObojRodz->Value(), Zlote(800));
  // Halving is applied to the block's total and not to the source, whose own income stays at the
  // full 800.
  EXPECT_EQ(t.pitm->PITM_RazemKwotaDochodPolPrawObojRodz->Value(), Zlote(400));
  // An advance of 101 zł: 50,50 counts.
  EXPECT_EQ(t.pitm->PITM_RazemKwotaZalPolPrawObojRodz->Value(), Gr(5050));
  // 300 (the pension as it is) + 400 = 700; advances 0 + 50,50.
  EXPECT_EQ(t.pitm->PITM_DochodRenty->Value(), Zlote(300));
  EXPECT_EQ(t.pitm->PITM_RazemDochod->Value(), Zlote(700));
  EXPECT_EQ(t.pitm->PITM_RazemZal->Value(), Gr(5050));
}

TEST(PITM, ALossDoesNotReduceTheTotalIncome) {
  ZalacznikPITM t;
  t.pitm->PITM_PrzychPrawa->SetValue(Zlote(500));
  t.pitm->PITM_KosztyPrawa->SetValue(Zlote(700));
  // The second source breaks even, so it adds nothing to the income and leaves the loss of the
  // first exposed: subtracting that loss would give −200 instead of 0.
  t.pitm->PITM_PrzychNajem->SetValue(Zlote(1000));
  t.pitm->PITM_KosztyNajem->SetValue(Zlote(1000));
  t.r.Licz();
  // 500 − 700: no income, a loss of 200.
  EXPECT_TRUE(t.pitm->PITM_DochodPrawa->Empty());
  EXPECT_EQ(t.pitm->PITM_StrataPrawa->Value(), Zlote(200));
  // Equal revenue and costs: income and loss both 0.
  EXPECT_EQ(KwotaLubPusta(t.pitm->PITM_DochodNajem), 0);
  EXPECT_EQ(KwotaLubPusta(t.pitm->PITM_StrataNajem), 0);
  // 500 + 1 000 revenue, 700 + 1 000 costs, income 0 + nothing = 0.
  EXPECT_EQ(t.pitm->PITM_RazemKwotaPrzych->Value(), Zlote(1500));
  EXPECT_EQ(t.pitm->PITM_RazemKwotaKoszty->Value(), Zlote(1700));
  // The total is a real zero and not empty because the second source has an income of 0, even
  // though the first has none.
  EXPECT_EQ(KwotaLubPusta(t.pitm->PITM_RazemKwotaDochod), 0);
  EXPECT_EQ(KwotaLubPusta(t.pitm->PITM_RazemDochod), 0);
}

TEST(PITM, AnEmptyAnnexHasEmptyTotals) {
  ZalacznikPITM t;
  t.r.Licz();
  // Naming the element type converts the fields to pointers to their common base, so one loop can
  // check them all; the class name then tells which total failed.
  for (TPFKwotowe* suma : std::initializer_list<TPFKwotowe*>{
           t.pitm->PITM_RazemKwotaPrzych, t.pitm->PITM_RazemKwotaDochod,
           t.pitm->PITM_RazemKwotaDochodPolPrawObojRodz, t.pitm->PITM_RazemKwotaZalPolPrawObojRodz,
           t.pitm->PITM_RazemDochod, t.pitm->PITM_RazemZal})
    EXPECT_TRUE(suma->Empty()) << suma->ClassName();
  // The parent's form must stay empty as well: an annex without entries may not put 0,00 into the
  // position for the children's income.
  EXPECT_TRUE(t.r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(1)
                  ->PIT36_DochodMaloletnichDzieci->Empty());
}

TEST(PITM, MissingAmountsAreAskedForUnderTheFullCheck) {
  ZalacznikPITM t;
  t.pitm->PITM_PrzychNajem->SetValue(Zlote(1000));
  // The opposite gap, costs without revenue, is made in the block of both parents, so a single run
  // covers both directions and both blocks.
  t.pitm->PITM_KosztyPrawaPrawObojRodz->SetValue(Zlote(10));
  t.r.Licz();
  // Calculation alone must stay silent about the missing costs; the same field gets its message
  // only after the check below.
  EXPECT_EQ(t.pitm->PITM_KosztyNajem->ErrorCount(), 0);
  t.r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(t.pitm->PITM_KosztyNajem),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. "
                     "Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00."}}));
  EXPECT_EQ(Bledy(t.pitm->PITM_ZalNajem),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty należnej zaliczki. Jeśli "
                     "należnej zaliczki nie było, wpisz 0."}}));
  // As with the missing costs, the message is placed on the empty field, here the revenue, and not
  // on the costs that were entered.
  EXPECT_EQ(Bledy(t.pitm->PITM_PrzychPrawaPrawObojRodz),
            (TBledy{{errLow,
                     "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. "
                     "Jeśli przychodu nie było, wpisz 0,00."}}));
}

}  // namespace zalacznik_pitm
}  // namespace calc::test::pit_skala
