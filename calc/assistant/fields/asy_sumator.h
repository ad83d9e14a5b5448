#pragma once
// The addends an amount answer may carry instead of a single value, and
// their text form: a comma text with one entry per addend, each entry the
// comma text of description, value and "0" or "-1" (added by the
// calculation).
#include <string>
#include <vector>

#include "shared/assistant_interfaces.h"

namespace calc::assistant {

class TAsyField;

struct TSumatorItem {
  std::string FValue;  // the addend as typed
  std::string FDescription;
  bool FCalculated = false;  // added by the calculation, not by the user
  int FObjectId = 0;         // 0 for items the assistant made
};

class TAsySumator {
 public:
  explicit TAsySumator(TAsyField* pPole) : FPole(pPole) {}

  TAsyField* Pole() const noexcept { return FPole; }
  const std::vector<TSumatorItem>& Items() const noexcept { return FItems; }
  // The amount total; unassigned without items, when an addend is no
  // amount, or when the total leaves the amount range.
  vaxo::TAsyVariant Sum() const;
  // Some addend was typed by the user.
  bool HasNotCalculated() const;
  void Clear() { FItems.clear(); }
  std::string Value() const;
  void SetValue(const std::string& pValue);
  void Add(TSumatorItem pItem) { FItems.push_back(std::move(pItem)); }

 private:
  std::vector<TSumatorItem> FItems;
  TAsyField* FPole;
};

}  // namespace calc::assistant
