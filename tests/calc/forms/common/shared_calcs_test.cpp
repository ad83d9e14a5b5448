// The computations and checks the form models share: the employee-cost
// limits, employment income from six amounts, income and loss, the revenue,
// cost and advance checks, the informations that a deduction was cut, the
// abolition relief's method group and the monthly medicine deduction of
// PIT/O across the returns of a set.
#include "calc/forms/common/shared_calcs.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "calc/engine/format/number_format.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "support/engine_test_nodes.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::wspolne_obliczenia {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Z;
using pit_skala::Zeznanie;
using wartosci::Kwota;

// One hundredth of a złoty in Currency units, the smallest step by which the tests below go over a
// limit: Zlote(1335) + kGroszWspolny is 1 335,01.
constexpr Currency kGroszWspolny = kCurrencyUnitsPerZloty / 100;

// One two-item choice serves for both groups of PolaPracy. The items carry no meaning of their
// own: Opcje() decides what the first and the second stand for in each group.
class TTestGrupaKosztow : public TPFEnum {
  VAXO_NODE_CLASS(TTestGrupaKosztow, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  // The base class sets up its children first, then the two items are added in the order the test
  // names them. Both pointers are null until this has run.
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    pierwszy = AddEnum<TEnumItem>();
    drugi = AddEnum<TEnumItem>();
  }
  TEnumItem* pierwszy = nullptr;
  TEnumItem* drugi = nullptr;
};

// Free-standing fields of one employment, in a tree without a set (whose
// settings know no limit) or asked against the 2018 table.
struct PolaPracy {
  // Hangs the fields on the root of the test tree and keeps plain pointers to them, so they are to
  // be used only while tree lives. No form or set stands above them, which is why a test that
  // needs the 2018 limits has to bring the settings of a Zeznanie.
  PolaPracy() {
    TTestSection* root = tree.root.get();
    ilosc = MakeNode<TTestGrupaKosztow>(root, "ilość");
    dojazd = MakeNode<TTestGrupaKosztow>(root, "dojazd");
    koszty = MakeNode<TKwota2>(root, "koszty");
    po_limicie = MakeNode<TKwota2>(root, "po limicie");
    bilety = MakeNode<TKwota2>(root, "bilety");
    przychod = MakeNode<TKwota2>(root, "przychód");
    dochod = MakeNode<TKwota2>(root, "dochód");
    strata = MakeNode<TKwota2>(root, "strata");
    przychod50 = MakeNode<TKwota2>(root, "przychód 50%");
    koszty50 = MakeNode<TKwota2>(root, "koszty 50%");
    autorskie = MakeNode<TKwota2>(root, "autorskie");
    zaliczka = MakeNode<TKwotaC>(root, "zaliczka");
    // One calculation runs while nothing is filled in, so a test starts from a calculated tree and
    // its own SetValue calls come after it.
    tree.gs().PerformCalculations();
  }
  // Gives the items their meaning: the first of ilosc is one employment and the second several,
  // the first of dojazd is no commuting and the second commuting. ZDojazdem therefore takes drugi
  // although it is listed before BezDojazdu. Designated initializers have to keep the order in
  // which the struct declares its members.
  TWyborKosztowPracowniczych Opcje() const {
    return {.InfoDojazd = dojazd,
            .IloscSP = ilosc,
            .ZJednegoSP = ilosc->pierwszy,
            .ZWieluSP = ilosc->drugi,
            .ZDojazdem = dojazd->drugi,
            .BezDojazdu = dojazd->pierwszy};
  }
  // Checks add their errors only outside the calculation.
  template <typename F>
  void Sprawdz(F&& pKontrola) {
    // Calculation is switched back on afterwards, so the steps between two checks run in the usual
    // state. Nothing here clears earlier errors: several calls on one field add up, and tests that
    // do so read the last error or the total count.
    tree.gs().SetCalculation(false);
    pKontrola();
    tree.gs().SetCalculation(true);
  }

  TestTree<> tree;
  TTestGrupaKosztow* ilosc = nullptr;   // one employment, several
  TTestGrupaKosztow* dojazd = nullptr;  // without commuting, with
  TKwota2* koszty = nullptr;
  // The costs after the cap. Tests of a single routine fill it by hand, since the step that would
  // compute it does not run there.
  TKwota2* po_limicie = nullptr;
  TKwota2* bilety = nullptr;
  TKwota2* przychod = nullptr;
  TKwota2* dochod = nullptr;
  TKwota2* strata = nullptr;
  TKwota2* przychod50 = nullptr;
  TKwota2* koszty50 = nullptr;
  TKwota2* autorskie = nullptr;
  TKwotaC* zaliczka = nullptr;
};

// ---------------------------------------------------------------------------
// Employee costs

