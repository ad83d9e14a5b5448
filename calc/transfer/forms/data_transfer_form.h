#pragma once
// TDataTransferForm: the program's view of one form of a return (a main
// return or an attachment) as a flat, searchable collection of items.
//
// Filling. A transfer map fills a wrapper once, right after it is made: it
// may hand over tables of position rows (AddTransferArray), then registers
// one item per position (the Add overloads), joins yes/no fields into
// check-box groups, adds sub-fields, aliases (AA) and section counts, and
// brackets items in named parts. Every registered item is found by its
// symbol (and aliases), by its analytic path and by its item identifier;
// the keys of all three indexes are compared ignoring letter case. A
// duplicate or empty symbol, a duplicate or empty analytic path and a
// duplicate identifier are programming errors of the map: registration
// throws vaxo::Exception naming the key and leaves the wrapper as it was.
//
// The tree. A wrapper's parent is the set (a main return, or a page of the
// set) or the wrapper of the form it is attached to. The set lists the
// wrappers the program can reach: main forms and their direct attachments.
//
// Life. A wrapper is a counted interface object: it lives while referenced
// (a new wrapper starts with no reference and lives until its first holder
// lets go of it, or until its parent frees it unreferenced). When it ends it
// lets go of its children, leaves its parent and, unless the set keeps forms
// (NoRemoveForms), its calculation form is deleted from the return. Items
// and child wrappers that the program still holds live on, detached.
//
// Calculation forms. Whoever deletes a form of the return that wrappers or
// items may show calls ForgetCalculationBranch first: such wrappers then
// show no form and such items no field (they read as empty and their other
// operations fail) instead of reaching freed nodes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "calc/transfer/data_transfer.h"
#include "calc/transfer/forms/calc_symbol_list.h"
#include "calc/transfer/forms/item_id_index.h"
#include "calc/transfer/forms/kind_registrations.h"
#include "calc/transfer/forms/position_table.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/items/item_form_link.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/data_transfer_form.h"
#include "shared/data_transfer_interfaces.h"
#include "shared/data_transfer_types.h"

namespace calc {

class TCustomDataTransferSet;
class TDataTransferForm;
class TFormNode;
class TFormPartRec;
class TFormulDataList;
class TFormularz;
class TPFEnum;
class TPFLogiczne;
class TPoleFormularza;

// A snapshot of one item's value.
struct TRFormValue {
  std::string analitics;
  std::uint16_t nrPola = 0;
  std::string AsString;
  std::int32_t AsInt = 0;
  vaxo::Currency AsCurr = 0;
  long double AsFloat = 0;
  vaxo::TDateTime AsDate = 0;
  vaxo::TSetOfByte AsBits;
  bool AsBool = false;
  bool IsEmpty = true;
  vaxo::TDataTransferType DataType = vaxo::dtt_Text;
};
using TFormValues = std::vector<TRFormValue>;

// How many entries a wrapper's item list and its indexes hold.
struct TItemIndexSizes {
  std::size_t Items = 0;
  std::size_t Symbols = 0;
  std::size_t Analytics = 0;
  // Node numbers with an identifier.
  std::size_t Nodes = 0;
};

// The parent a wrapper is made with: the set or another wrapper.
struct TWrapperParent {
  // No parent: a wrapper of no set.
  TWrapperParent() = default;
  TWrapperParent(TCustomDataTransferSet* ASet) : Set(ASet) {}
  TWrapperParent(TDataTransferForm* AForm) : Form(AForm) {}
  TCustomDataTransferSet* Set = nullptr;
  TDataTransferForm* Form = nullptr;
};

class TDataTransferForm : public TDataTransfer, public TDataTransferFormLink {
 public:
  ~TDataTransferForm() override;

  // The object as IDataTransferForm (its binding answers).
  virtual vaxo::IDataTransferForm* FormIntf() noexcept = 0;
  // The class name recorded with the analytic paths and in the item
  // identifiers the wrapper makes itself ("TDataTransferPITB").
  virtual std::string_view ClassName() const noexcept = 0;

