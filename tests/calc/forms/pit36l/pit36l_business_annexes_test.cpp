// The PIT/B and PIT/Z annexes of a PIT-36L: what its lists refuse, the
// counts of the annexes, the PIT/B totals and captions under the flat-rate
// return, the PIT/Z part C with its add-back, the boxes and the year of the
// exemption kept in step with the return, the placement checks, and the
// return saved and loaded with its annexes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// A taxpayer's PIT-36L, its model registered as a kind of the set while the
// object lives (a saved set finds it by name).
struct ZeznanieLiniowe {
  ZeznanieLiniowe() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    zestaw.Licz();
  }
  TPITB* DodajPITB() const {
    auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    EXPECT_NE(pitb, nullptr) << pit->PIT36L_VaxoB->LastErrorMessage();
    return pitb;
  }
  TPITZ* DodajPITZ() const {
    auto* pitz = static_cast<TPITZ*>(pit->PIT36L_VaxoZ->AddPITZ());
    EXPECT_NE(pitz, nullptr) << pit->PIT36L_VaxoZ->LastErrorMessage();
    return pitz;
  }
  // Filed as PIT-36LS: the title "PIT-36L" struck out.
  void PIT36LS() const { pit->PIT36L_SkresleniePIT36L->SetValue(true); }
  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(); }

  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw;
  TPIT36L* pit = nullptr;
};

TPITB_DaneDotyczaceDzialalnosciGospodarczej* DG(TPITB* pPITB) {
  return pPITB->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
}

// ---------------------------------------------------------------------------
// The lists

TEST(PIT36LZalaczniki, APITZFollowsAPITBAndIsOnlyOne) {
  ZeznanieLiniowe z;
  TPIT36L_VaxoZ* lista_z = z.pit->PIT36L_VaxoZ;
  EXPECT_EQ(lista_z->AddPITZ(), nullptr);
  EXPECT_EQ(lista_z->LastError(), 2);
  EXPECT_EQ(lista_z->LastErrorMessage(),
            "Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B.");
  TPITB* pitb = z.DodajPITB();
  EXPECT_EQ(pitb->GetKogoForm(), kdPod);
  TPITZ* pitz = z.DodajPITZ();
  EXPECT_EQ(pitz->Caption(), "PIT/Z");
  EXPECT_EQ(lista_z->LastError(), 0);
  EXPECT_EQ(lista_z->AddPITZ(), nullptr);
  EXPECT_EQ(lista_z->LastErrorMessage(), "Możliwe jest dodanie tylko jednego załącznika PIT/Z.");
  EXPECT_EQ(lista_z->Count(), 1);
}

TEST(PIT36LZalaczniki, TheLastPITBStaysWhileAPITZNeedsIt) {
  ZeznanieLiniowe z;
  z.DodajPITB();
  z.DodajPITZ();
  TPIT36L_VaxoB* lista_b = z.pit->PIT36L_VaxoB;
  EXPECT_FALSE(lista_b->RemoveItem(0));
  EXPECT_EQ(lista_b->LastError(), 2);
  EXPECT_EQ(lista_b->LastErrorMessage(), "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.");
  EXPECT_EQ(lista_b->Count(), 1);
  // With a second PIT/B one of them may go.
  z.DodajPITB();
  EXPECT_TRUE(lista_b->RemoveItem(0));
  EXPECT_EQ(lista_b->LastError(), 0);
  EXPECT_EQ(lista_b->Count(), 1);
}

TEST(PIT36LZalaczniki, TheCountsFollowTheLists) {
  ZeznanieLiniowe z;
  EXPECT_TRUE(z.pit->PIT36L_IloscPITB->Empty());
  EXPECT_TRUE(z.pit->PIT36L_IloscPITZ->Empty());
  z.DodajPITB();
  z.DodajPITB();
  z.DodajPITZ();
  z.Licz();
  EXPECT_EQ(z.pit->PIT36L_IloscPITB->Value(), 2);
  EXPECT_EQ(z.pit->PIT36L_IloscPITZ->Value(), 1);
  // A typed count the user holds against the lists is explained.
  z.pit->PIT36L_IloscPITB->SetValue(3);
  z.pit->PIT36L_IloscPITB->SetCalcLockByUser(true);
  z.pit->PIT36L_IloscPITZ->SetValue(2);
  z.pit->PIT36L_IloscPITZ->SetCalcLockByUser(true);
  z.Licz();
  EXPECT_EQ(Bledy(z.pit->PIT36L_IloscPITB),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/B "
                     "do tego PIT-36L/PIT-36LS."}}));
  EXPECT_EQ(Bledy(z.pit->PIT36L_IloscPITZ),
            (TBledy{{errLow, "W poz. " + z.pit->PIT36L_IloscPITZ->NumerPola() +
                                 " wpisano 2. Można załączyć tylko jeden PIT/Z."}}));
}

