#pragma once
// TGlobalSettings: the per-tree settings and calculation state, made by the
// root node and shared by every node of the tree.
//
// How a tree is calculated:
// - Reading a node's value or state during another node's calculation links
//   the two (reader and provider); reading a node that is due calculates it
//   first. Writing links the writer to the node written.
// - A changed node marks everything that read it, wrote it or was written by
//   it as due, and registers itself in the tree's set of changed nodes.
// - PerformCalculations passes over that set until nothing is due, then, in
//   the check phase, rebuilds the error lists of the changed nodes.
// - A value the user typed keeps a short lock until the user edits another
//   field; a calculated write to it is refused and reported by the check.
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "calc/engine/tree/calc_links.h"
#include "calc/engine/tree/check_records.h"

namespace calc {

class TFormNode;
class TFormSetQueries;
class TZapytaniaZestawu;

// A diagnostic text log, newest entry first.
class TTextLog {
 public:
  void InsertTop(std::string entry) { lines_.push_front(std::move(entry)); }
  void Clear() { lines_.clear(); }
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int i) const { return lines_[static_cast<std::size_t>(i)]; }
  // The entries joined by CR LF.
  std::string Text() const;

 private:
  std::deque<std::string> lines_;
};

class TGlobalSettings {
 public:
  explicit TGlobalSettings(TFormNode* AParent);
  virtual ~TGlobalSettings();
  TGlobalSettings(const TGlobalSettings&) = delete;
  TGlobalSettings& operator=(const TGlobalSettings&) = delete;

  // ---- Virtual operations, in slot order ----
  // A tax limit; the base answers the largest extended value ("no limit").
  virtual long double LimitPodatkowy(int pLimit, int pRok);
  virtual std::string LimitPodatkowyAsText(int pLimit, int pRok);
  virtual void AddUpdatedObject(TFormNode* pObject);
  virtual void RemoveUpdatedObject(TFormNode* pObject);
  // The set-wide pass: calculation until nothing is due, then the check.
  virtual void PerformCalculations();

  TFormNode* Parent() const { return FParent; }
  void SetParent(TFormNode* AParent) { FParent = AParent; }
  int GenerateId() { return ++FObjID; }
  int LastId() const { return FObjID; }
  // The live node of this tree that has the identifier; nullptr for any
  // other number. Identifiers are handed out in order and never reused, so
  // the table is indexed by them.
  TFormNode* NodeById(int pId) const {
    return pId > 0 && static_cast<std::size_t>(pId) < FNodesById.size()
               ? FNodesById[static_cast<std::size_t>(pId)]
               : nullptr;
  }

  // ---- Calculating stack ----
  void RegisterCalculating(TFormNode* pObject);
  void UnregisterCalculating();
  // The node is somewhere on the stack.
  bool Calculating(const TFormNode* pObject) const;
  TFormNode* TopCalculating() const {
    return FCalculationStack.empty() ? nullptr : FCalculationStack.back();
  }
  bool AnyCalculating() const { return !FCalculationStack.empty(); }
  std::size_t CalculationDepth() const { return FCalculationStack.size(); }

  // What the checks of the running check pass added to other nodes.
  TCheckRecords& CheckRecords() { return FCheckRecords; }

  // ---- Set of changed nodes ----
  const TCalcLinks& UpdatedObjectSet() const { return FUpdatedObjectSet; }

  // ---- Change journal ----
  // While it is kept, every node registered as changed is noted once, so
  // that a copy of the tree can be brought up to date from what changed
  // rather than made again.
  bool ChangeJournalKept() const { return FChangeJournalKept; }
  // Switching it off forgets what was noted.
  void KeepChangeJournal(bool Value);
  // The identifiers noted since the journal was last taken. The next journal
  // starts with the nodes on the calculation stack: they may still change
  // when they end, and a node that writes itself while it runs registers
  // nothing.
  std::vector<int> TakeChangeJournal();
  // Changes whenever a node of the tree is made or freed.
  std::uint64_t StructureStamp() const { return FStructureStamp; }

  // ---- Diagnostic logs ----
  TTextLog& CircularReferenceLog() { return FCircularReferenceLog; }
  TTextLog& WriteAfterReadLog() { return FWriteAfterReadLog; }
  TTextLog& WriteAfterCheckLog() { return FWriteAfterCheckLog; }
  TTextLog& MultipleWriteLog() { return FMultipleWriteLog; }
  void ClearLogs();

