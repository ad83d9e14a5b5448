#include "calc/maps/parameters/set_parameters_map.h"

#include <cstdint>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/transfer_params.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

void TransferParametry(TCustomDataTransferParams* AParams, TZestawFormularzy* AZestaw) {
  if (AParams == nullptr || AZestaw == nullptr) return;
  const int rok = ThisYear().Rok;
  // A year without the limit in the table gets what the table answers for a
  // missing limit; the parameter is not left out.
  const long double limit =
      AZestaw->GlobalSettings().LimitPodatkowy(lpLimitDochodNiePowodujacyZaplatyPodatku, rok);
  AParams->Add(kParametrLimitDochoduBezPodatku, static_cast<std::uint16_t>(rok), limit);
}

namespace {

const TRejestracjaMapyParametrow kRejestracjaMapyParametrowZestawu(&TransferParametry);

}  // namespace

}  // namespace calc
