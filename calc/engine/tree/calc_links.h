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
// Every node carries eight of these and most of them stay empty, so an empty
// list is a null pointer and a walk counter: the entries, the bookkeeping
// and the index live in one block made with the first entry.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

class TFormNode;

class TCalcLinks {
 public:
  TCalcLinks() = default;
  ~TCalcLinks() { Release(); }
  TCalcLinks(const TCalcLinks&) = delete;
  TCalcLinks& operator=(const TCalcLinks&) = delete;

  bool Contains(const TFormNode* node) const;
  // Appends the node unless it is already listed; true when appended.
  bool Add(TFormNode* node);
  // True when the node was listed.
  bool Remove(const TFormNode* node);
  void Clear();

  std::size_t Count() const { return block_ ? block_->size - block_->holes : 0; }
  bool Empty() const { return Count() == 0; }
  // The earliest entry still listed; nullptr when the list is empty.
  TFormNode* First();

  // Raw positions for walking: a removed entry reads as nullptr, and an entry
  // keeps its position while a Walk guard is alive.
  std::size_t SlotCount() const { return block_ ? block_->size : 0; }
  TFormNode* Slot(std::size_t i) const { return i < SlotCount() ? block_->Slots()[i] : nullptr; }

  // Keeps positions stable for the guard's lifetime; entries appended meanwhile
  // land after the end seen at the start.
  class Walk {
   public:
    explicit Walk(TCalcLinks& links) : links_(links) { ++links_.walkers_; }
    ~Walk() {
      if (--links_.walkers_ == 0) links_.MaybeCompact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    TCalcLinks& links_;
  };

  // Calls f(node) for every entry present when the call starts, in order,
  // skipping the ones removed meanwhile.
  // The block may move when f appends: every entry is read through it anew.
  template <typename F>
  void ForEach(F&& f) {
    Walk walk(*this);
    const std::size_t n = SlotCount();
    for (std::size_t i = 0; i < n; ++i)
      if (TFormNode* node = block_->Slots()[i]) f(node);
  }
  // The same, stopping at the first entry for which f answers true; returns it.
  template <typename F>
  TFormNode* FindFirst(F&& f) {
    Walk walk(*this);
    const std::size_t n = SlotCount();
    for (std::size_t i = 0; i < n; ++i)
      if (TFormNode* node = block_->Slots()[i]; node && f(node)) return node;
    return nullptr;
  }

 private:
  // Up to this many slots a scan is cheaper than hashing.
  static constexpr std::size_t kScanLimit = 16;

  // Open-addressing map from node to slot (linear probing, at most half
  // full), so that membership costs one or two probes and no allocation.
  class Index {
   public:
    explicit Index(std::size_t expected);
    // The slot of the node, or -1.
    std::ptrdiff_t Find(const TFormNode* node) const;
    void Insert(const TFormNode* node, std::uint32_t slot);
    void Erase(const TFormNode* node);
    void Clear();

   private:
    struct Entry {
      const TFormNode* node;
      std::uint32_t slot;
    };
    std::size_t Home(const TFormNode* node) const;
    void Grow();
    std::vector<Entry> entries_;
    std::size_t used_ = 0;  // live entries and tombstones
    std::size_t mask_ = 0;
  };

  // The entries and their bookkeeping, followed by `capacity` slots.
  struct Block {
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::uint32_t holes = 0;
    std::uint32_t head = 0;  // no live entry before this slot
    std::unique_ptr<Index> index;
    TFormNode** Slots() { return reinterpret_cast<TFormNode**>(this + 1); }
  };
  static_assert(sizeof(Block) % alignof(TFormNode*) == 0);

  std::ptrdiff_t Find(const TFormNode* node) const;
  void Append(TFormNode* node);
  void Release();
  void MaybeCompact();
  void Compact();
  void BuildIndex();

  Block* block_ = nullptr;
  std::uint32_t walkers_ = 0;
};

}  // namespace calc
