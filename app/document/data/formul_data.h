#pragma once
// The form document: one open tax form or annex. It owns the elements of its
// form definition, its fields, its own messages and its alias table, keeps
// its display settings, print stamps and a named store of values, and knows
// the other open documents of its return: the main forms it is an annex of,
// the annexes attached to it, and the peer forms it exchanges data with.
#include <QChar>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/fields/form_types.h"
#include "app/document/layers/layer_list.h"
#include "app/document/lists/error_list.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/source_element.h"
#include "app/framework/ini/form_data_view.h"
#include "app/framework/settings/variant_lists.h"
#include "shared/string_list.h"

namespace app {

class TFormulField;
class TFormulFieldList;
class TParsedDefinition;

// The kinds of definition text a document can read.
enum TFormulFileType { fft_QRD, fft_Other };

struct TRecTabsQueue {
  QString Symbol;
  QString SubSymbol;
};
using TTabsQueue = std::vector<TRecTabsQueue>;

// One record of a form's table of subfield rows; the document reads `typ`
// and `bitsTx`.
struct TRTabPodpol {
  std::uint16_t p = 0, pp = 0;
  QString nrTx, o;
  std::uint8_t param = 0, typ = 0, typParam = 0;
  QString bitsTx;
  std::uint16_t nrPolaSource = 0;
  int zapas = 0;
};

class TFormulData : public TFormulDataView {
 public:
  using TNotifyEvent = std::function<void(TFormulData& Sender)>;
  using TSaveParamsEvent = std::function<void(TFormulData& Sender, QStringList& AddParams)>;
  using TLoadParamEvent =
      std::function<void(TFormulData& Sender, QString& Key, QString& ParamValue)>;
  // Sender, and whether the written value changed.
  using TJestZapisDoPolaEvent = std::function<void(TFormulField& Sender, bool ChangedValue)>;

  TFormulData();
  TFormulData(const TFormulData&) = delete;
  TFormulData& operator=(const TFormulData&) = delete;
  // Leaves its relations and its list; frees its fields and elements.
  ~TFormulData() override;

  // --- identity ---
  const QString& ID() const { return FID; }
  // Re-files the document in its list under the new ID.
  void SetID(const QString& v);
  QString ProjectSymbol() const override { return FProjectSymbol; }
  void SetProjectSymbol(const QString& v) { FProjectSymbol = v; }
  // The attachment slot this document fills; its form symbol when none was
  // given.
  QString AliasSymbol() const override {
    return FAliasSymbol.isEmpty() ? FProjectSymbol : FAliasSymbol;
  }
  // Detaches the document from its main documents; the caller attaches it
  // again under the new alias.
  void SetAliasSymbol(const QString& v);
  TFormulDataList* FormulDataList() const { return FFormulDataList; }
  // Leaves the old list and joins the new one.
  void SetFormulDataList(TFormulDataList* v);
  const QString& TestVersion() const { return FTestVersion; }
  void SetTestVersion(const QString& v) { FTestVersion = v; }

  // --- definition ---
  void Clear();
  bool IsEmpty() const { return ElementList->Count() == 0; }
  void LoadProject(const QStringList& S, TFormulFileType AProjectFileType, int DefPageNum);
  // The same for a definition already read: the form shows the
  // definition's elements, shared with the other forms made from it.
  void LoadProject(const TParsedDefinition& Definition);
  void AddStrings(const QStringList& S, TFormulFileType AProjectFileType, int DefPageNum);
  // A definition file in code page 1250 (or UTF-8 with its mark).
  void AddFromFile(const QString& FileName, int DefPageNum);
  int PageCount() const { return ElementList->PageCount(); }
  QString Pages() const;
  void ClearUsed() { ElementList->ClearUsed(); }
  const TSourceElementList& Elements() const { return *ElementList; }
  // The elements to change: a shared one changed becomes the form's own.
  TSourceElementList& Elements() { return *ElementList; }
  TLayerList& LayerList() const { return *FLayerList; }
  void UpdateLayers() { FLayerList->Refresh(); }
  vaxo::TStringList& CorrectList() const { return *FCorrectList; }
  void SetCorrectList(const vaxo::TStringList* v);

  // --- activation and data links ---
  void AddDataLink(TDataLink* DataLink);
  void RemoveDataLink(TDataLink* DataLink);
  bool Active() const { return FActive; }
  void SetActive(bool v);
  void SetOnAfterActivate(TNotifyEvent e) { FOnAfterActivate = std::move(e); }
  void SetOnAfterDeactivate(TNotifyEvent e) { FOnAfterDeactivate = std::move(e); }

