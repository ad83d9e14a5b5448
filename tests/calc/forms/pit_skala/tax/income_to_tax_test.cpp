// From the income to the tax of whole returns: the deductions of the PIT/O
// capped at the income, the interest relief and the housing expenses of the
// PIT/D with the spouses' shares on PIT-36, the income after deductions, the
// base in whole złoty (halved for joint and single-parent taxation) and the
// tax of the 2018 scale (18 % up to 85 528 zł, 15 395,04 zł + 32 % above;
// the tax-reducing amount 1 440 zł up to 8 000 zł of base, falling to
// 556,02 zł at 13 000 zł, 556,02 zł up to 85 528 zł, falling to 0 at
// 127 000 zł).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

// A PIT/O as far as the return reads it: its number and each person's total
// of the deductions from income.
class TPITO : public TZalacznikKogoData, public TZapytaniaPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // The base class builds its children first, then the two totals are added as children of this
  // node. Razem keeps plain pointers to them, null until this has run, with index 0 for the
  // taxpayer and 1 for the spouse.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Razem[0] = MakeNode<TKwota2Nieujemna>(this, "podatnik");
    Razem[1] = MakeNode<TKwota2Nieujemna>(this, "małżonek");
  }
  int NrZalacznikaPITO() override { return Nr; }
  bool NieWypelniamDanychMalzonkaNaPITO() override { return false; }
  bool CzyWykonacObliczenia(TFormNode*) override { return true; }
  bool ZawieraDaneOsoby(TKogoDane) override { return false; }
  // Anyone but kdMal gets the taxpayer's total, so no value of TKogoDane can lead outside the two
  // elements of Razem.
  TPFKwotowe* RazemOdliczeniaOdDochodu(TKogoDane pKogo) override {
    return Razem[pKogo == kdMal ? 1 : 0];
  }
  // The return takes its deductions from the annex numbered 1. With this default an added annex
  // counts at once; a test that wants it ignored has to change the number.
  int Nr = 1;
  TKwota2Nieujemna* Razem[2] = {nullptr, nullptr};
};

// An annex with no fields or rules of its own beyond the base class. Its mere presence on the
// return is what the PIT/D messages depend on.
class TPITD : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITD, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
};

// Registers the two annex classes above as attachment kinds, so that VaxoO->AddPITO and
// VaxoD->AddPITD can create them on a return.
struct TestPITOPITD {
  TRejestracjaRodzajuZalacznika pito{TPITO::StaticClass()};
  TRejestracjaRodzajuZalacznika pitd{TPITD::StaticClass()};
};

// An amount typed and held against the return's own rule.
void WpiszTrzymana(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  // The lock follows the value: it holds the typed amount where the return would otherwise put the
  // amount taken from the PIT/O.
  pPole->SetCalcLockByUser(true);
}

// A whole return together with the annex kinds it may need, plus shortcuts to the deduction
// positions. The tests type amounts through these, run r.Licz() for the amounts alone or
// r.zestaw.Sprawdz() for the messages as well, and read the results back from the same positions.
struct TZwrot {
  TZwrot(TEnumRodzajRozliczenia pRodzaj, bool pPIT37) : r(pRodzaj, pPIT37) {}

  // The cast is unchecked and holds because TPITO is the class registered for this kind in
  // zalaczniki. A null result stays null through it, which is why several callers assert the
  // pointer before using it.
  TPITO* DodajPITO() const { return static_cast<TPITO*>(r.pit->VaxoO->AddPITO()); }
  TOdliczeniaOdDochodu* Odliczenia() const { return r.pit->OdliczeniaOdDochodu; }
  TPIT36PIT37_OdsetkiOdKredytu* Odsetki() const {
    return Odliczenia()->PIT36PIT37_OdsetkiOdKredytu;
  }
  TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu* Wydatki() const {
    return Odliczenia()->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
  }
  TPIT36PIT37_OdliczeniaOdDochodu* OdliczeniaPITO(int pKolumna) const {
    return r.Odliczenia(pKolumna)->PIT36PIT37_OdliczeniaOdDochodu;
  }

  // Declared before r on purpose: members are built in order of declaration and destroyed in
  // reverse, so the annex kinds are registered before the return is built and outlast it. Swapping
  // the two lines would break that.
  TestPITOPITD zalaczniki;
  Rozliczenie r;
};

// ---------------------------------------------------------------------------
// Whole returns

struct TWiersz {
  const char* nazwa;
  TEnumRodzajRozliczenia rodzaj;
  bool pit37;
  Currency dochod1, dochod2;          // domestic income of other sources
  Currency skladki1, skladki2;        // social contributions
  Currency pito1, pito2;              // PIT/O totals (0: no PIT/O)
  Currency odsetki;                   // interest relief typed
  Currency mieszkaniowe;              // housing expenses before the cap (0: none)
  Currency odliczenia1, odliczenia2;  // deductions from income taken
  Currency poOdliczeniach;            // income after deductions
  Currency wydatki;                   // housing expenses deducted (kPusta: none)
  Currency podstawa;                  // base of the tax
  Currency podatek;                   // tax
};

