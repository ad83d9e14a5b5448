// The lump-sum tax of the PIT-28: the revenue the annexes bring, the
// deductions from revenue spread over the rates, the bases and the tax of
// each rate (art. 12 ust. 1 of the lump-sum act), the tax on revenue set
// under art. 17 and the foreign tax credit. Every figure below is worked
// out by hand from the act; the sum stands beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

using TWpisA = std::function<TPFKwotowe*(TPIT28A*)>;
using TPozycjaPIT28 = std::function<TPFKwotowe*(TPIT28*)>;

// One rate: where the PIT-28/A takes revenue from Poland at it, and the
// rate's revenue total, base and tax on the return.
struct TStawkaTestu {
  // Shown by SCOPED_TRACE and in failure messages, so that a failed check inside a loop names the
  // rate it belongs to.
  const char* nazwa;
  // Picks the annex field to type the revenue into. It is a function and not a stored pointer
  // because the tests build a new return for each rate, so the field does not exist until the
  // annex has been added.
  TWpisA przychod_a;
  // The same late lookup on the return itself: the rate's revenue total, its base and its tax,
  // read after the calculation.
  TPozycjaPIT28 razem, podstawa, ryczalt;
};

// The order of the rows is part of the contract: the tests below pair row i with entry i of their
// own tables of expected figures. A rate added, removed or moved here needs the same change in
// those tables, whose length nothing checks.
std::vector<TStawkaTestu> StawkiTestu() {
  return {
      {"2,0%",
       [](TPIT28A* a) {
         // The 2 % rate takes its revenue from a row of its own, and 12,5 % further down from a
         // rental row; the other six use the business rows of the annex. Each entry is the Polish
         // part of its row, so none of these tests touches foreign revenue.
         return a->PIT28A_PrzychSprzedProdRosliZwierz20
             ->PIT28A_ppPrzychSprzedProdRosliZwierz20Polska;
       },
       [](TPIT28* p) { return p->PIT28_PrzychRazem20; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania20; },
       [](TPIT28* p) { return p->PIT28_Ryczalt20; }},
      {"3,0%", [](TPIT28A* a) { return a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem30; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania30; },
       [](TPIT28* p) { return p->PIT28_Ryczalt30; }},
      {"5,5%", [](TPIT28A* a) { return a->PIT28A_PrzychDG55->PIT28A_pp1PrzychDG55Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem55; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania55; },
       [](TPIT28* p) { return p->PIT28_Ryczalt55; }},
      {"8,5%", [](TPIT28A* a) { return a->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem85; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania85; },
       [](TPIT28* p) { return p->PIT28_Ryczalt85; }},
      {"10%", [](TPIT28A* a) { return a->PIT28A_PrzychDG100->PIT28A_pp1PrzychDG100Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem100; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania100; },
       [](TPIT28* p) { return p->PIT28_Ryczalt100; }},
      {"12,5%", [](TPIT28A* a) { return a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem125; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania125; },
       [](TPIT28* p) { return p->PIT28_Ryczalt125; }},
      {"17%", [](TPIT28A* a) { return a->PIT28A_PrzychDG170->PIT28A_pp1PrzychDG170Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem170; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania170; },
       [](TPIT28* p) { return p->PIT28_Ryczalt170; }},
      {"20%", [](TPIT28A* a) { return a->PIT28A_PrzychDG200->PIT28A_pp1PrzychDG200Polska; },
       [](TPIT28* p) { return p->PIT28_PrzychRazem200; },
       [](TPIT28* p) { return p->PIT28_PodstawaOpodatkowania200; },
       [](TPIT28* p) { return p->PIT28_Ryczalt200; }},
  };
}

// An amount of złoty and grosze.
constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze = 0) {
  // One grosz is 100 raw units of Currency, so a złoty is 10 000 of them. The second argument
  // counts grosze and is not a decimal fraction: Kwota(679, 3) is 679,03 and Kwota(246, 92) is
  // 246,92. A bare 0 passed to SetValue or compared with Value needs no conversion.
  return Zlote(pZlote) + pGrosze * 100;
}