TEST(PIT36LZalaczniki, APITMITIsCountedAsTheOtherAnnexesAre) {
  // One PIT/MIT, then a second one: the count on the PIT-36L follows, as
  // the PIT/B count does.
  ZeznanieLiniowe z;
  TVaxoMIT* lista = z.pit->PIT36L_VaxoMIT;
  ASSERT_NE(lista, nullptr);
  ASSERT_NE(z.pit->PIT36L_IloscPITMIT, nullptr);
  EXPECT_TRUE(z.pit->PIT36L_IloscPITMIT->Empty());
  ASSERT_NE(lista->AddPITMIT(), nullptr) << lista->LastErrorMessage();
  z.Licz();
  EXPECT_EQ(z.pit->PIT36L_IloscPITMIT->Value(), 1);
  ASSERT_NE(lista->AddPITMIT(), nullptr) << lista->LastErrorMessage();
  z.Licz();
  EXPECT_EQ(z.pit->PIT36L_IloscPITMIT->Value(), 2);
  EXPECT_TRUE(Bledy(z.pit->PIT36L_IloscPITMIT).empty());
}

// ---------------------------------------------------------------------------
// PIT/B under the flat-rate return

TEST(PIT36LPITB, TheFirstPITBCarriesTheTotalsAndCitesArticle30c) {
  ZeznanieLiniowe z;
  TPITB* pierwszy = z.DodajPITB();
  TPITB* drugi = z.DodajPITB();
  // Activity of the first annex: 100 000,00 revenue, 60 000,00 costs in
  // Poland. A 25 % share in a partnership on the second: 40 000,00 revenue
  // and 20 000,00 costs, so 10 000,00 and 5 000,00 for the taxpayer.
  DG(pierwszy)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(100000));
  DG(pierwszy)->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(60000));
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* sp =
      drugi->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
  sp->PITB_Udzial->SetValue(25);
  sp->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zlote(40000));
  sp->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zlote(20000));
  z.Licz();

  TPITB_LaczneKwoty* razem = pierwszy->PITB_LaczneKwoty;
  EXPECT_EQ(Kwota(razem->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych),
            Zlote(110000));  // 100 000 + 10 000
  EXPECT_EQ(Kwota(razem->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty),
            Zlote(65000));                                   // 60 000 + 5 000
  EXPECT_EQ(Kwota(razem->PITB_LacznyDochod), Zlote(45000));  // 110 000 − 65 000
  EXPECT_EQ(Kwota(razem->PITB_LacznaStrata), kPusta);
  EXPECT_EQ(Kwota(drugi->PITB_LaczneKwoty->PITB_LacznyDochod), kPusta);
  // Both annexes count the list of the return.
  EXPECT_EQ(pierwszy->PITB_LacznaLiczbaPITB->Value(), 2);
  EXPECT_EQ(drugi->PITB_LacznaLiczbaPITB->Value(), 2);
  EXPECT_EQ(DG(pierwszy)->PITB_PrzychDG->PITB_ppZagrPrzychDG->Caption(),
            "Przychód uzyskany z zagranicy, o którym mowa w art. 30c ust. 4 i 5 ustawy "
            "(wykazany także w informacji PIT/ZG)");

  // Without the first annex the second carries the totals: 10 000 − 5 000.
  ASSERT_TRUE(z.pit->PIT36L_VaxoB->RemoveItem(0));
  z.Licz();
  EXPECT_EQ(Kwota(drugi->PITB_LaczneKwoty->PITB_LacznyDochod), Zlote(5000));
  EXPECT_EQ(drugi->PITB_LacznaLiczbaPITB->Value(), 1);
}

// ---------------------------------------------------------------------------
// PIT/Z under the flat-rate return

// A PIT-36L with a PIT/B: 50 000,00 revenue and 30 000,00 costs in Poland,
// 10 000,00 and 4 000,00 abroad; and a PIT/Z.
struct LiniowyZPITZ {
  LiniowyZPITZ() {
    pitb = z.DodajPITB();
    DG(pitb)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(50000));
    DG(pitb)->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(30000));
    DG(pitb)->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10000));
    DG(pitb)->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(4000));
    pitz = z.DodajPITZ();
    c = pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
    z.Licz();
  }
  ZeznanieLiniowe z;
  TPITB* pitb = nullptr;
  TPITZ* pitz = nullptr;
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy* c = nullptr;
};

