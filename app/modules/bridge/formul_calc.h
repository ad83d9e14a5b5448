#pragma once
// The calculation context of one open form document: it joins the document
// to the calculation manager of its window and to its form module, runs the
// calculation over the form's fields in a fixed order, and offers the form
// modules typed access to the fields by symbol, the setters of results with
// the comparison that replaces writing in test-only mode, the lookup of the
// other forms of the set by alias, and the link table that keeps the same
// data equal across the forms of a set.
//
// Ownership: whoever creates a context owns it (the document window); the
// context observes its document and manager and must be destroyed, or given
// another document, before its document is freed.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/fields/form_types.h"
#include "app/modules/bridge/field_link_list.h"
#include "shared/string_list.h"

namespace app {

class TFormulData;
class TFormulField;
class TFormulCalcManager;
class TDataLink;
class TTempFormulList;

// The calculation order: keys (padded symbol and sub-symbol) with fields.
class TCalcQueue {
 public:
  TCalcQueue();
  int Count() const { return FList.Count(); }
  // An empty key is not added.
  void Add(TFormulField* Field, const QString& Symbol);
  TFormulField* GetField(int index) const { return FList.ObjectAs<TFormulField>(index); }
  void SetField(int index, TFormulField* Value) { FList.SetObjects(index, Value); }
  QString Key(int index) const { return QString::fromStdString(FList[index]); }
  // The key as the queue keeps it, and a field added under such a key as it
  // is (a blank key included).
  const std::string& KeyBytes(int index) const { return FList[index]; }
  void AddKeyBytes(TFormulField* Field, const std::string& Key) { FList.AddObject(Key, Field); }
  void Sort() { FList.Sort(); }
  void Clear() { FList.Clear(); }

 private:
  vaxo::TStringList FList;
};

// The context the document is attached to; nil when it has none.
class TCustomFormulCalc;
TCustomFormulCalc* FormulCalcOfData(const TFormulData* Data);

// Every document reachable from Data through its main, sub and linked
// documents, Data first, each once.
void CollectRelatedData(TFormulData* Data, TTempFormulList& List);

class TCustomFormulCalc {
 public:
  using TNotifyEvent = std::function<void(TCustomFormulCalc& Sender)>;

  TCustomFormulCalc();
  virtual ~TCustomFormulCalc();
  TCustomFormulCalc(const TCustomFormulCalc&) = delete;
  TCustomFormulCalc& operator=(const TCustomFormulCalc&) = delete;

  // --- document, manager, alias and switches ---
  TFormulData* FormulData() const { return FFormulData; }
  virtual void SetFormulData(TFormulData* Value);
  TFormulCalcManager* CalcManager() const { return FCalcManager; }
  void SetCalcManager(TFormulCalcManager* Value);
  QString AliasSymbol() const;
  void SetAliasSymbol(const QString& Value);
  // Calculate time: a field read during a pass is calculated first. Shared
  // by all contexts of a manager.
  bool CalculateTime();
  void SetCalculateTime(bool Value);
  // Test only: results are compared with the stored values, not written.
  // Lives in the manager; false without one.
  bool OnlyTestErrors() const;
  void SetOnlyTestErrors(bool Value);
  bool NoCalc() const;
  void SetNoCalc(bool Value);
  bool FormatMode() const { return FFormatMode; }
  bool NoErrorCompare() const { return FNoErrorCompare; }
  void SetNoErrorCompare(bool v) { FNoErrorCompare = v; }
  void SetNoErrorValue(bool v);
  bool NoCalcLinkedField() const { return FNoCalcLinkedField; }
  void SetNoCalcLinkedField(bool v) { FNoCalcLinkedField = v; }
  void SetOnAfterCalc(TNotifyEvent e) { FOnAfterCalc = std::move(e); }
  bool IsChanged() const { return FIsChanged; }
  const TCalcQueue& Queue() const { return CalcQueue; }

