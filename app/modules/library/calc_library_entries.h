#pragma once
// The entry points of the calculation library as the program binds them by
// name. The library's exports follow its text and failure rules: a text
// result goes into the caller's buffer with its length, and a failure is
// read back with VaxoGetLastError.
#include <cstddef>
#include <cstdint>

#include "shared/address_dictionary.h"
#include "shared/data_transfer_set.h"
#include "shared/e_filing.h"

namespace app::calc_entries {

using Result = std::int32_t;
inline constexpr Result kOk = 0;

using VaxoGetLastError = std::size_t (*)(char* buffer, std::size_t capacity);
using CreateDataTransferSet = Result (*)(vaxo::IDataTransferSet** Result,
                                         std::uint8_t ARodzajRozliczenia);
using ConvertAnalyticToFieldNumber = Result (*)(char* Result, std::size_t Capacity,
                                                std::size_t* Length, const char* Analytic);
using FindIntegerValue = Result (*)(const char* Analytics, std::int32_t* Value,
                                    std::uint8_t* Found);
using CheckConvertRodzajRozliczenia = Result (*)(vaxo::IDataTransferSet* pDataTransferSet,
                                                 std::uint8_t pRodzajRozliczenia,
                                                 char* OutputMessage, std::size_t Capacity,
                                                 std::size_t* Length, std::uint8_t* Possible);
using TransformZestawToRodzajRozliczenia = Result (*)(vaxo::IDataTransferSet** Result,
                                                      vaxo::IDataTransferSet* Old,
                                                      std::uint8_t ARodzajRozliczenia);
// This year's library binds its export with the extended sender and last
// year's the plain one; both begin with the common sender's operations.
using GetSendToEDeklaracje = Result (*)(vaxo::ICustomSendToEDeklaracje** Result,
                                        vaxo::IDataTransferSet* Set);
using LimitPodatkowy = Result (*)(const char* Name, std::int32_t Year, long double* Value);
using LimitPodatkowyAsText = Result (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                                        const char* Name, std::int32_t Year);
using GetPodstawaPrawna = Result (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                                     const char* pElemId, const char* pPodstawaId,
                                     vaxo::IInterface* pObject);
using ExternalTables = void (*)(vaxo::IAdrDictIntf* Slownik);
using SetCzyKomunikatPrzekazanieDlaOPP = void (*)(std::uint8_t Value);
using SetDateFormatSettings = void (*)(char DateSeparator, const char* ShortDateFormat);
using FindOPP = Result (*)(const char* KRS, char* Nazwa, std::size_t NazwaCapacity,
                           std::size_t* NazwaLength, char* Miejscowosc,
                           std::size_t MiejscowoscCapacity, std::size_t* MiejscowoscLength,
                           std::uint8_t* Found);
using GetDictionaryIntf = void (*)(vaxo::IAdrDictIntf** Result);

}  // namespace app::calc_entries
