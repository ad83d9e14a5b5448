#pragma once
// Part 2 of the payment order ("2 odc."): its positions above 100 repeat
// those of part 1. Only its movement order goes by a symbol of its own; its
// sub-field editors go by the form's project symbol.
#include "app/modules/forms/annex/uspw_module.h"

namespace app {

class TPolaFormulUSPW2_3 : public TPolaFormulUSPW {
 public:
  vaxo::TUSPRodzajPowiazan Odcinek() const override { return vaxo::urpUsp2; }
  QString SymbolKolejnosci() const override { return QStringLiteral("USP5_3S1"); }
};

const TFormModule* Usp53Module();

}  // namespace app
