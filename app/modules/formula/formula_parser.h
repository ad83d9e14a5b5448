#pragma once
// Reads a small expression (numbers, quoted texts, bracketed lists, the
// operators + - * / : < = >, functions and symbols answered by the caller)
// and evaluates it at once. Help texts and editor captions carry such
// expressions, for example the tax year minus 1. Every error is recorded with
// its Polish message and position and ends the evaluation quietly; the
// parser never throws for anything found in the text.
#include <functional>
#include <string>

#include "app/modules/formula/formula_value.h"

namespace app {

enum TTypSkladnikaWzoru {
  sw_nil,
  sw_ZnakMatematyczny,
  sw_LiczbaZmiennoprzecinkowa,
  sw_LiczbaCalkowita,
  sw_Boolean,
  sw_Tekst,
  sw_Funkcja,
  sw_Nawias,
  sw_Czesc,
  sw_Komentarz,
};

class TKelt2LIBFormulaParse;

// Answers a symbol: sets `Value` and `handled` to take it; leaving `handled`
// alone lets the symbol be tried as a function.
using TKelt2LIBGetValueEvent =
    std::function<void(TKelt2LIBFormulaParse& Sender, const std::string& phrase,
                       const TFormulaValues& aParams, TFormulaValue& Value, bool& handled)>;
using TKelt2LIBGetValueExtEvent =
    std::function<void(TKelt2LIBFormulaParse& Sender, const std::string& phrase,
                       const TFormulaValues& aParams, TFormulaValues& Value, bool& handled)>;

// A number format: a separator of 0 is none.
struct TFormulaNumberFormat {
  char32_t DecimalSeparator;
  char32_t ThousandSeparator;
};

class TKelt2LIBFormulaParse {
 public:
  // A new parser reads numbers with characters nobody types ("®" as the
  // decimal separator, the no-break space for thousands) until told others.
  TKelt2LIBFormulaParse();
  virtual ~TKelt2LIBFormulaParse() = default;

  const std::string& Formula() const { return FFormula; }
  // Clears the results, the error and the evaluated mark.
  void SetFormula(std::string formula);

  // The number format of expressions (".", or "," and a no-break space for
  // the Polish way of writing).
  const TFormulaNumberFormat& InternalFormat() const { return FS; }
  void SetInternalDecimalSeparator(char32_t c) { FS.DecimalSeparator = c; }
  void SetInternalThousandSeparator(char32_t c) { FS.ThousandSeparator = c; }
  // The program's number format for output; evaluation does not use it.
  TFormulaNumberFormat FSOut{U',', U'\u00A0'};

  // Each evaluates first when needed. ResultValue is 0 without results and
  // for a first result that is not a number (then with error 15).
  long double ResultValue();
  const TFormulaValues& Results();
  TKelt2LIBFormulaParseError ErrorCode();
  const std::string& ErrorText();
  // 1-based position (in characters) of the error, as last set.
  int ErrorPos() const { return FErrorPos; }
  bool Calculated() const { return FCalculated; }

  virtual void Calculate();

  TKelt2LIBGetValueEvent OnGetValue;
  // Asked instead of OnGetValue when set.
  TKelt2LIBGetValueExtEvent OnGetValueExt;

 private:
  std::string FFormula;
  bool FCalculated = false;
  TKelt2LIBFormulaParseError FErrorCode = fpe_none;
  std::string FErrorText;
  int FErrorPos = 0;
  TFormulaNumberFormat FS{U'\u00AE', U'\u00A0'};
  TFormulaValues FResults;
};

// The shared parser ("." as the decimal separator, no thousands separator).
TKelt2LIBFormulaParse& FormulaParser();

// Evaluates `text` on the shared parser with `onGetValue` answering symbols.
long double EvaluateFormula(const std::string& text, TKelt2LIBGetValueEvent onGetValue);

}  // namespace app
