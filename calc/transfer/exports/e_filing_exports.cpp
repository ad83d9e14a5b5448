/*
 * Makes e-filing senders, over a set of forms or with empty data, and hands them out through
 * exports. The calc functions build a TEFormOrvex under a smart pointer; the exports convert it to
 * the base interface and detach it, so that the reference passes to the caller.
 */
#include "calc/transfer/exports/e_filing_exports.h"

#include "calc/transfer/e_filing/send_to_edeklaracje.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"

namespace calc {

vaxo::IPtr<vaxo::ISendToEDeklaracjeEx> NewEFilingSender(vaxo::IDataTransferSet* Set) {
  if (ImplOf<TDataTransferSet>(Set) == nullptr) return {};
  return vaxo::IPtr<vaxo::ISendToEDeklaracjeEx>(new TEFormOrvex(Set));
}

vaxo::IPtr<vaxo::ISendToEDeklaracjeEx> NewEFilingSenderWithoutSet() {
  return vaxo::IPtr<vaxo::ISendToEDeklaracjeEx>(new TEFormOrvex(std::string()));
}

}  // namespace calc

VAXO_EXPORT VaxoResult GetSendToEDeklaracje(vaxo::ISendToEDeklaracje** Result,
                                            vaxo::IDataTransferSet* Set) noexcept {
  return calc::RunExport([&] {
    vaxo::ISendToEDeklaracje*& result = calc::ResultArgument(Result);
    // Cleared first, so a set of another library file answers kVaxoOk with null and not with the
    // caller's old pointer.
    result = nullptr;
    if (auto sender = calc::NewEFilingSender(Set))
      result = sender.As<vaxo::ISendToEDeklaracje>().Detach();
  });
}

VAXO_EXPORT VaxoResult GetSendToEDeklaracjeInt(vaxo::ISendToEDeklaracje** Result) noexcept {
  return calc::RunExport([&] {
    vaxo::ISendToEDeklaracje*& result = calc::ResultArgument(Result);
    result = calc::NewEFilingSenderWithoutSet().As<vaxo::ISendToEDeklaracje>().Detach();
  });
}
