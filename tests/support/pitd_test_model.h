#pragma once
// A stand-in of the PIT/D annex model for the tests of its transfer map,
// until the library has the model: the annex's tree with the names, kinds
// and nesting the PIT/D map's paths name (the identification pair with the
// shared identification blocks, the year, the separation box, the three
// reliefs with their sub-positions, the totals and the pair of the persons'
// shares), and no rules. Registered as the library's "TPITD" while a
// TestPITD lives, so that a PIT-36/PIT-37 adds it through its PIT/D list.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc::test::pitd {

VAXO_POZYCJA(TPITD_DaneIdentyfikacyjneOsobyFizycznej, TCustomDaneIdentyfikacyjneOsobyFizycznej)

class TPITD_DaneIdentyfikacyjneMalzonkow
    : public TParaMalzonkow<TPITD_DaneIdentyfikacyjneOsobyFizycznej> {
  VAXO_NODE_CLASS(TPITD_DaneIdentyfikacyjneMalzonkow, TFormulKogoData)
 public:
  using TParaMalzonkow::TParaMalzonkow;
};

VAXO_POZYCJA(TPITD_OrzeczenieSeparacji, TPFLogiczne)

VAXO_POZYCJA(TPITD_ppRokZakonczeniaInwestycji, TPFNumeryczne)
VAXO_POZYCJA(TPITD_ppKwotaKredytu, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaZaplaconychOdsetek, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppLacznaKwotaPoniesionychWydatkow, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaUlgiObliczonaSamodzielnie, TKwota2Nieujemna)

class TPITD_OdliczOdDoch_Odsetki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_Odsetki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override {
    TKwota2Nieujemna::InitializeChilds();
    MakeNode<TPITD_ppRokZakonczeniaInwestycji>(this, "Rok zakończenia inwestycji");
    MakeNode<TPITD_ppKwotaKredytu>(this, "Kwota kredytu");
    MakeNode<TPITD_ppKwotaZaplaconychOdsetek>(this, "Kwota zapłaconych odsetek");
    MakeNode<TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz>(this, "Kredyt na inne wydatki");
    MakeNode<TPITD_ppLacznaKwotaPoniesionychWydatkow>(this, "Łączna kwota wydatków");
    MakeNode<TPITD_ppKwotaUlgiObliczonaSamodzielnie>(this, "Kwota obliczona samodzielnie");
  }
};

VAXO_POZYCJA(TPITD_OdliczOdDoch_Odsetki_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OdliczOdDoch_Odsetki_PIT36PIT37, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_WydatkiMieszkaniowe_opis, TPFTekst)

VAXO_POZYCJA(TPITD_ppPrzyslugujacyLimitOdliczen, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppWykorzystanyLimitOdliczen, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppPoniesioneWydatkiMieszkaniowe, TKwota2Nieujemna)

class TPITD_WydatkiMieszkaniowe : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_WydatkiMieszkaniowe, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override {
    TKwota2Nieujemna::InitializeChilds();
    MakeNode<TPITD_ppPrzyslugujacyLimitOdliczen>(this, "Przysługujący limit");
    MakeNode<TPITD_ppWykorzystanyLimitOdliczen>(this, "Wykorzystany limit");
    MakeNode<TPITD_ppPoniesioneWydatkiMieszkaniowe>(this, "Poniesione wydatki");
  }
};

VAXO_POZYCJA(TPITD_OdliczBezPokryciaWDochodzie, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OgolemDoOdliczeniaOdDochodu, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OdliczOdDoch_PrawaNabyte_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37, TKwota2Nieujemna)

VAXO_POZYCJA(TPITD_ppWykorzystanyLimit_KasaMieszk, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaDalszychWydatkow_KasaMieszk, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaSplaconychOdsetek_KasaMieszk, TKwota2Nieujemna)

class TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override {
    TKwota2Nieujemna::InitializeChilds();
    MakeNode<TPITD_ppWykorzystanyLimit_KasaMieszk>(this, "Wykorzystany limit");
    MakeNode<TPITD_ppKwotaDalszychWydatkow_KasaMieszk>(this, "Dalsze wydatki");
    MakeNode<TPITD_ppKwotaSplaconychOdsetek_KasaMieszk>(this, "Spłacone odsetki");
  }
};

VAXO_POZYCJA(TPITD_KwotaOdliczBezPokryciaWLatachUbieglych, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OgolemDoOdliczeniaOdPodatku, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OdliczOdPod_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_OdliczOdPod_PIT36PIT37, TKwota2Nieujemna)

