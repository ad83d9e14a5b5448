/*
 * Exercises a set of tax forms from construction through adding, calculating and querying. The
 * settlement kind drives much of it: it decides which forms AddForm accepts, which person's return
 * a query finds and, after Licz(), which forms are enabled. Adding a form or changing a message
 * switch takes effect on the set at once, while the enabled state follows only at the next
 * calculation. Two things live outside a single set, the library's registry of form kinds and the
 * application type, so tests that alter them put them back.
 */
#include "calc/forms/set/form_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/application_type.h"
#include "calc/engine/set/pit_global_settings.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/tax_limits.h"
#include "shared/exception.h"
#include "support/form_set_test_models.h"

namespace calc::test::zestaw {
namespace {

// GoogleTest builds a new fixture for each test, and sets declared in a test body are destroyed
// before it. The models therefore stay in place for as long as such a set exists.
class FormSetTest : public ::testing::Test {
 protected:
  TestModele modele;
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(FormSetTest, ANewSetIsTheRootWithItsKindAndPitSettings) {
  struct Case {
    TEnumRodzajRozliczenia rodzaj;
    // Only the sign is read below: a negative value expects an empty kind node, which is the case
    // for rroUndefined.
    int chosen;  // -1: none
  };
  for (const Case c :
       {Case{rroPodatnika, 0}, Case{rroOsobySamotnieWychowujacejDziecko, 1},
        Case{rroMalzonkowRazem, 2}, Case{rroMalzonkowOsobno, 3}, Case{rroUndefined, -1}}) {
    Zestaw set(c.rodzaj);
    EXPECT_EQ(set->Parent(), nullptr);
    EXPECT_EQ(set->NodeKind(), TNodeKind::nkZestawFormularzy);
    EXPECT_EQ(set->ClassName(), "TZestawFormularzy");
    EXPECT_TRUE(set->HasRegisterChanges());
    // Checks the run-time type behind the base reference that gs() returns: the set must carry the
    // PIT settings and not the plain engine ones.
    EXPECT_NE(dynamic_cast<TPITGlobalSettings*>(&set.gs()), nullptr);
    EXPECT_TRUE(set->CalcEnabled());
    EXPECT_EQ(set->RodzajRozliczeniaPoczatkowy(), c.rodzaj);
    // Right after construction the initial kind and the current one agree. The current one is read
    // from the chosen item, so it moves when the user picks another.
    EXPECT_EQ(set->_RodzajRozliczenia(), c.rodzaj);
    EXPECT_TRUE(set->_IsRodzajRozliczenia(c.rodzaj));
    EXPECT_EQ(set->RodzajRozliczenia->Empty(), c.chosen < 0);
    EXPECT_EQ(set->RodzajRozliczenia->Caption(), "Rodzaj rozliczenia");
    EXPECT_EQ(set->RodzajRozliczenia->Parent(), set.set.get());
    // The kind the set was made with holds no lock of a user edit.
    EXPECT_FALSE(set->RodzajRozliczenia->ShortLock());
    // The count belongs to the whole settings object, so a lock left by any node during
    // construction would show here, not only one on the kind node.
    EXPECT_EQ(set.gs().ShortLockFieldCount(), 0);
    EXPECT_EQ(set->OPP_DefaultKRS->Parent(), set.set.get());
    EXPECT_EQ(set->OPP_DefaultName->Parent(), set.set.get());
    // Count() covers forms only. The set already has child nodes of its own at this point, which
    // ChildCount() would include.
    EXPECT_EQ(set->Count(), 0);
    // Switches start as a new return has them.
    EXPECT_FALSE(set->AsystentAktywny());
    EXPECT_FALSE(set->BuforDanychIdentyfikacyjnychAktywny());
    // The one switch in this group that starts on; a test that needs a visible change must
    // therefore write false first.
    EXPECT_TRUE(set->KomunikatyDanychIdentyfikacyjnychAktywne());
    EXPECT_FALSE(set->KomunikatyNaZakladcePodsumowaniaAktywne());
    EXPECT_FALSE(set->Mirror());
    EXPECT_FALSE(set->DodananoFormularz());
    // The set is not one person's.
    EXPECT_EQ(set->GetKogoDane(), kdUndef);
  }
}

TEST_F(FormSetTest, EveryNodeOfASetFindsThatSetsQueriesAndNoOtherSets) {
  // Sets made and let go of one after another, and two alive at once: each
  // node asks its own set, whatever set was made before or lives beside it.
  for (int i = 0; i < 3; ++i) {
    // Both sets are destroyed at the end of each pass, so the next pass may receive the same
    // addresses. A lookup that remembered an earlier set by address would give itself away here.
    Zestaw pierwszy(rroPodatnika);
    Zestaw drugi(rroMalzonkowRazem);
    for (Zestaw* z : {&pierwszy, &drugi}) {
      TZestawFormularzy* set = z->set.get();
      // An item of the kind node rather than the kind node itself, so the lookup is also tried
      // from deeper in the tree.
      TFormNode* wezel = set->RodzajRozliczenia->RozliczenieMalzonkowRazem;
      // The cast matters: with several base classes, a base pointer can hold another address than
      // the set pointer, so the expected value has to be converted in the same way.
      EXPECT_EQ(FormSetOf(wezel), static_cast<TFormSetQueries*>(set));
      EXPECT_EQ(FormSetOf(set->RodzajRozliczenia), static_cast<TFormSetQueries*>(set));
      EXPECT_EQ(ZapytaniaZestawu(wezel), static_cast<TZapytaniaZestawu*>(set));
      EXPECT_EQ(ZapytaniaZestawu(set), static_cast<TZapytaniaZestawu*>(set));
      EXPECT_EQ(OsobaZestawu(wezel, kdPod), set->Osoba(kdPod));
    }
    EXPECT_EQ(FormSetOf(pierwszy->RodzajRozliczenia)->_RodzajRozliczenia(), rroPodatnika);
    EXPECT_EQ(FormSetOf(drugi->RodzajRozliczenia)->_RodzajRozliczenia(), rroMalzonkowRazem);
  }
  // A null node is a permitted argument and yields a null set, so callers may pass on a node they
  // failed to find.
  EXPECT_EQ(FormSetOf(nullptr), nullptr);
  EXPECT_EQ(ZapytaniaZestawu(nullptr), nullptr);
}

TEST_F(FormSetTest, TheKindItemsAreCreatedInOrderWithTheirNamesAsCaptions) {
  Zestaw set(rroPodatnika);
  TCustomRodzajRozliczenia& rodzaj = *set->RodzajRozliczenia;
  // Stops the test on a wrong count, because the loop below indexes items 0 to 3 and four names.
  ASSERT_EQ(rodzaj.EnumCount(), 4);
  EXPECT_EQ(rodzaj.GetItems(0), rodzaj.RozliczeniePodatnika);
  EXPECT_EQ(rodzaj.GetItems(1), rodzaj.RozliczenieOsobySamotnieWychowujacejDziecko);
  EXPECT_EQ(rodzaj.GetItems(2), rodzaj.RozliczenieMalzonkowRazem);
  EXPECT_EQ(rodzaj.GetItems(3), rodzaj.RozliczenieMalzonkowOsobno);
  const std::vector<std::string> names = {
      "RozliczeniePodatnika", "RozliczenieOsobySamotnieWychowujacejDziecko",
      "RozliczenieMalzonkowRazem", "RozliczenieMalzonkowOsobno"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rodzaj.GetItems(i)->Caption(), names[static_cast<std::size_t>(i)]);
    // Class name and caption differ by the leading letter only: the caption RozliczeniePodatnika
    // belongs to the class TRozliczeniePodatnika.
    EXPECT_EQ(rodzaj.GetItems(i)->ClassName(), "T" + names[static_cast<std::size_t>(i)]);
  }
  // The node reports the name without "Custom", yet it must still pass the type test for the
  // custom class it is accessed through.
  EXPECT_EQ(rodzaj.ClassName(), "TRodzajRozliczenia");
  EXPECT_TRUE(rodzaj.Is<TCustomRodzajRozliczenia>());
}

TEST_F(FormSetTest, ChoosingAnotherKindItemChangesTheKindTheSetReads) {
  Zestaw set(rroPodatnika);
  // The items exclude one another: setting this one clears RozliczeniePodatnika, which was chosen
  // at construction, without a separate write and without Licz().
  set->RodzajRozliczenia->RozliczenieMalzonkowOsobno->SetValue(true);
  EXPECT_EQ(set->_RodzajRozliczenia(), rroMalzonkowOsobno);
  EXPECT_FALSE(set->RodzajRozliczenia->RozliczeniePodatnika->Value());
  // Emptying the node leaves no item chosen, and the set then reads rroUndefined instead of
  // falling back to the kind it was made with.
  set->RodzajRozliczenia->SetEmpty(true);
  EXPECT_EQ(set->_RodzajRozliczenia(), rroUndefined);
}

TEST_F(FormSetTest, TheSetsGlobalSettingsAnswerLimitsFromTheTable) {
  Zestaw set(rroPodatnika);
  TGlobalSettings& gs = set.gs();
  // The limit depends on the year as well as the identifier: 2018 gives 100000, while 2017 has no
  // amount and gives kBrakLimitu, shown as "<BRAK LIMITU>" in the text form.
  EXPECT_EQ(gs.LimitPodatkowy(lpLimitRocznyNajemRyczalt, 2018), 100000.0L);
  EXPECT_EQ(gs.LimitPodatkowyAsText(lpLimitRocznyNajemRyczalt, 2018), "100000");
  EXPECT_EQ(gs.LimitPodatkowy(lpLimitRocznyNajemRyczalt, 2017), kBrakLimitu);
  EXPECT_EQ(gs.LimitPodatkowyAsText(lpLimitRocznyNajemRyczalt, 2017), "<BRAK LIMITU>");
  EXPECT_EQ(gs.LimitPodatkowy(lpLimitRocznyKUPSPJedenStosunekBezDojazdu, 2018),
            WartoscLimituPodatkowego(lpLimitRocznyKUPSPJedenStosunekBezDojazdu, 2018));
  // The engine's own settings know no table at all.
  TGlobalSettings plain(nullptr);
  // The table comes with the set's settings class, so the same query that gave 100000 above finds
  // no limit here.
  EXPECT_EQ(plain.LimitPodatkowy(lpLimitRocznyNajemRyczalt, 2018), kBrakLimitu);
  // An identifier the table does not know is refused, also one that only
  // shares its low byte with a known one.
  for (const int id : {0, -1, 256 + lpLimitRocznyNajemRyczalt}) {
    // An unknown identifier raises an exception, whereas a known limit without an amount for the
    // year returns kBrakLimitu. Callers can thus tell a wrong identifier from a missing limit.
    // Adding 256 to a valid identifier keeps its low byte, so a check made after narrowing to
    // eight bits would let it through.
    try {
      gs.LimitPodatkowy(id, 2018);
      ADD_FAILURE() << id;
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), "Nierozpoznany rodzaj limitu") << id;
    }
    // The text variant must refuse the same identifiers and not turn them into the "no limit"
    // text.
    EXPECT_THROW(gs.LimitPodatkowyAsText(id, 2018), vaxo::Exception) << id;
  }
}

