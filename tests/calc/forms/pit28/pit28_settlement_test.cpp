// The end of the PIT-28: the lump-sum tax after the foreign credit reduced
// by the health contribution (art. 13 of the lump-sum act, 7,75 % of the
// contribution's base, never more than the tax), the PIT/O deductions and
// the housing relief; the tax due in whole złoty; the exempt part of a new
// business (art. 21 ust. 6-13) and the repayment of an earlier exemption;
// the advances (art. 21 ust. 1), the amount to pay and the overpayment.
// Every figure below is worked out by hand from the act; the sum stands
// beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pito/pito.h"
#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

// Currency counts in units of a hundredth of a grosz, so 28 grosze add 2 800 units to the whole
// złoty. The second argument is a number of grosze, not a decimal fraction: KwotaRozl(1234, 5) is
// 1 234,05 and fifty grosze must be written as 50.
constexpr Currency KwotaRozl(std::int64_t pZlote, std::int64_t pGrosze = 0) {
  return Zlote(pZlote) + pGrosze * 100;
}

// The user's own amount in a calculated position.
void ZablokujRozl(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  // The lock is what lets the amount outlive the recalculation that follows. Without it the
  // position would be worked out again from its sources, so the tests use it to feed in a figure
  // without building the data beneath it.
  pPole->SetCalcLockByUser(true);
}

// A PIT-28 whose only revenue is a business's at 3,0 % from Poland, of
// which pZwolniony is exempt as a new business's ("c").
TPIT28A* PrzychodRozl30(const ZeznaniePIT28& z, Currency pNiezwolniony, Currency pZwolniony = 0) {
  // Each call adds an annex of its own, so calling it twice gives a return with two PIT-28/A. A
  // null result is handed on for the caller to stop on with ASSERT_NE.
  TPIT28A* a = z.DodajPIT28A();
  if (a == nullptr) return nullptr;
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(pNiezwolniony);
  // The exempt sub-position is left untouched for zero instead of being written as 0, so a return
  // without an exemption looks as if the filer had never entered one.
  if (pZwolniony != 0) a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Polska->SetValue(pZwolniony);
  return a;
}

// The same contribution is set against a tax above it and a tax below it. Position 114 should come
// out as the smaller of the typed amount and the tax in 113, while the typed amount itself stays
// in its sub-position.
TEST(PIT28Nalezny, TheHealthContributionIsDeductedUpToTheTax) {
  // The contribution of 2018 for a business: 9 % of 3 554,93 zł a month,
  // 319,94 zł, 3 839,28 zł for the year, is what the taxpayer paid and types;
  // only 7,75 % of that base reduces the tax: 3 554,93 × 7,75 % = 275,51
  // (275,507...), 12 × 275,51 = 3 306,12. The return does not hold the
  // base, so the amount typed is told, not cut, to the deductible part.
  struct TPrzypadek {
    const char* opis;
    Currency przychod;   // at 3,0 %
    Currency ryczalt;    // 113
    Currency odliczona;  // 114
    Currency nalezny;    // 119
    // Whether the note about the cut to the amount of 113 is expected. It is compared with
    // EXPECT_EQ, so the first row also proves that the note stays away when nothing was cut.
    bool przycieta;
  };
  const TPrzypadek przypadki[] = {
      // 150 000 × 3 % = 4 500,00; 4 500,00 − 3 839,28 = 660,72 → 661
      {"below the tax", Zlote(150000), KwotaRozl(4500), KwotaRozl(3839, 28), Zlote(661), false},
      // 100 000 × 3 % = 3 000,00, less than 3 839,28: the tax goes to 0
      {"above the tax", Zlote(100000), KwotaRozl(3000), KwotaRozl(3000), Zlote(0), true},
  };
  // A fresh return for each row keeps amounts and messages of one case out of the next, and
  // SCOPED_TRACE puts the row's description into a failure report.
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZeznaniePIT28 z;
    ASSERT_NE(PrzychodRozl30(z, p.przychod), nullptr);
    TPIT28* pit = z.pit;
    pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(3839, 28));
    // Sprawdz() recalculates and runs the full check, so amounts and messages can both be read
    // after it. Licz(), used in other tests, recalculates without the full check.
    z.Sprawdz();
    EXPECT_EQ(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), p.ryczalt);
    EXPECT_EQ(pit->PIT28_SkladkaZdrowotna->Value(), p.odliczona);
    // No PIT/O is attached, so the position has to be empty and not merely zero.
    EXPECT_TRUE(pit->PIT28_OdliczeniaRyczaltuPITO->Empty());
    // The grosze are still kept here: 4 500,00 − 3 839,28 gives 660,72 in the first row, and
    // rounding comes one step later, in 119.
    EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), AmountSub(p.ryczalt, p.odliczona));
    EXPECT_TRUE(pit->PIT28_OdliczMieszkOdPodPoLimicie->Empty());
    EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), p.nalezny);
    EXPECT_EQ(MaBlad(pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, errInfo,
                     Z("Skorygowano kwotę składki na ubezpieczenie zdrowotne (tj. kwotę "
                       "3\u00A0839,28 zł) do wysokości kwoty z poz. %s.",
                       pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->NumerPola())),
              p.przycieta);
    // Expected in both rows, because it depends on the typed 3 839,28 being above 3 306,12 and not
    // on the tax. In the second row it therefore stands on the same field together with the note
    // about the cut.
    EXPECT_TRUE(MaBlad(pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, errInfo,
                       "Kwota składki na ubezpieczenie zdrowotne (tj. kwota 3\u00A0839,28 zł) "
                       "przekracza kwotę 3\u00A0306,12 zł, czyli 7,75% najniższej podstawy "
                       "wymiaru tej składki. Od ryczałtu odlicza się składkę w wysokości 7,75% "
                       "podstawy wymiaru, a nie całą zapłaconą składkę (9%) - sprawdź wpisaną "
                       "kwotę."));
  }
}