  // --- change tracking ---
  void FieldChanged(TFormulField& Field);
  void DataChanged();
  void DisableChange() { ++ChangeDisableCount; }
  void EnableChange();
  bool IsDisableChange() const { return ChangeDisableCount > 0; }
  bool Changed() const { return FChanged; }
  void SetChanged(bool v);
  TFormulField* LastChangedField() const { return FLastChangedField; }
  void SetOnJestZapisDoPola(TJestZapisDoPolaEvent e) { FOnJestZapisDoPola = std::move(e); }
  const TJestZapisDoPolaEvent& OnJestZapisDoPola() const { return FOnJestZapisDoPola; }
  // Every write of a field's value ends here.
  void DoJestZapisDoPola(TFormulField& Field, bool ChangedValue);

  // --- fields ---
  TFormulFieldList& FieldList() const { return *FFieldList; }
  TFormulField* GetField_(const QString& Symbol, const QString& SubSymbol) const;
  TFormulField* GetField(const QString& Symbol, const QString& SubSymbol, bool create,
                         const TFormulField* FieldSource);
  TFormulField* GetField(const QString& Symbol, const QString& SubSymbol, int TabIndex, bool create,
                         const TFormulField* FieldSource);
  TFormulField* GetField(const QString& Symbol, const QString& SubSymbol, int TabIndex,
                         TDataType FieldType, bool create);
  QString GetFieldValue(const QString& Symbol, const QString& SubSymbol) const;
  QString GetFieldFormulaValue(const QString& Symbol, const QString& SubSymbol) const;
  void SetFieldValue(const QString& Symbol, const QString& SubSymbol, const QVariant& Value);
  TFormulField* CreateSubField(const QString& Symbol, const QString& SubSymbol,
                               TFormulField* MainField, const QString& AExtSymbol,
                               const QString& ACaption, const TRTabPodpol* RTabPodpol);
  void ClearErrors();
  void ClearExtErrors(const QString& AIDSender);
  void ClearFieldCalculated();
  void ClearFieldResult();
  void ClearAttribField(bool allData, bool NoResultField, bool NoErrors, const QString& AIdSender);
  void UpdateFormatFloat();
  void UpdateVisibleFormat();
  TErrorList& Err() const { return *FErr; }

  // --- tab order ---
  void SetTabsQueue(const TTabsQueue& tabs) { TabsQueue = tabs; }
  int TabsQueueCount() const { return static_cast<int>(TabsQueue.size()); }
  int FindIndexTabsQueue(const QString& Symbol, const QString& SubSymbol, int startIndex,
                         int stopIndex) const;
  // The field after (before) the field (Symbol, SubSymbol) in tab order:
  // editable when OnlyEdit, in the tab order when OnlyTabStop, on a page,
  // not one of ExcludeFields; round the end when Loop.
  TFormulField* GetNextField(const QString& Symbol, const QString& SubSymbol, bool OnlyTabStop,
                             bool OnlyEdit, const std::vector<TFormulField*>& ExcludeFields,
                             bool Loop) const;
  TFormulField* GetPrevField(const QString& Symbol, const QString& SubSymbol, bool OnlyTabStop,
                             bool OnlyEdit, const std::vector<TFormulField*>& ExcludeFields,
                             bool Loop) const;
  // The editable, visible fields that are no rows of another field, named
  // for display and sorted with their numbers in numeric order.
  void GetFieldList(QStringList& Names, std::vector<TFormulField*>& Fields) const;

  // --- the document's named store of values ---
  QVariant GetClipboard(const QString& Key);
  void SetClipboard(const QString& Key, const QVariant& Value);
  void ClipboardClear() { ClipList.Clear(); }
  void AddAssociateFileName(const QString& FileName) { AssociateFileNameList.append(FileName); }

  // --- form-data text ---
  void DataSave(QStringList* S, bool WithNull, bool SysValues, bool ExtSymbols,
                bool SaveParams) const;
  void DataSave(QStringList* S, const QStringList& Symbols, bool WithNull, bool SysValues,
                bool ExtSymbols, bool SaveParams) const;
  // The number of lines consumed: the position after "[ENDDATA]", else the
  // number of lines; 0 for nil or a document without fields.
  int DataLoad(const QStringList* S, bool NoDefault, bool ClearFields, bool Add, bool eDekLoad);
  void LinkSymbolsDataSaveToStrings(QStringList* S, bool WithNull) const;
  void LinkSymbolsDataLoadFromStrings(const QStringList* S);
  void SetOnSaveParams(TSaveParamsEvent e) { FOnSaveParams = std::move(e); }
  void SetOnLoadParam(TLoadParamEvent e) { FOnLoadParam = std::move(e); }
  bool AcceptUndefinedField() const { return FAcceptUndefinedField; }
  void SetAcceptUndefinedField(bool v) { FAcceptUndefinedField = v; }

