#pragma once
// The row tables of the PIT-36/PIT-37 map, one function per stretch of the
// printed forms (the tables are constant data).
#include <span>

#include "calc/maps/transfer_map.h"

namespace calc {

// Both returns: the year to the taxpayer's postal code (positions 5 to 22),
// the same rows on PIT-36 and PIT-37.
std::span<const TWierszMapy> WierszeNaglowkaPITSkali();
// PIT-36: the identifiers, the document number and the title strike-outs.
std::span<const TWierszMapy> WierszePIT36Naglowek();
// PIT-36: from the taxpayer's post office to the exemption years (23 to 42,
// 542, 543).
std::span<const TWierszMapy> WierszePIT36DaneOsob();
// PIT-36: income of both persons (43 to 152).
std::span<const TWierszMapy> WierszePIT36Dochody();
// PIT-36: from the minor children's income to the signatures (153 to 440).
std::span<const TWierszMapy> WierszePIT36Podatek();
// PIT-37: the identifiers and the document number.
std::span<const TWierszMapy> WierszePIT37Naglowek();
// PIT-37: every position after the taxpayer's postal code.
std::span<const TWierszMapy> WierszePIT37();

}  // namespace calc
