#pragma once
// TSumator: the adding machine every field owns. It is a list of addends
// whose sum is the field's value: the user can enter several amounts with
// descriptions instead of one total, and several writers of the calculation
// can each contribute an addend to one position. Items the user entered and
// items the calculation added are told apart: a recalculation drops and
// rebuilds only the calculated ones (each writer its own), while user items
// stop the calculation from overwriting the field. Only amount fields sum
// their items; other fields own a machine but never sum it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"

namespace calc {

class TFormNode;
class TPoleFormularza;

// One addend: its value as text (as typed, or written by a writer), the
// description, whether the calculation added it, and the identifier of the
// node that added it (0 for items of the user and for loaded ones).
class TSumatorItem {
 public:
  TSumatorItem(std::string pDescription, std::string pValue, bool pCalculated, int pObjectId);

  const std::string& Value() const { return FValue; }
  const std::string& Description() const { return FDescription; }
  bool Calculated() const { return FCalculated; }
  int ObjectId() const { return FObjectId; }

 private:
  std::string FValue;
  std::string FDescription;
  bool FCalculated;
  int FObjectId;
};

// What the field itself needs of its adding machine.
class TSumatorBase {
 public:
  virtual ~TSumatorBase() = default;
  virtual int Count() const = 0;
  // Some item was entered by the user, not added by calculation.
  virtual bool NotCalculatedExist() const = 0;
  // The machine is writing into its field: writers neither refuse nor clear.
  virtual bool InUpdate() const = 0;
  virtual void Clear() = 0;
  // Drops the items added by writer pObjectId and the loaded calculated
  // ones (every calculated item for 0).
  virtual void ClearCalculated(TFormNode* pSender, int pObjectId) = 0;
  // The first non-empty item description; empty when there is none.
  virtual std::string FirstDescription() const = 0;
  virtual TSumatorItem* AddItem(const Variant& pValue, const std::string& pDescription,
                                int pObjectId, bool pCalculated) = 0;
};

class TSumator : public TSumatorBase {
 public:
  // Throws vaxo::Exception without a field: a machine always belongs to one.
  explicit TSumator(TPoleFormularza* pPole);
  ~TSumator() override;
  TSumator(const TSumator&) = delete;
  TSumator& operator=(const TSumator&) = delete;

  TPoleFormularza* Pole() const { return FPole; }
  int Count() const override { return static_cast<int>(FItems.size()); }
  // nullptr for an index outside the list.
  TSumatorItem* GetItem(int pIndex) const;

  // The items as text: a comma text of the items, each itself the comma
  // text of description, value and "true"/"false" for calculated.
  std::string GetValue() const;
  // The user's list (or a saved one being loaded) replaces the items and
  // sets the field to their sum. Calculated items are kept only while data
  // is being loaded. Items that are not amounts, or out of the amount range,
  // stay in the list and flag the field, which is then emptied.
  void SetValue(std::string_view Value);
  std::string Value() const { return GetValue(); }

  // The currency sum of the items that are amounts; unassigned while one of
  // the field's adding-machine errors is pending (or the sum would overflow).
  Variant Sum() const;
  // The sum of the user's items; without items the field's own value
  // (0 for fields other than amounts). Brings the field up to date first.
  Variant SumNotCalculated();
  bool NotCalculatedExist() const override;
  // Removes the items writer pObjectId added, with the calculated items of
  // no writer that a load brought (every calculated item when pObjectId is
  // 0), and writes the sum of the rest into the field; the field
  // is emptied when no item remains. Nothing while the machine writes, one
  // of its errors is pending, or the check phase runs.
  void ClearCalculated(TFormNode* pSender, int pObjectId) override;
  // Removes every item, except while the machine writes or LastUpdateBy is
  // locked (loaded values are being re-applied).
  void Clear() override;
  // Appends an item and writes the new sum into the field. An empty value
  // text adds nothing (nullptr). The first item added to a field that holds
  // a typed, non-zero value turns that value into a user item first, so it
  // is not lost.
  TSumatorItem* AddItem(std::string_view pValue, const std::string& pDescription, int pObjectId,
                        bool pCalculated);
  TSumatorItem* AddItem(const Variant& pValue, const std::string& pDescription, int pObjectId,
                        bool pCalculated) override;
  bool InUpdate() const override { return FInUpdate; }
  std::string FirstDescription() const override;

 private:
  // One of the field's adding-machine errors is pending.
  bool FieldErrorPending() const;

  std::vector<std::unique_ptr<TSumatorItem>> FItems;
  TPoleFormularza* FPole;
  bool FInUpdate = false;
};

// An item's value text read as an amount, as a typed one is: false when it
// is not a number or is outside the amount range (outOfRange tells which).
inline bool SumatorItemAmount(std::string_view text, Currency& amount, bool& outOfRange) {
  return TextToAmount(text, amount, outOfRange);
}

}  // namespace calc
