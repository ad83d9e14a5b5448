/*
 * Keeps two process-wide stores, a list of guarded object pointers and a map of named buffers, and
 * tears both down at program end. The shutdown call drops the command-line list, then deletes the
 * objects, then the buffers, then the cached folders. Because the buffers and folders go last, the
 * destructor of a registered object can still use them.
 */
#include "app/framework/util/resources/lifetime.h"

#include <QList>
#include <QPointer>
#include <iterator>

#include "app/framework/util/system/command_line.h"
#include "app/framework/util/system/folders.h"

namespace app {
namespace {

QList<QPointer<QObject>>& FreeList() {
  static QList<QPointer<QObject>> list;
  return list;
}

std::unique_ptr<TMemFileBuffer>& MemFiles() {
  static std::unique_ptr<TMemFileBuffer> store;
  return store;
}

}  // namespace

void AddToFreeList(QObject* object) {
  if (object != nullptr) FreeList().append(object);
}

void FreeFreeList() {
  // The list is swapped out before the loop, so a destructor that registers another object appends
  // to the new list and does not disturb the iteration.
  QList<QPointer<QObject>> list;
  list.swap(FreeList());
  // An object deleted meanwhile (by its parent) is skipped.
  for (const QPointer<QObject>& object : list) delete object.data();
  MemFiles().reset();
  ClearCachedFolders();
}

void FinalizeUtilityUnit() {
  FreeCmdLineParams();
  FreeFreeList();
}

int TMemFileBuffer::Add(const QString& fileName, QIODevice* stream) {
  if (fileName.isEmpty()) return -1;
  const QString key = fileName.toCaseFolded();
  auto found = files_.find(key);
  if (found == files_.end()) {
    TRMemFileBuffer rec;
    rec.FileName = fileName;
    if (stream != nullptr) {
      rec.Stream = std::make_unique<QBuffer>();
      rec.Stream->setData(stream->readAll());
      rec.Stream->open(QIODevice::ReadWrite);
    }
    found = files_.emplace(key, std::move(rec)).first;
  }
  // A new record starts at 0 and becomes 1 here; adding the name twice gives 2, and then two
  // DeleteFile calls are needed to remove it.
  ++found->second.use;
  // The index is the position in key order, not an identity: adding "b" returns 0, then adding "a"
  // also returns 0 and moves "b" to 1.
  return static_cast<int>(std::distance(files_.begin(), found));
}

void TMemFileBuffer::DeleteFile(const QString& fileName) {
  const auto found = files_.find(fileName.toCaseFolded());
  if (found == files_.end()) return;
  if (found->second.use > 0) --found->second.use;
  // Erasing destroys the buffer, so pointers obtained from FileByName end with the last use.
  if (found->second.use == 0) files_.erase(found);
}

QBuffer* TMemFileBuffer::FileByName(const QString& fileName) const {
  const auto found = files_.find(fileName.toCaseFolded());
  return found == files_.end() ? nullptr : found->second.Stream.get();
}

const TRMemFileBuffer& TMemFileBuffer::Rec(int index) const {
  // The index must lie in 0..Count()-1; the map is walked step by step to reach it.
  auto it = files_.begin();
  std::advance(it, index);
  return it->second;
}

void AddMemFile(const QString& fileName, QIODevice* stream) {
  if (!MemFiles()) MemFiles() = std::make_unique<TMemFileBuffer>();
  MemFiles()->Add(fileName, stream);
}

void DeleteMemFile(const QString& fileName) {
  if (MemFiles()) MemFiles()->DeleteFile(fileName);
}

QBuffer* GetMemFile(const QString& fileName) {
  if (!MemFiles()) return nullptr;
  QBuffer* stream = MemFiles()->FileByName(fileName);
  // Callers of one name share one buffer and one position, so this rewinds it for earlier callers
  // too.
  if (stream != nullptr) stream->seek(0);
  return stream;
}

}  // namespace app
