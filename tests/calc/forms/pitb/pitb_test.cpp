// The PIT/B annex: the sums of its activity and partnership blocks, the
// taxpayer's share of a partnership, the totals carried by the first PIT/B
// of a person's list, the count of annexes, the checks of its blocks, and a
// joint PIT-36 whose spouses share a partnership and take their business
// figures from their PIT/B and, under the art. 44 ust. 7a exemption, from
// the PIT/Z.
#include "calc/forms/pitb/pitb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitz/pitz.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pitb {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;

// A set of the settlement kind with the taxpayer's PIT-36.
struct ZeznanieZPITB {
  // Marks the return as a PIT-36 before any annex is added and calculates once, so the tests start
  // from a settled form. The same return holds the annex lists of both persons, which is why a
  // joint settlement also works through the taxpayer's pit.
  explicit ZeznanieZPITB(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
  }
  ::calc::TPITB* DodajPITB(TKogoDane pKogo = kdPod) const {
    // The cast is unchecked and rests on AddPITB creating a TPITB. EXPECT is used because the
    // ASSERT macros return without a value and don't compile in a function that returns a pointer;
    // after a failure the caller gets the null.
    auto* pitb = static_cast<::calc::TPITB*>(pit->VaxoB->VaxoBOsoby(pKogo)->AddPITB());
    EXPECT_NE(pitb, nullptr);
    return pitb;
  }
  // The list keeps a person's annexes in the order they were added, and its item 0 is the annex
  // that carries the totals.
  TPIT36_VaxoB* Lista(TKogoDane pKogo = kdPod) const { return pit->VaxoB->VaxoBOsoby(pKogo); }
  // Licz calculates and reports wrong entries, such as a bad NIP; messages about missing data come
  // only with Sprawdz, which calculates too.
  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(); }

  Zestaw zestaw;
  // Points into the tree held by zestaw, so it is valid only as long as this object lives.
  TPITSkala* pit = nullptr;
};

// Blocks are counted from 1, unlike the items of the annex list, which are counted from 0.
TPITB_DaneDotyczaceDzialalnosciGospodarczej* DG(::calc::TPITB* pPITB, int pBlok = 1) {
  return pPITB->Dzialalnosc(pBlok);
}
TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* SP(::calc::TPITB* pPITB, int pBlok = 1) {
  return pPITB->Spolka(pBlok);
}
// Every annex has this block, but the form fills it only on the first annex of a person's list.
TPITB_LaczneKwoty* Razem(::calc::TPITB* pPITB) { return pPITB->PITB_LaczneKwoty; }

// An activity's domestic revenue and costs; an empty optional leaves the
// position empty.
void Dzialalnosc(::calc::TPITB* pPITB, int pBlok, std::optional<Currency> pPrzychod,
                 std::optional<Currency> pKoszty) {
  // The test is for a given value, not for a value other than zero: a typed 0,00 counts as an
  // answer in the checks, while an empty position may be reported as missing.
  if (pPrzychod) DG(pPITB, pBlok)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(*pPrzychod);
  if (pKoszty) DG(pPITB, pBlok)->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(*pKoszty);
}

// A partnership's domestic revenue and costs and the taxpayer's share.
void Spolka(::calc::TPITB* pPITB, int pBlok, long double pUdzial, Currency pPrzychod,
            Currency pKoszty) {
  // The share is in per cent, so 50 means a half. A long double carries the nine decimal places
  // the tests use.
  SP(pPITB, pBlok)->PITB_Udzial->SetValue(pUdzial);
  // The amounts are those of the whole partnership; the form derives the taxpayer's part from them
  // and the share.
  SP(pPITB, pBlok)->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(pPrzychod);
  SP(pPITB, pBlok)->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(pKoszty);
}

// ---------------------------------------------------------------------------
// Sums, shares and totals

TEST(PITB, AnActivitysIncomeAndLossAreItsRevenueLessItsCosts) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  // Domestic 500,00 and foreign 250,50 revenue; domestic costs 900,00.
  Dzialalnosc(b, 1, Zlote(500), Zlote(900));
  // Currency counts ten-thousandths of a złoty, so 5000 added to Zlote(250) makes 250,50.
  DG(b)->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(250) + 5000);
  // The second activity only has costs: a loss.
  Dzialalnosc(b, 2, kPusta, Zlote(100));
  z.Licz();
  EXPECT_EQ(Kwota(DG(b)->PITB_PrzychDG), Zlote(750) + 5000);     // 500,00 + 250,50
  EXPECT_EQ(Kwota(DG(b)->PITB_KosztyDG), Zlote(900));            // 900,00 + nothing
  // Within a block a loss is a negative income, whereas the totals below split it: the income
  // stays empty and the loss is shown as a positive 249,50.
  EXPECT_EQ(Kwota(DG(b)->PITB_DochodDG), -(Zlote(149) + 5000));  // 750,50 − 900,00
  EXPECT_EQ(Kwota(DG(b, 2)->PITB_DochodDG), -Zlote(100));        // 0 − 100,00
  // An untouched block gives an empty income and not 0,00, so it can be told apart from one whose
  // revenue equals its costs.
  EXPECT_EQ(Kwota(SP(b)->PITB_DochodSP), kPusta);                // nothing given
  // Totals: revenue 750,50; costs 900,00 + 100,00 = 1 000,00; loss 249,50.
  EXPECT_EQ(Kwota(Razem(b)->PITB_LacznyPrzych), Zlote(750) + 5000);
  // The costs of the second block count although it has no revenue.
  EXPECT_EQ(Kwota(Razem(b)->PITB_LaczneKoszty), Zlote(1000));
  EXPECT_EQ(Kwota(Razem(b)->PITB_LacznyDochod), kPusta);
  EXPECT_EQ(Kwota(Razem(b)->PITB_LacznaStrata), Zlote(249) + 5000);
}

