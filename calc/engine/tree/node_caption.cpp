#include "calc/engine/tree/node_caption.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace calc {
namespace {

struct TCaptionHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};

struct TCaptionTable {
  std::mutex Lock;
  // A set of nodes: a kept text stays where it is.
  std::unordered_set<std::string, TCaptionHash, std::equal_to<>> Texts;
};

// Freed with the library's statics (a library loaded by file name gives its
// memory back when it is unloaded); a node let go of later touches nothing
// of it.
TCaptionTable& CaptionTable() {
  static TCaptionTable table;
  return table;
}

}  // namespace

TNodeCaption::TNodeCaption(std::string_view text) {
  if (text.empty()) return;
  TCaptionTable& table = CaptionTable();
  const std::lock_guard<std::mutex> guard(table.Lock);
  auto found = table.Texts.find(text);
  if (found == table.Texts.end()) found = table.Texts.emplace(text).first;
  FText = &*found;
}

std::size_t TNodeCaption::KeptCount() {
  TCaptionTable& table = CaptionTable();
  const std::lock_guard<std::mutex> guard(table.Lock);
  return table.Texts.size();
}

}  // namespace calc
