#include "app/document/errors/err_list.h"

#include <QMetaType>

#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"
#include "shared/string_list.h"

namespace app {

namespace {

const char* const kWeightNames[] = {"emt_Info", "emt_Low", "emt_Mid", "emt_High"};

}  // namespace

bool SameParams(const TArrayParams& a, const TArrayParams& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i].metaType() != b[i].metaType()) return false;
    if (a[i].metaType().id() == QMetaType::VoidStar) {
      if (a[i].value<void*>() != b[i].value<void*>()) return false;
    } else if (a[i].toString() != b[i].toString()) {
      return false;
    }
  }
  return true;
}

TErrorProcList& TErrorProcList::Instance() {
  static TErrorProcList list;
  return list;
}

TErrorProc TErrorProcList::GetErrorProc(const QString& ErrorProcId) const {
  for (const Entry& e : Items)
    if (e.Id == ErrorProcId) return e.Proc;
  return nullptr;
}

QString TErrorProcList::GetErrorProcId(TErrorProc ErrorProc) const {
  for (const Entry& e : Items)
    if (e.Proc == ErrorProc) return e.Id;
  return QString();
}

void RegisterErrorProc(TErrorProc Proc, const QString& Id) {
  TErrorProcList::Instance().Add(Proc, Id);
}

TErrRec::TErrRec(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                 TErrorProc ErrorProc, const TArrayParams& Params)
    : FText(Text), FErrMsgType(ErrMsgType), FParams(Params), FID(ID.toUpper()) {
  if (ErrorProc) {
    FErrorProcId = TErrorProcList::Instance().GetErrorProcId(ErrorProc);
    if (FErrorProcId.isEmpty())
      throw vaxo::Exception("TErrRec.Create:Niezarejestrowana AErrorProc.");
  }
}

TErrRec::TErrRec(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                 const QString& ErrorProcId, const TArrayParams& Params)
    : FText(Text),
      FErrMsgType(ErrMsgType),
      FParams(Params),
      FErrorProcId(ErrorProcId),
      FID(ID.toUpper()) {}

TErrorProc TErrRec::ErrorProc() const {
  return FErrorProcId.isEmpty() ? nullptr : TErrorProcList::Instance().GetErrorProc(FErrorProcId);
}

void TErrRec::SetErrorProc(TErrorProc v) {
  FErrorProcId = v ? TErrorProcList::Instance().GetErrorProcId(v) : QString();
}

QString TErrRec::CommaText() const {
  QStringList params;
  for (const QVariant& p : FParams)
    params << QString::number(p.metaType().id()) + u'=' + p.toString();
  return ToCommaText({FID, FText, QString::fromLatin1(kWeightNames[FErrMsgType]), FErrorProcId,
                      FVisible ? QStringLiteral("v") : QStringLiteral("h"), ToCommaText(params),
                      QString::number(FVerifyTime)});
}

void TErrRec::SetCommaText(const QString& v) {
  const QStringList items = FromCommaText(v);
  FVisible = false;  // a record read from text starts hidden
  if (items.size() > 0) SetID(items[0]);
  if (items.size() > 1) FText = items[1];
  if (items.size() > 2) {
    FErrMsgType = emt_Info;
    for (int w = 0; w < 4; ++w)
      if (items[2] == QLatin1String(kWeightNames[w])) FErrMsgType = static_cast<TErrorMsgType>(w);
  }
  if (items.size() > 3) FErrorProcId = items[3];
  if (items.size() > 4) {
    if (items[4] == u"v") FVisible = true;
  }
  if (items.size() > 5) {
    FParams.clear();
    for (const QString& p : FromCommaText(items[5])) {
      const qsizetype eq = p.indexOf(u'=');
      QVariant value(eq >= 0 ? p.mid(eq + 1) : QString());
      const int type = eq >= 0 ? p.left(eq).toInt() : QMetaType::QString;
      const QMetaType meta(type);
      if (meta.isValid() && value.canConvert(meta)) value.convert(meta);
      FParams << value;
    }
  }
  if (items.size() > 6) FVerifyTime = items[6].toUInt();
}

