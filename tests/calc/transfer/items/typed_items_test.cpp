/*
 * Checks the transfer items through which the program reads and writes form fields. A factory
 * picks an item by the field's class, and the item converts between the field's value, typed
 * accessors and text, returning S_OK or E_FAIL with a message left in LastMessage. An item also
 * remembers the last exchanged value and emptiness, and counts as modified when its field differs
 * from them. The tests go from the factories through the conversions of the kinds of field to that
 * change buffer, and end with texts that have no field behind them.
 */
#include "calc/transfer/items/typed_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/transfer/items/check_box_groups.h"
#include "support/field_test_nodes.h"
#include "support/transfer_test_items.h"

namespace calc::test {
namespace {

using vaxo::IPtr;

// An item for a field, held through interface I.
template <typename I>
IPtr<I> ItemFor(TPoleFormularza* field) {
  // The new object goes straight into a counted pointer. The check below does not stop the test,
  // so the caller still receives the null pointer when the interface is lacking.
  IPtr<I> item = Intf<I>(CreateDataTransferItemByPoleFormularza(field));
  EXPECT_TRUE(item) << "the item does not answer the interface of its kind";
  return item;
}

std::string GetString(vaxo::IDataTransferItem* item) {
  // The starting text differs from an empty one, so a getter that succeeds without writing
  // anything is noticed.
  std::string text = "<unset>";
  EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << LastMessage();
  return text;
}

bool Modified(vaxo::IDataTransferItem* item) {
  bool modified = false;
  EXPECT_EQ(item->GetModified(&modified), vaxo::S_OK) << LastMessage();
  return modified;
}

bool IsEmpty(vaxo::IDataTransferItem* item) {
  bool empty = false;
  EXPECT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK) << LastMessage();
  return empty;
}

// ---------------------------------------------------------------------------
// The factories

TEST(TypedItemsTest, TheFactoryChoosesTheItemByTheFieldsKind) {
  struct Case {
    const char* name;
    TPoleFormularza* (*make)(TFormNode*);
    vaxo::TDataTransferType type;
    vaxo::GUID iid;
  };
  // The pointer argument is null and carries nothing but the type T. The unary plus turns the
  // inner lambda, which captures nothing, into a plain function pointer, so makers of different
  // field classes fit one table.
  auto make = []<typename T>(T*) {
    return +[](TFormNode* parent) -> TPoleFormularza* { return MakeNode<T>(parent, "f"); };
  };
  const Case cases[] = {
      {"text", make((TPFTekst*)nullptr), vaxo::dtt_Text, vaxo::IDataTransferString::IID},
      {"text 240", make((TPFTekst240*)nullptr), vaxo::dtt_Text, vaxo::IDataTransferString::IID},
      {"number", make((TPFNumeryczne*)nullptr), vaxo::dtt_Integer, vaxo::IDataTransferInt::IID},
      {"count", make((TABSLiczba*)nullptr), vaxo::dtt_Integer, vaxo::IDataTransferInt::IID},
      {"decimal", make((TPFDouble*)nullptr), vaxo::dtt_Float, vaxo::IDataTransferFloat::IID},
      {"percent", make((TPFProcent*)nullptr), vaxo::dtt_Float, vaxo::IDataTransferFloat::IID},
      {"grosze", make((TKwota2*)nullptr), vaxo::dtt_Currency, vaxo::IDataTransferCurr::IID},
      {"zloty", make((TKwotaCNieujemna*)nullptr), vaxo::dtt_Currency, vaxo::IDataTransferCurr::IID},
      {"date", make((TPFData*)nullptr), vaxo::dtt_DateTime, vaxo::IDataTransferDate::IID},
      {"option", make((TPFEnum*)nullptr), vaxo::dtt_Bits, vaxo::IDataTransferBits::IID},
      {"yes/no", make((TPFLogiczne*)nullptr), vaxo::dtt_Bool, vaxo::IDataTransferBool::IID},
  };
  TestTree<> tree;
  for (const Case& c : cases) {
    IPtr<vaxo::IDataTransferItem> item = ItemFor<vaxo::IDataTransferItem>(c.make(tree.root.get()));
    ASSERT_TRUE(item) << c.name;
    EXPECT_EQ(item->DataType(), c.type) << c.name;
    void* typed = nullptr;
    ASSERT_EQ(item->QueryInterface(c.iid, &typed), vaxo::S_OK) << c.name;
    // QueryInterface hands out a counted reference, so it is given back at once; otherwise the
    // item would outlive the test.
    static_cast<vaxo::IInterface*>(typed)->Release();
    // The typed interface is one of the item's: asking for the base answers.
    EXPECT_EQ(item->QueryInterface(vaxo::IDataTransferItem::IID, &typed), vaxo::S_OK) << c.name;
    // The base interface must come back as the very pointer already held, not as another
    // subobject's address.
    EXPECT_EQ(typed, item.get()) << c.name;
    static_cast<vaxo::IInterface*>(typed)->Release();
  }
  // A box of an option field is a yes/no item too.
  auto* option = MakeNode<TPFEnum>(tree.root.get(), "option");
  // AddEnum returns the box as a node of its own, and the factory takes it like a field.
  TEnumItem* box = option->AddEnum<TEnumItem>();
  EXPECT_TRUE(ItemFor<vaxo::IDataTransferBool>(box));
}

TEST(TypedItemsTest, TheFactoryRefusesFieldsOfOtherKinds) {
  TestTree<> tree;
  auto* foreign = MakeNode<TTestKwota>(tree.root.get(), "f");
  try {
    // The holder frees the item should the factory make one, and FAIL then reports it.
    TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(foreign));
    FAIL() << "an item was made";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(),
              "Niezdefiniowany typ pola w \"CreateDataTransferItemByPoleFormularza\".");
  }
  // A null field raises too, as does asking for an amount without a field. Of the two types tried
  // without a field, text is the one that gives an item.
  EXPECT_THROW(CreateDataTransferItemByPoleFormularza(nullptr), vaxo::Exception);
  EXPECT_THROW(CreateDataTransferItemWithoutPF(vaxo::dtt_Currency), vaxo::Exception);
  IPtr<vaxo::IDataTransferString> text =
      Intf<vaxo::IDataTransferString>(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->DataType(), vaxo::dtt_Text);
}

