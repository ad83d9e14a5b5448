#pragma once
// The settlement of a PIT-36L: the advances due for the year (53) against
// the tax due (54, 55), the monthly tables of the advances and of the
// art. 30g tax with their totals (56 to 107), the payments made (108) and
// the art. 30g tax above the tax due (109), the flat-rate taxes of art. 29,
// 30 and 30a with the tax paid abroad (110 to 113), the amount to pay (114)
// and the overpayment (115); the monthly art. 44 ust. 1b tax and art. 22e
// interest (116 to 139), and the additional information that carries the
// footnote sentence of 113 (145).
#include <array>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPIT36L;

// Twelve whole-złoty amounts, month I to XII.
using TKwotyMiesieczne = std::array<TKwotaCNieujemna*, 12>;

// 53: the advances due (17 + 22), in whole złoty; the older form keeps
// its grosze.
class TPIT36L_SumaNaleznychZaliczekZaRok : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_SumaNaleznychZaliczekZaRok, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  double Digit() override;
  std::string OutputFormat() override;
  void DoCalculate() override;
};

// Whether the program carries 53 into the advances paid of the older form.
VAXO_POZYCJA(TPIT36L_SumaZaliczekWplaconych_DodatkDzialan, TPoleLogiczneTakNie)

// The advances paid of the older form: typed, or 53 carried over on
// request.
class TPIT36L_SumaZaliczekWplaconych : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_SumaZaliczekWplaconych, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_SumaZaliczekWplaconych_DodatkDzialan* PIT36L_SumaZaliczekWplaconych_DodatkDzialan =
      nullptr;
};

// 54 and 55: the tax due above the advances, and the advances above it.
class TPIT36L_RoznicaPodatkuIZaliczek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_RoznicaPodatkuIZaliczek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

 protected:
  virtual bool PodatekPonadZaliczki() const = 0;
};

class TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek : public TPIT36L_RoznicaPodatkuIZaliczek {
  VAXO_NODE_CLASS(TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek, TPIT36L_RoznicaPodatkuIZaliczek)

 public:
  using TPIT36L_RoznicaPodatkuIZaliczek::TPIT36L_RoznicaPodatkuIZaliczek;

 protected:
  bool PodatekPonadZaliczki() const override { return true; }
};

class TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal : public TPIT36L_RoznicaPodatkuIZaliczek {
  VAXO_NODE_CLASS(TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal, TPIT36L_RoznicaPodatkuIZaliczek)

 public:
  using TPIT36L_RoznicaPodatkuIZaliczek::TPIT36L_RoznicaPodatkuIZaliczek;

 protected:
  bool PodatekPonadZaliczki() const override { return false; }
};

// The yearly total of a monthly table: the sum of its months, empty when
// every month is.
class TPIT36L_RazemMiesiecy : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_RazemMiesiecy, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;

  const TKwotyMiesieczne* Miesiace = nullptr;
};

VAXO_POZYCJA(TPIT36L_NaleznZalArt44Ust1Pkt1Razem, TPIT36L_RazemMiesiecy)
VAXO_POZYCJA(TPIT36L_NaleznPodatekArt30gRazem, TPIT36L_RazemMiesiecy)
VAXO_POZYCJA(TPIT36L_ZaplaconPodatekArt30gRazem, TPIT36L_RazemMiesiecy)
VAXO_POZYCJA(TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem, TPIT36L_RazemMiesiecy)

// 108: the payments made (100 + 107).
class TPIT36L_SumaWplatDokonPrzezPodatn : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_SumaWplatDokonPrzezPodatn, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 109: the art. 30g tax due above the tax due (93 − 52).
class TPIT36L_RoznicaNalPodArt30gAPodatNalezn : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_RoznicaNalPodArt30gAPodatNalezn, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Flat-rate taxes (art. 29, 30 and 30a)

// 110a and 111a keep their grosze and round away from zero.
class TPIT36L_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_pp1ZryczPodDochArt29_30_30a, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};

VAXO_POZYCJA(TPIT36L_pp2ZryczPodDochArt29_30_30a, TKwotaCNieujemna)

// 110: 110a + 110b.
class TPIT36L_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZryczPodDochArt29_30_30a, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_pp1ZryczPodDochArt29_30_30a* PIT36L_pp1ZryczPodDochArt29_30_30a = nullptr;
  TPIT36L_pp2ZryczPodDochArt29_30_30a* PIT36L_pp2ZryczPodDochArt29_30_30a = nullptr;
};

class TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};

VAXO_POZYCJA(TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP, TKwota2Nieujemna)

// 111: 111a + 111b.
class TPIT36L_ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZryczPodObliczOdPrzychPozaRP, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP* PIT36L_pp1ZryczPodObliczOdPrzychPozaRP = nullptr;
  TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP* PIT36L_pp2ZryczPodObliczOdPrzychPozaRP = nullptr;
};

VAXO_POZYCJA(TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)

// 112: the tax paid abroad deducted, each part at most its flat-rate tax.
class TPIT36L_PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9* PIT36L_pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9* PIT36L_pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;
};

// 113: the flat-rate tax less the tax paid abroad; the part of art. 30a
// ust. 1 pkt 1-3 keeps its grosze, the other is in whole złoty.
class TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // An amount with grosze is explained by the footnote of the form.
  void DoCheckErrors() override;
};

// 114 and 115: the amount to pay and the overpayment.
class TPIT36L_Rozliczenie : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_Rozliczenie, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

 protected:
  virtual bool DoZaplaty() const = 0;
};

class TPIT36L_KwotaDoZaplaty : public TPIT36L_Rozliczenie {
  VAXO_NODE_CLASS(TPIT36L_KwotaDoZaplaty, TPIT36L_Rozliczenie)

 public:
  using TPIT36L_Rozliczenie::TPIT36L_Rozliczenie;

 protected:
  bool DoZaplaty() const override { return true; }
};

class TPIT36L_Nadplata : public TPIT36L_Rozliczenie {
  VAXO_NODE_CLASS(TPIT36L_Nadplata, TPIT36L_Rozliczenie)

 public:
  using TPIT36L_Rozliczenie::TPIT36L_Rozliczenie;

 protected:
  bool DoZaplaty() const override { return false; }
};

// ---------------------------------------------------------------------------
// Typed monthly amounts and the additional information

// Twelve whole-złoty amounts without captions, month I to XII.
class TKwotaCNieujemnaMonthArray : public TFormNode {
  VAXO_NODE_CLASS(TKwotaCNieujemnaMonthArray, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TKwotyMiesieczne Miesiace{};

 protected:
  // Captions the months "<pTekst> I" to "<pTekst> XII".
  void NazwijMiesiace(const std::string& pTekst);
};

// The advances due month by month of the older form (art. 44 ust. 1
// pkt 1), in place of the monthly tables.
class TPIT36L_ZalArt44Ust1Pkt1 : public TKwotaCNieujemnaMonthArray {
  VAXO_NODE_CLASS(TPIT36L_ZalArt44Ust1Pkt1, TKwotaCNieujemnaMonthArray)

 public:
  using TKwotaCNieujemnaMonthArray::TKwotaCNieujemnaMonthArray;
  void InitializeChilds() override;
};

// 116 to 127: the art. 44 ust. 1b tax by month.
class TPIT36L_ZryczPodDochArt44Ust1b : public TKwotaCNieujemnaMonthArray {
  VAXO_NODE_CLASS(TPIT36L_ZryczPodDochArt44Ust1b, TKwotaCNieujemnaMonthArray)

 public:
  using TKwotaCNieujemnaMonthArray::TKwotaCNieujemnaMonthArray;
  void InitializeChilds() override;
};

// 128 to 139: the art. 22e interest by month.
class TPIT36L_OdsetkiArt22eUst1Pkt4IUst2 : public TKwotaCNieujemnaMonthArray {
  VAXO_NODE_CLASS(TPIT36L_OdsetkiArt22eUst1Pkt4IUst2, TKwotaCNieujemnaMonthArray)

 public:
  using TKwotaCNieujemnaMonthArray::TKwotaCNieujemnaMonthArray;
  void InitializeChilds() override;
};

VAXO_POZYCJA(TPIT36L_DochPrzychWykazNaPodstArt45Ust3c, TKwota2Nieujemna)

// 145: the filer's text; the program adds the sentence that 113 keeps its
// grosze by the footnote, and takes it away once it does not.
class TPIT36L_InneInformacje : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36L_InneInformacje, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
};

// The month's caption: "I" to "XII", the last month of a quarter naming
// the quarter.
std::string PIT36LNazwaMiesiaca(int pMiesiac, bool pKwartaly);

}  // namespace calc
