#pragma once
// A stand-in of the PIT/ZG annex for the PIT-36/PIT-37 tests: the amounts of
// its income under the proportional method, one per source the return sums,
// and the option groups of its employment costs. Registered as the
// library's PIT/ZG model while a TestPITZG lives.
#include <array>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/pitzg_queries.h"

namespace calc::test::pitzg {

#define VAXO_TEST_GRUPA_PITZG(Name, TPierwszy, TDrugi) \
  class Name : public TPFEnum {                        \
    VAXO_NODE_CLASS(Name, TPFEnum)                     \
   public:                                             \
    using TPFEnum::TPFEnum;                            \
    void InitializeChilds() override {                 \
      TPFEnum::InitializeChilds();                     \
      pierwszy = AddEnum<TPierwszy>();                 \
      drugi = AddEnum<TDrugi>();                       \
    }                                                  \
    TPierwszy* pierwszy = nullptr;                     \
    TDrugi* drugi = nullptr;                           \
  };
VAXO_TEST_GRUPA_PITZG(TTestPITZGIloscSP, TZJednegoSP, TZWieluSP)
VAXO_TEST_GRUPA_PITZG(TTestPITZGInfoDojazd, TBezDojazdu, TZDojazdem)
VAXO_TEST_GRUPA_PITZG(TTestPITZGDodatekZaRozlake, TNieBylWyplDodatekZaRozlake,
                      TBylWyplDodatekZaRozlake)
#undef VAXO_TEST_GRUPA_PITZG

inline constexpr std::size_t kLiczbaKwotPITZG =
    static_cast<std::size_t>(TKwotaPITZG::kzKosztyInneZrodla) + 1;

class TPITZG : public TZalacznikKogoData, public TZapytaniaPITZG {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    IloscSP = MakeNode<TTestPITZGIloscSP>(this, "ilość");
    InfoDojazd = MakeNode<TTestPITZGInfoDojazd>(this, "dojazd");
    DodatekZaRozlake = MakeNode<TTestPITZGDodatekZaRozlake>(this, "rozłąka");
    for (std::size_t i = 0; i < kLiczbaKwotPITZG; ++i)
      Kwoty[i] = MakeNode<TKwota2>(this, "kwota " + std::to_string(i));
  }
  TPFEnum* GrupaKosztowSP(TGrupaKosztowSPPITZG pGrupa) override {
    switch (pGrupa) {
      case TGrupaKosztowSPPITZG::gkIloscSP:
        return IloscSP;
      case TGrupaKosztowSPPITZG::gkInfoDojazd:
        return InfoDojazd;
      case TGrupaKosztowSPPITZG::gkDodatekZaRozlake:
        return DodatekZaRozlake;
    }
    return nullptr;
  }
  TPFKwotowe* KwotaDochoduZagranicznego(TKwotaPITZG pKwota) override {
    return Kwoty[static_cast<std::size_t>(pKwota)];
  }
  TKwota2* Kwota(TKwotaPITZG pKwota) const { return Kwoty[static_cast<std::size_t>(pKwota)]; }

  TTestPITZGIloscSP* IloscSP = nullptr;
  TTestPITZGInfoDojazd* InfoDojazd = nullptr;
  TTestPITZGDodatekZaRozlake* DodatekZaRozlake = nullptr;
  std::array<TKwota2*, kLiczbaKwotPITZG> Kwoty{};
};

// Registers the stand-in while it lives and adds annexes to a person's list.
struct TestPITZG {
  TRejestracjaRodzajuZalacznika rejestracja{TPITZG::StaticClass()};
  // An annex of the return's column (1 the filer's, 2 the spouse's).
  static TPITZG* Dodaj(TPITSkala* pPIT, int pKolumna = 1) {
    return static_cast<TPITZG*>(pPIT->VaxoZG->GetVaxoZG(pKolumna)->AddPITZG());
  }
};

}  // namespace calc::test::pitzg
