#pragma once
// The description of the sources of the losses of previous years, each
// person's own and the two joined.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The sources of one person's losses, asked for when he deducts losses.
class TPIT36_ppStratyZLatUbieglychOpis : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36_ppStratyZLatUbieglychOpis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// The description of one person's losses of previous years.
class TPIT36_StratyZLatUbieglychOpisOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychOpisOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_ppStratyZLatUbieglychOpis* PIT36_ppStratyZLatUbieglychOpis = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36_StratyZLatUbieglychOpisMalzonkow, TPIT36_StratyZLatUbieglychOpisOsoby,
                    GetStratyOpis, StratyOpisOsoby)

// The description of the losses of previous years, with each person's own.
class TPIT36_StratyZLatUbieglychOpis : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36_StratyZLatUbieglychOpis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;
  // PIT-36: the persons' descriptions joined.
  void DoCalculate() override;

  TPIT36_StratyZLatUbieglychOpisMalzonkow* StratyZLatUbieglychOpisMalzonkow = nullptr;
};

}  // namespace calc
