#pragma once
// The printed number of a position named by its analytic path, for the few
// messages of the return models that name a position of another kind of
// form. The translation belongs to the library's interface layer, which
// registers it when it loads; without it the answer is "".
#include <string>
#include <string_view>

namespace calc {

using TNumerPozycjiAnalitycznej = std::string (*)(std::string_view pSciezka);

// Registers the translation; nullptr removes it. Returns the one it replaced.
TNumerPozycjiAnalitycznej UstawNumerPozycjiAnalitycznej(TNumerPozycjiAnalitycznej pFunkcja);

// The printed number of the path; "" without a registered translation.
std::string NumerPozycjiAnalitycznej(std::string_view pSciezka);

}  // namespace calc