TEST(KosztyPracownicze, OnlyTheLimitsOfOneEmploymentCountAsExceeded) {
  // The limits come from the settings of this return, while the fields live in the separate tree
  // of p. The routine takes the settings as an argument, so the two can be combined.
  Zeznanie z;
  TGlobalSettings& gs = z.zestaw.gs();
  PolaPracy p;
  // 1 335,01 is one grosz above the limit, the smallest amount that must count as exceeding it.
  p.koszty->SetValue(Zlote(1335) + kGroszWspolny);
  p.po_limicie->SetValue(Zlote(1335));
  // Neither group chosen: one employment without commuting, 1 335,00.
  EXPECT_TRUE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
  // Costs equal to the limit are not above it: the comparison is strict.
  p.koszty->SetValue(Zlote(1335));
  EXPECT_FALSE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
  // One with commuting: 1 668,72.
  p.dojazd->drugi->Check();
  // 1 668,73 is again one grosz too much. Had the choice of commuting been ignored, this would
  // pass as well, so the amount shows only that the higher limit is still a limit.
  p.koszty->SetValue(Zlote(1668) + 73 * kGroszWspolny);
  EXPECT_TRUE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
  // Several employments never.
  p.ilosc->drugi->Check();
  // 9 000 is far above both limits and commuting is still chosen from the step before, so the
  // false answer comes from the choice of several employments alone.
  p.koszty->SetValue(Zlote(9000));
  EXPECT_FALSE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
  // Tickets above the capped costs take their place: nothing was cut.
  p.ilosc->pierwszy->Check();
  // Costs are still 9 000 and the choice is back to one employment with commuting, so the tickets
  // alone turn the answer to false: 1 700 is above both the 1 335 in po_limicie and the limit of 1
  // 668,72.
  p.bilety->SetValue(Zlote(1700));
  EXPECT_FALSE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
  // The tickets go as well, so that the last answer rests on the empty costs: without an amount
  // there is nothing to exceed the limit.
  p.bilety->SetEmpty(true);
  p.koszty->SetEmpty(true);
  EXPECT_FALSE(CzyKosztyPrzekraczajaLimit(p.Opcje(), gs, p.po_limicie, p.bilety, p.koszty));
}

// The settings of the free-standing tree are used here, not those of a return. A limit they do not
// know must mean "no cap" and not a cap of 0, which would cut the whole 9 000.
TEST(KosztyPracownicze, ASettingWithoutTheLimitCutsNothing) {
  PolaPracy p;
  p.koszty->SetValue(Zlote(9000));
  UstawKosztyZLimitu(p.Opcje(), p.tree.gs(), p.po_limicie, p.koszty);
  EXPECT_EQ(Kwota(p.po_limicie), Zlote(9000));
  p.Sprawdz([&] {
    // koszty is passed twice, as the third and as the last argument, so an error put on either of
    // them would show in the count below.
    OgraniczKosztyDoLimitu(p.Opcje(), p.tree.gs(), p.koszty, p.po_limicie, p.bilety, p.koszty);
  });
  EXPECT_EQ(p.koszty->ErrorCount(), 0);
}

// The three checks are kept quiet one condition at a time: first the amount is missing, then the
// flag, then the choice of several employments. Only when all conditions hold does a message
// appear.
TEST(KosztyPracownicze, MissingChoicesAreAskedForOnlyWithTheCheckFlagAndAnAmount) {
  PolaPracy p;
  // The flag is on and no choice is made, but costs are empty, so there is nothing to ask about.
  p.Sprawdz([&] {
    SprawdzWyborOpcjiKosztow1(true, p.koszty, p.ilosc);
    SprawdzWyborOpcjiKosztow2(true, p.koszty, p.dojazd);
  });
  EXPECT_EQ(p.ilosc->ErrorCount(), 0);
  p.koszty->SetValue(Zlote(10));
  p.Sprawdz([&] {
    // Now there is an amount, but the flag is off.
    SprawdzWyborOpcjiKosztow1(false, p.koszty, p.ilosc);
    // Flag and amount are both there, yet this variant asks only when the item passed last is
    // chosen, and several employments are not chosen yet.
    SprawdzWyborOpcjiKosztow3(true, p.koszty, p.dojazd, p.ilosc->drugi);
  });
  EXPECT_EQ(p.ilosc->ErrorCount(), 0);
  EXPECT_EQ(p.dojazd->ErrorCount(), 0);
  p.ilosc->drugi->Check();
  // With several employments chosen, the same call reports on dojazd, where still no item is
  // chosen. The question is then about the separation allowance, not about commuting.
  p.Sprawdz([&] { SprawdzWyborOpcjiKosztow3(true, p.koszty, p.dojazd, p.ilosc->drugi); });
  EXPECT_EQ(Bledy(p.dojazd),
            (TBledy{{errMid, "Nie określono, czy był wypłacany dodatek za rozłąkę."}}));
}

