/*
 * Checks how an index from identifiers to items treats its keys, which are built from a node
 * number, from a class name with a number, or from text. Different spellings of one identifier
 * must reach one entry, while a bare number and a class identifier with the same number remain
 * two. The short tests follow literal keys through adding, replacing and clearing; the two seeded
 * ones run many operations and compare the index with std::map as a model. Results are compared as
 * item pointers, so each test also shows which of several registrations won.
 */
#include "calc/transfer/forms/item_id_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/items/typed_items.h"

namespace calc {
namespace {

using TKey = TItemIdIndex::TKey;

// Class names as node classes keep them.
constexpr std::string_view kKwota = "TPIT11_Kwota";
constexpr std::string_view kSekcja = "TPIT11_Sekcja";

// Three distinct items that serve only as pointers to tell apart; their content is not read. Each
// test that uses them declares them before the index, so they are destroyed after it.
struct Items {
  TObjectRef<TDataTransferItem> a{CreateDataTransferItemWithoutPF(vaxo::dtt_Text)};
  TObjectRef<TDataTransferItem> b{CreateDataTransferItemWithoutPF(vaxo::dtt_Text)};
  TObjectRef<TDataTransferItem> c{CreateDataTransferItemWithoutPF(vaxo::dtt_Text)};
};

TEST(ItemIdIndex, FindsANodeIdentifierHoweverItIsWritten) {
  Items items;
  TItemIdIndex index;
  // The class identifier and the bare number get different items, so each lookup below shows which
  // of the two entries its text was read as.
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kKwota, 1234), items.a.get()));
  EXPECT_TRUE(index.Add(TKey::OfNode(1234), items.b.get()));
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Kwota_id1234")), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfText("tpit11_kwota_ID1234")), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 1234)), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfText("1234")), items.b.get());
  EXPECT_EQ(index.FindNode(1234), items.b.get());
  // Another class, another number, or a number not written as one.
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Sekcja_id1234")), nullptr);
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kSekcja, 1234)), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Kwota_id1235")), nullptr);
  // Only the spelling the number itself would be written with counts: a leading zero, a trailing
  // space or a plus sign makes a different identifier, although a lenient number parser would read
  // 1234 from each.
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Kwota_id01234")), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Kwota_id1234 ")), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("01234")), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("+1234")), nullptr);
  EXPECT_EQ(index.FindNode(1235), nullptr);
  EXPECT_EQ(TKey::OfNodeClass(kKwota, -5).Text(), "TPIT11_Kwota_id-5");
  EXPECT_EQ(TKey::OfNode(42).Text(), "42");
}

TEST(ItemIdIndex, TwoClassesUnderOneNumberAreTwoIdentifiers) {
  Items items;
  TItemIdIndex index;
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kKwota, 7), items.a.get()));
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kSekcja, 7), items.b.get()));
  // The text names the class identifier added just above in other letter case, so it is refused
  // and items.b stays in place.
  EXPECT_FALSE(index.Add(TKey::OfText("TPIT11_SEKCJA_ID7"), items.c.get()));
  EXPECT_EQ(index.Find(TKey::OfText("tpit11_kwota_id7")), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfText("tpit11_sekcja_id7")), items.b.get());
  // Replacing under one class must leave the other class's entry for number 7 alone.
  index.Assign(TKey::OfNodeClass(kSekcja, 7), items.c.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kSekcja, 7)), items.c.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 7)), items.a.get());
}

TEST(ItemIdIndex, AnIdentifierGivenAsTextIsFoundByItsNode) {
  Items items;
  TItemIdIndex index;
  // The reverse direction: the entry is made from text and asked for by class and number, so text
  // of this shape must be equal to the numeric key, the minus sign included.
  EXPECT_TRUE(index.Add(TKey::OfText("TPIT11_Kwota_id-5"), items.a.get()));
  EXPECT_TRUE(index.Add(TKey::OfText("42"), items.b.get()));
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, -5)), items.a.get());
  EXPECT_EQ(index.FindNode(42), items.b.get());
  EXPECT_FALSE(index.Add(TKey::OfNodeClass(kKwota, -5), items.b.get()));
  EXPECT_FALSE(index.Add(TKey::OfNode(42), items.a.get()));
  index.Assign(TKey::OfNodeClass(kKwota, -5), items.c.get());
  EXPECT_EQ(index.Find(TKey::OfText("tpit11_kwota_id-5")), items.c.get());
  EXPECT_EQ(TKey::OfText("TPIT11_Kwota_id-5").Text(), "TPIT11_Kwota_id-5");
}