TEST(PITB, TheTotalIncomeAndLossAgainstTheCosts) {
  struct Wiersz {
    // An empty optional means an empty position both in the input and in the result, so the table
    // can tell 0,00 from nothing.
    std::optional<Currency> przychod, koszty;
    std::optional<Currency> dochod, strata;
  };
  const Wiersz wiersze[] = {
      {Zlote(500), Zlote(800), kPusta, Zlote(300)},  // 800 − 500
      {Zlote(800), Zlote(500), Zlote(300), kPusta},  // 800 − 500
      {Zlote(700), Zlote(700), Zlote(0), Zlote(0)},  // equal: 0,00 in both
      {Zlote(400), kPusta, Zlote(400), kPusta},      // revenue without costs
      {kPusta, Zlote(400), kPusta, Zlote(400)},      // costs without revenue
      {kPusta, kPusta, kPusta, kPusta},              // nothing
  };
  for (const Wiersz& w : wiersze) {
    // The −1 marks an empty amount in the trace, as no row uses a negative one.
    SCOPED_TRACE(w.przychod.value_or(-1));
    SCOPED_TRACE(w.koszty.value_or(-1));
    // Each row needs a new return: Dzialalnosc skips empty amounts, so on a shared one the figures
    // of the row before would remain.
    ZeznanieZPITB z;
    ::calc::TPITB* b = z.DodajPITB();
    Dzialalnosc(b, 1, w.przychod, w.koszty);
    z.Licz();
    EXPECT_EQ(Kwota(Razem(b)->PITB_LacznyDochod), w.dochod);
    EXPECT_EQ(Kwota(Razem(b)->PITB_LacznaStrata), w.strata);
  }
}

TEST(PITB, TheTaxpayersShareOfAPartnership) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  // The share has nine decimal places, so the products don't come out in whole grosze and the
  // rounding of each position shows.
  Spolka(b, 1, 33.333333333L, Zlote(1000), Zlote(600));
  SP(b)->PITB_PrzychSP->PITB_ppZagrPrzychSP->SetValue(Zlote(300));
  z.Licz();
  TPITB_PrzychPodatnika* przychod = SP(b)->PITB_PrzychPodatnika;
  TPITB_KosztyPodatnika* koszty = SP(b)->PITB_KosztyPodatnika;
  // 33,333333333 % of 1 000,00 = 333,33333333 → 333,33
  EXPECT_EQ(Kwota(przychod->PITB_ppKrajPrzychPodatnika), Zlote(333) + 3300);
  // of 300,00 = 99,999999999 → 100,00
  EXPECT_EQ(Kwota(przychod->PITB_ppZagrPrzychPodatnika), Zlote(100));
  // of 600,00 = 199,9999999998 → 200,00; no foreign costs: empty
  EXPECT_EQ(Kwota(koszty->PITB_ppKrajKosztyPodatnika), Zlote(200));
  EXPECT_EQ(Kwota(koszty->PITB_ppZagrKosztyPodatnika), kPusta);
  EXPECT_EQ(Kwota(przychod), Zlote(433) + 3300);                     // 333,33 + 100,00
  // The partnership's own income, before the share is applied; the taxpayer's income on the next
  // line comes from the already rounded parts.
  EXPECT_EQ(Kwota(SP(b)->PITB_DochodSP), Zlote(700));                // 1 300,00 − 600,00
  EXPECT_EQ(Kwota(SP(b)->PITB_DochodPodatnika), Zlote(233) + 3300);  // 433,33 − 200,00
  // No share: the taxpayer's amounts stay empty.
  SP(b)->PITB_Udzial->SetEmpty(true);
  // The results from the former share must be cleared by this calculation, not left standing from
  // the last one.
  z.Licz();
  EXPECT_EQ(Kwota(przychod->PITB_ppKrajPrzychPodatnika), kPusta);
  EXPECT_EQ(Kwota(SP(b)->PITB_DochodPodatnika), kPusta);
}

