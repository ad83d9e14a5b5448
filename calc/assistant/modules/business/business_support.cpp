// What the business modules share.
#include "calc/assistant/modules/business/business_support.h"

#include <cstdio>

#include "calc/assistant/modules/asy_collection.h"
#include "calc/engine/form/forms.h"
#include "shared/polish_text.h"

namespace calc::assistant {

namespace {
constexpr int kDGRok = 2018;
}

// An answer whose variant holds something other than a string also gives an empty text, so callers
// cannot tell it from a missing one.
std::string DGText(TAsyText* pAnswer) {
  if (pAnswer == nullptr) return {};
  const vaxo::TAsyVariant v = pAnswer->GetAsVariant();
  const auto* text = std::get_if<std::string>(&v);
  return text != nullptr ? *text : std::string();
}

std::string DGTrimmedLower(const std::string& pText) {
  const auto first = pText.find_first_not_of(" \t\r\n");
  // Text of whitespace alone ends here; otherwise last is certain to be found. For " Abc " first
  // is 1 and last is 3, so three characters are kept and the result is "abc".
  if (first == std::string::npos) return {};
  const auto last = pText.find_last_not_of(" \t\r\n");
  return vaxo::AnsiLowerCase(pText.substr(first, last - first + 1));
}

std::string DGDeceasedText(const char* pFormat) {
  char text[768];
  // The year fills both placeholders. A message longer than 767 bytes is cut to fit the buffer.
  std::snprintf(text, sizeof text, pFormat, kDGRok, kDGRok);
  return text;
}

// Annexes are tried by rising index until one is not found, and that index is then used for the
// new annex. A match by pTake wins at once, even over a blank annex seen earlier; with an empty
// pTake only the blank or the new one remains.
THolder* DGPlaceAnnex(THolder* pReturn, THolderKind pKind, TKogoDane pKogo,
                      const std::function<bool(THolder*)>& pTake) {
  if (pReturn == nullptr) return nullptr;
  std::int32_t index = 0;
  THolder* blank = nullptr;
  for (;; ++index) {
    THolder* found = pReturn->FHolder(pKind, pKogo, false, index, vaxo::rp_Default);
    if (found == nullptr) break;
    if (pTake && pTake(found)) return found;
    // An annex the host still held when the assistant emptied it stays in
    // the return; it serves as well as a new one.
    if (blank == nullptr && found->Form() != nullptr && found->Form()->BrakDanychUzytkownika())
      blank = found;
  }
  if (blank != nullptr) return blank;
  return pReturn->FHolder(pKind, pKogo, true, index, vaxo::rp_Default);
}

// Only annexes directly under a return are visited, not deeper ones. The positions are counted
// live, so pVisit should not remove annexes during the walk.
void DGForEachAnnex(const TSubNode& pNode, THolderKind pReturnKind, THolderKind pKind,
                    const std::function<void(THolder*)>& pVisit) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() != pReturnKind) continue;
    for (std::int32_t j = 0; j < form->Count(); ++j) {
      THolder* child = form->GetItem(j);
      if (child->Kind() == pKind) pVisit(child);
    }
  }
}

TEnumRodzajRozliczenia DGLumpSumSettlement(TEnumRodzajRozliczenia pValue, bool pSpouseHasItem,
                                           bool pTaxpayerHasItem) {
  // A spouse's item decides first, whatever pValue is. With only the taxpayer's item,
  // rroMalzonkowRazem becomes rroMalzonkowOsobno, while rroPodatnika passes through unchanged.
  if (pSpouseHasItem || (pValue == rroMalzonkowRazem && pTaxpayerHasItem))
    return rroMalzonkowOsobno;
  if (pValue == rroOsobySamotnieWychowujacejDziecko && pTaxpayerHasItem) return rroPodatnika;
  return pValue;
}

bool DGHasItemOf(const TAsyCollection& pCol, TKogoDane pKogo) {
  // For kdUndef the first item already matches, so the answer is simply whether the collection has
  // items.
  for (TSubNode* item : pCol.Items())
    if (pKogo == kdUndef || pCol.ItemKogo(item) == pKogo) return true;
  return false;
}

}  // namespace calc::assistant
