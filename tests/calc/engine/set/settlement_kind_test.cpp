/*
 * Checks how calculating a set aligns its TPITSkala forms with the set's settlement kind: which of
 * the four taxation items is chosen and which are enabled. A test builds a Zestaw with a kind,
 * adds forms, calls Licz and then reads the forms through Chosen and EnabledItems, comparing them
 * with the Expected constants. Several tests then change the kind, a field or the user's
 * protection of a choice and calculate again, because the outcome depends on what the form held
 * before. The last test needs no set and covers the two-item yes/no group on its own.
 */
#include "calc/engine/set/settlement_kind.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/form_set_test_models.h"

namespace calc::test::zestaw {
namespace {

using Enabled = std::array<bool, 4>;

// Masks s_Enabled out of States(), so other state bits cannot disturb the comparison. The array
// index is the item index, the same numbering that Chosen returns.
Enabled EnabledItems(TPITSkala* pit) {
  Enabled result{};
  for (int i = 0; i < 4; ++i)
    result[static_cast<std::size_t>(i)] = (pit->Sposob(i)->States() & s_Enabled) != 0;
  return result;
}

// The chosen item of the manner of taxation; -1 for none.
int Chosen(TPITSkala* pit) {
  // The lowest set index wins, which is enough for a group whose items exclude each other.
  for (int i = 0; i < 4; ++i)
    if (pit->Sposob(i)->RawValue()) return i;
  return -1;
}

// modele is constructed before each test body and destroyed after it, so it exists before the
// first Zestaw and outlives it.
class SettlementKindTest : public ::testing::Test {
 protected:
  TestModele modele;
};

// Ties a kind to the state a form must have after Licz: the index of the chosen item, and one
// enabled flag for each item index.
struct Expected {
  TEnumRodzajRozliczenia rodzaj;
  int chosen;
  Enabled enabled;
};

constexpr Expected kIndywidualne{
    rroPodatnika, soOpodatkowIndywidualne, {true, false, false, false}};
constexpr Expected kSamotnie{rroOsobySamotnieWychowujacejDziecko,
                             soOpodatkowJakoOsSamotnieWychowDzieci,
                             {true, false, false, true}};
// Joint filing leaves two items open, at indexes 1 and 2. The living spouse is just the default
// here, since a choice of the deceased spouse survives a recalculation.
constexpr Expected kRazem{
    rroMalzonkowRazem, soOpodatkowWspolnieZMalzonkiemZyjacym, {false, true, true, false}};
// Expects the same form state as kIndywidualne; only the kind differs, so moving between the two
// must change nothing on the forms.
constexpr Expected kOsobno{
    rroMalzonkowOsobno, soOpodatkowIndywidualne, {true, false, false, false}};

TEST_F(SettlementKindTest, TheMannerOfTaxationOfANewReturnFollowsTheKind) {
  for (const Expected& e : {kIndywidualne, kSamotnie, kRazem, kOsobno}) {
    Zestaw set(e.rodzaj);
    auto* pit = set.Dodaj<TPITSkala>(kdPod);
    set.Licz();
    EXPECT_EQ(Chosen(pit), e.chosen) << int(e.rodzaj);
    // The group's own value must agree with the flags of its items, which Chosen reads one by one.
    EXPECT_EQ(pit->PIT36PIT37_SposOpodatkowania->Value(), e.chosen) << int(e.rodzaj);
    EXPECT_EQ(EnabledItems(pit), e.enabled) << int(e.rodzaj);
    // The calculation is recorded as the writer, so the default does not pass for a choice made by
    // the user.
    EXPECT_EQ(pit->PIT36PIT37_SposOpodatkowania->LastUpdateBy(), lubCalculations);
  }
}

TEST_F(SettlementKindTest, ChangingTheKindRealignsTheMannerOfTaxation) {
  Zestaw set(rroMalzonkowOsobno);
  auto* pit_pod = set.Dodaj<TPITSkala>(kdPod);
  auto* pit_mal = set.Dodaj<TPITSkala>(kdMal);
  set.Licz();
  // kRazem and kIndywidualne come up twice, each time after a different kind, so the result is
  // shown to follow the new kind and not the one before it.
  for (const Expected& e : {kIndywidualne, kRazem, kSamotnie, kOsobno, kRazem, kIndywidualne}) {
    set.Rodzaj(e.rodzaj);
    set.Licz();
    EXPECT_EQ(set->_RodzajRozliczenia(), e.rodzaj);
    // The taxpayer's and the spouse's returns are both aligned, and to the same item, whichever
    // person they belong to.
    for (TPITSkala* pit : {pit_pod, pit_mal}) {
      EXPECT_EQ(Chosen(pit), e.chosen) << int(e.rodzaj) << " " << int(pit->KogoDane());
      EXPECT_EQ(EnabledItems(pit), e.enabled) << int(e.rodzaj) << " " << int(pit->KogoDane());
    }
    // The form list stays as it was.
    EXPECT_EQ(set->Count(), 2);
  }
}

TEST_F(SettlementKindTest, AReturnTaxedWithADeceasedSpouseStaysSoWhenFilingJointly) {
  Zestaw set(rroMalzonkowRazem);
  auto* pit = set.Dodaj<TPITSkala>(kdPod);
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  // Stops the test if the default is not the living spouse; the edit below would then prove
  // nothing.
  ASSERT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZyjacym);
  pit->Sposob(soOpodatkowWspolnieZMalzonkiemZmarlym)->SetValue(true);
  set.Licz();
  // Another edit ends the user's protection of the choice; the set's
  // alignment then runs again and keeps it.
  pit11->Kwota->SetValue(Zlote(10));
  set.Licz();
  // With the protection gone, the choice kept on the next line is due to the alignment accepting
  // it, not to a lock.
  EXPECT_FALSE(pit->PIT36PIT37_SposOpodatkowania->ShortLock());
  EXPECT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZmarlym);
  EXPECT_EQ(EnabledItems(pit), kRazem.enabled);
  // Through another kind and back, the living spouse is chosen again.
  set.Rodzaj(rroPodatnika);
  // Calculating between the two changes aligns the form with rroPodatnika first. That replaces the
  // deceased-spouse choice, so joint filing starts from its default again.
  set.Licz();
  set.Rodzaj(rroMalzonkowRazem);
  set.Licz();
  EXPECT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZyjacym);
}

