#pragma once
// The tax scale of the tax year and its one formula, which the return and
// the SSE-R information apply alike.
#include "calc/engine/money/amount.h"

namespace calc {

class TGlobalSettings;

// The scale of the tax year: the two rates in per cent and the threshold.
struct TSkalaPodatku {
  long double StawkaNizsza = 0;
  long double StawkaWyzsza = 0;
  Currency Prog = 0;
};

TSkalaPodatku SkalaPodatkuRoku(TGlobalSettings& pGS);

// The tax on the base by the scale, less the tax-reducing amount, in units
// of an amount before any rounding or floor at 0.
long double PodatekZeSkaliWJednostkach(const TSkalaPodatku& pSkala, long double pPodstawa,
                                       Currency pKwotaZmn);

}  // namespace calc
