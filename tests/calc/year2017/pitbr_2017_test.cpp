// The PIT/BR of the 2017 build (version 2): one amount per kind of cost,
// the three deductions the program fills up to their limits when asked,
// the costs left from earlier years, the refund of a PIT-36 taxpayer, the
// checks of the form, and the map that numbers its positions 1 to 27 and
// its research institutions 38 to 88.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitbr/pitbr.h"
#include "calc/maps/annex_maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/typed_items.h"
#include "support/pit_skala_test_support.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::pitbr_2017 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zeznanie;

// An amount in złoty and grosze: Kw(333, 33) is 333,33 zł.
constexpr Currency Kw(std::int64_t pZlote, std::int64_t pGrosze) {
  // The value of a grosz is worked out first in whole units, which is exact as long as
  // kCurrencyUnitsPerZloty divides by 100. The second argument counts grosze, so Kw(2000, 5) is 2
  // 000,05 and not 2 000,50.
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

// Keeps an empty position apart from one holding 0,00. The tests need both: a refused calculation
// leaves nothing, while a limit of zero is an amount.
std::optional<Currency> KwotaBR(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// Expected messages take their position numbers from the form itself, so they follow its numbering
// and need no numbers written by hand.
std::string P(TPoleFormularza* pPole) { return pPole->NumerPola(); }

// Fixes the argument to one string and passes the text on to the shared helper, which puts the
// position number in place of %s.
std::string Z(std::string pTekst, const std::string& pArgument) {
  return pit_skala::Z(std::move(pTekst), pArgument);
}

// A PIT-36 return prepared for its first person. The helpers are const although they change the
// return, because they reach it through pointers. A test usually calls Dodaj, types the costs, and
// then runs Licz to read amounts or Sprawdz to read messages.
struct ZeznanieBR2017 {
  ZeznanieBR2017() {
    z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
    z.zestaw.Licz();
  }
  // The person's PIT/B with the business revenue and costs of one activity
  // in Poland; the PIT/BR is added after it, as the return asks.
  TPITBR* Dodaj(Currency pPrzychod, Currency pKoszty) const {
    // Every call adds another PIT/B as well as a PIT/BR. A test that wants a second PIT/BR beside
    // the same business has to add it directly.
    auto* pitb = static_cast<TPITB*>(z.pit->VaxoB->GetVaxoB(1)->AddPITB());
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing annex is
    // recorded as a failure here and execution goes on.
    EXPECT_NE(pitb, nullptr);
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(pPrzychod);
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(pKoszty);
    auto* br = static_cast<TPITBR*>(z.pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
    EXPECT_NE(br, nullptr);
    return br;
  }
  // The deductions block of the same person as in Dodaj, index 1. The result of the PIT/BR arrives
  // here, and the amount the return really deducts is read from here for the refund.
  TOdliczeniaOdDochoduOsoby* Blok() const {
    return z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1);
  }
  void Licz() const { z.zestaw.Licz(); }
  void Sprawdz() const { z.zestaw.Sprawdz(false); }

  Zeznanie z;
};

// The costs of the cases below: pkt 1 20 000,01; pkt 2 to 4 and ust. 3
// 4 000,00 + 3 000,00 + 2 000,50 + 1 000,00 = 10 000,50; pkt 5 6 000,00.
void WpiszKoszty(TPITBR* pBR) {
  // The odd grosz is there for the rounding: half of 20 000,01 is 10 000,005, which has to become
  // 10 000,01.
  pBR->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1->SetValue(Kw(20000, 1));
  pBR->PITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2->SetValue(Zlote(4000));
  pBR->PITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3->SetValue(Zlote(3000));
  pBR->PITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4->SetValue(Kw(2000, 50));
  pBR->PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3->SetValue(Zlote(1000));
  // Kept out of the 10 000,50 total, because the patent costs have a deduction of their own, which
  // drops to 0,00 for a business that is not an SME.
  pBR->PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5->SetValue(Zlote(6000));
}

// The three deductions are filled by the program on request. Without "Tak" they stay empty or keep
// what the user typed, so tests of the limits call this before calculating.
void ProgramLiczyOdliczenia(TPITBR* pBR) {
  pBR->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita->DodatkDzialan->Tak->Check();
  pBR->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb->DodatkDzialan->Tak->Check();
  pBR->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1->DodatkDzialan->Tak->Check();
}

TEST(PITBR2017, TheAnnexIsTheFormOfVersion2) {
  // Stops at once when the test is built against a year with the other PIT/BR model, where the
  // expectations below would not hold.
  ASSERT_FALSE(ThisYear().ModelPITBR);
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(0, 0);
  ASSERT_NE(br, nullptr);
  EXPECT_EQ(br->GetVersion(), "2");
  EXPECT_EQ(p.z.pit->VaxoBR->GetVaxoBR(1)->Count(), 1);
  // No document number, centre status, company or art. 26ea amounts.
  EXPECT_EQ(br->PITBR_NrDokumentu, nullptr);
  // Fields absent from version 2 are null, so shared code must check them before use.
  EXPECT_EQ(br->PITBR_PodatPosiadStatusCBR, nullptr);
  EXPECT_EQ(br->PITBR_DaneSpolka, nullptr);
  EXPECT_EQ(br->PITBR_KwArt26eaUst1I2, nullptr);
  EXPECT_EQ(br->PITBR_RodzBadaniaAplikacyjne, nullptr);
  ASSERT_NE(br->PITBR_RodzBadaniaPrzemyslowe, nullptr);
  EXPECT_EQ(br->PITBR_RodzBadaniaPrzemyslowe->Caption(),
            "Rodzaj badań naukowych badania przemysłowe");
  EXPECT_EQ(br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Caption(),
            "Podatnik jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu "
            "przepisów o swobodzie działalności gospodarczej");
  EXPECT_EQ(br->PITBR_KwDoZwrotu->Caption(), "Kwota do zwrotu");
  // The two amounts checked here are marked as form variables. The second one holds the percentage
  // of the deduction left unused, from which the refund is filled; its value is traced in the
  // refund test.
  EXPECT_TRUE(
      br->PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc->ZmiennaFormularza());
  EXPECT_TRUE(br->PITBR_PIT36ProcNieodlNaPodstArt26eUst1->ZmiennaFormularza());
}

// The deductions the program fills: the limits by the size of the business.
struct PrzypadekLimitu {
  // The name becomes part of the generated test name, so it has to be made of letters and digits.
  // The amounts are the three expected deductions in the order of the form, then their sum.
  const char* nazwa;
  bool msp;
  Currency lit_a, lit_b, patent, laczna;
};

class LimityOdliczen : public ::testing::TestWithParam<PrzypadekLimitu> {};

TEST_P(LimityOdliczen, TheProgramFillsEachDeductionWithItsLimit) {
  const PrzypadekLimitu& c = GetParam();
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(150000), Zlote(100000));  // income 50 000,00
  WpiszKoszty(br);
  // Left from earlier years, so it stays out of the sum of this year's three deductions and is
  // added one step later.
  br->PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8->SetValue(Zlote(2000));
  if (c.msp)
    br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Check();
  else
    br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Nie->Check();
  // Both cases request the same three deductions from the same costs; the answer about the size of
  // the business is the one difference between them.
  ProgramLiczyOdliczenia(br);
  p.Licz();
  EXPECT_EQ(KwotaBR(br->PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3), Kw(10000, 50));
  EXPECT_EQ(KwotaBR(br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita), c.lit_a);
  EXPECT_EQ(KwotaBR(br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb), c.lit_b);
  // The expected value is a plain amount, so an empty position would fail. For a business that is
  // not an SME the patent deduction has to be 0,00, not missing.
  EXPECT_EQ(KwotaBR(br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1), c.patent);
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwOdliczZaRokPodatk), c.laczna);
  // With the 2 000,00 left from earlier years; below the income of
  // 50 000,00, so the year's deduction is the whole of it.
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdlicz), c.laczna + Zlote(2000));
  EXPECT_EQ(KwotaBR(br->PITBR_KwDochZZalaczPITB), Zlote(50000));
  // The cap at the business income has no effect here: 18 000,26 + 2 000,00 = 20 000,26 for an SME
  // and 13 000,16 + 2 000,00 = 15 000,16 otherwise, both below 50 000,00.
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG),
            c.laczna + Zlote(2000));
  // The last step of the chain: the capped amount leaves the annex and appears in the deductions
  // block of the PIT-36.
  EXPECT_EQ(KwotaBR(p.Blok()->PIT36_KwKosztKwalifikWykazNaPITBR), c.laczna + Zlote(2000));
}

