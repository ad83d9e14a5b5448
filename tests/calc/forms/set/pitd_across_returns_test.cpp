// The PIT/D across the returns of a set: who attached it and to which
// return, the spouse named on the other return, and its amounts carried to
// the deduction positions. The interest relief (acquired rights of art. 26b
// of the PIT act as in force until 2006) is deducted from the income left
// after the social contributions and the other deductions from income, so
// it is cut to that income.
#include "calc/forms/set/pitd_across_returns.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/set/form_set.h"
#include "support/pit28_pitd_test_support.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pitd_zestawu {
namespace {

using pit28_pitd::TPIT28ZPITD;
using pit_skala::Gr;
using pit_skala::kNip;
using pit_skala::TBledy;

std::string R2(const std::vector<std::string>& p) {
  return "Skorygowano kwotę w poz. " + p[0] + " do wysokości sumy kwot z poz. " + p[1] + " i " +
         p[2] + " pomniejszonej o kwoty z poz. " + p[3] + ", " + p[4] + ", " + p[5] + " i " + p[6] +
         ".";
}

// The errors of the node with the text beginning with pPoczatek.
TBledy BledyZ(TFormNode* pNode, const std::string& pPoczatek) {
  TBledy bledy;
  for (const auto& blad : pit_skala::Bledy(pNode))
    if (blad.second.rfind(pPoczatek, 0) == 0) bledy.push_back(blad);
  return bledy;
}

TPFKwotowe* Odsetki(TPITSkala* pPIT) {
  return pPIT->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu;
}

void PrzychodInny(TPITSkala* pPIT, Currency pKwota) {
  pPIT->DochodyInneZrodla->GetDochody(1)
      ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(pKwota);
}

// The taxpayer's PIT/D with an interest relief of 10 000 zł: a loan of
// 325 990 zł taken for a home completed in 2015 (the limit of that year),
// so the whole interest paid counts: 325 990 × 10 000 / 325 990 = 10 000.
TPITD* PITDPodatnika(TPITSkala* pPIT) {
  auto* pitd = static_cast<TPITD*>(pPIT->VaxoD->AddPITD());
  TPITD_OdliczOdDoch_Odsetki* odsetki = pitd->PITD_OdliczOdDoch_Odsetki;
  odsetki->PITD_ppRokZakonczeniaInwestycji->SetValue(2015);
  odsetki->PITD_ppKwotaKredytu->SetValue(Zlote(325990));
  odsetki->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(10000));
  // The person's identification keeps in step across his forms: typed once
  // the annex is part of the set.
  pPIT->GlobalSettings().PerformCalculations();
  TPITD_DaneIdentyfikacyjneOsobyFizycznej* osoba =
      pitd->PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(1);
  osoba->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kNip);
  osoba->Nazwisko->SetAsText("Kowalski");
  osoba->PierwszeImie->SetAsText("Jan");
  return pitd;
}

struct TDwaZeznania {
  TDwaZeznania() : zestaw(rroMalzonkowOsobno) {
    podatnika = zestaw.PIT(kdPod);
    malzonka = zestaw.PIT(kdMal);
    podatnika->PITSkala_CzymJestem->SetValue(1);
    malzonka->PITSkala_CzymJestem->SetValue(0);
    zestaw.Licz();
  }
  pit_skala::Zestaw zestaw;
  TPITSkala* podatnika = nullptr;
  TPITSkala* malzonka = nullptr;
};

