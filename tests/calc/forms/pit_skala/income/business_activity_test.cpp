// The business activity of PIT-36: domestic figures from PIT/B or PIT/Z,
// foreign figures checked against PIT/B, income and loss under the plain
// rule and the art. 44 ust. 7a/7f regimes, the exempt income, the rental
// advance; and the costs and advance of the special agricultural branches.
#include "calc/forms/pit_skala/income/business_activity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/forms/pitds/pitds.h"
#include "support/business_annex_test_support.h"
#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Stands for an empty position, as opposed to one showing 0,00. The rules below differ in which of
// the two they leave, so the tests must not mix them.
constexpr std::optional<Currency> kBrakKwoty = std::nullopt;

// The first activity block of the annex.
TPITB_DaneDotyczaceDzialalnosciGospodarczej* Dzialalnosc1(::calc::TPITB* pPITB) {
  // The annex is dereferenced at once, so pPITB must not be null.
  return pPITB->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
}

// The library's PIT/DS model, added to the filer's list.
TPITDS* DodajPITDS(TPITSkala* pPIT) {
  // The cast is unchecked: it holds only as long as list 1 creates the PIT/DS model of this
  // library.
  return static_cast<TPITDS*>(pPIT->VaxoDS->GetVaxoDS(1)->AddPITDS());
}

// Asks for emptiness before reading the value, so that an empty position compares unequal to
// Zlote(0). When revenue equals costs, for instance, the plain rule must give Zlote(0) and not
// kBrakKwoty.
std::optional<Currency> KwotaDG(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// Joins a return with the helpers that attach annexes to it. Members are constructed in the order
// they are declared and destroyed in reverse, so both helpers exist before the return is made and
// outlive it; keep z last.
struct Dzialalnosc {
  // The body runs after all members are built, so z.pit is ready. PIT-36 is needed because the
  // business section is closed on a PIT-37.
  Dzialalnosc() { z.pit->PITSkala_CzymJestem->JestemPIT36->Check(); }
  TPIT36_DG* DG() const { return z.pit->DochodyDG->GetDochody(1); }
  TPIT36_DSPR* DSPR() const { return z.pit->DochodyDSPR->GetDochody(1); }
  TPIT36_Najem* Najem() const { return z.pit->DochodyNajem->GetDochody(1); }
  TDodatkoweInformacjePodatnika* Informacje() const {
    return z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1);
  }
  // The increases are typed on the return itself, in the second revenue position; the first takes
  // its figure from the annex.
  TPIT36_pp2PrzychDG* Zwiekszenia() const { return DG()->PIT36_PrzychDG->PIT36_pp2PrzychDG; }
  void Licz() const { z.zestaw.Licz(); }
  void Sprawdz() const { z.zestaw.Sprawdz(); }

  dg::TestZalacznikiDG zalaczniki;
  pitzg::TestPITZG zg;
  Zeznanie z;
};

TEST(DzialalnoscGospodarcza, DomesticFiguresComeFromPITB) {
  Dzialalnosc p;
  // The amounts are entered only on the annex and read only on the return, so each figure below
  // must have been carried over by Licz.
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(120000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(80000));
  p.Licz();
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(120000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_KosztyDG->PIT36_pp1KosztyDG), Zlote(80000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(40000));  // 120 000 − 80 000
  // With a profit the loss stays empty, not zero, and without the exemption box there is no exempt
  // income either.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDGZwol), kBrakKwoty);
}

TEST(DzialalnoscGospodarcza, PlainIncomeAndLossAboveEqualAndBelowTheCosts) {
  struct Wiersz {
    Currency przychod, koszty;
    std::optional<Currency> dochod, strata;
  };
  // Equal revenue and costs are a case of their own: both positions show 0,00, whereas otherwise
  // the side that does not apply is empty.
  const Wiersz wiersze[] = {
      {Zlote(50000), Zlote(30000), Zlote(20000), kBrakKwoty},  // 50 000 − 30 000
      {Zlote(30000), Zlote(30000), Zlote(0), Zlote(0)},        // equal: 0,00 in both
      {Zlote(30000), Zlote(45000), kBrakKwoty, Zlote(15000)},  // 45 000 − 30 000
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.przychod);
    // A new return for each row, so that no figure from the row before can stay in the income or
    // loss position.
    Dzialalnosc p;
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(w.przychod);
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(w.koszty);
    p.Licz();
    EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), w.dochod);
    EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), w.strata);
  }
}