INSTANTIATE_TEST_SUITE_P(
    PITBR2017, LimityOdliczen,
    ::testing::Values(
        // 50 % of 20 000,01 = 10 000,005 → 10 000,01; 50 % of 10 000,50 =
        // 5 000,25; 50 % of 6 000,00 = 3 000,00; together 18 000,26.
        PrzypadekLimitu{"Msp", true, Kw(10000, 1), Kw(5000, 25), Zlote(3000), Kw(18000, 26)},
        // 30 % of 10 000,50 = 3 000,15; the patent costs give 0,00;
        // 10 000,01 + 3 000,15 + 0,00 = 13 000,16.
        PrzypadekLimitu{"Inny", false, Kw(10000, 1), Kw(3000, 15), 0, Kw(13000, 16)}),
    [](const ::testing::TestParamInfo<PrzypadekLimitu>& i) { return i.param.nazwa; });

TEST(PITBR2017, TheProgramSaysWhatItFilledAndForgetsItWhenAskedNotTo) {
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(150000), Zlote(100000));
  WpiszKoszty(br);
  br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Nie->Check();
  ProgramLiczyOdliczenia(br);
  // A check and not a mere calculation, since the messages about the filled amounts are read next.
  p.Sprawdz();
  auto* lit_a = br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita;
  auto* patent = br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1;
  EXPECT_EQ(Bledy(lit_a),
            (TBledy{{errInfo, Z("Program obliczył maksymalną kwotę (50% kwoty z poz. %s).",
                                P(br->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1))}}));
  // The zero is explained with the position of the size question, because "Nie" there is what
  // brought the lower limit. The first deduction is 50 % for both sizes, so its message names just
  // the costs it came from.
  EXPECT_EQ(Bledy(patent),
            (TBledy{{errInfo, Z("Program obliczył 0,00 zł - nie zaznaczono kwadratu w poz. %s, "
                                "więc program przyjął niższy limit.",
                                P(br->PITBR_PodatnikMikroprzedsiebiorMalySredni))}}));

  // Asked not to, the program takes its amount back; a typed one stays.
  lit_a->DodatkDzialan->Nie->Check();
  patent->DodatkDzialan->Nie->Check();
  p.Licz();
  EXPECT_EQ(KwotaBR(lit_a), std::nullopt);
  // Typed after "Nie" and followed by another calculation, which shows that the program clears its
  // own amount once but leaves the user's amount alone.
  patent->SetValue(Zlote(100));
  p.Licz();
  EXPECT_EQ(KwotaBR(patent), Zlote(100));
}

