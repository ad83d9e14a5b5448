/*
 * Keeps undo entries as strings in one list with a position into it. Add trims the oldest entries
 * and the redo tail before appending. A step back is StepBack, the caller's restore, then
 * AfterStepBack; with data, before and after at 0, 1 and 2, undo from 2 restores 1 and ends at 0,
 * and StepForward returns to 2.
 */
#include "app/windows/document/undo_history.h"

#include <QAction>

namespace app {

QString UndoItemCaption(const QAction* item, const QString& fallback) {
  return item != nullptr ? item->text().remove(u'&') : fallback;
}

namespace {

bool IsMarker(QChar c) { return c == QChar(uk_Before) || c == QChar(uk_After); }

}  // namespace

bool TUndoHistory::Add(const QString& Caption, int Kind, const QString& Snapshot) {
  while (FList.size() > kMaxKept) {
    FList.removeFirst();
    // The position moves down with each removal from the front, so it still names the same entry.
    --FPos;
    // An after entry without its before entry cannot be stepped to alone.
    if (!FList.isEmpty() && KindOf(FList.first()) == uk_After) {
      FList.removeFirst();
      --FPos;
    }
  }
  if (FPos < 0) {
    FList.clear();
    FPos = -1;
  } else {
    while (Count() - 1 > FPos) FList.removeLast();
  }
  QString entry;
  if (Kind > 0) entry.append(QChar(Kind));
  entry.append(Caption);
  entry.append(u'=');
  entry.append(Snapshot);
  // A repeated entry is refused only after the redo tail has gone, which leaves the position on
  // the last entry.
  if (!FList.isEmpty() && FList.last() == entry) return false;
  FList.append(entry);
  FPos = Count() - 1;
  return true;
}

void TUndoHistory::Clear() {
  FList.clear();
  FPos = -1;
}

bool TUndoHistory::StepBack() {
  if (FPos <= 0) return false;
  --FPos;
  return true;
}

void TUndoHistory::AfterStepBack() {
  if (FPos > 0 && KindOf(FList.at(FPos)) == uk_Before) --FPos;
}

void TUndoHistory::StepForward() {
  if (FPos >= Count() - 1) return;
  ++FPos;
  if (KindOf(FList.at(FPos)) == uk_Before && FPos < Count() - 1) ++FPos;
}

int TUndoHistory::KindOf(const QString& entry) {
  if (entry.isEmpty() || !IsMarker(entry.front())) return uk_Data;
  return entry.front().unicode();
}

QString TUndoHistory::CaptionOf(const QString& entry) {
  QString caption = entry.section(u'=', 0, 0);
  if (!caption.isEmpty() && IsMarker(caption.front())) caption.remove(0, 1);
  return caption;
}

QString TUndoHistory::SnapshotOf(const QString& entry) {
  const qsizetype eq = entry.indexOf(u'=');
  return eq < 0 ? QString() : entry.mid(eq + 1);
}

}  // namespace app
