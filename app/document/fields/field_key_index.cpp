#include "app/document/fields/field_key_index.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <numeric>

#include "shared/polish_text.h"

namespace app {

namespace {

// The collation's order of the ASCII characters with letter case ignored:
// equal characters have equal ranks.
const std::array<std::uint8_t, 128>& AsciiRanks() {
  static const std::array<std::uint8_t, 128> ranks = [] {
    std::array<char, 128> chars{};
    std::iota(chars.begin(), chars.end(), char{0});
    const auto compare = [](char a, char b) {
      return vaxo::AnsiCompareText(std::string_view(&a, 1), std::string_view(&b, 1));
    };
    std::stable_sort(chars.begin(), chars.end(), [&](char a, char b) { return compare(a, b) < 0; });
    std::array<std::uint8_t, 128> r{};
    std::uint8_t rank = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (i > 0 && compare(chars[i - 1], chars[i]) != 0) ++rank;
      r[static_cast<unsigned char>(chars[i])] = rank;
    }
    return r;
  }();
  return ranks;
}

}  // namespace

int TFieldKeyIndex::CompareKeys(std::string_view a, std::string_view b) {
  // Keys are position numbers and symbols, plain ASCII: each character
  // weighs its rank alone, and only a key with other letters takes the
  // whole collation.
  const std::array<std::uint8_t, 128>& rank = AsciiRanks();
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (((ca | cb) & 0x80) != 0) return vaxo::AnsiCompareText(a, b);
    if (rank[ca] != rank[cb]) return rank[ca] < rank[cb] ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool TFieldKeyIndex::TCompare::operator()(const TEntry& a, const TEntry& b) const {
  const int c = CompareKeys(a.key, b.key);
  if (c != 0) return c < 0;
  return a.order > b.order;
}

namespace {

bool IsAscii(QStringView text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

void AppendFoldedAscii(std::string& out, QStringView text) {
  for (const QChar c : text) {
    const char b = static_cast<char>(c.unicode());
    out += b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A')) : b;
  }
}

// The key as the entry keeps it (UTF-8): a plain ASCII key is copied as it
// is, with no converted text made on the way.
std::string KeptKey(const QString& key) {
  if (!IsAscii(key)) return key.toStdString();
  std::string out(static_cast<std::size_t>(key.size()), '\0');
  std::transform(key.cbegin(), key.cend(), out.begin(),
                 [](QChar c) { return static_cast<char>(c.unicode()); });
  return out;
}

}  // namespace

std::string_view TFieldKeyIndex::Folded(const QString& key) const {
  FProbe.clear();
  // Keys are position numbers and symbols: plain ASCII, folded as they are
  // read, with no text converted on the way.
  if (IsAscii(key)) {
    AppendFoldedAscii(FProbe, key);
    return FProbe;
  }
  const QByteArray text = key.toUtf8();
  vaxo::AppendCaseFolded(FProbe, std::string_view(text.constData(), text.size()));
  return FProbe;
}

TFieldKeyIndex::TPosition TFieldKeyIndex::Find(const QString& first, QChar joint,
                                               const QString& second) const {
  // A key of two parts is looked up as often as a field is asked for by
  // its symbol and sub-symbol: folded in place, not made as a text first.
  if (joint.unicode() >= 0x80 || !IsAscii(first) || !IsAscii(second))
    return Find(first + joint + second);
  FProbe.clear();
  AppendFoldedAscii(FProbe, first);
  FProbe += static_cast<char>(joint.unicode());
  AppendFoldedAscii(FProbe, second);
  const auto at = FFirsts.find(std::string_view(FProbe));
  return at != FFirsts.end() ? TPosition(at->second) : End();
}

void TFieldKeyIndex::Add(const QString& key, TFormulField* field) {
  const std::string_view folded = Folded(key);
  TEntry entry{KeptKey(key), std::string(folded), ++FAdded, field};
  TEntries::iterator at;
  if (const auto first = FFirsts.find(folded); first != FFirsts.end()) {
    // The newest entry of a key sorts first among its equals: just before
    // the one that stood first so far.
    at = FEntries.insert(first->second, std::move(entry));
    SetFirst(first, at);
  } else {
    at = FEntries.insert(std::move(entry));
    FFirsts.emplace(at->folded, at);
  }
  FByField.emplace(field, at);
}

void TFieldKeyIndex::SetFirst(TFirsts::iterator first, TEntries::iterator at) {
  // The key viewed is the first entry's own: it goes with that entry.
  auto node = FFirsts.extract(first);
  node.key() = std::string_view(at->folded);
  node.mapped() = at;
  FFirsts.insert(std::move(node));
}

void TFieldKeyIndex::Erase(TEntries::iterator at) {
  if (const auto first = FFirsts.find(std::string_view(at->folded));
      first != FFirsts.end() && first->second == at) {
    const auto next = std::next(at);
    if (next != FEntries.end() && next->folded == at->folded)
      SetFirst(first, next);
    else
      FFirsts.erase(first);
  }
  FEntries.erase(at);
}

bool TFieldKeyIndex::RemoveField(const TFormulField* field) {
  auto [first, last] = FByField.equal_range(field);
  if (first == last) return false;
  auto earliest = first;
  for (auto it = std::next(first); it != last; ++it)
    if (FEntries.key_comp()(*it->second, *earliest->second)) earliest = it;
  Erase(earliest->second);
  FByField.erase(earliest);
  return true;
}

void TFieldKeyIndex::RemoveEntry(const TFormulField* field, const QString& key) {
  const std::string_view folded = Folded(key);
  auto [first, last] = FByField.equal_range(field);
  for (auto it = first; it != last; ++it)
    if (it->second->folded == folded) {
      Erase(it->second);
      FByField.erase(it);
      return;
    }
}

void TFieldKeyIndex::Clear() {
  FByField.clear();
  FFirsts.clear();
  FEntries.clear();
}

TFieldKeyIndex::TPosition TFieldKeyIndex::Find(const QString& key) const {
  const auto first = FFirsts.find(Folded(key));
  return first != FFirsts.end() ? TPosition(first->second) : End();
}

TFieldKeyIndex::TPosition TFieldKeyIndex::FindField(const TFormulField* field) const {
  auto [first, last] = FByField.equal_range(field);
  if (first == last) return End();
  TEntries::iterator earliest = first->second;
  for (auto it = std::next(first); it != last; ++it)
    if (FEntries.key_comp()(*it->second, *earliest)) earliest = it->second;
  return earliest;
}

bool TFieldKeyIndex::SameKey(TPosition at, const QString& key) const {
  return at != End() && at->folded == Folded(key);
}

}  // namespace app
