// The PIT-36/PIT-37 and the PIT/O of 2018 are numbered by the maps of
// calc/maps; the year has no maps of its own for them.
#include "calc/maps/maps.h"

namespace calc {

const TMapyZeznanRoku* MapyZeznanRoku() { return nullptr; }

}  // namespace calc
