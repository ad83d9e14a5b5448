#pragma once
// The typed items: one class per kind of field (text, whole number,
// decimal, amount, date; yes/no boxes and their groups are in
// check_box_groups.h), the free-standing text, and the two factories.
//
// Each field-bound typed item keeps a change buffer: the value and the
// emptiness last exchanged with the program. A value the program writes
// through the item goes into the buffer too, so GetModified reports only
// what changed since (the calculation's work); ClearModified takes the
// current state into the buffer.
//
// Texts of numbers are written without thousands separators and with the
// library's decimal separator (number_format.h); both separators are read.
// A text that is no number of the item's kind, the empty text included, is
// refused (vaxo::Exception) and changes nothing: SetIsEmpty (true) clears.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/transfer/items/data_transfer_item.h"

namespace calc {

// A field-bound item of field class TField whose values are of type TValue.
template <typename TField, typename TValue>
class TTypedDataTransferItem : public TDataTransferItemWithPF {
 public:
  bool GetModified() override {
    return !(CurrentValue() == FBuffValue) || GetIsEmpty() != FBuffIsEmpty;
  }
  void ClearModified() override {
    FBuffValue = CurrentValue();
    FBuffIsEmpty = GetIsEmpty();
  }
  void SetIsEmpty(bool Value) override {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = CurrentValue();
  }
  void RestoreValueFromBuffer() override {
    const TValue value = FBuffValue;
    const bool empty = FBuffIsEmpty;
    WriteValue(value);
    Field()->SetEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
  }

  // The field; throws vaxo::Exception once detached.
  TField* TypedField() const { return static_cast<TField*>(Field()); }

 protected:
  explicit TTypedDataTransferItem(TField* AField) : TDataTransferItemWithPF(AField) {}

  // The value as GetModified compares it.
  virtual TValue CurrentValue() = 0;
  // The typed writer through which the buffer is restored.
  virtual void WriteValue(const TValue& Value) = 0;
  void RecordBuffer(TValue Value, bool Empty) {
    FBuffValue = std::move(Value);
    FBuffIsEmpty = Empty;
  }

