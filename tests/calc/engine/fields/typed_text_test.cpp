// What a text typed into a position leaves there, for every kind of typed
// field: the field's text form shows what its value holds, so that the text
// read back, written into a field of the same kind, gives the same value
// and the same text again.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// A share kept to a billionth, as the business annex keeps a partner's.
class TUdzialMiliardowy : public TPFDouble {
  VAXO_NODE_CLASS(TUdzialMiliardowy, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  double Digit() override { return 0.000000001; }
};

// An option group of three boxes.
class TTrzyPola : public TPFEnum {
  VAXO_NODE_CLASS(TTrzyPola, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    for (int i = 0; i < 3; ++i) AddEnum<TEnumItem>();
  }
};

template <typename T>
TPoleFormularza* Make(TFormNode* parent) {
  return MakeNode<T>(parent, "f");
}

struct TypedTextCase {
  const char* name;
  TPoleFormularza* (*make)(TFormNode* parent);
  const char* typed;
  const char* shown;  // the value part of the text form
};

// The value part of the field's text form ("ID=value").
std::string Shown(TPoleFormularza* field) {
  const std::string text = field->GetAsText();
  const std::string prefix = std::to_string(field->ID()) + "=";
  EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
  return text.substr(prefix.size(), text.find('\r') == std::string::npos
                                        ? std::string::npos
                                        : text.find('\r') - prefix.size());
}

TEST(TypedTextTest, TheTextFormShowsWhatTheValueHoldsForEveryKind) {
  const TypedTextCase cases[] = {
      // Grosze: the value is the amount to the grosz, and so is the text.
      {"grosze, a ten-thousandth", &Make<TKwota2>, "0,0001", "0"},
      {"grosze, a half grosz", &Make<TKwota2>, "12,345", "12,35"},
      {"grosze, a negative half grosz", &Make<TKwota2>, "-2,345", "-2,35"},
      {"grosze, exact", &Make<TKwota2>, "1 234,56", "1234,56"},
      {"non-negative grosze", &Make<TKwota2Nieujemna>, "0,0149", "0,01"},
      // Whole złoty, half away from zero.
      {"zloty, a half", &Make<TKwotaC>, "99,50", "100"},
      {"zloty, under a half", &Make<TKwotaC>, "99,49", "99"},
      {"non-negative zloty", &Make<TKwotaCNieujemna>, "0,4", "0"},
      {"decimal, a ten-thousandth", &Make<TPFDouble>, "0,0001", "0"},
      {"decimal, two places", &Make<TPFDouble>, "2,5", "2,5"},
      {"percent", &Make<TPFProcent>, "33,333", "33,33"},
      // A step of a billionth: every place of the step is shown.
      {"share to a billionth", &Make<TUdzialMiliardowy>, "33,333333333", "33,333333333"},
      {"share to a billionth, finer", &Make<TUdzialMiliardowy>, "0,0000000004", "0"},
      {"whole number from a fraction", &Make<TPFNumeryczne>, "12,5", "13"},
      {"count", &Make<TABSLiczba>, "7", "7"},
      {"yes/no", &Make<TPFLogiczne>, "1", "1"},
      {"yes/no, other text", &Make<TPFLogiczne>, "tak", "0"},
      {"option group", &Make<TTrzyPola>, "2", "2"},
      {"text", &Make<TPFTekst240>, "Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
      {"date", &Make<TPFData>, "2018-04-30", "30.04.2018"},
  };
  for (const TypedTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestTree<> tree;
    TPoleFormularza* field = c.make(tree.root.get());
    TPoleFormularza* again = c.make(tree.root.get());
    tree.gs().PerformCalculations();
    field->SetAsText(c.typed);
    const std::string shown = Shown(field);
    EXPECT_EQ(shown, c.shown);
    // The text the field shows is its value: written into a field of the
    // same kind, it gives the same value and the same text.
    again->SetAsText(shown);
    EXPECT_EQ(Shown(again), shown);
    if (!field->Is<TPFDouble>()) {
      EXPECT_EQ(again->AsVariant().AsString(), field->AsVariant().AsString());
    }
    if (field->Is<TPFKwotowe>()) {
      auto* amount = static_cast<TPFKwotowe*>(field);
      // Nothing is kept that the value does not hold.
      EXPECT_EQ(amount->InputValue(), amount->Value());
      EXPECT_EQ(static_cast<TPFKwotowe*>(again)->InputValue(), amount->InputValue());
    }
    if (field->Is<TPFDouble>()) {
      auto* decimal = static_cast<TPFDouble*>(field);
      EXPECT_TRUE(decimal->CompareValue(static_cast<TPFDouble*>(again)->Value(), decimal->Value()));
    }
  }
}

}  // namespace
}  // namespace calc::test
