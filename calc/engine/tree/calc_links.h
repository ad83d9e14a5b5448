#pragma once
// TCalcLinks: an ordered list of nodes without duplicates, used for the
// dependency links between nodes and for the sets of changed nodes.
//
// A return has thousands of nodes and some of them (a limit, a total) are
// read by hundreds of others, so membership must not cost a search of the
// list: short lists are scanned (a few pointers in one cache line), longer
// ones keep a hash index. Removal leaves a hole, so positions stay put while
// someone walks the list; holes are squeezed out once they outnumber the
// entries and nobody is walking.
//
// Every node carries eight of these, most of them empty and most of the rest
// holding one node, so the list is one word: nothing, the one entry itself,
// or a block made with the second entry that holds the bookkeeping, the
// index of a long list and the entries. ForEach and FindFirst walk a list of
// one entry without a block: they read its only position before they call
// anybody. A list that is down to one entry again goes back into its word.
#include <cstddef>
#include <cstdint>

namespace calc {

class TFormNode;

class TCalcLinks {
 public:
  TCalcLinks() = default;
  ~TCalcLinks() { Release(); }
  TCalcLinks(const TCalcLinks&) = delete;
  TCalcLinks& operator=(const TCalcLinks&) = delete;

  bool Contains(const TFormNode* node) const { return Find(node) >= 0; }
  // Appends the node unless it is already listed; true when appended.
  bool Add(TFormNode* node);
  // Appends a node the caller has just found not listed, without asking
  // again.
  void AddAbsent(TFormNode* node);
  // True when the node was listed.
  bool Remove(const TFormNode* node);
  void Clear();

  std::size_t Count() const {
    if (const Block* block = AsBlock()) return block->size - block->holes;
    return word_ != 0 ? 1 : 0;
  }
  bool Empty() const { return word_ == 0 || Count() == 0; }
  // The earliest entry still listed; nullptr when the list is empty.
  TFormNode* First();

  // Raw positions for walking: a removed entry reads as nullptr, and an entry
  // keeps its position while a Walk guard is alive.
  std::size_t SlotCount() const {
    if (const Block* block = AsBlock()) return block->size;
    return word_ != 0 ? 1 : 0;
  }
  TFormNode* Slot(std::size_t i) const {
    if (const Block* block = AsBlock()) return i < block->size ? block->Slots()[i] : nullptr;
    return i == 0 ? Single() : nullptr;
  }
  // The position of the node, or -1. The positions `hint` and the one
  // before it are tried first: a reader reading again in the order it read
  // before finds each node at the position after the last one it found, or
  // at that one when it reads the same node twice in a row.
  std::ptrdiff_t Position(const TFormNode* node, std::size_t hint) const {
    if (node == nullptr) return -1;
    if (const Block* block = AsBlock()) {
      TFormNode* const* slots = block->Slots();
      if (hint < block->size && slots[hint] == node) return static_cast<std::ptrdiff_t>(hint);
      if (hint - 1 < block->size && slots[hint - 1] == node)
        return static_cast<std::ptrdiff_t>(hint - 1);
      return FindIn(*block, node);
    }
    return Single() == node ? 0 : -1;
  }

  // Keeps positions stable for the guard's lifetime; entries appended meanwhile
  // land after the end seen at the start.
  class Walk {
   public:
    explicit Walk(TCalcLinks& links) : links_(links) {
      // The one entry of an inline list moves to a block, which keeps its
      // position should it be removed and another added; an empty list has
      // no position to keep.
      if (links_.Single() != nullptr) links_.ToBlock();
      counted_ = links_.AsBlock() != nullptr;
      if (counted_) ++links_.AsBlock()->walkers;
    }
    ~Walk() {
      // A block is never let go of while counted walkers remain.
      if (counted_ && --links_.AsBlock()->walkers == 0) links_.MaybeCompact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    TCalcLinks& links_;
    bool counted_ = false;
  };

  // Calls f(node) for every entry present when the call starts, in order,
  // skipping the ones removed meanwhile.
  // The block may move when f appends: every entry is read through it anew.
  template <typename F>
  void ForEach(F&& f) {
    if (AsBlock() == nullptr) {
      if (TFormNode* node = Single()) f(node);
      return;
    }
    Walk walk(*this);
    const std::size_t n = AsBlock()->size;
    for (std::size_t i = 0; i < n; ++i)
      if (TFormNode* node = AsBlock()->Slots()[i]) f(node);
  }
  // The same, stopping at the first entry for which f answers true; returns it.
  template <typename F>
  TFormNode* FindFirst(F&& f) {
    if (AsBlock() == nullptr) {
      TFormNode* node = Single();
      return node != nullptr && f(node) ? node : nullptr;
    }
    Walk walk(*this);
    const std::size_t n = AsBlock()->size;
    for (std::size_t i = 0; i < n; ++i)
      if (TFormNode* node = AsBlock()->Slots()[i]; node && f(node)) return node;
    return nullptr;
  }

  // Slots a block of the given capacity holds (for tests: the growth steps
  // fill the allocator's size classes).
  static std::size_t CapacityAfter(std::size_t capacity);
  // Up to this many slots a scan is cheaper than hashing.
  static constexpr std::size_t kScanLimit = 16;

 private:
  // The bookkeeping, followed by the index (capacity > kScanLimit: a table
  // of slot numbers plus one, open addressing with linear probing, at most
  // half full since it holds no more than one entry per slot) and then by
  // `capacity` slots. A removed entry's slot is emptied and never used again
  // in this block, so its index entry simply stops matching.
  struct Block {
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::uint32_t holes = 0;
    std::uint32_t head = 0;  // no live entry before this slot
    std::uint32_t walkers = 0;
    std::uint32_t index_mask = 0;  // index entries less one; 0 without an index

    std::uint32_t* Index() { return reinterpret_cast<std::uint32_t*>(this + 1); }
    const std::uint32_t* Index() const { return reinterpret_cast<const std::uint32_t*>(this + 1); }
    TFormNode** Slots() {
      return reinterpret_cast<TFormNode**>(Index() + (index_mask != 0 ? index_mask + 1 : 0));
    }
    TFormNode* const* Slots() const { return const_cast<Block*>(this)->Slots(); }
  };
  static_assert(sizeof(Block) % alignof(TFormNode*) == 0);
  static constexpr std::uintptr_t kBlockTag = 1;

  Block* AsBlock() const {
    return (word_ & kBlockTag) != 0 ? reinterpret_cast<Block*>(word_ & ~kBlockTag) : nullptr;
  }
  TFormNode* Single() const {
    return (word_ & kBlockTag) == 0 ? reinterpret_cast<TFormNode*>(word_) : nullptr;
  }

  std::ptrdiff_t Find(const TFormNode* node) const;
  static std::ptrdiff_t FindIn(const Block& block, const TFormNode* node);
  static void IndexInsert(Block& block, const TFormNode* node, std::uint32_t slot);
  static void RebuildIndex(Block& block);
  // A block of `capacity` slots holding the entries of `from` (if any) at
  // their positions; `single` is the one entry of an inline list.
  static Block* MakeBlock(std::uint32_t capacity, const Block* from, TFormNode* single);
  void Append(TFormNode* node);
  // Moves the inline entry into a block.
  void ToBlock();
  void Release();
  void MaybeCompact();
  void Compact();

  // 0: empty; a node pointer: its one entry; a Block pointer | kBlockTag.
  std::uintptr_t word_ = 0;
};

}  // namespace calc
