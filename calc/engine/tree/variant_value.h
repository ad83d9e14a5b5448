#pragma once
// The loosely typed value that fields, loading and the transfer interface pass
// around: unassigned (an empty field), null, a boolean, a whole number, an
// extended float, an amount, a text or a date. Texts are read with "," or "."
// as the decimal separator (users type either); numbers are written in the
// default number format (number_format.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/engine/money/amount.h"

namespace calc {

enum class TVarType : std::uint8_t {
  varEmpty,  // unassigned: the value of an empty or disabled field
  varNull,
  varBoolean,
  varInteger,   // whole numbers and option-group indexes
  varExtended,  // decimals
  varCurrency,  // amounts in units of 1/10000
  varString,
  varDate,  // days since 1899-12-30, the fraction is the time of day
};

class Variant {
 public:
  Variant() = default;  // unassigned

  static Variant Null();
  static Variant FromBoolean(bool value);
  static Variant FromInteger(std::int64_t value);
  static Variant FromExtended(long double value);
  static Variant FromCurrency(Currency units);
  static Variant FromString(std::string value);
  static Variant FromDate(double days);

  TVarType Type() const { return static_cast<TVarType>(value_.index()); }
  bool IsEmpty() const { return Type() == TVarType::varEmpty; }
  bool IsNull() const { return Type() == TVarType::varNull; }
  // Unassigned or null: nothing to convert.
  bool IsUnassigned() const { return IsEmpty() || IsNull(); }
  bool IsNumeric() const;

  // Conversions. An unassigned value converts to false, 0 or empty text; a
  // text that is not a number throws vaxo::Exception, as does a number
  // outside the target range.
  bool AsBoolean() const;
  std::int64_t AsInteger() const;  // floats are rounded half away from zero
  long double AsExtended() const;
  Currency AsCurrency() const;  // to the nearest unit, ties to even
  std::string AsString() const;
  double AsDate() const;

  // Equality of values: numbers compare by value whatever their kind, texts
  // exactly, an unassigned value equals only another unassigned one.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct NullTag {
    friend bool operator==(NullTag, NullTag) { return true; }
  };
  struct CurrencyBox {
    Currency units;
    friend bool operator==(CurrencyBox, CurrencyBox) = default;
  };
  struct DateBox {
    double days;
    friend bool operator==(DateBox, DateBox) = default;
  };
  // The order of the alternatives is that of TVarType.
  using Storage = std::variant<std::monostate, NullTag, bool, std::int64_t, long double,
                               CurrencyBox, std::string, DateBox>;
  template <std::size_t I, typename... Args>
  explicit Variant(std::in_place_index_t<I> index, Args&&... args)
      : value_(index, std::forward<Args>(args)...) {}

  Storage value_;
};

// Parses a decimal number written with "," or "." as the separator and an
// optional sign and exponent; surrounding spaces are allowed. False when the
// text is not a number.
bool TryTextToExtended(std::string_view text, long double& value);

// Truth values as the platform writes and reads them: "0" is false, any other
// whole number true (a calculated adding-machine row comes as "-1"), "true"
// and "false" in any letter case. False when the text is none of these.
bool TryTextToBool(std::string_view text, bool& value);

// A float in the default number format (FormatFloatGeneral).
std::string ExtendedToText(long double value);
// An amount exactly, without trailing zeros: 12.5000 -> "12,5" (with the
// default decimal separator).
std::string CurrencyToText(Currency units);

}  // namespace calc
