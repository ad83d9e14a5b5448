// The abolition relief the program works out keeps its copy of the set from
// one calculation to the next and brings it up to date from what changed.
// Edit after edit, its figures must be those of the same return whose copy
// is made afresh from the saved set on every calculation, and those of the
// return saved and read again.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/set/abolition_relief.h"
#include "calc/forms/set/form_set.h"
#include "support/joint_conversion_support.h"

namespace calc::test::abolicja_kopia {
namespace {

constexpr Currency kPusta = -1;

Currency Gr(std::int64_t pGrosze) { return pGrosze * (kCurrencyUnitsPerZloty / 100); }

Currency KwotaLubPusta(TPFKwotowe* pPole) { return pPole->Empty() ? kPusta : pPole->Value(); }

TKogoDane Osoba(int pOsoba) { return pOsoba == 1 ? kdPod : kdMal; }

// The relief of both persons and the tax, as the return shows them.
struct TWynik {
  Currency ulga1 = kPusta;
  Currency ulga2 = kPusta;
  Currency podatek = kPusta;
  bool operator==(const TWynik&) const = default;
};

std::string Opis(const TWynik& pWynik) {
  return "ulga " + std::to_string(pWynik.ulga1) + " / " + std::to_string(pWynik.ulga2) +
         ", podatek " + std::to_string(pWynik.podatek);
}

TPITSkala* PITSkala(TZestawFormularzy& pZestaw) {
  for (int i = 0; i < pZestaw.Count(); ++i)
    if (TFormularz* form = pZestaw.GetItem(i); form != nullptr && form->Is<TPITSkala>())
      return static_cast<TPITSkala*>(form);
  return nullptr;
}

pito::TPITO* PITO(TPITSkala& pPIT) {
  TFormulDataList* lista = pPIT.VaxoO;
  for (int i = 0; i < lista->GetCountWithoutCalcInvok(); ++i)
    if (TFormularz* form = lista->GetItem(i); form != nullptr && form->Is<pito::TPITO>())
      return static_cast<pito::TPITO*>(form);
  return nullptr;
}

pito::TPITO_pp1UlgaArt27g* Ulga(pito::TPITO& pPITO, int pOsoba) {
  return pPITO.PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pOsoba)
      ->PITO_UlgaArt27g->PITO_pp1UlgaArt27g;
}

TWynik Wynik(TZestawFormularzy& pZestaw) {
  TWynik wynik;
  TPITSkala* pit = PITSkala(pZestaw);
  if (pit == nullptr) return wynik;
  wynik.podatek = KwotaLubPusta(pit->ObliczeniePodatku->PIT36_Podatek);
  if (pito::TPITO* pito = PITO(*pit)) {
    wynik.ulga1 = KwotaLubPusta(Ulga(*pito, 1));
    wynik.ulga2 = KwotaLubPusta(Ulga(*pito, 2));
  }
  return wynik;
}

std::vector<TPIT11*> PIT11(TZestawFormularzy& pZestaw, int pOsoba) {
  std::vector<TPIT11*> wynik;
  for (int i = 0; i < pZestaw.Count(); ++i)
    if (TFormularz* form = pZestaw.GetItem(i);
        form != nullptr && form->Is<TPIT11>() &&
        static_cast<TPIT11*>(form)->KogoDane() == Osoba(pOsoba))
      wynik.push_back(static_cast<TPIT11*>(form));
  return wynik;
}

int IndeksWZestawie(TZestawFormularzy& pZestaw, const TFormularz* pForm) {
  for (int i = 0; i < pZestaw.Count(); ++i)
    if (pZestaw.GetItem(i) == pForm) return i;
  return -1;
}

// One edit, drawn once and made on every return alike.
struct TEdycja {
  int rodzaj = 0;
  int osoba = 1;
  std::size_t ktory = 0;
  Currency kwota = 0;
  bool pusta = false;
};

// A PIT-36 of spouses filing jointly, with a PIT-11 each, a PIT/ZG of
// Germany for the taxpayer (employment income in part B) and one of
// Austria for the spouse, and a PIT/O asking the program for the relief.
// With pPelnaKopia the relief's copy of the set is made afresh from the
// saved set on every calculation, as the relief always did.
struct TZeznanie {
  explicit TZeznanie(bool pPelnaKopia) : pelnaKopia(pPelnaKopia) {
    zestaw = TOwned<TZestawFormularzy>(TZestawFormularzy::Create(rroMalzonkowRazem));
    auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
    pit->PITSkala_CzymJestem->SetValue(1);
    Licz();
    for (int osoba : {1, 2}) {
      auto* pit11 = static_cast<TPIT11*>(zestaw->AddForm("TPIT11", Osoba(osoba)));
      pit11->SPKraj->PrzychodSP->SetValue(Gr(osoba == 1 ? 4800000 : 3600000));
      pit11->SPKraj->KosztUstawaSP->SetValue(Gr(133500));
    }
    auto* zg = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    zg->Panstwo->SetValue("Niemcy");
    zg->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->PrzychSP->SetValue(Gr(2500000));
    zg->PIT36->StosunekPracy->PITZG_PodatekSP->SetValue(Gr(150000));
    auto* zgMalzonka = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(2)->AddPITZG());
    zgMalzonka->Panstwo->SetValue("Austria");
    zgMalzonka->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->PrzychSP->SetValue(Gr(1200000));
    auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
    pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
        ->UlgaArt27gObliczanaPrzezProgram->Check();
    Licz();
  }