TEST(PITDZestawu, TheSpousesSharesOnTwoSeparateReturnsEachCutToItsIncome) {
  TDwaZeznania t;
  ASSERT_NE(t.podatnika, nullptr);
  ASSERT_NE(t.malzonka, nullptr);
  TPITD* pitd = PITDPodatnika(t.podatnika);
  ASSERT_NE(pitd, nullptr);
  // The spouses' request: 6 000 for the taxpayer, the rest 10 000 − 6 000 =
  // 4 000 for the spouse.
  pitd->UdzialOsoby(TPodzialPITD::OdsetkiPIT36PIT37, 1)->SetValue(Zlote(6000));
  PrzychodInny(t.podatnika, Zlote(5000));
  PrzychodInny(t.malzonka, Zlote(3000));
  t.zestaw.Sprawdz(false);
  ASSERT_EQ(pitd->UdzialOsoby(TPodzialPITD::OdsetkiPIT36PIT37, 2)->Value(), Zlote(4000));

  // The taxpayer's own PIT-36: his share 6 000 cut to his income 5 000.
  EXPECT_EQ(t.podatnika->PIT36PIT37_IloscPITD->Value(), 1);
  EXPECT_EQ(Odsetki(t.podatnika)->Value(), Zlote(5000));
  TOdliczeniaOdDochoduStratOsoby* straty1 =
      t.podatnika->OdliczeniaOdDochoduStratMalzonkow->GetDochody(1);
  TOdliczeniaOdDochoduStratOsoby* straty2 =
      t.podatnika->OdliczeniaOdDochoduStratMalzonkow->GetDochody(2);
  TOdliczeniaOdDochoduOsoby* odl1 = t.podatnika->OdliczeniaOdDochoduMalzonkow->GetDochody(1);
  TOdliczeniaOdDochoduOsoby* odl2 = t.podatnika->OdliczeniaOdDochoduMalzonkow->GetDochody(2);
  EXPECT_EQ(BledyZ(Odsetki(t.podatnika), "Skorygowano"),
            (TBledy{{errInfo, R2({Odsetki(t.podatnika)->NumerPola(),
                                  straty1->PIT36_DochodPoOdliczenCzesc->NumerPola(),
                                  straty2->PIT36_DochodPoOdliczenCzesc->NumerPola(),
                                  odl1->PIT36PIT37_OdliczeniaOdDochodu->NumerPola(),
                                  odl2->PIT36PIT37_OdliczeniaOdDochodu->NumerPola(),
                                  odl1->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola(),
                                  odl2->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola()})}}));
  EXPECT_TRUE(t.podatnika->PIT36PIT37_ZalacznikPITDDolacza->Empty());
  EXPECT_TRUE(t.podatnika->PIT36PIT37_KodFormularzaDlaPITD->Empty());

  // The spouse's PIT-37: attached by the spouse to a PIT-36, the spouse
  // named, the share 4 000 cut to the income 3 000.
  EXPECT_TRUE(t.malzonka->PIT36PIT37_IloscPITD->Empty());
  EXPECT_TRUE(t.malzonka->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->Value());
  EXPECT_TRUE(t.malzonka->PIT36PIT37_KodFormularzaDlaPITD->PIT36->Value());
  TPIT36PIT37_InforOZalacznikachDaneMalzonka* dane =
      t.malzonka->PIT36PIT37_InforOZalacznikachDaneMalzonka;
  EXPECT_EQ(dane->PIT36PIT37_NumerIDMalzonka->Value(), kNip);
  EXPECT_EQ(dane->PIT36PIT37_ppImieNazwiskoMalzonka->Value(), "Kowalski Jan");
  EXPECT_EQ(Odsetki(t.malzonka)->Value(), Zlote(3000));
  auto kolumna = [&](int k) { return t.malzonka->RazemDochodyMalzonkow->GetDochody(k); };
  auto straty = [&](int k) { return t.malzonka->OdliczeniaOdDochoduStratMalzonkow->GetDochody(k); };
  auto odl = [&](int k) { return t.malzonka->OdliczeniaOdDochoduMalzonkow->GetDochody(k); };
  EXPECT_EQ(BledyZ(Odsetki(t.malzonka), "Skorygowano"),
            (TBledy{{errInfo, R2({Odsetki(t.malzonka)->NumerPola(),
                                  kolumna(1)->PIT36PIT37_RazemDochod->NumerPola(),
                                  kolumna(2)->PIT36PIT37_RazemDochod->NumerPola(),
                                  straty(1)->PIT36PIT37_SkladkaZUS->NumerPola(),
                                  straty(2)->PIT36PIT37_SkladkaZUS->NumerPola(),
                                  odl(1)->PIT36PIT37_OdliczeniaOdDochodu->NumerPola(),
                                  odl(2)->PIT36PIT37_OdliczeniaOdDochodu->NumerPola()})}}));

  // With enough income the shares pass whole: 4 000 ≤ 4 500 on the PIT-37.
  PrzychodInny(t.malzonka, Zlote(4500));
  t.zestaw.Sprawdz(false);
  EXPECT_EQ(Odsetki(t.malzonka)->Value(), Zlote(4000));
  EXPECT_EQ(BledyZ(Odsetki(t.malzonka), "Skorygowano"), TBledy{});

  // The PIT/D removed: everything computed goes.
  ASSERT_TRUE(t.podatnika->VaxoD->RemoveItem(0));
  t.zestaw.Sprawdz(false);
  EXPECT_TRUE(t.podatnika->PIT36PIT37_IloscPITD->Empty());
  EXPECT_TRUE(Odsetki(t.podatnika)->Empty());
  EXPECT_TRUE(Odsetki(t.malzonka)->Empty());
  EXPECT_TRUE(t.malzonka->PIT36PIT37_ZalacznikPITDDolacza->Empty());
  EXPECT_TRUE(t.malzonka->PIT36PIT37_KodFormularzaDlaPITD->Empty());
  EXPECT_TRUE(dane->PIT36PIT37_ppImieNazwiskoMalzonka->Empty());
}

