#pragma once
// TSSER: the SSE-R information (version "5") that a taxpayer running
// business activity in a special economic zone under a permit issued before
// 1 January 2001 attaches to the PIT-36: the public aid received, the costs
// that qualify for aid and the maximum aid, the zone income and the tax on
// it, the income and tax under the rules of 31 December 2000 and the tax
// that goes to the zone fund. Its tax is computed on the scale of the
// PIT-36 (tax_scale.h) or at the flat 19 %.
//
// A PIT-36 holds the person's SSE-R forms in its pair SSERy and reads only
// their number; nothing of the information flows back into the return. The
// SSE-R holds its own annexes (sse_annexes.h) and rebuilds them from its
// saved element.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/sse/sse_annexes.h"

namespace calc {

class TSSER;

// The SSE-R a node lies on; nullptr outside one.
TSSER* SSERWezla(const TFormNode* pNode);

// A computed amount of the SSE-R.
#define VAXO_WYNIK_SSER(Name, Base) \
  class Name : public Base {        \
    VAXO_NODE_CLASS(Name, Base)     \
   public:                          \
    using Base::Base;               \
    void DoCalculate() override;    \
  };

// An amount the user enters.
#define VAXO_KWOTA_SSER(Name) VAXO_POZYCJA(Name, TKwota2Nieujemna)

// ---------------------------------------------------------------------------
// Submitter and zone activity

class TSSER_DaneSkladajacego : public TDaneSkladajacegoSSE {
  VAXO_NODE_CLASS(TSSER_DaneSkladajacego, TDaneSkladajacegoSSE)

