/*
 * Presents check boxes to the transfer interface in two shapes, a single yes/no item and a row of
 * boxes read and written as one value. Reads of a group go straight to the member fields, which
 * MemberFields collects anew on each call, while its writes also end in RecordBuffer, so that the
 * buffer follows the fields. A yes/no item may hold a counted reference to its group and then
 * passes exclusion and value state on to it and adds the group's errors to its own. The facades at
 * the top turn interface calls into calls on these classes, and the two factories create the
 * concrete bound objects.
 */
#include "calc/transfer/items/check_box_groups.h"

#include <algorithm>

#include "calc/transfer/items/data_transfer_item_binding.h"
#include "shared/exception.h"
#include "shared/text_case.h"

namespace calc {

namespace {

// Bound checked before a set is touched: a member at index 256 or higher is left out by GetAsBits,
// and SetAsBits reads its bit as false, so that its box is cleared.
constexpr std::size_t kMaxBit = 256;

// The members that answer an HResult run their call inside item_binding_detail::GetResult and
// deliver through the out pointer; the two string members forward directly, an index out of range
// giving an empty string.
template <typename Impl>
class TBitsFacade : public TDataTransferItemFacade<Impl, vaxo::IDataTransferBits> {
 public:
  vaxo::HResult GetBitsCaption(std::int32_t Index, std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result,
                                          [&] { return this->Self().GetBitsCaption(Index); });
  }
  std::string GetBitAnalytic(std::int32_t Index) noexcept override {
    return this->Self().GetBitAnalytic(Index);
  }
  vaxo::HResult BitsCount(std::int32_t* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return this->Self().BitsCount(); });
  }
  std::string GetBitUserSymbol(std::int32_t Index) noexcept override {
    return this->Self().GetBitUserSymbol(Index);
  }

 protected:
  ~TBitsFacade() = default;
};

template <typename Impl>
class TBoolFacade : public TDataTransferItemFacade<Impl, vaxo::IDataTransferBool> {
 public:
  vaxo::IPtr<vaxo::IDataTransferBits> Bits() noexcept override {
    // An item outside a group answers an empty interface pointer, so the group is tested before
    // BitsInterface is called on it.
    TDataTransferBits* group = this->Self().Bits();
    return group != nullptr ? vaxo::IPtr<vaxo::IDataTransferBits>(group->BitsInterface())
                            : vaxo::IPtr<vaxo::IDataTransferBits>();
  }
  std::int32_t Index() noexcept override {
    // The method is noexcept, so an exception leaving it would end the program; it becomes -1, the
    // same answer as for an item outside a group.
    try {
      return this->Self().Index();
    } catch (...) {
      return -1;
    }
  }

 protected:
  ~TBoolFacade() = default;
};

// Supplies the BitsInterface that TDataTransferBits leaves pure virtual: the facade among the
// bases implements IDataTransferBits, so the object can answer with itself.
class TBitsObject final : public TItemBinding<TDataTransferBits, TBitsFacade<TDataTransferBits>> {
 public:
  using TItemBinding::TItemBinding;
  vaxo::IDataTransferBits* BitsInterface() noexcept override { return this; }
};

using TBoolObject = TItemBinding<TDataTransferBool, TBoolFacade<TDataTransferBool>>;

}  // namespace

TDataTransferBits* NewDataTransferBits(TPFEnum* AField) {
  return NewTransferObject<TBitsObject>(AField);
}

TDataTransferBool* NewDataTransferBool(TPFLogiczne* AField) {
  return NewTransferObject<TBoolObject>(AField);
}

// ---------------------------------------------------------------------------
// TDataTransferBits

bool TDataTransferBits::HasOwnMembers() const { return TypedField()->EnumCount() > 0; }

std::vector<TPFLogiczne*> TDataTransferBits::MemberFields() const {
  TPFEnum* option = TypedField();
  // Entries of FBits can be nullptr once DetachField has run, which is why the callers test
  // members before using them.
  if (option->EnumCount() == 0) return FBits;
  // Boxes the map did not register are members all the same.
  std::vector<TPFLogiczne*> boxes;
  boxes.reserve(static_cast<std::size_t>(option->EnumCount()));
  for (int i = 0; i < option->EnumCount(); ++i) boxes.push_back(option->GetItems(i));
  return boxes;
}

