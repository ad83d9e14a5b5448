/*
 * Keeps one form document working: it loads a definition into source elements, builds fields from
 * them, finds or creates fields by symbol, and passes changes on to the registered data links.
 * Loading runs elements first, then fields, then layers. Fields point at their elements and links
 * show both, so teardown goes the other way. Each field made here by GetField reports edits to
 * FieldChanged, which tells the links unless notices are switched off. Calls that walk the links
 * use a copy of the list, because a link may register or unregister while it is told.
 */
#include "app/document/data/formul_data.h"

#include <QFile>
#include <algorithm>

#include "app/document/data/field_builder.h"
#include "app/document/data/kind_elements.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/document/source/parsed_definition.h"
#include "app/document/source/qrd_reader.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// Change notices stay off while a definition is read, also when it fails.
class TChangeDisabler {
 public:
  // The switch is a counter, so this guard may nest with other DisableChange calls; the destructor
  // takes back just the one step counted here.
  explicit TChangeDisabler(TFormulData& d) : Data(d) { Data.DisableChange(); }
  ~TChangeDisabler() { Data.EnableChange(); }
  TChangeDisabler(const TChangeDisabler&) = delete;
  TChangeDisabler& operator=(const TChangeDisabler&) = delete;

 private:
  TFormulData& Data;
};

}  // namespace

// Members are initialised in their header order, so the layer list receives `this` while
// ElementList and FFieldList are still null. Its constructor must not reach for either of them
// through the document.
TFormulData::TFormulData()
    : FID(GetUniqueName()),
      FHelpIndex(std::make_unique<THelpIndex>()),
      FLayerList(std::make_unique<TLayerList>(this)),
      FCorrectList(std::make_unique<vaxo::TStringList>()),
      FErr(std::make_unique<TErrorList>()),
      ElementList(std::make_unique<TSourceElementList>()),
      FFieldList(std::make_unique<TFormulFieldList>()) {
  // A shared element that is changed gives way to a copy owned by this document. Fields that hold
  // the shared one, compared by address, are moved to the copy first, so that a link told
  // afterwards already finds the fields pointing at it.
  ElementList->SetOnReplaced([this](const TSourceElement& Shared, TSourceElement& Own) {
    for (int i = 0; i < FFieldList->Count(); ++i)
      if (FFieldList->GetFormulField(i)->Source() == &Shared)
        FFieldList->GetFormulField(i)->SetSource(&Own);
    const std::vector<TDataLink*> links = DataLinkList;
    for (TDataLink* link : links) link->SourceReplaced(Shared, Own);
  });
}

TFormulData::~TFormulData() {
  // While this is set, FieldChanged and DataChanged tell no link, so freeing fields and elements
  // below cannot start a redraw.
  Destroyed = true;
  // Views forget the document before its fields and elements go; a view
  // may free other links while it is told, so each is checked again.
  const std::vector<TDataLink*> links = DataLinkList;
  for (TDataLink* link : links)
    if (std::find(DataLinkList.begin(), DataLinkList.end(), link) != DataLinkList.end())
      link->DataDestroy();
  DataLinkList.clear();
  for (const QString& name : AssociateFileNameList) DeleteMemFile(name);
  AssociateFileNameList.clear();
  Clear();
  // Related documents hold pointers back to this one, so each is told to forget it before the list
  // here is dropped. The walk runs from the end so that an entry removed during the call does not
  // shift those still to visit.
  if (MainDatas)
    for (int i = MainDatas->Count() - 1; i >= 0; --i)
      MainDatas->GetFormulData(i)->SubDataDestroyed(this);
  MainDatas.reset();
  MainDataIDs.reset();
  LinkedDataIDs.reset();
  if (LinkedDatas)
    for (int i = LinkedDatas->Count() - 1; i >= 0; --i)
      LinkedDatas->ObjectAs<TFormulData>(i)->LinkedDataDestroyed(this);
  LinkedDatas.reset();
  if (SubDatas)
    for (int i = SubDatas->Count() - 1; i >= 0; --i)
      SubDatas->ObjectAs<TFormulData>(i)->MainDataDestroyed(this);
  SubDatas.reset();
  Destroyed = false;
  if (FFormulDataList) SetFormulDataList(nullptr);
}