  // ---- Short locks ----
  int ShortLockFieldCount() const { return static_cast<int>(FObiektyZKrotkimiBlokadami.Count()); }
  bool HasShortLockField(const TFormNode* pValue) const {
    return FObiektyZKrotkimiBlokadami.Contains(pValue);
  }
  void RemoveShortLockField(TFormNode* pValue) { FObiektyZKrotkimiBlokadami.Remove(pValue); }
  // The first node of the short-lock list.
  TFormNode* ShortLockField();

  // Typed amounts the calculation replaced since the user's last edit, with
  // the amount it wrote: each position says so until the next edit.
  struct TReplacedTyped {
    TFormNode* node = nullptr;
    std::int64_t typed = 0;
    std::int64_t computed = 0;
  };
  void NoteReplacedTyped(TFormNode* pNode, std::int64_t typed, std::int64_t computed);
  const TReplacedTyped* ReplacedTyped(const TFormNode* pNode) const;
  // Adds the node to the list; with AutoClearShortLock every other node is
  // released (and recalculated). nullptr releases every node.
  void SetShortLockField(TFormNode* pValue);
  // Once loaded values are put back over the worked-out ones, each short
  // lock that putting one back took is released and the node worked out
  // again; the lock stays, as after the user's edit, only where the loaded
  // value is still not the worked-out one (a value typed over a worked-out
  // one), and what is worked out from such a value is worked out from it.
  void KeepOnlyTypedOverLoadedValues();

  // ---- Synchronisation ----
  void RegisterSynchro(TFormNode* pObject);
  void UngegisterSynchro(TFormNode* pObject);
  // Appends every registered node whose key contains pSychType, in the
  // order of registration.
  void GetSychroObjects(const std::string& pSychType, std::vector<TFormNode*>& vObjects);
  // Calls f(node) for the same nodes, in the same order, without a copy.
  template <typename F>
  void ForEachSychroObject(const std::string& pSychType, F&& f) {
    if (TCalcLinks* nodes = nullptr; SychroNodesOfKey(pSychType, nodes)) {
      if (nodes != nullptr) nodes->ForEach(f);
      return;
    }
    FSychroRegistry.ForEach([&](auto* node) {
      if (node->SynchroTypes().find(pSychType) != std::string::npos) f(node);
    });
  }
  // False when the nodes whose key contains pKey cannot be told by branch
  // (only a walk over all registered nodes finds them). Otherwise vNodes is
  // the list, in the order of registration, of the nodes registered under
  // exactly pKey that are pBranch or lie below it; nullptr when there are
  // none. A field looks for its nearest partner branch by branch upwards,
  // so that it touches the partners of its own form before those of the
  // whole set.
  bool SychroNodesInBranch(const std::string& pKey, const TFormNode* pBranch, TCalcLinks*& vNodes);
  // Brings the partners of a node the user changed to its value. While a
  // node's partners take its value, a write that comes back to that node
  // (a partner's own rule writing it again) starts no second round, and no
  // partner writes back into a node whose value is being passed on: two
  // synchronised fields never re-enter each other.
  void PerformChange(TFormNode* pObject);
  // pObject's value is being passed on to its partners.
  bool Synchronizing(const TFormNode* pObject) const;
  // While a text of many lines is written into the tree, PerformChange only
  // notes its node: every partner of a group would otherwise take the value
  // of each line written to any node of the group, and a text of N forms
  // whose fields are partners across the forms would cost N times N. When
  // the outermost scope ends, each group (one key, one person's data) takes
  // the value of the node of the group written last, which is what the
  // partners hold after passing on every line in turn.
  class TDeferredSynchroScope {
   public:
    explicit TDeferredSynchroScope(TGlobalSettings& ASettings);
    // Passes on what was noted, also when an exception ends the writing: the
    // lines before it were written.
    ~TDeferredSynchroScope();
    TDeferredSynchroScope(const TDeferredSynchroScope&) = delete;
    TDeferredSynchroScope& operator=(const TDeferredSynchroScope&) = delete;
    // Ends the scope on the normal path, where a partner's failure to take a
    // value reaches the caller.
    void Finish();

   private:
    TGlobalSettings& FSettings;
    bool FFinished = false;
  };
  bool SynchronizationEnabled() const { return FSynchronizationEnabled; }
  // Switching it on releases all short locks.
  void SetSynchronizationEnabled(bool Value);
  // The node of the user edit in progress.
  TFormNode* SynchroShortLockField() const { return FSynchroShortLockField; }
  void SetSynchroShortLockField(TFormNode* Value) { FSynchroShortLockField = Value; }
  bool Synchronized() const { return FSynchronized; }
  void SetSynchronized(bool Value) { FSynchronized = Value; }