// ---------------------------------------------------------------------------
// Amounts

struct ItemAmountTextCase {
  const char* text;
  vaxo::Currency value;  // as GetAsCurr reads it
  const char* shown;     // GetAsString
};

TEST(TypedItemsTest, AmountsReadAndWriteTextsAsTheProgramExpects) {
  // Comma and dot both serve as the decimal sign, a space between thousands is dropped, and the
  // text shown has no trailing zeros. For 12,345 the amount is 123450 ten-thousandths, or 1234.5
  // grosze; rounding gives 1235 grosze, which is 123500 and shows as 12,35.
  const ItemAmountTextCase cases[] = {
      {"12,5", 125000, "12,5"},
      {"12.50", 125000, "12,5"},
      {"1 234,56", 12345600, "1234,56"},
      {"7", 70000, "7"},
      {"-0,01", -100, "-0,01"},
      {"12,345", 123500, "12,35"},  // typed unrounded, read to the grosz
  };
  for (const ItemAmountTextCase& c : cases) {
    // A new tree for each text, so no value from an earlier case can make a later one pass.
    TestTree<> tree;
    auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
    IPtr<vaxo::IDataTransferCurr> item = ItemFor<vaxo::IDataTransferCurr>(field);
    ASSERT_EQ(item->SetAsString(c.text), vaxo::S_OK) << c.text << ": " << LastMessage();
    vaxo::Currency value = 0;
    ASSERT_EQ(item->GetAsCurr(&value), vaxo::S_OK);
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(GetString(item.get()), c.shown) << c.text;
    EXPECT_FALSE(Modified(item.get())) << c.text;
  }
}

TEST(TypedItemsTest, NumberItemsRefuseTextsThatAreNoNumberAndKeepTheirValue) {
  TestTree<> tree;
  auto* amount = MakeNode<TKwota2>(tree.root.get(), "amount");
  auto* number = MakeNode<TPFNumeryczne>(tree.root.get(), "number");
  auto* decimal = MakeNode<TPFDouble>(tree.root.get(), "decimal");
  IPtr<vaxo::IDataTransferItem> items[] = {ItemFor<vaxo::IDataTransferItem>(amount),
                                           ItemFor<vaxo::IDataTransferItem>(number),
                                           ItemFor<vaxo::IDataTransferItem>(decimal)};
  // The common starting value is what each refusal below must leave in place; a converter that
  // cleared the field or stored zero would show.
  for (const auto& item : items) ASSERT_EQ(item->SetAsString("5"), vaxo::S_OK) << LastMessage();

  struct Refusal {
    // Index into the array above: 0 is the amount, 1 the whole number, 2 the decimal.
    int item;
    const char* text;
  };
  // The same text may suit one kind and not another: 12,5 is an amount but no whole number.
  // 99999999999 is above 2147483647, the 32-bit limit, and 1e5000 is beyond even the 80-bit
  // extended range, whose top is near 1e4932.
  const Refusal refusals[] = {
      {0, ""}, {0, "abc"}, {0, "12,5,1"}, {0, "1e20"},  // beyond the amount range
      {1, ""}, {1, "x1"},  {1, "12,5"},   {1, "99999999999"}, {2, ""}, {2, "1,2e"}, {2, "1e5000"},
  };
  for (const Refusal& r : refusals) {
    vaxo::IDataTransferItem* item = items[r.item].get();
    EXPECT_EQ(item->SetAsString(r.text), vaxo::E_FAIL) << r.text;
    // A stem of the message is enough here, as the wording around it may differ between the kinds.
    EXPECT_NE(LastMessage().find("nie jest poprawną"), std::string::npos) << LastMessage();
    EXPECT_EQ(GetString(item), "5") << r.text;
    EXPECT_FALSE(IsEmpty(item)) << r.text;
  }
  // Clearing is SetIsEmpty's.
  ASSERT_EQ(items[0]->SetIsEmpty(true), vaxo::S_OK);
  EXPECT_EQ(GetString(items[0].get()), "");
}

