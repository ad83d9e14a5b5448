#pragma once
// The business activity of a person on PIT-36: the domestic figures from
// PIT/B or PIT/Z, the foreign figures checked against PIT/B, the income, the
// exempt income and the loss, and the rental advance beside the business one.
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The domestic revenue and costs of the business: from the person's PIT/B,
// or from his PIT/Z while he uses the art. 44 ust. 7a exemption or adds back
// an earlier one.
class TPIT36_pp1PrzychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp1PrzychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
  // The domestic figures come from PIT/B, not from PIT/Z.
  bool Warunek1();
};

// The foreign revenue, which must agree with the person's PIT/B.
VAXO_POZYCJA_Z_PITZG_KONTROLA(TPIT36_pp3PrzychDG)

// The income of the person's PIT/Z net of the foreign figures of his PIT/B.
class TPIT36_DochodPITZArt44Ust7A : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodPITZArt44Ust7A, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

class TPIT36_pp1KosztyDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp1KosztyDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
  bool Warunek1();
};

VAXO_POZYCJA_Z_PITZG_KONTROLA(TPIT36_pp2KosztyDG)

// The loss of the person's PIT/Z net of the foreign figures of his PIT/B.
class TPIT36_StrataPITZArt44Ust7A : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataPITZArt44Ust7A, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

// Income and loss of the business under the regime the person's exemption
// boxes and the PIT-36S choose.
class TPIT36_DochodDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The income exempt under art. 44 ust. 7a, from the person's PIT/Z.
class TPIT36_DochodDGZwol : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodDGZwol, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TPIT36_StrataDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The rental advance must not repeat the business advance.
class TPIT36_ZalNajem : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_ZalNajem, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

}  // namespace calc
