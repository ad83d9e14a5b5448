/*
 * Keeps a field's list of addends and writes their sum into the field: SetValue replaces the whole
 * list from text, while AddItem and ClearCalculated change it item by item for the calculation.
 * The error flags of bad items live in the field; SetValue resets and raises them, and while one
 * is set Sum gives an unassigned value. Values are written into the field with FInUpdate set,
 * which makes SetValue, Clear and ClearCalculated return at once if that write calls back here. A
 * writer that rebuilds its items must call ClearCalculated before AddItem, or its old ones are
 * counted again.
 */
#include "calc/engine/fields/sumator.h"

#include <algorithm>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/exception.h"
#include "shared/string_list.h"

namespace calc {
namespace {

// Holds the machine's "writing into its field" flag for a scope, also when
// an exception passes.
class TUpdateScope {
 public:
  // Keeping the earlier value lets scopes nest: when an inner one ends, the flag stays true until
  // the outer one ends too.
  explicit TUpdateScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~TUpdateScope() { flag_ = saved_; }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// The casts to TPFKwotowe below rely on this test having passed.
bool IsAmountField(const TPoleFormularza* pole) { return pole->Is<TPFKwotowe>(); }

// a + b within the amount range.
bool AddAmounts(Currency& sum, Currency a) {
  try {
    // AmountAdd throws before the assignment, so on overflow sum still holds the last total that
    // fitted.
    sum = AmountAdd(sum, a);
  } catch (const TAmountOutOfRange&) {
    return false;
  }
  return true;
}

}  // namespace

TSumatorItem::TSumatorItem(std::string pDescription, std::string pValue, bool pCalculated,
                           int pObjectId)
    : FValue(std::move(pValue)),
      FDescription(std::move(pDescription)),
      FCalculated(pCalculated),
      FObjectId(pObjectId) {}

TSumator::TSumator(TPoleFormularza* pPole) : FPole(pPole) {
  if (pPole == nullptr) throw vaxo::Exception("precondition: nie wskazano pola dla sumatora");
}

TSumator::~TSumator() = default;

TSumatorItem* TSumator::GetItem(int pIndex) const {
  if (pIndex < 0 || pIndex >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(pIndex)].get();
}

bool TSumator::FieldErrorPending() const {
  return FPole->AddErrorSumatorBadFormat() || FPole->AddErrorSumatorItemOutOfRange() ||
         FPole->AddErrorSumatorSumOutOfRange();
}

bool TSumator::NotCalculatedExist() const {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto& item) { return !item->Calculated(); });
}

std::string TSumator::FirstDescription() const {
  for (const auto& item : FItems)
    if (!item->Description().empty()) return item->Description();
  return {};
}

// ---------------------------------------------------------------------------
// Text form

std::string TSumator::GetValue() const {
  // The writer's identifier is not part of the text, so an item read back has identifier 0 and
  // ClearCalculated can no longer tell whose it was.
  vaxo::TStringList rows;
  for (const auto& item : FItems) {
    vaxo::TStringList parts;
    parts.Add(item->Description());
    parts.Add(item->Value());
    parts.Add(item->Calculated() ? "true" : "false");
    rows.Add(parts.CommaText());
  }
  return rows.CommaText();
}

void TSumator::SetValue(std::string_view Value) {
  if (FInUpdate) return;
  TUpdateScope update(FInUpdate);
  // The flags of the previous list must go first: Sum and the decision to empty the field look at
  // them, and one left over would empty a field whose new items are all good.
  FPole->SetAddErrorSumatorBadFormat(false);
  FPole->SetAddErrorSumatorItemOutOfRange(false);
  FPole->SetAddErrorSumatorSumOutOfRange(false);
  FItems.clear();

  const bool loading = FPole->GlobalSettings().LoadingData();
  vaxo::TStringList rows;
  rows.SetCommaText(Value);
  for (int i = 0; i < rows.Count(); ++i) {
    vaxo::TStringList parts;
    parts.SetCommaText(rows[i]);
    std::string description = parts.Count() > 0 ? parts[0] : std::string();
    std::string value = parts.Count() > 1 ? parts[1] : std::string();
    bool calculated = false;
    if (parts.Count() > 2 && !TryTextToBool(parts[2], calculated)) calculated = false;
    // The user's list carries only the user's items; a saved one keeps the
    // calculated items until the calculation rebuilds them.
    if (calculated && !loading) continue;
    FItems.push_back(
        std::make_unique<TSumatorItem>(std::move(description), std::move(value), calculated, 0));
  }

  // Outside loading, the count tells a total of zero from no total: a single item of 0 sets the
  // field to 0, while an empty list empties it. For a field that is not an amount field the count
  // stays 0, so it is emptied as well.
  int summed = 0;
  Currency sum = 0;
  if (IsAmountField(FPole)) {
    for (const auto& item : FItems) {
      Currency amount = 0;
      bool out_of_range = false;
      // The loop goes on after a bad item, so one pass can flag both kinds of item error.
      if (!SumatorItemAmount(item->Value(), amount, out_of_range)) {
        if (out_of_range)
          FPole->SetAddErrorSumatorItemOutOfRange(true);
        else
          FPole->SetAddErrorSumatorBadFormat(true);
        continue;
      }
      if (FPole->AddErrorSumatorSumOutOfRange()) continue;
      if (AddAmounts(sum, amount))
        ++summed;
      else
        FPole->SetAddErrorSumatorSumOutOfRange(true);
    }
  }

  // The items' errors are the field's: its check must run again.
  FPole->SetToCheckErrors(true);
  if (!loading) {
    if (summed == 0 || FieldErrorPending())
      FPole->SetEmpty(true);
    else
      FPole->SetAsVariant(Variant::FromCurrency(sum));
    FPole->ClearTypedText();
    FPole->StoreIsResultField(false);
  } else if (!Value.empty()) {
    // Reached only with a non-empty saved text; an empty one leaves the field's value alone.
    if (FItems.empty())
      FPole->SetEmpty(true);
    else
      FPole->SetAsVariant(Sum());
    FPole->ClearTypedText();
  }
}

