#pragma once
// The domestic sub-positions of the revenue with 50 % costs and of its costs,
// routed from the person's PIT-11 rows to the employment or the rights
// positions.
#include <cstdint>
#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppPrzychSP50ProcKosztyKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztySPAutorskieKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztySP50ProcKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKrajKosztyPrawa50Proc, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKrajKosztyPrawa, TKwota2Nieujemna)

}  // namespace calc
