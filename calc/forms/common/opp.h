#pragma once
// The section in which a return designates 1 % of the tax to a public-benefit
// organisation (OPP): the organisation's KRS number and name, the amount
// asked for with its cap, the specific purpose and the consent to pass the
// data on. The section's defaults and checks come with their own issue;
// here are its positions.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"

namespace calc {

class TNazwaOPP : public TPFTekst240 {
  VAXO_NODE_CLASS(TNazwaOPP, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
};

// A KRS number.
class TNrKRS : public TPFTekst240 {
  VAXO_NODE_CLASS(TNrKRS, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
};

// The organisation's KRS number, with its name.
class TKRSOPP : public TNrKRS {
  VAXO_NODE_CLASS(TKRSOPP, TNrKRS)

 public:
  using TNrKRS::TNrKRS;
  void InitializeChilds() override;

  TNazwaOPP* NazwaOPP = nullptr;
};

// The amounts of the 1 % are cut down to whole tens of grosze.
class TppWnioskowanaKwotaOPPmax : public TKwota1Nieujemna {
  VAXO_NODE_CLASS(TppWnioskowanaKwotaOPPmax, TKwota1Nieujemna)

 public:
  using TKwota1Nieujemna::TKwota1Nieujemna;
  double Digit() override { return 0.1; }
  std::string OutputFormat() override { return "0.00"; }
  TRoundType RoundType() override { return rtDown; }
};

class TWnioskowanaKwotaOPP : public TKwota1Nieujemna {
  VAXO_NODE_CLASS(TWnioskowanaKwotaOPP, TKwota1Nieujemna)

 public:
  using TKwota1Nieujemna::TKwota1Nieujemna;
  void InitializeChilds() override;
  double Digit() override { return 0.1; }
  std::string OutputFormat() override { return "0.00"; }
  TRoundType RoundType() override { return rtDown; }

  TppWnioskowanaKwotaOPPmax* ppWnioskowanaKwotaOPPmax = nullptr;
};

class TCelSzczegolowyOPP : public TPFTekst240 {
  VAXO_NODE_CLASS(TCelSzczegolowyOPP, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
};

class TPrzekazanieOPPDanych : public TPFLogiczne {
  VAXO_NODE_CLASS(TPrzekazanieOPPDanych, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
};

class TOPP : public TFormNode {
  VAXO_NODE_CLASS(TOPP, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TKRSOPP* KRSOPP = nullptr;
  TWnioskowanaKwotaOPP* WnioskowanaKwotaOPP = nullptr;
  TCelSzczegolowyOPP* CelSzczegolowyOPP = nullptr;
  TPrzekazanieOPPDanych* PrzekazanieOPPDanych = nullptr;
};

}  // namespace calc
