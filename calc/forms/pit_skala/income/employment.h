#pragma once
// Employment income of the persons (the pair DochodyStosunekPracy).
#include <cstdint>
#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/domestic_foreign_total.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppPrzychSP50ProcKosztyKraj;
class TPIT36PIT37_ppKosztySPAutorskieKraj;
class TPIT36PIT37_ppKosztySP50ProcKraj;

class TPIT36PIT37_ppPrzychSPKraj;
class TPIT36PIT37_ppKosztySPKwKraj;
class TPIT36PIT37_ppKosztySPKrajBilety;
class TPIT36PIT37_ZalSP;

// The revenue checks the spouse's closed column, and costs, 50 % costs or an
// advance without any revenue.
VAXO_SUMA_KRAJ_ZAGR_KONTROLA(TPIT36PIT37_PrzychSP, PIT36PIT37_ppPrzychSPKraj, PIT36_ppPrzychSPZagr)
VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_PrzychSP50ProcKoszty, PIT36PIT37_ppPrzychSP50ProcKosztyKraj,
                    PIT36_ppPrzychSP50ProcKosztyZagr)

class TPIT36PIT37_ppKosztySPIloscSP : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPIloscSP, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // Chosen from the person's PIT-11 forms unless the user's choice stands.
  void DoCalculate() override;
  // Not given with costs; "one" against "several" on a PIT/ZG or on the
  // person's PIT-11 forms.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TZJednegoSP* ZJednegoSP = nullptr;
  TZWieluSP* ZWieluSP = nullptr;

 private:
  void SprawdzZgodnoscZPIT11();
};

class TPIT36PIT37_ppKosztySPInfoDojazd : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPInfoDojazd, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // Chosen from the person's PIT-11 forms unless the user chose it or the
  // separation allowance.
  void DoCalculate() override;
  // Not given with costs; "without" against "with" on a PIT/ZG.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TBezDojazdu* BezDojazdu = nullptr;
  TZDojazdem* ZDojazdem = nullptr;
};

class TPIT36PIT37_ppKosztySPDodatekZaRozlake : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPDodatekZaRozlake, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // Chosen from the person's PIT-11 forms unless the user chose it or
  // commuting.
  void DoCalculate() override;
  // Not given with costs and commuting; "not paid" against "paid" on a PIT/ZG.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TNieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;
  TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;
};

class TPIT36PIT37_ppKosztySPBezAutorskDodatkInf : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPBezAutorskDodatkInf, TFormNode)

 public:
  using TFormNode::TFormNode;
  // The caption follows the form kind.
  void DoCalculate() override;
  // The choices that select the limit of the costs.
  TWyborKosztowPracowniczych OpcjeKosztow() const;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPIloscSP* PIT36PIT37_ppKosztySPIloscSP = nullptr;
  TPIT36PIT37_ppKosztySPInfoDojazd* PIT36PIT37_ppKosztySPInfoDojazd = nullptr;
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* PIT36PIT37_ppKosztySPDodatekZaRozlake = nullptr;
};

VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_ppKosztySPAutorskie, PIT36PIT37_ppKosztySPAutorskieKraj,
                    PIT36_ppKosztySPAutorskieZagr)
VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_ppKosztySPBilety, PIT36PIT37_ppKosztySPKrajBilety,
                    PIT36PIT37_ppKosztySPZagrBilety)
VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_ppKosztySPKw, PIT36PIT37_ppKosztySPKwKraj, PIT36_ppKosztySPKwZagr)

// The statutory costs after the limit chosen by the number of employments
// and commuting.
class TPIT36PIT37_ppKosztySPKwPoLimicie : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKosztySPKwPoLimicie, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

class TPIT36PIT37_KosztySP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztySP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // The capped statutory costs, or the tickets when they are higher, plus the
  // authors' costs; in a closed column of the spouse nothing is computed.
  void DoCalculate() override;
  // The cut to the limit; commuting together with a separation allowance.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* PIT36PIT37_ppKosztySPBezAutorskDodatkInf = nullptr;
  TPIT36PIT37_ppKosztySPAutorskie* PIT36PIT37_ppKosztySPAutorskie = nullptr;
  TPIT36PIT37_ppKosztySPBilety* PIT36PIT37_ppKosztySPBilety = nullptr;
  TPIT36PIT37_ppKosztySPKw* PIT36PIT37_ppKosztySPKw = nullptr;
  TPIT36PIT37_ppKosztySPKwPoLimicie* PIT36PIT37_ppKosztySPKwPoLimicie = nullptr;
};

// The 50 % costs check both kinds of authors' costs and their yearly limit.
VAXO_SUMA_KRAJ_ZAGR_KONTROLA(TPIT36PIT37_KosztySP50Proc, PIT36PIT37_ppKosztySP50ProcKraj,
                             PIT36_ppKosztySP50ProcZagr)

// Income and loss from the revenue, 50 % revenue, costs and 50 % costs.
class TPIT36PIT37_DochodSP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodSP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36PIT37_StrataSP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_StrataSP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The employment income of one person: revenue, costs within the limits, the revenue
// and costs under the 50 % authors' costs, income, loss and advance; the foreign
// sub-positions take part on PIT-36 only.
class TDochodyStosunekPracy : public TFormulKogoData {
  VAXO_NODE_CLASS(TDochodyStosunekPracy, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  // Revenue without the advance, under the full check.
  void DoCheckErrors() override;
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

}  // namespace calc