TEST_F(SettlementKindTest, AFormWhoseChoiceTheUserHasJustMadeIsLeftForThisPass) {
  Zestaw set(rroMalzonkowOsobno);
  auto* pit_pod = set.Dodaj<TPITSkala>(kdPod);
  auto* pit_mal = set.Dodaj<TPITSkala>(kdMal);
  set.Licz();
  // Two edits in one go: the user's choice on the taxpayer's return keeps
  // its protection while the kind changes.
  set.gs().SetAutoClearShortLock(false);
  pit_pod->PIT36PIT37_SposOpodatkowania->SetValue(soOpodatkowJakoOsSamotnieWychowDzieci);
  set.Rodzaj(rroMalzonkowRazem);
  set.Licz();
  // The later change of the kind has not taken the protection from this field, because automatic
  // clearing is off.
  EXPECT_TRUE(pit_pod->PIT36PIT37_SposOpodatkowania->ShortLock());
  EXPECT_EQ(Chosen(pit_pod), soOpodatkowJakoOsSamotnieWychowDzieci);
  // The whole form is skipped, not just its choice: the enabled items are still those of the old
  // kind.
  EXPECT_EQ(EnabledItems(pit_pod), kOsobno.enabled);
  // Protection works per form, so the spouse's return is aligned in the same pass.
  EXPECT_EQ(Chosen(pit_mal), soOpodatkowWspolnieZMalzonkiemZyjacym);
  EXPECT_EQ(EnabledItems(pit_mal), kRazem.enabled);
  // Once the protection ends, the form is aligned too.
  set.gs().SetAutoClearShortLock(true);
  // Passing nullptr leaves no field protected, so the next calculation may align the taxpayer's
  // form as well.
  set.gs().SetShortLockField(nullptr);
  set.Licz();
  EXPECT_EQ(Chosen(pit_pod), soOpodatkowWspolnieZMalzonkiemZyjacym);
  EXPECT_EQ(EnabledItems(pit_pod), kRazem.enabled);
}