TEST(PITB, IgnoringTheShareLeavesOnlyWhatTheUserTyped) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  Spolka(b, 1, 50, Zlote(1000), Zlote(400));
  z.Licz();
  TPITB_PrzychPodatnika* przychod = SP(b)->PITB_PrzychPodatnika;
  TPITB_KosztyPodatnika* koszty = SP(b)->PITB_KosztyPodatnika;
  EXPECT_EQ(Kwota(przychod->PITB_ppKrajPrzychPodatnika), Zlote(500));  // 50 % of 1 000,00
  // While the share is in use, the taxpayer's amount is a result and not an input.
  EXPECT_TRUE(przychod->PITB_ppKrajPrzychPodatnika->IsResultField());

  // Revenue and costs have a flag each, so both must be set to type both amounts by hand.
  przychod->PITB_ppIgnorujUdzialProcentPrzych->SetValue(true);
  koszty->PITB_ppIgnorujUdzialProcentKoszty->SetValue(true);
  // Typed over the computed 200,00 (50 % of 400,00), after the flag is set; the next calculation
  // has to keep it.
  koszty->PITB_ppKrajKosztyPodatnika->SetValue(Zlote(123));
  z.Licz();
  // The computed revenue is gone, the typed cost stays, both are input.
  EXPECT_EQ(Kwota(przychod->PITB_ppKrajPrzychPodatnika), kPusta);
  EXPECT_FALSE(przychod->PITB_ppKrajPrzychPodatnika->IsResultField());
  EXPECT_EQ(Kwota(koszty->PITB_ppKrajKosztyPodatnika), Zlote(123));
  z.Sprawdz();
  // The message compares two positions: the partnership has revenue, but the taxpayer's part, now
  // typed by hand, is empty. The cost has its typed 123,00 and so no message.
  EXPECT_EQ(Bledy(przychod->PITB_ppKrajPrzychPodatnika),
            (TBledy{{errLow, "Podano przychód spółki w poz. " +
                                 SP(b)->PITB_PrzychSP->PITB_ppKrajPrzychSP->NumerPola() +
                                 " a nie podano przychodu przypadającego na podatnika w poz. " +
                                 przychod->PITB_ppKrajPrzychPodatnika->NumerPola() +
                                 ". Jeśli przychodu nie było, wpisz 0,00."}}));
  EXPECT_EQ(koszty->PITB_ppKrajKosztyPodatnika->ErrorCount(), 0);
}

TEST(PITB, OnlyTheFirstAnnexOfTheListCarriesTheTotals) {
  ZeznanieZPITB z;
  ::calc::TPITB* b1 = z.DodajPITB();
  ::calc::TPITB* b2 = z.DodajPITB();
  ::calc::TPITB* b3 = z.DodajPITB();
  // The three annexes use blocks 1, 2 and 3 in turn, so the totals have to gather every block of
  // every annex and not just the first ones.
  Dzialalnosc(b1, 1, Zlote(1000), Zlote(100));
  Dzialalnosc(b2, 2, Zlote(2000), kPusta);
  Spolka(b3, 3, 25, Zlote(4000), Zlote(800));
  z.Licz();
  TPITB_LacznyPrzych* przychod1 = Razem(b1)->PITB_LacznyPrzych;
  // 1 000 + 2 000 + 25 % of 4 000 = 1 000 + 2 000 + 1 000 = 4 000
  EXPECT_EQ(Kwota(przychod1->PITB_ppKrajLacznyPrzych), Zlote(4000));
  // 100 + 25 % of 800 = 100 + 200 = 300
  EXPECT_EQ(Kwota(Razem(b1)->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty), Zlote(300));
  EXPECT_EQ(Kwota(Razem(b1)->PITB_LacznyDochod), Zlote(3700));  // 4 000 − 300
  // No annex gives foreign revenue, so its total stays empty rather than 0,00.
  EXPECT_EQ(Kwota(przychod1->PITB_ppZagrLacznyPrzych), kPusta);
  EXPECT_EQ(Kwota(Razem(b2)->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych), kPusta);
  EXPECT_EQ(Kwota(Razem(b3)->PITB_LacznyPrzych), kPusta);
  // Every annex states the count of the person's annexes.
  EXPECT_EQ(b2->PITB_LacznaLiczbaPITB->Value(), 3);

  // A total typed on a later annex is a position of the first one only.
  TPITB_ppKrajLacznyPrzych* wpisany = Razem(b2)->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych;
  wpisany->SetValue(Zlote(5));
  z.Licz();
  // Calculation alone reports this, without the full check.
  EXPECT_EQ(Bledy(wpisany), (TBledy{{errLow, "Poz. " + wpisany->NumerPola() +
                                                 " wypełnia się tylko na pierwszym PIT/B."}}));
  // Clears the typed 5,00 first, as b2 is about to become the first annex and will show its own
  // computed totals.
  wpisany->SetEmpty(true);

  // Without the first annex the second one sums the other two: 2 000 + 1 000.
  ASSERT_TRUE(z.Lista()->RemoveItem(0));
  // The second annex takes over the totals only at a new calculation. From here on only b2 and b3
  // are read.
  z.Licz();
  EXPECT_EQ(Kwota(Razem(b2)->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych), Zlote(3000));
  // The costs come from the partnership on b3 alone: 25 % of 800 = 200.
  EXPECT_EQ(Kwota(Razem(b2)->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty), Zlote(200));
  EXPECT_EQ(b3->PITB_LacznaLiczbaPITB->Value(), 2);
}