// Nothing is left from earlier years here, so the amount before the cap is the plain sum of the
// three deductions. It stays visible in full, and the cut shows in the next position: the lower of
// 18 000,26 and 8 000,00.
TEST(PITBR2017, TheYearsDeductionStopsAtTheBusinessIncome) {
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(20000), Zlote(12000));  // income 8 000,00
  WpiszKoszty(br);
  br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Check();
  ProgramLiczyOdliczenia(br);
  p.Licz();
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdlicz), Kw(18000, 26));
  // 8 000,00 < 18 000,26
  EXPECT_EQ(KwotaBR(br->PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG), Zlote(8000));
}

TEST(PITBR2017, TheRefundIsTheRateOfTheDeductionTheReturnLeaves) {
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(150000), Zlote(100000));
  br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Check();
  br->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1->SetValue(Zlote(40000));
  br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita->DodatkDzialan->Tak->Check();
  br->PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8->SetValue(Zlote(3000));
  // The return deducts 5 000,00 typed by the user.
  TPIT36_OdliczZTytKosztKwalifikWRokuPodatk* r = p.Blok()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
  // The return is told not to fill its deduction before 5 000,00 is typed; this order lets the
  // typed amount stand through the calculation.
  r->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie->Check();
  r->SetValue(Zlote(5000));
  br->PITBR_KwDoZwrotu->DodatkDzialan->Tak->Check();
  p.Licz();
  // Asserted, because the refund below is derived from this amount and would mean nothing if the
  // return had replaced it.
  ASSERT_EQ(KwotaBR(r), Zlote(5000));
  // L = 50 % of 40 000,00 = 20 000,00; the return's 5 000,00 uses up the
  // 3 000,00 of earlier years first: 20 000,00 − (5 000,00 − 3 000,00) =
  // 18 000,00; 18 % of it = 3 240,00.
  EXPECT_EQ(KwotaBR(br->PITBR_LacznaKwOdliczZaRokPodatk), Zlote(20000));
  // The percentage is first held in the form variable and then appears as the refund, so checking
  // both shows which of the two steps broke.
  EXPECT_EQ(KwotaBR(br->PITBR_PIT36ProcNieodlNaPodstArt26eUst1), Zlote(3240));
  EXPECT_EQ(KwotaBR(br->PITBR_KwDoZwrotu), Zlote(3240));

  // The return deducting less than the costs of earlier years leaves the
  // whole deduction of the year: 18 % of 20 000,00 = 3 600,00.
  r->SetValue(Zlote(2000));
  // The part charged to this year stops at zero. Subtracting 2 000,00 − 3 000,00 as it stands
  // would raise the base to 21 000,00 and the refund to 3 780,00 instead of 3 600,00.
  p.Licz();
  EXPECT_EQ(KwotaBR(br->PITBR_KwDoZwrotu), Zlote(3600));

  // As with the deductions, "Nie" empties the amount the program had filled.
  br->PITBR_KwDoZwrotu->DodatkDzialan->Nie->Check();
  p.Licz();
  EXPECT_EQ(KwotaBR(br->PITBR_KwDoZwrotu), std::nullopt);
}

