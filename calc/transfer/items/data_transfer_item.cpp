/*
 * Implements the common part of transfer items: their names and numbers, the tree of sub-fields,
 * the links from duplicates to their sources, and the base classes for items with and without a
 * form field. The AddSubfield overloads narrow down to two that attach an item, and these refuse a
 * link that would close a cycle of counted references, which Reaches detects by walking everything
 * an item holds. Items with a field forward their work to it and are entered in an index by field,
 * so that a branch about to be freed can make them let go first. After that, calls that need the
 * field throw, while several simple queries answer a neutral value.
 */
#include "calc/transfer/items/data_transfer_item.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/fields/text_characters.h"
#include "calc/engine/form/whose_data.h"
#include "calc/transfer/errors/data_transfer_error.h"
#include "calc/transfer/items/item_sumator.h"
#include "calc/transfer/items/items_by_node.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/exception.h"

namespace calc {

namespace {

// A symbol read as a whole number ("48"); nullopt for any other text.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  // A leading "+" is accepted as well as "-", so "+48" reads as 48; a sign alone is no number,
  // because the text left after it is empty.
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit sum. Leading zeros
  // count towards the length, so "00000000048" is refused.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  // Ten digits may still be too many for the result: 2147483648 is refused here, while -2147483648
  // passes because the sign is applied first.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Changes a to z alone, whatever the locale; bytes of accented letters come back as they are and
// do not count as letters in IsLetter.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLetter(char c) {
  c = UpperAscii(c);
  return c >= 'A' && c <= 'Z';
}

// The letter that ends a sub-position symbol ("48a", "8Z"): its place in the
// alphabet (A = 1 … Z = 26); 0 when the symbol has no such ending.
int SuffixLetterPlace(std::string_view symbol) {
  // Exactly one letter must end the symbol, after a character that is no letter: "48a" gives 1 and
  // "8Z" gives 26, but "a" and "48ab" give 0.
  if (symbol.size() < 2 || !IsLetter(symbol.back()) || IsLetter(symbol[symbol.size() - 2]))
    return 0;
  return UpperAscii(symbol.back()) - 'A' + 1;
}

// A position number; 0 for a value no position can have.
std::uint16_t PositionNumber(std::int64_t value) {
  // Position 48 with the letter Z gives 26048, which fits. 65000 with the letter A would be 66000,
  // above 65535, and gives 0.
  return value >= 0 && value <= UINT16_MAX ? static_cast<std::uint16_t>(value) : 0;
}

// Replaces every occurrence of `from` (ASCII letters in any case) by `to`.
std::string ReplaceIgnoringCase(std::string text, std::string_view from, std::string_view to) {
  // The sought text must not be empty, since an empty one would match at every place without end.
  std::size_t p = 0;
  while (p + from.size() <= text.size()) {
    bool match = true;
    for (std::size_t i = 0; i < from.size() && match; ++i)
      match = UpperAscii(text[p + i]) == UpperAscii(from[i]);
    if (!match) {
      ++p;
      continue;
    }
    text.replace(p, from.size(), to);
    // Continues after the inserted text, so a replacement that itself contains the sought text is
    // not replaced again.
    p += to.size();
  }
  return text;
}

vaxo::TKogoDane_transfer TransferKogoDane(TKogoDane kogo) {
  // Any value other than the two named ones becomes kdtUndef.
  switch (kogo) {
    case kdPod:
      return vaxo::kdtPod;
    case kdMal:
      return vaxo::kdtMal;
    default:
      return vaxo::kdtUndef;
  }
}

[[noreturn]] void ThrowCycle() {
  throw vaxo::Exception("Pozycja nie może być podpolem pozycji, którą sama zawiera.");
}

}  // namespace

// ---------------------------------------------------------------------------
// TDataTransferItem

TDataTransferItem::TRareData::~TRareData() {
  if (DataTransferSumator != nullptr) DataTransferSumator->Free();
}

TDataTransferItem::TRareData& TDataTransferItem::Rare() {
  // The seldom used data is created on first demand, so the readers elsewhere must test FRare
  // before they use it.
  if (!FRare) FRare = std::make_unique<TRareData>();
  return *FRare;
}

TDataTransferItem::~TDataTransferItem() {
  if (FRare) {
    if (FRare->DataTransferSumator != nullptr) {
      // Freed while the item it was created with still exists. The pointer is then cleared,
      // because FRare is destroyed after this body and its destructor would free the object a
      // second time.
      FRare->DataTransferSumator->Free();
      FRare->DataTransferSumator = nullptr;
    }
    // Duplicates that only point here lose their source with this item.
    for (TDataTransferItem* duplicate : FRare->WeakDuplicates)
      duplicate->FRare->WeakSource = nullptr;
    // The opposite direction: an item that is itself a weak duplicate leaves its source's list, or
    // the source's destructor would write into a freed item.
    if (FRare->WeakSource != nullptr) std::erase(FRare->WeakSource->FRare->WeakDuplicates, this);
  }
  // Gives back the references AppendSubField took. The entry of the item itself took none and is
  // passed over. A sub-field that others still hold lives on, so its parent pointer is cleared,
  // but just when it points here, as a later parent may have replaced it.
  for (TDataTransferItem* sub : FSubFields) {
    if (sub == this) continue;
    if (sub->FParent == this) sub->FParent = nullptr;
    sub->ObjRelease();
  }
}

