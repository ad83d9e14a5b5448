// The foreign sub-positions of employment, business, rental and property
// rights: sums over the person's PIT/ZG annexes, and the reports of a value
// typed in their place.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Amounts typed on PIT/ZG annexes travel through a recalculation into the foreign sub-positions of
// the person's column, and the tests read them there. A test builds its own ZagranicaZeznania,
// attaches annexes through zg, sets their amounts, calls Licz and only then compares values. The
// report tests go the other way: they type into the sub-position itself and compare the whole list
// of errors, so an extra or missing message fails too. Column 1 is the taxpayer and column 2 the
// spouse, whose annexes are summed apart.
constexpr Currency kGroszZG = kCurrencyUnitsPerZloty / 100;

// Empty is asked first so that a position without a value gives nullopt and stays distinct from a
// computed 0; the zero-sum test depends on that difference.
std::optional<Currency> KwotaZG(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The return with shortcuts to the sub-positions under test. The accessors are const but hand out
// mutable nodes, so tests both type into and read from the same pointers.
struct ZagranicaZeznania {
  explicit ZagranicaZeznania(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {}
  TDochodyStosunekPracy* Praca(int pKolumna = 1) const {
    return z.pit->DochodyStosunekPracy->GetDochody(pKolumna);
  }
  TPIT36PIT37_Prawa* Prawa(int pKolumna = 1) const {
    return z.pit->DochodyPrawa->GetDochody(pKolumna);
  }
  TPIT36_ppKosztySPKwZagr* KosztyZagr() const {
    return Praca()->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr;
  }
  // Has to run after a change of input and before the results are read; no accessor here
  // recalculates by calling it.
  void Licz() const { z.zestaw.Licz(); }

  // Declared before z, so it is constructed first and destroyed last.
  pitzg::TestPITZG zg;
  Zeznanie z;
};

TEST(ZagranicaPITZG, EachMemberAddsItsAmountOverThePersonsAnnexes) {
  // Joint filing, because the spouse's column has to be open for its own sum to be checked below.
  ZagranicaZeznania p(rroMalzonkowRazem);
  pitzg::TPITZG* pierwszy = p.zg.Dodaj(p.z.pit);
  pitzg::TPITZG* drugi = p.zg.Dodaj(p.z.pit);
  // The spouse's annex is another person's.
  p.zg.Dodaj(p.z.pit, 2)->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(999));
  pierwszy->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(100));
  drugi->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(250) + 50 * kGroszZG);
  // Given on the second annex only: the amount left empty on the first must not make the sum
  // empty, so 10,00 and 20,00 are expected as they stand.
  drugi->Kwota(pitzg::Kw::KosztyNajem)->SetValue(Zlote(10));
  drugi->Kwota(pitzg::Kw::KosztySPBilety)->SetValue(Zlote(20));
  p.Licz();
  TPIT36_ppZagrPrzychPrawa* prawa = p.Prawa()->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa;
  EXPECT_EQ(KwotaZG(prawa), Zlote(350) + 50 * kGroszZG);  // 100,00 + 250,50
  EXPECT_EQ(KwotaZG(p.z.pit->DochodyNajem->GetDochody(1)->PIT36_KosztyNajem->PIT36_pp1KosztyNajem),
            Zlote(10));
  EXPECT_EQ(
      KwotaZG(
          p.Praca()
              ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPZagrBilety),
      Zlote(20));
  // Only the spouse's 999,00 arrives here, just as it is absent from the 350,50 of column 1.
  EXPECT_EQ(KwotaZG(p.Prawa(2)->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa), Zlote(999));
  // Nothing given: empty.
  EXPECT_TRUE(p.Praca()->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->Empty());
}

