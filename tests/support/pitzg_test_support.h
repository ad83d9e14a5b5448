#pragma once
// A stand-in of the PIT/ZG annex for the PIT-36/PIT-37 tests: the amounts of
// its income under the proportional method that the return sums, and the
// option groups of its employment costs, each of the class the return looks
// for. Registered as the library's PIT/ZG model while a TestPITZG lives.
#include <array>
#include <cstdint>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "support/option_group_test_support.h"

namespace calc::test::pitzg {

#define VAXO_TEST_KWOTA_PITZG(Name) \
  class Name : public TKwota2 {     \
    VAXO_NODE_CLASS(Name, TKwota2)  \
   public:                          \
    using TKwota2::TKwota2;         \
  };
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychSP)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztySPKw)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztySPBilety)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztySPAutorskie)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychSP50ProcKoszty)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztySP50Proc)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychDG)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyDG)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychNajem)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyNajem)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychPrawa)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyPrawa)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychPrawa50ProcKoszty)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyPrawa50Proc)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBPrzychDzialOsob)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyDzialOsob_Art13Pkt5Kw)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw)
VAXO_TEST_KWOTA_PITZG(TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw)
VAXO_TEST_KWOTA_PITZG(TPITZG_pp1BPrzychEmer)
VAXO_TEST_KWOTA_PITZG(TPITZG_pp2BPrzychEmer)
VAXO_TEST_KWOTA_PITZG(TPITZG_pp7BInneZrodla)
VAXO_TEST_KWOTA_PITZG(TPITZG_pp8BInneZrodla)
#undef VAXO_TEST_KWOTA_PITZG

// The amounts of the stand-in, by source.
enum class Kw : std::uint8_t {
  PrzychSP,
  KosztySPKw,
  KosztySPBilety,
  KosztySPAutorskie,
  PrzychSP50ProcKoszty,
  KosztySP50Proc,
  PrzychDG,
  KosztyDG,
  PrzychNajem,
  KosztyNajem,
  PrzychPrawa,
  KosztyPrawa,
  PrzychPrawa50ProcKoszty,
  KosztyPrawa50Proc,
  PrzychDzialOsob,
  KosztyDzialOsobPkt2i4i6i8,
  KosztyDzialOsobPkt5,
  KosztyDzialOsobPkt7,
  KosztyDzialOsobPkt9,
  PrzychEmerE1,
  PrzychEmerE2,
  PrzychInneZrodla,
  KosztyInneZrodla,
};
inline constexpr std::size_t kLiczbaKwotPITZG = static_cast<std::size_t>(Kw::KosztyInneZrodla) + 1;

VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TTestPITZGIloscSP, TZJednegoSP, TZWieluSP)
VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TTestPITZGInfoDojazd, TBezDojazdu, TZDojazdem)
VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TTestPITZGDodatekZaRozlake, TNieBylWyplDodatekZaRozlake,
                                TBylWyplDodatekZaRozlake)

// The information on the employment costs of the proportional part.
class TPITZG_ppBKosztySPBezAutorskDodatkInf : public TFormNode {
  VAXO_NODE_CLASS(TPITZG_ppBKosztySPBezAutorskDodatkInf, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override {
    TFormNode::InitializeChilds();
    IloscSP = MakeNode<TTestPITZGIloscSP>(this, "ilość");
    InfoDojazd = MakeNode<TTestPITZGInfoDojazd>(this, "dojazd");
    DodatekZaRozlake = MakeNode<TTestPITZGDodatekZaRozlake>(this, "rozłąka");
  }
  TTestPITZGIloscSP* IloscSP = nullptr;
  TTestPITZGInfoDojazd* InfoDojazd = nullptr;
  TTestPITZGDodatekZaRozlake* DodatekZaRozlake = nullptr;
};

class TPITZG : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Informacje = MakeNode<TPITZG_ppBKosztySPBezAutorskDodatkInf>(this, "informacje");
    IloscSP = Informacje->IloscSP;
    InfoDojazd = Informacje->InfoDojazd;
    DodatekZaRozlake = Informacje->DodatekZaRozlake;
    Kwoty = {MakeNode<TPITZG_ppBPrzychSP>(this, "1"),
             MakeNode<TPITZG_ppBKosztySPKw>(this, "2"),
             MakeNode<TPITZG_ppBKosztySPBilety>(this, "3"),
             MakeNode<TPITZG_ppBKosztySPAutorskie>(this, "4"),
             MakeNode<TPITZG_ppBPrzychSP50ProcKoszty>(this, "5"),
             MakeNode<TPITZG_ppBKosztySP50Proc>(this, "6"),
             MakeNode<TPITZG_ppBPrzychDG>(this, "7"),
             MakeNode<TPITZG_ppBKosztyDG>(this, "8"),
             MakeNode<TPITZG_ppBPrzychNajem>(this, "9"),
             MakeNode<TPITZG_ppBKosztyNajem>(this, "10"),
             MakeNode<TPITZG_ppBPrzychPrawa>(this, "11"),
             MakeNode<TPITZG_ppBKosztyPrawa>(this, "12"),
             MakeNode<TPITZG_ppBPrzychPrawa50ProcKoszty>(this, "13"),
             MakeNode<TPITZG_ppBKosztyPrawa50Proc>(this, "14"),
             MakeNode<TPITZG_ppBPrzychDzialOsob>(this, "15"),
             MakeNode<TPITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw>(this, "16"),
             MakeNode<TPITZG_ppBKosztyDzialOsob_Art13Pkt5Kw>(this, "17"),
             MakeNode<TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw>(this, "18"),
             MakeNode<TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw>(this, "19"),
             MakeNode<TPITZG_pp1BPrzychEmer>(this, "20"),
             MakeNode<TPITZG_pp2BPrzychEmer>(this, "21"),
             MakeNode<TPITZG_pp7BInneZrodla>(this, "22"),
             MakeNode<TPITZG_pp8BInneZrodla>(this, "23")};
  }
  TKwota2* Kwota(Kw pKwota) const { return Kwoty[static_cast<std::size_t>(pKwota)]; }

  TPITZG_ppBKosztySPBezAutorskDodatkInf* Informacje = nullptr;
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