// ---------------------------------------------------------------------------
// Adding forms

struct AddCase {
  const char* name;
  TEnumRodzajRozliczenia rodzaj;
  // Forms put into the set first, in this order. Each must itself be accepted under the row's
  // kind, or the test stops before the add it is about.
  std::vector<std::pair<std::string_view, TKogoDane>> before;
  std::string_view klasa;
  TKogoDane kogo;
  // In the rows below 1 means no person was given, 2 that the settlement kind forbids the form, 3
  // that such a form is already there, and 4 that no model is registered for it.
  int error;  // 0: added
  const char* message;
};

class FormSetAddTest : public FormSetTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(FormSetAddTest, AddFormAcceptsOrRefusesByKindAndContents) {
  const AddCase& c = GetParam();
  Zestaw set(c.rodzaj);
  // A refused preparation would make the final result meaningless, so it ends the test and names
  // the class.
  for (const auto& [klasa, kogo] : c.before) ASSERT_NE(set->AddForm(klasa, kogo), nullptr) << klasa;
  const int count = set->Count();
  TCustomFormularzKogoData* form = set->AddForm(c.klasa, c.kogo);
  EXPECT_EQ(set->LastError(), c.error);
  EXPECT_EQ(set->LastErrorMessage(), c.message);
  // A refusal must leave no trace: neither the forms nor the other children of the set may grow.
  // With one form added beforehand, Count() stays at 1 and ChildCount() at 24 + 1 = 25.
  if (c.error != 0) {
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(set->Count(), count);
    // The two cross-form generators, the kind, who files, the IKZE and
    // internet totals, the spouses' shared child relief and their individual
    // amounts of it, the two OPP texts, the persons, the spouses' health
    // split, the eleven nodes of the address synchronisation, the PIT-11
    // cost-type rules and the forms.
    EXPECT_EQ(set->ChildCount(), 24 + count);
    return;
  }
  // The checks below dereference the form, so the test has to stop here when it is null.
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ClassName(), c.klasa);
  EXPECT_EQ(form->KogoDane(), c.kogo);
  EXPECT_EQ(set->Count(), count + 1);
  // New forms go to the end: the count taken before the add is the index of the new form. Queries
  // that return the first match rely on this order.
  EXPECT_EQ(set->GetItem(count), form);
  EXPECT_EQ(form->Parent(), set.set.get());
  // A new form starts out as needing calculation, so its values are not settled until the set has
  // been calculated.
  EXPECT_TRUE(form->ToCalculate());
  EXPECT_TRUE(set->DodananoFormularz());
}

