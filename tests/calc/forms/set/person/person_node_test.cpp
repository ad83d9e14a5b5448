// The person nodes of a set: their tree, the words for the person, which
// forms a person has (the joint return counting for both spouses), what his
// payers' forms carry, how his PIT-11 forms ask for the costs of author
// rights, and the node's own small calculations.
#include "calc/forms/set/person/person_node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "support/person_test_support.h"

namespace calc::test::osoby {
namespace {

// ---------------------------------------------------------------------------
// The tree

TEST(PersonNode, TheSetHoldsBothPersonsWithTheirChildrenInOrder) {
  ZestawOsob z(rroPodatnika);
  TPodatnicy* podatnicy = z->Podatnicy;
  ASSERT_NE(podatnicy, nullptr);
  EXPECT_EQ(podatnicy->Parent(), z.set.get());
  // An undefined person gives null and not a default one, so callers have to check before using
  // the result.
  EXPECT_EQ(podatnicy->GetPodatnik(kdUndef), nullptr);
  TCalcPodatnik* podatnik = podatnicy->GetPodatnik(kdPod);
  TCalcPodatnik* malzonek = podatnicy->GetPodatnik(kdMal);
  // Asserted and not just expected, because the next line reads a child by its index.
  ASSERT_EQ(podatnicy->ChildCount(), 2);
  EXPECT_EQ(podatnicy->GetChilds(0), podatnik);
  EXPECT_EQ(podatnik->Caption(), "Dane podatnika");
  EXPECT_TRUE(podatnik->PodatnikOnForm());
  EXPECT_EQ(malzonek->Caption(), "Dane małżonka");
  EXPECT_EQ(malzonek->KogoDane(), kdMal);
  EXPECT_FALSE(malzonek->PodatnikOnForm());
  // The link runs both ways: each person finds the other through MalzonekPodatnika.
  EXPECT_EQ(podatnik->MalzonekPodatnika(), malzonek);
  EXPECT_EQ(malzonek->MalzonekPodatnika(), podatnik);

  // The order of the children fixes their identifiers in saved returns.
  const std::vector<std::string> klasy = {
      "TDaneIdentyfikacyjnePodatnika",
      "TUrzadSkarbowyPodatnika",
      "TPFLogiczne",
      "TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj",
      "TLaczneKoszty50ProcPrAutorKraj",
      "TLaczne50ProcSPKraj",
      "TLacznaKwWyplStypendiumArt21Ust1Pkt40b",
      "TLaczneKosztySPIPrAutorFormWejsc",
      "TKoszty50ProcSPKrajLimitowane",
      "TKoszty50ProcPrAutorKrajLimitowane",
      "TIloscPlatnikowStypendiumArt21Ust1Pkt40b",
      "TPodzialOdliczOdDochPrzychRazemPITWejsc",
      "TPodzialSkladekZUSRazemPITWejsc",
      "TPodzialSkladekZdrowotnychRazemPITWejsc",
      "TMaxKwOdliczeniaSkladkaZUSPITWejsc",
      "TMaxKwOdliczeniaZUSFormWejscAPIT28",
      "TMaxKwOdliczeniaDochPrzychPITWejsc",
      "TMaxKwOdliczeniaPrzychPITWejsc",
      "TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc",
      "TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc",
      "TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc",
      "TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik",
      "TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc",
      "TRoznicaMaxKwPozostalaDoOdliczeniaSkala",
      // Made after the set's own nodes.
      "TRodzajKosztowPIT11Jednakowy",
      "TRodzajKosztowPIT11Jednakowy",
      // Made after every other node of the set, and never saved.
      "TWpisyPIT11Osoby",
      "TWpisyPIT11Osoby",
      "TWpisyPIT11Osoby",
  };
  // The list holds 24 nodes of the first group, 2 cost kinds and 3 PIT-11 entry lists, 29 in all.
  // The count is asserted so that the loop does not ask for children that do not exist. A node
  // inserted in the middle shifts the identifiers of those after it, so it is the order that
  // matters here.
  ASSERT_EQ(podatnik->ChildCount(), static_cast<int>(klasy.size()));
  for (std::size_t i = 0; i < klasy.size(); ++i)
    EXPECT_EQ(podatnik->GetChilds(static_cast<int>(i))->ClassName(), klasy[i]) << i;

  EXPECT_EQ(podatnik->LacznaKwWyplStypendiumArt21Ust1Pkt40b->Caption(),
            "Łączna kwota wypłaconego stypendium");
  // The group's own building leaves its short caption.
  EXPECT_EQ(podatnik->IloscPlatnikowStypendiumArt21Ust1Pkt40b->Caption(), "Ilość płatników");
  EXPECT_EQ(podatnik->IloscPlatnikowStypendiumArt21Ust1Pkt40b->JedenPlatnik->Caption(),
            "jeden płatnik");

  // The automatic splits start on, as the person's starting values.
  for (TPFLogiczne* przelacznik :
       {static_cast<TPFLogiczne*>(podatnik->PodzialOdliczOdDochPrzychRazemPITWejsc
                                      ->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto),
        static_cast<TPFLogiczne*>(
            podatnik->PodzialSkladekZUSRazemPITWejsc->PodzialKwSkladekZUSPITWejscObliczAuto),
        static_cast<TPFLogiczne*>(podatnik->PodzialSkladekZdrowotnychRazemPITWejsc
                                      ->PodzialKwSkladekZdrowotnychPITWejscObliczAuto)}) {
    // The switches are on from the start and count as data, so they are starting values the user
    // may change and not results of a pass.
    EXPECT_TRUE(przelacznik->Value());
    EXPECT_FALSE(przelacznik->IsResultField());
  }
}

TEST(PersonNode, TheWordForThePersonInEachCase) {
  ZestawOsob z(rroMalzonkowRazem);
  struct Przypadek {
    TDeklinacja przypadek;
    const char* podatnik;
    const char* malzonek;
  };
  // The spouse's nominative is "małżonka", not "małżonek".
  const Przypadek przypadki[] = {
      {dekMianKtoCo, "podatnik", "małżonka"},
      {dekDopKogoCzego, "podatnika", "małżonka"},
      {dekCelKomuCzemu, "podatnikowi", "małżonkowi"},
      {dekBierKogoCo, "podatnika", "małżonka"},
      {dekNarzZKimZCzym, "podatnikiem", "małżonkiem"},
      {dekMiejOKimOCzym, "podatniku", "małżonku"},
      {dekWolacz, "podatniku", "małżonku"},
  };
  // Every row is read for both persons, so one grammatical case checks both words at once.
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(z.Osoba(kdPod)->Opis(p.przypadek), p.podatnik);
    EXPECT_EQ(z.Osoba(kdMal)->Opis(p.przypadek), p.malzonek);
  }
  // A value outside the seven cases gives an empty word instead of some neighbouring form.
  EXPECT_EQ(z.Osoba(kdPod)->Opis(static_cast<TDeklinacja>(7)), "");
}

// ---------------------------------------------------------------------------
// The person's returns

TEST(PersonNodeForms, AJointReturnIsTheSpousesAsWellAndFollowsItsFormKind) {
  ZestawOsob z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  z.Licz();
  TCalcPodatnik* malzonek = z.Osoba(kdMal);
  // The very same return is handed out for the spouse, not a copy, so a change of its kind is seen
  // through either person.
  EXPECT_EQ(malzonek->PITSkala(), pit);
  EXPECT_TRUE(malzonek->PIT36Istnieje());
  EXPECT_FALSE(malzonek->PIT37Istnieje());
  // Value 0 turns the return from a PIT-36 into a PIT-37. The spouse's two queries must swap with
  // it, as they follow the form's present kind and not the class it was made from.
  pit->PITSkala_CzymJestem->SetValue(0);
  z.Licz();
  EXPECT_FALSE(malzonek->PIT36Istnieje());
  EXPECT_TRUE(malzonek->PIT37Istnieje());

  // Filing separately the return is its person's only.
  z.Rodzaj(rroMalzonkowOsobno);
  z.Licz();
  EXPECT_EQ(malzonek->PITSkala(), nullptr);
  EXPECT_FALSE(malzonek->PIT37Istnieje());
  EXPECT_EQ(z.Osoba(kdPod)->PITSkala(), pit);
}

TEST(PersonNodeForms, NoFormsButPIT16AAndPIT19AUntilAJointReturnCountsForBoth) {
  ZestawOsob z(rroMalzonkowOsobno);
  z.Dodaj<TPIT16A>(kdMal);
  z.Dodaj<TPIT19A>(kdMal);
  TCalcPodatnik* malzonek = z.Osoba(kdMal);
  // The spouse has two forms, but both are of the kinds this query ignores, so the answer is still
  // yes.
  EXPECT_TRUE(malzonek->NoneFormsOr16_19_Only());
  z.Rodzaj(rroMalzonkowRazem);
  // The return is added for the taxpayer, yet it ends the "none" answer for the spouse, who gained
  // no form of his own.
  z.PIT(kdPod);
  EXPECT_FALSE(malzonek->NoneFormsOr16_19_Only());
  EXPECT_TRUE(z.Osoba(kdPod)->PIT36Istnieje());
}

TEST(PersonNodeForms, TheThreeNoneFormsQueriesLeaveOutTheirKinds) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  // With no forms at all the query holds as well: it asks whether there is anything besides the
  // ignored kinds.
  EXPECT_TRUE(osoba->NoneFormsOr16_19_Only());
  z.Dodaj<TPIT36L>(kdPod);
  z.Dodaj<TPITOP>(kdPod);
  // The same PIT-36L and PIT-OP give no, yes, no: only the query that names both of them can
  // overlook them.
  EXPECT_FALSE(osoba->NoneFormsOr16_19_Only());
  EXPECT_TRUE(osoba->NoneFormsOr16_19_36L_OP_Only());
  EXPECT_FALSE(osoba->NoneFormsOr16_19_ZAP3_Only());
  EXPECT_NE(osoba->PIT36L(), nullptr);
  EXPECT_TRUE(osoba->PITOPIstnieje());
  z.Dodaj<TZAP3>(kdPod);
  // A ZAP-3 is not among the kinds this query leaves out, so adding one turns its yes into no.
  EXPECT_FALSE(osoba->NoneFormsOr16_19_36L_OP_Only());
}

