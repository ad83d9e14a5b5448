// The exchange text: one section per form with the values of its items, in
// the form the e-filing component reads them.
#include <string>
#include <string_view>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/e_filing/send_to_edeklaracje.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/transfer_object.h"
#include "shared/codepage1250.h"

namespace calc {
namespace {

// A line break inside a value travels as one character.
std::string EFilingOneLine(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  for (std::size_t i = 0; i < AText.size(); ++i) {
    // Only the CR LF pair is replaced, and the extra increment skips its LF. A lone CR or LF is
    // copied as it is.
    if (AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n') {
      out += "ţ";
      ++i;
    } else {
      out += AText[i];
    }
  }
  return out;
}

// Only commas separate; an element with a comma or a quote is quoted.
std::string EFilingCommaList(const std::vector<std::string>& AElements) {
  std::string out;
  for (std::size_t i = 0; i < AElements.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& e = AElements[i];
    if (e.find_first_of(",\"") == std::string::npos) {
      out += e;
      continue;
    }
    // Inner quotes are doubled, so the element a"b is written as "a""b".
    out += '"';
    for (char c : e) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

// Equal when both are empty or they differ only in the case of A to Z.
bool EFilingSameValue(std::string_view A, std::string_view B) {
  // Bytes are compared, so letters outside A to Z that differ in case make the values different.
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    char a = A[i], b = B[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

std::string EFilingItemValue(vaxo::IDataTransferItem* AItem) {
  std::string value;
  switch (AItem->DataType()) {
    case vaxo::dtt_Float:
    case vaxo::dtt_Currency:
      if (AItem->GetAsString(&value) != vaxo::S_OK) return {};
      // The decimal comma becomes a point: "1234,50" gives "1234.50".
      for (char& c : value)
        if (c == ',') c = '.';
      return value;
    case vaxo::dtt_DateTime: {
      vaxo::TDateTime date = 0;
      // A zero date counts as no date. It gives an empty value, as does a failed read or a date
      // that cannot be formatted.
      if (AItem->GetAsDate(&date) != vaxo::S_OK || date == 0) return {};
      try {
        return FormatDate("dd-MM-yyyy", date, "-");
      } catch (...) {
        return {};
      }
    }
    default:
      if (AItem->GetAsString(&value) != vaxo::S_OK) return {};
      return value;
  }
}

bool EFilingIsReceiptForm(vaxo::IDataTransferForm* AForm) {
  const TDataTransferForm* impl = ImplOf<TDataTransferForm>(AForm);
  if (impl == nullptr) return false;
  constexpr std::string_view kPrefix = "TDATATRANSFERUPO";
  // The name is cut to the prefix length before folding, so the test is "begins with", in either
  // case; a shorter name simply fails it.
  std::string name(impl->ClassName().substr(0, kPrefix.size()));
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name == kPrefix;
}

int CyfraSzesnastkowaEFiling(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Stored data of a form: as they are when they begin with "Type=", else
// hexadecimal pairs of single-byte text up to the first zero byte.
std::string EFilingStoredData(std::string_view AData) {
  if (AData.substr(0, 5) == "Type=") return std::string(AData);
  std::string bytes;
  // Decoding stops at the first pair that is not hexadecimal, and an odd last digit is ignored:
  // "41420043" gives "AB".
  for (std::size_t i = 0; i + 1 < AData.size(); i += 2) {
    const int hi = CyfraSzesnastkowaEFiling(AData[i]);
    const int lo = CyfraSzesnastkowaEFiling(AData[i + 1]);
    if (hi < 0 || lo < 0) break;
    if (hi == 0 && lo == 0) break;
    bytes.push_back(static_cast<char>(hi * 16 + lo));
  }
  return vaxo::Cp1250ToUtf8(bytes);
}

int AppendEFilingSection(const TRForms& AForm, const TRForms* AMain, const TQRDXList& AQRDX,
                         vaxo::TStringList& AOut) {
  // A receipt form returns before its children are visited, so they get no section either and add
  // nothing to the count.
  if (EFilingIsReceiptForm(AForm.Form.get())) return 0;
  AOut.Add("[Form_" + AForm.ID + "]");
  AOut.Add("symbol=" + AForm.Formsymbol);
  AOut.Add("ID=" + AForm.ID);
  AOut.Add("Alias=" + AForm.FormAlias);
  // Only a top-level form looks up its QRDX name; a child form carries MDID, the ID of its direct
  // parent, instead.
  if (AMain == nullptr) {
    const int cached = AQRDX.FindByFormSymbol(AForm.Formsymbol);
    if (cached >= 0) AOut.Add("QrdXName=" + AQRDX.Entries()[cached].QRDXName);
  }
  AOut.Add("name=" + AForm.FormCaption);
  AOut.Add("Type=01");
  if (AMain != nullptr) AOut.Add("MDID=" + AMain->ID);
  if (AForm.IsKorekta()) AOut.Add("Korekta=1");
  AppendEFilingItemLines(AForm.Form.get(), AOut);
  // Counts this form and what its children report: a form with two plain child forms returns 3.
  int written = 1;
  for (const auto& child : AForm.ChildForms)
    written += AppendEFilingSection(*child, &AForm, AQRDX, AOut);
  // Stored data follow the sections of the children, under the bare ID: form 7 has [Form_7] for
  // its items and [7] here. This section is not counted.
  if (!AForm.UPOData.empty()) {
    AOut.Add("[" + AForm.ID + "]");
    vaxo::TStringList stored;
    stored.SetText(EFilingStoredData(AForm.UPOData));
    AOut.AddStrings(stored);
  }
  return written;
}

}  // namespace

// Writes one line per item that is not a box, even when the item is empty. The raw value comes
// first and the formatted one follows with VV= only when they differ. Raw 1234.50 shown as 1
// 234,50 on item 45 gives p45=1234.50,"VV=1 234,50", quoted because of the comma.
void AppendEFilingItemLines(vaxo::IDataTransferForm* AForm, vaxo::TStringList& AOut) {
  if (AForm == nullptr) return;
  for (std::int32_t i = 0; i < AForm->ItemCount(); ++i) {
    vaxo::IPtr<vaxo::IDataTransferItem> item = AForm->GetItem(i);
    if (!item || item->DataType() == vaxo::dtt_Bool) continue;
    const std::string v = EFilingItemValue(item.get());
    const std::string f = item->GetFormattedValue();
    // When the two agree apart from letter case, the formatted spelling is the one written. When
    // both are empty the list stays empty and the line ends at the equals sign.
    const bool equal = EFilingSameValue(v, f);
    std::vector<std::string> elements;
    if (!v.empty())
      elements.push_back(EFilingOneLine(equal ? f : v));
    else if (item->DataType() == vaxo::dtt_Text && !f.empty())
      elements.push_back(EFilingOneLine(f));
    if (!equal) elements.push_back("VV=" + EFilingOneLine(f));
    AOut.Add("p" + item->GetSymbol() + "=" + EFilingCommaList(elements));
  }
}

// Appends to AOut without clearing it, and returns the number of form sections written, child
// forms included.
int BuildEFilingExchangeText(const TFormsList& AForms, const TQRDXList& AQRDX,
                             vaxo::TStringList& AOut) {
  int written = 0;
  for (const auto& form : AForms) written += AppendEFilingSection(*form, nullptr, AQRDX, AOut);
  return written;
}

}  // namespace calc
