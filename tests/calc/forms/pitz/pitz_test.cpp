// The PIT/Z annex: income and loss of the exempt and the other activity,
// part B taken from the person's PIT/B under the art. 44 ust. 7a exemption,
// part C with the amounts added back under art. 44 ust. 7f in the five years
// after it, the year of the exemption kept in step with the PIT-36, and the
// checks of where the parts may be filled.
#include "calc/forms/pitz/pitz.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pitz {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;

// A taxpayer's PIT-36 with a PIT/B and a PIT/Z.
struct ZeznanieZPITZ {
  // PIT/B is added before PIT/Z because the second cannot exist without the first. The two parts
  // are then read through z, so they have to come after it. The closing Licz brings the new
  // annexes into the calculation before a test types anything.
  ZeznanieZPITZ() : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    pitb = static_cast<TPITB*>(pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
    z = static_cast<TPITZ*>(pit->VaxoZ->VaxoZOsoby(kdPod)->AddPITZ());
    b = z->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej;
    c = z->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
    zestaw.Licz();
  }
  // The boxes that open parts B and C are on the PIT-36, in the information kept for each person,
  // and not on the annex itself.
  TDodatkoweInformacjePodatnika* Informacje() const {
    return pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
  }
  // Ticks the box for the year of the exemption, which opens part B. It does not calculate, so a
  // test must call Licz or Sprawdz before reading what follows from it.
  void RokZwolnienia() const {
    Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  }
  // Ticks the other box, which opens part C. The two are independent: with this one alone, part B
  // still takes nothing from the PIT/B.
  void PiecLat() const { Informacje()->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true); }
  // The first activity of the PIT/B. Amounts typed here are the source from which parts B and C
  // take their totals.
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* DG() const {
    return pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  }
  void Licz() const { zestaw.Licz(); }
  // The full check also raises messages about missing or disagreeing amounts, which Licz alone
  // leaves out.
  void Sprawdz() const { zestaw.Sprawdz(); }

  // Must outlive the use of the pointers below, which refer to forms obtained through it and are
  // not deleted here.
  Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TPITB* pitb = nullptr;
  TPITZ* z = nullptr;
  TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej* b = nullptr;
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy* c = nullptr;
};

