/*
 * Runs the page registrations one after another, led by a folders-page function held in a static
 * pointer; a registrar set after RegisterOptionsPages has run is not called by that run.
 */
#include "app/windows/options_registration.h"

#include "app/controls/options/options_pages.h"
#include "app/framework/options/params_frames.h"
#include "app/net/internet_params_frame.h"

namespace app {

namespace {

TOptionsPageRegistrar& FoldersPageRegistrar() {
  static TOptionsPageRegistrar registrar = nullptr;
  return registrar;
}

}  // namespace

void SetFoldersPageRegistrar(TOptionsPageRegistrar registrar) {
  FoldersPageRegistrar() = registrar;
}

void RegisterOptionsPages(TApliParams* params) {
  // With no registrar set, the folders page is skipped silently and the other pages still
  // register.
  if (FoldersPageRegistrar() != nullptr) FoldersPageRegistrar()(params);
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
