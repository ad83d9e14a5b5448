/*
 * Checks how form errors get their weight and text, how a list keeps them, and how a node collects
 * them. The first tests build errors directly, with a tree only where a message reads its field,
 * and compare text, assistant text and weight. The later ones go through a node: errors are either
 * handed to it from outside or raised in its check, which PerformCalculations runs. Each test
 * builds its own objects, so no state passes between them. Expected texts are compared in full, so
 * a changed message must be changed here too.
 */
#include "calc/engine/tree/errors.h"

#include <gtest/gtest.h>

#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

TEST(ErrorsTest, WeightsAreNormalisedToTheStoredOnes) {
  // Each pair is the weight given and the weight stored. The variants for null and not-null
  // children collapse to their plain level, while errUndef and the bare number 15 both end up as
  // errHigh.
  const std::pair<TErrorWeight, TErrorWeight> cases[] = {
      {errUndef, errHigh},
      {errInfo, errInfo},
      {errLow, errLow},
      {errMid, errMid},
      {errHigh, errHigh},
      {errHigh2, errHigh2},
      {errInfoForNullChild, errInfo},
      {errLowForNullChild, errLow},
      {errMidForNullChild, errMid},
      {errHighForNullChild, errHigh},
      {errInfoForNotNullChild, errInfo},
      {errLowForNotNullChild, errLow},
      {errMidForNotNullChild, errMid},
      {errHighForNotNullChild, errHigh},
      {errSys, errSys},
      {static_cast<TErrorWeight>(15), errHigh},
  };
  // The streamed weight names the failing pair, since the loop gives every pair the same source
  // line.
  for (const auto& [given, stored] : cases) EXPECT_EQ(NormalizeErrorWeight(given), stored) << given;
}

TEST(ErrorsTest, FormattingConstructorFormatsAndFoldsDoubledCurrency) {
  struct Case {
    const char* def;
    std::vector<TFormatArg> args;
    const char* text;
  };
  // Formatting comes before folding: "Limit %s zł zł." with "100" first becomes "Limit 100 zł
  // zł.", then "Limit 100 zł.". This lets an argument or a template bring its own currency without
  // doubling it.
  const Case cases[] = {
      {"W poz. %s kwota %d", {"<poz_TX_id5>", 12}, "W poz. <poz_TX_id5> kwota 12"},
      {"Limit %s zł zł.", {"100"}, "Limit 100 zł."},
      // No arguments: the template is not interpreted, but "zł zł" still folds.
      {"100% ulgi, %s zł zł", {}, "100% ulgi, %s zł"},
  };
  for (const Case& c : cases) {
    TOwned<TError> error(
        NewObject<TError>(errMid, TUserMsg{c.def, "asystent %s"}, TFormatArgs(c.args)));
    EXPECT_EQ(error->Text(), c.text);
    EXPECT_EQ(error->TextAsystent(), "asystent %s");  // copied unformatted
    EXPECT_EQ(error->Weight(), errMid);
  }
  // The constructor without an argument list neither formats nor folds, so both "%s" and "zł zł"
  // survive. With no assistant text given, the main text serves for both.
  TOwned<TError> plain(NewObject<TError>(errLow, TUserMsg{"Kwota %s zł zł", {}}));
  EXPECT_EQ(plain->Text(), "Kwota %s zł zł");
  EXPECT_EQ(plain->TextAsystent(), "Kwota %s zł zł");
  TOwned<TError> copy(plain->Duplicate());
  EXPECT_EQ(copy->Text(), plain->Text());
  EXPECT_EQ(copy->Weight(), errLow);
}

