#pragma once
// The e-filing exports. Each gives a new sender (one reference for the
// caller) through its first parameter. Both library files have the first
// two; the Ex pair only the 2018 one. Failures follow
// calc/transfer/errors/library_errors.h.
#include "calc/transfer/errors/library_errors.h"
#include "shared/data_transfer_set.h"
#include "shared/e_filing.h"
#include "shared/module_export.h"

// A sender over the return; nil when Set is not this library file's set.
VAXO_EXPORT VaxoResult GetSendToEDeklaracje(vaxo::ISendToEDeklaracje** Result,
                                            vaxo::IDataTransferSet* Set) noexcept;
using GetSendToEDeklaracjeFunc = VaxoResult (*)(vaxo::ISendToEDeklaracje** Result,
                                                vaxo::IDataTransferSet* Set);
// A sender without a set and with empty data.
VAXO_EXPORT VaxoResult GetSendToEDeklaracjeInt(vaxo::ISendToEDeklaracje** Result) noexcept;
using GetSendToEDeklaracjeIntFunc = VaxoResult (*)(vaxo::ISendToEDeklaracje** Result);

// The same as ISendToEDeklaracjeEx (2018 only).
using GetSendToEDeklaracjeExFunc = VaxoResult (*)(vaxo::ISendToEDeklaracjeEx** Result,
                                                  vaxo::IDataTransferSet* Set);
using GetSendToEDeklaracjeIntExFunc = VaxoResult (*)(vaxo::ISendToEDeklaracjeEx** Result);

namespace calc {
// The senders the exports give: nil for a set of another library file.
vaxo::IPtr<vaxo::ISendToEDeklaracjeEx> NewEFilingSender(vaxo::IDataTransferSet* Set);
vaxo::IPtr<vaxo::ISendToEDeklaracjeEx> NewEFilingSenderWithoutSet();
}  // namespace calc