 private:
  TValue FBuffValue{};
};

class TDataTransferString : public TTypedDataTransferItem<TPFTekst, std::string> {
 public:
  explicit TDataTransferString(TPFTekst* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferString"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Text; }

  std::string GetAsString() override;
  void SetAsString(std::string_view Value) override;

 protected:
  std::string CurrentValue() override { return GetAsString(); }
  void WriteValue(const std::string& Value) override { SetAsString(Value); }
};

class TDataTransferInt : public TTypedDataTransferItem<TPFNumeryczne, std::int32_t> {
 public:
  explicit TDataTransferInt(TPFNumeryczne* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferInt"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Integer; }

  std::int32_t GetAsInt() override;
  void SetAsInt(std::int32_t Value) override;
  // Empty for an empty or disabled field.
  std::string GetAsString() override;
  // A whole number of 32 bits.
  void SetAsString(std::string_view Value) override;

 protected:
  std::string TextKind() const override { return "liczbą całkowitą"; }
  std::int32_t CurrentValue() override { return GetAsInt(); }
  void WriteValue(const std::int32_t& Value) override { SetAsInt(Value); }
};

class TDataTransferFloat : public TTypedDataTransferItem<TPFDouble, long double> {
 public:
  explicit TDataTransferFloat(TPFDouble* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferFloat"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Float; }

  long double GetAsFloat() override;
  void SetAsFloat(long double Value) override;
  // The general number text; empty for an empty or disabled field.
  std::string GetAsString() override;
  // Read as a double-precision number.
  void SetAsString(std::string_view Value) override;
  double GetDigit();
  std::string GetOutputFormat();
  vaxo::TRoundType GetRoundType();

 protected:
  std::string TextKind() const override { return "wartością liczbową"; }
  long double CurrentValue() override { return GetAsFloat(); }
  void WriteValue(const long double& Value) override { SetAsFloat(Value); }
};

class TDataTransferCurr : public TTypedDataTransferItem<TPFKwotowe, vaxo::Currency> {
 public:
  explicit TDataTransferCurr(TPFKwotowe* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferCurr"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Currency; }

  // The adding machine's sum, else the amount rounded to the field's step.
  vaxo::Currency GetAsCurr() override;
  // Stores the amount rounded by the field's rule (0,0001 zł into grosze is
  // 0), so that every reading agrees; an amount that does not round to whole
  // złoty inside the amount range is refused (TAmountOutOfRange).
  void SetAsCurr(vaxo::Currency Value) override;
  // With the decimals it needs ("12,5", "7"); empty for an empty or disabled
  // field.
  std::string GetAsString() override;
  void SetAsString(std::string_view Value) override;
  // 0.01 for grosze, 1 for whole złoty.
  double GetDigit();
  std::string GetOutputFormat();
  vaxo::TRoundType GetRoundType();

 protected:
  std::string TextKind() const override { return "kwotą"; }
  vaxo::Currency CurrentValue() override { return GetAsCurr(); }
  void WriteValue(const vaxo::Currency& Value) override { SetAsCurr(Value); }
};

class TDataTransferDate : public TTypedDataTransferItem<TPFData, vaxo::TDateTime> {
 public:
  explicit TDataTransferDate(TPFData* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferDate"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_DateTime; }

  vaxo::TDateTime GetAsDate() override;
  // Refuses (vaxo::Exception) what is no day of the years 1 to 9999: not a
  // number, an infinity, 1e300.
  void SetAsDate(vaxo::TDateTime Value) override;
  // The day as "yyyy-MM-dd", which reads back whatever the library's date
  // settings; empty for an empty or disabled field.
  std::string GetAsString() override;
  // A date as the user types it (TryTextToDate: "yyyy-MM-dd", else in the
  // library's date format), then as SetAsDate. Any other text, the empty
  // text included, is refused and changes nothing.
  void SetAsString(std::string_view Value) override;

 protected:
  std::string TextKind() const override { return "datą"; }
  vaxo::TDateTime CurrentValue() override { return GetAsDate(); }
  void WriteValue(const vaxo::TDateTime& Value) override { SetAsDate(Value); }
};

// A text the form keeps itself, for values the library delivers (receipt
// data). It is never modified in the buffer's sense.
class TDataTransferStringWithoutPF : public TDataTransferItemWithoutPF {
 public:
  std::string_view ClassName() const noexcept override { return "TDataTransferStringWithoutPF"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Text; }

  std::string GetAsString() override { return FValue; }
  void SetAsString(std::string_view Value) override;
  std::string GetAsText() override { return FValue; }
  void SetAsText(std::string_view Value) override { SetAsString(Value); }
  bool GetModified() override { return false; }
  void ClearModified() override { FModified = false; }
  void RestoreValueFromBuffer() override {}
  // Stores Value and always clears the text.
  void SetIsEmpty(bool Value) override;

  // The library delivers Value. A locked item keeps its own, different value
  // and reports "Wartość jest niezgodna z obliczoną." (false); otherwise the
  // item takes Value (true). Either way the item becomes a result field, and
  // a change (or its refusal) is recorded with the form's changed positions.
  bool SetResult(std::string_view Value);

 private:
  std::string FValue;
  bool FModified = false;
};

// A new item of the class that shows Field (count 0: the first holder's
// reference keeps it). Throws vaxo::Exception for a field class no item
// shows.
TDataTransferItem* CreateDataTransferItemByPoleFormularza(TPoleFormularza* Field);
// A new free-standing item; only dtt_Text exists.
TDataTransferItem* CreateDataTransferItemWithoutPF(vaxo::TDataTransferType DataType);

}  // namespace calc