TEST(ErrorsTest, ErrorClassesCarryTheirTexts) {
  struct Case {
    TOwned<TError> error;
    TErrorWeight weight;
    const char* text;
    const char* assistant;
  };
  // The assistant text does not follow one rule: TErrValueNotEqual and TErrValueNotEqual2 leave
  // the field number out of it, while TErrSelectionNotEqual and TErrDataRequired repeat the main
  // text whole. TErrValueNotEqual2 must also accept a null field, and with an empty number it
  // drops the "w polu" phrase.
  Case cases[] = {
      {TOwned<TError>(NewObject<TErrValueNotEqual>("<poz_T_id3>")), errHigh,
       "W poz. <poz_T_id3> wartość jest niezgodna z obliczoną.",
       "Wartość jest niezgodna z obliczoną."},
      {TOwned<TError>(NewObject<TErrValueNotEqual>()), errHigh,
       "Wartość jest niezgodna z obliczoną.", "Wartość jest niezgodna z obliczoną."},
      {TOwned<TError>(NewObject<TErrSelectionNotEqual>("<poz_T_id3>")), errHigh,
       "W poz. <poz_T_id3> wartość jest niezgodna z proponowaną przez program.",
       "W poz. <poz_T_id3> wartość jest niezgodna z proponowaną przez program."},
      {TOwned<TError>(NewObject<TErrSelectionNotEqual>()), errHigh,
       "Wartość jest niezgodna z proponowaną przez program.",
       "Wartość jest niezgodna z proponowaną przez program."},
      {TOwned<TError>(NewObject<TErrDataRequired>("Przychód")), errLow,
       "Wymagane wypełnienie poz.\"Przychód\".", "Wymagane wypełnienie poz.\"Przychód\"."},
      {TOwned<TError>(NewObject<TErrDataRequired>()), errLow, "Wymagane wypełnienie.",
       "Wymagane wypełnienie."},
      {TOwned<TError>(NewObject<TErrValueNotEqual2>(nullptr, "<poz_T_id3>")), errHigh,
       "Chcesz obliczeń w polu <poz_T_id3>? Usuń wartości sumatora!",
       "Chcesz obliczeń? Usuń wartości sumatora!"},
      {TOwned<TError>(NewObject<TErrValueNotEqual2>(nullptr, "")), errHigh,
       "Chcesz obliczeń? Usuń wartości sumatora!", "Chcesz obliczeń? Usuń wartości sumatora!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error->Weight(), c.weight);
    EXPECT_EQ(c.error->Text(), c.text);
    EXPECT_EQ(c.error->TextAsystent(), c.assistant);
  }
}

TEST(ErrorsTest, ValueNotEqual2StartsWithTheFirstItemDescription) {
  TestTree<> tree;
  auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
  // The first item has no description, so the search must pass over it and stop at "Premia
  // roczna"; "Inne" comes too late to be used.
  field->FakeSumator()->items = {{Zlote(1), "", false, 0},
                                 {Zlote(2), "Premia roczna", false, 0},
                                 {Zlote(3), "Inne", false, 0}};
  TOwned<TError> error(NewObject<TErrValueNotEqual2>(field, field->NumerPola()));
  EXPECT_EQ(error->Text(), "\"Premia roczna\" Chcesz obliczeń w polu " + field->NumerPola() +
                               "? Usuń wartości sumatora!");
  EXPECT_EQ(error->TextAsystent(), "\"Premia roczna\" Chcesz obliczeń? Usuń wartości sumatora!");
}

TEST(ErrorsTest, ListDropsRepeatsOfTheSameTextAndWeight) {
  TOwned<TErrors> list(NewObject<TErrors>());
  EXPECT_TRUE(list->Add(NewObject<TError>(errLow, TUserMsg{"a", {}})));
  // Only text and weight decide what a repeat is: the different assistant text "inne" does not
  // save this error, while the same "a" at errMid below is kept as a new entry.
  EXPECT_FALSE(list->Add(NewObject<TError>(errLow, TUserMsg{"a", "inne"})));
  EXPECT_TRUE(list->Add(NewObject<TError>(errMid, TUserMsg{"a", {}})));
  EXPECT_TRUE(list->Add(NewObject<TError>(errLow, TUserMsg{"b", {}})));
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ((*list)[0]->Weight(), errLow);
  EXPECT_EQ((*list)[1]->Weight(), errMid);
  EXPECT_EQ((*list)[2]->Text(), "b");
  // An index equal to the count gives null instead of failing, so valid indexes here are 0 to 2.
  EXPECT_EQ(list->GetError(3), nullptr);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
}

// A node owns the errors handed to it: one added while the tree calculates
// is dropped at once (LeakSanitizer would report it otherwise), a repeat is
// dropped by the list, an empty owner adds nothing.
TEST(ErrorsTest, NodeTakesOverTheErrorsHandedToIt) {
  TestTree<> tree;
  auto* node = MakeNode<TTestSection>(tree.root.get(), "n");
  // The flag is set by hand to imitate a running calculation. It has to be cleared before the
  // later adds, or they would be dropped as well and the final count would not be 1.
  tree.gs().SetCalculation(true);
  node->AddErr(NewObject<TError>(errMid, TUserMsg{"w obliczeniu", {}}));
  EXPECT_EQ(node->ErrorCount(), 0);
  tree.gs().SetCalculation(false);
  node->AddErr(TOwned<TError>());
  node->AddErr(NewObject<TErrDataRequired>("Przychód"));
  node->AddErr(NewObject<TErrDataRequired>("Przychód"));
  ASSERT_EQ(node->ErrorCount(), 1);
  EXPECT_EQ(node->Errors()->GetError(0)->Text(), "Wymagane wypełnienie poz.\"Przychód\".");
  EXPECT_EQ(node->Errors()->GetError(0)->Weight(), errLow);
}

// A node that adds whatever the test asks during its check.
class TCheckedSection : public TFormNode {
  VAXO_NODE_CLASS(TCheckedSection, TFormNode)
 public:
  using TFormNode::TFormNode;
  // The base check runs first, so its errors come before those the test adds. With no function
  // set, the node reports just what the base check finds, which the last test relies on.
  void DoCheckErrors() override {
    TFormNode::DoCheckErrors();
    if (check) check(*this);
  }
  std::function<void(TCheckedSection&)> check;
};

TEST(ErrorsTest, NodeStoresNormalisedWeightsAndSkipsEmptyFormattedMessages) {
  TestTree<> tree;
  auto* node = MakeNode<TCheckedSection>(tree.root.get(), "n");
  // Five errors are raised but four stored: the third has an empty main text and is skipped even
  // though it has an assistant text and an argument. The later ones move up, so "trzeci 3" is
  // found at index 2. Unlike an error added under SetCalculation(true), these stay, although
  // PerformCalculations is what runs the check.
  node->check = [](TCheckedSection& self) {
    self.AddErr(errHighForNullChild, TUserMsg{"pierwszy", {}});
    self.AddErr(errUndef, TUserMsg{"drugi", {}});
    self.AddErr(errLow, TUserMsg{"", "tylko asystent"}, {"x"});
    self.AddErr(errMidForNotNullChild, TUserMsg{"trzeci %d", {}}, {3});
    self.AddErr<TErrDataRequired>("Pole");
  };
  tree.gs().PerformCalculations();
  ASSERT_EQ(node->ErrorCount(), 4);
  TErrors* errors = node->Errors();
  EXPECT_EQ(errors->GetError(0)->Weight(), errHigh);
  EXPECT_EQ(errors->GetError(1)->Weight(), errHigh);
  EXPECT_EQ(errors->GetError(2)->Text(), "trzeci 3");
  EXPECT_EQ(errors->GetError(2)->Weight(), errMid);
  EXPECT_EQ(errors->GetError(3)->Text(), "Wymagane wypełnienie poz.\"Pole\".");
}

TEST(ErrorsTest, BaseCheckReportsThePendingConditionsInOrder) {
  struct Case {
    bool required_empty;
    bool bad_format;
    bool out_of_range;
    bool sumator_flag;
    bool unsynchronized;
    std::vector<std::string> texts;
  };
  const std::string kBadFormat = "Niepoprawny format danych.";
  const std::string kRange = "Przekroczenie zakresu ilości znaków.";
  const std::string kSumator = "Wystąpił błąd w składniku sumatora. Aby poprawić otwórz sumator.";
  const std::string kSync = "Wartość niezgodna z pozostałymi.";
  // The first three conditions exclude one another in order: a missing required value hides a bad
  // format, and a bad format hides a range error. The sumator and synchronisation errors are added
  // independently, so the third row yields three texts from four conditions.
  const Case cases[] = {
      {false, true, true, false, false, {kBadFormat}},
      {false, false, true, false, false, {kRange}},
      {true, true, false, true, true, {"Wymagane wypełnienie poz.\"Pole\".", kSumator, kSync}},
      {false, false, false, true, false, {kSumator}},
      {false, false, false, false, true, {kSync}},
      {false, false, false, false, false, {}},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* node = MakeNode<TCheckedSection>(tree.root.get(), "Pole");
    tree.gs().PerformCalculations();
    if (c.required_empty) {
      node->SetRequired(true);
      tree.gs().SetCheckAllErrors(true);
    }
    node->SetAddErrorBadFormat(c.bad_format);
    node->SetAddErrorOutOfRange(c.out_of_range);
    node->SetAddErrorSumatorItemOutOfRange(c.sumator_flag);
    // The setter takes the opposite sense of the case's field: an unsynchronized case passes
    // false.
    node->SetSynchronized(!c.unsynchronized);
    // The first pass has already gone over the node, so it is marked for checking again before the
    // second.
    node->SetToCheckErrors(true);
    tree.gs().PerformCalculations();
    std::vector<std::string> texts;
    for (int i = 0; i < node->ErrorCount(); ++i)
      texts.push_back(node->Errors()->GetError(i)->Text());
    // Comparing whole vectors also catches a wrong order or an extra message, and the last row
    // proves that a node with no pending condition stays without errors.
    EXPECT_EQ(texts, c.texts);
  }
}

}  // namespace
}  // namespace calc::test
