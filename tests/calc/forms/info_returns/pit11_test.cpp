// PIT-11: its tree as a new form has it, the rows' calculations in both
// scopes, the attached PIT-R, the cost kinds shared by the person's forms
// and the placement of actual costs.
#include "calc/forms/info_returns/pit11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/engine/tree/calc_links.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/pit11_sync/pit11_cost_sync.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

TEST(Pit11Test, ANewFormHasItsVersionScopeAndInitialChoices) {
  Zestaw set(rroPodatnika);
  // The full check is switched on before the form exists, so the empty message list expected
  // further down holds under the setting that reports more. A form that nobody has filled in must
  // stay silent even then.
  set.PelneSprawdzenie(true);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  EXPECT_EQ(pit11->Caption(), "PIT-11");
  EXPECT_EQ(pit11->Version(), "23");
  EXPECT_TRUE(pit11->Zakres->Uproszczony->Value());
  EXPECT_TRUE(pit11->SP->RodzajStosKosztSP->Procentowe->Value());
  EXPECT_TRUE(pit11->PrAutor->RodzajStosKosztPrAutor->Procentowe->Value());
  EXPECT_TRUE(pit11->DzialOs->RodzajDzialWykOs->Art13Pkt8->Value());
  EXPECT_TRUE(pit11->InformODolaczeniuPITR->Nie->Value());
  EXPECT_EQ(pit11->Rok->Value(), 2018);
  // The initial choices are no user's entries and hold no lock.
  EXPECT_TRUE(pit11->Zakres->IsInitialValue());
  // A value set by the form reads the same as one typed by the user, so the source of the update
  // and the lock are checked beside the value itself.
  EXPECT_NE(pit11->Zakres->LastUpdateBy(), lubExternal);
  EXPECT_FALSE(pit11->Zakres->Uproszczony->ShortLock());
  EXPECT_TRUE(pit11->SP->RodzajStosKosztSP->IsInitialValue());
  // The placement of actual costs stays open under 50 % costs, and nothing
  // is reported on an empty form, not even the missing identification.
  EXPECT_TRUE(pit11->SP->WierszPrzychodKosztyZKosztamiFaktSP->Empty());
  EXPECT_EQ(Komunikaty(pit11), std::vector<Komunikat>{});
  // The option groups took their own captions.
  EXPECT_EQ(pit11->SP->RodzajStosKosztSP->Caption(), "Rodzaj kosztów");
  EXPECT_EQ(pit11->SPKraj->IloscStosPracaSP->Caption(),
            "Koszty uzyskania przychodów ze stosunku pracy przysługują z tytułu");
  // This percentage option is captioned with 20 %, while the tests below treat the same option of
  // the SP group as 50 % costs. The caption therefore belongs to the group and has to be checked
  // here on its own.
  EXPECT_EQ(pit11->CzynSpol->RodzajStosKosztCzynnSpolKraj->Procentowe->Caption(),
            "ryczałtowe (20%)");
}

// No scope is chosen here, so the test relies on Uproszczony being the initial choice. In that
// scope the calculation fills the SP row from the entries of SPKraj, and the income is worked out
// from the copied amounts.
TEST(Pit11Test, TheDomesticEmploymentPositionsAreCopiedIntoTheRow) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  pit11->SPKraj->KosztUstawaSP->SetValue(Grosze(11125));
  // This amount is typed only to prove that it is left out. If it were added to the costs they
  // would be 611,25 and the income 388,75 instead of 888,75.
  pit11->SPKraj->KosztBiletySP->SetValue(Zlote(500));
  set.Licz();
  EXPECT_EQ(pit11->SP->PrzychodSP->Value(), Zlote(1000));
  EXPECT_EQ(pit11->SP->KosztySP->Value(), Grosze(11125));
  EXPECT_EQ(pit11->SP->DochodSP->Value(), Grosze(88875));  // 1000,00 - 111,25 = 888,75
  // The source of the update shows that the income was put there by the calculation and not by an
  // entry.
  EXPECT_EQ(pit11->SP->DochodSP->LastUpdateBy(), lubCalculations);

  // Emptying a source differs from typing 0 into it: the copied positions have to become empty
  // again, neither keeping the earlier 1000,00 and 111,25 nor turning into 0. The 500,00 of ticket
  // costs stays typed, so it must not be enough to fill the row.
  pit11->SPKraj->PrzychodSP->SetEmpty(true);
  pit11->SPKraj->KosztUstawaSP->SetEmpty(true);
  set.Licz();
  EXPECT_TRUE(pit11->SP->PrzychodSP->Empty());
  EXPECT_TRUE(pit11->SP->KosztySP->Empty());
  EXPECT_TRUE(pit11->SP->DochodSP->Empty());  // ticket costs are not copied
}