 public:
  using TDaneSkladajacegoSSE::TDaneSkladajacegoSSE;
};

class TSSER_ZaRokPodatkowyOd : public TPFData {
  VAXO_NODE_CLASS(TSSER_ZaRokPodatkowyOd, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

class TSSER_ZaRokPodatkowyDo : public TPFData {
  VAXO_NODE_CLASS(TSSER_ZaRokPodatkowyDo, TPFData)

 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

VAXO_ELEMENT_WYBORU(TFizycznych)
VAXO_ELEMENT_WYBORU(TPrawnych)

// Under a PIT-36 the submitter is always a natural person.
class TSSER_InformacjaOSkaladajacym : public TPFEnum {
  VAXO_NODE_CLASS(TSSER_InformacjaOSkaladajacym, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TFizycznych* Fizycznych = nullptr;
  TPrawnych* Prawnych = nullptr;
};

VAXO_ELEMENT_WYBORU(TMalym)
VAXO_ELEMENT_WYBORU(TSrednim)
VAXO_ELEMENT_WYBORU(TDuzym)

class TSSER_InformacjaOPrzedsiebiorcy : public TPFEnum {
  VAXO_NODE_CLASS(TSSER_InformacjaOPrzedsiebiorcy, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TMalym* Malym = nullptr;
  TSrednim* Srednim = nullptr;
  TDuzym* Duzym = nullptr;
};

// A position the full check asks for when it is empty.
#define VAXO_WYMAGANE_SSER(Name, Base) \
  class Name : public Base {           \
    VAXO_NODE_CLASS(Name, Base)        \
   public:                             \
    using Base::Base;                  \
    void DoCheckErrors() override;     \
  };

class TSSER_KodStrefyEkonomicznejDG : public TPFTekst {
  VAXO_NODE_CLASS(TSSER_KodStrefyEkonomicznejDG, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  int GetMaxLen() override { return 2; }
  void DoCheckErrors() override;
};

VAXO_WYMAGANE_SSER(TSSER_NumerZezwolenia, TPFTekst)
VAXO_WYMAGANE_SSER(TSSER_DataWydaniaZezwolenia, TPFData)
VAXO_WYMAGANE_SSER(TSSER_DataRozpoczeciaDzialalnosci, TPFData)
VAXO_POZYCJA(TSSER_DataZmianyZezwolenia, TPFData)
VAXO_WYMAGANE_SSER(TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5, TPoleLogiczneTakNie)

// ---------------------------------------------------------------------------
// Aid received

VAXO_KWOTA_SSER(TSSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo)
VAXO_KWOTA_SSER(TSSER_ZwolnienieWPodatkuDochodowymRokPodatkowy)
VAXO_KWOTA_SSER(TSSER_UlgaPodatekOdNieruchomosciWOkresieOdDo)
VAXO_KWOTA_SSER(TSSER_UlgaPodatekOdNieruchomosciRokPodatkowy)
VAXO_KWOTA_SSER(TSSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji)
VAXO_KWOTA_SSER(TSSER_InnaPomocWOkresieOdDo)
VAXO_KWOTA_SSER(TSSER_InnaPomocRokPodatkowy)
VAXO_WYMAGANE_SSER(TSSER_InnaPomocRokZlozeniaInformacji, TKwota2Nieujemna)
VAXO_WYMAGANE_SSER(TSSER_InnaPomoc, TPFTekst)
VAXO_WYNIK_SSER(TSSER_LacznaWartoscPomocyWOkresieOdDo, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_LacznaWartoscPomocyRokPodatkowy, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_LacznaWartoscPomocyRokZlozeniaInformacji, TKwota2Nieujemna)

// ---------------------------------------------------------------------------
// Qualifying costs and maximum aid

VAXO_KWOTA_SSER(TSSER_KosztZakupSrodkowTrwalych)
VAXO_KWOTA_SSER(TSSER_KosztRozbudowaSrodkowTrwalych)
VAXO_KWOTA_SSER(TSSER_KosztWytworzenieWartNiematerialnych)
VAXO_KWOTA_SSER(TSSER_KosztWniesionyWklad)
VAXO_WYNIK_SSER(TSSER_LacznaWartoscKosztow, TKwota2Nieujemna)

class TSSER_IntensywnoscPomocy : public TPFDouble {
  VAXO_NODE_CLASS(TSSER_IntensywnoscPomocy, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  std::string OutputFormat() override { return "0.00"; }
  void DoCalculate() override;
};

class TSSER_MaxIntensywnoscPomocy : public TPFDouble {
  VAXO_NODE_CLASS(TSSER_MaxIntensywnoscPomocy, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  std::string OutputFormat() override { return "0.##"; }
};

VAXO_WYNIK_SSER(TSSER_MaxWartoscPomocy, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_ppWartoscPomocyDoWykorzystania, TKwota2Nieujemna)

// Not computed: the user copies or corrects the proposal of its sub-item.
class TSSER_WartoscPomocyDoWykorzystania : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_WartoscPomocyDoWykorzystania, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TSSER_ppWartoscPomocyDoWykorzystania* SSER_ppWartoscPomocyDoWykorzystania = nullptr;
};

// ---------------------------------------------------------------------------
// Settlement of the aid

VAXO_KWOTA_SSER(TSSER_DochodSSENaPodstZezwolenia)
VAXO_KWOTA_SSER(TSSER_ppPoniesioneStratyNieodliczoneWSSER)

// The past losses claimed, at most the zone income.
class TSSER_PoniesioneStratyNieodliczoneWSSER : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_PoniesioneStratyNieodliczoneWSSER, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TSSER_ppPoniesioneStratyNieodliczoneWSSER* SSER_ppPoniesioneStratyNieodliczoneWSSER = nullptr;
};

VAXO_WYNIK_SSER(TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty, TKwota2Nieujemna)

VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekWgSkaliPodatkowej)
VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekLiniowy)
VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekOsPrawnych)
VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekWgSkaliPodatkowej1)
VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekLiniowy1)
VAXO_ELEMENT_WYBORU(TFormaOpodatPodatekOsPrawnych1)

// The taxation form of one of the two taxes: under a PIT-36 the scale.
class TFormaOpodatkowaniaSSER : public TPFEnum {
  VAXO_NODE_CLASS(TFormaOpodatkowaniaSSER, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void DoCalculate() override;
  // The scale, the flat rate and the legal persons' items, in this order.
  TEnumItem* Skala = nullptr;
  TEnumItem* Liniowy = nullptr;
  TEnumItem* OsPrawnych = nullptr;

 protected:
  void NadajPodpisyElementow();
};

class TSSER_pp1PodatekOdDochodu : public TFormaOpodatkowaniaSSER {
  VAXO_NODE_CLASS(TSSER_pp1PodatekOdDochodu, TFormaOpodatkowaniaSSER)

 public:
  using TFormaOpodatkowaniaSSER::TFormaOpodatkowaniaSSER;
  void InitializeChilds() override;
  void DoCheckErrors() override;
};

class TSSER_pp1Podatek : public TFormaOpodatkowaniaSSER {
  VAXO_NODE_CLASS(TSSER_pp1Podatek, TFormaOpodatkowaniaSSER)