TEST_F(SettlementKindTest, WithoutAKindTheMannerOfTaxationIsLeftAlone) {
  Zestaw set(rroUndefined);
  auto* pit = set.Dodaj<TPITSkala>(kdPod);
  set.Licz();
  EXPECT_EQ(Chosen(pit), -1);
  // Without a kind there is nothing to align with, so no item is disabled.
  EXPECT_EQ(EnabledItems(pit), (Enabled{true, true, true, true}));
  pit->Sposob(soOpodatkowJakoOsSamotnieWychowDzieci)->SetValue(true);
  // The protection is released and the branch invalidated before calculating, so the choice has to
  // survive without the user's lock.
  set.gs().SetShortLockField(nullptr);
  set->InvalidateBranch();
  set.Licz();
  EXPECT_EQ(Chosen(pit), soOpodatkowJakoOsSamotnieWychowDzieci);
  EXPECT_EQ(EnabledItems(pit), (Enabled{true, true, true, true}));
  // Emptying a chosen kind leaves the forms as they were.
  set.Rodzaj(rroMalzonkowRazem);
  set.Licz();
  ASSERT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZyjacym);
  // An emptied kind counts as no kind at all: the forms keep the last alignment and do not go back
  // to four enabled items.
  set->RodzajRozliczenia->SetEmpty(true);
  set.Licz();
  EXPECT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZyjacym);
  EXPECT_EQ(EnabledItems(pit), kRazem.enabled);
}

// A TPIT11 goes through a first calculation and a change of kind, and its text and enabled state
// must survive both.
TEST_F(SettlementKindTest, OtherReturnsAreNotTouched) {
  Zestaw set(rroPodatnika);
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->Opis->SetValue("bez zmian");
  set.Licz();
  set.Rodzaj(rroOsobySamotnieWychowujacejDziecko);
  set.Licz();
  EXPECT_EQ(pit11->Opis->Value(), "bez zmian");
  EXPECT_TRUE(pit11->Enabled());
}

TEST_F(SettlementKindTest, DeepEmptyingTheSetKeepsTheKind) {
  Zestaw set(rroMalzonkowRazem);
  auto* pit = set.Dodaj<TPITSkala>(kdPod);
  pit->Przychod->SetValue(Zlote(100));
  set.Licz();
  set->SetDeepEmpty(true);
  set.Licz();
  EXPECT_EQ(set->_RodzajRozliczenia(), rroMalzonkowRazem);
  EXPECT_FALSE(set->RodzajRozliczenia->Empty());
  // Shows that the emptying did reach the forms, so the surviving kind is a real exception and not
  // the result of a call without effect.
  EXPECT_TRUE(pit->Przychod->Empty());
  // The set's calculation chooses the joint item again.
  EXPECT_EQ(Chosen(pit), soOpodatkowWspolnieZMalzonkiemZyjacym);
}

// Value() is the index of the chosen item, not a truth value: Tak gives 0 and Nie gives 1. Setting
// one item clears the other.
TEST(YesNoGroupTest, TakAndNieAreItsTwoExclusiveItems) {
  TOwned<TFormNode> root(MakeNode<TFormNode>(nullptr, "korzeń"));
  auto* pole = MakeNode<TPoleLogiczneTakNie>(root.get(), "Czy");
  ASSERT_EQ(pole->EnumCount(), 2);
  EXPECT_EQ(pole->GetItems(0), pole->Tak);
  EXPECT_EQ(pole->GetItems(1), pole->Nie);
  EXPECT_EQ(pole->Tak->Caption(), "Tak");
  EXPECT_EQ(pole->Nie->Caption(), "Nie");
  EXPECT_EQ(pole->Tak->ClassName(), "TItemTak");
  EXPECT_EQ(pole->Nie->ClassName(), "TItemNie");
  EXPECT_TRUE(pole->Empty());
  pole->Nie->SetValue(true);
  EXPECT_EQ(pole->Value(), 1);
  EXPECT_FALSE(pole->Tak->Value());
  pole->Tak->SetValue(true);
  EXPECT_EQ(pole->Value(), 0);
  EXPECT_FALSE(pole->Nie->Value());
  // A group answered with Tak has the value 0 and is still not empty, so Empty() is what tells a
  // missing answer from a yes.
  EXPECT_FALSE(pole->Empty());
}

}  // namespace
}  // namespace calc::test::zestaw