  // --- relations ---
  void AddMainData(TFormulData* MainData);
  void AddSubData(TFormulData* SubData);
  void RemoveSubData(TFormulData* SubData);
  void RemoveMainData(TFormulData* MainData);
  void AddLinkedData(TFormulData* LinkedData);
  void RemoveLinkedData(TFormulData* LinkedData);
  void MainDataDestroyed(TFormulData* Data);
  void SubDataDestroyed(TFormulData* Data);
  void LinkedDataDestroyed(TFormulData* Data);
  int MainDataCount() const override { return MainDatas ? MainDatas->Count() : 0; }
  TFormulData* MainData(int index) const;
  void SetMainData(int index, TFormulData* Value);
  int IndexOfMainData(const TFormulData* Data) const;
  int SubDataCount() const override { return SubDatas ? SubDatas->Count() : 0; }
  TFormulData* SubData(int index) const;
  void SetSubData(int index, TFormulData* Value);
  int IndexOfSubData(const TFormulData* Data) const;
  int LinkedDataCount() const { return LinkedDatas ? LinkedDatas->Count() : 0; }
  TFormulData* LinkedData(int index) const;
  void SetLinkedData(int index, TFormulData* Value);
  int IndexOfLinkedData(const TFormulData* Data) const;
  void AddMainDataID(const QString& MainDataID);
  void AddLinkedDataID(const QString& LinkedDataID);
  int MainDataIDCount() const { return MainDataIDs ? static_cast<int>(MainDataIDs->size()) : 0; }
  int LinkedDataIDCount() const {
    return LinkedDataIDs ? static_cast<int>(LinkedDataIDs->size()) : 0;
  }
  QString GetMainDataID(int index) const;
  void SetMainDataID(int index, const QString& v);
  QString GetLinkedDataID(int index) const;
  void SetLinkedDataID(int index, const QString& v);
  void UpdateSubData(TFormulData* Data);
  TFormulData* SubDataByAlias(const QString& Alias, bool WithOtherMainData);
  TFormulData* LinkedDataByAlias(const QString& Alias);
  void ReduceLinkedData();
  TAliases& Aliases();
  void SetAliases(const TAliases* v);
  bool IsAliases() const;
  QString AliasCaption() const;

  // --- captions ---
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  QString ShortCaption, ShortCaption2;
  const QString& UserCaption() const { return FUserCaption; }
  void SetUserCaption(const QString& v) { FUserCaption = v; }
  const QString& UserShortCaption() const { return FUserShortCaption; }
  void SetUserShortCaption(const QString& v) { FUserShortCaption = v; }
  QString GetCaption(bool useUserCaption) const;
  QString GetShortCaption(bool useUserCaption) const;
  QString GetMainFormsCaptionsTx() const;

  // --- print stamps and read-only state ---
  bool Printed() const;
  void SetPrinted(bool Value);
  const QDateTime& PrintedDateTime() const { return FPrintedDateTime; }
  void SetPrintedDateTime(const QDateTime& v) { FPrintedDateTime = v; }
  const QDateTime& PrintedDateTimeLast() const { return FPrintedDateTimeLast; }
  void SetPrintedDateTimeLast(const QDateTime& v) { FPrintedDateTimeLast = v; }
  bool GetPrintedAll(bool IncludeSelf);
  void SetPrintedAll(bool IncludeSelf, bool Value);
  bool IsReadOnly();
  bool ReadOnlyData() const { return FReadOnly; }
  void SetReadOnlyData(bool v) { FReadOnly = v; }
  // The clock the print stamps read; tests set their own.
  static void SetNowSource(std::function<QDateTime()> now);
  // "dd-MM-yyyy hh:mm:ss", without the time at midnight; an invalid stamp
  // writes nothing.
  static QString PrintStampToText(const QDateTime& stamp);
  // False for a text that is no stamp.
  static bool TextToPrintStamp(const QString& text, QDateTime& stamp);

