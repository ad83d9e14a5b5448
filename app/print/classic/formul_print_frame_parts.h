#pragma once
// What the classic preview's source files share: naming a control as the
// window's description names it, and setting a control's value without
// running its handlers.
#include <QObject>
#include <QString>

namespace app {

template <typename T>
T* Named(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Values set by the program, not typed by the user, do not run handlers.
class TBlock {
 public:
  explicit TBlock(QObject* o) : FObject(o), FOld(o->blockSignals(true)) {}
  ~TBlock() { FObject->blockSignals(FOld); }
  TBlock(const TBlock&) = delete;
  TBlock& operator=(const TBlock&) = delete;

 private:
  QObject* FObject;
  bool FOld;
};

}  // namespace app
