#pragma once
// What laying a text out in a font gives, kept for the whole process: the
// labels of a form kind are the same texts in the same fonts on each of its
// pages and in every return opened, and shaping them anew for each label
// object was most of drawing a page. Each memo keeps its most recently used
// entries; all of them are forgotten when the application's fonts change,
// since a family that was missing may then be found.
#include <QCache>
#include <QFont>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

namespace app {

// Key is hashable by qHash and comparable; Value is copyable (the Qt types
// kept here share their data).
template <class Key, class Value>
class TSharedTextMemo {
 public:
  explicit TSharedTextMemo(qsizetype Entries) : FCache(Entries) {}
  TSharedTextMemo(const TSharedTextMemo&) = delete;
  TSharedTextMemo& operator=(const TSharedTextMemo&) = delete;

  // The value kept for K, or Make() kept and returned; each entry counts
  // as one of the memo's entries.
  template <class Make>
  Value Get(const Key& K, Make&& MakeValue) {
    return Get(K, std::forward<Make>(MakeValue), [](const Value&) { return qsizetype{1}; });
  }
  // The same, an entry counting as CostOf(its value) of what the memo holds.
  template <class Make, class Cost>
  Value Get(const Key& K, Make&& MakeValue, Cost&& CostOf) {
    WatchFonts();
    if (const Value* kept = FCache.object(K)) return *kept;
    Value made = std::forward<Make>(MakeValue)();
    const qsizetype cost = std::forward<Cost>(CostOf)(made);
    // The cache owns what it is handed, and drops it at once when it is
    // dearer than all the memo may hold.
    FCache.insert(K, std::make_unique<Value>(made).release(), cost);
    return made;
  }
  void Clear() { FCache.clear(); }
  qsizetype Count() const { return FCache.count(); }

 private:
  void WatchFonts() {
    QGuiApplication* app = qGuiApp;
    if (app == nullptr || FWatched == app) return;
    FWatched = app;
    FCache.clear();
    QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { FCache.clear(); });
  }

  QCache<Key, Value> FCache;
  QPointer<QGuiApplication> FWatched;
};

}  // namespace app
