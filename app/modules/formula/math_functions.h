#pragma once
// Functions an expression may call by name, such as sqrt(2). The registries
// are process-wide and used from the main thread only, like the parser.
#include <memory>
#include <string>
#include <vector>

#include "app/modules/formula/formula_value.h"

namespace app {

class TKelt2LIBMathFunction {
 public:
  virtual ~TKelt2LIBMathFunction() = default;

  virtual long double ResultValue() { return 0; }
  // One result per call in the base: clears the error and answers ResultValue.
  // A computation that fails (a result that is not a finite number) throws.
  virtual TFormulaValues ResultArray();

  const TFormulaValues& Params() const { return FParams; }
  void SetParams(TFormulaValues params) { FParams = std::move(params); }

  TKelt2LIBFormulaParseError FErrorCode = fpe_none;
  std::string FErrorText;

 protected:
  TFormulaValues FParams;
};

// A function class: its name (compared without case) and how to make one.
struct TKelt2LIBMathFunctionClass {
  std::string (*Name)();
  std::unique_ptr<TKelt2LIBMathFunction> (*Create)();
};

// One square root per argument, as a real.
class TKelt2LIB_sqrt : public TKelt2LIBMathFunction {
 public:
  static std::string Name() { return "sqrt"; }
  TFormulaValues ResultArray() override;
};

// One square per argument, as a real.
class TKelt2LIB_sqr : public TKelt2LIBMathFunction {
 public:
  static std::string Name() { return "sqr"; }
  TFormulaValues ResultArray() override;
};

template <typename F>
TKelt2LIBMathFunctionClass MathFunctionClass() {
  return {&F::Name, [] { return std::unique_ptr<TKelt2LIBMathFunction>(new F); }};
}

// Adds each class under its name unless the name is present.
void RegisterMathFunctions(const std::vector<TKelt2LIBMathFunctionClass>& classes);

// The one object of that name (created from its class on first use and kept,
// so a call without arguments reuses the previous ones); nullptr when no such
// function is registered.
TKelt2LIBMathFunction* FindMathFunction(const std::string& name);

}  // namespace app