// The first two arguments are the amounts that exclude each other, and the error goes to the
// second. The third only lends its position number to the message.
TEST(KosztyPracownicze, TwoAuthorsCostsAtOnceAreReportedOnTheSecond) {
  PolaPracy p;
  p.autorskie->SetValue(Zlote(10));
  p.Sprawdz([&] { SprawdzDwieKwotyNaraz(p.autorskie, p.koszty50, p.przychod); });
  EXPECT_EQ(p.koszty50->ErrorCount(), 0);
  // A typed 0 counts as filled in: the check goes by emptiness and not by the value, so 10 and 0
  // are already two amounts at once.
  p.koszty50->SetValue(0);
  p.Sprawdz([&] { SprawdzDwieKwotyNaraz(p.autorskie, p.koszty50, p.przychod); });
  // Both amounts are subfields of the revenue position, so the expected text names the same number
  // twice.
  const std::string poz = p.przychod->NumerPola();
  EXPECT_EQ(
      Bledy(p.koszty50),
      (TBledy{{errLow,
               "Należy wypełnić tylko jedną kwotę kosztów uzyskania przychodów z tytułu praw "
               "autorskich w ramach stosunku pracy, tj. jedno z podpól w poz. " +
                   poz + " a nie dwa podpola w poz. " + poz + " na koszty z praw autorskich."}}));
}

// ---------------------------------------------------------------------------
// Income and loss

TEST(DochodZSzesciuKwot, TheLargerOfCappedCostsAndTicketsIsDeducted) {
  PolaPracy p;
  // The result, dochod, is the fourth argument and stands among the inputs. All eight fields have
  // the same type, so the compiler would not notice two of them swapped.
  auto licz = [&] {
    WyliczKwoteZSzesciuKwot(p.przychod, p.koszty, p.bilety, p.dochod, p.po_limicie, p.koszty50,
                            p.przychod50, p.autorskie);
  };
  // With no amount filled in, the income stays empty instead of becoming 0.
  licz();
  EXPECT_TRUE(p.dochod->Empty());
  p.przychod->SetValue(Zlote(10000));
  // The uncapped costs must not be deducted. The larger of 1 335 after the cap and 2 000 of
  // tickets is taken; deducting the 3 000 would give 7 000.
  p.koszty->SetValue(Zlote(3000));
  p.po_limicie->SetValue(Zlote(1335));
  p.bilety->SetValue(Zlote(2000));
  licz();
  EXPECT_EQ(Kwota(p.dochod), Zlote(8000));  // 10 000 − 2 000
  // Tickets now equal the capped costs, and 1 335 is still deducted once. The 50 % costs and the
  // authors' costs come on top of it: 13 000 − 3 035 = 9 965.
  p.bilety->SetValue(Zlote(1335));
  p.przychod50->SetValue(Zlote(3000));
  p.koszty50->SetValue(Zlote(1500));
  p.autorskie->SetValue(Zlote(200));
  licz();
  EXPECT_EQ(Kwota(p.dochod), Zlote(9965));  // (3 000 + 10 000) − (200 + 1 335 + 1 500)
  // Never below 0.
  p.przychod->SetValue(Zlote(100));
  // 100 of revenue is left against 1 335 of capped costs or tickets alone, so the difference is
  // negative. The result is a written 0, not an empty field.
  p.przychod50->SetEmpty(true);
  licz();
  EXPECT_EQ(Kwota(p.dochod), Currency{0});
}

// Empty and 0 are different answers: empty means there is nothing to show, 0 means that revenue
// and costs were given and cancel out.
TEST(DochodIStrata, ZeroRevenueAndZeroCostsGiveZeroInBoth) {
  PolaPracy p;
  WyliczDochod(p.przychod, p.koszty, p.dochod);
  // The arguments go the other way round than in WyliczDochod: costs first, then revenue. Swapped,
  // the routine would take an income for a loss.
  WyliczStrate(p.koszty, p.przychod, p.strata);
  EXPECT_TRUE(p.dochod->Empty());
  EXPECT_TRUE(p.strata->Empty());
  p.przychod->SetValue(0);
  p.koszty->SetValue(0);
  WyliczDochod(p.przychod, p.koszty, p.dochod);
  WyliczStrate(p.koszty, p.przychod, p.strata);
  EXPECT_EQ(Kwota(p.dochod), Currency{0});
  EXPECT_EQ(Kwota(p.strata), Currency{0});
  // Costs of 5 against revenue of 0 are a loss of 5. The 0 that the previous step wrote to the
  // income has to go, so a recalculation clears an old result too.
  p.koszty->SetValue(Zlote(5));
  WyliczDochod(p.przychod, p.koszty, p.dochod);
  WyliczStrate(p.koszty, p.przychod, p.strata);
  EXPECT_TRUE(p.dochod->Empty());
  EXPECT_EQ(Kwota(p.strata), Zlote(5));
}

// ---------------------------------------------------------------------------
// Revenue, costs and advance checks

