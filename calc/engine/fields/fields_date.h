#pragma once
// Date positions (TPFData) and the library's date settings: the separator
// and the short date format with which dates are shown and read as text.
// Until the host sets them the library uses the Polish regional settings.
// Typed dates are read as "yyyy-MM-dd" first, whatever the settings, then in
// the settings' order of day, month and year.
#include <string>
#include <string_view>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/format/date_time.h"

namespace calc {

// The library's date settings; an empty format stands for the Polish short
// date form. Nothing is validated.
void SetLibraryDateFormatSettings(char DateSeparator, std::string ShortDateFormat);
char LibraryDateSeparator();
// The format in force: the one set, or the Polish short date form.
std::string LibraryShortDateFormat();

// A date typed by the user: "yyyy-MM-dd" (a four-digit year), else three
// numbers joined by the library's separator in the order of its format (a
// year of one or two digits falls within 50 years of the current one).
bool TryTextToDate(std::string_view text, TDateTime& date);
// The date in the library's settings; empty for a date outside years 1-9999.
std::string DateToText(TDateTime date);

class TPFData;

// The range of a plausible date of birth of anyone a return of the tax year
// is about: 1900-01-01 to the last day of the tax year.
TDateTime NajwczesniejszaDataUrodzenia();
TDateTime NajpozniejszaDataUrodzenia();

// Adds errMid to a filled, enabled date outside pPole.Min() .. pPole.Max()
// (whole days): "<pOpis> musi mieścić się w przedziale od <Min> do <Max>.".
// For the models whose dates have a plausible range (a date of birth, an
// event of the tax year), which set it with Min and Max.
void SprawdzZakresDaty(TPFData& pPole, std::string_view pOpis);

class TPFData : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFData, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  // The date (days since 30 December 1899), calculated first when due; 0
  // when disabled.
  TDateTime Value() { return GetValue(); }
  TDateTime GetValue();

  // ---- Virtual operations added by the date, in slot order ----
  virtual void SetValue(TDateTime Value);
  // Bounds for the models; the field does not check them itself.
  virtual TDateTime Max();
  virtual TDateTime Min();

  static bool CompareValue(TDateTime Value1, TDateTime Value2) { return Value1 == Value2; }
  static TDateTime GetNullValue() { return 0; }

  // ---- Overrides ----
  // Keeps the typed text. "" empties the field; a text that is no date
  // stores 0 and is reported as a bad format.
  bool IsTextOfValue(const std::string& Value) override;
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  void ResetToNullValue() override { FValue = 0; }
  // "value" holds the day number as a number in the default format.
  void SaveValue(pugi::xml_node pNode) override;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;

 private:
  TDateTime FValue = 0;
  TDateTime FLoadedValue = 0;
};

}  // namespace calc