// Throws in every case, which is why the stubs below can have a result type and no return
// statement. The message names the concrete class, for example "TDataTransferBool.GetAsInt"; a
// subclass overrides the operations that suit its kind of value.
void TDataTransferItem::AbstractCall(const char* Operation) const {
  throw vaxo::Exception("Wywołanie metody abstrakcyjnej " + std::string(ClassName()) + "." +
                        Operation + ".");
}

std::string TDataTransferItem::GetAsText() { AbstractCall("GetAsText"); }
void TDataTransferItem::SetAsText(std::string_view) { AbstractCall("SetAsText"); }
std::string TDataTransferItem::GetAsString() { AbstractCall("GetAsString"); }
void TDataTransferItem::SetAsString(std::string_view) { AbstractCall("SetAsString"); }
std::int32_t TDataTransferItem::GetAsInt() { AbstractCall("GetAsInt"); }
void TDataTransferItem::SetAsInt(std::int32_t) { AbstractCall("SetAsInt"); }
long double TDataTransferItem::GetAsFloat() { AbstractCall("GetAsFloat"); }
void TDataTransferItem::SetAsFloat(long double) { AbstractCall("SetAsFloat"); }
vaxo::Currency TDataTransferItem::GetAsCurr() { AbstractCall("GetAsCurr"); }
void TDataTransferItem::SetAsCurr(vaxo::Currency) { AbstractCall("SetAsCurr"); }
vaxo::TDateTime TDataTransferItem::GetAsDate() { AbstractCall("GetAsDate"); }
void TDataTransferItem::SetAsDate(vaxo::TDateTime) { AbstractCall("SetAsDate"); }
vaxo::TSetOfByte TDataTransferItem::GetAsBits() { AbstractCall("GetAsBits"); }
void TDataTransferItem::SetAsBits(const vaxo::TSetOfByte&) { AbstractCall("SetAsBits"); }
bool TDataTransferItem::GetAsBool() { AbstractCall("GetAsBool"); }
void TDataTransferItem::SetAsBool(bool) { AbstractCall("SetAsBool"); }
bool TDataTransferItem::GetModified() { AbstractCall("GetModified"); }
void TDataTransferItem::RestoreValueFromBuffer() { AbstractCall("RestoreValueFromBuffer"); }
void TDataTransferItem::ClearModified() { AbstractCall("ClearModified"); }
void TDataTransferItem::SetCalcLock(bool) { AbstractCall("SetCalcLock"); }
bool TDataTransferItem::GetCalcLock() { AbstractCall("GetCalcLock"); }
void TDataTransferItem::SetCalcLockByUser(bool) { AbstractCall("SetCalcLockByUser"); }
bool TDataTransferItem::GetCalcLockByUser() { AbstractCall("GetCalcLockByUser"); }
void TDataTransferItem::SetImputValue(std::string_view) { AbstractCall("SetImputValue"); }
std::string TDataTransferItem::GetImputValue() { AbstractCall("GetImputValue"); }
bool TDataTransferItem::GetEnabled() { AbstractCall("GetEnabled"); }
bool TDataTransferItem::GetIsEmpty() { AbstractCall("GetIsEmpty"); }
void TDataTransferItem::SetIsEmpty(bool) { AbstractCall("SetIsEmpty"); }
bool TDataTransferItem::IsResultField() { AbstractCall("IsResultField"); }
std::string TDataTransferItem::Caption() { AbstractCall("Caption"); }

std::int32_t TDataTransferItem::ErrorCount() {
  // A duplicate shows the errors of its source, and a source that is a duplicate itself passes the
  // question on. GetError follows the same links, so a count and its indexes belong to the same
  // item.
  if (TDataTransferItem* source = SourceItem()) return source->ErrorCount();
  return OwnErrorCount();
}

vaxo::IPtr<vaxo::IDataTransferError> TDataTransferItem::GetError(std::int32_t Index) {
  if (TDataTransferItem* source = SourceItem()) return source->GetError(Index);
  return OwnError(Index);
}

std::string TDataTransferItem::GetUserSymbol() const {
  // The number stands in for a missing user symbol: 48 gives "48". Zero means that there is no
  // number, and the text stays empty.
  if (UserSymbol().empty() && FNrPola != 0) return std::to_string(FNrPola);
  return UserSymbol();
}

std::string TDataTransferItem::GetAlias(std::int32_t Index) const {
  // FRare is read next without a test of its own, so AliasCount has to answer 0 for an item that
  // has no rare data.
  if (Index < 0 || Index >= AliasCount()) return {};
  return FRare->Aliases[static_cast<std::size_t>(Index)];
}

