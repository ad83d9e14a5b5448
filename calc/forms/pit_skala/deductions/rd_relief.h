#pragma once
// The research and development relief of a person on PIT-36 (art. 26e): the
// qualified costs shown on the person's first PIT/BR, this year's deduction,
// the costs left for the following years and the request for a refund
// (art. 26ea).
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The qualified costs shown on the person's first PIT/BR.
class TPIT36_KwKosztKwalifikWykazNaPITBR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwKosztKwalifikWykazNaPITBR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Whether the program computes this year's deduction.
class TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCheckErrors() override;
};

// This year's deduction of the qualified costs: the costs up to the income
// after the deductions before it, computed on request.
class TPIT36_OdliczZTytKosztKwalifikWRokuPodatk : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_OdliczZTytKosztKwalifikWRokuPodatk, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan*
      PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan = nullptr;
};

// Whether the program computes the costs left for the following years.
class TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan
    : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan,
                  TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCalculate() override;
};

// The qualified costs left for the following years (art. 26e ust. 8).
class TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan*
      PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan = nullptr;
};

// The request for a refund of the research and development deduction not
// used (art. 26ea), checked against the person's first PIT/BR.
class TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea : public TPFLogiczne {
  VAXO_NODE_CLASS(TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

}  // namespace calc