// The document leaves its list under the old ID and returns under the new one, so the list never
// holds it while its ID changes. The list is kept in a local because removal may reset
// FFormulDataList.
void TFormulData::SetID(const QString& v) {
  if (v == FID) return;
  TFormulDataList* list = FFormulDataList;
  if (list) list->RemoveData(this);
  FID = v;
  if (list) list->Add(this);
}

void TFormulData::SetFormulDataList(TFormulDataList* v) {
  if (v == FFormulDataList) return;
  TFormulDataList* old = FFormulDataList;
  // The member is set before each call to a list. If RemoveData or Add calls back into this setter
  // with the same value, the first test ends the call instead of looping.
  FFormulDataList = nullptr;
  if (old) old->RemoveData(this);
  FFormulDataList = v;
  if (v) v->Add(this);
}

// --- definition ------------------------------------------------------------

void TFormulData::Clear() {
  // Fields go before the elements they point at. The last changed field is one of those freed, so
  // its pointer is reset with them.
  FFieldList->DestroyFields();
  FLastChangedField = nullptr;
  ElementList->DestroySources();
  FLayerList->Clear();
  FCorrectList->Clear();
}

// Replaces the fields and elements but, unlike Clear, leaves the correction list as it was.
// AddStrings then does the reading with notices still off.
void TFormulData::LoadProject(const QStringList& S, TFormulFileType AProjectFileType,
                              int DefPageNum) {
  TWaitCursor busy;
  TChangeDisabler off(*this);
  FFieldList->DestroyFields();
  FLastChangedField = nullptr;
  ElementList->DestroySources();
  AddStrings(S, AProjectFileType, DefPageNum);
}

void TFormulData::LoadProject(const TParsedDefinition& Definition) {
  TWaitCursor busy;
  TChangeDisabler off(*this);
  FFieldList->DestroyFields();
  FLastChangedField = nullptr;
  ElementList->DestroySources();
  // The first form of a kind writes its field defaults into the shared
  // elements' copies; the forms after it show those copies and write
  // nothing, as their defaults are the same.
  const std::uint64_t version = DefFields().Version();
  if (std::shared_ptr<const TSharedElements> kind = KindElements().Find(Definition, version)) {
    Definition.RegisterPictures();
    // Shared elements must be in the list before the fields are built, since the builder works
    // from ElementList.
    ElementList->AddShared(kind);
    BuildFormulFields(*this, *FFieldList);
  } else {
    Definition.ShareTo(*ElementList);
    BuildFormulFields(*this, *FFieldList);
    // Sharing comes after the build, when the field defaults have been written into the elements.
    // Kept any earlier, the set would lack them for the forms that follow.
    KindElements().Keep(Definition, version, ElementList->ShareAll());
  }
  UpdateLayers();
}

// Adds to what the document already holds; nothing is freed first. For a type other than fft_QRD
// no text is read and only the layers are refreshed. Notices are not switched off here, so a
// caller that wants silence must do it, as LoadProject does.
void TFormulData::AddStrings(const QStringList& S, TFormulFileType AProjectFileType,
                             int DefPageNum) {
  TWaitCursor busy;
  if (AProjectFileType == fft_QRD) {
    ReadQRDSource(&S, ElementList.get(), DefPageNum);
    BuildFormulFields(*this, *FFieldList);
  }
  UpdateLayers();
}

void TFormulData::AddFromFile(const QString& FileName, int DefPageNum) {
  QFile file(FileName);
  // The exception leaves before anything is read, so the document is unchanged when the file
  // cannot be opened.
  if (!file.open(QIODevice::ReadOnly))
    throw vaxo::Exception("Nie można otworzyć pliku \"" + FileName.toStdString() + "\".");
  AddStrings(DecodeTextLines(file.readAll()), fft_QRD, DefPageNum);
}

// Page numbers start at 1: three pages give "1,2,3", and a document without pages gives an empty
// string.
QString TFormulData::Pages() const {
  QStringList pages;
  for (int i = 1; i <= PageCount(); ++i) pages.append(QString::number(i));
  return pages.join(u',');
}

void TFormulData::SetCorrectList(const vaxo::TStringList* v) {
  if (v)
    FCorrectList->Assign(*v);
  else
    FCorrectList->Clear();
}