TEST(PersonNodeForms, PIT40AAndPIT11AAreCountedByTheirStrikeOuts) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT40A11A* pierwszy = z.Dodaj<TPIT40A11A>(kdPod);
  // The title left standing decides the kind: striking out PIT-11A leaves a PIT-40A, and the other
  // way round.
  pierwszy->SkresleniePIT11A->SetValue(true);  // a PIT-40A
  TPIT40A11A* drugi = z.Dodaj<TPIT40A11A>(kdPod);
  drugi->SkresleniePIT40A->SetValue(true);  // a PIT-11A
  z.Licz();
  // Two forms of the class exist, but just one of them is a PIT-40A, so the count is one.
  EXPECT_TRUE(osoba->JedenPIT40A());
  EXPECT_TRUE(osoba->PIT40AIstnieje());
  EXPECT_TRUE(osoba->PIT11AIstnieje());
  drugi->SkresleniePIT40A->SetValue(false);
  drugi->SkresleniePIT11A->SetValue(true);  // now a second PIT-40A
  z.Licz();
  // Both forms are PIT-40A now, and "exactly one" no longer holds.
  EXPECT_FALSE(osoba->JedenPIT40A());
  // Both titles struck out (as a saved form may hold them): neither kind.
  drugi->SkresleniePIT40A->SetValue(true);
  pierwszy->SkresleniePIT40A->SetValue(true);
  // Ends the edit in progress before the pass, so that both strike-outs stand as they would on a
  // form that was not just edited.
  z.gs().SetShortLockField(nullptr);
  z.Licz();
  EXPECT_FALSE(osoba->PIT40AIstnieje());
  EXPECT_FALSE(osoba->PIT11AIstnieje());
  // A form with no title left is neither kind, but it still exists, so the query for the class as
  // a whole must say yes.
  EXPECT_TRUE(osoba->PIT40A11AIstnieje());
}

