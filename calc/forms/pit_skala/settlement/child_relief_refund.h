#pragma once
// The extra refund of the child relief: the persons' contributions taken from
// the other returns of the set, the difference between the relief due and the
// relief deducted, the choice whether the program computes them, and the
// entitled difference.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// Whether the program fills the contributions' sub-positions from the
// person's other returns in the set.
class TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCheckErrors() override;
};

// Where a contributions sub-position takes its amount from: the kind of the
// source return, the formula, and what a missing source does.
enum class TZrodloSkladki : std::uint8_t {
  zsSpoleczPIT28,
  zsSpoleczPIT36PIT37,
  zsSpoleczPIT36L,
  zsZdrowPIT16A,
  zsZdrowPIT19A,
  zsZdrowPIT28,
  zsZdrowPIT36PIT37,
  zsZdrowPIT36L,
};

// One of the eight contributions of the person taken from a return of the
// set.
class TSkladkaZInnegoZeznania : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSkladkaZInnegoZeznania, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  virtual TZrodloSkladki Zrodlo() const = 0;
};

#define VAXO_SKLADKA_Z_ZEZNANIA(Name, pZrodlo)                                 \
  class Name : public TSkladkaZInnegoZeznania {                                \
    VAXO_NODE_CLASS(Name, TSkladkaZInnegoZeznania)                             \
   public:                                                                     \
    using TSkladkaZInnegoZeznania::TSkladkaZInnegoZeznania;                    \
    TZrodloSkladki Zrodlo() const override { return TZrodloSkladki::pZrodlo; } \
  };
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28, zsSpoleczPIT28)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37, zsSpoleczPIT36PIT37)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L, zsSpoleczPIT36L)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A, zsZdrowPIT16A)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A, zsZdrowPIT19A)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT28, zsZdrowPIT28)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37, zsZdrowPIT36PIT37)
VAXO_SKLADKA_Z_ZEZNANIA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L, zsZdrowPIT36L)
#undef VAXO_SKLADKA_Z_ZEZNANIA

class TPIT36PIT37_SkladNaUbezpSpoleczIZdrow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_SkladNaUbezpSpoleczIZdrow, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;
  // The eight sub-positions, in the order of the table of the form.
  std::vector<TPoleFormularza*> Podpozycje() const;

  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow = nullptr;
  TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28* PIT36PIT37_ppSkladNaUbezpSpoleczPIT28 = nullptr;
  TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37* PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37 = nullptr;
  TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L* PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L = nullptr;
  TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A* PIT36PIT37_ppSkladNaUbezpZdrowPIT16A = nullptr;
  TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A* PIT36PIT37_ppSkladNaUbezpZdrowPIT19A = nullptr;
  TPIT36PIT37_ppSkladNaUbezpZdrowPIT28* PIT36PIT37_ppSkladNaUbezpZdrowPIT28 = nullptr;
  TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37* PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37 = nullptr;
  TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L* PIT36PIT37_ppSkladNaUbezpZdrowPIT36L = nullptr;
};

VAXO_ELEMENT_WYBORU(TKwDodatkZwrotUlgaNaDzieciObliczPrzezProgram)
VAXO_ELEMENT_WYBORU(TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie)

class TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;
  // Keeps the choice equal to the other PIT-36/PIT-37 of the set.
  void UzgodnijZDrugimZeznaniem();

  TKwDodatkZwrotUlgaNaDzieciObliczPrzezProgram* KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
      nullptr;
  TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie* KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie =
      nullptr;
};

class TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci =
      nullptr;
};

// One person's part of the extra refund of the child relief: the contributions taken from the
// person's returns and the difference between the relief due and the relief deducted.
class TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* PIT36PIT37_SkladNaUbezpSpoleczIZdrow = nullptr;
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod*
      PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = nullptr;
};

// The persons' parts; in automatic mode the pair computes both differences
// from the PIT/O annexes of the set.
class TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
    : public TParaMalzonkow<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby> {
  VAXO_NODE_CLASS(TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  void DoCalculate() override;
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* GetDodatkowyZwrot(int pMiejsce) const {
    return Kolumna(pMiejsce);
  }
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* DodatkowyZwrotOsoby(TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }
};

// The entitled difference claimed on the spouse's separate return.
class TPIT36PIT37_ppPrzyslugKwRoznicy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppPrzyslugKwRoznicy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// The entitled difference of the extra child-relief refund, with the
// difference taken from the spouse's separate return.
class TPIT36PIT37_PrzyslugKwRoznicy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzyslugKwRoznicy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppPrzyslugKwRoznicy* PIT36PIT37_ppPrzyslugKwRoznicy = nullptr;
};

// The extra refund of the child relief: the persons' parts and the entitled
// difference. Whether the program computes the amounts is person 1's choice;
// person 2's choice is off.
class TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci : public TFormNode {
  VAXO_NODE_CLASS(TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow*
      PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow = nullptr;
  TPIT36PIT37_PrzyslugKwRoznicy* PIT36PIT37_PrzyslugKwRoznicy = nullptr;
};

// PIT-36: the amount to pay lowered by the entitled difference of the extra
// child-relief refund, never below 0,00.
class TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The overpayment and the entitled difference, less a PIT-36's amount to
// pay; never empty.
class TPIT36PIT37_LacznaKwZwrotu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_LacznaKwZwrotu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // A refund that holds the child-relief difference may count as income
  // for family benefits.
  void DoCheckErrors() override;
};

}  // namespace calc
