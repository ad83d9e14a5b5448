#include "app/controls/options/options_pages.h"

#include "app/controls/options/dict_params_frame.h"
#include "app/controls/options/doc_params_frame.h"
#include "app/controls/options/graph_params_frame.h"
#include "app/controls/options/option_keys.h"
#include "app/controls/options/scale_params_frame.h"
#include "app/controls/options/universal_params_frame.h"
#include "app/framework/options/params_frames.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/windows/form_font_manager.h"

namespace app {

namespace {

TApliParams& Store(TApliParams* params) { return params != nullptr ? *params : *GetApliParams(); }

template <typename Frame>
void Register(const char* className) {
  RegisterParamsFrameClass(QString::fromLatin1(className),
                           [](QWidget* owner) -> QWidget* { return new Frame(owner); });
}

}  // namespace

void RegisterUniversalParamsPage(TApliParams* params) {
  GetFormFontManager()->Update();
  Register<TFrame_UniversalParams>("TFrame_UniversalParams");
  TApliParams& p = Store(params);
  p.SetDefault(kShowHint, true);
  for (const QString& n : {QString(), QStringLiteral("2")}) {
    p.SetDefault(QStringLiteral("FontName") + n, QStringLiteral("MS Sans Serif"));
    p.SetDefault(QStringLiteral("FontSize") + n, 8);
    p.SetDefault(QStringLiteral("FontStyle") + n, 0);
  }
}

void RegisterGraphParamsPage(TApliParams* params) {
  Register<TFrame_GraphParams>("TFrame_GraphParams");
  TApliParams& p = Store(params);
  // Text is smoothed on screen wherever the system can (as on the Windows
  // of the NT family, where smoothing was on by default).
  p.SetDefault(kAALevel, 1);
  p.SetDefault(kAALevelPrint, 0);
}

void RegisterScaleParamsPage(TApliParams* params) {
  Register<TFrame_ScaleParams>("TFrame_ScaleParams");
  TApliParams& p = Store(params);
  p.SetDefault(kAspectRatio, 100);
  p.SetDefault(kAspectRatioPrinter, 100);
  p.SetDefault(kScaleStep, 15);
}

void RegisterDictParamsPage(TApliParams* params) {
  Register<TFrame_DictParams>("TFrame_DictParams");
  TApliParams& p = Store(params);
  p.SetDefault(kAutoDict, true);
  p.SetDefault(kAutoFill, true);
  p.SetDefault(kAutoSave, true);
  p.SetDefault(kAutoSaveCount, 3);
}

void RegisterDocParamsPage(TApliParams* params) {
  Register<TFrame_DocParams>("TFrame_DocParams");
  TApliParams& p = Store(params);
  p.SetDefault(kUpperCaseDef, true);
  p.SetDefault(kFontNameDoc, QStringLiteral("Arial"));
  p.SetDefault(kFontStyleDoc, 0);
  p.SetDefault(kFontDoc, false);
  p.SetDefault(kInfo1Proc, true);
}

}  // namespace app