  // --- the calculation ---
  virtual void CalcField(TFormulField* Field, bool ResetIsCalculated);
  virtual void CalculateLoop(bool ClearAttribField);
  virtual void StartCalculate(bool ClearAttribField);
  // Sender is the edited field when a field edit starts the calculation,
  // else nil.
  virtual void CalcAll(TFormulField* Sender, bool AOnlyTestErrors, bool ACheckAllErrors,
                       bool ClearAttribField, bool AFormatMode);
  virtual void ClearCalc() {}
  // Bound to the calculation library; the library calculates such forms in
  // one run of the whole set.
  virtual bool IsLibraryBound() const { return false; }
  // Locks (true) or unlocks (false) the calculation in every form bound to
  // the library for an error pass over all of them, counted on the manager.
  virtual void HoldCalcLocks(bool /*Hold*/) {}
  // Begins (true) or ends (false) a run of error passes, one form after
  // another, whose forms leave the calculation locks of every form set for
  // the next instead of clearing and setting them again each time.
  virtual void DeferCalcUnlocks(bool /*Defer*/) {}
  // Asks the module to refresh the variables it keeps for the form.
  virtual void RefreshModuleVars() {}
  void BeginCalc();
  void EndCalc();

  // --- fields by symbol ---
  virtual TFormulField* GetField(const QString& Symbol, const QString& SubSymbol) const;
  Currency Curr(const QString& Symbol, const QString& SubSymbol = QString());
  long double Float(const QString& Symbol, const QString& SubSymbol = QString());
  int Number(const QString& Symbol, const QString& SubSymbol = QString());
  TDateTime FormulDate(const QString& Symbol, const QString& SubSymbol = QString());
  QString Text(const QString& Symbol, const QString& SubSymbol = QString(), bool formula = false);
  bool YesNo(const QString& Symbol, const QString& SubSymbol, const TBits& Bits);
  QString VisibleText(const QString& Symbol, const QString& SubSymbol = QString());
  QString FormulaText(const QString& Symbol, const QString& SubSymbol = QString()) const;
  QString Formula(const QString& Symbol, const QString& SubSymbol = QString()) const;
  QString ExtSymbol(const QString& Symbol, const QString& SubSymbol = QString()) const;

  void SetText(const QString& Symbol, const QString& SubSymbol, const QString& Value);
  // Value in złoty; stored as 1/10,000 units rounded.
  void SetCurr(const QString& Symbol, const QString& SubSymbol, long double Value);
  void SetFloat(const QString& Symbol, const QString& SubSymbol, long double Value);
  void SetNumber(const QString& Symbol, const QString& SubSymbol, int Value);
  void SetDate(const QString& Symbol, const QString& SubSymbol, TDateTime Value);
  void SetYesNo(const QString& Symbol, const QString& SubSymbol, const TBits& Bits);
  void SetVisibleText(const QString& Symbol, const QString& SubSymbol, const QString& Value);
  void SetExtSymbol(const QString& Value, const QString& Symbol, const QString& SubSymbol);
  void SetFormula(const QString& Value, const QString& Symbol, const QString& SubSymbol);