TEST(KontrolePrzychodu, EachAsksForTheMissingAmountWithTheAdvancesWords) {
  // The errors on the revenue field pile up through the first half of the test, one for each call
  // that is expected to report, and are counted at the end of it.
  PolaPracy p;
  const std::string bez_przychodu =
      ", a nie podano kwoty przychodu. Jeśli przychodu nie było, "
      "wpisz 0,00.";
  p.zaliczka->SetValue(Zlote(10));
  p.Sprawdz([&] {
    // The first flag is off in both calls, so the advance without revenue draws no message.
    SprawdzPrzychodyKoszty(false, true, p.przychod, p.zaliczka, p.koszty);
    SprawdzZaliczkaRenty(false, true, p.przychod, p.zaliczka);
  });
  EXPECT_EQ(p.przychod->ErrorCount(), 0);
  // Costs are still empty, so the advance is what asks for the revenue, in the words for an
  // advance collected by the payer.
  p.Sprawdz([&] { SprawdzPrzychodyKoszty(true, true, p.przychod, p.zaliczka, p.koszty); });
  EXPECT_EQ(Bledy(p.przychod),
            (TBledy{{errLow, "Podano kwotę zaliczki pobranej przez płatnika" + bez_przychodu}}));
  p.koszty->SetValue(Zlote(10));
  // The errors are collected here as the check phase would collect them.
  p.Sprawdz([&] { SprawdzPrzychodyKoszty(true, true, p.przychod, nullptr, p.koszty); });
  // Without an advance field (nullptr) the costs ask instead. Only the last error is compared,
  // because the one from the call before is still in the list.
  EXPECT_EQ(Bledy(p.przychod).back(),
            std::make_pair(errLow, "Podano koszty uzyskania przychodu" + bez_przychodu));
  // With the second flag false the message speaks of the advance due instead of the one collected
  // by the payer.
  p.Sprawdz([&] { SprawdzZaliczkaRenty(true, false, p.przychod, p.zaliczka); });
  EXPECT_EQ(Bledy(p.przychod).back(),
            std::make_pair(errLow, "Podano kwotę należnej zaliczki" + bez_przychodu));
  // Three calls with the first flag on left three errors; the two with the flag off left none.
  EXPECT_EQ(p.przychod->ErrorCount(), 3);

  // The opposite case: revenue is given while costs and the advance are missing. The errors now go
  // to those two fields, which had none so far, so whole lists can be compared.
  p.koszty->SetEmpty(true);
  p.zaliczka->SetEmpty(true);
  p.przychod->SetValue(Zlote(100));
  p.Sprawdz([&] {
    SprawdzKosztyBezPrzychodu(true, p.koszty, p.przychod);
    SprawdzZaliczkaNalezna(true, false, p.zaliczka, p.przychod);
  });
  EXPECT_EQ(Bledy(p.koszty),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli "
                     "kosztów uzyskania przychodu nie było, wpisz 0,00."}}));
  EXPECT_EQ(Bledy(p.zaliczka), (TBledy{{errLow,
                                        "Podano przychód, a nie podano kwoty należnej zaliczki. "
                                        "Jeśli należnej zaliczki nie było, wpisz 0."}}));
}

// ---------------------------------------------------------------------------
// Informations that a deduction was cut

// A PIT-28 with the two revenue totals the 6 % information names.
class TPIT28_RazemOgolemPrzychody : public TKwota2 {
  VAXO_NODE_CLASS(TPIT28_RazemOgolemPrzychody, TKwota2)
 public:
  using TKwota2::TKwota2;
};
class TPIT28_Art17PrzychodyOgolem : public TKwota2 {
  VAXO_NODE_CLASS(TPIT28_Art17PrzychodyOgolem, TKwota2)
 public:
  using TKwota2::TKwota2;
};
// The class is private to this test, so the routines cannot know it as a C++ type. Its class name
// has to stay as it is, because the tests add the form to the set by the name "TPIT28".
class TPIT28 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT28, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  std::string SymbolFormularza() override { return "PIT-28"; }
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Osoba = MakeNode<TFormulKogoData>(this, "osoba");
    Odliczenie = MakeNode<TKwota2>(this, "odliczenie");
    // Made before Razem, although the message names Razem first: the order of the positions in the
    // text does not follow the order of the nodes.
    Art17 = MakeNode<TPIT28_Art17PrzychodyOgolem>(this, "art. 17");
    Razem = MakeNode<TPIT28_RazemOgolemPrzychody>(this, "razem");
    // Not needed by the messages about cut deductions. The medicine tests attach the PIT/O of this
    // form through it.
    VaxoO = MakeNode<TVaxoO>(this, "Vaxo O");
  }
  TFormulKogoData* Osoba = nullptr;
  TKwota2* Odliczenie = nullptr;
  TPIT28_Art17PrzychodyOgolem* Art17 = nullptr;
  TPIT28_RazemOgolemPrzychody* Razem = nullptr;
  TVaxoO* VaxoO = nullptr;
};