// Each case types a few entries, runs one calculation and compares the income of a single row. The
// getters return the base pointer TPFKwotowe*, which lets rows of different sections share one
// table.
TEST(Pit11Test, EveryRowComputesItsIncome) {
  struct Case {
    const char* name;
    std::function<void(TPIT11*)> fill;
    std::function<TPFKwotowe*(TPIT11*)> income;
    Currency expected;
  };
  const Case cases[] = {
      {"employment below its costs",
       [](TPIT11* f) {
         // 100,00 - 300,00 would give -200,00, but the row stops at 0. The loop below also
         // requires the field to be filled, so leaving it empty would not do as an answer for
         // costs above revenue.
         f->SPKraj->PrzychodSP->SetValue(Zlote(100));
         f->SPKraj->KosztUstawaSP->SetValue(Zlote(300));
       },
       [](TPIT11* f) -> TPFKwotowe* { return f->SP->DochodSP; }, 0},  // never negative
      {"employment with 50 % costs",
       [](TPIT11* f) {
         // Both revenues and both costs have to enter the row. Leaving out the 50 % pair would
         // give 888,75, which is the result of the previous test and not the one expected here.
         f->SPKraj->PrzychodSP->SetValue(Zlote(1000));
         f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zlote(2000));
         f->SPKraj->KosztUstawaSP->SetValue(Grosze(11125));
         f->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(1000));
       },
       // (1000,00 + 2000,00) - (111,25 + 1000,00) = 1888,75
       [](TPIT11* f) -> TPFKwotowe* { return f->SP->DochodSP; }, Grosze(188875)},
      {"activity performed personally",
       [](TPIT11* f) {
         f->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(5000));
         f->DzialOs->KosztyDzialOsKraj->SetValue(Zlote(1000));
         // If the actual costs were subtracted as well, the income would be 5000,00 - 1000,00 -
         // 700,00 = 3300,00.
         f->DzialOs->KosztyFaktyczneDzialOsKraj->SetValue(Zlote(700));  // takes no part
       },
       // 5000,00 - 1000,00 = 4000,00
       [](TPIT11* f) -> TPFKwotowe* { return f->DzialOs->Dochod; }, Zlote(4000)},
      {"author's rights",
       [](TPIT11* f) {
         f->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(1000));
         f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Zlote(4000));
         f->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(2000));
         // Subtracting this amount too would give 2100,00 instead of 3000,00.
         f->PrAutor->KosztyFaktPrAutorKraj->SetValue(Zlote(900));  // takes no part
       },
       // 1000,00 + 4000,00 - 2000,00 = 3000,00
       [](TPIT11* f) -> TPFKwotowe* { return f->PrAutor->DochodPrAutor; }, Zlote(3000)},
      {"author's rights above their revenue",
       [](TPIT11* f) {
         f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Zlote(100));
         f->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(200));
       },
       [](TPIT11* f) -> TPFKwotowe* { return f->PrAutor->DochodPrAutor; }, 0},
      {"civic duties", [](TPIT11* f) { f->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(100)); },
       // no PIT-R: no revenue, costs 100,00 above it
       [](TPIT11* f) -> TPFKwotowe* { return f->CzynSpol->Dochod; }, 0},
      {"cooperative", [](TPIT11* f) { f->NalSpoldzielnia->Przychod->SetValue(Zlote(1200)); },
       [](TPIT11* f) -> TPFKwotowe* { return f->NalSpoldzielnia->Dochod; }, Zlote(1200)},
      {"arrest", [](TPIT11* f) { f->NalAreszt->Przychod->SetValue(Grosze(12)); },
       [](TPIT11* f) -> TPFKwotowe* { return f->NalAreszt->Dochod; }, Grosze(12)},
      {"activation contract",
       [](TPIT11* f) {
         // The costs exceed the revenue by 500,00, so the floor at 0 is tested on this row too.
         // Each row needs its own case, because a floor in one row proves nothing about another.
         f->UmowaAktywiz->Przychod->SetValue(Zlote(1000));
         f->UmowaAktywiz->KosztyUzyskaniaPrzychodu->SetValue(Zlote(1500));
       },
       [](TPIT11* f) -> TPFKwotowe* { return f->UmowaAktywiz->Dochod; }, 0},
      {"other sources",
       [](TPIT11* f) { f->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Grosze(25050)); },
       [](TPIT11* f) -> TPFKwotowe* { return f->InneZrodla->Dochod; }, Grosze(25050)},
  };
  for (const Case& c : cases) {
    // A new set for each case keeps the entries of one row from reaching the next case.
    Zestaw set(rroPodatnika);
    TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
    c.fill(pit11);
    set.Licz();
    TPFKwotowe* dochod = c.income(pit11);
    // The cases that expect 0 depend on this line: it tells a calculated zero from a field that
    // was left empty.
    EXPECT_FALSE(dochod->Empty()) << c.name;
    EXPECT_EQ(dochod->Value(), c.expected) << c.name;
  }
}

