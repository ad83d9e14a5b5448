#pragma once
// A map whose text keys are compared ignoring letter case, as the item,
// alias, position and parameter lists look up analytic paths and symbols.
// Each key is folded once when it is stored (vaxo::AppendCaseFolded) and
// then found by the hash of its bytes: a key that differs from a stored one
// only by letter case finds the same entry, exactly as with the collation,
// but a lookup no longer weighs every character of long paths several times
// over. The map has no order; lists shown sorted to a person sort with the
// Polish collation themselves. Keys read back from the map are the folded
// ones, so callers keep the text as typed in the value when they need it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shared/polish_text.h"

namespace calc {

class TKeptKey;

// A key folded and hashed once, for a text that is looked up in several
// maps in a row (a registration looks its path up in the position table,
// the item index and the library's list of paths).
class TTextKey {
 public:
  // Plain ASCII (nearly every path and symbol) is folded and hashed in the
  // one pass that looks for capitals and other letters: a key up to the
  // inline room is folded into it as it goes, and one without capitals
  // then keeps to the text itself. Other texts are folded first.
  explicit TTextKey(std::string_view AText) {
    const char* const text = AText.data();
    const std::size_t size = AText.size();
    const std::size_t whole = size - size % 8;
    char* const out = size <= sizeof inline_ ? inline_ : nullptr;
    std::uint64_t beyondAscii = 0;
    std::uint64_t capitals = 0;
    std::uint64_t hash = kSeed;
    for (std::size_t at = 0; at < whole; at += 8) {
      const std::uint64_t word = Word(text + at);
      const std::uint64_t wordCapitals = Capitals(word);
      const std::uint64_t folded = word | (wordCapitals >> 2);
      beyondAscii |= word;
      capitals |= wordCapitals;
      if (out != nullptr) std::memcpy(out + at, &folded, 8);
      hash = Mix(hash, folded);
    }
    if (whole < size) {
      const std::uint64_t word = Tail(text + whole, size - whole);
      const std::uint64_t wordCapitals = Capitals(word);
      const std::uint64_t folded = word | (wordCapitals >> 2);
      beyondAscii |= word;
      capitals |= wordCapitals;
      if (out != nullptr) std::memcpy(out + whole, &folded, size - whole);
      hash = Mix(hash, folded);
    }
    if ((beyondAscii & kHighBits) != 0) {
      folded_ = Fold(AText, buffer_);
      hash_ = HashOf(folded_);
      return;
    }
    hash_ = Finish(hash, size);
    if (capitals == 0) {
      folded_ = AText;
      return;
    }
    if (out != nullptr) {
      folded_ = std::string_view(out, size);
      return;
    }
    buffer_.assign(AText);
    FoldAsciiInPlace(buffer_.data(), size);
    folded_ = buffer_;
  }
  // The key of a text the library keeps folded and hashed already
  // (TSharedTexts::KeyOfKept): nothing is folded or hashed again.
  explicit TTextKey(const TKeptKey& AKept) noexcept;
  TTextKey(const TTextKey&) = delete;
  TTextKey& operator=(const TTextKey&) = delete;

  std::string_view Folded() const noexcept { return folded_; }
  std::size_t Hash() const noexcept { return hash_; }

  // The hash of a folded text, as keys are hashed.
  static std::size_t HashOf(std::string_view AFolded) noexcept {
    const char* const text = AFolded.data();
    const std::size_t size = AFolded.size();
    const std::size_t whole = size - size % 8;
    std::uint64_t hash = kSeed;
    for (std::size_t at = 0; at < whole; at += 8) hash = Mix(hash, Word(text + at));
    if (whole < size) hash = Mix(hash, Tail(text + whole, size - whole));
    return Finish(hash, size);
  }

