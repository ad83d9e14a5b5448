// The cost type of personal activity kept equal on one person's PIT-11
// forms of one kind of activity: a fresh choice goes to the person's other
// forms of that activity (never to the spouse's or to another activity's),
// and without an edit the first choice found for each person is spread.
#include "calc/forms/set/pit11_sync/pit11_cost_sync.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/forms/info_returns/pit11.h"
#include "support/input_form_test_support.h"

namespace calc::test::pit11_sync {
namespace {

// What a cost-type group shows.
enum class Koszty { kBrak, kFaktyczne, kRyczaltowe };

// Faktyczne is read first, so a group with both boxes ticked would report kFaktyczne; kBrak is
// returned only when neither box is ticked.
Koszty Wybor(wspolne_pola::TRodzajKosztFakt20Procent* pGrupa) {
  if (pGrupa->Faktyczne->Value()) return Koszty::kFaktyczne;
  if (pGrupa->Procentowe->Value()) return Koszty::kRyczaltowe;
  return Koszty::kBrak;
}

// Gives gtest a readable value when an EXPECT_EQ on Koszty fails. It has to sit in the enum's own
// namespace to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, Koszty k) {
  return os << (k == Koszty::kBrak ? "brak" : k == Koszty::kFaktyczne ? "faktyczne" : "20%");
}

// The user's choice, as the program makes it: a box ticked outside the
// calculation.
void Wybierz(wspolne_pola::TRodzajKosztFakt20Procent* pGrupa, Koszty pKoszty) {
  // kBrak matches neither condition, so passing it ticks nothing and does not clear an earlier
  // choice.
  if (pKoszty == Koszty::kFaktyczne) pGrupa->Faktyczne->Check();
  if (pKoszty == Koszty::kRyczaltowe) pGrupa->Procentowe->Check();
}

wspolne_pola::TRodzajKosztFakt20Procent* DzialOs(TPIT11* pForm) {
  return pForm->DzialOs->RodzajStosKosztDzialOsKraj;
}

wspolne_pola::TRodzajKosztFakt20Procent* CzynSpol(TPIT11* pForm) {
  return pForm->CzynSpol->RodzajStosKosztCzynnSpolKraj;
}

// Wraps the shared form set with a joint settlement of both spouses, so one test can hold forms of
// kdPod and kdMal side by side. Tests reach through the public zestaw member when they need a form
// without a personal activity item or the set's global settings.
struct Zestaw {
  Zestaw() : zestaw(rroMalzonkowRazem) {}
  // A PIT-11 of the person whose personal activity is of the item chosen.
  template <typename Pick>
  TPIT11* PIT11(TKogoDane pKogo, Pick pAktywnosc) {
    // The form may come back null; the item is then not ticked and the null goes to the caller,
    // which can assert on it.
    TPIT11* form = zestaw.Dodaj<TPIT11>(pKogo);
    if (form != nullptr) pAktywnosc(form->DzialOs->RodzajDzialWykOs)->Check();
    return form;
  }
  void Licz() const { zestaw.Licz(); }