TEST(PITBR2017, TheChecksFollowThePositionsOfVersion2) {
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(150000), Zlote(100000));
  WpiszKoszty(br);
  // 30 % of 10 000,50 = 3 000,15 for a business that is not an SME.
  br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb->SetValue(Zlote(5000));
  // The kind of research is ticked while the question whether research was carried out is left
  // unanswered, which is the contradiction reported below.
  br->PITBR_RodzBadaniaStosowane->SetValue(true);
  // This box is on the PIT-36, not on the annex. Ticked without an amount to refund, it brings a
  // message on the refund position of the PIT/BR.
  TPFLogiczne* kwadrat = p.z.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
                             ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  kwadrat->SetValue(true);
  p.Sprawdz();
  auto* msp = br->PITBR_PodatnikMikroprzedsiebiorMalySredni;
  EXPECT_EQ(Bledy(msp),
            (TBledy{{errMid,
                     "Nie określono czy podatnik jest mikroprzedsiębiorcą, małym lub średnim "
                     "przedsiębiorcą w rozumieniu przepisów o swobodzie działalności "
                     "gospodarczej."}}));
  EXPECT_EQ(Bledy(br->PITBR_RodzBadaniaStosowane),
            (TBledy{{errMid,
                     "Rodzaj badań naukowych określa się tylko w przypadku ponoszenia kosztów "
                     "kwalifikowanych w ramach badań naukowych - popraw zaznaczenia."}}));
  // The first deduction is neither typed nor requested although its costs are filled. An empty
  // position is reported, and the message offers 0,00 as the way to say that nothing is deducted.
  EXPECT_EQ(
      Bledy(br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita),
      (TBledy{{errLow,
               Z("Nie podano kwoty podlegającej odliczeniu na podstawie art. 26e ust. 7 pkt 1 i "
                 "pkt 2 lit. a ustawy pomimo wypełnienia poz. %s. Jeśli kwota nie podlega "
                 "odliczeniu, wpisz 0,00.",
                 P(br->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1))}}));
  auto* lit_b = br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb;
  // With the size question unanswered the lower limit of 30 % applies, so the typed 5 000,00 is
  // above 3 000,15. The amount in the text is separated by a no-break space, which the comparison
  // needs.
  EXPECT_EQ(Bledy(lit_b), (TBledy{{errHigh, Z("Kwota odliczenia z poz. %s nie może przekroczyć "
                                              "3\u00A0000,15 zł.",
                                              P(lit_b))}}));
  auto* zwrot = br->PITBR_KwDoZwrotu;
  EXPECT_EQ(Bledy(zwrot),
            (TBledy{{errLow, "Nie wypełniono poz. " + P(zwrot) + " a zaznaczono kwadrat w poz. " +
                                 P(kwadrat) + " na PIT-36."}}));

  // An SME's limit is half: 50 % of 10 000,50 = 5 000,25.
  msp->Tak->Check();
  // One answer removes two messages: the question is no longer open, and the typed 5 000,00 now
  // fits within 5 000,25.
  p.Sprawdz();
  EXPECT_EQ(Bledy(lit_b), TBledy{});
  EXPECT_EQ(Bledy(msp), TBledy{});
}

