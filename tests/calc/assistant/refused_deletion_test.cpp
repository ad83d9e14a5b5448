// A module that refuses to let an item go, as the host sees it: the call
// succeeds, the host's dialogs show why, and the item stays in its
// collection. Every module that refuses answers the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

// Runs a table of deletions that the library must refuse. Each row's lambda fills a newly started
// assistant through the fixture's helpers and hands back a collection. The loop then deletes that
// collection's item 0, through the node or through the collection, and compares the recorded
// dialog messages and the item count. The rows share the fixture's asystent and dialogs, so Start
// has to come before the lambda, and the message list has to be emptied between the build and the
// deletion.
class RefusedDeletion : public vaxo::testhost::AssistantLibraryHost {
 protected:
  // Gives null for a null collection, a failed GetItem or an empty node, so callers check the
  // result before they use it.
  template <typename I>
  static vaxo::IPtr<I> Element(const vaxo::IPtr<vaxo::IAsyCollection>& col, std::int32_t index) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    if (!col || col->GetItem(index, &node) != vaxo::S_OK || !node) return nullptr;
    return node.As<I>();
  }
  // A lump-sum activity of the taxpayer (8,5 % on 40 000,00) whose art. 21
  // answer is "Nie": the PIT-28 advances and the answer are both needed.
  void RyczaltBezZwolnienia() {
    vaxo::IPtr<vaxo::IDzialGospRyczalt> dg;
    // A failed ASSERT leaves only this helper; the lambda that called it still goes on to return
    // its collection.
    ASSERT_EQ(asystent->GetDGRyczalt()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK);
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialal(), "Wynajem kajaków");
    Kwota(dg->GetStawka8Podatnik()->GetBezZwolnienia(), 40000 * kZl);
    // Nothing here adds this item: entering the activity is expected to have put it at index 0.
    auto zwolnienie =
        Element<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt>(asystent->GetZwolnienieRyczalt(), 0);
    ASSERT_TRUE(zwolnienie);
    Tak(zwolnienie->GetNie());
  }
};

struct TRefusalCase {
  const char* name;
  // Builds the fixture; gives the collection whose first item is refused.
  std::function<vaxo::IPtr<vaxo::IAsyCollection>(vaxo::IAsystent&)> build;
  // The host's way of deleting it: the item's own Delete or the
  // collection's DeleteAt.
  bool przezKolekcje;
  // Compared as a whole string, so quotes, spaces and Polish letters all count.
  const char* message;
};

TEST_F(RefusedDeletion, EveryRefusingModuleSucceedsShowsWhyAndKeepsTheItem) {
  // The lambdas capture the fixture and run only in the loop, so building the table touches no
  // assistant.
  const TRefusalCase cases[] = {
      {"scale advances needed by an employment",
       [this](vaxo::IAsystent& a) {
         Praca(vaxo::kogo_podatnika, 20000 * kZl);
         a.WygenerujZaliczki();
         return vaxo::IPtr<vaxo::IAsyCollection>(a.GetZaliczkiSkala());
       },
       false,
       "Nie można usunąć modułu \"Zaliczki - skala podatnika\" - podanie tych danych jest "
       "wymagane jak istnieją inne moduły dot. opodatkowania wg skali podatkowej."},
      {"PIT-28 advances needed by a lump sum paid on the revenue",
       [this](vaxo::IAsystent& a) {
         RyczaltBezZwolnienia();
         a.WygenerujZaliczki();
         return vaxo::IPtr<vaxo::IAsyCollection>(a.GetZaliczkiPIT28());
       },
       false,
       "Nie można usunąć modułu \"Zaliczki - PIT-28 podatnika\" - podanie tych danych jest "
       "wymagane jak istnieją inne moduły ryczałtowe."},
      {"art. 21 answer needed by a lump-sum activity, deleted as a node",
       [this](vaxo::IAsystent& a) {
         RyczaltBezZwolnienia();
         return vaxo::IPtr<vaxo::IAsyCollection>(a.GetZwolnienieRyczalt());
       },
       false,
       "Nie można usunąć modułu \"Dodatkowe informacje ryczałt podatnika\" - podanie tych danych "
       "jest wymagane jak istnieją inne moduły ryczałtowe."},
      {"art. 21 answer needed by a lump-sum activity, deleted from its collection",
       [this](vaxo::IAsystent& a) {
         RyczaltBezZwolnienia();
         return vaxo::IPtr<vaxo::IAsyCollection>(a.GetZwolnienieRyczalt());
       },
       true,
       "Nie można usunąć modułu \"Dodatkowe informacje ryczałt podatnika\" - podanie tych danych "
       "jest wymagane jak istnieją inne moduły ryczałtowe."},
      {"contributions needed by an employment",
       [this](vaxo::IAsystent& a) {
         Praca(vaxo::kogo_podatnika, 20000 * kZl);
         vaxo::IPtr<vaxo::ISkladkiZusItem> item;
         // EXPECT, because ASSERT does a plain return, which does not compile in a lambda that
         // returns a value.
         EXPECT_EQ(a.GetSkladkiZus()->Add(&item), vaxo::S_OK);
         return vaxo::IPtr<vaxo::IAsyCollection>(a.GetSkladkiZus());
       },
       false,
       "Nie można usunąć modułu \"Składki ZUS / KRUS\" - podanie tych danych jest wymagane jak "
       "istnieją inne moduły źródeł przychodów."},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    dialogs->Komunikaty.clear();
    vaxo::IPtr<vaxo::IAsyCollection> col = c.build(*asystent);
    ASSERT_TRUE(col);
    // With exactly one item, index 0 is sure to be the refused one, and the count after the
    // deletion has a known start.
    ASSERT_EQ(col->GetItemCount(), 1);
    // Drops whatever the build itself showed, so the single message expected below can only come
    // from the deletion.
    dialogs->Komunikaty.clear();
    if (c.przezKolekcje) {
      EXPECT_EQ(col->DeleteAt(0), vaxo::S_OK) << calc::LastLibraryError(lib);
    } else {
      vaxo::IPtr<vaxo::IAsyNode> item = Element<vaxo::IAsyNode>(col, 0);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->Delete(), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
    // Fatal, since the next line reads element 0.
    ASSERT_EQ(dialogs->Komunikaty.size(), 1u);
    EXPECT_EQ(dialogs->Komunikaty[0], c.message);
    EXPECT_EQ(col->GetItemCount(), 1);
  }
}

}  // namespace