  // --- help ---
  const QString& HelpFileName() const { return FHelpFileName; }
  void SetHelpFileName(const QString& v) { FHelpFileName = v; }
  const QString& HelpIndexFileName() const { return FHelpIndexFileName; }
  void SetHelpIndexFileName(const QString& v) { FHelpIndexFileName = v; }
  const QString& HelpHomeLink() const { return FHelpHomeLink; }
  void SetHelpHomeLink(const QString& v) { FHelpHomeLink = v; }
  THelpIndex& HelpIndex() const { return *FHelpIndex; }
  void SetHelpIndex(const THelpIndex& v) { FHelpIndex->Lines() = v.Lines(); }

  // --- switches and display settings ---
  bool NoEdit() const { return FNoEdit; }
  void SetNoEdit(bool v) { FNoEdit = v; }
  bool NoCalc() const { return FNoCalc; }
  void SetNoCalc(bool v) { FNoCalc = v; }
  bool NoSubfields() const { return FNoSubfields; }
  void SetNoSubfields(bool v) { FNoSubfields = v; }
  bool UpperCaseDoc() const { return FUpperCaseDoc; }
  void SetUpperCaseDoc(bool v) { FUpperCaseDoc = v; }
  bool FontDocDefault() const { return FFontDocDefault; }
  void SetFontDocDefault(bool v) { FFontDocDefault = v; }
  const QString& FontNameDoc() const { return FFontNameDoc; }
  void SetFontNameDoc(const QString& v) { FFontNameDoc = v; }
  // Bold 1, italic 2, underline 4, strike-out 8.
  int FontStyleDoc() const { return FFontStyleDoc; }
  void SetFontStyleDoc(int v) { FFontStyleDoc = v; }
  TColor FontColorDoc() const { return FFontColorDoc; }
  void SetFontColorDoc(TColor v) { FFontColorDoc = v; }
  bool FontColorDocSelect() const { return FFontColorDocSelect; }
  void SetFontColorDocSelect(bool v) { FFontColorDocSelect = v; }
  TStrikeOutField StrikeOutDoc() const { return FStrikeOutDoc; }
  void SetStrikeOutDoc(TStrikeOutField v);
  TStrikeOutType StrikeOutTypeDoc() const { return FStrikeOutTypeDoc; }
  void SetStrikeOutTypeDoc(TStrikeOutType v);
  const QString& Note() const { return FNote; }
  void SetNote(const QString& v);
  // 0 reads as the program's default set.
  int DefCharSet() const { return FDefCharSet != 0 ? FDefCharSet : 238; }
  void SetDefCharSet(int v) { FDefCharSet = v; }

  // Field defaults of the definition; a zero character, a negative number
  // or an empty format leaves the choice to the regional settings.
  QChar DefDecSeparator() const { return FDefDecSeparator; }
  void SetDefDecSeparator(QChar v) { FDefDecSeparator = v; }
  QChar DefThSeparator() const { return FDefThSeparator; }
  void SetDefThSeparator(QChar v) { FDefThSeparator = v; }
  int DefCurrformat() const { return FDefCurrformat; }
  void SetDefCurrformat(int v) { FDefCurrformat = v; }
  int DefNegCurrformat() const { return FDefNegCurrformat; }
  void SetDefNegCurrformat(int v) { FDefNegCurrformat = v; }
  int DefCurrDecimal() const { return FDefCurrDecimal; }
  void SetDefCurrDecimal(int v) { FDefCurrDecimal = v; }
  QChar DefDateSeparator() const { return FDefDateSeparator; }
  void SetDefDateSeparator(QChar v) { FDefDateSeparator = v; }
  const QString& DefDateFormat() const { return FDefDateFormat; }
  void SetDefDateFormat(const QString& v) { FDefDateFormat = v; }
  QChar DefTimeSeparator() const { return FDefTimeSeparator; }
  void SetDefTimeSeparator(QChar v) { FDefTimeSeparator = v; }
  const QString& DefTimeFormat() const { return FDefTimeFormat; }
  void SetDefTimeFormat(const QString& v) { FDefTimeFormat = v; }

  // Kept for the calculation layer.
  int TempMark1 = 0, TempMark2 = 0, TempMark3 = 0;
  bool PodpolaUtworzone = false;
  bool DataLoadToVaxoCalc = false;
  bool DataLoadOnlyNoEmpty = false, NoShortLockVaxoCalc = false;
  std::uint8_t CanEdit = 0;

