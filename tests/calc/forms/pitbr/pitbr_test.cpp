// The PIT/BR annex: the qualified costs and deductions of the year limited to
// the business income of the person's PIT/B, which reach the PIT-36 relief
// with the rest carried to the following years; the first-annex rule; every
// check with its message; and a saved annex loaded back.
#include "calc/forms/pitbr/pitbr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pitb/pitb.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace ulga_br {
namespace {

// An amount in złoty and grosze: Kw(333, 33) is 333,33 zł.
constexpr Currency Kw(std::int64_t pZlote, std::int64_t pGrosze) {
  // The division runs first and all of it is integer arithmetic, so Kw(12000, 50) is 12 000 zł
  // plus 50 hundredths of a złoty with no floating-point rounding. The grosze are not limited to
  // 99: a larger number simply carries into the złoty.
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

// An empty amount and an amount of zero are kept apart: an empty field gives nullopt, a field
// holding zero gives 0. A test that expects nullopt therefore fails if the calculation writes 0,00
// into a field that should stay blank.
std::optional<Currency> KwotaBR(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// Field numbers for the expected messages are asked of the form itself, so the texts below follow
// the form's numbering instead of repeating it.
std::string P(TPoleFormularza* pPole) { return pPole->NumerPola(); }

// One tax return under test together with the steps that fill it. Every helper works on person 1,
// so the PIT/B, the PIT/BR and the relief block they return belong together. The helpers are const
// although they change the return, because they reach it through z. Filling only enters data; a
// test calls Licz or Sprawdz before it reads calculated amounts or messages.
struct ZeznanieBR {
  ZeznanieBR() {
    // The return is declared a PIT-36 before the first calculation, so that calculation already
    // runs with this choice, and the tests can read the PIT-36 relief fields afterwards.
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    z.zestaw.Licz();
  }
  // The person's PIT/B with the business revenue and costs of one activity
  // in Poland; its totals give the income the PIT/BR reads.
  void DodajPITB(Currency pPrzychod, Currency pKoszty) const {
    auto* pitb = static_cast<::calc::TPITB*>(z.pit->VaxoB->GetVaxoB(1)->AddPITB());
    // ASSERT_NE leaves only this helper, not the test that called it: after a failure here the
    // test runs on with no revenue or costs entered. The macro is possible here because the method
    // returns void; the helpers that return a pointer have to use EXPECT_NE.
    ASSERT_NE(pitb, nullptr);
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    // Only revenue and costs are entered. The income is left to the calculation: 120 000 and 80
    // 000 give the 40 000 that the first test expects in the PIT/BR.
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(pPrzychod);
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(pKoszty);
  }
  // A PIT/BR follows a PIT/B of the person: an empty one is added first.
  TPITBR* Dodaj() const {
    // The count is tested so that an existing PIT/B is reused. A test that needs income calls
    // DodajPITB first; a second call of Dodaj adds another PIT/BR beside the same PIT/B. Calling
    // DodajPITB after Dodaj would instead put a second PIT/B next to the empty one.
    if (z.pit->VaxoB->GetVaxoB(1)->Count() == 0) {
      EXPECT_NE(z.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
    }
    auto* br = static_cast<TPITBR*>(z.pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
    // A failure is recorded but the null pointer is still returned, so the calling test would go
    // on to dereference it.
    EXPECT_NE(br, nullptr);
    return br;
  }
  // The deductions from income of the same person 1, where the PIT-36 side of the relief is read
  // and its options are switched on.
  TOdliczeniaOdDochoduOsoby* Blok() const {
    return z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1);
  }
  // A PIT/BR that reached the return without a PIT/B of its person: the
  // list's own creator asks for none, only the return's refuses.
  TPITBR* DodajBezPITB() const {
    // The class name in the call selects the TVaxoBR version of AddPITBR directly and passes by
    // the version of the derived list, which would refuse. Without it this state could not be set
    // up.
    auto* br = static_cast<TPITBR*>(z.pit->VaxoBR->GetVaxoBR(1)->TVaxoBR::AddPITBR());
    EXPECT_NE(br, nullptr);
    return br;
  }
  void Licz() const { z.zestaw.Licz(); }
  // Tests read calculated amounts as well as messages after this call, without calling Licz before
  // it.
  void Sprawdz() const { z.zestaw.Sprawdz(false); }

  Zeznanie z;
};

// The costs exceed the income, so the total has to split into two parts that add up again: 40
// 000,00 deducted this year and 10 000,50 carried forward make 50 000,50.
TEST(PITBR, CostsAboveTheIncomeAreDeductedUpToItAndTheRestIsCarriedForward) {
  ZeznanieBR p;
  p.DodajPITB(Zlote(120000), Zlote(80000));  // income 120 000 − 80 000 = 40 000
  TPITBR* br = p.Dodaj();
  br->PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR->SetValue(Zlote(30000));
  // The 50 grosze follow the amount through each total, so a step that dropped or rounded them
  // would show in the 47 000,50, the 50 000,50 and the 10 000,50.
  br->PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR->SetValue(Kw(12000, 50));
  br->PITBR_KKAmortArt26eUst3BezCBR->SetValue(Zlote(5000));
  // This amount comes from earlier years. It stays out of this year's costs of 47 000,50 and joins
  // only the total to deduct, which it raises to 50 000,50.
  br->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst->SetValue(Zlote(3000));
  TOdliczeniaOdDochoduOsoby* blok = p.Blok();
  // Both PIT-36 amounts, the deduction and the rest for later years, have their own option, and
  // both are set to Tak before the calculation whose results are checked at the end.
  blok->PIT36_OdliczZTytKosztKwalifikWRokuPodatk
      ->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Check();
  blok->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
      ->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->Check();
  p.Licz();
  // 30 000,00 + 12 000,50 + 5 000,00 = 47 000,50
  EXPECT_EQ(KwotaBR(br->PITBR_RazemKKBezCBR), Kw(47000, 50));
  // Costs of a taxpayer who is not a centre count in full, so the deductible amount equals the sum
  // of the costs.
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwOdliczArt26eUst7Pkt3), Kw(47000, 50));
  // With no cost entered on the centre's side, its totals stay empty instead of becoming 0,00.
  EXPECT_EQ(KwotaBR(br->PITBR_RazemKKZCBR), std::nullopt);
  EXPECT_EQ(KwotaBR(br->PITBR_RazemDodatkOdlicz), std::nullopt);
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwOdliczArt26eUst7Pkt1I2), std::nullopt);
  // 47 000,50 + 3 000,00 = 50 000,50
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwPodlegOdlicz), Kw(50000, 50));
  EXPECT_EQ(KwotaBR(br->PITBR_KwDochZZalaczPITB), Zlote(40000));
  // 40 000,00 < 50 000,50: the deduction is the income.
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), Zlote(40000));
  // The test enters neither the number of annexes nor the year; both are expected to be filled in
  // by the program.
  EXPECT_EQ(br->PITBR_LacznaLiczbaPITBR->Value(), 1);
  EXPECT_EQ(br->PITBR_Rok->Value(), 2018);
  // The PIT-36: the costs shown, this year's deduction up to the income of
  // 40 000,00 and 50 000,50 − 40 000,00 = 10 000,50 left.
  EXPECT_EQ(KwotaBR(blok->PIT36_KwKosztKwalifikWykazNaPITBR), Zlote(40000));
  // The PIT-36 takes the limited 40 000,00, not the 50 000,50 of costs, and the difference appears
  // in the field for the following years.
  EXPECT_EQ(KwotaBR(blok->PIT36_OdliczZTytKosztKwalifikWRokuPodatk), Zlote(40000));
  EXPECT_EQ(KwotaBR(blok->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8), Kw(10000, 50));
}

