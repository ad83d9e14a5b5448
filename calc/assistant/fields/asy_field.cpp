// The answers: their values, the two transfers between an answer and its
// form field, and the form field's errors as messages.
#include "calc/assistant/fields/asy_field.h"

#include <cmath>
#include <type_traits>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/return_access.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

// Holds one answer of the assistant and keeps it in step with a form field. Update reads the field
// into the answer along with its lock, note and messages, and UpdateField writes the answer back
// through WriteValue. The answer lives in FValue, the input it came from in FInputString and
// FInputVariant, and addends in FSumator, so a change to one has to keep the others in agreement.
// SetAsVariant, SetSumator and SetLockedUnasigned announce a change first made in place and put
// the old value or lock back when accept returns false. The root's modified field, shared by the
// whole tree, marks the answer a change started from.
constexpr const char* kAsyDefaultFloatFormat = "0.##############";

// A default-constructed variant has index 0 and means no answer, so a zero, a false or an empty
// text still counts as assigned.
bool AsyAssigned(const vaxo::TAsyVariant& v) { return v.index() != 0; }

// The kind counts too: an integer 1 and a floating-point 1 differ, so a change of kind alone is a
// change.
bool AsySameValue(const vaxo::TAsyVariant& a, const vaxo::TAsyVariant& b) {
  return a.index() == b.index() && a == b;
}

// The answer as the library writes it into a form field.
calc::Variant AsyToFormVariant(const vaxo::TAsyVariant& v) {
  return std::visit(
      [](const auto& x) -> calc::Variant {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          return calc::Variant::FromBoolean(x);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return calc::Variant::FromInteger(x);
        } else if constexpr (std::is_same_v<T, long double>) {
          return calc::Variant::FromExtended(x);
        } else if constexpr (std::is_same_v<T, vaxo::TAsyAmount>) {
          // The units are passed as they are, without a detour through floating point.
          return calc::Variant::FromCurrency(x.Units);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return calc::Variant::FromString(x);
        } else {
          // Only the date is left for this branch; a new alternative without Days would fail to
          // compile here.
          return calc::Variant::FromDate(x.Days);
        }
      },
      v);
}

// Going through the form variant gives the answer the same text its form value has.
std::string AsyToText(const vaxo::TAsyVariant& v) { return AsyToFormVariant(v).AsString(); }

// The set of the return held, which knows the number printed for each
// field; nullptr without one.
const TPozResolver* PositionsOf(TAsystent* pRoot) {
  if (pRoot == nullptr || pRoot->Holder() == nullptr) return nullptr;
  return ImplOf<TDataTransferSet>(pRoot->Holder()->GetZestaw().get());
}

// The kind of value each type of answer holds, as the refusal says it.
const char* AsyKindRefusal(vaxo::TEnumFieldType type) {
  switch (type) {
    case vaxo::ftText:
      return "Odpowiedzią na to pytanie jest tekst.";
    case vaxo::ftFloat:
      return "Odpowiedzią na to pytanie jest liczba.";
    case vaxo::ftInteger:
      return "Odpowiedzią na to pytanie jest liczba całkowita.";
    case vaxo::ftDate:
      return "Odpowiedzią na to pytanie jest data.";
    case vaxo::ftBoolean:
      return "Odpowiedzią na to pytanie jest tak lub nie.";
    case vaxo::ftEnumeration:
      return "Odpowiedzią na to pytanie jest numer jednej z odpowiedzi.";
    case vaxo::ftCurrency:
      return "Odpowiedzią na to pytanie jest kwota.";
    default:
      return "precondition: nieokreślono typu pola";
  }
}

bool AsyKindFits(vaxo::TEnumFieldType type, const vaxo::TAsyVariant& v) {
  // No answer fits every type, which lets SetAsVariant({}) clear any field.
  if (!AsyAssigned(v)) return true;
  switch (type) {
    case vaxo::ftText:
      return std::holds_alternative<std::string>(v);
    case vaxo::ftFloat:
    case vaxo::ftCurrency:
      // A text is the user's input expression, written to the form as text.
      return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<long double>(v) ||
             std::holds_alternative<vaxo::TAsyAmount>(v) || std::holds_alternative<std::string>(v);
    case vaxo::ftInteger:
      return std::holds_alternative<std::int64_t>(v);
    case vaxo::ftDate:
      return std::holds_alternative<vaxo::TAsyDateValue>(v);
    case vaxo::ftBoolean:
      return std::holds_alternative<bool>(v);
    case vaxo::ftEnumeration:
      // Answers are numbered from 1 and 0 means none chosen, so only negative numbers are refused.
      return std::holds_alternative<std::int64_t>(v) && std::get<std::int64_t>(v) >= 0;
    default:
      return false;
  }
}