  // The key as stored: the text itself when it has no capital letter and
  // nothing but ASCII (most symbols), else its folded copy in `buffer`
  // (which is empty on entry).
  static std::string_view Fold(std::string_view key, std::string& buffer) {
    // Paths are folded at every registration and lookup: the bytes are
    // taken eight at a time, the last few one by one.
    const char* const text = key.data();
    const std::size_t size = key.size();
    const std::size_t whole = size - size % 8;
    std::uint64_t capitals = 0;
    std::uint64_t beyondAscii = 0;
    for (std::size_t at = 0; at < whole; at += 8) {
      const std::uint64_t word = Word(text + at);
      beyondAscii |= word;
      capitals |= Capitals(word);
    }
    for (std::size_t at = whole; at < size; ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      beyondAscii |= byte;
      capitals |= Capitals(byte);
    }
    if ((beyondAscii & kHighBits) != 0) {
      buffer.reserve(size);
      vaxo::AppendCaseFolded(buffer, key);
      return buffer;
    }
    if (capitals == 0) return key;
    buffer.assign(key);
    FoldAsciiInPlace(buffer.data(), buffer.size());
    return buffer;
  }

 private:
  // A key is made on the stack for a few lookups: the fold of a path up to
  // this long (nearly all, a sub-field's with its parent's) takes no
  // allocation.
  char inline_[192];
  std::string buffer_;
  std::string_view folded_;
  std::size_t hash_ = 0;

  static constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  static constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
  static constexpr std::uint64_t kBytes = 0x0101010101010101ULL;
  static constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ULL;

  static std::uint64_t Word(const char* AAt) noexcept {
    std::uint64_t word;
    std::memcpy(&word, AAt, 8);
    return word;
  }
  // The last ASize (1 to 7) bytes, the rest of the word zero.
  static std::uint64_t Tail(const char* AAt, std::size_t ASize) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, AAt, ASize);
    return word;
  }
  // The high bit of each byte of the word that is an ASCII capital letter:
  // with the high bits cleared no sum carries into the next byte, and a
  // byte reaches the high bit by adding 0x80 - 'A' from 'A' on, by adding
  // 0x7F - 'Z' only past 'Z'.
  static std::uint64_t Capitals(std::uint64_t word) noexcept {
    const std::uint64_t low = word & kLowBits;
    const std::uint64_t fromA = low + kBytes * (0x80 - 'A');
    const std::uint64_t pastZ = low + kBytes * (0x7F - 'Z');
    return fromA & ~pastZ & ~word & kHighBits;
  }
  // Plain ASCII: the fold of A-Z is a-z, the rest stays.
  static void FoldAsciiInPlace(char* out, std::size_t size) noexcept {
    const std::size_t whole = size - size % 8;
    for (std::size_t at = 0; at < whole; at += 8) {
      const std::uint64_t word = FoldAscii(Word(out + at));
      std::memcpy(out + at, &word, 8);
    }
    for (std::size_t at = whole; at < size; ++at) {
      const auto byte = static_cast<unsigned char>(out[at]);
      out[at] = static_cast<char>(byte | (Capitals(byte) >> 2));
    }
  }
  // A-Z to a-z in a word of ASCII bytes.
  static std::uint64_t FoldAscii(std::uint64_t word) noexcept {
    return word | (Capitals(word) >> 2);
  }
  static std::uint64_t Mix(std::uint64_t AHash, std::uint64_t AWord) noexcept {
    const std::uint64_t hash = (AHash ^ AWord) * 0xFF51AFD7ED558CCDULL;
    return hash ^ (hash >> 32);
  }
  static std::size_t Finish(std::uint64_t AHash, std::size_t ASize) noexcept {
    std::uint64_t hash = AHash ^ ASize;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
  }
};

class TSharedTexts;

// A folded key's text kept for as long as the library is loaded, with the
// key's hash; only the shared texts hand one out (TSharedTexts::Keep), so
// the text and the hash always belong together.
class TKeptKey {
 public:
  std::string_view Text() const noexcept { return text_; }
  std::size_t Hash() const noexcept { return hash_; }

