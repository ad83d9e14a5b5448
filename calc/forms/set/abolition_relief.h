#pragma once
// The relief of art. 27g ("ulga abolicyjna") computed by the program on the
// PIT/O no. 1 of a PIT-36/PIT-37: the tax of the return as filed (foreign
// income of part B of the PIT/ZG annexes taxed with the proportional
// deduction) less the tax of the same return with that income moved to
// part A (exemption with progression). The second tax comes from a
// throw-away copy of the whole set, loaded from the saved return, changed
// and calculated; the difference is split between the spouses by their
// shares in the change of the proportional-method foreign income.
//
// The PIT/ZG is read by the class names of its positions (the tables at the
// top of abolition_relief.cpp), so nothing is computed while the library
// has no model of it.
namespace calc {

class TFormularz;
class TZestawFormularzy;

namespace generator2 {

// The relief of every PIT-36/PIT-37 of the set and the warning on a PIT-28
// asking for it; nothing in a throw-away copy.
void ObliczUlgeAbolicyjna(TZestawFormularzy& pZestaw);

// The maximum relief (49c) of every PIT-36L of the set whose filer lets the
// program work it out: the tax of the return less the tax of a copy of the
// set without the PIT/ZG annexes of the countries the relief covers and
// without the contributions paid there; nothing in a throw-away copy.
void ObliczUlgeAbolicyjnaPIT36L(TZestawFormularzy& pZestaw);

// Moves the foreign income of part B of a PIT/ZG into part A (nothing for a
// country of harmful tax competition).
void PrzeniesCzescBDoA(TFormularz& pPITZG);

}  // namespace generator2
}  // namespace calc