// ---------------------------------------------------------------------------
// What the payers' forms carry

TEST(PersonNodePredicates, Check1AndTheScholarshipOfThePIT8COfTheYear) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT8C* pit8c = z.Dodaj<TPIT8C>(kdPod);
  // The scholarship is filled in on purpose: with version 9 Check1 stays false in spite of the
  // amount, so the version alone is what excludes the form.
  pit8c->SetVersion("9");
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(1000));
  z.Licz();
  // A PIT-8C of another version does not count.
  EXPECT_FALSE(osoba->Check1());
  pit8c->SetVersion("8");
  // The amount after the free amount is filled, with 0.
  pit8c->PIT8C_Stypendium->PIT8C_KwWolnaStypendium->SetValue(Zlote(1000));
  z.Licz();
  // 1000 less the free amount of 1000 leaves 0. A field filled with 0 is not an empty one, so
  // Check1 counts it.
  EXPECT_EQ(pit8c->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Value(), 0);
  EXPECT_TRUE(osoba->Check1());
  EXPECT_FALSE(osoba->BrakFormularzyPlatnikow());
  EXPECT_FALSE(z.Osoba(kdMal)->Check1());
  // The taxpayer's PIT-8C says nothing about the spouse, who still has no payers' forms.
  EXPECT_TRUE(z.Osoba(kdMal)->BrakFormularzyPlatnikow());
}