TEST(DzialalnoscGospodarcza, WithoutPITBATypedRevenueIsReported) {
  Dzialalnosc p;
  TPIT36_pp1PrzychDG* przychod = p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG;
  p.Licz();
  // Without an annex the calculation leaves the position empty. The amount typed next is then an
  // entry where the form expects a carried figure, and it is reported with errHigh.
  EXPECT_TRUE(przychod->Empty());
  przychod->SetValue(Zlote(1000));
  p.Licz();
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errHigh, "Nie załączono załącznika(-ów) PIT/B podatnika. Do poz. " +
                                  przychod->NumerPola() +
                                  " zostanie przeniesiona kwota z załącznika PIT/B podatnika - "
                                  "proszę załączyć PIT/B podatnika i wypełnić na nim odpowiednie "
                                  "pozycje."}}));
}

TEST(DzialalnoscGospodarcza, TheExemptionYearTakesThePITZFigures) {
  Dzialalnosc p;
  // This box brings PIT/Z into the calculation. Without it the return would follow the plain rule
  // and show no exempt income.
  p.Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  // PIT/B: 50 000 and 20 000 at home, 4 000 and 1 000 abroad.
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(50000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(20000));
  dg->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(4000));
  dg->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(1000));
  ::calc::TPITZ* pitz = p.zalaczniki.DodajPITZ(p.z.pit);
  // Stops the test if no annex was attached, since the pointer is dereferenced just below.
  ASSERT_NE(pitz, nullptr);
  TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej* b =
      pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej;
  // Not exempt: 36 000 − 6 000 = 30 000; exempt: 14 000 − 2 000 = 12 000.
  b->PITZ_PrzychodyNiezwolnione->SetValue(Zlote(36000));
  b->PITZ_KosztyNiezwolnione->SetValue(Zlote(6000));
  b->PITZ_PrzychodyZwolnione->SetValue(Zlote(14000));
  b->PITZ_KosztyZwolnione->SetValue(Zlote(2000));
  p.Licz();
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(50000));
  // The costs show the source of this position: PIT/Z has 6 000 + 2 000 = 8 000, while the 20 000
  // is PIT/B's.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_KosztyDG->PIT36_pp1KosztyDG), Zlote(20000));
  // PIT/B's home figures would give the same, 50 000 − 20 000 = 30 000. The exempt 12 000 and the
  // net 27 000 below are what set the exemption apart from the plain rule.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(30000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDGZwol), Zlote(12000));
  // Net of PIT/B's foreign figures: (30 000 + 1 000) − (0 + 4 000) = 27 000
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_PrzychDG->PIT36_DochodPITZArt44Ust7A), Zlote(27000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_KosztyDG->PIT36_StrataPITZArt44Ust7A), kBrakKwoty);
}

TEST(DzialalnoscGospodarcza, TheAddBackSetsTheIncreasesAgainstThePITZLoss) {
  Dzialalnosc p;
  // This is the box for the five years of adding back, not the one for the exempt year itself used
  // in the test above; it leads to another rule for income and loss.
  p.Informacje()->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
  // PIT/Z goes with a PIT/B.
  // The PIT/B loss: costs 5 000 without revenue; nothing added back, so
  // PIT/Z shows the loss 5 000 and the income 0 + nothing = 0.
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
  // Nothing is typed on PIT/Z in this test; its loss and income come from the PIT/B amounts, so
  // changing PIT/B is enough to change the case.
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(5000));
  ::calc::TPITZ* pitz = p.zalaczniki.DodajPITZ(p.z.pit);
  ASSERT_NE(pitz, nullptr);
  // Increases smaller than the loss only reduce it; no income arises.
  p.Zwiekszenia()->SetValue(Zlote(2000));
  p.Licz();
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), Zlote(3000));  // 5 000 − 2 000
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), kBrakKwoty);

  // Once the increases exceed the loss, the surplus of 2 000 moves to the income and the loss
  // position must become empty, although it held 3 000 a moment ago.
  p.Zwiekszenia()->SetValue(Zlote(7000));
  p.Licz();
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(2000));  // 7 000 − 5 000

  // Increases equal to the loss leave nothing.
  p.Zwiekszenia()->SetValue(Zlote(5000));
  p.Licz();
  // Unlike the plain rule, where equal amounts give 0,00 in both positions, this one leaves both
  // empty.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), kBrakKwoty);

  // A PIT/Z income (PIT/B revenue 8 000 without costs): it and the
  // increases, 8 000 + 5 000.
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetEmpty(true);
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(8000));
  p.Licz();
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(13000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
}