// In the extended scope the general positions belong to the user and the domestic ones are not
// copied over them. The amounts of each pair differ on purpose, 1000,00 against 500,00 and 70,00
// against 60,00, so the result shows which of the two was used.
TEST(Pit11Test, TheExtendedScopeKeepsTheGeneralPositionsTheUserTyped) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->Zakres->Rozszerzony->SetValue(true);
  pit11->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  pit11->SP->PrzychodSP->SetValue(Zlote(500));
  pit11->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(800));
  pit11->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Zlote(70));
  pit11->InneZrodla->Przychod->SetValue(Zlote(60));
  set.Licz();
  EXPECT_EQ(pit11->SP->PrzychodSP->Value(), Zlote(500));
  EXPECT_EQ(pit11->SP->DochodSP->Value(), Zlote(500));
  // Only the domestic revenue was typed in this section. Its general position must stay empty,
  // since nothing is carried over in this scope.
  EXPECT_TRUE(pit11->DzialOs->Przychod->Empty());
  EXPECT_EQ(pit11->InneZrodla->Dochod->Value(), Zlote(60));
  EXPECT_TRUE(pit11->CzynSpol->PrzychodCzynnSpolKraj->Empty());

  // Emptying the whole form keeps its scope.
  pit11->SetDeepEmpty(true);
  set.Licz();
  EXPECT_TRUE(pit11->Zakres->Rozszerzony->Value());
  EXPECT_TRUE(pit11->SP->PrzychodSP->Empty());
  EXPECT_TRUE(pit11->SPKraj->PrzychodSP->Empty());
  // These entries are typed while the scope is still extended, and no calculation runs before the
  // scope changes back. The one calculation that follows must find them and fill the general
  // positions, which were emptied above.
  pit11->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  pit11->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(800));
  pit11->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Zlote(70));

  // Back in the domestic scope the domestic positions win again.
  pit11->Zakres->Uproszczony->SetValue(true);
  set.Licz();
  EXPECT_EQ(pit11->SP->PrzychodSP->Value(), Zlote(1000));
  EXPECT_EQ(pit11->DzialOs->Przychod->Value(), Zlote(800));
  EXPECT_EQ(pit11->InneZrodla->Dochod->Value(), Zlote(70));
}

