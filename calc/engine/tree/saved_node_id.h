#pragma once
// The names of saved nodes' elements: "node" and the node's identifier.
#include <climits>

namespace calc {

// The identifier in a saved element's name: "node", an optional minus and
// decimal digits to the end, within int; false for any other name. A load
// asks this of every element of a file, so the name is read once, in place.
inline bool SavedNodeId(const char* name, int& id) {
  if (name[0] != 'n' || name[1] != 'o' || name[2] != 'd' || name[3] != 'e') return false;
  const char* digit = name + 4;
  const bool negative = *digit == '-';
  if (negative) ++digit;
  if (*digit < '0' || *digit > '9') return false;
  long long value = 0;
  constexpr long long kLargest = static_cast<long long>(INT_MAX) + 1;
  for (; *digit >= '0' && *digit <= '9'; ++digit) {
    value = value * 10 + (*digit - '0');
    if (value > kLargest) return false;
  }
  if (*digit != '\0') return false;
  if (negative) value = -value;
  if (value > INT_MAX) return false;
  id = static_cast<int>(value);
  return true;
}

}  // namespace calc
