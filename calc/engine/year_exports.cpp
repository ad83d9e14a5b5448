// Exports of the tax year and its limits.
#include <cstdint>

#include "calc/engine/tax_year.h"
#include "shared/module_export.h"

VAXO_EXPORT std::int32_t GetRokPodatkowy() { return calc::RokPodatkowy(); }