// The boundary case of the note above: an amount exactly equal to the limit must pass, so the
// comparison has to be strict. The tax of 4 500,00 is well above the contribution, which keeps the
// note about a cut out of the picture too.
TEST(PIT28Nalezny, TheDeductibleHealthContributionAtTheLowestBaseDrawsNoNote) {
  ZeznaniePIT28 z;
  ASSERT_NE(PrzychodRozl30(z, Zlote(150000)), nullptr);
  TPIT28* pit = z.pit;
  // 12 × 275,51 = 3 306,12 is the deductible part at the lowest base.
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(3306, 12));
  z.Sprawdz();
  EXPECT_EQ(pit->PIT28_SkladkaZdrowotna->Value(), KwotaRozl(3306, 12));
  EXPECT_TRUE(BledyWagi(pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, errInfo).empty());
}

// Both annexes use the same rate, so they meet in one sum, and their amounts differ, so the result
// shows which one was left out: 50 000 is right, 30 000 would mean the wrong annex was dropped.
TEST(PIT28Rozliczenie, AnAnnexSwitchedOffDropsOutOfTheReturnsSums) {
  ZeznaniePIT28 z;
  TPIT28A* pierwszy = PrzychodRozl30(z, Zlote(50000));
  TPIT28A* drugi = PrzychodRozl30(z, Zlote(30000));
  ASSERT_NE(pierwszy, nullptr);
  ASSERT_NE(drugi, nullptr);
  TPIT28* pit = z.pit;
  z.Sprawdz();
  // 50 000 + 30 000 at 3 %: 80 000, the tax 2 400,00.
  EXPECT_EQ(pit->PIT28_PrzychRazem30->Value(), Zlote(80000));
  EXPECT_EQ(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), KwotaRozl(2400));
  // The second annex switched off alone, nothing else written: 50 000 and
  // 1 500,00.
  drugi->SetEnabled(false);
  // Switching the annex off is the sole change since the last calculation, so the return's sums
  // have to notice it without any amount being edited.
  z.Sprawdz();
  EXPECT_EQ(pit->PIT28_PrzychRazem30->Value(), Zlote(50000));
  EXPECT_EQ(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), KwotaRozl(1500));
  // Switched on again, it counts again.
  drugi->SetEnabled(true);
  z.Sprawdz();
  // The 30 000 was not typed again: an annex that is switched off keeps its data and brings it
  // back when switched on.
  EXPECT_EQ(pit->PIT28_PrzychRazem30->Value(), Zlote(80000));
  EXPECT_EQ(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), KwotaRozl(2400));
}

// Two limits work in a chain here. The tax of 600 cuts the contribution from 900 to 600, and that
// reduced figure then cuts the foreign part from 700 to 600. Measured against the typed 900, the
// 700 would have stood.
TEST(PIT28Nalezny, TheForeignContributionIsAPartOfTheDeductedOne) {
  ZeznaniePIT28 z;
  ASSERT_NE(PrzychodRozl30(z, Zlote(20000)), nullptr);  // 20 000 × 3 % = 600,00
  TPIT28* pit = z.pit;
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(900));
  TPIT28_WtymSkladkaZdrowotnaZagraniczna* p115 = pit->PIT28_WtymSkladkaZdrowotnaZagraniczna;
  p115->PIT28_ppWtymSkladkaZdrowotnaZagraniczna->SetValue(KwotaRozl(700));
  z.Sprawdz();
  EXPECT_EQ(pit->PIT28_SkladkaZdrowotna->Value(), KwotaRozl(600));  // capped at 113
  EXPECT_EQ(p115->Value(), KwotaRozl(600));                         // capped at 114
  // The message quotes the 700,00 as typed, not the corrected 600,00, so the typed amount must
  // still be available after the cut.
  EXPECT_TRUE(MaBlad(p115, errInfo,
                     Z("Kwotę zagranicznych składek na ubezpieczenie zdrowotne (tj. kwotę "
                       "700,00 zł) skorygowano do wysokości kwoty z poz. %s.",
                       pit->PIT28_SkladkaZdrowotna->NumerPola())));
  // The foreign part is not subtracted a second time.
  EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), 0);  // 600 − 600
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), 0);
}

