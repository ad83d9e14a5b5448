// The set's own checks of rules that join several forms.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "calc/forms/set/form_set.h"
#include "support/form_set_test_models.h"

namespace calc::test::zestaw {
namespace {

// These tests build small sets of forms, recalculate them with Licz and read the set's own error
// list, checking rules that no single form can decide alone. Three rules are covered: the spouses'
// joint limit on rental revenue, a PIT-11A that replaces a PIT-40A entered beside it, and a PIT-OP
// beside a PIT-36/PIT-37. Komunikaty keeps the texts of one error weight in list order, and the
// tests compare that whole list, so an extra, repeated or reordered message of that weight fails
// too. Messages of other weights go unnoticed.
std::vector<std::string> Komunikaty(TZestawFormularzy& set, TErrorWeight weight) {
  std::vector<std::string> texts;
  for (int i = 0; i < set.ErrorCount(); ++i) {
    const TError* error = set.Errors()->GetError(i);
    if (error->Weight() == weight) texts.push_back(error->Text());
  }
  return texts;
}

// The models are a fixture member, so they exist before the test body starts and outlive each set
// created in it.
class FormSetChecksTest : public ::testing::Test {
 protected:
  TestModele modele;
};

// ---------------------------------------------------------------------------
// Rental revenue at 8.5 % of both spouses

const std::string kNajem =
    "Suma kwot przychodów małżonków z najmu opodatkowanych stawką 8,5% przekracza limit 100000 zł. "
    "Popraw kwoty na załącznikach PIT-28/A w odpowiednich podpolach. Od nadwyżki ponad tę kwotę "
    "ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.";

// The limit applies to the sum of four amounts, two subfields for each spouse, and only a sum
// above it is reported. An amount of 100 is 0.01 zł, so 60 000,00 + 40 000,01 = 100 000,01 gives
// the message while exactly 100 000,00 does not.
TEST_F(FormSetChecksTest, TheSpousesRentalRevenueAt85PercentIsCheckedAgainstTheLimit) {
  struct Case {
    Currency pod_polska, pod_zagranica, mal_polska, mal_zagranica;
    bool error;
  };
  // The rows with huge amounts guard the addition itself. In the last one the taxpayer's subfields
  // sum far below zero and the spouse has 200 000 zł: the total is under the limit, so a sum that
  // wrapped round to a positive number would show up as a false message.
  const Case cases[] = {
      {Zlote(60000), 0, Zlote(40000), 0, false},  // equal to the limit
      {Zlote(60000), 0, Zlote(40000) + 100, 0, true},
      {Zlote(30000), Zlote(30000), Zlote(20000), Zlote(20000) + 100, true},
      {Zlote(100000) + 100, 0, 0, 0, false},  // one spouse alone is not this check's business
      {Zlote(100000) + 100, 0, 0, Zlote(1), true},
      {kMaxCurrency / 2, 0, kMaxCurrency / 2, 0, true},  // no overflow
      // Each person's two subfields can hold the largest amounts typed:
      // 900 000 000 000 000 zł twice is beyond the amount range.
      {Zlote(900000000000000), Zlote(900000000000000), Zlote(1), 0, true},
      {Zlote(1), 0, Zlote(900000000000000), Zlote(900000000000000), true},
      {Zlote(900000000000000), Zlote(900000000000000), 0, 0, false},
      {-Zlote(900000000000000), -Zlote(900000000000000), Zlote(200000), 0, false},
  };
  for (const Case& c : cases) {
    Zestaw set(rroMalzonkowOsobno);
    for (const auto& [kogo, polska, zagranica] :
         {std::tuple{kdPod, c.pod_polska, c.pod_zagranica},
          std::tuple{kdMal, c.mal_polska, c.mal_zagranica}}) {
      // Both spouses get a PIT-28 in each row, even with zero amounts, so the "one spouse alone"
      // rows turn on the amounts and not on an absent form.
      TPIT28_PrzychNajem85* najem = set.Dodaj<TTestPIT28>(kogo)->PIT28_PrzychNajem85;
      // Typed over what the PIT-28/A would bring, and kept by the lock.
      najem->PIT28_pp1PrzychNajem85Polska->SetValue(polska);
      najem->PIT28_pp1PrzychNajem85Polska->SetCalcLockByUser(true);
      najem->PIT28_pp1PrzychNajem85Zagranica->SetValue(zagranica);
      najem->PIT28_pp1PrzychNajem85Zagranica->SetCalcLockByUser(true);
    }
    set.Licz();
    const std::vector<std::string> expected =
        c.error ? std::vector<std::string>{kNajem} : std::vector<std::string>{};
    EXPECT_EQ(Komunikaty(*set, errHigh), expected) << c.pod_polska << " " << c.mal_zagranica;
  }
}

// One set is recalculated three times, which shows that the message is withdrawn as well as added:
// 100 000,00 gives none, 100 000,01 gives it, and emptying the extra subfield clears it. The kind
// here is a joint return, while the table above uses separate ones.
TEST_F(FormSetChecksTest, TheRentalMessageFollowsAChangeOfTheAmounts) {
  Zestaw set(rroMalzonkowRazem);
  auto* pod = set.Dodaj<TTestPIT28>(kdPod)->PIT28_PrzychNajem85;
  auto* mal = set.Dodaj<TTestPIT28>(kdMal)->PIT28_PrzychNajem85;
  // Typed over what the PIT-28/A would bring, and kept by the lock.
  for (TPFKwotowe* pole : std::initializer_list<TPFKwotowe*>{pod->PIT28_pp1PrzychNajem85Polska,
                                                             mal->PIT28_pp1PrzychNajem85Polska,
                                                             mal->PIT28_pp1PrzychNajem85Zagranica})
    pole->SetCalcLockByUser(true);
  pod->PIT28_pp1PrzychNajem85Polska->SetValue(Zlote(60000));
  mal->PIT28_pp1PrzychNajem85Polska->SetValue(Zlote(40000));
  set.Licz();
  EXPECT_TRUE(Komunikaty(*set, errHigh).empty());
  mal->PIT28_pp1PrzychNajem85Zagranica->SetValue(100);  // 0.01 zł
  set.Licz();
  EXPECT_EQ(Komunikaty(*set, errHigh), std::vector<std::string>{kNajem});
  mal->PIT28_pp1PrzychNajem85Zagranica->SetEmpty(true);
  set.Licz();
  EXPECT_TRUE(Komunikaty(*set, errHigh).empty());
}

// ---------------------------------------------------------------------------
// A PIT-11A replacing a PIT-40A beside that PIT-40A

std::string Zastapienie(const char* osoba) {
  return std::string("Na PIT-11A ") + osoba + " zaznaczono \"Zastąpienie PIT-40A\" a także " +
         "dołączono PIT-40A " + osoba +
         " - jeśli te dane dotyczą tego samego źródła przychodu i płatnika to wykaż je tylko raz, "
         "aby program policzył je tylko raz na zeznaniu rocznym.";
}

TEST_F(FormSetChecksTest, APit11AReplacingAPit40ABesideThatPit40AIsReportedUnderTheFullCheck) {
  struct Case {
    const char* name;
    bool pelny;        // the full check is on
    bool zastapienie;  // the replacement box of the PIT-11A
    bool pit11a_obie;  // the PIT-11A has both titles struck out
    // Relative to the PIT-11A's owner, not absolute: kdPod means the same person and kdMal the
    // other one. With osoba = kdMal, a row saying kdMal puts the PIT-40A on kdPod.
    TKogoDane pit40a_kogo;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"taxpayer", true, true, false, kdPod, {Zastapienie("podatnika")}},
      {"PIT-40A of the other person", true, true, false, kdMal, {}},
      {"without full check", false, true, false, kdPod, {}},
      {"without replacement", true, false, false, kdPod, {}},
      {"not a PIT-11A", true, true, true, kdPod, {}},
  };
  for (const Case& c : cases) {
    for (const TKogoDane osoba : {kdPod, kdMal}) {
      Zestaw set(rroMalzonkowOsobno);
      set->SetCheckAllErrors(c.pelny);
      const TKogoDane inna = TZestawFormularzy::Malzonek(osoba);
      // Both documents are the same class; the title struck out decides which one it is. Striking
      // PIT-40A leaves a PIT-11A, and striking PIT-11A, as done below, leaves a PIT-40A.
      auto* pit11a = set.Dodaj<TPIT40A11A>(osoba);
      pit11a->SkresleniePIT40A->SetValue(true);
      // With both titles struck out the form no longer counts as a PIT-11A, so its ticked
      // replacement box must not raise the message.
      pit11a->SkresleniePIT11A->SetValue(c.pit11a_obie);
      pit11a->ZastapieniePIT40A->SetValue(c.zastapienie);
      auto* pit40a = set.Dodaj<TPIT40A11A>(c.pit40a_kogo == kdPod ? osoba : inna);
      pit40a->SkresleniePIT11A->SetValue(true);
      set.Licz();
      std::vector<std::string> expected = c.expected;
      // The table holds the taxpayer's wording, so the spouse's run swaps in the spouse's text;
      // rows expecting nothing stay empty.
      if (osoba == kdMal && !expected.empty()) expected = {Zastapienie("małżonka")};
      EXPECT_EQ(Komunikaty(*set, errMid), expected) << c.name << " " << int(osoba);
    }
  }
}

// ---------------------------------------------------------------------------
// PIT-OP beside PIT-36/PIT-37

std::string PitOp(const char* dopelniacz, const char* mianownik) {
  // The person appears twice in different grammatical forms, "podatnika" after "dla" and
  // "podatnik" as the subject, hence two arguments.
  return std::string("Utworzono jednocześnie PIT-OP i PIT-37/PIT-36 dla ") + dopelniacz + " - " +
         mianownik + " może mieć tylko jeden z tych formularzy.";
}

// What matters is whose income the PIT-36/PIT-37 covers. On a joint return the taxpayer's form
// also covers the spouse, so the spouse's PIT-OP conflicts with it; filed separately, the same two
// forms do not conflict.
TEST_F(FormSetChecksTest, APitOpBesideAPitSkalaOfThePersonIsReported) {
  struct Case {
    const char* name;
    TEnumRodzajRozliczenia rodzaj;
    std::vector<std::pair<std::string_view, TKogoDane>> forms;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"taxpayer has both",
       rroPodatnika,
       {{"TPITSkala", kdPod}, {"TPITOP", kdPod}},
       {PitOp("podatnika", "podatnik")}},
      {"PIT-OP alone", rroPodatnika, {{"TPITOP", kdPod}}, {}},
      {"joint return and the spouse's PIT-OP",
       rroMalzonkowRazem,
       {{"TPITSkala", kdPod}, {"TPITOP", kdMal}},
       {PitOp("małżonka", "małżonek")}},
      {"separately, the spouse's PIT-OP only",
       rroMalzonkowOsobno,
       {{"TPITSkala", kdPod}, {"TPITOP", kdMal}},
       {}},
      {"separately, the spouse has both",
       rroMalzonkowOsobno,
       {{"TPITSkala", kdMal}, {"TPITOP", kdMal}},
       {PitOp("małżonka", "małżonek")}},
      {"separately, both persons have both",
       rroMalzonkowOsobno,
       {{"TPITSkala", kdPod}, {"TPITOP", kdPod}, {"TPITSkala", kdMal}, {"TPITOP", kdMal}},
       {PitOp("podatnika", "podatnik"), PitOp("małżonka", "małżonek")}},
  };
  for (const Case& c : cases) {
    Zestaw set(c.rodzaj);
    // A form the set refused to add would let the rows expecting no message pass without testing
    // anything, so each addition is asserted first.
    for (const auto& [klasa, kogo] : c.forms)
      ASSERT_NE(set->AddForm(klasa, kogo), nullptr) << c.name << " " << klasa;
    set.Licz();
    // When both persons conflict, the taxpayer's message must come before the spouse's.
    EXPECT_EQ(Komunikaty(*set, errHigh), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace calc::test::zestaw
