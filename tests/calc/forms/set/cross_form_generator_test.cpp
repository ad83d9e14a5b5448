// The set's generator of the rules joining several forms: the cost limits
// of a PIT-36 over its domestic and foreign parts (art. 22 ust. 2 and
// ust. 9a of the PIT act, 2018 amounts: 111,25 zł a month = 1 335,00 zł a
// year for one employment; 2 502,56 zł at most for several employments with
// commuting; the 50 % costs at most 85 528 zł, the top of the first band of
// the scale), the annex counts of the returns and the PIT-16A beside a
// PIT-28.
#include "calc/forms/set/cross_form_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/set/form_set.h"
#include "support/pit28_pitd_test_support.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::generator {
namespace {

using pit_skala::Gr;
using pit_skala::Rozliczenie;
using pit_skala::TBledy;

constexpr const char* kPoczatek =
    "Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą proporcjonalną i metodą "
    "wyłączenia z progresją) kwota kosztów uzyskania ";

// The generator's cost-limit messages on the node (all begin alike).
TBledy LimityKosztow(TFormNode* pNode) {
  TBledy bledy;
  for (const auto& blad : pit_skala::Bledy(pNode))
    if (blad.second.rfind(kPoczatek, 0) == 0) bledy.push_back(blad);
  return bledy;
}

std::string E4(const std::string& pLimit, const std::string& pOsoba) {
  return std::string(kPoczatek) +
         "przychodu z jednego stosunku pracy przekracza przysługujący limit kosztów w wysokości " +
         pLimit + " zł - popraw wprowadzone dane dla " + pOsoba +
         ", jeśli przedziały czasowe uzyskiwania poszczególnych przychodów ze stosunku pracy nie "
         "zazębiają się.";
}
std::string E1(const std::string& pLimit, const std::string& pOsoba) {
  return std::string(kPoczatek) +
         "przychodu z wielu stosunków pracy z dojazdem przekracza przysługujący limit kosztów w "
         "wysokości " +
         pLimit + " zł - popraw wprowadzone dane dla " + pOsoba + ".";
}
std::string K50(const std::string& pOsoba, const std::string& pLimit) {
  return std::string(kPoczatek) + "przychodów " + pOsoba +
         ", dla których można zastosować 50% koszty uzyskania przychodów na podstawie art. 22 "
         "ust. 9 pkt 1-3 ustawy przekracza przysługujący limit kosztów w wysokości " +
         pLimit +
         " zł - wpisane kwoty mogą pozostać na zeznaniu, jeśli są to koszty uzyskania "
         "przychodów faktycznie poniesione.";
}

TPIT36_ZagranicaSPBezAutors50ProcMetProgres* PracaZagranica(TPITSkala* pPIT, int pKolumna) {
  return pPIT->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna)
      ->PIT36_DochodyOsiagnieteZaGranica->PIT36_ZagranicaDochodSPMetProgres
      ->PIT36_ZagranicaSPBezAutors50ProcMetProgres;
}
TPIT36PIT37_KosztySP* KosztyPracy(TPITSkala* pPIT, int pKolumna) {
  return pPIT->DochodyStosunekPracy->GetDochody(pKolumna)->PIT36PIT37_KosztySP;
}

// Employment costs of one column: domestic lump-sum costs and the foreign
// ones of the progression method.
void KosztyPracy(TPITSkala* pPIT, int pKolumna, Currency pKraj, Currency pZagranica) {
  KosztyPracy(pPIT, pKolumna)
      ->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(pKraj);
  PracaZagranica(pPIT, pKolumna)->PIT36_ZagranicaKosztySPKwMetProgres->SetValue(pZagranica);
}

struct TLimity {
  TLimity(TEnumRodzajRozliczenia pRodzaj) : r(pRodzaj, false) {}
  void Sprawdz() const { r.zestaw.Sprawdz(false); }
  Rozliczenie r;
};

