#pragma once
// The section in which a return designates 1 % of the tax to a public-benefit
// organisation (OPP): the organisation's KRS number and name, the amount
// asked for with its cap, the specific purpose and the consent to pass the
// data on. The 1 % is taken from the tax due of the section's return; the
// name comes from the register of organisations the library carries, and the
// set's default organisation is offered while the filing period lasts.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/format/date_time.h"

namespace calc {

class TOPP;

// The register of public-benefit organisations, as the section searches it.
class IBazaKRS {
 public:
  // Looks the KRS number up as written (the register keeps every number
  // with its leading zeros, ten digits); a number found makes its row the
  // current one.
  virtual bool FindOPP(const std::string& pKRS) = 0;
  // The name and the town of the current row.
  virtual std::string Nazwa() = 0;
  virtual std::string Miejscowosc() = 0;

 protected:
  ~IBazaKRS() = default;
};

// The library's one register: the interface layer, which carries its list,
// registers the function that gives it. While none is registered the
// register is empty and finds no number.
using TGetBazaKRS = IBazaKRS* (*)();
void UstawGetBazaKRS(TGetBazaKRS pGetBazaKRS);
// nullptr while the register is empty.
IBazaKRS* GetBazaKRS();

// Today's date, as the section compares it with the end of the filing
// period; the system clock unless another clock is registered (nullptr
// restores it).
using TDataBiezaca = TDateTime (*)();
void UstawDateBiezacaOPP(TDataBiezaca pDataBiezaca);
TDateTime DataBiezacaOPP();

class TNazwaOPP : public TPFTekst240 {
  VAXO_NODE_CLASS(TNazwaOPP, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
};

// A KRS number; what is written is trimmed of blanks, unless nothing else
// is written.
class TNrKRS : public TPFTekst240 {
  VAXO_NODE_CLASS(TNrKRS, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
  void SetValue(const std::string& Value) override;
};

// The organisation's KRS number, with its name: the number the user types is
// looked up in the register (with leading zeros to ten digits), and the
// set's default organisation is written into an empty section while there
// is a 1 % to give, and taken back when there is none.
class TKRSOPP : public TNrKRS {
  VAXO_NODE_CLASS(TKRSOPP, TNrKRS)

 public:
  using TNrKRS::TNrKRS;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TNazwaOPP* NazwaOPP = nullptr;

 private:
  // The name of the organisation of the typed number, from the register.
  void WyszukajWRejestrze();
  // The register's name for a number, or no name for an empty one.
  void NazwaDlaNumeru();
  // The user has just typed a number that the name does not belong to yet,
  // and is neither typing the name nor keeping it locked.
  bool WpisanyNowyNumer();
  void ObliczOrganizacje();

  // The number as the last calculation left it: the number the name stands
  // for.
  std::string FNumerNazwy;
};

// The amounts of the 1 % are cut down to whole tens of grosze.
class TppWnioskowanaKwotaOPPmax : public TKwota1Nieujemna {
  VAXO_NODE_CLASS(TppWnioskowanaKwotaOPPmax, TKwota1Nieujemna)

 public:
  using TKwota1Nieujemna::TKwota1Nieujemna;
  double Digit() override { return 0.1; }
  std::string OutputFormat() override { return "0.00"; }
  TRoundType RoundType() override { return rtDown; }
  void DoCheckErrors() override;
};

// The amount asked for: the 1 %, or the cap the taxpayer sets when it is
// lower; nothing without an organisation or without a 1 % to give.
class TWnioskowanaKwotaOPP : public TKwota1Nieujemna {
  VAXO_NODE_CLASS(TWnioskowanaKwotaOPP, TKwota1Nieujemna)

 public:
  using TKwota1Nieujemna::TKwota1Nieujemna;
  void InitializeChilds() override;
  double Digit() override { return 0.1; }
  std::string OutputFormat() override { return "0.00"; }
  TRoundType RoundType() override { return rtDown; }
  void DoCalculate() override;

  TppWnioskowanaKwotaOPPmax* ppWnioskowanaKwotaOPPmax = nullptr;
};

class TCelSzczegolowyOPP : public TPFTekst240 {
  VAXO_NODE_CLASS(TCelSzczegolowyOPP, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void DoCheckErrors() override;
};

class TPrzekazanieOPPDanych : public TPFLogiczne {
  VAXO_NODE_CLASS(TPrzekazanieOPPDanych, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TOPP : public TFormNode {
  VAXO_NODE_CLASS(TOPP, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  // The tax due of the section's return; 0 on a return without one.
  Currency PodatekNalezny();
  // The 1 % of the tax due, cut down to whole tens of grosze.
  virtual Currency MaxKwotaOPP();

  TKRSOPP* KRSOPP = nullptr;
  TWnioskowanaKwotaOPP* WnioskowanaKwotaOPP = nullptr;
  TCelSzczegolowyOPP* CelSzczegolowyOPP = nullptr;
  TPrzekazanieOPPDanych* PrzekazanieOPPDanych = nullptr;

 private:
  // The tax due of the return, once found.
  TPoleFormularza* FPodatekNalezny = nullptr;
};

}  // namespace calc