// --- activation and data links --------------------------------------------

void TFormulData::AddDataLink(TDataLink* DataLink) {
  // Null and repeated links are ignored, so a link is told of each event once however often it is
  // added.
  if (!DataLink ||
      std::find(DataLinkList.begin(), DataLinkList.end(), DataLink) != DataLinkList.end())
    return;
  DataLinkList.push_back(DataLink);
  // The new link learns the present state at once, also when it is inactive, and need not wait for
  // the next SetActive.
  DataLink->DataActivate(FActive);
}

// The list does not own its links; removing one frees nothing, and an unknown one is ignored.
void TFormulData::RemoveDataLink(TDataLink* DataLink) { std::erase(DataLinkList, DataLink); }

void TFormulData::SetActive(bool v) {
  if (v == FActive) return;
  FActive = v;
  // A link may unregister itself while it is told: walk a copy.
  const std::vector<TDataLink*> links = DataLinkList;
  if (v) {
    for (TDataLink* link : links) link->DataActivate(true);
    if (FOnAfterActivate) FOnAfterActivate(*this);
  } else {
    // Links are switched off in the reverse of the order they were switched on, and the document's
    // own handler runs after them in both directions.
    for (auto it = links.rbegin(); it != links.rend(); ++it) (*it)->DataActivate(false);
    if (FOnAfterDeactivate) FOnAfterDeactivate(*this);
  }
}

// --- change tracking -------------------------------------------------------

void TFormulData::FieldChanged(TFormulField& Field) {
  // The last changed field is noted even while notices are off; the changed mark and the calls to
  // links are not.
  FLastChangedField = &Field;
  if (Destroyed || IsDisableChange()) return;
  FChanged = true;
  // Views redraw only what shows this field.
  const std::vector<TDataLink*> links = DataLinkList;
  for (TDataLink* link : links) link->FieldChange(Field);
}

void TFormulData::DataChanged() {
  if (Destroyed || IsDisableChange()) return;
  FChanged = true;
  const std::vector<TDataLink*> links = DataLinkList;
  for (TDataLink* link : links) link->DataChange();
}

void TFormulData::EnableChange() {
  // A call without a matching DisableChange is ignored, so the count cannot go below zero. Pauses
  // nest: with a count of 2, the first call leaves 1 and tells no link.
  if (ChangeDisableCount == 0) return;
  --ChangeDisableCount;
  if (ChangeDisableCount == 0 && FChanged) DataChanged();
  SetChanged(false);
}

// Only sets the mark; no link is told. Going from changed to unchanged also clears the marks kept
// in the field list.
void TFormulData::SetChanged(bool v) {
  if (v == FChanged) return;
  FChanged = v;
  if (!v) FFieldList->ChangedClear();
}

void TFormulData::DoJestZapisDoPola(TFormulField& Field, bool ChangedValue) {
  if (FOnJestZapisDoPola) FOnJestZapisDoPola(Field, ChangedValue);
}

void TFormulData::SetNote(const QString& v) {
  if (v == FNote) return;
  FNote = v;
  // A new note marks the document as changed without a notice to the links, as no field has
  // changed.
  SetChanged(true);
}

void TFormulData::SetStrikeOutDoc(TStrikeOutField v) {
  if (v == FStrikeOutDoc) return;
  FStrikeOutDoc = v;
  // The setting is copied into each field now in the list, so a new value has to be pushed to them
  // here.
  for (int i = 0; i < FFieldList->Count(); ++i) FFieldList->GetFormulField(i)->SetStrikeOut(v);
}

void TFormulData::SetStrikeOutTypeDoc(TStrikeOutType v) {
  if (v == FStrikeOutTypeDoc) return;
  FStrikeOutTypeDoc = v;
  for (int i = 0; i < FFieldList->Count(); ++i) FFieldList->GetFormulField(i)->SetStrikeOutType(v);
}

// --- fields ----------------------------------------------------------------

void TFormulData::ApplyDefaultParams(TFormulField& Field) const {
  if (const TParamsFields* params = DefFields().GetParams(FProjectSymbol))
    if (const TParamsRec* rec = params->GetParamsBySymbol(Field.Symbol(), Field.SubSymbol()))
      ApplyDefFieldParams(Field, *rec);
}

