#pragma once
// The statement of reasons for a correction and the official receipt hang
// on any main return the library gives them: each is asked of the main
// return's library form, viewed as the interface of its kind.
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

enum class TRodzajZalacznikaZeznania { ORDZU, UPOA };

// The annex of the kind at Index of the main return whose context is
// Parent, made with the lower ones when missing; nil without a parent, its
// library form or for a return that has no such annex.
vaxo::IPtr<vaxo::IDataTransferForm> ZalacznikZeznania(TPolaFormulVaxoCalc* Parent, int Index,
                                                      TRodzajZalacznikaZeznania Rodzaj);

}  // namespace app