TDataTransferItem* TDataTransferBits::AddSubfield(const std::string& Symbol,
                                                  const std::string& AUserSymbol,
                                                  TPoleFormularza* APF,
                                                  const std::string& AnalyticID) {
  // A missing field or one of another kind takes the general route of the base class, with its
  // checks and its new sub-item.
  if (APF == nullptr || !APF->Is<TPFLogiczne>())
    return TDataTransferItem::AddSubfield(Symbol, AUserSymbol, APF, AnalyticID);
  auto* box = static_cast<TPFLogiczne*>(APF);
  TPFEnum* option = TypedField();
  // Without own boxes the order of registration is the bit order. The four lists are extended
  // together, so one index serves them all.
  if (option->EnumCount() == 0) {
    FBitSymbols.push_back(Symbol);
    FBits.push_back(box);
    FAnalytics.push_back(AnalyticID);
    FUserSymbols.push_back(AUserSymbol);
    return nullptr;
  }
  for (int i = 0; i < option->EnumCount(); ++i) {
    // The place comes from the identity of the field, not from its symbol or from the order of
    // calls.
    if (option->GetItems(i) != box) continue;
    const auto count = static_cast<std::size_t>(option->EnumCount());
    // Grows the lists to the full number of boxes at once, so that boxes may register in any
    // order. With three boxes and the third registered first, FBits becomes {nullptr, nullptr,
    // box} and the other lists hold empty texts at 0 and 1.
    if (FBits.size() < count) {
      FBitSymbols.resize(count);
      FBits.resize(count, nullptr);
      FAnalytics.resize(count);
      FUserSymbols.resize(count);
    }
    const auto at = static_cast<std::size_t>(i);
    FBitSymbols[at] = Symbol;
    FBits[at] = box;
    FAnalytics[at] = AnalyticID;
    FUserSymbols[at] = AUserSymbol;
    break;
  }
  return nullptr;
}

vaxo::TSetOfByte TDataTransferBits::GetAsBits() {
  vaxo::TSetOfByte bits;
  const std::vector<TPFLogiczne*> members = MemberFields();
  // A missing member leaves its bit clear but still takes up its index, so the bits after it keep
  // their meaning.
  for (std::size_t i = 0; i < members.size() && i < kMaxBit; ++i)
    if (members[i] != nullptr && members[i]->Value()) bits.set(i);
  return bits;
}

void TDataTransferBits::SetAsBits(const vaxo::TSetOfByte& Value) {
  const std::vector<TPFLogiczne*> members = MemberFields();
  auto bit = [&Value](std::size_t i) { return i < kMaxBit && Value.test(i); };
  // This pass writes just the boxes whose value differs from the asked bit; a member that agrees
  // already is not written here.
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i] != nullptr && members[i]->Value() != bit(i)) members[i]->SetValue(bit(i));
  if (HasOwnMembers()) {
    // The option field's own value follows its boxes: writing the boxes'
    // texts last leaves exactly the asked ones ticked.
    TypedField()->SetValue(0);
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->SetAsText(bit(i) ? "1" : "");
  }
  // Bits beyond the members cannot be shown; the buffer keeps what can.
  vaxo::TSetOfByte shown;
  // With three members and bits 0 and 5 asked, the buffer gets bit 0 alone.
  for (std::size_t i = 0; i < members.size() && i < kMaxBit; ++i) shown.set(i, bit(i));
  RecordBuffer(shown, GetIsEmpty());
}

std::string TDataTransferBits::GetAsString() {
  std::string text;
  for (TPFLogiczne* member : MemberFields())
    text += member != nullptr && member->Value() ? '1' : '0';
  // The placeholder goes in after the loop because an empty text is how a group without members is
  // recognised here. A missing member has already given "0", which keeps later characters in
  // place.
  if (!text.empty()) text.insert(text.begin(), '0');
  return text;
}