// Two edges of the income limit. At equality the whole total is deducted; with no PIT/B there is
// no income to compare with, and the result is blank rather than zero.
TEST(PITBR, AnIncomeEqualToTheTotalTakesTheTotalAndNoPITBLeavesItEmpty) {
  ZeznanieBR p;
  p.DodajPITB(Zlote(9000), Zlote(1000));  // income 8 000
  TPITBR* br = p.Dodaj();
  // The costs equal the income of 9 000 − 1 000 = 8 000 exactly, so nothing is cut off.
  br->PITBR_KKEkspOpiArt26eUst2Pkt3BezCBR->SetValue(Zlote(8000));
  p.Licz();
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), Zlote(8000));

  // A second, separate return is used because the first one already has a PIT/B, whose income
  // would hide the case.
  ZeznanieBR bez;
  TPITBR* br2 = bez.DodajBezPITB();
  br2->PITBR_KKEkspOpiArt26eUst2Pkt3BezCBR->SetValue(Zlote(8000));
  bez.Sprawdz();
  EXPECT_EQ(KwotaBR(br2->PITBR_KwDochZZalaczPITB), std::nullopt);
  // 8 000,00 of costs is entered, yet the limited deduction is empty: it takes over the empty
  // income and does not fall back to the costs.
  EXPECT_EQ(KwotaBR(br2->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), std::nullopt);
  // The whole list of messages is compared, so a second message on this field, or the same one
  // twice, would fail the test too.
  EXPECT_EQ(Bledy(br2->PITBR_KwDochZZalaczPITB),
            (TBledy{{errHigh,
                     "Nie załączono załącznika(-ów) PIT/B - proszę załączyć PIT/B i wypełnić na "
                     "nim odpowiednie pozycje."}}));
}

// The refusal is checked from three sides: the return value, the message kept by the list, and the
// state left behind, in which the PIT/BR still has its income.
TEST(PITBR, ThePersonsOnlyPITBCannotBeRemovedBesideAPITBR) {
  ZeznanieBR p;
  p.DodajPITB(Zlote(10000), Zlote(4000));  // income 10 000 − 4 000 = 6 000
  TPITBR* br = p.Dodaj();
  TPIT36_VaxoB* pitb = p.z.pit->VaxoB->GetVaxoB(1);
  // Index 0 is the only PIT/B here, so removing it would leave the PIT/BR without one.
  EXPECT_FALSE(pitb->RemoveItem(0));
  EXPECT_EQ(pitb->LastErrorMessage(), "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.");
  // The refused removal must leave the list as it was. The income checks below mean nothing
  // without that PIT/B, hence the ASSERT.
  ASSERT_EQ(pitb->Count(), 1);
  p.Sprawdz();
  EXPECT_EQ(KwotaBR(br->PITBR_KwDochZZalaczPITB), Zlote(6000));
  EXPECT_EQ(br->PITBR_KwDochZZalaczPITB->ErrorCount(), 0);
}

// A message must not outlive its cause. The same annex is checked twice, first without a PIT/B and
// then with one, and the second check has to clear what the first one reported.
TEST(PITBR, TheMissingPITBMessageGoesOnceAPITBIsAdded) {
  ZeznanieBR p;
  TPITBR* br = p.DodajBezPITB();
  br->PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR->SetValue(Zlote(3000));
  const TBledy brak{{errHigh,
                     "Nie załączono załącznika(-ów) PIT/B - proszę załączyć PIT/B i wypełnić na "
                     "nim odpowiednie pozycje."}};
  p.Sprawdz();
  EXPECT_EQ(Bledy(br->PITBR_KwDochZZalaczPITB), brak);
  // 3 000,00 to deduct against no income: the copy of the empty income.
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwPodlegOdlicz), Zlote(3000));
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), std::nullopt);

  // The usual order is turned round: the PIT/B arrives after the PIT/BR, and the annex already in
  // the return must pick up the new income without being added again.
  p.DodajPITB(Zlote(5000), Zlote(3500));  // income 5 000 − 3 500 = 1 500
  p.Sprawdz();
  EXPECT_EQ(br->PITBR_KwDochZZalaczPITB->ErrorCount(), 0);
  EXPECT_EQ(KwotaBR(br->PITBR_KwDochZZalaczPITB), Zlote(1500));
  // 1 500,00 < 3 000,00: the deduction is the income.
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), Zlote(1500));
}

