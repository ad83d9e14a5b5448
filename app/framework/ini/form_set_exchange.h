#pragma once
// Exchange of whole sets of filled forms with other programs as INI text:
// "[Zestawy]" with the number of sets, a "[Zest_" + k + "]" section per set
// naming its forms and their aliases, and a section per form with its
// project symbol and one "p" + field line per field.
#include <QStringList>

#include "app/framework/ini/form_data_view.h"

namespace app {

// Appends the sets of forms related to `form` (each main form reachable
// from it with its attached forms) to `strings`. Values travel in system form
// with `sysValues`; fields are named by their external symbols with
// `extSymbols`. 1 when written; 0 for a missing form or list, or when
// writing failed (the lines written so far stay).
int ExportZestawyStd(const TFormulDataView* form, QStringList* strings, bool sysValues,
                     bool extSymbols);

// Turns every form of the exchange text `source` into one block of the
// program's form-data text appended to `target`, each attached form bound by
// "MDID=" to its set's first form. 1 when "Count" was found and not 0; -1 when
// it is 0 or missing; 0 for a missing list.
int ImportZestawyStd(const QStringList* source, QStringList* target, bool sysValues,
                     bool extSymbols);

}  // namespace app
