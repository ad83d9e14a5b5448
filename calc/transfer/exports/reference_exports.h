#pragma once
// Exports of the library's reference data and of the host's kind, in both
// library files. Failures and texts follow calc/transfer/errors/library_errors.h.
#include <cstddef>
#include <cstdint>

#include "calc/transfer/errors/library_errors.h"
#include "shared/address_dictionary.h"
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
// says otherwise. Any other value fails and changes nothing.
VAXO_EXPORT VaxoResult SetApplicationType(std::uint8_t Value) noexcept;
using SetApplicationTypeFunc = VaxoResult (*)(std::uint8_t Value);

// Hands the library the outside address dictionary, or null when the host
// has none (the program calls it right after loading the library): the
// library copies the dictionary's tax offices with their accounts and keeps
// its table of offices for look-ups. Null drops the kept table and keeps the
// copied offices. Never fails: a dictionary that fails while it is read
// leaves the offices as far as they were read.
VAXO_EXPORT void ExternalTables(vaxo::IAdrDictIntf* Slownik) noexcept;
using ExternalTablesFunc = void (*)(vaxo::IAdrDictIntf* Slownik);
