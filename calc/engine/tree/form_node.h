#pragma once
// TFormNode: the element of the tree that holds a return. Every form, annex,
// section, option group and printed position is a node; the node owns its
// children, carries an identifier unique in its tree, a caption and state
// bits, and is linked to the nodes it reads and writes.
//
// Nodes are made with MakeNode<T>(parent, caption, ...) (or a class
// reference's CreateObj) and live as long as their tree: a parent holds its
// children in TOwned, and whoever holds the root (a TOwned too) frees the
// whole tree. Interface references held by callers never free a node.
//
// How reads and writes drive the calculation is in calculation_pass.cpp;
// the protocol is summed up in TGlobalSettings (global_settings.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/engine/tree/calc_links.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/main_interfaced_object.h"
#include "calc/engine/tree/node_caption.h"
#include "calc/engine/tree/node_class.h"
#include "calc/engine/tree/node_event.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/guid.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace calc {

class TGlobalSettings;
class TPoleFormularza;
class TTextLog;
enum TKogoDane : std::uint8_t;  // whose_data.h

// State bits of a node (the values are the masks).
enum TFormulDataState : std::uint16_t {
  s_Enabled = 1,           // takes part in the form; a disabled node reads as empty
  s_ToCalculate = 2,       // the value must be recalculated
  s_Calculating = 4,       // running in the calculation phase
  s_ToCheckErrors = 8,     // the errors must be rebuilt
  s_Checking = 16,         // running in the check phase
  s_CalcLockByUser = 32,   // the user locked the value against calculation
  s_CalcLock = 64,         // the program locked the value against calculation
  s_Required = 128,        // must be filled in when the full check is on
  s_IsEmpty = 256,         // holds no value
  s_IsVisibleValue = 512,  // a field shows a separate visible text
  s_LockSetToCalculate = 1024,
  s_LockErrorsClear = 2048,
  s_LockFreeChilds = 4096,  // the children are being freed
  s_Initialization = 8192,  // a form is filling in its initial values
};
using TFormulDataStates = std::uint16_t;
inline constexpr TFormulDataStates kNewNodeStates = s_Enabled | s_ToCalculate | s_IsEmpty;

// What a writer changed, for the write hook.
enum class TWriteKind : std::uint8_t { wkValue = 0, wkCalcLockByUser = 1, wkRequired = 3 };

// Which of the engine's structural roles a node plays. Forms, annexes and the
// set of forms answer their kind so that navigation finds them.
enum class TNodeKind : std::uint8_t { nkNode, nkFormularz, nkZalacznik, nkZestawFormularzy };

// The eight dependency lists of a node, in declaration order.
enum TLinkKind : std::uint8_t {
  lkParamForCalcProviders,   // nodes this node read during its calculation
  lkParamForCheckProviders,  // nodes this node read during its check
  lkValueProviders,          // nodes that wrote this node during their calculation
  lkCheckProviders,          // nodes that added errors to this node during their check
  lkParamForCalcClients,     // nodes that read this node during their calculation
  lkParamForCheckClients,    // nodes that read this node during their check
  lkValueClients,            // nodes this node wrote during its calculation
  lkCheckClients,            // nodes this node added errors to during its check
  kLinkKindCount
};

using TNotifyChangeEvent =
    TNodeEvent<void(TFormNode* Sender, bool pSetEmpty, const Variant& pSetValue)>;

// Values recorded while a saved return is loaded, re-applied after the set
// has been recalculated.
struct TLoadedValues {
  bool FLoadedImputAssigned = false;
  std::string FLoadedImputValue;
  bool FLoadedVarAssigned = false;
  bool FLoadedEmptyAssigned = false;
  bool FLoadedEmpty = false;
  // The emptiness loaded is how the file writes an unticked box as well.
  bool FLoadedEmptyMayBeUnticked = false;
  bool FLoadedTextVarAssigned = false;
  std::string FLoadedTextValue;
  // Whose the loaded value is, by the file or by the loader's write.
  bool FLoadedOriginAssigned = false;
  std::uint8_t FLoadedOrigin = 0;
  // Whose the value became by the writes made while loading ended, which
  // could not record it then: given to the value once loading has ended.
  bool FWorkedOutOriginAssigned = false;
  std::uint8_t FWorkedOutOrigin = 0;
};

