#pragma once
// Country lists that the form modules hand to the choice-list builders for
// country fields. Each table starts with its title row; the tables are
// built on first request and kept for the life of the program.
#include <vector>

#include "app/modules/bridge/code_tables.h"

namespace app {

// Names: `w` = `o` = the country's name.
const std::vector<TRTabWyboru>& DajSpisPanstw(bool BezPolski);
int IleSpisPanstw(bool BezPolski);
// Codes: `w` = the code, `o` = the name.
const std::vector<TRTabWyboru>& DajSpisKodowPanstw(bool BezPolski);
int IleSpisKodowPanstw(bool BezPolski);
// The fixed table of the country-code fields: codes with upper-case names.
const std::vector<TRTabWyboru>& DajKodyKrajow();
int IleKodowKrajow();

}  // namespace app
