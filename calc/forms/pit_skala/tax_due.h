#pragma once
// Tax due, advances, the amount to pay and the refund, and the extra refund of the child
// relief.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The tax after deductions less the housing reliefs of the tax year, in
// whole złoty.
class TPIT36PIT37_PodatekNalezny : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PodatekNalezny, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// The advances due of both persons and of their minor children; a PIT-37
// has none (its payers' advances are only paid), and shows the position in
// whole złoty.
class TPIT36_SumaNaleznychZaliczek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_SumaNaleznychZaliczek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  std::string OutputFormat() override;
};

// PIT-36: the tax due above the advances due, and the advances due above
// the tax due.
class TPIT36_RoznicaPomPodatkiemASumaZalNal : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_RoznicaPomPodatkiemASumaZalNal, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_RoznicaPomSumaZalNalAPodatkiem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_RoznicaPomSumaZalNalAPodatkiem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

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

// Whether the advances paid equal the advances due, so that the program
// may add them up.
class TPIT36_SumaWplaconychZaliczek_DodatkDzialan : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPIT36_SumaWplaconychZaliczek_DodatkDzialan, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCheckErrors() override;
};

// The advances and the art. 30g tax paid: added up by the program unless the
// user says they differ from the advances due and types them.
class TPIT36_SumaWplaconychZaliczek : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_SumaWplaconychZaliczek, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* PIT36_SumaWplaconychZaliczek_DodatkDzialan = nullptr;
};

// PIT-36: the art. 30g tax due of both persons above the tax due.
class TPIT36_RoznNaleznPodatArt30gAPodatkNalezn : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_RoznNaleznPodatArt30gAPodatkNalezn, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};
// The tax due (with the flat-rate taxes on a PIT-36) above the advances;
// whole złoty on a PIT-37, grosze on a PIT-36.
class TPIT36PIT37_KwotaDoZaplaty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KwotaDoZaplaty, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  double Digit() override;
  std::string OutputFormat() override;
};

VAXO_POZYCJA(TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy, TKwota2Nieujemna)

// The advances above the tax due (with the flat-rate taxes on a PIT-36);
// whole złoty on a PIT-37, grosze on a PIT-36.
class TPIT36PIT37_Nadplata : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_Nadplata, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  double Digit() override;
  std::string OutputFormat() override;
};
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
