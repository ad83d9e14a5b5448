#include "calc/engine/fields/fields_amount.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

constexpr Currency Units(std::int64_t units) { return units; }

// ---------------------------------------------------------------------------
// Text typed by the user

struct AmountTextCase {
  const char* text;
  Currency stored;  // what the value holds: rounded to grosze
  Currency read;    // rounded to grosze
  bool empty;
  bool bad_format;
  bool out_of_range;
};

TEST(AmountFieldTest, TypedTextIsStoredAsTheValueHoldsIt) {
  const AmountTextCase cases[] = {
      {"12,345", Units(123500), Units(123500), false, false, false},
      {"12.34", Units(123400), Units(123400), false, false, false},
      {"1234.567", Units(12345700), Units(12345700), false, false, false},
      // A point before one group of three digits may be a thousands
      // separator: not read as 1,234 zł (nor as 1 234 zł), but refused.
      {"1.234", 0, 0, false, true, false},
      {"-12.345", 0, 0, false, true, false},
      {"-2,345", Units(-23500), Units(-23500), false, false, false},
      {"1 234,56", Zlote(1234) + 5600, Zlote(1234) + 5600, false, false, false},
      {"1\u00A0234\u00A0567,5", Zlote(1234567) + 5000, Zlote(1234567) + 5000, false, false, false},
      {"  7  ", Zlote(7), Zlote(7), false, false, false},
      {"0,0149", Units(100), Units(100), false, false, false},
      {"abc", 0, 0, false, true, false},
      {"12 34", 0, 0, false, true, false},  // not grouped by threes: a typo
      {"12,5,1", 0, 0, false, true, false},
      {"1e20", 0, 0, false, false, true},
      {"-1e16", 0, 0, false, false, true},
      {"", 0, 0, true, false, false},
  };
  for (const AmountTextCase& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
    tree.gs().PerformCalculations();
    field->SetAsText(c.text);
    EXPECT_EQ(field->InputValue(), c.stored) << c.text;
    EXPECT_EQ(field->Value(), c.read) << c.text;
    EXPECT_EQ(field->Empty(), c.empty) << c.text;
    EXPECT_EQ(field->AddErrorBadFormat(), c.bad_format) << c.text;
    EXPECT_EQ(field->AddErrorOutOfRange(), c.out_of_range) << c.text;
  }
}

TEST(AmountFieldTest, FormatErrorsOfTypedTextAreReportedByTheCheck) {
  const std::pair<const char*, const char*> cases[] = {
      {"letters", "Niepoprawny format danych."},
      {"1e20", "Przekroczenie zakresu ilości znaków."},
  };
  for (const auto& [text, message] : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
    tree.gs().PerformCalculations();
    field->SetAsText(text);
    tree.gs().PerformCalculations();
    EXPECT_EQ(field->InputValue(), 0) << text;
    EXPECT_EQ(ErrorTexts(field), std::vector<std::string>{message}) << text;
    // Typing a good value clears the error.
    field->SetAsText("5");
    tree.gs().PerformCalculations();
    EXPECT_EQ(field->ErrorCount(), 0) << text;
  }
}

TEST(AmountFieldTest, WholeZlotyAmountsReadRoundedHalfAwayFromZero) {
  TestTree<> tree;
  auto* field = MakeNode<TKwotaC>(tree.root.get(), "f");
  field->SetAsText("99,50");
  EXPECT_EQ(field->Value(), Zlote(100));
  field->SetAsText("-99,50");
  EXPECT_EQ(field->Value(), Zlote(-100));
  field->SetAsText("99,49");
  EXPECT_EQ(field->Value(), Zlote(99));
  EXPECT_EQ(field->OutputFormat(), "0");
  EXPECT_EQ(field->Digit(), 1.0);
}

// ---------------------------------------------------------------------------
// Values written by the calculation

template <TRoundType Mode, int StepTenths>
class TRoundedAmount : public TKwota2 {
 public:
  using TKwota2::TKwota2;
  TRoundType RoundType() override { return Mode; }
  double Digit() override { return StepTenths / 10.0; }
};

struct CalculatedCase {
  const char* name;
  TPFKwotowe* (*make)(TFormNode* parent);
  Currency written;
  Currency stored;
};

template <typename T>
TPFKwotowe* Make(TFormNode* parent) {
  return MakeNode<T>(parent, "target");
}

