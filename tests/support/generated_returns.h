#pragma once
// Returns generated from a seed, as a user fills them: PIT-36 or PIT-37,
// alone or joint, with their PIT/O children, donations and internet relief
// typed on its input or over its row, PIT/D and PIT-2K, PIT/B, payment
// orders, an ORD-ZU with a word struck out, a ZAP-3, a person's income or
// the joint tax locked by the user. The conversion round trip and the save
// and open of a return go through the same returns.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"
#include "calc/forms/pit_skala/tax/tax_due.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/uspw/uspw.h"
#include "calc/forms/zap3/zap3.h"
#include "support/every_input_fill.h"
#include "support/joint_conversion_support.h"

namespace calc::test::generowane_zeznania {

using konwerter_wspolny::DarowiznaWsp;
using konwerter_wspolny::DochodWsp;
using konwerter_wspolny::DodajWsp;
using konwerter_wspolny::DzieckoWsp;
using konwerter_wspolny::KwotaPolaWsp;
using konwerter_wspolny::kZl;
using konwerter_wspolny::NoweZeznanieWsp;
using konwerter_wspolny::ZestawWsp;
using vaxo::IPtr;
using vaxo::rrMalzonkowRazem;
using vaxo::rrPodatnika;

// The returns of one case and the cases of the seeded tests, and the seed:
// return n is generated from the seed plus n, joint when n % 4 == 3.
inline constexpr int kZeznanWPrzypadku = 8;
inline constexpr int kPrzypadkow = 12;
inline constexpr std::uint32_t kZiarno = 20181231;

inline const char* const kImiona[] = {"Zofia",   "Łukasz", "Małgorzata",
                                      "Jędrzej", "Żaneta", "Ścibor"};

// One generated return and the chain it goes through.
struct Zeznanie {
  ZestawWsp zestaw;
  TPITSkala* pit = nullptr;
  bool wspolne = false;
  // A position of the joint calculation the user locked: the check out of
  // joint filing names it and the new returns work it out again.
  bool blokadaWspolna = false;
  std::string opis;
  // The return and its ORD-ZU as the program holds the forms it shows (a
  // form whose wrapper is let go of leaves its set).
  IPtr<vaxo::IDataTransferPITSkala> zeznanie;
  IPtr<vaxo::IDataTransferORDZU> ordzu;
  std::vector<IPtr<vaxo::IDataTransferForm>> zalaczniki;

  explicit Zeznanie(bool pWspolne) : zestaw(pWspolne ? rrMalzonkowRazem : rrPodatnika) {
    wspolne = pWspolne;
  }
};

inline int Losuj(std::mt19937& rng, int od, int doWl) {
  return std::uniform_int_distribution<int>(od, doWl)(rng);
}

// An annex made as the program makes it, through the return's interface,
// which sets up the annex it adds (its counts among them); the wrapper is
// held, as the program holds the forms it shows.
template <typename TIntf, typename F>
TFormularz* ZalacznikPrzezProgram(Zeznanie& z, TFormulDataList* lista, F&& pobierz) {
  if (!z.zeznanie && z.zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default,
                                                &z.zeznanie) != vaxo::S_OK)
    return nullptr;
  const int nr = lista->GetCountWithoutCalcInvok();
  IPtr<TIntf> f;
  pobierz(z.zeznanie.get(), nr, &f);
  if (!f || lista->GetCountWithoutCalcInvok() != nr + 1) return nullptr;
  z.zalaczniki.push_back(f);
  return lista->GetItem(nr);
}