TEST(ZagranicaPITZG, AZeroSumIsNothingForTheEmploymentRevenuesOnly) {
  ZagranicaZeznania p;
  pitzg::TPITZG* pierwszy = p.zg.Dodaj(p.z.pit);
  p.zg.Dodaj(p.z.pit);
  // The zeros stand on one annex and the other stays blank, so the sums are made of a typed 0 and
  // nothing.
  pierwszy->Kwota(pitzg::Kw::PrzychSP)->SetValue(0);
  pierwszy->Kwota(pitzg::Kw::PrzychSP50ProcKoszty)->SetValue(0);
  pierwszy->Kwota(pitzg::Kw::KosztySPKw)->SetValue(0);
  p.Licz();
  EXPECT_TRUE(p.Praca()->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->Empty());
  EXPECT_TRUE(
      p.Praca()->PIT36PIT37_PrzychSP50ProcKoszty->PIT36_ppPrzychSP50ProcKosztyZagr->Empty());
  // The costs keep the 0 as a given value; an empty position would yield nullopt and fail the
  // comparison.
  EXPECT_EQ(KwotaZG(p.KosztyZagr()), Currency{0});
}

TEST(ZagranicaPITZG, OnPIT37OnlyTheEmploymentCostsAreEmptiedTheOthersKeepTheirSums) {
  ZagranicaZeznania p;
  pitzg::TPITZG* zalacznik = p.zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::KosztySPKw)->SetValue(Zlote(100));
  zalacznik->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(200));
  // This first run stores the sums 100,00 and 200,00 before the return becomes a PIT-37. Without
  // it there would be no old sum to be emptied or kept.
  p.Licz();
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  // Changed after the switch so that a kept sum (200,00) can be told from a recomputed one
  // (300,00).
  zalacznik->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(300));
  p.Licz();
  // Switched off on PIT-37, they read as empty either way.
  TPIT36_ppZagrPrzychPrawa* prawa = p.Prawa()->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa;
  EXPECT_FALSE(prawa->Enabled());
  // The stored state is queried here, since Empty and Value would not tell an emptied position
  // from one merely switched off.
  EXPECT_TRUE(p.KosztyZagr()->GetIsEmptyWithoutCalculation());
  EXPECT_FALSE(prawa->GetIsEmptyWithoutCalculation());
  EXPECT_EQ(prawa->InputValue(), Zlote(200));
  // Form variables of a PIT-36, the foreign tickets on every return.
  EXPECT_FALSE(p.KosztyZagr()->ZmiennaFormularza());
  EXPECT_TRUE(p.Praca()
                  ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBilety
                  ->PIT36PIT37_ppKosztySPZagrBilety->ZmiennaFormularza());
}

// The four gaps take the person, the position number, and the person twice more.
const char* kBrakPITZG =
    "Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie przeniesiona kwota z "
    "załącznika PIT/ZG %s - proszę załączyć PIT/ZG %s i wypełnić na nim odpowiednie pozycje.";

// The nested Z calls fill one gap at a time from the left, so the innermost argument belongs to
// the first %s and the order of nesting must follow the text.
std::string BrakPITZG(const std::string& pOsoba, const std::string& pPozycja) {
  return Z(Z(Z(Z(kBrakPITZG, pOsoba), pPozycja), pOsoba), pOsoba);
}

TEST(ZagranicaPITZG, ATypedValueIsReportedWithWhereTheAmountComesFrom) {
  ZagranicaZeznania p;
  TPIT36_ppZagrPrzychPrawa* prawa = p.Prawa()->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa;
  // No annex is attached yet, so the report asks for one to be added; once it exists, the second
  // half of the test expects the wording about filling it in.
  prawa->SetValue(Zlote(500));
  p.Licz();
  EXPECT_EQ(Bledy(prawa), (TBledy{{errHigh, BrakPITZG("podatnika", prawa->NumerPola())}}));

  pitzg::TPITZG* zalacznik = p.zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(300));
  prawa->SetValue(Zlote(500));
  p.Licz();
  // The typed 500,00 is reported but not overwritten by the annex's 300,00.
  EXPECT_EQ(KwotaZG(prawa), Zlote(500));
  EXPECT_EQ(Bledy(prawa),
            (TBledy{{errHigh, "Do poz. " + prawa->NumerPola() +
                                  " zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                  "PIT/ZG podatnika. Proszę wypełnić odpowiednie pozycje w "
                                  "załączniku(-ach) PIT/ZG podatnika."}}));
  // Released, the value is the annexes' again.
  prawa->ResetValue();
  // The recalculation after the release both restores the annex sum and clears the earlier report.
  p.Licz();
  EXPECT_EQ(KwotaZG(prawa), Zlote(300));
  EXPECT_EQ(prawa->ErrorCount(), 0);
}