// The rows with bases of 8 000, 10 000, 33 000, 100 000 and 130 000 visit each stretch of the
// tax-reducing amount in turn: full, falling to 556,02, constant, falling to 0, and gone. The last
// two also lie in the 32 % bracket. The remaining rows vary the deductions, the caps and the
// halving on both forms.
const TWiersz kWiersze[] = {
    // 40 000 − 5 000 − 2 000 = 33 000; 33 000 × 18 % = 5 940 − 556,02 = 5 383,98
    {"pit37 single with PIT/O", rroPodatnika, true, Zlote(40000), 0, Zlote(5000), 0, Zlote(2000), 0,
     0, 0, Zlote(2000), kPusta, Zlote(33000), kPusta, Zlote(33000), Gr(538398)},
    // PIT/O 5 000 capped at 4 000 − 600 = 3 400; nothing left to tax
    {"pit37 PIT/O above the income", rroPodatnika, true, Zlote(4000), 0, Zlote(600), 0, Zlote(5000),
     0, 0, 0, Zlote(3400), kPusta, 0, kPusta, 0, 0},
    // 50 000 − 6 855 − 3 000 interest = 40 145; 7 226,10 − 556,02 = 6 670,08
    {"pit37 interest relief", rroPodatnika, true, Zlote(50000), 0, Zlote(6855), 0, 0, 0,
     Zlote(3000), 0, kPusta, kPusta, Zlote(40145), kPusta, Zlote(40145), Gr(667008)},
    // 60 000 − housing 20 000 = 40 000; 7 200 − 556,02 = 6 643,98
    {"pit37 housing below the income", rroPodatnika, true, Zlote(60000), 0, 0, 0, 0, 0, 0,
     Zlote(20000), kPusta, kPusta, Zlote(60000), Zlote(20000), Zlote(40000), Gr(664398)},
    // housing 20 000 capped at the income 15 000; base 0
    {"pit37 housing above the income", rroPodatnika, true, Zlote(15000), 0, 0, 0, 0, 0, 0,
     Zlote(20000), kPusta, kPusta, Zlote(15000), Zlote(15000), 0, 0},
    // 8 000 × 18 % = 1 440 − 1 440 = 0
    {"pit37 base 8000", rroPodatnika, true, Zlote(8000), 0, 0, 0, 0, 0, 0, 0, kPusta, kPusta,
     Zlote(8000), kPusta, Zlote(8000), 0},
    // r = 1 440 − 883,98 × 2 000 / 5 000 (353,59) = 1 086,41; 1 800 − 1 086,41 = 713,59
    {"pit37 base 10000", rroPodatnika, true, Zlote(10000), 0, 0, 0, 0, 0, 0, 0, kPusta, kPusta,
     Zlote(10000), kPusta, Zlote(10000), Gr(71359)},
    // r = 556,02 − 556,02 × 14 472 / 41 472 (194,03) = 361,99;
    // 15 395,04 + 14 472 × 32 % (4 631,04) − 361,99 = 19 664,09
    {"pit37 base 100000", rroPodatnika, true, Zlote(100000), 0, 0, 0, 0, 0, 0, 0, kPusta, kPusta,
     Zlote(100000), kPusta, Zlote(100000), Gr(1966409)},
    // r = 0; 15 395,04 + 44 472 × 32 % (14 231,04) = 29 626,08
    {"pit37 base 130000", rroPodatnika, true, Zlote(130000), 0, 0, 0, 0, 0, 0, 0, kPusta, kPusta,
     Zlote(130000), kPusta, Zlote(130000), Gr(2962608)},
    // 60 000 + 40 001 = 100 001, half 50 000,50 → 50 001;
    // 50 001 × 18 % = 9 000,18 − 556,02 = 8 444,16 × 2 = 16 888,32
    {"pit37 joint odd base", rroMalzonkowRazem, true, Zlote(60000), Zlote(40001), 0, 0, 0, 0, 0, 0,
     kPusta, kPusta, Zlote(100001), kPusta, Zlote(50001), Gr(1688832)},
    // 30 000 + 20 000 − 3 000 − 2 000 − 1 000 − 500 = 43 500, half 21 750;
    // 3 915 − 556,02 = 3 358,98 × 2 = 6 717,96
    {"pit37 joint with PIT/O", rroMalzonkowRazem, true, Zlote(30000), Zlote(20000), Zlote(3000),
     Zlote(2000), Zlote(1000), Zlote(500), 0, 0, Zlote(1000), Zlote(500), Zlote(43500), kPusta,
     Zlote(21750), Gr(671796)},
    // 60 000 / 2 = 30 000: 5 400 − 556,02 = 4 843,98 × 2 = 9 687,96
    {"pit37 single parent", rroOsobySamotnieWychowujacejDziecko, true, Zlote(60000), 0, 0, 0, 0, 0,
     0, 0, kPusta, kPusta, Zlote(60000), kPusta, Zlote(30000), Gr(968796)},
    // 40 000 − 5 000 = 35 000 − 1 000 = 34 000; 6 120 − 556,02 = 5 563,98
    {"pit36 single with PIT/O", rroPodatnika, false, Zlote(40000), 0, Zlote(5000), 0, Zlote(1000),
     0, 0, 0, Zlote(1000), kPusta, Zlote(34000), kPusta, Zlote(34000), Gr(556398)},
    // PIT/O 12 000 capped at 10 000 − 1 000 = 9 000
    {"pit36 PIT/O above the income", rroPodatnika, false, Zlote(10000), 0, Zlote(1000), 0,
     Zlote(12000), 0, 0, 0, Zlote(9000), kPusta, 0, kPusta, 0, 0},
    // 60 000 + 20 000 − 1 000 = 79 000 − housing 8 000 = 71 000, half 35 500;
    // 6 390 − 556,02 = 5 833,98 × 2 = 11 667,96
    {"pit36 joint interest and housing", rroMalzonkowRazem, false, Zlote(60000), Zlote(20000), 0, 0,
     0, 0, Zlote(1000), Zlote(8000), kPusta, kPusta, Zlote(79000), Zlote(8000), Zlote(35500),
     Gr(1166796)},
};

