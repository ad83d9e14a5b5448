#include "app/document/source/source_element.h"

#include <string>

#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"
#include "app/document/utils/picture_store.h"

namespace app {
namespace {

TFormulErrHook& ErrHook() {
  static TFormulErrHook hook;
  return hook;
}

}  // namespace

QString THelpIndex::GetLink(const QString& Symbol) const {
  for (const QString& line : FLines) {
    const int eq = line.indexOf(u'=');
    if (eq >= 0 && SameText(line.left(eq), Symbol)) return line.mid(eq + 1);
  }
  return QString();
}

TSourceElement::~TSourceElement() {
  if (!PictureName.isEmpty()) UnregisterPicture(PictureName);
}

void TSourceElement::AssignTo(TSourceElement& Dest) const {
  static_cast<TSourceElementInstance&>(Dest) = static_cast<const TSourceElementInstance&>(*this);
}

void TSourceElement::ClearInstance() {
  static_cast<TSourceElementInstance&>(*this) = TSourceElementInstance();
  PenColor = 0;
  BrushColor = 0;
}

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
  if (OrgP1.isNull() && Fp1.isNull()) OrgP1 = p;
  Fp1 = p;
}

void TSourceElement::Setp2(QPoint p) {
  if (OrgP2.isNull() && Fp2.isNull()) OrgP2 = p;
  Fp2 = p;
}

// ---------------------------------------------------------------------------

TSourceElementList::TSourceElementList() { MakeKeyIndex(SymbolList); }

TSourceElementList::~TSourceElementList() { DestroyTempRecs(); }

int TSourceElementList::Add(TSourceElement* Element) {
  if (!Element) return -1;
  FItems.push_back(Element);
  if (Element->PageNum > FPageCount) FPageCount = Element->PageNum;
  if (!Element->Symbol().isEmpty())
    FPendingSymbols.emplace_back(KeyText(Element->Symbol()), Element);
  return Count() - 1;
}

void TSourceElementList::IndexPending() const {
  for (auto& [key, element] : FPendingSymbols) SymbolList.AddObject(std::move(key), element);
  FPendingSymbols.clear();
}

void TSourceElementList::Delete(int index) {
  TSourceElement* element = GetSource(index);
  IndexPending();
  const int entry = SymbolList.IndexOfObject(element);
  if (entry >= 0) SymbolList.Delete(entry);
  FItems.erase(FItems.begin() + index);
}

void TSourceElementList::Clear() {
  FItems.clear();
  FPageCount = 0;
  FPendingSymbols.clear();
  SymbolList.Clear();
}

void TSourceElementList::DestroySources() {
  DestroyTempRecs();
  for (TSourceElement* element : FItems) delete element;
  Clear();
}

void TSourceElementList::DestroyTempRecs() {
  for (TSourceElement* element : FItems) element->TempRec.reset();
}

TSourceElement* TSourceElementList::ElementBySymbol(const QString& ASymbol) const {
  IndexPending();
  int i = 0;
  return SymbolList.Find(KeyText(ASymbol), i) ? SymbolList.ObjectAs<TSourceElement>(i) : nullptr;
}

TSourceElement* TSourceElementList::GetSource(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FItems[static_cast<size_t>(index)];
}

void TSourceElementList::SetSource(int index, TSourceElement* Value) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  FItems[static_cast<size_t>(index)] = Value;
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
  if (ErrHook()) ErrHook()(a, b, c, d);
}

}  // namespace app
