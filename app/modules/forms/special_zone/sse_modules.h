#pragma once
// The settlement of an activity in a special economic zone: SSE-R version
// 5A on a PIT-36 (per person), with its annexes SSE/A version 2 and SSE-R/A
// version 3A, which hang on the person's SSE-R. Their sub-field editors go
// by a symbol of their own, and they link nothing to the other forms.
#include "app/modules/forms/annex/annex_copy.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {

// The document number keeps its letter case, on every call.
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
