// The foreign business income of a PIT-36L from its PIT/ZG annexes: the
// foreign revenue and costs (13b, 14b) summed over part C.2 of the annexes,
// which take them from the PIT/B rows of their country; the tax paid abroad
// (45a) and the part of it deducted (45), at most the share of the 19 % tax
// that falls on the foreign income (art. 30c ust. 4); the count of the
// annexes; the return saved and loaded with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_pitzg {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// A taxpayer's PIT-36L with a PIT/B whose two own-business rows earned
// abroad: Germany 10 000 zł of revenue and 4 000 zł of costs, Czechia
// 6 000 zł and 1 000 zł; and a PIT/ZG for each country, the German one
// with 1 000 zł of tax paid there, the Czech one with 800 zł.
struct LiniowyZZagranica {
  LiniowyZZagranica() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    Wiersz(pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1, "Niemcy", 10000, 4000);
    Wiersz(pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2, "Czechy", 6000, 1000);
    niemcy = DodajPITZG("Niemcy");
    niemcy->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(1000));
    czechy = DodajPITZG("Czechy");
    czechy->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(800));
    zestaw.Licz();
  }
  static void Wiersz(TPITB_DaneDotyczaceDzialalnosciGospodarczej* pDG, const char* pKraj,
                     std::int64_t pPrzychod, std::int64_t pKoszty) {
    pDG->PITB_PrzychDG->PITB_ppZagrKraj->SetValue(pKraj);
    pDG->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(pPrzychod));
    pDG->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(pKoszty));
  }
  TPITZG* DodajPITZG(const char* pPanstwo) const {
    auto* zg = static_cast<TPITZG*>(pit->PIT36L_VaxoZG->AddPITZG());
    EXPECT_NE(zg, nullptr);
    zg->Panstwo->SetValue(pPanstwo);
    return zg;
  }
  TPIT36L_ppPrzychDGZZagr* Przychod() const { return pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGZZagr; }
  TPIT36L_ppKosztyDGZZagr* Koszty() const { return pit->PIT36L_KosztyDG->PIT36L_ppKosztyDGZZagr; }
  TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5* Odliczony() const {
    return pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5;
  }
  TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5* Zaplacony() const {
    return Odliczony()->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5;
  }
  // Domestic revenue and costs on the first PIT/B row, which with the
  // foreign ones make the income of the business (15) and its tax (43).
  void Krajowe(std::int64_t pPrzychod, std::int64_t pKoszty) const {
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(pPrzychod));
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(pKoszty));
    zestaw.Licz();
  }

  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw;
  TPIT36L* pit = nullptr;
  TPITB* pitb = nullptr;
  TPITZG* niemcy = nullptr;
  TPITZG* czechy = nullptr;
};

TEST(PIT36LPITZG, TheForeignRevenueAndCostsAreSummedOverTheAnnexes) {
  LiniowyZZagranica t;
  // Each annex takes the PIT/B row of its own country.
  EXPECT_EQ(Kwota(t.niemcy->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin), Zlote(10000));
  EXPECT_EQ(Kwota(t.czechy->PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLin), Zlote(1000));
  // 13b = 10 000 + 6 000 = 16 000; 14b = 4 000 + 1 000 = 5 000.
  EXPECT_EQ(Kwota(t.Przychod()), Zlote(16000));
  EXPECT_EQ(Kwota(t.Koszty()), Zlote(5000));
  // Without a domestic amount, 13 and 14 are the foreign ones.
  EXPECT_EQ(Kwota(t.pit->PIT36L_PrzychDG), Zlote(16000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_KosztyDG), Zlote(5000));
  // 45a = 1 000 + 800 = 1 800.
  EXPECT_EQ(Kwota(t.Zaplacony()), Zlote(1800));
  EXPECT_EQ(t.pit->PIT36L_IloscPITZG->Value(), 2);
  // The PIT/B shows the same foreign totals: nothing to report.
  t.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(t.Przychod()), TBledy{});
  EXPECT_EQ(Bledy(t.Koszty()), TBledy{});
}

TEST(PIT36LPITZG, TheTaxPaidAbroadIsDeductedUpToTheShareOfTheForeignIncome) {
  LiniowyZZagranica t;
  // Domestic revenue 19 000 zł: 15 = 16 000 + 19 000 − 5 000 = 30 000 zł,
  // 43 = 30 000 × 19 % = 5 700 zł; the foreign income 16 000 − 5 000 =
  // 11 000 zł bears 5 700 × 11 000 / 30 000 = 2 090 zł.
  t.Krajowe(19000, 0);
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDG), Zlote(30000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_ObliczonyPodatek), Zlote(5700));
  EXPECT_EQ(Kwota(t.Odliczony()->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5), Zlote(2090));
  // 1 800 paid abroad is within it.
  EXPECT_EQ(Kwota(t.Odliczony()), Zlote(1800));
  // 1 000 + 2 000 = 3 000 paid is not: 2 090 of it.
  t.czechy->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(2000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.Zaplacony()), Zlote(3000));
  EXPECT_EQ(Kwota(t.Odliczony()), Zlote(2090));
}