// Texts, booleans and a missing answer are never zero here, so the callers test Empty()
// separately.
bool AsyIsZero(const vaxo::TAsyVariant& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i == 0;
  if (const auto* d = std::get_if<vaxo::TAsyDateValue>(&v)) return d->Days == 0;
  if (const auto* a = std::get_if<vaxo::TAsyAmount>(&v)) return a->Units == 0;
  if (const auto* f = std::get_if<long double>(&v)) return *f == 0;
  return false;
}

vaxo::TAsyErrorWeight AsyWeightOf(calc::TErrorWeight weight) {
  switch (weight) {
    case calc::errLow:
      return vaxo::err_Low;
    case calc::errMid:
      return vaxo::err_Mid;
    default:
      return vaxo::err_High;
  }
}

// The number of decimals of a step such as 0.01.
double AsyDecimalsOfStep(double step) {
  // A step of 0.01 gives -log10 = 2, with round removing the floating-point error. Steps of 1 or
  // more have no decimals, and zero or negative steps must not reach the logarithm.
  if (step <= 0 || step >= 1) return 0;
  return std::round(-std::log10(step));
}

}  // namespace

TAsyField::TAsyField(TSysNode* pParent, vaxo::TEnumFieldType pFieldType, std::string pTextId)
    : TSubNode(pParent, std::move(pTextId)), FFieldType(pFieldType) {
  if (pFieldType == vaxo::ftUndefined)
    throw vaxo::Exception("precondition: nieokreślono typu pola");
}

void TAsyField::BeforeDestruction() {
  // The root keeps a plain pointer to the modified field, which would dangle if it were not reset
  // before this node goes.
  if (TAsystent* root = Asystent(); root != nullptr && root->GetModifiedField() == this)
    root->SetModifiedField(nullptr);
  TSubNode::BeforeDestruction();
}

bool TAsyField::IsModifiedField() const noexcept {
  TAsystent* root = Asystent();
  return root != nullptr && root->GetModifiedField() == this;
}

// Addends count as content even when they have given no value yet.
bool TAsyField::Empty() const { return !AsyAssigned(FValue) && FSumator.Value().empty(); }

// FLocked can also hold kLockUnassigned, so it is compared with 1 and not tested as a flag.
bool TAsyField::Locked() const { return FLocked == 1; }

void TAsyField::NotifyOwnChange(bool& accept) { NotifyChange(this, this, accept); }

// The first field to change keeps the role: later changes that follow from it find it taken.
// Changes made while the tree refreshes its nodes claim nothing, as they are not the user's.
void TAsyField::BecomeModifiedField() {
  TAsystent* root = Asystent();
  if (root != nullptr && root->GetModifiedField() == nullptr && !root->InNodeUpdating())
    root->SetModifiedField(this);
}

void TAsyField::SetLocked(bool Value) {
  const int locked = Value ? 1 : 0;
  if (FLocked == locked) return;
  FLocked = locked;
  bool accept = true;
  NotifyOwnChange(accept);
}

void TAsyField::SetLockedUnasigned(bool Value) {
  const int locked = Value ? kLockUnassigned : 0;
  if (FLocked == locked) return;
  // Listeners are told with the new state already in place, so the old one is kept for a refusal.
  const int previous = FLocked;
  FLocked = locked;
  bool accept = true;
  NotifyOwnChange(accept);
  if (!accept) FLocked = previous;
}

// A direct value wins; the sum of the addends stands in only when there is none.
vaxo::TAsyVariant TAsyField::GetAsVariant() {
  if (AsyAssigned(FValue)) return FValue;
  return FSumator.Sum();
}

void TAsyField::CheckValueKind(const vaxo::TAsyVariant& v) const {
  if (!AsyKindFits(FFieldType, v)) throw vaxo::Exception(AsyKindRefusal(FFieldType));
}