TEST(Pit11Test, AnAttachedPitRFeedsTheCivicDutiesRowAndTheBox) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  // This first calculation gives the state without an attachment. The test then goes through the
  // attached PIT-R and its removal, and the last state must equal this one.
  set.Licz();
  EXPECT_TRUE(pit11->InformODolaczeniuPITR->Nie->Value());
  EXPECT_FALSE(pit11->CzynSpol->CzynSpolPITRIstnieje->Value());

  TPITR* pitr = pit11->VaxoR->AddPITR();
  ASSERT_NE(pitr, nullptr);
  // The attachment has to belong to the same person as the PIT-11 through which it is added.
  EXPECT_EQ(pitr->KogoDane(), kdPod);
  EXPECT_EQ(pitr->Caption(), "PIT-R");
  pitr->Miesiac(1)->KwWyplaconaKraj->SetValue(Zlote(5000));
  pitr->Miesiac(1)->KwWolnaArt21Ust1Pkt16LitBKraj->SetValue(Zlote(1000));
  pitr->Miesiac(1)->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Zlote(500));
  set.Licz();
  EXPECT_TRUE(pit11->InformODolaczeniuPITR->Tak->Value());
  EXPECT_TRUE(pit11->CzynSpol->CzynSpolPITRIstnieje->Value());
  // 5000,00 - (1000,00 + 500,00) = 3500,00
  EXPECT_EQ(pit11->CzynSpol->PrzychodCzynnSpolKraj->Value(), Zlote(3500));
  EXPECT_EQ(pit11->CzynSpol->Przychod->Value(), Zlote(3500));
  EXPECT_EQ(pit11->CzynSpol->Dochod->Value(), Zlote(3500));

  // Index 0 is the one PIT-R added above. Once it is gone the revenue must become empty, not 0 and
  // not the former 3500,00, because the amount had no source but the attachment. The pointer pitr
  // is not used after this line.
  ASSERT_TRUE(pit11->VaxoR->RemoveItem(0));
  set.Licz();
  EXPECT_TRUE(pit11->InformODolaczeniuPITR->Nie->Value());
  EXPECT_FALSE(pit11->CzynSpol->CzynSpolPITRIstnieje->Value());
  EXPECT_TRUE(pit11->CzynSpol->PrzychodCzynnSpolKraj->Empty());
  EXPECT_TRUE(pit11->CzynSpol->Przychod->Empty());
}

// The revenue is typed by hand while no PIT-R is attached, and the message sends the user to that
// attachment. The field number in the text is read from the field, so renumbering the form does
// not break the comparison.
TEST(Pit11Test, ARevenueTypedOverThePitRTotalIsReportedAsComingFromThePitR) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(10));
  set.Licz();
  TPFKwotowe* kraj = pit11->CzynSpol->PrzychodCzynnSpolKraj;
  EXPECT_EQ(Komunikaty(kraj),
            (std::vector<Komunikat>{
                {kraj, errHigh,
                 "Do poz. " + kraj->NumerPola() +
                     " zostanie przeniesiona kwota przychodu z załącznika PIT-R. Proszę wypełnić "
                     "odpowiednie pozycje w załączniku PIT-R."}}));
}

// The description is linked in both directions and the later edit wins. A calculation runs after
// each edit, because it is the calculation that carries the text to the other form.
TEST(Pit11Test, ThePayersDescriptionFollowsTheLastEditBetweenThePit11AndItsPitR) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  // Typed before the PIT-R exists, so a newly attached form must pick up a text that is already
  // there and not only later changes.
  pit11->NazwaOpisPlatnika->SetValue("Firma A");
  TPITR* pitr = pit11->VaxoR->AddPITR();
  set.Licz();
  EXPECT_EQ(pitr->NazwaOpisPlatnika->Value(), "Firma A");
  // The text taken over must not turn the field into a result: it remains an entry, and the next
  // step edits it on this side.
  EXPECT_FALSE(pitr->NazwaOpisPlatnika->IsResultField());

  pitr->NazwaOpisPlatnika->SetValue("Firma B");
  set.Licz();
  EXPECT_EQ(pit11->NazwaOpisPlatnika->Value(), "Firma B");

  pit11->NazwaOpisPlatnika->SetValue("Firma C");
  set.Licz();
  EXPECT_EQ(pitr->NazwaOpisPlatnika->Value(), "Firma C");
}

