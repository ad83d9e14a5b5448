#pragma once
// The items bound to each node of a calculation tree: nearly every node has
// one, a few have more (a duplicate shows a field at a second position), and
// a return holds thousands. The entries lie in one table probed in turn
// (open addressing), each the node and its first item, further items in a
// list of their own, so that an item costs neither a block of the allocator
// for its entry nor one for a list. A taken entry closes its gap by moving
// the entries after it back, so no lookup ever passes a mark of a removed
// one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace calc {

template <typename TNode, typename TItem>
class TItemsByNode {
 public:
  bool empty() const noexcept { return FSize == 0; }
  std::size_t size() const noexcept { return FSize; }

  // AItem joins the items of ANode (a node may hold an item only once, as
  // an item holds one field).
  void Add(const TNode* ANode, TItem* AItem) {
    if (ANode == nullptr) return;
    if (TSlot* slot = Find(ANode)) {
      if (slot->More == nullptr) slot->More = std::make_unique<std::vector<TItem*>>();
      slot->More->push_back(AItem);
      return;
    }
    // At most three quarters full, so that a probe soon meets a free slot.
    if (4 * (FSize + 1) > 3 * FSlots.size()) Grow();
    TSlot& slot = FSlots[FreePlace(ANode)];
    slot.Node = ANode;
    slot.First = AItem;
    ++FSize;
  }

  // AItem leaves the items of ANode; the node's entry goes with its last.
  void Remove(const TNode* ANode, const TItem* AItem) noexcept {
    TSlot* slot = Find(ANode);
    if (slot == nullptr) return;
    if (slot->More != nullptr) {
      std::vector<TItem*>& more = *slot->More;
      if (slot->First == AItem) {
        slot->First = more.front();
        more.erase(more.begin());
      } else {
        std::erase(more, AItem);
      }
      if (more.empty()) slot->More.reset();
      return;
    }
    if (slot->First == AItem) Erase(static_cast<std::size_t>(slot - FSlots.data()));
  }

  // The items of ANode, its entry taken out: the first to join and the
  // others in the order they joined; none for a node without items.
  struct TTaken {
    TItem* First = nullptr;
    std::unique_ptr<std::vector<TItem*>> More;
  };
  TTaken Take(const TNode* ANode) noexcept {
    TTaken taken;
    TSlot* slot = Find(ANode);
    if (slot == nullptr) return taken;
    taken.First = slot->First;
    taken.More = std::move(slot->More);
    Erase(static_cast<std::size_t>(slot - FSlots.data()));
    return taken;
  }

  bool Contains(const TNode* ANode) const noexcept { return Slot(ANode) != nullptr; }

 private:
  struct TSlot {
    const TNode* Node = nullptr;  // nullptr: a free slot
    TItem* First = nullptr;
    std::unique_ptr<std::vector<TItem*>> More;
  };

  std::size_t Home(const TNode* ANode) const noexcept {
    // Nodes lie at least 16 bytes apart: the low bits say nothing.
    const auto bits = reinterpret_cast<std::uintptr_t>(ANode) >> 4;
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 20) & (FSlots.size() - 1);
  }
  const TSlot* Slot(const TNode* ANode) const noexcept {
    if (FSize == 0 || ANode == nullptr) return nullptr;
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t at = Home(ANode);; at = (at + 1) & mask) {
      const TSlot& slot = FSlots[at];
      if (slot.Node == ANode) return &slot;
      if (slot.Node == nullptr) return nullptr;
    }
  }
  TSlot* Find(const TNode* ANode) noexcept {
    const TSlot* slot = Slot(ANode);
    return slot != nullptr ? &FSlots[static_cast<std::size_t>(slot - FSlots.data())] : nullptr;
  }
  std::size_t FreePlace(const TNode* ANode) const noexcept {
    const std::size_t mask = FSlots.size() - 1;
    std::size_t at = Home(ANode);
    while (FSlots[at].Node != nullptr) at = (at + 1) & mask;
    return at;
  }
  void Grow() {
    std::vector<TSlot> old(FSlots.empty() ? 64 : 2 * FSlots.size());
    old.swap(FSlots);
    for (TSlot& slot : old)
      if (slot.Node != nullptr) FSlots[FreePlace(slot.Node)] = std::move(slot);
  }
  // Frees the slot at AAt and moves back each following entry of the run
  // that the gap would cut off from its home place.
  void Erase(std::size_t AAt) noexcept {
    const std::size_t mask = FSlots.size() - 1;
    std::size_t gap = AAt;
    for (std::size_t at = (gap + 1) & mask; FSlots[at].Node != nullptr; at = (at + 1) & mask) {
      const std::size_t home = Home(FSlots[at].Node);
      // The entry stays where it is when its home lies cyclically in
      // (gap, at]: a probe from there never passes the gap.
      const bool stays = gap < at ? gap < home && home <= at : gap < home || home <= at;
      if (stays) continue;
      FSlots[gap] = std::move(FSlots[at]);
      gap = at;
    }
    FSlots[gap] = TSlot{};
    --FSize;
  }

  std::vector<TSlot> FSlots;  // a power of two of them, or none
  std::size_t FSize = 0;
};

}  // namespace calc