TEST(PersonNodePredicates, APIT11OfTheDomesticScopeMattersWithoutData) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
  z.Licz();
  // A PIT-11 just added, with no amounts, already satisfies Check1, while the query for data stays
  // false. The two must not be exchanged for each other.
  EXPECT_TRUE(osoba->Check1());
  EXPECT_FALSE(osoba->DaneZInformacjiPlatnikow());
  // A single amount of 12 zł is enough to turn the form into data for both queries.
  pit11->PrAutor->ZaliczkaPrAutor->SetValue(Zlote(12));
  z.Licz();
  EXPECT_TRUE(osoba->DaneZInformacjiPlatnikow());
  EXPECT_TRUE(osoba->DaneZFormularzyPlatnikow());
}

TEST(PersonNodePredicates, TheRefundOnAPIT11AIsDataOfThePayersFormsOnly) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT40A11A* pit11a = z.Dodaj<TPIT40A11A>(kdPod);
  // Striking out PIT-40A makes this a PIT-11A, where the refund of 300 zł counts for the wider
  // query alone.
  pit11a->SkresleniePIT40A->SetValue(true);
  pit11a->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zlote(300));
  z.Licz();
  EXPECT_TRUE(osoba->DaneZFormularzyPlatnikow());
  EXPECT_FALSE(osoba->DaneZInformacjiPlatnikow());
  EXPECT_FALSE(osoba->PIT40AZDanymi());
  // On a PIT-40A the pension counts for both.
  pit11a->SkresleniePIT40A->SetValue(false);
  // The strike-outs are swapped on the same form, which is now a PIT-40A. The refund stays on it,
  // but the pension revenue is what brings the narrower query to yes.
  pit11a->SkresleniePIT11A->SetValue(true);
  pit11a->PrzychodEmerytKraj->SetValue(Zlote(20000));
  z.Licz();
  EXPECT_TRUE(osoba->PIT40AZDanymi());
  EXPECT_TRUE(osoba->DaneZInformacjiPlatnikow());
}

TEST(PersonNodePredicates, PITRFormsOfTheirOwnAndAttachedAreCountedTogether) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPITR* glowny = z.Dodaj<TPITR>(kdPod);
  z.Licz();
  EXPECT_TRUE(osoba->JedenPITR());
  EXPECT_FALSE(osoba->KilkaPITR());
  // A PIT-R that exists but holds no amounts is counted by JedenPITR and ignored here.
  EXPECT_FALSE(osoba->PITRZKwotami());
  TPIT11* z_pitr = z.Dodaj<TPIT11>(kdPod);
  // This PIT-R hangs on a PIT-11 and is not a form of its own, yet with the standalone one it
  // makes two, so "one" turns to no and "several" to yes.
  z_pitr->VaxoR->AddPITR();
  TPIT11* z_czynnosciami = z.Dodaj<TPIT11>(kdPod);
  z.Licz();
  EXPECT_FALSE(osoba->JedenPITR());
  EXPECT_TRUE(osoba->KilkaPITR());
  std::vector<TPITR*> wszystkie;
  EXPECT_TRUE(osoba->PITRGlownyZalacznikExists(&wszystkie));
  // The list gives the person's own PIT-R first and the attached one after it.
  EXPECT_EQ(wszystkie, (std::vector<TPITR*>{glowny, z_pitr->VaxoR->PITR(0)}));

  // The attached PIT-R on one PIT-11, the civic-duty revenue on another.
  EXPECT_FALSE(osoba->PITRLubPrzychodCzynnSpol());
  // The scope is extended before the revenue of 700 zł is entered on this second PIT-11, the one
  // without a PIT-R.
  z_czynnosciami->Zakres->Rozszerzony->SetValue(true);
  z_czynnosciami->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(700));
  z.Licz();
  EXPECT_TRUE(osoba->PITRLubPrzychodCzynnSpol());
  // Only a PIT-11 with its own PIT-R makes the revenue count here.
  EXPECT_FALSE(osoba->PITRZKwotami());
  // Index 0 is the first row of the monthly amounts. One amount on the standalone PIT-R is enough
  // for the query to hold.
  glowny->InforKwWyplMiesiacami[0]->KwWyplaconaKraj->SetValue(Zlote(100));
  z.Licz();
  EXPECT_TRUE(osoba->PITRZKwotami());
}