TEST(TypedItemsTest, AmountItemsShowTheirFieldsPrecisionFormatAndRounding) {
  TestTree<> tree;
  struct Case {
    TPFKwotowe* field;
    // The smallest step of the amount in złoty: 0.01 for an amount in grosze and 1 for whole
    // złoty.
    double digit;
    const char* format;
  };
  const Case cases[] = {
      {MakeNode<TKwota2>(tree.root.get(), "grosze"), 0.01, "0.00"},
      {MakeNode<TKwotaC>(tree.root.get(), "zloty"), 1, "0"},
  };
  for (const Case& c : cases) {
    IPtr<vaxo::IDataTransferCurr> item = ItemFor<vaxo::IDataTransferCurr>(c.field);
    double digit = 0;
    std::string format;
    vaxo::TRoundType mode = vaxo::rtNone;
    ASSERT_EQ(item->GetDigit(&digit), vaxo::S_OK);
    ASSERT_EQ(item->GetOutputFormat(&format), vaxo::S_OK);
    ASSERT_EQ(item->GetRoundType(&mode), vaxo::S_OK);
    EXPECT_DOUBLE_EQ(digit, c.digit);
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(mode, vaxo::rtNearest);
  }
  // A whole-złoty amount reads rounded half away from zero.
  IPtr<vaxo::IDataTransferCurr> zloty = ItemFor<vaxo::IDataTransferCurr>(cases[1].field);
  // 995000 is 99.50 złoty, exactly halfway, so cutting off the fraction would show 99.
  ASSERT_EQ(zloty->SetAsCurr(995000), vaxo::S_OK);
  EXPECT_EQ(GetString(zloty.get()), "100");
}

// ---------------------------------------------------------------------------
// Whole numbers, decimals, texts, dates

TEST(TypedItemsTest, WholeNumberItemsConvertTextAndShowNothingForEmptyOrDisabledFields) {
  TestTree<> tree;
  auto* field = MakeNode<TPFNumeryczne>(tree.root.get(), "f");
  IPtr<vaxo::IDataTransferInt> item = ItemFor<vaxo::IDataTransferInt>(field);
  EXPECT_EQ(GetString(item.get()), "");
  // Spaces around the number and between thousands are ignored. The last case is the lowest 32-bit
  // value, which a reader that parsed the digits first and negated afterwards would overflow on.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"42", 42}, {"-7", -7}, {"1 000", 1000}, {" 3 ", 3}, {"-2147483648", INT32_MIN}};
  for (const auto& [text, expected] : cases) {
    ASSERT_EQ(item->SetAsString(text), vaxo::S_OK) << text << ": " << LastMessage();
    std::int32_t value = 0;
    ASSERT_EQ(item->GetAsInt(&value), vaxo::S_OK);
    EXPECT_EQ(value, expected) << text;
    EXPECT_EQ(GetString(item.get()), std::to_string(expected));
  }
  ASSERT_EQ(item->SetAsInt(12), vaxo::S_OK);
  EXPECT_EQ(GetString(item.get()), "12");
  // Disabling the field hides the 12 just written: the text turns empty although nobody cleared
  // the value through the item.
  field->SetEnabled(false);
  EXPECT_EQ(GetString(item.get()), "");
  bool enabled = true;
  ASSERT_EQ(item->GetEnabled(&enabled), vaxo::S_OK);
  EXPECT_FALSE(enabled);
}

