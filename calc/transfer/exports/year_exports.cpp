// Exports of the tax year and its limits.
#include "calc/transfer/exports/year_exports.h"

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/engine/year/year_settings.h"

VAXO_EXPORT std::int32_t GetRokPodatkowy() noexcept { return calc::RokPodatkowy(); }

VAXO_EXPORT void GetOkresRozliczen(double* Start, double* Stop) noexcept {
  const calc::OkresRozliczen& period = calc::OkresRozliczenBiezacy();
  // Each end is tested by itself, so a caller may ask for just one of them.
  if (Start != nullptr) *Start = period.Start;
  if (Stop != nullptr) *Stop = period.Stop;
}

VAXO_EXPORT void SetCzyKomunikatPrzekazanieDlaOPP(std::uint8_t Value) noexcept {
  calc::UstawCzyKomunikatPrzekazanieDlaOPP(Value != 0);
}

VAXO_EXPORT VaxoResult LimitPodatkowy(const char* Name, std::int32_t Year,
                                      long double* Value) noexcept {
  return calc::RunExport([&] {
    // Tested before the lookup. The assignment below happens after the lookup has returned, so a
    // refused name or year leaves the caller's value as it was.
    long double& value = calc::ResultArgument(Value);
    // An unknown name reads as identifier 0, which the table refuses.
    value = calc::WartoscLimituPodatkowego(calc::LimitPodatkowyIdByName(calc::TextArgument(Name)),
                                           Year);
  });
}

VAXO_EXPORT VaxoResult LimitPodatkowyEx(std::uint8_t Id, std::int32_t Year,
                                        long double* Value) noexcept {
  return calc::RunExport([&] {
    long double& value = calc::ResultArgument(Value);
    // The raw byte goes through LimitZNumeru before the table is read, so a number outside the
    // table fails there.
    value = calc::WartoscLimituPodatkowego(calc::LimitZNumeru(Id), Year);
  });
}

VAXO_EXPORT VaxoResult LimitPodatkowyAsText(char* Result, std::size_t Capacity, std::size_t* Length,
                                            const char* Name, std::int32_t Year) noexcept {
  return calc::RunExport([&] {
    // Identifier 0 marks an unknown name. Here it gives kVaxoOk with an empty text and length 0,
    // while LimitPodatkowy lets the same 0 reach the table and fails.
    const std::uint8_t id = calc::LimitPodatkowyIdByName(calc::TextArgument(Name));
    calc::WriteTextResult(id == 0 ? std::string() : calc::LimitPodatkowyJakoTekst(id, Year), Result,
                          Capacity, Length);
  });
}

VAXO_EXPORT VaxoResult LimitPodatkowyAsTextEx(char* Result, std::size_t Capacity,
                                              std::size_t* Length, std::uint8_t Id,
                                              std::int32_t Year) noexcept {
  return calc::RunExport([&] {
    // Id 0 is sorted out before LimitZNumeru sees it, which makes it an empty text; other numbers
    // must pass the conversion.
    calc::WriteTextResult(
        Id == 0 ? std::string() : calc::LimitPodatkowyJakoTekst(calc::LimitZNumeru(Id), Year),
        Result, Capacity, Length);
  });
}