  // ---- The calculation form and the tree ----
  // The calculation form shown; nullptr when the wrapper shows none (a
  // receipt page, or a form that left the return).
  TFormularz* Form() const noexcept { return FForm; }
  // The same, as each per-form wrapper answers it.
  virtual TFormularz* Formularz() const noexcept { return FForm; }
  // The set reached through the parents; nullptr when detached.
  TCustomDataTransferSet* Zestaw() const noexcept;
  TCustomDataTransferSet* ParentSet() const noexcept { return FParentSet; }
  TDataTransferForm* ParentForm() const noexcept { return FParentForm; }
  // The set's switch; false without a set.
  bool NoRemoveForms() const noexcept;
  std::int32_t ChildFormCount() const noexcept {
    return static_cast<std::int32_t>(FChildForms.size());
  }
  // Throws vaxo::Exception for an index out of range.
  TDataTransferForm* GetChildForm(std::int32_t Index) const;
  const std::vector<TDataTransferForm*>& ChildForms() const noexcept { return FChildForms; }
  void SetChildForm(std::int32_t Index, TDataTransferForm* Value);
  std::int32_t GetFormIndex() const noexcept { return FIndex; }

  // ---- Virtual operations, in slot order ----
  std::int32_t ErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) override;
  // The form symbol here; per-form wrappers give their kind's caption.
  virtual std::string GetShortCaption();
  // Recalculates the set (a child asks its parent wrapper).
  virtual void UpdateCalculations();
  // Whether UpdateCalculations, asked while ASet updates, does more than
  // hand the update back to ASet, which is busy then and returns at once.
  virtual bool UpdatesBeyondSet(const TCustomDataTransferSet* ASet) const;
  // Removes entry Index from Wrappers, detaches that wrapper and frees it
  // when nobody holds it.
  void RemoveChildFormAt(std::vector<TDataTransferForm*>& Wrappers, std::size_t Index);
  virtual void AddChildForm(TDataTransferForm* AChild);
  // The child leaves the child list (and, for a wrapper of the set, the
  // set's list); holders of attachments also delete its form.
  virtual void RemoveChildForm(TDataTransferForm* AChild);
  // Removes the children, the last first.
  void Clear();
  // Lets go of AChild as RemoveChildForm does, then frees it when nobody
  // else holds it.
  void RemoveChildAndRelease(TDataTransferForm* AChild);

  // ---- Interface operations ----
  bool Modified();
  void ClearModified();
  bool GetToInitValues() const noexcept { return FToInitValues; }
  void SetToInitValues(bool Value) noexcept { FToInitValues = Value; }
  // nullptr outside 0 .. ItemCount() - 1.
  TDataTransferItem* GetItem(std::int32_t Index) const noexcept;
  std::int32_t ItemCount() const noexcept { return static_cast<std::int32_t>(FItems.size()); }
  TDataTransferItem* FindItem(std::uint16_t nrPola) const;
  TDataTransferItem* FindItem(std::string_view Symbol) const;
  // By analytic path, else by symbol.
  TDataTransferItem* FindItemByAnalytic(std::string_view Analytic) const;
  // In this wrapper, else in its children (depth first).
  TDataTransferItem* FindItemByItemID(std::string_view ItemID) const;
  // What FindItemByItemID answers for the decimal text of ANodeID, looked up
  // by number.
  TDataTransferItem* FindItemByNodeID(int ANodeID) const;
  // Here, else up through the parents and finally in the whole set.
  TDataTransferItem* FindItemByItemIDInSet(std::string_view ItemID) const;
  TDataTransferItem* FindItemByClassName(std::string_view) const { return nullptr; }
  bool GetCalcEnabled() const;
  void SetCalcEnabled(bool Value);
  // Recalculates, answers the numbers of the positions changed since the
  // last call, and forgets them.
  std::vector<std::uint16_t> GetCalcNrPolList();
  void SetAlias(std::string_view Value) { FAlias = Value; }
  const std::string& GetAlias() const noexcept { return FAlias; }
  vaxo::TKogoDane_transfer KogoForm() const;
  void SetUserCaption(std::string_view Value) { FUserCaption = Value; }
  const std::string& GetUserCaption() const noexcept { return FUserCaption; }
  const std::string& GetFormSymbol() const noexcept { return FFormSymbol; }
  void SetFormSymbol(std::string_view Value) { FFormSymbol = Value; }
  std::string GetUPOData() const;
  // Without a calculation form an empty text is ignored and any other fails.
  void SetUPOData(std::string_view Value);
  bool IsKorekta() const;

  // ---- Parts ----
  std::int32_t FormPartCount() const noexcept {
    return static_cast<std::int32_t>(FFormParts.size());
  }
  // nullptr without parts; throws vaxo::Exception for an index out of range.
  TFormPartRec* GetFormParts(std::int32_t Index) const;
  void FormPartBegin(std::string CaptionShort, std::string CaptionLong);
  void FormPartEnd() noexcept { FCurrentFormPart = nullptr; }