 private:
  friend class TSharedTexts;
  TKeptKey(std::string_view AText, std::size_t AHash) noexcept : text_(AText), hash_(AHash) {}

  std::string_view text_;
  std::size_t hash_;
};

inline TTextKey::TTextKey(const TKeptKey& AKept) noexcept
    : folded_(AKept.Text()), hash_(AKept.Hash()) {}

namespace text_key_detail {

// Not noexcept on purpose: the standard map then keeps each entry's hash,
// so that growing a map of thousands of paths does not hash them all again,
// and a lookup compares texts only where the hashes agree.
struct THash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return TTextKey::HashOf(key); }
  std::size_t operator()(const TTextKey& key) const { return key.Hash(); }
};
struct TEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
  bool operator()(const TTextKey& a, std::string_view b) const noexcept { return a.Folded() == b; }
  bool operator()(std::string_view a, const TTextKey& b) const noexcept { return a == b.Folded(); }
};

}  // namespace text_key_detail

template <typename V>
class TTextKeyMap {
  using THash = text_key_detail::THash;
  using TEqual = text_key_detail::TEqual;
  using TMap = std::unordered_map<std::string, V, THash, TEqual>;

 public:
  using iterator = typename TMap::iterator;
  using const_iterator = typename TMap::const_iterator;

  iterator find(std::string_view key) {
    std::string buffer;
    return map_.find(Folded(key, buffer));
  }
  const_iterator find(std::string_view key) const {
    std::string buffer;
    return map_.find(Folded(key, buffer));
  }
  iterator find(const TTextKey& key) { return map_.find(key); }
  const_iterator find(const TTextKey& key) const { return map_.find(key); }
  bool contains(std::string_view key) const { return find(key) != end(); }
  // Entries in no particular order, each under its folded key.
  const_iterator begin() const noexcept { return map_.begin(); }
  iterator end() noexcept { return map_.end(); }
  const_iterator end() const noexcept { return map_.end(); }

  // An entry already under the key (in any letter case) stays; false then.
  std::pair<iterator, bool> emplace(std::string_view key, V value) {
    std::string buffer;
    const std::string_view folded = Folded(key, buffer);
    return map_.try_emplace(buffer.empty() ? std::string(folded) : std::move(buffer),
                            std::move(value));
  }
  std::pair<iterator, bool> emplace(const TTextKey& key, V value) {
    const auto found = map_.find(key);
    if (found != map_.end()) return {found, false};
    return map_.try_emplace(std::string(key.Folded()), std::move(value));
  }
  V& operator[](std::string_view key) { return emplace(key, V{}).first->second; }

  std::size_t size() const noexcept { return map_.size(); }
  bool empty() const noexcept { return map_.empty(); }
  void clear() noexcept { map_.clear(); }

 private:
  // A lookup folds into a buffer of its own. A buffer kept per thread
  // would save the allocation, but a thread-local object with a destructor
  // keeps the library file mapped after it is unloaded until the thread
  // ends, and last year's library is loaded and unloaded per use.
  static std::string_view Folded(std::string_view key, std::string& buffer) {
    return TTextKey::Fold(key, buffer);
  }

  TMap map_;
};

// The same lookups over keys that the map does not own: each key is a
// folded text kept elsewhere for longer than the map (a list of the texts
// shared by every map that holds them), so that maps of the same paths in
// every form of a kind hold no copy of them. A form's wrapper holds two of
// them with an entry per item, so the entries lie in one table (open
// addressing, probed in turn) instead of a block each: an entry is the
// key's place, length and hash, and the value. Nothing is ever taken out
// but all at once; a find or an entry added answers a pointer to the entry
// (nullptr for none), valid until the next entry is added.
template <typename V>
class TTextKeyViewMap {
 public:
  struct value_type {
    V second{};

    std::string_view Key() const noexcept { return {key_, size_}; }

   private:
    friend class TTextKeyViewMap;
    const char* key_ = nullptr;  // nullptr: a free slot
    std::uint32_t size_ = 0;
    std::uint32_t hash_ = 0;
  };
  using iterator = value_type*;
  using const_iterator = const value_type*;

