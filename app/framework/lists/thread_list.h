#pragma once
// The program's named worker threads: a list of name -> thread that does
// not own its threads until FreeAllThreads ends and frees them all.
#include <QString>
#include <QThread>
#include <utility>
#include <vector>

namespace app {

class TThreadList {
 public:
  TThreadList() = default;
  TThreadList(const TThreadList&) = delete;
  TThreadList& operator=(const TThreadList&) = delete;
  // Leaves the threads alone.
  ~TThreadList() = default;

  void Add(const QString& ThreadName, QThread* Thread);
  // Removes the entry holding the thread; the thread is not freed.
  void RemoveThread(QThread* Thread);
  QThread* GetThread(int index) const;
  void SetThread(int index, QThread* Thread);
  QString Name(int index) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  // Empties the list without freeing the threads.
  void Clear() { entries_.clear(); }
  // Asks every thread to end, waits for it, frees it, then clears the list.
  void FreeAllThreads();

 private:
  std::vector<std::pair<QString, QThread*>> entries_;
};

}  // namespace app