const std::string& TDataTransferItem::SharedText(const std::string* AText) noexcept {
  // nullptr stands for an empty text; the static string gives the returned reference something
  // lasting to refer to.
  static const std::string kNone;
  return AText != nullptr ? *AText : kNone;
}

const std::string& TDataTransferItem::GetAnalytic() const noexcept { return SharedText(FAnalytic); }

namespace {

// The text AValue as the library keeps it, nullptr for an empty one unless
// AEmptyKept; AHeld when it holds that text already (a sub-field is named
// before its form registers it under the same names), without a lookup.
const std::string* SharedName(const std::string* AHeld, std::string_view AValue,
                              bool AEmptyKept = false) {
  if (AValue.empty() && !AEmptyKept) return nullptr;
  // The items store the returned pointer and do not own the text, so the pool must keep it for as
  // long as they live.
  if (AHeld != nullptr && *AHeld == AValue) return AHeld;
  return &GlobalSharedTexts().ShareAsGiven(AValue);
}

}  // namespace

void TDataTransferItem::SetAnalytic(std::string_view Value) {
  // Unlike the two symbols, an empty analytic is stored as a pointer to an empty text and not as
  // nullptr; GetAnalytic gives "" either way.
  FAnalytic = SharedName(FAnalytic, Value, true);
}

void TDataTransferItem::SetSymbol(std::string_view Value) { FSymbol = SharedName(FSymbol, Value); }

void TDataTransferItem::SetUserSymbol(std::string_view Value) {
  FUserSymbol = SharedName(FUserSymbol, Value);
}

const std::string& TDataTransferItem::GetFormattedValue() const noexcept {
  static const std::string kNone;
  return FRare ? FRare->FormattedValue : kNone;
}

vaxo::IPtr<vaxo::IDataTransferForm> TDataTransferItem::GetMainForm() const {
  if (FForm == nullptr) return {};
  return vaxo::IPtr<vaxo::IDataTransferForm>(FForm->FormInterface());
}

const TPozResolver* TDataTransferItem::OwningSet() const {
  // The set of the form comes first; ZestawInternal answers for an item without a form and for a
  // form without a set.
  if (FForm != nullptr)
    if (const TPozResolver* set = FForm->ItemsSet()) return set;
  return ZestawInternal();
}

TDataTransferItem* TDataTransferItem::GetSubField(std::int32_t Index) const noexcept {
  if (Index < 0 || Index >= SubfieldCount()) return nullptr;
  return FSubFields[static_cast<std::size_t>(Index)];
}

bool TDataTransferItem::IsSubfield(const TDataTransferItem*, bool) const { return false; }

TDataTransferItem* TDataTransferItem::SourceItem() const noexcept {
  if (!FRare) return nullptr;
  // SetSource keeps at most one of the two links, so the order of the test decides nothing but
  // which one is looked at first.
  return FRare->SourceItem ? FRare->SourceItem.get() : FRare->WeakSource;
}

// Answers whether Target is this item or is held by it, directly or through others, along
// sub-fields, counted sources and whatever HeldItems adds. Weak sources are left out because they
// keep nothing alive.
bool TDataTransferItem::Reaches(const TDataTransferItem* Target) const {
  // Most items asked hold nothing yet (a sub-field made for its parent a
  // moment before): answered without the walk's lists.
  if (FSubFields.empty() && !(FRare && FRare->SourceItem)) {
    std::vector<const TDataTransferItem*> held;
    // HeldItems has to be asked even on this short path: a yes/no item without sub-fields may
    // still hold its group.
    HeldItems(held);
    if (held.empty()) return this == Target;
  }
  std::vector<const TDataTransferItem*> pending{this};
  std::unordered_set<const TDataTransferItem*> seen;
  while (!pending.empty()) {
    const TDataTransferItem* item = pending.back();
    pending.pop_back();
    if (item == Target) return true;
    // An item can be held along several paths; the set makes the walk expand it once.
    if (!seen.insert(item).second) continue;
    for (const TDataTransferItem* sub : item->FSubFields)
      if (sub != item) pending.push_back(sub);
    if (item->FRare && item->FRare->SourceItem) pending.push_back(item->FRare->SourceItem.get());
    item->HeldItems(pending);
  }
  return false;
}

void TDataTransferItem::AppendSubField(TDataTransferItem* ASubField) {
  // Room first, so that a failed allocation takes no reference; grown
  // geometrically, as room for exactly one more would copy every time.
  if (FSubFields.size() == FSubFields.capacity())
    FSubFields.reserve(std::max<std::size_t>(4, 2 * FSubFields.size()));
  // An item listed among its own sub-fields takes no reference, as its count could then never fall
  // to zero. The destructor makes the same exception.
  if (ASubField != this) ASubField->ObjAddRef();
  FSubFields.push_back(ASubField);
}

