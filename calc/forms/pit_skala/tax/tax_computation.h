#pragma once
// The tax computation of the return: the income to be taxed, the base, the
// scale tax and the tax after the additions and the tax paid abroad.
#include <cstdint>
#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_DoliczeniaDoPodatku;

// PIT-36: the income after deductions less the housing expenses and the
// exempt income of the zones, with the amounts that increase the base.
class TPIT36_DochodDoOpodatkowania : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodDoOpodatkowania, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The base of the scale tax in whole złoty: halved unless the person is
// taxed individually.
class TPIT36PIT37_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PodstawaObliczeniaPodatku, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};
VAXO_ZMIENNA(TPIT36PIT37_KwZmniejszajacaPodatek, TKwota2Nieujemna)

// The tax on the scale: the plain scale, the progression method when
// foreign income raises the rate, and the floor that leaves a base of only
// foreign pensions its untaxed part. Its child holds the tax-reducing amount
// of the last computation.
class TPIT36PIT37_ObliczonyPodatek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ObliczonyPodatek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_KwZmniejszajacaPodatek* PIT36PIT37_KwZmniejszajacaPodatek = nullptr;
};

// The computed tax with the additions; on a PIT-36 less the tax paid abroad
// of both persons, 0 at the lowest.
class TPIT36_Podatek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_Podatek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The return's income to be taxed, base and tax.
class TObliczeniePodatku : public TFormNode {
  VAXO_NODE_CLASS(TObliczeniePodatku, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36_DochodDoOpodatkowania* PIT36_DochodDoOpodatkowania = nullptr;
  TPIT36PIT37_PodstawaObliczeniaPodatku* PIT36PIT37_PodstawaObliczeniaPodatku = nullptr;
  TPIT36PIT37_ObliczonyPodatek* PIT36PIT37_ObliczonyPodatek = nullptr;
  TPIT36PIT37_DoliczeniaDoPodatku* PIT36PIT37_DoliczeniaDoPodatku = nullptr;
  TPIT36_Podatek* PIT36_Podatek = nullptr;
};

}  // namespace calc