const char* const kMalzonka = kNiedozwoloneFormularzeMalzonka;
const char* const kJeden = kJedenFormularzTegoTypu;
// Expected where the spouse would get a second scale return although the kind is joint or not
// chosen. Only with separate filing may each spouse have one.
const char* const kJakoMalzonek = kJedenFormularzPodatnikJakoMalzonek;
// Shares error code 2 with kMalzonka. The code alone does not tell the two refusals apart, so each
// row compares the message as well.
const char* const kRodzaj = "Niedozwolone przy danym rodzaju rozliczenia";

// Some rows fix the order of the checks. TPIT38 has no model, yet without a person it gives error
// 1 and for the spouse in an individual return error 2; error 4 appears only once those rules are
// passed. Others fix the duplicate rule: TPIT11, TPIT40A11A and TPITCFC may repeat for one person,
// while a second TPIT28 gives error 3 unless it is the other spouse's. The lambda turns each row's
// name into a test name, so names must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormSetAddTest,
    ::testing::Values(
        AddCase{"NoPerson",
                rroPodatnika,
                {},
                "TPIT11",
                kdUndef,
                1,
                "Informacja o przeznaczeniu formularza wymagana!"},
        AddCase{"NoPersonBeforeUnknownKind",
                rroMalzonkowRazem,
                {},
                "TPIT38",
                kdUndef,
                1,
                "Informacja o przeznaczeniu formularza wymagana!"},
        AddCase{"SpouseInIndividual", rroPodatnika, {}, "TPIT11", kdMal, 2, kMalzonka},
        AddCase{"SpouseOfSingleParent",
                rroOsobySamotnieWychowujacejDziecko,
                {},
                "TPIT28",
                kdMal,
                2,
                kMalzonka},
        AddCase{"SpouseJointly", rroMalzonkowRazem, {}, "TPIT11", kdMal, 0, ""},
        AddCase{"SpouseWithoutKind", rroUndefined, {}, "TPIT11", kdMal, 0, ""},
        AddCase{"SecondPIT11", rroPodatnika, {{"TPIT11", kdPod}}, "TPIT11", kdPod, 0, ""},
        AddCase{
            "SecondPIT40A11A", rroPodatnika, {{"TPIT40A11A", kdPod}}, "TPIT40A11A", kdPod, 0, ""},
        AddCase{"SecondPITCFC", rroPodatnika, {{"TPITCFC", kdPod}}, "TPITCFC", kdPod, 0, ""},
        AddCase{"SecondPIT28", rroPodatnika, {{"TPIT28", kdPod}}, "TPIT28", kdPod, 3, kJeden},
        AddCase{"SecondPITOP", rroPodatnika, {{"TPITOP", kdPod}}, "TPITOP", kdPod, 3, kJeden},
        AddCase{
            "PIT28OfEachSpouse", rroMalzonkowOsobno, {{"TPIT28", kdPod}}, "TPIT28", kdMal, 0, ""},
        AddCase{"PITSkalaOfEachSpouseSeparately",
                rroMalzonkowOsobno,
                {{"TPITSkala", kdPod}},
                "TPITSkala",
                kdMal,
                0,
                ""},
        AddCase{"SecondPITSkalaOfThePerson",
                rroMalzonkowOsobno,
                {{"TPITSkala", kdPod}},
                "TPITSkala",
                kdPod,
                3,
                kJeden},
        AddCase{"SecondPITSkalaIndividual",
                rroPodatnika,
                {{"TPITSkala", kdPod}},
                "TPITSkala",
                kdPod,
                3,
                kJeden},
        AddCase{"SpousePITSkalaJointly",
                rroMalzonkowRazem,
                {{"TPITSkala", kdPod}},
                "TPITSkala",
                kdMal,
                3,
                kJakoMalzonek},
        AddCase{"SpousePITSkalaWithoutKind",
                rroUndefined,
                {{"TPITSkala", kdPod}},
                "TPITSkala",
                kdMal,
                3,
                kJakoMalzonek},
        AddCase{"PIT36LJointly", rroMalzonkowRazem, {}, "TPIT36L", kdPod, 2, kRodzaj},
        AddCase{"PIT16AOfSingleParent",
                rroOsobySamotnieWychowujacejDziecko,
                {},
                "TPIT16A",
                kdPod,
                2,
                kRodzaj},
        AddCase{"PIT19AJointly", rroMalzonkowRazem, {}, "TPIT19A", kdMal, 2, kRodzaj},
        AddCase{"PIT19ASeparately", rroMalzonkowOsobno, {}, "TPIT19A", kdMal, 0, ""},
        AddCase{"PIT36LIndividual", rroPodatnika, {}, "TPIT36L", kdPod, 0, ""},
        AddCase{"KindWithoutModel",
                rroPodatnika,
                {},
                "TPIT38",
                kdPod,
                4,
                "Ten rodzaj formularza (TPIT38) nie jest dostępny w tej wersji programu"},
        AddCase{"SpouseFormOfAKindWithoutModel", rroPodatnika, {}, "TPIT38", kdMal, 2, kMalzonka}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(FormSetTest, ARefusalIsClearedByTheNextSuccessfulAdd) {
  Zestaw set(rroPodatnika);
  // The class is registered, so the refusal comes from the person: an individual return takes no
  // form of a spouse.
  EXPECT_EQ(set->AddForm("TPIT11", kdMal), nullptr);
  EXPECT_EQ(set->LastError(), 2);
  EXPECT_NE(set->AddForm("TPIT11", kdPod), nullptr);
  // The last error describes the latest call only. It has to be read right after a refused add,
  // since the next accepted one resets both code and message.
  EXPECT_EQ(set->LastError(), 0);
  EXPECT_EQ(set->LastErrorMessage(), "");
}

TEST_F(FormSetTest, AFormClassCanBeAddedWithoutTheRegistryUnderTheSameRules) {
  Zestaw set(rroPodatnika);
  // This overload takes the class object itself, so no name is looked up in the registry; the
  // rules on kind and contents still apply.
  auto* first = set->AddForm(FormularzKogoDataClass<TPIT28>(), kdPod);
  ASSERT_NE(first, nullptr);
  // The engine's class is a PIT-28 for the rules, like the registered one.
  EXPECT_EQ(set->AddForm(FormularzKogoDataClass<TTestPIT28>(), kdPod), nullptr);
  // Two different C++ classes count as the same form here. The duplicate rule thus cannot be
  // compared by exact class alone.
  EXPECT_EQ(set->LastError(), 3);
  EXPECT_EQ(set->AddForm(FormularzKogoDataClass<TPIT36L>(), kdMal), nullptr);
  // The spouse rule is checked on this path as well, with the same code as when adding by name.
  EXPECT_EQ(set->LastError(), 2);
}

TEST_F(FormSetTest, AKindIsAcceptedOnlyWhileItsModelIsRegistered) {
  // With separate filing either person may have the form, so only the registration decides the
  // results below.
  Zestaw set(rroMalzonkowOsobno);
  EXPECT_EQ(set->AddForm("TPIT38", kdPod), nullptr);
  EXPECT_EQ(set->LastError(), 4);
  {
    // Registers the class for the enclosing block only; leaving the block withdraws it again.
    TRejestracjaRodzajuFormularza rejestracja(FormularzKogoDataClass<TPIT38>());
    EXPECT_NE(set->AddForm("TPIT38", kdPod), nullptr);
    EXPECT_EQ(set->LastError(), 0);
  }
  // Asks for the spouse's form because the taxpayer already has one, which could be refused as a
  // duplicate with error 3 instead of the expected 4.
  EXPECT_EQ(set->AddForm("TPIT38", kdMal), nullptr);
  EXPECT_EQ(set->LastError(), 4);
  // The form added inside the block stays in the set after its kind is withdrawn: registration
  // matters when adding, not for keeping.
  EXPECT_EQ(set->Count(), 1);
}

TEST_F(FormSetTest, AModelFailingWhileBuiltLeavesNoFormBehind) {
  Zestaw set(rroPodatnika);
  set->AddForm("TPIT11", kdPod);
  // Counts all children and not just forms, so that a half-built form still attached to the set
  // would be noticed.
  const int children = set->ChildCount();
  try {
    set->AddForm("TPIT39", kdPod);
    // Reached only if nothing was thrown; FAIL() then leaves the test at once.
    FAIL() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Błąd modelu");
  }
  // The exception passes through AddForm to the caller, and by then the unfinished form must
  // already be detached from the set.
  EXPECT_EQ(set->ChildCount(), children);
  EXPECT_EQ(set->Count(), 1);
  // The set still works and saves only what it holds.
  EXPECT_NE(set->AddForm("TPIT28", kdPod), nullptr);
  EXPECT_EQ(set->Count(), 2);
}

// ---------------------------------------------------------------------------
// The registry

TEST(FormKindRegistryTest, ALaterRegistrationShadowsAnEarlierOneUntilItIsWithdrawn) {
  // A registry of its own, empty at the start and independent of the library's shared one, so
  // nothing has to be restored afterwards.
  TRejestrRodzajowFormularzy rejestr;
  EXPECT_EQ(rejestr.Znajdz("TPIT11"), nullptr);
  const TFormularzKogoDataClass& pierwsza = FormularzKogoDataClass<TPIT11>();
  // Registered under the name its class reports, TPIT28, and not under the C++ type name. That
  // lets it compete with the real TPIT28 further down.
  const TFormularzKogoDataClass& druga = FormularzKogoDataClass<TTestPIT28>();
  rejestr.Rejestruj(pierwsza);
  rejestr.Rejestruj(druga);
  // Compares addresses: the registry hands back the very class object it was given, so that object
  // has to outlive its registration.
  EXPECT_EQ(rejestr.Znajdz("TPIT11"), &pierwsza);
  EXPECT_EQ(rejestr.Znajdz("TPIT28"), &druga);
  EXPECT_EQ(rejestr.Nazwy(), (std::vector<std::string>{"TPIT11", "TPIT28"}));

  const TFormularzKogoDataClass& zastepcza = FormularzKogoDataClass<TPIT28>();
  // The earlier entry is hidden, not replaced. Lookups now give zastepcza, and withdrawing it
  // brings druga back without a new registration.
  rejestr.Rejestruj(zastepcza);
  EXPECT_EQ(rejestr.Znajdz("TPIT28"), &zastepcza);
  rejestr.Wycofaj(zastepcza);
  EXPECT_EQ(rejestr.Znajdz("TPIT28"), &druga);
  // Withdrawal goes by the class object, not by the name; otherwise this second call would remove
  // druga, which is registered under the same name.
  rejestr.Wycofaj(zastepcza);  // no longer registered: nothing happens
  EXPECT_EQ(rejestr.Znajdz("TPIT28"), &druga);
  // With the last entry for the name gone, the lookup gives null and the name leaves the list too.
  rejestr.Wycofaj(druga);
  EXPECT_EQ(rejestr.Znajdz("TPIT28"), nullptr);
  EXPECT_EQ(rejestr.Nazwy(), (std::vector<std::string>{"TPIT11"}));
}

TEST(FormKindRegistryTest, TheLibrarysRegistryTakesScopedRegistrations) {
  TRejestrRodzajowFormularzy& rejestr = TRejestrRodzajowFormularzy::Biblioteki();
  // The shared registry may already hold something under this name, so the test compares with what
  // was there before instead of expecting null.
  const TFormularzKogoDataClass* before = rejestr.Znajdz("TPITOP");
  {
    TRejestracjaRodzajuFormularza rejestracja(FormularzKogoDataClass<TPITOP>());
    EXPECT_EQ(rejestr.Znajdz("TPITOP"), &FormularzKogoDataClass<TPITOP>());
  }
  // Checked after the block has ended and its registration has been withdrawn.
  EXPECT_EQ(rejestr.Znajdz("TPITOP"), before);
  // The information returns and the complete returns are kinds of the set.
  for (const char* kind : {"TPIT11", "TPIT8C", "TPIT40A11A", "TPITR", "TPIT28"}) {
    // This test uses no fixture, so the kinds must be found without the test models.
    const TFormularzKogoDataClass* klasa = rejestr.Znajdz(kind);
    ASSERT_NE(klasa, nullptr) << kind;
    EXPECT_EQ(klasa->ClassName(), kind);
  }
}

// ---------------------------------------------------------------------------
// Queries

TEST_F(FormSetTest, FormQueriesTakeTheFirstMatchInTheOrderOfAdding) {
  Zestaw set(rroMalzonkowOsobno);
  // The spouse's form comes first on purpose for the checks below: a query that ignored the person
  // would return it even when asked for the taxpayer's.
  auto* pit11_mal = set.Dodaj<TPIT11>(kdMal);
  auto* pit11_pod = set.Dodaj<TPIT11>(kdPod);
  auto* pit11_pod2 = set.Dodaj<TPIT11>(kdPod);
  auto* pit28_mal = set.Dodaj<TTestPIT28>(kdMal);
  ASSERT_NE(pit11_pod2, nullptr);
  ASSERT_NE(pit28_mal, nullptr);

  // For GetForm, kdUndef means any person, so the first form of the class wins. FormularzOsoby
  // treats it as nobody and returns null further down.
  EXPECT_EQ(set->GetForm(TPIT11::StaticClass(), kdUndef), pit11_mal);
  EXPECT_EQ(set->GetForm(TPIT11::StaticClass(), kdPod), pit11_pod);
  EXPECT_EQ(set->GetForm("TPIT11", kdPod), pit11_pod);
  // Asking for the base class matches forms of derived classes too, which gives the person's first
  // form of whatever kind.
  EXPECT_EQ(set->GetForm(TFormularzKogoData::StaticClass(), kdMal), pit11_mal);
  EXPECT_EQ(set->GetForm(TPIT36L::StaticClass(), kdUndef), nullptr);
  EXPECT_EQ(set->FormularzOsoby(TPIT11::StaticClass(), kdMal), pit11_mal);
  EXPECT_EQ(set->FormularzOsoby("TPIT11", kdPod), pit11_pod);
  EXPECT_EQ(set->FormularzOsoby("TPIT11", kdUndef), nullptr);
  EXPECT_EQ(set->GetPIT28(kdMal), pit28_mal);
  EXPECT_EQ(set->GetPIT28(kdPod), nullptr);
  EXPECT_EQ(TZestawFormularzy::Malzonek(kdPod), kdMal);
  EXPECT_EQ(TZestawFormularzy::Malzonek(kdMal), kdPod);
  // Not a strict swap: kdPod gives kdMal, and both kdMal and kdUndef give kdPod. Callers should
  // rule out kdUndef beforehand if it has to stay undefined.
  EXPECT_EQ(TZestawFormularzy::Malzonek(kdUndef), kdPod);
}

TEST_F(FormSetTest, ThePersonsPitSkalaDependsOnJointFiling) {
  {
    Zestaw set(rroMalzonkowRazem);
    auto* pit = set.Dodaj<TPITSkala>(kdPod);
    set.Licz();
    // This query looks at whose return it is, so the spouse gets null even on a joint return. The
    // next one looks at whose data the return shows and finds the same return for both.
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod), pit);
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikJestPodatnikiem(kdMal), nullptr);
    // Filing jointly, the spouse shows the data on the taxpayer's return.
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikWykazujeSwojeDane(kdMal), pit);
    EXPECT_FALSE(set->IstniejaDwaFormularzePITSkala());
    // The joint return holds the spouse's data, living or deceased.
    EXPECT_EQ(set->FormularzZDanymiOsoby(kdMal), pit);
    // Changes the way of taxation on the same return; the spouse's data must still be found on it
    // without another Licz().
    pit->Sposob(soOpodatkowWspolnieZMalzonkiemZmarlym)->SetValue(true);
    EXPECT_EQ(set->FormularzZDanymiOsoby(kdMal), pit);
  }
  {
    Zestaw set(rroMalzonkowOsobno);
    auto* pit11 = set.Dodaj<TPIT11>(kdMal);
    auto* pit_pod = set.Dodaj<TPITSkala>(kdPod);
    set.Licz();
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikWykazujeSwojeDane(kdMal), nullptr);
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikWykazujeSwojeDane(kdPod), pit_pod);
    // Without a scale return of the spouse the query falls back to another form of that person,
    // here the PIT-11.
    EXPECT_EQ(set->FormularzZDanymiOsoby(kdMal), pit11);
    auto* pit_mal = set.Dodaj<TPITSkala>(kdMal);
    EXPECT_EQ(set->PITSkalaWKtorymPodatnikWykazujeSwojeDane(kdMal), pit_mal);
    // The counterpart of the joint case: two scale returns need separate filing and one return for
    // each spouse.
    EXPECT_TRUE(set->IstniejaDwaFormularzePITSkala());
  }
  {
    Zestaw set(rroPodatnika);
    set.Dodaj<TPITSkala>(kdPod);
    set.Licz();
    // An individual return taxed individually holds no data of a spouse.
    EXPECT_EQ(set->FormularzZDanymiOsoby(kdMal), nullptr);
  }
}

