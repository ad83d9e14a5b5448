#pragma once
// The identification of the persons of the return: the pair of
// identification and address blocks ("Dane podatnika", "Dane małżonka") and
// the tax office. The shared identification sections (calc/forms/common)
// give the fields, their keys, defaults and checks; the return decides when
// the spouse's block takes part in them.
#include <string>

#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// One person's identification and residence address on the return. The
// defaults and checks run for the return's own person, and for the spouse
// when the spouses are taxed jointly; a spouse's block filled in without
// joint taxation is reported field by field instead.
class TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
  VAXO_NODE_CLASS(TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania,
                  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
      TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
  // The default strike-outs and birth date.
  void DoCalculate() override;
  void DoCheckErrors() override;

 private:
  // The block's person takes part in the identification checks: the
  // return's own person, or the spouse taxed jointly.
  bool Sprawdzany();
};

// The spouses' pair of identification blocks; both accept NIP and PESEL.
class TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania
    : public TParaMalzonkow<TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania> {
  VAXO_NODE_CLASS(TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  void InitializeChilds() override;
  // Without joint taxation, each filled field of the spouse's block is
  // reported.
  void DoCheckErrors() override;

  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* GetDaneIdentyfikacyjne(
      int pMiejsce) const {
    return Kolumna(pMiejsce);
  }
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneOsoby(
      TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }

 protected:
  std::string PodpisKolumny(int pMiejsce) const override {
    return pMiejsce == 1 ? "Dane podatnika" : "Dane małżonka";
  }
};

}  // namespace calc
