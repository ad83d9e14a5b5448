#pragma once
// The named parameters a new data-transfer set hands to the program: the
// income that causes no tax payment, as the library's year has it. Runs once
// in the set's constructor and is registered when the library loads
// (calc/transfer/wrappers/transfer_maps.h).
#include <string_view>

namespace calc {

class TCustomDataTransferParams;
class TZestawFormularzy;

inline constexpr std::string_view kParametrLimitDochoduBezPodatku =
    "LimitDochodNiePowodujacyZaplatyPodatku";

// Adds the limit of the library's tax year under its name and that year.
void TransferParametry(TCustomDataTransferParams* AParams, TZestawFormularzy* AZestaw);

}  // namespace calc
