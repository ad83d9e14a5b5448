#pragma once
// The description of the sources of the losses of previous years, and the
// foreign parts of the social and health contributions, checked against the
// person's contributions.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The foreign social contributions as entered, checked against the
// person's contributions.
class TPIT36_ppZagranicznaSkladkaZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppZagranicznaSkladkaZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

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

// The foreign health contributions as entered, checked against the
// person's health contributions.
class TPIT36_ppZagraniczneSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppZagraniczneSkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

}  // namespace calc