TEST_F(FormSetTest, AnnexQueriesLookBelowTheReturns) {
  Zestaw set(rroMalzonkowOsobno);
  // The order of adding matters below: PIT-11, the taxpayer's return, the spouse's return, then
  // the PIT-28. The annexes are attached in a different order to show which of the two orders
  // counts.
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  auto* pit_pod = set.Dodaj<TPITSkala>(kdPod);
  auto* pit_mal = set.Dodaj<TPITSkala>(kdMal);
  auto* pit28 = set.Dodaj<TTestPIT28>(kdPod);
  ASSERT_NE(pit11, nullptr);
  EXPECT_FALSE(set->PITDExist());
  EXPECT_FALSE(set->PIT2KExist());
  EXPECT_EQ(set->PierwszyZalacznikPITD(), nullptr);
  // With no PIT/O at all both answers are false: they ask for exactly one person having it, not
  // for at most one.
  EXPECT_FALSE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
  EXPECT_FALSE(set->ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow());

  // Attached first but to the last form, so it must lose to the annex added next to the spouse's
  // return.
  auto* pitd_28 = pit28->Zalaczniki->Dodaj<TPITD>();
  auto* pitd_mal = pit_mal->Zalaczniki->Dodaj<TPITD>();
  ASSERT_NE(pitd_mal, nullptr);
  // Set order decides: the spouse's return comes before the PIT-28.
  EXPECT_EQ(set->PierwszyZalacznikPITD(), pitd_mal);
  EXPECT_TRUE(set->PITDExist());
  // The PIT/D is the only annex of this return, so it has index 0. Once it is gone, the search
  // moves on to the PIT-28.
  pit_mal->Zalaczniki->RemoveItem(0);
  EXPECT_EQ(set->PierwszyZalacznikPITD(), pitd_28);
  pit28->Zalaczniki->Dodaj<TPIT2K>();
  EXPECT_TRUE(set->PIT2KExist());

  // Only the spouse's scale return now has a PIT/O, so both answers turn true; a PIT/O on the
  // taxpayer's return makes them false again.
  pit_mal->Zalaczniki->Dodaj<TPITO>();
  EXPECT_TRUE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
  EXPECT_TRUE(set->ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow());
  pit_pod->Zalaczniki->Dodaj<TPITO>();
  EXPECT_FALSE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
  EXPECT_FALSE(set->ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow());
  // Index 0 is the PIT/O this time, since the PIT/D was removed earlier. The taxpayer is now the
  // one person left with a PIT/O.
  pit_mal->Zalaczniki->RemoveItem(0);
  EXPECT_TRUE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
  EXPECT_TRUE(set->ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow());
  // A PIT/O of a PIT-28 makes the second answer false.
  pit28->Zalaczniki->Dodaj<TPITO>();
  // The first query looks at scale returns only and is not affected by the PIT-28.
  EXPECT_TRUE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
  EXPECT_FALSE(set->ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow());
}