TEST(KomunikatyOdliczen, CutToThePersonsIncomeByTheKindOfReturn) {
  Zeznanie z;
  // A field of the first person's section serves for both calls below, so the person named in the
  // message comes from the last argument and not from the place of the field.
  TPoleFormularza* odliczenie =
      z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1)->PIT36_ppOdsetkiOdKredytu;
  const std::string poz = odliczenie->NumerPola();
  // The information is added only outside the calculation, so it is switched off for the whole set
  // while the routines are called directly.
  z.zestaw.gs().SetCalculation(false);
  // The last argument chooses the taxpayer (true) or the spouse (false). The first one, when true,
  // adds the ending about the deductions from the rows above.
  KomunikatOdliczeniaDlaOsoby(false, odliczenie, z.pit, true);
  KomunikatOdliczeniaDlaOsoby(true, odliczenie, z.pit, false);
  z.zestaw.gs().SetCalculation(true);
  EXPECT_EQ(Bledy(odliczenie),
            (TBledy{{errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                                  " do wysokości sumy dochodów podatnika po odliczeniu dochodu "
                                  "zwolnionego, strat i składek na ubezpieczenia społeczne z "
                                  "zeznania PIT-36/PIT-36S."},
                    {errInfo, "Skorygowano kwotę odliczenia małżonka z poz. " + poz +
                                  " do wysokości sumy dochodów małżonka po odliczeniu dochodu "
                                  "zwolnionego, strat i składek na ubezpieczenia społeczne z "
                                  "zeznania PIT-36/PIT-36S pomniejszonego o odliczenia z wierszy "
                                  "powyższych części B."}}));

  z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  // The set is calculated after the change of form kind, before the message for PIT-37 is asked
  // for.
  z.zestaw.Licz();
  z.zestaw.gs().SetCalculation(false);
  KomunikatOdliczeniaDlaOsoby(false, odliczenie, z.pit, true);
  z.zestaw.gs().SetCalculation(true);
  // Only the last entry is read, so the test does not depend on what the recalculation did with
  // the two earlier ones.
  EXPECT_EQ(Bledy(odliczenie).back(),
            (std::pair<TErrorWeight, std::string>{
                errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                             " do wysokości dochodu podatnika po odliczeniu składek na "
                             "ubezpieczenia społeczne z zeznania PIT-37."}));
}

TEST(KomunikatyOdliczen, SixPercentNameTheIncomePositionsOfTheSectionsPerson) {
  // A joint return, because the section examined is the second one, the spouse's.
  Zeznanie z(rroMalzonkowRazem);
  TOdliczeniaOdDochoduOsoby* sekcja = z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(2);
  TPoleFormularza* odliczenie = sekcja->PIT36_ppOdsetkiOdKredytu;
  const std::string poz = odliczenie->NumerPola();
  // The expected positions are taken from the spouse's column, index 2, the same as the section. A
  // routine that read the taxpayer's column would name other numbers.
  const std::string razem =
      z.pit->RazemDochodyMalzonkow->GetDochody(2)->PIT36PIT37_RazemDochod->NumerPola();
  const std::string dzieci = z.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(2)
                                 ->PIT36_DochodMaloletnichDzieci->NumerPola();
  z.zestaw.gs().SetCalculation(false);
  // No flag tells the person here: the routine finds it from the section passed last.
  KomunikatOdliczeniaDlaFormularza(false, odliczenie, z.pit, sekcja);
  z.zestaw.gs().SetCalculation(true);
  EXPECT_EQ(Bledy(odliczenie),
            (TBledy{{errInfo, "Skorygowano kwotę odliczenia małżonka z poz. " + poz +
                                  " do wysokości 6% sumy dochodów małżonka z poz. " + razem +
                                  " i " + dzieci + " zeznania PIT-36/PIT-36S."}}));

  z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  z.zestaw.Licz();
  z.zestaw.gs().SetCalculation(false);
  // On a PIT-37 the text names the total income only, without the children's income, and speaks of
  // one income instead of a sum. The first argument is true this time, hence the ending about the
  // rows above.
  KomunikatOdliczeniaDlaFormularza(true, odliczenie, z.pit, sekcja);
  z.zestaw.gs().SetCalculation(true);
  EXPECT_EQ(Bledy(odliczenie).back().second,
            "Skorygowano kwotę odliczenia małżonka z poz. " + poz + " do wysokości 6% dochodu " +
                "małżonka z poz. " + razem +
                " zeznania PIT-37 pomniejszonego o odliczenia z wierszy powyższych części B.");
}

TEST(KomunikatyOdliczen, PIT28SpeaksOfTheTaxpayersRevenue) {
  // The form class has to be registered before AddForm can find it by name. Declared ahead of the
  // set, the registration also outlives it.
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT28>()};
  pit_skala::Zestaw zestaw(rroPodatnika);
  auto* pit28 = static_cast<TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  zestaw.Licz();
  const std::string poz = pit28->Odliczenie->NumerPola();
  zestaw.gs().SetCalculation(false);
  KomunikatOdliczeniaDlaOsoby(false, pit28->Odliczenie, pit28, true);
  // Osoba takes the place of the section here. The form was added for kdPod, so the text speaks of
  // the taxpayer.
  KomunikatOdliczeniaDlaFormularza(true, pit28->Odliczenie, pit28, pit28->Osoba);
  zestaw.gs().SetCalculation(true);
  EXPECT_EQ(Bledy(pit28->Odliczenie),
            (TBledy{{errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                                  " do wysokości przychodu podatnika po odliczeniu strat i "
                                  "składek na ubezpieczenia społeczne z zeznania PIT-28/PIT-28S."},
                    {errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                                  " do wysokości 6% przychodu podatnika z poz. " +
                                  pit28->Razem->NumerPola() + " i " + pit28->Art17->NumerPola() +
                                  " zeznania PIT-28/PIT-28S pomniejszonego o odliczenia z "
                                  "wierszy powyższych części B."}}));
}