  // ---- Registration by the transfer maps ----
  // The rows of a position table. The first table refuses an analytic path
  // it repeats; later tables may repeat the earlier ones' (the first row
  // stays in force). A shared table is referred to, not copied.
  void AddTransferArray(TSharedPositionTable Table);
  void AddTransferArray(const std::vector<vaxo::TNrPola_Analytic_Record>& TransferArray);
  template <std::size_t N>
  void AddTransferArray(const vaxo::TNrPola_Analytic_Record (&TransferArray)[N]) {
    AddTransferArray(std::vector<vaxo::TNrPola_Analytic_Record>(TransferArray, TransferArray + N));
  }
  // The position tables of the form's transfer map, in the order added.
  const std::vector<TSharedPositionTable>& TransferTables() const noexcept {
    return FTransferTables;
  }
  bool FindTransferRec(std::string_view Analytic, vaxo::TNrPola_Analytic_Record& rec) const;

  // A yes/no field: a plain item, or, for a symbol "group_member", a member
  // of the check-box group "group" (made when missing).
  TDataTransferItem* Add(const std::string& Symbol, const std::string& AUserSymbol,
                         TPFLogiczne* APF, const std::string& AnalyticID);
  TDataTransferItem* Add(const std::string& Symbol, TPFLogiczne* APF,
                         const std::string& AnalyticID);
  // An option field: the item already registered for it, else a new one.
  TDataTransferItem* Add(const std::string& Symbol, const std::string& AUserSymbol, TPFEnum* APF,
                         const std::string& AnalyticID);
  TDataTransferItem* Add(const std::string& Symbol, TPFEnum* APF, const std::string& AnalyticID);
  // A free-standing item (only dtt_Text exists).
  TDataTransferItem* Add(const std::string& Symbol, vaxo::TDataTransferType DataType,
                         const std::string& AnalyticID);
  // A numbered position of any field.
  TDataTransferItem* Add(std::uint16_t nrPola, const std::string& AUserSymbol, TPoleFormularza* APF,
                         const std::string& AnalyticID);
  TDataTransferItem* Add(std::uint16_t nrPola, TPoleFormularza* APF, const std::string& AnalyticID);
  TDataTransferItem* Add(std::uint16_t nrPola, vaxo::TDataTransferType DataType,
                         const std::string& AnalyticID);
  // A position whose symbol comes from the position table.
  TDataTransferItem* Add(TPoleFormularza* APF, const std::string& AnalyticID);
  TDataTransferItem* Add(vaxo::TDataTransferType DataType, const std::string& AnalyticID);
  // A further symbol of Item; answers Item.
  TDataTransferItem* AA(const std::string& Symbol, TDataTransferItem* Item);
  TDataTransferItem* AA(const std::string& Symbol, vaxo::IDataTransferItem* Item);
  // Publishes how many repeated sections the form has for a pattern.
  static void AddSectionCountInfo(std::int32_t SectionCount, const std::string& AnalyticID);

  // Creates an item for Field and registers it (not as a duplicate); an
  // ItemIDSuffix makes its identifier ClassName() + "_id" + the suffix.
  TDataTransferItem* CreateAndRegisterItem(const std::string& Symbol, const std::string& UserSymbol,
                                           const std::string& AnalyticID,
                                           const std::optional<std::string>& ItemIDSuffix,
                                           TPoleFormularza* Field);

  // While a map fills the wrapper: the map's run, whose places give the
  // registrations the answers its kind's earlier forms found (observed; the
  // map owns it). nullptr outside a map's run.
  void SetKindRun(TKindRegistrationRun* ARun) noexcept { FKindRun = ARun; }
  TKindRegistrationRun* KindRun() const noexcept { return FKindRun; }

  // Lets go of every item (those the program holds live on, in no form);
  // the position tables, parts, children and changed positions stay.
  void ClearItems();

  // The sizes of the item list and its indexes, and room for ASizes in
  // all: a map fills every form of its kind alike and makes room at once
  // for what it added to the previous one, instead of each index growing
  // step by step. Room only; nothing found or refused changes.
  TItemIndexSizes IndexSizes() const noexcept;
  void ReserveIndexes(const TItemIndexSizes& ASizes);

  // ---- Exchange with the calculation ----
  // Records Item's position (and its sub-fields') among the changed ones.
  void AddCalcItem(TDataTransferItem* Item) override;
  const TCalcSymbolList& CalcSymbolList() const noexcept { return FCalcSymbolList; }
  TFormValues GetFormValues();
  void SetFormValues(const TFormValues& FormValues, bool OnlyNoEmpty, bool CalcLockByDifferent);
  // Answers how many items were locked or unlocked.
  std::int32_t SetCalcLockAllFields(bool ALock, bool OnlyModifiedValue, bool OnlyResultField);
  // Answers how many items restored their value.
  std::int32_t RestoreValuesFromBuffer();