void TAsyField::SetAsVariant(const vaxo::TAsyVariant& v) {
  // This throws before anything is changed, so a refused kind leaves the answer as it was.
  CheckValueKind(v);
  if (FFieldType == vaxo::ftBoolean && AsySameValue(FValue, v)) return;
  FLastUpdateBy = lubExternal;
  TAsystent* root = Asystent();
  const bool refreshing = root != nullptr && root->InNodeUpdating();
  bool input_changed = false;
  // The input is recorded only outside a refresh of the nodes; a value arriving during one is not
  // something that was entered.
  if (!refreshing && !AsySameValue(FInputVariant, v)) {
    input_changed = true;
    FInputVariant = v;
    FInputString = AsyToText(v);
  }
  // A plain value replaces the addends, which would otherwise still show through GetAsVariant and
  // be written to the form by WriteValue.
  FSumator.Clear();
  const bool value_changed = !AsySameValue(FValue, v);
  // The same value with a new input still goes on, because listeners have to learn of the input
  // too.
  if (!value_changed && !input_changed) return;
  BecomeModifiedField();
  FPreviousValue = FValue;
  // Option 0 and false are stored as no answer, so Empty() holds for them just as for a question
  // never answered.
  const bool nothing_chosen =
      (FFieldType == vaxo::ftEnumeration && std::holds_alternative<std::int64_t>(v) &&
       std::get<std::int64_t>(v) == 0) ||
      (FFieldType == vaxo::ftBoolean && std::holds_alternative<bool>(v) && !std::get<bool>(v));
  if (nothing_chosen) {
    FValue = {};
    FInputVariant = {};
  } else {
    FValue = v;
  }
  // A value set here no longer counts as loaded from the calculation. Update raises the flag again
  // after calling this setter.
  const bool loaded_from_calcs = FValueLoadedFromCalcs;
  FValueLoadedFromCalcs = false;
  bool accept = true;
  NotifyOwnChange(accept);
  // On a refusal the old value and flag return, and the input, which described the refused value,
  // is emptied.
  if (!accept) {
    FValue = FPreviousValue;
    FInputString.clear();
    FInputVariant = {};
    FValueLoadedFromCalcs = loaded_from_calcs;
  }
  // Tested after a refusal has been undone, so it looks at the value that finally stands.
  if (OnSetEmpty && !AsyAssigned(FValue)) OnSetEmpty(this);
}

void TAsyField::SetSumator(const std::string& Value) {
  // Both the value and the addends' text are saved, because SetValue replaces the text and the sum
  // then replaces the value.
  const vaxo::TAsyVariant previous = FValue;
  const std::string previous_text = FSumator.Value();
  FSumator.SetValue(Value);
  FValue = FSumator.Sum();
  const bool loaded_from_calcs = FValueLoadedFromCalcs;
  FValueLoadedFromCalcs = false;
  BecomeModifiedField();
  bool accept = true;
  NotifyOwnChange(accept);
  if (!accept) {
    FValue = previous;
    FValueLoadedFromCalcs = loaded_from_calcs;
    FSumator.SetValue(previous_text);
  }
}

void TAsyField::Clear() {
  FValue = {};
  FInputString.clear();
  FInputVariant = {};
  // The listeners are only informed: accept is not read afterwards, so they cannot stop the
  // clearing.
  bool accept = false;
  NotifyOwnChange(accept);
}

void TAsyField::DeepClear() {
  TSubNode::DeepClear();
  // Unlike Clear, this goes through the setter, so the addends go too and a listener can refuse.
  SetAsVariant({});
}

void TAsyField::ClearForms() {
  TSubNode::ClearForms();
  // Only the tie to the form field is cut; the answer itself stays.
  Bind(nullptr);
}

void TAsyField::Bind(TPoleFormularza* pField) noexcept {
  FCalcField = pField;
  // The ID is kept beside the pointer so that CalcField can look the field up without
  // dereferencing a pointer that may be stale.
  FCalcFieldId = pField != nullptr ? pField->ID() : 0;
}

TPoleFormularza* TAsyField::CalcField() const {
  if (FCalcField == nullptr) return nullptr;
  // The bound field may have gone with its form since it was bound; the
  // tree of the return held tells without touching it.
  TAsystent* root = Asystent();
  TZestawFormularzy* zestaw = root != nullptr ? ZestawOf(root->Holder()) : nullptr;
  // Comparing the pointers catches both an ID that is gone and one that now belongs to another
  // node.
  if (zestaw == nullptr || zestaw->GlobalSettings().NodeById(FCalcFieldId) != FCalcField)
    return nullptr;
  return FCalcField;
}