class ZwrotOdDochoduDoPodatku : public ::testing::TestWithParam<TWiersz> {};

TEST_P(ZwrotOdDochoduDoPodatku, DeductionsBaseAndTax) {
  const TWiersz& w = GetParam();
  TZwrot z(w.rodzaj, w.pit37);
  z.r.PrzychodInny(1, w.dochod1);
  // Zero inputs of the row are left untyped from here on, so the positions concerned stay empty
  // and the expected kPusta can hold. Typing 0 would be a different case.
  if (w.dochod2 != 0) z.r.PrzychodInny(2, w.dochod2);
  if (w.skladki1 != 0) z.r.Skladki(1, w.skladki1);
  if (w.skladki2 != 0) z.r.Skladki(2, w.skladki2);
  // An annex is added only if one of the two persons has deductions. With no annex the deduction
  // positions are expected empty, not 0. On a joint return a single annex carries both totals.
  if (w.pito1 != 0 || w.pito2 != 0) {
    TPITO* pito = z.DodajPITO();
    ASSERT_NE(pito, nullptr);
    if (w.pito1 != 0) pito->Razem[0]->SetValue(w.pito1);
    if (w.pito2 != 0) pito->Razem[1]->SetValue(w.pito2);
  }
  if (w.odsetki != 0) z.Odsetki()->SetValue(w.odsetki);
  // The expenses go into the position below, where they stand before the cap. The parent Wydatki()
  // holds what is really deducted: with 20 000 typed and an income of 15 000 it reads 15 000.
  if (w.mieszkaniowe != 0)
    z.Wydatki()->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(w.mieszkaniowe);
  z.r.Licz();

  EXPECT_EQ(KwotaLubPusta(z.OdliczeniaPITO(1)), w.odliczenia1);
  EXPECT_EQ(KwotaLubPusta(z.OdliczeniaPITO(2)), w.odliczenia2);
  EXPECT_EQ(KwotaLubPusta(z.r.DochodPoOdliczeniach()), w.poOdliczeniach);
  EXPECT_EQ(KwotaLubPusta(z.Wydatki()), w.wydatki);
  EXPECT_EQ(KwotaLubPusta(z.r.Podstawa()), w.podstawa);
  EXPECT_EQ(KwotaLubPusta(z.r.Obliczony()), w.podatek);
  // No row has health contributions or other deductions from the tax, so both positions must show
  // the same amount.
  EXPECT_EQ(KwotaLubPusta(z.r.Podatek()), w.podatek);
  // Only PIT-36 has a separate position for the income to be taxed. It is the income after
  // deductions less the housing expenses, before halving: 79 000 − 8 000 = 71 000 in the joint
  // row, whose base is then 35 500. An empty housing position counts as 0.
  if (!w.pit37) {
    EXPECT_EQ(KwotaLubPusta(z.r.pit->ObliczeniePodatku->PIT36_DochodDoOpodatkowania),
              w.poOdliczeniach - (w.wydatki == kPusta ? 0 : w.wydatki));
  }
}

INSTANTIATE_TEST_SUITE_P(Zwroty, ZwrotOdDochoduDoPodatku, ::testing::ValuesIn(kWiersze),
                         [](const auto& pInfo) {
                           // GoogleTest accepts no spaces or slashes in the name of a
                           // parameterised case, so both become underscores: "pit37 single with
                           // PIT/O" turns into "pit37_single_with_PIT_O". Names must stay distinct
                           // after this change, too.
                           std::string nazwa = pInfo.param.nazwa;
                           for (char& c : nazwa)
                             if (c == ' ' || c == '/') c = '_';
                           return nazwa;
                         });

// ---------------------------------------------------------------------------
// Deductions of the PIT/O