// The form of 2017 has no position of its own for the art. 26ea amount: the
// PIT-36 box of the refund is checked against the amount to refund.
TEST(PITBR2017, TheRefundBoxOfThePIT36IsCheckedAgainstTheAmountToRefund) {
  ZeznanieBR2017 p;
  TPITBR* br = p.Dodaj(Zlote(150000), Zlote(100000));
  TPFLogiczne* kwadrat = p.z.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
                             ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  kwadrat->SetValue(true);
  p.Sprawdz();
  // The other side of the mismatch seen in the test above: there the message was read on the
  // refund position, here on the box of the PIT-36.
  EXPECT_EQ(Bledy(kwadrat),
            (TBledy{{errLow, "Zaznaczono kwadrat w poz. " + P(kwadrat) +
                                 " a na pierwszym PIT/BR podatnika nie podano kwoty w poz. " +
                                 P(br->PITBR_KwDoZwrotu) + "."}}));

  // Both sides are turned round together, leaving an amount without a tick. The expected list
  // holds one message, so the earlier one must be gone after the new check.
  kwadrat->SetValue(false);
  br->PITBR_KwDoZwrotu->SetValue(Zlote(1000));
  p.Sprawdz();
  EXPECT_EQ(Bledy(kwadrat),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " + P(kwadrat) +
                                 " a na pierwszym PIT/BR podatnika podano kwotę w poz. " +
                                 P(br->PITBR_KwDoZwrotu) + "."}}));
}

TEST(PITBR2017, AFurtherAnnexCarriesOnlyItsNIPAndResearchUnits) {
  ZeznanieBR2017 p;
  // The first annex matters just by being there: it makes the next one a further annex. That one
  // is added directly, because a second Dodaj would bring another PIT/B.
  p.Dodaj(0, 0);
  auto* drugi = static_cast<TPITBR*>(p.z.pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
  ASSERT_NE(drugi, nullptr);
  drugi->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1->SetValue(Zlote(10));
  // A tick counts as filling a position as well. The message then sits on the "Tak" box and not on
  // the amount it belongs to.
  drugi->PITBR_KwDoZwrotu->DodatkDzialan->Tak->Check();
  drugi->PITBR_DaneJednostkiNaukowej[0]->PITBR_NazwaPelnaJednostkiNaukowej->SetValue("Instytut");
  p.Sprawdz();
  auto* koszt = drugi->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1;
  EXPECT_EQ(Bledy(koszt),
            (TBledy{{errLow, Z("W kolejnych załącznikach PIT/BR nie należy wypełniać poz. %s.",
                               P(koszt))}}));
  auto* tak = drugi->PITBR_KwDoZwrotu->DodatkDzialan->Tak;
  EXPECT_EQ(Bledy(tak),
            (TBledy{{errLow,
                     Z("W kolejnych załącznikach PIT/BR nie należy wypełniać poz. %s.", P(tak))}}));
  // Nothing is computed on a further annex.
  EXPECT_TRUE(drugi->PITBR_LacznaKwOdliczZaRokPodatk->Empty());
  EXPECT_TRUE(drugi->PITBR_LacznaLiczbaPITBR->Empty());
  // The name of a research unit remains open to calculations and messages on a further annex,
  // unlike the costs and the refund.
  EXPECT_TRUE(drugi->CzyWykonywacObliczeniaIKomunikaty(
      drugi->PITBR_DaneJednostkiNaukowej[0]->PITBR_NazwaPelnaJednostkiNaukowej));
}

// ---------------------------------------------------------------------------
// The map

using calc::test::maps::TWierszFormularza;
using calc::test::maps::ZalacznikiPIT36;

const TWierszFormularza kWierszePITBR2017[] = {
    {"1", 1, "1", "PITBR.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
    {"2", 2, "2", "PITBR.Rok.Rok"},
    {"3", 3, "3", "PITBR.PITBR_LacznaLiczbaPITBR.Liczba"},
    {"6", 6, "6", "PITBR.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"},
    {"7_2", 0, "7_2", "PITBR.PITBR_PodatnikMikroprzedsiebiorMalySredni.Nie.Logiczny"},
    {"8", 8, "8", "PITBR.PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1.Kwota"},
    {"9", 9, "9", "PITBR.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita.Kwota"},
    {"1009", 1009, "9a",
     "PITBR.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita."
     "PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita_DodatkDzialan"},
    {"1009_1", 0, "9a_1",
     "PITBR.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita."
     "PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita_DodatkDzialan.Tak.Logiczny"},
    {"13", 13, "13", "PITBR.PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3.Kwota"},
    {"14", 14, "14", "PITBR.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb.Kwota"},
    {"15", 15, "15", "PITBR.PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3.Kwota"},
    {"16", 16, "16", "PITBR.PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5.Kwota"},
    {"17", 17, "17", "PITBR.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1.Kwota"},
    {"18", 18, "18", "PITBR.PITBR_LacznaKwOdliczZaRokPodatk.Kwota"},
    {"21", 21, "21", "PITBR.PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG.Kwota"},
    {"22", 22, "22", "PITBR.PITBR_KwDoZwrotu.Kwota"},
    {"1022_2", 0, "22a_2", "PITBR.PITBR_KwDoZwrotu.PITBR_KwDoZwrotu_DodatkDzialan.Nie.Logiczny"},
    {"23_1", 0, "23_1", "PITBR.PITBR_BadaniaNaukowe.Tak.Logiczny"},
    {"27_1", 0, "27_1", "PITBR.PITBR_RodzBadaniaPrzemyslowe.Logiczny"},
    {"38", 38, "D.1.28",
     "PITBR.PITBR_DaneJednostkiNaukowej[1].PITBR_NazwaPelnaJednostkiNaukowej.Tekst"},
    {"60", 60, "D.2.30",
     "PITBR.PITBR_DaneJednostkiNaukowej[2].PITBR_AdresSiedzibyJednostkiNaukowej.Wojewodztwo."
     "Tekst"},
    {"88", 88, "D.3.38",
     "PITBR.PITBR_DaneJednostkiNaukowej[3].PITBR_AdresSiedzibyJednostkiNaukowej.Poczta.Tekst"},
};

TEST_F(ZalacznikiPIT36, ThePITBROf2017IsBoundByTheMapOfItsForm) {
  // The PIT/B is asked for first, in the same order in which the return takes the two annexes.
  ASSERT_NE(Zalacznik(TRodzajZalacznika::PITB), nullptr);
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITBR);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITBR>());
  SprawdzWierszeFormularza(*wrapper, kWierszePITBR2017);
  // The rows above are samples; this goes through the map itself and counts its rows by kind, so a
  // row added or lost shows up in the totals below.
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITBR2017(), 0, *wrapper);
  // 1 to 6, 8 to 22 and the 33 positions of the institutions.
  EXPECT_EQ(liczby.pozycje, 6 + 15 + 33);
  // The four are 9a, 14a, 17a and 22a, the questions whether the program is to fill the amount.
  EXPECT_EQ(liczby.podpozycje, 4);
  // 7, 9a, 14a, 17a, 22a, 23 and 24 with two boxes each; 25 to 27.
  EXPECT_EQ(liczby.kratki, 7 * 2 + 3);
  // The three counts have to cover the table: 54 positions + 4 sub-positions + 17 boxes = 75 rows.
  EXPECT_EQ(MapaPITBR2017().TablicaPozycji().size(), 75u);
  EXPECT_TRUE(MapaPITBR2017().Blad().empty()) << MapaPITBR2017().Blad();
  // The group items 7, 23, 24, 25, 26 and 27 have no row.
  EXPECT_EQ(wrapper->ItemCount(), 75 + 6);
  // The question 17a, a group of two boxes. The box item must point back to this same group
  // object, so that the two boxes are handled together.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("1017"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1017_1"))->Bits(), grupa);
}

