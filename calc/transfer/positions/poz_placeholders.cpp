#include "calc/transfer/positions/poz_placeholders.h"

namespace calc {

namespace {

constexpr std::string_view kOpen = "<poz_";

// Messages of the calculation are written for one of the two scale returns;
// the form reference replaces the wrong one.
bool FollowedByScaleReturn(const std::string& text, std::size_t p) {
  return text.compare(p, 9, " w PIT-37") == 0 || text.compare(p, 9, " w PIT-36") == 0;
}

}  // namespace

std::string ExpandPozPlaceholders(const TPozResolver* ASet, std::string_view AText,
                                  TPozExpandMode AMode) {
  std::string text(AText);
  if (ASet == nullptr) return text;
  // Each round removes one placeholder (an unknown identifier keeps only the
  // placeholders nested in it), so the rounds never outnumber the
  // placeholders of the message; the bound keeps a number that itself reads
  // like a placeholder from making the work endless.
  std::size_t rounds = 0;
  for (std::size_t p = text.find(kOpen); p != std::string::npos; p = text.find(kOpen, p + 1))
    ++rounds;
  for (; rounds > 0; --rounds) {
    const std::size_t c = text.find(kOpen);
    if (c == std::string::npos) break;
    const std::size_t e = text.find('>', c + kOpen.size());
    if (e == std::string::npos) break;
    const std::string id = text.substr(c + kOpen.size(), e - c - kOpen.size());
    const std::optional<TPozTarget> target = ASet->FindPoz(id, AMode);

    std::string formReference;
    std::string personReference;
    if (AMode == pemNumberWithForm && target) {
      // The first number of a range ("12-14") takes no form reference.
      const bool rangeFollows = e + 2 < text.size() && text[e + 1] == '-';
      if (!rangeFollows) formReference = " w " + target->FormShortCaption;
      if (target->SpousesOnOwnForms)
        personReference = target->TaxpayersForm ? " podatnika" : " małżonka";
    }

    text.erase(c, e - c + 1);
    if (!target) {
      text.insert(c, "<poz: " + id + ">");
    } else if (AMode == pemNumber) {
      text.insert(c, target->Number);
    } else {
      text.insert(c, target->UserSymbol);
      if (!formReference.empty()) {
        const std::size_t p = c + target->UserSymbol.size();
        if (text.compare(p, formReference.size(), formReference) != 0) {
          if (FollowedByScaleReturn(text, p)) text.erase(p, 9);
          text.insert(p, formReference);
        }
        text.insert(p + formReference.size(), personReference);
      }
    }
  }
  return text;
}

}  // namespace calc