TEST(OdliczeniaOdDochodu, APIT37CapIsReportedWithTheIncomeAndTheContributions) {
  // The income left is 4 000 − 600 = 3 400, so the 5 000 of the annex is cut and the cut is told
  // as an information. PIT-37 has no position for the income left, hence a text that names two
  // positions, the income and the contributions.
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(4000));
  z.r.Skladki(1, Zlote(600));
  TPITO* pito = z.DodajPITO();
  pito->Razem[0]->SetValue(Zlote(5000));
  z.r.zestaw.Sprawdz();
  TPoleFormularza* odliczenia = z.OdliczeniaPITO(1);
  EXPECT_EQ(odliczenia->AsVariant().AsCurrency(), Zlote(3400));
  EXPECT_EQ(Bledy(odliczenia),
            (TBledy{{errInfo, "Skorygowano kwotę w poz. " + odliczenia->NumerPola() +
                                  " do wysokości kwoty z poz. " +
                                  z.r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() +
                                  " pomniejszonej o kwotę z poz. " +
                                  z.r.Straty(1)->PIT36PIT37_SkladkaZUS->NumerPola() + "."}}));

  // Exactly the income left: no correction.
  pito->Razem[0]->SetValue(Zlote(3400));
  // The cap is inclusive: 3 400 against 3 400 is taken whole, and the information from the
  // previous check is gone as well.
  z.r.zestaw.Sprawdz();
  EXPECT_EQ(odliczenia->AsVariant().AsCurrency(), Zlote(3400));
  EXPECT_EQ(odliczenia->ErrorCount(), 0);
}

// The same cap on PIT-36 is told differently. The income less contributions has its own position
// there, PIT36_DochodPoOdliczenCzesc, so the text names that one instead of an income and a
// contribution position.
TEST(OdliczeniaOdDochodu, APIT36CapNamesTheIncomeAfterDeductionsInPart) {
  TZwrot z(rroPodatnika, false);
  z.r.PrzychodInny(1, Zlote(10000));
  z.r.Skladki(1, Zlote(1000));
  z.DodajPITO()->Razem[0]->SetValue(Zlote(12000));
  z.r.zestaw.Sprawdz();
  TPoleFormularza* odliczenia = z.OdliczeniaPITO(1);
  // 10 000 − 1 000 = 9 000
  EXPECT_EQ(odliczenia->AsVariant().AsCurrency(), Zlote(9000));
  EXPECT_EQ(Bledy(odliczenia),
            (TBledy{{errInfo, "Skorygowano kwotę w poz. " + odliczenia->NumerPola() +
                                  " do wysokości kwoty z poz. " +
                                  z.r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() + "."}}));
}

TEST(OdliczeniaOdDochodu, OnlyTheAnnexNumberedOneCounts) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(40000));
  TPITO* pito = z.DodajPITO();
  // The only annex on the return now carries another number, so its 1 000 is not read although the
  // annex is attached.
  pito->Nr = 2;
  pito->Razem[0]->SetValue(Zlote(1000));
  z.r.Licz();
  // No annex numbered 1: the position keeps what it held (nothing).
  EXPECT_TRUE(z.OdliczeniaPITO(1)->Empty());
  // A second annex numbered 1 is the one taken.
  TPITO* pierwszy = z.DodajPITO();
  ASSERT_NE(pierwszy, nullptr);
  pierwszy->Razem[0]->SetValue(Zlote(1500));
  // The annex added second keeps the default number 1 and is chosen by that number, not by its
  // place. The result is its own 1 500, not the 2 500 that adding both annexes would give.
  z.r.Licz();
  EXPECT_EQ(z.OdliczeniaPITO(1)->AsVariant().AsCurrency(), Zlote(1500));
}

TEST(OdliczeniaOdDochodu, ATypedValueAboveTheIncomeIsReported) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(4000));
  z.r.Skladki(1, Zlote(600));
  TPIT36PIT37_OdliczeniaOdDochodu* odliczenia = z.OdliczeniaPITO(1);
  // Held by the lock, the amount is not cut to 3 400 as one taken from an annex would be. It is
  // reported twice: first for exceeding the income, then for having no PIT/O behind it.
  WpiszTrzymana(odliczenia, Zlote(5000));
  z.r.zestaw.Sprawdz();
  const std::string p = odliczenia->NumerPola();
  const TBledy bledy = Bledy(odliczenia);
  ASSERT_EQ(bledy.size(), 2u);
  // 5 000 − (4 000 − 600) = 1 600 above
  EXPECT_EQ(bledy[0].first, errMid);
  // The amount is matched in two pieces, the start of the text up to " o 1" and then "600"
  // anywhere in it. This leaves open how the thousands in 1 600 are separated. A result of 0 from
  // rfind with position 0 means that the text begins with the given words.
  EXPECT_EQ(bledy[0].second.rfind(
                "Kwota odliczeń podatnika z poz. " + p + " jest większa od kwoty dochodu z poz. " +
                    z.r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " o kwotę z " +
                    z.r.Straty(1)->PIT36PIT37_SkladkaZUS->NumerPola() + " o 1",
                0),
            0u);
  EXPECT_NE(bledy[0].second.find("600"), std::string::npos);
  EXPECT_EQ(bledy[1],
            (std::pair<TErrorWeight, std::string>{
                errHigh, "Nie załączono załącznika(-ów) PIT/O. Do poz. " + p +
                             " zostanie przeniesiona kwota z załącznika PIT/O - proszę załączyć "
                             "PIT/O i wypełnić na nim odpowiednie pozycje."}));
}

