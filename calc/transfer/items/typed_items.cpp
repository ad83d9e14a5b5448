/*
 * Carries values between the program and the calculation's fields, one item class for each type of
 * field. A setter checks or parses its value first, so that a refused one throws before the field
 * changes, then writes the field and records the outcome with RecordBuffer. Number, amount and
 * date items give an empty text while the field is empty. The free-standing text item has no field
 * and keeps its value, empty flag and locks itself. The factories at the end choose the class from
 * the field's type.
 */
#include "calc/transfer/items/typed_items.h"

#include <cmath>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/fields/text_characters.h"
#include "calc/engine/format/date_time.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/data_transfer_item_binding.h"
#include "shared/exception.h"

namespace calc {

namespace {

// Float and amount items show their field's precision, format and rounding.
template <typename Impl, typename I>
class TNumberItemFacade : public TDataTransferItemFacade<Impl, I> {
 public:
  vaxo::HResult GetDigit(double* Result) noexcept override {
    // Self comes from a base that depends on the template parameters, so the compiler finds it
    // just through this->.
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetDigit(); });
  }
  vaxo::HResult GetOutputFormat(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result,
                                          [this] { return this->Self().GetOutputFormat(); });
  }
  vaxo::HResult GetRoundType(vaxo::TRoundType* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().GetRoundType(); });
  }

 protected:
  ~TNumberItemFacade() = default;
};

using TStringObject =
    TItemBinding<TDataTransferString,
                 TDataTransferItemFacade<TDataTransferString, vaxo::IDataTransferString>>;
using TIntObject = TItemBinding<TDataTransferInt,
                                TDataTransferItemFacade<TDataTransferInt, vaxo::IDataTransferInt>>;
using TFloatObject = TItemBinding<TDataTransferFloat,
                                  TNumberItemFacade<TDataTransferFloat, vaxo::IDataTransferFloat>>;
using TCurrObject =
    TItemBinding<TDataTransferCurr, TNumberItemFacade<TDataTransferCurr, vaxo::IDataTransferCurr>>;
using TDateObject =
    TItemBinding<TDataTransferDate,
                 TDataTransferItemFacade<TDataTransferDate, vaxo::IDataTransferDate>>;
using TStringWithoutPFObject =
    TItemBinding<TDataTransferStringWithoutPF,
                 TDataTransferItemFacade<TDataTransferStringWithoutPF, vaxo::IDataTransferString>>;

// Kind completes a Polish sentence after "poprawną", so it has to be a feminine noun in the
// instrumental case, such as "kwotą". Being noreturn, it lets callers go on without a value of
// their own for the failed case.
[[noreturn]] void ThrowNotNumber(std::string_view text, const char* kind) {
  throw vaxo::Exception("\"" + std::string(text) + "\" nie jest poprawną " + kind + ".");
}

// A number as the program writes it: the library's decimal separator (or a
// point), thousands optionally grouped.
long double ParseNumber(std::string_view text) {
  long double value = 0;
  // Parsing may succeed and still give an infinity or a NaN, which is refused with the same
  // message.
  if (!TryParseFieldNumber(text, value) || !std::isfinite(value))
    ThrowNotNumber(text, "wartością liczbową");
  return value;
}

// What the program writes into an amount: refused when no position of a
// return could carry it (every amount may end up in a whole-złoty position,
// and one that does not round to whole złoty inside the range is no amount
// of a return, 922337203685477,4999 zł being the largest), otherwise rounded
// by the field's own rule, so that the amount read back in any form (the
// item's amount, its text, the field's text form, the saved file) is the
// one stored.
Currency EnteredAmount(TPFKwotowe* field, Currency value) {
  // Called for its exception alone, the result being dropped: 922337203685477,50 fits a Currency
  // but would round to a whole złoty beyond its range, so it is refused here.
  RoundAmount(rtNearest, 1, value);
  return RoundAmount(field->RoundType(), field->Digit(), value);
}

vaxo::TRoundType TransferRoundType(TRoundType mode) {
  // The cast relies on both enumerations numbering the rounding modes alike; a change to one needs
  // the same change in the other.
  return static_cast<vaxo::TRoundType>(static_cast<std::uint8_t>(mode));
}

}  // namespace

// ---------------------------------------------------------------------------
// Text

std::string TDataTransferString::GetAsString() { return TypedField()->Value(); }