void TDataTransferItem::SetSource(TDataTransferItem* ASource) {
  // Both kinds of old link go first, with this item's entry in the old source's list, so that at
  // most one link exists afterwards. A null source therefore just unlinks.
  if (FRare) {
    FRare->SourceItem.reset();
    if (FRare->WeakSource != nullptr) std::erase(FRare->WeakSource->FRare->WeakDuplicates, this);
    FRare->WeakSource = nullptr;
  }
  if (ASource == nullptr) return;
  // A source that holds this item would never be released by a counted link.
  if (ASource->Reaches(this)) {
    // The source notes this item so that its destructor can clear the link, which no reference
    // protects. This happens, for example, when a duplicate is attached somewhere below its own
    // source.
    ASource->Rare().WeakDuplicates.push_back(this);
    Rare().WeakSource = ASource;
  } else {
    Rare().SourceItem = TObjectRef<TDataTransferItem>(ASource);
  }
}

// ---- Sub-fields ----

TDataTransferItem* TDataTransferItem::AddSubfield(TDataTransferItem* ASubField) {
  // Attaches the item as it is: its symbol, number and form stay unchanged, and it is not
  // registered with the form.
  if (ASubField == nullptr) throw vaxo::Exception("Brak podpola do dołączenia.");
  if (GetSymbol().empty()) throw vaxo::Exception("Pozycja bez symbolu nie może mieć podpól.");
  const std::optional<std::int32_t> n = WholeNumber(GetSymbol());
  // Under a position numbered 0 a sub-field needs a letter ending: "5a" is accepted and "5" is
  // refused.
  if (n && *n == 0 && SuffixLetterPlace(ASubField->GetSymbol()) == 0)
    throw vaxo::Exception("Brak numeru podpola " + std::to_string(FNrPola) + ".");
  // Reaches answers true for the item itself, so attaching to itself has to be let through before
  // the cycle test. Such an item does not become its own parent.
  if (ASubField != this) {
    if (ASubField->Reaches(this)) ThrowCycle();
    ASubField->FParent = this;
  }
  AppendSubField(ASubField);
  return ASubField;
}

TDataTransferItem* TDataTransferItem::AddSubfield(const std::string& Symbol,
                                                  const std::string& AUserSymbol,
                                                  TDataTransferItem* ASubField,
                                                  const std::string& AnalyticID, bool ADuplikat) {
  // The route on which the overloads that take a symbol end. The checks, and the working out of
  // symbol and number, come before any change, so a refusal there leaves both items as they were.
  if (ASubField == nullptr) throw vaxo::Exception("Brak podpola do dołączenia.");
  if (Symbol.empty()) throw vaxo::Exception("Pusty symbol podpola dla: " + AnalyticID);
  const bool self = ASubField == this;
  if (!self && ASubField->Reaches(this)) ThrowCycle();

  // The symbol and number of the sub-field: "48a" under position 48 is 1048.
  std::string symbol = Symbol;
  std::uint16_t number = 0;
  if (const std::optional<std::int32_t> n = WholeNumber(GetSymbol())) {
    if (const int letter = SuffixLetterPlace(Symbol); letter > 0) {
      // Of the given symbol just the letter counts; the digits come from this position, so "7b"
      // under 48 becomes 2048.
      const std::int64_t derived = static_cast<std::int64_t>(*n) + 1000 * letter;
      symbol = std::to_string(derived);
      number = PositionNumber(derived);
    } else if (*n == 0) {
      throw vaxo::Exception("Brak numeru podpola " + std::to_string(FNrPola) + ".");
    } else {
      // The symbol stays as given but the number is the parent's: "5" under position 48 keeps the
      // symbol "5" and gets number 48.
      number = PositionNumber(*n);
    }
  } else {
    // Under a symbol that is no whole number the sub-field's own symbol decides: "12" gives 12 and
    // "abc" gives 0.
    number = PositionNumber(WholeNumber(Symbol).value_or(0));
  }

  // A sub-field made for this call is freed when attaching it fails.
  TObjectRef<TDataTransferItem> hold(self ? nullptr : ASubField);
  ASubField->SetUserSymbol(AUserSymbol);
  ASubField->FForm = FForm;
  // A map's path is the library's own copy: held without a lookup.
  if (GlobalSharedTexts().KnownKept(AnalyticID))
    ASubField->SetKeptAnalytic(AnalyticID);
  else
    ASubField->SetAnalytic(AnalyticID);
  // Stores the derived symbol, "1048" and not "48a", which is also the one handed to the form
  // below.
  ASubField->SetSymbol(symbol);
  ASubField->FNrPola = number;
  // Registration comes before AppendSubField, so an item the form refuses by an exception never
  // enters the list. An item attached to itself is not registered again, and without a form
  // nothing is registered.
  if (!self) {
    ASubField->FParent = this;
    if (FForm != nullptr) {
      try {
        FForm->RegisterItem(ASubField, symbol, AUserSymbol, ADuplikat, AnalyticID);
      } catch (...) {
        // The parent pointer is withdrawn because hold may be the last reference, and if someone
        // else holds the item it must not point to a parent that did not take it.
        ASubField->FParent = nullptr;
        throw;
      }
    }
  }
  AppendSubField(ASubField);
  // The class name recorded is that of this item, the parent, and the analytic is the text the
  // sub-field already keeps.
  GlobalAnalyticAndSymbolList().AddShared(ASubField->GetAnalytic(), symbol, ClassName());
  return ASubField;
}

