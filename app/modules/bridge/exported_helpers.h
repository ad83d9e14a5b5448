#pragma once
// The text and code-table helpers the program's library file exports for
// in-process callers. Texts are UTF-8 and are handed out by the rule of the
// calculation libraries: the export stores the text's length in bytes in
// *Length and copies the text with a NUL into Result when the length is below
// Capacity (else Result gets an empty text and the caller asks again with
// more room). Null text arguments read as empty. No export throws.
#include <cstddef>
#include <cstdint>

#include "shared/module_export.h"

VAXO_EXPORT void IntToRoman(char* Result, std::size_t Capacity, std::size_t* Length,
                            std::int32_t N) noexcept;
using IntToRomanFunc = void (*)(char*, std::size_t, std::size_t*, std::int32_t);

// *Valid is always set to true (when given).
VAXO_EXPORT void FormatujTekst(char* Result, std::size_t Capacity, std::size_t* Length,
                               std::uint8_t Typ, const char* Text, bool* Valid) noexcept;
using FormatujTekstFunc = void (*)(char*, std::size_t, std::size_t*, std::uint8_t, const char*,
                                   bool*);

// The last two arguments are ignored.
VAXO_EXPORT void FormatTekst(char* Result, std::size_t Capacity, std::size_t* Length, const char* S,
                             std::uint8_t From, std::uint8_t To, std::int32_t,
                             std::int32_t) noexcept;
using FormatTekstFunc = void (*)(char*, std::size_t, std::size_t*, const char*, std::uint8_t,
                                 std::uint8_t, std::int32_t, std::int32_t);

// The table as UTF-16 text, each line ending in CR LF, with a terminating
// null, in zero-initialised memory from malloc that the caller frees with
// free(); nullptr for an unknown or empty table.
VAXO_EXPORT char16_t* DajTabWyboru(std::uint16_t Id) noexcept;
using DajTabWyboruFunc = char16_t* (*)(std::uint16_t);

VAXO_EXPORT bool CzyJestKod(std::uint16_t Id, const char* Code) noexcept;
using CzyJestKodFunc = bool (*)(std::uint16_t, const char*);

VAXO_EXPORT void DajOpisKodu(char* Result, std::size_t Capacity, std::size_t* Length,
                             std::uint16_t Id, const char* Code) noexcept;
using DajOpisKoduFunc = void (*)(char*, std::size_t, std::size_t*, std::uint16_t, const char*);