TEST(PITZ, TheAnnexIsMadeAfterThePersonsPITB) {
  ZeznanieZPITZ p;
  ASSERT_NE(p.z, nullptr);
  EXPECT_EQ(p.z->Caption(), "PIT/Z");
  EXPECT_EQ(p.z->Version(), "6a");
  EXPECT_EQ(p.z->GetKogoForm(), kdPod);
  EXPECT_EQ(p.b->PITZ_ppZagrWszystkiePrzychody->Caption(),
            "Przychody uzyskane z zagranicy, o których mowa w art. 27 ust. 9 i 9a ustawy "
            "(wykazane także w informacji PIT/ZG)");
  // One PIT/Z per person; the last PIT/B stays while it is there.
  TPIT36_VaxoZ* lista = p.pit->VaxoZ->VaxoZOsoby(kdPod);
  // The refusal is a null result, and the list keeps its reason in LastErrorMessage.
  EXPECT_EQ(lista->AddPITZ(), nullptr);
  EXPECT_EQ(lista->LastErrorMessage(), "Możliwe jest dodanie tylko jednego załącznika PIT/Z.");
  TPIT36_VaxoB* pitb = p.pit->VaxoB->VaxoBOsoby(kdPod);
  // Index 0 is the one PIT/B the fixture added, so removing it would leave the PIT/Z without any.
  EXPECT_FALSE(pitb->RemoveItem(0));
  EXPECT_EQ(pitb->LastErrorMessage(), "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
}

TEST(PITZ, IncomeAndLossOfTheExemptAndTheOtherActivity) {
  // An empty optional stands for an empty field, which is not the same as 0,00. The table needs
  // both, for what is typed and for what is expected.
  struct Wiersz {
    std::optional<Currency> przychod, koszty, dochod, strata;
  };
  const Wiersz wiersze[] = {
      {Zlote(100), Zlote(100), Zlote(0), Zlote(0)},  // equal: 0,00 in both
      {Zlote(100), kPusta, Zlote(100), kPusta},      // revenue alone: 100 − 0
      {Zlote(60), Zlote(100), kPusta, Zlote(40)},    // 100 − 60
      {kPusta, kPusta, kPusta, kPusta},              // nothing given
  };
  // Each row gets a return of its own, so amounts typed for one row cannot reach the next.
  for (const Wiersz& w : wiersze) {
    // The trace shows -1 for an empty field, which no row uses as an amount.
    SCOPED_TRACE(w.przychod.value_or(-1));
    SCOPED_TRACE(w.koszty.value_or(-1));
    ZeznanieZPITZ p;
    p.RokZwolnienia();
    // An empty entry leaves the field untouched. Typing 0 instead would test a different case, a
    // given zero.
    if (w.przychod) p.b->PITZ_PrzychodyZwolnione->SetValue(*w.przychod);
    if (w.koszty) p.b->PITZ_KosztyZwolnione->SetValue(*w.koszty);
    p.Licz();
    EXPECT_EQ(Kwota(p.b->PITZ_DochodyZwolnione), w.dochod);
    EXPECT_EQ(Kwota(p.b->PITZ_StratyZwolnione), w.strata);
    // With no other activity filled in, the total of the exempt income follows the income: 0 in
    // the first row, 100 in the second, empty in the row with a loss and in the blank one.
    EXPECT_EQ(Kwota(p.b->PITZ_LacznyDochodObjetyZwolnieniem), w.dochod);
  }
}

// Gives both activities a loss, so that the two losses are added up and the totals of income have
// nothing to show.
TEST(PITZ, TheTotalsOfPartB) {
  ZeznanieZPITZ p;
  p.RokZwolnienia();
  // Not exempt: 70 − 100 is a loss of 30; exempt: 50 − 80 a loss of 30.
  p.b->PITZ_PrzychodyNiezwolnione->SetValue(Zlote(70));
  p.b->PITZ_KosztyNiezwolnione->SetValue(Zlote(100));
  p.b->PITZ_PrzychodyZwolnione->SetValue(Zlote(50));
  p.b->PITZ_KosztyZwolnione->SetValue(Zlote(80));
  p.Licz();
  // Without income in either activity the total stays empty and does not become 0.
  EXPECT_EQ(Kwota(p.b->PITZ_LacznyDochod), kPusta);     // = 12, empty
  EXPECT_EQ(Kwota(p.b->PITZ_LacznaStrata), Zlote(60));  // 30 + 30
  EXPECT_EQ(Kwota(p.b->PITZ_LacznyDochodObjetyZwolnieniem), kPusta);
}

TEST(PITZ, PartBTakesThePITBTotalsUnderTheExemption) {
  ZeznanieZPITZ p;
  // The box is left unticked at first, so the same amounts show both that part B stays empty and,
  // once it is ticked, that it fills.
  p.DG()->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(9000));
  p.DG()->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(1000));
  p.DG()->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(2500));
  p.Licz();
  // Without the exemption box nothing is taken.
  EXPECT_EQ(Kwota(p.b->PITZ_ppKrajWszystkiePrzychody), kPusta);
  EXPECT_EQ(Kwota(p.b->PITZ_WszystkieDochody), kPusta);

  p.RokZwolnienia();
  p.Licz();
  EXPECT_EQ(Kwota(p.b->PITZ_ppKrajWszystkiePrzychody), Zlote(9000));
  EXPECT_EQ(Kwota(p.b->PITZ_ppZagrWszystkiePrzychody), Zlote(1000));
  EXPECT_EQ(Kwota(p.b->PITZ_WszystkiePrzychody), Zlote(10000));  // 9 000 + 1 000
  EXPECT_EQ(Kwota(p.b->PITZ_ppKrajWszystkieKoszty), Zlote(2500));
  // The PIT/B has no costs abroad, and the field taken from it stays empty. The sum on the next
  // line treats it as nothing and still gives 2 500.
  EXPECT_EQ(Kwota(p.b->PITZ_ppZagrWszystkieKoszty), kPusta);
  EXPECT_EQ(Kwota(p.b->PITZ_WszystkieKoszty), Zlote(2500));   // 2 500 + nothing
  EXPECT_EQ(Kwota(p.b->PITZ_WszystkieDochody), Zlote(7500));  // 10 000 − 2 500
  EXPECT_EQ(Kwota(p.b->PITZ_WszystkieStraty), kPusta);
  EXPECT_EQ(Kwota(p.b->PITZ_ppKrajLacznyPrzych), Zlote(9000));  // 18a = 6a
  EXPECT_EQ(Kwota(p.b->PITZ_LaczneKoszty), Zlote(2500));        // 19 = 19a + 19b

  // A typed amount that differs from PIT/B's is explained.
  TPITZ_ppKrajWszystkiePrzychody* przychod = p.b->PITZ_ppKrajWszystkiePrzychody;
  // The PIT/B still holds 9 000, so the 5 000 disagrees with its source. The message comes from
  // Licz, without the full check.
  przychod->SetValue(Zlote(5000));
  p.Licz();
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errHigh, "Do poz. " + przychod->NumerPola() +
                                  " zostanie przeniesiona kwota przychodów z załącznika(-ów) "
                                  "PIT/B. Proszę wypełnić załącznik PIT/B."}}));
}

