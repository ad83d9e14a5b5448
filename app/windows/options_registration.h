#pragma once
// Registers the options pages and the defaults of their keys, once, before
// the first window, in the order the options dialog shows them.
namespace app {

class TApliParams;

void RegisterOptionsPages(TApliParams* params = nullptr);

// The page that comes before all others (the folders page, which the
// imports bring); set by the layer that builds it.
using TOptionsPageRegistrar = void (*)(TApliParams* params);
void SetFoldersPageRegistrar(TOptionsPageRegistrar registrar);

}  // namespace app
