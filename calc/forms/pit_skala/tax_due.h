#pragma once
// Tax due, advances, the amount to pay and the refund, and the extra refund of the child
// relief.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA(TPIT36PIT37_PodatekNalezny, TKwotaCNieujemna)
VAXO_POZYCJA(TPIT36_SumaNaleznychZaliczek, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_RoznicaPomPodatkiemASumaZalNal, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_RoznicaPomSumaZalNalAPodatkiem, TKwota2Nieujemna)

// The return's tax due and its difference from the advances due.
class TPIT36_ObliczenieZobowiazaniaPodatkowego : public TFormNode {
  VAXO_NODE_CLASS(TPIT36_ObliczenieZobowiazaniaPodatkowego, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36PIT37_PodatekNalezny* PIT36PIT37_PodatekNalezny = nullptr;
  TPIT36_SumaNaleznychZaliczek* PIT36_SumaNaleznychZaliczek = nullptr;
  TPIT36_RoznicaPomPodatkiemASumaZalNal* PIT36_RoznicaPomPodatkiemASumaZalNal = nullptr;
  TPIT36_RoznicaPomSumaZalNalAPodatkiem* PIT36_RoznicaPomSumaZalNalAPodatkiem = nullptr;
};

VAXO_POZYCJA(TPIT36_SumaWplaconychZaliczek_DodatkDzialan, TPoleLogiczneTakNie)

class TPIT36_SumaWplaconychZaliczek : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_SumaWplaconychZaliczek, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;

  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* PIT36_SumaWplaconychZaliczek_DodatkDzialan = nullptr;
};

VAXO_POZYCJA(TPIT36_RoznNaleznPodatArt30gAPodatkNalezn, TKwotaCNieujemna)
VAXO_POZYCJA(TPIT36PIT37_KwotaDoZaplaty, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_Nadplata, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_LacznaKwZwrotu, TKwota2Nieujemna)

// The return's advances paid, amount to pay, overpayment and total refund.
class TPIT36PIT37_KwDoZaplaty : public TFormNode {
  VAXO_NODE_CLASS(TPIT36PIT37_KwDoZaplaty, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT36_SumaWplaconychZaliczek* PIT36_SumaWplaconychZaliczek = nullptr;
  TPIT36_RoznNaleznPodatArt30gAPodatkNalezn* PIT36_RoznNaleznPodatArt30gAPodatkNalezn = nullptr;
  TPIT36PIT37_KwotaDoZaplaty* PIT36PIT37_KwotaDoZaplaty = nullptr;
  TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy* PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy = nullptr;
  TPIT36PIT37_Nadplata* PIT36PIT37_Nadplata = nullptr;
  TPIT36PIT37_LacznaKwZwrotu* PIT36PIT37_LacznaKwZwrotu = nullptr;
};

VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow, TPoleLogiczneTakNie)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L, TKwota2Nieujemna)

class TPIT36PIT37_SkladNaUbezpSpoleczIZdrow : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_SkladNaUbezpSpoleczIZdrow, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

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
  void InitializeChilds() override;

  TKwDodatkZwrotUlgaNaDzieciObliczPrzezProgram* KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
      nullptr;
  TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie* KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie =
      nullptr;
};

class TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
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

VAXO_PARA_MALZONKOW(TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow,
                    TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby, GetDodatkowyZwrot,
                    DodatkowyZwrotOsoby)

VAXO_POZYCJA(TPIT36PIT37_ppPrzyslugKwRoznicy, TKwota2Nieujemna)

// The entitled difference of the extra child-relief refund, with the
// difference taken from the spouse's separate return.
class TPIT36PIT37_PrzyslugKwRoznicy : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzyslugKwRoznicy, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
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

}  // namespace calc
