// Forms of one kind share what their kind has alike (the kept names of
// their items, found once for the kind) and keep their own items, values
// and identifiers, in one set and in two sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/forms.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"

namespace calc::test::forms_of_one_kind {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t AZlote, std::int64_t AGrosze = 0) {
  return AZlote * 10000 + AGrosze * 100;
}

struct Zestaw {
  Zestaw() : impl(NewDataTransferSet(vaxo::rrMalzonkowRazem)), intf(impl->DataTransferSetIntf()) {}
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

std::string IdOf(const TFormNode* ANode) {
  return std::string(ANode->ClassName()) + "_id" + std::to_string(ANode->ID());
}

TPoleFormularza* PoleElementu(const TDataTransferItem* AItem) {
  const auto* zPolem = AItem != nullptr ? AItem->AsItemWithPF() : nullptr;
  return zPolem != nullptr ? zPolem->PF() : nullptr;
}

// The form a node lies in.
const TFormNode* KorzenFormularza(const TFormNode* ANode) {
  for (const TFormNode* node = ANode; node != nullptr; node = node->Parent())
    if (node->Is<TFormularz>()) return node;
  return nullptr;
}

// The place of AItem in AWrapper's item list; -1 when it is not there.
std::int32_t Miejsce(const TDataTransferForm* AWrapper, const TDataTransferItem* AItem) {
  for (std::int32_t i = 0; i < AWrapper->ItemCount(); ++i)
    if (AWrapper->GetItem(i) == AItem) return i;
  return -1;
}

struct PIT11 {
  IPtr<vaxo::IDataTransferPIT11> intf;
  TDataTransferForm* wrapper = nullptr;
};

PIT11 Nowy(Zestaw& AZestaw, vaxo::TKogoDanePIT AKogo, std::int32_t AIndex) {
  PIT11 f;
  EXPECT_EQ(AZestaw.intf->GetPIT11_24(AKogo, AIndex, true, &f.intf), vaxo::S_OK);
  if (f.intf) f.wrapper = ImplOf<TDataTransferForm>(f.intf.get());
  return f;
}

TEST(FormyJednegoRodzaju, EveryPIT11KeepsItsOwnItemsValuesAndIdentifiersInOneSetAndInTwo) {
  Zestaw pierwszy;
  Zestaw drugi;
  // Two forms of the taxpayer and one of the spouse in one set, one more in
  // another set; the first one made is the one its kind is learnt from.
  const std::vector<PIT11> formy = {
      Nowy(pierwszy, vaxo::kogo_podatnika, 0), Nowy(pierwszy, vaxo::kogo_podatnika, 1),
      Nowy(pierwszy, vaxo::kogo_malzonka, 0), Nowy(drugi, vaxo::kogo_podatnika, 0)};
  for (const PIT11& f : formy) ASSERT_NE(f.wrapper, nullptr);

  // Each form's own revenue (position 29, with grosze) and payer (7).
  const vaxo::Currency przychody[] = {Zl(48250, 17), Zl(1), Zl(0, 1), Zl(123456, 99)};
  const std::string platnicy[] = {"Zakład Łąkowy", "Gęśla sp. z o.o.", "Ćma-Żółć S.A.",
                                  "Śliwiński i Wspólnicy"};
  for (std::size_t i = 0; i < formy.size(); ++i) {
    TDataTransferItem* przychod = formy[i].wrapper->FindItem(std::uint16_t{29});
    TDataTransferItem* platnik = formy[i].wrapper->FindItem(std::uint16_t{7});
    ASSERT_NE(przychod, nullptr);
    ASSERT_NE(platnik, nullptr);
    przychod->SetAsCurr(przychody[i]);
    platnik->SetAsString(platnicy[i]);
  }
  for (std::size_t i = 0; i < formy.size(); ++i) {
    SCOPED_TRACE("form " + std::to_string(i));
    EXPECT_EQ(formy[i].wrapper->FindItem(std::uint16_t{29})->GetAsCurr(), przychody[i]);
    EXPECT_EQ(formy[i].wrapper->FindItem(std::uint16_t{7})->GetAsString(), platnicy[i]);
  }

  // The same items, named alike from the same kept texts, each on a field
  // of its own form, and every lookup of a form answering the item at the
  // place the first form's answers.
  const TDataTransferForm* wzor = formy.front().wrapper;
  ASSERT_GT(wzor->ItemCount(), 100);
  for (std::size_t f = 1; f < formy.size(); ++f) {
    SCOPED_TRACE("form " + std::to_string(f));
    const TDataTransferForm* w = formy[f].wrapper;
    ASSERT_EQ(w->ItemCount(), wzor->ItemCount());
    int zIdentyfikatorem = 0;
    for (std::int32_t i = 0; i < wzor->ItemCount(); ++i) {
      const TDataTransferItem* a = wzor->GetItem(i);
      const TDataTransferItem* b = w->GetItem(i);
      SCOPED_TRACE(a->GetAnalytic());
      ASSERT_NE(a, b);
      EXPECT_EQ(&b->GetSymbol(), &a->GetSymbol());
      EXPECT_EQ(&b->GetAnalytic(), &a->GetAnalytic());
      EXPECT_EQ(b->UserSymbol(), a->UserSymbol());
      EXPECT_EQ(b->GetnrPola(), a->GetnrPola());
      EXPECT_EQ(FormOfItem(b), w);
      EXPECT_EQ(Miejsce(w, w->FindItem(b->GetSymbol())),
                Miejsce(wzor, wzor->FindItem(a->GetSymbol())));
      EXPECT_EQ(Miejsce(w, w->FindItemByAnalytic(b->GetAnalytic())),
                Miejsce(wzor, wzor->FindItemByAnalytic(a->GetAnalytic())));
      const TPoleFormularza* poleA = PoleElementu(a);
      const TPoleFormularza* poleB = PoleElementu(b);
      ASSERT_EQ(poleA == nullptr, poleB == nullptr);
      if (poleB == nullptr) continue;
      EXPECT_EQ(KorzenFormularza(poleB), w->Form());
      EXPECT_NE(poleA, poleB);
      // Identifiers are the form's own nodes' (a group made for free boxes
      // has one of the map's making instead).
      const TDataTransferItem* poId = w->FindItemByItemID(IdOf(poleB));
      if (poId != nullptr) {
        EXPECT_EQ(FormOfItem(poId), w);
        ++zIdentyfikatorem;
      }
      EXPECT_EQ(Miejsce(w, poId), Miejsce(wzor, wzor->FindItemByItemID(IdOf(poleA))));
      EXPECT_EQ(w->FindItemByItemID(std::to_string(poleB->ID())), w->FindItemByNodeID(poleB->ID()));
    }
    EXPECT_GT(zIdentyfikatorem, 100);
  }
  // The library's list of paths names each once, for the kind.
  std::string symbol, klasa;
  ASSERT_TRUE(GlobalAnalyticAndSymbolList().FindByAnalytic(
      wzor->FindItem(std::uint16_t{29})->GetAnalytic(), symbol, klasa));
  EXPECT_EQ(symbol, "29");
}

}  // namespace
}  // namespace calc::test::forms_of_one_kind