// Only searches and never creates. It passes other search flags than the GetField overloads do, so
// the two may answer differently for the same symbols.
TFormulField* TFormulData::GetField_(const QString& Symbol, const QString& SubSymbol) const {
  return FFieldList->FieldBySymbol(Symbol, SubSymbol, false, false, false);
}

TFormulField* TFormulData::GetField(const QString& Symbol, const QString& SubSymbol, bool create,
                                    const TFormulField* FieldSource) {
  return GetField(Symbol, SubSymbol, 0, create, FieldSource);
}

TFormulField* TFormulData::GetField(const QString& Symbol, const QString& SubSymbol, int TabIndex,
                                    bool create, const TFormulField* FieldSource) {
  if (TFormulField* f = FFieldList->FieldBySymbol(Symbol, SubSymbol, true)) return f;
  if (!create) return nullptr;
  // The pointer owns the field until the list has taken it, so an exception in one of the steps
  // between does not leak it.
  auto f = std::make_unique<TFormulField>();
  // Copied parameters come first, so that the symbols, tab index and switches set below win over
  // those of the source field.
  if (FieldSource) f->AssignParams(*FieldSource);
  f->SetFormulData(this);
  f->SetSymbol(Symbol);
  f->SetSubSymbol(SubSymbol);
  f->SetTabIndex(TabIndex);
  // A field made on demand starts hidden, read-only and outside the tab order. The form's defaults
  // are applied after this and may change it.
  f->SetHidden(true);
  f->SetNoEdit(true);
  f->SetNoTab(true);
  f->SetOnChange([this](TFormulField& changed) { FieldChanged(changed); });
  ApplyDefaultParams(*f);
  const QString link = FHelpIndex->GetLink(f->LongSymbol());
  // The help link is replaced only when the index knows the field's long symbol; otherwise an
  // earlier one stays.
  if (!link.isEmpty()) f->SetHelpLink(link);
  FFieldList->Add(f.get());
  return f.release();
}

TFormulField* TFormulData::GetField(const QString& Symbol, const QString& SubSymbol, int TabIndex,
                                    TDataType FieldType, bool create) {
  if (TFormulField* f = FFieldList->FieldBySymbol(Symbol, SubSymbol, true)) return f;
  if (!create) return nullptr;
  auto f = std::make_unique<TFormulField>();
  f->SetFormulData(this);
  f->SetSymbol(Symbol);
  f->SetSubSymbol(SubSymbol);
  f->SetTabIndex(TabIndex);
  f->SetDataType(FieldType);
  f->SetOnChange([this](TFormulField& changed) { FieldChanged(changed); });
  f->SetHidden(true);
  f->SetNoEdit(true);
  f->SetNoTab(true);
  // These number settings are starting values. They are set before the defaults so that a record
  // for this field can override them.
  f->SetDecimal(10);
  f->SetTruncDec(false);
  f->SetFloatRound(0);
  ApplyDefaultParams(*f);
  FFieldList->Add(f.get());
  return f.release();
}

// A missing field gives an empty string, the same answer as a field with empty text; callers that
// must tell them apart should use GetField_.
QString TFormulData::GetFieldValue(const QString& Symbol, const QString& SubSymbol) const {
  const TFormulField* f = GetField_(Symbol, SubSymbol);
  return f ? f->ValueText() : QString();
}

QString TFormulData::GetFieldFormulaValue(const QString& Symbol, const QString& SubSymbol) const {
  const TFormulField* f = GetField_(Symbol, SubSymbol);
  if (!f) return QString();
  // The formula is preferred, and the value text stands in when the field has none.
  return f->Formula().isEmpty() ? f->ValueText() : f->Formula();
}

void TFormulData::SetFieldValue(const QString& Symbol, const QString& SubSymbol,
                                const QVariant& Value) {
  TFormulField* f = GetField_(Symbol, SubSymbol);
  // When the first search fails, GetField searches again with its own flags and creates a field
  // only if that fails too. Writing to an unknown symbol thus adds a hidden, read-only field
  // instead of losing the value.
  if (!f) f = GetField(Symbol, SubSymbol, true, nullptr);
  f->SetValue(Value);
}