// Half of 1 000,01 is 500,005, which no amount in whole grosze can equal. The limit is rounded up
// to 500,01, so 500,01 passes and 500,02, one grosz more, is reported.
TEST(PITBR, TheFiftyPerCentLimitOfACentreIsRoundedToTheGrosz) {
  ZeznanieBR p;
  TPITBR* br = p.Dodaj();
  // The costs entered next belong to a centre's column, so the annex first declares the status.
  br->PITBR_PodatPosiadStatusCBR->Tak->Check();
  br->PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR->SetValue(Kw(1000, 1));  // 1 000,01
  br->PITBR_DodatKwOdliczArt26eUst7Pkt1->SetValue(Kw(500, 1));      // 50 % = 500,005 → 500,01
  p.Licz();
  // This message is read after Licz alone; the 50 % check does not need a call of Sprawdz.
  EXPECT_EQ(br->PITBR_DodatKwOdliczArt26eUst7Pkt1->ErrorCount(), 0);
  br->PITBR_DodatKwOdliczArt26eUst7Pkt1->SetValue(Kw(500, 2));
  p.Licz();
  // The expected text names the field with the deduction and the field with the centre's total,
  // since the limit is half of that total and not of a single cost.
  EXPECT_EQ(Bledy(br->PITBR_DodatKwOdliczArt26eUst7Pkt1),
            (TBledy{{errMid, "Kwota odliczenia z poz. " + P(br->PITBR_DodatKwOdliczArt26eUst7Pkt1) +
                                 " nie może przekroczyć 50% kwoty wykazanej w poz. " +
                                 P(br->PITBR_RazemKKZCBR) + "."}}));
}

// Art. 26e ust. 7 pkt 1 and pkt 2 each add half of a centre's costs, pkt 2
// only of the costs it names, which are costs of pkt 1 as well: one cost
// earns one extra half at most, so both together stay within 50 % of the
// centre's costs.
TEST(PITBR, OneCostOfACentreEarnsOneExtraHalfAtMost) {
  ZeznanieBR p;
  TPITBR* br = p.Dodaj();
  br->PITBR_PodatPosiadStatusCBR->Tak->Check();
  // A single cost that counts for both points, so both limits are 5 000,00 and the total of the
  // centre's costs is also 10 000,00.
  br->PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR->SetValue(Zlote(10000));
  auto* pkt1 = br->PITBR_DodatKwOdliczArt26eUst7Pkt1;
  auto* pkt2 = br->PITBR_DodatKwOdliczArt26eUst7Pkt2;
  // The text for the sum of both points is built once, as the field numbers are the same for all
  // the cases.
  const std::string tekst = "Suma kwot odliczeń z poz. " + P(pkt1) + " i " + P(pkt2) +
                            " nie może przekroczyć 50% kwoty wykazanej w poz. " +
                            P(br->PITBR_RazemKKZCBR) + ".";
  // Two amounts to enter and whether the sum of them must be reported.
  struct Przypadek {
    Currency pkt1, pkt2;
    bool blad;
  };
  const Przypadek kPrzypadki[] = {
      // Each within its own 50 % of 10 000,00 = 5 000,00, together 10 000,00.
      {Zlote(5000), Zlote(5000), true},
      // 2 500,00 + 2 500,00 = 5 000,00, exactly half.
      {Zlote(2500), Zlote(2500), false},
      // 2 500,00 + 2 500,01 = 5 000,01, one grosz above half.
      {Zlote(2500), Kw(2500, 1), true},
      // 5 000,00 + 0,00 = 5 000,00: pkt 1 at its own limit, pkt 2 nothing.
      {Zlote(5000), 0, false},
  };
  // All the cases run on the same annex and overwrite both amounts. The second case, which is
  // allowed, therefore also shows that the message left by the first one has gone.
  for (const Przypadek& c : kPrzypadki) {
    pkt1->SetValue(c.pkt1);
    pkt2->SetValue(c.pkt2);
    p.Sprawdz();
    const TBledy bledy = Bledy(pkt2);
    // The sum message is counted, not searched for: it must appear exactly once when it is due.
    // Other messages on the field do not matter to this test.
    EXPECT_EQ(std::count(bledy.begin(), bledy.end(), std::make_pair(errMid, tekst)), c.blad ? 1 : 0)
        << c.pkt1 << " + " << c.pkt2;
    // The sum is reported on the pkt 2 field only. The pkt 1 amount is never above its own 5
    // 000,00 here, so its field must stay without messages.
    EXPECT_EQ(pkt1->ErrorCount(), 0) << c.pkt1;
  }
}

// The limit A of the deductions, 900 000 000 000 000,00 + 900 000 000 000 000,00
// zł, is beyond the largest amount (about 922 337 203 685 477 zł): the check
// says so rather than compare with a number wrapped around into the negative.
TEST(PITBR, ALimitBeyondTheAmountRangeIsReportedNotWrapped) {
  // Each of the two amounts fits the range by itself; only their sum of 1 800 000 000 000 000,00
  // zł does not. A wrapped sum would be negative, and then even a deduction of 1,00 zł would look
  // too large.
  ZeznanieBR p;
  TPITBR* br = p.Dodaj();
  br->PITBR_PodatPosiadStatusCBR->Tak->Check();
  br->PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1->SetValue(Zlote(900000000000000));
  br->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk->SetValue(Zlote(900000000000000));
  // A deduction has to be present for the comparison with A to have something to report. That
  // message would land on the last field of the own deductions, PITBR_KwOdliczZTytPatenWzor, which
  // is why that field is checked below.
  br->PITBR_KwOdliczZTytPracRozwoj->SetValue(Zlote(1));
  p.Sprawdz();
  // The range message is looked up on the annex itself, not on one of its fields.
  const TBledy bledy = Bledy(br);
  EXPECT_NE(std::find(bledy.begin(), bledy.end(),
                      std::make_pair(errHigh, std::string("Wartość przekracza zakres kwoty."))),
            bledy.end());
  // 1,00 zł is far within any limit: no message says it is above A.
  EXPECT_EQ(Bledy(br->PITBR_KwOdliczZTytPatenWzor), TBledy{});
}