  // --- other forms of the set by alias ---
  Currency CurrExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol = {});
  long double FloatExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol = {});
  int NumberExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol = {});
  TDateTime FormulDateExt(const QString& Alias, const QString& Symbol,
                          const QString& SubSymbol = {});
  QString TextExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol = {});
  bool YesNoExt(const QString& Alias, const QString& Symbol, const TBits& Bits);
  void SetCurrExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol,
                  long double Value);
  void SetFloatExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol,
                   long double Value);
  void SetNumberExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol,
                    int Value);
  void SetDateExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol,
                  TDateTime Value);
  void SetTextExt(const QString& Alias, const QString& Symbol, const QString& SubSymbol,
                  const QString& Value);

  TCustomFormulCalc* GetCalcByAlias(const QString& Alias);
  TCustomFormulCalc* GetCalcByAliasMainData(const QString& Alias) const;
  TCustomFormulCalc* GetCalcByAliasSubData(const QString& Alias) const;
  virtual TCustomFormulCalc* GetCalcExt(const QString& Alias) { return GetCalcByAlias(Alias); }
  virtual QString SenderFieldSymbol() const;
  virtual QString SenderFieldSymbolExt(const QString& Alias);

  // --- results of the field under calculation ---
  void SetCurrResult(bool NoNull, Currency Value);
  void SetFloatResult(bool NoNull, long double Value);
  void SetNumberResult(bool NoNull, int Value);
  void SetDateResult(TDateTime Value);
  void SetYesNoResult(const TBits& Bits);
  void SetTextResult(const QString& Value);
  void SetFormulaResult(const QString& Value);
  Currency GetCurrentResult();
  // A message on a field's extra errors, only without a manager or in
  // test-only mode. `Sender` names who put it there, so that it can take
  // back its own messages alone.
  void SetErr(TFormulField* Field, const QString& ErrTx, TFormulError Err,
              const QString& Sender = QString());

  // --- links between the forms of a set ---
  TFieldLinkList& FieldLinkList() { return *FFieldLinkList; }
  void AddLink(const QString& FieldLongSymbol, const QString& LinkSymbol);
  void AddLinks(const QStringList& LongSymbols, const QString& Section);
  void ClearLinks() { FFieldLinkList->Clear(); }
  virtual void CreateLinks();
  virtual void GenerateQRDLinks();
  // Pushes a linked value to the other forms; every linked field for nil.
  virtual void SynchronizeLinkedField(TFormulField* AField);
  // Pulls a linked value from the other forms.
  virtual void CalcLinkedField(TFormulField* Field);
  virtual void SynchronizeData(const QString& Alias, const QString& Symbol,
                               const QString& SubSymbol);
  virtual void SynchronizeData(const QString& Symbol, const QString& SubSymbol);
  void LinkSymbolsDataSaveToStrings(QStringList& S, bool WithNull);
  virtual bool LinkSymbolsDataLoadFromStrings(const QStringList& S);
  // The same, and each line of S that went into a field of this form is
  // marked in Written (sized to S by the call): an import reports only what
  // it carried over.
  bool LinkSymbolsDataLoadFromStrings(const QStringList& S, std::vector<bool>& Written);

  virtual QString GetDefCaption() { return QString(); }
  virtual QString GetShortCaption() { return QString(); }

  // --- state shared with the manager, the subclasses and the windows ---
  QString LastErrTx;
  TFormulError LastErr = fe_none;
  bool CheckAllErrors = false;
  bool IsCalcAll = false;
  TFormulField* ActualField = nullptr;
  TFormulField* ActualFieldErr = nullptr;
  TFormulField* SenderField = nullptr;
  // The form is being detached from its main form: cross-form access to or
  // from it yields nothing.
  bool BeforeUnconnect = false;
  bool TextOryginalValue = false;
  bool IsStartedCalculateLoop = false;

 protected:
  // Hooks of the loop for the module-bound subclass.
  virtual void OnStartCalculate() {}
  virtual void AfterStartCalculate() { CreateLinks(); }
  virtual void ResetLoopStop() {}
  virtual bool LoopStopRequested() const { return false; }
  void SetFormatMode(bool v) { FFormatMode = v; }
  // A read of a field calculates it first during a pass.
  void CalcBeforeRead(TFormulField* Field);
  TFormulField* ReadField(const QString& Symbol, const QString& SubSymbol);
  // The field for a setter, created with the type when missing; nil in
  // test-only mode or without a document.
  TFormulField* WriteField(const QString& Symbol, const QString& SubSymbol, TDataType Type);
  // The context of an alias for cross-form access; nil when either side is
  // being detached.
  TCustomFormulCalc* ExtCalc(const QString& Alias);
  void ValueNoComp(TFormulField* Field, const QString& Message, const void* Sender);
  bool CompareInsteadOfWriting(const TFormulField* Field) const;

  bool FCalculateTime = false;
  bool CalculateTimeSave = false;
  bool FIsChanged = false;
  TCalcQueue CalcQueue;

 private:
  void CalculationCycle(TFormulField* Sender, bool T, bool ACheckAllErrors, bool ClearAttrib);
  void FormatCycle(TFormulField* Sender, bool T, bool ACheckAllErrors);
  void LibraryCalcAll(TFormulField* Sender, bool AOnlyTestErrors, bool ACheckAllErrors,
                      bool ClearAttribField);
  void BuildCalculationOrder();
  void BuildMovementOrder();
  TCustomFormulCalc* SearchByAlias(const QString& Alias, TTempFormulList& Visited,
                                   vaxo::TStringList& LinkedCache);
  void LinkedFieldWrite(TFormulField* Field, const QString& Value);

  TFormulData* FFormulData = nullptr;
  std::unique_ptr<TDataLink> DataLink;
  QString FAliasSymbol;
  TFormulCalcManager* FCalcManager = nullptr;
  bool FNoErrorCompare = false;
  bool FFormatMode = false;
  TNotifyEvent FOnAfterCalc;
  bool FNoCalcLinkedField = false;
  std::unique_ptr<TFieldLinkList> FFieldLinkList;
};

}  // namespace app
