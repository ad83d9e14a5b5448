#pragma once
// The sub-fields of a generated form project (the parts of a position that
// its sub-field editor types into) are hidden fields of the project, and a
// project's hidden field is read-only. Their list, generated beside the
// project as the resource "<SYMBOL>_PODPOLA", makes them editable through
// the default field parameters of the form kind.
#include <QString>

#include "app/framework/util/resources/resource_lookup.h"

namespace app {

// Registers the sub-fields listed for the project symbol (and for its
// spouse's variant "_M") as editable; a project without a list is left as
// it is. Parameters registered for those fields before are kept.
void RegisterGeneratedSubFields(const QString& ProjectSymbol, TResourceFinder Resources);

// The same for every form version of the module table.
void RegisterGeneratedSubFields(TResourceFinder Resources);

}  // namespace app
