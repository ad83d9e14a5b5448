#pragma once
// The revenue, cost, income, loss and advance amounts that the annexes
// showing income by source share: non-negative amounts with grosze, and the
// advance due in whole złoty.
#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

VAXO_POZYCJA(TPrzychody, TKwota2Nieujemna)
VAXO_POZYCJA(TKoszty, TKwota2Nieujemna)
VAXO_POZYCJA(TDochod, TKwota2Nieujemna)
VAXO_POZYCJA(TStrata, TKwota2Nieujemna)
VAXO_POZYCJA(TZaliczkaNalezna, TKwotaCNieujemna)

}  // namespace calc
