#pragma once
// A deduction the user types whose shown amount may not pass a limit (the
// income it lowers, the tax it is taken from, the total it is part of).
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/tree/errors.h"

namespace calc {

// Shows the typed amount pWpisana in pPole, cut to pLimit where it goes
// past it; a limit below 0 leaves 0. True when the amount was cut.
bool KwotaDoLimitu(TKwota2Nieujemna& pPole, Currency pWpisana, Currency pLimit);

// As above, and a cut is explained on pWyjasniane, the position where the
// amount was typed, with the typed amount (%m) and the number of
// pPoleLimitu, the position that sets the limit (%s).
void KwotaDoLimitu(TKwota2Nieujemna& pPole, Currency pWpisana, Currency pLimit,
                   const TPoleFormularza& pPoleLimitu, TPoleFormularza& pWyjasniane,
                   const TUserMsg& pKomunikat);

// A part typed under a position (its foreign share), shown up to the
// position's amount with the cut explained on the part itself; as typed
// where the return holds no such position.
void CzescDoKwotyPozycji(TKwota2Nieujemna& pPole, Currency pWpisana, TPoleFormularza* pPozycja,
                         const TUserMsg& pKomunikat);

// The limit of the credit for a tax paid abroad: the share of the tax
// pPodatek that falls on the foreign income (pPodatek × pDochodZagraniczny
// / pDochod, rounded once to the grosz), never more than the tax itself.
// A foreign income can pass the whole income when the same source lost at
// home, and the credit may still take only the tax on that income.
// pDochod must be above 0.
Currency LimitPodatkuZagranicznego(Currency pDochodZagraniczny, Currency pPodatek,
                                   Currency pDochod);

}  // namespace calc
