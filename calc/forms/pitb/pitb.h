#pragma once
// TPITB: the PIT/B annex (version "15"), in which a person running a
// business, alone or through partnerships, shows per activity and per
// partnership share the revenue, the costs and the income or loss, each
// split into the part earned in Poland and the part earned abroad. One
// annex holds two activities and three partnership shares; a person with
// more attaches further annexes, and the first annex of the person's list
// carries the totals over all of them, which the PIT-36, PIT/Z and PIT/BR
// read.
//
// A return holds the annexes in its list TVaxoB (annex_lists.h), which
// finds this class by name in the registry of kinds.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/documentation_duty.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPITB;

// The PIT/B the node lies on; nullptr outside one.
TPITB* PITBWezla(const TFormNode* pNode);

// The article foreign revenue is shown under: art. 27 on a PIT-36/PIT-37,
// art. 30c on the flat-rate return.
std::string ArtykulZagranicyPITB(const TFormNode* pNode);

// ---------------------------------------------------------------------------
// Amounts made of a domestic and a foreign part

// An amount that is the empty-aware sum of its domestic and foreign
// sub-positions (set by the section that builds it).
class TPITB_SumaKrajZagr : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_SumaKrajZagr, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TKwota2Nieujemna* Kraj = nullptr;
  TKwota2Nieujemna* Zagr = nullptr;
};

// A taxpayer's share of a partnership amount: the share of the
// partnership's amount of the same side, or the user's amount when the
// switch "Ignoruj udział procentowy" of its position is on.
class TPITB_KwotaPodatnika : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_KwotaPodatnika, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // The partnership's amount of the same side and the switch.
  TKwota2Nieujemna* KwotaSpolki = nullptr;
  TPFLogiczne* Ignoruj = nullptr;

 protected:
  virtual const char* KomunikatBrakuKwoty() const = 0;
};

// A total of the list, computed on the first PIT/B only.
class TPITB_KwotaLaczna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_KwotaLaczna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

 protected:
  // The field of the same kind in an activity block (1 or 2) and in a
  // partnership block (1..3) of the annex.
  virtual TPoleFormularza* PoleDzialalnosci(TPITB* pPITB, int pBlok) const = 0;
  virtual TPoleFormularza* PoleSpolki(TPITB* pPITB, int pBlok) const = 0;
};

// A revenue or cost of a partnership whose taxpayer's amount may be typed.
class TPITB_KwotaSpolki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_KwotaSpolki, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  // The other amount of the same side (revenue for a cost, cost for a
  // revenue) and the taxpayer's amount of this one.
  TKwota2Nieujemna* Para = nullptr;
  TPITB_KwotaPodatnika* Podatnika = nullptr;
  bool Przychod = false;
};

// An activity's revenue or cost of one side.
class TPITB_KwotaDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_KwotaDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  TKwota2Nieujemna* Para = nullptr;
  bool Przychod = false;
};

// A country of foreign revenue and costs.
class TPITB_Kraj : public TPFTekst {
  VAXO_NODE_CLASS(TPITB_Kraj, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;

 protected:
  // The block holds a foreign revenue or cost.
  virtual bool BlokMaKwotyZagraniczne() = 0;
  virtual const char* KomunikatBrakuKraju() const = 0;
};

// ---------------------------------------------------------------------------
// An activity

VAXO_POZYCJA(TPITB_ppKrajPrzychDG, TPITB_KwotaDG)
VAXO_POZYCJA(TPITB_ppZagrPrzychDG, TPITB_KwotaDG)
VAXO_POZYCJA(TPITB_ppKrajKosztyDG, TPITB_KwotaDG)
VAXO_POZYCJA(TPITB_ppZagrKosztyDG, TPITB_KwotaDG)

class TPITB_ppZagrKraj : public TPITB_Kraj {
  VAXO_NODE_CLASS(TPITB_ppZagrKraj, TPITB_Kraj)

 public:
  using TPITB_Kraj::TPITB_Kraj;

 protected:
  bool BlokMaKwotyZagraniczne() override;
  const char* KomunikatBrakuKraju() const override;
};

class TPITB_PrzychDG : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_PrzychDG, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppKrajPrzychDG* PITB_ppKrajPrzychDG = nullptr;
  TPITB_ppZagrPrzychDG* PITB_ppZagrPrzychDG = nullptr;
  TPITB_ppZagrKraj* PITB_ppZagrKraj = nullptr;
};

class TPITB_KosztyDG : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_KosztyDG, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppKrajKosztyDG* PITB_ppKrajKosztyDG = nullptr;
  TPITB_ppZagrKosztyDG* PITB_ppZagrKosztyDG = nullptr;
};

