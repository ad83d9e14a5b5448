// The header of the PIT-36/PIT-37: the form kind and its switch of the
// PIT-36-only parts, the manner of taxation with the spouse's deceased flag,
// the art. 29 ust. 4 flags and the year of the art. 44 ust. 7a exemption;
// and the spouses' pairs: the spouse's closed column and the annex lists
// that open with the form kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/set/person/person_node.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// The message for any filled entry in the spouse's closed column; %s takes the position number of
// the entry itself, so each field has its own text.
const std::string kWpisanoDaneMalzonka =
    "Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie małżonków "
    "razem) lub usunąć dane małżonka.";

// The deceased flag belongs to the spouse's person in the set (kdMal), not to the return. The
// tests below change one side and read the other to see that the two are kept in step.
TMalzonekZmarl* ZmarlyMalzonek(const Zestaw& z) {
  return z->Podatnicy->GetPodatnik(kdMal)->DaneIdentyfikacyjne->MalzonekZmarl;
}

// ---------------------------------------------------------------------------
// Form kind

TEST(PITSkalaHeader, ChoosingPIT37SwitchesThePIT36OnlyPartsAtOnce) {
  // Licz is not called anywhere in this test: the parts must switch from the setter alone. A
  // switch made only during the calculation would fail it.
  Zeznanie z;
  TPITSkala* pit = z.pit;
  TDochodyStosunekPracy* praca2 = pit->DochodyStosunekPracy->GetDochody(2);
  EXPECT_TRUE(pit->DochodyDG->Enabled());
  // The value 0 chooses PIT-37 and 1 chooses PIT-36; the other tests of this file use the same
  // numbers.
  pit->PITSkala_CzymJestem->SetValue(0);
  // Before any calculation.
  EXPECT_FALSE(pit->DochodyDG->Enabled());
  EXPECT_FALSE(pit->DodatkoweInformacje->Enabled());
  EXPECT_FALSE(pit->DochodyNajem->GetDochody(2)->Enabled());
  EXPECT_FALSE(pit->PIT36_IloscPITB->Enabled());
  EXPECT_FALSE(pit->PIT36_StratyZLatUbieglychOpis->Enabled());
  // The switch also reaches inside groups that both returns share. Foreign employment revenue
  // closes, while the domestic amount in the same group stays open, as checked further down.
  EXPECT_FALSE(praca2->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->Enabled());
  EXPECT_FALSE(pit->DochodyDzialOsob->GetDochody(1)
                   ->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob->Enabled());
  EXPECT_FALSE(pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(1)
                   ->PIT36_DochodyOsiagnieteZaGranica->Enabled());
  EXPECT_FALSE(pit->KwDoZaplaty->PIT36_SumaWplaconychZaliczek->Enabled());
  // What both returns have stays.
  EXPECT_TRUE(praca2->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->Enabled());
  EXPECT_TRUE(pit->DochodyPrawa->Enabled());
  EXPECT_TRUE(pit->PIT36PIT37_IloscPITO->Enabled());

  // Going back to PIT-36 must reopen the parts at once as well, both a whole section and a single
  // field within a shared group.
  pit->PITSkala_CzymJestem->SetValue(1);
  EXPECT_TRUE(pit->DochodyDG->Enabled());
  EXPECT_TRUE(praca2->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->Enabled());
}

TEST(PITSkalaHeader, TheSwitchFollowsAKindChosenByItsItemAndEnablesAllWithoutOne) {
  Zeznanie z;
  TPITSkala* pit = z.pit;
  // Here the kind is chosen through its item, not through the group's SetValue, and the parts are
  // read after Licz.
  pit->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
  z.zestaw.Licz();
  EXPECT_FALSE(pit->DochodyDG->Enabled());
  // With no kind chosen the parts open again: only a chosen PIT-37 closes them, so an emptied
  // group must not be treated like one.
  pit->PITSkala_CzymJestem->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_TRUE(pit->DochodyDG->Enabled());
  EXPECT_TRUE(pit->PIT36_IloscPITZ->Enabled());
}