inline void Generuj(Zeznanie& z, std::mt19937& rng) {
  const bool pit36 = Losuj(rng, 0, 1) == 1;
  z.opis = std::string(z.wspolne ? "joint " : "individual ") + (pit36 ? "PIT-36" : "PIT-37");
  z.pit = NoweZeznanieWsp(z.zestaw, kdPod, pit36);
  ASSERT_NE(z.pit, nullptr);
  // Held from the start, as the program holds the return it shows: the
  // first look through the set would wrap it and let it go, which takes it
  // out of the set.
  ASSERT_EQ(z.zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &z.zeznanie),
            vaxo::S_OK);
  ASSERT_TRUE(z.zeznanie);
  TPITSkala* pit = z.pit;
  const int osoby = z.wspolne ? 2 : 1;
  for (int kolumna = 1; kolumna <= osoby; ++kolumna) {
    const Currency przychod = Losuj(rng, 8, 150) * 1000 * kZl + Losuj(rng, 0, 99) * 100;
    DochodWsp(pit, kolumna, przychod, przychod / 10);
    if (pit36 && Losuj(rng, 0, 1) == 1)
      pit->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(kolumna)
          ->GetKwotyWMiesiacach(Losuj(rng, 1, 12))
          ->SetValue(Losuj(rng, 1, 40) * 100 * kZl);
  }
  // PIT/O: children, the art. 27g choice, the internet relief typed on its
  // input or over its row, a donation.
  if (Losuj(rng, 0, 3) > 0) {
    auto* pito = static_cast<pito::TPITO*>(ZalacznikPrzezProgram<vaxo::IDataTransferPITO>(
        z, pit->VaxoO, [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
          p->GetDataTransferPITO(nr, true, f);
        }));
    ASSERT_NE(pito, nullptr);
    const int dzieci = Losuj(rng, 0, 3);
    z.opis += ", PIT/O with " + std::to_string(dzieci) + " children";
    for (int d = 0; d < dzieci; ++d)
      DzieckoWsp(*pito, d, kImiona[Losuj(rng, 0, 5)], true, z.wspolne && Losuj(rng, 0, 1) == 1);
    if (Losuj(rng, 0, 1) == 1)
      pito->PITO_ppSposobObliczeniaUlgaArt27g->UlgaArt27gObliczanaSamodzielnie->Check();
    else
      pito->PITO_ppSposobObliczeniaUlgaArt27g->UlgaArt27gObliczanaPrzezProgram->Check();
    if (Losuj(rng, 0, 2) == 0)
      DarowiznaWsp(*pito, 1, "Fundacja Źródło", Losuj(rng, 1, 9) * 100 * kZl,
                   z.wspolne ? Losuj(rng, 0, 9) * 100 * kZl : 0);
    auto* internet =
        pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_UlgaInternetowa;
    switch (Losuj(rng, 0, 2)) {
      case 1:
        internet->PITO_pp1UlgaInternetowa->SetValue(Losuj(rng, 1, 760) * kZl);
        z.opis += ", internet relief on its input";
        break;
      case 2:
        // Typed over the row after the calculation, as the last edit.
        z.zestaw.intf->UpdateCalculations();
        internet->SetValue(Losuj(rng, 1, 760) * kZl);
        z.opis += ", internet relief typed over its row";
        break;
      default:
        break;
    }
  }
  if (Losuj(rng, 0, 2) == 0) {
    ASSERT_NE(ZalacznikPrzezProgram<vaxo::IDataTransferPITD>(
                  z, pit->VaxoD,
                  [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
                    p->GetDataTransferPITD(nr, true, f);
                  }),
              nullptr);
    if (Losuj(rng, 0, 1) == 1) {
      TFormularz* pit2k = ZalacznikPrzezProgram<vaxo::IDataTransferPIT2K>(
          z, pit->Vaxo2K, [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
            p->GetDataTransferPIT2K(nr, true, f);
          });
      ASSERT_NE(pit2k, nullptr);
      int k = Losuj(rng, 0, 50);
      // Through the annex's positions, as a person fills it: the model
      // holds fields no position shows (the persons' boxes copied from the
      // return among them), which no user can fill.
      every_input::WypelnijPozycje(z.zalaczniki.back().get(), k);
      z.opis += ", PIT/D and PIT-2K";
    } else {
      z.opis += ", PIT/D";
    }
  }
  if (pit36 && Losuj(rng, 0, 2) == 0) {
    TFormularz* pitb = ZalacznikPrzezProgram<vaxo::IDataTransferPITB>(
        z, pit->VaxoB->VaxoBOsoby(kdPod), [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
          p->GetDataTransferPITB(vaxo::kogo_podatnika, nr, true, f);
        });
    ASSERT_NE(pitb, nullptr);
    int k = Losuj(rng, 0, 50);
    // Through its positions, as for the PIT-2K: the PIT/B shows no box of
    // the person having had no spouse, which its model holds. Worked out
    // first, so that its worked-out positions show as such and are left to
    // the calculation, as a person filling the inputs leaves them.
    z.zestaw.intf->UpdateCalculations();
    every_input::WypelnijPozycje(z.zalaczniki.back().get(), k);
    z.opis += ", PIT/B";
  }
  const int przelewy = Losuj(rng, 0, 2);
  for (int i = 0; i < przelewy; ++i) {
    // Made through the return, as the program makes an order: one added to
    // the tree alone has no wrapper, and the first look at it through the
    // return wraps it and lets it go, which takes it out of the set.
    auto* przelew = static_cast<TUSPW*>(ZalacznikPrzezProgram<vaxo::IDataTransferUSPW>(
        z, pit->USPWy, [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
          p->GetDataTransferUSPW(nr, true, vaxo::urpUspDefault, f);
        }));
    ASSERT_NE(przelew, nullptr);
    przelew->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->SetValue(
        std::string(kImiona[Losuj(rng, 0, 5)]) + " Wójcik " + std::to_string(i));
  }
  // An ORD-ZU; the user may strike out "NIP" (101) or "numer PESEL" (102)
  // of the taxpayer before any identifier is there, against the box the
  // calculation clears.
  int skreslenieORDZU = 0;
  if (Losuj(rng, 0, 2) == 0) {
    auto* zu = static_cast<TORDZU*>(ZalacznikPrzezProgram<vaxo::IDataTransferORDZU>(
        z, pit->ORDZUy, [](vaxo::IDataTransferPITSkala* p, int nr, auto* f) {
          p->GetDataTransferORDZU(nr, true, f);
        }));
    ASSERT_NE(zu, nullptr);
    zu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue("Pominięty przychód, część " +
                                                       std::to_string(Losuj(rng, 1, 9)));
    skreslenieORDZU = std::array{0, 101, 102}[Losuj(rng, 0, 2)];
  }
  std::vector<TZAP3*> zap3;
  if (Losuj(rng, 0, 2) == 0) {
    auto* nowy = static_cast<TZAP3*>(DodajWsp(z.zestaw, "TZAP3", kdPod));
    ASSERT_NE(nowy, nullptr);
    nowy->ZAP3_NumerIDOsReprezentujacej->SetValue("5260250274");
    zap3.push_back(nowy);
    IPtr<vaxo::IDataTransferZAP3> trzymany;
    ASSERT_EQ(z.zestaw.intf->GetZAP3(vaxo::kogo_podatnika, false, &trzymany), vaxo::S_OK);
    ASSERT_TRUE(trzymany);
    z.zalaczniki.push_back(trzymany);
  }
  z.zestaw.intf->UpdateCalculations();
  for (TZAP3* nowy : zap3) nowy->ZAP3_SkresleniePESELOsReprezentujacej->SetValue(true);
  if (skreslenieORDZU != 0) {
    ASSERT_EQ(
        z.zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &z.zeznanie),
        vaxo::S_OK);
    ASSERT_EQ(z.zeznanie->GetDataTransferORDZU(0, false, &z.ordzu), vaxo::S_OK);
    ASSERT_TRUE(z.ordzu);
    // Ticked through the form, as the user ticks it.
    ASSERT_EQ(z.ordzu->FindItem(std::to_string(skreslenieORDZU) + "_1")->SetAsBool(true),
              vaxo::S_OK);
    z.zestaw.intf->UpdateCalculations();
    z.opis += ", ORD-ZU with a word struck out";
  }
  // A value locked by the user: a person's income in the person's column
  // (it moves with the person), or the joint tax due (the couple's).
  switch (Losuj(rng, 0, 3)) {
    case 1: {
      TPoleFormularza* dochod = pit->DochodyInneZrodla->GetDochody(1)->PIT36PIT37_DochodInneZrodla;
      z.zestaw.intf->UpdateCalculations();
      dochod->SetCalcLockByUser(true);
      z.opis += ", own income locked";
      break;
    }
    case 2:
      if (z.wspolne) {
        auto* nalezny = pit->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
        z.zestaw.intf->UpdateCalculations();
        nalezny->SetValue(AmountAdd(KwotaPolaWsp(nalezny), 1000 * kZl));
        nalezny->SetCalcLockByUser(true);
        z.blokadaWspolna = true;
        z.opis += ", joint tax due locked";
      }
      break;
    default:
      break;
  }
  z.zestaw.intf->UpdateCalculations();
}

}  // namespace calc::test::generowane_zeznania