// The order of adding decides the roles: the annex added first carries the amounts and the kind of
// research, the one added second may only continue the list of research units.
TEST(PITBR, AFurtherAnnexCarriesOnlyItsNIPAndResearchUnits) {
  ZeznanieBR p;
  TPITBR* pierwszy = p.Dodaj();
  TPITBR* drugi = p.Dodaj();
  // Basic research is ticked on the first annex alone, and this is enough for the unit entered on
  // the second one to be accepted.
  pierwszy->PITBR_RodzBadaniaPodstawowe->SetValue(true);
  TPITBR_DaneJednostkiNaukowej* jednostka = drugi->PITBR_DaneJednostkiNaukowej[0];
  jednostka->PITBR_NazwaPelnaJednostkiNaukowej->SetValue("Instytut");
  auto* adres = jednostka->PITBR_AdresSiedzibyJednostkiNaukowej;
  // With a foreign country the address is complete without voivodeship, county, commune or post
  // office, so no field of it may report a message below.
  adres->PITBR_Kraj->SetValue("Niemcy");
  adres->PITBR_NrDomu->SetValue("1");
  adres->PITBR_Miejscowosc->SetValue("Berlin");
  adres->PITBR_KodPocztowy->SetValue("10115");
  drugi->PITBR_NrDokumentu->SetValue("2");
  p.Licz();
  // The casts give both elements the same pointer type, which the braced list needs to be deduced.
  for (TFormNode* wezel : {static_cast<TFormNode*>(drugi), static_cast<TFormNode*>(jednostka)})
    EXPECT_EQ(wezel->ErrorCount(), 0);
  // Every field that the address lists is checked, and the caption in the output shows which one
  // failed.
  for (TPFTekst* pole : adres->Pola()) EXPECT_EQ(pole->ErrorCount(), 0) << pole->Caption();
  EXPECT_EQ(drugi->PITBR_LacznaLiczbaPITBR->ErrorCount(), 0);

  drugi->PITBR_KKAmortArt26eUst3BezCBR->SetValue(Zlote(100));
  p.Licz();
  EXPECT_EQ(Bledy(drugi->PITBR_KKAmortArt26eUst3BezCBR),
            (TBledy{{errLow, "W kolejnych załącznikach PIT/BR nie należy wypełniać poz. " +
                                 P(drugi->PITBR_KKAmortArt26eUst3BezCBR) + "."}}));
  // The 100,00 entered on the further annex is reported and also left out: it reaches neither that
  // annex's own total nor the total of the first one.
  EXPECT_EQ(KwotaBR(drugi->PITBR_RazemKKBezCBR), std::nullopt);
  EXPECT_EQ(KwotaBR(pierwszy->PITBR_RazemKKBezCBR), std::nullopt);

  // The research units of a further annex follow the first annex's kind of
  // research.
  pierwszy->PITBR_RodzBadaniaPodstawowe->SetValue(false);
  // The unit's data stay as they were and only the box on the first annex changes, so the data
  // accepted above are now reported.
  p.Licz();
  EXPECT_EQ(Bledy(jednostka->PITBR_NazwaPelnaJednostkiNaukowej),
            (TBledy{{errLow,
                     "Nie wybrano \"badań podstawowych\" jako rodzaju badań naukowych - w takim "
                     "przypadku nie podaje się danych jednostki(-ek) naukowej(-ych)."}}));
}

// ---------------------------------------------------------------------------
// Every check with its message

struct PrzypadekBR {
  // One row of the table of checks: how to fill the annex, where the message must appear, its
  // weight and its text. The name serves only the output of a failed test.
  const char* nazwa;
  void (*wypelnij)(ZeznanieBR&, TPITBR*);
  // The node is given as a function because the table is built before any return exists; it is
  // resolved on the annex the test has just filled.
  TFormNode* (*wezel)(TPITBR*);
  TErrorWeight waga;
  // The text is a function too, since many of the messages contain field numbers that can be read
  // only from a live form.
  std::string (*tekst)(ZeznanieBR&, TPITBR*);
};

TPITBR_SpolkaKwOdliczen* Sk(TPITBR* b) { return b->PITBR_SpolkaKwOdliczen; }
TPITBR_DaneSpolka* Sp(TPITBR* b) { return b->PITBR_DaneSpolka; }
// The address is always that of the first research unit of the annex.
TPITBR_AdresSiedzibyJednostkiNaukowej* Adr(TPITBR* b) {
  return b->PITBR_DaneJednostkiNaukowej[0]->PITBR_AdresSiedzibyJednostkiNaukowej;
}
// The field comes back as the general field type, enough to read its number; a case that enters an
// amount casts it to TPFKwotowe.
TPoleFormularza* PozostalePIT36(ZeznanieBR& p) {
  return p.Blok()->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
}
// This one is a tick box on the PIT-36 side, outside the annex, and the case that ticks it casts
// it to TPFLogiczne.
TPoleFormularza* KwadratArt26ea(ZeznanieBR& p) {
  return p.z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
      ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
}
// A centre's additional deductions of A = 1 000 + 500 − 300 = 1 200,00.
void UstawA(TPITBR* b) {
  b->PITBR_PodatPosiadStatusCBR->Tak->Check();
  b->PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1->SetValue(Zlote(1000));
  b->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk->SetValue(Zlote(500));
  // The part left for later years lowers what may be deducted now. With the resulting 1 200,00 the
  // cases below use 1 300,00 and 1 201,00, and 700,00 + 700,00 = 1 400,00, where each half alone
  // would fit.
  b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk->SetValue(Zlote(300));
}
// The same sentence serves the taxpayer's own deductions and those of the company; only the first
// and the last field of the range differ.
std::string TekstPonadA(TPITBR* b, TPoleFormularza* pOd, TPoleFormularza* pDo) {
  return "Kwota odliczeń wykazanych w poz. " + P(pOd) + "-" + P(pDo) +
         " nie może przekroczyć sumy kwot z poz. " + P(b->PITBR_RazemDodatkOdlicz) + " i " +
         P(b->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk) + " pomniejszonej o kwotę z poz. " +
         P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk) + ".";
}
// A research unit with a street only, in the country given.
void Jednostka(TPITBR* b, const char* pKraj) {
  // Basic research has to be ticked, because otherwise the unit's data would be reported as not
  // belonging there at all, as another case shows.
  b->PITBR_RodzBadaniaPodstawowe->SetValue(true);
  b->PITBR_DaneJednostkiNaukowej[0]->PITBR_NazwaPelnaJednostkiNaukowej->SetValue("Instytut");
  // The street makes the address count as started. With an entirely empty address the check
  // reports one missing address instead of its single missing parts.
  Adr(b)->PITBR_Ulica->SetValue("Długa");
  // A null pointer leaves the country empty, which is the case of the missing country itself.
  if (pKraj != nullptr) Adr(b)->PITBR_Kraj->SetValue(pKraj);
}
// For texts without a field number; those that have one are put together with P.
std::string Stala(const char* pTekst) { return pTekst; }

