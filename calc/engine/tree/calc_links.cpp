#include "calc/engine/tree/calc_links.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace calc {

namespace {
// Marks an erased entry so that probing goes on past it.
const TFormNode* const kErased = reinterpret_cast<const TFormNode*>(std::uintptr_t{1});
}  // namespace

TCalcLinks::Index::Index(std::size_t expected) {
  std::size_t capacity = 32;
  while (capacity < expected * 2) capacity *= 2;
  entries_.assign(capacity, Entry{nullptr, 0});
  mask_ = capacity - 1;
}

std::size_t TCalcLinks::Index::Home(const TFormNode* node) const {
  // Fibonacci hashing of the address; the low bits are alignment.
  const auto key = reinterpret_cast<std::uintptr_t>(node) >> 4;
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
}

std::ptrdiff_t TCalcLinks::Index::Find(const TFormNode* node) const {
  for (std::size_t i = Home(node);; i = (i + 1) & mask_) {
    const Entry& entry = entries_[i];
    if (entry.node == node) return static_cast<std::ptrdiff_t>(entry.slot);
    if (entry.node == nullptr) return -1;
  }
}

void TCalcLinks::Index::Insert(const TFormNode* node, std::uint32_t slot) {
  if ((used_ + 1) * 2 > entries_.size()) Grow();
  std::size_t i = Home(node);
  while (entries_[i].node != nullptr && entries_[i].node != kErased) i = (i + 1) & mask_;
  if (entries_[i].node == nullptr) ++used_;
  entries_[i] = Entry{node, slot};
}

void TCalcLinks::Index::Erase(const TFormNode* node) {
  for (std::size_t i = Home(node);; i = (i + 1) & mask_) {
    Entry& entry = entries_[i];
    if (entry.node == nullptr) return;
    if (entry.node == node) {
      entry.node = kErased;
      return;
    }
  }
}

void TCalcLinks::Index::Clear() {
  std::fill(entries_.begin(), entries_.end(), Entry{nullptr, 0});
  used_ = 0;
}

void TCalcLinks::Index::Grow() {
  std::vector<Entry> old;
  old.swap(entries_);
  std::size_t live = 0;
  for (const Entry& entry : old)
    if (entry.node != nullptr && entry.node != kErased) ++live;
  std::size_t capacity = old.size();
  // Only tombstones to drop: keep the size; otherwise double it.
  if ((live + 1) * 4 > capacity) capacity *= 2;
  entries_.assign(capacity, Entry{nullptr, 0});
  mask_ = capacity - 1;
  used_ = 0;
  for (const Entry& entry : old)
    if (entry.node != nullptr && entry.node != kErased) Insert(entry.node, entry.slot);
}

std::ptrdiff_t TCalcLinks::Find(const TFormNode* node) const {
  if (node == nullptr || block_ == nullptr) return -1;
  if (block_->index) return block_->index->Find(node);
  TFormNode* const* slots = block_->Slots();
  for (std::size_t i = block_->head; i < block_->size; ++i)
    if (slots[i] == node) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool TCalcLinks::Contains(const TFormNode* node) const { return Find(node) >= 0; }

// Puts the node after the last slot, moving the entries to a block twice as
// large when this one is full.
void TCalcLinks::Append(TFormNode* node) {
  if (block_ == nullptr || block_->size == block_->capacity) {
    const std::uint32_t capacity = block_ ? block_->capacity * 2 : 1;
    void* memory = ::operator new(sizeof(Block) + capacity * sizeof(TFormNode*));
    Block* grown = new (memory) Block;
    grown->capacity = capacity;
    if (block_) {
      grown->size = block_->size;
      grown->holes = block_->holes;
      grown->head = block_->head;
      grown->index = std::move(block_->index);
      std::copy_n(block_->Slots(), block_->size, grown->Slots());
      Release();
    }
    block_ = grown;
  }
  block_->Slots()[block_->size++] = node;
}

void TCalcLinks::Release() {
  if (block_ == nullptr) return;
  block_->~Block();
  ::operator delete(block_);
  block_ = nullptr;
}

bool TCalcLinks::Add(TFormNode* node) {
  if (node == nullptr || Contains(node)) return false;
  Append(node);
  if (block_->index) {
    block_->index->Insert(node, block_->size - 1);
  } else if (block_->size > kScanLimit) {
    BuildIndex();
  }
  return true;
}

bool TCalcLinks::Remove(const TFormNode* node) {
  const std::ptrdiff_t pos = Find(node);
  if (pos < 0) return false;
  TFormNode** slots = block_->Slots();
  slots[static_cast<std::size_t>(pos)] = nullptr;
  ++block_->holes;
  if (block_->index) block_->index->Erase(node);
  while (block_->head < block_->size && slots[block_->head] == nullptr) ++block_->head;
  MaybeCompact();
  return true;
}

void TCalcLinks::Clear() {
  if (block_ == nullptr) return;
  if (walkers_ > 0) {
    // Someone is walking: keep the positions, empty them.
    std::fill_n(block_->Slots(), block_->size, nullptr);
    block_->holes = block_->size;
    block_->head = block_->size;
    if (block_->index) block_->index->Clear();
    return;
  }
  Release();
}

TFormNode* TCalcLinks::First() {
  if (block_ == nullptr) return nullptr;
  TFormNode* const* slots = block_->Slots();
  while (block_->head < block_->size && slots[block_->head] == nullptr) ++block_->head;
  return block_->head < block_->size ? slots[block_->head] : nullptr;
}

void TCalcLinks::MaybeCompact() {
  if (walkers_ > 0 || block_ == nullptr || block_->holes == 0) return;
  if (Count() == 0) {
    Release();
    return;
  }
  if (block_->holes > 8 && block_->holes > Count()) Compact();
}

void TCalcLinks::Compact() {
  TFormNode** slots = block_->Slots();
  block_->size =
      static_cast<std::uint32_t>(std::remove(slots, slots + block_->size, nullptr) - slots);
  block_->holes = 0;
  block_->head = 0;
  if (block_->size > kScanLimit) {
    BuildIndex();
  } else {
    block_->index.reset();
  }
}

void TCalcLinks::BuildIndex() {
  block_->index = std::make_unique<Index>(block_->size);
  TFormNode* const* slots = block_->Slots();
  for (std::size_t i = 0; i < block_->size; ++i)
    if (slots[i]) block_->index->Insert(slots[i], static_cast<std::uint32_t>(i));
}

}  // namespace calc