TEST(PIT28Nalezny, ThePITODeductionsComeFromTheFirstSwitchedOnAnnexNumberedOne) {
  ZeznaniePIT28 z;
  ASSERT_NE(PrzychodRozl30(z, Zlote(50000)), nullptr);  // 50 000 × 3 % = 1 500,00
  TPIT28* pit = z.pit;
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(1000));
  // The cast goes from what AddPITO() returns down to the concrete annex. A null pointer stays
  // null through static_cast, so the assertions below still catch a failed addition.
  auto* o1 = static_cast<pito::TPITO*>(pit->PIT28_VaxoO->AddPITO());
  auto* o2 = static_cast<pito::TPITO*>(pit->PIT28_VaxoO->AddPITO());
  ASSERT_NE(o1, nullptr);
  ASSERT_NE(o2, nullptr);
  // Reaches the total of the tax deductions of the person kdPod on an annex. Locking that total
  // spares the test the single deductions that would add up to it.
  auto razem = [](pito::TPITO* o) {
    return o->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
        ->PITO_RazemOdliczeniaOdPodatku;
  };
  // The two totals are chosen so that the result tells where it came from: 200 means the first
  // annex, 350 the second, and a sum of both, 550, would be cut to 500.
  ZablokujRozl(razem(o1), KwotaRozl(200));
  ZablokujRozl(razem(o2), KwotaRozl(350));
  z.Sprawdz();
  // The expectations below rest on the numbering, so a change in it stops the test here instead of
  // showing up as an unexplained amount.
  ASSERT_EQ(o1->NrZalacznikaPITO(), 1);
  EXPECT_EQ(pit->PIT28_OdliczeniaRyczaltuPITO->Value(), KwotaRozl(200));
  EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), KwotaRozl(300));  // 1 500 − 1 000 − 200
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(300));

  // Above what the contribution leaves: 1 500 − 1 000 = 500.
  ZablokujRozl(razem(o1), KwotaRozl(650));
  z.Sprawdz();
  // The contribution goes first and the PIT/O deductions get what it leaves, so 650 is cut to 500.
  // Against the whole tax of 1 500 the 650 would have fitted.
  EXPECT_EQ(pit->PIT28_OdliczeniaRyczaltuPITO->Value(), KwotaRozl(500));
  EXPECT_TRUE(MaBlad(pit->PIT28_OdliczeniaRyczaltuPITO, errInfo,
                     "Skorygowano kwotę w poz. " + pit->PIT28_OdliczeniaRyczaltuPITO->NumerPola() +
                         " do wysokości kwoty ryczałtu z poz. " +
                         pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->NumerPola() +
                         " pomniejszonej o kwotę z poz. " +
                         pit->PIT28_SkladkaZdrowotna->NumerPola() + "."));
  EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), 0);

  // With the first annex switched off, only the one numbered 2 is left,
  // which carries no deductions for the return.
  o1->SetEnabled(false);
  z.Sprawdz();
  // The remaining annex keeps the number 2 and does not move up to 1 when the first is switched
  // off.
  ASSERT_EQ(o2->NrZalacznikaPITO(), 2);
  // The 350 of the second annex must not step in for the first one's amount, and the position
  // becomes empty, not zero.
  EXPECT_TRUE(pit->PIT28_OdliczeniaRyczaltuPITO->Empty());
  EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), KwotaRozl(500));  // 1 500 − 1 000
}

// The messages are fetched straight from the positions, with no Licz() or Sprawdz() before and no
// amounts entered. The first is read while the return has no PIT/O, the second after an empty one
// has been added.
TEST(PIT28Nalezny, AUsersAmountInPlaceOfThePITODeductionsIsExplained) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  TOwned<TError> bez = pit->PIT28_RyczaltPoOdliczeniach->ValueNotEqualMessage();
  ASSERT_NE(bez, nullptr);
  EXPECT_EQ(bez->Weight(), errHigh);
  EXPECT_EQ(bez->Text(), Z("Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                           "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                           "odpowiednie pozycje.",
                           pit->PIT28_RyczaltPoOdliczeniach->NumerPola()));
  ASSERT_NE(pit->PIT28_VaxoO->AddPITO(), nullptr);
  TOwned<TError> z_pito = pit->PIT28_OdliczeniaRyczaltuPITO->ValueNotEqualMessage();
  ASSERT_NE(z_pito, nullptr);
  EXPECT_EQ(z_pito->Text(),
            Z("Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. Proszę "
              "wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.",
              pit->PIT28_OdliczeniaRyczaltuPITO->NumerPola()));
}

// In each row the deducted and the waiting part add up to the relief: 300 + 0 = 300, 800 + 200 = 1
// 000 and 0 + 400 = 400. A new row has to keep this, as nothing of the relief may be lost or
// counted twice.
TEST(PIT28Nalezny, TheHousingReliefTakesWhatIsLeftAndTheRestWaits) {
  struct TPrzypadek {
    const char* opis;
    Currency skladka;    // 114a
    Currency ulga;       // 118a
    Currency odliczona;  // 118
    Currency pozostala;  // 118b
    Currency nalezny;    // 119
  };
  // 30 000 × 3 % = 900,00 of tax.
  const TPrzypadek przypadki[] = {
      // room 900 − 100 = 800; 300 fits; 800 − 300 = 500
      {"within the room", KwotaRozl(100), KwotaRozl(300), KwotaRozl(300), 0, Zlote(500)},
      // room 800; 1 000 − 800 = 200 waits
      {"above the room", KwotaRozl(100), KwotaRozl(1000), KwotaRozl(800), KwotaRozl(200), Zlote(0)},
      // no room: the contribution takes the whole tax
      {"no room", KwotaRozl(950), KwotaRozl(400), 0, KwotaRozl(400), Zlote(0)},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZeznaniePIT28 z;
    ASSERT_NE(PrzychodRozl30(z, Zlote(30000)), nullptr);
    TPIT28* pit = z.pit;
    // In the last row 950 is more than the tax of 900, so the contribution is itself cut to 900
    // and the room for the relief is exactly 0, never a negative amount.
    pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(p.skladka);
    TPIT28_OdliczMieszkOdPodPoLimicie* p118 = pit->PIT28_OdliczMieszkOdPodPoLimicie;
    // The relief is locked in the position before the limit, so the limiting done in p118 is what
    // the test measures, without a PIT/D to supply the amount.
    ZablokujRozl(p118->PIT28_OdliczMieszkOdPodPrzedLimitem, p.ulga);
    z.Licz();
    EXPECT_EQ(p118->Value(), p.odliczona);
    EXPECT_EQ(p118->PIT28_UlgiMieszkDoOdliczOdPodWLatachNast->Value(), p.pozostala);
    EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), p.nalezny);
  }
}

// The revenue is picked so that the tax ends in exactly 50 grosze over an even złoty. Cutting the
// grosze off and rounding half to even would both give 1 234, so 1 235 tells the rule apart from
// them.
TEST(PIT28Nalezny, TheTaxDueIsRoundedToWholeZloty) {
  ZeznaniePIT28 z;
  // 41 150 × 3 % = 1 234,50 → 1 235 (half away from zero)
  ASSERT_NE(PrzychodRozl30(z, Zlote(41150)), nullptr);
  z.Licz();
  // The amount after the deductions keeps its 50 grosze; rounding belongs to 119 alone. Rounding
  // here already would hide where the złoty came from.
  EXPECT_EQ(z.pit->PIT28_RyczaltPoOdliczeniach->Value(), KwotaRozl(1234, 50));
  EXPECT_EQ(z.pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(1235));
}

