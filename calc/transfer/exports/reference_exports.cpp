// Exports of the OPP register, of the tax offices and of the host's kind.
#include "calc/transfer/exports/reference_exports.h"

#include <string>

#include "calc/engine/set/application_type.h"
#include "calc/forms/common/tax_office_table.h"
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

VAXO_EXPORT VaxoResult SetApplicationType(std::uint8_t Value) noexcept {
  return calc::RunExport([&] {
    if (Value != calc::atPIT && Value != calc::atAsystent)
      throw vaxo::Exception("Nierozpoznany rodzaj aplikacji.");
    calc::SetApplicationType(static_cast<calc::TApplicationType>(Value));
  });
}

VAXO_EXPORT void ExternalTables(vaxo::IAdrDictIntf* Slownik) noexcept {
  // The dictionary is an outside component: whatever goes wrong in it must
  // not stop the host from starting.
  try {
    calc::WczytajUrzedySkarbowe(Slownik);
  } catch (...) {
  }
}