TEST(ItemIdIndex, ATextIdentifierIsFoundIgnoringLetterCase) {
  Items items;
  TItemIdIndex index;
  // The suffix after the digits means the text is not a class with a number, so it is kept as a
  // whole and number 77 does not lead to it.
  const TKey made = TKey::OfText("TDataTransferPIT11_id77_parent");
  EXPECT_TRUE(index.Add(made, items.a.get()));
  EXPECT_FALSE(index.Add(TKey::OfText("tdatatransferpit11_ID77_PARENT"), items.b.get()));
  EXPECT_EQ(index.Find(TKey::OfText("tdatatransferpit11_ID77_PARENT")), items.a.get());
  EXPECT_EQ(index.FindNode(77), nullptr);
  EXPECT_EQ(made.Text(), "TDataTransferPIT11_id77_parent");
  // Reaches the existing entry despite the letter case, so the key first used to add it now
  // answers with the new item.
  index.Assign(TKey::OfText("TDATATRANSFERPIT11_ID77_PARENT"), items.b.get());
  EXPECT_EQ(index.Find(made), items.b.get());
  index.Clear();
  EXPECT_EQ(index.Find(made), nullptr);
}

TEST(ItemIdIndex, AddKeepsTheFirstItemAndAssignTakesTheIdentifierOver) {
  Items items;
  TItemIdIndex index;
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kKwota, 9), items.a.get()));
  EXPECT_FALSE(index.Add(TKey::OfNodeClass(kKwota, 9), items.b.get()));
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 9)), items.a.get());
  index.Assign(TKey::OfNodeClass(kKwota, 9), items.b.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 9)), items.b.get());
  // Number 9 has only a class identifier so far: Assign also works for an identifier not yet
  // present and then simply creates it.
  index.Assign(TKey::OfNode(9), items.c.get());
  EXPECT_EQ(index.FindNode(9), items.c.get());
  index.Clear();
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 9)), nullptr);
  EXPECT_EQ(index.FindNode(9), nullptr);
}

// "<node>" and "<class>_id<node>" of one number are two identifiers, either
// of which may come first, and one of them does not make the other found.
TEST(ItemIdIndex, ANodeAndItsClassIdentifierUnderOneNumberStayApart) {
  Items items;
  TItemIdIndex index;
  EXPECT_TRUE(index.Add(TKey::OfNode(5), items.a.get()));
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 5)), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("TPIT11_Kwota_id5")), nullptr);
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kKwota, 5), items.b.get()));
  EXPECT_EQ(index.FindNode(5), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfText("tpit11_kwota_id5")), items.b.get());
  EXPECT_TRUE(index.Add(TKey::OfNodeClass(kSekcja, 6), items.c.get()));
  EXPECT_EQ(index.FindNode(6), nullptr);
  EXPECT_EQ(index.Find(TKey::OfText("6")), nullptr);
  EXPECT_TRUE(index.Add(TKey::OfNode(6), items.a.get()));
  EXPECT_EQ(index.FindNode(6), items.a.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kSekcja, 6)), items.c.get());
  index.Assign(TKey::OfNode(5), items.c.get());
  EXPECT_EQ(index.FindNode(5), items.c.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 5)), items.b.get());
  // Nothing is held under 7 yet; creating the class identifier must not make the bare number
  // answer.
  index.Assign(TKey::OfNodeClass(kKwota, 7), items.c.get());
  EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, 7)), items.c.get());
  EXPECT_EQ(index.FindNode(7), nullptr);
}

// Thousands of numbers, as a large return registers: runs given out in
// turn, numbers far apart, negative ones and those whose places in the
// table collide, in a seeded order, each found again as a plain map of
// them answers, before and after the index is emptied and filled again.
TEST(ItemIdIndex, ManyNumbersAreFoundAsAPlainMapFindsThem) {
  Items items;
  TDataTransferItem* const pool[] = {items.a.get(), items.b.get(), items.c.get()};
  std::vector<int> numbers;
  for (int n = 1; n <= 3000; ++n) numbers.push_back(n);
  // The step is 2 to the 12th, so all 200 numbers share their low twelve bits (1,000,000 leaves
  // 576 modulo 4096) and would crowd together in a table placed by low bits alone.
  for (int n = 0; n < 200; ++n) numbers.push_back(1'000'000 + 4096 * n);
  for (int n = 1; n <= 50; ++n) numbers.push_back(-n);
  // Zero and both ends of the int range are valid numbers, so none of them may double as a mark
  // for an unused place.
  numbers.push_back(0);
  numbers.push_back(std::numeric_limits<int>::max());
  numbers.push_back(std::numeric_limits<int>::min());
  // The fixed seed makes a failure repeatable. The numbers are all distinct, which the expected
  // true from every Add below relies on.
  std::mt19937 order(143);
  TItemIdIndex index;
  for (int round = 0; round < 2; ++round) {
    std::shuffle(numbers.begin(), numbers.end(), order);
    std::map<int, TDataTransferItem*> expected;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // Every third number is left out, to be asked for and not found.
      if (i % 3 == 2) continue;
      // The first round uses items a and b, the second b and c, so an entry surviving from the
      // first round with item a could not pass for a correct answer.
      TDataTransferItem* item = pool[i % 2 + round];
      EXPECT_TRUE(index.Add(TKey::OfNode(numbers[i]), item));
      expected[numbers[i]] = item;
    }
    for (const int n : numbers) {
      const auto found = expected.find(n);
      EXPECT_EQ(index.FindNode(n), found != expected.end() ? found->second : nullptr) << n;
      // Only bare numbers were added, so the class identifier is absent even for numbers that are
      // held.
      EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, n)), nullptr) << n;
    }
    index.Clear();
    for (const int n : numbers) EXPECT_EQ(index.FindNode(n), nullptr) << n;
  }
}

