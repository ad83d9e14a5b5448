#pragma once
// Employment income of the persons (the pair DochodyStosunekPracy).
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA(TPIT36PIT37_ppPrzychSPKraj, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppPrzychSPZagr, TKwota2Nieujemna)

class TPIT36PIT37_PrzychSP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychSP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppPrzychSPKraj* PIT36PIT37_ppPrzychSPKraj = nullptr;
  TPIT36_ppPrzychSPZagr* PIT36_ppPrzychSPZagr = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppPrzychSP50ProcKosztyKraj, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppPrzychSP50ProcKosztyZagr, TKwota2Nieujemna)

class TPIT36PIT37_PrzychSP50ProcKoszty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychSP50ProcKoszty, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppPrzychSP50ProcKosztyKraj* PIT36PIT37_ppPrzychSP50ProcKosztyKraj = nullptr;
  TPIT36_ppPrzychSP50ProcKosztyZagr* PIT36_ppPrzychSP50ProcKosztyZagr = nullptr;
};

class TPIT36PIT37_ppKosztySPIloscSP : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPIloscSP, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TZJednegoSP* ZJednegoSP = nullptr;
  TZWieluSP* ZWieluSP = nullptr;
};

class TPIT36PIT37_ppKosztySPInfoDojazd : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPInfoDojazd, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TBezDojazdu* BezDojazdu = nullptr;
  TZDojazdem* ZDojazdem = nullptr;
};

class TPIT36PIT37_ppKosztySPDodatekZaRozlake : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPDodatekZaRozlake, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TNieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;
  TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;
};

class TPIT36PIT37_ppKosztySPBezAutorskDodatkInf : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPBezAutorskDodatkInf, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPIloscSP* PIT36PIT37_ppKosztySPIloscSP = nullptr;
  TPIT36PIT37_ppKosztySPInfoDojazd* PIT36PIT37_ppKosztySPInfoDojazd = nullptr;
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* PIT36PIT37_ppKosztySPDodatekZaRozlake = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKosztySPAutorskieKraj, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppKosztySPAutorskieZagr, TKwota2Nieujemna)

class TPIT36PIT37_ppKosztySPAutorskie : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPAutorskie, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPAutorskieKraj* PIT36PIT37_ppKosztySPAutorskieKraj = nullptr;
  TPIT36_ppKosztySPAutorskieZagr* PIT36_ppKosztySPAutorskieZagr = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKosztySPKrajBilety, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppKosztySPZagrBilety, TKwota2Nieujemna)

class TPIT36PIT37_ppKosztySPBilety : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPBilety, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPKrajBilety* PIT36PIT37_ppKosztySPKrajBilety = nullptr;
  TPIT36PIT37_ppKosztySPZagrBilety* PIT36PIT37_ppKosztySPZagrBilety = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKosztySPKwKraj, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppKosztySPKwZagr, TKwota2Nieujemna)

class TPIT36PIT37_ppKosztySPKw : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPKw, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPKwKraj* PIT36PIT37_ppKosztySPKwKraj = nullptr;
  TPIT36_ppKosztySPKwZagr* PIT36_ppKosztySPKwZagr = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKosztySPKwPoLimicie, TKwota2Nieujemna)

class TPIT36PIT37_KosztySP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztySP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* PIT36PIT37_ppKosztySPBezAutorskDodatkInf = nullptr;
  TPIT36PIT37_ppKosztySPAutorskie* PIT36PIT37_ppKosztySPAutorskie = nullptr;
  TPIT36PIT37_ppKosztySPBilety* PIT36PIT37_ppKosztySPBilety = nullptr;
  TPIT36PIT37_ppKosztySPKw* PIT36PIT37_ppKosztySPKw = nullptr;
  TPIT36PIT37_ppKosztySPKwPoLimicie* PIT36PIT37_ppKosztySPKwPoLimicie = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppKosztySP50ProcKraj, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppKosztySP50ProcZagr, TKwota2Nieujemna)

class TPIT36PIT37_KosztySP50Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztySP50Proc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySP50ProcKraj* PIT36PIT37_ppKosztySP50ProcKraj = nullptr;
  TPIT36_ppKosztySP50ProcZagr* PIT36_ppKosztySP50ProcZagr = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_DochodSP, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_StrataSP, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ZalSP, TKwotaCNieujemna)

// The employment income of one person: revenue, costs within the limits, the revenue
// and costs under the 50 % authors' costs, income, loss and advance; the foreign
// sub-positions take part on PIT-36 only.
class TDochodyStosunekPracy : public TFormulKogoData {
  VAXO_NODE_CLASS(TDochodyStosunekPracy, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychSP* PIT36PIT37_PrzychSP = nullptr;
  TPIT36PIT37_PrzychSP50ProcKoszty* PIT36PIT37_PrzychSP50ProcKoszty = nullptr;
  TPIT36PIT37_KosztySP* PIT36PIT37_KosztySP = nullptr;
  TPIT36PIT37_KosztySP50Proc* PIT36PIT37_KosztySP50Proc = nullptr;
  TPIT36PIT37_DochodSP* PIT36PIT37_DochodSP = nullptr;
  TPIT36PIT37_StrataSP* PIT36PIT37_StrataSP = nullptr;
  TPIT36PIT37_ZalSP* PIT36PIT37_ZalSP = nullptr;
};

VAXO_PARA_MALZONKOW(TDochodyStosunekPracyMalzonkow, TDochodyStosunekPracy, GetDochody, DochodyOsoby)

// @@HANDWRITTEN@@

}  // namespace calc
