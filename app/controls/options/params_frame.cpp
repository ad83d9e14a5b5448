#include "app/controls/options/params_frame.h"

#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"

namespace app {

TParamsFrame::TParamsFrame(QWidget* owner, const QString& caption, TApliParams* params)
    : QFrame(owner), params_(params != nullptr ? params : GetApliParams()), FCaption(caption) {
  if (auto* host = dynamic_cast<TParamsPageHost*>(owner)) host->AddPage(this, caption);
}

void TParamsFrame::ApplyOnDialog() {
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* host = dynamic_cast<TParamsPageHost*>(w)) {
      host->ApplyPages();
      return;
    }
}

}  // namespace app
