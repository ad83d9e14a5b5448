/*
 * Turns typed text into dates and back, and keeps a date field's value as a day number. One set of
 * settings, shared by the whole library, gives TryTextToDate and DateToText the separator and the
 * order of day, month and year. In TPFData, dates from text, variants and loaded values reach
 * FValue through SetValue, while saving writes the day number, not the date text. The functions at
 * the end give limits for birth dates and check a field against its own Min and Max.
 */
#include "calc/engine/fields/fields_date.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <vector>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/format/char_classes.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"

namespace calc {
namespace {

// The short date form of the Polish regional settings.
constexpr std::string_view kPolishShortDateFormat = "dd.MM.yyyy";
constexpr char kPolishDateSeparator = '.';

struct TDateSettings {
  char separator = kPolishDateSeparator;
  std::string format;
};

TDateSettings& Settings() {
  static TDateSettings settings;
  return settings;
}

// Three runs of one to four digits joined by `separator`.
bool SplitDateNumbers(std::string_view text, char separator, int (&numbers)[3], int (&digits)[3]) {
  for (int part = 0; part < 3; ++part) {
    const std::size_t end = part < 2 ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view run = text.substr(0, end);
    if (run.empty() || run.size() > 4) return false;
    const auto result = std::from_chars(run.data(), run.data() + run.size(), numbers[part]);
    if (result.ec != std::errc() || result.ptr != run.data() + run.size() || run.front() == '-' ||
        run.front() == '+')
      return false;
    digits[part] = static_cast<int>(run.size());
    text.remove_prefix(part < 2 ? end + 1 : end);
  }
  return true;
}

// A year of one or two digits is taken within 50 years of the current one.
int ExpandYear(int year, int digits) {
  if (digits > 2) return year;
  using namespace std::chrono;
  const int current = static_cast<int>(year_month_day{floor<days>(system_clock::now())}.year());
  const int window_start = current - 50;
  // With 2024 as the current year, window_start is 1974 and the century added is 1900: 74 becomes
  // 1974 and stays, while 73 becomes 1973, falls below the window and moves to 2073. The window is
  // thus 1974 to 2073.
  year += window_start / 100 * 100;
  if (year < window_start) year += 100;
  return year;
}

// Where day, month and year stand in a format ("dd-MM-yyyy" gives d, m, y).
bool DateOrder(std::string_view format, char (&order)[3]) {
  int found = 0;
  for (const char c : format) {
    // Setting bit 0x20 lower-cases ASCII letters, so "MM" and "mm" count alike; repeats of a
    // letter already found are skipped.
    const char lower = static_cast<char>(c | 0x20);
    if (lower != 'd' && lower != 'm' && lower != 'y') continue;
    bool seen = false;
    for (int i = 0; i < found; ++i) seen = seen || order[i] == lower;
    if (seen) continue;
    if (found == 3) break;
    order[found++] = lower;
  }
  return found == 3;
}

}  // namespace

void SetLibraryDateFormatSettings(char DateSeparator, std::string ShortDateFormat) {
  Settings().separator = DateSeparator;
  Settings().format = std::move(ShortDateFormat);
}

char LibraryDateSeparator() { return Settings().separator; }

std::string LibraryShortDateFormat() {
  return Settings().format.empty() ? std::string(kPolishShortDateFormat) : Settings().format;
}

bool TryTextToDate(std::string_view text, TDateTime& date) {
  text = TrimSpacesAndTabs(text);
  int numbers[3] = {};
  int digits[3] = {};
  // Year, month and day with dashes are read whatever the settings; only a
  // four-digit year makes the order certain.
  if (SplitDateNumbers(text, '-', numbers, digits) && digits[0] == 4 && digits[1] <= 2 &&
      digits[2] <= 2 && TryEncodeDate(numbers[0], numbers[1], numbers[2], date))
    return true;
  char order[3] = {};
  // A format lacking one of the three letters, such as "MM.yyyy", leaves only the dashed form
  // readable.
  if (!DateOrder(LibraryShortDateFormat(), order)) return false;
  if (!SplitDateNumbers(text, LibraryDateSeparator(), numbers, digits)) return false;
  int year = 0, month = 0, day = 0;
  // With the order d, m, y the text "5.3.2024" gives day 5, month 3 and year 2024.
  for (int i = 0; i < 3; ++i) {
    if (order[i] == 'y')
      year = ExpandYear(numbers[i], digits[i]);
    else if (order[i] == 'm')
      month = numbers[i];
    else
      day = numbers[i];
  }
  return TryEncodeDate(year, month, day, date);
}

std::string DateToText(TDateTime date) {
  try {
    return FormatDate(LibraryShortDateFormat(), date, std::string(1, LibraryDateSeparator()));
  } catch (const vaxo::Exception&) {
    return {};
  }
}

// ---------------------------------------------------------------------------
// TPFData

TDateTime TPFData::Max() { return std::numeric_limits<double>::max(); }

// The smallest positive double, so the default bound lies just above 0, the value that stands for
// no date. SprawdzZakresDaty floors it to day 0.
TDateTime TPFData::Min() { return std::numeric_limits<double>::denorm_min(); }

TDateTime TPFData::GetValue() {
  NotifyRead();
  return (States() & s_Enabled) != 0 ? FValue : 0;
}

void TPFData::SetValue(TDateTime Value) {
  if (WritesIgnored()) return;
  ClearFormatFlagsForWrite();
  WriteValueProtocol([&] { return Value != FValue; }, [&] { FValue = Value; },
                     [](const TWriteResult&) {});
}

bool TPFData::GetNull() { return (States() & s_Enabled) == 0 || FValue == 0; }

void TPFData::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue == 0; }, [this] { FValue = 0; });
}