// Finds or makes the field for one row under MainField, then gives it the main field's tab index
// and page. Returns null without a main field, when sub-fields are switched off, or for a new
// field whose typ is above 6.
TFormulField* TFormulData::CreateSubField(const QString& Symbol, const QString& SubSymbol,
                                          TFormulField* MainField, const QString& AExtSymbol,
                                          const QString& ACaption, const TRTabPodpol* RTabPodpol) {
  if (!MainField || FNoSubfields) return nullptr;
  TFormulField* f = FFieldList->FieldBySymbol(Symbol, SubSymbol, true);
  if (!f && !AExtSymbol.isEmpty()) {
    f = FFieldList->FieldByExtSymbol(AExtSymbol);
    if (f) {
      // A field known by its external symbol is taken over under the new symbols. It leaves the
      // list while it is renamed, so that the list files it by the symbols it will be searched
      // for.
      FFieldList->Remove(f);
      f->SetSymbol(Symbol);
      f->SetSubSymbol(SubSymbol);
      FFieldList->Add(f);
    }
  }
  if (f && f->MainField()) FFieldList->Remove(f);
  if (RTabPodpol) {
    const int typ = RTabPodpol->typ;
    if (f) {
      // The two tables differ at typ 2: an existing field becomes dt_Percent, while a new one is
      // made as dt_Float. A typ above 6 leaves an existing field's type alone, and the bound also
      // guards the array index.
      static constexpr TDataType kExisting[] = {dt_Text, dt_Currency, dt_Percent, dt_Number,
                                                dt_Date, dt_Bits,     dt_Bits};
      if (typ <= 6) f->SetDataType(kExisting[typ]);
    } else {
      static constexpr TDataType kNew[] = {dt_Text, dt_Currency, dt_Float, dt_Number,
                                           dt_Date, dt_Bits,     dt_Bits};
      if (typ > 6) return nullptr;
      f = GetField(Symbol, SubSymbol, 0, kNew[typ], true);
    }
    // Both bit types get one check box for each caption. For symbol "P" and captions "A,B" the
    // boxes are P_1 with caption A and P_2 with caption B, each with an empty sub-symbol.
    if (typ == 5 || typ == 6) {
      const QStringList captions = FromCommaText(RTabPodpol->bitsTx);
      for (int k = 1; k <= captions.size(); ++k) {
        TFormulField* b =
            GetField(Symbol + u'_' + QString::number(k), QString(), 0, dt_Boolean, true);
        QString caption = captions[k - 1];
        // The character U+02D9 in a caption marks a line break, here and in the field's own
        // caption below.
        caption.replace(QChar(0x02D9), u'\n');
        b->SetCaption(caption);
        b->SetNoEdit(false);
        b->SetNoTab(false);
        b->SetMainField(MainField);
        b->SetExtSymbol(AExtSymbol);
        b->SetTabIndex(MainField->TabIndex());
        b->SetDataSubType(typ == 5 ? dst_BoolDepend : dst_BoolInd);
        // All boxes share the main field's tab index, so this number, counted from 1, is what
        // keeps them in order.
        b->SetSubTabIndex(k);
        // A group the form itself holds keeps its boxes: the sub-field's box
        // is the same box.
        f->AddBoolField(b, true);
      }
    }
    // Numbers and dates follow the main field; this replaces the 10 decimals that GetField gives a
    // new field.
    f->SetDecimal(MainField->Decimal());
    f->SetFloatRound(MainField->FloatRound());
    f->SetTruncDec(MainField->TruncDec());
    f->SetDateFormat(MainField->DateFormat());
  } else {
    // Without a row record a new field copies its parameters from the main field, while one that
    // exists is returned as it is.
    f = GetField(Symbol, SubSymbol, true, MainField);
  }
  // GetField makes fields read-only and outside the tab order; a sub-field is meant for input, so
  // both are lifted. The hidden switch is not touched here.
  f->SetNoEdit(false);
  f->SetNoTab(false);
  f->SetMainField(MainField);
  f->SetExtSymbol(AExtSymbol);
  f->SetTabIndex(MainField->TabIndex());
  f->SetPageNum(MainField->PageNum());
  QString caption = ACaption;
  caption.replace(QChar(0x02D9), u'\n');
  f->SetCaption(caption);
  return f;
}

