/*
 * Keeps two process-wide tables keyed by function name without regard to case: the registered
 * classes, and the one object made from a class when its name is first looked up. The square root
 * and the square share one loop over the parameters, which returns a real per argument, or records
 * an error on the function object, or throws when a result is not finite.
 */
#include "app/modules/formula/math_functions.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "shared/polish_text.h"

namespace app {
namespace {

struct IgnoringCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return vaxo::AnsiCompareText(a, b) < 0;
  }
};

// The table is built inside the first call, so it is ready even for a registration that runs
// during static initialisation.
std::map<std::string, TKelt2LIBMathFunctionClass, IgnoringCase>& Classes() {
  static std::map<std::string, TKelt2LIBMathFunctionClass, IgnoringCase> classes;
  return classes;
}

std::map<std::string, std::unique_ptr<TKelt2LIBMathFunction>, IgnoringCase>& Objects() {
  static std::map<std::string, std::unique_ptr<TKelt2LIBMathFunction>, IgnoringCase> objects;
  return objects;
}

// Applies `f` to every argument. A result that is not a finite number is a
// failed computation (as a floating-point exception was), which the parser
// reports as a calculation error of the call.
template <typename F>
TFormulaValues EachArgument(TKelt2LIBMathFunction& fn, const std::string& name, F f) {
  // The object is reused between calls, so the error of an earlier call has to be wiped first.
  fn.FErrorCode = fpe_none;
  fn.FErrorText.clear();
  TFormulaValues out;
  for (const TFormulaValue& p : fn.Params()) {
    if (!IsNumber(p)) {
      fn.FErrorCode = fpe_WrongTypeOfParameters;
      fn.FErrorText = "Parametr \"" + FormulaValueText(p) + "\" funkcji \"" + name +
                      "\" jest niewłaściwego typu.";
      // One argument of a wrong type drops the results already gathered; the caller gets none.
      return {};
    }
    const long double r = f(NumberAsReal(p));
    // The root of -1 is NaN and leaves here, with FErrorCode still fpe_none, so the exception is
    // the only sign of this failure.
    if (!std::isfinite(r)) throw std::domain_error(name);
    out.emplace_back(r);
  }
  return out;
}

}  // namespace

TFormulaValues TKelt2LIBMathFunction::ResultArray() {
  FErrorCode = fpe_none;
  FErrorText.clear();
  const long double r = ResultValue();
  if (!std::isfinite(r)) throw std::domain_error("ResultValue");
  return {TFormulaValue(r)};
}

TFormulaValues TKelt2LIB_sqrt::ResultArray() {
  return EachArgument(*this, Name(), [](long double x) { return std::sqrt(x); });
}

TFormulaValues TKelt2LIB_sqr::ResultArray() {
  return EachArgument(*this, Name(), [](long double x) { return x * x; });
}

void RegisterMathFunctions(const std::vector<TKelt2LIBMathFunctionClass>& classes) {
  for (const TKelt2LIBMathFunctionClass& c : classes) Classes().emplace(c.Name(), c);
}

TKelt2LIBMathFunction* FindMathFunction(const std::string& name) {
  auto& objects = Objects();
  if (auto it = objects.find(name); it != objects.end()) return it->second.get();
  auto c = Classes().find(name);
  if (c == Classes().end()) return nullptr;
  // Stored under the registered spelling. The map owns the object and nothing here removes
  // entries, so callers may keep the pointer but must not delete it.
  return objects.emplace(c->first, c->second.Create()).first->second.get();
}

}  // namespace app