// The annex says 1 000 and the held position 1 200. As 1 200 is far below the income of 40 000 the
// excess message stays away, and the one that remains sends the user to the annex, since a PIT/O
// is already attached.
TEST(OdliczeniaOdDochodu, ATypedValueBesideAPITOPointsToTheAnnex) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(40000));
  z.DodajPITO()->Razem[0]->SetValue(Zlote(1000));
  TPIT36PIT37_OdliczeniaOdDochodu* odliczenia = z.OdliczeniaPITO(1);
  WpiszTrzymana(odliczenia, Zlote(1200));
  z.r.zestaw.Sprawdz();
  // 1 200 is within the income: only where the amount comes from.
  EXPECT_EQ(Bledy(odliczenia),
            (TBledy{{errHigh, "Do poz. " + odliczenia->NumerPola() +
                                  " zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                                  "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                                  "PIT/O."}}));
}

// ---------------------------------------------------------------------------
// The interest relief and the spouses' shares

TEST(UlgaOdsetkowa, ATypedReliefAboveTheIncomeLeftIsReported) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(10000));
  z.r.Skladki(1, Zlote(1000));
  // The relief is typed straight on the return with no PIT/D and no box ticked, which gives two
  // independent messages in this order: the request for the annex, then the limit. The limit text
  // names the income positions of both columns even for an individual.
  TPIT36PIT37_OdsetkiOdKredytu* odsetki = z.Odsetki();
  odsetki->SetValue(Zlote(9500));
  z.r.zestaw.Sprawdz();
  // 10 000 − 1 000 = 9 000; 9 500 is 500 above
  const TBledy bledy = Bledy(odsetki);
  ASSERT_EQ(bledy.size(), 2u);
  EXPECT_EQ(bledy[0], (std::pair<TErrorWeight, std::string>{
                          errMid,
                          "Kwotę ulgi wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić "
                          "PIT/D o ile nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W "
                          "takim przypadku należy zaznaczyć kwadrat w poz. " +
                              z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->NumerPola() + "."}));
  EXPECT_EQ(bledy[1].first, errMid);
  EXPECT_EQ(bledy[1].second.rfind("Odliczenie z poz. " + odsetki->NumerPola() +
                                      " przekracza sumę kwot z poz. " +
                                      z.r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " i " +
                                      z.r.Razem(2)->PIT36PIT37_RazemDochod->NumerPola(),
                                  0),
            0u);
  EXPECT_NE(bledy[1].second.find(" o 500"), std::string::npos);

  // Within the limit and with the box saying who attached the PIT/D: nothing.
  odsetki->SetValue(Zlote(9000));
  // The box answers the request for the PIT/D, and 9 000 equals the limit, which is inclusive.
  // Both changes are needed for the list to be empty.
  z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
  z.r.zestaw.Sprawdz();
  EXPECT_EQ(odsetki->ErrorCount(), 0);
}

// On a joint return the limit is shared: the incomes of both spouses are added after their
// contributions, 5 000 + 4 000 = 9 000. The box is ticked before the check, so the limit message
// is the only one left. It also lists the PIT/O and the qualified cost positions of both columns,
// although they are empty here.
TEST(UlgaOdsetkowa, APIT36LimitNamesTheIncomesAfterDeductionsInPart) {
  TZwrot z(rroMalzonkowRazem, false);
  z.r.PrzychodInny(1, Zlote(6000));
  z.r.PrzychodInny(2, Zlote(4000));
  z.r.Skladki(1, Zlote(1000));
  TPIT36PIT37_OdsetkiOdKredytu* odsetki = z.Odsetki();
  odsetki->SetValue(Zlote(9500));
  z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
  z.r.zestaw.Sprawdz();
  // 6 000 − 1 000 + 4 000 = 9 000; 9 500 is 500 above
  const TBledy bledy = Bledy(odsetki);
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].first, errMid);
  EXPECT_EQ(
      bledy[0].second.rfind(
          "Odliczenie z poz. " + odsetki->NumerPola() + " przekracza sumę kwot z poz. " +
              z.r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() + " i " +
              z.r.Straty(2)->PIT36_DochodPoOdliczenCzesc->NumerPola() +
              " pomniejszoną o odliczenia z poz. " + z.OdliczeniaPITO(1)->NumerPola() + ", " +
              z.OdliczeniaPITO(2)->NumerPola() + ", " +
              z.r.Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola() + " i " +
              z.r.Odliczenia(2)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola() + " o 500",
          0),
      0u);
}

// Incomes and the two joint amounts are typed; the last four fields are the expected shares, with
// 1 for the taxpayer and 2 for the spouse. In mieszkaniowe a 0 means that no housing expenses are
// typed, and both shares are then expected empty.
struct TUdzial {
  const char* nazwa;
  TEnumRodzajRozliczenia rodzaj;
  Currency dochod1, dochod2, odsetki, mieszkaniowe;
  Currency odsetki1, odsetki2, wydatki1, wydatki2;
};