  // --- the framework's view ---
  const TFormulDataView* GetMainData(int index) const override { return MainData(index); }
  const TFormulDataView* GetSubData(int index) const override { return SubData(index); }
  int FieldCount() const override;
  const TFormulFieldView* GetFormulField(int index) const override;

 private:
  int FindNextTabsQueueByNumber(const QString& Symbol) const;
  int FindPrevTabsQueueByNumber(const QString& Symbol) const;
  // The fields of exactly that symbol and sub-symbol, in tab order.
  std::vector<TFormulField*> FieldsInTabOrder(const QString& Symbol, const QString& SubSymbol,
                                              bool AnySubSymbol) const;
  // Any document reachable through linked documents, each once.
  void CollectLinked(TTempFormulList& List);
  void ReadParam(const QString& Key, const QString& Value, vaxo::TStringList& ConvertIds);
  void ReadFieldLine(const QString& Line, bool ExtSymbols, bool SysValues, bool ClearFields,
                     bool eDekLoad);
  TFormulField* NewUndefinedField(const QString& Key, bool ExtSymbols);
  void ApplyDefaultParams(TFormulField& Field) const;

  QString FID;
  bool FActive = false;
  int ChangeDisableCount = 0;
  TNotifyEvent FOnAfterActivate, FOnAfterDeactivate;
  QString FProjectSymbol;
  QString FAliasSymbol;
  TVariantList ClipList;
  bool FAcceptUndefinedField = true;
  std::unique_ptr<TAliases> FAliases;
  std::unique_ptr<TMainDataIDs> MainDataIDs;
  std::unique_ptr<TLinkedDataIDs> LinkedDataIDs;
  std::unique_ptr<TMainDatas> MainDatas;
  std::unique_ptr<TSubDatas> SubDatas;
  std::unique_ptr<TLinkedDatas> LinkedDatas;
  bool Destroyed = false;
  mutable bool TimePrintedAll = false;
  bool ClearAttribFieldTime = false;
  int FDefCharSet = 0;
  QDateTime FPrintedDateTime, FPrintedDateTimeLast;
  QString FHelpIndexFileName, FHelpFileName, FHelpHomeLink;
  std::unique_ptr<THelpIndex> FHelpIndex;
  QString FTestVersion;
  QChar FDefTimeSeparator;
  QString FDefTimeFormat;
  QChar FDefDateSeparator;
  QString FDefDateFormat;
  TLoadParamEvent FOnLoadParam;
  TSaveParamsEvent FOnSaveParams;
  bool StaySubDataByAlias = false, StayLinkedDataByAlias = false, StayAddLinkedData = false;
  bool FUpperCaseDoc = false;
  bool FFontDocDefault = true;
  QString FFontNameDoc;
  int FFontStyleDoc = 0;
  TColor FFontColorDoc = 0;
  bool FFontColorDocSelect = false;
  QString FNote;
  TFormulDataList* FFormulDataList = nullptr;
  QChar FDefDecSeparator, FDefThSeparator;
  int FDefCurrformat = -1, FDefNegCurrformat = -1, FDefCurrDecimal = -1;
  bool FReadOnly = false;
  TStrikeOutField FStrikeOutDoc = sof_ByChar;
  TStrikeOutType FStrikeOutTypeDoc = sot_Cross;
  bool FNoSubfields = false;
  bool FNoCalc = false;
  bool FNoEdit = false;
  TJestZapisDoPolaEvent FOnJestZapisDoPola;
  bool FChanged = false;
  TTabsQueue TabsQueue;
  std::unique_ptr<TLayerList> FLayerList;
  std::unique_ptr<vaxo::TStringList> FCorrectList;
  std::unique_ptr<TErrorList> FErr;
  std::unique_ptr<TSourceElementList> ElementList;
  std::unique_ptr<TFormulFieldList> FFieldList;
  std::vector<TDataLink*> DataLinkList;
  QString FCaption;
  QString FUserCaption, FUserShortCaption;
  TFormulField* FLastChangedField = nullptr;
  QStringList AssociateFileNameList;
};

// The search context of the calculation layer's lookup by alias: documents
// already visited are not searched again while it exists.
class TFormulSearchContext {
 public:
  TFormulSearchContext();
  ~TFormulSearchContext();
  TFormulSearchContext(const TFormulSearchContext&) = delete;
  TFormulSearchContext& operator=(const TFormulSearchContext&) = delete;
  static TTempFormulList* Current();

 private:
  TTempFormulList List;
  TTempFormulList* Previous;
};

}  // namespace app
