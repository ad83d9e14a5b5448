// The PIT-28/B annex: the taxpayer's part of a partnership's revenue by his
// share, the totals over both partnerships, the checks of a partnership,
// the count of the annexes and the positions a PIT-28S cannot carry.
#include <gtest/gtest.h>

#include <string>

#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

using TSpolka = TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;

// Picks a partnership block of the annex by number. Every number other than 1 gives the second
// block, so callers pass 1 or 2. The pointer leads into the annex, which has to outlive it.
TSpolka* Spolka(TPIT28B* pAnnex, int pNr) {
  return pNr == 1 ? pAnnex->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1
                  : pAnnex->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2;
}

// Every amount typed under PIT28B_Przych… has a counterpart under PIT28B_PrzychPodatnika…, which
// Licz fills with the amount times PIT28B_Udzial / 100. The tests of this annex type in the
// partnership's side and read the taxpayer's side, the totals or the messages.
TEST(PIT28B, TheTaxpayersPartIsHisShareOfTheAmount) {
  ZeznaniePIT28 z;
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Version(), "14");
  // Unlike the PIT-28/A, this annex has the PESEL switched off in its identification data.
  EXPECT_FALSE(b->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
  TSpolka* s1 = Spolka(b, 1);
  s1->PIT28B_Udzial->SetValue(50);
  s1->PIT28B_Przych30->PIT28B_pp1Przych30Polska->SetValue(Zlote(1000) + 100);  // 1 000,01
  s1->PIT28B_Przych170art17->PIT28B_ppPrzych170art17Zagranica->SetValue(Zlote(300));
  z.Licz();
  // 50 % of 1 000,01 is 500,005: 500,01, half away from zero.
  TPFKwotowe* czesc = s1->PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Polska;
  EXPECT_EQ(czesc->Value(), Zlote(500) + 100);
  // The part lands in the matching foreign position of the same row: 50 % of 300,00.
  EXPECT_EQ(s1->PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Zagranica->Value(),
            Zlote(150));
  // The partnership's revenue (1 000,01 + 300,00) and the taxpayer's part
  // of it (650,005 read as 650,01).
  EXPECT_EQ(s1->PIT28B_PrzychSP->Value(), Zlote(1300) + 100);
  // Adding the two rounded parts, 500,01 + 150,00, gives the same 650,01, so these numbers do not
  // tell that way from taking 50 % of the whole revenue.
  EXPECT_EQ(s1->PIT28B_PrzychPodatnika->Value(), Zlote(650) + 100);

  // The share keeps nine decimals; the result is rounded only as an amount. The literal is a long
  // double, so no digits are lost on the way in.
  s1->PIT28B_Udzial->SetValue(33.333333333L);
  s1->PIT28B_Przych30->PIT28B_pp1Przych30Polska->SetValue(Zlote(100));
  z.Licz();
  EXPECT_EQ(czesc->Value(), Zlote(33) + 3300);  // 33,333333333 % of 100,00 = 33,33
}

TEST(PIT28B, WithoutTheShareThereIsNoPartAndTheTotalsAddBothPartnerships) {
  ZeznaniePIT28 z;
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(b, nullptr);
  // Partnership 1 starts with revenue but no share, partnership 2 with both, so the totals can be
  // seen to take only the second.
  TSpolka* s1 = Spolka(b, 1);
  TSpolka* s2 = Spolka(b, 2);
  s1->PIT28B_Przych55->PIT28B_pp2Przych55Zagranica->SetValue(Zlote(400));
  s2->PIT28B_Udzial->SetValue(25);
  s2->PIT28B_Przych55->PIT28B_pp1Przych55Polska->SetValue(Zlote(800));
  z.Licz();
  // A missing share is not read as 0 %: the part stays empty although 400,00 was entered.
  EXPECT_TRUE(s1->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica->Empty());
  EXPECT_TRUE(s1->PIT28B_PrzychPodatnika->Empty());
  auto* razem = b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki;
  // Only partnership 2 has a share: 65a… at 5,5 % is 25 % of 800,00.
  EXPECT_EQ(razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp1RazemPrzychPodatnika55Polska->Value(),
            Zlote(200));
  // The only foreign revenue has no part, so its total is empty as well and not 0,00.
  EXPECT_TRUE(
      razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp2RazemPrzychPodatnika55Zagranica->Empty());

  // The share now also applies to the 400,00 entered at the start, which is why the row total
  // grows by its 40,00 too.
  s1->PIT28B_Udzial->SetValue(10);
  s1->PIT28B_Przych55->PIT28B_pp1Przych55Polska->SetValue(Zlote(1000));
  z.Licz();
  // 10 % of 1 000,00 + 25 % of 800,00 = 100,00 + 200,00
  EXPECT_EQ(razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp1RazemPrzychPodatnika55Polska->Value(),
            Zlote(300));
  // The row: 300,00 + 40,00 (10 % of 400,00)
  EXPECT_EQ(razem->PIT28B_RazemPrzychPodatnika55->Value(), Zlote(340));
}

