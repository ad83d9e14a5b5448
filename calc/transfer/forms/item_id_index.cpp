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
  const auto [last, ec] = std::from_chars(AText.data(), end, ANumber);
  return ec == std::errc() && last == end && std::to_string(ANumber) == AText;
}

constexpr std::string_view kIdInfix = "_id";

bool SameText(std::string_view a, std::string_view b) {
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
  key.FText = AId;
  // Read from the folded text, so that identifiers the same but for letter
  // case are read alike.
  std::string buffer;
  const std::string_view folded = TTextKey::Fold(AId, buffer);
  if (CanonicalNumber(folded, key.FNumber)) {
    key.FKind = TKind::Node;
    return key;
  }
  const std::size_t infix = folded.rfind(kIdInfix);
  if (infix != std::string_view::npos &&
      CanonicalNumber(folded.substr(infix + kIdInfix.size()), key.FNumber)) {
    key.FKind = TKind::NodeClass;
    key.FFoldedClass = folded.substr(0, infix);
    return key;
  }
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

TItemIdIndex::TNodeEntry* TItemIdIndex::NodeClassEntry(const TKey& AKey) const {
  const auto found = FByNumber.find(AKey.FNumber);
  if (found == FByNumber.end() || found->second.ClassItem == nullptr ||
      !SameText(found->second.Class, AKey.ClassPart()))
    return nullptr;
  return &found->second;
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
  const auto found = FByNumber.find(ANode);
  return found != FByNumber.end() ? found->second.NodeItem : nullptr;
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
        TNodeEntry& entry = FByNumber[AKey.FNumber];
        if (entry.ClassItem == nullptr) {
          entry.Class = AKey.FClass;
          entry.ClassItem = AItem;
          return true;
        }
      }
      FByText.emplace(AKey.Text(), AItem);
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
  FByNumber.clear();
  FByText.clear();
  FNodeClassTexts = 0;
}

}  // namespace calc
