#pragma once
// Helpers of the item tests: a form that registers items the simple way a
// form wrapper does (symbol and analytic indexes, one reference per item,
// check-box members joined to the group named by their prefix), a set that
// writes out placeholders from a table, and an events sink that counts the
// ends of objects.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/transfer/errors/library_errors.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "shared/data_transfer_interfaces.h"
#include "shared/interface.h"

namespace calc::test {

class TTestSetResolver : public TPozResolver {
 public:
  std::optional<TPozTarget> FindPoz(std::string_view ItemID, TPozExpandMode) const override {
    const auto found = numbers.find(std::string(ItemID));
    if (found == numbers.end()) return std::nullopt;
    TPozTarget target;
    target.Number = found->second;
    target.UserSymbol = found->second;
    return target;
  }
  std::map<std::string, std::string> numbers;
};

class TTestItemForm : public TDataTransferFormLink {
 public:
  ~TTestItemForm() {
    // A form lets its items go: those the program still holds belong to no
    // form any more.
    for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->SetForm(nullptr);
    items.clear();
  }

  vaxo::IDataTransferForm* FormInterface() noexcept override { return nullptr; }
  const TPozResolver* ItemsSet() noexcept override { return set; }
  bool InitializingValues() override { return initializing; }
  vaxo::TKogoDane_transfer FormKogoDane() override { return kogo; }
  void AddCalcItem(TDataTransferItem* Item) override { calc_items.push_back(Item->GetSymbol()); }

  void RegisterItem(TDataTransferItem* Item, const std::string& Symbol,
                    const std::string& UserSymbol, bool ADuplikat,
                    const std::string& AnalyticID) override {
    if (by_symbol.count(Symbol) != 0) throw vaxo::Exception("Powtórzenie symbolu: " + Symbol);
    items.emplace_back(Item);
    Item->SetSymbol(Symbol);
    Item->SetUserSymbol(UserSymbol);
    std::uint16_t number = 0;
    try {
      const int n = std::stoi(Symbol);
      if (std::to_string(n) == Symbol && n >= 0 && n <= 65535)
        number = static_cast<std::uint16_t>(n);
    } catch (...) {
    }
    Item->SetnrPola(number);
    Item->SetForm(this);
    Item->SetAnalytic(AnalyticID);
    by_symbol[Symbol] = Item;
    by_analytic.emplace(AnalyticID, Item);
    registrations.push_back({Symbol, UserSymbol, AnalyticID, ADuplikat});
  }
  TDataTransferItem* ItemBySymbol(std::string_view Symbol) override {
    const auto found = by_symbol.find(std::string(Symbol));
    return found == by_symbol.end() ? nullptr : found->second;
  }
  TDataTransferItem* ItemByAnalytic(std::string_view Analytic) override {
    const auto found = by_analytic.find(std::string(Analytic));
    return found != by_analytic.end() ? found->second : ItemBySymbol(Analytic);
  }
  void AddSymbolKey(const std::string& Symbol, TDataTransferItem* Item) override {
    by_symbol[Symbol] = Item;
  }
  TDataTransferItem* AddBool(const std::string& Symbol, const std::string& AUserSymbol,
                             TPFLogiczne* APF, const std::string& AnalyticID) override {
    TObjectRef<TDataTransferItem> member(CreateDataTransferItemByPoleFormularza(APF));
    RegisterItem(member.get(), Symbol, AUserSymbol, false, AnalyticID);
    const std::size_t underscore = Symbol.find('_');
    if (underscore != std::string::npos) {
      auto* group = dynamic_cast<TDataTransferBits*>(ItemBySymbol(Symbol.substr(0, underscore)));
      if (group != nullptr) {
        group->AddSubfield(Symbol, AUserSymbol, APF, AnalyticID);
        static_cast<TDataTransferBool*>(member.get())->SetBits(group);
      }
    }
    return member.get();
  }

  // A top-level item for Field under Symbol.
  TDataTransferItem* Add(const std::string& Symbol, TPoleFormularza* Field,
                         const std::string& AnalyticID = {}) {
    TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(Field));
    RegisterItem(item.get(), Symbol, Symbol, false,
                 AnalyticID.empty() ? "A." + Symbol : AnalyticID);
    return item.get();
  }

  struct Registration {
    std::string symbol, user_symbol, analytic;
    bool duplicate;
  };
  std::vector<TObjectRef<TDataTransferItem>> items;
  std::map<std::string, TDataTransferItem*> by_symbol;
  std::map<std::string, TDataTransferItem*> by_analytic;
  std::vector<Registration> registrations;
  std::vector<std::string> calc_items;
  const TPozResolver* set = nullptr;
  bool initializing = false;
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
};

// Counts the objects whose end it heard of.
class TDestroyedSink : public vaxo::TInterfacedObject<vaxo::IKelt2LibInterfaceEvents> {
 public:
  void ObjectDestroyed(vaxo::IInterface*) noexcept override { ++count; }
  int count = 0;
};

// The interface of an item, holding a reference.
template <typename I = vaxo::IDataTransferItem>
vaxo::IPtr<I> Intf(TDataTransferItem* item) {
  return vaxo::IPtr<vaxo::IDataTransferItem>(item->ItemInterface()).template As<I>();
}

// The message of the calling thread's last failed call.
inline std::string LastMessage() { return std::string(LastError()); }

}  // namespace calc::test