  void Licz() const {
    if (pelnaKopia) zestaw->SetLustroUlgiAbolicyjnej(nullptr);
    zestaw->GlobalSettings().PerformCalculations();
  }

  TPITZG* PITZG(int pOsoba, std::size_t pKtory) const {
    TFormulDataList* lista = PITSkala(*zestaw)->VaxoZG->GetVaxoZG(pOsoba);
    const int ile = lista->GetCountWithoutCalcInvok();
    if (ile == 0) return nullptr;
    return static_cast<TPITZG*>(lista->GetItem(static_cast<int>(pKtory % ile)));
  }

  void Wykonaj(const TEdycja& e) const {
    TPITSkala* pit = PITSkala(*zestaw);
    std::vector<TPIT11*> pit11 = PIT11(*zestaw, e.osoba);
    TPIT11* jeden = pit11.empty() ? nullptr : pit11[e.ktory % pit11.size()];
    TPITZG* zg = PITZG(e.osoba, e.ktory);
    pito::TPITO* pito = PITO(*pit);
    auto wpisz = [&e](TPFKwotowe* pPole) {
      if (pPole == nullptr) return;
      if (e.pusta)
        pPole->SetEmpty(true);
      else
        pPole->SetValue(e.kwota);
    };
    switch (e.rodzaj) {
      case 0:  // the revenue of a PIT-11, the edit users make most
      case 1:
      case 2:
        if (jeden != nullptr) wpisz(jeden->SPKraj->PrzychodSP);
        break;
      case 3:
        if (jeden != nullptr) wpisz(jeden->SPKraj->KosztUstawaSP);
        break;
      case 4:
        if (zg != nullptr) wpisz(zg->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->PrzychSP);
        break;
      case 5:
        if (zg != nullptr) wpisz(zg->PIT36->StosunekPracy->PITZG_ADochodSP->BezAutors->PrzychSP);
        break;
      case 6:
        if (zg != nullptr) wpisz(zg->PIT36->StosunekPracy->PITZG_PodatekSP);
        break;
      case 7: {
        auto* nowy = static_cast<TPIT11*>(zestaw->AddForm("TPIT11", Osoba(e.osoba)));
        if (nowy != nullptr) nowy->SPKraj->PrzychodSP->SetValue(e.kwota);
        break;
      }
      case 8:
        if (pit11.size() > 1) zestaw->RemoveItem(IndeksWZestawie(*zestaw, jeden));
        break;
      case 9: {
        auto* nowy = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(e.osoba)->AddPITZG());
        if (nowy == nullptr) break;
        nowy->Panstwo->SetValue(e.pusta ? "Andora" : "Czechy");
        nowy->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->PrzychSP->SetValue(e.kwota);
        break;
      }
      case 10: {
        TFormulDataList* lista = pit->VaxoZG->GetVaxoZG(e.osoba);
        if (lista->GetCountWithoutCalcInvok() > 1)
          lista->RemoveItem(static_cast<int>(e.ktory % lista->GetCountWithoutCalcInvok()));
        break;
      }
      case 11: {
        auto* sposob =
            pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod;
        if (e.pusta)
          sposob->UlgaArt27gObliczanaSamodzielnie->Check();
        else
          sposob->UlgaArt27gObliczanaPrzezProgram->Check();
        break;
      }
      case 12:  // a relief typed over the program's
        wpisz(Ulga(*pito, e.osoba));
        break;
      case 13:  // contributions paid abroad that the relief covers
        wpisz(pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(e.osoba)
                  ->PITO_UlgaArt27g->PITO_ppSkladkSpolecznDotUlgArt27g);
        break;
      case 14:
        wpisz(pit->DochodyInneZrodla->GetDochody(e.osoba)
                  ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla);
        break;
      default:  // the settlement kind: separately for a while, then jointly again
        zestaw->RodzajRozliczenia->SetValue(e.pusta ? rroPodatnika : rroMalzonkowRazem);
        break;
    }
    Licz();
  }

  TOwned<TZestawFormularzy> zestaw;
  bool pelnaKopia;
};