TEST(PIT36LPITZG, NoForeignIncomeLeavesNoDeduction) {
  struct Przypadek {
    const char* opis;
    std::int64_t koszty_niemcy;   // the German costs on the PIT/B row
    std::int64_t krajowe_koszty;  // domestic costs (domestic revenue 19 000)
    std::optional<Currency> odliczony;
  };
  const Przypadek przypadki[] = {
      // 16 000 − 5 000 > 0 and an income of 30 000: 2 090 as above, 1 800
      // paid.
      {"foreign income", 4000, 0, Zlote(1800)},
      // German costs 15 000: 14b = 15 000 + 1 000 = 16 000, not below 13b:
      // no foreign income, 0.
      {"foreign loss", 15000, 0, Zlote(0)},
      // Domestic costs 30 000: 15 = 35 000 − 35 000 = 0, no income: 0.
      {"no income", 4000, 30000, Zlote(0)},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    LiniowyZZagranica t;
    t.pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1->PITB_KosztyDG->PITB_ppZagrKosztyDG
        ->SetValue(Zlote(p.koszty_niemcy));
    t.Krajowe(19000, p.krajowe_koszty);
    EXPECT_EQ(Kwota(t.Odliczony()), p.odliczony);
  }
}

TEST(PIT36LPITZG, ATaxWithoutForeignRevenueIsReported) {
  // A PIT/ZG of a country no PIT/B row names: no revenue, only the tax.
  LiniowyZZagranica t;
  TPITZG* francja = t.DodajPITZG("Francja");
  t.niemcy->Panstwo->SetValue("Austria");
  t.czechy->Panstwo->SetValue("Słowacja");
  francja->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(500));
  t.Krajowe(19000, 0);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(t.Przychod()), kPusta);
  // 45a = 1 000 + 800 + 500 = 2 300.
  EXPECT_EQ(Kwota(t.Zaplacony()), Zlote(2300));
  EXPECT_EQ(Kwota(t.Odliczony()), Zlote(0));
  EXPECT_TRUE(MaBlad(t.Zaplacony(), errMid,
                     "Nie wykazano w poz. " + t.Przychod()->NumerPola() +
                         " kwoty przychodu uzyskanego za granicą, pomimo podania kwoty podatku."));
  // The PIT/B shows foreign amounts the annexes do not.
  EXPECT_TRUE(MaBlad(t.Przychod(), errHigh,
                     "Sumy przychodów uzyskanych z zagranicy, o których mowa w art. 30c ust. 4 i "
                     "5 ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - popraw wprowadzone "
                     "dane."));
  EXPECT_TRUE(MaBlad(t.Koszty(), errHigh,
                     "Sumy kosztów uzyskania przychodów z zagranicy, o których mowa w art. 30c "
                     "ust. 4 i 5 ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - popraw "
                     "wprowadzone dane."));
}

TEST(PIT36LPITZG, WithTheProgressionSwitchTheHarmfulCountriesAreLeftOut) {
  LiniowyZZagranica t;
  t.czechy->Panstwo->SetValue("Andora");
  LiniowyZZagranica::Wiersz(t.pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2, "Andora", 6000,
                            1000);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.Przychod()), Zlote(16000));
  t.pit->PIT36L_Progresja->SetValue(true);
  t.zestaw.Licz();
  // Only Germany: 10 000 and 4 000; the tax of both stays in 45a.
  EXPECT_EQ(Kwota(t.Przychod()), Zlote(10000));
  EXPECT_EQ(Kwota(t.Koszty()), Zlote(4000));
  EXPECT_EQ(Kwota(t.Zaplacony()), Zlote(1800));
}

TEST(PIT36LPITZG, ATypedAmountIsExplained) {
  LiniowyZZagranica t;
  t.Przychod()->SetValue(Zlote(20000));
  t.Przychod()->SetCalcLockByUser(true);
  t.Zaplacony()->SetValue(Zlote(100));
  t.Zaplacony()->SetCalcLockByUser(true);
  t.pit->PIT36L_IloscPITZG->SetValue(3);
  t.pit->PIT36L_IloscPITZG->SetCalcLockByUser(true);
  t.zestaw.Licz();
  EXPECT_TRUE(MaBlad(t.Przychod(), errHigh,
                     "Do poz. " + t.Przychod()->NumerPola() +
                         " zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
                         "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG."));
  EXPECT_TRUE(MaBlad(t.Zaplacony(), errHigh,
                     "Do poz. " + t.Zaplacony()->NumerPola() +
                         " zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. Proszę "
                         "wpisać kwotę podatku w załączniku(-ach) PIT/ZG."));
  EXPECT_EQ(Bledy(t.pit->PIT36L_IloscPITZG),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/ZG "
                     "do tego PIT-36L/PIT-36LS."}}));
}

TEST(PIT36LPITZG, TheReturnIsLoadedBackWithItsPITZG) {
  LiniowyZZagranica t;
  t.Krajowe(19000, 0);
  const std::string tekst = SaveToXmlText(*t.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  TPIT36L* pit = nullptr;
  for (TFormNode* wezel : wczytany->Childs()) {
    if (auto* znaleziony = dynamic_cast<TPIT36L*>(wezel)) pit = znaleziony;
    for (TFormNode* dziecko : wezel->Childs())
      if (auto* znaleziony = dynamic_cast<TPIT36L*>(dziecko)) pit = znaleziony;
  }
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->PIT36L_VaxoZG->Count(), 2);
  auto* niemcy = pit->PIT36L_VaxoZG->ItemAs<TPITZG>(0);
  auto* czechy = pit->PIT36L_VaxoZG->ItemAs<TPITZG>(1);
  ASSERT_NE(niemcy, nullptr);
  ASSERT_NE(czechy, nullptr);
  EXPECT_EQ(niemcy->Panstwo->Value(), "Niemcy");
  EXPECT_EQ(Kwota(czechy->PIT36L->PITZG_PodatekDGLin), Zlote(800));
  EXPECT_EQ(Kwota(pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGZZagr), Zlote(16000));
  // As before: 1 800 paid, within the 2 090 the foreign income bears.
  EXPECT_EQ(Kwota(pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5), Zlote(1800));
}

}  // namespace
}  // namespace calc::test::pit36l_pitzg