TEST(PIT36LPITZ, PartCTakesThePITBTotalsAndAddsBack) {
  LiniowyZPITZ p;
  // The PIT/Z ticks box 11 of the return, so part C applies.
  EXPECT_TRUE(p.z.pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Value());
  EXPECT_EQ(Kwota(p.c->PITZ_ppKrajPrzychodZPITB), Zlote(50000));  // 23a
  EXPECT_EQ(Kwota(p.c->PITZ_ppZagrPrzychodZPITB), Zlote(10000));  // 23b
  EXPECT_EQ(Kwota(p.c->PITZ_PrzychodZPITB), Zlote(60000));        // 23 = 50 000 + 10 000
  EXPECT_EQ(Kwota(p.c->PITZ_KosztyZPITB), Zlote(34000));          // 24 = 30 000 + 4 000
  EXPECT_EQ(Kwota(p.c->PITZ_DochodZPITB), Zlote(26000));          // 25 = 60 000 − 34 000
  EXPECT_EQ(Kwota(p.c->PITZ_StrataZPITB), kPusta);                // 26

  // 20 % of the exempt year's income: 5 000,00.
  p.c->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Zlote(5000));
  p.z.Licz();
  EXPECT_EQ(Kwota(p.c->PITZ_StrataDGArt44Ust7f), Zlote(0));  // 29: 0 − 5 000 → 0
  EXPECT_EQ(Kwota(p.c->PITZ_DochPodlegajacyDolDoDGArt44ust7f), Zlote(5000));  // 30: 5 000 − 0
  EXPECT_EQ(Kwota(p.c->PITZ_DochDGPoDoliczeniuArt44Ust7f), Zlote(31000));     // 31: 5 000 + 26 000
  EXPECT_EQ(Kwota(p.c->PITZ_LacznyPrzychArt44Ust7f), Zlote(60000));           // 32 = 23
  EXPECT_EQ(Kwota(p.c->PITZ_ppZagrLaczneKosztyArt44Ust7f), Zlote(4000));      // 33b = 24b
  EXPECT_EQ(Kwota(p.c->PITZ_LacznyDochodArt44Ust7f), Zlote(31000));           // 34 = 31
  EXPECT_EQ(Kwota(p.c->PITZ_LacznaStrataArt44Ust7f), Zlote(0));               // 35 = 29
  // Part B is not the flat-rate taxpayer's: nothing comes into it.
  EXPECT_EQ(Kwota(p.pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej
                      ->PITZ_ppKrajWszystkiePrzychody),
            kPusta);
  EXPECT_EQ(p.c->PITZ_ppZagrPrzychodZPITB->Caption(),
            "Przychody uzyskane z zagranicy, o których mowa w art. 30c ust. 4 i 5 ustawy "
            "(wykazane także w informacji PIT/ZG)");
  EXPECT_EQ(p.pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej
                ->PITZ_ppZagrWszystkiePrzychody->Caption(),
            "");
}

TEST(PIT36LPITZ, PartBIsMisplacedWhateverTheBoxes) {
  LiniowyZPITZ p;
  TPITZ_PrzychodyNiezwolnione* przychod =
      p.pitz->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyNiezwolnione;
  przychod->SetValue(Zlote(100));
  p.z.Licz();
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errMid,
                     "Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach "
                     "określonych w art. 30c ustawy."}}));
}

TEST(PIT36LPITZ, OnAPIT36LSPartCNeedsTheEstateBox) {
  LiniowyZPITZ p;
  p.z.PIT36LS();
  p.z.Licz();
  // The PIT/Z ticks 11b of the PIT-36LS instead of 11.
  EXPECT_TRUE(p.z.pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Empty());
  EXPECT_TRUE(p.z.pit->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku->Value());
  EXPECT_EQ(Kwota(p.c->PITZ_DochodZPITB), Zlote(26000));
  // The filer unticks it: part C no longer applies and 28 is misplaced.
  TPITZ_KwotaSplatyKredytuPodatkowego* dwadziescia = p.c->PITZ_KwotaSplatyKredytuPodatkowego;
  dwadziescia->SetValue(Zlote(5000));
  TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku* spadek =
      p.z.pit->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku;
  spadek->SetValue(false);
  spadek->SetCalcLockByUser(true);
  p.z.Sprawdz();
  EXPECT_EQ(Kwota(p.c->PITZ_DochodZPITB), kPusta);
  EXPECT_EQ(Bledy(dwadziescia),
            (TBledy{{errMid,
                     "Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na "
                     "PIT-36LS kwadrat w poz. " +
                         spadek->NumerPola() + " - popraw wprowadzone dane."}}));
  EXPECT_TRUE(MaBlad(spadek, errLow,
                     "Nie zaznaczono kwadratu w poz. " + spadek->NumerPola() +
                         " lub niepotrzebnie dołączono do zestawu PIT/Z."));
}