// The PIT/B gives the whole, 10 000 of revenue and 2 500 of costs, and the amounts typed below
// split it between the two activities, first wrongly and then rightly.
TEST(PITZ, UnderTheFullCheckThePartsMustMakeTheWhole) {
  ZeznanieZPITZ p;
  p.RokZwolnienia();
  p.DG()->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(10000));
  p.DG()->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(2500));
  TPITZ_PrzychodyNiezwolnione* przychod = p.b->PITZ_PrzychodyNiezwolnione;
  TPITZ_KosztyZwolnione* koszty = p.b->PITZ_KosztyZwolnione;
  przychod->SetValue(Zlote(6000));
  p.b->PITZ_KosztyNiezwolnione->SetValue(Zlote(2500));
  p.b->PITZ_PrzychodyZwolnione->SetValue(Zlote(3000));
  p.Licz();
  // The split is already wrong at this point, 9 000 against 10 000, yet a plain calculation says
  // nothing, so a return half filled in is not reported on this account.
  EXPECT_EQ(przychod->ErrorCount(), 0);  // only under the full check
  p.Sprawdz();
  // 6 000 + 3 000 = 9 000, not the 10 000 of PIT/B.
  EXPECT_EQ(Bledy(przychod), (TBledy{{errMid, "Suma kwot z poz. " + przychod->NumerPola() + " i " +
                                                  p.b->PITZ_PrzychodyZwolnione->NumerPola() +
                                                  " nie jest równa kwocie z poz. " +
                                                  p.b->PITZ_WszystkiePrzychody->NumerPola() +
                                                  " - popraw wprowadzone dane."}}));
  // 2 500 + nothing = 2 500: the costs agree, but the exempt costs are
  // missing beside the exempt revenue.
  EXPECT_EQ(p.b->PITZ_KosztyNiezwolnione->ErrorCount(), 0);
  // Weighted errLow, as something missing, while the sum that disagrees is errMid.
  EXPECT_EQ(Bledy(koszty), (TBledy{{errLow,
                                    "Podano przychód, a nie podano kwoty kosztów "
                                    "uzyskania przychodu. Jeśli kosztów uzyskania "
                                    "przychodu nie było, wpisz 0,00."}}));
  przychod->SetValue(Zlote(7000));
  // A typed zero answers the request for the costs. It also leaves their sum at 2 500 + 0 = 2 500,
  // so the agreement with the PIT/B holds.
  koszty->SetValue(0);
  p.Sprawdz();
  EXPECT_EQ(przychod->ErrorCount(), 0);  // 7 000 + 3 000 = 10 000
  EXPECT_EQ(koszty->ErrorCount(), 0);
}

