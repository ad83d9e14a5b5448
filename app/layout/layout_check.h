#pragma once
// Broken invariants of the layout engine (programming errors, not bad
// content) stop the program with the file and line of the check.
#include <cstdio>
#include <cstdlib>

#define LAYOUT_CHECK(condition)                                                                 \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "%s:%d: layout check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (false)
