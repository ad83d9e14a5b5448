#pragma once
// The printed number of a position by its analytic path, for the few rules
// that write a position number into a value (a text the user reads on the
// form, where no placeholder is replaced). The translation belongs to the
// library's interface layer, which installs it when it is linked; without it
// (a model used on its own) every lookup answers "".
#include <string>
#include <string_view>

namespace calc {

using TNumerPozycjiZAnalityki = std::string (*)(std::string_view pAnalityka);

// Installs the translation (nullptr removes it); answers the one it replaces.
TNumerPozycjiZAnalityki UstawNumerPozycjiZAnalityki(TNumerPozycjiZAnalityki pTlumaczenie);

// The printed number of the analytic path; "" without a translation or for
// a path it does not know.
std::string NumerPozycjiZAnalityki(std::string_view pAnalityka);

}  // namespace calc