  // ---- Switches ----
  bool CheckAllErrors() const { return FCheckAllErrors; }
  // Marks the whole tree to be calculated.
  void SetCheckAllErrors(bool Value);
  bool CalcEnabled() const { return FCalcEnabled; }
  // A change invalidates the whole tree.
  void SetCalcEnabled(bool Value);
  bool AutoClearShortLock() const { return FAutoClearShortLock; }
  void SetAutoClearShortLock(bool Value) { FAutoClearShortLock = Value; }
  // True in the calculation phase and between passes, false in the check phase.
  // A calculation that asks may act otherwise in the check phase, so the node
  // asking has its calculation run again when it is checked.
  bool Calculation() const {
    NoteCheckRunsCalculation();
    return FCalculation;
  }
  // The same, for the engine's own gates, which ignore writes in the check
  // phase: skipping what they would ignore changes nothing.
  bool CalculationPhase() const { return FCalculation; }
  // Every calculation runs again in the check, also one that added nothing:
  // what a skipped run would have added then shows in a comparison.
  bool CheckRunsEveryCalculation() const { return FCheckRunsEveryCalculation; }
  void SetCheckRunsEveryCalculation(bool Value) { FCheckRunsEveryCalculation = Value; }
  // The running calculation did what its check must do again (a message
  // tried, a mark set outside the writers' protocol): the check runs it
  // again. Nothing outside the calculation phase or outside a calculation.
  void NoteCheckRunsCalculation() const;
  void SetCalculation(bool Value) { FCalculation = Value; }
  bool Loading() const { return FLoading; }
  void SetLoading(bool Value) { FLoading = Value; }
  bool LoadingData() const { return FLoadingData; }
  void SetLoadingData(bool Value) { FLoadingData = Value; }
  bool AsystentControl() const { return FAsystentControl; }
  void SetAsystentControl(bool Value) { FAsystentControl = Value; }
  bool AsystentAktywny() const { return FAsystentAktywny; }
  void SetAsystentAktywny(bool Value) { FAsystentAktywny = Value; }
  bool AsystentClearingForms() const { return FAsystentClearingForms; }
  void SetAsystentClearingForms(bool Value) { FAsystentClearingForms = Value; }
  bool LockUpdateLastMofifiedBy() const { return FLockUpdateLastMofifiedBy; }
  void SetLockUpdateLastMofifiedBy(bool Value) { FLockUpdateLastMofifiedBy = Value; }
  // While a saved tree is read: the reader's own writes of values and empty
  // states leave who last updated each field alone, since the file says who
  // did (and a box written later must not overwrite its group's origin).
  bool ReadingSavedTree() const { return FReadingSavedTree; }
  void SetReadingSavedTree(bool Value) { FReadingSavedTree = Value; }
  // While a form switched off as a whole is saved: what its nodes hold
  // (read as empty while it is off) is written, for the form that is
  // switched on again after opening shows what it showed before.
  bool SavingSwitchedOffForm() const { return FSavingSwitchedOffForm; }
  void SetSavingSwitchedOffForm(bool Value) { FSavingSwitchedOffForm = Value; }
  // While a saved file's text is read (not a conversion's copy, which
  // writes every field's attributes, an empty box's too).
  bool ReadingSavedFile() const { return FReadingSavedFile; }
  void SetReadingSavedFile(bool Value) { FReadingSavedFile = Value; }

  // ---- The set's query interfaces ----
  // The set of forms at the root of the tree notes each of its two query
  // interfaces while that part of it is whole (from its constructor's body
  // to its destructor's), so that the questions every position asks of its
  // set need no cross-cast of the set node; nullptr when none is noted.
  const TFormNode* FormSetQueriesNode() const { return FFormSetQueriesNode; }
  TFormSetQueries* FormSetQueries() const { return FFormSetQueries; }
  void SetFormSetQueries(const TFormNode* ANode, TFormSetQueries* AQueries) {
    FFormSetQueriesNode = ANode;
    FFormSetQueries = AQueries;
  }
  const TFormNode* ZapytaniaZestawuNode() const { return FZapytaniaZestawuNode; }
  TZapytaniaZestawu* ZapytaniaZestawu() const { return FZapytaniaZestawu; }
  void SetZapytaniaZestawu(const TFormNode* ANode, TZapytaniaZestawu* AQueries) {
    FZapytaniaZestawuNode = ANode;
    FZapytaniaZestawu = AQueries;
  }