TEST(Pit11Test, TheArt20RevenueTotalIsEmptyUntilOneAmountIsGiven) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  EXPECT_TRUE(pit11->PIT11_RazemPrzychodArt20Ust1->Empty());
  // A typed 0 counts as an amount. It changes the total from empty to 0, which is why emptiness
  // and value are checked separately.
  pit11->PIT11_InforPrzychodArt20Ust1_2->PIT11_KwPrzychodArt20Ust1->SetValue(0);
  set.Licz();
  EXPECT_FALSE(pit11->PIT11_RazemPrzychodArt20Ust1->Empty());
  EXPECT_EQ(pit11->PIT11_RazemPrzychodArt20Ust1->Value(), 0);
  // The total also takes in this position, which stands outside the numbered rows. The row with 0
  // typed earlier remains and adds nothing.
  pit11->PIT11_WynUmPomocPrzyZbior->SetValue(Zlote(100));
  pit11->PIT11_InforPrzychodArt20Ust1_3->PIT11_KwPrzychodArt20Ust1->SetValue(Grosze(25055));
  set.Licz();
  // 100,00 + 0,00 + 250,55 = 350,55
  EXPECT_EQ(pit11->PIT11_RazemPrzychodArt20Ust1->Value(), Grosze(35055));
}

// ---------------------------------------------------------------------------
// Cost kinds and the placement of actual costs

TEST(Pit11Test, TheCostKindIsOneChoiceOfThePersonAcrossThePersonsForms) {
  // Two forms belong to one person and the third to the spouse, so the test can show both how far
  // the choice spreads and where it stops.
  Zestaw set(rroMalzonkowOsobno);
  TPIT11* pierwszy = set.Dodaj<TPIT11>(kdPod);
  TPIT11* drugi = set.Dodaj<TPIT11>(kdPod);
  TPIT11* malzonka = set.Dodaj<TPIT11>(kdMal);
  set.Licz();
  // Index 0 of the group selects Faktyczne. This one edit must reach four groups, SP and PrAutor
  // on both forms of the person, while both groups of the spouse keep Procentowe.
  pierwszy->SP->RodzajStosKosztSP->SetValue(0);  // actual costs
  set.Licz();
  for (TPIT11* form : {pierwszy, drugi}) {
    EXPECT_TRUE(form->SP->RodzajStosKosztSP->Faktyczne->Value());
    EXPECT_TRUE(form->PrAutor->RodzajStosKosztPrAutor->Faktyczne->Value());
  }
  EXPECT_TRUE(malzonka->SP->RodzajStosKosztSP->Procentowe->Value());
  EXPECT_TRUE(malzonka->PrAutor->RodzajStosKosztPrAutor->Procentowe->Value());

  // A later form of the person takes the person's choice.
  TPIT11* trzeci = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  EXPECT_TRUE(trzeci->SP->RodzajStosKosztSP->Faktyczne->Value());
  EXPECT_TRUE(trzeci->PrAutor->RodzajStosKosztPrAutor->Faktyczne->Value());
}