// The taxpayer's share follows the incomes and is rounded to grosze, and the spouse gets the rest,
// so the shares add up to the typed amount: 333,33 + 666,67 = 1 000. The housing shares use the
// incomes already reduced by the interest shares, so the interest has to be split first.
const TUdzial kUdzialy[] = {
    // 1 000 × 60 000 / 80 000 = 750; 1 000 − 750 = 250;
    // housing 8 000 × (60 000 − 750) / (80 000 − 1 000) = 6 000; 8 000 − 6 000 = 2 000
    {"joint 3 to 1", rroMalzonkowRazem, Zlote(60000), Zlote(20000), Zlote(1000), Zlote(8000),
     Zlote(750), Zlote(250), Zlote(6000), Zlote(2000)},
    // 1 000 × 20 000 / 60 000 = 333,333 → 333,33; 1 000 − 333,33 = 666,67
    {"joint 1 to 2", rroMalzonkowRazem, Zlote(20000), Zlote(40000), Zlote(1000), 0, Gr(33333),
     Gr(66667), kPusta, kPusta},
    // S = 0: the owner 0, the spouse the whole
    {"joint no income", rroMalzonkowRazem, 0, 0, Zlote(1000), 0, 0, Zlote(1000), kPusta, kPusta},
    // individual: the owner the whole, the spouse nothing
    {"individual", rroPodatnika, Zlote(30000), 0, Zlote(1000), Zlote(2000), Zlote(1000), kPusta,
     Zlote(2000), kPusta},
};

class UdzialyMalzonkow : public ::testing::TestWithParam<TUdzial> {};

TEST_P(UdzialyMalzonkow, InterestAndHousingShares) {
  const TUdzial& u = GetParam();
  // Each row runs on a PIT-36, the form that has these share positions.
  TZwrot z(u.rodzaj, false);
  if (u.dochod1 != 0) z.r.PrzychodInny(1, u.dochod1);
  if (u.dochod2 != 0) z.r.PrzychodInny(2, u.dochod2);
  z.Odsetki()->SetValue(u.odsetki);
  if (u.mieszkaniowe != 0)
    z.Wydatki()->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(u.mieszkaniowe);
  z.r.Licz();
  EXPECT_EQ(KwotaLubPusta(z.r.Odliczenia(1)->PIT36_ppOdsetkiOdKredytu), u.odsetki1);
  EXPECT_EQ(KwotaLubPusta(z.r.Odliczenia(2)->PIT36_ppOdsetkiOdKredytu), u.odsetki2);
  EXPECT_EQ(KwotaLubPusta(z.r.Odliczenia(1)->PIT36_ppWydatkiMieszkDoOdliczOdDochodu), u.wydatki1);
  EXPECT_EQ(KwotaLubPusta(z.r.Odliczenia(2)->PIT36_ppWydatkiMieszkDoOdliczOdDochodu), u.wydatki2);
}

INSTANTIATE_TEST_SUITE_P(Udzialy, UdzialyMalzonkow, ::testing::ValuesIn(kUdzialy),
                         [](const auto& pInfo) {
                           // These names contain no slash, so replacing the spaces is enough to
                           // make them valid test names.
                           std::string nazwa = pInfo.param.nazwa;
                           for (char& c : nazwa)
                             if (c == ' ') c = '_';
                           return nazwa;
                         });

// The relief still lowers the joint income on PIT-37, from 30 000 to 29 000; it just is not
// divided between the spouses first.
TEST(UdzialyMalzonkow, APIT37HasNoShares) {
  TZwrot z(rroMalzonkowRazem, true);
  z.r.PrzychodInny(1, Zlote(30000));
  z.Odsetki()->SetValue(Zlote(1000));
  z.r.Licz();
  EXPECT_TRUE(z.r.Odliczenia(1)->PIT36_ppOdsetkiOdKredytu->Empty());
  // 30 000 − 1 000 = 29 000
  EXPECT_EQ(z.r.DochodPoOdliczeniach()->Value(), Zlote(29000));
}

// The other side of the cap tested in the row "pit37 housing above the income": 15 000 is deducted
// this year, and what the income could not take, 5 000, goes to the position for the following
// years.
TEST(WydatkiMieszkaniowe, TheRestIsCarriedForward) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(15000));
  z.Wydatki()->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(Zlote(20000));
  z.r.Licz();
  // 20 000 − 15 000
  EXPECT_EQ(z.Wydatki()->PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych->Value(),
            Zlote(5000));
}

// ---------------------------------------------------------------------------
// The housing amounts of the PIT/D and the spouse who attached it