 public:
  using TFormaOpodatkowaniaSSER::TFormaOpodatkowaniaSSER;
  void InitializeChilds() override;
  void DoCheckErrors() override;
};

VAXO_ZMIENNA(TSSER_KwZmniejszajacaPodatekDlaDochodu, TKwota2Nieujemna)
VAXO_ZMIENNA(TSSER_KwZmniejszajacaPodatek, TKwota2Nieujemna)

// The tax on the zone income after losses, to measure the aid: on the scale
// in grosze, or at 19 %; typed by the user for the legal persons' item.
class TSSER_PodatekOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_PodatekOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TSSER_pp1PodatekOdDochodu* SSER_pp1PodatekOdDochodu = nullptr;
  TSSER_KwZmniejszajacaPodatekDlaDochodu* SSER_KwZmniejszajacaPodatekDlaDochodu = nullptr;
};

VAXO_WYNIK_SSER(TSSER_DopuszczalnaPomoc, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_PodatekPrzekrIntensywnoscPomocy, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_PodatekOdDochoduZwolnionego, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_DochodZwolniony, TKwota2Nieujemna)

// ---------------------------------------------------------------------------
// Income and tax under the rules of 31 December 2000

VAXO_WYNIK_SSER(TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds, TKwota2Nieujemna)
VAXO_KWOTA_SSER(TSSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds)

class TSSER_DochodNieobjetyRozliczeniem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_DochodNieobjetyRozliczeniem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds* SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds =
      nullptr;
  TSSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds*
      SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds = nullptr;
};

VAXO_KWOTA_SSER(TSSER_StrataRokPodatkowy)

class TSSER_WielkoscZwolnieniaProcentowo : public TPFProcent {
  VAXO_NODE_CLASS(TSSER_WielkoscZwolnieniaProcentowo, TPFProcent)

 public:
  using TPFProcent::TPFProcent;
  std::string OutputFormat() override { return "0.00"; }
};

// The exemption is given either as an amount or as a percentage.
VAXO_WYMAGANE_SSER(TSSER_WielkoscZwolnieniaKwotowo, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_DochodJakiBylbyMozliwyDoZwolnienia, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_DochodJakiNiePodlegalbyZwolnieniu, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_StrataNiePrzypisanaDoDochodu, TKwota2Nieujemna)
VAXO_KWOTA_SSER(TSSER_DochodInnaDzialalnosc)
VAXO_KWOTA_SSER(TSSER_StrataInnaDzialalnosc)
VAXO_WYNIK_SSER(TSSER_Dochod, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_StrataPrzedZmniejszeniamiZwiekszeniami, TKwota2Nieujemna)

// The claimed amount of a capped position; told when it was cut.
class TKwotaOgraniczanaSSER : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKwotaOgraniczanaSSER, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

 protected:
  // The text of the information, with "%f" for the claimed amount.
  virtual const char* KomunikatOgraniczenia() const = 0;
};

class TSSER_ppUlgaOdDochodu : public TKwotaOgraniczanaSSER {
  VAXO_NODE_CLASS(TSSER_ppUlgaOdDochodu, TKwotaOgraniczanaSSER)

 public:
  using TKwotaOgraniczanaSSER::TKwotaOgraniczanaSSER;

 protected:
  const char* KomunikatOgraniczenia() const override;
};

class TSSER_ppOdliczeniaOdPodatku : public TKwotaOgraniczanaSSER {
  VAXO_NODE_CLASS(TSSER_ppOdliczeniaOdPodatku, TKwotaOgraniczanaSSER)

 public:
  using TKwotaOgraniczanaSSER::TKwotaOgraniczanaSSER;

 protected:
  const char* KomunikatOgraniczenia() const override;
};

// The reliefs claimed, at most the income.
class TSSER_UlgaOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_UlgaOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TSSER_ppUlgaOdDochodu* SSER_ppUlgaOdDochodu = nullptr;
};

VAXO_KWOTA_SSER(TSSER_KwotaZwiekszajacaPodstOpodatkowania)
VAXO_WYNIK_SSER(TSSER_PodstawaOpodatkowania, TKwotaCNieujemna)
VAXO_WYNIK_SSER(TSSER_Strata, TKwota2Nieujemna)

// The tax on the base: on the scale or at 19 %, in whole złoty; typed by
// the user for the legal persons' item.
class TSSER_Podatek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_Podatek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TSSER_pp1Podatek* SSER_pp1Podatek = nullptr;
  TSSER_KwZmniejszajacaPodatek* SSER_KwZmniejszajacaPodatek = nullptr;
};

// The deductions claimed, at most the tax.
class TSSER_OdliczeniaOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TSSER_OdliczeniaOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TSSER_ppOdliczeniaOdPodatku* SSER_ppOdliczeniaOdPodatku = nullptr;
};

