#pragma once
// The adding machine and the notes window reopen where the user left them:
// their placement is kept in the program's settings below the window's
// name.
#include <QString>

#include "app/framework/windows/form_placement.h"

namespace app {

// A placement store on `form` under `name` (kept as "name\"), keeping the
// place and, with `withSize`, the size too.
TFormPlacement* KeepAidPlacement(QWidget* form, const QString& name, bool withSize);

}  // namespace app