  const_iterator find(std::string_view key) const {
    std::string buffer;
    const std::string_view folded = TTextKey::Fold(key, buffer);
    return Find(folded, TTextKey::HashOf(folded));
  }
  const_iterator find(const TTextKey& key) const { return Find(key.Folded(), key.Hash()); }
  const_iterator end() const noexcept { return nullptr; }

  // AFolded is a key as TTextKey folds it, kept for longer than the map. An
  // entry already under the key stays; false then.
  std::pair<iterator, bool> emplace(std::string_view AFolded, V value) {
    return Emplace(AFolded, TTextKey::HashOf(AFolded), std::move(value));
  }
  // The same for a key the library keeps with its hash: a registration
  // stores the keys it has looked up, and their hashes need not be taken
  // again.
  std::pair<iterator, bool> emplace(const TKeptKey& AKey, V value) {
    return Emplace(AKey.Text(), AKey.Hash(), std::move(value));
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  void clear() noexcept {
    std::vector<value_type>().swap(slots_);
    size_ = 0;
  }
  // Room for ACount entries in all: the table takes at once the size that
  // adding them one by one would grow it to.
  void reserve(std::size_t ACount) {
    if (ACount == 0) return;
    std::size_t slots = slots_.empty() ? kFirstSlots : slots_.size();
    while (8 * ACount > 7 * slots) slots *= 2;
    if (slots > slots_.size()) Rehash(slots);
  }

 private:
  static constexpr std::size_t kFirstSlots = 16;

  std::pair<iterator, bool> Emplace(std::string_view AFolded, std::size_t hash, V value) {
    // A free slot is one without a key's place.
    if (AFolded.data() == nullptr) AFolded = std::string_view("", 0);
    const auto hash32 = static_cast<std::uint32_t>(hash);
    // One probe both looks for the key and finds the free slot it would
    // take: the keys a registration adds are nearly all new.
    value_type* free = nullptr;
    if (!slots_.empty()) {
      const std::size_t mask = slots_.size() - 1;
      for (std::size_t at = hash32 & mask;; at = (at + 1) & mask) {
        value_type& probed = slots_[at];
        if (probed.key_ == nullptr) {
          free = &probed;
          break;
        }
        if (probed.hash_ == hash32 && probed.Key() == AFolded) return {&probed, false};
      }
    }
    // At most seven eighths full, so that a probe soon meets a free slot.
    if (8 * (size_ + 1) > 7 * slots_.size()) {
      Grow();
      free = &FreeSlot(hash32);
    }
    value_type& slot = *free;
    slot.key_ = AFolded.data();
    slot.size_ = static_cast<std::uint32_t>(AFolded.size());
    slot.hash_ = hash32;
    slot.second = std::move(value);
    ++size_;
    return {&slot, true};
  }
  const_iterator Find(std::string_view AFolded, std::size_t AHash) const noexcept {
    if (slots_.empty()) return nullptr;
    const auto hash = static_cast<std::uint32_t>(AHash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const value_type& slot = slots_[at];
      if (slot.key_ == nullptr) return nullptr;
      if (slot.hash_ == hash && slot.Key() == AFolded) return &slot;
    }
  }
  value_type& FreeSlot(std::uint32_t AHash) noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = AHash & mask;
    while (slots_[at].key_ != nullptr) at = (at + 1) & mask;
    return slots_[at];
  }
  void Grow() { Rehash(slots_.empty() ? kFirstSlots : 2 * slots_.size()); }
  void Rehash(std::size_t ASlots) {
    std::vector<value_type> old(ASlots);
    old.swap(slots_);
    for (value_type& entry : old)
      if (entry.key_ != nullptr) FreeSlot(entry.hash_) = std::move(entry);
  }

  std::vector<value_type> slots_;  // a power of two of them
  std::size_t size_ = 0;
};

}  // namespace calc
