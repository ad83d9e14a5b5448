#pragma once
// The payment orders (US/PW) of the returns of a set, filled from their
// returns in every calculation pass: the amount to pay, the form symbol,
// the tax office, the payer's name and address as one text and the payer's
// identifier with its kind. A PIT-36 or PIT-36L also warns, on the order's
// amount, about PIT/BR amounts the order does not or cannot carry.
//
// The returns are filled by kind, PIT-28, PIT-36L, PIT-37, PIT-36, PIT-38,
// PIT-39, PIT-CFC, each kind in set order and each return's orders in list
// order. A PIT-36/PIT-37 with no form kind chosen keeps its orders as they
// are.
#include <string>

namespace calc {

class TCustomDaneIdentyfikacyjneOsobyFizycznej;
class TZestawFormularzy;

namespace generator2 {

void WypelnijPrzelewy(TZestawFormularzy& pZestaw);

// The payer's name and address as one text for the order (the layout of
// every return but the PIT-36L); empty when there is nothing to write.
std::string NazwaIAdresNaPrzelew(TCustomDaneIdentyfikacyjneOsobyFizycznej& pDane);

}  // namespace generator2
}  // namespace calc