void TDataTransferString::SetAsString(std::string_view Value) {
  // Comes before the write, so a text turned away here reaches neither the field nor the buffer.
  RefuseTextWithRefusedChar(Value);
  std::string text(Value);
  TypedField()->SetValue(text);
  RecordBuffer(std::move(text), GetIsEmpty());
}

// ---------------------------------------------------------------------------
// Whole number

std::int32_t TDataTransferInt::GetAsInt() { return TypedField()->Value(); }

void TDataTransferInt::SetAsInt(std::int32_t Value) {
  TypedField()->SetValue(Value);
  // Emptiness is asked after the write, so the record tells the state the write left. The number
  // is recorded as given, whereas SetAsString records what the field then holds.
  RecordBuffer(Value, GetIsEmpty());
}

std::string TDataTransferInt::GetAsString() {
  // Tells a field not filled in, which gives an empty text, from one holding zero, which gives
  // "0".
  if (GetIsEmpty()) return {};
  return std::to_string(TypedField()->Value());
}

void TDataTransferInt::SetAsString(std::string_view Value) {
  std::int32_t number = 0;
  if (!TryParseFieldInteger(Value, number)) ThrowNotNumber(Value, "liczbą całkowitą");
  TPFNumeryczne* field = TypedField();
  field->SetValue(number);
  RecordBuffer(field->Value(), GetIsEmpty());
}

// ---------------------------------------------------------------------------
// Decimal

long double TDataTransferFloat::GetAsFloat() { return TypedField()->Value(); }

void TDataTransferFloat::SetAsFloat(long double Value) {
  TypedField()->SetValue(Value);
  // Recorded as filled in even when the calculation refused the write.
  RecordBuffer(Value, false);
}

std::string TDataTransferFloat::GetAsString() {
  if (GetIsEmpty()) return {};
  return FormatFloatGeneral(TypedField()->Value());
}

void TDataTransferFloat::SetAsString(std::string_view Value) {
  const auto number = static_cast<double>(ParseNumber(Value));
  // A second check is needed after the narrowing: where long double is wider than double, a finite
  // number such as 10 to the power of 400 becomes an infinity in the cast.
  if (!std::isfinite(number)) ThrowNotNumber(Value, "wartością liczbową");
  TPFDouble* field = TypedField();
  field->SetValue(number);
  RecordBuffer(field->Value(), false);
}

double TDataTransferFloat::GetDigit() { return TypedField()->Digit(); }
std::string TDataTransferFloat::GetOutputFormat() { return TypedField()->OutputFormat(); }
vaxo::TRoundType TDataTransferFloat::GetRoundType() {
  return TransferRoundType(TypedField()->RoundType());
}

// ---------------------------------------------------------------------------
// Amount

vaxo::Currency TDataTransferCurr::GetAsCurr() { return TypedField()->Value(); }

void TDataTransferCurr::SetAsCurr(vaxo::Currency Value) {
  TPFKwotowe* field = TypedField();
  // Rounded before the write, so field and buffer get the same amount: with a digit of 0,01 and
  // rounding to nearest, 10,126 is stored as 10,13.
  const Currency amount = EnteredAmount(field, Value);
  field->SetValue(amount);
  RecordBuffer(amount, GetIsEmpty());
}

std::string TDataTransferCurr::GetAsString() {
  if (GetIsEmpty()) return {};
  return CurrencyToText(TypedField()->Value());
}

void TDataTransferCurr::SetAsString(std::string_view Value) {
  const long double number = ParseNumber(Value);
  TPFKwotowe* field = TypedField();
  Currency amount = 0;
  // Both the conversion to Currency and the range check may throw; either way the program gets one
  // message quoting the text it passed. ParseNumber stays outside, as its own message already does
  // that.
  try {
    amount = EnteredAmount(field, ExtendedToCurrency(number));
  } catch (const vaxo::Exception&) {
    ThrowNotNumber(Value, "kwotą");
  }
  field->SetValue(amount);
  RecordBuffer(field->Value(), GetIsEmpty());
}

double TDataTransferCurr::GetDigit() { return TypedField()->Digit(); }
std::string TDataTransferCurr::GetOutputFormat() { return TypedField()->OutputFormat(); }
vaxo::TRoundType TDataTransferCurr::GetRoundType() {
  return TransferRoundType(TypedField()->RoundType());
}

// ---------------------------------------------------------------------------
// Date

vaxo::TDateTime TDataTransferDate::GetAsDate() { return TypedField()->Value(); }

