/*
 * Finds, adds and reassigns items by identifier, keeping most identifiers as numbers instead of
 * text. A TKey is first sorted into one of three kinds, and that kind decides where the index
 * looks: in the open-addressed number table or in the map of texts. A node-and-class identifier
 * may sit in either place, so lookups try the number table first and go to the texts only while
 * FNodeClassTexts is not zero. Add and Assign must therefore keep that count in step with the
 * texts they store.
 */
#include "calc/transfer/forms/item_id_index.h"

#include <charconv>
#include <system_error>

namespace calc {

namespace {

// The number a text writes as std::to_string writes it ("12", "-3"; never
// "012", "+3" or "-0"); false for any other text.
bool CanonicalNumber(std::string_view AText, int& ANumber) {
  if (AText.empty()) return false;
  const char* const end = AText.data() + AText.size();
  // from_chars alone would take "012" or "-0", so the number is written back and compared with the
  // text. ANumber can be changed even when the answer is false: "012" leaves 12 in it.
  const auto [last, ec] = std::from_chars(AText.data(), end, ANumber);
  return ec == std::errc() && last == end && std::to_string(ANumber) == AText;
}

constexpr std::string_view kIdInfix = "_id";

bool SameText(std::string_view a, std::string_view b) {
  // Equal texts are the usual quick way out; folding is needed only when they differ as written.
  if (a == b) return true;
  std::string bufferA, bufferB;
  return TTextKey::Fold(a, bufferA) == TTextKey::Fold(b, bufferB);
}

}  // namespace

TItemIdIndex::TKey TItemIdIndex::TKey::OfNodeClass(std::string_view AClassName,
                                                   int ANode) noexcept {
  TKey key;
  key.FKind = TKind::NodeClass;
  key.FNumber = ANode;
  key.FClass = AClassName;
  return key;
}

TItemIdIndex::TKey TItemIdIndex::TKey::OfNode(int ANode) noexcept {
  TKey key;
  key.FKind = TKind::Node;
  key.FNumber = ANode;
  return key;
}

TItemIdIndex::TKey TItemIdIndex::TKey::OfText(std::string_view AId) {
  TKey key;
  // A non-empty FText also marks the key as read from a text; ClassPart, Text and Add tell it from
  // a built key by that.
  key.FText = AId;
  // Read from the folded text, so that identifiers the same but for letter
  // case are read alike.
  std::string buffer;
  const std::string_view folded = TTextKey::Fold(AId, buffer);
  if (CanonicalNumber(folded, key.FNumber)) {
    key.FKind = TKind::Node;
    return key;
  }
  // The last infix counts, so a class part may contain "_id" itself: "a_id2_id7" gives the class
  // "a_id2" and the node 7.
  const std::size_t infix = folded.rfind(kIdInfix);
  if (infix != std::string_view::npos &&
      CanonicalNumber(folded.substr(infix + kIdInfix.size()), key.FNumber)) {
    key.FKind = TKind::NodeClass;
    key.FFoldedClass = folded.substr(0, infix);
    return key;
  }
  // A failed attempt may have left a number behind, as "x_id012" leaves 12; a plain text key
  // carries none.
  key.FNumber = 0;
  return key;
}

std::string_view TItemIdIndex::TKey::ClassPart() const noexcept {
  return FText.empty() ? FClass : std::string_view(FFoldedClass);
}

std::string TItemIdIndex::TKey::Text() const {
  switch (FKind) {
    case TKind::NodeClass:
      if (!FText.empty()) return FText;
      return std::string(FClass) + std::string(kIdInfix) + std::to_string(FNumber);
    case TKind::Node:
      return FText.empty() ? std::to_string(FNumber) : FText;
    case TKind::Text:
      break;
  }
  return FText;
}

// Keys of different kinds cannot be the same identifier: "7" is a Node key while "007" stays a
// Text key. Where the text was read as a number, comparing the numbers is enough.
bool TItemIdIndex::TKey::SameAs(const TKey& AOther) const {
  if (FKind != AOther.FKind) return false;
  switch (FKind) {
    case TKind::Node:
      return FNumber == AOther.FNumber;
    case TKind::NodeClass:
      return FNumber == AOther.FNumber && SameText(ClassPart(), AOther.ClassPart());
    case TKind::Text:
      break;
  }
  return SameText(FText, AOther.FText);
}

// ---------------------------------------------------------------------------
// The table by number

std::size_t TItemIdIndex::TNumberTable::Home(int ANumber) const noexcept {
  // Node numbers are given out in turn: the multiplication spreads a run
  // of them over the whole table.
  const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ANumber));
  // The mask works as a remainder only because the slot count is a power of two, and there must be
  // slots already: with none, the mask would let every bit through.
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & (FSlots.size() - 1);
}

TItemIdIndex::TNodeEntry* TItemIdIndex::TNumberTable::Find(int ANumber) const noexcept {
  if (FSize == 0) return nullptr;
  const std::size_t mask = FSlots.size() - 1;
  // The loop has no other end than a match or a free slot; the fill limit kept by operator[]
  // guarantees that a free slot exists.
  for (std::size_t at = Home(ANumber);; at = (at + 1) & mask) {
    TSlot& slot = FSlots[at];
    if (!slot.Used) return nullptr;
    if (slot.Number == ANumber) return &slot.Entry;
  }
}

std::size_t TItemIdIndex::TNumberTable::FreePlace(int ANumber) const noexcept {
  const std::size_t mask = FSlots.size() - 1;
  std::size_t at = Home(ANumber);
  while (FSlots[at].Used) at = (at + 1) & mask;
  return at;
}

void TItemIdIndex::TNumberTable::Grow() {
  Rehash(FSlots.empty() ? kFirstSlots : 2 * FSlots.size());
}

