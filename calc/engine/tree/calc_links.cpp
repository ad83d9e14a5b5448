#include "calc/engine/tree/calc_links.h"

#include <algorithm>
#include <cstdint>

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
  if (node == nullptr) return -1;
  if (index_) return index_->Find(node);
  for (std::size_t i = head_; i < slots_.size(); ++i)
    if (slots_[i] == node) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool TCalcLinks::Contains(const TFormNode* node) const { return Find(node) >= 0; }

bool TCalcLinks::Add(TFormNode* node) {
  if (node == nullptr || Contains(node)) return false;
  slots_.push_back(node);
  if (index_) {
    index_->Insert(node, static_cast<std::uint32_t>(slots_.size() - 1));
  } else if (slots_.size() > kScanLimit) {
    BuildIndex();
  }
  return true;
}

bool TCalcLinks::Remove(const TFormNode* node) {
  const std::ptrdiff_t pos = Find(node);
  if (pos < 0) return false;
  slots_[static_cast<std::size_t>(pos)] = nullptr;
  ++holes_;
  if (index_) index_->Erase(node);
  while (head_ < slots_.size() && slots_[head_] == nullptr) ++head_;
  MaybeCompact();
  return true;
}

void TCalcLinks::Clear() {
  if (walkers_ > 0) {
    // Someone is walking: keep the positions, empty them.
    std::fill(slots_.begin(), slots_.end(), nullptr);
    holes_ = static_cast<std::uint32_t>(slots_.size());
    head_ = holes_;
    if (index_) index_->Clear();
    return;
  }
  slots_.clear();
  slots_.shrink_to_fit();
  index_.reset();
  holes_ = 0;
  head_ = 0;
}

TFormNode* TCalcLinks::First() {
  while (head_ < slots_.size() && slots_[head_] == nullptr) ++head_;
  return head_ < slots_.size() ? slots_[head_] : nullptr;
}

void TCalcLinks::MaybeCompact() {
  if (walkers_ > 0 || holes_ == 0) return;
  if (Count() == 0) {
    slots_.clear();
    index_.reset();
    holes_ = 0;
    head_ = 0;
    return;
  }
  if (holes_ > 8 && holes_ > Count()) Compact();
}

void TCalcLinks::Compact() {
  slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
  holes_ = 0;
  head_ = 0;
  if (slots_.size() > kScanLimit) {
    BuildIndex();
  } else {
    index_.reset();
  }
}

void TCalcLinks::BuildIndex() {
  index_ = std::make_unique<Index>(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]) index_->Insert(slots_[i], static_cast<std::uint32_t>(i));
}

}  // namespace calc
