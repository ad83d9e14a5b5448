/*
 * Builds, copies and stores the items of a form definition, mixing elements a list owns with
 * immutable ones it shares. A list's FItems, FShared and symbol index must stay in step: symbols
 * wait until a lookup files them, and a shared entry is copied into its slot when a caller asks to
 * change it. Owned elements live until DestroySources, shared ones as long as an owner in FOwners.
 * Picture uses are released through PictureName for owned elements and through FSharedPictures for
 * shared ones. The remaining routines pass document events to views, join and split field names
 * and grade error codes.
 */
#include "app/document/source/source_element.h"

#include <QtGlobal>
#include <algorithm>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"
#include "app/document/utils/picture_store.h"

namespace app {
namespace {

// A function-local static is constructed on first use, so the hook can be set or called during
// static initialisation too.
TFormulErrHook& ErrHook() {
  static TFormulErrHook hook;
  return hook;
}

template <typename T>
std::unique_ptr<TSourceElement> MakeSourceElement() {
  return std::make_unique<T>();
}

}  // namespace

QString THelpIndex::GetLink(const QString& Symbol) const {
  // The first matching line wins and lines without "=" are skipped. Only the first "=" divides, so
  // "A=x=y" gives "x=y" for "a".
  for (const QString& line : FLines) {
    const int eq = line.indexOf(u'=');
    if (eq >= 0 && SameText(line.left(eq), Symbol)) return line.mid(eq + 1);
  }
  return QString();
}

// Setting PictureName makes the element answerable for one registered use; clear the name first if
// that use belongs elsewhere.
TSourceElement::~TSourceElement() {
  if (!PictureName.isEmpty()) UnregisterPicture(PictureName);
}

void TSourceElement::AssignTo(TSourceElement& Dest) const {
  static_cast<TSourceElementInstance&>(Dest) = static_cast<const TSourceElementInstance&>(*this);
}

void TSourceElement::ClearInstance() {
  // A fresh instance has clNone as pen and brush colour, hence the two assignments of 0 that
  // follow.
  static_cast<TSourceElementInstance&>(*this) = TSourceElementInstance();
  PenColor = 0;
  BrushColor = 0;
}

// Each axis is swapped on its own: (50,10)-(20,40) becomes (20,10)-(50,40). OrgP1 and OrgP2 keep
// the corners as they were given.
void TSourceElement::RectCorrect() {
  if (Fp2.y() < Fp1.y()) {
    const int y = Fp1.y();
    Fp1.setY(Fp2.y());
    Fp2.setY(y);
  }
  if (Fp2.x() < Fp1.x()) {
    const int x = Fp1.x();
    Fp1.setX(Fp2.x());
    Fp2.setX(x);
  }
}

void TSourceElement::Setp1(QPoint p) {
  // QPoint::isNull means (0,0), which therefore counts as "not assigned yet".
  if (OrgP1.isNull() && Fp1.isNull()) OrgP1 = p;
  Fp1 = p;
}

void TSourceElement::Setp2(QPoint p) {
  if (OrgP2.isNull() && Fp2.isNull()) OrgP2 = p;
  Fp2 = p;
}

// ---------------------------------------------------------------------------

std::unique_ptr<TSourceElement> NewSourceElementOfKind(const TSourceElement& e) {
  using TMake = std::unique_ptr<TSourceElement> (*)();
  // Keyed by the exact dynamic type, so a class derived from a listed one is not found. A new kind
  // that may be shared needs an entry here, or OwnAt stops the program.
  static const std::unordered_map<std::type_index, TMake> kinds = {
      {typeid(TSourceData), &MakeSourceElement<TSourceData>},
      {typeid(TSourceColors), &MakeSourceElement<TSourceColors>},
      {typeid(TSourceSheet), &MakeSourceElement<TSourceSheet>},
      {typeid(TSourceLine), &MakeSourceElement<TSourceLine>},
      {typeid(TSourceRectangle), &MakeSourceElement<TSourceRectangle>},
      {typeid(TSourceEllipse), &MakeSourceElement<TSourceEllipse>},
      {typeid(TSourceBackground), &MakeSourceElement<TSourceBackground>},
      {typeid(TSourceText), &MakeSourceElement<TSourceText>},
      {typeid(TSourceField), &MakeSourceElement<TSourceField>},
      {typeid(TSourceCheckBox), &MakeSourceElement<TSourceCheckBox>},
      {typeid(TSourcePicture), &MakeSourceElement<TSourcePicture>},
  };
  const auto it = kinds.find(typeid(e));
  return it == kinds.end() ? nullptr : it->second();
}

std::unique_ptr<TSourceElement> CopySourceElement(const TSourceElement& from) {
  std::unique_ptr<TSourceElement> e = NewSourceElementOfKind(from);
  if (!e) return nullptr;
  from.AssignTo(*e);
  // AssignTo covers the instance block only; a member added to TSourceElement outside it must be
  // copied here by hand. TempRec is left out, being scratch data of the reader.
  e->PictureName = from.PictureName;
  e->Aliases = from.Aliases;
  e->CorrectList.Assign(from.CorrectList);
  e->Fields = from.Fields;
  e->IdAkapitu = from.IdAkapitu;
  e->IdGR = from.IdGR;
  e->PustePolaPrzekreslone = from.PustePolaPrzekreslone;
  return e;
}

// ---------------------------------------------------------------------------

TSourceElementList::TSourceElementList() { MakeKeyIndex(SymbolList); }

// Owned elements are not freed here, and their records are still touched: call DestroySources
// before, or take out entries whose elements are already freed.
TSourceElementList::~TSourceElementList() { DestroyTempRecs(); }

int TSourceElementList::Add(TSourceElement* Element) {
  if (!Element) return -1;
  FItems.push_back(Element);
  FShared.push_back(false);
  // Page number and symbol presence are read at this moment, so both should be set before the
  // element is added.
  if (Element->PageNum > FPageCount) FPageCount = Element->PageNum;
  if (!Element->Symbol().isEmpty()) FPendingSymbols.push_back(FItems.size() - 1);
  return Count() - 1;
}

TSharedElements::~TSharedElements() {
  // They took no picture use, so they give none up.
  for (const std::unique_ptr<TSourceElement>& e : FOwn) e->PictureName.clear();
}

void TSourceElementList::AddShared(std::shared_ptr<const void> Owner,
                                   const std::vector<const TSourceElement*>& Elements,
                                   const std::vector<QString>& PictureNames) {
  FOwners.push_back(std::move(Owner));
  FShared.reserve(FShared.size() + Elements.size());
  for (const TSourceElement* e : Elements) {
    FItems.push_back(e);
    FShared.push_back(true);
    if (e->PageNum > FPageCount) FPageCount = e->PageNum;
    if (!e->Symbol().isEmpty()) FPendingSymbols.push_back(FItems.size() - 1);
  }
  FSharedPictures.insert(FSharedPictures.end(), PictureNames.begin(), PictureNames.end());
}

std::shared_ptr<const TSharedElements> TSourceElementList::ShareAll() {
  if (FItems.empty()) return nullptr;
  std::shared_ptr<TSharedElements> all(new TSharedElements());
  // The earlier owners move into the new set, since FShown may still point at elements they keep
  // alive.
  all->FKeep = std::move(FOwners);
  all->FShown.assign(FItems.begin(), FItems.end());
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (FShared[i]) continue;
    // The list's own element, handed to it as changeable, is the shared
    // set's now; its picture use stays with the list.
    auto* own = const_cast<TSourceElement*>(FItems[i]);
    // Dropped now because DestroyTempRecs skips shared entries.
    own->TempRec.reset();
    if (!own->PictureName.isEmpty()) FSharedPictures.push_back(own->PictureName);
    all->FOwn.emplace_back(own);
    FShared[i] = true;
  }
  // Taken after the loop, so it holds the names for formerly owned elements as well as those
  // shared before.
  all->FPictureNames = FSharedPictures;
  FOwners.clear();
  FOwners.push_back(all);
  return all;
}

