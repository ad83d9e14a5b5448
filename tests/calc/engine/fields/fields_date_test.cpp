/*
 * Checks how dates are read, written as text and saved under date settings that the host program
 * can change. The settings are shared by all fields, so the fixture restores them after each test.
 * Parsing is tried first on plain strings, then through a date field, where unreadable typed text
 * becomes a reported error.
 */
#include "calc/engine/fields/fields_date.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "shared/exception.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// Puts the library's date settings back after each test.
struct DateSettingsFixture : ::testing::Test {
  void TearDown() override { SetLibraryDateFormatSettings('.', ""); }
};

// The date is compared only when valid is true, so refused texts leave it blank.
struct DateTextCase {
  const char* text;
  bool valid;
  YearMonthDay date;
};

void ExpectDates(const DateTextCase* first, const DateTextCase* last) {
  for (const DateTextCase* c = first; c != last; ++c) {
    TDateTime date = 0;
    EXPECT_EQ(TryTextToDate(c->text, date), c->valid) << c->text;
    if (c->valid) {
      EXPECT_EQ(DecodeDate(date), c->date) << c->text;
    }
  }
}

TEST_F(DateSettingsFixture, DefaultSettingsAreThePolishShortDate) {
  EXPECT_EQ(LibraryDateSeparator(), '.');
  EXPECT_EQ(LibraryShortDateFormat(), "dd.MM.yyyy");
  // Year first with dashes is read besides the short format. A two-digit year 18 becomes 2018, and
  // days that do not exist are refused: 29 February passes in 2016 but not in 2018.
  const DateTextCase cases[] = {
      {"2018-04-30", true, {2018, 4, 30}},
      {"30.04.2018", true, {2018, 4, 30}},
      {" 1.5.2018 ", true, {2018, 5, 1}},
      {"30.04.18", true, {2018, 4, 30}},
      {"30-04-2018", false, {}},
      {"31.04.2018", false, {}},
      {"2018-02-29", false, {}},
      {"2016-02-29", true, {2016, 2, 29}},
      {"30.04", false, {}},
      {"abc", false, {}},
      {"", false, {}},
  };
  ExpectDates(std::begin(cases), std::end(cases));
}

TEST_F(DateSettingsFixture, DatesFollowTheSettingsTheHostGives) {
  SetLibraryDateFormatSettings('-', "dd-MM-yyyy");
  EXPECT_EQ(LibraryShortDateFormat(), "dd-MM-yyyy");
  // Only a four-digit year is taken as year first here, so 18-04-30 is 18 April 2030.
  const DateTextCase cases[] = {
      {"2018-04-30", true, {2018, 4, 30}},  // year first with dashes always reads
      {"30-04-2018", true, {2018, 4, 30}},
      {"30-04-18", true, {2018, 4, 30}},  // not 18 April 2030
      {"30.04.2018", false, {}},
      {"18-04-30", true, {2030, 4, 18}},  // day first, as the settings say
  };
  ExpectDates(std::begin(cases), std::end(cases));
  EXPECT_EQ(DateToText(EncodeDate(2019, 4, 30)), "30-04-2019");

  SetLibraryDateFormatSettings('/', "yyyy/MM/dd");
  TDateTime date = 0;
  ASSERT_TRUE(TryTextToDate("2019/12/01", date));
  EXPECT_EQ(DateToText(date), "2019/12/01");
}

TEST_F(DateSettingsFixture, TypedDateKeepsTheTypedTextAndBadTextIsReported) {
  SetLibraryDateFormatSettings('-', "dd-MM-yyyy");
  TestTree<> tree;
  auto* field = MakeNode<TPFData>(tree.root.get(), "d");
  tree.gs().PerformCalculations();
  field->SetImputValue("30-04-2018");
  field->SetAsText("30-04-2018");
  EXPECT_EQ(field->Value(), EncodeDate(2018, 4, 30));
  EXPECT_EQ(field->ImputValue(), "30-04-2018");
  EXPECT_EQ(field->GetAsText(), std::to_string(field->ID()) + "=30-04-2018");
  EXPECT_EQ(field->AsVariant(), Variant::FromDate(EncodeDate(2018, 4, 30)));
  EXPECT_EQ(field->AsVariant().Type(), TVarType::varDate);

  // April has 30 days. The value drops to 0 and the flag is set at once, but the message appears
  // only after the next calculation.
  field->SetAsText("31-04-2018");
  EXPECT_EQ(field->Value(), 0);
  EXPECT_TRUE(field->AddErrorBadFormat());
  tree.gs().PerformCalculations();
  EXPECT_EQ(ErrorTexts(field), std::vector<std::string>{"Niepoprawny format danych."});

  // A readable date clears the flag, and year first is accepted although the settings put the day
  // first.
  field->SetAsText("2018-05-01");
  EXPECT_FALSE(field->AddErrorBadFormat());
  EXPECT_EQ(field->Value(), EncodeDate(2018, 5, 1));
  field->SetAsText("");
  EXPECT_TRUE(field->Empty());
  EXPECT_EQ(field->GetAsText(), std::to_string(field->ID()) + "=");

  field->SetAsVariant(Variant::FromString("2018-12-24"));
  EXPECT_EQ(field->Value(), EncodeDate(2018, 12, 24));
  // Unlike typed text, an unreadable string given as a variant throws.
  EXPECT_THROW(field->SetAsVariant(Variant::FromString("wczoraj")), vaxo::Exception);
}

TEST_F(DateSettingsFixture, SavedDateIsTheDayNumber) {
  TestTree<> tree;
  auto* field = MakeNode<TPFData>(tree.root.get(), "d");
  // The half is noon. Days are counted from 30 December 1899, which makes this date 43220, and the
  // fraction is saved with a decimal comma.
  field->SetValue(EncodeDate(2018, 4, 30) + 0.5);
  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  EXPECT_STREQ(doc.first_child().first_child().attribute("value").value(), "43220,5");
  TestTree<> copy;
  auto* field2 = MakeNode<TPFData>(copy.root.get(), "d");
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(field2->Value(), field->Value());
  // The field does not check its bounds itself.
  EXPECT_GT(field->Max(), 1e300);
  // The lower bound is a tiny positive number, not the most negative double.
  EXPECT_GT(field->Min(), 0);
  EXPECT_LT(field->Min(), 1e-300);
}

}  // namespace
}  // namespace calc::test
