/*
 * Builds the messages that checks leave on nodes and holds them in a list that refuses repeats.
 * The constructors settle a message's weight and texts up front, so readers such as TextAsystent
 * only choose between finished strings. TErrors owns what it accepts, and Duplicate supplies the
 * separate copies that the check records keep and give back.
 */
#include "calc/engine/tree/errors.h"

#include "calc/engine/fields/form_field.h"
#include "calc/engine/year/tax_year.h"

namespace calc {
namespace {

// The search resumes after the inserted text, so a replacement is not scanned again: "zł zł zł"
// becomes "zł zł", not "zł". An empty from would match at every position and never end.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

}  // namespace

// Folds the null-child and not-null-child variants into their base weight; an unlisted value
// counts as errHigh. The constructors below store their weight without this folding.
TErrorWeight NormalizeErrorWeight(TErrorWeight weight) {
  switch (weight) {
    case errInfo:
    case errLow:
    case errMid:
    case errHigh:
    case errHigh2:
    case errSys:
      return weight;
    case errInfoForNullChild:
    case errInfoForNotNullChild:
      return errInfo;
    case errLowForNullChild:
    case errLowForNotNullChild:
      return errLow;
    case errMidForNullChild:
    case errMidForNotNullChild:
      return errMid;
    default:
      return errHigh;
  }
}

TError::TError(TErrorWeight AWeight, const TUserMsg& pUserMessage, TFormatArgs Args)
    : FWeight(AWeight) {
  std::string text = Args.empty() ? pUserMessage.Def : FormatMessage(pUserMessage.Def, Args);
  // Amounts formatted with their currency may meet a "zł" the template
  // already carries.
  if (ThisYear().PojedynczeZl) text = ReplaceEvery(std::move(text), "zł zł", "zł");
  FUserMessage.Def = std::move(text);
  // Copied as it stands: neither the arguments nor the currency clean-up touch this text.
  FUserMessage.Asy = pUserMessage.Asy;
}

// Takes finished texts unchanged, which lets Duplicate copy a message without formatting it twice.
TError::TError(TErrorWeight AWeight, TUserMsg AMessage)
    : FUserMessage(std::move(AMessage)), FWeight(AWeight) {}

const std::string& TError::TextAsystent() const {
  return FUserMessage.Asy.empty() ? FUserMessage.Def : FUserMessage.Asy;
}

// The copy is a plain TError whatever the source's class, which is why TCheckRecords::Note tests
// the exact type before recording one.
TOwned<TError> TError::Duplicate() const { return NewObject<TError>(FWeight, FUserMessage); }

TErrValueNotEqual::TErrValueNotEqual(std::string_view N) {
  FWeight = errHigh;
  FUserMessage.Def = N.empty()
                         ? "Wartość jest niezgodna z obliczoną."
                         : "W poz. " + std::string(N) + " wartość jest niezgodna z obliczoną.";
  FUserMessage.Asy = "Wartość jest niezgodna z obliczoną.";
}

// A null field, a missing sumator or an empty description just leaves the prefix out.
TErrValueNotEqual2::TErrValueNotEqual2(const TPoleFormularza* pPole, std::string_view N) {
  FWeight = errHigh;
  std::string prefix;
  if (pPole != nullptr && pPole->Sumator() != nullptr) {
    const std::string description = pPole->Sumator()->FirstDescription();
    if (!description.empty()) prefix = "\"" + description + "\" ";
  }
  FUserMessage.Def = prefix + (N.empty() ? "Chcesz obliczeń? Usuń wartości sumatora!"
                                         : "Chcesz obliczeń w polu " + std::string(N) +
                                               "? Usuń wartości sumatora!");
  FUserMessage.Asy = prefix + "Chcesz obliczeń? Usuń wartości sumatora!";
}

TErrSelectionNotEqual::TErrSelectionNotEqual(std::string_view N) {
  FWeight = errHigh;
  FUserMessage.Def = N.empty() ? "Wartość jest niezgodna z proponowaną przez program."
                               : "W poz. " + std::string(N) +
                                     " wartość jest niezgodna z proponowaną przez program.";
}

TErrDataRequired::TErrDataRequired(std::string_view ACaption) {
  FWeight = errLow;
  FUserMessage.Def = ACaption.empty()
                         ? "Wymagane wypełnienie."
                         : "Wymagane wypełnienie poz.\"" + std::string(ACaption) + "\".";
}

// Returns false for null or for a repeat, and the rejected error is destroyed with the parameter.
// Equal text under another weight is still added.
bool TErrors::Add(TOwned<TError> AError) {
  if (AError == nullptr) return false;
  for (const TOwned<TError>& listed : FList)
    if (listed->Weight() == AError->Weight() && listed->Text() == AError->Text()) return false;
  FList.push_back(std::move(AError));
  return true;
}

void TErrors::Clear() {
  // Taken out first, so the list reads empty while its errors go.
  std::vector<TOwned<TError>> errors;
  errors.swap(FList);
}

// The list keeps ownership, so the pointer is valid only until Clear.
TError* TErrors::GetError(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FList[static_cast<std::size_t>(Index)].get();
}

}  // namespace calc