TEST(PIT36LPITZ, TheYearOfTheExemptionKeepsInStepWithTheReturn) {
  LiniowyZPITZ p;
  TPITZ_RokObjetyZwolnieniem* rok = p.c->PITZ_RokObjetyZwolnieniem;
  TPIT36L_RokZwolnieniaArt44Ust7a* rok_pit36l = p.z.pit->PIT36L_RokZwolnieniaArt44Ust7a;
  // Typed on the PIT-36L, it comes into the PIT/Z.
  rok_pit36l->SetValue(2015);
  p.z.Licz();
  ASSERT_FALSE(rok->Empty());
  EXPECT_EQ(rok->Value(), 2015);
  EXPECT_FALSE(rok->IsResultField());
  // Typed on the PIT/Z, it goes to the PIT-36L.
  rok->SetValue(2016);
  p.z.Licz();
  EXPECT_EQ(rok_pit36l->Value(), 2016);
  EXPECT_FALSE(rok_pit36l->IsResultField());
  // Emptied on the PIT/Z, it stays on the return and comes back.
  rok->SetEmpty(true);
  p.z.Licz();
  EXPECT_EQ(rok_pit36l->Value(), 2016);
}

TEST(PIT36LPITZ, TheBoxAndTheYearOfTheReturnAreChecked) {
  struct Wiersz {
    std::int32_t rok;
    bool blad;
  };
  for (const Wiersz& w :
       {Wiersz{2012, true}, Wiersz{2013, false}, Wiersz{2017, false}, Wiersz{2018, true}}) {
    SCOPED_TRACE(w.rok);
    LiniowyZPITZ p;
    TPIT36L_RokZwolnieniaArt44Ust7a* rok = p.z.pit->PIT36L_RokZwolnieniaArt44Ust7a;
    const std::string boks = p.z.pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->NumerPola();
    p.z.Sprawdz();
    EXPECT_EQ(Bledy(rok), (TBledy{{errLow,
                                   "Nie podano roku, w którym podatnik korzystał ze zwolnienia "
                                   "na podstawie art. 44 ust. 7a ustawy albo niepotrzebnie "
                                   "zaznaczono kwadrat w poz. " +
                                       boks + "."}}));
    rok->SetValue(w.rok);
    p.z.Sprawdz();
    if (w.blad)
      EXPECT_EQ(Bledy(rok), (TBledy{{errLow,
                                     "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można "
                                     "doliczać przez 5 lat następujących bezpośrednio po roku, w "
                                     "którym korzystano ze zwolnienia."}}));
    else
      EXPECT_EQ(rok->ErrorCount(), 0);
  }
}

TEST(PIT36LPITZ, ATickedBoxWithoutAPITZ) {
  ZeznanieLiniowe z;
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* boks =
      z.pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
  z.Licz();
  EXPECT_FALSE(boks->Value());
  boks->SetValue(true);
  boks->SetCalcLockByUser(true);
  z.Licz();
  EXPECT_TRUE(MaBlad(
      boks, errLow,
      "Zaznaczono kwadrat w poz. " + boks->NumerPola() + " a nie dołączono do zestawu PIT/Z."));
}

// ---------------------------------------------------------------------------
// Saved and loaded

TEST(PIT36LZapis, TheReturnIsLoadedBackWithItsPITBAndPITZ) {
  LiniowyZPITZ p;
  p.c->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Zlote(5000));
  p.z.Licz();
  const std::string tekst = SaveToXmlText(*p.z.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  // The returns lie below the set or below its persons.
  TPIT36L* pit = nullptr;
  for (TFormNode* wezel : wczytany->Childs()) {
    if (auto* znaleziony = dynamic_cast<TPIT36L*>(wezel)) pit = znaleziony;
    for (TFormNode* dziecko : wezel->Childs())
      if (auto* znaleziony = dynamic_cast<TPIT36L*>(dziecko)) pit = znaleziony;
  }
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->PIT36L_VaxoB->Count(), 1);
  ASSERT_EQ(pit->PIT36L_VaxoZ->Count(), 1);
  auto* pitb = pit->PIT36L_VaxoB->ItemAs<TPITB>(0);
  auto* pitz = pit->PIT36L_VaxoZ->ItemAs<TPITZ>(0);
  ASSERT_NE(pitb, nullptr);
  ASSERT_NE(pitz, nullptr);
  EXPECT_EQ(Kwota(DG(pitb)->PITB_PrzychDG->PITB_ppKrajPrzychDG), Zlote(50000));
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy* c =
      pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
  EXPECT_EQ(Kwota(c->PITZ_KwotaSplatyKredytuPodatkowego), Zlote(5000));
  EXPECT_EQ(Kwota(c->PITZ_LacznyDochodArt44Ust7f), Zlote(31000));  // 5 000 + 26 000
}

}  // namespace
}  // namespace calc::test::pit36l
