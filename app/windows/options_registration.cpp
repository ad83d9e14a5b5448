#include "app/windows/options_registration.h"

#include "app/controls/options/options_pages.h"
#include "app/framework/options/params_frames.h"
#include "app/net/internet_params_frame.h"

namespace app {

void RegisterOptionsPages(TApliParams* params) {
  // The folders page comes first once the imports bring it.
  RegisterUniversalParamsPage(params);
  RegisterGraphParamsPage(params);
  RegisterScaleParamsPage(params);
  RegisterDictParamsPage(params);
  RegisterParamsFrameClass(QStringLiteral("TFrame_InternetParams"), [](QWidget* owner) -> QWidget* {
    return new TFrame_InternetParams(owner);
  });
  RegisterDocParamsPage(params);
}

}  // namespace app