TEST(GeneratorLimityKosztow, OneEmploymentOverTwoSeparateReturns) {
  TLimity t(rroMalzonkowOsobno);
  TPITSkala* podatnika = t.r.pit;
  TPITSkala* malzonka = t.r.zestaw.PIT(kdMal);
  ASSERT_NE(malzonka, nullptr);
  malzonka->PITSkala_CzymJestem->SetValue(1);
  // 1 000,00 + 335,00 = 1 335,00: at the limit
  KosztyPracy(podatnika, 1, Zlote(1000), Zlote(335));
  // 1 000,00 + 335,01 = 1 335,01: one grosz above
  KosztyPracy(malzonka, 1, Zlote(1000), Gr(33501));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(podatnika), TBledy{});
  // Each return names its own person in its own column.
  EXPECT_EQ(LimityKosztow(malzonka), (TBledy{{errLow, E4("1335", "podatnika")}}));

  // Without the full check nothing is told.
  t.r.zestaw->SetCheckAllErrors(false);
  t.r.Licz();
  EXPECT_EQ(LimityKosztow(malzonka), TBledy{});

  // A PIT-37 is not checked, whatever its costs.
  malzonka->PITSkala_CzymJestem->SetValue(0);
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(malzonka), TBledy{});
}

TEST(GeneratorLimityKosztow, TheSpousesSeveralEmploymentsWithCommutingOnAJointReturn) {
  TLimity t(rroMalzonkowRazem);
  TPITSkala* pit = t.r.pit;
  pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* opcje =
      KosztyPracy(pit, 2)->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  opcje->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->Check();
  opcje->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem->Check();
  // 2 000,00 + 502,56 = 2 502,56: at the limit
  KosztyPracy(pit, 2, Zlote(2000), Gr(50256));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(pit), TBledy{});

  // 2 000,00 + 502,57 = 2 502,57
  PracaZagranica(pit, 2)->PIT36_ZagranicaKosztySPKwMetProgres->SetValue(Gr(50257));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(pit), (TBledy{{errHigh, E1("2502,56", "małżonka")}}));

  // Monthly tickets at least as high as the lump sum: their own costs, no
  // lump-sum limit.
  KosztyPracy(pit, 2)->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety->SetValue(
      Gr(250257));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(pit), TBledy{});
}

TEST(GeneratorLimityKosztow, FiftyPercentCostsOfEmploymentAndPropertyRightsTogether) {
  TLimity t(rroPodatnika);
  TPITSkala* pit = t.r.pit;
  TDochodyStosunekPracy* praca = pit->DochodyStosunekPracy->GetDochody(1);
  TPIT36PIT37_Prawa* prawa = pit->DochodyPrawa->GetDochody(1);
  // 50 000,00 + 35 528,00 = 85 528,00: at the limit
  praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zlote(50000));
  prawa->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(Zlote(35528));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(pit), TBledy{});

  // 50 000,00 + 35 528,01 = 85 528,01
  prawa->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(Gr(3552801));
  t.Sprawdz();
  EXPECT_EQ(LimityKosztow(pit), (TBledy{{errLow, K50("podatnika", "85528")}}));
}

// ---------------------------------------------------------------------------
// The PIT-28's counts and the PIT-16A beside it

TBledy BledyZ(TFormNode* pNode, const std::string& pPoczatek) {
  TBledy bledy;
  for (const auto& blad : pit_skala::Bledy(pNode))
    if (blad.second.rfind(pPoczatek, 0) == 0) bledy.push_back(blad);
  return bledy;
}

struct TZPIT28 {
  TZPIT28()
      : pit28(static_cast<pit28_pitd::TPIT28ZPITD*>(
            zestaw->AddForm(FormularzKogoDataClass<pit28_pitd::TPIT28ZPITD>(), kdPod))) {}
  void Sprawdz() const { zestaw.Sprawdz(false); }
  void Licz() const { zestaw.Licz(); }
  pit28_pitd::TestPIT28PITD modele;
  pit_skala::Zestaw zestaw{rroPodatnika};
  pit28_pitd::TPIT28ZPITD* pit28;
};

constexpr const char* kP2 =
    "Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K.";
constexpr const char* kP4 =
    "Podano liczbę załączników PIT-2K, a faktycznie nie dołączono do zestawu załącznika PIT-2K.";