// ---------------------------------------------------------------------------
// Enabling forms by settlement kind

TEST_F(FormSetTest, TheSetsCalculationEnablesFormsBySettlementKind) {
  Zestaw set(rroMalzonkowOsobno);
  auto* pit11_pod = set.Dodaj<TPIT11>(kdPod);
  auto* pit11_mal = set.Dodaj<TPIT11>(kdMal);
  auto* pit36l_pod = set.Dodaj<TPIT36L>(kdPod);
  auto* pit36l_mal = set.Dodaj<TPIT36L>(kdMal);
  auto* pit16a_pod = set.Dodaj<TPIT16A>(kdPod);
  ASSERT_NE(pit16a_pod, nullptr);
  struct Case {
    TEnumRodzajRozliczenia rodzaj;
    // Expected enabled state for each form. The taxpayer's PIT-11 has no column because it stays
    // on throughout, and the PIT-16A shares the column of the taxpayer's PIT-36L.
    bool pit11_mal, pit36l_pod, pit36l_mal;
  };
  // The first kind is repeated at the end to show that forms switched off in between come back on.
  // Filing jointly keeps the spouse's PIT-11 but turns off both PIT-36L forms; a single parent's
  // return turns off all but the taxpayer's PIT-11.
  for (const Case c :
       {Case{rroMalzonkowOsobno, true, true, true}, Case{rroPodatnika, false, true, false},
        Case{rroMalzonkowRazem, true, false, false},
        Case{rroOsobySamotnieWychowujacejDziecko, false, false, false},
        Case{rroMalzonkowOsobno, true, true, true}}) {
    set.Rodzaj(c.rodzaj);
    // The enabled state is worked out during the calculation, so it is read only after this call.
    set.Licz();
    // Nothing is removed: forms only follow the kind.
    EXPECT_EQ(set->Count(), 5);
    EXPECT_TRUE(pit11_pod->Enabled()) << int(c.rodzaj);
    EXPECT_EQ(pit11_mal->Enabled(), c.pit11_mal) << int(c.rodzaj);
    // A field inside the form has to follow its form, not just the form node itself.
    EXPECT_EQ(pit11_mal->Kwota->Enabled(), c.pit11_mal) << int(c.rodzaj);
    EXPECT_EQ(pit36l_pod->Enabled(), c.pit36l_pod) << int(c.rodzaj);
    EXPECT_EQ(pit16a_pod->Enabled(), c.pit36l_pod) << int(c.rodzaj);
    EXPECT_EQ(pit36l_mal->Enabled(), c.pit36l_mal) << int(c.rodzaj);
  }
  // With no kind chosen a spouse's form is off, the others are on.
  set->RodzajRozliczenia->SetEmpty(true);
  set.Licz();
  EXPECT_FALSE(pit11_mal->Enabled());
  EXPECT_TRUE(pit36l_pod->Enabled());
}