  wejsciowe::Zestaw zestaw;
};

// Pickers for Zestaw::PIT11: each only returns the item's box, and PIT11 does the ticking. Forms
// built with the same picker belong to the same activity.
auto Art8 = [](wspolne_pola::TRodzajDzialWykOs* g) { return g->Art13Pkt8; };
auto Art2 = [](wspolne_pola::TRodzajDzialWykOs* g) { return g->Art13Pkt2; };
auto Art6 = [](wspolne_pola::TRodzajDzialWykOs* g) { return g->Art13Pkt6; };

// The vectors are compared whole, so a missing, added, renamed or reordered rule fails the test.
TEST(PIT11CostSync, TheSetHoldsTheFourRulesInOrder) {
  wejsciowe::Zestaw z(rroPodatnika);
  std::vector<TSynchroContainer*> kontenery;
  for (TFormNode* dziecko : z->Childs())
    if (dziecko->Is<TSynchroContainer>())
      kontenery.push_back(static_cast<TSynchroContainer*>(dziecko));
  // Must be fatal: front() below is undefined on an empty vector.
  ASSERT_EQ(kontenery.size(), 1U);
  std::vector<std::string> klasy;
  for (TFormNode* rule : kontenery.front()->Childs())
    klasy.push_back(std::string(rule->ClassName()));
  EXPECT_EQ(klasy,
            (std::vector<std::string>{
                "TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2",
                "TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4",
                "TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6",
                "TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art8"}));
}

TEST(PIT11CostSync, AFreshChoiceGoesToThePersonsOtherFormsOfTheSameActivityOnly) {
  Zestaw z;
  TPIT11* pierwszy = z.PIT11(kdPod, Art8);
  TPIT11* drugi = z.PIT11(kdPod, Art8);
  TPIT11* trzeci = z.PIT11(kdPod, Art8);
  TPIT11* inna_dzialalnosc = z.PIT11(kdPod, Art2);
  TPIT11* malzonka = z.PIT11(kdMal, Art8);
  ASSERT_NE(malzonka, nullptr);
  // This calculation comes before any choice, and the loop below proves that all five groups start
  // empty. Whatever is ticked later therefore comes from the choice made in the test or from its
  // spreading.
  z.Licz();
  for (TPIT11* form : {pierwszy, drugi, trzeci, inna_dzialalnosc, malzonka})
    ASSERT_EQ(Wybor(DzialOs(form)), Koszty::kBrak);

  // The middle of the three Art8 forms is chosen, so the spread has to reach both a form added
  // before it and one added after it.
  Wybierz(DzialOs(drugi), Koszty::kRyczaltowe);
  z.Licz();
  EXPECT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(drugi)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(trzeci)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(inna_dzialalnosc)), Koszty::kBrak);
  EXPECT_EQ(Wybor(DzialOs(malzonka)), Koszty::kBrak);

  // A later choice on a form that took the first one leads in its turn,
  // the first choice of all (index 0) included.
  Wybierz(DzialOs(trzeci), Koszty::kFaktyczne);
  z.Licz();
  EXPECT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kFaktyczne);
  EXPECT_EQ(Wybor(DzialOs(drugi)), Koszty::kFaktyczne);
  EXPECT_EQ(Wybor(DzialOs(trzeci)), Koszty::kFaktyczne);
  EXPECT_EQ(Wybor(DzialOs(inna_dzialalnosc)), Koszty::kBrak);
  EXPECT_EQ(Wybor(DzialOs(malzonka)), Koszty::kBrak);
}

// The person's forms hold 20%, faktyczne and nothing; the spouse's hold nothing and faktyczne. The
// result is 20% for all three of the person's forms and faktyczne for both of the spouse's.
TEST(PIT11CostSync, WithoutAnEditEachPersonsFirstChoiceIsSpread) {
  Zestaw z;
  // Typed before any calculation, as a loaded return brings them: nothing
  // is the user's latest edit.
  TPIT11* pod1 = z.PIT11(kdPod, Art8);
  TPIT11* pod2 = z.PIT11(kdPod, Art8);
  TPIT11* mal1 = z.PIT11(kdMal, Art8);
  TPIT11* mal2 = z.PIT11(kdMal, Art8);
  // Added after the spouse's forms, so the person's forms do not stand next to each other in the
  // set.
  TPIT11* pod3 = z.PIT11(kdPod, Art8);
  Wybierz(DzialOs(pod1), Koszty::kRyczaltowe);
  Wybierz(DzialOs(pod2), Koszty::kFaktyczne);
  Wybierz(DzialOs(mal2), Koszty::kFaktyczne);
  // The boxes were ticked through Check(), as a user's edit would be. Clearing the short lock
  // field keeps the last one ticked, on mal2, from counting as the latest edit.
  z.zestaw->GlobalSettings().SetShortLockField(nullptr);
  z.Licz();
  // pod1 comes before pod2, so its 20% replaces the conflicting choice there.
  EXPECT_EQ(Wybor(DzialOs(pod1)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(pod2)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(pod3)), Koszty::kRyczaltowe);
  // The first choice found counts, not the first form: mal1 is empty and takes its value from
  // mal2, which comes later.
  EXPECT_EQ(Wybor(DzialOs(mal1)), Koszty::kFaktyczne);
  EXPECT_EQ(Wybor(DzialOs(mal2)), Koszty::kFaktyczne);
}