// ---------------------------------------------------------------------------
// Sums

Variant TSumator::Sum() const {
  if (FieldErrorPending()) return {};
  Currency sum = 0;
  for (const auto& item : FItems) {
    Currency amount = 0;
    bool out_of_range = false;
    if (!SumatorItemAmount(item->Value(), amount, out_of_range)) continue;
    if (!AddAmounts(sum, amount)) return {};
  }
  return Variant::FromCurrency(sum);
}

Variant TSumator::SumNotCalculated() {
  FPole->NotifyRead();
  if (FItems.empty()) {
    if (IsAmountField(FPole))
      return Variant::FromCurrency(static_cast<TPFKwotowe*>(FPole)->Value());
    return Variant::FromInteger(0);
  }
  // Unlike in Sum, pending errors do not stop this total: with user items 10 and abc and a
  // calculated 5 it is 10, while Sum is unassigned if abc was flagged.
  Currency sum = 0;
  for (const auto& item : FItems) {
    if (item->Calculated()) continue;
    Currency amount = 0;
    bool out_of_range = false;
    if (!SumatorItemAmount(item->Value(), amount, out_of_range)) continue;
    if (!AddAmounts(sum, amount)) return {};
  }
  return Variant::FromCurrency(sum);
}

// ---------------------------------------------------------------------------
// Items of the calculation

TSumatorItem* TSumator::AddItem(std::string_view pValue, const std::string& pDescription,
                                int pObjectId, bool pCalculated) {
  if (pValue.empty()) return nullptr;
  TUpdateScope update(FInUpdate);
  const bool amount_field = IsAmountField(FPole);
  // A field holding 100 that gets a first item of 50 ends with the items 100 and 50 and the value
  // 150. The list must be empty for this, since later the field's value is already the sum and
  // would be counted twice.
  if (amount_field && FItems.empty() && !FPole->GlobalSettings().LoadingData() &&
      (FPole->States() & s_Enabled) != 0 && !FPole->GetIsEmptyWithoutCalculation()) {
    // A value the field already holds would otherwise be lost under the sum.
    const Currency current = static_cast<TPFKwotowe*>(FPole)->RoundedValue();
    if (current != 0)
      FItems.push_back(
          std::make_unique<TSumatorItem>(std::string(), CurrencyToText(current), false, 0));
  }
  FItems.push_back(
      std::make_unique<TSumatorItem>(pDescription, std::string(pValue), pCalculated, pObjectId));
  // The list holds pointers, so the returned item keeps its address when later ones are added,
  // until a clear or a new list destroys it.
  TSumatorItem* item = FItems.back().get();
  // A text that is no amount raises no flag here; it stays in the list and Sum passes over it.
  if (amount_field) FPole->SetAsVariant(Sum());
  FPole->SetAddErrorValueNotEqual(false);
  FPole->StoreIsResultField(false);
  return item;
}

TSumatorItem* TSumator::AddItem(const Variant& pValue, const std::string& pDescription,
                                int pObjectId, bool pCalculated) {
  return AddItem(pValue.AsString(), pDescription, pObjectId, pCalculated);
}

void TSumator::ClearCalculated(TFormNode*, int pObjectId) {
  if (FItems.empty() || FInUpdate || FieldErrorPending()) return;
  // The check phase runs the writers again with their writes ignored; it
  // must not take their items away either.
  const TGlobalSettings& gs = FPole->GlobalSettings();
  if (gs.AnyCalculating() && !gs.CalculationPhase()) return;
  TUpdateScope update(FInUpdate);
  const std::size_t before = FItems.size();
  // Calculated items of no writer were read from a file; whichever writer
  // rebuilds its items first takes them away, or a loaded return's first
  // calculation would count them beside the ones it adds.
  std::erase_if(FItems, [pObjectId](const auto& item) {
    // For writer 7, a list of its own item, an item of writer 9, a loaded calculated item and a
    // user item keeps the second and the last.
    if (pObjectId == 0) return item->Calculated();
    return item->ObjectId() == pObjectId || (item->Calculated() && item->ObjectId() == 0);
  });
  if (FItems.size() == before) return;
  if (IsAmountField(FPole)) {
    // Sum gives 0, not an unassigned value, for a list without amounts, so that case is told apart
    // here and the field emptied instead.
    const bool any_amount = std::any_of(FItems.begin(), FItems.end(), [](const auto& item) {
      Currency amount = 0;
      bool out_of_range = false;
      return SumatorItemAmount(item->Value(), amount, out_of_range);
    });
    if (any_amount)
      FPole->SetAsVariant(Sum());
    else
      FPole->SetEmpty(true);
  }
  FPole->StoreIsResultField(false);
}

void TSumator::Clear() {
  if (FInUpdate || FPole->GlobalSettings().LockUpdateLastMofifiedBy()) return;
  if (FItems.empty()) return;
  // Only the list and its flags go; the field's value is left as it stands.
  FItems.clear();
  // With the items gone there is nothing left to correct.
  FPole->SetAddErrorSumatorBadFormat(false);
  FPole->SetAddErrorSumatorItemOutOfRange(false);
  FPole->SetAddErrorSumatorSumOutOfRange(false);
}

}  // namespace calc
