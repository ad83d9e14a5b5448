// Business activity, special branches of agricultural production and rental
// of PIT-36: their totals, income and loss, the business advance check, and
// a PIT-37 that computes none of these sources.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Returns nullopt for an empty position, so a computed 0 and a position that was never filled
// compare differently. A plain Value() check could not keep the two apart, and several tests here
// turn on that difference.
std::optional<Currency> KwotaZrodla(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The PIT-36-only sources of one return.
struct ZrodlaPIT36 {
  // The filing kind is fixed when the return is built and decides whether the spouse's column is
  // open. Column 1 is the taxpayer's and column 2 the spouse's, so the accessors below default to
  // the taxpayer.
  explicit ZrodlaPIT36(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {}
  TPIT36_DG* DG(int pKolumna = 1) const { return z.pit->DochodyDG->GetDochody(pKolumna); }
  TPIT36_DSPR* DSPR(int pKolumna = 1) const { return z.pit->DochodyDSPR->GetDochody(pKolumna); }
  TPIT36_Najem* Najem(int pKolumna = 1) const { return z.pit->DochodyNajem->GetDochody(pKolumna); }
  void Licz() const { z.zestaw.Licz(); }

  Zeznanie z;
};

// The totals take the amounts of the attached PIT/Z, but not the two Art44Ust7A positions. Those
// are filled with 7 000 and 900 here; had they been added, the totals would be 62 000 and 22 400
// instead of 55 000 and 21 500.
TEST(ZrodlaPIT36, BusinessTotalsLeaveThePITZParts) {
  pitzg::TestPITZG zg;
  ZrodlaPIT36 p;
  // The attachment belongs to this return and is filled before Licz, which carries its 4 000 and 1
  // 500 into sub-positions that the test itself never types.
  pitzg::TPITZG* zalacznik = zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychDG)->SetValue(Zlote(4000));
  zalacznik->Kwota(pitzg::Kw::KosztyDG)->SetValue(Zlote(1500));
  TPIT36_PrzychDG* przychod = p.DG()->PIT36_PrzychDG;
  TPIT36_KosztyDG* koszty = p.DG()->PIT36_KosztyDG;
  WpiszWlasne(przychod->PIT36_pp1PrzychDG, Zlote(50000));
  przychod->PIT36_pp2PrzychDG->SetValue(Zlote(1000));
  WpiszWlasne(przychod->PIT36_DochodPITZArt44Ust7A, Zlote(7000));
  WpiszWlasne(koszty->PIT36_pp1KosztyDG, Zlote(20000));
  WpiszWlasne(koszty->PIT36_StrataPITZArt44Ust7A, Zlote(900));
  p.Licz();
  EXPECT_EQ(KwotaZrodla(przychod->PIT36_pp3PrzychDG), Zlote(4000));
  EXPECT_EQ(KwotaZrodla(koszty->PIT36_pp2KosztyDG), Zlote(1500));
  EXPECT_EQ(KwotaZrodla(przychod), Zlote(55000));  // 50 000 + 1 000 + 4 000
  EXPECT_EQ(KwotaZrodla(koszty), Zlote(21500));    // 20 000 + 1 500
}

// Income and loss are two separate positions and just one of them is filled: rental ends in a
// loss, the special branches in an income. The PIT/Z amounts for rental are added straight into
// the revenue and cost totals.
TEST(ZrodlaPIT36, RentalAndSpecialBranchesGiveIncomeOrLoss) {
  pitzg::TestPITZG zg;
  ZrodlaPIT36 p;
  pitzg::TPITZG* zalacznik = zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychNajem)->SetValue(Zlote(1000));
  zalacznik->Kwota(pitzg::Kw::KosztyNajem)->SetValue(Zlote(1000));
  TPIT36_Najem* najem = p.Najem();
  najem->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(4000));
  najem->PIT36_KosztyNajem->PIT36_ppKosztyNajem->SetValue(Zlote(6000));
  TPIT36_DSPR* dspr = p.DSPR();
  dspr->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->SetValue(Zlote(30000));
  // Without a PIT/DS the books' revenue is the user's, held against its rule.
  dspr->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR->SetValue(Zlote(12000));
  dspr->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR->SetCalcLockByUser(true);
  // The costs are typed on the total itself and not on a part of it, and the income is then taken
  // from that typed total.
  WpiszWlasne(dspr->PIT36_KosztyDSPR, Zlote(40000));
  p.Licz();
  EXPECT_EQ(KwotaZrodla(najem->PIT36_PrzychNajem), Zlote(5000));  // 4 000 + 1 000
  EXPECT_EQ(KwotaZrodla(najem->PIT36_KosztyNajem), Zlote(7000));  // 6 000 + 1 000
  // With costs above revenue the income stays empty; it is neither 0 nor a negative 2 000.
  EXPECT_TRUE(najem->PIT36_DochodNajem->Empty());
  EXPECT_EQ(KwotaZrodla(najem->PIT36_StrataNajem), Zlote(2000));  // 7 000 − 5 000
  EXPECT_EQ(KwotaZrodla(dspr->PIT36_PrzychDSPR), Zlote(42000));   // 30 000 + 12 000
  EXPECT_EQ(KwotaZrodla(dspr->PIT36_DochodDSPR), Zlote(2000));    // 42 000 − 40 000
  EXPECT_TRUE(dspr->PIT36_StrataDSPR->Empty());
}

