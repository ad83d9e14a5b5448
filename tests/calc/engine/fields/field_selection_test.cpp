/*
 * Checks the helpers that decide which positions of a form are filled, name them, report an error
 * on the first of them, split a long text over two fields and keep a list of nodes. Small node
 * classes stand for an amount, a yes/no box, an option item, an option group and a text line,
 * because the meaning of a stored 0 depends on the kind. Errors appear only after
 * PerformCalculations, since the rule under test runs from a node's check hook.
 */
#include "calc/engine/fields/field_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "shared/exception.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// An option item: chosen or not, never "empty" in its own right.
class TTestOptionItem : public TTestKwota {
  VAXO_NODE_CLASS(TTestOptionItem, TTestKwota)
 public:
  using TTestKwota::TTestKwota;
  bool IsEnumItem() override { return true; }
  // A stored 0 means the item is not chosen, so writing 0 does not make it count as filled.
  bool NothingChosen() override { return StoredValue() == 0; }
};

// An option group whose value is the chosen index.
class TTestOptionGroup : public TTestKwota {
  VAXO_NODE_CLASS(TTestOptionGroup, TTestKwota)
 public:
  using TTestKwota::TTestKwota;
  bool IsEnum() override { return true; }
  // This also holds for a stored 0, yet a group written with 0 is expected to count as filled: for
  // a group, being non-empty decides.
  bool NothingChosen() override { return StoredValue() == 0; }
};

// A text field, for the continuation line of a name.
class TTestTekst : public TPoleFormularza {
  VAXO_NODE_CLASS(TTestTekst, TPoleFormularza)
 public:
  using TPoleFormularza::TPoleFormularza;
  const std::string& Value() const { return value_; }
  // An empty field gives an unassigned variant instead of an empty string, so readers can tell
  // that there is no value.
  Variant GetAsVariant() override { return Empty() ? Variant() : Variant::FromString(value_); }
  void SetAsVariant(const Variant& v) override {
    const std::string text = v.AsString();
    // The first lambda tells whether the text differs and the second stores it; the last has
    // nothing to do here.
    WriteValueProtocol([&] { return text != value_; }, [&] { value_ = text; },
                       [](const TWriteResult&) {});
    // Empty text also marks the field empty, which the splitting test reads back through Empty().
    if (text.empty()) SetEmpty(true);
  }

 private:
  std::string value_;
};

// tree must stay the first member: members are initialised in order of declaration, and each node
// below is created under its root.
struct Fields {
  TestTree<> tree;
  TTestKwota* kwota = MakeNode<TTestKwota>(tree.root.get(), "kwota");
  TTestTakNie* takNie = MakeNode<TTestTakNie>(tree.root.get(), "takNie");
  TTestOptionItem* item = MakeNode<TTestOptionItem>(tree.root.get(), "item");
  TTestOptionGroup* group = MakeNode<TTestOptionGroup>(tree.root.get(), "group");
  TTestSection* section = MakeNode<TTestSection>(tree.root.get(), "section");
};

TEST(CzyZaznaczone, TellsFilledBoxesAndPositions) {
  Fields f;
  EXPECT_FALSE(CzyZaznaczone(f.kwota));
  EXPECT_FALSE(CzyZaznaczone(f.takNie));
  EXPECT_FALSE(CzyZaznaczone(f.item));
  EXPECT_FALSE(CzyZaznaczone(f.group));
  EXPECT_FALSE(CzyZaznaczone(f.section));  // not a field
  EXPECT_FALSE(CzyZaznaczone(nullptr));

  // An amount of 0 is filled; a yes/no "no" and an unchosen item are not.
  f.kwota->SetValue(0);
  f.takNie->SetValue(0);
  f.item->SetValue(0);
  f.group->SetValue(0);
  EXPECT_TRUE(CzyZaznaczone(f.kwota));
  EXPECT_FALSE(CzyZaznaczone(f.takNie));
  EXPECT_FALSE(CzyZaznaczone(f.item));
  EXPECT_TRUE(CzyZaznaczone(f.group));  // a group counts as filled when not empty

  f.takNie->SetValue(1);
  f.item->SetValue(1);
  EXPECT_TRUE(CzyZaznaczone(f.takNie));
  EXPECT_TRUE(CzyZaznaczone(f.item));
  // For an amount emptiness decides, not the number: the same field counted as filled while it
  // held 0.
  f.kwota->SetEmpty(true);
  EXPECT_FALSE(CzyZaznaczone(f.kwota));
}

