#pragma once
// The start-up routines of the options pages: each registers its page class
// and the defaults of the "Params" keys it edits. The program runs them once,
// before the first window, in the order the dialog shows the pages.
namespace app {

class TApliParams;

// Also makes the window font manager and lets it read the fonts.
void RegisterUniversalParamsPage(TApliParams* params = nullptr);
void RegisterGraphParamsPage(TApliParams* params = nullptr);
void RegisterScaleParamsPage(TApliParams* params = nullptr);
void RegisterDictParamsPage(TApliParams* params = nullptr);
void RegisterDocParamsPage(TApliParams* params = nullptr);

}  // namespace app