// ---------------------------------------------------------------------------
// Checks

TEST(PITB, TheShareAndTheIdentifiersOfAPartnership) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  TPITB_Udzial* udzial = SP(b)->PITB_Udzial;
  // With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the first nine digits sum to 118, and 118 mod 11 =
  // 8, but the last digit typed is 9.
  SP(b)->PITB_NIPSP->SetValue("1234563219");   // the check digit is 8
  // With the weights 8, 9, 2, 3, 4, 5, 6, 7 the first eight digits sum to 192, and 192 mod 11 = 5,
  // which is the last digit.
  SP(b)->PITB_REGONSP->SetValue("123456785");  // the check digit is 5
  udzial->SetValue(100);
  z.Licz();
  EXPECT_EQ(udzial->ErrorCount(), 0);  // 100 itself passes
  EXPECT_EQ(Bledy(SP(b)->PITB_NIPSP), (TBledy{{errMid, "Wpisano błędny NIP."}}));
  EXPECT_EQ(SP(b)->PITB_REGONSP->ErrorCount(), 0);
  // One unit in the ninth decimal place above the limit: the check must compare the full precision
  // and not a rounded percentage.
  udzial->SetValue(100.000000001L);
  z.Licz();
  EXPECT_EQ(Bledy(udzial), (TBledy{{errMid, "Wpisany procent udziału przekracza 100."}}));
  udzial->SetValue(-1);
  z.Licz();
  EXPECT_EQ(Bledy(udzial), (TBledy{{errMid, "Wpisany procent udziału nie może być ujemny."}}));
}

TEST(PITB, UnderTheFullCheckAPartnershipAsksForItsData) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = SP(b);
  // The name alone is enough for the block to count as used, so the full check then asks for the
  // rest of its data.
  s->PITB_NazwaSpolki->SetValue("Kowalski i Nowak s.c.");
  z.Licz();
  EXPECT_EQ(s->PITB_Udzial->ErrorCount(), 0);  // only under the full check
  z.Sprawdz();
  // With both amounts missing there is one message for the two, placed on the domestic revenue.
  EXPECT_EQ(Bledy(s->PITB_PrzychSP->PITB_ppKrajPrzychSP),
            (TBledy{{errLow, "Nie podano przychodu i kosztów uzyskania przychodu spółki."}}));
  EXPECT_EQ(Bledy(s->PITB_Udzial), (TBledy{{errLow, "Nie podano udziału (w %)."}}));
  EXPECT_EQ(Bledy(s->PITB_NIPSP), (TBledy{{errLow, "Nie podano identyfikatora podatkowego NIP."}}));
  EXPECT_EQ(Bledy(s->PITB_REGONSP), (TBledy{{errLow, "Nie podano numeru REGON."}}));
  EXPECT_EQ(Bledy(s->PITB_MiejsceProwadzeniaSP),
            (TBledy{{errLow, "Nie podano miejsca prowadzenia działalności."}}));
  EXPECT_EQ(s->PITB_NazwaSpolki->ErrorCount(), 0);

  // A partnership cost without its revenue.
  s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zlote(10));
  z.Sprawdz();
  // Once a cost is given the general message is replaced by this one, which names both positions.
  // The list is compared whole, so the former message must be gone.
  EXPECT_EQ(Bledy(s->PITB_PrzychSP->PITB_ppKrajPrzychSP),
            (TBledy{{errLow, "Podano koszty uzyskania przychodu spółki w poz. " +
                                 s->PITB_KosztySP->PITB_ppKrajKosztySP->NumerPola() +
                                 " a nie podano kwoty przychodu spółki w poz. " +
                                 s->PITB_PrzychSP->PITB_ppKrajPrzychSP->NumerPola() +
                                 ". Jeśli spółka nie osiągnęła przychodu, wpisz 0,00."}}));
}

