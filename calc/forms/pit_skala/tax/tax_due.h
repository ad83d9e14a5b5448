#pragma once
// Tax due, advances, the amount to pay and the refund.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_LacznaKwZwrotu;
class TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy;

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

}  // namespace calc
