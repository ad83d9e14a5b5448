#pragma once
// The calculation library builds its tables of printed position numbers once
// per process, over a throw-away return of every kind of form, on the first
// lookup. Under the sanitizers that build takes several seconds: made inside
// the first input it is charged to that input (which then runs into the
// fuzzer's time limit) and to whichever input happens to be first, so the
// targets that reach the returns make the tables before the first input.
#include "calc/transfer/positions/position_numbers.h"

namespace fuzz {

inline void BuildLibraryTables() { static_cast<void>(calc::ConvertAnalyticToFieldNumber({})); }

}  // namespace fuzz
