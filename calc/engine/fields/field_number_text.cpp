#include "calc/engine/fields/field_number_text.h"

#include <charconv>
#include <string>

#include "calc/engine/format/char_classes.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/exception.h"

namespace calc {
namespace {

// Length of a thousands separator starting at `pos`, 0 when there is none.
std::size_t GroupSeparatorAt(std::string_view text, std::size_t pos) {
  if (text[pos] == ' ') return 1;
  if (text.substr(pos, 2) == "\xC2\xA0") return 2;      // U+00A0 no-break space
  if (text.substr(pos, 3) == "\xE2\x80\xAF") return 3;  // U+202F narrow no-break space
  return 0;
}

// The text with the separators of its whole part taken out; false when they
// do not group the digits by threes (a typo rather than a number).
bool Ungroup(std::string_view text, std::string& out) {
  out.clear();
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) out += text[i++];
  std::size_t group = 0;  // digits since the last separator
  bool grouped = false;
  while (i < text.size()) {
    if (IsAsciiDigit(text[i])) {
      out += text[i++];
      ++group;
      continue;
    }
    const std::size_t separator = GroupSeparatorAt(text, i);
    if (separator == 0) break;
    // The first group has one to three digits, every later one three.
    if (group == 0 || group > 3 || (grouped && group != 3)) return false;
    grouped = true;
    group = 0;
    i += separator;
  }
  if (grouped && group != 3) return false;
  // The rest (fraction, exponent) must not hold separators.
  for (std::size_t j = i; j < text.size(); ++j)
    if (GroupSeparatorAt(text, j) != 0) return false;
  out.append(text.substr(i));
  return true;
}

// The decimal mark that is not the default format's ("." beside the default
// ",") is taken as one only where no reader could see it group thousands:
// "1.234" may well mean 1 234 zł, and reading it as 1,234 zł would change
// the amount a thousandfold without a word. Such a text is refused, as the
// default format refuses it. False for a text that reads so.
bool ForeignMarkGroupsThousands(std::string_view plain) {
  const char mark = DecimalSeparator() == "," ? '.' : ',';
  const std::size_t at = plain.find(mark);
  if (at == std::string_view::npos) return false;
  std::string_view whole = plain.substr(0, at);
  if (!whole.empty() && (whole.front() == '-' || whole.front() == '+')) whole.remove_prefix(1);
  const std::string_view fraction = plain.substr(at + 1);
  auto all_digits = [](std::string_view digits) {
    for (char c : digits)
      if (!IsAsciiDigit(c)) return false;
    return true;
  };
  return whole.size() >= 1 && whole.size() <= 3 && whole.front() != '0' && all_digits(whole) &&
         fraction.size() == 3 && all_digits(fraction);
}

}  // namespace

bool TryParseFieldNumber(std::string_view text, long double& value) {
  std::string plain;
  if (!Ungroup(TrimSpacesAndTabs(text), plain)) return false;
  if (ForeignMarkGroupsThousands(plain)) return false;
  return TryTextToExtended(plain, value);
}

bool TextToAmount(std::string_view text, Currency& amount, bool& outOfRange) {
  outOfRange = false;
  long double parsed = 0;
  if (!TryParseFieldNumber(text, parsed)) return false;
  try {
    amount = ExtendedToCurrency(parsed);
  } catch (const vaxo::Exception&) {
    outOfRange = true;
    return false;
  }
  return true;
}

bool TryParseFieldInteger(std::string_view text, std::int32_t& value) {
  std::string plain;
  if (!Ungroup(TrimSpacesAndTabs(text), plain) || plain.empty()) return false;
  std::string_view digits = plain;
  if (digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) return false;
  }
  if (digits.empty()) return false;
  std::int32_t parsed = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

}  // namespace calc
