#pragma once
// The library's PIT/ZG annex in the PIT-36/PIT-37 tests: the amounts of its
// income under the proportional method (part B) that the return sums, by
// source, and the option groups of its employment costs. Annexes are added
// to a person's list and reached through a handle that names them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::test::pitzg {

// The amounts of part B, by source.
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

// The part B amount of the source on the annex.
inline TKwota2Nieujemna* KwotaB(calc::TPITZG* pZG, Kw pKwota) {
  TDochodyZG_PIT36* k = pZG->PIT36;
  TPITZG_BDochodSP* sp = k->StosunekPracy->PITZG_BDochodSP;
  TPITZG_BDochodDzialOsob* dzial = k->DzialOsob->PITZG_BDochodDzialOsob;
  TPITZG_BDochodPrawa* prawa = k->Prawa->PITZG_BDochodPrawa;
  TPITZG_InneZrodlaIEmer* inne = k->InneZrodla;
  switch (pKwota) {
    case Kw::PrzychSP:
      return sp->BezAutors->PrzychSP;
    case Kw::KosztySPKw:
      return sp->BezAutors->KosztySPKw;
    case Kw::KosztySPBilety:
      return sp->BezAutors->KosztySPBilety;
    case Kw::KosztySPAutorskie:
      return sp->BezAutors->KosztySPAutorskie;
    case Kw::PrzychSP50ProcKoszty:
      return sp->ZAutors->PrzychSP50ProcKoszty;
    case Kw::KosztySP50Proc:
      return sp->ZAutors->KosztySP50Proc;
    case Kw::PrzychDG:
      return k->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG;
    case Kw::KosztyDG:
      return k->DG->PITZG_BDochodDG->PITZG_ppBKosztyDG;
    case Kw::PrzychNajem:
      return k->Najem->PITZG_ppBPrzychNajem;
    case Kw::KosztyNajem:
      return k->Najem->PITZG_ppBKosztyNajem;
    case Kw::PrzychPrawa:
      return prawa->PITZG_ppBPrzychPrawa;
    case Kw::KosztyPrawa:
      return prawa->PITZG_ppBKosztyPrawa;
    case Kw::PrzychPrawa50ProcKoszty:
      return prawa->PITZG_ppBPrzychPrawa50ProcKoszty;
    case Kw::KosztyPrawa50Proc:
      return prawa->PITZG_ppBKosztyPrawa50Proc;
    case Kw::PrzychDzialOsob:
      return dzial->PITZG_ppBPrzychDzialOsob;
    case Kw::KosztyDzialOsobPkt2i4i6i8:
      return dzial->PITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw;
    case Kw::KosztyDzialOsobPkt5:
      return dzial->PITZG_ppBKosztyDzialOsob_Art13Pkt5Kw;
    case Kw::KosztyDzialOsobPkt7:
      return dzial->PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw;
    case Kw::KosztyDzialOsobPkt9:
      return dzial->PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw;
    case Kw::PrzychEmerE1:
      return inne->PITZG_pp1BPrzychEmer;
    case Kw::PrzychEmerE2:
      return inne->PITZG_pp2BPrzychEmer;
    case Kw::PrzychInneZrodla:
      return inne->PITZG_pp7BInneZrodla;
    case Kw::KosztyInneZrodla:
      return inne->PITZG_pp8BInneZrodla;
  }
  return nullptr;
}

// An annex of a person with its part B employment choices.
struct TPITZG {
  explicit TPITZG(calc::TPITZG* pZalacznik) : Zalacznik(pZalacznik) {
    TPITZG_InformacjeKosztowSP* informacje =
        pZalacznik->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->Informacje;
    IloscSP = informacje->KosztySPIloscSP;
    InfoDojazd = informacje->KosztySPInfoDojazd;
    DodatekZaRozlake = informacje->KosztySPDodatekZaRozlake;
  }
  // The amount, to be typed by the test. The business amounts follow the
  // person's PIT/B unless the user locks them, so they come locked.
  TKwota2Nieujemna* Kwota(Kw pKwota) const {
    TKwota2Nieujemna* pole = KwotaB(Zalacznik, pKwota);
    if (pKwota == Kw::PrzychDG || pKwota == Kw::KosztyDG) pole->SetCalcLockByUser(true);
    return pole;
  }

  calc::TPITZG* Zalacznik;
  TPITZG_IloscSP* IloscSP = nullptr;
  TPITZG_InfoDojazd* InfoDojazd = nullptr;
  TPITZG_DodatekZaRozlake* DodatekZaRozlake = nullptr;
};

// Adds annexes to a person's list and keeps their handles.
struct TestPITZG {
  // An annex of the return's column (1 the filer's, 2 the spouse's).
  TPITZG* Dodaj(TPITSkala* pPIT, int pKolumna = 1) {
    auto* zalacznik = static_cast<calc::TPITZG*>(pPIT->VaxoZG->GetVaxoZG(pKolumna)->AddPITZG());
    uchwyty.push_back(std::make_unique<TPITZG>(zalacznik));
    return uchwyty.back().get();
  }
  std::vector<std::unique_ptr<TPITZG>> uchwyty;
};

}  // namespace calc::test::pitzg