TEST(PITB, UnderTheFullCheckAnActivityAsksForItsData) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* d = DG(b);
  d->PITB_RodzajDG->SetValue("Usługi informatyczne");
  // The right check digit is 5, so the 6 makes the number wrong and not merely missing; that is
  // reported by Licz already, with the heavier errMid.
  d->PITB_REGONDG->SetValue("123456786");
  z.Licz();
  EXPECT_EQ(Bledy(d->PITB_REGONDG), (TBledy{{errMid, "Wpisano błędny REGON."}}));
  z.Sprawdz();
  EXPECT_EQ(Bledy(d->PITB_PrzychDG->PITB_ppKrajPrzychDG),
            (TBledy{{errLow, "Nie podano przychodu i kosztów uzyskania przychodu."}}));
  EXPECT_EQ(Bledy(d->PITB_MiejsceProwadzeniaDG),
            (TBledy{{errLow, "Nie podano miejsca prowadzenia działalności."}}));
  EXPECT_EQ(d->PITB_RodzajDG->ErrorCount(), 0);

  // Revenue without its costs.
  d->PITB_REGONDG->SetValue("123456785");
  d->PITB_MiejsceProwadzeniaDG->SetValue("Łódź");
  // Only foreign revenue is given, so the missing cost is looked for on the foreign side and the
  // message lands on the foreign costs.
  d->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10));
  z.Sprawdz();
  EXPECT_EQ(d->PITB_REGONDG->ErrorCount(), 0);
  TPITB_ppZagrKosztyDG* koszty = d->PITB_KosztyDG->PITB_ppZagrKosztyDG;
  EXPECT_EQ(
      Bledy(koszty),
      (TBledy{{errLow,
               "Podano przychód w poz. " + d->PITB_PrzychDG->PITB_ppZagrPrzychDG->NumerPola() +
                   " a nie podano kwoty kosztów uzyskania przychodu w poz. " + koszty->NumerPola() +
                   ". Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00."}}));
  // A typed zero is the answer the message asks for: it fills the position and so silences the
  // check.
  koszty->SetValue(0);
  z.Sprawdz();
  EXPECT_EQ(koszty->ErrorCount(), 0);
}

TEST(PITB, TheCountryOfForeignRevenue) {
  ZeznanieZPITB z;
  ::calc::TPITB* b1 = z.DodajPITB();
  ::calc::TPITB* b2 = z.DodajPITB();
  TPITB_ppZagrKraj* kraj1 = DG(b1)->PITB_PrzychDG->PITB_ppZagrKraj;
  DG(b1)->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(100));
  z.Sprawdz();
  // Foreign revenue in a single block: the country may stay empty.
  EXPECT_EQ(kraj1->ErrorCount(), 0);

  // A second block with foreign amounts, on the other annex.
  TPITB_ppZagrPrzychIKosztPodatnikaKraj* kraj2 =
      SP(b2)->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj;
  // Without the flag this amount would be derived from the partnership's costs and the share, and
  // both are empty here. Setting it lets the foreign cost be typed directly.
  SP(b2)->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty->SetValue(true);
  SP(b2)->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika->SetValue(Zlote(50));
  z.Sprawdz();
  // Nothing changed in the first block; its country is now required because foreign amounts appear
  // in two blocks, even though these lie on different annexes and one is an activity, the other a
  // partnership.
  EXPECT_EQ(Bledy(kraj1),
            (TBledy{{errLow,
                     "Nie podano kraju uzyskania przychodu i poniesienia kosztów uzyskania "
                     "przychodów z zagranicy (wykazywanego także w informacji PIT/ZG)."}}));
  EXPECT_EQ(Bledy(kraj2), (TBledy{{errLow,
                                   "Nie podano kraju uzyskania przychodu i poniesienia kosztów "
                                   "uzyskania przychodów z zagranicy przypadających na "
                                   "podatnika (wykazywanego także w informacji PIT/ZG)."}}));

  // The spaces around the name show that it is trimmed before the comparison: the message quotes
  // "Polska" without them.
  kraj1->SetValue(" Polska ");
  kraj2->SetValue("Niemcy");
  z.Licz();
  EXPECT_EQ(Bledy(kraj1), (TBledy{{errMid,
                                   "Wpisano \"Polska\" a pole jest na nazwę kraju z "
                                   "zagranicy - popraw wprowadzone dane."}}));
  EXPECT_EQ(kraj2->ErrorCount(), 0);

  // A country without foreign amounts in its block.
  TPITB_ppZagrKraj* kraj3 = DG(b2, 2)->PITB_PrzychDG->PITB_ppZagrKraj;
  // The opposite case, in a block used for nothing else: a country without any foreign amount to
  // go with it.
  kraj3->SetValue("Czechy");
  z.Sprawdz();
  EXPECT_EQ(Bledy(kraj3), (TBledy{{errLow,
                                   "Podano kraj a nie podano kwot przychodu i kosztów "
                                   "uzyskania przychodów z zagranicy wykazywanych także "
                                   "w informacji PIT/ZG."}}));
}