// The placement is filled by a rule but may be changed by the user. The steps go through the
// rule's own choice, a user's choice that has to survive later calculations, and the change of
// cost kind that clears both.
TEST(Pit11Test, ActualCostsAreShownInTheUpperPositionsUnlessTheUserPlacedThem) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11::TWierszPrzychodKosztyZKosztamiFaktSP* wiersz =
      pit11->SP->WierszPrzychodKosztyZKosztamiFaktSP;
  set.Licz();
  pit11->SP->RodzajStosKosztSP->SetValue(0);  // actual costs
  set.Licz();
  EXPECT_TRUE(wiersz->GornePoz->Value());
  // The row was filled by the calculation and still is no result field, so the user can override
  // it in the next step.
  EXPECT_FALSE(wiersz->IsResultField());
  EXPECT_TRUE(pit11->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->Value());

  // Index 0 selects DolnePoz. The choice has to outlast two calculations, the second one after an
  // unrelated edit, since each gives the rule another chance to put GornePoz back.
  wiersz->SetValue(0);  // the user chooses the lower positions
  set.Licz();
  pit11->SPKraj->PrzychodSP->SetValue(Zlote(1));  // another edit
  set.Licz();
  EXPECT_TRUE(wiersz->DolnePoz->Value());

  // Leaving actual costs clears even a placement that the user chose. The PrAutor row is cleared
  // as well although only the SP group was edited, because both groups share the person's cost
  // kind.
  pit11->SP->RodzajStosKosztSP->SetValue(1);  // 50 % costs
  set.Licz();
  EXPECT_TRUE(wiersz->Empty());
  EXPECT_TRUE(pit11->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->Empty());
}

TEST(Pit11Test, ThePlacementIsLeftAloneWhileThePersonsFormsDisagreeOnTheCostKind) {
  Zestaw set(rroPodatnika);
  TPIT11* pierwszy = set.Dodaj<TPIT11>(kdPod);
  TPIT11* drugi = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  // With synchronization on, the choice made on the first form would be copied to the second and
  // the two could never disagree.
  set->SetSynchronizationEnabled(false);
  pierwszy->SP->RodzajStosKosztSP->SetValue(0);  // actual costs on one form only
  set.Licz();
  EXPECT_TRUE(drugi->SP->RodzajStosKosztSP->Procentowe->Value());
  // The first form has actual costs itself, but the second still has Procentowe, so no placement
  // is filled in.
  EXPECT_TRUE(pierwszy->SP->WierszPrzychodKosztyZKosztamiFaktSP->Empty());

  // The second form is brought into line by hand. Both rows are then filled while synchronization
  // is still off, so the placement depends on the forms agreeing and not on how they came to
  // agree.
  drugi->SP->RodzajStosKosztSP->SetValue(0);
  set.Licz();
  EXPECT_TRUE(pierwszy->SP->WierszPrzychodKosztyZKosztamiFaktSP->GornePoz->Value());
  EXPECT_TRUE(drugi->SP->WierszPrzychodKosztyZKosztamiFaktSP->GornePoz->Value());
}

// The forms of the person agree or not in one place of the person: no
// node of a PIT-11 reads (or checks) a node of another PIT-11, so a person
// with many forms does not tie every form to every other.
TEST(Pit11Test, ThePersonsFormsAreComparedInOnePlaceNotByEachOther) {
  Zestaw set(rroPodatnika);
  std::vector<TPIT11*> forms;
  for (int i = 0; i < 4; ++i) forms.push_back(set.Dodaj<TPIT11>(kdPod));
  set.Licz();
  // The edit is made on one form and the asserts below expect its effect on all four. This shows
  // that the sharing works before the links are examined; otherwise a missing rule would also
  // leave no links between the forms.
  forms[1]->SP->RodzajStosKosztSP->SetValue(0);  // actual costs, taken over by all
  set.Licz();
  for (TPIT11* form : forms)
    EXPECT_TRUE(form->SP->WierszPrzychodKosztyZKosztamiFaktSP->GornePoz->Value());

  int links = 0;
  // Walks the tree below a form and looks at the providers of each node, for calculation and for
  // checks. The form where the walk began is passed down as own, so that each provider can be
  // compared with it.
  std::function<void(TFormNode*, TPIT11*)> visit = [&](TFormNode* node, TPIT11* own) {
    for (const TLinkKind kind : {lkParamForCalcProviders, lkParamForCheckProviders}) {
      const TCalcLinks& read = node->Links(kind);
      for (std::size_t i = 0; i < read.SlotCount(); ++i) {
        TFormNode* provider = read.Slot(i);
        // A slot may hold no provider. Such a slot is skipped and not counted.
        if (provider == nullptr) continue;
        ++links;
        TPIT11* other = provider->GetContextClass<TPIT11>();
        // A provider that lies in no PIT-11 gives null here and is allowed, for that is where the
        // comparison of the person's forms belongs. Only a provider inside a different PIT-11 is
        // an error.
        EXPECT_TRUE(other == nullptr || other == own)
            << node->ClassName() << " reads " << provider->ClassName() << " of another PIT-11";
      }
    }
    for (TFormNode* child : node->Childs()) visit(child, own);
  };
  for (TPIT11* form : forms) visit(form, form);
  // Guards against an empty walk: with no links found, the expectation inside visit would never
  // run and the test would pass without checking anything.
  EXPECT_GT(links, 0);
}