TEST(DzialalnoscGospodarcza, ForeignFiguresMustAgreeWithPITB) {
  Dzialalnosc p;
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
  // The foreign revenue reaches the return from PIT/ZG, and PIT/B states it a second time. Here 9
  // 000 stands against 10 000, and the disagreement is reported on the return's foreign revenue
  // position.
  dg->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(9000));
  p.zg.Dodaj(p.z.pit)->Kwota(pitzg::Kw::PrzychDG)->SetValue(Zlote(10000));
  TPIT36_pp3PrzychDG* zagr = p.DG()->PIT36_PrzychDG->PIT36_pp3PrzychDG;
  p.Licz();
  EXPECT_EQ(zagr->ErrorCount(), 0);  // only under the full check
  p.Sprawdz();
  EXPECT_EQ(Bledy(zagr), (TBledy{{errHigh,
                                  "Sumy przychodów uzyskanych z zagranicy, o których "
                                  "mowa w art. 27 ust. 9 i 9a ustawy wykazane na PIT/B "
                                  "i PIT/ZG nie są sobie równe - popraw wprowadzone "
                                  "dane."}}));
  // Bringing PIT/B up to the 10 000 of PIT/ZG removes the error; the return itself needs no
  // change.
  dg->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10000));
  p.Sprawdz();
  EXPECT_EQ(zagr->ErrorCount(), 0);
}

TEST(DzialalnoscGospodarcza, TheRentalAdvanceMustNotRepeatTheBusinessAdvance) {
  Dzialalnosc p;
  TPIT36_ZalNajem* zal_najem = p.Najem()->PIT36_ZalNajem;
  TPIT36_ZalDG* zal_dg = p.DG()->PIT36_ZalDG;
  // The two amounts differ on purpose: the rule looks at both positions being filled, not at equal
  // values. The error goes to the rental advance, and the business advance is only named in the
  // text.
  zal_dg->SetValue(Zlote(100));
  zal_najem->SetValue(Zlote(200));
  p.Licz();
  EXPECT_EQ(Bledy(zal_najem),
            (TBledy{{errMid,
                     "Kwotę zaliczek z dział. gosp. podatnika oraz najmu i dzierżawy "
                     "należy wpisać w jednej z poz. " +
                         zal_dg->NumerPola() + " lub poz. " + zal_najem->NumerPola() + "."}}));
  // Under the exemption both may stand.
  p.Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  // Both advances are still filled in; only the exemption box has changed, and it alone lifts the
  // rule.
  p.Licz();
  EXPECT_EQ(zal_najem->ErrorCount(), 0);
}

TEST(DzialalnoscGospodarcza, RentalRevenueWithoutBusinessAsksForTheRentalAdvance) {
  Dzialalnosc p;
  TPIT36_ZalNajem* zal_najem = p.Najem()->PIT36_ZalNajem;
  // Revenue with an empty advance is the whole condition here; no business figures are entered.
  p.Najem()->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(12000));
  p.Sprawdz();
  EXPECT_EQ(Bledy(zal_najem),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty należnej zaliczki. Jeśli "
                     "należnej zaliczki nie było, wpisz 0."}}));
  // A typed 0 is an answer, an empty position is not. The rule must therefore test for emptiness
  // and not for a zero amount.
  zal_najem->SetValue(0);
  p.Sprawdz();
  EXPECT_EQ(zal_najem->ErrorCount(), 0);
}

