#include "app/framework/lists/thread_list.h"

#include <algorithm>
#include <string>

#include "shared/exception.h"

namespace app {
namespace {
[[noreturn]] void ThreadIndexOutOfRange(int index) {
  throw vaxo::Exception("Indeks listy wątków poza zakresem (" + std::to_string(index) + ") (" +
                        std::string(__FILE__) + ":" + std::to_string(__LINE__) + ")");
}
}  // namespace

void TThreadList::Add(const QString& ThreadName, QThread* Thread) {
  entries_.emplace_back(ThreadName, Thread);
}

void TThreadList::RemoveThread(QThread* Thread) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& entry) { return entry.second == Thread; });
  if (it != entries_.end()) entries_.erase(it);
}

QThread* TThreadList::GetThread(int index) const {
  if (index < 0 || index >= Count()) ThreadIndexOutOfRange(index);
  return entries_[static_cast<std::size_t>(index)].second;
}

void TThreadList::SetThread(int index, QThread* Thread) {
  if (index < 0 || index >= Count()) ThreadIndexOutOfRange(index);
  entries_[static_cast<std::size_t>(index)].second = Thread;
}

QString TThreadList::Name(int index) const {
  if (index < 0 || index >= Count()) ThreadIndexOutOfRange(index);
  return entries_[static_cast<std::size_t>(index)].first;
}

void TThreadList::FreeAllThreads() {
  // Taken first: a thread's end may look at the list.
  std::vector<std::pair<QString, QThread*>> entries;
  entries.swap(entries_);
  for (auto& [name, thread] : entries) {
    if (thread == nullptr) continue;
    thread->requestInterruption();
    thread->quit();
    thread->wait();
    delete thread;
  }
}

}  // namespace app
