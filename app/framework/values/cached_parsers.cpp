/*
 * Holds texts whose number or date is worked out on first reading and then kept. A setter that
 * changes its text clears the stored result and the fs_calculated bit, and the next ResultValue
 * call parses again and sets FErr. FErr therefore says nothing about a new text until ResultValue
 * has run.
 */
#include "app/framework/values/cached_parsers.h"

#include <charconv>
#include <string>
#include <string_view>

#include "app/framework/util/text/int_lists_and_dates.h"
#include "shared/exception.h"

namespace app {
namespace {

// The plain form in any locale: digits, "." and an exponent, with an
// optional sign; no names such as "inf", no thousands separators.
bool ReadPlainDecimal(const QString& text, long double& value) {
  const std::string s = text.toStdString();
  std::string_view v(s);
  // std::from_chars takes no leading plus, so it is removed here; the second test keeps "+-5" from
  // passing as -5.
  if (!v.empty() && v.front() == '+') {
    v.remove_prefix(1);
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) return false;
  }
  if (v.empty()) return false;
  for (char c : v)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;
  const auto [end, error] =
      std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::general);
  // The whole text must be consumed: "1.2.3" stops at the second point and is refused.
  return error == std::errc() && end == v.data() + v.size();
}

}  // namespace

void TFormula::SetFormula(const QString& value) {
  if (value == FFormula) return;
  FFormula = value;
  FResultValue = 0;
  FState &= ~fs_calculated;
}

long double TFormula::ResultValue() {
  if (FFormula.isEmpty()) return 0;
  if ((FState & fs_calculated) == 0) {
    long double value = 0;
    FErr = !ReadPlainDecimal(FFormula.trimmed(), value);
    FResultValue = FErr ? 0 : value;
    // Set after a failure too, so a bad text is parsed once and keeps giving 0.
    FState |= fs_calculated;
  }
  return FResultValue;
}

void TDateAnalyze::SetDateText(const QString& value) {
  if (value == FDateText) return;
  FDateText = value;
  FResultValue = QDate();
  FState &= ~fs_calculated;
}

void TDateAnalyze::SetDateFormat(const QString& value) {
  if (value == FDateFormat) return;
  FDateFormat = value;
  FResultValue = QDate();
  FState &= ~fs_calculated;
}

QDate TDateAnalyze::ResultValue() {
  if (FDateText.isEmpty()) return {};
  if ((FState & fs_calculated) == 0) {
    try {
      // No current year is passed, so two-digit years are completed from today's.
      FResultValue = StrToDateByFormat(FDateText, FDateFormat);
      FErr = !FResultValue.isValid();
    } catch (const vaxo::Exception&) {
      FResultValue = QDate();
      FErr = true;
    }
    FState |= fs_calculated;
  }
  return FResultValue;
}

}  // namespace app
