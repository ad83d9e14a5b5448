#pragma once
// The data history of a document window: text snapshots of the open set,
// one per change, and the position of the one the window shows. An entry
// is an optional kind marker (U+0001 before, U+0002 after an operation
// that changes which forms the set holds), the change's caption, "=" and
// the snapshot text. The window builds and restores the snapshots; this
// class keeps the list bounded and decides which entry a step restores.
#include <QString>
#include <QStringList>

class QAction;

namespace app {

// The caption of an entry made by a menu command: the item's caption
// without its accelerator mark, or the fallback without the item.
QString UndoItemCaption(const QAction* item, const QString& fallback);

enum TUndoKind : int {
  uk_Data = 0,    // one comma-text line per form of the set
  uk_Before = 1,  // the whole set's text before an attachment
  uk_After = 2,   // the whole set's text after it
};

class TUndoHistory {
 public:
  // Entries kept before a new one is added.
  static constexpr int kMaxKept = 25;

  // Appends an entry unless it equals the last one; the redo tail goes
  // first. True when the entry was added.
  bool Add(const QString& Caption, int Kind, const QString& Snapshot);
  void Clear();

  int Count() const { return static_cast<int>(FList.size()); }
  int Pos() const { return FPos; }
  const QString& Entry(int index) const { return FList.at(index); }

  bool CanUndo() const { return !FList.isEmpty() && FPos > 0; }
  bool CanRedo() const { return !FList.isEmpty() && FPos < Count() - 1; }
  // The position moves to the entry that a step back restores; false when
  // there is no step back.
  bool StepBack();
  // After the restore of a step back: a before entry stands for the state
  // that preceded it, so the position goes one further back.
  void AfterStepBack();
  // The position moves to the entry a step forward restores: past a before
  // entry straight to its after entry. With nothing to redo the position
  // stays (the current entry is restored again).
  void StepForward();

  // The parts of an entry.
  static int KindOf(const QString& entry);
  static QString CaptionOf(const QString& entry);
  static QString SnapshotOf(const QString& entry);

 private:
  QStringList FList;
  int FPos = -1;
};

}  // namespace app