// ---------------------------------------------------------------------------
// The abolition relief's method

TEST(UlgaAbolicyjna, TheMethodGroupHasItsItemsAndADefaultCaption) {
  // The first group gets no caption of its own and shows the default one, the second keeps the
  // caption given.
  TestTree<> tree;
  auto* bez_podpisu = MakeNode<TUlgaAbolicyjnaObliczonaPrzez>(tree.root.get(), std::string());
  auto* z_podpisem = MakeNode<TUlgaAbolicyjnaObliczonaPrzez>(tree.root.get(), "Metoda");
  EXPECT_EQ(bez_podpisu->Caption(), "Kwota ulgi będzie obliczona:");
  EXPECT_EQ(z_podpisem->Caption(), "Metoda");
  ASSERT_EQ(bez_podpisu->EnumCount(), 2);
  // Items are counted from 0, unlike the persons' sections, which are counted from 1. The
  // program's own calculation is the first item.
  EXPECT_EQ(bez_podpisu->GetItems(0), bez_podpisu->UlgaAbolicyjnaObliczonaPrzezProgram);
  EXPECT_EQ(bez_podpisu->GetItems(1), bez_podpisu->UlgaAbolicyjnaObliczonaSamodzielnie);
  EXPECT_EQ(bez_podpisu->UlgaAbolicyjnaObliczonaPrzezProgram->Caption(), "- przez program");
  EXPECT_EQ(bez_podpisu->UlgaAbolicyjnaObliczonaSamodzielnie->Caption(), "- samodzielnie");
}

// ---------------------------------------------------------------------------
// The monthly medicine deduction

constexpr int kMarzec = 3;

// A PIT/O with the person's medicine amounts of the twelve months, of the
// classes and in the order the routine looks for: the amounts spent, then
// the amounts to deduct.
class TPITO_ppLeki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppLeki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITO_ppLekiDoOdliczenia : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppLekiDoOdliczenia, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Defined only after TPITO, because the body reads members of that class and needs its full
  // definition.
  void DoCalculate() override;
  // The month from 1 to 12, set by TPITO once the node is made. DoCalculate uses Miesiac - 1 as an
  // array index, so the initial 0 must be replaced before the first calculation.
  int Miesiac = 0;
};

class TPITO : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    NieObliczajAutomatem = MakeNode<TPFLogiczne>(this, "nie obliczaj");
    // All twelve amounts spent are made before the first amount to deduct. A month is recognised
    // by its place in the run of its class, so the two loops must keep the order January to
    // December.
    for (int m = 1; m <= 12; ++m)
      WydaneWMiesiacu[m - 1] = MakeNode<TPITO_ppLeki>(this, "wydane " + std::to_string(m));
    for (int m = 1; m <= 12; ++m) {
      DoOdliczeniaWMiesiacu[m - 1] =
          MakeNode<TPITO_ppLekiDoOdliczenia>(this, "do odliczenia " + std::to_string(m));
      DoOdliczeniaWMiesiacu[m - 1]->Miesiac = m;
    }
    // March is month 3 but index 2, since the arrays count from 0.
    Wydane = WydaneWMiesiacu[kMarzec - 1];
    DoOdliczenia = DoOdliczeniaWMiesiacu[kMarzec - 1];
  }
  // The amount of March to deduct is the user's.
  void Reczne(Currency pWydane, std::optional<Currency> pDoOdliczenia) {
    // The flag comes along with the amounts, because without it the calculation would write its
    // own amount to deduct. No value for the second argument empties the field, which the checks
    // treat differently from a typed 0.
    NieObliczajAutomatem->SetValue(true);
    Wydane->SetValue(pWydane);
    if (pDoOdliczenia)
      DoOdliczenia->SetValue(*pDoOdliczenia);
    else
      DoOdliczenia->SetEmpty(true);
  }

  TPFLogiczne* NieObliczajAutomatem = nullptr;
  std::array<TPITO_ppLeki*, 12> WydaneWMiesiacu{};
  std::array<TPITO_ppLekiDoOdliczenia*, 12> DoOdliczeniaWMiesiacu{};
  // March's.
  TPITO_ppLeki* Wydane = nullptr;
  TPITO_ppLekiDoOdliczenia* DoOdliczenia = nullptr;
};

