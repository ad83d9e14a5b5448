// The relations of a form document to the other documents of its return,
// the captions that name it among them, and its print stamps.
#include <QDateTime>

#include "app/document/data/formul_data.h"
#include "app/document/fields/text_keys.h"

namespace app {
namespace {

// Keeps the links between documents and answers questions by walking them: which document has an
// alias, how a short caption reads, whether a related document was printed. Main and sub documents
// point at each other, while linked documents are peers. AddMainData, AddLinkedData and the remove
// methods also call their counterpart on the other document, so that both sides agree. Links can
// form cycles, so the alias and print walks stop on a flag in the document or on a visited list.
// Relation lists are made on first use and dropped when their last entry is removed.
std::function<QDateTime()>& NowSource() {
  static std::function<QDateTime()> now;
  return now;
}

// An empty source means the system clock. The source is looked up at each call, so a new one takes
// effect from the next stamp.
QDateTime Now() { return NowSource() ? NowSource()() : QDateTime::currentDateTime(); }

TTempFormulList*& CurrentSearchContext() {
  static TTempFormulList* current = nullptr;
  return current;
}

}  // namespace

// Makes this object's List the visited list for the searches that follow and remembers the one it
// replaces, so contexts can be nested. The pointer is one static for the whole program, not one
// per thread.
TFormulSearchContext::TFormulSearchContext() : Previous(CurrentSearchContext()) {
  CurrentSearchContext() = &List;
}

// Puts the outer context back. This is correct only if contexts end in the reverse order of their
// creation, as local variables do; otherwise the static would point at a List that no longer
// exists.
TFormulSearchContext::~TFormulSearchContext() { CurrentSearchContext() = Previous; }

TTempFormulList* TFormulSearchContext::Current() { return CurrentSearchContext(); }

// --- relations -------------------------------------------------------------

void TFormulData::AddMainData(TFormulData* Data) {
  if (!Data) return;
  if (!MainDatas) MainDatas = std::make_unique<TMainDatas>();
  if (MainDatas->IndexOf(Data) < 0) MainDatas->Add(Data);
  // Runs even when Data was already in MainDatas, which fills in the other side if it lacks this
  // document; AddSubData returns at once if it does not.
  Data->AddSubData(this);
}

// Writes this document's side only, so a relation known to both documents is made through
// AddMainData. The entry is keyed by the alias Data has now, and that key goes stale if the alias
// changes later.
void TFormulData::AddSubData(TFormulData* Data) {
  if (!Data || IndexOfSubData(Data) >= 0) return;
  RemoveSubData(Data);
  if (!SubDatas) SubDatas = std::make_unique<TSubDatas>();
  SubDatas->AddObject(KeyText(Data->AliasSymbol()), Data);
}

// Takes the relation off both sides, whichever of the two documents is asked. Once Destroyed is
// set it does nothing, so calls coming back from related documents leave the lists alone.
void TFormulData::RemoveSubData(TFormulData* Data) {
  if (Destroyed || !Data) return;
  const int i = IndexOfSubData(Data);
  if (i >= 0) {
    // The entry must go before the other document is called: RemoveMainData calls back here, and
    // that nested call ends because it no longer finds Data.
    SubDatas->Delete(i);
    Data->RemoveMainData(this);
  }
  // SubDatas is tested again because the nested call may already have freed it. With a single sub
  // document, the inner call sees a count of 0 and resets the list before control returns here.
  if (SubDatas && SubDatas->Count() == 0) SubDatas.reset();
}

void TFormulData::RemoveMainData(TFormulData* Data) {
  if (!Data || !MainDatas) return;
  const int i = MainDatas->IndexOf(Data);
  if (i >= 0) {
    MainDatas->Delete(i);
    Data->RemoveSubData(this);
  }
  if (MainDatas && MainDatas->Count() == 0) MainDatas.reset();
}

void TFormulData::AddLinkedData(TFormulData* Data) {
  if (StayAddLinkedData || !Data) return;
  // Both documents run this same method on each other. The flag makes the call that comes back
  // from Data return at once, so each side adds one entry and the recursion stops after one step.
  StayAddLinkedData = true;
  if (IndexOfLinkedData(Data) < 0) {
    RemoveLinkedData(Data);
    Data->AddLinkedData(this);
    if (!LinkedDatas) LinkedDatas = std::make_unique<TLinkedDatas>();
    LinkedDatas->AddObject(KeyText(Data->AliasSymbol()), Data);
  }
  StayAddLinkedData = false;
}

void TFormulData::RemoveLinkedData(TFormulData* Data) {
  if (Destroyed || !Data) return;
  const int i = IndexOfLinkedData(Data);
  if (i >= 0) {
    LinkedDatas->Delete(i);
    Data->RemoveLinkedData(this);
  }
  if (LinkedDatas && LinkedDatas->Count() == 0) LinkedDatas.reset();
}

// Unlike RemoveMainData, this does not call back into Data; the pointer serves just to find the
// entry. The two methods below treat sub and linked documents the same way.
void TFormulData::MainDataDestroyed(TFormulData* Data) {
  if (!MainDatas) return;
  const int i = MainDatas->IndexOf(Data);
  if (i >= 0) MainDatas->Delete(i);
  if (MainDatas->Count() == 0) MainDatas.reset();
}

void TFormulData::SubDataDestroyed(TFormulData* Data) {
  const int i = IndexOfSubData(Data);
  if (i >= 0) SubDatas->Delete(i);
  if (SubDatas && SubDatas->Count() == 0) SubDatas.reset();
}

void TFormulData::LinkedDataDestroyed(TFormulData* Data) {
  const int i = IndexOfLinkedData(Data);
  if (i >= 0) LinkedDatas->Delete(i);
  if (LinkedDatas && LinkedDatas->Count() == 0) LinkedDatas.reset();
}

TFormulData* TFormulData::MainData(int index) const {
  return MainDatas ? MainDatas->GetFormulData(index) : nullptr;
}

// Replaces the entry in this document's list and makes no matching call on the old or new
// document. Without a list the call is ignored.
void TFormulData::SetMainData(int index, TFormulData* Value) {
  if (MainDatas) MainDatas->SetFormulData(index, Value);
}

int TFormulData::IndexOfMainData(const TFormulData* Data) const {
  return MainDatas ? MainDatas->IndexOf(Data) : -1;
}

TFormulData* TFormulData::SubData(int index) const {
  return SubDatas ? SubDatas->ObjectAs<TFormulData>(index) : nullptr;
}

void TFormulData::SetSubData(int index, TFormulData* Value) {
  if (SubDatas) SubDatas->SetObjects(index, Value);
}

int TFormulData::IndexOfSubData(const TFormulData* Data) const {
  return SubDatas ? SubDatas->IndexOfObject(Data) : -1;
}

TFormulData* TFormulData::LinkedData(int index) const {
  return LinkedDatas ? LinkedDatas->ObjectAs<TFormulData>(index) : nullptr;
}

void TFormulData::SetLinkedData(int index, TFormulData* Value) {
  if (LinkedDatas) LinkedDatas->SetObjects(index, Value);
}

int TFormulData::IndexOfLinkedData(const TFormulData* Data) const {
  return LinkedDatas ? LinkedDatas->IndexOfObject(Data) : -1;
}

void TFormulData::AddMainDataID(const QString& MainDataID) {
  if (!MainDataIDs) MainDataIDs = std::make_unique<TMainDataIDs>();
  MainDataIDs->append(MainDataID);
}

void TFormulData::AddLinkedDataID(const QString& LinkedDataID) {
  if (!LinkedDataIDs) LinkedDataIDs = std::make_unique<TLinkedDataIDs>();
  LinkedDataIDs->append(LinkedDataID);
}

QString TFormulData::GetMainDataID(int index) const {
  return MainDataIDs ? MainDataIDs->value(index) : QString();
}

void TFormulData::SetMainDataID(int index, const QString& v) {
  // An index outside the list is ignored, so this can change an ID but not add one; AddMainDataID
  // does that.
  if (MainDataIDs && index >= 0 && index < MainDataIDs->size()) (*MainDataIDs)[index] = v;
}

QString TFormulData::GetLinkedDataID(int index) const {
  return LinkedDataIDs ? LinkedDataIDs->value(index) : QString();
}

void TFormulData::SetLinkedDataID(int index, const QString& v) {
  if (LinkedDataIDs && index >= 0 && index < LinkedDataIDs->size()) (*LinkedDataIDs)[index] = v;
}

// Takes the entry out and adds it again so that its key follows the current alias of Data.
// SubDataByAlias looks up by this key and would miss the document under its new alias.
void TFormulData::UpdateSubData(TFormulData* Data) {
  const int i = IndexOfSubData(Data);
  if (i < 0) return;
  SubDatas->Delete(i);
  SubDatas->AddObject(KeyText(Data->AliasSymbol()), Data);
}

// Leaves all main documents before the alias changes, since their lists hold this document under
// the old one. It does not join them again: a caller that wants to keep the relations must note
// them first and call AddMainData afterwards.
void TFormulData::SetAliasSymbol(const QString& v) {
  if (v == FAliasSymbol) return;
  while (MainDataCount() > 0) MainData(MainDataCount() - 1)->RemoveSubData(this);
  FAliasSymbol = v;
}

// Looks among its own sub documents by key first. With WithOtherMainData it goes on through shared
// sub documents to their other mains, so the result may be a main document. If A and B share S, a
// search from A tests B's alias and then B's sub documents.
TFormulData* TFormulData::SubDataByAlias(const QString& Alias, bool WithOtherMainData) {
  if (StaySubDataByAlias || SubDataCount() == 0) return nullptr;
  int i = 0;
  if (SubDatas->Find(KeyText(Alias), i)) return SubDatas->ObjectAs<TFormulData>(i);
  if (!WithOtherMainData) return nullptr;
  // Marks this document as being searched, so a path that leads back to it gets null instead of
  // recursing without end.
  StaySubDataByAlias = true;
  TFormulData* found = nullptr;
  for (int s = 0; !found && s < SubDataCount(); ++s) {
    TFormulData* sub = SubData(s);
    if (sub->MainDataCount() <= 1) continue;
    for (int m = 0; !found && m < sub->MainDataCount(); ++m) {
      TFormulData* other = sub->MainData(m);
      if (other == this) continue;
      found = SameText(other->AliasSymbol(), Alias) ? other : other->SubDataByAlias(Alias, true);
    }
  }
  StaySubDataByAlias = false;
  return found;
}

TFormulData* TFormulData::LinkedDataByAlias(const QString& Alias) {
  if (StayLinkedDataByAlias || LinkedDataCount() == 0) return nullptr;
  // With a context active, a document is searched once, however many paths lead to it; a negative
  // result from Add is taken as already visited. A second search from the same document therefore
  // needs a new context, or it returns null here.
  if (TTempFormulList* visited = TFormulSearchContext::Current()) {
    if (visited->Add(this) < 0) return nullptr;
  }
  int i = 0;
  if (LinkedDatas->Find(KeyText(Alias), i)) return LinkedDatas->ObjectAs<TFormulData>(i);
  StayLinkedDataByAlias = true;
  TFormulData* found = nullptr;
  for (int l = 0; !found && l < LinkedDataCount(); ++l) {
    TFormulData* peer = LinkedData(l);
    // A peer with one link is linked just to this document, so nothing new lies behind it.
    if (peer->LinkedDataCount() <= 1) continue;
    for (int k = 0; !found && k < peer->LinkedDataCount(); ++k) {
      TFormulData* other = peer->LinkedData(k);
      if (other == this) continue;
      found = SameText(other->AliasSymbol(), Alias) ? other : other->LinkedDataByAlias(Alias);
    }
  }
  StayLinkedDataByAlias = false;
  return found;
}

// Goes depth first through the links and adds this document before its peers. The early return on
// a document already in List is what ends cycles.
void TFormulData::CollectLinked(TTempFormulList& List) {
  if (List.Add(this) < 0) return;
  for (int i = 0; i < LinkedDataCount(); ++i) LinkedData(i)->CollectLinked(List);
}

// Replaces the links of a whole connected group by a simple chain. Three documents all linked to
// one another have 3 links; afterwards A-B and B-C remain, and C is still found from A through B.
// The group must be collected first, because unlinking destroys the paths that lead to its
// members.
void TFormulData::ReduceLinkedData() {
  TTempFormulList list;
  CollectLinked(list);
  for (int i = 0; i < list.Count(); ++i) {
    TFormulData* d = list.GetFormulData(i);
    while (d->LinkedDataCount() > 0) d->RemoveLinkedData(d->LinkedData(d->LinkedDataCount() - 1));
  }
  for (int i = 0; i + 1 < list.Count(); ++i)
    list.GetFormulData(i)->AddLinkedData(list.GetFormulData(i + 1));
}

TAliases& TFormulData::Aliases() {
  if (!FAliases) FAliases = std::make_unique<TAliases>();
  return *FAliases;
}

// Null leaves the present aliases as they are; it does not clear them.
void TFormulData::SetAliases(const TAliases* v) {
  if (v) Aliases().Assign(v);
}

bool TFormulData::IsAliases() const { return FAliases && FAliases->Count() > 0; }

QString TFormulData::AliasCaption() const {
  return FAliases ? FAliases->GetCaption(AliasSymbol()) : QString();
}

// --- captions --------------------------------------------------------------

QString TFormulData::GetCaption(bool useUserCaption) const {
  return useUserCaption && !FUserCaption.isEmpty() ? FUserCaption : FCaption;
}

// A user caption is returned as it is, without the names of the mains. Otherwise the caption comes
// from what the mains call this alias, with repeats dropped: "A", "A" and "B" give "A, B".
// ShortCaption is the fallback when that yields nothing.
QString TFormulData::GetShortCaption(bool useUserCaption) const {
  if (useUserCaption && !FUserShortCaption.isEmpty()) return FUserShortCaption;
  QString caption;
  const QString alias = AliasSymbol();
  if (MainDataCount() > 0 && !alias.isEmpty()) {
    QStringList captions;
    for (int i = 0; i < MainDataCount(); ++i) {
      const TFormulData* main = MainData(i);
      const QString c = main->FAliases ? main->FAliases->GetCaption(alias) : QString();
      if (!c.isEmpty() && !captions.contains(c)) captions.append(c);
    }
    caption = captions.join(QStringLiteral(", "));
  } else if (MainDataCount() == 0) {
    caption = AliasCaption();
  }
  if (caption.isEmpty()) caption = ShortCaption;
  const QString mains = GetMainFormsCaptionsTx();
  if (!mains.isEmpty()) caption += QStringLiteral(" do: ") + mains;
  return caption;
}

// Names the mains only where the list holds more than one top-level document, meaning one with a
// project symbol and no mains. Their captions come from GetShortCaption, which may call this
// again, so the text climbs until it reaches documents without mains.
QString TFormulData::GetMainFormsCaptionsTx() const {
  if (MainDataCount() == 0 || !FFormulDataList) return QString();
  int topLevel = 0;
  for (int i = 0; i < FFormulDataList->Count(); ++i) {
    const TFormulData* d = FFormulDataList->GetFormulData(i);
    if (!d->ProjectSymbol().isEmpty() && d->MainDataCount() == 0) ++topLevel;
  }
  if (topLevel <= 1) return QString();
  QStringList captions;
  for (int i = 0; i < MainDataCount(); ++i) captions.append(MainData(i)->GetShortCaption(true));
  return captions.join(QStringLiteral(", "));
}

// --- print stamps ----------------------------------------------------------

void TFormulData::SetNowSource(std::function<QDateTime()> now) { NowSource() = std::move(now); }

bool TFormulData::Printed() const { return !TimePrintedAll && FPrintedDateTime.isValid(); }

// The first printing sets both stamps and later ones move just the last. Printed at 10:00 and
// again at 11:00, the document keeps 10:00 as first and 11:00 as last. False clears both.
void TFormulData::SetPrinted(bool Value) {
  if (TimePrintedAll) return;
  if (!Value) {
    FPrintedDateTime = FPrintedDateTimeLast = QDateTime();
  } else if (!FPrintedDateTime.isValid()) {
    FPrintedDateTime = FPrintedDateTimeLast = Now();
  } else {
    FPrintedDateTimeLast = Now();
  }
}

bool TFormulData::GetPrintedAll(bool IncludeSelf) {
  if (TimePrintedAll) return false;
  // Must come before the flag is set, because Printed answers false while TimePrintedAll is on.
  // SetPrintedAll stamps itself first for the same reason.
  if (IncludeSelf && Printed()) return true;
  TimePrintedAll = true;
  bool printed = false;
  for (int i = 0; !printed && i < MainDataCount(); ++i) printed = MainData(i)->GetPrintedAll(true);
  for (int i = 0; !printed && i < SubDataCount(); ++i) printed = SubData(i)->GetPrintedAll(true);
  TimePrintedAll = false;
  return printed;
}

void TFormulData::SetPrintedAll(bool IncludeSelf, bool Value) {
  if (TimePrintedAll) return;
  if (IncludeSelf) SetPrinted(Value);
  TimePrintedAll = true;
  for (int i = 0; i < MainDataCount(); ++i) MainData(i)->SetPrintedAll(true, Value);
  for (int i = 0; i < SubDataCount(); ++i) SubData(i)->SetPrintedAll(true, Value);
  TimePrintedAll = false;
}

// One printed document locks all those related to it through mains and subs, not just itself.
bool TFormulData::IsReadOnly() { return GetPrintedAll(true) || FReadOnly; }

QString TFormulData::PrintStampToText(const QDateTime& stamp) {
  if (!stamp.isValid()) return QString();
  QString text = stamp.date().toString(QStringLiteral("dd-MM-yyyy"));
  // Midnight is written as a date alone, and TextToPrintStamp reads a missing time as midnight, so
  // such a stamp survives the round trip. Milliseconds are not written.
  if (stamp.time() != QTime(0, 0)) text += u' ' + stamp.time().toString(QStringLiteral("hh:mm:ss"));
  return text;
}

// The date takes the first 10 characters and what follows, if anything, must be a full time. On
// false, which includes empty text, stamp keeps its old value.
bool TFormulData::TextToPrintStamp(const QString& text, QDateTime& stamp) {
  const QString t = text.trimmed();
  const QDate date = QDate::fromString(t.left(10), QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid()) return false;
  QTime time(0, 0);
  const QString rest = t.mid(10).trimmed();
  if (!rest.isEmpty()) {
    time = QTime::fromString(rest, QStringLiteral("hh:mm:ss"));
    if (!time.isValid()) return false;
  }
  stamp = QDateTime(date, time);
  return true;
}

}  // namespace app
