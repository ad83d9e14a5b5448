/*
 * Stores parameters in one map of tagged values and reads them back by symbol and year. Both Add
 * overloads build a key and meet in AddParam, which refuses a second value for it; both getters go
 * through Find and then check which type the entry holds. TParamsObject wraps those throwing
 * getters for the program, which gets a result code and an output argument instead.
 */
#include "calc/transfer/transfer_params.h"

#include <utility>

#include "calc/transfer/interface_calls.h"
#include "shared/exception.h"

namespace calc {

namespace {

// Adding and finding must build the same key, so both use this: "LIMIT" and 2023 give
// "LIMIT_2023".
std::string Key(std::string_view Symbol, std::uint16_t Rok) {
  return std::string(Symbol) + "_" + std::to_string(Rok);
}

[[noreturn]] void ThrowWrongType(std::string_view Symbol, std::uint16_t Rok, const char* kind) {
  throw vaxo::Exception("Parametr " + Key(Symbol, Rok) + " nie jest " + kind + ".");
}

class TParamsObject final
    : public TInterfaceBinding<TCustomDataTransferParams, vaxo::IDataTransferParams> {
 public:
  vaxo::IDataTransferParams* ParamsInterface() noexcept override { return this; }

  vaxo::HResult GetDouble(std::string_view Symbol, std::uint16_t Rok,
                          double* Result) noexcept override {
    return RunInterfaceCall([&] {
      // The qualified name is needed because the three-argument override hides the base getter.
      // Reading before touching Result leaves the caller's output unwritten when the type is
      // wrong.
      const double value = TCustomDataTransferParams::GetDouble(Symbol, Rok);
      ResultArgument(Result) = value;
    });
  }
  vaxo::HResult GetString(std::string_view Symbol, std::uint16_t Rok,
                          std::string* Result) noexcept override {
    return RunInterfaceCall([&] {
      std::string value = TCustomDataTransferParams::GetString(Symbol, Rok);
      ResultArgument(Result) = std::move(value);
    });
  }
};

}  // namespace

TCustomDataTransferParams* NewDataTransferParams() { return NewTransferObject<TParamsObject>(); }

void TCustomDataTransferParams::AddParam(std::string Key, TRDataTransferParam Value) {
  // emplace does not overwrite: for a key already present it reports false and the first value
  // stays.
  if (!FList.emplace(std::move(Key), std::move(Value)).second)
    throw vaxo::Exception("Lista nie zezwala na duplikaty");
}

void TCustomDataTransferParams::Add(std::string_view Symbol, std::uint16_t Rok, long double Value) {
  AddParam(Key(Symbol, Rok), Value);
}

void TCustomDataTransferParams::Add(std::string_view Value, std::string_view Symbol,
                                    std::uint16_t Rok) {
  // The explicit std::string is needed, since the variant does not convert from a string_view.
  AddParam(Key(Symbol, Rok), std::string(Value));
}

const TCustomDataTransferParams::TRDataTransferParam* TCustomDataTransferParams::Find(
    std::string_view Symbol, std::uint16_t Rok) const {
  const auto found = FList.find(Key(Symbol, Rok));
  return found == FList.end() ? nullptr : &found->second;
}

double TCustomDataTransferParams::GetDouble(std::string_view Symbol, std::uint16_t Rok) const {
  const TRDataTransferParam* param = Find(Symbol, Rok);
  if (param == nullptr) return 0;
  if (const auto* value = std::get_if<long double>(param)) return static_cast<double>(*value);
  // [[noreturn]] on the helper lets the getter end here without a return.
  ThrowWrongType(Symbol, Rok, "liczbą");
}

std::string TCustomDataTransferParams::GetString(std::string_view Symbol, std::uint16_t Rok) const {
  const TRDataTransferParam* param = Find(Symbol, Rok);
  if (param == nullptr) return {};
  if (const auto* value = std::get_if<std::string>(param)) return *value;
  ThrowWrongType(Symbol, Rok, "tekstem");
}

}  // namespace calc