TEST(ZagranicaPITZG, EmploymentCostsReportBothTheGeneralAndTheAnnexMessage) {
  ZagranicaZeznania p;
  // The annex is attached but left blank, which is enough to select the message about filling it
  // in instead of the one about a missing annex.
  p.zg.Dodaj(p.z.pit);
  TPIT36_ppKosztySPKwZagr* koszty = p.KosztyZagr();
  koszty->SetValue(Zlote(500));
  p.Licz();
  // The comparison covers order as well: the annex message comes first, the general mismatch
  // second.
  EXPECT_EQ(Bledy(koszty),
            (TBledy{{errHigh, "Do poz. " + koszty->NumerPola() +
                                  " zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                  "załącznika(-ów) PIT/ZG podatnika. Proszę wpisać kwotę kosztów "
                                  "uzyskania przychodu w załączniku(-ach) PIT/ZG podatnika."},
                    {errHigh,
                     "W poz. " + koszty->NumerPola() + " wartość jest niezgodna z obliczoną."}}));
}

TEST(ZagranicaPITZG, TheRightsFiftyPercentRevenueGivesOnlyTheAnnexMessage) {
  ZagranicaZeznania p;
  TPIT36_ppZagrPrzychPrawa50ProcKoszty* przychod =
      p.Prawa()->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36_ppZagrPrzychPrawa50ProcKoszty;
  przychod->SetValue(Zlote(500));
  p.Licz();
  // The list has exactly one entry, so the general mismatch message seen for the employment costs
  // must not appear here.
  EXPECT_EQ(Bledy(przychod), (TBledy{{errHigh, BrakPITZG("podatnika", przychod->NumerPola())}}));
}

TEST(ZagranicaPITZG, TheSpousesClosedColumnGetsTheSpouseDataMessageInstead) {
  ZagranicaZeznania p(rroMalzonkowOsobno);
  TPIT36_ppPrzychSPZagr* przychod = p.Praca(2)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr;
  TPIT36_ppZagrPrzychPrawa* prawa = p.Prawa(2)->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa;
  // Both positions of the closed column get the same 100,00, yet the rights stay unreported and
  // only the employment revenue carries the message about the spouse's data.
  prawa->SetValue(Zlote(100));
  przychod->SetValue(Zlote(100));
  p.Licz();
  EXPECT_EQ(prawa->ErrorCount(), 0);
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errMid, Z("Wpisano dane małżonka w poz. %s. Należy zmienić sposób "
                               "rozliczenia (na rozliczenie małżonków razem) lub usunąć dane "
                               "małżonka.",
                               przychod->NumerPola())}}));
  // With the column open the spouse's own annexes are asked for.
  ZagranicaZeznania razem(rroMalzonkowRazem);
  // The same position and amount under joint filing, still without an annex: the weight rises from
  // errMid to errHigh and the person named is the spouse.
  TPIT36_ppPrzychSPZagr* przychod_razem = razem.Praca(2)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr;
  przychod_razem->SetValue(Zlote(100));
  razem.Licz();
  EXPECT_EQ(Bledy(przychod_razem),
            (TBledy{{errHigh, BrakPITZG("małżonka", przychod_razem->NumerPola())}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