  // The wrapper stops showing its calculation form: its items let go of
  // their fields. Its children are not touched.
  void DetachCalculationForm() noexcept;
  // Every live wrapper whose form is ABranch or lies below it, and every live
  // item whose field does, lets go of it (called before ABranch is freed).
  static void ForgetCalculationBranch(const TFormNode* ABranch) noexcept;
  // Every live wrapper showing AForm, in the order made; empty for none.
  static std::span<TDataTransferForm* const> WrappersOf(const TFormNode* AForm) noexcept;

  // ---- TDataTransferFormLink ----
  vaxo::IDataTransferForm* FormInterface() noexcept override { return FormIntf(); }
  const TPozResolver* ItemsSet() noexcept override;
  bool InitializingValues() override;
  vaxo::TKogoDane_transfer FormKogoDane() override { return KogoForm(); }
  void RegisterItem(TDataTransferItem* Item, const std::string& Symbol,
                    const std::string& UserSymbol, bool ADuplikat,
                    const std::string& AnalyticID) override;
  TDataTransferItem* ItemBySymbol(std::string_view Symbol) override { return FindItem(Symbol); }
  TDataTransferItem* ItemByAnalytic(std::string_view Analytic) override {
    return FindItemByAnalytic(Analytic);
  }
  void AddSymbolKey(const std::string& Symbol, TDataTransferItem* Item) override;
  TDataTransferItem* AddBool(const std::string& Symbol, const std::string& AUserSymbol,
                             TPFLogiczne* APF, const std::string& AnalyticID) override;

 protected:
  TDataTransferForm(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz);

  // Destruction (once): the children go, the wrapper leaves its parent (its
  // calculation form leaves the return unless the set keeps forms), the
  // items are let go of.
  void BeforeDestruction() noexcept override;
  // Wrappers end without telling an events interface.
  bool NotifiesDestruction() const noexcept override { return false; }
  // Deletes AForm from the list of forms it belongs to (when it is there),
  // letting wrappers and items of it go first.
  static void DeleteFromList(TFormulDataList* AList, TFormularz* AForm);

 private:
  friend class TCustomDataTransferSet;

  // Registration with the optional identifier suffix of the maps.
  void RegisterItemImpl(TDataTransferItem* Item, std::string_view Symbol,
                        std::string_view UserSymbol, bool ADuplikat, const std::string& AnalyticID,
                        const std::optional<std::string>& ItemIDSuffix);
  // Records in the map's run what Item's registration found, for the next
  // forms of the kind.
  void RecordKindRegistration(const TDataTransferItem& Item,
                              const TKindRegistrationRun::TPlace& Place,
                              std::string_view GivenSymbol, bool SymbolFromRow,
                              const vaxo::TNrPola_Analytic_Record* Row);
  // The first row of the path among the position tables; nullptr for none.
  const vaxo::TNrPola_Analytic_Record* TransferRow(const TTextKey& Analytic) const;
  // The item most recently registered for AField; nullptr when none.
  TDataTransferItem* ItemOfField(const TPoleFormularza* AField) const;
  // Detaches the wrapper from its parent (and its form from the return).
  void LeaveParent() noexcept;
  void ReleaseItems() noexcept;

  std::vector<TDataTransferItem*> FItems;  // counted
  bool FToInitValues = false;
  // Under the symbols and paths the library keeps once for all wrappers.
  TTextKeyViewMap<TDataTransferItem*> FItemsSort;
  TTextKeyViewMap<TDataTransferItem*> FItemsSortByAnalytic;
  TItemIdIndex FItemIds;
  // Sections whose identifier FItemIds holds.
  std::unordered_set<const TFormNode*> FListedSections;
  TFormularz* FForm = nullptr;
  TCalcSymbolList FCalcSymbolList;
  std::vector<TDataTransferForm*> FChildForms;  // not counted
  std::string FUserCaption;
  std::string FFormSymbol;
  std::string FAlias;
  std::int32_t FIndex = 0;
  std::vector<TFormPartRec*> FFormParts;  // owned
  TFormPartRec* FCurrentFormPart = nullptr;
  std::vector<TSharedPositionTable> FTransferTables;
  TCustomDataTransferSet* FParentSet = nullptr;
  TDataTransferForm* FParentForm = nullptr;
  TKindRegistrationRun* FKindRun = nullptr;
};

// The wrapper an item is registered in; nullptr when it is in none.
TDataTransferForm* FormOfItem(const TDataTransferItem* Item) noexcept;

}  // namespace calc