TEST_F(FormSetTest, AFormAddedLaterFollowsTheKindAtTheNextPass) {
  Zestaw set(rroMalzonkowRazem);
  auto* pit11_mal = set.Dodaj<TPIT11>(kdMal);
  set.Licz();
  EXPECT_TRUE(pit11_mal->Enabled());
  // The joint kind accepted the spouse's form; the individual kind switches it off but keeps it. A
  // PIT-11 may repeat, so the refusal at the end comes from the kind and not from the duplicate
  // rule.
  set.Rodzaj(rroPodatnika);
  set.Licz();
  EXPECT_FALSE(pit11_mal->Enabled());
  // Refused now, although one such form is there from before.
  EXPECT_EQ(set.Dodaj<TPIT11>(kdMal), nullptr);
}

// ---------------------------------------------------------------------------
// Switches

TEST_F(FormSetTest, MessageSwitchesInvalidateTheSetOnlyOnAChange) {
  Zestaw set(rroPodatnika);
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  set.Licz();
  // Licz() must have cleared the flag first, or the checks that a switch invalidates the set would
  // pass without proving anything.
  ASSERT_FALSE(pit11->Kwota->ToCalculate());

  // Writes the value the switch already has, so nothing may be marked for recalculation.
  set->SetKomunikatyNaZakladcePodsumowaniaAktywne(false);
  EXPECT_FALSE(set->ToCalculate());
  EXPECT_FALSE(pit11->Kwota->ToCalculate());
  set->SetKomunikatyNaZakladcePodsumowaniaAktywne(true);
  EXPECT_TRUE(set->KomunikatyNaZakladcePodsumowaniaAktywne());
  EXPECT_TRUE(set->ToCalculate());
  // Turning messages on marks error checking down to the fields of the forms, because their
  // messages may now have to appear or disappear.
  EXPECT_TRUE(pit11->Kwota->ToCheckErrors());
  // Clears the flags again, so that the next switch is judged on its own effect.
  set.Licz();

  // This switch starts on, so writing true is the write that changes nothing and false is the real
  // change.
  set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
  EXPECT_FALSE(pit11->Kwota->ToCalculate());
  set->SetKomunikatyDanychIdentyfikacyjnychAktywne(false);
  EXPECT_TRUE(pit11->Kwota->ToCalculate());
  // Nodes of the forms ask the set.
  EXPECT_FALSE(pit11->Kwota->KomunikatyDanychIdentyfikacyjnychAktywne());
  set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
  EXPECT_TRUE(pit11->Kwota->KomunikatyDanychIdentyfikacyjnychAktywne());

  set->SetBuforDanychIdentyfikacyjnychAktywny(true);
  EXPECT_TRUE(set->BuforDanychIdentyfikacyjnychAktywny());
}