TEST(DzialalnoscGospodarcza, TheExemptionDoesNotCoverForeignFigures) {
  Dzialalnosc p;
  p.Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  // PIT/B is attached but left without amounts; the foreign revenue that matters here comes from
  // PIT/ZG.
  p.zalaczniki.DodajPITB(p.z.pit);
  // The income of the activity not exempt: 30 000 without costs.
  p.zalaczniki.DodajPITZ(p.z.pit)
      ->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyNiezwolnione
      ->SetValue(Zlote(30000));
  // A foreign amount of 1 000 beside the exemption box is enough for the notice.
  p.zg.Dodaj(p.z.pit)->Kwota(pitzg::Kw::PrzychDG)->SetValue(Zlote(1000));
  p.Licz();
  TPIT36_DochodDGZwol* zwolniony = p.DG()->PIT36_DochodDGZwol;
  // This is a notice of weight errInfo, not a mistake in the data: it tells the user which
  // assumption stands behind three computed positions. It already comes with Licz.
  EXPECT_EQ(Bledy(zwolniony),
            (TBledy{{errInfo,
                     "W tej wersji program nie obsługuje przypadku korzystania ze zwolnienia na "
                     "podstawie art. 44 ust. 7a ustawy w stosunku do dochodów z zagranicy - przy "
                     "obliczaniu wartości w poz. " +
                         p.DG()->PIT36_DochodDG->NumerPola() + ", " +
                         p.DG()->PIT36_StrataDG->NumerPola() + " i " + zwolniony->NumerPola() +
                         " program przyjmuje, że nie wystąpiła taka sytuacja."}}));
}

TEST(DzialalnoscGospodarcza, APIT36SAddsBackOnlyWithTheInheritanceBox) {
  Dzialalnosc p;
  p.z.PIT36S();
  // The ordinary exemption box is ticked and PIT/Z is filled in below, yet neither may affect a
  // PIT-36S until the inheritance box on the return is ticked.
  p.Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = Dzialalnosc1(p.zalaczniki.DodajPITB(p.z.pit));
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(10000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(4000));
  ::calc::TPITZ* pitz = p.zalaczniki.DodajPITZ(p.z.pit);
  ASSERT_NE(pitz, nullptr);
  // This exempt revenue is there to be ignored: the exempt income must stay empty, and no part of
  // the 12 000 may enter the business income.
  pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyZwolnione->SetValue(
      Zlote(12000));
  // 20 % of the exempt year's income added back.
  pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PITZ_KwotaSplatyKredytuPodatkowego
      ->SetValue(Zlote(2500));
  p.Licz();
  // Makes sure the return really counts as a PIT-36S; otherwise the figures below would be testing
  // the rule of an ordinary PIT-36.
  ASSERT_TRUE(p.z.pit->STypeFormul());
  // Without the add-back the PIT/B figures and the plain rule: 10 000 − 4 000.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(10000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(6000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDGZwol), kBrakKwoty);

  // No amount changes between the two calculations, so the rise of the income from 6 000 to 8 500
  // is due to this box alone.
  p.z.pit->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->SetValue(true);
  p.Licz();
  // The add-back section of PIT/Z: the PIT/B revenue, and the PIT/B income
  // with the amount added back, 6 000 + 2 500 = 8 500.
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_PrzychDG->PIT36_pp1PrzychDG), Zlote(10000));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_DochodDG), Zlote(8500));
  EXPECT_EQ(KwotaDG(p.DG()->PIT36_StrataDG), kBrakKwoty);
}

// ---------------------------------------------------------------------------
// Special branches of agricultural production

TEST(DzialySpecjalne, TheCostsComeFromThePersonsPITDS) {
  Dzialalnosc p;
  TPIT36_KosztyDSPR* koszty = p.DSPR()->PIT36_KosztyDSPR;
  TPITDS* pitds = DodajPITDS(p.z.pit);
  // The branches are kept in an array counted from 0, while the columns and annex lists of the
  // return are counted from 1.
  TPITDS_DaneDotyczaceDSPRIndywid* dzial = pitds->PITDS_DaneDotyczaceDSPRIndywid[0];
  dzial->PITDS_PrzychDSPRIndywid->SetValue(Zlote(20000));
  dzial->PITDS_KosztyDSPRIndywid->SetValue(Zlote(15000));
  p.Licz();
  // PIT/DS revenue goes to the third revenue position, the book-keeping one, and the costs are set
  // against it.
  EXPECT_EQ(KwotaDG(p.DSPR()->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), Zlote(20000));
  EXPECT_EQ(KwotaDG(koszty), Zlote(15000));
  EXPECT_EQ(KwotaDG(p.DSPR()->PIT36_DochodDSPR), Zlote(5000));  // 20 000 − 15 000
  EXPECT_EQ(KwotaDG(p.DSPR()->PIT36_StrataDSPR), kBrakKwoty);
  TPIT36_VaxoDS* lista = p.z.pit->VaxoDS->GetVaxoDS(1);
  // Removal goes by index, so the annex is looked up in its list first. Neither pitds nor dzial is
  // used after this line.
  ASSERT_TRUE(lista->RemoveItem(lista->ItemIndex(pitds)));
  p.Licz();
  // The carried 15 000 must not stay behind: once the annex is gone, the next calculation has to
  // empty the costs.
  EXPECT_TRUE(koszty->Empty());
}