TEST(PIT28Nalezny, HousingAmountsWithoutAPITDAreAskedForOnOne) {
  ZeznaniePIT28 z;
  ASSERT_NE(PrzychodRozl30(z, Zlote(10000)), nullptr);
  TPIT28* pit = z.pit;
  ZablokujRozl(pit->PIT28_UlgaOdsetkowa, KwotaRozl(500));
  ZablokujRozl(pit->PIT28_OdliczMieszkOdPodPoLimicie->PIT28_OdliczMieszkOdPodPrzedLimitem,
               KwotaRozl(50));
  z.Licz();  // without the full check
  // The text keeps one %s open on purpose. Z() fills it in below with a different word for each
  // position, so both messages share the wording and the reference to the box.
  const std::string tekst =
      "Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić PIT/D o ile nie "
      "zrobił tego podatnik lub małżonek w osobnym zeznaniu. W takim przypadku należy zaznaczyć "
      "kwadrat w poz. " +
      pit->PIT28_ZalacznikPITDDolacza->NumerPola() + ".";
  EXPECT_TRUE(MaBlad(pit->PIT28_UlgaOdsetkowa, errMid, Z(tekst, "ulgi")));
  EXPECT_TRUE(MaBlad(pit->PIT28_OdliczMieszkOdPodPoLimicie->PIT28_OdliczMieszkOdPodPrzedLimitem,
                     errMid, Z(tekst, "odliczeń mieszkaniowych od ryczałtu")));
  // The interest relief above the revenue after the deductions (10 000).
  ZablokujRozl(pit->PIT28_UlgaOdsetkowa, KwotaRozl(10001));
  // One złoty above the limit of 10 000 is enough to draw the message; the 500 used before was
  // well under it. The text names the two positions and no amounts.
  z.Sprawdz();
  EXPECT_TRUE(MaBlad(pit->PIT28_UlgaOdsetkowa, errLow,
                     "Kwota z poz. " + pit->PIT28_UlgaOdsetkowa->NumerPola() +
                         " nie może być większa niż kwota z poz. " +
                         pit->PIT28_PrzychodPoOdliczeniach->NumerPola() + "."));
  // The box of 149 says another return carries the PIT/D.
  pit->PIT28_ZalacznikPITDDolacza->PodatnikEnumItem->SetValue(true);
  z.Sprawdz();
  // Ticking the box is the way out that the message itself offers. The housing amount stays locked
  // in place, so it is the tick that removes the request.
  EXPECT_TRUE(
      BledyWagi(pit->PIT28_OdliczMieszkOdPodPoLimicie->PIT28_OdliczMieszkOdPodPrzedLimitem, errMid)
          .empty());
}

// ---------------------------------------------------------------------------
// Exemption of a new business

TEST(PIT28Zwolnienie, TheExemptPartFollowsTheExemptRevenue) {
  // One return is changed step by step and later steps build on earlier ones: the health
  // contribution is entered and then cleared, while the addition of 100 stays to the end. Moving
  // or removing a step changes the sums after it.
  ZeznaniePIT28 z;
  // 60 000 not exempt and 40 000 exempt at 3,0 %: base 100 000, tax 3 000,00.
  ASSERT_NE(PrzychodRozl30(z, Zlote(60000), Zlote(40000)), nullptr);
  TPIT28* pit = z.pit;
  z.Licz();
  EXPECT_EQ(pit->PIT28_Ryczalt->Value(), KwotaRozl(3000));
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(3000));
  // Exempt base 40 000 / 100 000 × 100 000 = 40 000, its tax 1 200,00; with
  // no reduction of the tax that is the exempt part itself.
  TPFKwotowe* p119a = pit->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu;
  // With 119 equal to the tax of 3 000, the tax on the exempt base and the share 0,40 of 119 give
  // the same 1 200. The two ways of calculating differ as soon as something changes 119, which the
  // next steps do.
  EXPECT_EQ(p119a->Value(), Zlote(1200));

  // A health contribution of 300,00: 119 = 2 700, and the exempt part is
  // its share B = 1 200 / 3 000 = 0,40: 2 700 × 0,40 = 1 080.
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(300));
  z.Licz();
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(2700));
  EXPECT_EQ(p119a->Value(), Zlote(1080));

  // An addition to the tax alone switches to the share as well:
  // 119 = 3 000 + 100 = 3 100, 3 100 × 0,40 = 1 240.
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetEmpty(true);
  // The contribution has just been cleared, so the tax starts again from 3 000 and the 100 is the
  // one thing that sets 119 apart from it.
  ZablokujRozl(pit->PIT28_DoliczeniaDoRyczaltu, KwotaRozl(100));
  z.Licz();
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(3100));
  // Had the calculation stayed with the tax on the exempt base, this would still be 1 200. The 40
  // złoty more are the exempt share of the addition.
  EXPECT_EQ(p119a->Value(), Zlote(1240));

  // Exempt revenue at one rate, nothing at another: the share has two
  // decimals. 8,5 %: 10 000 → 850,00; 3,0 %: 1 200,00 exempt of 3 000,00.
  // B = 1 200 / 3 850 = 0,3116... → 0,31; 119 = 3 850 + 100 = 3 950;
  // 3 950 × 0,31 = 1 224,50 → 1 225.
  TPIT28A* a2 = z.DodajPIT28A();
  ASSERT_NE(a2, nullptr);
  a2->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Polska->SetValue(Zlote(10000));
  z.Licz();
  EXPECT_EQ(pit->PIT28_Ryczalt->Value(), KwotaRozl(3850));
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(3950));
  // This figure proves that the share is rounded before it is used. The unrounded 0,31168... would
  // give 3 950 × 0,31168... = 1 231,17, so 1 231. The last step, 1 224,50 to 1 225, again rounds
  // the half away from zero.
  EXPECT_EQ(p119a->Value(), Zlote(1225));
}