// Types one amount at one rate, calculates, and follows it through the return: revenue total,
// rounded base, tax of the rate, and then the sums over all rates, which must equal the figures of
// that single rate.
TEST(PIT28Ryczalt, OneRevenueAtEachRateIsTaxedAtThatRate) {
  struct TPrzypadek {
    // The base in whole złoty, which is also the expected sum of the bases, since just one rate
    // has revenue.
    Currency podstawa;
    Currency ryczalt;
  };
  // Revenue 12 345,67 zł at each rate: the base is 12 346 zł (art. 12 ust. 1,
  // the base rounded to whole złoty) and the tax that rate of it.
  const TPrzypadek przypadki[] = {
      {Zlote(12346), Kwota(246, 92)},   // 12 346 × 2 %   = 246,92
      {Zlote(12346), Kwota(370, 38)},   // 12 346 × 3 %   = 370,38
      {Zlote(12346), Kwota(679, 3)},    // 12 346 × 5,5 % = 679,03
      {Zlote(12346), Kwota(1049, 41)},  // 12 346 × 8,5 % = 1 049,41
      {Zlote(12346), Kwota(1234, 60)},  // 12 346 × 10 %  = 1 234,60
      {Zlote(12346), Kwota(1543, 25)},  // 12 346 × 12,5 % = 1 543,25
      {Zlote(12346), Kwota(2098, 82)},  // 12 346 × 17 %  = 2 098,82
      {Zlote(12346), Kwota(2469, 20)},  // 12 346 × 20 %  = 2 469,20
  };
  // Same order as the figures above: entry 0 is 2 % and entry 7 is 20 %.
  const std::vector<TStawkaTestu> stawki = StawkiTestu();
  for (std::size_t i = 0; i < stawki.size(); ++i) {
    SCOPED_TRACE(stawki[i].nazwa);
    // A new return for each rate keeps the revenue typed for the previous one out of the totals.
    ZeznaniePIT28 z;
    TPIT28A* a = z.DodajPIT28A();
    // ASSERT and not EXPECT, because the next step dereferences the annex; a null pointer has to
    // end the test here.
    ASSERT_NE(a, nullptr);
    stawki[i].przychod_a(a)->SetValue(Kwota(12345, 67));
    // Computed fields are read after this call; typing a value into the annex is just the input.
    z.Licz();
    TPIT28* p = z.pit;
    // Revenue totals keep their grosze. Rounding to whole złoty comes later, at the base, so 12
    // 345,67 appears here and 12 346 two lines below.
    EXPECT_EQ(stawki[i].razem(p)->Value(), Kwota(12345, 67));
    EXPECT_EQ(p->PIT28_RazemOgolemPrzychody->Value(), Kwota(12345, 67));
    EXPECT_EQ(stawki[i].podstawa(p)->Value(), przypadki[i].podstawa);
    EXPECT_EQ(stawki[i].ryczalt(p)->Value(), przypadki[i].ryczalt);
    // The sum after deductions is built from the rounded bases: 12 346 and not 12 345,67.
    EXPECT_EQ(p->PIT28_PrzychodPoOdliczeniachLacznie->Value(), przypadki[i].podstawa);
    EXPECT_EQ(p->PIT28_Ryczalt->Value(), przypadki[i].ryczalt);
    // With no foreign tax to credit, the amount due equals the lump sum.
    EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), przypadki[i].ryczalt);
    // The other rates have no revenue, so no base and no tax.
    for (std::size_t j = 0; j < stawki.size(); ++j) {
      if (j == i) continue;
      // Empty is a different state from a zero value. A rate without revenue must leave its fields
      // blank, whereas revenue that rounds or is deducted down to nothing is checked through Value
      // as 0.
      EXPECT_TRUE(stawki[j].podstawa(p)->Empty()) << stawki[j].nazwa;
      EXPECT_TRUE(stawki[j].ryczalt(p)->Empty()) << stawki[j].nazwa;
    }
  }
}

// Rounding happens twice, half up each time: first the base to złoty, then the tax to grosze,
// worked from the rounded base. The order shows at 5,5 %: 1 236,50 gives a base of 1 237 and a tax
// of 68,04, while taxing 1 236,50 directly would give 68,0075, so 68,01.
TEST(PIT28Ryczalt, TheBaseIsRoundedToZlotyAndTheTaxToGrosze) {
  struct TPrzypadek {
    Currency przychod;
    Currency podstawa;
    Currency ryczalt;
  };
  // The cases sit on the edges: ,50 goes up and ,49 goes down for the base, and 68,035, 1 049,325
  // and 125,125 are exact half grosze for the tax. Each entry belongs to the rate at the same
  // position in StawkiTestu.
  const TPrzypadek przypadki[] = {
      {Kwota(1234, 50), Zlote(1235), Kwota(24, 70)},  // 2 %: 1 235 × 0,02 = 24,70
      {Kwota(1234, 49), Zlote(1234), Kwota(37, 2)},   // 3 %: 1 234 × 0,03 = 37,02
      {Kwota(1236, 50), Zlote(1237), Kwota(68, 4)},   // 5,5 %: 1 237 × 0,055 = 68,035 → 68,04
      {Kwota(12345), Zlote(12345),
       Kwota(1049, 33)},                   // 8,5 %: 12 345 × 0,085 = 1 049,325 → 1 049,33
      {Kwota(0, 49), Zlote(0), Kwota(0)},  // 10 %: 0,49 → 0 zł, tax 0,00
      {Kwota(1001), Zlote(1001), Kwota(125, 13)},  // 12,5 %: 1 001 × 0,125 = 125,125 → 125,13
      {Kwota(1000, 50), Zlote(1001), Kwota(170, 17)},  // 17 %: 1 001 × 0,17 = 170,17
      {Kwota(2, 50), Zlote(3), Kwota(0, 60)},          // 20 %: 3 × 0,2 = 0,60
  };
  const std::vector<TStawkaTestu> stawki = StawkiTestu();
  for (std::size_t i = 0; i < stawki.size(); ++i) {
    SCOPED_TRACE(stawki[i].nazwa);
    ZeznaniePIT28 z;
    TPIT28A* a = z.DodajPIT28A();
    ASSERT_NE(a, nullptr);
    // Unlike the test before, the revenue differs from rate to rate, so that each one can hit a
    // chosen rounding edge.
    stawki[i].przychod_a(a)->SetValue(przypadki[i].przychod);
    z.Licz();
    EXPECT_EQ(stawki[i].podstawa(z.pit)->Value(), przypadki[i].podstawa);
    EXPECT_EQ(stawki[i].ryczalt(z.pit)->Value(), przypadki[i].ryczalt);
  }
}

