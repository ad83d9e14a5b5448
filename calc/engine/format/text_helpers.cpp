/*
 * Splits long texts at blanks, turns small values into their words and back, and truncates złoty
 * to units. PodzielNaDwaPola relies on PodzielTekstNaDwie for the split and translates its answer
 * into an instruction for the continuation line. The functions keep no state between calls.
 */
#include "calc/engine/format/text_helpers.h"

#include <cmath>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "shared/utf8.h"

namespace calc {

std::optional<std::pair<std::string, std::string>> PodzielTekstNaDwie(std::string_view text,
                                                                      int minimum) {
  const std::size_t length = vaxo::Utf8Length(text);
  if (length == 0) return std::nullopt;
  // Exact form of "length / minimum < 1.1".
  if (minimum > 0 && length * 10 < static_cast<std::size_t>(minimum) * 11) return std::nullopt;
  // Half the length rounded up, or the minimum when that is larger: 14 characters with minimum 0
  // give 7.
  const std::size_t threshold = std::max<std::size_t>((length + 1) / 2, minimum > 0 ? minimum : 0);

  // Commas are not split points: "ul. Długa 5,7" keeps "5,7" together.
  std::vector<std::string_view> words;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = text.find_first_not_of(" \t", pos);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    pos = end;
  }
  // Length of the words from i on, joined by single spaces.
  std::vector<std::size_t> restLength(words.size() + 1, 0);
  // Runs from the last word back, because each entry is built from the one after it.
  for (std::size_t i = words.size(); i-- > 0;)
    restLength[i] = vaxo::Utf8Length(words[i]) + (i + 1 < words.size() ? 1 + restLength[i + 1] : 0);

  std::string first, second;
  std::size_t firstLength = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A non-empty second part marks that the split has happened; later words must follow it to
    // keep their order.
    if (!second.empty()) {
      second += ' ';
      second += words[i];
      continue;
    }
    const std::size_t withWord = (first.empty() ? 0 : firstLength + 1) + vaxo::Utf8Length(words[i]);
    // A word moves on when the first part with it would reach the threshold and be no shorter than
    // the rest starting at that word. "aaaa bbbb cccc" with minimum 0: at "bbbb" both lengths are
    // 9, so it opens the second part.
    if (withWord >= threshold && withWord >= restLength[i]) {
      second = words[i];
      continue;
    }
    if (!first.empty()) first += ' ';
    first += words[i];
    firstLength = withWord;
  }
  if (second.empty()) return std::nullopt;
  return std::make_pair(std::move(first), std::move(second));
}

PodzialNaDwaPola PodzielNaDwaPola(std::string_view text, int minimum) {
  PodzialNaDwaPola result;
  result.first = std::string(text);
  if (text.find_first_not_of(' ') == std::string_view::npos) return result;
  if (auto parts = PodzielTekstNaDwie(text, minimum)) {
    result.first = std::move(parts->first);
    result.second = std::move(parts->second);
    result.action = PodzialNaDwaPola::kUstaw;
  } else {
    // The whole text stays on the first line, so a continuation left from a longer text has to go.
    result.action = PodzialNaDwaPola::kWyczysc;
  }
  return result;
}

std::string KogoDaneToStr(TKogoDane kogo) {
  switch (kogo) {
    case kdPod:
      return "kdPod";
    case kdMal:
      return "kdMal";
    default:
      return "kdUndef";
  }
}

TKogoDane StrToKogoDane(std::string_view text) {
  if (text == "kdPod") return kdPod;
  if (text == "kdMal") return kdMal;
  return kdUndef;
}

std::string BoolToText(bool value) { return value ? "true" : "false"; }

std::string IfThenText(bool Flag, std::string_view TextIfTrue, std::string_view TextIfFalse) {
  return std::string(Flag ? TextIfTrue : TextIfFalse);
}

Currency FloatToCurrencyTrunc(long double value) {
  const long double scaled = value * static_cast<long double>(kCurrencyUnitsPerZloty);
  long double units = std::trunc(scaled);
  // 0.0031 is stored a hair below, and scales to 30.99999…; it is still 31
  // units, not 30.
  if (std::fabs(scaled - units) > 1.0L - 1e-9L) units += std::signbit(scaled) ? -1.0L : 1.0L;
  // Written as a negated comparison so that NaN throws too; the check must precede the cast, which
  // is undefined for values outside the range.
  if (!(std::fabs(units) <= static_cast<long double>(kMaxCurrency))) ThrowAmountOutOfRange();
  return static_cast<Currency>(units);
}

}  // namespace calc