// The exempt part must be empty and not 0, so that the form does not show an exemption where none
// was claimed.
TEST(PIT28Zwolnienie, WithoutExemptRevenueThereIsNoExemptPart) {
  ZeznaniePIT28 z;
  ASSERT_NE(PrzychodRozl30(z, Zlote(10000)), nullptr);
  z.Licz();
  EXPECT_TRUE(z.pit->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu->Empty());
}

TEST(PIT28Zwolnienie, TheChoiceIsCheckedAgainstTheExemptRevenueAndTheRepayment) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  z.ZwyklyPIT28();
  TPIT28_CzyZwolnienie* p122 = pit->PIT28_CzyZwolnienie;
  TPoleFormularza* p120 = pit->PIT28_RokZaciagnieciaKredytuPodatkowego;
  TPoleFormularza* p121 = pit->PIT28_KwotaSplatyKredytuPodatkowego;
  // This message hangs on the first box of the question, while the later ones about a
  // contradictory answer hang on the question p122 itself. The checks below look in the place that
  // fits.
  const std::string nic = Z("Nie zaznaczono żadnego z kwadratów w poz. %s.", p122->NumerPola());
  // Unanswered: told even without the full check.
  z.Licz();
  EXPECT_TRUE(MaBlad(p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal, errMid, nic));

  // "nie" with a repayment and no year: the year is asked for.
  p122->NieKorzystZwolnieniePrzychPrzyRyczal->SetValue(true);
  pit->PIT28_KwotaSplatyKredytuPodatkowego->SetValue(Zlote(500));
  z.Sprawdz();
  // Any answer settles the request to choose, and "nie" is the one tried here; what is wrong from
  // now on is reported elsewhere.
  EXPECT_TRUE(BledyWagi(p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal, errMid).empty());
  EXPECT_TRUE(MaBlad(p120, errLow,
                     Z("Nie podano roku objętego zwolnieniem pomimo podania kwoty w poz. %s.",
                       p121->NumerPola())));
  // The complaint belongs to the year that was left out, so the repayment amount, which is filled
  // in correctly, carries no message.
  EXPECT_TRUE(Bledy(p121).empty());

  // "tak, od całości" with the repayment: the exemption is for a new business.
  p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->SetValue(true);
  // The box "nie" is not cleared by hand before this: the new answer replaces the old one. The
  // repayment is still entered, and it now contradicts the answer, which moves the message from
  // the year to the question.
  z.Sprawdz();
  EXPECT_TRUE(Bledy(p120).empty());
  EXPECT_TRUE(MaBlad(p122, errLow,
                     "Podano kwotę 20% należnego ryczałtu w poz. " + p121->NumerPola() +
                         " i jednocześnie w poz. " + p122->NumerPola() +
                         " zaznaczono kwadrat nr 1 lub 2. Zwolnienie z art. 21 ust. 6-13 ustawy "
                         "przysługuje podatnikowi rozpoczynającemu pozarolniczą działalność "
                         "gospodarczą."));

  // "tak, od części" with no exempt revenue shown.
  pit->PIT28_KwotaSplatyKredytuPodatkowego->SetEmpty(true);
  // The repayment is cleared first, because it would also clash with this box and mix a second
  // message into the result.
  p122->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->SetValue(true);
  z.Sprawdz();
  // The count makes sure that the message checked next is the single one of this weight on the
  // question.
  EXPECT_EQ(BledyWagi(p122, errMid).size(), 1U);
  EXPECT_TRUE(MaBlad(p122, errMid,
                     "Zaznaczono kwadrat nr 2 w poz. " + p122->NumerPola() +
                         ". Aby program mógł wyliczyć kwotę ryczałtu do zapłaty / nadpłaty należy "
                         "wykazać kwotę przychodu zwolnionego we właściwych podpolach części "
                         "zawierającej poz. " +
                         pit->PIT28_PrzychDG30->NumerPola() + "-" +
                         pit->PIT28_UdzialProcentowyPrzych200art17->NumerPola() + "."));
}

// Here an unanswered question is treated differently from the ordinary return above. Licz()
// reports nothing, the first box never gets the request to choose, and after the full check the
// demand for "nie" stands on the question itself.
TEST(PIT28Zwolnienie, APIT28SMustAnswerNo) {
  ZeznaniePIT28 z;
  z.PIT28S();
  TPIT28_CzyZwolnienie* p122 = z.pit->PIT28_CzyZwolnienie;
  z.Licz();
  EXPECT_TRUE(Bledy(p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal).empty());
  EXPECT_TRUE(Bledy(p122).empty());
  z.Sprawdz();
  EXPECT_TRUE(Bledy(p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal).empty());
  EXPECT_TRUE(MaBlad(p122, errMid, Z("Nie zaznaczono \"nie\" w poz. %s.", p122->NumerPola())));
}

// ---------------------------------------------------------------------------
// Advances and settlement