TEST(ListaZaznaczonychPozycji, ListsEachFilledPositionOnceFromTheFirst) {
  Fields f;
  // Starts with old content to show that the output text is replaced, even when no position is
  // filled.
  std::string text = "stale";
  std::vector<TFormNode*> all = {f.section, f.kwota, f.takNie, f.item, f.group};
  EXPECT_EQ(ListaZaznaczonychPozycji(all, text), nullptr);
  EXPECT_EQ(text, "");

  // The expected text follows the order of the list, takNie before group. The item holding 0, the
  // untouched amount and the section are left out.
  f.takNie->SetValue(1);
  f.group->SetValue(2);
  f.item->SetValue(0);
  all.push_back(f.takNie);  // listed twice: named once
  EXPECT_EQ(ListaZaznaczonychPozycji(all, text), f.takNie);
  EXPECT_EQ(text, f.takNie->NumerPola() + ", " + f.group->NumerPola());
  EXPECT_EQ(f.takNie->NumerPola(), "<poz_TTestTakNie_id" + std::to_string(f.takNie->ID()) + ">");
}

TEST(AddErrorToFirstChecked, ReportsTheRuleOnTheFirstFilledPosition) {
  Fields f;
  const TUserMsg message{"Można wypełnić tylko jedną z pozycji: %s.", {}};
  // The rule runs from the check of kwota, which is itself empty, so the error must land on
  // takNie, the first filled position listed, and not on the node being checked.
  f.kwota->check = [&](TTestKwota&) {
    AddErrorToFirstChecked({f.kwota, f.takNie, f.group}, message);
  };
  f.takNie->SetValue(1);
  f.group->SetValue(1);
  f.tree.gs().PerformCalculations();
  ASSERT_EQ(f.takNie->ErrorCount(), 1);
  const TError* error = f.takNie->Errors()->GetError(0);
  EXPECT_EQ(error->Weight(), errHigh);
  EXPECT_EQ(error->Text(), "Można wypełnić tylko jedną z pozycji: " + f.takNie->NumerPola() + ", " +
                               f.group->NumerPola() + ".");
  EXPECT_EQ(f.group->ErrorCount(), 0);
  EXPECT_EQ(f.kwota->ErrorCount(), 0);
}

// A "no" and an untouched item leave no position to carry the error. The filled kwota is not in
// the list, so it does not count.
TEST(AddErrorToFirstChecked, AddsNothingWhenNothingIsFilled) {
  Fields f;
  f.kwota->check = [&](TTestKwota&) {
    AddErrorToFirstChecked({f.takNie, f.item}, TUserMsg{"Tylko jedna: %s", {}});
  };
  f.takNie->SetValue(0);
  f.kwota->SetValue(1);
  f.tree.gs().PerformCalculations();
  EXPECT_EQ(f.takNie->ErrorCount(), 0);
  EXPECT_EQ(f.item->ErrorCount(), 0);
}

TEST(SplitTextIntoTwoFields, WritesTheContinuationLine) {
  TestTree<> tree;
  auto* second = MakeNode<TTestTekst>(tree.root.get(), "second");
  std::string first;
  // The break falls between words: the first part has 25 characters, and the next word of 17 would
  // exceed 30. The space at the break is dropped.
  SplitTextIntoTwoFields("Pierwszy Urząd Skarbowy w Łodzi-Śródmieściu", 30, second, first);
  EXPECT_EQ(first, "Pierwszy Urząd Skarbowy w");
  EXPECT_EQ(second->Value(), "Łodzi-Śródmieściu");

  // Blank text: the continuation stays.
  SplitTextIntoTwoFields("   ", 30, second, first);
  EXPECT_EQ(first, "   ");
  EXPECT_EQ(second->Value(), "Łodzi-Śródmieściu");

  // A text that fits: the continuation is emptied.
  SplitTextIntoTwoFields("Urząd Skarbowy w Łodzi", 30, second, first);
  EXPECT_EQ(first, "Urząd Skarbowy w Łodzi");
  EXPECT_EQ(second->Value(), "");
  EXPECT_TRUE(second->Empty());
}

// Add returns the index of the new entry, or -1 for a node already listed. Order is that of
// addition: group comes first although it was created after kwota.
TEST(TCustomObjectList, KeepsOrderOfAdditionAndFindsByIdentifier) {
  Fields f;
  TOwned<TCustomObjectList> list(NewObject<TCustomObjectList>());
  EXPECT_EQ(list->Add(f.group), 0);
  EXPECT_EQ(list->Add(f.kwota), 1);
  EXPECT_EQ(list->Add(f.item), 2);
  EXPECT_EQ(list->Add(f.kwota), -1);  // already listed
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Items(0), f.group);
  EXPECT_EQ(list->Items(2), f.item);

  int index = -1;
  ASSERT_TRUE(list->Find(std::to_string(f.kwota->ID()), index));
  EXPECT_EQ(list->Items(index), f.kwota);
  EXPECT_FALSE(list->Find(std::to_string(f.takNie->ID()), index));
  // Text that is not a number is simply not found; it raises no exception.
  EXPECT_FALSE(list->Find("x", index));

  EXPECT_THROW(list->Add(nullptr), vaxo::Exception);
  // With three entries the last valid index is 2, so 3 must throw.
  EXPECT_THROW(list->Items(3), vaxo::Exception);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  // Clearing also forgets which nodes were listed, so kwota is accepted again, at index 0.
  EXPECT_EQ(list->Add(f.kwota), 0);
}

}  // namespace
}  // namespace calc::test
