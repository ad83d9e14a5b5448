#pragma once
// The program-wide switch of tool tips (the option "ShowHint"): while it is
// off no window of the program shows a tool tip.
namespace app {

bool ApplicationShowHint();
void SetApplicationShowHint(bool value);

}  // namespace app
