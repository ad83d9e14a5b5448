/*
 * Keeps one process-wide translation pointer in a function-local static and reads it on each
 * lookup, so a newly registered function takes effect at once.
 */
#include "calc/forms/common/position_number_hook.h"

namespace calc {
namespace {

TNumerPozycjiAnalitycznej& ZarejestrowanyNumerPozycji() {
  static TNumerPozycjiAnalitycznej funkcja = nullptr;
  return funkcja;
}

}  // namespace

TNumerPozycjiAnalitycznej UstawNumerPozycjiAnalitycznej(TNumerPozycjiAnalitycznej pFunkcja) {
  // Copied before the write, since the accessor returns the slot itself.
  TNumerPozycjiAnalitycznej poprzednia = ZarejestrowanyNumerPozycji();
  ZarejestrowanyNumerPozycji() = pFunkcja;
  return poprzednia;
}

std::string NumerPozycjiAnalitycznej(std::string_view pSciezka) {
  TNumerPozycjiAnalitycznej funkcja = ZarejestrowanyNumerPozycji();
  return funkcja != nullptr ? funkcja(pSciezka) : std::string();
}

}  // namespace calc
