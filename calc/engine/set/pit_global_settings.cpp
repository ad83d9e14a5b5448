#include "calc/engine/set/pit_global_settings.h"

#include <cstdint>

#include "calc/engine/tables/tax_limits.h"
#include "shared/exception.h"

namespace calc {
namespace {

// The table keys limits by a byte: an identifier beyond it is unknown rather
// than another limit whose number it happens to share in its low byte.
std::uint8_t IdentyfikatorLimitu(int pLimit) {
  if (pLimit < 0 || pLimit > 0xFF) throw vaxo::Exception(kNierozpoznanyRodzajLimitu);
  return static_cast<std::uint8_t>(pLimit);
}

}  // namespace

long double TPITGlobalSettings::LimitPodatkowy(int pLimit, int pRok) {
  return WartoscLimituPodatkowego(IdentyfikatorLimitu(pLimit), pRok);
}

std::string TPITGlobalSettings::LimitPodatkowyAsText(int pLimit, int pRok) {
  return LimitPodatkowyJakoTekst(IdentyfikatorLimitu(pLimit), pRok);
}

}  // namespace calc
