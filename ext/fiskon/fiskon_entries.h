#pragma once
// The entry points of the tax-office directory module ("Fiskon.so"), as
// both the module and the program declare them. Texts are UTF-8. A text
// result is written into the caller's buffer when it fits (with a closing
// zero); its length in bytes is always given back, so the caller can ask
// again with a larger buffer.
#include <cstddef>
#include <cstdint>

extern "C" {

// One row of a choice table: the value written into the field, the text
// shown, and three flag words (the first 2 on the title row).
struct FiskonChoiceRow {
  const char* w;
  const char* o;
  std::int32_t flags[3];
};

typedef const FiskonChoiceRow* (*FiskonTabWyboruFunc)();
typedef std::int32_t (*FiskonIleRekFunc)();
typedef void (*FiskonTextFunc)(char* Result, std::size_t Capacity, std::size_t* Length,
                               const char* Key);
}
