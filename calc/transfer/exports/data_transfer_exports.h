#pragma once
// The data-transfer exports of both library files: a host loads the library,
// calls SetDateFormatSettings once, ExternalTables when it has the address
// dictionary, and then CreateDataTransferSet for each open return.
// ConvertAnalyticToFieldNumber, FindIntegerValue and ConvertErrorText may be
// called at any time after loading. Failures and texts follow
// calc/transfer/errors/library_errors.h; an interface result comes through the
// first parameter with one reference for the caller (left as it was on
// failure). Interface arguments must come from this library file.
#include <cstddef>
#include <cstdint>

#include "calc/transfer/errors/library_errors.h"
#include "shared/data_transfer_set.h"
#include "shared/module_export.h"
#include "shared/var_field_tree.h"

// A new, empty return of the settlement kind (TDataTransfer_RodzajRozliczenia;
// rrUndefined and unknown values make an individual taxpayer's return).
VAXO_EXPORT VaxoResult CreateDataTransferSet(vaxo::IDataTransferSet** Result,
                                             std::uint8_t ARodzajRozliczenia) noexcept;
using CreateDataTransferSetFunc = VaxoResult (*)(vaxo::IDataTransferSet** Result,
                                                 std::uint8_t ARodzajRozliczenia);

// The printed number of the position with that analytic path; "" when the
// library knows no such path.
VAXO_EXPORT VaxoResult ConvertAnalyticToFieldNumber(char* Result, std::size_t Capacity,
                                                    std::size_t* Length,
                                                    const char* Analytic) noexcept;
using ConvertAnalyticToFieldNumberFunc = VaxoResult (*)(char* Result, std::size_t Capacity,
                                                        std::size_t* Length, const char* Analytic);

// The whole number bound to a name (a section count, or the number of a
// position by its analytic path): *Found 1 and *Value, or *Found 0 (Value
// then 0, or untouched when the call came while the library was building its
// tables).
VAXO_EXPORT VaxoResult FindIntegerValue(const char* Analytics, std::int32_t* Value,
                                        std::uint8_t* Found) noexcept;
using FindIntegerValueFunc = VaxoResult (*)(const char* Analytics, std::int32_t* Value,
                                            std::uint8_t* Found);

// Text with its position placeholders written out for display (number, form
// and person) for the set Set; without a set, or for a set of another
// library file, the text comes back unchanged. Unused is not read.
VAXO_EXPORT VaxoResult ConvertErrorText(char* Result, std::size_t Capacity, std::size_t* Length,
                                        vaxo::ICustomDataTransferSet* Set, const char* Text,
                                        std::int32_t Unused) noexcept;
using ConvertErrorTextFunc = VaxoResult (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                                            vaxo::ICustomDataTransferSet* Set, const char* Text,
                                            std::int32_t Unused);

// The date separator and short date format of every date text of the library
// (the program passes '-' and "dd-MM-yyyy"). Nothing is validated.
VAXO_EXPORT void SetDateFormatSettings(char DateSeparator, const char* ShortDateFormat) noexcept;
using SetDateFormatSettingsFunc = void (*)(char DateSeparator, const char* ShortDateFormat);

// A new tree of the form variables of Set's return.
VAXO_EXPORT VaxoResult CreateVarFieldsTree(vaxo::IVarFieldTree** Result,
                                           vaxo::IDataTransferSet* Set) noexcept;
using CreateVarFieldsTreeFunc = VaxoResult (*)(vaxo::IVarFieldTree** Result,
                                               vaxo::IDataTransferSet* Set);

// The receipt of the last accepted submission in a form's stored receipt
// data; "" when there is none or the data cannot be read.
VAXO_EXPORT VaxoResult ExtractCurrentUPO(char* Result, std::size_t Capacity, std::size_t* Length,
                                         const char* UPOData) noexcept;
using ExtractCurrentUPOFunc = VaxoResult (*)(char* Result, std::size_t Capacity,
                                             std::size_t* Length, const char* UPOData);