TEST(TypedItemsTest, DecimalItemsWriteTheGeneralNumberText) {
  TestTree<> tree;
  auto* field = MakeNode<TPFDouble>(tree.root.get(), "f");
  IPtr<vaxo::IDataTransferFloat> item = ItemFor<vaxo::IDataTransferFloat>(field);
  ASSERT_EQ(item->SetAsString("2,5"), vaxo::S_OK);
  long double value = 0;
  ASSERT_EQ(item->GetAsFloat(&value), vaxo::S_OK);
  // 2.5 and 0.25 have exact binary forms, so the comparison needs no tolerance.
  EXPECT_EQ(value, 2.5L);
  EXPECT_EQ(GetString(item.get()), "2,5");
  ASSERT_EQ(item->SetAsFloat(-0.25L), vaxo::S_OK);
  EXPECT_EQ(GetString(item.get()), "-0,25");
  EXPECT_FALSE(Modified(item.get()));
  double digit = 0;
  ASSERT_EQ(item->GetDigit(&digit), vaxo::S_OK);
  EXPECT_DOUBLE_EQ(digit, 0.01);
}

TEST(TypedItemsTest, TextAndDateItemsKeepTheirValuesAndLackTheOtherAccessors) {
  TestTree<> tree;
  auto* text_field = MakeNode<TPFTekst240>(tree.root.get(), "surname");
  auto* date_field = MakeNode<TPFData>(tree.root.get(), "born");
  IPtr<vaxo::IDataTransferString> text = ItemFor<vaxo::IDataTransferString>(text_field);
  IPtr<vaxo::IDataTransferDate> date = ItemFor<vaxo::IDataTransferDate>(date_field);

  ASSERT_EQ(text->SetAsString("Żółć-Kowalska"), vaxo::S_OK);
  EXPECT_EQ(GetString(text.get()), "Żółć-Kowalska");
  // Also read from the field itself, to show that the text reached it and is not just held by the
  // item.
  EXPECT_EQ(text_field->Value(), "Żółć-Kowalska");
  // The text form is the field's: its number and the value.
  std::string form;
  ASSERT_EQ(text->GetAsText(&form), vaxo::S_OK);
  EXPECT_EQ(form, std::to_string(text_field->ID()) + "=Żółć-Kowalska");

  ASSERT_EQ(date->SetAsDate(43220), vaxo::S_OK);  // 2018-04-30
  vaxo::TDateTime day = 0;
  ASSERT_EQ(date->GetAsDate(&day), vaxo::S_OK);
  EXPECT_EQ(day, 43220);
  // The text form without the field number is accepted as well. 16 April is 14 days before the
  // 30th: 43220 - 14 = 43206.
  ASSERT_EQ(date->SetAsText("2018-04-16"), vaxo::S_OK);
  ASSERT_EQ(date->GetAsDate(&day), vaxo::S_OK);
  EXPECT_EQ(day, 43206);

  // Accessors of another kind are abstract calls.
  struct Call {
    const char* name;
    std::function<vaxo::HResult()> call;
  };
  // Targets for the getters below. The lambdas capture them by reference, so they must outlive the
  // calls.
  std::int32_t n = 0;
  vaxo::Currency c = 0;
  bool b = false;
  vaxo::TSetOfByte bits;
  const Call calls[] = {
      {"date SetAsCurr", [&] { return date->SetAsCurr(1); }},
      {"text SetAsInt", [&] { return text->SetAsInt(1); }},
      {"date GetAsInt", [&] { return date->GetAsInt(&n); }},
      {"text GetAsCurr", [&] { return text->GetAsCurr(&c); }},
      {"text SetAsBool", [&] { return text->SetAsBool(true); }},
      {"text GetAsBits", [&] { return text->GetAsBits(&bits); }},
      {"date GetAsBool", [&] { return date->GetAsBool(&b); }},
  };
  for (const Call& call : calls) {
    // The call fails with a result code and a message instead of letting an exception reach the
    // caller.
    EXPECT_EQ(call.call(), vaxo::E_FAIL) << call.name;
    EXPECT_NE(LastMessage().find("abstrakcyjnej"), std::string::npos) << call.name;
  }
  // The refused setters on the text item left its field as it was.
  EXPECT_EQ(text_field->Value(), "Żółć-Kowalska");
}