// The three macros write lambdas that capture nothing, because only such lambdas convert to the
// plain function pointers of PrzypadekBR. The names b and p used in the table are their
// parameters.
#define WEZEL(expr) [](TPITBR* b) -> TFormNode* { return expr; }
#define TEKST(expr)                             \
  [](ZeznanieBR& p, TPITBR* b) -> std::string { \
    (void)p;                                    \
    (void)b;                                    \
    return expr;                                \
  }
// The body is a single macro argument: its statements are separated by semicolons, and a comma may
// stand only inside parentheses. An empty argument gives a case in which nothing is filled in.
#define WYPELNIJ(body)           \
  [](ZeznanieBR& p, TPITBR* b) { \
    (void)p;                     \
    (void)b;                     \
    body;                        \
  }

// Each row starts from a fresh first annex with an empty PIT/B and changes only what brings out
// its message. Where a check covers a range of fields or a sum, the message may land on a
// different field from the one filled: 1 300,00 entered for development work is reported on the
// last field of the range. The rows for the country use different letter cases of Polska on
// purpose, as the comparison ignores case.
const PrzypadekBR kPrzypadkiBR[] = {
    {"own deductions without the centre status",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_KwOdliczZTytBadPodstaw->SetValue(Zlote(100))),
     WEZEL(b->PITBR_KwOdliczZTytBadPodstaw), errMid,
     TEKST("Poz. " + P(b->PITBR_KwOdliczZTytPracRozwoj) + "-" + P(b->PITBR_KwOdliczZTytPatenWzor) +
           " wypełniają podatnicy, którzy w poz. " + P(b->PITBR_PodatPosiadStatusCBR) +
           " zaznaczyli \"tak\".")},
    {"count emptied", WYPELNIJ(b->PITBR_LacznaLiczbaPITBR->SetAsText(std::string())),
     WEZEL(b->PITBR_LacznaLiczbaPITBR), errLow,
     TEKST(Stala("Nie podano łącznej liczby składanych załączników PIT/BR."))},
    {"count too long", WYPELNIJ(b->PITBR_LacznaLiczbaPITBR->SetValue(100)),
     WEZEL(b->PITBR_LacznaLiczbaPITBR), errLow,
     TEKST("W poz. " + P(b->PITBR_LacznaLiczbaPITBR) +
           " tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.")},
    {"count differing", WYPELNIJ(b->PITBR_LacznaLiczbaPITBR->SetValue(3)),
     WEZEL(b->PITBR_LacznaLiczbaPITBR), errHigh,
     TEKST(Stala("Podano liczbę składanych załączników PIT/BR niezgodną z ilością faktycznie "
                 "załączonych."))},
    {"centre status not answered", WYPELNIJ(), WEZEL(b->PITBR_PodatPosiadStatusCBR), errMid,
     TEKST(Stala("Nie określono czy podatnik posiadał w roku podatkowym status centrum "
                 "badawczo-rozwojowego w rozumieniu art. 17 ustawy z dnia 30 maja 2008 r. o "
                 "niektórych formach wspierania działalności innowacyjnej."))},
    {"date from missing", WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Tak->Check()),
     WEZEL(b->PITBR_PodatPosiadStatusCBROd), errLow,
     TEKST("Nie podano daty \"od\" pomimo zaznaczenia \"tak\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + ".")},
    {"date from given",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_PodatPosiadStatusCBROd->SetValue(EncodeDate(2018, 3, 1))),
     WEZEL(b->PITBR_PodatPosiadStatusCBROd), errLow,
     TEKST("Podano datę \"od\" pomimo zaznaczenia \"nie\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + ".")},
    {"date to missing", WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Tak->Check()),
     WEZEL(b->PITBR_PodatPosiadStatusCBRDo), errLow,
     TEKST("Nie podano daty \"do\" pomimo zaznaczenia \"tak\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + ".")},
    {"date to given",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_PodatPosiadStatusCBRDo->SetValue(EncodeDate(2018, 3, 1))),
     WEZEL(b->PITBR_PodatPosiadStatusCBRDo), errLow,
     TEKST("Podano datę \"do\" pomimo zaznaczenia \"nie\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + ".")},
    {"dates in the wrong order even with no status",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_PodatPosiadStatusCBROd->SetValue(EncodeDate(2018, 6, 2));
              b->PITBR_PodatPosiadStatusCBRDo->SetValue(EncodeDate(2018, 6, 1))),
     WEZEL(b->PITBR_PodatPosiadStatusCBRDo), errLow,
     TEKST(Stala("Data \"do\" jest wcześniejsza od daty \"od\"."))},
    {"SME not answered by a centre", WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Tak->Check()),
     WEZEL(b->PITBR_PodatnikMikroprzedsiebiorMalySredni), errMid,
     TEKST(Stala("Nie określono czy podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub "
                 "średnim przedsiębiorcą w rozumieniu odrębnych przepisów."))},
    {"SME answered without the status",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Check()),
     WEZEL(b->PITBR_PodatnikMikroprzedsiebiorMalySredni), errLow,
     TEKST("Podano czy podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim "
           "przedsiębiorcą w rozumieniu odrębnych przepisów pomimo zaznaczenia \"nie\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + ".")},
    {"research not answered", WYPELNIJ(), WEZEL(b->PITBR_BadaniaNaukowe), errLow,
     TEKST(Stala("Nie określono czy koszty kwalifikowane ponoszone są w ramach badań naukowych."))},
    {"development not answered", WYPELNIJ(), WEZEL(b->PITBR_PraceRozwojowe), errLow,
     TEKST(
         Stala("Nie określono czy koszty kwalifikowane ponoszone są w ramach prac rozwojowych."))},
    {"kind of research missing",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check(); b->PITBR_BadaniaNaukowe->Tak->Check()),
     WEZEL(b->PITBR_RodzBadaniaPodstawowe), errLow,
     TEKST(Stala("Nie określono rodzaju prowadzonych badań naukowych."))},
    {"kind of research of a centre",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Tak->Check();
              b->PITBR_RodzBadaniaAplikacyjne->SetValue(true)),
     WEZEL(b->PITBR_RodzBadaniaAplikacyjne), errMid,
     TEKST("Rodzaj badań naukowych określa się tylko w przypadku zaznaczenia \"nie\" w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + " - popraw zaznaczenia.")},
    {"costs of a centre without the status",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR->SetValue(Zlote(10))),
     WEZEL(b->PITBR_RazemKKZCBR), errMid,
     TEKST("Podano koszty kwalifikowane przypadające na podatnika posiadającego status centrum "
           "badawczo-rozwojowego a w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) + " zaznaczono \"nie\".")},
    {"pkt 2 above half the costs without the patents",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Tak->Check();
              b->PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR->SetValue(Zlote(1000));
              b->PITBR_KKPatentWzorArt26eUst2Pkt5ZCBR->SetValue(Zlote(5000));
              // 600,00 > 1 000,00 × 50 % = 500,00 (the 5 000,00 of patents not counted)
              b->PITBR_DodatKwOdliczArt26eUst7Pkt2->SetValue(Zlote(600))),
     WEZEL(b->PITBR_DodatKwOdliczArt26eUst7Pkt2), errMid,
     TEKST("Kwota odliczenia z poz. " + P(b->PITBR_DodatKwOdliczArt26eUst7Pkt2) +
           " nie może przekroczyć 50% sumy kosztów z poz. " +
           P(b->PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR) + ", " +
           P(b->PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR) + ", " +
           P(b->PITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR) + ", " +
           P(b->PITBR_KKEkspOpiArt26eUst2Pkt3ZCBR) + ", " +
           P(b->PITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR) + ", " +
           P(b->PITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR) + ", " +
           P(b->PITBR_KKAmortKosztRozwArt26eUst2aZCBR) + " i " + P(b->PITBR_KKAmortArt26eUst3ZCBR) +
           ".")},
    {"additional deductions of a non-centre without a company",
     WYPELNIJ(b->PITBR_PodatPosiadStatusCBR->Nie->Check();
              b->PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1->SetValue(Zlote(10))),
     WEZEL(b->PITBR_RazemDodatkOdlicz), errMid,
     TEKST("Dodatkowe odliczenia podają podatnicy, którzy w poz. " +
           P(b->PITBR_PodatPosiadStatusCBR) +
           " zaznaczyli \"tak\" lub wypełnili część D - popraw dane.")},
    {"own deductions above A",
     WYPELNIJ(UstawA(b); b->PITBR_KwOdliczZTytPracRozwoj->SetValue(Zlote(1300))),  // 1 300 > 1 200
     WEZEL(b->PITBR_KwOdliczZTytPatenWzor), errMid,
     TEKST(TekstPonadA(b, b->PITBR_KwOdliczZTytPracRozwoj, b->PITBR_KwOdliczZTytPatenWzor))},
    {"company deductions above A",
     WYPELNIJ(UstawA(b); Sk(b)->PITBR_SpolkaKwOdliczZTytBadAplikac->SetValue(Zlote(1201))),
     WEZEL(Sk(b)->PITBR_SpolkaKwOdliczZTytPatenWzor), errMid,
     TEKST(TekstPonadA(b, Sk(b)->PITBR_SpolkaKwOdliczZTytPracRozwoj,
                       Sk(b)->PITBR_SpolkaKwOdliczZTytPatenWzor))},
    {"own and company deductions together above A",
     WYPELNIJ(UstawA(b); b->PITBR_KwOdliczZTytPracRozwoj->SetValue(Zlote(700));
              Sk(b)->PITBR_SpolkaKwOdliczZTytPracRozwoj->SetValue(Zlote(700))),  // 1 400 > 1 200
     WEZEL(Sk(b)->PITBR_SpolkaKwOdliczZTytPatenWzor), errMid,
     TEKST("\"W przypadku wykazania kwot w poz. " + P(b->PITBR_KwOdliczZTytPracRozwoj) + "-" +
           P(b->PITBR_KwOdliczZTytPatenWzor) + " oraz poz. " +
           P(Sk(b)->PITBR_SpolkaKwOdliczZTytPracRozwoj) + "-" +
           P(Sk(b)->PITBR_SpolkaKwOdliczZTytPatenWzor) +
           ", ogólna kwota odliczeń nie może przekroczyć sumy kwot z poz. " +
           P(b->PITBR_RazemDodatkOdlicz) + " i " +
           P(b->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk) +
           " pomniejszonej o kwotę z poz. " +
           P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk) + ".")},
    {"art. 26ea amount missing beside the PIT-36 box",
     WYPELNIJ(static_cast<TPFLogiczne*>(KwadratArt26ea(p))->SetValue(true)),
     WEZEL(b->PITBR_KwArt26eaUst1I2), errLow,
     TEKST("Nie wypełniono poz. " + P(b->PITBR_KwArt26eaUst1I2) + " a zaznaczono kwadrat w poz. " +
           P(KwadratArt26ea(p)) + " na PIT-36/PIT-36S.")},
    {"carried-forward costs above the PIT-36's",
     WYPELNIJ(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst->SetValue(Zlote(900));
              b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk->SetValue(Zlote(200));
              // 900 + 200 = 1 100 > 1 000
              static_cast<TPFKwotowe*>(PozostalePIT36(p))->SetValue(Zlote(1000))),
     WEZEL(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst), errLow,
     TEKST("Suma kwot z poz. " + P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst) + " i " +
           P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk) +
           " jest większa od kwoty z poz. " + P(PozostalePIT36(p)) + " z PIT-36/PIT-36S.")},
    {"carried-forward costs missing beside the PIT-36's",
     WYPELNIJ(static_cast<TPFKwotowe*>(PozostalePIT36(p))->SetValue(Zlote(1000))),
     WEZEL(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst), errLow,
     TEKST("Nie podano kwoty kosztów kwalifikowanych pozostających do odliczenia w latach "
           "następnych na podstawie art. 26e ust. 8 ustawy (poz. " +
           P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst) + " i/lub poz. " +
           P(b->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk) +
           "), a na PIT-36/PIT-36S wypełniono poz. " + P(PozostalePIT36(p)) + ".")},
    {"company amounts without the company",
     WYPELNIJ(Sk(b)->PITBR_SpolkaKwOdliczZTytBadPodstaw->SetValue(Zlote(1))), WEZEL(Sp(b)), errLow,
     TEKST(Stala("Podano kwoty odliczeń według prowadzonych badań naukowych, prac rozwojowych "
                 "lub poniesionych wydatków, o których mowa w art. 26e ust. 2 pkt 5 a nie podano "
                 "danych spółki."))},
    {"company without amounts", WYPELNIJ(Sp(b)->PITBR_NazwaPelna->SetValue("Spółka")), WEZEL(Sk(b)),
     errLow,
     TEKST(Stala("Nie podano kwot odliczeń według prowadzonych badań naukowych, prac rozwojowych "
                 "lub poniesionych wydatków, o których mowa w art. 26e ust. 2 pkt 5 pomimo "
                 "podania danych spółki."))},
    {"company name missing", WYPELNIJ(Sp(b)->PITBR_IdPodatkNIP->SetValue("5260250274")),
     WEZEL(Sp(b)->PITBR_NazwaPelna), errLow,
     TEKST(Stala("Nie podano nazwy pełnej pomimo podania innych danych spółki."))},
    {"company NIP missing", WYPELNIJ(Sp(b)->PITBR_SpolkaJestMikroMalySredniPrzeds->Nie->Check()),
     WEZEL(Sp(b)->PITBR_IdPodatkNIP), errLow,
     TEKST(Stala("Nie podano identyfikatora podatkowego NIP pomimo podania innych danych "
                 "spółki."))},
    {"company SME missing", WYPELNIJ(Sp(b)->PITBR_NazwaPelna->SetValue("Spółka")),
     WEZEL(Sp(b)->PITBR_SpolkaJestMikroMalySredniPrzeds), errLow,
     TEKST(Stala("Nie określono czy spółka jest mikroprzedsiębiorcą, małym lub średnim "
                 "przedsiębiorcą w rozumieniu odrębnych przepisów pomimo podania innych danych "
                 "spółki."))},
    {"research unit without basic research", WYPELNIJ(Adr(b)->PITBR_Poczta->SetValue("Łódź")),
     WEZEL(Adr(b)->PITBR_Poczta), errLow,
     TEKST(Stala("Nie wybrano \"badań podstawowych\" jako rodzaju badań naukowych - w takim "
                 "przypadku nie podaje się danych jednostki(-ek) naukowej(-ych)."))},
    {"research unit without address",
     WYPELNIJ(b->PITBR_RodzBadaniaPodstawowe->SetValue(true);
              b->PITBR_DaneJednostkiNaukowej[0]->PITBR_NazwaPelnaJednostkiNaukowej->SetValue("I")),
     WEZEL(Adr(b)->PITBR_Kraj), errLow,
     TEKST(Stala("Nie podano adresu siedziby jednostki naukowej."))},
    {"research unit without name",
     WYPELNIJ(b->PITBR_RodzBadaniaPodstawowe->SetValue(true);
              Adr(b)->PITBR_Ulica->SetValue("Długa")),
     WEZEL(b->PITBR_DaneJednostkiNaukowej[0]->PITBR_NazwaPelnaJednostkiNaukowej), errLow,
     TEKST(Stala("Nie podano nazwy pełnej."))},
    {"research unit without country", WYPELNIJ(Jednostka(b, nullptr)), WEZEL(Adr(b)->PITBR_Kraj),
     errLow, TEKST(Stala("Nie podano kraju."))},
    {"voivodeship in Poland", WYPELNIJ(Jednostka(b, "pOLSKA")), WEZEL(Adr(b)->PITBR_Wojewodztwo),
     errLow, TEKST(Stala("Nie podano województwa."))},
    {"county in Poland", WYPELNIJ(Jednostka(b, "Polska")), WEZEL(Adr(b)->PITBR_Powiat), errLow,
     TEKST(Stala("Nie podano powiatu."))},
    {"commune in Poland", WYPELNIJ(Jednostka(b, "POLSKA")), WEZEL(Adr(b)->PITBR_Gmina), errLow,
     TEKST(Stala("Nie podano gminy."))},
    {"house number", WYPELNIJ(Jednostka(b, "Niemcy")), WEZEL(Adr(b)->PITBR_NrDomu), errLow,
     TEKST(Stala("Nie podano numeru domu."))},
    {"town", WYPELNIJ(Jednostka(b, "Niemcy")), WEZEL(Adr(b)->PITBR_Miejscowosc), errLow,
     TEKST(Stala("Nie podano miejscowości."))},
    {"postal code", WYPELNIJ(Jednostka(b, "Niemcy")), WEZEL(Adr(b)->PITBR_KodPocztowy), errLow,
     TEKST(Stala("Nie podano kodu pocztowego."))},
    {"invalid postal code in Poland",
     WYPELNIJ(Jednostka(b, "Polska"); Adr(b)->PITBR_KodPocztowy->SetValue("9-100")),
     WEZEL(Adr(b)->PITBR_KodPocztowy), errMid, TEKST(Stala("Wpisano niepoprawny kod pocztowy."))},
    {"post office where the country contains Polska",
     WYPELNIJ(Jednostka(b, "Rzeczpospolita polska")), WEZEL(Adr(b)->PITBR_Poczta), errLow,
     TEKST(Stala("Nie podano poczty."))},
};

