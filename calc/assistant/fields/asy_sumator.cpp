// The addends of an amount answer.
#include "calc/assistant/fields/asy_sumator.h"

#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/string_list.h"

namespace calc::assistant {

// One unreadable addend voids the whole total: "10" and "5" give 15, but "10" and "abc" give an
// unassigned value, not 10.
vaxo::TAsyVariant TAsySumator::Sum() const {
  if (FItems.empty()) return {};
  Currency total = 0;
  try {
    for (const TSumatorItem& item : FItems) {
      long double value = 0;
      if (!TryTextToExtended(item.FValue, value)) return {};
      total = AmountAdd(total, ExtendedToCurrency(value));
    }
  } catch (const TAmountOutOfRange&) {
    return {};
  }
  return vaxo::TAsyAmount{total};
}

bool TAsySumator::HasNotCalculated() const {
  for (const TSumatorItem& item : FItems)
    if (!item.FCalculated) return true;
  return false;
}

// Each entry's comma text becomes one string of the outer list, so SetValue has to split twice.
// FObjectId is not written and is 0 again after a round trip.
std::string TAsySumator::Value() const {
  vaxo::TStringList entries;
  for (const TSumatorItem& item : FItems) {
    vaxo::TStringList entry;
    entry.Add(item.FDescription);
    entry.Add(item.FValue);
    entry.Add(item.FCalculated ? "-1" : "0");
    entries.Add(entry.CommaText());
  }
  return entries.CommaText();
}

void TAsySumator::SetValue(const std::string& pValue) {
  FItems.clear();
  vaxo::TStringList entries;
  entries.SetCommaText(pValue);
  for (int i = 0; i < entries.Count(); ++i) {
    vaxo::TStringList entry;
    entry.SetCommaText(entries[i]);
    TSumatorItem item;
    if (entry.Count() > 0) item.FDescription = entry[0];
    if (entry.Count() > 1) item.FValue = entry[1];
    bool calculated = false;
    // An entry without a readable third part counts as typed by the user, which makes
    // HasNotCalculated true.
    if (entry.Count() > 2 && TryTextToBool(entry[2], calculated)) item.FCalculated = calculated;
    FItems.push_back(std::move(item));
  }
}

}  // namespace calc::assistant