VAXO_POZYCJA(TPITB_RodzajDG, TPFTekst)
VAXO_POZYCJA(TPITB_REGONDG, TPFTekst)
VAXO_POZYCJA(TPITB_MiejsceProwadzeniaDG, TPFTekst)

// Revenue − costs of the activity; a negative value is a loss.
class TPITB_DochodDG : public TKwota2 {
  VAXO_NODE_CLASS(TPITB_DochodDG, TKwota2)

 public:
  using TKwota2::TKwota2;
  void DoCalculate() override;
};

class TPITB_DaneDotyczaceDzialalnosciGospodarczej : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITB_DaneDotyczaceDzialalnosciGospodarczej, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  // A foreign revenue or cost is filled.
  bool MaKwotyZagraniczne();

  TPITB_RodzajDG* PITB_RodzajDG = nullptr;
  TPITB_REGONDG* PITB_REGONDG = nullptr;
  TPITB_MiejsceProwadzeniaDG* PITB_MiejsceProwadzeniaDG = nullptr;
  TPITB_PrzychDG* PITB_PrzychDG = nullptr;
  TPITB_KosztyDG* PITB_KosztyDG = nullptr;
  TPITB_DochodDG* PITB_DochodDG = nullptr;
};

// ---------------------------------------------------------------------------
// A partnership share

VAXO_POZYCJA(TPITB_ppKrajPrzychSP, TPITB_KwotaSpolki)
VAXO_POZYCJA(TPITB_ppZagrPrzychSP, TPITB_KwotaSpolki)
VAXO_POZYCJA(TPITB_ppKrajKosztySP, TPITB_KwotaSpolki)
VAXO_POZYCJA(TPITB_ppZagrKosztySP, TPITB_KwotaSpolki)
VAXO_POZYCJA(TPITB_ppIgnorujUdzialProcentPrzych, TPFLogiczne)
VAXO_POZYCJA(TPITB_ppIgnorujUdzialProcentKoszty, TPFLogiczne)

#define VAXO_PITB_KWOTA_PODATNIKA(Name, Komunikat)                         \
  class Name : public TPITB_KwotaPodatnika {                               \
    VAXO_NODE_CLASS(Name, TPITB_KwotaPodatnika)                            \
   public:                                                                 \
    using TPITB_KwotaPodatnika::TPITB_KwotaPodatnika;                      \
                                                                           \
   protected:                                                              \
    const char* KomunikatBrakuKwoty() const override { return Komunikat; } \
  };
VAXO_PITB_KWOTA_PODATNIKA(TPITB_ppKrajPrzychPodatnika,
                          "Podano przychód spółki w poz. %s a nie podano przychodu przypadającego "
                          "na podatnika w poz. %s. Jeśli przychodu nie było, wpisz 0,00.")
VAXO_PITB_KWOTA_PODATNIKA(TPITB_ppZagrPrzychPodatnika,
                          "Podano przychód spółki w poz. %s a nie podano przychodu przypadającego "
                          "na podatnika w poz. %s. Jeśli przychodu nie było, wpisz 0,00.")
VAXO_PITB_KWOTA_PODATNIKA(TPITB_ppKrajKosztyPodatnika,
                          "Podano koszty uzyskania przychodu spółki w poz. %s a nie podano kosztów "
                          "uzyskania przychodu przypadających na podatnika w poz. %s. Jeśli "
                          "kosztów uzyskania przychodu nie było, wpisz 0,00.")
VAXO_PITB_KWOTA_PODATNIKA(TPITB_ppZagrKosztyPodatnika,
                          "Podano koszty uzyskania przychodu spółki w poz. %s a nie podano kosztów "
                          "uzyskania przychodu przypadających na podatnika w poz. %s. Jeśli "
                          "kosztów uzyskania przychodu nie było, wpisz 0,00.")
#undef VAXO_PITB_KWOTA_PODATNIKA

class TPITB_ppZagrPrzychIKosztPodatnikaKraj : public TPITB_Kraj {
  VAXO_NODE_CLASS(TPITB_ppZagrPrzychIKosztPodatnikaKraj, TPITB_Kraj)

 public:
  using TPITB_Kraj::TPITB_Kraj;

 protected:
  bool BlokMaKwotyZagraniczne() override;
  const char* KomunikatBrakuKraju() const override;
};

class TPITB_PrzychSP : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_PrzychSP, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppKrajPrzychSP* PITB_ppKrajPrzychSP = nullptr;
  TPITB_ppZagrPrzychSP* PITB_ppZagrPrzychSP = nullptr;
};