TEST(PITSkalaHeader, TheFormKindIsNeverTheUsersDataAndSurvivesEmptying) {
  Zeznanie z;
  TPITSkala* pit = z.pit;
  pit->PITSkala_CzymJestem->SetValue(0);
  // Choosing the kind must not make an otherwise untouched return look filled in, so both the
  // group and the whole return still report no user data.
  EXPECT_TRUE(pit->PITSkala_CzymJestem->BrakDanychUzytkownika());
  EXPECT_TRUE(pit->BrakDanychUzytkownika());
  // PIT-37 is the telling choice here: a fresh return has the PIT-36 parts open, so a kind lost in
  // the emptying would show as JestPIT37() being false.
  pit->SetDeepEmpty(true);
  EXPECT_TRUE(pit->JestPIT37());
}

// ---------------------------------------------------------------------------
// Manner of taxation

TEST(PITSkalaHeader, JointFilingFollowsTheSpousesDeceasedFlagBothWays) {
  // The steps build on each other: flag to manner first, then manner to flag in both directions.
  // Each change is followed by Licz, which carries it to the other side.
  Zeznanie z(rroMalzonkowRazem);
  TPIT36PIT37_SposOpodatkowania* sposob = z.pit->PIT36PIT37_SposOpodatkowania;
  TMalzonekZmarl* zmarl = ZmarlyMalzonek(z.zestaw);
  EXPECT_TRUE(sposob->OpodatkowWspolnieZMalzonkiemZyjacym->Value());
  zmarl->SetValue(true);
  z.zestaw.Licz();
  EXPECT_TRUE(sposob->OpodatkowWspolnieZMalzonkiemZmarlym->Value());
  // A deceased spouse still means joint taxation, so the spouse's positions stay open.
  EXPECT_TRUE(z.pit->WypelnianiePolMalzonkaDozwolone());
  // The user choosing a living spouse clears the flag.
  sposob->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
  z.zestaw.Licz();
  EXPECT_FALSE(zmarl->Value());
  // The flag was cleared by the return, not by hand, yet it must remain an ordinary entry and not
  // be left marked as a result.
  EXPECT_FALSE(zmarl->IsResultField());
  EXPECT_TRUE(sposob->OpodatkowWspolnieZMalzonkiemZyjacym->Value());
  // And choosing a deceased one sets it.
  sposob->OpodatkowWspolnieZMalzonkiemZmarlym->SetValue(true);
  z.zestaw.Licz();
  EXPECT_TRUE(zmarl->Value());
}

TEST(PITSkalaHeader, TheSpousesPositionsOpenWithEachMannerOfJointTaxationOnly) {
  Zeznanie z(rroMalzonkowRazem);
  TPIT36PIT37_SposOpodatkowania* sposob = z.pit->PIT36PIT37_SposOpodatkowania;
  // The group a search of the return's positions finds is the return's own,
  // on a PIT-36 and on a PIT-37 alike.
  EXPECT_EQ(SposobOpodatkowaniaPIT(z.pit), sposob);
  // Pairs each manner with the expected answer to whether the spouse's positions are open: true
  // for the two joint manners, false for the individual one and for the single parent.
  const std::pair<TEnumItem*, bool> sposoby[] = {
      {sposob->OpodatkowIndywidualne, false},
      {sposob->OpodatkowWspolnieZMalzonkiemZyjacym, true},
      {sposob->OpodatkowWspolnieZMalzonkiemZmarlym, true},
      {sposob->OpodatkowJakoOsSamotnieWychowDzieci, false},
  };
  // Goes through PIT-36 (1) and then PIT-37 (0) on the same return, so each manner is tried under
  // both kinds.
  for (const int rodzaj : {1, 0}) {
    z.pit->PITSkala_CzymJestem->SetValue(rodzaj);
    EXPECT_EQ(SposobOpodatkowaniaPIT(z.pit), sposob);
    for (const auto& [pozycja, wspolnie] : sposoby) {
      // The answers are read straight after the choice, with no Licz between, so they must follow
      // the group's present state.
      pozycja->SetValue(true);
      // The return's own answer and the search through its positions must agree whatever the group
      // made of the choice; this comparison therefore stands outside the condition below.
      EXPECT_EQ(z.pit->WypelnianiePolMalzonkaDozwolone(), OpodatkowanieWspolneMalzonkow(z.pit))
          << pozycja->ClassName();
      // A manner the return takes (not every one is open to it).
      if (pozycja->Value()) {
        EXPECT_EQ(z.pit->WypelnianiePolMalzonkaDozwolone(), wspolnie) << pozycja->ClassName();
      }
    }
  }
  // Emptied, the group answers as the search does.
  sposob->SetEmpty(true);
  // Only the agreement of the two answers is required for an empty group; the test does not fix
  // which answer it is.
  EXPECT_EQ(z.pit->WypelnianiePolMalzonkaDozwolone(), OpodatkowanieWspolneMalzonkow(z.pit));

  // The two joint manners, as the other tests of the group choose them.
  Zeznanie razem(rroMalzonkowRazem);
  TPIT36PIT37_SposOpodatkowania* wspolny = razem.pit->PIT36PIT37_SposOpodatkowania;
  // An assertion that stops the test: were the manner different, the next check would say nothing
  // about joint taxation with a living spouse.
  ASSERT_TRUE(wspolny->OpodatkowWspolnieZMalzonkiemZyjacym->Value());
  EXPECT_TRUE(razem.pit->WypelnianiePolMalzonkaDozwolone());
  wspolny->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
  razem.zestaw.Licz();
  ASSERT_TRUE(wspolny->OpodatkowWspolnieZMalzonkiemZmarlym->Value());
  EXPECT_TRUE(razem.pit->WypelnianiePolMalzonkaDozwolone());
  // An individual return of a set of one taxpayer.
  Zeznanie sam(rroPodatnika);
  // The contrast to the joint returns above: a set made for one taxpayer starts with the
  // individual manner, and the spouse's positions stay closed.
  ASSERT_TRUE(sam.pit->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->Value());
  EXPECT_FALSE(sam.pit->WypelnianiePolMalzonkaDozwolone());
  EXPECT_EQ(SposobOpodatkowaniaPIT(sam.pit), sam.pit->PIT36PIT37_SposOpodatkowania);
}

