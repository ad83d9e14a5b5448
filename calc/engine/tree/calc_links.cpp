#include "calc/engine/tree/calc_links.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>

namespace calc {

namespace {

std::size_t Home(const TFormNode* node, std::uint32_t mask) {
  // Fibonacci hashing of the address; the low bits are alignment.
  const auto key = reinterpret_cast<std::uintptr_t>(node) >> 4;
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

std::size_t TCalcLinks::CapacityAfter(std::size_t capacity) {
  // A block of 24 bytes of bookkeeping and an even number of slots fills a
  // size class of the allocator; growing by half keeps the slack small.
  if (capacity < 8) return capacity + 2;
  const std::size_t grown = capacity + capacity / 2;
  return grown + grown % 2;
}

TCalcLinks::Block* TCalcLinks::MakeBlock(std::uint32_t capacity, const Block* from,
                                         TFormNode* single) {
  const std::uint32_t index_size =
      capacity > kScanLimit ? std::bit_ceil(2 * capacity) : std::uint32_t{0};
  void* memory = ::operator new(sizeof(Block) + index_size * sizeof(std::uint32_t) +
                                capacity * sizeof(TFormNode*));
  Block* block = new (memory) Block;
  block->capacity = capacity;
  block->index_mask = index_size != 0 ? index_size - 1 : 0;
  if (from != nullptr) {
    block->size = from->size;
    block->holes = from->holes;
    block->head = from->head;
    block->walkers = from->walkers;
    std::copy_n(from->Slots(), from->size, block->Slots());
    // The slots keep their numbers, so an index of the same size still
    // holds: a block growing by half keeps its index size every other step.
    if (index_size != 0 && block->index_mask == from->index_mask)
      std::copy_n(from->Index(), index_size, block->Index());
    else if (index_size != 0)
      RebuildIndex(*block);
  } else {
    if (index_size != 0) std::memset(block->Index(), 0, index_size * sizeof(std::uint32_t));
    if (single != nullptr) {
      block->size = 1;
      block->Slots()[0] = single;
    }
  }
  return block;
}

void TCalcLinks::IndexInsert(Block& block, const TFormNode* node, std::uint32_t slot) {
  std::uint32_t* index = block.Index();
  std::size_t i = Home(node, block.index_mask);
  while (index[i] != 0) i = (i + 1) & block.index_mask;
  index[i] = slot + 1;
}

void TCalcLinks::RebuildIndex(Block& block) {
  std::memset(block.Index(), 0, (block.index_mask + std::size_t{1}) * sizeof(std::uint32_t));
  TFormNode* const* slots = block.Slots();
  for (std::uint32_t i = 0; i < block.size; ++i)
    if (slots[i] != nullptr) IndexInsert(block, slots[i], i);
}

std::ptrdiff_t TCalcLinks::FindIn(const Block& block, const TFormNode* node) {
  TFormNode* const* slots = block.Slots();
  if (block.index_mask != 0) {
    const std::uint32_t* index = block.Index();
    for (std::size_t i = Home(node, block.index_mask);; i = (i + 1) & block.index_mask) {
      const std::uint32_t entry = index[i];
      if (entry == 0) return -1;
      if (slots[entry - 1] == node) return static_cast<std::ptrdiff_t>(entry - 1);
    }
  }
  for (std::size_t i = block.head; i < block.size; ++i)
    if (slots[i] == node) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

std::ptrdiff_t TCalcLinks::Find(const TFormNode* node) const {
  if (node == nullptr || word_ == 0) return -1;
  if (const Block* block = AsBlock()) return FindIn(*block, node);
  return Single() == node ? 0 : -1;
}

// Puts the node after the last slot: in the word when the list is empty (a
// node is aligned as its pointers are, so the tag bit is free), otherwise in
// a block, moving the entries to a larger one when this one is
// full.
void TCalcLinks::Append(TFormNode* node) {
  if (word_ == 0) {
    word_ = reinterpret_cast<std::uintptr_t>(node);
    return;
  }
  if (AsBlock() == nullptr) ToBlock();
  Block* block = AsBlock();
  // Holes left at the front wait for this (see MaybeCompact); when at least
  // half the block is holes, squeezing them out pays for itself in the
  // additions that fill the room, and nobody walking, no position is kept.
  if (block->size == block->capacity && block->walkers == 0 && block->holes >= block->size / 2) {
    Compact();
    block = AsBlock();
  }
  if (block->size == block->capacity) {
    Block* grown =
        MakeBlock(static_cast<std::uint32_t>(CapacityAfter(block->capacity)), block, nullptr);
    Release();
    block = grown;
  }
  word_ = reinterpret_cast<std::uintptr_t>(block) | kBlockTag;
  const std::uint32_t slot = block->size++;
  block->Slots()[slot] = node;
  if (block->index_mask != 0) IndexInsert(*block, node, slot);
}

void TCalcLinks::ToBlock() {
  Block* block = MakeBlock(static_cast<std::uint32_t>(CapacityAfter(0)), nullptr, Single());
  word_ = reinterpret_cast<std::uintptr_t>(block) | kBlockTag;
}

void TCalcLinks::Release() {
  if (Block* block = AsBlock()) {
    block->~Block();
    ::operator delete(block);
  }
  word_ = 0;
}

bool TCalcLinks::Add(TFormNode* node) {
  if (node == nullptr) return false;
  Block* block = AsBlock();
  if (block == nullptr || block->index_mask == 0 || block->size == block->capacity) {
    if (Contains(node)) return false;
    Append(node);
    return true;
  }
  // The probe that misses the node ends on the index entry the new slot
  // takes: one walk of the chain instead of a search and an insertion.
  std::uint32_t* index = block->Index();
  TFormNode** slots = block->Slots();
  std::size_t i = Home(node, block->index_mask);
  for (; index[i] != 0; i = (i + 1) & block->index_mask)
    if (slots[index[i] - 1] == node) return false;
  const std::uint32_t slot = block->size++;
  slots[slot] = node;
  index[i] = slot + 1;
  return true;
}

void TCalcLinks::AddAbsent(TFormNode* node) {
  assert(node != nullptr && !Contains(node));
  Append(node);
}

bool TCalcLinks::Remove(const TFormNode* node) {
  Block* block = AsBlock();
  if (block == nullptr) {
    if (node == nullptr || Single() != node) return false;
    word_ = 0;
    return true;
  }
  if (node == nullptr) return false;
  TFormNode** slots = block->Slots();
  // The sets of changed nodes are emptied from the front.
  const std::ptrdiff_t pos = block->head < block->size && slots[block->head] == node
                                 ? static_cast<std::ptrdiff_t>(block->head)
                                 : FindIn(*block, node);
  if (pos < 0) return false;
  slots[static_cast<std::size_t>(pos)] = nullptr;
  ++block->holes;
  while (block->head < block->size && slots[block->head] == nullptr) ++block->head;
  // MaybeCompact's own tests, asked here first: most removals leave the
  // block as it is, and a drained set of changed nodes removes thousands.
  const std::uint32_t count = block->size - block->holes;
  if (block->walkers == 0 &&
      (count <= 1 || (block->holes > 8 && block->holes > count && block->head != block->holes)))
    MaybeCompact();
  return true;
}

void TCalcLinks::Clear() {
  Block* block = AsBlock();
  if (block != nullptr && block->walkers > 0) {
    // Someone is walking: keep the positions, empty them.
    std::fill_n(block->Slots(), block->size, nullptr);
    block->holes = block->size;
    block->head = block->size;
    return;
  }
  Release();
}

TFormNode* TCalcLinks::First() {
  Block* block = AsBlock();
  if (block == nullptr) return Single();
  TFormNode* const* slots = block->Slots();
  while (block->head < block->size && slots[block->head] == nullptr) ++block->head;
  return block->head < block->size ? slots[block->head] : nullptr;
}

void TCalcLinks::MaybeCompact() {
  Block* block = AsBlock();
  if (block == nullptr || block->walkers > 0) return;
  if (Count() <= 1) {
    TFormNode* const last = First();
    Release();
    word_ = reinterpret_cast<std::uintptr_t>(last);
    return;
  }
  // Holes all before the first entry are a set of changed nodes being
  // drained: left in place, they cost nothing until the block fills up, and
  // a set drained to its end lets go of the block anyway.
  if (block->holes > 8 && block->holes > Count() && block->head != block->holes) Compact();
}

void TCalcLinks::Compact() {
  Block* block = AsBlock();
  const std::uint32_t count = block->size - block->holes;
  // A block much larger than what is left (a set of changed nodes drained
  // from the front and filled again) would keep clearing and refilling an
  // index sized for the most it ever held: it moves into one sized for what
  // is left.
  if (block->index_mask != 0) {
    const auto fitting = static_cast<std::uint32_t>(CapacityAfter(count + count / 2));
    if (fitting <= block->capacity / 2) {
      Block* smaller = MakeBlock(fitting, nullptr, nullptr);
      TFormNode* const* slots = block->Slots();
      TFormNode** into = smaller->Slots();
      for (std::uint32_t i = block->head; i < block->size; ++i) {
        if (slots[i] == nullptr) continue;
        if (smaller->index_mask != 0) IndexInsert(*smaller, slots[i], smaller->size);
        into[smaller->size++] = slots[i];
      }
      Release();
      word_ = reinterpret_cast<std::uintptr_t>(smaller) | kBlockTag;
      return;
    }
  }
  TFormNode** slots = block->Slots();
  block->size =
      static_cast<std::uint32_t>(std::remove(slots, slots + block->size, nullptr) - slots);
  block->holes = 0;
  block->head = 0;
  if (block->index_mask != 0) RebuildIndex(*block);
}

}  // namespace calc
