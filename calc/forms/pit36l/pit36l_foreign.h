#pragma once
// The foreign business income of a PIT-36L, taken from part C.2 of its
// PIT/ZG annexes: the foreign revenue (13b) and costs (14b) of the business
// taxed at the flat rate, and the tax paid abroad (45a) with the part of it
// the return deducts (45), at most the share of the 19 % tax that falls on
// the foreign income (art. 30c ust. 4). The attachment count of PIT/ZG
// (148) and the hidden switch that leaves out the annexes of the countries
// of harmful tax competition from 13b and 14b.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit36l/pit36l_income.h"

namespace calc {

class TPIT36L;

// The hidden switch of the progression method: never written by a position;
// with it on, 13b and 14b leave out the annexes of the countries of harmful
// tax competition.
VAXO_POZYCJA(TPIT36L_Progresja, TPFLogiczne)

// An amount of the return summed from part C.2 of its PIT/ZG annexes.
class TPIT36L_KwotaZPITZG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwotaZPITZG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  enum class TKolumnaC2 { Przychod, Koszty, Podatek };
  virtual TKolumnaC2 Kolumna() const = 0;
};

// 13b and 14b: checked against the foreign totals of the first PIT/B,
// which show the same amounts.
class TPIT36L_KwotaDGZZagr : public TPIT36L_KwotaZPITZG {
  VAXO_NODE_CLASS(TPIT36L_KwotaDGZZagr, TPIT36L_KwotaZPITZG)

 public:
  using TPIT36L_KwotaZPITZG::TPIT36L_KwotaZPITZG;
  void DoCheckErrors() override;
};

class TPIT36L_ppPrzychDGZZagr : public TPIT36L_KwotaDGZZagr {
  VAXO_NODE_CLASS(TPIT36L_ppPrzychDGZZagr, TPIT36L_KwotaDGZZagr)

 public:
  using TPIT36L_KwotaDGZZagr::TPIT36L_KwotaDGZZagr;

 protected:
  TKolumnaC2 Kolumna() const override { return TKolumnaC2::Przychod; }
};

class TPIT36L_ppKosztyDGZZagr : public TPIT36L_KwotaDGZZagr {
  VAXO_NODE_CLASS(TPIT36L_ppKosztyDGZZagr, TPIT36L_KwotaDGZZagr)

 public:
  using TPIT36L_KwotaDGZZagr::TPIT36L_KwotaDGZZagr;

 protected:
  TKolumnaC2 Kolumna() const override { return TKolumnaC2::Koszty; }
};

// 45a: the tax paid abroad, converted into złoty.
class TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 : public TPIT36L_KwotaZPITZG {
  VAXO_NODE_CLASS(TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5, TPIT36L_KwotaZPITZG)

 public:
  using TPIT36L_KwotaZPITZG::TPIT36L_KwotaZPITZG;

 protected:
  TKolumnaC2 Kolumna() const override { return TKolumnaC2::Podatek; }
};

// 13: the business revenue, domestic (13a), foreign (13b) and the amounts
// that raise it (13c).
class TPIT36L_PrzychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_PrzychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppPrzychDG* PIT36L_ppPrzychDG = nullptr;
  TPIT36L_ppPrzychDGUtrataPrawIDoliczen* PIT36L_ppPrzychDGUtrataPrawIDoliczen = nullptr;
  TPIT36L_ppPrzychDGZZagr* PIT36L_ppPrzychDGZZagr = nullptr;
  TPIT36L_LacznyDochodPITZArt44Ust7F* PIT36L_LacznyDochodPITZArt44Ust7F = nullptr;
};

// 14: the business costs, domestic (14a) and foreign (14b).
class TPIT36L_KosztyDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KosztyDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppKosztyDG* PIT36L_ppKosztyDG = nullptr;
  TPIT36L_ppKosztyDGZZagr* PIT36L_ppKosztyDGZZagr = nullptr;
  TPIT36L_LacznaStrataPITZArt44Ust7F* PIT36L_LacznaStrataPITZArt44Ust7F = nullptr;
};

VAXO_ZMIENNA(TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5, TKwota2Nieujemna)

// 45: the tax paid abroad deducted, at most the share of the tax (43) that
// the foreign income (13b − 14b) has in the income (15 + 20).
class TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5* PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 =
      nullptr;
  TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5*
      PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5 = nullptr;
};

// 148: the enabled PIT/ZG annexes.
class TPIT36L_IloscPITZG : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36L_IloscPITZG, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

}  // namespace calc