#undef WEZEL
#undef TEKST
#undef WYPELNIJ

// The class holds no state of its own; each case builds its own return inside the test, so no row
// can influence another.
class PITBRKontrole : public ::testing::TestWithParam<PrzypadekBR> {};

TEST_P(PITBRKontrole, TheMessageLandsOnItsNode) {
  ZeznanieBR p;
  TPITBR* br = p.Dodaj();
  // The row fills the annex before the check, and the node and the text are taken after it, from
  // the same annex.
  GetParam().wypelnij(p, br);
  p.Sprawdz();
  const TBledy bledy = Bledy(GetParam().wezel(br));
  const auto oczekiwany = std::make_pair(GetParam().waga, GetParam().tekst(p, br));
  // The expected pair of weight and text only has to be among the node's messages. A sparsely
  // filled annex has other faults as well, so comparing the whole list would tie each row to
  // unrelated checks.
  EXPECT_NE(std::find(bledy.begin(), bledy.end(), oczekiwany), bledy.end())
      << GetParam().nazwa << ": " << oczekiwany.second;
}

// Every row becomes a test of its own, so one failing message does not stop the others from being
// checked.
INSTANTIATE_TEST_SUITE_P(Wszystkie, PITBRKontrole, ::testing::ValuesIn(kPrzypadkiBR));