TEST(MieszkanioweZPITD, ATypedAmountWithoutPITDAsksForIt) {
  TZwrot z(rroPodatnika, true);
  z.r.PrzychodInny(1, Zlote(30000));
  // Two separate positions, one deducted from the income and one from the tax, follow the same
  // rule. Their messages differ only in the first words, and the single box ticked further on
  // silences both.
  TPFKwotowe* odDochodu = z.Wydatki()->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu;
  TPFKwotowe* odPodatku =
      z.r.pit->OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat
          ->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku;
  odDochodu->SetValue(Zlote(1000));
  odPodatku->SetValue(Zlote(100));
  z.r.zestaw.Sprawdz();
  const std::string kwadrat = z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->NumerPola();
  const std::string tekst =
      " wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić PIT/D o ile nie zrobił tego "
      "podatnik lub małżonek w osobnym zeznaniu. W takim przypadku należy zaznaczyć kwadrat w "
      "poz. " +
      kwadrat + ".";
  EXPECT_EQ(Bledy(odDochodu),
            (TBledy{{errMid, "Kwotę odliczeń mieszkaniowych od dochodu" + tekst}}));
  EXPECT_EQ(Bledy(odPodatku),
            (TBledy{{errMid, "Kwotę odliczeń mieszkaniowych od podatku" + tekst}}));

  z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
  z.r.zestaw.Sprawdz();
  EXPECT_EQ(odDochodu->ErrorCount(), 0);
  EXPECT_EQ(odPodatku->ErrorCount(), 0);
}

// The engine asks a position whose typed value differs from the generated
// one for its explanation in the check phase; asked here the same way.
TOwned<TError> WyjasnienieWSprawdzaniu(TZwrot& pZwrot, TFormNode* pPole) {
  // The flag belongs to the settings of the whole set, so the old value is saved and put back for
  // the steps that follow. Only the call in between runs as if in the check phase. In the tests
  // below it returns null each time, and the message is found on the field's own error list
  // instead.
  TGlobalSettings& gs = pZwrot.r.zestaw.gs();
  const bool obliczenia = gs.Calculation();
  gs.SetCalculation(false);
  TOwned<TError> wyjasnienie = pPole->ValueNotEqualMessage();
  gs.SetCalculation(obliczenia);
  return wyjasnienie;
}

// One typed amount goes through three states of the return: no annex and no box, the box ticked
// for another form, and a PIT/D attached. The return is recalculated before each question. Null is
// expected every time, so it is the field's error list that tells the states apart: the request
// for the annex, nothing, then the transfer message.
TEST(MieszkanioweZPITD, ATypedAmountBesideTheReturnsPITDIsExplained) {
  TZwrot z(rroPodatnika, true);
  TPFKwotowe* odDochodu = z.Wydatki()->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu;
  odDochodu->SetValue(Zlote(1000));
  z.r.Licz();
  // No PIT/D and nobody named: no transfer message (the request for the
  // annex only).
  EXPECT_EQ(WyjasnienieWSprawdzaniu(z, odDochodu), nullptr);
  ASSERT_EQ(odDochodu->ErrorCount(), 1);
  EXPECT_EQ(Bledy(odDochodu)[0].first, errMid);
  // The box says the filer attached it to his PIT-36: no data of the set.
  z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
  z.r.pit->PIT36PIT37_KodFormularzaDlaPITD->PIT36->SetValue(true);
  z.r.Licz();
  EXPECT_EQ(WyjasnienieWSprawdzaniu(z, odDochodu), nullptr);
  EXPECT_EQ(odDochodu->ErrorCount(), 0);

  // The annex is empty, and its presence alone changes the answer. From now on the amount is
  // expected to come from the PIT/D, and the typed 1 000 draws the transfer message even though
  // the box is still ticked.
  ASSERT_NE(z.r.pit->VaxoD->AddPITD(), nullptr);
  z.r.Licz();
  EXPECT_EQ(WyjasnienieWSprawdzaniu(z, odDochodu), nullptr);
  EXPECT_EQ(Bledy(odDochodu),
            (TBledy{{errHigh, "Do poz. " + odDochodu->NumerPola() +
                                  " zostanie przeniesiona kwota odliczeń z załącznika PIT/D. "
                                  "Proszę wypełnić odpowiednie pozycje w załączniku PIT/D."}}));
}

TEST(MalzonekZPITD, TheIdentifierIsCheckedWithoutTheFullCheck) {
  TZwrot z(rroPodatnika, true);
  TPIT36PIT37_NumerIDMalzonka* numer =
      z.r.pit->PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_NumerIDMalzonka;
  // 44051401359 with its last digit changed: neither a PESEL nor a NIP
  numer->SetValue("44051401358");
  z.r.Licz();
  // The field's own check is called directly after a plain calculation, without Sprawdz on the
  // set, and that is enough to produce the message.
  numer->DoCheckErrors();
  EXPECT_EQ(Bledy(numer),
            (TBledy{{errLow, "Identyfikator podatkowy wpisany w poz. " + numer->NumerPola() +
                                 " nie został rozpoznany jako NIP lub numer PESEL."}}));
}

