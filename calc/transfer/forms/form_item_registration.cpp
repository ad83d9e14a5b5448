// Registration of items in a form wrapper and the lookups by symbol,
// analytic path and item identifier.
#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/form_field.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/forms/form_parts.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/exception.h"
#include "shared/polish_text.h"

namespace calc {

namespace {

// The text of the sorted lists' refusal of a key they hold.
constexpr const char* kRegistrationDuplicateKey = "Lista nie zezwala na duplikaty";

// A symbol read as a position number: a whole number from 0 to 65535; 0 for
// any other text.
std::uint16_t RegistrationNumberOf(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 5) return 0;
  unsigned value = 0;
  for (char c : symbol) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= UINT16_MAX ? static_cast<std::uint16_t>(value) : 0;
}

// A position-table row's texts for an item: the caption always, the symbol
// only when the item takes it from the row (the row's number when the row
// has no symbol, written into vNumber, which the view then shows). The
// views are of the row, which the wrapper's tables hold.
void ApplyRowTexts(const vaxo::TNrPola_Analytic_Record& row, bool replaceSymbol,
                   std::string_view& vSymbol, std::string_view& vUserSymbol, std::string& vNumber) {
  if (replaceSymbol) {
    if (!row.Symbol.empty()) {
      vSymbol = row.Symbol;
    } else {
      vNumber = std::to_string(row.nrPola);
      vSymbol = vNumber;
    }
  }
  vUserSymbol = !row.UserSymbol.empty() ? row.UserSymbol : row.Symbol;
}

}  // namespace

// ---------------------------------------------------------------------------
// Position tables

void TDataTransferForm::AddTransferArray(TSharedPositionTable Table) {
  if (Table == nullptr) return;
  // The first table refuses a path it repeats, and then nothing of it is
  // taken; later tables keep the first row of a path.
  if (FTransferTables.empty())
    if (const vaxo::TNrPola_Analytic_Record* repeat = Table->FirstRepeat())
      throw vaxo::Exception(std::string(kRegistrationDuplicateKey) + ": " + repeat->AnalyticID);
  FTransferTables.push_back(std::move(Table));
}

void TDataTransferForm::AddTransferArray(
    const std::vector<vaxo::TNrPola_Analytic_Record>& TransferArray) {
  AddTransferArray(std::make_shared<const TPositionTable>(TransferArray));
}

const vaxo::TNrPola_Analytic_Record* TDataTransferForm::TransferRow(
    const TTextKey& Analytic) const {
  for (const TSharedPositionTable& table : FTransferTables)
    if (const vaxo::TNrPola_Analytic_Record* row = table->Find(Analytic)) return row;
  return nullptr;
}

bool TDataTransferForm::FindTransferRec(std::string_view Analytic,
                                        vaxo::TNrPola_Analytic_Record& rec) const {
  const vaxo::TNrPola_Analytic_Record* row = TransferRow(TTextKey(Analytic));
  if (row == nullptr) return false;
  rec = *row;
  return true;
}

// ---------------------------------------------------------------------------
// Registration

void TDataTransferForm::RegisterItem(TDataTransferItem* Item, const std::string& Symbol,
                                     const std::string& UserSymbol, bool ADuplikat,
                                     const std::string& AnalyticID) {
  RegisterItemImpl(Item, Symbol, UserSymbol, ADuplikat, AnalyticID, std::nullopt);
}