TEST(ZrodlaPIT36, APIT37ComputesNoneOfTheSourcesOfPIT36) {
  ZrodlaPIT36 p;
  TPIT36_DG* dg = p.DG();
  TPIT36_Najem* najem = p.Najem();
  TPIT36_DSPR* dspr = p.DSPR();
  WpiszWlasne(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG, Zlote(1000));
  najem->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(2000));
  dspr->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->SetValue(Zlote(3000));
  p.Licz();
  // These are the amounts the later InputValue checks look for. Asserting them first proves that
  // they were really computed before the switch to PIT-37. No rental costs are entered, so the
  // rental income equals its revenue.
  ASSERT_EQ(KwotaZrodla(dg->PIT36_PrzychDG), Zlote(1000));
  ASSERT_EQ(KwotaZrodla(najem->PIT36_DochodNajem), Zlote(2000));

  // The kind changes before the amounts do, so 5 000 and 6 000 are entered only while the return
  // is a PIT-37. Any of them showing up in a total would mean that a closed section was still
  // computed.
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  WpiszWlasne(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG, Zlote(5000));
  najem->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(6000));
  p.Licz();
  // The sections are switched off and read as empty; business and rental
  // keep what they held, computing nothing of the new amounts.
  EXPECT_FALSE(dg->Enabled());
  EXPECT_FALSE(najem->Enabled());
  EXPECT_FALSE(dspr->Enabled());
  // Two readings of the same field differ here: AsVariant gives nothing for the switched-off
  // section, while InputValue still returns the stored 1 000.
  EXPECT_TRUE(dg->PIT36_PrzychDG->AsVariant().IsUnassigned());
  EXPECT_EQ(dg->PIT36_PrzychDG->InputValue(), Zlote(1000));
  EXPECT_EQ(najem->PIT36_PrzychNajem->InputValue(), Zlote(2000));
  EXPECT_EQ(najem->PIT36_DochodNajem->InputValue(), Zlote(2000));
  // Back on PIT-36 the new amounts count.
  p.z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  // The sub-positions kept what was typed during the PIT-37 phase, so one recalculation is enough
  // and nothing is typed again.
  p.Licz();
  EXPECT_EQ(KwotaZrodla(dg->PIT36_PrzychDG), Zlote(5000));
  EXPECT_EQ(KwotaZrodla(najem->PIT36_DochodNajem), Zlote(6000));
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  p.Licz();
  // Their sums are no form variables of a PIT-37.
  EXPECT_FALSE(dg->PIT36_PrzychDG->ZmiennaFormularza());
  EXPECT_FALSE(najem->PIT36_PrzychNajem->ZmiennaFormularza());
}

