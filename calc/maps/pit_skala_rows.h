#pragma once
// The row tables of the PIT-36/PIT-37 map, one function per stretch of the
// printed forms (the tables are constant data).
#include <span>

#include "calc/maps/transfer_map.h"

namespace calc {

// PIT-36: header to the exemption years (positions 1 to 42, 542, 543).
std::span<const TWierszMapy> WierszePIT36Naglowek();
// PIT-36: income of both persons (43 to 152).
std::span<const TWierszMapy> WierszePIT36Dochody();
// PIT-36: from the minor children's income to the signatures (153 to 440).
std::span<const TWierszMapy> WierszePIT36Podatek();
// PIT-37: every position.
std::span<const TWierszMapy> WierszePIT37();

}  // namespace calc