class TPITB_PrzychPodatnika : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_PrzychPodatnika, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppIgnorujUdzialProcentPrzych* PITB_ppIgnorujUdzialProcentPrzych = nullptr;
  TPITB_ppKrajPrzychPodatnika* PITB_ppKrajPrzychPodatnika = nullptr;
  TPITB_ppZagrPrzychPodatnika* PITB_ppZagrPrzychPodatnika = nullptr;
  TPITB_ppZagrPrzychIKosztPodatnikaKraj* PITB_ppZagrPrzychIKosztPodatnikaKraj = nullptr;
};

class TPITB_KosztySP : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_KosztySP, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppKrajKosztySP* PITB_ppKrajKosztySP = nullptr;
  TPITB_ppZagrKosztySP* PITB_ppZagrKosztySP = nullptr;
};

class TPITB_KosztyPodatnika : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_KosztyPodatnika, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  void InitializeChilds() override;

  TPITB_ppIgnorujUdzialProcentKoszty* PITB_ppIgnorujUdzialProcentKoszty = nullptr;
  TPITB_ppKrajKosztyPodatnika* PITB_ppKrajKosztyPodatnika = nullptr;
  TPITB_ppZagrKosztyPodatnika* PITB_ppZagrKosztyPodatnika = nullptr;
};

VAXO_POZYCJA(TPITB_NazwaSpolki, TPFTekst)
VAXO_POZYCJA(TPITB_NIPSP, TPFTekst)
VAXO_POZYCJA(TPITB_REGONSP, TPFTekst)
VAXO_POZYCJA(TPITB_MiejsceProwadzeniaSP, TPFTekst)

// The taxpayer's share in per cent, kept to a billionth.
class TPITB_Udzial : public TPFDouble {
  VAXO_NODE_CLASS(TPITB_Udzial, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  double Digit() override { return 0.000000001; }
  TRoundType RoundType() override { return rtNearest; }
};

// A difference of two amounts that may be negative (a loss).
class TPITB_Roznica : public TKwota2 {
  VAXO_NODE_CLASS(TPITB_Roznica, TKwota2)

 public:
  using TKwota2::TKwota2;
  void DoCalculate() override;

  TPoleFormularza* Odjemna = nullptr;
  TPoleFormularza* Odjemnik = nullptr;
};

VAXO_POZYCJA(TPITB_DochodSP, TPITB_Roznica)
VAXO_POZYCJA(TPITB_DochodPodatnika, TPITB_Roznica)

class TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  // The taxpayer's foreign revenue or cost is filled.
  bool MaKwotyZagraniczne();

  TPITB_NazwaSpolki* PITB_NazwaSpolki = nullptr;
  TPITB_Udzial* PITB_Udzial = nullptr;
  TPITB_NIPSP* PITB_NIPSP = nullptr;
  TPITB_REGONSP* PITB_REGONSP = nullptr;
  TPITB_MiejsceProwadzeniaSP* PITB_MiejsceProwadzeniaSP = nullptr;
  TPITB_PrzychSP* PITB_PrzychSP = nullptr;
  TPITB_PrzychPodatnika* PITB_PrzychPodatnika = nullptr;
  TPITB_KosztySP* PITB_KosztySP = nullptr;
  TPITB_KosztyPodatnika* PITB_KosztyPodatnika = nullptr;
  TPITB_DochodSP* PITB_DochodSP = nullptr;
  TPITB_DochodPodatnika* PITB_DochodPodatnika = nullptr;
};

// ---------------------------------------------------------------------------
// The totals of the list

class TPITB_ppKrajLacznyPrzych : public TPITB_KwotaLaczna {
  VAXO_NODE_CLASS(TPITB_ppKrajLacznyPrzych, TPITB_KwotaLaczna)

 public:
  using TPITB_KwotaLaczna::TPITB_KwotaLaczna;

 protected:
  TPoleFormularza* PoleDzialalnosci(TPITB* pPITB, int pBlok) const override;
  TPoleFormularza* PoleSpolki(TPITB* pPITB, int pBlok) const override;
};

class TPITB_ppZagrLacznyPrzych : public TPITB_KwotaLaczna {
  VAXO_NODE_CLASS(TPITB_ppZagrLacznyPrzych, TPITB_KwotaLaczna)

 public:
  using TPITB_KwotaLaczna::TPITB_KwotaLaczna;

 protected:
  TPoleFormularza* PoleDzialalnosci(TPITB* pPITB, int pBlok) const override;
  TPoleFormularza* PoleSpolki(TPITB* pPITB, int pBlok) const override;
};

class TPITB_ppKrajLaczneKoszty : public TPITB_KwotaLaczna {
  VAXO_NODE_CLASS(TPITB_ppKrajLaczneKoszty, TPITB_KwotaLaczna)

 public:
  using TPITB_KwotaLaczna::TPITB_KwotaLaczna;