TEST(PITDZestawu, AWrongBoxOnTheOtherReturnIsReported) {
  TDwaZeznania t;
  PITDPodatnika(t.podatnika);
  // The user insists that the spouse's PIT-37 is the one with the PIT/D.
  t.malzonka->PIT36PIT37_KodFormularzaDlaPITD->PIT37->Check();
  t.malzonka->PIT36PIT37_KodFormularzaDlaPITD->SetCalcLockByUser(true);
  t.zestaw.Sprawdz(false);
  TPFEnum* kod = t.malzonka->PIT36PIT37_KodFormularzaDlaPITD;
  // Beside the engine's own message on the locked value.
  EXPECT_EQ(BledyZ(kod, "W poz. " + kod->NumerPola() + " zaznaczono"),
            (TBledy{{errLow, "W poz. " + kod->NumerPola() +
                                 " zaznaczono inny kwadrat niż nr 2 a z wprowadzonych danych "
                                 "wynika, że załącznik PIT/D dołączono do zeznania PIT-36."}}));
}

TEST(PITDZestawu, TheSpouseAttachedItToAPIT37AndTheTaxpayerFilesAPIT28) {
  pit28_pitd::TestPIT28PITD modele;
  pit_skala::Zestaw zestaw(rroMalzonkowOsobno);
  auto* pit28 =
      static_cast<TPIT28ZPITD*>(zestaw->AddForm(FormularzKogoDataClass<TPIT28ZPITD>(), kdPod));
  ASSERT_NE(pit28, nullptr);
  TPITSkala* pit37 = zestaw.PIT(kdMal);
  ASSERT_NE(pit37, nullptr);
  pit37->PITSkala_CzymJestem->SetValue(0);
  pit37->UrzadSkarbowy->SetValue("Urząd Skarbowy Warszawa-Bielany");
  TPITD* pitd = PITDPodatnika(pit37);
  // The spouse gives 2 500 of the interest to the taxpayer's PIT-28 through
  // the request: PIT-28 part 2 500, nothing of it for the spouse (place 1),
  // so 2 500 − 0 = 2 500 for the taxpayer (place 2).
  pitd->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zlote(2500));
  pitd->UdzialOsoby(TPodzialPITD::OdsetkiPIT28, 1)->SetValue(0);
  PrzychodInny(pit37, Zlote(8000));
  pit28->PrzychodPoOdliczeniach->SetValue(Zlote(2000));
  zestaw.Sprawdz(false);

  EXPECT_TRUE(pit28->IloscPITD->Empty());
  EXPECT_TRUE(pit28->Dolacza->MalzonekEnumItem->Value());
  EXPECT_TRUE(pit28->Kod->PIT37EnumItem->Value());
  EXPECT_EQ(pit28->NumerIDMalzonka->Value(), kNip);
  EXPECT_EQ(pit28->ImieNazwiskoMalzonka->Value(), "Kowalski Jan");
  EXPECT_EQ(pit28->USMalzonka->Value(), pit37->UrzadSkarbowy->Value());
  EXPECT_EQ(pit28->USMalzonka->Value(), "Urząd Skarbowy Warszawa-Bielany");
  // The spouse's share 2 500 is above the revenue 2 000: cut to it.
  EXPECT_EQ(pit28->UlgaOdsetkowa->Value(), Zlote(2000));
  EXPECT_EQ(BledyZ(pit28->UlgaOdsetkowa, "Skorygowano"),
            (TBledy{{errInfo, "Skorygowano kwotę w poz. " + pit28->UlgaOdsetkowa->NumerPola() +
                                  " do wysokości kwoty z poz. " +
                                  pit28->PrzychodPoOdliczeniach->NumerPola() + "."}}));
  ASSERT_EQ(pitd->UdzialOsoby(TPodzialPITD::OdsetkiPIT28, 2)->Value(), Zlote(2500));
  // The spouse's own PIT-37 counts the annex and takes the rest of the
  // relief for a PIT-36/PIT-37: 10 000 − 2 500 = 7 500, no share requested,
  // within the income of 8 000.
  EXPECT_EQ(pit37->PIT36PIT37_IloscPITD->Value(), 1);
  EXPECT_TRUE(pit37->PIT36PIT37_ZalacznikPITDDolacza->Empty());
  EXPECT_EQ(Odsetki(pit37)->Value(), Zlote(7500));
}

