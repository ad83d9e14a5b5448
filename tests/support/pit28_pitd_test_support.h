#pragma once
// A stand-in of the PIT-28 with the positions the set's cross-form rules
// read by class name (the PIT/D information, the annex counts, the housing
// deductions, the revenue after deductions and the tax office), with its
// PIT-28/A and PIT-28/B lists beside the library's PIT/D and PIT-2K lists;
// stand-ins of the PIT-28/A, PIT-28/B annexes and of the PIT-16A,
// registered while TestPIT28PITD lives.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit28/pit28.h"

namespace calc::test::pit28_pitd {

VAXO_ELEMENT_WYBORU(TPIT28_DolaczaPodatnik)
VAXO_ELEMENT_WYBORU(TPIT28_DolaczaMalzonek)

class TPIT28_ZalacznikPITDDolacza : public TPFEnum {
  VAXO_NODE_CLASS(TPIT28_ZalacznikPITDDolacza, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    Podatnik = AddEnum<TPIT28_DolaczaPodatnik>();
    Malzonek = AddEnum<TPIT28_DolaczaMalzonek>();
  }
  TPIT28_DolaczaPodatnik* Podatnik = nullptr;
  TPIT28_DolaczaMalzonek* Malzonek = nullptr;
};

VAXO_ELEMENT_WYBORU(TPIT28_KodPIT28)
VAXO_ELEMENT_WYBORU(TPIT28_KodPIT36)
VAXO_ELEMENT_WYBORU(TPIT28_KodPIT37)

class TPIT28_KodFormularzaDlaPITD : public TPFEnum {
  VAXO_NODE_CLASS(TPIT28_KodFormularzaDlaPITD, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    PIT28 = AddEnum<TPIT28_KodPIT28>();
    PIT36 = AddEnum<TPIT28_KodPIT36>();
    PIT37 = AddEnum<TPIT28_KodPIT37>();
  }
  TPIT28_KodPIT28* PIT28 = nullptr;
  TPIT28_KodPIT36* PIT36 = nullptr;
  TPIT28_KodPIT37* PIT37 = nullptr;
};

VAXO_POZYCJA(TPIT28_ppNumerIDMalzonka, TPFTekst)
VAXO_POZYCJA(TPIT28_ppImieNazwiskoMalzonka, TPFTekst)
VAXO_POZYCJA(TPIT28_ppUSMalzonka, TPFTekst)
VAXO_POZYCJA(TPIT28_IloscPITD, TABSLiczba)
VAXO_POZYCJA(TPIT28_IloscPIT2K, TABSLiczba)
VAXO_POZYCJA(TPIT28_UlgaOdsetkowa, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_OdliczMieszkOdPrzychPrzedLimitem, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_OdliczMieszkOdPodPrzedLimitem, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_PrzychodPoOdliczeniach, TKwota2Nieujemna)

#define VAXO_TEST_LISTA_PIT28(Name, Klasa, Symbol)                           \
  class Name : public TListaZalacznikow {                                    \
    VAXO_NODE_CLASS(Name, TListaZalacznikow)                                 \
   public:                                                                   \
    using TListaZalacznikow::TListaZalacznikow;                              \
    TFormularz* Dodaj() { return DodajZalacznik(); }                         \
    std::string_view NazwaKlasyZalacznika() const override { return Klasa; } \
    std::string_view SymbolZalacznika() const override { return Symbol; }    \
  };
VAXO_TEST_LISTA_PIT28(TTestPIT28_VaxoA, "TPIT28A", "PIT-28/A")
VAXO_TEST_LISTA_PIT28(TTestPIT28_VaxoB, "TPIT28B", "PIT-28/B")
#undef VAXO_TEST_LISTA_PIT28

class TPIT28ZPITD : public TPIT28 {
  VAXO_NODE_CLASS(TPIT28ZPITD, TPIT28)
 public:
  using TPIT28::TPIT28;
  void InitializeChilds() override {
    TPIT28::InitializeChilds();
    UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(this, std::string());
    PrzychodPoOdliczeniach = MakeNode<TPIT28_PrzychodPoOdliczeniach>(this, "Przychód");
    UlgaOdsetkowa = MakeNode<TPIT28_UlgaOdsetkowa>(this, "Odsetki");
    OdliczOdPrzychodu = MakeNode<TPIT28_OdliczMieszkOdPrzychPrzedLimitem>(this, "Od przychodu");
    OdliczOdPodatku = MakeNode<TPIT28_OdliczMieszkOdPodPrzedLimitem>(this, "Od ryczałtu");
    IloscPITD = MakeNode<TPIT28_IloscPITD>(this, "PIT/D");
    IloscPIT2K = MakeNode<TPIT28_IloscPIT2K>(this, "PIT-2K");
    Dolacza = MakeNode<TPIT28_ZalacznikPITDDolacza>(this, "Dołącza");
    Kod = MakeNode<TPIT28_KodFormularzaDlaPITD>(this, "Kod");
    NumerIDMalzonka = MakeNode<TPIT28_ppNumerIDMalzonka>(this, "Identyfikator");
    ImieNazwiskoMalzonka = MakeNode<TPIT28_ppImieNazwiskoMalzonka>(this, "Nazwisko i imię");
    USMalzonka = MakeNode<TPIT28_ppUSMalzonka>(this, "Urząd");
    VaxoD = PIT28_VaxoD;
    Vaxo2K = PIT28_Vaxo2K;
    VaxoA = MakeNode<TTestPIT28_VaxoA>(this, "Vaxo A");
    VaxoB = MakeNode<TTestPIT28_VaxoB>(this, "Vaxo B");
  }
  TUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TPIT28_PrzychodPoOdliczeniach* PrzychodPoOdliczeniach = nullptr;
  TPIT28_UlgaOdsetkowa* UlgaOdsetkowa = nullptr;
  TPIT28_OdliczMieszkOdPrzychPrzedLimitem* OdliczOdPrzychodu = nullptr;
  TPIT28_OdliczMieszkOdPodPrzedLimitem* OdliczOdPodatku = nullptr;
  TPIT28_IloscPITD* IloscPITD = nullptr;
  TPIT28_IloscPIT2K* IloscPIT2K = nullptr;
  TPIT28_ZalacznikPITDDolacza* Dolacza = nullptr;
  TPIT28_KodFormularzaDlaPITD* Kod = nullptr;
  TPIT28_ppNumerIDMalzonka* NumerIDMalzonka = nullptr;
  TPIT28_ppImieNazwiskoMalzonka* ImieNazwiskoMalzonka = nullptr;
  TPIT28_ppUSMalzonka* USMalzonka = nullptr;
  // The library's lists, under the names the tests use.
  TPIT28_VaxoD* VaxoD = nullptr;
  TPIT28_Vaxo2K* Vaxo2K = nullptr;
  TTestPIT28_VaxoA* VaxoA = nullptr;
  TTestPIT28_VaxoB* VaxoB = nullptr;
};

// Annexes with one amount each; the PIT-28/A's is one of its business
// revenue positions, the other a rental one.
class TPIT28B : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPIT28B, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
};
VAXO_POZYCJA(TPIT28A_PrzychDG85, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_PrzychNajem85, TKwota2Nieujemna)
class TPIT28A : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPIT28A, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    PrzychDG85 = MakeNode<TPIT28A_PrzychDG85>(this, "Działalność 8,5 %");
    PrzychNajem85 = MakeNode<TPIT28A_PrzychNajem85>(this, "Najem 8,5 %");
  }
  TPIT28A_PrzychDG85* PrzychDG85 = nullptr;
  TPIT28A_PrzychNajem85* PrzychNajem85 = nullptr;
};

class TPIT16A : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT16A, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
};

struct TestPIT28PITD {
  TRejestracjaRodzajuZalacznika pit28a{TPIT28A::StaticClass()};
  TRejestracjaRodzajuZalacznika pit28b{TPIT28B::StaticClass()};
};

}  // namespace calc::test::pit28_pitd
