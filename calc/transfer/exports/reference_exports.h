#pragma once
// Exports of the library's reference data and of the host's kind, in both
// library files. Failures and texts follow calc/transfer/library_errors.h.
#include <cstddef>
#include <cstdint>

#include "calc/transfer/library_errors.h"
#include "shared/module_export.h"

// Looks a public-benefit organisation up in the library's register by its
// KRS number, written with its leading zeros (ten digits): *Found 1 with the
// organisation's name and town, or *Found 0 with two empty texts.
VAXO_EXPORT VaxoResult FindOPP(const char* KRS, char* Nazwa, std::size_t NazwaCapacity,
                               std::size_t* NazwaLength, char* Miejscowosc,
                               std::size_t MiejscowoscCapacity, std::size_t* MiejscowoscLength,
                               std::uint8_t* Found) noexcept;
using FindOPPFunc = VaxoResult (*)(const char* KRS, char* Nazwa, std::size_t NazwaCapacity,
                                   std::size_t* NazwaLength, char* Miejscowosc,
                                   std::size_t MiejscowoscCapacity, std::size_t* MiejscowoscLength,
                                   std::uint8_t* Found);

// Whether the host is the tax program (0, atPIT) or the assistant (1,
// atAsystent); every set of forms of the library reads it. atPIT until a host
// says otherwise.
VAXO_EXPORT void SetApplicationType(std::uint8_t Value) noexcept;
using SetApplicationTypeFunc = void (*)(std::uint8_t Value);
