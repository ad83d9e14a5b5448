#pragma once
// The settlement-kind exports of both library files: whether a return can be
// converted to another settlement kind, and the converted copy. Failures and
// texts follow calc/transfer/errors/library_errors.h. The set must come from this
// library file; any other object fails with the library's cast error.
#include <cstddef>
#include <cstdint>

#include "calc/transfer/errors/library_errors.h"
#include "shared/data_transfer_set.h"
#include "shared/module_export.h"

// *Possible 1 when nothing blocks converting the return to pRodzajRozliczenia
// (the converter's text, trimmed of blanks and control characters, is
// empty); the text comes back in OutputMessage either way.
VAXO_EXPORT VaxoResult CheckConvertRodzajRozliczenia(vaxo::IDataTransferSet* pDataTransferSet,
                                                     std::uint8_t pRodzajRozliczenia,
                                                     char* OutputMessage, std::size_t Capacity,
                                                     std::size_t* Length,
                                                     std::uint8_t* Possible) noexcept;
using CheckConvertRodzajRozliczeniaFunc = VaxoResult (*)(vaxo::IDataTransferSet* pDataTransferSet,
                                                         std::uint8_t pRodzajRozliczenia,
                                                         char* OutputMessage, std::size_t Capacity,
                                                         std::size_t* Length,
                                                         std::uint8_t* Possible);

// A new set of the kind asked for holding the converted return; nil (and
// success) when the kind is rrUndefined, the source has no kind, or the kind
// is the source's own. The source set is left as it was.
VAXO_EXPORT VaxoResult TransformZestawToRodzajRozliczenia(vaxo::IDataTransferSet** Result,
                                                          vaxo::IDataTransferSet* pDataTransferSet,
                                                          std::uint8_t pRodzajRozliczenia) noexcept;
using TransformZestawToRodzajRozliczeniaFunc =
    VaxoResult (*)(vaxo::IDataTransferSet** Result, vaxo::IDataTransferSet* pDataTransferSet,
                   std::uint8_t pRodzajRozliczenia);