TEST(PIT28Rozliczenie, TheTaxDueIsSettledAgainstTheAdvancesByTheExemptionChosen) {
  // kBrak stands for no box ticked, the state in which a return starts. It has no branch among the
  // ticks below.
  enum TWybor { kBrak, kCalosc, kCzesc, kNie };
  // Two sums are tested. With "nie" it is 119 + 121 − 123, with a part exempt it is 119 − 119a −
  // 123. A positive result goes to 124, a negative one without its sign to 125, and the other
  // position gets 0: 700 − 400 − 500 = −200 is 200 overpaid.
  struct TPrzypadek {
    const char* opis;
    TWybor wybor;
    bool zwolniony_przychod;
    Currency nalezny, zwolniony, splata, wplacony;  // 119, 119a, 121, 123
    // True where no settlement can be made and both positions stay empty. The two amounts after it
    // are then not compared and the zeros are mere fillers.
    bool puste;
    Currency do_zaplaty, nadplata;  // 124, 125
  };
  const TPrzypadek przypadki[] = {
      // 1 000 + 200 − 900 = 300
      {"repayment", kNie, false, Zlote(1000), 0, Zlote(200), Zlote(900), false, Zlote(300), 0},
      // 1 500 − 1 000 = 500 overpaid
      {"overpaid", kNie, false, Zlote(1000), 0, 0, Zlote(1500), false, 0, Zlote(500)},
      // 1 000 − 1 000 = 0 both ways
      {"even", kNie, false, Zlote(1000), 0, 0, Zlote(1000), false, 0, 0},
      // 1 000 − 400 − 500 = 100; the repayment does not count here
      {"part exempt", kCzesc, true, Zlote(1000), Zlote(400), Zlote(200), Zlote(500), false,
       Zlote(100), 0},
      // 500 + 400 − 700 = 200 overpaid
      {"part exempt, overpaid", kCzesc, true, Zlote(700), Zlote(400), 0, Zlote(500), false, 0,
       Zlote(200)},
      {"part exempt, no exempt revenue", kCzesc, false, Zlote(1000), Zlote(400), 0, Zlote(500),
       true, 0, 0},
      {"whole exempt", kCalosc, true, Zlote(1000), Zlote(400), 0, 0, true, 0, 0},
      {"unanswered", kBrak, false, Zlote(1000), 0, 0, Zlote(500), true, 0, 0},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZeznaniePIT28 z;
    TPIT28* pit = z.pit;
    TPIT28_CzyZwolnienie* p122 = pit->PIT28_CzyZwolnienie;
    if (p.wybor == kCalosc) p122->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->SetValue(true);
    if (p.wybor == kCzesc) p122->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->SetValue(true);
    if (p.wybor == kNie) p122->NieKorzystZwolnieniePrzychPrzyRyczal->SetValue(true);
    // The 1 is a single raw Currency unit, not a złoty. It is enough that some exempt revenue
    // exists: 119 and 119a are locked below, so its size does not reach the result.
    if (p.zwolniony_przychod)
      ZablokujRozl(pit->PIT28_PrzychRazem30->PIT28_pp2PrzychRazem30Polska, 1);
    // Locking the tax due cuts the settlement off from everything before it, so the rows need no
    // annexes or rates.
    ZablokujRozl(pit->PIT28_KwotaNaleznegoRyczaltu, p.nalezny);
    if (p.zwolniony != 0)
      ZablokujRozl(pit->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu, p.zwolniony);
    // A zero in the table means the position is not filled in at all. The rows therefore also show
    // that an empty repayment or advance counts as 0 in the sum.
    if (p.splata != 0) pit->PIT28_KwotaSplatyKredytuPodatkowego->SetValue(p.splata);
    if (p.wplacony != 0) pit->PIT28_SumaZaliczekWplaconych->SetValue(p.wplacony);
    z.Licz();
    if (p.puste) {
      EXPECT_TRUE(pit->PIT28_KwotaDoZaplaty->Empty());
      EXPECT_TRUE(pit->PIT28_Nadplata->Empty());
      continue;
    }
    // Emptiness is checked apart from the amount because 0 is a real result here: a return that
    // comes out even must show 0 in both positions, unlike one that cannot be settled.
    ASSERT_FALSE(pit->PIT28_KwotaDoZaplaty->Empty());
    ASSERT_FALSE(pit->PIT28_Nadplata->Empty());
    EXPECT_EQ(pit->PIT28_KwotaDoZaplaty->Value(), p.do_zaplaty);
    EXPECT_EQ(pit->PIT28_Nadplata->Value(), p.nadplata);
  }
}

TEST(PIT28Rozliczenie, TheMonthsAreCarriedIntoTheAdvancesPaidOnRequest) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  // The question has to be answered first, since without a box ticked the months are not even
  // summed.
  pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->SetValue(true);
  pit->PIT28_Zaliczka01->SetValue(Zlote(100));
  pit->PIT28_Zaliczka02->SetValue(Zlote(50));
  TPIT28_SumaZaliczekWplaconych* p123 = pit->PIT28_SumaZaliczekWplaconych;
  TPIT28_SumaZaliczekWplaconych_DodatkDzialan* p123a =
      p123->PIT28_SumaZaliczekWplaconych_DodatkDzialan;
  z.Sprawdz();
  EXPECT_EQ(pit->PIT28_SumaZaliczek->Value(), Zlote(150));  // 100 + 50
  // Nothing answered in 123a, nothing typed into 123.
  EXPECT_TRUE(MaBlad(p123a, errLow,
                     Z("Nie zaznaczono żadnego z kwadratów w poz. %s.", p123a->NumerPola())));
  // The sum of 150 is known at this point, yet it is not carried over before the filer says so in
  // 123a.
  EXPECT_TRUE(p123->Empty());

  p123a->Tak->SetValue(true);
  z.Sprawdz();
  EXPECT_EQ(p123->Value(), Zlote(150));
  EXPECT_TRUE(MaBlad(p123, errInfo,
                     "Przeniesiono kwotę z poz. " + pit->PIT28_SumaZaliczek->NumerPola() +
                         " do poz. " + p123->NumerPola() + "."));
  EXPECT_TRUE(Bledy(p123a).empty());

  // "Nie": the carried amount goes, and the filer is asked for his own.
  p123a->Nie->SetValue(true);
  // As with the exemption boxes, "Nie" takes the place of "Tak" without the latter being cleared
  // by hand.
  z.Sprawdz();
  EXPECT_TRUE(p123->Empty());
  EXPECT_TRUE(MaBlad(p123, errHigh,
                     "Nie wpisano kwoty wpłaconego ryczałtu za miesiące od stycznia do listopada "
                     "roku podatkowego lub za I, II i III kwartał roku podatkowego."));
  // The amount differs from the 150 of the months, so the check after the recalculation shows that
  // the filer's own figure stays and is not overwritten. No lock is needed for that.
  p123->SetValue(Zlote(140));
  z.Sprawdz();
  EXPECT_EQ(p123->Value(), Zlote(140));
  EXPECT_TRUE(BledyWagi(p123, errHigh).empty());
}

