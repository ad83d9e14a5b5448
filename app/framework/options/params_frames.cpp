#include "app/framework/options/params_frames.h"

#include <QVariant>

#include "app/framework/util/dialogs/window_routines.h"

namespace app {

namespace {

std::vector<TParamsFrameClass>& Classes() {
  static std::vector<TParamsFrameClass> classes;
  return classes;
}

}  // namespace

void RegisterParamsFrameClass(const QString& className, TParamsFrameFactory create) {
  Q_ASSERT(create);
  for (const TParamsFrameClass& c : Classes())
    if (c.ClassName == className) return;
  Classes().push_back({className, std::move(create)});
}

const std::vector<TParamsFrameClass>& ParamsFrameClasses() { return Classes(); }

void ClearParamsFrameClasses() { Classes().clear(); }

bool UseParamsFrame(QObject* frame) {
  QVariant value;
  GetPropValueIfPublished(frame, "OnUse", value);
  return value.isValid() && value.toBool();
}

}  // namespace app
