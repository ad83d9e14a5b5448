#pragma once
// The adding machine of an item as the program edits it: rows of
// description, value (the addend as typed) and a calculated flag, read from
// and written back to the item as row text. Row text is a comma text of
// rows, each itself the comma text of the three fields; rows written here
// carry the flag as "-1" (calculated) or "0", and either that or the
// engine's "true"/"false" is read.
//
// The machine belongs to its item and ends with it; a reference the program
// holds to the machine is a reference to the item, so the machine cannot
// outlive it. A row lives while the machine lists it or the program holds
// it, so a row taken out by Clear stays valid for whoever still holds it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_interfaces.h"

namespace calc {

class TDataTransferSumatorItem : public TTransferInterfacedObject {
 public:
  void SetDescription(std::string_view Value) { FDescription = Value; }
  const std::string& GetDescription() const noexcept { return FDescription; }
  void SetValue(std::string_view Value) { FValue = Value; }
  const std::string& GetValue() const noexcept { return FValue; }
  void SetCalculated(bool Value) noexcept { FCalculated = Value; }
  bool GetCalculated() const noexcept { return FCalculated; }

  virtual vaxo::IDataTransferSumatorItem* RowInterface() noexcept = 0;

 private:
  std::string FDescription;
  std::string FValue;
  bool FCalculated = true;
};

// A new row (calculated until told otherwise).
TDataTransferSumatorItem* NewDataTransferSumatorItem();

class TDataTransferSumator : public TTransferInterfacedObject {
 public:
  TDataTransferItem* DataTransferItem() const noexcept { return FDataTransferItem; }

  // Removes every row, then stores.
  void Clear();
  void Add(std::string_view Description, std::string_view Value, bool Calculated);
  std::int32_t Count() const noexcept { return static_cast<std::int32_t>(FSumatorItemList.size()); }
  // Throws vaxo::Exception for an index out of range.
  TDataTransferSumatorItem* GetItem(std::int32_t Index) const;
  // Writes the rows to the item as row text.
  void StoreToItem();

  // Replaces the rows with those of row text Text (no rows for an empty
  // text). Throws vaxo::Exception, leaving the rows as they were, when a
  // row's flag is not a truth value.
  void ReadRows(std::string_view Text);
  // The rows as row text.
  std::string RowText() const;

  virtual vaxo::IDataTransferSumator* SumatorInterface() noexcept = 0;

 protected:
  explicit TDataTransferSumator(TDataTransferItem* Item) : FDataTransferItem(Item) {}

 private:
  TDataTransferItem* FDataTransferItem;
  std::vector<TObjectRef<TDataTransferSumatorItem>> FSumatorItemList;
};

// A new adding machine of Item, made with AutoFree off: Item frees it.
TDataTransferSumator* NewDataTransferSumator(TDataTransferItem* Item);

// The platform's text-to-truth conversion: "0" is false, any other whole
// number true, "true" and "false" in any letter case. Throws
// vaxo::Exception for any other text.
bool TextToBool(std::string_view Text);

}  // namespace calc