// A deduction is not tied to a rate. It is split by each rate's share in the total revenue, taken
// off that rate's revenue, and only then is the base rounded and taxed. The second half reuses the
// same return with shares that do not divide evenly.
TEST(PIT28Ryczalt, DeductionsAreSpreadOverTheRatesByTheirShares) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(60000));
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetValue(Zlote(40000));
  // Contributions deducted under art. 11 ust. 1.
  p->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(Zlote(10000));
  z.Licz();
  // The rental total holds the 40 000 alone; the 60 000 of business revenue joins it in the grand
  // total on the next line.
  EXPECT_EQ(p->PIT28_OgolemPrzychodNajem->Value(), Zlote(40000));
  EXPECT_EQ(p->PIT28_RazemOgolemPrzychody->Value(), Zlote(100000));  // 60 000 + 40 000
  EXPECT_EQ(p->PIT28_SkladkiZUS->Value(), Zlote(10000));
  EXPECT_EQ(p->PIT28_PrzychodPoOdliczeniach->Value(), Zlote(90000));  // 100 000 − 10 000
  EXPECT_EQ(p->PIT28_OdliczeniaOgolem->Value(), Zlote(10000));
  // Shares are stored as percentages, so 60.0 means 60 % and not 0.6.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->PIT28_UdzialProcentowyPrzychRazem30->Value()), 60.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->PIT28_UdzialProcentowyPrzychRazem85->Value()), 40.0);
  // No revenue at 5,5 % leaves its share blank, not 0 %.
  EXPECT_TRUE(p->PIT28_UdzialProcentowyPrzychRazem55->Empty());
  EXPECT_EQ(p->PIT28_OdliczenieOd30->Value(), Zlote(6000));            // 10 000 × 60 %
  EXPECT_EQ(p->PIT28_OdliczenieOd85->Value(), Zlote(4000));            // 10 000 × 40 %
  EXPECT_EQ(p->PIT28_PodstawaOpodatkowania30->Value(), Zlote(54000));  // 60 000 − 6 000
  EXPECT_EQ(p->PIT28_PodstawaOpodatkowania85->Value(), Zlote(36000));  // 40 000 − 4 000
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), Zlote(1620));                 // 54 000 × 3 %
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Zlote(3060));                 // 36 000 × 8,5 %
  EXPECT_EQ(p->PIT28_Ryczalt->Value(), Zlote(4680));                   // 1 620 + 3 060
  // Nothing was entered under art. 17, so its tax stays blank and the lump sum is made up of the
  // two ordinary rates.
  EXPECT_TRUE(p->PIT28_RyczaltArt17->Empty());

  // 10 000 at 3 % and 20 000 at 5,5 % with 1 000 deducted: the shares are
  // stored to the hundredth of a percent and the stored share multiplies.
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(10000));
  // The rental entry of the first half must be cleared, since the return is reused; left in place,
  // its 40 000 would change the total of 30 000 and with it both shares.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetEmpty(true);
  a->PIT28A_PrzychDG55->PIT28A_pp1PrzychDG55Polska->SetValue(Zlote(20000));
  p->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(Zlote(1000));
  z.Licz();
  // 10 000 / 30 000 is 33,333… %, stored as 33,33, and 66,666… % is stored as 66,67; together they
  // still make 100 %.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->PIT28_UdzialProcentowyPrzychRazem30->Value()), 33.33);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->PIT28_UdzialProcentowyPrzychRazem55->Value()), 66.67);
  // The rounded share shows here: an exact third of 1 000 would be 333,33, but the stored 33,33 %
  // gives 333,30.
  EXPECT_EQ(p->PIT28_OdliczenieOd30->Value(), Kwota(333, 30));         // 1 000 × 33,33 %
  EXPECT_EQ(p->PIT28_OdliczenieOd55->Value(), Kwota(666, 70));         // 1 000 × 66,67 %
  EXPECT_EQ(p->PIT28_PodstawaOpodatkowania30->Value(), Zlote(9667));   // 9 666,70
  EXPECT_EQ(p->PIT28_PodstawaOpodatkowania55->Value(), Zlote(19333));  // 19 333,30
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), Kwota(290, 1));               // 9 667 × 3 % = 290,01
  // The half grosz goes up: 1 063,315 becomes 1 063,32, and the sum on the next line adds the two
  // taxes already rounded.
  EXPECT_EQ(p->PIT28_Ryczalt55->Value(), Kwota(1063, 32));  // 19 333 × 5,5 % = 1 063,315
  EXPECT_EQ(p->PIT28_Ryczalt->Value(), Kwota(1353, 33));    // 290,01 + 1 063,32
  EXPECT_EQ(p->PIT28_PrzychodPoOdliczeniachLacznie->Value(), Zlote(29000));  // 9 667 + 19 333
}