// Files the address of the slot in FItems, not the element. Appending to a deque leaves such
// addresses valid, and a slot that gets a new element needs no refiling.
void TSourceElementList::IndexPending() const {
  // The index keeps its objects untyped; the places are read back as const.
  for (const std::size_t place : FPendingSymbols)
    SymbolList.AddObject(KeyText(FItems[place]->Symbol()),
                         const_cast<const TSourceElement**>(&FItems[place]));
  FPendingSymbols.clear();
}

// Erasing from a deque can invalidate the filed slot addresses, so the whole index is dropped and
// rebuilt at the next lookup.
void TSourceElementList::Reindex() {
  SymbolList.Clear();
  FPendingSymbols.clear();
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (!FItems[i]->Symbol().isEmpty()) FPendingSymbols.push_back(i);
}

void TSourceElementList::Delete(int index) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  FItems.erase(FItems.begin() + index);
  FShared.erase(FShared.begin() + index);
  // Removing an entry moves the places of those after it.
  Reindex();
}

// Frees no owned element and releases no picture use; DestroySources does both before calling
// this.
void TSourceElementList::Clear() {
  FItems.clear();
  FShared.clear();
  FPageCount = 0;
  FPendingSymbols.clear();
  SymbolList.Clear();
  FOwners.clear();
  FSharedPictures.clear();
}

void TSourceElementList::DestroySources() {
  DestroyTempRecs();
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (!FShared[i]) delete FItems[i];
  // The uses the shared elements' pictures took for this list end as an
  // own element's end when it is freed.
  for (const QString& name : FSharedPictures) UnregisterPicture(name);
  Clear();
}

void TSourceElementList::DestroyTempRecs() {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (!FShared[i]) const_cast<TSourceElement*>(FItems[i])->TempRec.reset();
}

// The index yields a slot, and the second dereference reads what it holds now, which may be a copy
// put there by OwnAt.
const TSourceElement* TSourceElementList::ElementBySymbol(const QString& ASymbol) const {
  IndexPending();
  int i = 0;
  return SymbolList.Find(KeyText(ASymbol), i) ? *SymbolList.ObjectAs<const TSourceElement* const>(i)
                                              : nullptr;
}

