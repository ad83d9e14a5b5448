#pragma once
// Yes/no items and check-box groups. A group (TDataTransferBits) is the item
// of an option field and shows a row of boxes as one value, member i being
// bit i. Its members are the option field's own boxes (TEnumItem), or, for
// independent yes/no fields gathered into a group, the fields registered
// with it (the option field was made for the group and has no boxes).
//
// Text form of a group: a placeholder "0" and then one character per
// member, "1" for a ticked box and "0" otherwise ("0010": the second of
// three boxes); a group without members gives "".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/transfer/items/typed_items.h"

namespace calc {

class TDataTransferBits : public TTypedDataTransferItem<TPFEnum, vaxo::TSetOfByte> {
 public:
  explicit TDataTransferBits(TPFEnum* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferBits"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Bits; }
  // The object as IDataTransferBits (its binding answers).
  virtual vaxo::IDataTransferBits* BitsInterface() noexcept = 0;

  using TDataTransferItem::AddSubfield;
  // A yes/no field joins the group as a member: at its place among the
  // option field's boxes (a field that is none of them is ignored), or
  // appended when the option field has no boxes. Answers nullptr. Other
  // fields become sub-fields as for any item.
  TDataTransferItem* AddSubfield(const std::string& Symbol, const std::string& AUserSymbol,
                                 TPoleFormularza* APF, const std::string& AnalyticID) override;

  vaxo::TSetOfByte GetAsBits() override;
  void SetAsBits(const vaxo::TSetOfByte& Value) override;
  std::string GetAsString() override;
  // A member is ticked exactly when its character is "1"; the first
  // character is the placeholder and is ignored. A text with any character
  // but "0" and "1" after it is refused (vaxo::Exception).
  void SetAsString(std::string_view Value) override;
  std::string GetAsText() override { return GetAsString(); }
  void SetAsText(std::string_view Value) override { SetAsString(Value); }
  // The option field and every member are empty.
  bool GetIsEmpty() override;
  void SetIsEmpty(bool Value) override;
  void SetValueState(vaxo::TDataTransferValueState Value) override;
  void SetExcludeValue(bool Value) override;
  void DetachField() noexcept override;

  // Empty for an index outside the option field's own boxes.
  std::string GetBitsCaption(std::int32_t Index);
  // Empty for an index outside the registered members.
  std::string GetBitAnalytic(std::int32_t Index) const;
  std::string GetBitUserSymbol(std::int32_t Index) const;
  std::int32_t BitsCount();
  // The place of a registered member field; -1 when absent.
  std::int32_t IndexOfBit(const TPoleFormularza* AField) const;

 protected:
  vaxo::TSetOfByte CurrentValue() override { return GetAsBits(); }
  void WriteValue(const vaxo::TSetOfByte& Value) override { SetAsBits(Value); }

 private:
  // The option field has boxes of its own.
  bool HasOwnMembers() const;
  // The member fields in member order: the option field's boxes, or the
  // registered fields.
  std::vector<TPFLogiczne*> MemberFields() const;

  std::vector<std::string> FBitSymbols;
  std::vector<TPFLogiczne*> FBits;
  std::vector<std::string> FAnalytics;
  std::vector<std::string> FUserSymbols;
};

class TDataTransferBool : public TTypedDataTransferItem<TPFLogiczne, bool> {
 public:
  explicit TDataTransferBool(TPFLogiczne* AField) : TTypedDataTransferItem(AField) {}
  std::string_view ClassName() const noexcept override { return "TDataTransferBool"; }
  vaxo::TDataTransferType DataType() const override { return vaxo::dtt_Bool; }

  bool GetAsBool() override;
  void SetAsBool(bool Value) override;
  // "1" or "0".
  std::string GetAsText() override;
  // "1" or "TRUE" in any letter case ticks the box; anything else clears it.
  void SetAsText(std::string_view Value) override;
  // The text route of the program: "1" or "0", as GetAsText.
  std::string GetAsString() override { return GetAsText(); }
  // "1" or "TRUE" ticks the box, "0" or "FALSE" clears it (letter case
  // ignored, as SetAsText reads it); any other text is refused
  // (vaxo::Exception) and changes nothing.
  void SetAsString(std::string_view Value) override;
  // A member acts on its whole group.
  void SetExcludeValue(bool Value) override;
  void SetValueState(vaxo::TDataTransferValueState Value) override;
  // True proposed for a box of an option field chooses that box.
  void SetInitValue(const Variant& AValue) override;

  // The group the item is a member of; nullptr when none. The item holds a
  // reference to it.
  TDataTransferBits* Bits() const noexcept { return FBits.get(); }
  void SetBits(TDataTransferBits* AGroup);
  // The item's place among its group's registered members; -1 outside a
  // group.
  std::int32_t Index() const;

 protected:
  bool CurrentValue() override { return GetAsBool(); }
  void WriteValue(const bool& Value) override { SetAsBool(Value); }
  // The item's own errors, then its group's.
  std::int32_t OwnErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> OwnError(std::int32_t Index) override;
  void HeldItems(std::vector<const TDataTransferItem*>& Items) const override;

 private:
  TObjectRef<TDataTransferBits> FBits;
};

// New items (count 0).
TDataTransferBits* NewDataTransferBits(TPFEnum* AField);
TDataTransferBool* NewDataTransferBool(TPFLogiczne* AField);

}  // namespace calc