// The taxpayer splits rental revenue between the 8,5 % and 12,5 % rows of the annex. The check
// reports an 8,5 % part that is too high, and the test tries it exactly at the limit, one grosz
// above, and with an amount that must not count.
TEST(PIT28Ryczalt, RentalAboveTheYearsLimitIsReportedAndTheRestTaxedAt125) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  TPIT28_PrzychNajem85* p34 = p->PIT28_PrzychNajem85;
  const std::string tekst =
      "Suma kwot przychodów z najmu opodatkowanych stawką 8,5% przekracza limit 100000 zł. "
      "Popraw kwoty na załączniku PIT-28/A w odpowiednim(-ich) podpolu(-ach). Od nadwyżki ponad "
      "tę kwotę ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.";
  // Art. 12 ust. 1 pkt 3 lit. a: 8,5 % up to 100 000 zł, 12,5 % above.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetValue(Zlote(100000));
  a->PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska->SetValue(Zlote(20000));
  // Sprawdz is needed where messages are tested. It leaves the computed values up to date as well,
  // so the checks below need no separate Licz.
  z.Sprawdz();
  // Exactly 100 000 is still within the limit; the comparison is strict.
  EXPECT_FALSE(MaBlad(p34, errHigh, tekst));
  EXPECT_EQ(p->PIT28_OgolemPrzychodNajem->Value(), Zlote(120000));  // 100 000 + 20 000
  // The combined 8,5 % revenue keeps Polish and foreign amounts apart, hence the check on the
  // Polish part.
  EXPECT_EQ(p->PIT28_PrzychRazem85->PIT28_pp1PrzychRazem85Polska->Value(), Zlote(100000));
  EXPECT_EQ(p->PIT28_PrzychRazem125->Value(), Zlote(20000));
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Zlote(8500));   // 100 000 × 8,5 %
  EXPECT_EQ(p->PIT28_Ryczalt125->Value(), Zlote(2500));  // 20 000 × 12,5 %
  EXPECT_EQ(p->PIT28_Ryczalt->Value(), Zlote(11000));    // 8 500 + 2 500

  // One grosz more from abroad crosses the limit.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Zagranica->SetValue(Kwota(0, 1));
  z.Sprawdz();
  // The Polish and foreign rental amounts of the annex are added before the comparison: 100 000,00
  // + 0,01 is above 100 000.
  EXPECT_TRUE(MaBlad(p34, errHigh, tekst));
  // The additions of 34c do not count towards the limit.
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Zagranica->SetEmpty(true);
  // Typed on the return's own row and not in the annex. It raises the value of the row to 150 000,
  // yet the limit looks at the annex amounts, which are back at 100 000.
  p34->PIT28_pp2PrzychNajem85->SetValue(Zlote(50000));
  z.Sprawdz();
  EXPECT_FALSE(MaBlad(p34, errHigh, tekst));
  EXPECT_EQ(p34->Value(), Zlote(150000));  // 100 000 + 50 000
}