// The upper bound is the start of the day after 31 December 9999 and is itself excluded, so a time
// of day on that last date still passes.
void TDataTransferDate::SetAsDate(vaxo::TDateTime Value) {
  // Not a number, an infinity or a day outside the years 1 to 9999 is no
  // date: nothing could show, print or check it.
  if (!(std::isfinite(Value) && Value >= DateSerial(1, 1, 1) &&
        Value < DateSerial(9999, 12, 31) + 1))
    throw vaxo::Exception("Nieprawidłowa data.");
  TypedField()->SetValue(Value);
  RecordBuffer(Value, GetIsEmpty());
}

std::string TDataTransferDate::GetAsString() {
  if (GetIsEmpty()) return {};
  try {
    return FormatDate("yyyy-MM-dd", TypedField()->Value());
  } catch (const vaxo::Exception&) {
    // A stored day outside the years 1 to 9999 has no text.
    return {};
  }
}

void TDataTransferDate::SetAsString(std::string_view Value) {
  TDateTime date = 0;
  if (!TryTextToDate(Value, date)) throw vaxo::Exception("Nieprawidłowa data.");
  // Goes through SetAsDate so that a date read from text meets the same limits on years and is
  // recorded the same way.
  SetAsDate(date);
}

// ---------------------------------------------------------------------------
// Free-standing text

void TDataTransferStringWithoutPF::SetAsString(std::string_view Value) {
  RefuseTextWithRefusedChar(Value);
  FValue = Value;
  // An empty text set by the program counts as filled in; SetResult, by contrast, takes emptiness
  // from the text.
  FIsEmpty = false;
}

void TDataTransferStringWithoutPF::SetIsEmpty(bool Value) {
  FIsEmpty = Value;
  // The text goes whichever flag is passed: SetIsEmpty(false) leaves an item that counts as filled
  // in with an empty text.
  FValue.clear();
}

// Takes a calculated text. An equal one changes neither text nor empty flag and is not reported to
// the form. A different one replaces the text unless a lock is on: a locked "A" given "B" stays
// "A", gets an error and answers false.
bool TDataTransferStringWithoutPF::SetResult(std::string_view Value) {
  ErrorsClear();
  bool result = true;
  if (Value != FValue) {
    if (FCalcLock || FCalcLockByUser) {
      AddError("Wartość jest niezgodna z obliczoną.", vaxo::err_Mid);
      result = false;
    } else {
      FIsEmpty = Value.empty();
      FValue = Value;
    }
    // Reported for a refused result too, since the item's errors have changed; an item registered
    // in no form has nobody to tell.
    if (Form() != nullptr) Form()->AddCalcItem(this);
  }
  FIsResultField = true;
  return result;
}

// ---------------------------------------------------------------------------
// Factories

TDataTransferItem* CreateDataTransferItemByPoleFormularza(TPoleFormularza* Field) {
  // Each test below vouches for the static_cast beside it, so the two must name the same type. A
  // new type of field needs its own branch, or it ends in the exception at the bottom.
  if (Field == nullptr) throw vaxo::Exception("Brak pola formularza dla pozycji.");
  if (Field->Is<TPFTekst>()) return NewTransferObject<TStringObject>(static_cast<TPFTekst*>(Field));
  if (Field->Is<TPFNumeryczne>())
    return NewTransferObject<TIntObject>(static_cast<TPFNumeryczne*>(Field));
  if (Field->Is<TPFDouble>())
    return NewTransferObject<TFloatObject>(static_cast<TPFDouble*>(Field));
  if (Field->Is<TPFKwotowe>())
    return NewTransferObject<TCurrObject>(static_cast<TPFKwotowe*>(Field));
  if (Field->Is<TPFData>()) return NewTransferObject<TDateObject>(static_cast<TPFData*>(Field));
  if (Field->Is<TPFEnum>()) return NewDataTransferBits(static_cast<TPFEnum*>(Field));
  if (Field->Is<TPFLogiczne>()) return NewDataTransferBool(static_cast<TPFLogiczne*>(Field));
  throw vaxo::Exception("Niezdefiniowany typ pola w \"CreateDataTransferItemByPoleFormularza\".");
}

TDataTransferItem* CreateDataTransferItemWithoutPF(vaxo::TDataTransferType DataType) {
  // Text is the one type with a class that works without a field; other types are refused.
  if (DataType == vaxo::dtt_Text) return NewTransferObject<TStringWithoutPFObject>();
  throw vaxo::Exception("Pozycja bez pola formularza może przechowywać tylko tekst.");
}

}  // namespace calc
