#pragma once
// A browsable view of the calculation tree of a return that shows only the
// branches leading to form variables (named intermediate values that have no
// printed position). Each node shows one calculation node: its class, its
// caption, for a field its value and lock, and its messages. The rules of
// data_transfer_types.h apply.
#include <cstdint>
#include <string>
#include <variant>

#include "shared/data_transfer_types.h"
#include "shared/interface.h"

namespace vaxo {

class IDataTransferSet;  // data_transfer_set.h

// An amount in units of 1/10000, told apart from a whole number.
struct TVarFieldCurrency {
  Currency Units = 0;
  friend bool operator==(const TVarFieldCurrency&, const TVarFieldCurrency&) = default;
};
// A date, told apart from a decimal.
struct TVarFieldDate {
  TDateTime Days = 0;
  friend bool operator==(const TVarFieldDate&, const TVarFieldDate&) = default;
};

// A value as the tree shows it: empty (no value, or a node that is no
// field), a yes/no, a whole number (an option field's chosen index
// included), a decimal, an amount, a text or a date.
using TVarFieldValue = std::variant<std::monostate, bool, std::int64_t, long double,
                                    TVarFieldCurrency, std::string, TVarFieldDate>;

class IVarFieldMessages : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{7188B334-3A89-4D7E-9EDD-9F7A44E71A0F}");
  // The text of the message at pIdx, placeholders as the calculation wrote
  // them; an index out of range fails.
  virtual HResult GetItem(std::int32_t pIdx, std::string* Result) noexcept = 0;
  virtual std::int32_t Count() noexcept = 0;

 protected:
  ~IVarFieldMessages() = default;
};

class IVarFieldTreeNode : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{06A309A2-6126-4A5B-BB24-FB72CA206FB1}");
  // The calculation node's class name; "nil" for a node that shows none.
  virtual std::string GetNazwaKlasy() noexcept = 0;
  // The calculation node's caption; empty without a node.
  virtual HResult GetNazwaObiektu(std::string* Result) noexcept = 0;
  virtual bool GetIsField() noexcept = 0;
  virtual bool GetIsVarField() noexcept = 0;
  virtual HResult GetValue(TVarFieldValue* Result) noexcept = 0;
  // A field only: the value's text is set as the field's text (its own
  // parsing and checks apply) and the return is recalculated. Anything else
  // changes nothing.
  virtual HResult SetValue(const TVarFieldValue& Value) noexcept = 0;
  // The user's lock against calculation.
  virtual bool GetLocked() noexcept = 0;
  // Sets the user's lock, then recalculates the return.
  virtual HResult SetLocked(bool Value) noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<IVarFieldTreeNode> GetItem(std::int32_t pIndex) noexcept = 0;
  virtual IPtr<IVarFieldMessages> GetUsrMessages() noexcept = 0;
  // The calculation node's number; 0 without a node.
  virtual std::int32_t GetFID() noexcept = 0;
  virtual std::int32_t ItemCount() noexcept = 0;

 protected:
  ~IVarFieldTreeNode() = default;
};

class IVarFieldTree : public IVarFieldTreeNode {
 public:
  static constexpr GUID IID = MakeGUID("{B6983B0D-F443-4E0D-9E3A-E7839E25F2C5}");
  using BaseInterface = IVarFieldTreeNode;
  // Shows the set's return; the nodes found are added after those the tree
  // has. A set of another library fails.
  virtual HResult Update(IDataTransferSet* pZestaw) noexcept = 0;

 protected:
  ~IVarFieldTree() = default;
};

}  // namespace vaxo