TEST(PITSkalaHeader, AnIndividualReturnIsNotMovedByTheDeceasedFlag) {
  Zeznanie z(rroPodatnika);
  TPIT36PIT37_SposOpodatkowania* sposob = z.pit->PIT36PIT37_SposOpodatkowania;
  TMalzonekZmarl* zmarl = ZmarlyMalzonek(z.zestaw);
  // The flag moves the manner only between the two joint ones. On an individual return it neither
  // changes the manner nor is cleared itself, so both sides keep what they had.
  zmarl->SetValue(true);
  z.zestaw.Licz();
  EXPECT_TRUE(sposob->OpodatkowIndywidualne->Value());
  EXPECT_FALSE(sposob->OpodatkowWspolnieZMalzonkiemZmarlym->Value());
  EXPECT_TRUE(zmarl->Value());
}

TEST(PITSkalaHeader, APIT36SIsTaxedIndividually) {
  Zeznanie z(rroMalzonkowRazem);
  TPIT36PIT37_SposOpodatkowania* sposob = z.pit->PIT36PIT37_SposOpodatkowania;
  // First the same joint return before the strike-out, without errors. The error found later can
  // then come only from turning it into a PIT-36S.
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(sposob).empty());
  z.PIT36S();
  z.zestaw.Sprawdz();
  // The error is attached to the whole group, while the number in its text is that of the
  // "individually" item the user should tick.
  EXPECT_EQ(Bledy(sposob),
            (TBledy{{errHigh, Z("Skreślono \"PIT-36\" a w poz. %s nie zaznaczono \"indywidualnie\" "
                                "- popraw dane.",
                                sposob->OpodatkowIndywidualne->NumerPola())}}));
  // A PIT-37 has no PIT-36S.
  z.pit->PITSkala_CzymJestem->SetValue(0);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(sposob).empty());
}

// ---------------------------------------------------------------------------
// The spouse's closed column

