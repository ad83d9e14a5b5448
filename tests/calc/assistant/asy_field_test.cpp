// The answers: their values, what the host may give them, and the two
// transfers between an answer and its form field.
#include "calc/assistant/fields/asy_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/tree/errors.h"
#include "calc/transfer/errors/library_errors.h"
#include "support/assistant_test_module.h"
#include "support/engine_test_nodes.h"

namespace calc::assistant {
namespace {

using test::NewTestUlgaCol;
using test::TTestUlga;

// Exercises the assistant's answers under one test item, from both sides. The host side sets and
// reads values as variants through interfaces, where a value of the wrong kind is refused. The
// form side uses two transfers: Update reads a form field and its errors into an answer, and
// UpdateField writes the answer into a field. The root must exist before its interface reference
// and the item, so the members here are declared in that order.
struct TAsyFieldRoot {
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> intf = IntfOf<vaxo::IAsystent>(root);
  TTestUlga* item = NewTestUlgaCol(root)->Add(kdPod);
};

// Answers of every kind under one item.
struct TAsyAnswers {
  // Has to stay the first member: members are initialised in declaration order, and each answer
  // below is created from r.item.
  TAsyFieldRoot r;
  TAsyText* text = NewAsyText(r.item);
  TAsyFloat* decimal = NewAsyFloat(r.item);
  TAsyCurrency* amount = NewAsyCurrency(r.item);
  TAsyInteger* whole = NewAsyInteger(r.item);
  TAsyDate* date = NewAsyDate(r.item);
  TAsyBoolean* yes_no = NewAsyBoolean(r.item);
  TAsyEnumeration* choice = NewAsyEnumeration(r.item);
};

TEST(AsyFields, AnAnswerOfTheWrongKindIsRefusedWithItsMessageAndTheOldAnswerKept) {
  TAsyAnswers a;
  struct TCase {
    TAsyField* answer;
    vaxo::TAsyVariant good;
    vaxo::TAsyVariant wrong;
    const char* message;
  };
  // The variant's type decides, not just its number: 43466 is accepted as TAsyDateValue and
  // refused as a plain integer. The choice row differs, since -1 has the right type but is out of
  // range.
  const std::vector<TCase> cases = {
      {a.text, std::string("Gdańsk"), std::int64_t{7}, "Odpowiedzią na to pytanie jest tekst."},
      {a.decimal, static_cast<long double>(12.5), true, "Odpowiedzią na to pytanie jest liczba."},
      {a.amount, vaxo::TAsyAmount{1'000'000}, vaxo::TAsyDateValue{43'466},
       "Odpowiedzią na to pytanie jest kwota."},
      {a.whole, std::int64_t{3}, std::string("trzy"),
       "Odpowiedzią na to pytanie jest liczba całkowita."},
      {a.date, vaxo::TAsyDateValue{43'466}, std::int64_t{43'466},
       "Odpowiedzią na to pytanie jest data."},
      {a.yes_no, true, std::string("tak"), "Odpowiedzią na to pytanie jest tak lub nie."},
      {a.choice, std::int64_t{2}, std::int64_t{-1},
       "Odpowiedzią na to pytanie jest numer jednej z odpowiedzi."},
  };
  for (const TCase& c : cases) {
    vaxo::IPtr<vaxo::IAsyField> intf = IntfOf<vaxo::IAsyField>(c.answer);
    // Stops the test on failure, because the last check in the loop needs a good value already
    // stored to show that the refusal kept it.
    ASSERT_EQ(intf->SetAsVariant(c.good), vaxo::S_OK) << c.message;
    EXPECT_EQ(intf->SetAsVariant(c.wrong), vaxo::E_FAIL) << c.message;
    EXPECT_EQ(std::string(calc::LastError()), c.message);
    EXPECT_EQ(intf->GetAsVariant(), c.good) << c.message;
  }
}

TEST(AsyFields, AYesNoAnswerSetToFalseIsNoAnswerAndTrueTwiceNotifiesOnce) {
  TAsyAnswers a;
  // The cast is unchecked. It relies on TAsyFieldRoot having added the item to a collection made
  // by NewTestUlgaCol.
  auto* col = static_cast<test::TTestUlgaCol*>(a.r.item->Parent());
  vaxo::IPtr<vaxo::IAsyBoolean> yes_no = IntfOf<vaxo::IAsyBoolean>(a.yes_no);
  // A baseline, so that notifications sent while the answers were being set up don't affect the
  // count.
  const int before = col->Notifications;
  ASSERT_EQ(yes_no->SetValue(true), vaxo::S_OK);
  ASSERT_EQ(yes_no->SetValue(true), vaxo::S_OK);
  EXPECT_EQ(col->Notifications, before + 1);
  EXPECT_TRUE(yes_no->GetValue());
  // False clears the answer: afterwards it reads back as a default-constructed variant, not as one
  // holding false.
  ASSERT_EQ(yes_no->SetValue(false), vaxo::S_OK);
  EXPECT_TRUE(yes_no->GetEmpty());
  EXPECT_TRUE(yes_no->GetIsNull());
  EXPECT_EQ(yes_no->GetAsVariant(), vaxo::TAsyVariant{});
}

TEST(AsyFields, EachKindKnowsWhenItHoldsNothing) {
  TAsyAnswers a;
  // Zero or empty text, in the variant type each kind accepts. Each answer is checked before and
  // after the set, so storing such a value must leave it null.
  const std::vector<std::pair<TAsyField*, vaxo::TAsyVariant>> nulls = {
      {a.text, std::string()},          {a.amount, vaxo::TAsyAmount{0}}, {a.whole, std::int64_t{0}},
      {a.date, vaxo::TAsyDateValue{0}}, {a.choice, std::int64_t{0}},
  };
  for (const auto& [answer, value] : nulls) {
    EXPECT_TRUE(answer->IsNull());
    answer->SetAsVariant(value);
    EXPECT_TRUE(answer->IsNull()) << answer->FieldType();
  }
  // A fraction below one still counts as an answer.
  a.decimal->SetAsVariant(static_cast<long double>(0.5));
  EXPECT_FALSE(a.decimal->IsNull());
  EXPECT_TRUE(IntfOf<vaxo::IAsyCurrency>(a.amount)->GetSumatorEnabled());
  EXPECT_FALSE(IntfOf<vaxo::IAsyFloat>(a.decimal)->GetSumatorEnabled());
}

TEST(AsyFields, FormErrorsBecomeMessagesWithTheirWeightsAndInfoStaysOut) {
  TAsyAnswers a;
  calc::test::TestTree<> tree;
  auto* kwota = MakeNode<TKwota2>(tree.root.get(), "Kwota");
  // Amounts are integers in ten-thousandths of a złoty, so 760 zł is stored as 7600000.
  kwota->SetValue(Zlote(760));
  kwota->AsVariant();               // calculated, as the return is before it is read back
  tree.gs().SetCalculation(false);  // errors are added in the check phase
  kwota->AddErr(errInfo, TUserMsg{"Informacja", "Informacja"});
  kwota->AddErr(errLow, TUserMsg{"Niska", "Niska waga"});
  kwota->AddErr(errMid, TUserMsg{"Średnia", "Średnia waga"});
  kwota->AddErr(errHigh, TUserMsg{"Wysoka", "Wysoka waga"});
  // The field itself keeps all four errors, so the count of three further down shows that Update
  // drops the info one.
  ASSERT_EQ(kwota->ErrorCount(), 4);
  a.amount->Update(kwota, true);
  ASSERT_TRUE(a.amount->Enabled());

  // Fetched once and used again after the second Update, which therefore has to add to this same
  // list.
  TUserMessages* messages = a.amount->UserMessageCls();
  ASSERT_EQ(messages->ItemCount(), 3);
  EXPECT_EQ(messages->Item(0)->Text(), "Niska waga");
  EXPECT_EQ(messages->Item(0)->Weight(), vaxo::err_Low);
  EXPECT_EQ(messages->Item(1)->Text(), "Średnia waga");
  EXPECT_EQ(messages->Item(1)->Weight(), vaxo::err_Mid);
  EXPECT_EQ(messages->Item(2)->Text(), "Wysoka waga");
  EXPECT_EQ(messages->Item(2)->Weight(), vaxo::err_High);
  // 760 zł read back as an amount.
  EXPECT_EQ(a.amount->GetAsVariant(), vaxo::TAsyVariant(vaxo::TAsyAmount{7'600'000}));
  EXPECT_EQ(a.amount->CalcFieldForTest(), kwota);

  // Read again: a text already listed is not added twice.
  a.amount->Update(kwota, true);
  EXPECT_EQ(messages->ItemCount(), 3);
}

TEST(AsyFields, AnswersGoIntoTheirFormFieldsAndComeBack) {
  TAsyAnswers a;
  calc::test::TestTree<> tree;
  auto* kwota = MakeNode<TKwota2>(tree.root.get(), "Kwota");
  auto* liczba = MakeNode<TPFDouble>(tree.root.get(), "Liczba");
  // Set before the transfers in both tests that write into form fields; the test that only reads
  // from a field doesn't need it.
  a.r.item->SetInitialized(true);

  // 1 500,50 zł typed by the user.
  a.amount->SetAsVariant(vaxo::TAsyAmount{15'005'000});
  a.amount->UpdateField(kwota, false, false);
  EXPECT_EQ(kwota->Value(), 15'005'000);

  // 12,5 typed with the decimal comma goes in as 12.5.
  a.decimal->SetAsVariant(std::string("12,5"));
  a.decimal->UpdateField(liczba, false, false);
  // Exact comparison is fine here because 12.5 has an exact binary representation.
  EXPECT_EQ(liczba->Value(), 12.5L);

  // A field outside the return the assistant holds binds nothing: the
  // answer writes into it only when given it again.
  a.amount->Update(kwota, false);
  a.amount->SetAsVariant(vaxo::TAsyAmount{10'000});
  // With no field passed, the new 1 zł answer has nowhere to go, so the form keeps 1500.50 zł.
  a.amount->UpdateField(nullptr, false, false);
  EXPECT_EQ(kwota->Value(), 15'005'000);
}

TEST(AsyFields, AChoiceIsOneBasedAgainstTheFormsItems) {
  TAsyAnswers a;
  calc::test::TestTree<> tree;
  auto* grupa = MakeNode<TPFEnum>(tree.root.get(), "Sposób");
  // Three items, so the field's own values run from 0 to 2 while the answers run from 1 to 3.
  for (int i = 0; i < 3; ++i) grupa->AddEnum<TEnumItem>();
  a.r.item->SetInitialized(true);

  a.choice->SetAsVariant(std::int64_t{3});
  a.choice->UpdateField(grupa, false, false);
  EXPECT_EQ(grupa->Value(), 2);

  // The reverse direction: item 0 in the form comes back as answer 1.
  grupa->SetValue(0);
  a.choice->Update(grupa, false);
  EXPECT_EQ(a.choice->GetAsVariant(), vaxo::TAsyVariant(std::int64_t{1}));

  // Zero means no choice. Writing it empties the field, which held item 0 until now, and isn't
  // shifted down to -1.
  a.choice->SetAsVariant(std::int64_t{0});
  a.choice->UpdateField(grupa, true, false);
  EXPECT_TRUE(grupa->Empty());
}

}  // namespace
}  // namespace calc::assistant