TDataTransferItem* TDataTransferItem::AddSubfield(const std::string& Symbol,
                                                  const std::string& AUserSymbol,
                                                  TPoleFormularza* APF,
                                                  const std::string& AnalyticID) {
  // Chooses between three outcomes: a member of a check-box group, a new item for the field, or
  // this item listed under itself. TDataTransferBits overrides this overload to take yes/no fields
  // as members.
  if (APF == nullptr) throw vaxo::Exception("Brak pola formularza dla podpola " + Symbol + ".");
  // A check box of an option field, "6_1", is a member of the group "6",
  // not a sub-field.
  const std::size_t underscore = Symbol.find('_');
  TFormNode* parent = APF->Parent();
  // All the conditions must hold: a yes/no field whose parent node is an option field, and a whole
  // number after the first underscore. "6_x" fails the last one and becomes an ordinary sub-field.
  if (APF->Is<TPFLogiczne>() && parent != nullptr && parent->Is<TPFEnum>() &&
      underscore != std::string::npos && WholeNumber(Symbol.substr(underscore + 1))) {
    if (FForm == nullptr)
      throw vaxo::Exception("Pozycja " + GetSymbol() + " nie należy do formularza.");
    const std::string prefix = Symbol.substr(0, underscore);
    if (FForm->ItemByAnalytic(prefix) == nullptr) {
      // Creates the missing group for a lettered prefix: for "48a_1" under number 48 the prefix is
      // "48a" and the group symbol 1048. A prefix without a letter, such as "6", creates nothing
      // here and goes on to AddBool.
      if (const int letter = SuffixLetterPlace(prefix); letter > 0) {
        const std::string group_symbol = std::to_string(static_cast<int>(FNrPola) + 1000 * letter);
        // A group that is already known under its derived symbol is not created a second time.
        if (FForm->ItemBySymbol(group_symbol) == nullptr) {
          TDataTransferItem* group =
              AddSubfield(group_symbol, std::string(), static_cast<TPoleFormularza*>(parent),
                          AnalyticID + ".parent");
          // The group was registered as "1048"; this adds the prefix as it was written, "48a", as
          // another key for it.
          FForm->AddSymbolKey(prefix, group);
        }
      }
    }
    return FForm->AddBool(Symbol, AUserSymbol, static_cast<TPFLogiczne*>(APF), AnalyticID);
  }
  // A symbol different from this item's own means a new item. The local reference may go at the
  // return, because the sub-field list holds its own.
  if (Symbol != GetSymbol()) {
    TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(APF));
    return AddSubfield(Symbol, AUserSymbol, item.get(), AnalyticID, false);
  }
  // The same symbol means the position lists itself, and no new item is made for the field.
  return AddSubfield(Symbol, AUserSymbol, this, AnalyticID, false);
}

