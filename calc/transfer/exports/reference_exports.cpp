// Exports of the OPP register and of the host's kind.
#include "calc/transfer/exports/reference_exports.h"

#include <string>

#include "calc/engine/set/application_type.h"
#include "calc/transfer/opp/baza_krs.h"

VAXO_EXPORT VaxoResult FindOPP(const char* KRS, char* Nazwa, std::size_t NazwaCapacity,
                               std::size_t* NazwaLength, char* Miejscowosc,
                               std::size_t MiejscowoscCapacity, std::size_t* MiejscowoscLength,
                               std::uint8_t* Found) noexcept {
  return calc::RunExport([&] {
    std::uint8_t& found = calc::ResultArgument(Found);
    calc::TBazaKRS& baza = calc::BazaKRSBiblioteki();
    const bool znaleziona = baza.FindOPP(std::string(calc::TextArgument(KRS)));
    calc::WriteTextResult(znaleziona ? baza.Nazwa() : std::string(), Nazwa, NazwaCapacity,
                          NazwaLength);
    calc::WriteTextResult(znaleziona ? baza.Miejscowosc() : std::string(), Miejscowosc,
                          MiejscowoscCapacity, MiejscowoscLength);
    found = znaleziona ? 1 : 0;
  });
}

VAXO_EXPORT void SetApplicationType(std::uint8_t Value) noexcept {
  calc::SetApplicationType(static_cast<calc::TApplicationType>(Value));
}
