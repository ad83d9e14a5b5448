#pragma once
// Named values by symbol and tax year that the library hands to the program
// (IDataTransferParams), such as a tax limit the program shows. Each key,
// symbol + "_" + year, is given once and holds either a number or a text;
// symbols are compared ignoring letter case.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "calc/transfer/transfer_global_lists.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_interfaces.h"

namespace calc {

class TCustomDataTransferParams : public TTransferInterfacedObject {
 public:
  // Throw vaxo::Exception for a key given already.
  void Add(std::string_view Symbol, std::uint16_t Rok, long double Value);
  void Add(std::string_view Value, std::string_view Symbol, std::uint16_t Rok);

  // 0 when absent; throws vaxo::Exception for a text parameter.
  double GetDouble(std::string_view Symbol, std::uint16_t Rok) const;
  // Empty when absent; throws vaxo::Exception for a numeric parameter.
  std::string GetString(std::string_view Symbol, std::uint16_t Rok) const;

  virtual vaxo::IDataTransferParams* ParamsInterface() noexcept = 0;

 private:
  using TRDataTransferParam = std::variant<long double, std::string>;
  void AddParam(std::string Key, TRDataTransferParam Value);
  const TRDataTransferParam* Find(std::string_view Symbol, std::uint16_t Rok) const;

  TTextKeyMap<TRDataTransferParam> FList;
};

// A new, empty parameter object (count 0).
TCustomDataTransferParams* NewDataTransferParams();

}  // namespace calc