// The person's nodes added since returns were first saved have the last
// identifiers of the set's own nodes but those added after them (the PIT-11
// cost-type rules, which come last): every node a saved return names keeps
// its identifier, and older returns load as they were saved.
TEST(Pit11Test, ThePersonsAddedNodesComeAfterEveryOtherNodeOfTheSet) {
  // A joint return is used so that both persons exist and the order is checked across both. There
  // are four added nodes, two for each person.
  Zestaw set(rroMalzonkowRazem);
  std::vector<int> added;
  for (const TKogoDane kogo : {kdPod, kdMal}) {
    TCalcPodatnik* osoba = set->Podatnicy->GetPodatnik(kogo);
    ASSERT_NE(osoba, nullptr);
    ASSERT_NE(osoba->RodzajKosztowSPJednakowy, nullptr);
    ASSERT_NE(osoba->RodzajKosztowPrAutorJednakowy, nullptr);
    added.push_back(osoba->RodzajKosztowSPJednakowy->ID());
    added.push_back(osoba->RodzajKosztowPrAutorJednakowy->ID());
  }
  // Collects the nodes that are allowed to follow the added ones. For the synchronization
  // containers the whole subtree is taken, the container included.
  std::vector<int> later;
  std::function<void(TFormNode*)> collect = [&](TFormNode* node) {
    later.push_back(node->ID());
    for (TFormNode* child : node->Childs()) collect(child);
  };
  for (TFormNode* child : set->Childs())
    if (child->Is<TSynchroContainer>()) collect(child);
  // The persons' record nodes of their PIT-11 forms come last of all.
  for (const TKogoDane kogo : {kdPod, kdMal})
    for (TFormNode* child : set->Podatnicy->GetPodatnik(kogo)->Childs())
      if (child->Is<TWpisyPIT11Osoby>()) later.push_back(child->ID());
  // An assertion that stops the test, because min_element over an empty list would give an
  // iterator that must not be dereferenced below.
  ASSERT_FALSE(later.empty());
  int najwiekszy = 0;
  std::function<void(TFormNode*)> visit = [&](TFormNode* node) {
    // A node in either list is left out of the maximum, so najwiekszy ends as the largest
    // identifier among all other nodes. A node newly placed behind the added ones raises it and
    // fails the first comparison, unless it belongs to one of the lists.
    const bool dodany = std::find(added.begin(), added.end(), node->ID()) != added.end() ||
                        std::find(later.begin(), later.end(), node->ID()) != later.end();
    if (!dodany) najwiekszy = std::max(najwiekszy, node->ID());
    for (TFormNode* child : node->Childs()) visit(child);
  };
  visit(set.set.get());
  // The two comparisons split the identifiers into three ranges that do not overlap. If the added
  // nodes had 101 to 104, all others would have to end at 100 or below and the later ones start at
  // 105 or above.
  EXPECT_LT(najwiekszy, *std::min_element(added.begin(), added.end()));
  EXPECT_LT(*std::max_element(added.begin(), added.end()),
            *std::min_element(later.begin(), later.end()));
}

}  // namespace
}  // namespace calc::test::wejsciowe