bool TPFData::IsTextOfValue(const std::string& Value) {
  TDateTime date = 0;
  return Value.empty() || TryTextToDate(Value, date);
}

void TPFData::SetAsText(const std::string& Value) {
  // The typed text stays while it is turned into a date.
  const bool kept = LockClearImputValue();
  SetLockClearImputValue(true);
  // Puts the earlier lock state back on each way out, including the early return for an empty text
  // and an exception.
  struct TRestore {
    TPFData* field;
    bool kept;
    ~TRestore() { field->SetLockClearImputValue(kept); }
  } restore{this, kept};

  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetEmpty(true);
    return;
  }
  TDateTime date = 0;
  const bool parsed = TryTextToDate(Value, date);
  SetValue(parsed ? date : 0);
  // Set after SetValue, which clears the format flags on its way in; the other order would lose
  // the report.
  SetAddErrorBadFormat(!parsed);
}

Variant TPFData::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromDate(GetValue());
}

void TPFData::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  if (Value.Type() == TVarType::varString) {
    TDateTime date = 0;
    // Unlike SetAsText, which stores 0 and flags the field, an unreadable text here throws before
    // FValue is touched.
    if (!TryTextToDate(Value.AsString(), date))
      throw vaxo::Exception("Tekst \"" + Value.AsString() + "\" nie jest poprawną datą.");
    SetValue(date);
    return;
  }
  SetValue(Value.AsDate());
}

std::string TPFData::ValueText() {
  if (Empty()) return {};
  return DateToText(FValue);
}

void TPFData::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  const bool filled = SavedAsEnabled() && !GetIsEmptyWithoutCalculation();
  WriteValueAttribute(pNode, filled ? FormatFloatGeneral(FValue) : std::string());
}

void TPFData::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  // With no attribute, or with a text that is no number, nothing is written here; an empty
  // attribute empties the field.
  if (const char* value = ValueAttribute(pNode); value != nullptr) {
    long double days = 0;
    if (value[0] == '\0')
      SetEmpty(true);
    else if (TryParseFieldNumber(value, days))
      SetValue(static_cast<TDateTime>(days));
  }
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFData::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFData::ApplyLoadedValue() {
  // Writes back the copy taken by RecordLoadedValue, but only when FValue has since moved away
  // from it.
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

TDateTime NajwczesniejszaDataUrodzenia() { return DateSerial(1900, 1, 1); }

TDateTime NajpozniejszaDataUrodzenia() { return DateSerial(RokPodatkowy(), 12, 31); }

void SprawdzZakresDaty(TPFData& pPole, std::string_view pOpis) {
  if (!pPole.Enabled() || pPole.Empty()) return;
  // Whole days are compared, so a time of day on the last allowed day still passes: with Max() at
  // 45657, the value 45657.75 floors to 45657.
  const double dzien = std::floor(pPole.Value());
  if (dzien >= std::floor(pPole.Min()) && dzien <= std::floor(pPole.Max())) return;
  pPole.AddErr(errMid,
               TUserMsg{std::string(pOpis) + " musi mieścić się w przedziale od %s do %s.", {}},
               {DateToText(pPole.Min()), DateToText(pPole.Max())});
}

}  // namespace calc
