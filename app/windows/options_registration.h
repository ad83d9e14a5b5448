#pragma once
// Registers the options pages and the defaults of their keys, once, before
// the first window, in the order the options dialog shows them.
namespace app {

class TApliParams;

void RegisterOptionsPages(TApliParams* params = nullptr);

}  // namespace app