TEST(AmountFieldTest, CalculatedValuesAreRoundedBeforeTheyAreStored) {
  const CalculatedCase cases[] = {
      {"grosze half up", &Make<TKwota2>, Units(123450), Units(123500)},
      {"grosze half down", &Make<TKwota2>, Units(-23450), Units(-23500)},
      {"zloty up", &Make<TKwotaC>, Units(995000), Zlote(100)},
      {"zloty down", &Make<TKwotaC>, Units(-995000), Zlote(-100)},
      {"non-negative grosze", &Make<TKwota2Nieujemna>, Zlote(-5), 0},
      {"non-negative (1)", &Make<TKwota1Nieujemna>, Zlote(-5), 0},
      {"non-negative zloty", &Make<TKwotaCNieujemna>, Units(-54000), 0},
      {"non-negative positive", &Make<TKwotaCNieujemna>, Units(54000), Zlote(5)},
      {"away from zero by 1", &Make<TRoundedAmount<rtUp, 10>>, Units(100100), Zlote(11)},
      {"toward zero by 0.1", &Make<TRoundedAmount<rtDown, 1>>, Units(129900), Units(129000)},
  };
  for (const CalculatedCase& c : cases) {
    TestTree<> tree;
    TPFKwotowe* target = c.make(tree.root.get());
    auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
    writer->formula = [&] { target->SetValue(c.written); };
    tree.gs().PerformCalculations();
    EXPECT_EQ(target->InputValue(), c.stored) << c.name;
    EXPECT_EQ(target->LastUpdateBy(), lubCalculations) << c.name;
    EXPECT_TRUE(target->IsResultField()) << c.name;
    EXPECT_EQ(target->ErrorCount(), 0) << c.name;
  }
}

TEST(AmountFieldTest, NegativeValueTypedIntoANonNegativeAmountIsKeptAndReported) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2Nieujemna>(tree.root.get(), "f");
  field->SetAsText("-5");
  tree.gs().PerformCalculations();
  EXPECT_EQ(field->Value(), Zlote(-5));
  EXPECT_EQ(ErrorTexts(field), std::vector<std::string>{"Kwota nie może być ujemna."});
}

template <Currency Min, Currency Max>
class TBoundedAmount : public TKwota2 {
 public:
  using TKwota2::TKwota2;
  Currency MinInclusive() override { return Min; }
  Currency MaxInclusive() override { return Max; }
};

TEST(AmountFieldTest, RangeMessagesNameTheLimitAsAnAmount) {
  struct Case {
    TPFKwotowe* (*make)(TFormNode*);
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {&Make<TBoundedAmount<Zlote(100), kMaxCurrency>>, "99,99",
       "Kwota nie może być mniejsza niż 100."},
      {&Make<TBoundedAmount<kMinCurrency, Zlote(100) + 5000>>, "100,51",
       "Kwota nie może być większa od 100,5."},
      {&Make<TBoundedAmount<kMinCurrency, 0>>, "0,01", "Kwota nie może być dodatnia."},
      {&Make<TBoundedAmount<Zlote(-3), 0>>, "-3,01", "Kwota nie może być mniejsza niż -3."},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    TPFKwotowe* field = c.make(tree.root.get());
    field->SetAsText(c.typed);
    tree.gs().PerformCalculations();
    ASSERT_EQ(field->ErrorCount(), 1) << c.typed;
    EXPECT_EQ(field->Errors()->GetError(0)->Text(), c.message);
    EXPECT_EQ(field->Errors()->GetError(0)->Weight(), errMid);
  }
}

TEST(AmountFieldTest, TheUsersValueHoldsAgainstADifferentCalculatedOne) {
  TestTree<> tree;
  auto* input = MakeNode<TKwota2>(tree.root.get(), "input");
  auto* target = MakeNode<TCalculated<TKwota2>>(tree.root.get(), "target");
  target->formula = [&](TKwota2& self) { self.SetValue(input->Value() + Units(450)); };
  input->SetAsText("12,30");
  tree.gs().PerformCalculations();
  ASSERT_EQ(target->Value(), Units(123500));  // 12.345 rounded

  std::vector<Currency> changes;
  target->OnChange = [&](TFormNode*, bool, const Variant& v) { changes.push_back(v.AsCurrency()); };
  target->SetAsText("12,35");  // the user agrees up to the rounding
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->ErrorCount(), 0);
  target->SetAsText("8");
  const std::size_t changes_before = changes.size();
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Zlote(8));
  EXPECT_TRUE(target->ToRecalculate());
  EXPECT_EQ(ErrorTexts(target), std::vector<std::string>{"W poz. " + target->NumerPola() +
                                                         " wartość jest niezgodna z obliczoną."});
  // Every write outside the check phase tells the stored amount, also the
  // refused calculated one.
  EXPECT_GT(changes.size(), changes_before);
  EXPECT_EQ(changes.back(), Zlote(8));
  // The refused write leaves the amount the user's: had it been recorded as
  // the calculation's, the next pass would take the typed 8 for a result.
  EXPECT_EQ(target->LastUpdateBy(), lubExternal);
  // Editing another field gives the value back to the calculation.
  input->SetAsText("1");
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Units(10500));
  EXPECT_EQ(target->ErrorCount(), 0);
}

