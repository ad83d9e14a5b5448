// The formula parser reads what people type and what help texts carry. Any
// input must end in a result or a recorded error, never in a crash or
// undefined behaviour. The first byte chooses the number format and whether
// the text goes through the year and limit tags as a whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/modules/formula/formula_parser.h"
#include "app/modules/formula/year_and_limit_tags.h"

namespace {

void Symbols(app::TKelt2LIBFormulaParse&, const std::string& phrase,
             const app::TFormulaValues& params, app::TFormulaValue& value, bool& handled) {
  if (phrase == "x") {
    value = std::int64_t{3};
    handled = true;
  } else if (phrase == "big") {
    value = std::int64_t{INT64_MIN};
    handled = true;
  } else if (phrase == "t") {
    value = std::string("tekst");
    handled = true;
  } else if (phrase == "b") {
    value = true;
    handled = true;
  } else if (phrase == "p" && !params.empty()) {
    value = params.back();
    handled = true;
  }
}

// Help texts are short, but pasted text need not be: work that grows with the
// square of the length shows only on long inputs (a flat product of 20 000
// bytes once took most of a minute); scripts/run-fuzz.sh lets libFuzzer grow
// inputs to this length and reports one that takes over ten seconds.
constexpr std::size_t kMaxInput = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > kMaxInput) return 0;
  const std::uint8_t mode = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode & 1) {
    const std::string out = app::ConvertLimitPodatkowyInString(
        app::ConvertRokPodatkowyInString(text), [](const std::string& id, int) -> std::string {
          return id == "Kwota" ? "1 000 zł" : std::string();
        });
    (void)out;
    // The shared parser keeps its last expression; without releasing it each
    // input would look like a leak to libFuzzer and pay for a leak check.
    app::FormulaParser().SetFormula(std::string());
    return 0;
  }
  app::TKelt2LIBFormulaParse parser;
  if (mode & 2) {
    parser.SetInternalDecimalSeparator(U',');
    parser.SetInternalThousandSeparator(U'\u00A0');
  } else if (mode & 4) {
    parser.SetInternalDecimalSeparator(U'.');
    parser.SetInternalThousandSeparator(U' ');
  }
  parser.OnGetValue = &Symbols;
  parser.SetFormula(text);
  const long double value = parser.ResultValue();
  (void)value;
  const app::TKelt2LIBFormulaParseError code = parser.ErrorCode();
  // An error leaves no results, and every code is one of the sixteen.
  if (code != app::fpe_none && code != app::fpe_ResultWrongType && !parser.Results().empty())
    __builtin_trap();
  if (code != app::fpe_none && parser.ErrorText().empty()) __builtin_trap();
  return 0;
}