// Runs the base calculation first, then hands this field to the shared routine as the one to fill
// or check. The set found through the context lets the routine add up the annexes of several
// returns, and the monthly threshold comes from the settings of the tax year.
void TPITO_ppLekiDoOdliczenia::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cast holds because these nodes are made only by TPITO::InitializeChilds, directly under
  // the annex.
  auto* pito = static_cast<TPITO*>(Parent());
  ObliczOdliczenieLeki(pito->WydaneWMiesiacu[Miesiac - 1], this, pito->NieObliczajAutomatem,
                       pito->FormularzGlowny(), Miesiac, CheckAllErrors(),
                       GetContextKind(TNodeKind::nkZestawFormularzy), pito->KogoDane(),
                       KwotaLimituPodatkowego(lpLimitMiesiecznyWydatekNaLeki, RokPodatkowy()));
}

// A taxpayer's PIT-36 and PIT-28, each able to carry PIT/O annexes.
struct LekiZestawu {
  // Both registrations stand before z, so they are in place when the set is built and are removed
  // only after it is gone. Reordering these members would break that.
  TRejestracjaRodzajuZalacznika rejestracja_pito{TPITO::StaticClass()};
  TRejestracjaRodzajuFormularza rejestracja_pit28{FormularzKogoDataClass<TPIT28>()};
  Zeznanie z;
  TPITO* PITODoPIT36() const { return static_cast<TPITO*>(z.pit->VaxoO->AddPITO()); }
  // The PIT-28 is added at the first call only, so a test that does not ask for it works on a set
  // with the PIT-36 alone.
  TPITO* PITODoPIT28() {
    if (pit28 == nullptr) pit28 = static_cast<TPIT28*>(z.zestaw->AddForm("TPIT28", kdPod));
    return static_cast<TPITO*>(pit28->VaxoO->AddPITO());
  }
  TPIT28* pit28 = nullptr;
};

// "%f" of the threshold: 100 zł with two decimals.
std::string Prog() { return "100" + DecimalSeparator() + "00"; }

TEST(LekiPITO, TheMonthsDeductionIsTheExcessOverTheThreshold) {
  LekiZestawu l;
  TPITO* pito = l.PITODoPIT36();
  ASSERT_NE(pito, nullptr);
  l.z.zestaw.Licz();
  // Nothing spent gives an empty deduction, not 0.
  EXPECT_TRUE(pito->DoOdliczenia->Empty());
  pito->Wydane->SetValue(Zlote(130));
  l.z.zestaw.Licz();
  EXPECT_EQ(Kwota(pito->DoOdliczenia), Zlote(30));  // 130 − 100
  // Exactly 100 spent leaves an excess of 0, and the field shows that 0.
  pito->Wydane->SetValue(Zlote(100));
  l.z.zestaw.Licz();
  EXPECT_EQ(Kwota(pito->DoOdliczenia), Currency{0});
  // Switched off, the computed amount goes and the user's stands.
  pito->NieObliczajAutomatem->SetValue(true);
  l.z.zestaw.Licz();
  EXPECT_TRUE(pito->DoOdliczenia->Empty());
  EXPECT_FALSE(pito->DoOdliczenia->IsResultField());
  // The program would compute 0 from the 100 spent; 7 surviving the calculation shows that the
  // user's amount is not overwritten.
  pito->DoOdliczenia->SetValue(Zlote(7));
  l.z.zestaw.Licz();
  EXPECT_EQ(Kwota(pito->DoOdliczenia), Zlote(7));
}

TEST(LekiPITO, SpendingBelowTheThresholdGivesNoDeduction) {
  LekiZestawu l;
  TPITO* pito = l.PITODoPIT36();
  // 99,99 is one grosz below the threshold.
  pito->Reczne(Zlote(99) + 99 * kGroszWspolny, Zlote(5));
  // A calculation alone reports nothing; the message comes only with the check that follows.
  l.z.zestaw.Licz();
  EXPECT_EQ(pito->DoOdliczenia->ErrorCount(), 0);
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pito->DoOdliczenia),
            (TBledy{{errMid, "Na leki wydano w danym miesiącu mniej niż " + Prog() +
                                 " zł - odliczenie za dany miesiąc nie przysługuje."}}));
}

TEST(LekiPITO, OneAnnexMayDeductOnlyWhatWasSpentAboveTheThreshold) {
  LekiZestawu l;
  TPITO* pito = l.PITODoPIT36();
  // The deduction is larger than the spending itself, and the excess 150 − 100 − 160 is negative
  // too. Only the first of the two faults is reported.
  pito->Reczne(Zlote(150), Zlote(160));
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pito->DoOdliczenia),
            (TBledy{{errMid,
                     "Kwota do odliczenia za dany miesiąc przekracza kwotę wydaną na leki w danym "
                     "miesiącu."}}));
  // 150 − 100 − 60 = −10: the other return's PIT/O is named.
  pito->Reczne(Zlote(150), Zlote(60));
  // The set holds no PIT-28 here, so the routine sees one annex only. The message therefore leaves
  // open that the threshold was used up on another one.
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pito->DoOdliczenia),
            (TBledy{{errMid, "W danym miesiącu można odliczyć tylko nadwyżkę ponad " + Prog() +
                                 " zł - jeśli nie odliczyłeś " + Prog() +
                                 " zł przy innym PIT/O załączonym do PIT-28/PIT-28S to popraw "
                                 "kwotę."}}));
  // 150 − 100 − 50 = 0, the largest deduction allowed. The count of 0 also shows that a check of
  // the whole set starts without the errors of the previous one.
  pito->Reczne(Zlote(150), Zlote(50));
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(pito->DoOdliczenia->ErrorCount(), 0);
}