// An advance is typed although the whole revenue is exempt. It must not enter the sum, and the
// message stands on the first month, naming both ranges of positions that are to be left blank.
TEST(PIT28Rozliczenie, AWholeExemptionLeavesTheSettlementEmpty) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->SetValue(true);
  pit->PIT28_Zaliczka01->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_TRUE(pit->PIT28_SumaZaliczek->Empty());
  EXPECT_TRUE(MaBlad(pit->PIT28_Zaliczka01, errLow,
                     "Zaznaczono kwadrat nr 1 w poz. " + pit->PIT28_CzyZwolnienie->NumerPola() +
                         " - w tym przypadku nie wypełnia się części zawierających poz. " +
                         pit->PIT28_SumaZaliczekWplaconych->NumerPola() + "-" +
                         pit->PIT28_Nadplata->NumerPola() + " i poz. " +
                         pit->PIT28_Zaliczka01->NumerPola() + "-" +
                         pit->PIT28_Zaliczka12->NumerPola() + "."));
  // No box: no sum of the months either.
  pit->PIT28_CzyZwolnienie->SetEmpty(true);
  // The 100 is still in the first month, so the empty sum comes from the unanswered question and
  // not from a lack of amounts.
  z.Licz();
  EXPECT_TRUE(pit->PIT28_SumaZaliczek->Empty());
}

TEST(PIT28Rozliczenie, ReturnWithAnnexesAndNoAdvancesAsksForThem) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  ASSERT_NE(PrzychodRozl30(z, Zlote(10000)), nullptr);
  pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->SetValue(true);
  z.Sprawdz();
  // The message covers all the months but is attached to the last one, so that is where it has to
  // be looked for.
  EXPECT_TRUE(MaBlad(pit->PIT28_Zaliczka12, errHigh,
                     "W części zawierającej poz. " + pit->PIT28_Zaliczka01->NumerPola() + "-" +
                         pit->PIT28_Zaliczka12->NumerPola() + " nie wpisano kwot zaliczek."));
  pit->PIT28_Zaliczka12->SetValue(Zlote(30));
  z.Sprawdz();
  // One amount, in December alone, is enough to settle the request, although the last month does
  // not count towards the sum of the advances.
  EXPECT_TRUE(BledyWagi(pit->PIT28_Zaliczka12, errHigh).empty());
}

// A person with business revenue at two rates on a PIT-28/A, a partnership's
// on a PIT-28/B, social and health contributions, a PIT/O and advances, from
// the revenue to the amount to pay.
TEST(PIT28Rozliczenie, AWholeReturnFromTheRevenueToTheAmountToPay) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  TPIT28A* a = z.DodajPIT28A();
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  a->PIT28A_Rodzaj->SetValue("handel i usługi ślusarskie");
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(50000));
  a->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Polska->SetValue(Zlote(110000));
  auto* spolka = b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  // The form takes the partnership's whole revenue together with the partner's share in percent,
  // so 80 000 is typed below and 40 000 reaches the return.
  spolka->PIT28B_Udzial->SetValue(50);
  spolka->PIT28B_Przych85->PIT28B_pp1Przych85Polska->SetValue(Zlote(80000));
  pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(Zlote(12000));
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(3306, 12));
  auto* o = static_cast<pito::TPITO*>(pit->PIT28_VaxoO->AddPITO());
  ASSERT_NE(o, nullptr);
  ZablokujRozl(o->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
                   ->PITO_RazemOdliczeniaOdPodatku,
               KwotaRozl(500));
  pit->PIT28_CzyZwolnienie->NieKorzystZwolnieniePrzychPrzyRyczal->SetValue(true);
  TPFKwotowe* miesiace[] = {pit->PIT28_Zaliczka01, pit->PIT28_Zaliczka02, pit->PIT28_Zaliczka03,
                            pit->PIT28_Zaliczka04, pit->PIT28_Zaliczka05, pit->PIT28_Zaliczka06,
                            pit->PIT28_Zaliczka07, pit->PIT28_Zaliczka08, pit->PIT28_Zaliczka09,
                            pit->PIT28_Zaliczka10, pit->PIT28_Zaliczka11};
  for (TPFKwotowe* miesiac : miesiace) miesiac->SetValue(Zlote(800));
  // The last month gets an amount different from the others on purpose. If it slipped into the
  // sum, the result would be 9 700 instead of 8 800.
  pit->PIT28_Zaliczka12->SetValue(Zlote(900));
  pit->PIT28_SumaZaliczekWplaconych->PIT28_SumaZaliczekWplaconych_DodatkDzialan->Tak->SetValue(
      true);
  z.Sprawdz();

  EXPECT_EQ(pit->PIT28_PrzychRazem30->Value(), Zlote(50000));
  EXPECT_EQ(pit->PIT28_PrzychRazem85->Value(), Zlote(150000));         // 110 000 + 50 % × 80 000
  EXPECT_EQ(pit->PIT28_RazemOgolemPrzychody->Value(), Zlote(200000));  // 50 000 + 150 000
  // The contributions by the shares 25 % and 75 % (art. 11 ust. 1).
  EXPECT_EQ(pit->PIT28_OdliczenieOd30->Value(), Zlote(3000));             // 12 000 × 25 %
  EXPECT_EQ(pit->PIT28_OdliczenieOd85->Value(), Zlote(9000));             // 12 000 × 75 %
  EXPECT_EQ(pit->PIT28_PodstawaOpodatkowania30->Value(), Zlote(47000));   // 50 000 − 3 000
  EXPECT_EQ(pit->PIT28_PodstawaOpodatkowania85->Value(), Zlote(141000));  // 150 000 − 9 000
  EXPECT_EQ(pit->PIT28_Ryczalt30->Value(), KwotaRozl(1410));              // 47 000 × 3 %
  EXPECT_EQ(pit->PIT28_Ryczalt85->Value(), KwotaRozl(11985));             // 141 000 × 8,5 %
  EXPECT_EQ(pit->PIT28_Ryczalt->Value(), KwotaRozl(13395));               // 1 410 + 11 985
  // Without a foreign credit the tax passes on unchanged, so both positions show the same 13 395.
  EXPECT_EQ(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), KwotaRozl(13395));
  EXPECT_EQ(pit->PIT28_SkladkaZdrowotna->Value(), KwotaRozl(3306, 12));
  EXPECT_EQ(pit->PIT28_OdliczeniaRyczaltuPITO->Value(), KwotaRozl(500));
  // 13 395,00 − 3 306,12 − 500,00 = 9 588,88
  EXPECT_EQ(pit->PIT28_RyczaltPoOdliczeniach->Value(), KwotaRozl(9588, 88));
  EXPECT_EQ(pit->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(9589));
  EXPECT_TRUE(pit->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu->Empty());
  EXPECT_EQ(pit->PIT28_SumaZaliczek->Value(), Zlote(8800));  // 11 × 800
  EXPECT_EQ(pit->PIT28_SumaZaliczekWplaconych->Value(), Zlote(8800));
  EXPECT_EQ(pit->PIT28_KwotaDoZaplaty->Value(), Zlote(789));  // 9 589 − 8 800
  EXPECT_EQ(pit->PIT28_Nadplata->Value(), 0);
}