TEST(PITSkalaHeader, TheSpousesArt29FlagNeedsJointTaxation) {
  Zeznanie z(rroMalzonkowOsobno);
  // The first getter picks the column, here 2 for the spouse. The flag inside has the same name as
  // the group that holds it, hence the repeated name in the chain.
  TPFLogiczne* flaga = z.pit->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                           ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
                           ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  flaga->SetValue(true);
  z.zestaw.Licz();
  // Licz is enough to report it; the full check is not needed for entries in the closed column.
  EXPECT_EQ(Bledy(flaga), (TBledy{{errMid, Z(kWpisanoDaneMalzonka, flaga->NumerPola())}}));
  // The filer's own flag is his to tick.
  TPFLogiczne* wlasna = z.pit->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                            ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(1)
                            ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  wlasna->SetValue(true);
  z.zestaw.Licz();
  EXPECT_TRUE(Bledy(wlasna).empty());
}

TEST(PITSkalaHeader, AFilledClosedColumnIsReportedFieldByField) {
  Zeznanie z(rroMalzonkowOsobno);
  // Two amounts and a box are entered in the spouse's column, and the same box in the filer's.
  // Each spouse entry must get its own message with its own number, and the filer's box none.
  TPIT36_Najem* najem = z.pit->DochodyNajem->GetDochody(2);
  najem->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zlote(1000));
  najem->PIT36_KosztyNajem->PIT36_ppKosztyNajem->SetValue(Zlote(200));
  TPIT36_InfDodat_PrzychWylacznieZEmerZagr* informacja =
      z.pit->DodatkoweInformacje->GetDodatkoweInformacje(2)
          ->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
  informacja->SetValue(true);
  TDodatkoweInformacjePodatnika* informacje_wlasne =
      z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1);
  informacje_wlasne->PIT36_InfDodat_PrzychWylacznieZEmerZagr->SetValue(true);
  z.zestaw.Licz();
  TPIT36_ppPrzychNajem* przychod = najem->PIT36_PrzychNajem->PIT36_ppPrzychNajem;
  TPIT36_ppKosztyNajem* koszty = najem->PIT36_KosztyNajem->PIT36_ppKosztyNajem;
  EXPECT_EQ(Bledy(przychod), (TBledy{{errMid, Z(kWpisanoDaneMalzonka, przychod->NumerPola())}}));
  EXPECT_EQ(Bledy(koszty), (TBledy{{errMid, Z(kWpisanoDaneMalzonka, koszty->NumerPola())}}));
  // The spouse's rental revenue makes the box needless besides.
  const std::pair<TErrorWeight, std::string> niepotrzebny{
      errLow, "Niepotrzebnie zaznaczono kwadrat w poz. " + informacja->NumerPola() +
                  " małżonka. Przychody z emerytury - renty zagr. nie są jedynymi uzyskanymi "
                  "przychodami."};
  // Two rules meet on one box, so both errors are expected: errMid for the closed column and
  // errLow for the needless tick.
  EXPECT_EQ(Bledy(informacja),
            (TBledy{{errMid, Z(kWpisanoDaneMalzonka, informacja->NumerPola())}, niepotrzebny}));
  // Not the computed positions, nor the filer's own column.
  EXPECT_TRUE(Bledy(najem->PIT36_PrzychNajem).empty());
  // Rental income is computed from the entries. Reporting it too would give the user a message
  // about a position that is not filled in by hand.
  EXPECT_TRUE(Bledy(najem->PIT36_DochodNajem).empty());
  EXPECT_TRUE(Bledy(informacje_wlasne->PIT36_InfDodat_PrzychWylacznieZEmerZagr).empty());

  // Joint taxation opens the column.
  z.zestaw->RodzajRozliczenia->SetValue(rroMalzonkowRazem);
  z.zestaw.Licz();
  EXPECT_TRUE(z.pit->WypelnianiePolMalzonkaDozwolone());
  EXPECT_TRUE(Bledy(najem->PIT36_PrzychNajem).empty());
  EXPECT_EQ(Bledy(informacja), (TBledy{niepotrzebny}));
}

// ---------------------------------------------------------------------------
// Year of the art. 44 ust. 7a exemption