void TDataTransferForm::RegisterItemImpl(TDataTransferItem* Item, std::string_view Symbol,
                                         std::string_view UserSymbol, bool ADuplikat,
                                         const std::string& AnalyticID,
                                         const std::optional<std::string>& ItemIDSuffix) {
  if (Item == nullptr) throw vaxo::Exception("Brak pozycji do zarejestrowania: " + AnalyticID);
  auto* bound = Item->AsItemWithPF();
  TDataTransferItem* parent = Item->ParentItem();
  // A row of the position table gives the caption. Its symbol names only an
  // item that has none of its own: a free-standing item, a field outside
  // the form's tree, or a position bound without a symbol. A field of the
  // form keeps the symbol it was bound with (the box 3044_1 keeps its
  // symbol under the row "44c_1"), and a sub-field the one its parent
  // derived for it.
  const bool symbolFromRow =
      bound == nullptr || Symbol.empty() ||
      (parent == nullptr && bound->PF() != nullptr && bound->PF()->Parent() == nullptr);
  // While a map fills the wrapper, the registration made at this place in
  // the kind's earlier forms answers what the shared texts would, when it
  // asked the very same.
  const std::string* const parentAnalytic = parent != nullptr ? &parent->GetAnalytic() : nullptr;
  const TKindRegistrationRun::TPlace place =
      FKindRun != nullptr ? FKindRun->Next(FTransferTables) : TKindRegistrationRun::TPlace{};
  const TKindRegistration* known = place.Known;
  if (known != nullptr && ((known->Analytic != &AnalyticID && *known->Analytic != AnalyticID) ||
                           known->ParentAnalytic != parentAnalytic ||
                           known->SymbolFromRow != symbolFromRow || known->Symbol != Symbol))
    known = nullptr;
  const std::string_view givenSymbol = Symbol;
  // The path is folded and hashed once for all the lookups below; a map's
  // path, kept by the library, once for every form of its kind.
  TSharedTexts& texts = GlobalSharedTexts();
  const TKeptKey* const keptAnalytic =
      known != nullptr ? known->AnalyticKey : texts.KeyOfKept(AnalyticID);
  const TTextKey analyticKey =
      keptAnalytic != nullptr ? TTextKey(*keptAnalytic) : TTextKey(AnalyticID);
  // The texts are viewed where they are (the caller's, or the row's in
  // the tables the wrapper holds), not copied for every registration.
  std::string rowNumber;
  const vaxo::TNrPola_Analytic_Record* const row =
      known != nullptr ? known->Row : TransferRow(analyticKey);
  if (row != nullptr) ApplyRowTexts(*row, symbolFromRow, Symbol, UserSymbol, rowNumber);

  // Everything is checked before anything is recorded, so that a refused
  // registration leaves the wrapper as it was.
  if (Symbol.empty()) throw vaxo::Exception("Pusty symbol dla: " + AnalyticID);
  if (AnalyticID.empty())
    throw vaxo::Exception("Pusta klasa analityczna dla: " + std::string(Symbol));
  // The symbol's kept copy and its key, folded and hashed once for every
  // form that registers it (the forms of a kind register the same ones).
  // A sub-field holds the copy already: its parent named it so.
  const std::string& heldSymbol = Item->GetSymbol();
  const bool knownSymbol = known != nullptr && *known->KeptSymbol == Symbol;
  const std::string& keptSymbol = knownSymbol            ? *known->KeptSymbol
                                  : heldSymbol == Symbol ? heldSymbol
                                                         : texts.ShareAsGiven(Symbol);
  const TKeptKey& keptSymbolKey = knownSymbol ? *known->SymbolKey : *texts.KeyOfKept(keptSymbol);
  const TTextKey symbolKey(keptSymbolKey);
  if (FItemsSort.find(symbolKey) != FItemsSort.end())
    throw vaxo::Exception("Powtórzenie symbolu: " + std::string(Symbol));

  bool addBareAnalytic = false;
  // A sub-field is also known under its parent's path.
  std::string subPath;
  std::optional<TTextKey> subKey;
  // A map's sub-field under a parent of a map: joined and keyed once.
  const TSharedTexts::TKeptJoined* keptSub = nullptr;
  if (parent != nullptr) {
    addBareAnalytic = FItemsSortByAnalytic.find(analyticKey) == FItemsSortByAnalytic.end();
    if (known != nullptr)
      keptSub = known->Joined;
    else if (keptAnalytic != nullptr)
      keptSub = texts.KeptJoined(parent->GetAnalytic(), AnalyticID);
    if (keptSub != nullptr) {
      subKey.emplace(keptSub->Key);
    } else {
      subPath = parent->GetAnalytic() + "/" + AnalyticID;
      subKey.emplace(subPath);
    }
  }
  const std::string& subText = keptSub != nullptr ? *keptSub->Text : subPath;
  const TTextKey& key = subKey ? *subKey : analyticKey;
  if (FItemsSortByAnalytic.find(key) != FItemsSortByAnalytic.end())
    throw vaxo::Exception("Powtórzenie klasy analitycznej: " + (subKey ? subText : AnalyticID));

  // Identifiers to add, and whether each takes the key over from the item
  // of a field inside this item's field, and the sections newly listed. A
  // registration has a few of each: they are kept in room on the stack
  // rather than in two blocks taken and freed for every item (a longer
  // list goes on to the heap).
  using TIdKey = TItemIdIndex::TKey;
  using TIdEntry = std::pair<TIdKey, bool>;
  alignas(std::max_align_t) std::byte room[12 * sizeof(TIdEntry) + 16 * sizeof(const TFormNode*)];
  std::pmr::monotonic_buffer_resource arena(room, sizeof room);
  std::pmr::vector<TIdEntry> ids(&arena);
  ids.reserve(4);
  auto pending = [&ids](const TIdKey& id) {
    for (const auto& entry : ids)
      if (entry.first.SameAs(id)) return true;
    return false;
  };
  auto taken = [&](const TIdKey& id) { return FItemIds.Find(id) != nullptr || pending(id); };
  TPoleFormularza* field = bound != nullptr ? bound->PF() : nullptr;
  std::pmr::vector<const TFormNode*> sections(&arena);
  sections.reserve(8);
  if (field != nullptr) {
    const TIdKey id = ItemIDSuffix
                          ? TIdKey::OfText(std::string(ClassName()) + "_id" + *ItemIDSuffix)
                          : TIdKey::OfNodeClass(field->ClassName(), field->ID());
    if (!ADuplikat) {
      TDataTransferItem* const found = FItemIds.Find(id);
      if (found == nullptr)
        ids.emplace_back(id, false);
      else if (Item->IsSubfield(found, true))
        ids.emplace_back(id, true);
      else
        throw vaxo::Exception("Powtórzenie identyfikatora: " + id.Text());
    }
    // An error attached to a section leads to the first item inside it.
    if (!ItemIDSuffix)
      for (const TFormNode* node = field->Parent(); node != nullptr; node = node->Parent()) {
        // A section's identifier, once listed, stays listed: most items of
        // a form share their sections with an item registered before.
        if (FListedSections.contains(node)) continue;
        if (const TIdKey above = TIdKey::OfNodeClass(node->ClassName(), node->ID()); !taken(above))
          ids.emplace_back(above, false);
        sections.push_back(node);
      }
    if (!ADuplikat) {
      const TIdKey bare =
          ItemIDSuffix ? TIdKey::OfText(*ItemIDSuffix) : TIdKey::OfNode(field->ID());
      if (taken(bare)) throw vaxo::Exception("Powtórzenie identyfikatora: " + bare.Text());
      ids.emplace_back(bare, false);
    }
  } else if (bound == nullptr && ItemIDSuffix && !ADuplikat) {
    const TIdKey id = TIdKey::OfText(std::string(ClassName()) + "_id" + *ItemIDSuffix);
    if (taken(id)) throw vaxo::Exception("Powtórzenie identyfikatora: " + id.Text());
    ids.emplace_back(id, false);
  }

  // Room for the item before anything is recorded, grown by half again: room
  // for exactly one more would copy the whole list at every registration.
  if (FItems.size() == FItems.capacity())
    FItems.reserve(std::max<std::size_t>(16, FItems.size() + FItems.size() / 2));
  Item->ObjAddRef();
  FItems.push_back(Item);
  Item->SetKeptSymbol(keptSymbol);
  if (known != nullptr && known->KeptUserSymbol != nullptr && *known->KeptUserSymbol == UserSymbol)
    Item->SetKeptUserSymbol(*known->KeptUserSymbol);
  else
    Item->SetUserSymbol(UserSymbol);
  Item->SetnrPola(RegistrationNumberOf(Symbol));
  Item->SetForm(this);
  if (known != nullptr)
    Item->SetKeptAnalytic(*known->Analytic);
  else if (keptAnalytic != nullptr)
    Item->SetKeptAnalytic(AnalyticID);
  else
    Item->SetAnalytic(AnalyticID);
  auto keep = [&](const TTextKey& AKey) {
    if (&AKey == &analyticKey && keptAnalytic != nullptr) return *keptAnalytic;
    if (subKey && &AKey == &*subKey && keptSub != nullptr) return keptSub->Key;
    return texts.Keep(AKey);
  };
  FItemsSort.emplace(keptSymbolKey, Item);
  if (addBareAnalytic) FItemsSortByAnalytic.emplace(keep(analyticKey), Item);
  FItemsSortByAnalytic.emplace(keep(key), Item);
  for (const auto& [id, takeOver] : ids) {
    if (takeOver)
      FItemIds.Assign(id, Item);
    else
      FItemIds.Add(id, Item);
  }
  FListedSections.insert(sections.begin(), sections.end());
  // A known registration listed its kept path when it was made, and a kept
  // path once listed stays listed.
  if (known != nullptr) return;
  if (keptAnalytic != nullptr && !subKey)
    GlobalAnalyticAndSymbolList().AddShared(AnalyticID, Symbol, ClassName());
  else if (keptSub != nullptr)
    GlobalAnalyticAndSymbolList().AddShared(*keptSub->Text, Symbol, ClassName());
  else
    GlobalAnalyticAndSymbolList().Add(key, subKey ? std::string_view(subPath) : AnalyticID, Symbol,
                                      ClassName());
  if (FKindRun != nullptr && FKindRun->Records())
    RecordKindRegistration(*Item, place, givenSymbol, symbolFromRow, row);
}