VAXO_POZYCJA(TPITD_KwotaOdliczOdDoch_Odsetki_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_KwotaOdliczOdPod_PIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_KwotaOdliczOdPod_PIT36PIT37, TKwota2Nieujemna)

// One person's shares of the three reliefs.
class TPITD_DaneOsobyFizycznej : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITD_DaneOsobyFizycznej, TFormulKogoData)
 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override {
    TFormulKogoData::InitializeChilds();
    MakeNode<TPITD_KwotaOdliczOdDoch_Odsetki_PIT28>(this, "Odsetki PIT-28");
    MakeNode<TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37>(this, "Odsetki PIT-36/PIT-37");
    MakeNode<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28>(this, "Prawa nabyte PIT-28");
    MakeNode<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37>(this, "Prawa nabyte PIT-36/PIT-37");
    MakeNode<TPITD_KwotaOdliczOdPod_PIT28>(this, "Od podatku PIT-28");
    MakeNode<TPITD_KwotaOdliczOdPod_PIT36PIT37>(this, "Od podatku PIT-36/PIT-37");
  }
};

class TPITD_DaneMalzonkow : public TParaMalzonkow<TPITD_DaneOsobyFizycznej> {
  VAXO_NODE_CLASS(TPITD_DaneMalzonkow, TFormulKogoData)
 public:
  using TParaMalzonkow::TParaMalzonkow;
};

class TPITD : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITD, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    SetCaption("PIT/D");
    PITD_DaneIdentyfikacyjne =
        MakeNode<TPITD_DaneIdentyfikacyjneMalzonkow>(this, "Dane identyfikacyjne");
    PITD_Rok = MakeNode<TRok>(this, "Rok");
    PITD_OrzeczenieSeparacji = MakeNode<TPITD_OrzeczenieSeparacji>(this, "Separacja");
    PITD_OdliczOdDoch_Odsetki = MakeNode<TPITD_OdliczOdDoch_Odsetki>(this, "Odsetki");
    MakeNode<TPITD_OdliczOdDoch_Odsetki_PIT28>(this, "Odsetki w PIT-28");
    MakeNode<TPITD_OdliczOdDoch_Odsetki_PIT36PIT37>(this, "Odsetki w PIT-36/PIT-37");
    MakeNode<TPITD_WydatkiMieszkaniowe_opis>(this, "Rodzaj wydatków");
    MakeNode<TPITD_WydatkiMieszkaniowe>(this, "Wydatki mieszkaniowe");
    MakeNode<TPITD_OdliczBezPokryciaWDochodzie>(this, "Bez pokrycia");
    MakeNode<TPITD_OgolemDoOdliczeniaOdDochodu>(this, "Ogółem od dochodu");
    MakeNode<TPITD_OdliczOdDoch_PrawaNabyte_PIT28>(this, "Prawa nabyte w PIT-28");
    MakeNode<TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37>(this, "Prawa nabyte w PIT-36/PIT-37");
    MakeNode<TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa>(this, "Kasa mieszkaniowa");
    MakeNode<TPITD_KwotaOdliczBezPokryciaWLatachUbieglych>(this, "Kwota odliczenia");
    MakeNode<TPITD_OgolemDoOdliczeniaOdPodatku>(this, "Ogółem od podatku");
    MakeNode<TPITD_OdliczOdPod_PIT28>(this, "Od podatku w PIT-28");
    MakeNode<TPITD_OdliczOdPod_PIT36PIT37>(this, "Od podatku w PIT-36/PIT-37");
    PITD_DaneMalzonkow = MakeNode<TPITD_DaneMalzonkow>(this, "Dane małżonków");
  }

  TPITD_DaneIdentyfikacyjneMalzonkow* PITD_DaneIdentyfikacyjne = nullptr;
  TRok* PITD_Rok = nullptr;
  TPITD_OrzeczenieSeparacji* PITD_OrzeczenieSeparacji = nullptr;
  TPITD_OdliczOdDoch_Odsetki* PITD_OdliczOdDoch_Odsetki = nullptr;
  TPITD_DaneMalzonkow* PITD_DaneMalzonkow = nullptr;
};

// The stand-in is the library's PIT/D model while the object lives.
struct TestPITD {
  TRejestracjaRodzajuZalacznika pitd{TPITD::StaticClass()};
};

}  // namespace calc::test::pitd
