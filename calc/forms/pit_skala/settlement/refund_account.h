#pragma once
// The PIT-37 refund account and the large family card.
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA(TPIT37_PodatnikZglaszajRachunek, TPFLogiczne)
VAXO_POZYCJA(TPIT37_MalzonekZglaszajRachunek, TPFLogiczne)

// The person who reports the refund account.
class TPIT37_OsobaZglaszajacaRachunek : public TFormNode {
  VAXO_NODE_CLASS(TPIT37_OsobaZglaszajacaRachunek, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // On PIT-37: an account given without its reporting person, and the
  // spouse's account without joint taxation with a living spouse.
  void DoCheckErrors() override;

  TPIT37_PodatnikZglaszajRachunek* PIT37_PodatnikZglaszajRachunek = nullptr;
  TPIT37_MalzonekZglaszajRachunek* PIT37_MalzonekZglaszajRachunek = nullptr;
};

// The account number; written with blanks and dashes between its groups, a
// number that passes the account check is kept without them.
class TPIT37_NumerIBAN : public TPFTekst {
  VAXO_NODE_CLASS(TPIT37_NumerIBAN, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void SetValue(const std::string& Value) override;
  void DoCheckErrors() override;
};

// The SWIFT code, asked for a bank abroad.
class TPIT37_KodSWIFT : public TPFTekst {
  VAXO_NODE_CLASS(TPIT37_KodSWIFT, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// The full number of a refund account abroad.
class TPIT37_PelnyNumerRach : public TFormNode {
  VAXO_NODE_CLASS(TPIT37_PelnyNumerRach, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT37_NumerIBAN* PIT37_NumerIBAN = nullptr;
  TPIT37_KodSWIFT* PIT37_KodSWIFT = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_PodatnikPosiadaWaznKDR, TPFLogiczne)
VAXO_POZYCJA(TPIT36PIT37_MalzonekPosiadaWaznKDR, TPFLogiczne)

// Holders of a valid large family card (KDR).
class TPIT36PIT37_PosiadaWaznKDR : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_PosiadaWaznKDR, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The spouse's card needs joint taxation with a living spouse.
  void DoCheckErrors() override;

  TPIT36PIT37_PodatnikPosiadaWaznKDR* PIT36PIT37_PodatnikPosiadaWaznKDR = nullptr;
  TPIT36PIT37_MalzonekPosiadaWaznKDR* PIT36PIT37_MalzonekPosiadaWaznKDR = nullptr;
};

VAXO_POZYCJA(TPIT37_PosiadaczRachunku, TPFTekst)

// The country of the bank, given only for an account abroad.
class TPIT37_KrajSiedzibyBankuOddz : public TPFTekst {
  VAXO_NODE_CLASS(TPIT37_KrajSiedzibyBankuOddz, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

}  // namespace calc