TEST(MalzonekZPITD, TheSpousesDataAreAskedForOnlyWhenTheSpouseAttachedIt) {
  TZwrot z(rroPodatnika, true);
  TPIT36PIT37_InforOZalacznikachDaneMalzonka* dane =
      z.r.pit->PIT36PIT37_InforOZalacznikachDaneMalzonka;
  // Nobody is named as having attached the PIT/D, so the spouse's name is superfluous and is
  // reported as such.
  dane->PIT36PIT37_ppImieNazwiskoMalzonka->SetValue("Nowak Anna");
  z.r.Licz();
  z.r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dane->PIT36PIT37_ppImieNazwiskoMalzonka),
            (TBledy{{errLow, "Niepotrzebnie podano nazwisko i imię małżonka."}}));

  dane->PIT36PIT37_ppImieNazwiskoMalzonka->SetEmpty(true);
  // Once the spouse is named, the rule turns round and the identifier, the name and the tax office
  // are each asked for. The name had to be emptied first, otherwise it would now count as given
  // and its message would not appear.
  z.r.pit->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->SetValue(true);
  z.r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dane->PIT36PIT37_NumerIDMalzonka),
            (TBledy{{errLow, "Nie podano identyfikatora podatkowego małżonka."}}));
  EXPECT_EQ(Bledy(dane->PIT36PIT37_ppImieNazwiskoMalzonka),
            (TBledy{{errLow, "Nie podano nazwiska i imienia małżonka."}}));
  EXPECT_EQ(Bledy(dane->PIT36PIT37_ppUSMalzonka),
            (TBledy{{errLow, "Nie podano urzędu, do którego został złożony załącznik PIT/D."}}));
}

// ---------------------------------------------------------------------------
// The limit of the interest relief: the PIT/D relief typed on the return may
// not exceed the income left after the deductions from income of the PIT/O
// and, on PIT-36, after the qualified costs of research and development as
// well; up to that it is taken silently, above it the excess is named.

// The errors of the interest relief that name its limit.
std::vector<std::string> BledyLimitu(TFormNode* pOdsetki) {
  std::vector<std::string> bledy;
  for (const auto& [waga, tekst] : Bledy(pOdsetki))
    if (tekst.rfind("Odliczenie z poz.", 0) == 0) bledy.push_back(tekst);
  return bledy;
}

// The limit serves twice: it is typed as the relief that must pass, and with one grosz added as
// the relief that must be reported.
struct TPrzypadekOdsetek {
  const char* opis;
  bool pit37;
  Currency dochod, skladki, pito, kwalifikowane;
  Currency limit;  // the income left for the interest relief
};

TEST(UlgaOdsetkowaLimit, CountsTheDeductionsFromIncomeAndTheQualifiedCosts) {
  // Only the PIT/O kind is registered, as no PIT/D is attached here. It stands outside the loop
  // and so outlives the return built in each pass.
  TRejestracjaRodzajuZalacznika rejestracja{TPITO::StaticClass()};
  const TPrzypadekOdsetek przypadki[] = {
      // 10 000 − 1 000 contributions − 2 000 PIT/O = 7 000
      {"PIT-37", true, Zlote(10000), Zlote(1000), Zlote(2000), 0, Zlote(7000)},
      // 10 000 − 1 000 contributions = 9 000 after deductions in part;
      // − 2 000 PIT/O − 3 000 qualified costs = 4 000
      {"PIT-36", false, Zlote(10000), Zlote(1000), Zlote(2000), Zlote(3000), Zlote(4000)},
  };
  for (const TPrzypadekOdsetek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rozliczenie r(rroPodatnika, p.pit37);
    r.PrzychodInny(1, p.dochod);
    r.Skladki(1, p.skladki);
    auto* pito = static_cast<TPITO*>(r.pit->VaxoO->AddPITO());
    ASSERT_NE(pito, nullptr);
    pito->Razem[0]->SetValue(p.pito);
    if (p.kwalifikowane != 0) {
      TPFKwotowe* koszty = r.Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
      koszty->SetValue(p.kwalifikowane);
      // No annex supplies the qualified costs, so the lock keeps the typed amount in place through
      // the check.
      koszty->SetCalcLockByUser(true);
    }
    r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
    TPIT36PIT37_OdsetkiOdKredytu* odsetki = r.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu;
    odsetki->SetValue(p.limit);
    r.zestaw.Sprawdz();
    // Confirms that the deductions entered the return whole before the limit is judged. If the
    // PIT/O had been cut or the costs dropped, the income left would differ from p.limit and the
    // result below would prove nothing.
    ASSERT_EQ(r.Odliczenia(1)->PIT36PIT37_OdliczeniaOdDochodu->Value(), p.pito);
    if (p.kwalifikowane != 0) {
      ASSERT_EQ(r.Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->Value(),
                p.kwalifikowane);
    }
    // Exactly the income left: taken.
    EXPECT_EQ(BledyLimitu(odsetki), std::vector<std::string>{});

    // One grosz more: 0,01 above.
    odsetki->SetValue(p.limit + Gr(1));
    // At 7 000,01 on PIT-37 and 4 000,01 on PIT-36 the excess is the smallest possible, 0,01,
    // which shows that the limit is exact to the grosz and not rounded to whole złoty.
    r.zestaw.Sprawdz();
    const std::vector<std::string> bledy = BledyLimitu(odsetki);
    // Asserted, not just expected, because the next line reads the first element and an empty list
    // would have none.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find(" o 0,01 zł."), std::string::npos) << bledy[0];
  }
}

}  // namespace
}  // namespace calc::test::pit_skala
