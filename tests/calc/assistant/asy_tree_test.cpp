// The assistant's node tree: children, lifetime, notifications, the deep
// queries, the demands combined over the tree and the message lists.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "support/assistant_test_module.h"

namespace calc::assistant {
namespace {

using test::NewTestUlgaCol;
using test::TTestUlga;
using test::TTestUlgaCol;

// The root as the host holds it, and the root's object.
struct TAsyTreeRoot {
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> intf = IntfOf<vaxo::IAsystent>(root);
};

// The current count of an interface, as a host can read it.
std::int32_t AsyTreeRefs(vaxo::IInterface* intf) {
  intf->AddRef();
  return intf->Release();
}

TEST(AsyTree, TheRootMakesItsModulesInOrderNamedByTheirCaptions) {
  TAsyTreeRoot r;
  const std::vector<std::string> captions = {
      "FormInfo",
      "Dane identyfikacyjne",
      "ZP: DG (zasady ogolne)",
      "ZP: DG (ryczalt)",
      "",
      "ZP: Stosunek pracy",
      "ZP: Emerytura",
      "ZP: Dzialalnosc osobista",
      "ZP: Prawa autorskie",
      "ZP: DSPR (skala)",
      "ZP: DSPR (liniowy)",
      "ZP: Odplatne zbycie rzeczy Art.10",
      "ZP: Inne źródła",
      "ZP: Działalność niezarejestrowana",
      "ZP: Najem (skala)",
      "ZP: Najem (ryczałt)",
      "ZP: Sprzedaż przetworzonych produktów roślinnych i zwierzęcych",
      "ZP: Zrodła PIT-38",
      "ZP: Zrodła PIT-39",
      "Zaliczki (skala)",
      "Zalczki (PIT-36L)",
      "Zaliczki (PIT-38)",
      "Zaliczki (PIT-39)",
      "Zaliczki (PIT-28)",
      "",
      "Składki ZUS",
      "ODL: Ulga na dzieci",
      "ODL: Darowizny",
      "ODL: Rehabilitacja",
      "ODL: Internet",
      "ODL: Nowe technologie",
      "ODL: IKZE",
      "ODL: Wyszkolenie uczniów",
      "ODL: Składki społeczne gosp.",
      "ODL: Ulga abolicyjna",
      "ODL: Inne odliczenia od dochodu",
      "ODL: Inne odliczenia od podatku",
      "",
      "ODL: Zwrot nienależnie pobranych świadczeń",
      "",
  };
  ASSERT_EQ(r.root->ChildCount(), static_cast<std::int32_t>(captions.size()) + 1);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* child = dynamic_cast<TSubNode*>(r.root->Child(static_cast<std::int32_t>(i) + 1));
    ASSERT_NE(child, nullptr) << i;
    EXPECT_EQ(child->TextId(), captions[i]) << i;
  }
  // The host that lets go of a module leaves the root without it.
  vaxo::IPtr<vaxo::IInternetCol> internet = r.intf->GetInternet();
  ASSERT_TRUE(internet);
  ASSERT_EQ(internet->Delete(), vaxo::S_OK);
  internet.reset();
  EXPECT_FALSE(r.intf->GetInternet());
  EXPECT_EQ(r.root->ChildCount(), static_cast<std::int32_t>(captions.size()));
}

TEST(AsyTree, ChildrenCountTheMessageListAndAnIndexOutsideAnswersNil) {
  TAsyTreeRoot r;
  const std::int32_t own = r.intf->GetChildCount();
  TTestUlgaCol* col = NewTestUlgaCol(r.root);
  // The message list, the root's own children, then the module.
  EXPECT_EQ(r.intf->GetChildCount(), own + 1);
  EXPECT_TRUE(r.intf->GetChild(0).As<vaxo::IUserMessagesCol>());
  EXPECT_TRUE(r.intf->GetChild(own).As<vaxo::IAsyCollection>());
  EXPECT_FALSE(r.intf->GetChild(-1));
  EXPECT_FALSE(r.intf->GetChild(own + 1));
  // Identifiers come from the root's counter, from 1: the root's first
  // child has the first.
  auto* first = dynamic_cast<TSubNode*>(r.root->Child(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Id(), 1u);
  EXPECT_GT(col->Id(), static_cast<TSubNode*>(r.root->Child(own - 1))->Id());
  TTestUlga* item = col->Add(kdPod);
  EXPECT_GT(item->Id(), col->Id());
  EXPECT_GT(item->Kwota->Id(), item->Id());
}

TEST(AsyTree, ASmallTreeAnsweredAndChangedStatesItsSumsAndDemands) {
  TAsyTreeRoot r;
  TTestUlgaCol* col = NewTestUlgaCol(r.root);
  TTestUlga* pod = col->Add(kdPod);
  TTestUlga* mal = col->Add(kdMal);
  EXPECT_EQ(col->Add(kdPod), pod) << "one item per person";
  EXPECT_EQ(col->ItemCount(), 2);
  EXPECT_TRUE(r.intf->DeepEmpty());
  EXPECT_TRUE(r.intf->DeepNull());

  // The taxpayer answers with two addends: 100 + 23,45 = 123,45 zł.
  auto kwota = IntfOf<vaxo::IAsyCurrency>(pod->Kwota);
  ASSERT_EQ(
      kwota->SetSumator(test::SumText({{"Abonament, styczeń", "100"}, {"Łącze, luty", "23,45"}})),
      vaxo::S_OK);
  EXPECT_EQ(pod->Kwota->GetAsVariant(), vaxo::TAsyVariant(vaxo::TAsyAmount{1'234'500}));
  EXPECT_FALSE(r.intf->DeepEmpty());
  EXPECT_FALSE(r.intf->DeepNull());
  // Nothing of the spouse yet: the return stays individual.
  EXPECT_EQ(r.root->TAsyNode::RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);

  // The spouse's amount demands a joint settlement, never over a separate one.
  ASSERT_EQ(IntfOf<vaxo::IAsyField>(mal->Kwota)->SetAsVariant(vaxo::TAsyAmount{500'000}),
            vaxo::S_OK);
  EXPECT_EQ(r.root->TAsyNode::RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
  EXPECT_EQ(r.root->TAsyNode::RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);

  // Changed again: one addend that is no number leaves no total.
  ASSERT_EQ(kwota->SetSumator(test::SumText({{"Abonament", "100"}, {"Łącze", "dużo"}})),
            vaxo::S_OK);
  EXPECT_EQ(pod->Kwota->GetAsVariant(), vaxo::TAsyVariant{});
  EXPECT_FALSE(pod->Kwota->Empty()) << "the addends are kept";

  // Emptied, the spouse's item demands nothing any more.
  ASSERT_EQ(IntfOf<vaxo::IAsyField>(mal->Kwota)->Clear(), vaxo::S_OK);
  EXPECT_EQ(r.root->TAsyNode::RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
}

TEST(AsyTree, ScaleReturnDemandsCombineFromTheLastChildToTheFirst) {
  using P = vaxo::TPITSkalaRodzajPowiazan;
  struct TCase {
    std::array<P, 3> answers;  // of the first, second and third child
    P expected;
  };
  const std::vector<TCase> cases = {
      {{vaxo::rp_PIT36, vaxo::rp_Default, vaxo::rp_PIT37}, vaxo::rp_PIT36},
      {{vaxo::rp_Default, vaxo::rp_Default, vaxo::rp_Default}, vaxo::rp_Default},
      {{vaxo::rp_Default, vaxo::rp_PIT37, vaxo::rp_Default}, vaxo::rp_PIT37},
      {{vaxo::rp_PIT37, vaxo::rp_Default, vaxo::rp_PIT37}, vaxo::rp_PIT37},
      {{vaxo::rp_PIT37, vaxo::rp_PIT36, vaxo::rp_Default}, vaxo::rp_PIT36},
  };
  for (const TCase& c : cases) {
    TAsyTreeRoot r;
    for (P answer : c.answers) NewTestUlgaCol(r.root)->Add(kdPod)->Zadanie = answer;
    // Without a return the root leaves the decision to its children.
    EXPECT_EQ(int{r.root->RequiredSkalaType(kdPod, vaxo::rp_Default)}, int{c.expected})
        << int{c.answers[0]} << int{c.answers[1]} << int{c.answers[2]};
  }
}

TEST(AsyTree, DeleteTakesAReferencedItemOutAtOnceAndTheHostKeepsItAlone) {
  TAsyTreeRoot r;
  TTestUlgaCol* col = NewTestUlgaCol(r.root);
  TTestUlga* held = col->Add(kdPod);
  TTestUlga* free = col->Add(kdMal);
  vaxo::IPtr<vaxo::IAsyNode> host = IntfOf<vaxo::IAsyNode>(held);
  EXPECT_EQ(AsyTreeRefs(host.get()), 1);

  // Unreferenced: gone at once, and out of its parent.
  const std::int32_t children = col->ChildCount();
  free->Delete();
  EXPECT_EQ(col->ChildCount(), children - 1);
  EXPECT_EQ(col->ItemCount(), 1);

  // Referenced: out of the tree at once; the host's reference keeps the
  // item alive on its own until the last release.
  ASSERT_EQ(host->Delete(), vaxo::S_OK);
  EXPECT_EQ(col->ChildCount(), children - 2);
  EXPECT_EQ(col->ItemCount(), 0);
  EXPECT_TRUE(host->DeepEmpty());
  EXPECT_EQ(held->Parent(), nullptr);
  host.reset();
  EXPECT_EQ(col->ChildCount(), children - 2);
}

TEST(AsyTree, AChildTheHostHoldsOutlivesTheWholeTree) {
  vaxo::IPtr<vaxo::IAsyField> answer;
  {
    TAsyTreeRoot r;
    TTestUlga* item = NewTestUlgaCol(r.root)->Add(kdPod);
    answer = IntfOf<vaxo::IAsyField>(item->Opis);
    ASSERT_EQ(answer->SetAsVariant(std::string("Łódź")), vaxo::S_OK);
  }
  // The root went with its last reference; the answer lives on alone.
  EXPECT_EQ(answer->GetAsVariant(), vaxo::TAsyVariant(std::string("Łódź")));
  EXPECT_EQ(answer->GetChildCount(), 1) << "its message list";
  EXPECT_EQ(answer->SetAsVariant(std::string("Kraków")), vaxo::S_OK);
  answer.reset();
}

TEST(AsyTree, ANodeThatSuppressesNotificationsStopsThemThere) {
  TAsyTreeRoot r;
  TTestUlgaCol* col = NewTestUlgaCol(r.root);
  TTestUlga* item = col->Add(kdPod);
  const int before = col->Notifications;
  ASSERT_EQ(IntfOf<vaxo::IAsyField>(item->Opis)->SetAsVariant(std::string("a")), vaxo::S_OK);
  EXPECT_EQ(col->Notifications, before + 1);
  item->SetChangeNotificationProcessing(true);
  ASSERT_EQ(IntfOf<vaxo::IAsyField>(item->Opis)->SetAsVariant(std::string("b")), vaxo::S_OK);
  EXPECT_EQ(col->Notifications, before + 1);
}

TEST(AsyTree, ANodeWithoutAnswersIsEmptyAndNull) {
  TAsyTreeRoot r;
  TTestUlgaCol* col = NewTestUlgaCol(r.root);
  EXPECT_TRUE(col->DeepEmpty());
  EXPECT_TRUE(col->DeepNull());
  EXPECT_TRUE(col->DeepNullNotResultFields());
}

TEST(AsyMessages, EveryWeightReachesTheHostWithItsText) {
  TAsyTreeRoot r;
  TTestUlga* item = NewTestUlgaCol(r.root)->Add(kdPod);
  const std::vector<std::pair<vaxo::TAsyErrorWeight, std::string>> messages = {
      {vaxo::err_Info, "Informacja o uldze."},
      {vaxo::err_Low, "Sprawdź kwotę ulgi."},
      {vaxo::err_Mid, "Ulga przekracza limit 760 zł."},
      {vaxo::err_High, "Brak zaświadczenia o wydatkach."},
  };
  for (const auto& [weight, text] : messages) item->UserMessageCls()->Add(text, weight);

  vaxo::IPtr<vaxo::IUserMessagesCol> list = IntfOf<vaxo::IAsyNode>(item)->GetUserMessages();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetItemCount(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    vaxo::IPtr<vaxo::IUserMessage> message = list->GetItem(i);
    EXPECT_EQ(message->GetWeight(), messages[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(message->GetText(), messages[static_cast<std::size_t>(i)].second);
  }
  EXPECT_FALSE(list->GetItem(4));
  EXPECT_FALSE(list->GetItem(-1));

  // A message the host still holds outlives the clearing of the list.
  vaxo::IPtr<vaxo::IUserMessage> kept = list->GetItem(3);
  r.root->ClearUserMessages();
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(kept->GetText(), "Brak zaświadczenia o wydatkach.");
}

TEST(AsyMessages, ModuleRulesAddTheirMessagesOnTheAnswerConcerned) {
  TAsyTreeRoot r;
  TTestUlga* item = NewTestUlgaCol(r.root)->Add(kdPod);
  ASSERT_EQ(IntfOf<vaxo::IAsyField>(item->Kwota)->SetAsVariant(vaxo::TAsyAmount{7'600'000}),
            vaxo::S_OK);
  r.root->CheckErrors();
  TUserMessages* messages = item->Kwota->UserMessageCls();
  ASSERT_EQ(messages->ItemCount(), 1);
  EXPECT_EQ(messages->Item(0)->Text(), "Ulga na ##NazwaFormatkiAsystent## wymaga PIT/O.");
  EXPECT_EQ(messages->Item(0)->Weight(), vaxo::err_Mid);
}

}  // namespace
}  // namespace calc::assistant