// ---------------------------------------------------------------------------
// Variants, null value and text form

TEST(AmountFieldTest, VariantOfAnEmptyOrDisabledAmountIsUnassigned) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  tree.gs().PerformCalculations();
  EXPECT_TRUE(field->AsVariant().IsEmpty());
  field->SetAsVariant(Variant::FromExtended(3.5L));
  EXPECT_EQ(field->AsVariant(), Variant::FromCurrency(Units(35000)));
  EXPECT_EQ(field->AsVariant().Type(), TVarType::varCurrency);
  field->SetEnabled(false);
  EXPECT_TRUE(field->AsVariant().IsEmpty());
  EXPECT_EQ(field->Value(), 0);
  EXPECT_TRUE(field->Null());
  field->SetEnabled(true);
  field->SetAsVariant(Variant());
  EXPECT_TRUE(field->Empty());
  EXPECT_EQ(field->InputValue(), 0);
}

// Sums read amounts as variants: the one read must calculate a due amount
// before its value is taken and link the reader, so that a later change of
// the amount makes the reader calculate again.
TEST(AmountFieldTest, VariantReadCalculatesADueAmountAndLinksTheReader) {
  TestTree<> tree;
  auto* source = MakeNode<TKwota2>(tree.root.get(), "source");
  auto* target = MakeNode<TKwota2>(tree.root.get(), "target");
  auto* result = MakeNode<TKwota2>(tree.root.get(), "result");
  auto* reader = MakeNode<TTestWriter>(tree.root.get(), "reader");
  reader->formula = [&] { result->SetAsVariant(target->AsVariant()); };
  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  writer->formula = [&] { target->SetAsVariant(source->AsVariant()); };
  tree.gs().PerformCalculations();
  EXPECT_TRUE(result->Empty());

  source->SetValue(Zlote(5));
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Zlote(5));
  EXPECT_EQ(result->AsVariant(), Variant::FromCurrency(Zlote(5)));

  source->SetValue(Zlote(7));
  tree.gs().PerformCalculations();
  EXPECT_EQ(result->AsVariant(), Variant::FromCurrency(Zlote(7)));

  // A disabled amount reads as no value, and its reader learns of it.
  source->SetEnabled(false);
  tree.gs().PerformCalculations();
  EXPECT_TRUE(result->Empty());
}

TEST(AmountFieldTest, SetNullZeroesTheValueAndKeepsTheFieldFilled) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  field->SetAsText("4");
  tree.gs().PerformCalculations();
  field->SetNull(true);
  EXPECT_EQ(field->InputValue(), 0);
  EXPECT_TRUE(field->ToCalculate());
  EXPECT_FALSE(field->Empty());
  EXPECT_EQ(field->LastUpdateBy(), lubExternal);
}

TEST(AmountFieldTest, TextFormIsIdentifierAndAmount) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  const std::string id = std::to_string(field->ID());
  EXPECT_EQ(field->GetAsText(), id + "=");
  // The typed text is stored as the value holds it, to the grosz.
  field->SetAsText("12,345");
  EXPECT_EQ(field->GetAsText(), id + "=12,35");
  field->SetAsText("-7");
  EXPECT_EQ(field->GetAsText(), id + "=-7");
}

// ---------------------------------------------------------------------------
// Saved trees

