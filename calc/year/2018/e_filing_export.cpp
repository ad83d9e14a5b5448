// The e-filing exports of the extended sender: the 2018 library has them,
// the 2017 one does not.
#include "calc/transfer/exports/e_filing_exports.h"

VAXO_EXPORT VaxoResult GetSendToEDeklaracjeEx(vaxo::ISendToEDeklaracjeEx** Result,
                                              vaxo::IDataTransferSet* Set) noexcept {
  return calc::RunExport([&] {
    vaxo::ISendToEDeklaracjeEx*& result = calc::ResultArgument(Result);
    result = calc::NewEFilingSender(Set).Detach();
  });
}

VAXO_EXPORT VaxoResult GetSendToEDeklaracjeIntEx(vaxo::ISendToEDeklaracjeEx** Result) noexcept {
  return calc::RunExport([&] {
    vaxo::ISendToEDeklaracjeEx*& result = calc::ResultArgument(Result);
    result = calc::NewEFilingSenderWithoutSet().Detach();
  });
}