// The annex holds the whole revenue of the partnership, and the taxpayer's share is applied annex
// by annex before adding: 50 % × 80 000 = 40 000 and 25 % × 40 000 = 10 000. Adding first would
// leave no single percentage to apply.
TEST(PIT28Ryczalt, PartnershipSharesOfTwoAnnexesAddUp) {
  ZeznaniePIT28 z;
  TPIT28B* b1 = z.DodajPIT28B();
  TPIT28B* b2 = z.DodajPIT28B();
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  auto* s1 = b1->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  auto* s2 = b2->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  // The share is typed as a percentage, so 50 means one half.
  s1->PIT28B_Udzial->SetValue(50);
  s1->PIT28B_Przych85->PIT28B_pp1Przych85Polska->SetValue(Zlote(80000));
  s2->PIT28B_Udzial->SetValue(25);
  s2->PIT28B_Przych85->PIT28B_pp1Przych85Polska->SetValue(Zlote(40000));
  s2->PIT28B_Przych85->PIT28B_pp1Przych85Zagranica->SetValue(Zlote(8000));
  z.Licz();
  TPIT28* p = z.pit;
  TPIT28_PrzychSP85* p29 = p->PIT28_PrzychSP85;
  EXPECT_EQ(p29->PIT28_pp1PrzychSP85Polska->Value(), Zlote(50000));    // 40 000 + 10 000
  // The foreign part is summed on its own, and only the second annex has any.
  EXPECT_EQ(p29->PIT28_pp1PrzychSP85Zagranica->Value(), Zlote(2000));  // 25 % × 8 000
  EXPECT_EQ(p29->Value(), Zlote(52000));
  EXPECT_EQ(p->PIT28_OgolemPrzychodSP->Value(), Zlote(52000));
  // Partnership revenue has its own total and must not show up as the taxpayer's own business
  // revenue; both would feed the grand total and count it twice.
  EXPECT_TRUE(p->PIT28_OgolemPrzychodDG->Empty());
  EXPECT_EQ(p->PIT28_RazemOgolemPrzychody->Value(), Zlote(52000));
  EXPECT_EQ(p->PIT28_PodstawaOpodatkowania85->Value(), Zlote(52000));
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Zlote(4420));  // 52 000 × 8,5 %
}

// The same two annexes as before, but the second is disabled after being filled in. Its figures
// remain typed and must still be left out of the sums.
TEST(PIT28Ryczalt, ASwitchedOffPartnershipAnnexBringsNothing) {
  ZeznaniePIT28 z;
  TPIT28B* b1 = z.DodajPIT28B();
  TPIT28B* b2 = z.DodajPIT28B();
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  auto* s1 = b1->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  auto* s2 = b2->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  s1->PIT28B_Udzial->SetValue(50);
  s1->PIT28B_Przych85->PIT28B_pp1Przych85Polska->SetValue(Zlote(80000));
  s2->PIT28B_Udzial->SetValue(25);
  s2->PIT28B_Przych85->PIT28B_pp1Przych85Polska->SetValue(Zlote(40000));
  // Were the annex still counted, the row would show 50 000, with 25 % × 40 000 = 10 000 added to
  // the 40 000.
  b2->SetEnabled(false);
  z.Licz();
  EXPECT_EQ(z.pit->PIT28_PrzychSP85->Value(), Zlote(40000));  // 50 % × 80 000
  EXPECT_EQ(z.pit->PIT28_Ryczalt85->Value(), Zlote(3400));    // 40 000 × 8,5 %
}

// The typed loss (pp2) stays as entered, and the calculation writes the usable part (pp1), the
// lower of the loss and the revenue of the same source. Only the usable part enters the
// deductions.
TEST(PIT28Ryczalt, ALossOfEarlierYearsIsCappedAtItsSourcesRevenue) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  TPIT28_StratyZLatUbieglych* p73 = p->PIT28_StratyZLatUbieglych;
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(10000));
  a->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetValue(Zlote(30000));
  // 15 000 against 10 000 of business revenue: 5 000 cannot be used, even though the rental
  // revenue would have room for it.
  p73->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zlote(15000));
  z.Sprawdz();
  // Art. 11 ust. 2: the business loss goes only against business revenue.
  EXPECT_EQ(p73->PIT28_pp1StratyZLatUbieglychDG->Value(), Zlote(10000));
  EXPECT_EQ(p73->Value(), Zlote(10000));
  // The message hangs on the typed field and quotes the amount as typed, not the corrected one.
  // Thousands are separated by a no-break space; the escape takes exactly four hex digits, so the
  // zeros after it are ordinary text.
  EXPECT_TRUE(MaBlad(p73->PIT28_pp2StratyZLatUbieglychDG, errInfo,
                     "Kwotę strat z lat ubiegłych z działalności gospodarczej (tj. kwotę "
                     "15\u00A0000,00 zł) skorygowano do wysokości przychodu z tego źródła."));
  EXPECT_EQ(p->PIT28_OdliczeniaOgolem->Value(), Zlote(10000));
  EXPECT_EQ(p->PIT28_PrzychodPoOdliczeniach->Value(), Zlote(30000));  // 40 000 − 10 000
  // The deduction follows the shares, not the source: 25 % and 75 %.
  EXPECT_EQ(p->PIT28_OdliczenieOd30->Value(), Zlote(2500));  // 10 000 × 25 %
  // Most of the business loss thus lowers the rental base, because the split looks at revenue per
  // rate: 30 000 of 40 000 is 75 %.
  EXPECT_EQ(p->PIT28_OdliczenieOd85->Value(), Zlote(7500));  // 10 000 × 75 %
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), Kwota(225));        // 7 500 × 3 %
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Kwota(1912, 50));   // 22 500 × 8,5 %
  EXPECT_EQ(p->PIT28_Ryczalt->Value(), Kwota(2137, 50));     // 225 + 1 912,50

  // A rental loss is capped by the rental revenue.
  p73->PIT28_pp2StratyZLatUbieglychDG->SetEmpty(true);
  // 31 000 against 30 000 of rental revenue, so the 10 000 of business revenue must not absorb the
  // extra 1 000.
  p73->PIT28_pp2StratyZLatUbieglychNajem->SetValue(Zlote(31000));
  z.Sprawdz();
  EXPECT_EQ(p73->PIT28_pp1StratyZLatUbieglychNajem->Value(), Zlote(30000));
  // Clearing the typed business loss blanks the computed part too, with no old 10 000 left behind.
  EXPECT_TRUE(p73->PIT28_pp1StratyZLatUbieglychDG->Empty());
  EXPECT_EQ(p73->Value(), Zlote(30000));
  // A loss within its source's revenue is taken whole, with no message.
  p73->PIT28_pp2StratyZLatUbieglychNajem->SetValue(Zlote(2000));
  z.Sprawdz();
  EXPECT_EQ(p73->Value(), Zlote(2000));
  EXPECT_TRUE(BledyWagi(p73->PIT28_pp2StratyZLatUbieglychNajem, errInfo).empty());
}