void TDataTransferForm::RecordKindRegistration(const TDataTransferItem& Item,
                                               const TKindRegistrationRun::TPlace& Place,
                                               std::string_view GivenSymbol, bool SymbolFromRow,
                                               const vaxo::TNrPola_Analytic_Record* Row) {
  // The next forms are answered from the kept copies the item holds now:
  // only those stay where they are for as long as the library is loaded.
  TSharedTexts& texts = GlobalSharedTexts();
  const std::string& analytic = Item.GetAnalytic();
  const TKeptKey* const analyticKey = texts.KeyOfKept(analytic);
  const TDataTransferItem* const parent = Item.ParentItem();
  const TSharedTexts::TKeptJoined* const joined =
      parent != nullptr ? texts.KeptJoined(parent->GetAnalytic(), analytic) : nullptr;
  const std::string& symbol = Item.GetSymbol();
  const TKeptKey* const symbolKey = texts.KeyOfKept(symbol);
  if (analyticKey == nullptr || symbolKey == nullptr || (parent != nullptr && joined == nullptr))
    return;
  const std::string& userSymbol = Item.UserSymbol();
  FKindRun->Record(Place, {&analytic, parent != nullptr ? &parent->GetAnalytic() : nullptr,
                           std::string(GivenSymbol), SymbolFromRow, analyticKey, Row, &symbol,
                           symbolKey, joined, userSymbol.empty() ? nullptr : &userSymbol});
}

