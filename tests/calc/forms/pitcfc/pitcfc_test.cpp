// The PIT/CFC return on a controlled foreign company (art. 30f of the act,
// 2018): the share of the company's passive revenue, the income falling to
// the taxpayer by the share after reduction, the deductions, the 19 % tax
// on the base in whole złoty, the company's tax set off in the proportion of
// its income and at most that tax, the checks, and the return saved and
// loaded.
#include "calc/forms/pitcfc/pitcfc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pitcfc {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::Kwota;
using wartosci::MaBlad;

// A Cypriot holding of which the taxpayer holds 40 %, 25 % after the
// reduction of art. 30f ust. 12: revenue 1 000 000,00 zł, 400 000,00 zł of
// it passive; income 200 000,00 zł; dividends of 10 000,00 zł received from
// it; the company paid 12 500,00 zł of tax on an income (art. 30f ust. 5)
// of 50 000,00 zł.
struct Spolka {
  Spolka() : zestaw(rroPodatnika) {
    pit = static_cast<TPITCFC*>(zestaw->AddForm("TPITCFC", kdPod));
    EXPECT_NE(pit, nullptr);
    TPITCFC_ZagrSpolkaKontrolowana* s = pit->PITCFC_ZagrSpolkaKontrolowana;
    s->PITCFC_NazwaZagrSpKontrolow->SetValue("Żuraw Holding Ltd");
    s->Kraj->SetValue("Cypr");
    s->Miejscowosc->SetValue("Limassol");
    s->PITCFC_UdzialPodatnikWZagrSpKontrolow->SetValue(40);
    s->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow->SetValue(25);
    pit->PITCFC_LacznePrzychZagrSpKontrolow->SetValue(Zlote(1000000));
    pit->PITCFC_PrzychZagrSpKontrolowArt30fUst3Pkt3Litb->SetValue(Zlote(400000));
    pit->PITCFC_DochodZagrSpKontrolowArt30fUst7->SetValue(Zlote(200000));
    pit->PITCFC_DywidOtrzymOdZagrSpKontrolow->SetValue(Zlote(10000));
    Odliczenie()->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow->SetValue(Zlote(12500));
    Odliczenie()->PITCFC_ppDochodUstalonyZgodnieZArt30fUst5Ustawy->SetValue(Zlote(50000));
    zestaw.Licz();
  }
  TPITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow* Odliczenie() const {
    return pit->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolow;
  }
  Zestaw zestaw;
  TPITCFC* pit = nullptr;
};

TEST(PITCFC, TheTaxOfTheTaxpayersShareLessTheCompanysTax) {
  Spolka t;
  TPITCFC* pit = t.pit;
  // 34 = 400 000 / 1 000 000 × 100 = 40 %.
  EXPECT_EQ(pit->PITCFC_UdzialPrzychWLacznePrzychZagrSpKontrolow->Value(), 40.0L);
  // 36 = 25 % × 200 000 = 50 000,00; 40 = 10 000,00; 41 = 40 000.
  EXPECT_EQ(Kwota(pit->PITCFC_DochodPrzypadajNaPodatnika), Zlote(50000));
  EXPECT_EQ(Kwota(pit->PITCFC_RazemOdliczenia), Zlote(10000));
  EXPECT_EQ(Kwota(pit->PITCFC_PodstawaOpodatkowania), Zlote(40000));
  // 42 = 40 000 × 19 % = 7 600,00.
  EXPECT_EQ(Kwota(pit->PITCFC_ObliczonyPodatekArt30fUst1St19Proc), Zlote(7600));
  // 43 = 50 000 / 200 000 × 12 500 = 3 125,00, below 7 600,00.
  EXPECT_EQ(Kwota(t.Odliczenie()->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit),
            Zlote(3125));
  EXPECT_EQ(Kwota(t.Odliczenie()), Zlote(3125));
  // 44 = 7 600 − 3 125 = 4 475.
  EXPECT_EQ(Kwota(pit->PITCFC_PodatekNaleznyPoOdliczZaRokPodatk), Zlote(4475));
}

TEST(PITCFC, TheCompanysTaxIsSetOffAtMostUpToTheTax) {
  Spolka t;
  // 50 000 / 200 000 × 40 000 = 10 000,00 > 7 600,00.
  t.Odliczenie()->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow->SetValue(Zlote(40000));
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(t.Odliczenie()->PITCFC_OdliczPodatkuZaplacPrzezZagrSpKontrolowPrzedPrzycDoLimit),
            Zlote(10000));
  EXPECT_EQ(Kwota(t.Odliczenie()), Zlote(7600));
  EXPECT_EQ(Kwota(t.pit->PITCFC_PodatekNaleznyPoOdliczZaRokPodatk), Currency{0});
  const std::string tekst = "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.";
  std::string oczekiwany = pit_skala::Z(tekst, t.Odliczenie()->NumerPola());
  oczekiwany =
      pit_skala::Z(oczekiwany, t.pit->PITCFC_ObliczonyPodatekArt30fUst1St19Proc->NumerPola());
  EXPECT_TRUE(MaBlad(t.Odliczenie()->PITCFC_ppCalkowPodatekZaplacPrzezZagrSpKontrolow, errInfo,
                     oczekiwany));
}