TEST(GeneratorPIT2K, TheCountFollowsTheAttachedAnnexUnlessTheUserTypesAnother) {
  TZPIT28 t;
  ASSERT_NE(t.pit28, nullptr);
  ASSERT_NE(t.pit28->VaxoD->AddPITD(), nullptr);
  ASSERT_NE(t.pit28->Vaxo2K->AddPIT2K(), nullptr);
  t.Sprawdz();
  EXPECT_EQ(t.pit28->IloscPITD->Value(), 1);
  EXPECT_EQ(t.pit28->IloscPIT2K->Value(), 1);
  EXPECT_EQ(BledyZ(t.pit28->IloscPIT2K, ""), TBledy{});

  t.pit28->IloscPIT2K->SetValue(2);
  t.Sprawdz();
  EXPECT_EQ(t.pit28->IloscPIT2K->Value(), 2);
  EXPECT_EQ(BledyZ(t.pit28->IloscPIT2K, "Liczba"),
            (TBledy{{errMid, "Liczba załączników PIT-2K w poz. " +
                                 t.pit28->IloscPIT2K->NumerPola() + " jest różna od 1."}}));
}

TEST(GeneratorPIT2K, ACountWithoutTheAnnexIsToldAndEmptied) {
  TZPIT28 t;
  ASSERT_NE(t.pit28, nullptr);
  t.Licz();
  t.pit28->IloscPIT2K->SetValue(1);
  // A count the user is no longer typing (as one read from a saved return).
  t.zestaw->SetSynchronizationEnabled(true);
  t.Sprawdz();
  EXPECT_TRUE(t.pit28->IloscPIT2K->Empty());
  // No PIT/D counted either.
  EXPECT_EQ(BledyZ(t.pit28->IloscPIT2K, ""), (TBledy{{errMid, kP4}, {errLow, kP2}}));
}

TEST(GeneratorPIT2K, AnInterestReliefWithoutAPIT2KAsksForOne) {
  TZPIT28 t;
  ASSERT_NE(t.pit28, nullptr);
  ASSERT_NE(t.pit28->VaxoD->AddPITD(), nullptr);
  t.pit28->UlgaOdsetkowa->SetValue(Zlote(100));
  t.pit28->UlgaOdsetkowa->SetCalcLockByUser(true);
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.pit28->UlgaOdsetkowa, "Jeśli"),
            (TBledy{{errInfo,
                     "Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) "
                     "wystąpiło pierwszy raz, to do zeznania należy dołączyć informację "
                     "PIT-2K i w poz. " +
                         t.pit28->IloscPIT2K->NumerPola() + " należy wpisać 1."}}));
}

TEST(GeneratorPIT16A, OnlyRentalRevenueOnThePIT28AGoesWithAPIT16A) {
  TZPIT28 t;
  ASSERT_NE(t.pit28, nullptr);
  auto* pit28a = static_cast<pit28_pitd::TPIT28A*>(t.pit28->VaxoA->AddPIT28A());
  ASSERT_NE(pit28a, nullptr);
  pit28a->PrzychNajem85->SetValue(Zlote(10000));
  ASSERT_NE(t.zestaw->AddForm(FormularzKogoDataClass<pit28_pitd::TPIT16A>(), kdPod), nullptr);
  t.Sprawdz();
  const std::string kX =
      "Dla podatnika załączono PIT-16A i jednocześnie na PIT-28/A wykazano "
      "inne przychody niż z najmu, podnajmu, dzierżawy, poddzierżawy i/lub "
      "załączono PIT-28/B - popraw dane.";
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), TBledy{});

  pit28a->PrzychDG85->SetValue(Zlote(1000));
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), (TBledy{{errHigh, kX}}));

  pit28a->PrzychDG85->SetEmpty(true);
  ASSERT_NE(t.pit28->VaxoB->AddPIT28B(), nullptr);
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), (TBledy{{errHigh, kX}}));

  // The check keeps the forms and annexes it found between passes: the
  // PIT-28/B taken away again ends the conflict, and so does the PIT-16A.
  ASSERT_TRUE(t.pit28->VaxoB->RemoveItem(0));
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), TBledy{});
  pit28a->PrzychDG85->SetValue(Zlote(1000));
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), (TBledy{{errHigh, kX}}));
  TFormularz* pit16a = t.zestaw->FormularzOsoby(pit28_pitd::TPIT16A::StaticClass(), kdPod);
  ASSERT_NE(pit16a, nullptr);
  ASSERT_TRUE(t.zestaw->RemoveItem(t.zestaw->ItemIndex(pit16a)));
  t.Sprawdz();
  EXPECT_EQ(BledyZ(t.zestaw.set.get(), "Dla "), TBledy{});
}

}  // namespace
}  // namespace calc::test::generator