TEST(AmountFieldTest, SavedAmountKeepsEveryUnitAndEmptinessAndLoadsBack) {
  TestTree<> tree;
  auto* large = MakeNode<TKwota2>(tree.root.get(), "large");
  auto* empty = MakeNode<TKwota2>(tree.root.get(), "empty");
  // Written as an amount: what is stored is saved to the last unit.
  large->SetValue(Zlote(123456789012) + 3456);
  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child();
  const pugi::xml_node large_node = saved.child(("node" + std::to_string(large->ID())).c_str());
  EXPECT_STREQ(large_node.attribute("value").value(), "123456789012,3456");
  EXPECT_STREQ(large_node.attribute("sumator").value(), "");
  EXPECT_STREQ(large_node.attribute("lastupdateby").value(), "1");
  // An empty field writes no attributes at all.
  EXPECT_FALSE(saved.child(("node" + std::to_string(empty->ID())).c_str()).attribute("value"));

  TestTree<> copy;
  auto* large2 = MakeNode<TKwota2>(copy.root.get(), "large");
  auto* empty2 = MakeNode<TKwota2>(copy.root.get(), "empty");
  empty2->SetAsText("9");
  pugi::xml_node element = saved;
  element.child(("node" + std::to_string(empty->ID())).c_str())
      .append_attribute("value")
      .set_value("");
  copy.root->LoadFromNode(element, 0);
  EXPECT_EQ(large2->InputValue(), large->InputValue());
  EXPECT_EQ(large2->LastUpdateBy(), lubExternal);
  EXPECT_TRUE(empty2->Empty());
}

TEST(AmountFieldTest, LoadedValueIsReappliedAfterTheCalculationReplacedIt) {
  TestTree<> tree;
  auto* target = MakeNode<TCalculated<TKwota2>>(tree.root.get(), "target");
  target->formula = [](TKwota2& self) { self.SetValue(Zlote(2)); };
  tree.gs().PerformCalculations();

  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child("node1");
  pugi::xml_node field = element.append_child(("node" + std::to_string(target->ID())).c_str());
  field.append_attribute("value").set_value("7,5");
  field.append_attribute("lastupdateby").set_value("1");

  tree.gs().SetLoadingData(true);
  tree.root->ClearLoadedValueBranch();
  tree.root->LoadFromNode(element, 0);
  tree.gs().SetLoadingData(false);
  ASSERT_NE(target->LoadedValues(), nullptr);
  EXPECT_TRUE(target->LoadedValues()->FLoadedVarAssigned);

  // The calculation takes the position over once the load is done ...
  tree.gs().SetShortLockField(nullptr);
  tree.root->InvalidateBranch();
  tree.gs().PerformCalculations();
  ASSERT_EQ(target->Value(), Zlote(2));
  // ... and the loaded value is given back to it.
  tree.gs().SetAutoClearShortLock(false);
  tree.root->SetLoadedValueBranch();
  tree.gs().PerformCalculations();
  tree.gs().SetAutoClearShortLock(true);
  EXPECT_EQ(target->Value(), Zlote(7) + 5000);
}

// A loaded amount the first calculation leaves as it was is not written
// again when loading ends: an amount finer than a grosz, which reads
// rounded, is no exception. Only one the calculation replaced is given back,
// held by the loader's short lock as the user's value.
TEST(AmountFieldTest, ALoadedAmountTheCalculationLeftAloneIsNotWrittenAgain) {
  struct Case {
    const char* saved;
    bool calculated;  // the field's rule writes 2,00 zł
    Currency stored;  // after loading ends
    Currency read;
    bool held;
  };
  const Case cases[] = {
      {"7,5", false, Zlote(7) + 5000, Zlote(7) + 5000, false},
      {"8500,058", false, Zlote(8500) + 580, Zlote(8500) + 600, false},
      {"-0,0049", false, Units(-49), Units(0), false},
      {"8500,058", true, Zlote(8500) + 580, Zlote(8500) + 600, true},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TCalculated<TKwota2>>(tree.root.get(), "field");
    if (c.calculated) field->formula = [](TKwota2& self) { self.SetValue(Zlote(2)); };
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("root");
    pugi::xml_node saved = element.append_child(("node" + std::to_string(field->ID())).c_str());
    saved.append_attribute("value").set_value(c.saved);
    saved.append_attribute("lastupdateby").set_value("1");
    LoadAsASetDoes(*tree.root, element);
    EXPECT_EQ(field->InputValue(), c.stored) << c.saved;
    EXPECT_EQ(field->Value(), c.read) << c.saved;
    EXPECT_EQ(field->ShortLock(), c.held) << c.saved;
    EXPECT_EQ(tree.gs().ShortLockFieldCount(), c.held ? 1 : 0) << c.saved;
  }
}

}  // namespace
}  // namespace calc::test