TEST_F(ZalacznikiPIT36, ThePITBROf2017IsFilledThroughItsItems) {
  ASSERT_NE(Zalacznik(TRodzajZalacznika::PITB), nullptr);
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITBR);
  ASSERT_NE(wrapper, nullptr);
  auto* br = static_cast<TPITBR*>(wrapper->Form());
  // The typed number selects the lookup by position number; the string keys below are used for
  // boxes, which have no number of their own.
  wrapper->FindItem(std::uint16_t{8})->SetAsCurr(Zlote(12000));
  // Read as an input value right after the write: the amount reaches the form before any
  // calculation.
  EXPECT_EQ(br->PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1->InputValue(), Zlote(12000));
  wrapper->FindItem("1009_1")->SetAsBool(true);
  EXPECT_TRUE(br->PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita->DodatkDzialan->Tak->Value());
  wrapper->FindItem("7_1")->SetAsBool(true);
  EXPECT_TRUE(br->PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Value());
  wrapper->FindItem("26_1")->SetAsBool(true);
  EXPECT_TRUE(br->PITBR_RodzBadaniaStosowane->Value());
  // The writes above just set inputs. Position 9 is filled by the calculation, so it has to run
  // before the amount is read back.
  Przelicz();
  // 50 % of 12 000,00, filled on request and read through position 9.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{9})->GetAsCurr(), Zlote(6000));
}

}  // namespace
}  // namespace calc::test::pitbr_2017