// Losses come off first, and contributions may use what is left. Both inputs lie within the
// revenue of 5 000 taken singly, but together they make 7 000; the excess is cut from the
// contributions.
TEST(PIT28Ryczalt, ContributionsAreCappedAtTheRevenueLeftAfterLosses) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(5000));
  p->PIT28_StratyZLatUbieglych->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zlote(2000));
  p->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(Zlote(5000));
  z.Sprawdz();
  EXPECT_EQ(p->PIT28_SkladkiZUS->Value(), Zlote(3000));  // 5 000 − 2 000
  EXPECT_TRUE(
      MaBlad(p->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, errInfo,
             Z("Skorygowano kwotę składek na ubezpieczenia społeczne (tj. kwotę 5\u00A0000,00 "
               "zł) do wysokości sumy przychodów pomniejszonych o kwotę z poz. %s.",
               p->PIT28_StratyZLatUbieglych->NumerPola())));
  // Deductions can bring the revenue down to zero but not below it: 5 000 − 2 000 − 3 000 = 0, and
  // the tax is then 0 as well.
  EXPECT_EQ(p->PIT28_PrzychodPoOdliczeniach->Value(), 0);
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), 0);
}

// Revenue under art. 17 has its own base and tax, apart from the ordinary rates, and meets them
// only in the final lump sum. The 17 % case is the one where the 75 % ceiling decides.
TEST(PIT28Ryczalt, Art17RevenueIsTaxedAtFiveTimesTheRateButNotAbove75Percent) {
  struct TPrzypadek {
    const char* nazwa;
    // Picks the art. 17 field of the annex for the rate, looked up once the annex exists.
    std::function<TPFKwotowe*(TPIT28A*)> wpis;
    Currency ryczalt;
  };
  // Art. 17 ust. 1a: five times the rate, at most 75 % of the revenue.
  const TPrzypadek przypadki[] = {
      {"8,5%", [](TPIT28A* a) { return a->PIT28A_Przych85art17->PIT28A_ppPrzych85art17DGPolska; },
       Zlote(42500)},  // 100 000 × 42,5 % = 42 500 < 75 000
      {"17%", [](TPIT28A* a) { return a->PIT28A_Przych170art17->PIT28A_ppPrzych170art17Polska; },
       Zlote(75000)},  // 100 000 × 85 % = 85 000, capped at 75 000
      {"2,0%", [](TPIT28A* a) { return a->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Polska; },
       Zlote(10000)},  // 100 000 × 10 % = 10 000
  };
  for (const TPrzypadek& przypadek : przypadki) {
    SCOPED_TRACE(przypadek.nazwa);
    ZeznaniePIT28 z;
    TPIT28A* a = z.DodajPIT28A();
    ASSERT_NE(a, nullptr);
    przypadek.wpis(a)->SetValue(Zlote(100000));
    z.Licz();
    TPIT28* p = z.pit;
    // Art. 17 revenue must stay out of the ordinary total; otherwise it would also be taxed at the
    // normal rate.
    EXPECT_TRUE(p->PIT28_RazemOgolemPrzychody->Empty());
    EXPECT_EQ(p->PIT28_Art17PrzychodyOgolem->Value(), Zlote(100000));
    EXPECT_EQ(p->PIT28_PodstawaOpodatkowaniaArt17->Value(), Zlote(100000));
    EXPECT_EQ(p->PIT28_RyczaltArt17->Value(), przypadek.ryczalt);
    // With no ordinary revenue, the whole lump sum is the art. 17 tax.
    EXPECT_EQ(p->PIT28_Ryczalt->Value(), przypadek.ryczalt);
  }
}