void TDataTransferBits::SetAsString(std::string_view Value) {
  // After the placeholder only ticks ("1") and blanks ("0"): any other
  // text is no choice and leaves the group as it was.
  if (Value.size() > 1 && Value.find_first_not_of("01", 1) != std::string_view::npos)
    throw vaxo::Exception("\"" + std::string(Value) + "\" nie jest poprawnym wyborem.");
  // The text need not match the number of members: "01" on three boxes ticks the first and clears
  // the other two, and characters past the last member are ignored. A text of one character, or
  // none, clears them all.
  const std::vector<TPFLogiczne*> members = MemberFields();
  // Member i is character i + 1, after the placeholder.
  auto bit = [&Value](std::size_t i) { return i + 1 < Value.size() && Value[i + 1] == '1'; };
  // A box that shows its character already is left as it is: emptied and
  // written again it would be nobody's initial value any more.
  const auto shown = [&](std::size_t i) {
    // An empty box does not count as showing "0", so it is still written, with an empty text, in
    // the pass below.
    return !members[i]->GetIsEmptyWithoutCalculation() && members[i]->Value() == bit(i);
  };
  if (HasOwnMembers())
    for (std::size_t i = 0; i < members.size(); ++i)
      if (!shown(i)) members[i]->SetAsText(bit(i) ? "1" : "");
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i] != nullptr) members[i]->SetValue(bit(i));
  // The buffer takes the bits read back from the members after both passes, not those of the text.
  RecordBuffer(GetAsBits(), GetIsEmpty());
}

bool TDataTransferBits::GetIsEmpty() {
  // Answered before MemberFields, which needs the option field. A group that has lost its field
  // counts as empty.
  if (PF() == nullptr) return true;
  if (!PF()->Empty()) return false;
  const std::vector<TPFLogiczne*> members = MemberFields();
  return std::all_of(members.begin(), members.end(),
                     [](TPFLogiczne* member) { return member == nullptr || member->Empty(); });
}

void TDataTransferBits::SetIsEmpty(bool Value) {
  TPFEnum* option = TypedField();
  option->SetEmpty(Value);
  // The flag is read back from the option field, not copied from Value, and the buffer is recorded
  // after the members have been changed too.
  FBuffIsEmpty = option->Empty();
  for (TPFLogiczne* member : MemberFields())
    if (member != nullptr) member->SetEmpty(Value);
  RecordBuffer(CurrentValue(), FBuffIsEmpty);
}

void TDataTransferBits::SetValueState(vaxo::TDataTransferValueState Value) {
  // The option field and its members take the same state; a yes/no item inside the group arrives
  // here as well through its own SetValueState.
  WriteValueState(TypedField(), Value);
  for (TPFLogiczne* member : MemberFields())
    if (member != nullptr) WriteValueState(member, Value);
}

void TDataTransferBits::SetExcludeValue(bool Value) {
  TypedField()->SetIsExcludeValue(Value);
  for (TPFLogiczne* member : MemberFields())
    if (member != nullptr) member->SetIsExcludeValue(Value);
}

void TDataTransferBits::DetachField() noexcept {
  TTypedDataTransferItem::DetachField();
  // The places are set to nullptr, not removed, so the analytics and user symbols keep their
  // indexes and can still be asked for.
  std::fill(FBits.begin(), FBits.end(), nullptr);
}

std::string TDataTransferBits::GetBitsCaption(std::int32_t Index) {
  TPFEnum* option = TypedField();
  // A group of gathered fields has no own boxes, so its captions are empty for every index.
  if (Index < 0 || Index >= option->EnumCount()) return {};
  return option->GetItems(Index)->Caption();
}

std::string TDataTransferBits::GetBitAnalytic(std::int32_t Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= FAnalytics.size()) return {};
  return FAnalytics[static_cast<std::size_t>(Index)];
}

std::string TDataTransferBits::GetBitUserSymbol(std::int32_t Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= FUserSymbols.size()) return {};
  return FUserSymbols[static_cast<std::size_t>(Index)];
}

std::int32_t TDataTransferBits::BitsCount() {
  // Counts the members, not the registrations: a box that never registered is included, and its
  // analytic and user symbol read as empty.
  return static_cast<std::int32_t>(MemberFields().size());
}

std::int32_t TDataTransferBits::IndexOfBit(const TPoleFormularza* AField) const {
  // Without this test a null field would match a place emptied by DetachField or one not
  // registered yet.
  if (AField == nullptr) return -1;
  const auto found = std::find(FBits.begin(), FBits.end(), AField);
  return found == FBits.end() ? -1 : static_cast<std::int32_t>(found - FBits.begin());
}

