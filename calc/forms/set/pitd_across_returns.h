#pragma once
// The housing-relief annex PIT/D across the returns of a set. A taxpayer
// attaches one PIT/D to one of his returns (a PIT-28 or a PIT-36/PIT-37);
// the returns of both spouses then say whether a PIT/D was attached, by
// whom and to which kind of return, name the spouse when the spouse
// attached it, and carry its amounts into their deduction positions, the
// interest relief capped by what the return has left to deduct it from.
//
// The PIT-28 is read by the class names of its positions, so these steps
// read nothing of it while the library has no model of it.
#include "calc/engine/form/forms.h"

namespace calc {

class TShapeLookups;
class TZestawFormularzy;

// The PIT/D steps for one return of the set, in their order: who attaches
// the PIT/D, the form code, the missing-PIT/D check, the spouse's data and
// the housing-relief transfers. Values are written in the calculation phase,
// messages added in the check phase (under the full check where a message
// asks for it). The positions searched for by class name are kept in
// pZnalezione when given, so a pass after the first does not walk the
// return again.
void KrokiPITDZeznania(TZestawFormularzy* pZestaw, TCustomFormularzKogoData* pZeznanie,
                       TShapeLookups* pZnalezione = nullptr);

}  // namespace calc
