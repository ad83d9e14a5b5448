#pragma once
// The translation of analytic paths into the numbers printed on the forms,
// for the whole loaded library. Two tables are built once, on the first
// lookup, over a throw-away return in which every kind of form the program
// addresses exists: the number table (analytic path to printed number, the
// first entry of a path in force) and the integer table (analytic path to a
// whole number: the position number, or the leading number of the symbol).
// Paths are compared ignoring letter case. A lookup made while the tables are
// being built (from code the transfer maps run) answers nothing instead of
// building them a second time.
//
// A form the library cannot make (its model is not available) is left out
// of the tables, and the build goes on with the next one.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/transfer/positions/poz_placeholders.h"

namespace calc {

class TDataTransferItem;

// The printed number of a position by its analytic path; "" when the path is
// not in the table, or while the tables are being built.
std::string ConvertAnalyticToFieldNumber(std::string_view Analytic);

// The whole number bound to a name: a section count published by the
// transfer maps, else the number of a position by its analytic path. False
// (Value untouched) while the tables are being built; false with Value 0
// when the name is unknown.
bool FindIntegerValue(std::string_view Analytics, std::int32_t& Value);

// AText with every position placeholder written out for display: the number,
// the form and, where each spouse files an own form, the person. Without a
// set the text is returned unchanged.
std::string ConvertErrorText(const TPozResolver* ASet, std::string_view AText);

// The number an item shows in the number table, and the whole number it
// gives the integer table (false when it gives none).
std::string NumerPozycjiElementu(TDataTransferItem& AItem);
bool LiczbaPozycjiElementu(TDataTransferItem& AItem, std::int32_t& AValue);

// The tables have been built (they are not empty).
bool TabelePozycjiZbudowane();
// Empties both tables, so that the next lookup builds them again (for tests
// that register other models).
void ZapomnijTabelePozycji();

}  // namespace calc