TEST(PITSkalaHeader, TheExemptionYearLiesInTheFiveYearsBeforeTheTaxYear) {
  Zeznanie z;
  TDodatkoweInformacjePodatnika* informacje = z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1);
  TPIT36_RokZwolnieniaArt44Ust7a* rok = informacje->PIT36_RokZwolnieniaArt44Ust7a;
  TPIT36_InfDodat_5LatZwolnienieArt44Ust7a* piec_lat =
      informacje->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
  // The box comes first, without a year, so that the missing year is tested before the range. The
  // range cases below keep the box ticked.
  piec_lat->SetValue(true);
  z.zestaw.Licz();
  // An empty year is reported at once, without the full check.
  const std::string brak = "Nie wypełniono poz. " + rok->NumerPola() + " albo w poz. " +
                           piec_lat->NumerPola() +
                           " niepotrzebnie zaznaczono kwadrat dotyczący podatnika.";
  EXPECT_EQ(Bledy(rok), (TBledy{{errLow, brak}}));

  const std::string poza =
      "Zwolnienie podatnika, o którym mowa w art. 44 ust.7a ustawy, można doliczać przez 5 lat "
      "następujących bezpośrednio po roku, w którym podatnik korzystał ze zwolnienia.";
  // 2012 is the first year too early. A wrong year passes Licz silently and is reported only by
  // Sprawdz, unlike the empty year above.
  rok->SetValue(2012);
  z.zestaw.Licz();
  EXPECT_TRUE(Bledy(rok).empty());
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(rok), (TBledy{{errLow, poza}}));
  // The check only reports the typed year; it must not turn the entry into a result.
  EXPECT_FALSE(rok->IsResultField());
  // The two ends of the accepted range. With 2012 and 2018 rejected on either side, the four
  // values fix the limits at 2013 to 2017 inclusive.
  for (const int dobry : {2013, 2017}) {
    rok->SetValue(dobry);
    z.zestaw.Sprawdz();
    EXPECT_TRUE(Bledy(rok).empty()) << dobry;
  }
  rok->SetValue(2018);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(rok), (TBledy{{errLow, poza}}));
  // On PIT-37 the year is not asked for.
  rok->SetEmpty(true);
  z.pit->PITSkala_CzymJestem->SetValue(0);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(rok).empty());
}

// ---------------------------------------------------------------------------
// Annex lists of PIT/ZG, PIT/B, PIT/Z and PIT/M

TEST(PITSkalaHeader, TheAnnexListsOpenWithPIT36AndTheSpousesWithJointFiling) {
  // The fields wlasna and malzonka hold the expected state of the filer's list and of the spouse's
  // list for the given settlement and form kind.
  struct Przypadek {
    TEnumRodzajRozliczenia rodzaj;
    bool pit36;
    bool wlasna;
    bool malzonka;
  };
  // The filer's list needs only PIT-36; the spouse's needs PIT-36 and joint filing together. The
  // third row shows that joint filing alone opens neither, and the fourth that spouses settling
  // separately open only the filer's.
  const Przypadek przypadki[] = {
      {rroPodatnika, true, true, false},
      {rroMalzonkowRazem, true, true, true},
      {rroMalzonkowRazem, false, false, false},
      {rroMalzonkowOsobno, true, true, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.rodzaj << (p.pit36 ? " PIT-36" : " PIT-37"));
    Zeznanie z(p.rodzaj);
    // The PIT-36 rows use the return as it is created; only the PIT-37 row has to switch the kind.
    if (!p.pit36) z.pit->PITSkala_CzymJestem->SetValue(0);
    z.zestaw.Licz();
    // List 1 is the filer's and list 2 the spouse's. PIT/ZG and PIT/M are checked in both, PIT/B
    // in the filer's and PIT/Z in the spouse's.
    EXPECT_EQ(z.pit->VaxoZG->GetVaxoZG(1)->Enabled(), p.wlasna);
    EXPECT_EQ(z.pit->VaxoZG->GetVaxoZG(2)->Enabled(), p.malzonka);
    EXPECT_EQ(z.pit->VaxoB->GetVaxoB(1)->Enabled(), p.wlasna);
    EXPECT_EQ(z.pit->VaxoZ->GetVaxoZ(2)->Enabled(), p.malzonka);
    EXPECT_EQ(z.pit->VaxoM->GetVaxoM(1)->Enabled(), p.wlasna);
    EXPECT_EQ(z.pit->VaxoM->GetVaxoM(2)->Enabled(), p.malzonka);
    // Other lists stay as they are.
    EXPECT_TRUE(z.pit->VaxoDS->GetVaxoDS(2)->Enabled());
  }
}

}  // namespace
}  // namespace calc::test::pit_skala
