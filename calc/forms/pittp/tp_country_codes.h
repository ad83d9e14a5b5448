#pragma once
// The country codes of the parties to a kind of transaction, as both PIT/TP
// reports take them: codes of the country dictionary, checked on every
// check, since an unknown code is a wrong value and not a missing one.
#include "calc/engine/fields/fields_text.h"

namespace calc {

// Reports each typed code that the dictionary does not know (errMid).
void SprawdzKodyPanstwTransakcjiTP(TPFTekst* pPole);

}  // namespace calc
