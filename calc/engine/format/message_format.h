#pragma once
// Formatting of message templates with an argument list, in the manner of
// the "%s", "%d", "%.2f", "%m" specifiers the form models write their
// messages with: the default decimal separator (number_format.h), thousands
// separated by a no-break space and the currency "zł" after the amount, as
// the Polish number format has them.
//
// A specifier is "%" [index ":"] ["-"] [width] ["." precision] type, with
// type one of d u x e f g n m s (upper or lower case); "%%" is a percent sign.
// The width and the precision of a text count characters, not bytes.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/engine/money/amount.h"

namespace calc {

inline constexpr std::string_view kThousandSeparator = "\u00A0";
inline constexpr std::string_view kCurrencyString = "zł";

class TFormatArg {
 public:
  TFormatArg(const char* text) : value_(std::string(text)) {}
  TFormatArg(std::string text) : value_(std::move(text)) {}
  TFormatArg(std::string_view text) : value_(std::string(text)) {}
  template <std::integral T>
  TFormatArg(T number) : value_(static_cast<std::int64_t>(number)) {}
  template <std::floating_point T>
  TFormatArg(T number) : value_(static_cast<long double>(number)) {}

  // An amount: Currency is a plain integer type, so it must be marked to be
  // formatted as złoty rather than as a count of units.
  static TFormatArg Amount(Currency units);

  struct AmountBox {
    Currency units;
  };
  using Value = std::variant<std::string, std::int64_t, long double, AmountBox>;
  const Value& value() const { return value_; }

 private:
  explicit TFormatArg(AmountBox amount) : value_(amount) {}
  Value value_;
};

using TFormatArgs = std::span<const TFormatArg>;

// Formats `format` with `args`. A specifier without a matching argument, or
// an unknown type letter, throws vaxo::Exception (a fault in the message).
std::string FormatMessage(std::string_view format, TFormatArgs args);
inline std::string FormatMessage(std::string_view format, std::initializer_list<TFormatArg> args) {
  return FormatMessage(format, TFormatArgs(args.begin(), args.size()));
}

// A number with `decimals` places after the separator, rounded half away from zero at
// that place on its 18-digit decimal form; with thousand separators when
// `group` is set. "-" only when a non-zero digit is shown.
std::string FormatFixed(long double value, int decimals, bool group);

}  // namespace calc
