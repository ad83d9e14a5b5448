#pragma once
// The forms of a business in a special economic zone. Each spouse's PIT-36
// may carry an SSE-R; its SSE/A and SSE-R/A belong to that SSE-R, not to the
// return. Nothing on them is shared with the other forms of the set, and
// their sub-field editors are found under a name that differs from the
// project symbol.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

// Field 600 is a document number: small letters in it must survive.
void NrDokumentuSSE(TPolaFormulVaxoCalc& Calc);

class TPolaFormulSSER_5A : public TPolaFormulSSER, public TKopiaZalacznika {
 public:
  void CreateLinks() override { NrDokumentuSSE(*this); }
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  QString FormulName() const override { return QStringLiteral("SER_5A"); }
  int nrSSER() const { return NrKopii(); }
};

class TPolaFormulSSEA_2 : public TPolaFormulSSEA, public TKopiaZalacznika {
 public:
  void CreateLinks() override { NrDokumentuSSE(*this); }
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  QString FormulName() const override { return QStringLiteral("SEA_2"); }
  int nrSSEA() const { return NrKopii(); }
};

class TPolaFormulSERA_3A : public TPolaFormulSERA, public TKopiaZalacznika {
 public:
  void CreateLinks() override { NrDokumentuSSE(*this); }
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                  TPolaFormulVaxoCalc* ParentCalc,
                                                  int IndexZal) override;
  QString FormulName() const override { return QStringLiteral("SERA_3"); }
  int nrSERA() const { return NrKopii(); }
};

const TFormModule* SSER5AModule();
const TFormModule* SSEA2Module();
const TFormModule* SERA3AModule();

}  // namespace app