VAXO_KWOTA_SSER(TSSER_NaleznyPodatek)
VAXO_WYNIK_SSER(TSSER_PodatekPrzyUwzglZwolnien, TKwota2Nieujemna)
VAXO_WYNIK_SSER(TSSER_PodatekNaRachFunduszuStrefowego, TKwota2Nieujemna)

// ---------------------------------------------------------------------------
// Partnerships and annexes

VAXO_POLA_SPOLKI_SSE(SSER)

class TSSER_DaneSpolkiIAdresSiedziby : public TFormNode {
  VAXO_NODE_CLASS(TSSER_DaneSpolkiIAdresSiedziby, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TSSER_NIPSpolki* SSER_NIPSpolki = nullptr;
  TSSER_Udzial* SSER_Udzial = nullptr;
  TSSER_NazwaPelnaSpolki* SSER_NazwaPelnaSpolki = nullptr;
  TSSER_KodStrefyDGSpolki* SSER_KodStrefyDGSpolki = nullptr;
  TSSER_AdresSiedzibySpolki* SSER_AdresSiedzibySpolki = nullptr;
};

// The number of the SSE-R's annexes of one kind; empty without any.
class TSSER_IloscSSEA : public TABSLiczba {
  VAXO_NODE_CLASS(TSSER_IloscSSEA, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TSSER_IloscSSERA : public TABSLiczba {
  VAXO_NODE_CLASS(TSSER_IloscSSERA, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

#undef VAXO_WYNIK_SSER
#undef VAXO_KWOTA_SSER
#undef VAXO_WYMAGANE_SSER

// ---------------------------------------------------------------------------
// The information

class TSSER : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TSSER, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  // The inherited rebuilding, then the SSE/A and SSE-R/A annexes of the
  // saved element, each through its list's adder.
  void RecreateZalaczniki(pugi::xml_node pNode) override;

  // The information lies under a PIT-36.
  bool PodPIT36() const;

  TSSER_DaneSkladajacego* SSER_DaneSkladajacego = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TSSER_ZaRokPodatkowyOd* SSER_ZaRokPodatkowyOd = nullptr;
  TSSER_ZaRokPodatkowyDo* SSER_ZaRokPodatkowyDo = nullptr;
  TSSER_InformacjaOSkaladajacym* SSER_InformacjaOSkaladajacym = nullptr;
  TSSER_InformacjaOPrzedsiebiorcy* SSER_InformacjaOPrzedsiebiorcy = nullptr;
  TSSER_KodStrefyEkonomicznejDG* SSER_KodStrefyEkonomicznejDG = nullptr;
  TSSER_NumerZezwolenia* SSER_NumerZezwolenia = nullptr;
  TSSER_DataWydaniaZezwolenia* SSER_DataWydaniaZezwolenia = nullptr;
  TSSER_DataRozpoczeciaDzialalnosci* SSER_DataRozpoczeciaDzialalnosci = nullptr;
  TSSER_DataZmianyZezwolenia* SSER_DataZmianyZezwolenia = nullptr;
  TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5* SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5 =
      nullptr;

  TSSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo* SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo =
      nullptr;
  TSSER_ZwolnienieWPodatkuDochodowymRokPodatkowy* SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy =
      nullptr;
  TSSER_UlgaPodatekOdNieruchomosciWOkresieOdDo* SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo =
      nullptr;
  TSSER_UlgaPodatekOdNieruchomosciRokPodatkowy* SSER_UlgaPodatekOdNieruchomosciRokPodatkowy =
      nullptr;
  TSSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji*
      SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji = nullptr;
  TSSER_InnaPomocWOkresieOdDo* SSER_InnaPomocWOkresieOdDo = nullptr;
  TSSER_InnaPomocRokPodatkowy* SSER_InnaPomocRokPodatkowy = nullptr;
  TSSER_InnaPomocRokZlozeniaInformacji* SSER_InnaPomocRokZlozeniaInformacji = nullptr;
  TSSER_InnaPomoc* SSER_InnaPomoc = nullptr;
  TSSER_LacznaWartoscPomocyWOkresieOdDo* SSER_LacznaWartoscPomocyWOkresieOdDo = nullptr;
  TSSER_LacznaWartoscPomocyRokPodatkowy* SSER_LacznaWartoscPomocyRokPodatkowy = nullptr;
  TSSER_LacznaWartoscPomocyRokZlozeniaInformacji* SSER_LacznaWartoscPomocyRokZlozeniaInformacji =
      nullptr;

  TSSER_KosztZakupSrodkowTrwalych* SSER_KosztZakupSrodkowTrwalych = nullptr;
  TSSER_KosztRozbudowaSrodkowTrwalych* SSER_KosztRozbudowaSrodkowTrwalych = nullptr;
  TSSER_KosztWytworzenieWartNiematerialnych* SSER_KosztWytworzenieWartNiematerialnych = nullptr;
  TSSER_KosztWniesionyWklad* SSER_KosztWniesionyWklad = nullptr;
  TSSER_LacznaWartoscKosztow* SSER_LacznaWartoscKosztow = nullptr;
  TSSER_IntensywnoscPomocy* SSER_IntensywnoscPomocy = nullptr;
  TSSER_MaxIntensywnoscPomocy* SSER_MaxIntensywnoscPomocy = nullptr;
  TSSER_MaxWartoscPomocy* SSER_MaxWartoscPomocy = nullptr;
  TSSER_WartoscPomocyDoWykorzystania* SSER_WartoscPomocyDoWykorzystania = nullptr;

  TSSER_DochodSSENaPodstZezwolenia* SSER_DochodSSENaPodstZezwolenia = nullptr;
  TSSER_PoniesioneStratyNieodliczoneWSSER* SSER_PoniesioneStratyNieodliczoneWSSER = nullptr;
  TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty*
      SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty = nullptr;
  TSSER_PodatekOdDochodu* SSER_PodatekOdDochodu = nullptr;
  TSSER_DopuszczalnaPomoc* SSER_DopuszczalnaPomoc = nullptr;
  TSSER_PodatekPrzekrIntensywnoscPomocy* SSER_PodatekPrzekrIntensywnoscPomocy = nullptr;
  TSSER_PodatekOdDochoduZwolnionego* SSER_PodatekOdDochoduZwolnionego = nullptr;
  TSSER_DochodZwolniony* SSER_DochodZwolniony = nullptr;

  TSSER_DochodNieobjetyRozliczeniem* SSER_DochodNieobjetyRozliczeniem = nullptr;
  TSSER_StrataRokPodatkowy* SSER_StrataRokPodatkowy = nullptr;
  TSSER_WielkoscZwolnieniaProcentowo* SSER_WielkoscZwolnieniaProcentowo = nullptr;
  TSSER_WielkoscZwolnieniaKwotowo* SSER_WielkoscZwolnieniaKwotowo = nullptr;
  TSSER_DochodJakiBylbyMozliwyDoZwolnienia* SSER_DochodJakiBylbyMozliwyDoZwolnienia = nullptr;
  TSSER_DochodJakiNiePodlegalbyZwolnieniu* SSER_DochodJakiNiePodlegalbyZwolnieniu = nullptr;
  TSSER_StrataNiePrzypisanaDoDochodu* SSER_StrataNiePrzypisanaDoDochodu = nullptr;
  TSSER_DochodInnaDzialalnosc* SSER_DochodInnaDzialalnosc = nullptr;
  TSSER_StrataInnaDzialalnosc* SSER_StrataInnaDzialalnosc = nullptr;
  TSSER_Dochod* SSER_Dochod = nullptr;
  TSSER_StrataPrzedZmniejszeniamiZwiekszeniami* SSER_StrataPrzedZmniejszeniamiZwiekszeniami =
      nullptr;
  TSSER_UlgaOdDochodu* SSER_UlgaOdDochodu = nullptr;
  TSSER_KwotaZwiekszajacaPodstOpodatkowania* SSER_KwotaZwiekszajacaPodstOpodatkowania = nullptr;
  TSSER_PodstawaOpodatkowania* SSER_PodstawaOpodatkowania = nullptr;
  TSSER_Strata* SSER_Strata = nullptr;
  TSSER_Podatek* SSER_Podatek = nullptr;
  TSSER_OdliczeniaOdPodatku* SSER_OdliczeniaOdPodatku = nullptr;
  TSSER_NaleznyPodatek* SSER_NaleznyPodatek = nullptr;
  TSSER_PodatekPrzyUwzglZwolnien* SSER_PodatekPrzyUwzglZwolnien = nullptr;
  TSSER_PodatekNaRachFunduszuStrefowego* SSER_PodatekNaRachFunduszuStrefowego = nullptr;

  TSSER_DaneSpolkiIAdresSiedziby* SSER_DaneSpolkiIAdresSiedziby1 = nullptr;
  TSSER_DaneSpolkiIAdresSiedziby* SSER_DaneSpolkiIAdresSiedziby2 = nullptr;
  TSSER_IloscSSEA* SSER_IloscSSEA = nullptr;
  TSSER_IloscSSERA* SSER_IloscSSERA = nullptr;
  TSSEAy* SSEAy = nullptr;
  TSSERAy* SSERAy = nullptr;
};

}  // namespace calc
