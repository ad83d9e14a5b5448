#include "calc/engine/tax_year.h"

namespace calc {

// Not inline on purpose: both libraries define this same symbol, and each
// must call its own.
int RokPodatkowy() { return VAXO_TAX_YEAR; }

}  // namespace calc
