// The persons of a set in the 2017 build: every version of the input forms
// counts, the number of scholarship payers is taken from the PIT-8C forms,
// the 50 % cost cap reads the 2017 limit, and a person's data hold no flag
// of amounts only on the PIT-36.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

// An amount given in grosze.
constexpr Currency Grosze2017(std::int64_t pGrosze) { return pGrosze * 100; }

struct Zestaw2017 {
  Zestaw2017() : set(TZestawFormularzy::Create(rroPodatnika)) {}
  template <typename T>
  T* Dodaj() {
    auto* form = static_cast<T*>(set->AddForm(FormularzKogoDataClass<T>(), kdPod));
    EXPECT_NE(form, nullptr) << set->LastErrorMessage();
    return form;
  }
  TCalcPodatnik* Osoba() const { return set->Podatnicy->GetPodatnik(kdPod); }
  void Licz() const { set->GlobalSettings().PerformCalculations(); }
  std::vector<std::string> Informacje() const {
    std::vector<std::string> texts;
    for (int i = 0; i < set->ErrorCount(); ++i)
      if (set->Errors()->GetError(i)->Weight() == errInfo)
        texts.push_back(set->Errors()->GetError(i)->Text());
    return texts;
  }
  TOwned<TZestawFormularzy> set;
};

TEST(Person2017, EveryVersionOfAPIT8CCountsAndTheFormsGiveThePayers) {
  Zestaw2017 z;
  TCalcPodatnik* osoba = z.Osoba();
  EXPECT_EQ(osoba->DaneIdentyfikacyjne->KwotyTylkoNa36, nullptr);
  TPIT8C* pierwszy = z.Dodaj<TPIT8C>();
  pierwszy->SetVersion("7");
  pierwszy->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(3000));
  z.Licz();
  EXPECT_TRUE(osoba->PIT8CExists(nullptr, "8"));
  EXPECT_TRUE(osoba->IloscPlatnikowStypendiumArt21Ust1Pkt40b->JedenPlatnik->Value());
  EXPECT_EQ(z.Informacje(),
            std::vector<std::string>{
                "Podano dane w sekcji E tylko na jednym formularzu PIT-8C podatnika ; program "
                "przyjął do obliczeń, że stypendium o którym mowa w art. 21 ust. 1 pkt 40b ustawy "
                "otrzymano wyłącznie od jednego płatnika."});
  // 3 000 ≤ 3 800 (the yearly limit of 2017 as well)
  EXPECT_TRUE(osoba->LacznaKwWyplStypendiumArt21Ust1Pkt40b->Empty());

  TPIT8C* drugi = z.Dodaj<TPIT8C>();
  drugi->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(1500));
  z.Licz();
  EXPECT_TRUE(osoba->IloscPlatnikowStypendiumArt21Ust1Pkt40b->KilkuPlatnikow->Value());
  EXPECT_EQ(z.Informacje(),
            std::vector<std::string>{
                "Przynajmniej na dwóch formularzach PIT-8C podatnika wykazano dane w sekcji E; "
                "program przyjął do obliczeń, że stypendium o którym mowa w art. 21 ust. 1 pkt 40b "
                "ustawy otrzymano od więcej niż jednego płatnika."});
  // 3 000 + 1 500 − 3 800 = 700
  EXPECT_EQ(osoba->LacznaKwWyplStypendiumArt21Ust1Pkt40b->Value(), Zlote(700));
}

TEST(Person2017, TheCapOf50PercentCostsIsThe2017Limit) {
  Zestaw2017 z;
  TCalcPodatnik* osoba = z.Osoba();
  ASSERT_NE(z.set->AddForm("TPITSkala", kdPod), nullptr);
  TPIT11* pit11 = z.Dodaj<TPIT11>();
  pit11->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(30000));
  pit11->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(20000));
  z.Licz();
  // The 2017 limit of 50 % costs is 42 764 (art. 22 ust. 9 pkt 3):
  // 42 764 × 30 000 / 50 000 = 25 658,40; 42 764 − 25 658,40 = 17 105,60
  EXPECT_TRUE(osoba->F_A1113B92());
  EXPECT_EQ(osoba->Koszty50ProcSPKrajLimitowane->Value(), Grosze2017(2565840));
  EXPECT_EQ(osoba->Koszty50ProcPrAutorKrajLimitowane->Value(), Grosze2017(1710560));
}

}  // namespace
}  // namespace calc
