/*
 * Replaces year and limit tags inside a text by their values for kTaxYear. The content of a year
 * tag is evaluated by the formula parser, with GetValueEvent answering the year symbol, while
 * limit identifiers go to the caller's look-up. Both converters replace a tag in place and search
 * again from the start, stepping over tags that yield nothing. The limit converter then runs two
 * further passes in a fixed order: doubled units first, bare bracketed identifiers last.
 */
#include "app/modules/formula/year_and_limit_tags.h"

#include <cmath>
#include <string_view>

#include "shared/text_case.h"

namespace app {
namespace {

constexpr std::string_view kYearSymbol = "RokPodatkowyZaKtoryDokonywaneJestRozliczenie";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of an ASCII `tag` in `text` from `from`, ignoring case.
std::size_t FindIgnoringCase(std::string_view text, std::string_view tag, std::size_t from) {
  if (tag.empty() || from > text.size()) return std::string_view::npos;
  for (std::size_t i = from; i + tag.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < tag.size() && AsciiLower(text[i + k]) == AsciiLower(tag[k])) ++k;
    if (k == tag.size()) return i;
  }
  return std::string_view::npos;
}

// "zł" in either case of each letter, at `i`.
bool IsZlAt(std::string_view text, std::size_t i) {
  // In UTF-8 the second letter takes two bytes, C5 82 in lower case and C5 81 in upper case, so
  // the unit is three bytes long.
  return i + 3 <= text.size() && AsciiLower(text[i]) == 'z' && text[i + 1] == '\xC5' &&
         (text[i + 2] == '\x82' || text[i + 2] == '\x81');
}

// The year of a tag's content, 0 for none.
long long YearOf(const std::string& content) {
  if (content.empty()) return 0;
  // The plain symbol is answered without running the parser.
  if (vaxo::AsciiEqualIgnoringCase(content, kYearSymbol)) return kTaxYear;
  // Under the default rounding mode halves go to the even neighbour: 2017.5 and 2018.5 both give
  // 2018.
  const long double value = std::nearbyint(EvaluateFormula(content, &GetValueEvent));
  // Converting NaN or a real outside the integer's range is undefined, so such values are turned
  // away before the cast.
  if (!std::isfinite(value) || std::fabs(value) > 1e15L) return 0;
  return static_cast<long long>(value);
}

}  // namespace

void GetValueEvent(TKelt2LIBFormulaParse& /*Sender*/, const std::string& phrase,
                   const TFormulaValues& /*aParams*/, TFormulaValue& Value, bool& handled) {
  if (vaxo::AsciiEqualIgnoringCase(phrase, kYearSymbol)) {
    Value = std::int64_t{kTaxYear};
    handled = true;
  }
}

std::string ConvertRokPodatkowyInString(std::string text) {
  static constexpr std::string_view kOpen = "<ROK>", kClose = "</ROK>";
  std::size_t from = 0;
  for (std::size_t p; (p = FindIgnoringCase(text, kOpen, from)) != std::string::npos;) {
    const std::size_t q = FindIgnoringCase(text, kClose, p + kOpen.size());
    // With no closing tag after this opening one, no later opening tag can have one either, so the
    // search ends.
    if (q == std::string::npos) break;
    // For the content 2017+1 in a tag at p = 0, q is 11 and 11 - 0 - 5 = 6 characters are taken.
    const long long year = YearOf(text.substr(p + kOpen.size(), q - p - kOpen.size()));
    if (year == 0) {
      from = p + kOpen.size();  // left in place; the scan goes on after it
      continue;
    }
    text.replace(p, q + kClose.size() - p, std::to_string(year));
    // Starting over gives an outer tag that was stepped over another try, now that its inner tag
    // has become a number.
    from = 0;
  }
  return text;
}

std::string ConvertLimitPodatkowyInString(std::string text,
                                          const TLimitPodatkowyAsText& limitPodatkowyAsText) {
  if (!limitPodatkowyAsText) return text;
  static constexpr std::string_view kOpen = "<LIMIT>", kClose = "</LIMIT>";
  std::size_t from = 0;
  for (std::size_t p; (p = FindIgnoringCase(text, kOpen, from)) != std::string::npos;) {
    const std::size_t q = FindIgnoringCase(text, kClose, p + kOpen.size());
    if (q == std::string::npos) break;
    const std::string limit =
        limitPodatkowyAsText(text.substr(p + kOpen.size(), q - p - kOpen.size()), kTaxYear);
    if (limit.empty()) {
      from = p + kOpen.size();
      continue;
    }
    text.replace(p, q + kClose.size() - p, limit);
    from = 0;
  }

  // A unit written twice, as a limit text that carries its own "zł" leaves it.
  std::string single;
  single.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // The size test guards the read of the space; IsZlAt checks its own bounds.
    if (IsZlAt(text, i) && i + 3 < text.size() && text[i + 3] == ' ' && IsZlAt(text, i + 4)) {
      single += "zł";
      // Two units of three bytes and the space between them.
      i += 7;
      continue;
    }
    single += text[i++];
  }
  text = std::move(single);

  // Bare identifiers in angle brackets, before "zł" or on their own.
  static constexpr std::string_view kUnit = "> zł";
  for (std::size_t lt = text.find('<'); lt != std::string::npos; lt = text.find('<', lt + 1)) {
    // Searching from two past the bracket leaves room for at least one identifier character.
    const std::size_t unit = text.find(kUnit, lt + 2);
    if (unit != std::string::npos) {
      const std::string limit = limitPodatkowyAsText(text.substr(lt + 1, unit - lt - 1), kTaxYear);
      // The unit is replaced together with the bracket, so the limit's text has to bring its own.
      if (!limit.empty()) text.replace(lt, unit + kUnit.size() - lt, limit);
      continue;
    }
    const std::size_t gt = text.find('>', lt + 1);
    if (gt == std::string::npos) continue;
    const std::string limit = limitPodatkowyAsText(text.substr(lt + 1, gt - lt - 1), kTaxYear);
    // Bracketed text for which the look-up answers empty, ordinary markup for instance, stays as
    // it is.
    if (!limit.empty()) text.replace(lt, gt + 1 - lt, limit);
  }
  return text;
}

}  // namespace app