TEST_F(FormSetTest, TheAssistantSwitchReachesTheGlobalSettingsAndClearsTheAddedFlag) {
  Zestaw set(rroPodatnika);
  set.Dodaj<TPIT11>(kdPod);
  EXPECT_TRUE(set->DodananoFormularz());
  // Turning the assistant on passes the state to the global settings and drops the flag set by the
  // PIT-11 added before.
  set->SetAsystentAktywny(true);
  EXPECT_TRUE(set->AsystentAktywny());
  EXPECT_TRUE(set.gs().AsystentAktywny());
  EXPECT_FALSE(set->DodananoFormularz());
  // An annex built in the set counts as an added form too.
  auto* pit = set.Dodaj<TPITSkala>(kdPod);
  // Adding the return has just raised the flag again. Clearing it by hand leaves the annex as the
  // only thing that can raise it.
  set->SetDodananoFormularz(false);
  pit->Zalaczniki->Dodaj<TPITO>();
  EXPECT_TRUE(set->DodananoFormularz());
  // Writing the same value again changes nothing.
  set->SetAsystentAktywny(true);
  EXPECT_TRUE(set->DodananoFormularz());
  set->SetAsystentAktywny(false);
  EXPECT_FALSE(set.gs().AsystentAktywny());
}

TEST_F(FormSetTest, SetWideSwitchesAndTheApplicationType) {
  Zestaw set(rroPodatnika);
  // Set-wide switches are read back both from the set and from its global settings, as the two
  // must not drift apart.
  set->SetSynchronizationEnabled(false);
  EXPECT_FALSE(set->SynchronizationEnabled());
  EXPECT_FALSE(set.gs().SynchronizationEnabled());
  set->SetSynchronizationEnabled(true);
  EXPECT_TRUE(set.gs().SynchronizationEnabled());
  set->SetCheckAllErrors(true);
  EXPECT_TRUE(set->CheckAllErrors());
  EXPECT_TRUE(set.gs().CheckAllErrors());

  EXPECT_EQ(set->ApplicationType(), atPIT);
  // A free function, not a method of the set: the type is shared by the whole program, and an
  // existing set sees the change at once. It is put back below so that later tests find atPIT.
  SetApplicationType(atAsystent);
  EXPECT_EQ(set->ApplicationType(), atAsystent);
  SetApplicationType(atPIT);
  EXPECT_EQ(set->ApplicationType(), atPIT);

  set->SetMirror(true);
  EXPECT_TRUE(set->Mirror());
}