TSourceElement* TSourceElementList::ElementBySymbol(const QString& ASymbol) {
  // as_const picks the const overload; without it this method would call itself endlessly.
  return OwnSource(std::as_const(*this).ElementBySymbol(ASymbol));
}

const TSourceElement* TSourceElementList::GetSource(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FItems[static_cast<size_t>(index)];
}

// Copies a shared element even if the caller only reads it; use the const overload for reading.
TSourceElement* TSourceElementList::GetSource(int index) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return OwnAt(static_cast<std::size_t>(index));
}

TSourceElement* TSourceElementList::OwnSource(const TSourceElement* Element) {
  if (!Element) return nullptr;
  // Compares addresses, so a shared element whose slot already holds the list's copy is no longer
  // found and gives nil.
  const auto it = std::find(FItems.begin(), FItems.end(), Element);
  if (it == FItems.end()) return nullptr;
  return OwnAt(static_cast<std::size_t>(it - FItems.begin()));
}

TSourceElement* TSourceElementList::OwnAt(std::size_t index) {
  // An element the list owns was handed to it as changeable.
  if (!FShared[index]) return const_cast<TSourceElement*>(FItems[index]);
  const TSourceElement* shared = FItems[index];
  std::unique_ptr<TSourceElement> own = CopySourceElement(*shared);
  if (!own)
    qFatal("%s:%d: an element of a kind that cannot be copied is shared", __FILE__, __LINE__);
  // The copy takes over the picture use this list held for the shared
  // element, as it gives it up when it is freed.
  if (!own->PictureName.isEmpty()) {
    // Removes a single occurrence: if the name is listed twice, one use stays for the other
    // element. If it is not listed, the copy's name is cleared so that its destructor releases
    // nothing the list did not hold.
    const auto use = std::find(FSharedPictures.begin(), FSharedPictures.end(), own->PictureName);
    if (use != FSharedPictures.end())
      FSharedPictures.erase(use);
    else
      own->PictureName.clear();
  }
  FItems[index] = own.get();
  FShared[index] = false;
  TSourceElement* made = own.release();
  // Called last, when the list already shows the copy; the shared element is still kept by its
  // owner in FOwners, so the handler can compare both.
  if (FOnReplaced) FOnReplaced(*shared, *made);
  return made;
}

void TSourceElementList::SetSource(int index, TSourceElement* Value) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  // The old element is not freed, and neither index nor page count is updated, so Value should
  // have the symbol and page of the entry it replaces.
  FItems[static_cast<size_t>(index)] = Value;
  FShared[static_cast<size_t>(index)] = false;
}

bool TSourceElementList::IsShared(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FShared[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------

void TDataLink::DataActivate(bool Active) {
  if (Active) {
    if (FOnDataActivate) FOnDataActivate(*this);
  } else if (FOnDataDeactivate) {
    FOnDataDeactivate(*this);
  }
}

void TDataLink::DataChange() {
  if (FOnDataChange) FOnDataChange(*this);
}

void TDataLink::FieldChange(TFormulField& Field) {
  if (FOnFieldChange)
    FOnFieldChange(*this, Field);
  else
    DataChange();
}

// ---------------------------------------------------------------------------

QString MakeLongSymbol(const QString& Symbol, const QString& SubSymbol) {
  return SubSymbol.isEmpty() ? Symbol : Symbol + u'/' + SubSymbol;
}

// "A/B/C" gives "A" and "B/C"; "/B" gives an empty symbol and false, with both outputs still
// written. Symbol must not be the same object as LongSymbol, which is read again after Symbol is
// assigned.
bool SplitLongSymbol(const QString& LongSymbol, QString& Symbol, QString& SubSymbol) {
  const int slash = LongSymbol.indexOf(u'/');
  if (slash < 0) {
    Symbol = LongSymbol;
    SubSymbol.clear();
  } else {
    Symbol = LongSymbol.left(slash);
    SubSymbol = LongSymbol.mid(slash + 1);
  }
  return !Symbol.isEmpty();
}

TErrorMsgType ErrorMsgTypeOfError(std::uint8_t err) {
  // The mask makes 0x85 and 0x05 weigh the same; codes not listed below count as emt_Info.
  switch (static_cast<TFormulError>(err & 0x7F)) {
    case fe_TextNotValid:
    case fe_DateNotValid:
    case fe_FloatNotValid:
    case fe_CurrNotValid:
    case fe_UserTextError3:
      return emt_High;
    case fe_ValueNoComp:
    case fe_UserTextError2:
      return emt_Mid;
    case fe_UserTextError1:
    case fe_TextToLong:
      return emt_Low;
    default:
      return emt_Info;
  }
}

void SetFormulErrHook(TFormulErrHook hook) { ErrHook() = std::move(hook); }

void FormulErrProc(const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d) {
  // With no hook installed the call does nothing.
  if (ErrHook()) ErrHook()(a, b, c, d);
}

}  // namespace app