TEST(PITB, TheCountOfAnnexes) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  TPITB_LacznaLiczbaPITB* liczba = b->PITB_LacznaLiczbaPITB;
  z.Licz();
  EXPECT_EQ(liczba->Value(), 1);
  // A typed count is kept rather than replaced by the computed 1, so the two can disagree and the
  // disagreement is reported as errHigh.
  liczba->SetValue(2);
  z.Licz();
  EXPECT_EQ(Bledy(liczba), (TBledy{{errHigh,
                                    "Podano liczbę składanych załączników PIT/B "
                                    "niezgodną z ilością faktycznie załączonych."}}));
  // Three digits break the limit of two characters, and the number still differs from the one
  // annex present.
  liczba->SetValue(100);
  z.Licz();
  const TBledy bledy = Bledy(liczba);
  // Searches for the one message instead of comparing the whole list, since the wrong count can be
  // reported beside it.
  EXPECT_NE(std::find(bledy.begin(), bledy.end(),
                      std::pair<TErrorWeight, std::string>{
                          errLow, "W poz. " + liczba->NumerPola() +
                                      " tekst jest zbyt długi. Maksymalna długość tekstu to 2 "
                                      "zn."}),
            bledy.end());
}

TEST(PITB, ForeignCaptionsCiteTheArticleOfTheReturn) {
  ZeznanieZPITB z;
  ::calc::TPITB* b = z.DodajPITB();
  EXPECT_EQ(b->Caption(), "PIT/B");
  EXPECT_EQ(b->Version(), "15");
  EXPECT_EQ(DG(b)->PITB_PrzychDG->PITB_ppZagrPrzychDG->Caption(),
            "Przychód uzyskany z zagranicy, o którym mowa w art. 27 ust. 9 i 9a ustawy "
            "(wykazany także w informacji PIT/ZG)");
  EXPECT_EQ(SP(b, 2)->PITB_DochodPodatnika->Caption(),
            "Dochód/strata przypadający (-ca) na podatnika");
  // Outside a PIT-36/PIT-37 the flat-rate article stands in its place.
  TOwned<::calc::TPITB> sam(MakeNode<::calc::TPITB>(nullptr, kdPod, "PIT/B", true));
  // The annex made with a null parent has no return to ask for its kind, so the caption cites art.
  // 30c instead of art. 27.
  EXPECT_EQ(DG(sam.get())->PITB_KosztyDG->PITB_ppZagrKosztyDG->Caption(),
            "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów, o "
            "którym mowa w art. 30c ust. 4 i 5 ustawy (wykazanych także w informacji PIT/ZG)");
  // This part isn't created for an annex standing alone, so code that reads it must allow for a
  // null.
  EXPECT_EQ(sam->OswiadDokumPodatkArt25aUst7, nullptr);
}

// ---------------------------------------------------------------------------
// A joint PIT-36 of spouses sharing a partnership

// The partnership: revenue 200 000,00 and costs 120 000,00 in Poland; the
// taxpayer holds 60 %, the spouse 40 %. The taxpayer also runs an activity
// of his own: 30 000,00 revenue and 35 000,00 costs at home, 8 000,00 and
// 3 000,00 abroad.
struct MalzonkowieZeSpolka {
  // Each spouse gets an annex, and both carry the full figures of the partnership; only the shares
  // differ, 60 + 40 = 100. The constructor ends with a calculation, so a test may read results at
  // once.
  MalzonkowieZeSpolka() : z(rroMalzonkowRazem) {
    podatnika = z.DodajPITB(kdPod);
    malzonka = z.DodajPITB(kdMal);
    Spolka(podatnika, 1, 60, Zlote(200000), Zlote(120000));
    Spolka(malzonka, 1, 40, Zlote(200000), Zlote(120000));
    // The activity comes out at zero as a whole: 30 000 − 35 000 = −5 000 at home and 8 000 − 3
    // 000 = 5 000 abroad. The taxpayer's income is thus his part of the partnership, 60 % of 80
    // 000 = 48 000.
    Dzialalnosc(podatnika, 1, Zlote(30000), Zlote(35000));
    DG(podatnika)->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(8000));
    DG(podatnika)->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(3000));
    // With one foreign block the country isn't required; it also serves as a text entry that the
    // save and load test reads back.
    DG(podatnika)->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("Niemcy");
    z.Licz();
  }
  // Column 1 belongs to the taxpayer and column 2 to the spouse.
  TPIT36_DG* DGPIT36(int pKolumna) const { return z.pit->DochodyDG->GetDochody(pKolumna); }

  ZeznanieZPITB z;
  ::calc::TPITB* podatnika = nullptr;
  ::calc::TPITB* malzonka = nullptr;
};

