#pragma once
// Objects freed when the program ends, and named in-memory files.
#include <QBuffer>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

namespace app {

// Registers an object to be deleted by FreeFreeList (nothing for null).
void AddToFreeList(QObject* object);
// Deletes the registered objects in the order of registration (also the
// memory-file store and the folder caches), once, at program end.
void FreeFreeList();
// What the utility routines owe the program when it ends normally: the
// command-line list is freed and FreeFreeList runs, so that the objects
// registered to be freed at exit go (the settings store saves itself then).
// Run on the program's shutdown path while the application object lives.
void FinalizeUtilityUnit();

struct TRMemFileBuffer {
  int use = 0;
  QString FileName;
  std::unique_ptr<QBuffer> Stream;  // may be empty
};

// Named in-memory files with use counts; names ignore letter case.
class TMemFileBuffer {
 public:
  // -1 for an empty name. A name already present only counts one more use
  // and keeps its content; otherwise the record takes a copy of `stream`
  // from its current position to its end (no stream for nullptr).
  int Add(const QString& fileName, QIODevice* stream);
  // One use less; at no use the file is removed.
  void DeleteFile(const QString& fileName);
  // The stream, or nullptr.
  QBuffer* FileByName(const QString& fileName) const;
  int Count() const { return static_cast<int>(files_.size()); }
  const TRMemFileBuffer& Rec(int index) const;
  void Clear() { files_.clear(); }

 private:
  std::map<QString, TRMemFileBuffer> files_;  // by case-folded name
};

// One process-wide store.
void AddMemFile(const QString& fileName, QIODevice* stream);
void DeleteMemFile(const QString& fileName);
// The stored stream positioned at 0, or nullptr.
QBuffer* GetMemFile(const QString& fileName);

}  // namespace app
