#pragma once
// The head both health-contribution declarations share: the tax office the
// declaration goes to, typed rather than kept in step with the person's
// office, and the purpose of filing with its declaration captions.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/header_fields.h"

namespace calc {

// The office the declaration is addressed to; asked for under the full
// check while the identification messages are on.
class TUrzadDeklaracjiSkladki : public TPFTekst3500 {
  VAXO_NODE_CLASS(TUrzadDeklaracjiSkladki, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void InitializeChilds() override;
  void DoCheckErrors() override;
};

// The purpose of filing a declaration (not a return).
class TCelZlozeniaDeklaracji : public TCelZlozeniaFormularza {
  VAXO_NODE_CLASS(TCelZlozeniaDeklaracji, TCelZlozeniaFormularza)
 public:
  using TCelZlozeniaFormularza::TCelZlozeniaFormularza;
  void InitializeChilds() override;
};

// The contribution of art. 27b ust. 1 pkt 2 deducted from the flat tax:
// more than the contributions deducted over the year is reported.
void SprawdzSkladkeArt27b(TPFKwotowe* pSkladka, Currency pOdliczoneRazem);

// A signature typed on a declaration the taxpayer signs by hand.
void SprawdzPodpis(TPFTekst* pPodpis);

// A contribution deducted in a period above the one paid in it: the law
// deducts at most what was paid (errMid on the deducted amount).
void SprawdzOdliczoneDoZaplaconych(const TZapytaniaDeklaracjiSkladki& pDeklaracja);

}  // namespace calc