TEST(PITCFC, AnExactShareIsKeptAndTheTwoDecimalsOfEFilingAreSaid) {
  Spolka t;
  TPITCFC_ZagrSpolkaKontrolowana* s = t.pit->PITCFC_ZagrSpolkaKontrolowana;
  // 12,5 % of 10 000,00 = 1 250,00; no deductions: 41 = 1 250.
  s->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow->SetValue(12.5L);
  t.pit->PITCFC_DochodZagrSpKontrolowArt30fUst7->SetValue(Zlote(10000));
  t.pit->PITCFC_DywidOtrzymOdZagrSpKontrolow->SetEmpty(true);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PITCFC_DochodPrzypadajNaPodatnika), Zlote(1250));
  EXPECT_EQ(Kwota(t.pit->PITCFC_RazemOdliczenia), std::nullopt);
  EXPECT_EQ(Kwota(t.pit->PITCFC_PodstawaOpodatkowania), Zlote(1250));
  // A third of the shares: 33,333333333 % is taken as typed.
  s->PITCFC_UdzialPodatnikWZagrSpKontrolow->SetValue(33.333333333L);
  t.zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(s->PITCFC_UdzialPodatnikWZagrSpKontrolow, errInfo,
                     pit_skala::Z("W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną "
                                  "ilością miejsc po przecinku (w celu wykonania dokładnych "
                                  "obliczeń), a wysyłka do systemu e-Deklaracje zaokrągla tę "
                                  "wartość do dwóch miejsc po przecinku.",
                                  s->PITCFC_UdzialPodatnikWZagrSpKontrolow->NumerPola())));
  // The share after reduction may not exceed the share.
  s->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow->SetValue(40);
  t.zestaw.Sprawdz();
  std::string wiekszy =
      pit_skala::Z("Udział podatnika w poz. %s nie może być większy od udziału z poz. %s.",
                   s->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow->NumerPola());
  wiekszy = pit_skala::Z(wiekszy, s->PITCFC_UdzialPodatnikWZagrSpKontrolow->NumerPola());
  EXPECT_TRUE(MaBlad(s->PITCFC_UdzialPodatnikPoPomniejszWZagrSpKontrolow, errMid, wiekszy));
}

TEST(PITCFC, TheCompanyAndThePeriodAreChecked) {
  Spolka t;
  TPITCFC_ZagrSpolkaKontrolowana* s = t.pit->PITCFC_ZagrSpolkaKontrolowana;
  t.pit->PITCFC_DataOd->SetValue(EncodeDate(2018, 7, 1));
  t.pit->PITCFC_DataDo->SetValue(EncodeDate(2018, 6, 30));
  s->KodPocztowy->SetValue("3036");
  t.zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(t.pit->PITCFC_DataDo, errMid,
                     "Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane."));
  EXPECT_TRUE(
      MaBlad(s->PITCFC_NrIdentZagrSpKontrolow, errLow, "Nie podano numeru identyfikacyjnego."));
  EXPECT_TRUE(MaBlad(s->NrDomu, errLow, "Nie podano numeru domu."));
  // A Cypriot postcode is not checked as Polish; in Poland it is.
  EXPECT_EQ(Bledy(s->KodPocztowy), TBledy{});
  s->Kraj->SetValue("POLSKA");
  t.zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(s->KodPocztowy, errMid, "Wpisano niepoprawny kod pocztowy."));
}

TEST(PITCFC, APersonMayFileOneForEachCompanyAndEachIsLoadedBack) {
  Spolka t;
  auto* druga = static_cast<TPITCFC*>(t.zestaw->AddForm("TPITCFC", kdPod));
  ASSERT_NE(druga, nullptr);
  druga->PITCFC_ZagrSpolkaKontrolowana->PITCFC_NazwaZagrSpKontrolow->SetValue("Łódź Trust AG");
  ASSERT_NE(t.pit->USPWy->AddUSPW(), nullptr);
  t.zestaw.Licz();
  const std::string tekst = SaveToXmlText(*t.zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  ASSERT_EQ(wczytany->Count(), 2);
  auto* pierwsza = dynamic_cast<TPITCFC*>(wczytany->GetItem(0));
  auto* kolejna = dynamic_cast<TPITCFC*>(wczytany->GetItem(1));
  ASSERT_NE(pierwsza, nullptr);
  ASSERT_NE(kolejna, nullptr);
  EXPECT_EQ(pierwsza->USPWy->Count(), 1);
  EXPECT_EQ(Kwota(pierwsza->PITCFC_PodatekNaleznyPoOdliczZaRokPodatk), Zlote(4475));
  EXPECT_EQ(kolejna->PITCFC_ZagrSpolkaKontrolowana->PITCFC_NazwaZagrSpKontrolow->Value(),
            "Łódź Trust AG");
  // The company's address is its own, not the taxpayer's.
  EXPECT_EQ(pierwsza->PITCFC_ZagrSpolkaKontrolowana->Miejscowosc->Value(), "Limassol");
}

}  // namespace
}  // namespace calc::test::pitcfc