TDataTransferItem* TDataTransferForm::CreateAndRegisterItem(
    const std::string& Symbol, const std::string& UserSymbol, const std::string& AnalyticID,
    const std::optional<std::string>& ItemIDSuffix, TPoleFormularza* Field) {
  // Held until registered: an item the registration refuses is freed.
  TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(Field));
  RegisterItemImpl(item.get(), Symbol, UserSymbol, false, AnalyticID, ItemIDSuffix);
  return item.get();
}

TDataTransferItem* TDataTransferForm::ItemOfField(const TPoleFormularza* AField) const {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if (const auto* bound = (*it)->AsItemWithPF(); bound != nullptr && bound->PF() == AField)
      return *it;
  return nullptr;
}

TDataTransferItem* TDataTransferForm::Add(const std::string& Symbol, const std::string& AUserSymbol,
                                          TPFLogiczne* APF, const std::string& AnalyticID) {
  return AddBool(Symbol, AUserSymbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(const std::string& Symbol, TPFLogiczne* APF,
                                          const std::string& AnalyticID) {
  return AddBool(Symbol, Symbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(const std::string& Symbol, const std::string& AUserSymbol,
                                          TPFEnum* APF, const std::string& AnalyticID) {
  if (APF == nullptr) throw vaxo::Exception("Brak pola formularza dla: " + AnalyticID);
  if (TDataTransferItem* registered = ItemOfField(APF)) return registered;
  return CreateAndRegisterItem(Symbol, AUserSymbol, AnalyticID, std::nullopt, APF);
}

TDataTransferItem* TDataTransferForm::Add(const std::string& Symbol, TPFEnum* APF,
                                          const std::string& AnalyticID) {
  return Add(Symbol, Symbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(const std::string& Symbol,
                                          vaxo::TDataTransferType DataType,
                                          const std::string& AnalyticID) {
  TObjectRef<TDataTransferItem> item(CreateDataTransferItemWithoutPF(DataType));
  RegisterItemImpl(item.get(), Symbol, std::string(), false, AnalyticID, std::nullopt);
  return item.get();
}

TDataTransferItem* TDataTransferForm::Add(std::uint16_t nrPola, const std::string& AUserSymbol,
                                          TPoleFormularza* APF, const std::string& AnalyticID) {
  if (APF == nullptr) throw vaxo::Exception("Brak pola formularza dla: " + AnalyticID);
  return CreateAndRegisterItem(std::to_string(nrPola), AUserSymbol, AnalyticID, std::nullopt, APF);
}

TDataTransferItem* TDataTransferForm::Add(std::uint16_t nrPola, TPoleFormularza* APF,
                                          const std::string& AnalyticID) {
  return Add(nrPola, std::to_string(nrPola), APF, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(std::uint16_t nrPola, vaxo::TDataTransferType DataType,
                                          const std::string& AnalyticID) {
  return Add(std::to_string(nrPola), DataType, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(TPoleFormularza* APF, const std::string& AnalyticID) {
  if (APF == nullptr) throw vaxo::Exception("Brak pola formularza dla: " + AnalyticID);
  // Without a symbol of its own the position takes its table row's.
  return CreateAndRegisterItem(std::string(), std::string(), AnalyticID, std::nullopt, APF);
}

TDataTransferItem* TDataTransferForm::Add(vaxo::TDataTransferType DataType,
                                          const std::string& AnalyticID) {
  TDataTransferItem* item = Add(std::uint16_t{0}, DataType, AnalyticID);
  item->SetnrPola(RegistrationNumberOf(item->GetSymbol()));
  return item;
}

TDataTransferItem* TDataTransferForm::AA(const std::string& Symbol, TDataTransferItem* Item) {
  if (Item == nullptr) throw vaxo::Exception("Brak pozycji dla aliasu: " + Symbol);
  AddSymbolKey(Symbol, Item);
  Item->AddAlias(Symbol);
  return Item;
}

TDataTransferItem* TDataTransferForm::AA(const std::string& Symbol, vaxo::IDataTransferItem* Item) {
  return AA(Symbol, ImplOf<TDataTransferItem>(Item));
}

void TDataTransferForm::AddSectionCountInfo(std::int32_t SectionCount,
                                            const std::string& AnalyticID) {
  GlobalIntegerValuesList().Add(AnalyticID, SectionCount);
}

void TDataTransferForm::AddSymbolKey(const std::string& Symbol, TDataTransferItem* Item) {
  if (!FItemsSort.emplace(GlobalSharedTexts().Share(TTextKey(Symbol)), Item).second)
    throw vaxo::Exception(std::string(kRegistrationDuplicateKey) + ": " + Symbol);
}

TDataTransferItem* TDataTransferForm::AddBool(const std::string& Symbol,
                                              const std::string& AUserSymbol, TPFLogiczne* APF,
                                              const std::string& AnalyticID) {
  if (APF == nullptr) throw vaxo::Exception("Brak pola formularza dla: " + AnalyticID);
  // The box keeps its symbol; its row gives the caption.
  std::string_view symbolOfRow = Symbol;
  std::string_view userSymbolOfRow = AUserSymbol;
  std::string rowNumber;
  // The row of a map's path is the one its kind's earlier forms found.
  const TKindRegistration* const known =
      FKindRun != nullptr ? FKindRun->OfPath(AnalyticID, FTransferTables) : nullptr;
  const vaxo::TNrPola_Analytic_Record* row = nullptr;
  if (known != nullptr) {
    row = known->Row;
  } else {
    const TKeptKey* const kept = GlobalSharedTexts().KeyOfKept(AnalyticID);
    row = TransferRow(kept != nullptr ? TTextKey(*kept) : TTextKey(AnalyticID));
  }
  if (row != nullptr)
    ApplyRowTexts(*row, APF->Parent() == nullptr, symbolOfRow, userSymbolOfRow, rowNumber);
  const std::string symbol(symbolOfRow);
  const std::string userSymbol(userSymbolOfRow);

  const std::size_t underscore = symbol.find('_');
  if (underscore == std::string::npos)
    return CreateAndRegisterItem(symbol, userSymbol, AnalyticID, std::nullopt, APF);

  // A member of the check-box group named by the prefix.
  const std::string prefix = symbol.substr(0, underscore);
  auto* group = dynamic_cast<TDataTransferBits*>(FindItem(prefix));
  if (group == nullptr)
    group = dynamic_cast<TDataTransferBits*>(FindItemByAnalytic(AnalyticID + ".parent"));

  TFormNode* parent = APF->Parent();
  TDataTransferItem* member = nullptr;
  if (parent != nullptr && parent->Is<TPFEnum>()) {
    if (group == nullptr)
      group = static_cast<TDataTransferBits*>(CreateAndRegisterItem(
          prefix, prefix, AnalyticID + "_parent", std::nullopt, static_cast<TPFEnum*>(parent)));
    const std::string memberAnalytic =
        group->GetAnalytic() == AnalyticID ? AnalyticID + "_bit" : AnalyticID;
    // Registered first, so that a refused member joins no group.
    member = CreateAndRegisterItem(symbol, userSymbol, memberAnalytic, std::nullopt, APF);
    group->AddSubfield(symbol, userSymbol, APF, AnalyticID);
  } else {
    if (group == nullptr) {
      if (parent == nullptr)
        throw vaxo::Exception("Pole " + symbol + " nie należy do sekcji formularza.");
      // Independent boxes are gathered by an option field made for them.
      auto* option = MakeNode<TPFEnum>(parent, std::string(), true);
      group = static_cast<TDataTransferBits*>(
          CreateAndRegisterItem(prefix, prefix, AnalyticID + "_parent",
                                std::to_string(option->ID()) + "_parent", option));
    }
    member = CreateAndRegisterItem(symbol, userSymbol, AnalyticID, std::nullopt, APF);
    group->AddSubfield(symbol, userSymbol, APF, AnalyticID);
  }
  static_cast<TDataTransferBool*>(member)->SetBits(group);
  if (FCurrentFormPart != nullptr) FCurrentFormPart->AddAnalytic(AnalyticID);
  return member;
}

void TDataTransferForm::ClearItems() { ReleaseItems(); }

TItemIndexSizes TDataTransferForm::IndexSizes() const noexcept {
  return {FItems.size(), FItemsSort.size(), FItemsSortByAnalytic.size(), FItemIds.NodeCount()};
}

void TDataTransferForm::ReserveIndexes(const TItemIndexSizes& ASizes) {
  if (ASizes.Items > FItems.capacity()) FItems.reserve(ASizes.Items);
  FItemsSort.reserve(ASizes.Symbols);
  FItemsSortByAnalytic.reserve(ASizes.Analytics);
  FItemIds.ReserveNodes(ASizes.Nodes);
}

// ---------------------------------------------------------------------------
// Lookups

TDataTransferItem* TDataTransferForm::FindItem(std::uint16_t nrPola) const {
  return FindItem(std::to_string(nrPola));
}

TDataTransferItem* TDataTransferForm::FindItem(std::string_view Symbol) const {
  const auto found = FItemsSort.find(Symbol);
  return found != FItemsSort.end() ? found->second : nullptr;
}

TDataTransferItem* TDataTransferForm::FindItemByAnalytic(std::string_view Analytic) const {
  const auto found = FItemsSortByAnalytic.find(Analytic);
  if (found != FItemsSortByAnalytic.end()) return found->second;
  return FindItem(Analytic);
}

TDataTransferItem* TDataTransferForm::FindItemByItemID(std::string_view ItemID) const {
  if (TDataTransferItem* item = FItemIds.Find(TItemIdIndex::TKey::OfText(ItemID))) return item;
  for (const TDataTransferForm* child : FChildForms)
    if (TDataTransferItem* item = child->FindItemByItemID(ItemID)) return item;
  return nullptr;
}

TDataTransferItem* TDataTransferForm::FindItemByItemIDInSet(std::string_view ItemID) const {
  if (TDataTransferItem* item = FindItemByItemID(ItemID)) return item;
  if (FParentForm != nullptr) return FParentForm->FindItemByItemIDInSet(ItemID);
  if (FParentSet != nullptr) return FParentSet->FindItemByItemID(ItemID);
  return nullptr;
}

}  // namespace calc