void TItemIdIndex::TNumberTable::Reserve(std::size_t ACount) {
  if (ACount == 0) return;
  // Doubling stops at the same three-quarters limit operator[] uses: 48 entries fit in 64 slots
  // (192 against 192), while 49 need 128 (196 against 192).
  std::size_t slots = FSlots.empty() ? kFirstSlots : FSlots.size();
  while (4 * ACount > 3 * slots) slots *= 2;
  if (slots > FSlots.size()) Rehash(slots);
}

void TItemIdIndex::TNumberTable::Rehash(std::size_t ASlots) {
  // The new slots are swapped in before the old entries are placed, as FreePlace probes FSlots
  // with the new mask. FSize does not change, but pointers and references to entries taken earlier
  // no longer hold.
  std::vector<TSlot> old(ASlots);
  old.swap(FSlots);
  for (const TSlot& slot : old)
    if (slot.Used) FSlots[FreePlace(slot.Number)] = slot;
}

TItemIdIndex::TNodeEntry& TItemIdIndex::TNumberTable::operator[](int ANumber) {
  // One probe both looks for the number and finds the free slot it would
  // take: nearly every number a registration asks for is new.
  std::size_t at = 0;
  if (!FSlots.empty()) {
    const std::size_t mask = FSlots.size() - 1;
    for (at = Home(ANumber); FSlots[at].Used; at = (at + 1) & mask)
      if (FSlots[at].Number == ANumber) return FSlots[at].Entry;
  }
  // At most three quarters full, so that a probe soon meets a free slot.
  if (4 * (FSize + 1) > 3 * FSlots.size()) {
    // The place found above belongs to the old layout, so it is looked for again after growing. An
    // empty table also comes through here, since 4 exceeds 0, and gets its first slots.
    Grow();
    at = FreePlace(ANumber);
  }
  TSlot& slot = FSlots[at];
  slot.Number = ANumber;
  slot.Used = true;
  ++FSize;
  return slot.Entry;
}

void TItemIdIndex::TNumberTable::Clear() noexcept {
  FSlots.clear();
  FSize = 0;
}

// ---------------------------------------------------------------------------
// The index

TItemIdIndex::TNodeEntry* TItemIdIndex::NodeClassEntry(const TKey& AKey) const {
  TNodeEntry* const entry = FByNumber.Find(AKey.FNumber);
  // An entry can exist for the plain node identifier alone; its ClassItem is then nullptr and its
  // Class says nothing.
  if (entry == nullptr || entry->ClassItem == nullptr || !SameText(entry->Class, AKey.ClassPart()))
    return nullptr;
  return entry;
}

TDataTransferItem* TItemIdIndex::Find(const TKey& AKey) const {
  switch (AKey.FKind) {
    case TKey::TKind::Node:
      return FindNode(AKey.FNumber);
    case TKey::TKind::NodeClass:
      if (const TNodeEntry* entry = NodeClassEntry(AKey)) return entry->ClassItem;
      if (FNodeClassTexts == 0) return nullptr;
      if (const auto found = FByText.find(AKey.Text()); found != FByText.end())
        return found->second;
      return nullptr;
    case TKey::TKind::Text:
      break;
  }
  const auto found = FByText.find(AKey.FText);
  return found != FByText.end() ? found->second : nullptr;
}

TDataTransferItem* TItemIdIndex::FindNode(int ANode) const {
  const TNodeEntry* entry = FByNumber.Find(ANode);
  return entry != nullptr ? entry->NodeItem : nullptr;
}

bool TItemIdIndex::Add(const TKey& AKey, TDataTransferItem* AItem) {
  if (Find(AKey) != nullptr) return false;
  switch (AKey.FKind) {
    case TKey::TKind::Node:
      FByNumber[AKey.FNumber].NodeItem = AItem;
      return true;
    case TKey::TKind::NodeClass:
      // A node's class name is kept by its class; a text's is not, and a
      // number held for another class has no room for a second.
      if (AKey.FText.empty()) {
        // With "A_id5" held here, a built key "B_id5" finds ClassItem taken and falls through to
        // the texts.
        TNodeEntry& entry = FByNumber[AKey.FNumber];
        if (entry.ClassItem == nullptr) {
          entry.Class = AKey.FClass;
          entry.ClassItem = AItem;
          return true;
        }
      }
      FByText.emplace(AKey.Text(), AItem);
      // Without this count Find would skip FByText and miss the identifier just stored there.
      ++FNodeClassTexts;
      return true;
    case TKey::TKind::Text:
      break;
  }
  FByText.emplace(AKey.FText, AItem);
  return true;
}

void TItemIdIndex::Assign(const TKey& AKey, TDataTransferItem* AItem) {
  switch (AKey.FKind) {
    case TKey::TKind::Node:
      FByNumber[AKey.FNumber].NodeItem = AItem;
      return;
    case TKey::TKind::NodeClass:
      // The place already holding the identifier is overwritten, whether by number or as text,
      // because Add refuses an identifier that has an item. Only one found in neither place goes
      // on to Add.
      if (TNodeEntry* entry = NodeClassEntry(AKey)) {
        entry->ClassItem = AItem;
        return;
      }
      if (FNodeClassTexts > 0)
        if (const auto found = FByText.find(AKey.Text()); found != FByText.end()) {
          found->second = AItem;
          return;
        }
      Add(AKey, AItem);
      return;
    case TKey::TKind::Text:
      break;
  }
  FByText[AKey.FText] = AItem;
}

void TItemIdIndex::Clear() noexcept {
  FByNumber.Clear();
  FByText.clear();
  FNodeClassTexts = 0;
}

}  // namespace calc