TEST(PITDZestawu, NoPITDAnywhereTheSpouseIsNamedFromTheSpousesIdentification) {
  TDwaZeznania t;
  t.zestaw->SetBuforDanychIdentyfikacyjnychAktywny(true);
  auto* dane = t.malzonka->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
  dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kNip);
  dane->Nazwisko->SetAsText("Nowak");
  dane->PierwszeImie->SetAsText("Anna");
  t.podatnika->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->Check();
  t.zestaw.Licz();
  TPIT36PIT37_InforOZalacznikachDaneMalzonka* malzonek =
      t.podatnika->PIT36PIT37_InforOZalacznikachDaneMalzonka;
  EXPECT_EQ(malzonek->PIT36PIT37_NumerIDMalzonka->Value(), kNip);
  EXPECT_EQ(malzonek->PIT36PIT37_ppImieNazwiskoMalzonka->Value(), "Nowak Anna");
  EXPECT_TRUE(malzonek->PIT36PIT37_ppUSMalzonka->Empty());
}

TEST(PITDZestawu, ThePITDSaidToBeAttachedHereButMissing) {
  pit_skala::Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  pit->PITSkala_CzymJestem->SetValue(1);
  pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->Check();
  pit->PIT36PIT37_KodFormularzaDlaPITD->PIT36->Check();
  zestaw.Sprawdz(false);
  EXPECT_EQ(
      BledyZ(pit->PIT36PIT37_IloscPITD, "Jeżeli"),
      (TBledy{{errMid, "Jeżeli podatnik dołącza do swojego PIT-36 załącznik PIT/D, to w poz. " +
                           pit->PIT36PIT37_IloscPITD->NumerPola() +
                           " wpisuje \"1\" i nie zaznacza przełączników w poz. " +
                           pit->PIT36PIT37_ZalacznikPITDDolacza->NumerPola() + " i " +
                           pit->PIT36PIT37_KodFormularzaDlaPITD->NumerPola() +
                           " - załącz PIT/D i usuń zaznaczenia."}}));
}

TEST(PITDZestawu, APIT28WithItsOwnPITDTicksNoBoxOfAnotherReturn) {
  pit28_pitd::TestPIT28PITD modele;
  pit_skala::Zestaw zestaw(rroPodatnika);
  auto* pit28 =
      static_cast<TPIT28ZPITD*>(zestaw->AddForm(FormularzKogoDataClass<TPIT28ZPITD>(), kdPod));
  ASSERT_NE(pit28, nullptr);
  ASSERT_NE(pit28->VaxoD->AddPITD(), nullptr);
  pit28->Dolacza->PodatnikEnumItem->Check();
  pit28->Dolacza->SetCalcLockByUser(true);
  zestaw.Sprawdz(false);
  EXPECT_EQ(pit28->IloscPITD->Value(), 1);
  EXPECT_EQ(BledyZ(pit28->Dolacza, "Poz."),
            (TBledy{{errLow, "Poz. " + pit28->Dolacza->NumerPola() +
                                 " wypełniają podatnicy, którzy załącznik PIT/D dołączyli do "
                                 "innego niż składane zeznanie."}}));
}

}  // namespace
}  // namespace calc::test::pitd_zestawu