TEST(PITBNaPIT36, EachSpouseTakesHisShareFromHisPITB) {
  MalzonkowieZeSpolka m;
  TPITB_LaczneKwoty* r1 = Razem(m.podatnika);
  // Taxpayer: 30 000 + 60 % of 200 000 = 30 000 + 120 000 = 150 000 at home,
  //           35 000 + 60 % of 120 000 = 35 000 + 72 000 = 107 000 at home.
  EXPECT_EQ(Kwota(r1->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych), Zlote(150000));
  EXPECT_EQ(Kwota(r1->PITB_LacznyPrzych->PITB_ppZagrLacznyPrzych), Zlote(8000));
  EXPECT_EQ(Kwota(r1->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty), Zlote(107000));
  EXPECT_EQ(Kwota(r1->PITB_LaczneKoszty->PITB_ppZagrLaczneKoszty), Zlote(3000));
  EXPECT_EQ(Kwota(r1->PITB_LacznyPrzych), Zlote(158000));  // 150 000 + 8 000
  EXPECT_EQ(Kwota(r1->PITB_LaczneKoszty), Zlote(110000));  // 107 000 + 3 000
  EXPECT_EQ(Kwota(r1->PITB_LacznyDochod), Zlote(48000));   // 158 000 − 110 000
  // Spouse: 40 % of 200 000 = 80 000; 40 % of 120 000 = 48 000.
  TPITB_LaczneKwoty* r2 = Razem(m.malzonka);
  EXPECT_EQ(Kwota(r2->PITB_LacznyPrzych), Zlote(80000));
  EXPECT_EQ(Kwota(r2->PITB_LaczneKoszty), Zlote(48000));
  EXPECT_EQ(Kwota(r2->PITB_LacznyDochod), Zlote(32000));  // 80 000 − 48 000
  // The count is kept for each person, so it is 1 here although the return has two PIT/B annexes.
  EXPECT_EQ(m.malzonka->PITB_LacznaLiczbaPITB->Value(), 1);

  // The PIT-36 columns take the domestic figures.
  EXPECT_EQ(Kwota(m.DGPIT36(1)->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(150000));
  EXPECT_EQ(Kwota(m.DGPIT36(1)->PIT36_KosztyDG->PIT36_pp1KosztyDG), Zlote(107000));
  EXPECT_EQ(Kwota(m.DGPIT36(2)->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(80000));
  EXPECT_EQ(Kwota(m.DGPIT36(2)->PIT36_KosztyDG->PIT36_pp1KosztyDG), Zlote(48000));
  // The spouse has no foreign amounts, so the domestic figures of column 2 give the same 32 000 as
  // her PIT/B total.
  EXPECT_EQ(Kwota(m.DGPIT36(2)->PIT36_DochodDG), Zlote(32000));  // 80 000 − 48 000
  EXPECT_EQ(Kwota(m.DGPIT36(2)->PIT36_StrataDG), kPusta);
}

TEST(PITBNaPIT36, UnderTheExemptionTheTaxpayersFiguresComeFromHisPITZ) {
  MalzonkowieZeSpolka m;
  // A PIT/Z goes only after the person's PIT/B.
  TPIT36_VaxoZ* lista = m.z.pit->VaxoZ->VaxoZOsoby(kdPod);
  m.z.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
      ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  auto* pitz = static_cast<::calc::TPITZ*>(lista->AddPITZ());
  // ASSERT ends the test here, because the next lines go through the pointer.
  ASSERT_NE(pitz, nullptr);
  TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej* b =
      pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej;
  // Not exempt: 100 000 − 80 000 = 20 000; exempt: 58 000 − 30 000 = 28 000.
  // 100 000 + 58 000 = 158 000 and 80 000 + 30 000 = 110 000, the PIT/B totals.
  b->PITZ_PrzychodyNiezwolnione->SetValue(Zlote(100000));
  // The split into exempt and not exempt amounts is typed by the user; the form only compares its
  // sums with the totals taken from the PIT/B.
  b->PITZ_KosztyNiezwolnione->SetValue(Zlote(80000));
  b->PITZ_PrzychodyZwolnione->SetValue(Zlote(58000));
  b->PITZ_KosztyZwolnione->SetValue(Zlote(30000));
  m.z.Licz();
  EXPECT_EQ(Kwota(b->PITZ_ppKrajWszystkiePrzychody), Zlote(150000));  // from PIT/B
  EXPECT_EQ(Kwota(b->PITZ_ppZagrWszystkiePrzychody), Zlote(8000));
  EXPECT_EQ(Kwota(b->PITZ_WszystkiePrzychody), Zlote(158000));  // 150 000 + 8 000
  EXPECT_EQ(Kwota(b->PITZ_WszystkieKoszty), Zlote(110000));     // 107 000 + 3 000
  // The whole income equals the two parts below it: 20 000 + 28 000 = 48 000.
  EXPECT_EQ(Kwota(b->PITZ_WszystkieDochody), Zlote(48000));
  EXPECT_EQ(Kwota(b->PITZ_WszystkieStraty), kPusta);
  EXPECT_EQ(Kwota(b->PITZ_LacznyDochod), Zlote(20000));
  EXPECT_EQ(Kwota(b->PITZ_LacznyDochodObjetyZwolnieniem), Zlote(28000));
  EXPECT_EQ(Kwota(b->PITZ_LacznaStrata), kPusta);

  TPIT36_DG* dg = m.DGPIT36(1);
  // Revenue and costs still come from the domestic figures of the PIT/B. Only the income changes
  // its source: 150 000 − 107 000 would give 43 000, but the position shows the 20 000 of the
  // PIT/Z.
  EXPECT_EQ(Kwota(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(150000));
  EXPECT_EQ(Kwota(dg->PIT36_KosztyDG->PIT36_pp1KosztyDG), Zlote(107000));
  EXPECT_EQ(Kwota(dg->PIT36_DochodDG), Zlote(20000));
  EXPECT_EQ(Kwota(dg->PIT36_DochodDGZwol), Zlote(28000));
  // Net of PIT/B's foreign figures: (20 000 + 3 000) − (0 + 8 000) = 15 000
  EXPECT_EQ(Kwota(dg->PIT36_PrzychDG->PIT36_DochodPITZArt44Ust7A), Zlote(15000));
  // The spouse keeps the plain rule from her PIT/B.
  EXPECT_EQ(Kwota(m.DGPIT36(2)->PIT36_DochodDG), Zlote(32000));

  // The parts agree with the whole: no message under the full check.
  m.z.Sprawdz();
  // 100 000 + 58 000 matches the revenue of 158 000 and 80 000 + 30 000 the costs of 110 000, so
  // neither position gets a message.
  EXPECT_EQ(b->PITZ_PrzychodyNiezwolnione->ErrorCount(), 0);
  EXPECT_EQ(b->PITZ_KosztyNiezwolnione->ErrorCount(), 0);
  // The spouse has no PIT/Z, and none before her PIT/B would be taken.
  EXPECT_EQ(m.z.pit->VaxoZ->VaxoZOsoby(kdMal)->Count(), 0);
}

TEST(PITBNaPIT36, AJointReturnWithItsAnnexesIsSavedAndLoaded) {
  MalzonkowieZeSpolka m;
  m.z.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
      ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  auto* pitz = static_cast<::calc::TPITZ*>(m.z.pit->VaxoZ->VaxoZOsoby(kdPod)->AddPITZ());
  ASSERT_NE(pitz, nullptr);
  // Only this one PIT/Z amount is typed. The costs stay empty and count as nothing, so the income
  // after loading is the full 100 000.
  pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyNiezwolnione
      ->SetValue(Zlote(100000));
  SP(m.malzonka)->PITB_NazwaSpolki->SetValue("Kowalscy s.c.");
  m.z.Licz();
  const std::string tekst = SaveToXmlText(*m.z.zestaw.set);

  // Starts with no settlement kind, so that the kind and the forms have to come from the loaded
  // text and not from the constructor.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  // The return is looked up anew in the loaded set, as the pointers held by m lead into the first
  // one.
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  // The results below are therefore those of a fresh calculation on the loaded entries, not proof
  // that computed amounts are stored.
  wczytany.Licz();
  // The counts are asserted first, since item 0 is taken from each list next.
  ASSERT_EQ(pit->VaxoB->VaxoBOsoby(kdPod)->Count(), 1);
  ASSERT_EQ(pit->VaxoB->VaxoBOsoby(kdMal)->Count(), 1);
  ASSERT_EQ(pit->VaxoZ->VaxoZOsoby(kdPod)->Count(), 1);
  auto* b1 = pit->VaxoB->VaxoBOsoby(kdPod)->ItemAs<::calc::TPITB>(0);
  auto* b2 = pit->VaxoB->VaxoBOsoby(kdMal)->ItemAs<::calc::TPITB>(0);
  auto* z = pit->VaxoZ->VaxoZOsoby(kdPod)->ItemAs<::calc::TPITZ>(0);
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  ASSERT_NE(z, nullptr);
  // The annex must still belong to the spouse after loading; otherwise her 40 % would be counted
  // for the wrong person.
  EXPECT_EQ(b2->GetKogoForm(), kdMal);
  EXPECT_EQ(SP(b1)->PITB_Udzial->Value(), 60);
  EXPECT_EQ(SP(b2)->PITB_NazwaSpolki->Value(), "Kowalscy s.c.");
  EXPECT_EQ(DG(b1)->PITB_PrzychDG->PITB_ppZagrKraj->Value(), "Niemcy");
  // Needs all the typed parts back: 30 000 of the activity and 60 % of the partnership's 200 000.
  EXPECT_EQ(Kwota(Razem(b1)->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych), Zlote(150000));
  EXPECT_EQ(Kwota(Razem(b2)->PITB_LacznyDochod), Zlote(32000));
  TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej* b =
      z->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej;
  EXPECT_EQ(Kwota(b->PITZ_PrzychodyNiezwolnione), Zlote(100000));
  EXPECT_EQ(Kwota(b->PITZ_ppKrajWszystkiePrzychody), Zlote(150000));
  EXPECT_EQ(Kwota(b->PITZ_LacznyDochod), Zlote(100000));  // 100 000 without costs
  // The PIT/B figures would give 150 000 − 107 000 = 43 000 here, so 100 000 shows that the loaded
  // return takes the income from the PIT/Z again.
  EXPECT_EQ(Kwota(pit->DochodyDG->GetDochody(1)->PIT36_DochodDG), Zlote(100000));
}

}  // namespace
}  // namespace calc::test::pitb