int TErrList::Add(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                  TErrorProc ErrorProc, const TArrayParams& Params) {
  const QString id = ID.toUpper();
  for (const auto& r : Items) {
    if (r->ID() != id) continue;
    if (r->Text() == Text && SameParams(r->Params(), Params) && r->ErrMsgType() == ErrMsgType)
      return -1;
    r->SetText(Text);
    r->SetErrMsgType(ErrMsgType);
    r->SetErrorProc(ErrorProc);
    r->SetParams(Params);
    return -1;
  }
  Items.push_back(std::make_unique<TErrRec>(id, Text, ErrMsgType, ErrorProc, Params));
  return Count() - 1;
}

int TErrList::Add(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                  const QString& ErrorProcID, const TArrayParams& Params) {
  const QString id = ID.toUpper();
  for (const auto& r : Items) {
    if (r->ID() == id) return -1;
    if (r->Text() == Text && SameParams(r->Params(), Params) && r->ErrMsgType() == ErrMsgType)
      return -1;
  }
  Items.push_back(std::make_unique<TErrRec>(id, Text, ErrMsgType, ErrorProcID, Params));
  return Count() - 1;
}

int TErrList::Add(std::unique_ptr<TErrRec> AErrRec) {
  if (!AErrRec) return -1;
  for (const auto& r : Items) {
    if (r->ID() == AErrRec->ID()) return -1;
    if (r->Text() == AErrRec->Text() && r->ErrMsgType() == AErrRec->ErrMsgType()) return -1;
  }
  Items.push_back(std::move(AErrRec));
  return Count() - 1;
}

int TErrList::IndexOfID(const QString& ID) const {
  const QString id = ID.toUpper();
  for (int i = 0; i < Count(); ++i)
    if (Items[i]->ID() == id) return i;
  return -1;
}

void TErrList::RemoveErr(const QString& ID) {
  const int i = IndexOfID(ID);
  if (i >= 0) Items.erase(Items.begin() + i);
}

void TErrList::SetVisible(const QString& ID, bool AVisible) {
  const int i = IndexOfID(ID);
  if (i >= 0) Items[i]->SetVisible(AVisible);
}

TErrRec* TErrList::GetErrRec(int index) const {
  return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

void TErrList::SetErrRec(int index, std::unique_ptr<TErrRec> Value) {
  if (index >= 0 && index < Count() && Value) Items[index] = std::move(Value);
}

int TErrList::ErrorCount(TErrorMsgTypes ErrTypes, bool onlyVisible) const {
  int n = 0;
  for (const auto& r : Items)
    if ((ErrTypes & ErrorMsgTypeBit(r->ErrMsgType())) && (!onlyVisible || r->Visible())) ++n;
  return n;
}

void TErrList::Assign(const TErrList& Source) {
  if (&Source == this) return;
  for (const auto& r : Source.Items) {
    auto copy = std::make_unique<TErrRec>(r->ID(), r->Text(), r->ErrMsgType(), r->ErrorProcId(),
                                          r->Params());
    Add(std::move(copy));
  }
}

QString TErrList::CommaText() const {
  QStringList items;
  for (const auto& r : Items) items << r->CommaText();
  return ToCommaText(items);
}

void TErrList::SetCommaText(const QString& v) {
  for (const QString& item : FromCommaText(v)) {
    auto rec = std::make_unique<TErrRec>();
    rec->SetCommaText(item);
    Add(std::move(rec));
  }
}

void TErrorIdList::Add(const QString& AId) {
  if (!IsId(AId)) Ids << AId.toUpper();
}

void TErrorIdList::Remove(const QString& AId) { Ids.removeAll(AId.toUpper()); }

bool TErrorIdList::IsId(const QString& AId) const { return Ids.contains(AId.toUpper()); }

}  // namespace app