TEST(LekiPITO, TheThresholdAppliesOnceAcrossTheReturnsOfTheSet) {
  LekiZestawu l;
  TPITO* przy_pit36 = l.PITODoPIT36();
  TPITO* przy_pit28 = l.PITODoPIT28();
  ASSERT_NE(przy_pit28, nullptr);
  // Neither 70 nor 60 reaches the threshold alone, yet the message about spending below it is not
  // expected: the comparison uses the sum of 130.
  przy_pit36->Reczne(Zlote(70), Zlote(20));
  przy_pit28->Reczne(Zlote(60), Zlote(20));
  l.z.zestaw.Sprawdz();
  // 70 + 60 − 100 − (20 + 20) = −10
  const TBledy suma{{errMid,
                     "Suma kwot do odliczenia za dany miesiąc przekracza sumę kwot wydaną na leki "
                     "w danym miesiącu pomniejszoną o " +
                         Prog() + " zł."}};
  // The fault lies in the sum, so both annexes carry the same single message.
  EXPECT_EQ(Bledy(przy_pit36->DoOdliczenia), suma);
  EXPECT_EQ(Bledy(przy_pit28->DoOdliczenia), suma);
  // 70 + 60 − 100 − (20 + 10) = 0
  przy_pit28->Reczne(Zlote(60), Zlote(10));
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(przy_pit36->DoOdliczenia->ErrorCount(), 0);
  EXPECT_EQ(przy_pit28->DoOdliczenia->ErrorCount(), 0);
  // Another person's and another month's amounts count for nothing.
  EXPECT_EQ(LicznikMiesiecyLekowDoOdliczenia(l.z.zestaw.set.get(), kdPod, kMarzec), 2);
  // The month's fields were filled for the taxpayer only, so the spouse has none.
  EXPECT_EQ(LicznikMiesiecyLekowDoOdliczenia(l.z.zestaw.set.get(), kdMal, kMarzec), 0);
  EXPECT_EQ(LicznikMiesiecyLekowDoOdliczenia(l.z.zestaw.set.get(), kdPod, kMarzec + 1), 0);
  // April's amounts are told from March's by their place: 5 zł to deduct in
  // April with nothing spent then leaves March's sums as they were.
  przy_pit28->DoOdliczeniaWMiesiacu[kMarzec]->SetValue(Zlote(5));
  l.z.zestaw.Sprawdz();
  // An amount to deduct is enough to be counted, even with nothing spent. April is month kMarzec +
  // 1 here, while in the array above its index is kMarzec.
  EXPECT_EQ(LicznikMiesiecyLekowDoOdliczenia(l.z.zestaw.set.get(), kdPod, kMarzec + 1), 1);
  const TSumyLekow marzec = SumyLekow(l.z.zestaw.set.get(), kdPod, kMarzec);
  EXPECT_EQ(marzec.Wydane, Zlote(130));       // 70 + 60
  EXPECT_EQ(marzec.DoOdliczenia, Zlote(30));  // 20 + 10
  // March is still in balance: 130 − 100 − 30 = 0.
  EXPECT_EQ(przy_pit36->DoOdliczenia->ErrorCount(), 0);
}

TEST(LekiPITO, EachOfTheTwoAmountsAsksForTheOther) {
  LekiZestawu l;
  TPITO* pito = l.PITODoPIT36();
  // The amount to deduct is left out, not set to 0. The message tells the user to type 0 if
  // nothing is to be deducted.
  pito->Reczne(Zlote(150), std::nullopt);
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pito->DoOdliczenia),
            (TBledy{{errLow,
                     "Podano kwotę wydaną na leki a nie podano kwoty do odliczenia za ten sam "
                     "miesiąc - jeśli kwoty nie chcesz odliczać, wpisz 0."}}));
  // The opposite case, with the manual flag still on from Reczne, so the 20 stays as typed. The
  // message moves to the field that is now empty.
  pito->Wydane->SetEmpty(true);
  pito->DoOdliczenia->SetValue(Zlote(20));
  l.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(pito->Wydane),
            (TBledy{{errLow,
                     "Podano kwotę do odliczenia, a nie podano kwoty wydanej na leki za ten sam "
                     "miesiąc."}}));
}

}  // namespace
}  // namespace calc::test::wspolne_obliczenia
