#pragma once
// The named fields and the 1 % request without an amount that the 2018
// statements share (the PIT-OP statement above all): the organisation's KRS
// number with its name from the register, the specific purpose, the consent
// to pass the person's data on, the document number and the base of the
// statements' tax-office fields. The request of a return, which asks for an
// amount of the tax due, is the shared model's TOPP.
#include <string>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/opp.h"

namespace calc::wspolne_pola {

// The base of a statement's own tax-office field.
class TUrzadSkarbowy : public calc::TUrzadSkarbowy {
  VAXO_NODE_CLASS(TUrzadSkarbowy, calc::TUrzadSkarbowy)
 public:
  using calc::TUrzadSkarbowy::TUrzadSkarbowy;
};

class TNrDokumentu : public TPFTekst240 {
  VAXO_NODE_CLASS(TNrDokumentu, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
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

// The organisation's KRS number. While the set has a default organisation
// and no specific purpose is given, an empty request takes the default
// during the filing period, and a number the user types is looked up in the
// register (with leading zeros to ten digits) for the organisation's name.
class TKRSOPPBezKwoty : public TPFTekst240 {
  VAXO_NODE_CLASS(TKRSOPPBezKwoty, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  calc::TNazwaOPP* NazwaOPP = nullptr;

 private:
  void WyszukajOPPBezKwoty();
};

// The 1 % request of a statement: the organisation, the specific purpose
// and the consent.
class TDaneOPP : public TFormNode {
  VAXO_NODE_CLASS(TDaneOPP, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TKRSOPPBezKwoty* KRSOPP = nullptr;
  TCelSzczegolowyOPP* CelSzczegolowyOPP = nullptr;
  TPrzekazanieOPPDanych* PrzekazanieOPPDanych = nullptr;
};

}  // namespace calc::wspolne_pola