TEST_F(FormSetTest, TheAddressListKeepsItsMembersInOrderWithoutOwningThem) {
  Zestaw set(rroPodatnika);
  // The persons' own address fields and same-address boxes are there from
  // the start.
  const std::vector<TFormNode*> osob = set->ListaDanychAdresowych();
  EXPECT_EQ(osob.size(), 22u);
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  set->DodajDaneAdresowe(pit11->Kwota);
  set->DodajDaneAdresowe(pit11->Opis);
  // A null node is ignored: the expected list below has the 22 starting entries plus two, with no
  // null among them.
  set->DodajDaneAdresowe(nullptr);
  std::vector<TFormNode*> oczekiwane = osob;
  // New nodes follow the persons' own ones in the order they were added.
  oczekiwane.insert(oczekiwane.end(), {pit11->Kwota, pit11->Opis});
  EXPECT_EQ(set->ListaDanychAdresowych(), oczekiwane);
  set->UsunDaneAdresowe(pit11->Kwota);
  // Removing a node that is no longer listed does nothing and does not disturb the others: 23
  // entries remain. The removed field itself still belongs to its form.
  set->UsunDaneAdresowe(pit11->Kwota);
  oczekiwane = osob;
  oczekiwane.push_back(pit11->Opis);
  EXPECT_EQ(set->ListaDanychAdresowych(), oczekiwane);
}

TEST_F(FormSetTest, InitializingIsTheSetsOwnStateAndReachesNodesOutsideForms) {
  Zestaw set(rroPodatnika);
  auto* pit11 = set.Dodaj<TPIT11>(kdPod);
  EXPECT_FALSE(set->Initializing());
  set->SetInitializing(true);
  EXPECT_TRUE(set->Initializing());
  // A node placed directly under the set has no such state of its own and takes the set's answer.
  EXPECT_TRUE(set->OPP_DefaultKRS->Initializing());
  // A form answers its own state.
  EXPECT_FALSE(pit11->Initializing());
  // Switched off again before the set is destroyed at the end of the test.
  set->SetInitializing(false);
}

}  // namespace
}  // namespace calc::test::zestaw
