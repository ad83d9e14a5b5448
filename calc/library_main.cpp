// Entry of a calculation library file: the core is linked in whole; this file
// only holds what runs when the library is loaded.
#include <cfenv>

namespace {

// Amounts round at half steps as the floating-point value says, which holds
// only under round-to-nearest; the host may have changed the mode.
[[gnu::constructor]] void VaxoCalcLibraryLoaded() { std::fesetround(FE_TONEAREST); }

}  // namespace
