#pragma once
// The deductions of a PIT-36L with rules of their own: the IKZE payments
// (29), capped at the income left and at the yearly IKZE limit, and the
// research-and-development relief (art. 26e): the qualified costs of the
// first PIT/BR (32), this year's deduction (33) and the costs carried to the
// following years (34), each computed by the program on request.
//
// A cut is told by the position it is told on, in its own check step: a
// message one position adds to another while computing is dropped when the
// other one is checked.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPIT36L;

// ---------------------------------------------------------------------------
// IKZE payments

// 29a: the payments typed; tells how 29 cut them.
class TPIT36L_ppWplatyNaKontoIKZE : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppWplatyNaKontoIKZE, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The payments cut to the income left, before the yearly limit.
VAXO_ZMIENNA(TPIT36L_WplatyNaKontoIKZEPrzedLimitem, TKwota2Nieujemna)

// 29: the payments, at most the income less 23, 25, 26 and 27, and at most
// the yearly limit.
class TPIT36L_WplatyNaKontoIKZE : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_WplatyNaKontoIKZE, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppWplatyNaKontoIKZE* PIT36L_ppWplatyNaKontoIKZE = nullptr;
  TPIT36L_WplatyNaKontoIKZEPrzedLimitem* PIT36L_WplatyNaKontoIKZEPrzedLimitem = nullptr;
};

// ---------------------------------------------------------------------------
// Research and development (art. 26e)

// 32: the qualified costs of the first PIT/BR, up to the business income.
class TPIT36L_KwKosztKwalifikWykazNaPITBR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwKosztKwalifikWykazNaPITBR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// 33a: whether the program computes 33.
class TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCheckErrors() override;
};

// 33: this year's deduction: 32 up to 31 on request, else typed.
class TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan*
      PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan = nullptr;
};

// 34a: whether the program computes 34.
class TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan
    : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan,
                  TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCheckErrors() override;
};

// 34: the costs left for the following years (art. 26e ust. 8): the total
// to deduct on the first PIT/BR less 33, on request, else typed.
class TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan*
      PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan = nullptr;
};

// 11a: the refund of the unused deduction (art. 26ea) is asked for; checked
// against the first PIT/BR.
class TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea : public TPFLogiczne {
  VAXO_NODE_CLASS(TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

}  // namespace calc