// ---------------------------------------------------------------------------
// TDataTransferBool

bool TDataTransferBool::GetAsBool() { return TypedField()->Value(); }

void TDataTransferBool::SetAsBool(bool Value) {
  TypedField()->SetValue(Value);
  // Writing false is a choice as well: the buffer is recorded as not empty for either value.
  RecordBuffer(Value, false);
}

std::string TDataTransferBool::GetAsText() { return GetAsBool() ? "1" : "0"; }

void TDataTransferBool::SetAsText(std::string_view Value) {
  TPFLogiczne* field = TypedField();
  field->SetValue(Value == "1" || vaxo::AsciiEqualIgnoringCase(Value, "TRUE"));
  // Value and emptiness are both read back from the field, unlike in SetAsBool, which records the
  // value it was given.
  RecordBuffer(field->Value(), GetIsEmpty());
}

void TDataTransferBool::SetAsString(std::string_view Value) {
  const bool tak = Value == "1" || vaxo::AsciiEqualIgnoringCase(Value, "TRUE");
  // The check stands before the write, so a refused text leaves the box alone: "true" ticks it,
  // "tak" throws.
  if (!tak && Value != "0" && !vaxo::AsciiEqualIgnoringCase(Value, "FALSE"))
    throw vaxo::Exception("\"" + std::string(Value) + "\" nie jest poprawną wartością logiczną.");
  SetAsBool(tak);
}

void TDataTransferBool::SetExcludeValue(bool Value) {
  if (FBits)
    FBits->SetExcludeValue(Value);
  else
    TTypedDataTransferItem::SetExcludeValue(Value);
}

void TDataTransferBool::SetValueState(vaxo::TDataTransferValueState Value) {
  if (FBits)
    FBits->SetValueState(Value);
  else
    TTypedDataTransferItem::SetValueState(Value);
}

void TDataTransferBool::SetInitValue(const Variant& AValue) {
  TPFLogiczne* field = TypedField();
  // Just a true for an option field's box goes through Check; false, or a value of another type,
  // takes the general route. The two marks follow Check, in the order the general route uses for
  // its own write.
  if (field->Is<TEnumItem>() && AValue.Type() == TVarType::varBoolean && AValue.AsBoolean()) {
    auto* box = static_cast<TEnumItem*>(field);
    box->Check();
    box->SetIsInitialValue(true);
    box->SetLastUpdateBy(lubUndefined);
    return;
  }
  TTypedDataTransferItem::SetInitValue(AValue);
}

void TDataTransferBool::SetBits(TDataTransferBits* AGroup) {
  // The item will hold a counted reference to the group, so a group that already holds the item
  // would keep both alive for good. The test precedes the assignment, and a refusal leaves the
  // former group in place.
  if (AGroup != nullptr && AGroup->Reaches(this))
    throw vaxo::Exception("Grupa pól wyboru nie może zawierać swojego elementu jako podpola.");
  FBits = TObjectRef<TDataTransferBits>(AGroup);
}

std::int32_t TDataTransferBool::Index() const { return FBits ? FBits->IndexOfBit(PF()) : -1; }

std::int32_t TDataTransferBool::OwnErrorCount() {
  return TTypedDataTransferItem::OwnErrorCount() + (FBits ? FBits->ErrorCount() : 0);
}

vaxo::IPtr<vaxo::IDataTransferError> TDataTransferBool::OwnError(std::int32_t Index) {
  // Calls the base version by name, as the virtual one would add the group's errors too. With two
  // own errors, index 2 becomes error 0 of the group.
  const std::int32_t own = TTypedDataTransferItem::OwnErrorCount();
  if (Index < own || !FBits) return TTypedDataTransferItem::OwnError(Index);
  return FBits->GetError(Index - own);
}

void TDataTransferBool::HeldItems(std::vector<const TDataTransferItem*>& Items) const {
  // Makes the group visible to Reaches, without which a cycle running through it would go
  // unnoticed.
  if (FBits) Items.push_back(FBits.get());
}

}  // namespace calc
