#pragma once
// The tax year this build of the library calculates (2018, or 2017 for the
// library that reads last year's returns).
#ifndef VAXO_TAX_YEAR
#error "VAXO_TAX_YEAR must be defined by the build"
#endif

namespace calc {

int RokPodatkowy();

}  // namespace calc