TDataTransferItem* TDataTransferItem::AddSubfield(const std::string& Symbol, TPoleFormularza* APF,
                                                  const std::string& AnalyticID) {
  // Passes through the virtual overload, so a check-box group takes a yes/no field as its member
  // here too and answers nullptr.
  return AddSubfield(Symbol, Symbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferItem::AddSubfield(const std::string& Symbol,
                                                  TDataTransferItem* ASubField,
                                                  const std::string& AnalyticID) {
  // An item bound to a field is not attached itself: a second item for the same field is created
  // and linked to it as a duplicate. An item without a field is attached directly, and a null one
  // is refused by the overload it is passed to.
  auto* bound = ASubField != nullptr ? ASubField->AsItemWithPF() : nullptr;
  if (bound == nullptr || bound->PF() == nullptr)
    return AddSubfield(Symbol, Symbol, ASubField, AnalyticID, false);
  TObjectRef<TDataTransferItem> duplicate(CreateDataTransferItemByPoleFormularza(bound->PF()));
  AddSubfield(Symbol, Symbol, duplicate.get(), AnalyticID, true);
  duplicate->FIsDuplikat = true;
  // The link is made after attaching, when the tree is complete, so Reaches can see whether the
  // source holds the duplicate and choose the weak link in that case.
  duplicate->SetSource(ASubField);
  return duplicate.get();
}

TDataTransferItem* TDataTransferItem::AddSubfield(std::uint16_t nrPola,
                                                  const std::string& AUserSymbol,
                                                  TPoleFormularza* APF,
                                                  const std::string& AnalyticID) {
  // The number serves as a symbol and is not necessarily the sub-field's final number: 5 under
  // position 48 gives symbol "5" and number 48.
  return AddSubfield(std::to_string(nrPola), AUserSymbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferItem::AddSubfield(std::uint16_t nrPola,
                                                  const std::string& AUserSymbol,
                                                  TDataTransferItem* ASubField,
                                                  const std::string& AnalyticID) {
  return AddSubfield(std::to_string(nrPola), AUserSymbol, ASubField, AnalyticID, false);
}

TDataTransferItem* TDataTransferItem::AddSubfield(std::uint16_t nrPola, TPoleFormularza* APF,
                                                  const std::string& AnalyticID) {
  const std::string symbol = std::to_string(nrPola);
  return AddSubfield(symbol, symbol, APF, AnalyticID);
}

TDataTransferItem* TDataTransferItem::AddSubfield(std::uint16_t nrPola,
                                                  TDataTransferItem* ASubField,
                                                  const std::string& AnalyticID) {
  const std::string symbol = std::to_string(nrPola);
  // Attaches the given item itself, whereas the overload with a text symbol and the same other
  // parameters makes a duplicate of an item bound to a field.
  return AddSubfield(symbol, symbol, ASubField, AnalyticID, false);
}

// ---- Initial values and the adding machine ----

bool TDataTransferItem::InitValue() {
  // Initial values are wanted while the form is being initialised and just for an empty item.
  // Emptiness is asked last, since the base version of GetIsEmpty throws.
  return FForm != nullptr && FForm->InitializingValues() && GetIsEmpty();
}

// An item that does not override this drops the proposed value silently, where the typed accessors
// would throw.
void TDataTransferItem::SetInitValue(const Variant&) {}

vaxo::IPtr<vaxo::IDataTransferSumator> TDataTransferItem::GetDataTransferSumator() {
  // The rows are fetched on every call and compared with the text read last, so one object is kept
  // and is refreshed when the text differs. That text is remembered after ReadRows, so a reading
  // that throws is repeated on the next call.
  const std::string text = GetSumatorObliczeniowki();
  TRareData& rare = Rare();
  if (rare.DataTransferSumator == nullptr) {
    rare.DataTransferSumator = NewDataTransferSumator(this);
    rare.DataTransferSumator->ReadRows(text);
    rare.OldSumatorObliczniowki = text;
  } else if (text != rare.OldSumatorObliczniowki) {
    // The calculation (or a store) changed the rows since they were read.
    rare.DataTransferSumator->ReadRows(text);
    rare.OldSumatorObliczniowki = text;
  }
  return vaxo::IPtr<vaxo::IDataTransferSumator>(rare.DataTransferSumator->SumatorInterface());
}

// ---------------------------------------------------------------------------
// TDataTransferItemWithPF

namespace {

// The live items bound to fields, by field (main thread only, like every
// item). A branch about to be freed finds its items by walking its own
// nodes: a search of every live item for each form that leaves a return of
// thousands of forms made their release quadratic.
TItemsByNode<TFormNode, TDataTransferItemWithPF>& LiveFieldItems() {
  static TItemsByNode<TFormNode, TDataTransferItemWithPF> items;
  return items;
}

}  // namespace

TDataTransferItemWithPF::TDataTransferItemWithPF(TPoleFormularza* APF) : FPF(APF) {
  // Tested before the item enters the index, so a refused construction leaves no entry behind.
  if (APF == nullptr) throw vaxo::Exception("Pozycja powiązana z polem wymaga pola formularza.");
  LiveFieldItems().Add(APF, this);
}

// Named with its class because a destructor does not dispatch to an override of a derived class,
// whose part is already gone by now.
TDataTransferItemWithPF::~TDataTransferItemWithPF() { TDataTransferItemWithPF::DetachField(); }

void TDataTransferItemWithPF::DetachField() noexcept {
  // An item may be told to let go of its field by anyone, not only by the
  // release of a branch: it leaves the index with its field, or the entry
  // would outlive it and be found again under a new node at the field's
  // old address.
  if (FPF != nullptr) LiveFieldItems().Remove(FPF, this);
  FPF = nullptr;
}

// Must run while the branch is still whole, because it reads the children of each node. The walk
// keeps its own list instead of recursing, so a deep branch does not use up the call stack.
void TDataTransferItemWithPF::DetachFieldsInside(const TFormNode* ABranch) noexcept {
  if (ABranch == nullptr) return;
  auto& items = LiveFieldItems();
  if (items.empty()) return;
  std::vector<const TFormNode*> pending{ABranch};
  while (!pending.empty()) {
    const TFormNode* node = pending.back();
    pending.pop_back();
    // Several items may be bound to one field, a duplicate and its source for example, so both
    // First and the list in More are released. DetachField is virtual, and a check-box group thus
    // also forgets its member fields.
    if (const auto bound = items.Take(node); bound.First != nullptr) {
      bound.First->DetachField();
      if (bound.More != nullptr)
        for (TDataTransferItemWithPF* item : *bound.More) item->DetachField();
    }
    for (const TFormNode* child : node->Childs()) pending.push_back(child);
  }
}

// The checked way to the field: methods that go through it throw after a release. Those that test
// FPF themselves stay usable and answer empty, undefined, false or no errors.
TPoleFormularza* TDataTransferItemWithPF::Field() const {
  if (FPF == nullptr)
    throw vaxo::Exception("Pozycja " + GetSymbol() + " nie jest już powiązana z polem formularza.");
  return FPF;
}

std::string TDataTransferItemWithPF::GetAsText() { return Field()->GetAsText(); }

namespace {

// The text form of one field split into the field's own value and the
// lines of its children: the first line, after every leading "ID=" that
// names the field itself, and the lines after it.
struct TTekstPola {
  // Both views point into the text given to PodzielTekstPola and are valid just as long as that
  // text is.
  std::string_view wlasny;
  std::string_view dzieci;
};

// For field 7 the text "7=7=abc", a Windows line end and then "x" splits into "abc" and "x". The
// equals sign is part of the prefix, so "70=abc" keeps its beginning.
TTekstPola PodzielTekstPola(std::string_view Value, int AID) {
  const std::size_t koniec = Value.find('\n');
  std::string_view wlasny = Value.substr(0, koniec);
  const std::string_view dzieci =
      koniec == std::string_view::npos ? std::string_view() : Value.substr(koniec + 1);
  // Takes the carriage return off the first line alone; the children's lines are passed on with
  // theirs.
  if (!wlasny.empty() && wlasny.back() == '\r') wlasny.remove_suffix(1);
  const std::string prefiks = std::to_string(AID) + "=";
  while (wlasny.starts_with(prefiks)) wlasny.remove_prefix(prefiks.size());
  return {wlasny, dzieci};
}

}  // namespace

void TDataTransferItemWithPF::SetAsText(std::string_view Value) {
  // Runs over the whole text, the children's lines included, before the field is touched. The
  // check of the field's own text follows, and both come before any write, so a refused first line
  // does not change the children either.
  RefuseTextWithRefusedChar(Value);
  TPoleFormularza* field = Field();
  const TTekstPola tekst = PodzielTekstPola(Value, field->ID());
  const std::string wlasny(tekst.wlasny);
  // The field itself would keep a text of no value as 0 with a format
  // error; through the item the text is refused and the value stays.
  if (!field->IsTextOfValue(wlasny))
    throw vaxo::Exception("\"" + wlasny + "\" nie jest poprawną " + TextKind() + ".");
  field->SetAsText(wlasny);
  // The child fields' lines go to the children, as the field's text form
  // hands them on.
  if (!tekst.dzieci.empty()) field->TFormNode::SetAsText(std::string(tekst.dzieci));
}

void TDataTransferItemWithPF::SetCalcLock(bool Value) { Field()->SetCalcLock(Value); }
bool TDataTransferItemWithPF::GetCalcLock() { return Field()->CalcLock(); }
void TDataTransferItemWithPF::SetCalcLockByUser(bool Value) { Field()->SetCalcLockByUser(Value); }
bool TDataTransferItemWithPF::GetCalcLockByUser() { return Field()->CalcLockByUser(); }

void TDataTransferItemWithPF::SetImputValue(std::string_view Value) {
  Field()->SetImputValue(std::string(Value));
}

std::string TDataTransferItemWithPF::GetImputValue() { return Field()->ImputValue(); }
void TDataTransferItemWithPF::SetNote(std::string_view Value) {
  Field()->SetNote(std::string(Value));
}
std::string TDataTransferItemWithPF::GetNote() { return Field()->Note(); }
bool TDataTransferItemWithPF::GetEnabled() { return Field()->Enabled(); }
bool TDataTransferItemWithPF::GetIsEmpty() { return FPF == nullptr || FPF->Empty(); }

void TDataTransferItemWithPF::SetIsEmpty(bool Value) {
  Field()->SetEmpty(Value);
  // FPF can be used directly because Field() has just thrown if there was none. The flag takes
  // what the field reports after the change.
  FBuffIsEmpty = FPF->Empty();
}

bool TDataTransferItemWithPF::IsResultField() { return Field()->IsResultField(); }

vaxo::TKogoDane_transfer TDataTransferItemWithPF::KogoDane() {
  return FPF == nullptr ? vaxo::kdtUndef : TransferKogoDane(FPF->KogoDane());
}

std::string TDataTransferItemWithPF::Caption() {
  // With symbol 48, "%SYM.% Razem" becomes "48. Razem", and "%sym%" becomes "48".
  std::string caption = ReplaceIgnoringCase(Field()->Caption(), "%SYM.%", GetSymbol() + ".");
  return ReplaceIgnoringCase(std::move(caption), "%SYM%", GetSymbol());
}

std::string TDataTransferItemWithPF::GetSumatorObliczeniowki() {
  const TSumator* sumator = Field()->Sumator();
  return sumator != nullptr ? sumator->GetValue() : std::string();
}

void TDataTransferItemWithPF::SetSumatorObliczeniowki(std::string_view Value) {
  // An empty text means no change, not no rows. GetSumatorObliczeniowki gives it for a field
  // without an adding machine, so writing back what was read is harmless.
  if (Value.empty()) return;
  TSumator* sumator = Field()->Sumator();
  if (sumator == nullptr) return;
  // A single space is the program's empty row list: the rows go and the
  // position holds their sum, nothing, whether or not it had rows.
  sumator->SetValue(Value == " " ? std::string_view() : Value);
}

void TDataTransferItemWithPF::SetExcludeValue(bool Value) { Field()->SetIsExcludeValue(Value); }

bool TDataTransferItemWithPF::GetFieldExcludeValue() const {
  return FPF != nullptr && FPF->IsExcludeValue();
}

void TDataTransferItemWithPF::WriteValueState(TPoleFormularza* AField,
                                              vaxo::TDataTransferValueState Value) {
  // The counterpart of GetValueState. A value outside the three leaves the field untouched.
  switch (Value) {
    case vaxo::vs_undefined:
      AField->SetLastUpdateBy(lubUndefined);
      break;
    case vaxo::vs_user:
      AField->SetLastUpdateBy(lubExternal);
      break;
    case vaxo::vs_default:
      AField->SetLastUpdateBy(lubCalculations);
      break;
  }
}

void TDataTransferItemWithPF::SetValueState(vaxo::TDataTransferValueState Value) {
  WriteValueState(Field(), Value);
}

vaxo::TDataTransferValueState TDataTransferItemWithPF::GetValueState() {
  if (FPF == nullptr) return vaxo::vs_undefined;
  switch (FPF->LastUpdateBy()) {
    case lubExternal:
      return vaxo::vs_user;
    case lubCalculations:
      return vaxo::vs_default;
    // Any other origin of the last update is reported as undefined, so writing the state back may
    // not restore that origin.
    default:
      return vaxo::vs_undefined;
  }
}

bool TDataTransferItemWithPF::IsSubfield(const TDataTransferItem* AField, bool AllLevel) const {
  const auto* other = AField != nullptr ? AField->AsItemWithPF() : nullptr;
  if (FPF == nullptr || other == nullptr || other->FPF == nullptr) return false;
  // Starts at the parent of the other field, so an item for the same field, such as a duplicate,
  // is no sub-field. Without AllLevel the loop ends after the direct parent.
  for (const TFormNode* node = other->FPF->Parent(); node != nullptr; node = node->Parent()) {
    if (node == FPF) return true;
    if (!AllLevel) break;
  }
  return false;
}

void TDataTransferItemWithPF::SetInitValue(const Variant& AValue) {
  TPoleFormularza* field = Field();
  field->SetAsVariant(AValue);
  // The marks follow the write because writing a value can itself change them; set earlier, they
  // might not last.
  field->SetIsInitialValue(true);
  field->SetLastUpdateBy(lubUndefined);
}

std::int32_t TDataTransferItemWithPF::OwnErrorCount() {
  return FPF != nullptr ? FPF->ErrorCount() : 0;
}

vaxo::IPtr<vaxo::IDataTransferError> TDataTransferItemWithPF::OwnError(std::int32_t Index) {
  // An index out of range gives an empty pointer and not an exception.
  if (FPF == nullptr || Index < 0 || Index >= FPF->ErrorCount()) return {};
  // Items of no form (the persons' view) speak the assistant's words.
  return MakeDataTransferError(OwningSet(), *FPF->Errors()->GetError(Index), pemNumber,
                               ZestawInternal() != nullptr);
}

// ---------------------------------------------------------------------------
// TDataTransferItemWithoutPF

vaxo::TKogoDane_transfer TDataTransferItemWithoutPF::KogoDane() {
  // Without a field of its own the item takes the answer from its form.
  return Form() != nullptr ? Form()->FormKogoDane() : vaxo::kdtUndef;
}

void TDataTransferItemWithoutPF::AddError(std::string_view Text, vaxo::TErrorWeight Weight) {
  TErrorWeight weight;
  switch (Weight) {
    case vaxo::err_Info:
      weight = errInfo;
      break;
    case vaxo::err_Low:
      weight = errLow;
      break;
    case vaxo::err_Mid:
      weight = errMid;
      break;
    case vaxo::err_High:
      weight = errHigh;
      break;
    default:
      // An unknown weight ends the call before the list is created, so nothing is recorded.
      return;
  }
  // The list is made with the first error, and ErrorsClear empties it without removing it; the
  // other methods therefore treat a missing list as one without errors.
  if (!FErrors) FErrors = NewObject<TErrors>();
  FErrors->Add(NewObject<TError>(weight, TUserMsg{std::string(Text), std::string()}));
}

void TDataTransferItemWithoutPF::ErrorsClear() {
  if (FErrors) FErrors->Clear();
}

std::int32_t TDataTransferItemWithoutPF::OwnErrorCount() { return FErrors ? FErrors->Count() : 0; }

vaxo::IPtr<vaxo::IDataTransferError> TDataTransferItemWithoutPF::OwnError(std::int32_t Index) {
  // With no list the count is 0 and each index is refused here, so FErrors is not used while it is
  // null.
  if (Index < 0 || Index >= OwnErrorCount()) return {};
  return MakeDataTransferError(OwningSet(), *FErrors->GetError(Index), pemNumber, false);
}

}  // namespace calc
