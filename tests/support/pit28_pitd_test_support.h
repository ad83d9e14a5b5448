#pragma once
// The library's PIT-28 with the positions the set's cross-form rules read by
// class name (the PIT/D information, the annex counts, the housing
// deductions, the revenue after deductions and the tax office) under short
// names; stand-ins of the PIT-28/A, PIT-28/B annexes (one amount each) and
// of the PIT-16A, registered in place of the library's while TestPIT28PITD
// lives.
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

// The library's PIT-28 with its positions under the names the tests use.
class TPIT28ZPITD : public TPIT28 {
  VAXO_NODE_CLASS(TPIT28ZPITD, TPIT28)
 public:
  using TPIT28::TPIT28;
  void InitializeChilds() override {
    TPIT28::InitializeChilds();
    UrzadSkarbowy = PIT28_UrzadSkarbowy;
    PrzychodPoOdliczeniach = PIT28_PrzychodPoOdliczeniach;
    UlgaOdsetkowa = PIT28_UlgaOdsetkowa;
    OdliczOdPrzychodu = PIT28_OdliczMieszkOdPrzychPoLimicie->PIT28_OdliczMieszkOdPrzychPrzedLimitem;
    OdliczOdPodatku = PIT28_OdliczMieszkOdPodPoLimicie->PIT28_OdliczMieszkOdPodPrzedLimitem;
    IloscPITD = PIT28_IloscPITD;
    IloscPIT2K = PIT28_IloscPIT2K;
    Dolacza = PIT28_ZalacznikPITDDolacza;
    Kod = PIT28_KodFormularzaDlaPITD;
    TPIT28_InforOZalacznikachDaneMalzonka* malzonek = PIT28_InforOZalacznikachDaneMalzonka;
    NumerIDMalzonka = malzonek->PIT28_ppNumerIDMalzonka;
    ImieNazwiskoMalzonka = malzonek->PIT28_ppImieNazwiskoMalzonka;
    USMalzonka = malzonek->PIT28_ppUSMalzonka;
    VaxoD = PIT28_VaxoD;
    Vaxo2K = PIT28_Vaxo2K;
    VaxoA = PIT28_Vaxo28A;
    VaxoB = PIT28_Vaxo28B;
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
  TPIT28_VaxoD* VaxoD = nullptr;
  TPIT28_Vaxo2K* Vaxo2K = nullptr;
  TVaxo28A* VaxoA = nullptr;
  TVaxo28B* VaxoB = nullptr;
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