  // Identifiers visited by the outermost GetAsText call in progress (each
  // node is written once per call); nullptr outside one.
  std::unordered_set<int>* AsTextVisited() const { return FAsTextVisited; }
  void SetAsTextVisited(std::unordered_set<int>* Value) { FAsTextVisited = Value; }

 private:
  friend class TFormNode;
  void ReleaseShortLock(TFormNode* pNode);
  // Kept by the node's constructor and destructor.
  void NodeMade(int pId, TFormNode* pNode);
  void NodeGone(int pId, const TFormNode* pNode);

  TFormNode* FParent;
  const TFormNode* FFormSetQueriesNode = nullptr;
  TFormSetQueries* FFormSetQueries = nullptr;
  const TFormNode* FZapytaniaZestawuNode = nullptr;
  TZapytaniaZestawu* FZapytaniaZestawu = nullptr;
  int FObjID = 0;
  std::vector<TFormNode*> FNodesById;
  bool FCheckAllErrors = false;
  std::vector<TFormNode*> FCalculationStack;
  bool FAutoClearShortLock = true;
  TTextLog FCircularReferenceLog;
  TTextLog FWriteAfterReadLog;
  TTextLog FWriteAfterCheckLog;
  TTextLog FMultipleWriteLog;
  // The registered nodes, and the same nodes by key, each list in the order
  // of registration. A key is read once, when its node registers: the key
  // belongs to the kind of field. Keys are GUID texts, so a key contains a
  // key of the same length only when the two are equal; the lists by key
  // answer a search when every registered key has the searched length, and
  // a walk over all nodes answers any other.
  // Each key's nodes are also listed by branch: under every node of a
  // registered node's path from itself to the root. A node never changes
  // its parent, so the path read when it registers holds until it goes.
  struct TSychroKeyNodes {
    TCalcLinks all;
    std::unordered_map<const TFormNode*, TCalcLinks> byBranch;
  };
  using TSychroEntry = std::unordered_map<std::string, TSychroKeyNodes>::value_type;
  struct TSychroMember {
    TSychroEntry* entry;
    std::vector<const TFormNode*> path;  // the node itself, then its ancestors
  };
  TCalcLinks FSychroRegistry;
  std::unordered_map<std::string, TSychroKeyNodes> FSychroByKey;
  std::unordered_map<const TFormNode*, TSychroMember> FSychroKeyOf;
  std::unordered_map<std::size_t, std::size_t> FSychroKeyLengths;  // length -> nodes
  // False when only a walk over all registered nodes can tell which keys
  // contain pKey; otherwise vNodes is the list of that key (nullptr: none).
  bool SychroNodesOfKey(const std::string& pKey, TCalcLinks*& vNodes);
  bool FSynchronized = true;
  bool FSynchronizationEnabled = true;
  TCalcLinks FUpdatedObjectSet;
  bool FChangeJournalKept = false;
  std::vector<int> FChangeJournal;
  std::vector<bool> FInChangeJournal;  // by identifier
  void NoteInChangeJournal(const TFormNode* pNode);
  std::uint64_t FStructureStamp = 0;
  TCheckRecords FCheckRecords;
  bool FCalculation = true;
  bool FCheckRunsEveryCalculation = false;
  bool FLoading = false;
  bool FLoadingData = false;
  bool FCalcEnabled = true;
  TCalcLinks FObiektyZKrotkimiBlokadami;
  std::unordered_map<const TFormNode*, TReplacedTyped> FReplacedTyped;
  bool FAsystentControl = false;
  bool FAsystentAktywny = false;
  bool FAsystentClearingForms = false;
  bool FLockUpdateLastMofifiedBy = false;
  bool FReadingSavedTree = false;
  bool FSavingSwitchedOffForm = false;
  bool FReadingSavedFile = false;
  TFormNode* FSynchroShortLockField = nullptr;
  // The nodes whose PerformChange runs, outermost first.
  std::vector<const TFormNode*> FSynchronizing;
  // Noted while a text is written: the node whose value goes to its partners
  // and the node that stood for the edit then, by identifier (a line may
  // free nodes); a later node of the same group replaces an earlier one.
  struct TDeferredChange {
    int node;
    int marker;
  };
  int FDeferredSynchroDepth = 0;
  std::vector<TDeferredChange> FDeferredChanges;
  std::unordered_map<std::string, std::size_t> FDeferredChangeOfGroup;
  void PassOnDeferredChanges();
  std::unordered_set<int>* FAsTextVisited = nullptr;
  bool FTreeFreeing = false;  // the root is being freed
};

}  // namespace calc
