#pragma once
// Part 1 of the payment order ("1 odc."): its sub-field editors and
// field-order lists are kept under a symbol of their own.
#include "app/modules/forms/annex/uspw_module.h"

namespace app {

class TPolaFormulUSPW1_3 : public TPolaFormulUSPW {
 public:
  QString FormulName() const override { return QStringLiteral("USP1_3S1"); }
  vaxo::TUSPRodzajPowiazan Odcinek() const override { return vaxo::urpUsp1; }
  QString SymbolKolejnosci() const override { return FormulName(); }
};

const TFormModule* Usp13Module();

}  // namespace app
