/*
 * Swaps and calls a single installed translation, held in a function-local static that starts as
 * nullptr.
 */
#include "calc/forms/common/printed_position_numbers.h"

namespace calc {
namespace {

TNumerPozycjiZAnalityki& TlumaczenieNumerow() {
  static TNumerPozycjiZAnalityki tlumaczenie = nullptr;
  return tlumaczenie;
}

}  // namespace

TNumerPozycjiZAnalityki UstawNumerPozycjiZAnalityki(TNumerPozycjiZAnalityki pTlumaczenie) {
  // A copy and not a reference: the next line overwrites the slot the accessor returns.
  const TNumerPozycjiZAnalityki poprzednie = TlumaczenieNumerow();
  TlumaczenieNumerow() = pTlumaczenie;
  return poprzednie;
}

std::string NumerPozycjiZAnalityki(std::string_view pAnalityka) {
  TNumerPozycjiZAnalityki tlumaczenie = TlumaczenieNumerow();
  return tlumaczenie != nullptr ? tlumaczenie(pAnalityka) : std::string();
}

}  // namespace calc