// Together with the PIT-37 test this fixes two different gates: business stops for a PIT-37 but
// not for a missing kind, while rental and the special branches need a kind to be chosen.
TEST(ZrodlaPIT36, WithoutAFormKindBusinessIsComputedAndRentalIsNot) {
  ZrodlaPIT36 p;
  p.z.pit->PITSkala_CzymJestem->SetEmpty(true);
  WpiszWlasne(p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG, Zlote(1000));
  p.Najem()->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(2000));
  p.DSPR()->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->SetValue(Zlote(3000));
  p.Licz();
  EXPECT_EQ(KwotaZrodla(p.DG()->PIT36_PrzychDG), Zlote(1000));
  EXPECT_TRUE(p.Najem()->PIT36_PrzychNajem->Empty());
  EXPECT_TRUE(p.DSPR()->PIT36_PrzychDSPR->Empty());
}

// The message comes from the check, not from the calculation: after Licz alone there is none. An
// advance entered under rental is enough to silence it, even though the business advance itself is
// still empty.
TEST(ZrodlaPIT36, TheBusinessAdvanceIsAskedForUnlessTheRentalAdvanceHoldsIt) {
  ZrodlaPIT36 p;
  TPIT36_ZalDG* zaliczka = p.DG()->PIT36_ZalDG;
  p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG->SetValue(Zlote(1000));
  p.Licz();
  EXPECT_EQ(zaliczka->ErrorCount(), 0);
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(zaliczka), (TBledy{{errLow,
                                      "Podano przychód, a nie podano kwoty należnej zaliczki. "
                                      "Jeśli należnej zaliczki nie było, wpisz 0."}}));
  p.Najem()->PIT36_ZalNajem->SetValue(Zlote(100));
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(zaliczka->ErrorCount(), 0);
  // Only the domestic and the foreign business revenue call for it.
  p.Najem()->PIT36_ZalNajem->SetEmpty(true);
  // The rental advance is cleared first because it would silence the message by itself. The same 1
  // 000 then moves from the first revenue part to the second, so the missing message depends on
  // which part holds the revenue and not on its size.
  p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG->SetEmpty(true);
  p.DG()->PIT36_PrzychDG->PIT36_pp2PrzychDG->SetValue(Zlote(1000));
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(zaliczka->ErrorCount(), 0);
}

TEST(ZrodlaPIT36, SpecialBranchesInTheSpousesClosedColumnAreReportedNotComputed) {
  ZrodlaPIT36 p(rroMalzonkowOsobno);
  TPIT36_PrzychDSPR* przychod = p.DSPR(2)->PIT36_PrzychDSPR;
  przychod->PIT36_pp1PrzychDSPR->SetValue(Zlote(3000));
  // The 500 differs from the 3 000 in the sub-position, so finding 500 after Licz shows that no
  // sum replaced it. The message is expected after Licz alone, without a check.
  przychod->SetValue(Zlote(500));
  p.Licz();
  EXPECT_EQ(KwotaZrodla(przychod), Zlote(500));
  const std::string tekst =
      Z("Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie "
        "małżonków razem) lub usunąć dane małżonka.",
        przychod->NumerPola());
  EXPECT_EQ(Bledy(przychod), (TBledy{{errMid, tekst}}));
}

TEST(ZrodlaPIT36, SpecialBranchesRevenueCaptionsNameThePersonOfTheColumn) {
  ZrodlaPIT36 p(rroMalzonkowRazem);
  for (const auto& [kolumna, osoba] : {std::pair{1, "podatnika"}, std::pair{2, "małżonka"}}) {
    TPIT36_PrzychDSPR* przychod = p.DSPR(kolumna)->PIT36_PrzychDSPR;
    // The std::string is needed for the concatenations below, since two character pointers cannot
    // be joined with a plus sign. One form of the word serves all three captions.
    const std::string w = osoba;
    EXPECT_EQ(przychod->PIT36_pp1PrzychDSPR->Caption(), "Przychód " + w + " nieprowadzącego ksiąg");
    EXPECT_EQ(przychod->PIT36_pp2PrzychDSPR->Caption(),
              "Kwoty zwiększające przychód z tytułu utraty przez " + w +
                  " prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 "
                  "listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.)");
    EXPECT_EQ(przychod->PIT36_pp3PrzychDSPR->Caption(),
              "Przychód " + w + " prowadzącego księgi wykazany w informacji PIT/DS");
  }
}

}  // namespace
}  // namespace calc::test::pit_skala