TEST(PIT28B, APartnershipIsDescribedByItsNameNIPShareAndRevenue) {
  ZeznaniePIT28 z;
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(b, nullptr);
  TSpolka* s = Spolka(b, 1);
  // The name alone marks the partnership as used, and its other data are then asked for.
  s->PIT28B_NazwaSpolki->SetValue("Kowalski i Wiśniewska s.c.");
  z.Sprawdz();
  EXPECT_TRUE(Bledy(s->PIT28B_NazwaSpolki).empty());
  EXPECT_EQ(Bledy(s->PIT28B_NIPSP),
            (TBledy{{errLow, "Nie podano identyfikatora podatkowego NIP spółki."}}));
  EXPECT_EQ(Bledy(s->PIT28B_Udzial),
            (TBledy{{errLow, "Nie podano udziału podatnika w przychodach spółki."}}));
  // Missing revenue is reported once, on the first position of the first row, as on the PIT-28/A.
  EXPECT_EQ(Bledy(s->PIT28B_Przych30->PIT28B_pp1Przych30Polska),
            (TBledy{{errLow,
                     "Nie podano przychodu spółki opodatkowanego wg poszczególnych "
                     "stawek."}}));

  s->PIT28B_NazwaSpolki->SetEmpty(true);
  // Ten digits, yet no valid NIP: the weighted sum of the first nine is 230, which leaves 10
  // modulo 11, and no single check digit can equal that.
  s->PIT28B_NIPSP->SetValue("1234567890");
  // Wrong values are reported as errMid, missing ones as errLow. The message does not stop the
  // calculation, as the last check of this step shows.
  s->PIT28B_Udzial->SetValue(100.5L);
  s->PIT28B_Przych100->PIT28B_pp1Przych100Polska->SetValue(Zlote(200));
  z.Sprawdz();
  EXPECT_EQ(Bledy(s->PIT28B_NIPSP), (TBledy{{errMid, "Wpisano błędny NIP."}}));
  EXPECT_EQ(Bledy(s->PIT28B_Udzial), (TBledy{{errMid, "Wpisany procent udziału przekracza 100."}}));
  // Now the name is the missing piece: a NIP, a share or revenue without it calls for it in turn.
  EXPECT_EQ(Bledy(s->PIT28B_NazwaSpolki), (TBledy{{errLow, "Nie podano nazwy pełnej spółki."}}));
  // The part is still worked out with 100,5 %: 201,00.
  EXPECT_EQ(s->PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Polska->Value(), Zlote(201));

  // A negative share has its own text, separate from the one for more than 100 %.
  s->PIT28B_Udzial->SetValue(-1);
  s->PIT28B_NIPSP->SetValue(pit_skala::kNip);
  z.Sprawdz();
  EXPECT_EQ(Bledy(s->PIT28B_Udzial),
            (TBledy{{errMid, "Wpisany procent udziału nie może być ujemny."}}));
  EXPECT_TRUE(Bledy(s->PIT28B_NIPSP).empty());
}

// Each PIT-28/B carries the number of all PIT-28/B annexes of the return, not its own place among
// them.
TEST(PIT28B, EveryAnnexCountsTheAnnexesOfItsList) {
  ZeznaniePIT28 z;
  TPIT28B* b1 = z.DodajPIT28B();
  TPIT28B* b2 = z.DodajPIT28B();
  TPIT28B* b3 = z.DodajPIT28B();
  ASSERT_NE(b3, nullptr);
  z.Licz();
  for (TPIT28B* b : {b1, b2, b3}) EXPECT_EQ(b->PIT28B_LiczbaSklZalacznikowPIT28B->Value(), 3);
  b2->PIT28B_LiczbaSklZalacznikowPIT28B->SetValue(2);
  // The lock keeps the typed 2; without it the calculation would put the counted 3 back and there
  // would be nothing to report.
  b2->PIT28B_LiczbaSklZalacznikowPIT28B->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_EQ(Bledy(b2->PIT28B_LiczbaSklZalacznikowPIT28B),
            (TBledy{{errHigh,
                     "Podano liczbę składanych załączników PIT-28/B niezgodną z "
                     "ilością faktycznie załączonych."}}));
  // The mismatch is reported only on the annex that holds it; b1 still has the calculated 3.
  EXPECT_TRUE(Bledy(b1->PIT28B_LiczbaSklZalacznikowPIT28B).empty());
}

TEST(PIT28B, OnAPIT28SItNamesTheExemptRevenue) {
  ZeznaniePIT28 z;
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(b, nullptr);
  TSpolka* s2 = Spolka(b, 2);
  // The share is needed so that the part and the total are filled: 50 % of 100,00 puts 50,00 in
  // both, and all three positions can then be named.
  s2->PIT28B_Udzial->SetValue(50);
  TPFKwotowe* p45c = s2->PIT28B_Przych200->PIT28B_pp2Przych200Polska;
  p45c->SetValue(Zlote(100));
  z.PIT28S();
  z.Sprawdz();
  // 45c, its part 58c and the total 70c.
  TPoleFormularza* p58c = s2->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska;
  TPoleFormularza* p70c =
      b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->PIT28B_RazemPrzychPodatnika200
          ->PIT28B_pp2RazemPrzychPodatnika200Polska;
  // One message on the typed position names the whole chain in order: the entry, the taxpayer's
  // part, the total. The missing name and NIP do not show up here, as only errHigh is read.
  EXPECT_EQ(BledyWagi(p45c, errHigh),
            (TBledy{{errHigh, Z("Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. %s na "
                                "PIT-28/B - popraw dane.",
                                Pozycje({p45c, p58c, p70c}))}}));
  z.ZwyklyPIT28();
  z.Sprawdz();
  EXPECT_TRUE(BledyWagi(p45c, errHigh).empty());
}

}  // namespace
}  // namespace calc::test::ryczalt
