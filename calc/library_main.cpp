// Entry of a calculation library file: the core is linked in whole; this file
// only holds what runs when the library is loaded.
#include <cfenv>

#ifdef VAXO_POSITION_TABLE
#include "calc/transfer/positions/position_numbers.h"
#endif

namespace {

// Amounts round at half steps as the floating-point value says, which holds
// only under round-to-nearest; the host may have changed the mode.
[[gnu::constructor]] void VaxoCalcLibraryLoaded() { std::fesetround(FE_TONEAREST); }

#ifdef VAXO_POSITION_TABLE
// The position tables written when this file was built, in force from the
// first lookup instead of tables built by making every kind of form.
[[maybe_unused]] const bool kTabelePozycji =
    (calc::UstawWbudowaneTabelePozycji(&calc::WbudowaneTabelePozycji()), true);
#endif

}  // namespace
