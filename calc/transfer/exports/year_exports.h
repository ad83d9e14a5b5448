#pragma once
// Exports of the tax year, its filing period and its limits, in both library
// files. Failures and texts follow calc/transfer/errors/library_errors.h; dates are
// days since 30 December 1899.
#include <cstddef>
#include <cstdint>

#include "calc/transfer/errors/library_errors.h"
#include "shared/module_export.h"

// 2018, or 2017 in the library of last year's returns.
VAXO_EXPORT std::int32_t GetRokPodatkowy() noexcept;
using GetRokPodatkowyFunc = std::int32_t (*)();

// The filing period of the year's returns; a null pointer is skipped.
VAXO_EXPORT void GetOkresRozliczen(double* Start, double* Stop) noexcept;
using GetOkresRozliczenFunc = void (*)(double* Start, double* Stop);

// Non-zero switches the reminder to pass 1 % to an OPP on (as after loading).
VAXO_EXPORT void SetCzyKomunikatPrzekazanieDlaOPP(std::uint8_t Value) noexcept;
using SetCzyKomunikatPrzekazanieDlaOPPFunc = void (*)(std::uint8_t Value);

// The value of a limit by name or identifier ("no limit" is the largest
// long double). An unknown name or identifier fails with "Nierozpoznany rodzaj
// limitu".
VAXO_EXPORT VaxoResult LimitPodatkowy(const char* Name, std::int32_t Year,
                                      long double* Value) noexcept;
using LimitPodatkowyFunc = VaxoResult (*)(const char* Name, std::int32_t Year, long double* Value);
VAXO_EXPORT VaxoResult LimitPodatkowyEx(std::uint8_t Id, std::int32_t Year,
                                        long double* Value) noexcept;
using LimitPodatkowyExFunc = VaxoResult (*)(std::uint8_t Id, std::int32_t Year, long double* Value);

// The display text of a limit ("<BRAK LIMITU>" for a year without a value).
// An unknown name, or identifier 0, gives an empty text; another identifier
// outside the table fails.
VAXO_EXPORT VaxoResult LimitPodatkowyAsText(char* Result, std::size_t Capacity, std::size_t* Length,
                                            const char* Name, std::int32_t Year) noexcept;
using LimitPodatkowyAsTextFunc = VaxoResult (*)(char* Result, std::size_t Capacity,
                                                std::size_t* Length, const char* Name,
                                                std::int32_t Year);
VAXO_EXPORT VaxoResult LimitPodatkowyAsTextEx(char* Result, std::size_t Capacity,
                                              std::size_t* Length, std::uint8_t Id,
                                              std::int32_t Year) noexcept;
using LimitPodatkowyAsTextExFunc = VaxoResult (*)(char* Result, std::size_t Capacity,
                                                  std::size_t* Length, std::uint8_t Id,
                                                  std::int32_t Year);