void TFormulData::ClearErrors() {
  for (int i = 0; i < FFieldList->Count(); ++i) FFieldList->GetFormulField(i)->SetError(fe_none);
}

// The sender limits only the document's own message list. The external errors held by the fields
// are cleared whoever reported them.
void TFormulData::ClearExtErrors(const QString& AIDSender) {
  for (int i = 0; i < FFieldList->Count(); ++i) FFieldList->GetFormulField(i)->ExtErrors().Clear();
  FErr->Clear(AIDSender);
}

void TFormulData::ClearFieldCalculated() {
  for (int i = 0; i < FFieldList->Count(); ++i) {
    FFieldList->GetFormulField(i)->SetIsCalculated(false);
    FFieldList->GetFormulField(i)->SetIsCalculatedFormatMode(false);
  }
}

void TFormulData::ClearFieldResult() {
  for (int i = 0; i < FFieldList->Count(); ++i)
    FFieldList->GetFormulField(i)->SetIsResultField(false);
}

// External errors and calculation marks are cleared on each call; NoErrors and NoResultField spare
// only the fields' own errors and result marks. With allData the call spreads to annexes, main
// forms and linked documents.
void TFormulData::ClearAttribField(bool allData, bool NoResultField, bool NoErrors,
                                   const QString& AIdSender) {
  // Relations run both ways, so the walk comes back to where it started: a main form calls its
  // annex, which calls the main form again. The flag ends that second call. It covers only calls
  // in progress, so a document reached by two routes may be cleared twice.
  if (ClearAttribFieldTime) return;
  ClearAttribFieldTime = true;
  if (!NoErrors) ClearErrors();
  ClearExtErrors(AIdSender);
  ClearFieldCalculated();
  if (!NoResultField) ClearFieldResult();
  if (allData) {
    for (int i = 0; i < SubDataCount(); ++i)
      SubData(i)->ClearAttribField(true, NoResultField, NoErrors, AIdSender);
    for (int i = 0; i < MainDataCount(); ++i)
      MainData(i)->ClearAttribField(true, NoResultField, NoErrors, AIdSender);
    for (int i = 0; i < LinkedDataCount(); ++i)
      LinkedData(i)->ClearAttribField(true, NoResultField, NoErrors, AIdSender);
  }
  ClearAttribFieldTime = false;
}

void TFormulData::UpdateFormatFloat() {
  for (int i = 0; i < FFieldList->Count(); ++i) FFieldList->GetFormulField(i)->UpdateFormat();
}

void TFormulData::UpdateVisibleFormat() {
  for (int i = 0; i < FFieldList->Count(); ++i)
    FFieldList->GetFormulField(i)->UpdateVisibleFormat();
}

int TFormulData::FindIndexTabsQueue(const QString& Symbol, const QString& SubSymbol, int startIndex,
                                    int stopIndex) const {
  // Both bounds are inclusive and a negative stopIndex means the end. With 5 entries, a start of 3
  // and a stop of 9 checks entries 3 and 4. An empty queue makes the stop -1, so the loop is
  // skipped and -1 returned.
  if (stopIndex < 0) stopIndex = TabsQueueCount() - 1;
  stopIndex = std::min(stopIndex, TabsQueueCount() - 1);
  for (int i = std::max(startIndex, 0); i <= stopIndex; ++i) {
    const TRecTabsQueue& r = TabsQueue[static_cast<size_t>(i)];
    if (SameText(r.Symbol, Symbol) && SameText(r.SubSymbol, SubSymbol)) return i;
  }
  return -1;
}

QVariant TFormulData::GetClipboard(const QString& Key) { return ClipList.GetVariantByName(Key); }

void TFormulData::SetClipboard(const QString& Key, const QVariant& Value) {
  ClipList.Add(Key, Value);
}

// This and GetFormulField are defined here because the header only forward-declares the field
// types, and both need their full definitions.
int TFormulData::FieldCount() const { return FFieldList->Count(); }

const TFormulFieldView* TFormulData::GetFormulField(int index) const {
  return FFieldList->GetFormulField(index);
}

}  // namespace app