// The program's text route takes back what it gives: a day as "yyyy-MM-dd"
// (whatever the library's date settings), also read as the user types it.
// What is no date, the empty text included, is refused and changes nothing;
// an empty field gives an empty text, and SetIsEmpty clears.
TEST(TypedItemsTest, DateItemsTakeBackTheirOwnTextAndRefuseWhatIsNoDate) {
  TestTree<> tree;
  auto* field = MakeNode<TPFData>(tree.root.get(), "born");
  IPtr<vaxo::IDataTransferDate> date = ItemFor<vaxo::IDataTransferDate>(field);
  EXPECT_EQ(GetString(date.get()), "");

  struct Case {
    vaxo::TDateTime day;
    const char* shown;
  };
  const Case days[] = {
      {43220, "2018-04-30"},  // 30 April 2018: 43 101 is 1 January 2018, + 119 days
      {2, "1900-01-01"},      // day 0 is 30 December 1899
      {-693593, "0001-01-01"},
      {2958465, "9999-12-31"},
  };
  for (const Case& c : days) {
    ASSERT_EQ(date->SetAsDate(c.day), vaxo::S_OK) << c.shown;
    const std::string shown = GetString(date.get());
    EXPECT_EQ(shown, c.shown);
    // Another day is written in between, so the text has to bring the first one back; a
    // SetAsString that did nothing would otherwise pass.
    ASSERT_EQ(date->SetAsDate(43101), vaxo::S_OK);
    ASSERT_EQ(date->SetAsString(shown), vaxo::S_OK) << shown << ": " << LastMessage();
    vaxo::TDateTime back = 0;
    ASSERT_EQ(date->GetAsDate(&back), vaxo::S_OK);
    EXPECT_EQ(back, c.day) << shown;
    EXPECT_FALSE(Modified(date.get())) << shown;
  }

  // As the user types it, in the library's (Polish) date form.
  ASSERT_EQ(date->SetAsString("16.04.2018"), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(GetString(date.get()), "2018-04-16");
  // 30 February does not exist, a bare day number is not taken as a date, and year 10000 is one
  // past the last year accepted above.
  for (const char* refused : {"", "2018-02-30", "jutro", "43220", "10000-01-01"}) {
    EXPECT_EQ(date->SetAsString(refused), vaxo::E_FAIL) << '"' << refused << '"';
    EXPECT_EQ(GetString(date.get()), "2018-04-16") << '"' << refused << '"';
  }
  ASSERT_EQ(date->SetIsEmpty(true), vaxo::S_OK);
  EXPECT_EQ(GetString(date.get()), "");
}

// ---------------------------------------------------------------------------
// Texts that a saved return brings back

// The text of a saved tree read back into a tree of the same shape: what the
// field holds after a save and a load.
std::string SavedAndLoaded(TFormNode* root, TPoleFormularza* field) {
  // The tree goes through real file text rather than being copied in memory, so escaping and the
  // XML parser's treatment of line breaks affect the result as they would in a saved file.
  pugi::xml_document saved;
  root->SaveToNode(&saved, {}, true);
  std::ostringstream file;
  saved.save(file);
  pugi::xml_document read;
  EXPECT_TRUE(read.load_string(file.str().c_str()));
  TestTree<> copy;
  auto* field2 = MakeNode<TPFTekst3500>(copy.root.get(), "t");
  // Loading can match the field only if both trees numbered it alike, so the new tree must have
  // the same shape. A caller's field therefore has to be the sole node under its root, named "t".
  EXPECT_EQ(field2->ID(), field->ID());
  // With its default flags pugixml leaves out the XML declaration that save wrote, so the first
  // child is the root element.
  copy.root->LoadFromNode(read.first_child(), 0);
  return field2->Value();
}

TEST(TypedItemsTest, ATextTheProgramWritesIsWhatASavedReturnBringsBack) {
  using namespace std::string_literals;
  // Tabs and line breaks of any kind, Polish letters and characters beyond
  // the code page are kept and come back.
  const std::string kept[] = {
      "Zażółć\tgęślą\r\njaźń",
      "wiersz 1\nwiersz 2\rwiersz 3",
      "€ 😀 ǅ",
  };
  for (const std::string& text : kept) {
    TestTree<> tree;
    auto* field = MakeNode<TPFTekst3500>(tree.root.get(), "t");
    IPtr<vaxo::IDataTransferString> item = ItemFor<vaxo::IDataTransferString>(field);
    ASSERT_EQ(item->SetAsString(text), vaxo::S_OK) << LastMessage();
    // Checked before saving too, so a difference can be blamed on the item or on the saving.
    EXPECT_EQ(field->Value(), text);
    EXPECT_EQ(SavedAndLoaded(tree.root.get(), field), text);
  }
  // What a save would drop, replace or read back as a line break is refused
  // through either text accessor, and the position keeps its text.
  struct Refusal {
    const char* name;
    // A std::string and not a char pointer, because one of the texts contains a NUL.
    std::string text;
    int place;  // of the first such character, counted from 1
  };
  // Places count characters, not bytes: Łódź is four letters in seven bytes, so the control
  // character after it is at place 5. The s suffix on the first text keeps its full length; a
  // plain literal would end at the NUL and leave the acceptable text "przed".
  const Refusal refused[] = {
      {"NUL", "przed\0po"s, 6},
      {"start of heading", "a\x01", 2},
      {"escape", "\x1B[31m", 1},
      {"delete", "x\x7F", 2},
      {"C1 next line", "Łódź\xC2\x85", 5},
      {"byte that is no UTF-8", "ab\xFF", 3},
      {"cut sequence", "ż\xC5", 2},
      {"overlong slash", "\xC0\xAF", 1},
      {"noncharacter", "a\xEF\xBF\xBE", 2},
      {"saved line break", "a˙b", 2},
  };
  for (const Refusal& r : refused) {
    SCOPED_TRACE(r.name);
    TestTree<> tree;
    auto* field = MakeNode<TPFTekst3500>(tree.root.get(), "t");
    IPtr<vaxo::IDataTransferString> item = ItemFor<vaxo::IDataTransferString>(field);
    // Gives the field a text to keep, so that a refusal which emptied it would be caught.
    ASSERT_EQ(item->SetAsString("Poprzedni"), vaxo::S_OK);
    EXPECT_EQ(item->SetAsString(r.text), vaxo::E_FAIL);
    EXPECT_EQ(LastMessage(), "Niedozwolony znak na miejscu " + std::to_string(r.place) +
                                 " tekstu: tekst może zawierać litery, cyfry, znaki "
                                 "interpunkcyjne, spacje, tabulatory i podziały wierszy.");
    EXPECT_EQ(item->SetAsText(r.text), vaxo::E_FAIL);
    EXPECT_EQ(field->Value(), "Poprzedni");
    // The earlier text must also survive saving, so nothing of the refused one may linger in the
    // tree.
    EXPECT_EQ(SavedAndLoaded(tree.root.get(), field), "Poprzedni");
  }
  // A free-standing text refuses the same.
  IPtr<vaxo::IDataTransferString> free_text =
      Intf<vaxo::IDataTransferString>(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  ASSERT_EQ(free_text->SetAsString("PL-1"), vaxo::S_OK);
  // The s suffix matters here as well: without it the item would receive just "PL", which holds no
  // forbidden character.
  EXPECT_EQ(free_text->SetAsString("PL\0-2"s), vaxo::E_FAIL);
  EXPECT_EQ(GetString(free_text.get()), "PL-1");
}

// ---------------------------------------------------------------------------
// Change buffer

struct ChangeFixture : ::testing::Test {
  TestTree<> tree;
  TKwota2* input = MakeNode<TKwota2>(tree.root.get(), "input");
  TCalculated<TKwota2>* doubled = MakeNode<TCalculated<TKwota2>>(tree.root.get(), "doubled");
  IPtr<vaxo::IDataTransferCurr> item;

  void SetUp() override {
    // The formula is set after the node is made, since it needs both the fixture's input and the
    // field it fills.
    doubled->formula = [this](TKwota2& self) {
      // An empty input gives an empty result instead of zero, so a test can change the emptiness
      // of the calculated field.
      if (input->Empty())
        self.SetEmpty(true);
      else
        self.SetValue(input->Value() * 2);
    };
    // Made before the first calculation, so the item's buffer starts from the untouched field.
    item = ItemFor<vaxo::IDataTransferCurr>(doubled);
    tree.gs().PerformCalculations();
  }
  // Plays the user: the text goes to the input field, not through the item, so what the
  // calculation then writes to the doubled field is a change the item has not exchanged.
  void Type(const char* text) {
    input->SetAsText(text);
    tree.gs().PerformCalculations();
  }
  vaxo::Currency Value() {
    vaxo::Currency value = 0;
    EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK);
    return value;
  }
};

TEST_F(ChangeFixture, OnlyWhatTheCalculationChangedSinceTheLastClearingIsModified) {
  // The buffer starts empty with no value, as the item found its field.
  EXPECT_FALSE(Modified(item.get()));
  Type("5");
  // Checks that the calculation ran, 5 * 2 = 10, before the flag is tested.
  EXPECT_EQ(Value(), Zlote(10));
  EXPECT_TRUE(Modified(item.get()));
  ASSERT_EQ(item->ClearModified(), vaxo::S_OK);
  EXPECT_FALSE(Modified(item.get()));

  Type("7");
  EXPECT_TRUE(Modified(item.get()));
  ASSERT_EQ(item->ClearModified(), vaxo::S_OK);
  // Only the emptiness changes.
  Type("");
  EXPECT_TRUE(IsEmpty(item.get()));
  EXPECT_TRUE(Modified(item.get()));
  ASSERT_EQ(item->ClearModified(), vaxo::S_OK);
  EXPECT_FALSE(Modified(item.get()));
}

TEST_F(ChangeFixture, WhatTheProgramWritesIsNotModified) {
  Type("5");
  // The calculation has just made the item modified. A write through the item updates the buffer
  // along with the field, so the two agree again. No calculation follows, or the formula would
  // overwrite the written value.
  ASSERT_EQ(item->SetAsCurr(Zlote(3)), vaxo::S_OK);
  EXPECT_FALSE(Modified(item.get()));
  ASSERT_EQ(item->SetAsString("4,5"), vaxo::S_OK);
  EXPECT_FALSE(Modified(item.get()));
  ASSERT_EQ(item->SetIsEmpty(true), vaxo::S_OK);
  EXPECT_FALSE(Modified(item.get()));
}

TEST_F(ChangeFixture, RestoringTheBufferWritesTheLastExchangedValueBack) {
  Type("5");
  // From here the buffer holds 10. Typing 8 then moves the field to 16 and leaves the buffer
  // behind.
  ASSERT_EQ(item->ClearModified(), vaxo::S_OK);
  Type("8");
  ASSERT_EQ(Value(), Zlote(16));
  ASSERT_TRUE(Modified(item.get()));
  // RestoreValueFromBuffer is called on the implementing class, so the object behind the interface
  // is fetched and kept by its own reference.
  TObjectRef<TDataTransferItem> impl(ImplOf<TDataTransferItem>(item.get()));
  impl->RestoreValueFromBuffer();
  // The 10 of the last clearing is back, not the 16 that was calculated, and since field and
  // buffer agree the item is no longer modified.
  EXPECT_EQ(Value(), Zlote(10));
  EXPECT_FALSE(Modified(item.get()));
  EXPECT_FALSE(IsEmpty(item.get()));
}

TEST(TypedItemsTest, DecimalAndYesNoWritersRecordFilledInEvenWhenTheFieldRefuses) {
  TestTree<> tree;
  auto* decimal = MakeNode<TPFDouble>(tree.root.get(), "decimal");
  auto* box = MakeNode<TPFLogiczne>(tree.root.get(), "box");
  auto* number = MakeNode<TPFNumeryczne>(tree.root.get(), "number");
  IPtr<vaxo::IDataTransferItem> items[] = {ItemFor<vaxo::IDataTransferItem>(decimal),
                                           ItemFor<vaxo::IDataTransferItem>(box),
                                           ItemFor<vaxo::IDataTransferItem>(number)};
  // Locked empty fields refuse what the calculation writes.
  for (TPoleFormularza* field : std::initializer_list<TPoleFormularza*>{decimal, box, number})
    field->SetCalcLock(true);
  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  // The writes are made inside a formula because the lock refuses what the calculation writes.
  // Their results are not checked: what counts is the state the items recorded.
  writer->formula = [&] {
    items[0]->SetAsFloat(0);
    items[1]->SetAsBool(false);
    items[2]->SetAsInt(0);
  };
  tree.gs().PerformCalculations();
  for (const auto& item : items)
    EXPECT_TRUE(IsEmpty(item.get())) << static_cast<int>(item->DataType());
  // The decimal and the yes/no item took their writes as filling the field
  // in; the whole number recorded the field's emptiness after the write.
  EXPECT_TRUE(Modified(items[0].get()));
  EXPECT_TRUE(Modified(items[1].get()));
  EXPECT_FALSE(Modified(items[2].get()));
}

// ---------------------------------------------------------------------------
// Free-standing text

TEST(TypedItemsTest, AFreeStandingTextIsNeverModifiedAndEmptyingClearsIt) {
  IPtr<vaxo::IDataTransferString> item =
      Intf<vaxo::IDataTransferString>(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  EXPECT_TRUE(IsEmpty(item.get()));
  ASSERT_EQ(item->SetAsText("PL-123"), vaxo::S_OK);
  EXPECT_EQ(GetString(item.get()), "PL-123");
  EXPECT_FALSE(IsEmpty(item.get()));
  EXPECT_FALSE(Modified(item.get()));
  // Either argument clears the text, but the flag passed in is what IsEmpty then reports: false
  // leaves an empty text that still counts as filled in.
  ASSERT_EQ(item->SetIsEmpty(false), vaxo::S_OK);
  EXPECT_EQ(GetString(item.get()), "");
  EXPECT_FALSE(IsEmpty(item.get()));
  std::string caption;
  // No field and no form stand behind this item, so the caption fails, while the adding machine's
  // text comes back empty and KogoDane comes back undefined. The starting values differ from the
  // expected ones, so the getters must have written them.
  EXPECT_EQ(item->Caption(&caption), vaxo::E_FAIL);
  std::string sumator = "x";
  ASSERT_EQ(item->GetSumatorObliczeniowki(&sumator), vaxo::S_OK);
  EXPECT_EQ(sumator, "");
  vaxo::TKogoDane_transfer kogo = vaxo::kdtMal;
  ASSERT_EQ(item->KogoDane(&kogo), vaxo::S_OK);
  EXPECT_EQ(kogo, vaxo::kdtUndef);
}

TEST(TypedItemsTest, SetResultTakesTheLibrarysValueUnlessTheItemIsLocked) {
  TTestSetResolver set;
  TTestItemForm form;
  form.set = &set;
  form.kogo = vaxo::kdtPod;
  // Declared after the form and the resolver, so it is destroyed before them and the form it was
  // registered with is still there.
  TObjectRef<TDataTransferItem> holder(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  form.RegisterItem(holder.get(), "5", "5", false, "UPO.5");
  auto* text = static_cast<TDataTransferStringWithoutPF*>(holder.get());
  IPtr<vaxo::IDataTransferItem> item = Intf(text);

  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  ASSERT_EQ(item->KogoDane(&kogo), vaxo::S_OK);
  // Once registered, the item takes this from its form instead of answering undefined.
  EXPECT_EQ(kogo, vaxo::kdtPod);

  EXPECT_TRUE(text->SetResult("2018-05-02"));
  EXPECT_EQ(text->GetAsString(), "2018-05-02");
  EXPECT_TRUE(text->IsResultField());
  // The form notes the item's name each time a result is reported, so the length of this list
  // counts the reports.
  EXPECT_EQ(form.calc_items, std::vector<std::string>{"5"});
  // The same value again changes nothing and reports nothing.
  EXPECT_TRUE(text->SetResult("2018-05-02"));
  EXPECT_EQ(form.calc_items.size(), 1u);

  ASSERT_EQ(item->SetCalcLockByUser(true), vaxo::S_OK);
  // The user's lock wins over the library: the result is refused, the old text stays and an error
  // of middle weight tells the user about the difference. The refusal is reported to the form as
  // well, which makes the second entry.
  EXPECT_FALSE(text->SetResult("2018-05-03"));
  EXPECT_EQ(text->GetAsString(), "2018-05-02");
  ASSERT_EQ(item->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(item->GetError(0, &error), vaxo::S_OK);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetText(), "Wartość jest niezgodna z obliczoną.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Mid);
  EXPECT_EQ(form.calc_items.size(), 2u);

  // A later result clears the refusal; an empty one empties the item.
  ASSERT_EQ(item->SetCalcLockByUser(false), vaxo::S_OK);
  EXPECT_TRUE(text->SetResult(""));
  EXPECT_EQ(item->ErrorCount(), 0);
  EXPECT_TRUE(IsEmpty(item.get()));
}

TEST(TypedItemsTest, ErrorsOfAFreeStandingItemKeepTheirWeightsAndAreNotRepeated) {
  TTestSetResolver set;
  TTestItemForm form;
  form.set = &set;
  TObjectRef<TDataTransferItem> holder(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  form.RegisterItem(holder.get(), "9", "9", false, "X.9");
  auto* text = static_cast<TDataTransferStringWithoutPF*>(holder.get());
  const vaxo::TErrorWeight weights[] = {vaxo::err_Info, vaxo::err_Low, vaxo::err_Mid,
                                        vaxo::err_High};
  // The same text under four different weights gives four errors, so text and weight together
  // decide what is a repetition.
  for (vaxo::TErrorWeight w : weights) text->AddError("Błąd", w);
  text->AddError("Błąd", vaxo::err_High);                      // repeated
  text->AddError("Inny", static_cast<vaxo::TErrorWeight>(7));  // no such weight
  // Six calls leave four errors: the repeated one and the one with weight 7 are dropped, and the
  // rest keep the order in which they were added. Index 4 is then past the end and gives null.
  ASSERT_EQ(text->ErrorCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(text->GetError(i)->GetWeight(), weights[i]);
  EXPECT_FALSE(text->GetError(4));
  // Without a set the program sees no text (the message cannot be placed).
  form.set = nullptr;
  EXPECT_EQ(text->GetError(0)->GetText(), "");
}

}  // namespace
}  // namespace calc::test