// ---------------------------------------------------------------------------
// Cost kinds of author rights on the PIT-11 forms

enum class Rodzaj { brak, faktyczne, procentowe };
// In both enums brak means that no choice is made. For the row UstawGrupe then leaves the field
// untouched, but for the cost kind it has to clear what a new form starts with.
enum class Wiersz { brak, dolne, gorne };

// One group of a PIT-11: whether it has entries, its cost kind and where
// the actual costs go.
struct Grupa {
  // Has no default, so each group states it; the other two may be left out of the braces, as in
  // {true, Rodzaj::procentowe}.
  bool wpisy;
  Rodzaj rodzaj = Rodzaj::brak;
  Wiersz wiersz = Wiersz::brak;
};
struct PIT11Grup {
  Grupa autorska;
  Grupa pracownicza;
};
struct PrzypadekKosztow {
  // Becomes the name of the test, so it may hold letters, digits and underscores, and must not
  // repeat within the table.
  const char* nazwa;
  std::vector<PIT11Grup> pit11;
  // F_2E8EBB10, F_530A1B11, F_61675A6B, F_F11877FC, F_B007243C, F_9B58AFE3
  std::vector<bool> oczekiwane;
};

void UstawGrupe(const Grupa& pGrupa, TPFKwotowe* pKwota,
                wspolne_pola::TRodzajKosztowFakt50Procent* pRodzaj,
                wspolne_pola::TWierszNaFormKosztFakt* pWiersz) {
  // The amount itself does not matter, only that the group has an entry. Kind and row are set even
  // when there is none, which lets a case show that such a group is ignored.
  if (pGrupa.wpisy) pKwota->SetValue(Zlote(500));
  // A new PIT-11 starts with lump-sum costs.
  if (pGrupa.rodzaj == Rodzaj::brak) pRodzaj->SetEmpty(true);
  if (pGrupa.rodzaj == Rodzaj::faktyczne) pRodzaj->Faktyczne->SetValue(true);
  if (pGrupa.rodzaj == Rodzaj::procentowe) pRodzaj->Procentowe->SetValue(true);
  if (pGrupa.wiersz == Wiersz::dolne) pWiersz->DolnePoz->SetValue(true);
  if (pGrupa.wiersz == Wiersz::gorne) pWiersz->GornePoz->SetValue(true);
}

class PersonNodeCostKinds : public ::testing::TestWithParam<PrzypadekKosztow> {};

TEST_P(PersonNodeCostKinds, EveryGroupWithEntriesDecides) {
  const PrzypadekKosztow& c = GetParam();
  ZestawOsob z(rroPodatnika);
  // Each PIT-11 keeps the choices given here: a person's choices are not
  // carried over between his forms.
  z->SetSynchronizationEnabled(false);
  for (const PIT11Grup& grupy : c.pit11) {
    TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
    UstawGrupe(grupy.autorska, pit11->PrAutor->KosztyFaktPrAutorKraj,
               pit11->PrAutor->RodzajStosKosztPrAutor,
               pit11->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor);
    UstawGrupe(grupy.pracownicza, pit11->SPKraj->KosztyFaktSPKraj, pit11->SP->RodzajStosKosztSP,
               pit11->SP->WierszPrzychodKosztyZKosztamiFaktSP);
  }
  z.Licz();
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  // The order must match the one noted at oczekiwane, because the vectors are compared place by
  // place. One comparison shows all six answers of a failing case together.
  const std::vector<bool> wyniki = {osoba->F_2E8EBB10(), osoba->F_530A1B11(), osoba->F_61675A6B(),
                                    osoba->F_F11877FC(), osoba->F_B007243C(), osoba->F_9B58AFE3()};
  EXPECT_EQ(wyniki, c.oczekiwane);
  // UstawGrupe fills in actual costs alone, so the query about the limit on 50 percent costs stays
  // false in every case.
  EXPECT_FALSE(osoba->F_A1113B92());
}

