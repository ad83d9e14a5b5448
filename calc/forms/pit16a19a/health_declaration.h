#pragma once
// What both health-contribution declarations share: the tax office the
// declaration goes to, typed rather than kept in step with the person's
// office, the purpose of filing with its declaration captions, the checks
// of the contributions and the declaration's frame.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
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

// A contribution deducted in a period above the one paid in it: the law
// deducts at most what was paid (errMid on the deducted amount).
void SprawdzOdliczoneDoZaplaconych(const TZapytaniaDeklaracjiSkladki& pDeklaracja);

// The frame of a declaration TDeklaracja (a PIT-16A or a PIT-19A): a
// correction by its purpose of filing, the deducted contributions checked
// against the paid ones, and its ORD-ZU rebuilt from the saved element.
// TDeklaracja names its own class, holds CelZlozenia and ORDZUy, and
// answers the periods.
template <class TDeklaracja>
class TDeklaracjaSkladki : public TFormularzKogoData, public TZapytaniaDeklaracjiSkladki {
 public:
  using TFormularzKogoData::TFormularzKogoData;

  bool IsKorekta() override { return Deklaracja().CelZlozenia->KorektaZeznania->Value(); }

  void DoCheckErrors() override {
    TFormularzKogoData::DoCheckErrors();
    SprawdzOdliczoneDoZaplaconych(*this);
  }

  void RecreateZalaczniki() override {
    TFormularzKogoData::RecreateZalaczniki();
    OdtworzZalaczniki(*this, Node(), {Deklaracja().ORDZUy});
  }

 private:
  TDeklaracja& Deklaracja() { return static_cast<TDeklaracja&>(*this); }
};

}  // namespace calc
