#pragma once
// Computations that several form models make the same way; each receives the
// fields it works on and writes its results and messages into them.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {

// The number-of-employments and commuting choices of an employment section,
// with their items, from which the employee-cost limit is chosen: several
// employments with commuting, one with commuting, several without, one
// without (neither group chosen counts as one without commuting).
struct TWyborKosztowPracowniczych {
  TPFEnum* InfoDojazd = nullptr;
  TPFEnum* IloscSP = nullptr;
  TEnumItem* ZJednegoSP = nullptr;
  TEnumItem* ZWieluSP = nullptr;
  TEnumItem* ZDojazdem = nullptr;
  TEnumItem* BezDojazdu = nullptr;
};

// The capped employee costs: empty when the entered costs are; otherwise the
// entered costs up to the limit of the choices, and empty when the choices
// give no limit.
void UstawKosztyZLimitu(const TWyborKosztowPracowniczych& pWybor, TGlobalSettings& pGS,
                        TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pKoszty);

// Tells, by an information on pPoleKomunikatu, that the entered costs were
// cut to the limit of the choices: only when the entered costs are filled,
// the ticket costs do not exceed the capped costs and the entered costs
// exceed the limit.
void OgraniczKosztyDoLimitu(const TWyborKosztowPracowniczych& pWybor, TGlobalSettings& pGS,
                            TPoleFormularza* pPoleKomunikatu, TPFKwotowe* pKosztyPoLimicie,
                            TPFKwotowe* pKosztyBilety, TPFKwotowe* pKoszty);

// Employment income: empty when the revenue, the entered costs, the ticket
// costs, the author's-rights costs, the revenue with 50 % costs and the 50 %
// costs are all empty; otherwise the revenues less the author's-rights costs,
// the 50 % costs and the larger of the capped and the ticket costs, and 0
// when that is negative.
void WyliczKwoteZSzesciuKwot(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pKosztyBilety,
                             TPFKwotowe* pDochod, TPFKwotowe* pKosztyPoLimicie,
                             TPFKwotowe* pKoszty50Proc, TPFKwotowe* pPrzychod50Proc,
                             TPFKwotowe* pKosztyAutorskie);

}  // namespace calc