// A group without entries, for the side of a PIT-11 that a case does not use. It stands before the
// table because its value is copied into it.
const Grupa kBez{false};
// To read a row, take ActualAndLumpSumMixed: one PIT-11 has actual author costs in the lower
// positions and lump-sum employment costs. Since the kinds differ, the first two answers are
// false; the third is true, as the author costs sit in the lower positions. In
// AuthorRowsPlacedDifferently both kinds are actual, so the second holds, but the author rows
// disagree between two forms, so the third and fourth fail and the fifth holds.
const PrzypadekKosztow kPrzypadkiKosztow[] = {
    {"NoPIT11", {}, {false, false, false, false, false, false}},
    {"GroupsWithoutEntriesDoNotCount",
     {{{false, Rodzaj::faktyczne, Wiersz::dolne}, {false, Rodzaj::procentowe}}},
     {false, false, false, false, false, false}},
    {"ActualAuthorCostsInTheLowerPositions",
     {{{true, Rodzaj::faktyczne, Wiersz::dolne}, kBez}},
     {false, true, true, false, false, false}},
    {"LumpSumBesideAnUnmadeKind",
     {{{true, Rodzaj::procentowe}, kBez}, {{true, Rodzaj::brak}, kBez}},
     {false, false, false, false, false, false}},
    {"LumpSumInBothKindsOfGroup",
     {{{true, Rodzaj::procentowe}, kBez}, {kBez, {true, Rodzaj::procentowe}}},
     {true, false, false, false, false, false}},
    {"ActualCostsOfBothKindsInTheUpperPositions",
     {{{true, Rodzaj::faktyczne, Wiersz::gorne}, {true, Rodzaj::faktyczne, Wiersz::gorne}}},
     {false, true, false, true, false, true}},
    {"AuthorRowsPlacedDifferently",
     {{{true, Rodzaj::faktyczne, Wiersz::dolne}, kBez},
      {{true, Rodzaj::faktyczne, Wiersz::gorne}, {true, Rodzaj::faktyczne, Wiersz::dolne}}},
     {false, true, false, false, true, false}},
    {"ActualAndLumpSumMixed",
     {{{true, Rodzaj::faktyczne, Wiersz::dolne}, {true, Rodzaj::procentowe}}},
     {false, false, true, false, false, false}},
};

// Names each case by its text instead of its index, so reordering the table does not rename the
// tests.
INSTANTIATE_TEST_SUITE_P(Cases, PersonNodeCostKinds, ::testing::ValuesIn(kPrzypadkiKosztow),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PersonNodePredicates, The50PercentCostsAboveTheLimitCountTheExactGrosz) {
  ZestawOsob z(rroPodatnika);
  TPIT11* pierwszy = z.Dodaj<TPIT11>(kdPod);
  TPIT11* drugi = z.Dodaj<TPIT11>(kdPod);
  // The costs lie on two forms and in two groups, employment here and author rights below, so the
  // limit must be tested against their sum across the forms.
  pierwszy->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(50000));
  drugi->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(35528));
  z.Licz();
  // 50 000 + 35 528 = 85 528: the limit itself is not above it.
  EXPECT_FALSE(z.Osoba(kdPod)->F_A1113B92());
  // 3 552 801 grosze are 35 528,01 zł, one grosz more than before. Rounding to whole zlotys ahead
  // of the comparison would lose it.
  drugi->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Gr(3552801));
  z.Licz();
  // 85 528,01 > 85 528
  EXPECT_TRUE(z.Osoba(kdPod)->F_A1113B92());
  // The sum is taken per person, so the taxpayer's excess does not show for the spouse.
  EXPECT_FALSE(z.Osoba(kdMal)->F_A1113B92());
}

// ---------------------------------------------------------------------------
// The node's calculations

