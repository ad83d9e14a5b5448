#pragma once
// Stand-ins of the business annexes for the PIT-36 tests: PIT/B with its
// domestic and foreign totals and PIT/Z with its art. 44 ust. 7a and art. 44
// ust. 7f sections, each amount of the class the return looks for.
// Registered as the library's models while a TestZalacznikiDG lives.
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::test::dg {

#define VAXO_TEST_KWOTA_DG(Name)   \
  class Name : public TKwota2 {    \
    VAXO_NODE_CLASS(Name, TKwota2) \
   public:                         \
    using TKwota2::TKwota2;        \
  };
VAXO_TEST_KWOTA_DG(TPITB_ppKrajLacznyPrzych)
VAXO_TEST_KWOTA_DG(TPITB_ppZagrLacznyPrzych)
VAXO_TEST_KWOTA_DG(TPITB_ppKrajLaczneKoszty)
VAXO_TEST_KWOTA_DG(TPITB_ppZagrLaczneKoszty)
VAXO_TEST_KWOTA_DG(TPITZ_ppKrajLacznyPrzych)
VAXO_TEST_KWOTA_DG(TPITZ_ppKrajLaczneKoszty)
VAXO_TEST_KWOTA_DG(TPITZ_LacznyDochod)
VAXO_TEST_KWOTA_DG(TPITZ_LacznaStrata)
VAXO_TEST_KWOTA_DG(TPITZ_LacznyDochodObjetyZwolnieniem)
VAXO_TEST_KWOTA_DG(TPITZ_ppKrajLacznyPrzychArt44Ust7f)
VAXO_TEST_KWOTA_DG(TPITZ_ppKrajLaczneKosztyArt44Ust7f)
VAXO_TEST_KWOTA_DG(TPITZ_LacznyDochodArt44Ust7f)
VAXO_TEST_KWOTA_DG(TPITZ_LacznaStrataArt44Ust7f)
#undef VAXO_TEST_KWOTA_DG

class TPITB : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITB, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    PrzychKraj = MakeNode<TPITB_ppKrajLacznyPrzych>(this, "przychód kraj");
    PrzychZagr = MakeNode<TPITB_ppZagrLacznyPrzych>(this, "przychód zagranica");
    KosztyKraj = MakeNode<TPITB_ppKrajLaczneKoszty>(this, "koszty kraj");
    KosztyZagr = MakeNode<TPITB_ppZagrLaczneKoszty>(this, "koszty zagranica");
  }
  TKwota2* PrzychKraj = nullptr;
  TKwota2* PrzychZagr = nullptr;
  TKwota2* KosztyKraj = nullptr;
  TKwota2* KosztyZagr = nullptr;
};

class TPITZ : public TZalacznikKogoData, public TZapytaniaPITZ {
  VAXO_NODE_CLASS(TPITZ, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Przych7a = MakeNode<TPITZ_ppKrajLacznyPrzych>(this, "przychód 7a");
    Koszty7a = MakeNode<TPITZ_ppKrajLaczneKoszty>(this, "koszty 7a");
    Dochod7a = MakeNode<TPITZ_LacznyDochod>(this, "dochód 7a");
    Strata7a = MakeNode<TPITZ_LacznaStrata>(this, "strata 7a");
    Zwolniony7a = MakeNode<TPITZ_LacznyDochodObjetyZwolnieniem>(this, "dochód zwolniony");
    Przych7f = MakeNode<TPITZ_ppKrajLacznyPrzychArt44Ust7f>(this, "przychód 7f");
    Koszty7f = MakeNode<TPITZ_ppKrajLaczneKosztyArt44Ust7f>(this, "koszty 7f");
    Dochod7f = MakeNode<TPITZ_LacznyDochodArt44Ust7f>(this, "dochód 7f");
    Strata7f = MakeNode<TPITZ_LacznaStrataArt44Ust7f>(this, "strata 7f");
  }
  bool DaneDzialalnosciPuste() override {
    return Przych7a->Empty() && Koszty7a->Empty() && Dochod7a->Empty() && Strata7a->Empty() &&
           Zwolniony7a->Empty();
  }
  bool DaneDoliczeniaArt44Ust7fPuste() override {
    return Przych7f->Empty() && Koszty7f->Empty() && Dochod7f->Empty() && Strata7f->Empty();
  }
  TKwota2* Przych7a = nullptr;
  TKwota2* Koszty7a = nullptr;
  TKwota2* Dochod7a = nullptr;
  TKwota2* Strata7a = nullptr;
  TKwota2* Zwolniony7a = nullptr;
  TKwota2* Przych7f = nullptr;
  TKwota2* Koszty7f = nullptr;
  TKwota2* Dochod7f = nullptr;
  TKwota2* Strata7f = nullptr;
};

// Registers the stand-ins while it lives and adds annexes to the filer's
// lists (column 1).
struct TestZalacznikiDG {
  TRejestracjaRodzajuZalacznika pitb{TPITB::StaticClass()};
  TRejestracjaRodzajuZalacznika pitz{TPITZ::StaticClass()};
  static TPITB* DodajPITB(TPITSkala* pPIT) {
    return static_cast<TPITB*>(pPIT->VaxoB->GetVaxoB(1)->AddPITB());
  }
  static TPITZ* DodajPITZ(TPITSkala* pPIT) {
    return static_cast<TPITZ*>(pPIT->VaxoZ->GetVaxoZ(1)->AddPITZ());
  }
};

}  // namespace calc::test::dg
