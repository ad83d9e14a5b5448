#pragma once
// TPoleFormularza: the node that holds one value, a printed position of a
// form or a named intermediate value of a model. It records who set the value
// last, the initial-value, excluded-value and result marks, an optional
// visible text, the adding machine, and the position placeholder messages
// use. The typed fields derive from it and add the value itself; they write
// it through WriteValueProtocol, which protects what the user typed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/sumator.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {

enum TEnumLastUpdateBy : std::uint8_t {
  lubUndefined = 0,     // nobody, or the form's initial values
  lubExternal = 1,      // the user or a loader
  lubCalculations = 2,  // the calculation
};

class TPoleFormularza : public TFormNode {
  VAXO_NODE_CLASS(TPoleFormularza, TFormNode)

 public:
  using TNotifyEvent = TNodeEvent<void(TPoleFormularza* Sender)>;

  TPoleFormularza(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  // ---- Properties ----
  TEnumLastUpdateBy LastUpdateBy() { return GetLastUpdateBy(); }
  bool IsResultField() { return GetIsResultField(); }
  bool IsInitialValue() const { return FIsInitialValue; }
  bool IsExcludeValue() const { return FIsExcludeValue; }
  const std::string& VisibleValue() const { return FTexts ? FTexts->VisibleValue : kNoText; }
  void SetVisibleValue(const std::string& Value);
  bool IsVisibleValue() const { return (States() & s_IsVisibleValue) != 0; }
  // The adding machine, made when first asked for: most fields never get an
  // item, and a machine without items changes nothing a field does.
  TSumator* Sumator() const;
  // The machine when it has been made; nullptr means no items.
  TSumator* MadeSumator() const { return FSumator.get(); }
  bool UpdatedByAssistant() const { return FUpdatedByAssistant; }
  void SetUpdatedByAssistant(bool Value) { FUpdatedByAssistant = Value; }
  bool LockClearImputValue() const { return FLockClearImputValue; }
  void SetLockClearImputValue(bool Value) { FLockClearImputValue = Value; }
  const std::string& Note() const { return FTexts ? FTexts->Note : kNoText; }
  void SetNote(std::string Value) {
    if (!Value.empty() || FTexts) Texts().Note = std::move(Value);
  }
  // An empty or disabled field gives an unassigned value.
  Variant AsVariant() { return GetAsVariant(); }
  TKogoDane KogoDane() { return GetKogoDane(); }

  // Called after every write outside the check phase (option groups hear
  // their items through it).
  TNotifyEvent OnSetValue;

  // A form's calculation that sets the mark does so in the check phase too,
  // so it is run again there; the engine's writers store the mark directly.
  void SetIsResultField(bool Value) {
    GlobalSettings().NoteCheckRunsCalculation();
    StoreIsResultField(Value);
  }

  // ---- Virtual operations added by the field, in slot order ----
  virtual void StoreIsResultField(bool Value);
  virtual bool GetIsResultField() { return FIsResultField; }
  virtual void SetLastUpdateBy(TEnumLastUpdateBy Value);
  virtual TEnumLastUpdateBy GetLastUpdateBy() { return FLastUpdateBy; }
  virtual void SetIsInitialValue(bool Value) { FIsInitialValue = Value; }
  virtual void SetIsExcludeValue(bool Value);
  // The field's errors include a TErrValueNotEqual.
  virtual bool HasValueNotEqualError();
  virtual Variant GetAsVariant() = 0;
  virtual void SetAsVariant(const Variant& Value) = 0;
  virtual void CalculateFromSumator() {}
  virtual TKogoDane GetKogoDane();
  // Option groups answer true.
  virtual bool IsEnum() { return false; }
  // Adds an item to the adding machine during calculation, keyed by the
  // writer (the node on top of the calculating stack); nothing in the check
  // phase.
  virtual TSumatorItem* SumatorAdd(const Variant& pValue, const std::string& pDescription,
                                   bool pCalculated);
  // A named intermediate value of a model rather than a printed position.
  virtual bool ZmiennaFormularza() { return false; }
  virtual void SetInitialValueAndSetLastUpdateToUndef();
  virtual bool Synchronizowane() { return false; }

  // Hooks of the typed fields used by the field's rules.
  // Option items answer true (they leave the value-not-equal message to
  // their group).
  virtual bool IsEnumItem() { return false; }
  // Nothing is chosen: a yes/no field or option item that is false, an option
  // group whose chosen index is 0.
  virtual bool NothingChosen() { return false; }
  // The text of the field's own value (SetAsText's value, without a line
  // naming the field) is a value of the field: SetAsText would take it
  // without a format or range error. The empty text (no value) is one.
  virtual bool IsTextOfValue(const std::string& /*Value*/) { return true; }

  // ---- Other operations ----
  // The position placeholder of messages: "<poz_" + class + "_id" + ID + ">".
  std::string NumerPola() const;
  void AddInfo(const TUserMsg& pUserMessage, TFormatArgs Args) {
    AddErr(errInfo, pUserMessage, Args);
  }
  void AddInfo(const TUserMsg& pUserMessage, std::initializer_list<TFormatArg> Args) {
    AddErr(errInfo, pUserMessage, Args);
  }
  void AddInfo(const TUserMsg& pMessage) { AddErr(errInfo, pMessage); }
  // Gives up what the user typed: the field is calculated again.
  void ResetValue();
  // Empty, or filled only by items the calculation added.
  bool EmptyForAsystent();
  // An optional "-" and then only the digits 0-9 (and not a lone "-"): an
  // over-long number rather than a malformed one.
  static bool IsIntegerText(std::string_view text);

  // ---- Overrides ----
  void SetToCalculate(bool Value) override;
  void SetEmpty(bool Value) override;
  bool GetEmpty() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
  bool BrakDanychUzytkownika() override;
  void PerformSynchro(TFormNode* pObject) override;
  void Propagate(TPoleFormularza* pSource, TKogoDane pKogo,
                 const std::vector<TFormNode*>* pExcept) override;
  // "ID=" and the value text, then the children's texts after a line break.
  std::string GetAsText() override;
  // Writes "sumator" (the adding machine's text, empty without items) and
  // "lastupdateby" (0, 1 or 2); typed fields then add their "value".
  void SaveValue(pugi::xml_node pNode) override;
  // An enabled field the user (or a loaded file) left empty: its "value" is
  // saved empty with its origin, so that loading empties it again after the
  // calculation instead of leaving it to be filled.
  bool SavesEmptyState() override;
  // Not a result, or one the user locked or typed over.
  bool SavesHeldValue() override;
  // Reads "sumator", "lastupdateby" and "calculated", then the node's part
  // ("locked" and the children). Typed fields read their "value" first.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;
  // The recorded text and empty state, then the typed value and the typed
  // text recorded while loading.
  void SetLoadedValue() override;

 protected:
  // The adding machine the field owns, made by Sumator() when first asked.
  virtual std::unique_ptr<TSumator> CreateSumator();
  bool KeepsImputValue() const override { return FLockClearImputValue; }
  bool RefusesCalculatedWrite() override;
  void FireOnSetValue() override;
  // A saved value put back over the one the calculation wrote while the
  // return was read has the origin it was loaded with again, whatever the
  // lock on origins that keeps the putting back from counting as anybody's
  // change.
  void TakeLoadedOrigin();
  // Records the value written while a saved return is loaded; the base
  // records the empty state, typed fields add their value.
  virtual void RecordLoadedValue();
  // The value in the text form of the tree (after "ID="); empty for an empty
  // or disabled field.
  virtual std::string ValueText() { return AsVariant().AsString(); }
  // Typed fields re-apply the value recorded while loading; the base has none.
  virtual void ApplyLoadedValue() {}
  // Typed fields: the loaded value is re-applied only when the field was not
  // left empty by the load.
  bool LoadedValueToApply() const;
  // The "value" attribute as a typed field reads it: nullptr when absent.
  static const char* ValueAttribute(pugi::xml_node pNode);
  static void WriteValueAttribute(pugi::xml_node pNode, const std::string& text);

  // Who wrote the value: the calculation, or the user (or a loader). A
  // calculated write the field refused stored nothing, so the value keeps
  // its origin: what the user typed stays the user's, and a conversion or
  // a save that carries only the user's values does not leave it behind.
  // A loader's write that leaves the form's initial value as it was keeps
  // it initial.
  void RecordWriteOrigin(bool calculating, bool refused = false, bool changed = true);
  // A value written while the form fills in its initial values is one.
  void ApplyInitialValueRule();

  struct TWriteResult {
    bool change = false;    // the field was empty or the value differs
    bool accepted = false;  // the value was stored
  };
  // The writers' protocol for a typed value: ignored in the check phase; a
  // change made by the calculation is refused when the field holds the
  // user's value (the check then reports the difference); a user's write
  // becomes the edit in progress and keeps a short lock; then the events,
  // the origin of the value, the write hook and the initial-value rule.
  // `differs()` compares the new value with the stored one, `store()` stores
  // it, `events(result)` raises the type's change events after OnSetValue.
  template <typename Differs, typename Store, typename Events>
  TWriteResult WriteValueProtocol(Differs&& differs, Store&& store, Events&& events,
                                  bool markerOutsideSetToCalculateOnly = false) {
    TWriteResult result;
    if (WritesIgnored()) return result;
    const bool calculating = AnyCalculating();
    result.change = GetIsEmptyWithoutCalculation() || differs();
    result.accepted =
        AcceptsWrite(result.change, calculating, [this] { return RefusesCalculatedWrite(); });
    if (result.accepted) {
      store();
      ClearTypedText();
      SetStateBits(s_IsEmpty, false);
    }
    TakeUserEditMarker(markerOutsideSetToCalculateOnly);
    FireOnSetValue();
    events(result);
    RecordWriteOrigin(calculating, result.change && !result.accepted, result.change);
    NotifyWrite(result.change, TWriteKind::wkValue);
    ApplyInitialValueRule();
    return result;
  }

  // A new value makes the format errors of an earlier text void; the user's
  // malformed text stays reported while it holds the field against the
  // calculation.
  void ClearFormatFlagsForWrite() {
    SetAddErrorOutOfRange(false);
    if (!AnyCalculating() || (!ShortLock() && !CalcLock())) SetAddErrorBadFormat(false);
  }
  // SetNull (true) of a typed field: ignored in the check phase; records the
  // origin of the value; a value that is not null becomes the null value and
  // the write counts as a change. SetNull (false) does nothing.
  template <typename IsNull, typename Reset>
  void SetNullProtocol(bool Value, IsNull&& isNull, Reset&& reset) {
    if (!Value || WritesIgnored()) return;
    RecordWriteOrigin(AnyCalculating());
    if (isNull()) return;
    reset();
    NotifyWrite(true, TWriteKind::wkValue);
  }

 private:
  // The adding machine writes its sum into the field and clears the typed text.
  friend class TSumator;

  // The partner whose value a field that registers for synchronisation
  // takes; nullptr when it has none.
  TFormNode* NearestPartner();

  TEnumLastUpdateBy FLastUpdateBy = lubUndefined;
  bool FIsInitialValue = false;
  bool FIsExcludeValue = false;
  bool FIsResultField = false;
  bool FUpdatedByAssistant = false;
  bool FLockClearImputValue = false;
  mutable std::unique_ptr<TSumator> FSumator;
  // A field's own texts, which few fields hold: kept aside so that the
  // others do not carry them.
  struct TTexts {
    std::string VisibleValue;
    std::string Note;
  };
  static inline const std::string kNoText;
  TTexts& Texts() {
    if (!FTexts) FTexts = std::make_unique<TTexts>();
    return *FTexts;
  }
  std::unique_ptr<TTexts> FTexts;  // made with the first of its texts
};

// Once a loaded return is worked out: a value the calculation writes and
// gives as well is the calculation's, as in a return worked out afresh (the
// file keeps no origin of a value); a value held against the calculation
// stays the user's.
void TakeWorkedOutOriginsAfterLoading(TFormNode& ARoot);

}  // namespace calc