TEST(PITZ, PartBWithoutTheExemptionBoxIsMisplaced) {
  ZeznanieZPITZ p;
  TPITZ_KosztyNiezwolnione* koszty = p.b->PITZ_KosztyNiezwolnione;
  // One amount in part B is enough to raise the message, and a plain calculation finds it.
  koszty->SetValue(Zlote(10));
  p.Licz();
  EXPECT_EQ(Bledy(koszty),
            (TBledy{{errMid,
                     "Część B na PIT/Z wypełniają podatnicy, którzy zaznaczyli na "
                     "PIT-36 kwadrat w poz. " +
                         p.Informacje()->PIT36_InfDodat_RokZwolnienieArt44Ust7a->NumerPola() +
                         " - popraw wprowadzone dane."}}));
  p.RokZwolnienia();
  p.Licz();
  EXPECT_EQ(koszty->ErrorCount(), 0);
  // On a PIT-36S part B is not filled.
  p.pit->PITSkala_SkresleniePIT36->SetValue(true);
  p.Licz();
  // Makes sure that the return has really become a PIT-36S, so a failure of the next comparison
  // concerns the message and not the setup.
  ASSERT_TRUE(p.pit->STypeFormul());
  // The exemption box is still ticked, so part B would be in order on a PIT-36; being on a PIT-36S
  // is a reason of its own.
  EXPECT_EQ(Bledy(koszty), (TBledy{{errMid,
                                    "Części B na PIT/Z nie wypełnia się, jeśli PIT/Z "
                                    "jest załącznikiem do PIT-36S."}}));
}

TEST(PITZ, TheAddBackInTheFiveYearsAfterTheExemption) {
  ZeznanieZPITZ p;
  TPITZ_KwotaSplatyKredytuPodatkowego* dwadziescia = p.c->PITZ_KwotaSplatyKredytuPodatkowego;
  // The amount is typed once and kept through the whole test; first the box and then the PIT/B
  // change around it.
  dwadziescia->SetValue(Zlote(500));
  p.Licz();
  // Without the five-year box part C is misplaced; its first filled
  // position is 28.
  EXPECT_EQ(Bledy(dwadziescia),
            (TBledy{{errMid,
                     "Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na "
                     "PIT-36 kwadrat w poz. " +
                         p.Informacje()->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->NumerPola() +
                         " - popraw wprowadzone dane."}}));

  // Ticking the box is the only change, so the message must go away because of it.
  p.PiecLat();
  p.Licz();
  EXPECT_EQ(dwadziescia->ErrorCount(), 0);
  // An empty PIT/B: 26 empty, 28 = 500.
  EXPECT_EQ(Kwota(p.c->PITZ_StrataDGArt44Ust7f), Zlote(0));                  // 0 − 500 → 0
  // The amount added back first uses up the loss of the PIT/B, and what remains becomes income.
  // Whichever difference would be negative is shown as 0 and not left empty: with no loss and 500
  // added back, the loss is 0 and the income 500.
  EXPECT_EQ(Kwota(p.c->PITZ_DochPodlegajacyDolDoDGArt44ust7f), Zlote(500));  // 500 − 0
  EXPECT_EQ(Kwota(p.c->PITZ_DochDGPoDoliczeniuArt44Ust7f), Zlote(500));      // 500 + nothing
  EXPECT_EQ(Kwota(p.c->PITZ_LacznyDochodArt44Ust7f), Zlote(500));
  EXPECT_EQ(Kwota(p.c->PITZ_LacznaStrataArt44Ust7f), Zlote(0));

  // A PIT/B loss of 800 (costs without revenue) against the 500 added back.
  p.DG()->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(800));
  // The same 500 now meets a loss of 800, so the sides change places: 300 of the loss remains and
  // no income.
  p.Licz();
  EXPECT_EQ(Kwota(p.c->PITZ_ppKrajKosztyZPITB), Zlote(800));
  EXPECT_EQ(Kwota(p.c->PITZ_StrataZPITB), Zlote(800));
  EXPECT_EQ(Kwota(p.c->PITZ_DochodZPITB), kPusta);
  EXPECT_EQ(Kwota(p.c->PITZ_StrataDGArt44Ust7f), Zlote(300));              // 800 − 500
  EXPECT_EQ(Kwota(p.c->PITZ_DochPodlegajacyDolDoDGArt44ust7f), Zlote(0));  // 500 − 800 → 0
  EXPECT_EQ(Kwota(p.c->PITZ_DochDGPoDoliczeniuArt44Ust7f), Zlote(0));      // 0 + nothing
  EXPECT_EQ(Kwota(p.c->PITZ_ppKrajLaczneKosztyArt44Ust7f), Zlote(800));    // 33a = 24a
  EXPECT_EQ(Kwota(p.c->PITZ_LaczneKosztyArt44Ust7f), Zlote(800));
  // The remaining loss reaches the total unchanged, because no other activity adds to it here.
  EXPECT_EQ(Kwota(p.c->PITZ_LacznaStrataArt44Ust7f), Zlote(300));
  EXPECT_EQ(Kwota(p.c->PITZ_LacznyDochodArt44Ust7f), Zlote(0));
  // Part B is not taken without its own box.
  EXPECT_EQ(Kwota(p.b->PITZ_ppKrajWszystkieKoszty), kPusta);
}