// The address rules ask two different questions of the country. Voivodeship, county and commune
// are required when the name is Polska as a whole; the post office is required when the name
// merely contains it, as in the longer name used here.
TEST(PITBR, ALongerCountryWithPolskaAsksForThePostOfficeOnly) {
  ZeznanieBR p;
  TPITBR* br = p.Dodaj();
  Jednostka(br, "Rzeczpospolita Polska");
  p.Sprawdz();
  EXPECT_EQ(Adr(br)->PITBR_Wojewodztwo->ErrorCount(), 0);
  EXPECT_EQ(Adr(br)->PITBR_Powiat->ErrorCount(), 0);
  EXPECT_EQ(Adr(br)->PITBR_Gmina->ErrorCount(), 0);
  // Exactly one message, so the missing post office is neither skipped nor reported twice.
  EXPECT_EQ(Adr(br)->PITBR_Poczta->ErrorCount(), 1);
}

// The round trip is made with a full return, the PIT/B included, because the deduction depends on
// the income as well as on the costs in the annex.
TEST(PITBR, ASavedAnnexIsLoadedBackWithItsDeduction) {
  ZeznanieBR p;
  p.DodajPITB(Zlote(50000), Zlote(20000));  // income 30 000
  TPITBR* br = p.Dodaj();
  br->PITBR_NrDokumentu->SetValue("BR/1");
  // The answer is given explicitly so that the loaded annex can be asked for it; an unanswered
  // question could not show that the choice was saved.
  br->PITBR_PodatPosiadStatusCBR->Nie->Check();
  br->PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR->SetValue(Zlote(7000));
  br->PITBR_KKAmortArt26eUst3BezCBR->SetValue(Kw(500, 25));
  p.Licz();
  const std::string tekst = SaveToXmlText(*p.z.zestaw.set);

  // The text is loaded into a separate set of forms, so nothing read below can come from the
  // objects that were saved.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  // The return is looked up again by the person whose taxpayer role it serves, since the pointers
  // held by p lead to the old set.
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  // The loaded set is calculated anew before its amounts are read. The totals below thus show that
  // the loaded inputs lead to the same results, not that the totals themselves were stored.
  wczytany.Licz();
  // Exactly one annex must come back; a lost or doubled one would make the checks below pointless,
  // so the test stops here.
  ASSERT_EQ(pit->VaxoBR->GetVaxoBR(1)->Count(), 1);
  auto* br2 = pit->VaxoBR->GetVaxoBR(1)->ItemAs<TPITBR>(0);
  ASSERT_NE(br2, nullptr);
  EXPECT_EQ(br2->PITBR_NrDokumentu->Value(), "BR/1");
  EXPECT_TRUE(br2->PITBR_PodatPosiadStatusCBR->Nie->Value());
  // 7 000,00 + 500,25 = 7 500,25, below the income of 30 000,00
  EXPECT_EQ(KwotaBR(br2->PITBR_RazemKKBezCBR), Kw(7500, 25));
  // The costs are below the income, so the deduction is the full 7 500,25, and the same amount has
  // to reach the PIT-36 of the loaded return.
  EXPECT_EQ(KwotaBR(br2->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), Kw(7500, 25));
  EXPECT_EQ(
      KwotaBR(pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1)->PIT36_KwKosztKwalifikWykazNaPITBR),
      Kw(7500, 25));
}

}  // namespace
}  // namespace ulga_br
}  // namespace calc::test::pit_skala