// These defaults accept every error and copy nothing; a type of answer overrides them where it
// needs to, as TAsyReal does for the decimals.
bool TAsyField::AcceptFormError(const calc::TError&) { return true; }
void TAsyField::TakeOutputFormatFromField(TPoleFormularza*) {}
void TAsyField::TakeDigitFromField(TPoleFormularza*) {}

void TAsyField::LoadFormErrors(TPoleFormularza* pField) {
  TUserMessages* messages = UserMessageCls();
  if (messages == nullptr) return;
  // A form's message names positions by the fields' inner names; the
  // user reads the numbers printed on the form.
  const TPozResolver* positions = PositionsOf(Asystent());
  auto load = [&](TFormNode* node, bool filtered) {
    TErrors* errors = node->Errors();
    if (errors == nullptr) return;
    for (int i = 0; i < errors->Count(); ++i) {
      const calc::TError* error = (*errors)[i];
      // Informational entries are dropped here, so AsyWeightOf never sees errInfo from this loop.
      if (error == nullptr || error->Weight() == calc::errInfo) continue;
      const std::string text = ExpandPozPlaceholders(positions, error->TextAsystent(), pemNumber);
      // The expanded text is compared, so an error found on both a box and its group is shown
      // once.
      if (messages->HasText(text)) continue;
      if (filtered && !AcceptFormError(*error)) continue;
      messages->Add(text, AsyWeightOf(error->Weight()));
    }
  };
  // AcceptFormError filters only the field's own errors; those of the group are loaded unfiltered.
  load(pField, true);
  // The first enabled box of an option group carries the group's errors.
  if (auto* item = dynamic_cast<TEnumItem*>(pField)) {
    TPFEnum* group = item->Group();
    if (group == nullptr) return;
    for (int i = 0; i < group->EnumCount(); ++i) {
      TEnumItem* box = group->Items(i);
      if (!box->Enabled()) continue;
      if (box == item) load(group, false);
      // The search ends at the first enabled box whether or not it is this one. With box 1
      // disabled and boxes 2 and 3 enabled, box 2 loads the group's errors and box 3 does not, so
      // they are not tied to several answers.
      break;
    }
  }
}

void TAsyField::LoadFormErrorsOf(TPoleFormularza* pField) {
  if (pField != nullptr && GetEnabled() && !FIsResult) LoadFormErrors(pField);
}