// Tries both edges of the range. The accepted years, 2013 to 2017, fit a return for 2018: 2018 − 5
// = 2013 and 2018 − 1 = 2017. The year of the return itself is refused, and so is the sixth year
// back.
TEST(PITZ, TheYearOfTheExemptionLiesInTheFiveYearsBefore) {
  struct Wiersz {
    std::int32_t rok;
    bool blad;
  };
  const Wiersz wiersze[] = {{2012, true}, {2013, false}, {2017, false}, {2018, true}};
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.rok);
    ZeznanieZPITZ p;
    p.PiecLat();
    TPITZ_RokObjetyZwolnieniem* rok = p.c->PITZ_RokObjetyZwolnieniem;
    p.Sprawdz();
    // Checked for every row before the year is typed: an empty year gets its own text, different
    // from that of a year out of range, though both are errLow.
    EXPECT_EQ(Bledy(rok), (TBledy{{errLow,
                                   "Nie podano roku, w którym podatnik korzystał ze "
                                   "zwolnienia na podstawie art. 44 ust. 7a ustawy."}}));
    rok->SetValue(w.rok);
    p.Sprawdz();
    // The whole list is compared, so for a wrong year the message about a missing one must have
    // gone.
    if (w.blad)
      EXPECT_EQ(Bledy(rok), (TBledy{{errLow,
                                     "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można "
                                     "doliczać przez 5 lat następujących bezpośrednio po roku, w "
                                     "którym korzystano ze zwolnienia."}}));
    else
      EXPECT_EQ(rok->ErrorCount(), 0);
  }
}

// The same year stands on the PIT-36 and on the PIT/Z, and a calculation carries the one typed
// last to the other form. Each direction is tried once, with different years so that a stale value
// would show.
TEST(PITZ, TheYearOfTheExemptionKeepsInStepWithTheReturn) {
  ZeznanieZPITZ p;
  p.PiecLat();
  TPITZ_RokObjetyZwolnieniem* rok = p.c->PITZ_RokObjetyZwolnieniem;
  TPIT36_RokZwolnieniaArt44Ust7a* rok_pit36 = p.Informacje()->PIT36_RokZwolnieniaArt44Ust7a;
  // Typed on the PIT-36, it comes into the PIT/Z.
  rok_pit36->SetValue(2015);
  p.Licz();
  ASSERT_FALSE(rok->Empty());
  EXPECT_EQ(rok->Value(), 2015);
  // The year came from the other form, yet the field still counts as one to type in and not as a
  // computed result, which is why it can be changed next.
  EXPECT_FALSE(rok->IsResultField());
  // Typed on the PIT/Z, it goes to the PIT-36.
  rok->SetValue(2016);
  p.Licz();
  // Both fields were filled before this calculation, 2015 here and 2016 on the PIT/Z, and the
  // later entry wins.
  EXPECT_EQ(rok_pit36->Value(), 2016);
  // A further calculation with nothing typed must leave the year alone; copying back an older
  // value would show here.
  p.Licz();
  EXPECT_EQ(rok->Value(), 2016);
}

}  // namespace
}  // namespace calc::test::pitz