TEST(PIT11CostSync, AFormSwitchedToTheActivityTakesTheChoiceOfTheOthers) {
  Zestaw z;
  TPIT11* pierwszy = z.PIT11(kdPod, Art8);
  TPIT11* drugi = z.PIT11(kdPod, Art8);
  TPIT11* przelaczany = z.PIT11(kdPod, Art2);
  z.Licz();
  // Each of the two choices gets its own calculation, so each is the fresh one in its turn. The
  // asserts below confirm that the Art2 and Art8 forms hold different choices before the switch;
  // otherwise the final checks would prove nothing.
  Wybierz(DzialOs(przelaczany), Koszty::kFaktyczne);
  z.Licz();
  Wybierz(DzialOs(drugi), Koszty::kRyczaltowe);
  z.Licz();
  ASSERT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kRyczaltowe);
  ASSERT_EQ(Wybor(DzialOs(przelaczany)), Koszty::kFaktyczne);

  // Only the activity is edited here, not the cost type, so the switched form's own faktyczne
  // gives way to the 20% of the group it joins.
  przelaczany->DzialOs->RodzajDzialWykOs->Art13Pkt8->Check();
  z.Licz();
  EXPECT_EQ(Wybor(DzialOs(przelaczany)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(drugi)), Koszty::kRyczaltowe);
}

TEST(PIT11CostSync, AChoiceTheUserLockedStaysWhileTheOthersFollow) {
  Zestaw z;
  TPIT11* pierwszy = z.PIT11(kdPod, Art8);
  TPIT11* drugi = z.PIT11(kdPod, Art8);
  TPIT11* zablokowany = z.PIT11(kdPod, Art8);
  z.Licz();
  Wybierz(DzialOs(zablokowany), Koszty::kFaktyczne);
  // The lock is set on the whole cost-type group, not on the ticked box, and before the
  // calculation that follows the choice.
  DzialOs(zablokowany)->SetCalcLockByUser(true);
  z.Licz();
  // A fresh choice on another form would normally overwrite the rest of the activity; here it
  // reaches pierwszy and leaves the locked group alone.
  Wybierz(DzialOs(drugi), Koszty::kRyczaltowe);
  z.Licz();
  EXPECT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(DzialOs(zablokowany)), Koszty::kFaktyczne);
}

TEST(PIT11CostSync, Art13Pkt6IsSharedBetweenThePersonalAndTheSocialActivityRows) {
  Zestaw z;
  TPIT11* osobista = z.PIT11(kdPod, Art6);
  // Added through the inner set, because the PIT11 helper would tick an item in DzialOs, while
  // this form needs its activity in CzynSpol.
  TPIT11* spoleczna = z.zestaw.Dodaj<TPIT11>(kdPod);
  ASSERT_NE(spoleczna, nullptr);
  spoleczna->CzynSpol->RodzajCzynnSpol->Art13Pkt6->Check();
  // The control: also a CzynSpol row, but of Art13Pkt5, so it must stay empty in both directions.
  TPIT11* pkt5 = z.zestaw.Dodaj<TPIT11>(kdPod);
  ASSERT_NE(pkt5, nullptr);
  pkt5->CzynSpol->RodzajCzynnSpol->Art13Pkt5->Check();
  z.Licz();

  Wybierz(CzynSpol(spoleczna), Koszty::kRyczaltowe);
  z.Licz();
  EXPECT_EQ(Wybor(DzialOs(osobista)), Koszty::kRyczaltowe);
  EXPECT_EQ(Wybor(CzynSpol(pkt5)), Koszty::kBrak);

  // The opposite direction, from DzialOs to CzynSpol, with the other cost type so that a value
  // left from the first round cannot pass.
  Wybierz(DzialOs(osobista), Koszty::kFaktyczne);
  z.Licz();
  EXPECT_EQ(Wybor(CzynSpol(spoleczna)), Koszty::kFaktyczne);
  EXPECT_EQ(Wybor(CzynSpol(pkt5)), Koszty::kBrak);
}

TEST(PIT11CostSync, ATargetThatHasTheChoiceAlreadyIsNotWritten) {
  Zestaw z;
  TPIT11* pierwszy = z.PIT11(kdPod, Art8);
  TPIT11* drugi = z.PIT11(kdPod, Art8);
  z.Licz();
  Wybierz(DzialOs(pierwszy), Koszty::kRyczaltowe);
  z.Licz();
  // Repeats the 20% that the first spread already gave both forms. The value alone could not show
  // whether pierwszy was written again, so the test also looks at who updated it last.
  Wybierz(DzialOs(drugi), Koszty::kRyczaltowe);
  z.Licz();
  // The first form keeps the user's own choice, not a calculated one.
  EXPECT_EQ(DzialOs(pierwszy)->LastUpdateBy(), lubExternal);
  EXPECT_EQ(Wybor(DzialOs(pierwszy)), Koszty::kRyczaltowe);
}

}  // namespace
}  // namespace calc::test::pit11_sync