TEST(DzialySpecjalne, APersonWithoutBooksHasNoCosts) {
  Dzialalnosc p;
  TPIT36_KosztyDSPR* koszty = p.DSPR()->PIT36_KosztyDSPR;
  TPIT36_PrzychDSPR* przychod = p.DSPR()->PIT36_PrzychDSPR;
  TPITDS_DaneDotyczaceDSPRIndywid* dzial = DodajPITDS(p.z.pit)->PITDS_DaneDotyczaceDSPRIndywid[0];
  // Costs are given on PIT/DS but no revenue, while 40 000 stands in the first revenue position.
  // That combination marks a person without books, who may not show costs.
  dzial->PITDS_KosztyDSPRIndywid->SetValue(Zlote(3000));
  przychod->PIT36_pp1PrzychDSPR->SetValue(Zlote(40000));
  p.Licz();
  const std::string brak_ksiag =
      "Podatnicy nieprowadzący ksiąg nie wypełniają poz. " + koszty->NumerPola() + ".";
  EXPECT_EQ(Bledy(koszty), (TBledy{{errMid, brak_ksiag}}));
  // The book-keeping revenue comes with the branch's revenue on PIT/DS.
  dzial->PITDS_PrzychDSPRIndywid->SetValue(Zlote(10000));
  p.Licz();
  EXPECT_EQ(KwotaDG(przychod->PIT36_pp3PrzychDSPR), Zlote(10000));
  EXPECT_EQ(koszty->ErrorCount(), 0);
}

TEST(DzialySpecjalne, ACostTypedWithoutPITDSIsReported) {
  Dzialalnosc p;
  TPIT36_KosztyDSPR* koszty = p.DSPR()->PIT36_KosztyDSPR;
  // The amount is typed on the return with no PIT/DS attached. The missing annex is then the
  // error, of weight errHigh, and not the lack of books as in the test above.
  koszty->SetValue(Zlote(3000));
  p.Licz();
  EXPECT_EQ(Bledy(koszty),
            (TBledy{{errHigh, "Nie załączono załącznika(-ów) PIT/DS podatnika. Do poz. " +
                                  koszty->NumerPola() +
                                  " zostanie przeniesiona kwota z załącznika PIT/DS podatnika - "
                                  "proszę załączyć PIT/DS podatnika i wypełnić na nim "
                                  "odpowiednie pozycje."}}));
}

TEST(DzialySpecjalne, RevenueWithoutTheAdvanceUnderTheFullCheck) {
  Dzialalnosc p;
  TPIT36_ZalDSPR* zaliczka = p.DSPR()->PIT36_ZalDSPR;
  // Revenue in the first position alone is enough for the rule. Licz stays silent about the
  // missing advance, and only Sprawdz asks for it.
  p.DSPR()->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->SetValue(Zlote(40000));
  p.Licz();
  EXPECT_EQ(zaliczka->ErrorCount(), 0);
  p.Sprawdz();
  EXPECT_EQ(Bledy(zaliczka),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty należnej zaliczki. Jeśli "
                     "należnej zaliczki nie było, wpisz 0."}}));
  // As with the rental advance, a typed 0 counts as the answer that no advance was due.
  zaliczka->SetValue(0);
  p.Sprawdz();
  EXPECT_EQ(zaliczka->ErrorCount(), 0);
}

}  // namespace
}  // namespace calc::test::pit_skala