void TAsyField::Update(TPoleFormularza* pCalcField, bool pLoadMessages) {
  // A field passed in wins; otherwise the bound one is used, provided it still belongs to the
  // return held.
  TPoleFormularza* field = pCalcField != nullptr ? pCalcField : CalcField();
  if (field != nullptr) {
    const vaxo::TAsyVariant old_value = GetAsVariant();
    if (field->Empty()) {
      SetAsVariant({});
    } else {
      switch (FFieldType) {
        case vaxo::ftText:
          SetAsVariant(field->AsVariant().AsString());
          break;
        case vaxo::ftFloat:
          if (auto* decimal = dynamic_cast<TPFDouble*>(field))
            SetAsVariant(decimal->Value());
          else
            SetAsVariant(field->AsVariant().AsExtended());
          break;
        case vaxo::ftInteger:
          SetAsVariant(field->AsVariant().AsInteger());
          break;
        case vaxo::ftDate:
          SetAsVariant(vaxo::TAsyDateValue{field->AsVariant().AsDate()});
          break;
        case vaxo::ftBoolean:
          SetAsVariant(field->AsVariant().AsBoolean());
          break;
        case vaxo::ftEnumeration:
          // The group counts its options from 0 while the answer counts from 1, keeping 0 for
          // none: form value 2 becomes answer 3, and WriteValue subtracts the 1 again.
          if (auto* group = dynamic_cast<TPFEnum*>(field))
            SetAsVariant(static_cast<std::int64_t>(group->Value()) + 1);
          else
            SetAsVariant(field->AsVariant().AsInteger() + 1);
          break;
        case vaxo::ftCurrency: {
          // The most detailed source wins: addends first, then the text that was entered, and the
          // bare amount last, so that neither a list of addends nor an expression is reduced to
          // its result.
          const std::string sum = field->Sumator() != nullptr ? field->Sumator()->Value() : "";
          if (!sum.empty())
            SetSumator(sum);
          else if (!field->ImputValue().empty())
            SetAsVariant(field->ImputValue());
          else
            SetAsVariant(vaxo::TAsyAmount{field->AsVariant().AsCurrency()});
          break;
        }
        default:
          break;
      }
    }
    const vaxo::TAsyVariant new_value = GetAsVariant();
    // Only a different value of the same kind replacing an existing answer raises the flag, so
    // filling an empty answer does not.
    if (old_value.index() == new_value.index() && AsyAssigned(old_value) &&
        !(old_value == new_value))
      FValueLoadedFromCalcs = true;
    // The setters above may have recorded an input of their own; the form field's input replaces
    // it, so this has to follow them.
    FInputString = field->ImputValue();
    FInputVariant =
        field->ImputValue().empty() ? vaxo::TAsyVariant{} : vaxo::TAsyVariant{field->ImputValue()};
    // A result field cannot be answered, so it is disabled. This precedes the loading of messages,
    // which asks GetEnabled().
    SetEnabled(field->Enabled() && !field->IsResultField());
    FIsResult = field->IsResultField();
    FLocked = field->CalcLockByUser() ? 1 : 0;
    FNote = field->Note();
    if (pLoadMessages && GetEnabled() && !FIsResult) LoadFormErrors(field);
    TakeOutputFormatFromField(field);
    TakeDigitFromField(field);
    // SetAsVariant marks the update as external, so the field's own origin is copied after it.
    FLastUpdateBy = field->LastUpdateBy();
  } else if (!FSumator.Value().empty() && !FSumator.HasNotCalculated()) {
    // Addends the calculation made go with the form they came from.
    FSumator.Clear();
    FValue = {};
  }
  FCalcFieldForTest = field;
  // With no field found this binds nullptr and drops the stale pointer.
  Bind(field);
}

void TAsyField::WriteValue(TPoleFormularza* pField, const vaxo::TAsyVariant& v, bool modified) {
  const bool assigned = AsyAssigned(v);
  if (assigned && FFieldType == vaxo::ftEnumeration) {
    // The get cannot fail on a value that passed CheckValueKind, which admits only integers for an
    // enumeration.
    const std::int64_t chosen = std::get<std::int64_t>(v);
    if (chosen == 0)
      pField->SetEmpty(true);
    else
      pField->SetAsVariant(calc::Variant::FromInteger(chosen - 1));
    return;
  }
  try {
    // A text is tried first, so an expression entered for an amount reaches the form unevaluated.
    if (std::holds_alternative<std::string>(v)) {
      pField->SetAsText(std::get<std::string>(v));
    } else if (const std::string sum = FSumator.Value(); !sum.empty() && pField->Sumator()) {
      // The addends are written, not their sum, so the form field can keep the list.
      pField->Sumator()->SetValue(sum);
    } else if (dynamic_cast<TPFDouble*>(pField) != nullptr) {
      // A number that parses goes in as a number and other content as text. A missing answer
      // clears the field only when this answer is the modified one; otherwise the form's value
      // stays.
      long double number = 0;
      if (assigned && TryTextToExtended(AsyToText(v), number))
        pField->SetAsVariant(calc::Variant::FromExtended(number));
      else if (assigned || modified)
        pField->SetAsText(AsyToText(v));
    } else if (auto* item = dynamic_cast<TEnumItem*>(pField)) {
      // Unticking empties the group only if this very box is on. Without that test, an unticked
      // answer for box 1 would wipe out a choice of box 2 in the same group.
      const bool chosen = std::holds_alternative<bool>(v) && std::get<bool>(v);
      if (chosen)
        item->SetValue(true);
      else if (item->Value() && item->Group() != nullptr)
        item->Group()->SetEmpty(true);
    } else if (dynamic_cast<TPFLogiczne*>(pField) != nullptr ||
               dynamic_cast<TPFTekst*>(pField) != nullptr) {
      pField->SetAsVariant(AsyToFormVariant(v));
    } else if (TDateTime date = 0; dynamic_cast<TPFData*>(pField) != nullptr && assigned &&
                                   TryTextToDate(AsyToText(v), date)) {
      // Reached only when the text reads as a date; otherwise the branch below passes the text on.
      pField->SetAsVariant(AsyToFormVariant(v));
    } else if (assigned || modified) {
      // As for numbers, a missing answer is written only when the user has just changed this one.
      pField->SetAsText(AsyToText(v));
    }
  } catch (const vaxo::Exception&) {
    // A value the form field refuses in its own kind goes in as text, which
    // the field then reports.
    pField->SetAsText(AsyToText(v));
  }
}

