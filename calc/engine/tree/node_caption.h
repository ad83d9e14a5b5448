#pragma once
// TNodeCaption: a node's caption, held once per process for every node that
// bears the same text.
//
// Captions come from the forms' definitions: every node of one kind in every
// return carries the same one, most of them longer than a string keeps in
// itself (half of a return's nodes, 90 bytes on average). A node therefore
// holds one pointer to a copy kept for the whole run instead of a string of
// its own. The copies are the program's own texts (a form's positions, with
// a month's name or a number at most), a few thousand in all, so the table
// stops growing once every kind of form has been made.
//
// Nodes are made by whichever thread holds their return: the table is
// guarded by a lock. A copy, once kept, is not changed or freed while the
// library is loaded, so it is read without one.
#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

class TNodeCaption {
 public:
  TNodeCaption() = default;
  explicit TNodeCaption(std::string_view text);

  const std::string& Text() const { return FText != nullptr ? *FText : kNone; }
  bool Empty() const { return FText == nullptr; }

  // Distinct captions kept so far (for tests).
  static std::size_t KeptCount();

 private:
  static inline const std::string kNone;
  // The kept copy; nullptr: no caption.
  const std::string* FText = nullptr;
};

}  // namespace calc
