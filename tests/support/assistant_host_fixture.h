#pragma once
// A host of the assistant for tests: the calculation library file loaded,
// a set and an assistant made through its exports, answers typed through
// the interfaces and the forms read back through their maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/assistant/exports/assistant_exports.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_loader.h"
#include "shared/string_list.h"
#include "support/test_paths.h"

namespace vaxo::testhost {

constexpr vaxo::Currency kOdlZl = 10000;
constexpr vaxo::Currency kOdlGr = 100;
// The same units under the names the later module tests use.
constexpr vaxo::Currency kZl = kOdlZl;
constexpr vaxo::Currency kGr = kOdlGr;

class AssistantHostTest : public ::testing::Test {
 protected:
  AssistantHostTest() = default;
  // A host of another library file of the build (file name with its
  // leading "/"), such as the one built for the tax year 2017.
  explicit AssistantHostTest(const std::string& library)
      : lib{vaxo::testpaths::BinDir() + library} {}

  void SetUp() override {
    ASSERT_TRUE(lib.Loaded()) << lib.LastError();
    ASSERT_TRUE(lib.Bind("CreateAsystent", create_asystent));
    ASSERT_TRUE(lib.Bind("CreateDataTransferSet", create_set));
  }

  // A new assistant over a new return of that settlement kind.
  void Start(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    NewSet(kind);
    Attach();
  }
  // A new return without an assistant.
  void NewSet(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    vaxo::IDataTransferSet* raw_set = nullptr;
    calc::RaiseIfFailed(lib, create_set(&raw_set, kind));
    set = vaxo::IPtr<vaxo::IDataTransferSet>::Adopt(raw_set);
  }
  // A new assistant over the return, its answers rebuilt from the forms.
  void Attach() {
    vaxo::IAsystent* raw = nullptr;
    calc::RaiseIfFailed(lib, create_asystent(&raw));
    asystent = vaxo::IPtr<vaxo::IAsystent>::Adopt(raw);
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK);
  }

  // An employment of the person entered with its revenue alone: no costs,
  // the income is the revenue.
  void Praca(vaxo::TKogoDanePIT kogo, vaxo::Currency przychod) {
    vaxo::IPtr<vaxo::IStosunekPracy> item;
    ASSERT_EQ(asystent->GetStosunekPracy()->AddPolska(kogo, &item), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(item);
    Kwota(item->GetPrzychod(), przychod);
  }

  static void Kwota(const vaxo::IPtr<vaxo::IAsyCurrency>& answer, vaxo::Currency value) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(vaxo::TAsyAmount{value}), vaxo::S_OK);
  }
  static void Tekst(const vaxo::IPtr<vaxo::IAsyText>& answer, const std::string& value) {
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->SetAsVariant(value), vaxo::S_OK);
  }
  static vaxo::Currency Pozycja(vaxo::IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return -2;
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    vaxo::Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == vaxo::S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol;
    }
    return value;
  }
  // Sub-position index (0 for the first) of a position.
  static vaxo::Currency Podpozycja(vaxo::IDataTransferForm* form, std::string_view symbol,
                                   std::int32_t index) {
    if (form == nullptr) return -2;
    vaxo::IPtr<vaxo::IDataTransferItem> parent = form->FindItem(symbol);
    EXPECT_TRUE(parent) << symbol;
    if (!parent) return -2;
    vaxo::IPtr<vaxo::IDataTransferItem> item = parent->GetSubField(index);
    EXPECT_TRUE(item) << symbol << " " << index;
    vaxo::Currency value = -1;
    if (item) {
      bool empty = false;
      if (item->GetIsEmpty(&empty) == vaxo::S_OK && empty) return -1;
      EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol;
    }
    return value;
  }
  static vaxo::Currency Odczyt(const vaxo::IPtr<vaxo::IAsyCurrency>& answer) {
    const vaxo::TAsyVariant v = answer->GetAsVariant();
    if (const auto* amount = std::get_if<vaxo::TAsyAmount>(&v)) return amount->Units;
    // An answer read from a typed position keeps the text as typed.
    if (const auto* text = std::get_if<std::string>(&v)) {
      std::string liczba = *text;
      std::replace(liczba.begin(), liczba.end(), ',', '.');
      std::erase(liczba, ' ');
      return static_cast<vaxo::Currency>(std::llround(std::stold(liczba) * kOdlZl));
    }
    return -1;
  }
  static std::string TekstPozycji(vaxo::IDataTransferForm* form, std::string_view symbol) {
    if (form == nullptr) return "<brak formularza>";
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    std::string text;
    if (item) {
      EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << symbol;
    }
    return text;
  }
  static std::string Komunikaty(vaxo::IAsyNode* node) {
    std::string texts;
    vaxo::IPtr<vaxo::IUserMessagesCol> list = node->GetUserMessages();
    for (std::int32_t i = 0; list && i < list->GetItemCount(); ++i)
      texts += list->GetItem(i)->GetText() + "\n";
    return texts;
  }
  // Addends of a sum, each added by the calculation.
  static std::string SumaWyliczona(
      const std::vector<std::pair<std::string, std::string>>& addends) {
    vaxo::TStringList entries;
    for (const auto& [description, value] : addends) {
      vaxo::TStringList entry;
      entry.Add(description);
      entry.Add(value);
      entry.Add("-1");
      entries.Add(entry.CommaText());
    }
    return entries.CommaText();
  }

  vaxo::IPtr<vaxo::IDataTransferPITSkala> Skala(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
    EXPECT_EQ(set->GetPITSkala(kogo, false, vaxo::rp_Default, &skala), vaxo::S_OK);
    return skala;
  }
  vaxo::IPtr<vaxo::IDataTransferPIT28> PIT28(vaxo::TKogoDanePIT kogo) {
    vaxo::IPtr<vaxo::IDataTransferPIT28> pit28;
    EXPECT_EQ(set->GetPIT28(kogo, false, &pit28), vaxo::S_OK);
    return pit28;
  }
  // The annexes of a return whose caption ends with "/" and the symbol.
  static std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> Zalaczniki(vaxo::IDataTransferForm* form,
                                                                     std::string_view symbol) {
    const std::string suffix = "/" + std::string(symbol);
    std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> found;
    for (std::int32_t i = 0; form != nullptr && i < form->ChildFormCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferForm> child;
      if (form->GetChildForm(i, &child) != vaxo::S_OK || !child) continue;
      std::string caption;
      child->GetShortCaption(&caption);
      if (caption.ends_with(suffix)) found.push_back(child);
    }
    return found;
  }
  // The index-th annex of a return; nil when it has none.
  static vaxo::IPtr<vaxo::IDataTransferForm> Zalacznik(vaxo::IDataTransferForm* form,
                                                       std::int32_t index) {
    vaxo::IPtr<vaxo::IDataTransferForm> annex;
    if (form != nullptr && index < form->ChildFormCount()) {
      EXPECT_EQ(form->GetChildForm(index, &annex), vaxo::S_OK);
    }
    return annex;
  }

  vaxo::Module lib{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateAsystentFunc create_asystent = nullptr;
  CreateDataTransferSetFunc create_set = nullptr;
  vaxo::IPtr<vaxo::IDataTransferSet> set;
  vaxo::IPtr<vaxo::IAsystent> asystent;
};

}  // namespace vaxo::testhost