// The credit is worked out rate by rate as the lower of the tax paid abroad and the part of that
// rate's tax that falls on foreign revenue. One return is changed step by step, so each stage
// builds on the values typed before it.
TEST(PIT28Ryczalt, ForeignTaxIsCreditedUpToTheTaxOnTheForeignRevenue) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  a->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Polska->SetValue(Zlote(30000));
  a->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Zagranica->SetValue(Zlote(20000));
  TPIT28_PodatekZaplaconyZaGranica* p112 = p->PIT28_PodatekZaplaconyZaGranica;
  TPFKwotowe* p112d = p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych85;
  p112d->SetValue(Zlote(1000));
  z.Licz();
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Zlote(4250));  // 50 000 × 8,5 %
  // The limit is 20 000 × 4 250 / 50 000 = 1 700; 1 000 is below it.
  EXPECT_EQ(p112->Value(), Zlote(1000));
  EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), Zlote(3250));  // 4 250 − 1 000
  // Now above the limit of 1 700, so the credit stops there and the remaining 300 is lost.
  p112d->SetValue(Zlote(2000));
  z.Licz();
  EXPECT_EQ(p112->Value(), Zlote(1700));
  EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), Zlote(2550));  // 4 250 − 1 700

  // Foreign tax at a rate without foreign revenue gives no credit, and the
  // full check says so.
  TPFKwotowe* p112b = p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych30;
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(10000));
  // The 3 % rate has tax of its own by now, but no foreign revenue, so its limit is 0 and the 100
  // must not be credited.
  p112b->SetValue(Zlote(100));
  z.Sprawdz();
  // Unchanged from the previous stage: the rejected 100 adds nothing.
  EXPECT_EQ(p112->Value(), Zlote(1700));
  EXPECT_TRUE(MaBlad(p112b, errMid,
                     "Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo podania kwoty "
                     "podatku (od przychodów objętych ryczałtem według stawki 3,0%)."));
  // Exempt foreign revenue counts as foreign revenue.
  a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Zagranica->SetValue(Zlote(10000));
  z.Licz();
  // 3 %: 20 000 × 3 % = 600, limit 10 000 × 600 / 20 000 = 300; 100 credited.
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), Zlote(600));
  EXPECT_EQ(p112->Value(), Zlote(1800));  // 1 700 + 100

  // Each credit stops at its own rate's limit.
  p112d->SetValue(Zlote(5000));
  // Both entries are now far above their limits, 1 700 and 300. What one rate cannot use is not
  // passed to the other.
  p112b->SetValue(Zlote(5000));
  p->PIT28_DoliczeniaDoRyczaltu->SetValue(0);
  z.Sprawdz();
  // 1 700 + 300 = 2 000 stays within 4 850 (4 250 + 600).
  EXPECT_EQ(p112->Value(), Zlote(2000));
  // 4 850 − 2 000 = 2 850; the zero typed among the additions leaves the tax unchanged.
  EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), Zlote(2850));
}

// Deductions lower the tax of a rate and the credit limit with it. The same 1 500 paid abroad is
// tried against a tax of 500 and then against a tax of 0.
TEST(PIT28Ryczalt, ForeignTaxNeverExceedsTheTaxOfItsRate) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  a->PIT28A_PrzychDG100->PIT28A_pp1PrzychDG100Zagranica->SetValue(Zlote(10000));
  TPIT28_PodatekZaplaconyZaGranica* p112 = p->PIT28_PodatekZaplaconyZaGranica;
  p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych100->SetValue(Zlote(1500));
  // Losses take half of the revenue: tax 5 000 × 10 % = 500, and the limit
  // of the rate (all its revenue foreign) is the whole tax.
  p->PIT28_StratyZLatUbieglych->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zlote(5000));
  z.Sprawdz();
  EXPECT_EQ(p->PIT28_Ryczalt100->Value(), Zlote(500));
  EXPECT_EQ(p112->Value(), Zlote(500));
  // The credit equals the tax, so nothing is due; the 1 000 paid abroad above it does not turn
  // into a refund.
  EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), 0);
  // All revenue taken by deductions: the tax and the credit are 0,00.
  p->PIT28_StratyZLatUbieglych->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zlote(10000));
  z.Licz();
  EXPECT_EQ(p->PIT28_Ryczalt100->Value(), 0);
  // A tax paid abroad was typed and there is foreign revenue, so the credit must show 0,00 and not
  // a blank field.
  EXPECT_FALSE(p112->Empty());
  EXPECT_EQ(p112->Value(), 0);
}

