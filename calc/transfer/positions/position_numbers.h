#pragma once
// The translation of analytic paths into the numbers printed on the forms,
// for the whole loaded library. Two tables are built over a throw-away return
// in which every kind of form the program addresses exists: the number table
// (analytic path to printed number, the first entry of a path in force) and
// the integer table (analytic path to a whole number: the position number,
// or the leading number of the symbol). Paths are compared ignoring letter
// case. A lookup made while the tables are being built (from code the
// transfer maps run) answers nothing instead of building them a second time.
//
// Making every kind of form cost the program's start more than a quarter of
// its time, so the library file carries the tables built when it was built
// (tools/positiongen writes them with ZbudujTabelePozycji) and registers them
// when it is loaded; the first lookup then only puts them in force, with what
// the build left in the library's global lists (the section counts the maps
// publish and the paths the forms register). Without registered tables (the
// tests, which register models of their own) the first lookup builds them.
//
// A form the library cannot make (its model is not available) is left out
// of the tables, and the build goes on with the next one.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// One row of both tables: the path folded as lookups fold it
// (TTextKey::Fold), its printed number ("" when the path gives only a whole
// number) and its whole number where it gives one.
struct TWierszTabeliPozycji {
  std::string_view Sciezka;
  std::string_view Numer;
  std::int32_t Liczba = 0;
  bool MaLiczbe = false;
};
// A section count a map published while the tables were built (the pattern
// folded), and a path a form registered then, in the order registered.
struct TLiczbaSekcjiTabeli {
  std::string_view Wzor;
  std::int32_t Liczba = 0;
};
struct TSciezkaSymboluTabeli {
  std::string_view Sciezka;
  std::string_view Symbol;
  std::string_view Klasa;
};
// The tables as a build of the library file wrote them.
struct TTabelePozycjiWbudowane {
  std::span<const TWierszTabeliPozycji> Pozycje;  // sorted by Sciezka, byte by byte
  std::span<const TLiczbaSekcjiTabeli> LiczbySekcji;
  std::span<const TSciezkaSymboluTabeli> Sciezki;
};

// A row of the tables built from the maps registered now.
struct TPozycjaZbudowana {
  std::string Sciezka;
  std::string Numer;
  std::int32_t Liczba = 0;
  bool MaLiczbe = false;
};
// Builds the tables over the throw-away return (running every map), sorted
// as TTabelePozycjiWbudowane::Pozycje. Lookups made meanwhile answer nothing.
std::vector<TPozycjaZbudowana> ZbudujTabelePozycji();

// The tables the library file carries (defined by the source the build
// writes, linked into the library file and the tests only), and their
// registration, which the next lookup puts in force.
const TTabelePozycjiWbudowane& WbudowaneTabelePozycji();
void UstawWbudowaneTabelePozycji(const TTabelePozycjiWbudowane* ATabele);

// The tables are in force (they are not empty).
bool TabelePozycjiZbudowane();
// Empties both tables and drops the registered ones, so that the next
// lookup builds them from the maps registered then (for tests that register
// other models).
void ZapomnijTabelePozycji();

}  // namespace calc
