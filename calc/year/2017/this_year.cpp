// The tax year of this library file; linked into it and its tests only.
#include "calc/engine/year/tax_year.h"

namespace calc {

const YearTraits& ThisYear() {
  static const YearTraits& traits = YearTraitsFor(2017);
  return traits;
}

}  // namespace calc
