#include "calc/engine/fields/fields_text.h"

#include <pugixml.hpp>

#include "shared/utf8.h"

namespace calc {
namespace {

// A line break in a saved attribute: one character standing for CR LF.
constexpr std::string_view kSavedLineBreak = "\xCB\x99";  // U+02D9

std::string ReplaceEvery(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string WithoutChar(std::string_view text, char c) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text)
    if (ch != c) out += ch;
  return out;
}

}  // namespace

std::string TPFTekst::GetValue() {
  NotifyRead();
  return (States() & s_Enabled) != 0 ? FValue : std::string();
}

void TPFTekst::SetValue(const std::string& Value) {
  if (WritesIgnored()) return;
  WriteValueProtocol([&] { return Value != FValue; }, [&] { FValue = Value; },
                     [](const TWriteResult&) {});
  // Stored whatever its length; the check reports a text over the limit.
  SetAddErrorOutOfRange(TooLong());
}

bool TPFTekst::TooLong() {
  const int limit = GetMaxLen();
  return limit > 0 && vaxo::Utf8Length(FValue) > static_cast<std::size_t>(limit);
}

std::string TPFTekst::UsunMyslniki(std::string_view text) { return WithoutChar(text, '-'); }

std::string TPFTekst::UsunSpacje(std::string_view text) { return WithoutChar(text, ' '); }

bool TPFTekst::GetNull() { return (States() & s_Enabled) == 0 || FValue.empty(); }

void TPFTekst::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue.empty(); }, [this] { FValue.clear(); });
}

void TPFTekst::SetAsText(const std::string& Value) {
  TPoleFormularza::SetAsText(Value);
  // As for every other kind (and as a saved tree reads it), no text is no
  // value: a blank kept as a value would pass for data the user entered.
  if (Value.empty())
    SetEmpty(true);
  else
    SetValue(Value);
}

Variant TPFTekst::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromString(GetValue());
}

void TPFTekst::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(Value.AsString());
}

std::string TPFTekst::ValueText() {
  if (Empty()) return {};
  return FValue;
}

void TPFTekst::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  // Also when a later write cleared the pending flag (the list drops the
  // repeat when the base check reported it already).
  if (TooLong()) AddErr(errHigh, TUserMsg{"Przekroczenie zakresu ilości znaków.", {}});
}

void TPFTekst::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  WriteValueAttribute(pNode, ReplaceEvery(FValue, "\r\n", kSavedLineBreak));
}

void TPFTekst::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  if (const char* value = ValueAttribute(pNode); value != nullptr) {
    if (value[0] == '\0')
      SetEmpty(true);
    else
      // Files of earlier versions may hold what a save now leaves out.
      SetValue(ReplaceEvery(vaxo::XmlSafeText(value), kSavedLineBreak, "\r\n"));
  }
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFTekst::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFTekst::ApplyLoadedValue() {
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

}  // namespace calc