constexpr int kRodzajeEdycji = 16;

TEdycja Losuj(std::mt19937& pLos) {
  TEdycja e;
  e.rodzaj = std::uniform_int_distribution<int>(0, kRodzajeEdycji - 1)(pLos);
  e.osoba = std::uniform_int_distribution<int>(1, 2)(pLos);
  e.ktory = std::uniform_int_distribution<std::size_t>(0, 7)(pLos);
  // Up to 90 000 zł, to the grosz, a tenth of the time empty.
  e.kwota = Gr(std::uniform_int_distribution<std::int64_t>(0, 9000000)(pLos));
  e.pusta = std::uniform_int_distribution<int>(0, 9)(pLos) == 0;
  if (e.rodzaj == 11 || e.rodzaj == 15)
    e.pusta = std::uniform_int_distribution<int>(0, 1)(pLos) == 0;
  return e;
}

// The return saved and opened in a new set as the program opens a saved
// return (what the user typed over the program's figures comes back held by
// the user's lock), calculated there.
TWynik WynikPoWczytaniu(TZestawFormularzy& pZestaw) {
  const std::string tekst = SaveToXmlText(pZestaw);
  konwerter_wspolny::ZestawWsp wczytany(
      pZestaw._RodzajRozliczenia() == rroPodatnika ? vaxo::rrPodatnika : vaxo::rrMalzonkowRazem);
  EXPECT_EQ(wczytany.intf->SetLoadingData(true), vaxo::S_OK);
  LoadFromXmlText(wczytany.z(), tekst);
  EXPECT_EQ(wczytany.intf->SetLoadingData(false), vaxo::S_OK);
  EXPECT_EQ(wczytany.intf->UpdateCalculations(), vaxo::S_OK);
  return Wynik(wczytany.z());
}

TEST(UlgaAbolicyjnaKopia, EveryEditGivesTheFiguresOfACopyMadeAfresh) {
  for (unsigned ziarno : {20180427u, 7u, 1313u}) {
    SCOPED_TRACE("ziarno " + std::to_string(ziarno));
    std::mt19937 los(ziarno);
    TZeznanie sledzone(false);
    TZeznanie odniesienie(true);
    ASSERT_EQ(Wynik(*sledzone.zestaw), Wynik(*odniesienie.zestaw));
    ASSERT_GT(Wynik(*sledzone.zestaw).ulga1, 0);
    int szybkie = 0;
    int edycjePIT11 = 0;
    for (int krok = 0; krok < 35; ++krok) {
      const TEdycja e = Losuj(los);
      SCOPED_TRACE("krok " + std::to_string(krok) + ", edycja " + std::to_string(e.rodzaj));
      const generator2::TLustroUlgiAbolicyjnej* lustro = sledzone.zestaw->LustroUlgiAbolicyjnej();
      const int uaktualnienia = lustro != nullptr ? lustro->Uaktualnienia() : 0;
      sledzone.Wykonaj(e);
      odniesienie.Wykonaj(e);
      const TWynik wynik = Wynik(*sledzone.zestaw);
      ASSERT_EQ(wynik, Wynik(*odniesienie.zestaw)) << Opis(wynik);
      if (krok % 6 == 5) {
        ASSERT_EQ(wynik, WynikPoWczytaniu(*sledzone.zestaw)) << Opis(wynik);
      }
      const generator2::TLustroUlgiAbolicyjnej* po = sledzone.zestaw->LustroUlgiAbolicyjnej();
      const bool szybko = lustro != nullptr && po == lustro && po->Uaktualnienia() > uaktualnienia;
      if (szybko) ++szybkie;
      // A PIT-11's revenue is none of what the move from part B to part A
      // reads: the copy follows the edit without being made again. (While
      // the return is filed alone it keeps the spouse's forms, disabled,
      // which its copy, read under that kind, is made without: that copy
      // is made afresh each time. Joint again, the copy follows once more.)
      const bool razem = sledzone.zestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
      if (e.rodzaj <= 2 && lustro != nullptr && !e.pusta && wynik.ulga1 != kPusta && razem) {
        ++edycjePIT11;
        EXPECT_TRUE(szybko);
      }
    }
    EXPECT_GT(edycjePIT11, 0);
    EXPECT_GT(szybkie, 0);
  }
}

}  // namespace
}  // namespace calc::test::abolicja_kopia