void TAsyField::UpdateField(TPoleFormularza* pCalcField, bool pForce, bool pLeaveShortLock) {
  if (pCalcField != nullptr) Bind(pCalcField);
  TPoleFormularza* field = pCalcField != nullptr ? pCalcField : CalcField();
  // Before initialization the answer holds nothing worth writing, and the form must not be
  // overwritten with it.
  if (field == nullptr || !Initialized()) return;
  field->SetNote(FNote);
  const bool modified = IsModifiedField();
  // A result field keeps its calculated value unless the user is changing this very answer or the
  // caller forces the write.
  if (!field->IsResultField() || modified || pForce) {
    WriteValue(field, GetAsVariant(), modified);
    field->SetImputValue(FInputString);
  }
  if (!pLeaveShortLock) field->SetShortLock(false);
  // The modified answer leaves the origin on the form field alone; others hand on the one they
  // hold.
  if (!modified) field->SetLastUpdateBy(FLastUpdateBy);
}

bool TAsyText::GetIsNull() {
  if (Empty()) return true;
  const vaxo::TAsyVariant v = GetAsVariant();
  const auto* text = std::get_if<std::string>(&v);
  // An assigned but empty text counts as null, although Empty() is false for it.
  return text != nullptr && text->empty();
}

bool TAsyReal::GetIsNull() {
  if (Empty()) return true;
  const vaxo::TAsyVariant v = GetAsVariant();
  const auto* amount = std::get_if<vaxo::TAsyAmount>(&v);
  // Only an amount is tested for zero units; a number of another kind is not null once assigned.
  return amount != nullptr && amount->Units == 0;
}

void TAsyReal::TakeDigitFromField(TPoleFormularza* pField) {
  // The step of the form field becomes a count of decimals, 0.01 giving 2; a field of another kind
  // gives 0.
  if (auto* decimal = dynamic_cast<TPFDouble*>(pField))
    FDigit = AsyDecimalsOfStep(decimal->Digit());
  else if (auto* amount = dynamic_cast<TPFKwotowe*>(pField))
    FDigit = AsyDecimalsOfStep(amount->Digit());
  else
    FDigit = 0;
}

void TAsyFloat::TakeOutputFormatFromField(TPoleFormularza* pField) {
  auto* decimal = dynamic_cast<TPFDouble*>(pField);
  // A form field that is no TPFDouble has no format to offer, so the default shows up to 14
  // decimals without trailing zeros.
  FOutputFormat = decimal != nullptr ? decimal->OutputFormat() : kAsyDefaultFloatFormat;
}

TAsyCurrency::TAsyCurrency(TSysNode* pParent, std::string pTextId)
    : TAsyReal(pParent, vaxo::ftCurrency, std::move(pTextId)) {
  // Amounts are the answers that take addends, which Update and SetSumator rely on.
  SetSumatorEnabled(true);
}

void TAsyCurrency::TakeOutputFormatFromField(TPoleFormularza* pField) {
  auto* amount = dynamic_cast<TPFKwotowe*>(pField);
  FOutputFormat = amount != nullptr ? amount->OutputFormat() : kAsyDefaultFloatFormat;
  FAssignedOutputFormat = FOutputFormat;
}

// Zero counts as null here, unlike in Empty(), which asks only whether there is an answer.
bool TAsyInteger::GetIsNull() { return Empty() || AsyIsZero(GetAsVariant()); }

bool TAsyDate::GetIsNull() { return Empty() || AsyIsZero(GetAsVariant()); }

bool TAsyBoolean::Value() {
  const vaxo::TAsyVariant v = GetAsVariant();
  // A missing answer reads as false, so callers need no check of their own.
  return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

bool TAsyBoolean::GetIsNull() { return Empty() || !Value(); }

// Option 0 means none chosen and is null like a missing answer.
bool TAsyEnumeration::GetIsNull() { return Empty() || AsyIsZero(GetAsVariant()); }

}  // namespace calc::assistant