TEST(PersonNodeCalculation, AManualShareStaysOpenForTheReturnItGoesTo) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPodzialSkladekZUSRazemPITWejsc* zus = osoba->PodzialSkladekZUSRazemPITWejsc;
  TPodzialSkladekZdrowotnychRazemPITWejsc* zdrowotne =
      osoba->PodzialSkladekZdrowotnychRazemPITWejsc;
  z.Licz();
  // Automatic splits: every share is open.
  EXPECT_TRUE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
  // Manual splitting without any return closes the shares: there is no form the amounts could go
  // to.
  zus->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  zdrowotne->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->SetValue(false);
  z.Licz();
  EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
  EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->Enabled());
  EXPECT_FALSE(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L->Enabled());
  // The person files a PIT-36/PIT-37 and a PIT-36L.
  z.PIT(kdPod);
  z.Dodaj<TPIT36L>(kdPod);
  z.Licz();
  // Each share opens for its own return: the PIT-36/PIT-37 and PIT-36L shares are open, and the
  // PIT-28 share stays closed because no such form was added.
  EXPECT_TRUE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
  EXPECT_TRUE(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
  EXPECT_TRUE(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L->Enabled());
  EXPECT_FALSE(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->Enabled());
  // The deduction shares are not this node's to open.
  EXPECT_TRUE(osoba->PodzialOdliczOdDochPrzychRazemPITWejsc
                  ->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28->Enabled());
}

TEST(PersonNodeCalculation, TheSpouseOfAJointReturnFilesIt) {
  ZestawOsob z(rroMalzonkowRazem);
  TPodzialSkladekZUSRazemPITWejsc* zus = z.Osoba(kdMal)->PodzialSkladekZUSRazemPITWejsc;
  zus->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  z.Licz();
  // The manner is joint, but no return exists yet, so the share is closed; the manner alone does
  // not open it.
  EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
  // Added for the taxpayer, it opens the spouse's share too, since a joint return is his as well.
  z.PIT(kdPod);
  z.Licz();
  EXPECT_TRUE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->Enabled());
}

TEST(PersonNodeCalculation, OnlyOneOfficeIsTheJointReturnsAndLoadedBoxesStay) {
  ZestawOsob z(rroMalzonkowRazem);
  TPFLogiczne* podatnika = z.Osoba(kdPod)->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków;
  TPFLogiczne* malzonka = z.Osoba(kdMal)->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków;
  // Both ticked without an edit in progress, as a loader leaves them.
  podatnika->SetValue(true);
  malzonka->SetValue(true);
  // Without this the box set last would count as the user's latest edit and clear the other one.
  z.gs().SetShortLockField(nullptr);
  z.Licz();
  EXPECT_TRUE(podatnika->Value());
  EXPECT_TRUE(malzonka->Value());
  // The box the user has just ticked wins.
  podatnika->SetValue(false);
  z.Licz();
  podatnika->SetValue(true);
  z.Licz();
  EXPECT_TRUE(podatnika->Value());
  // The losing box is emptied, not set to false, and it remains a data field that the user can
  // tick again, as the next step does.
  EXPECT_TRUE(malzonka->Empty());
  EXPECT_FALSE(malzonka->IsResultField());
  // The same rule in the other direction: the spouse's box is now the latest, and the taxpayer's
  // is emptied.
  malzonka->SetValue(true);
  z.Licz();
  EXPECT_TRUE(malzonka->Value());
  EXPECT_TRUE(podatnika->Empty());
}

// A form that holds a person's child relief typed per person.
class TTestUlgaOsoby : public TFormularzKogoData {
  VAXO_NODE_CLASS(TTestUlgaOsoby, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    // The base class makes its children first, so Ulga is added after them.
    TFormularzKogoData::InitializeChilds();
    Ulga = MakeNode<TIndywidualnaKwUlgiNaDzieci>(this, "Ulga");
  }
  TIndywidualnaKwUlgiNaDzieci* Ulga = nullptr;
};

TEST(PersonNodeCalculation, AChildReliefKeepsOnlyWhatTheUserTyped) {
  ZestawOsob z(rroPodatnika);
  TIndywidualnaKwUlgiNaDzieci* ulga = z.Dodaj<TTestUlgaOsoby>(kdPod)->Ulga;
  EXPECT_TRUE(ulga->ZmiennaFormularza());
  // 55 680 grosze, that is 556,80 zł, entered as a user would and therefore kept by the pass.
  ulga->SetValue(Gr(55680));
  z.Licz();
  EXPECT_EQ(ulga->Value(), Gr(55680));
  // A value the program wrote is gone after the next pass.
  z.gs().SetShortLockField(nullptr);
  // Marks the same amount as written by a calculation, so its origin is what changes and not its
  // value. The lock is released above so the field is no longer the current edit, and invalidating
  // the branch below makes the next pass visit it again.
  ulga->SetLastUpdateBy(lubCalculations);
  ulga->InvalidateBranch();
  z.Licz();
  EXPECT_TRUE(ulga->Empty());
}

}  // namespace
}  // namespace calc::test::osoby