 protected:
  TPoleFormularza* PoleDzialalnosci(TPITB* pPITB, int pBlok) const override;
  TPoleFormularza* PoleSpolki(TPITB* pPITB, int pBlok) const override;
};

class TPITB_ppZagrLaczneKoszty : public TPITB_KwotaLaczna {
  VAXO_NODE_CLASS(TPITB_ppZagrLaczneKoszty, TPITB_KwotaLaczna)

 public:
  using TPITB_KwotaLaczna::TPITB_KwotaLaczna;

 protected:
  TPoleFormularza* PoleDzialalnosci(TPITB* pPITB, int pBlok) const override;
  TPoleFormularza* PoleSpolki(TPITB* pPITB, int pBlok) const override;
};

// A sum of the totals: in a later PIT/B a typed value is explained as a
// position of the first PIT/B only.
class TPITB_SumaLaczna : public TPITB_SumaKrajZagr {
  VAXO_NODE_CLASS(TPITB_SumaLaczna, TPITB_SumaKrajZagr)

 public:
  using TPITB_SumaKrajZagr::TPITB_SumaKrajZagr;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TPITB_LacznyPrzych : public TPITB_SumaLaczna {
  VAXO_NODE_CLASS(TPITB_LacznyPrzych, TPITB_SumaLaczna)

 public:
  using TPITB_SumaLaczna::TPITB_SumaLaczna;
  void InitializeChilds() override;

  TPITB_ppKrajLacznyPrzych* PITB_ppKrajLacznyPrzych = nullptr;
  TPITB_ppZagrLacznyPrzych* PITB_ppZagrLacznyPrzych = nullptr;
};

class TPITB_LaczneKoszty : public TPITB_SumaLaczna {
  VAXO_NODE_CLASS(TPITB_LaczneKoszty, TPITB_SumaLaczna)

 public:
  using TPITB_SumaLaczna::TPITB_SumaLaczna;
  void InitializeChilds() override;

  TPITB_ppKrajLaczneKoszty* PITB_ppKrajLaczneKoszty = nullptr;
  TPITB_ppZagrLaczneKoszty* PITB_ppZagrLaczneKoszty = nullptr;
};

// Revenue − costs when not negative.
class TPITB_LacznyDochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_LacznyDochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Costs − revenue when not negative.
class TPITB_LacznaStrata : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITB_LacznaStrata, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPITB_LaczneKwoty : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITB_LaczneKwoty, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPITB_LacznyPrzych* PITB_LacznyPrzych = nullptr;
  TPITB_LaczneKoszty* PITB_LaczneKoszty = nullptr;
  TPITB_LacznyDochod* PITB_LacznyDochod = nullptr;
  TPITB_LacznaStrata* PITB_LacznaStrata = nullptr;
};

// ---------------------------------------------------------------------------
// The annex

class TPITB_Rok : public TRok {
  VAXO_NODE_CLASS(TPITB_Rok, TRok)

 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

// The number of PIT/B annexes the person files, counted from the return.
class TPITB_LacznaLiczbaPITB : public TABSLiczba {
  VAXO_NODE_CLASS(TPITB_LacznaLiczbaPITB, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  std::int32_t Min() override { return -2147483647; }
  std::int32_t Max() override { return 2147483647; }
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TPITB : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITB, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  bool BrakDanychUzytkownika() override;

  // The annex is item 0 of its list; outside a list it is none.
  bool PierwszyPITB() const;
  // The annex lies in a list at a later place than the first.
  bool DalszyPITB() const;
  // The annexes of the list the annex lies in, in order (only itself
  // outside a list).
  std::vector<TPITB*> PITBListy() const;

  // Activity 1 or 2, partnership 1..3.
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* Dzialalnosc(int pBlok) const;
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* Spolka(int pBlok) const;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPITB_Rok* Rok = nullptr;
  TPITB_LacznaLiczbaPITB* PITB_LacznaLiczbaPITB = nullptr;
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* PITB_DaneDotyczaceDzialalnosciGospodarczej1 =
      nullptr;
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* PITB_DaneDotyczaceDzialalnosciGospodarczej2 =
      nullptr;
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
      PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 = nullptr;
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
      PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2 = nullptr;
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
      PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce3 = nullptr;
  TPITB_LaczneKwoty* PITB_LaczneKwoty = nullptr;
  // Only in the 2017 form.
  TOswiadDokumPodatkArt25aUst7* OswiadDokumPodatkArt25aUst7 = nullptr;
  TObowSporzElemDokumPodatkArt25aUst2d* ObowSporzElemDokumPodatkArt25aUst2d = nullptr;
  TObowSporzElemDokumPodatkArt25aUst2bPkt2* ObowSporzElemDokumPodatkArt25aUst2bPkt2 = nullptr;
};

}  // namespace calc