TEST(PIT28Zapis, TheSettlementIsLoadedBackWithEveryValue) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  ASSERT_NE(PrzychodRozl30(z, Zlote(60000), Zlote(40000)), nullptr);
  pit->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->SetValue(KwotaRozl(300));
  pit->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->SetValue(true);
  pit->PIT28_Zaliczka01->SetValue(Zlote(400));
  pit->PIT28_Zaliczka02->SetValue(Zlote(600));
  // Again a month that must stay outside the sum: with it the advances would be 1 120 and the
  // amount to pay 500 instead of 620.
  pit->PIT28_Zaliczka12->SetValue(Zlote(120));
  pit->PIT28_SumaZaliczekWplaconych->PIT28_SumaZaliczekWplaconych_DodatkDzialan->Tak->SetValue(
      true);
  // Polish letters are used so that the round trip through XML also tests the encoding of the
  // text.
  pit->PIT28_TelFaxEmail->SetValue("żółw@przykład.pl");
  z.Licz();
  // 119 = 3 000 − 300 = 2 700; 119a = 2 700 × 0,40 = 1 080;
  // 124 = 2 700 − 1 080 − 1 000 = 620.
  ASSERT_EQ(pit->PIT28_KwotaDoZaplaty->Value(), Zlote(620));
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  // The loaded set is recalculated before it is read. The calculated positions below therefore
  // show that the inputs came back complete enough to give the same results, while the typed ones
  // show the loading itself.
  wczytany.Licz();
  TPIT28* pit2 = nullptr;
  // Looks for the return by its type, as its place among the items of the loaded set is not taken
  // for granted, and stops at the first one found.
  for (int i = 0; i < wczytany->Count() && pit2 == nullptr; ++i)
    pit2 = dynamic_cast<TPIT28*>(wczytany->GetItem(i));
  ASSERT_NE(pit2, nullptr);
  EXPECT_EQ(pit2->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna->Value(), KwotaRozl(300));
  EXPECT_TRUE(pit2->PIT28_CzyZwolnienie->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->Value());
  EXPECT_TRUE(
      pit2->PIT28_SumaZaliczekWplaconych->PIT28_SumaZaliczekWplaconych_DodatkDzialan->Tak->Value());
  // This month enters no sum, so its loss would not show in any of the totals below and it has to
  // be compared directly.
  EXPECT_EQ(pit2->PIT28_Zaliczka12->Value(), Zlote(120));
  EXPECT_EQ(pit2->PIT28_TelFaxEmail->Value(), "żółw@przykład.pl");
  EXPECT_EQ(pit2->PIT28_KwotaNaleznegoRyczaltu->Value(), Zlote(2700));
  EXPECT_EQ(pit2->PIT28_KwotaNaleznegoRyczaltu->PIT28_ppKwotaNaleznegoRyczaltu->Value(),
            Zlote(1080));
  EXPECT_EQ(pit2->PIT28_SumaZaliczek->Value(), Zlote(1000));
  EXPECT_EQ(pit2->PIT28_SumaZaliczekWplaconych->Value(), Zlote(1000));
  EXPECT_EQ(pit2->PIT28_KwotaDoZaplaty->Value(), Zlote(620));
  EXPECT_EQ(pit2->PIT28_Nadplata->Value(), 0);
}

}  // namespace
}  // namespace calc::test::ryczalt
