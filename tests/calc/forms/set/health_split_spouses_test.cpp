// The health contributions of spouses filing jointly (art. 27b ust. 1 and
// art. 6 ust. 2): the common PIT-37 takes both persons' contributions up to
// its tax; when they do not fit, the taxpayer's PIT-28 takes what is left of
// his own contributions up to its lump sum. The spouse's PIT-28 takes what
// the return can no longer take for her after the taxpayer's share.
#include "calc/forms/set/health_split_spouses.h"

#include <gtest/gtest.h>

#include <optional>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/set/person/person_splits.h"
#include "support/person_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::osoby {
namespace {

using pito_wspolne::Wpisz;

std::optional<Currency> KwotaMalzonkow(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The number of calculated entries and their sum on a position.
struct WpisyWyliczone {
  int ile = 0;
  Currency suma = 0;
  bool operator==(const WpisyWyliczone&) const = default;
};
WpisyWyliczone Wyliczone(TPoleFormularza* pPole) {
  WpisyWyliczone wynik;
  TSumator* sumator = pPole->Sumator();
  for (int i = 0; i < sumator->Count(); ++i) {
    TSumatorItem* item = sumator->GetItem(i);
    if (!item->Calculated()) continue;
    Currency kwota = 0;
    bool poza = false;
    EXPECT_TRUE(SumatorItemAmount(item->Value(), kwota, poza));
    ++wynik.ile;
    wynik.suma += kwota;
  }
  return wynik;
}

class PodzialZdrowotnychMalzonkowTest : public ::testing::Test {
 protected:
  PodzialZdrowotnychMalzonkowTest() : z(rroMalzonkowRazem) {
    pit = z.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
  }
  void Podatek(Currency pKwota) const {
    Wpisz(pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek, pKwota);
  }
  TPIT28* PIT28(TKogoDane pKogo, Currency pRyczalt) {
    auto* pit28 = z.Dodaj<TPIT28>(pKogo);
    pit28->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetValue(pRyczalt);
    pit28->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetCalcLockByUser(true);
    return pit28;
  }
  void Skladki(TKogoDane pKogo, Currency pKwota) {
    z.Dodaj<TPIT11>(pKogo)->SkladkaZdrowotna->SetValue(pKwota);
  }
  TPodzialSkladekZdrowotnychRazemPITWejsc* Podzial(TKogoDane pKogo) const {
    return z.Osoba(pKogo)->PodzialSkladekZdrowotnychRazemPITWejsc;
  }
  TPIT36PIT37_ppSkladkaZdrowotna* NaPIT37(TKogoDane pKogo) const {
    return pit->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogo)
        ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna;
  }

  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  ZestawOsob z;
  TPITSkala* pit = nullptr;
};

TEST_F(PodzialZdrowotnychMalzonkowTest, BothFitTheJointReturn) {
  Podatek(Zlote(4000));
  TPIT28* pit28 = PIT28(kdPod, Zlote(1200));
  Skladki(kdPod, Zlote(2000));
  Skladki(kdMal, Zlote(500));
  z.Licz();
  // 2 000 + 500 = 2 500 within the joint tax of 4 000: the PIT-28 share is 0.
  EXPECT_EQ(KwotaMalzonkow(z.Osoba(kdPod)->WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc),
            Zlote(4000));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdPod)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(2000));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdPod)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), 0);
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdMal)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(500));
  EXPECT_EQ(Wyliczone(NaPIT37(kdPod)), (WpisyWyliczone{1, Zlote(2000)}));
  EXPECT_EQ(Wyliczone(NaPIT37(kdMal)), (WpisyWyliczone{1, Zlote(500)}));
  EXPECT_EQ(Wyliczone(pit28->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna),
            (WpisyWyliczone{1, 0}));
}

TEST_F(PodzialZdrowotnychMalzonkowTest, WhatTheJointReturnCannotTakeGoesToTheTaxpayersPIT28) {
  Podatek(Zlote(1000));
  PIT28(kdPod, Zlote(1200));
  Skladki(kdPod, Zlote(2000));
  Skladki(kdMal, Zlote(500));
  z.Licz();
  TCalcPodatnik* podatnik = z.Osoba(kdPod);
  // 2 000 + 500 − 1 000 = 1 500 the return cannot take; the taxpayer's
  // part of it is the smaller of 2 000 and 1 500 = 1 500, above the lump
  // sum of 1 200: the PIT-28 takes 1 200 and the PIT-37 2 000 − 1 200 = 800.
  EXPECT_EQ(KwotaMalzonkow(podatnik->RoznicaMaxKwPozostalaDoOdliczeniaSkala), Zlote(1500));
  EXPECT_EQ(KwotaMalzonkow(podatnik->WstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik),
            Zlote(1500));
  EXPECT_EQ(KwotaMalzonkow(podatnik->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc), Zlote(1200));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdPod)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28),
            Zlote(1200));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdPod)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(800));
  // The spouse without a PIT-28 keeps all of hers on the return.
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdMal)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(500));
  // The PIT-36L share is never filled on a joint return.
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdPod)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L),
            std::nullopt);
}

TEST_F(PodzialZdrowotnychMalzonkowTest, TheSpousesPartIsCappedByWhatTheReturnLeavesForHer) {
  Podatek(Zlote(3000));
  // What the return deducts for the taxpayer, held as typed.
  Wpisz(pit->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
            ->PIT36PIT37_SkladkaZdrowotna,
        Zlote(1000));
  PIT28(kdMal, Zlote(900));
  Skladki(kdPod, Zlote(1000));
  Skladki(kdMal, Zlote(2500));
  z.Licz();
  // 3 000 − 1 000 = 2 000 left for the spouse; 2 500 − 2 000 = 500 to her PIT-28.
  EXPECT_EQ(KwotaMalzonkow(z.Osoba(kdMal)->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc),
            Zlote(2000));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdMal)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(2000));
  EXPECT_EQ(KwotaMalzonkow(Podzial(kdMal)->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28),
            Zlote(500));
}

TEST_F(PodzialZdrowotnychMalzonkowTest, LeavingTheJointReturnDropsTheSetsEntries) {
  Podatek(Zlote(4000));
  Skladki(kdPod, Zlote(2000));
  z.Licz();
  EXPECT_EQ(Wyliczone(NaPIT37(kdPod)), (WpisyWyliczone{1, Zlote(2000)}));
  z.Rodzaj(rroPodatnika);
  z.Licz();
  // The taxpayer's own split deducts them now, once.
  EXPECT_EQ(Wyliczone(NaPIT37(kdPod)), (WpisyWyliczone{1, Zlote(2000)}));
  z.Rodzaj(rroMalzonkowRazem);
  z.Licz();
  EXPECT_EQ(Wyliczone(NaPIT37(kdPod)), (WpisyWyliczone{1, Zlote(2000)}));
}

}  // namespace
}  // namespace calc::test::osoby