// Room made for node numbers at any point, for more or for fewer than the
// index holds, changes nothing that is found; the count is of the numbers
// with an identifier, one for a node's and its class's together.
TEST(ItemIdIndex, RoomForNodesKeepsEveryIdentifier) {
  Items items;
  TDataTransferItem* const pool[] = {items.a.get(), items.b.get(), items.c.get()};
  std::mt19937 random(143);
  for (int round = 0; round < 20; ++round) {
    TItemIdIndex index;
    std::map<int, TDataTransferItem*> nodes;
    std::map<int, TDataTransferItem*> classes;
    const int count = 1 + static_cast<int>(random() % 600);
    for (int i = 0; i < count; ++i) {
      // Roughly one step in forty asks for room for 0 to 1199 numbers, which is often fewer than
      // are already held.
      if (random() % 40 == 0) index.ReserveNodes(random() % 1200);
      const int number = static_cast<int>(random() % 1000);
      TDataTransferItem* item = pool[random() % 3];
      // Numbers come from 0 to 999, so repeats are common. The emplace of std::map also keeps the
      // first value and reports whether the key was new, which is the result and behaviour
      // expected of Add.
      if (random() % 2 == 0)
        EXPECT_EQ(index.Add(TKey::OfNode(number), item), nodes.emplace(number, item).second);
      else
        EXPECT_EQ(index.Add(TKey::OfNodeClass(kKwota, number), item),
                  classes.emplace(number, item).second);
    }
    // The union of both models: a number present as a node and under its class is one key here, as
    // it must be in NodeCount.
    std::map<int, bool> numbers;
    for (const auto& [number, item] : nodes) numbers[number] = true;
    for (const auto& [number, item] : classes) numbers[number] = true;
    EXPECT_EQ(index.NodeCount(), numbers.size());
    // Asks for exactly the numbers held, or one or two more, the tightest request that still fits
    // them, before every number is looked up.
    index.ReserveNodes(numbers.size() + random() % 3);
    for (int n = 0; n < 1000; ++n) {
      const auto node = nodes.find(n);
      const auto cls = classes.find(n);
      EXPECT_EQ(index.FindNode(n), node != nodes.end() ? node->second : nullptr) << n;
      EXPECT_EQ(index.Find(TKey::OfNodeClass(kKwota, n)),
                cls != classes.end() ? cls->second : nullptr)
          << n;
    }
  }
}

TEST(ItemIdIndex, SameAsComparesIdentifiersIgnoringLetterCase) {
  EXPECT_TRUE(TKey::OfNodeClass(kKwota, 3).SameAs(TKey::OfText("TPIT11_KWOTA_ID3")));
  EXPECT_FALSE(TKey::OfNodeClass(kKwota, 3).SameAs(TKey::OfNodeClass(kSekcja, 3)));
  EXPECT_FALSE(TKey::OfNodeClass(kKwota, 3).SameAs(TKey::OfNodeClass(kKwota, 4)));
  EXPECT_TRUE(TKey::OfNode(3).SameAs(TKey::OfText("3")));
  EXPECT_FALSE(TKey::OfNode(3).SameAs(TKey::OfNodeClass(kKwota, 3)));
  EXPECT_FALSE(TKey::OfNode(3).SameAs(TKey::OfNode(4)));
  // Case folding must cover Polish letters, not only ASCII, yet it does not strip diacritics: Ł
  // matches ł but not L.
  EXPECT_TRUE(TKey::OfText("Łąka_x").SameAs(TKey::OfText("łĄKA_X")));
  EXPECT_FALSE(TKey::OfText("Łąka_x").SameAs(TKey::OfText("Laka_x")));
}

}  // namespace
}  // namespace calc