// The cap of 112 at the sum of 110 and 111 and its message stand for typed
// values only: computed, each rate's credit already stops at the tax of
// that rate, so the credits of all rates never pass the lump sum of 110.
// All revenue foreign at two rates and more tax paid abroad than either
// rate's tax: 112 reaches 110 exactly, with no correction to report.
//   8,5 %: 40 000 × 8,5 %                  = 3 400 (limit all of it)
//   3 %:   10 000 × 3 %                    =   300 (limit all of it)
//   110 = 3 400 + 300                      = 3 700
//   112 = 3 400 + 300 (9 000 and 800 paid) = 3 700, 113 = 3 700 − 3 700 = 0
TEST(PIT28Ryczalt, TheCreditsOfAllRatesNeverPassTheLumpSumSoTheCapNeedsNoWord) {
  ZeznaniePIT28 z;
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  TPIT28* p = z.pit;
  a->PIT28A_PrzychDG85->PIT28A_pp1PrzychDG85Zagranica->SetValue(Zlote(40000));
  a->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Zagranica->SetValue(Zlote(10000));
  TPIT28_PodatekZaplaconyZaGranica* p112 = p->PIT28_PodatekZaplaconyZaGranica;
  TPFKwotowe* p112d = p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych85;
  TPFKwotowe* p112b = p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych30;
  // 9 000 is above the 3 400 of its rate, and 800 below is above the 300 of its own, so both
  // entries are cut.
  p112d->SetValue(Zlote(9000));
  p112b->SetValue(Zlote(800));
  z.Sprawdz();
  EXPECT_EQ(p->PIT28_Ryczalt85->Value(), Zlote(3400));
  EXPECT_EQ(p->PIT28_Ryczalt30->Value(), Zlote(300));
  EXPECT_EQ(p->PIT28_Ryczalt->Value(), Zlote(3700));
  EXPECT_EQ(p112->Value(), Zlote(3700));
  EXPECT_EQ(p->PIT28_RyczaltOdPrzychodowEwidencjonowanych->Value(), 0);
  // The cut to the rate's limit is silent: neither typed entry may carry an information message,
  // although both were lowered.
  for (TPFKwotowe* entry : {p112d, p112b})
    EXPECT_TRUE(BledyWagi(entry, errInfo).empty()) << entry->NumerPola();
}

// These rows of the return are filled from the annexes. An amount forced into one without a source
// brings a message, whose wording depends on whether the annex is missing or merely not filled in,
// and which names the annex that feeds that row.
TEST(PIT28Ryczalt, AnnexFedRowsTellWhichAnnexToFillIn) {
  ZeznaniePIT28 z;
  TPIT28* p = z.pit;
  TPFKwotowe* p27a = p->PIT28_PrzychSP30->PIT28_pp1PrzychSP30Polska;
  p27a->SetValue(Zlote(1));
  // The lock keeps the typed amount from being replaced by the calculation; the value is checked
  // again after Sprawdz, since the message depends on it being there.
  p27a->SetCalcLockByUser(true);
  z.Sprawdz();
  EXPECT_EQ(p27a->Value(), Zlote(1));
  EXPECT_TRUE(MaBlad(p27a, errHigh,
                     Z("Nie załączono załącznika(-ów) PIT-28/B. Do poz. %s zostanie przeniesiona "
                       "kwota z załącznika(-ów) PIT-28/B - proszę załączyć PIT-28/B i wypełnić "
                       "na nim odpowiednie pozycje.",
                       p27a->NumerPola())));
  // The annex is attached but left blank on purpose, so the message changes from attaching
  // PIT-28/B to filling it in.
  ASSERT_NE(z.DodajPIT28B(), nullptr);
  z.Sprawdz();
  EXPECT_TRUE(MaBlad(p27a, errHigh,
                     Z("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                       "PIT-28/B. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                       "PIT-28/B.",
                       p27a->NumerPola())));
  // The rental art. 17 rows have no PIT-28/B source.
  TPFKwotowe* p51c = p->PIT28_Przych85art17->PIT28_ppPrzych85art17NajemPolska;
  p51c->SetValue(Zlote(2));
  p51c->SetCalcLockByUser(true);
  z.Sprawdz();
  // A PIT-28/B is attached by this point, yet the message asks for a PIT-28/A: what counts is the
  // annex that feeds this row, not whether the return has an annex of some kind.
  EXPECT_TRUE(MaBlad(p51c, errHigh,
                     Z("Nie załączono załącznika(-ów) PIT-28/A. Do poz. %s zostanie przeniesiona "
                       "kwota z załącznika(-ów) PIT-28/A - proszę załączyć PIT-28/A i wypełnić "
                       "na nim odpowiednie pozycje.",
                       p51c->NumerPola())));
}

}  // namespace
}  // namespace calc::test::ryczalt