// The children of a node as its parent holds them, read through observing
// pointers: callers walk, index and search them but cannot take or free one.
class TChildNodes {
  using TStore = std::vector<TOwned<TFormNode>>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = TFormNode*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TFormNode*;

    const_iterator() = default;
    explicit const_iterator(TStore::const_iterator at) : at_(at) {}
    TFormNode* operator*() const { return at_->get(); }
    TFormNode* operator[](difference_type n) const { return at_[n].get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(at_++); }
    const_iterator& operator--() {
      --at_;
      return *this;
    }
    const_iterator operator--(int) { return const_iterator(at_--); }
    const_iterator& operator+=(difference_type n) {
      at_ += n;
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      at_ -= n;
      return *this;
    }
    friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
    friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
    friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return a.at_ - b.at_;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;
    friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

   private:
    TStore::const_iterator at_;
  };
  using iterator = const_iterator;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;
  using value_type = TFormNode*;
  using size_type = std::size_t;

  explicit TChildNodes(const TStore& store) : store_(&store) {}
  const_iterator begin() const { return const_iterator(store_->begin()); }
  const_iterator end() const { return const_iterator(store_->end()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  std::size_t size() const { return store_->size(); }
  bool empty() const { return store_->empty(); }
  TFormNode* operator[](std::size_t i) const { return (*store_)[i].get(); }
  TFormNode* front() const { return store_->front().get(); }
  TFormNode* back() const { return store_->back().get(); }

 private:
  const TStore* store_;
};

class TFormNode : public TMainInterfacedObject {
 public:
  TFormNode(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true);

  // ---- Class reference ----
  static const TNodeClass& StaticClass();
  virtual const TNodeClass& ClassType() const { return StaticClass(); }
  std::string_view ClassName() const { return ClassType().name; }
  bool InheritsFrom(const TNodeClass& AClass) const { return ClassType().InheritsFrom(AClass); }
  template <typename T>
  bool Is() const {
    return InheritsFrom(T::StaticClass());
  }
  virtual TNodeKind NodeKind() const { return TNodeKind::nkNode; }
  bool IsForm() const {
    const TNodeKind k = NodeKind();
    return k == TNodeKind::nkFormularz || k == TNodeKind::nkZalacznik;
  }

  // ---- Identity ----
  int ID() const { return FID; }
  std::string Caption() { return GetCaption(); }
  void SetCaption(std::string_view Value) { FCaption = TNodeCaption(Value); }
  TFormNode* Parent() const { return FParent; }
  TFormNode* Obj() { return this; }
  TFormNode* Root();
  TGlobalSettings& GlobalSettings() const { return *FGlobalSettings; }
  // Made when first asked (in the years whose nodes carry one): a load
  // builds thousands of nodes and asks none of them.
  const vaxo::GUID& ObjGuid() const;
  const std::string& ImputValue() const { return FRare ? FRare->ImputValue : kNoText; }

  // ---- Children ----
  int ChildCount() const { return static_cast<int>(FChilds.size()); }
  // nullptr when there is no such child.
  TFormNode* GetChilds(int Index) const;
  TChildNodes Childs() const { return TChildNodes(FChilds); }
  void FreeChilds();
  // Frees one child with its branch; false when ANode is not a child of this
  // node.
  bool FreeChild(TFormNode* ANode);

  // ---- States ----
  TFormulDataStates States() const { return FStates; }
  // These four run the read hook first (the node is calculated when due).
  bool Enabled();
  bool Empty();
  bool Required();
  bool Null();
  bool DeepEmpty() { return GetDeepEmpty(); }
  bool DeepNull();
  void SetDeepNull(bool Value);
  bool Initializing() { return GetInitializing(); }
  bool STypeFormul() { return GetSTypeFormul(); }
  bool CalcLock() const { return (FStates & (s_CalcLock | s_CalcLockByUser)) != 0; }
  bool CalcLockByUser() const { return (FStates & s_CalcLockByUser) != 0; }
  bool Calculating() const { return (FStates & s_Calculating) != 0; }
  bool Checking() const { return (FStates & s_Checking) != 0; }
  bool ToCalculate() const { return (FStates & s_ToCalculate) != 0; }
  bool ToCheckErrors() const { return (FStates & s_ToCheckErrors) != 0; }
  bool Calculated() const { return (FStates & (s_ToCalculate | s_Calculating)) == 0; }
  bool Checked() const { return (FStates & (s_ToCheckErrors | s_Checking)) == 0; }
  bool GetIsEmptyWithoutCalculation() const { return (FStates & s_IsEmpty) != 0; }
  // Enabled as a save writes the node: a node of a form switched off as a
  // whole counts as enabled there, so that what it holds is saved.
  bool SavedAsEnabled() const;
  bool ShortLock() const { return FShortLock; }
  // A refused calculated value is pending (reported by the next check).
  bool ToRecalculate() const { return FAddErrorValueNotEqual; }
  bool DeepShortLock() const;
  bool DeepUserLock() const;
  void SetRequired(bool Value);

  bool Synchronization() const { return FSynchronization; }
  bool Synchronized() const { return FSynchronized; }
  void SetSynchronized(bool Value) { FSynchronized = Value; }
  bool SysObject() const { return FSysObject; }
  void SetSysObject(bool Value) { FSysObject = Value; }
  bool HasRegisterChanges() const { return FHasRegisterChanges; }

  // Pending error conditions that the check turns into errors.
  bool AddErrorValueNotEqual() const { return FAddErrorValueNotEqual; }
  bool AddErrorBadFormat() const { return FAddErrorBadFormat; }
  bool AddErrorOutOfRange() const { return FAddErrorOutOfRange; }
  bool AddErrorSumatorBadFormat() const { return FAddErrorSumatorBadFormat; }
  bool AddErrorSumatorItemOutOfRange() const { return FAddErrorSumatorItemOutOfRange; }
  bool AddErrorSumatorSumOutOfRange() const { return FAddErrorSumatorSumOutOfRange; }
  void SetAddErrorValueNotEqual(bool Value) { FAddErrorValueNotEqual = Value; }
  // The short lock went while the user's typed value still differed from
  // the worked-out one: the next calculated write that replaces it is the
  // user's loss, and is reported.
  bool TypedOverReleased() const { return FTypedOverReleased; }
  void SetTypedOverReleased(bool Value) { FTypedOverReleased = Value; }
  void SetAddErrorBadFormat(bool Value) { FAddErrorBadFormat = Value; }
  void SetAddErrorOutOfRange(bool Value) { FAddErrorOutOfRange = Value; }
  void SetAddErrorSumatorBadFormat(bool Value) { FAddErrorSumatorBadFormat = Value; }
  void SetAddErrorSumatorItemOutOfRange(bool Value) { FAddErrorSumatorItemOutOfRange = Value; }
  void SetAddErrorSumatorSumOutOfRange(bool Value) { FAddErrorSumatorSumOutOfRange = Value; }

  // Last refusal of an operation (form lists report why they added nothing).
  int LastError() const { return FRare ? FRare->LastError : 0; }
  const std::string& LastErrorMessage() const { return FRare ? FRare->LastErrorMessage : kNoText; }
  void SetLastError(int AError, std::string AMessage) {
    if (AError == 0 && AMessage.empty() && !FRare) return;
    TRareTexts& rare = RareTexts();
    rare.LastError = AError;
    rare.LastErrorMessage = std::move(AMessage);
  }

  TNotifyChangeEvent OnChange;

  // ---- Virtual operations, in the order of their slots ----
  virtual void SetImputValue(const std::string& Value);
  virtual void SetToCalculate(bool Value);
  virtual void ParamForCheckClientAdd(TFormNode* pObject);
  virtual void InvalidateDependents();
  virtual void InvalidateCheckDependents();
  virtual std::string GetAsText();
  virtual void SetAsText(const std::string& Value);
  virtual void SetCalcLock(bool Value);
  virtual void SetCalcLockByUser(bool Value);
  virtual void SetShortLock(bool Value);
  virtual void SetEnabled(bool Value);
  virtual bool GetSTypeFormul() { return false; }
  virtual void Calculate(bool force);
  virtual void CalculateStep();
  virtual void DoCalculate() {}
  virtual void AfterCalculate() {}
  // The error for a required node left empty; nullptr for the standard one.
  virtual TOwned<TError> DataRequiredError() { return nullptr; }
  // The error explaining a refused calculated value; nullptr adds nothing.
  virtual TOwned<TError> ValueNotEqualMessage();
  virtual void DoCheckErrors();
  virtual std::string GetCaption() { return FCaption.Text(); }
  virtual bool GetEmpty();
  virtual void SetEmpty(bool Value);
  virtual void ResetToNullValue() {}
  virtual bool GetDeepEmpty();
  virtual void SetDeepEmpty(bool Value);
  virtual bool GetNull() { return true; }
  virtual void SetNull(bool) {}
  virtual bool GetInitializing();
  virtual void SetInitializing(bool Value);
  virtual void AddChildNode(TFormNode* ANode);
  // Creates the node's children; forms and sections override it.
  virtual void InitializeChilds() {}
  virtual TFormNode* GetNextModifedObject();
  virtual void SetSynchronization(bool Value);
  virtual bool Wypelniono() { return !Empty(); }
  virtual bool Niewypelniono() { return Empty(); }
  // The user entered nothing in the branch.
  virtual bool BrakDanychUzytkownika();
  virtual bool ShouldRegisterAsValueProvider() { return true; }
  virtual void NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation);
  // Stores Err (nothing for nullptr); dropped while the tree calculates.
  virtual void AddErr(TOwned<TError> Err);
  virtual void AppUpdatedObject(TFormNode* pObject);
  virtual void UnregisterModifiedObject(TFormNode* pObject);
  // Synchronisation partners must agree on this text to exchange values.
  virtual std::string GetContextData() { return {}; }
  // The synchronisation key: a GUID text per kind of field (and person).
  virtual std::string SynchroTypes() { return {}; }
  virtual void PerformSynchro(TFormNode*) {}
  virtual void Propagate(TPoleFormularza* pSource, TKogoDane pKogo,
                         const std::vector<TFormNode*>* pExcept);
  // Saved trees (the element of a node is "node" + ID).
  virtual pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode);
  virtual void SaveValue(pugi::xml_node pNode);
  // An empty node whose emptiness is saved all the same (SaveValue runs for
  // it): a field the user emptied, which a loaded return must not fill.
  virtual bool SavesEmptyState() { return false; }
  // Of a form switched off as a whole, what the node holds is saved when
  // it is the user's: what the calculation gave is worked out again when
  // the form is switched on.
  virtual bool SavesHeldValue() { return true; }
  virtual void SaveChilds(pugi::xml_document* pDocument, pugi::xml_node pNode,
                          bool pSaveAttachments);
  virtual void LoadFromNode(pugi::xml_node pNode, int pOfset);
  virtual void LoadChilds(pugi::xml_node pNode, int pOfset);
  virtual void SetLoadedValue();
  // The node is as empty as the file left it, so the emptiness loaded is
  // not applied again when loading ends.
  virtual bool HoldsLoadedEmptiness() { return Empty(); }

  // ---- Errors ----
  template <typename E, typename... Args>
  void AddErr(Args&&... args) {
    AddErr(TOwned<TError>(NewObject<E>(std::forward<Args>(args)...)));
  }
  // Formatted with the arguments; nothing when pUserMessage.Def is empty.
  void AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage, TFormatArgs Args);
  void AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage,
              std::initializer_list<TFormatArg> Args) {
    AddErr(AWeight, pUserMessage, TFormatArgs(Args.begin(), Args.size()));
  }
  // Stored as it is.
  void AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage);
  int ErrorCount() const;
  // The error list, created on first use.
  TErrors* Errors();

  // ---- Navigation (ancestors only, never the node itself) ----
  TFormNode* GetContextClass(const TNodeClass& pClass) const;
  template <typename T>
  T* GetContextClass() const {
    return static_cast<T*>(GetContextClass(T::StaticClass()));
  }
  TFormNode* GetContextForm() const;
  // Throws vaxo::Exception outside any main form.
  TFormNode* GetContextMainForm() const;
  // The nearest ancestor of the given kind.
  TFormNode* GetContextKind(TNodeKind AKind) const;
  // The nearest ancestor answering interface I, with a reference for the caller.
  template <typename I>
  vaxo::IPtr<I> GetContextInterface() const {
    for (TFormNode* n = FParent; n != nullptr; n = n->FParent) {
      void* out = nullptr;
      if (n->QueryInterface(I::IID, &out) == vaxo::S_OK)
        return vaxo::IPtr<I>::Adopt(static_cast<I*>(out));
    }
    return {};
  }
  TFormNode* GetContextInterfaceNode(const vaxo::GUID& pGUID) const;
  bool IsInContextOf(const TFormNode* pObject) const;
  bool IsMyChild(const TFormNode* pFormNode, bool FindInChilds) const;
  bool ZawieraObiekt(const TFormNode* pObject) const;
  std::string ClassPath() const;
  std::string GetDescription(const TNodeClass* pClass, int pId);
  // Asks the enclosing set of forms; false outside one.
  virtual bool KomunikatyDanychIdentyfikacyjnychAktywne();

  // ---- Branch walks ----
  void InvalidateBranch();
  void MarkBranchToCalculate();
  void CalculateBranch();

  // ---- Calculation pass (calculation_pass.cpp) ----
  void SetToCheckErrors(bool Value);
  // The read hook: every reader of the node's value or state calls it first.
  void NotifyRead();
  // The read hook of a reader of the node's value (its emptiness included):
  // a value the last calculation could not hold in the amount range is no
  // value to work with, so a calculating reader stops with
  // TAmountOutOfRange as if its own arithmetic had left the range.
  void NotifyValueRead();
  // The write hook: every writer calls it after storing.
  void NotifyWrite(bool changed, TWriteKind kind);
  TFormNode* GetChangesRegisteringObject(TFormNode* pSender);
  // Registers the node as changed with its change-registering ancestor and
  // with the tree.
  void RegisterAsChanged();
  // This node's own set of changed nodes (forms and the set of forms keep one).
  const TCalcLinks* UpdatedObjectSet() const { return FUpdatedObjectSet.get(); }

  // ---- Links ----
  const TCalcLinks& Links(TLinkKind AKind) const;
  const TCalcLinks& ParamForCalcProviders() const { return Links(lkParamForCalcProviders); }
  const TCalcLinks& ParamForCheckProviders() const { return Links(lkParamForCheckProviders); }
  const TCalcLinks& ValueProviders() const { return Links(lkValueProviders); }
  const TCalcLinks& CheckProviders() const { return Links(lkCheckProviders); }
  const TCalcLinks& ParamForCalcClients() const { return Links(lkParamForCalcClients); }
  const TCalcLinks& ParamForCheckClients() const { return Links(lkParamForCheckClients); }
  const TCalcLinks& ValueClients() const { return Links(lkValueClients); }
  const TCalcLinks& CheckClients() const { return Links(lkCheckClients); }
  // One entry each (the other side is the caller's business) ...
  void ParamForCalcClientAdd(TFormNode* pObject);
  void ParamForCalcProviderAdd(TFormNode* pObject);
  void ParamForCheckProviderAdd(TFormNode* pObject);
  void ValueClientAdd(TFormNode* pObject);
  void CheckClientAdd(TFormNode* pObject);
  void ParamForCalcClientRemove(TFormNode* pObject);
  void ParamForCalcProviderRemove(TFormNode* pObject);
  void ParamForCheckClientRemove(TFormNode* pObject);
  void ParamForCheckProviderRemove(TFormNode* pObject);
  void ValueProviderRemove(TFormNode* pObject);
  void ValueClientRemove(TFormNode* pObject);
  void CheckProviderRemove(TFormNode* pObject);
  void CheckClientRemove(TFormNode* pObject);
  // ... except these two, which link both sides: pObject writes this node,
  // or adds errors to it.
  void ValueProviderAdd(TFormNode* pObject);
  void CheckProviderAdd(TFormNode* pObject);
  // Removes pObject from all eight lists of this node.
  void ReleaseAllReferencesTo(TFormNode* pObject);

  // ---- Set-wide switches, kept in the tree's settings ----
  bool CheckAllErrors() const;
  bool CalcEnabled() const;
  bool AutoClearShortLock() const;
  // Diagnostic logs: nodes that change a node they read before, and nodes
  // that change a node they added messages to before. The circular-reference
  // and multiple-write logs are kept for callers that show them; nothing
  // records into them.
  TTextLog& CircularReferenceLog() const;
  TTextLog& WriteAfterReadLog() const;
  TTextLog& WriteAfterCheckLog() const;
  TTextLog& MultipleWriteLog() const;
  void ClearLogs();

  // ---- Loaded values and saved trees (form_node_persistence.cpp) ----
  void SaveToNode(pugi::xml_document* pDocument, pugi::xml_node pNode, bool pSaveAttachments);
  // What SaveToNode writes into the node's own element (its children
  // apart), read without the read hook: the state of a node of a tree that
  // is not being calculated can be compared with it without disturbing it.
  void SaveOwnState(pugi::xml_node pElement);
  void ClearLoadedValue();
  void ClearLoadedValueBranch();
  void SetLoadedValueBranch();
  const TLoadedValues* LoadedValues() const { return FLoaded.get(); }

 protected:
  // A root that brings its own settings object (the set of forms does).
  TFormNode(std::unique_ptr<TGlobalSettings> ASettings, const std::string& ACaption,
            bool AEnabled = true);
  ~TFormNode() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  void SetHasRegisterChanges(bool Value) { FHasRegisterChanges = Value; }
  TLoadedValues& LoadedValuesForWrite();
  bool InSetToCalculateCall() const { return FInSetToCalculateCall; }
  void SetInSetToCalculateCall(bool Value) { FInSetToCalculateCall = Value; }
  void StoreImputValue(std::string Value) {
    if (!Value.empty() || FRare) RareTexts().ImputValue = std::move(Value);
  }
  void SetStateBits(TFormulDataStates bits, bool on) {
    FStates = on ? static_cast<TFormulDataStates>(FStates | bits)
                 : static_cast<TFormulDataStates>(FStates & ~bits);
  }

  // Shared parts of the writers' protocol.
  // The check phase is running: some node is calculating and the tree's
  // calculation flag is off. Writes are ignored then. A calculation asking
  // this is run again when it is checked; the engine's own write gates ask
  // WritesIgnored(), which notes nothing.
  bool InCheckPhase() const;
  bool WritesIgnored() const;
  // Some node is on the calculating stack.
  bool AnyCalculating() const;
  // SetEmpty returns at once for a locked node while the assistant is
  // active and no node is calculating (not in the 2017 build).
  bool AssistantGuardFails() const;
  // A user edit (no node calculating) makes the node the synchronisation
  // marker and gives it the short lock, unless another edit holds the marker
  // (or, when asked, the node is inside its SetToCalculate call).
  void TakeUserEditMarker(bool outsideSetToCalculateOnly);
  // A calculated write that would change the value is refused: the node
  // holds the user's value (short lock, locks) or calculation is off.
  virtual bool RefusesCalculatedWrite();
  // Whether a write is stored: a change by the user always is; a change by
  // the calculation unless `refused()` (then the check reports the value as
  // differing from the computed one); a calculated write that changes nothing
  // withdraws such a report.
  template <typename Refused>
  bool AcceptsWrite(bool change, bool calculating, Refused&& refused) {
    if (!calculating) return change;
    if (!change) {
      SetAddErrorValueNotEqual(false);
      return false;
    }
    if (refused()) {
      SetAddErrorValueNotEqual(true);
      return false;
    }
    return true;
  }

  // A child freed on its own (not with its parent's children) leaves its
  // parent: the parent lets go of it without freeing it (it is being freed
  // already), and a parent that lists some of its children elsewhere as well
  // (form lists, option groups) drops it there too, so that no list is left
  // holding a freed node.
  virtual void RemoveChildNode(TFormNode* ANode);
  // Writes keep the typed text (date fields while they parse it).
  virtual bool KeepsImputValue() const { return false; }
  void ClearTypedText();
  // Called on every write outside the check phase, once the value is stored
  // (or refused) and before the change is announced.
  virtual void FireOnSetValue() {}
  void FreeErrors();

 private:
  friend class TGlobalSettings;
  friend class TCheckRecords;
  // Texts few nodes ever hold, kept aside so that the others do not carry
  // them: what the user typed, and a form list's last refusal.
  struct TRareTexts {
    std::string ImputValue;
    int LastError = 0;
    std::string LastErrorMessage;
  };
  // What an absent text reads as.
  static inline const std::string kNoText;
  TRareTexts& RareTexts() {
    if (!FRare) FRare = std::make_unique<TRareTexts>();
    return *FRare;
  }
  bool Has(TLinkKind AKind, const TFormNode* pObject) const;
  // Has(), for this node's own reading list, tried first after the last
  // node found there (FReadCursor), which it then moves on.
  bool ListsRead(TLinkKind AKind, const TFormNode* pObject) {
    if ((FLinkMask & (1u << AKind)) == 0) return false;
    const std::ptrdiff_t at = FLinks[AKind].Position(pObject, FReadCursor);
    if (at < 0) return false;
    FReadCursor = static_cast<std::uint32_t>(at + 1);
    return true;
  }
  void AddLink(TLinkKind AKind, TFormNode* pObject);
  // AddLink for a node ListsRead has just not found in this node's list.
  void AddReadLink(TLinkKind AKind, TFormNode* pObject);
  void RemoveLink(TLinkKind AKind, const TFormNode* pObject);
  // Calls f(node) for the nodes of one list, as they were at the start.
  template <typename F>
  void ForEachLink(TLinkKind AKind, F&& f) {
    if ((FLinkMask & (1u << AKind)) != 0) FLinks[AKind].ForEach(std::forward<F>(f));
  }
  void AttachToParent(TFormNode* AParent);
  void LogWriteAfterRead(TFormNode* T);
  void LinkWriterForWrite(TFormNode* T);
  // Gives this node back the messages the checker's last run in this check
  // pass put on it; false when that run must be made again instead.
  bool TakeBackCheckMessages(TFormNode* pChecker);
  void SetRequiredBranch(bool Value);

  // The small members first, the flags as bits: every node of a return
  // carries them.
  // Bit k set: the link list of kind k is not empty.
  std::uint8_t FLinkMask = 0;
  TFormulDataStates FStates = 0;
  bool FInSetToCalculateCall : 1 = false;
  bool FSynchronization : 1 = false;
  bool FShortLock : 1 = false;
  bool FAddErrorValueNotEqual : 1 = false;
  bool FTypedOverReleased : 1 = false;
  bool FAddErrorBadFormat : 1 = false;
  bool FAddErrorOutOfRange : 1 = false;
  bool FAddErrorSumatorBadFormat : 1 = false;
  bool FAddErrorSumatorItemOutOfRange : 1 = false;
  bool FAddErrorSumatorSumOutOfRange : 1 = false;
  bool FHasRegisterChanges : 1 = false;
  bool FSynchronized : 1 = false;
  bool FSysObject : 1 = false;
  // Set while the node's value is empty because its calculation left the
  // amount range (NotifyValueRead).
  bool FOutOfRange : 1 = false;
  // The check runs the calculation again, its writes ignored, to collect the
  // messages it adds: set until a calculation has run that added none, asked
  // for no phase and stayed within the amounts' range. A calculation that
  // did none of these would add nothing in the check either.
  bool FCheckRunsCalculation : 1 = true;
  // Listed (and owned) by FParent; cleared once the parent lets go.
  bool FHeldByParent : 1 = false;
  int FID = 0;
  // How many times the node is on the calculating stack.
  std::uint32_t FStackDepth = 0;
  // The check pass whose check of this node ran to the end (TCheckRecords).
  std::uint32_t FCheckPass = 0;
  // Where in its reading list this node's next read is likely listed: after
  // the one it found there last (a hint only; any position is safe).
  std::uint32_t FReadCursor = 0;
  // Shared with every node that bears the same text.
  TNodeCaption FCaption;
  TOwned<TErrors> FErrors;  // made with the first error
  // One word each while empty or holding one node, as most of them do.
  TCalcLinks FLinks[kLinkKindCount];
  mutable vaxo::GUID FObjGuid;
  std::vector<TOwned<TFormNode>> FChilds;
  std::unique_ptr<TLoadedValues> FLoaded;
  std::unique_ptr<TRareTexts> FRare;  // made with the first of its texts
  TFormNode* FParent = nullptr;
  TGlobalSettings* FGlobalSettings = nullptr;
  std::unique_ptr<TGlobalSettings> FOwnSettings;  // the root's
  std::unique_ptr<TCalcLinks> FUpdatedObjectSet;
};

template <typename T, typename... Args>
T* MakeNode(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  node_class_detail::FinishNode(node);
  return node;
}

}  // namespace calc
