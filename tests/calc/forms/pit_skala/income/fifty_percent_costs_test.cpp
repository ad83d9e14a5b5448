// Where the revenue of authors' rights with 50 % costs and its costs reach
// the PIT-36/PIT-37 from the person's PIT-11 forms: the 50 % positions when
// every row with such data asks for the 50 % costs (capped together at the
// yearly limit of 85 528 zł) or for actual costs shown below, the general
// positions for actual costs shown above, nowhere when the rows disagree.
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

std::optional<Currency> Kwota50(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

struct Autorskie {
  Autorskie() { z.pit->PITSkala_CzymJestem->SetValue(0); }
  TPIT11* PIT11() const { return static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod)); }
  // A rights row with the 50 % costs.
  TPIT11* Prawa50(Currency pPrzychod, Currency pKoszty) const {
    TPIT11* form = PIT11();
    form->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(pPrzychod);
    form->PrAutor->Koszty50ProcPrAutorKraj->SetValue(pKoszty);
    form->PrAutor->RodzajStosKosztPrAutor->Procentowe->Check();
    return form;
  }
  // A rights row with actual costs; pDolne: shown in the lower positions,
  // nullopt: not said.
  TPIT11* PrawaFaktyczne(Currency pPrzychod, Currency pKoszty, std::optional<bool> pDolne) const {
    TPIT11* form = PIT11();
    form->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(pPrzychod);
    form->PrAutor->KosztyFaktPrAutorKraj->SetValue(pKoszty);
    form->PrAutor->RodzajStosKosztPrAutor->Faktyczne->Check();
    if (pDolne) {
      if (*pDolne)
        form->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->DolnePoz->Check();
      else
        form->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->Check();
    }
    return form;
  }
  void Licz() const { z.zestaw.Licz(); }

  TDochodyStosunekPracy* Praca() const { return z.pit->DochodyStosunekPracy->GetDochody(1); }
  TPIT36PIT37_Prawa* Prawa() const { return z.pit->DochodyPrawa->GetDochody(1); }
  TPFKwotowe* Przychod50Prawa() const {
    return Prawa()->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;
  }
  TPFKwotowe* Koszty50Prawa() const {
    return Prawa()->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc;
  }
  TPFKwotowe* PrzychodPrawa() const {
    return Prawa()->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa;
  }
  TPFKwotowe* KosztyPrawa() const {
    return Prawa()->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa;
  }
  TPFKwotowe* Koszty50SP() const {
    return Praca()->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj;
  }

  Zeznanie z;
};

TEST(Koszty50Proc, TwoLumpSumRowsBelowTheCapAreSummed) {
  Autorskie r;
  r.Prawa50(Zlote(60000), Zlote(30000));
  // A PIT-11 of the foreign scope takes part as well.
  r.Prawa50(Zlote(40000), Zlote(20000))->Zakres->Rozszerzony->Check();
  r.Licz();
  // 30 000,00 + 20 000,00 = 50 000,00 ≤ 85 528,00
  EXPECT_EQ(Kwota50(r.Koszty50Prawa()), Zlote(50000));
  // 60 000,00 + 40 000,00
  EXPECT_EQ(Kwota50(r.Przychod50Prawa()), Zlote(100000));
  EXPECT_EQ(r.Koszty50Prawa()->Sumator()->GetItem(0)->Description(), "Dane z PIT-11");
  EXPECT_EQ(Kwota50(r.PrzychodPrawa()), std::nullopt);
  EXPECT_EQ(Kwota50(r.KosztyPrawa()), std::nullopt);
}

TEST(Koszty50Proc, AboveTheCapEachSourceTakesItsShare) {
  Autorskie r;
  TPIT11* form = r.PIT11();
  form->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zlote(120000));
  form->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(60000));
  form->SP->RodzajStosKosztSP->Procentowe->Check();
  r.Prawa50(Zlote(80000), Zlote(40000));
  r.Licz();
  // 60 000 + 40 000 = 100 000 > 85 528:
  // employment 85 528 × 60 000 / 100 000 = 51 316,80
  EXPECT_EQ(Kwota50(r.Koszty50SP()), Zlote(51316) + Zlote(8) / 10);
  // rights 85 528 − 51 316,80 = 34 211,20
  EXPECT_EQ(Kwota50(r.Koszty50Prawa()), Zlote(34211) + Zlote(2) / 10);
}

TEST(Koszty50Proc, RowsThatDisagreeOnTheMethodGoNowhere) {
  Autorskie r;
  // The program keeps one method for all the person's rows while the
  // synchronisation runs; a saved return or a switched-off synchronisation
  // can still hold two.
  r.z.zestaw->SetSynchronizationEnabled(false);
  r.Prawa50(Zlote(10000), Zlote(5000));
  r.PrawaFaktyczne(Zlote(8000), Zlote(1000), true);
  r.Licz();
  EXPECT_EQ(Kwota50(r.Przychod50Prawa()), std::nullopt);
  EXPECT_EQ(Kwota50(r.Koszty50Prawa()), std::nullopt);
  EXPECT_EQ(Kwota50(r.PrzychodPrawa()), std::nullopt);
  EXPECT_EQ(Kwota50(r.KosztyPrawa()), std::nullopt);
}

struct WierszFaktycznych {
  std::optional<bool> dolne;
  bool do_50;        // the 50 % positions take the amounts
  bool do_ogolnych;  // the general positions take them
};

class KosztyFaktyczneTest : public testing::TestWithParam<WierszFaktycznych> {};

TEST_P(KosztyFaktyczneTest, ActualCostsGoWhereTheRowShowsThem) {
  const WierszFaktycznych& w = GetParam();
  Autorskie r;
  r.PrawaFaktyczne(Zlote(9000), Zlote(2500), w.dolne);
  r.Licz();
  const auto jesli = [](bool pTak, Currency pKwota) {
    return pTak ? std::optional(pKwota) : std::nullopt;
  };
  EXPECT_EQ(Kwota50(r.Przychod50Prawa()), jesli(w.do_50, Zlote(9000)));
  EXPECT_EQ(Kwota50(r.Koszty50Prawa()), jesli(w.do_50, Zlote(2500)));
  EXPECT_EQ(Kwota50(r.PrzychodPrawa()), jesli(w.do_ogolnych, Zlote(9000)));
  EXPECT_EQ(Kwota50(r.KosztyPrawa()), jesli(w.do_ogolnych, Zlote(2500)));
}

INSTANTIATE_TEST_SUITE_P(Wiersze, KosztyFaktyczneTest,
                         testing::Values(WierszFaktycznych{true, true, false},
                                         WierszFaktycznych{false, false, true},
                                         // Unsaid, the PIT-11 proposes the upper positions.
                                         WierszFaktycznych{std::nullopt, false, true}));

TEST(Koszty50Proc, UpperRowsAddASecondItemToTheGeneralRevenue) {
  Autorskie r;
  TPIT11* form = r.PrawaFaktyczne(Zlote(9000), Zlote(2500), false);
  form->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(1000));
  r.Licz();
  ASSERT_EQ(r.PrzychodPrawa()->Sumator()->Count(), 2);
  // 1 000,00 of the rights row, then the 9 000,00 shown above; 10 000,00
  EXPECT_EQ(r.PrzychodPrawa()->Value(), Zlote(10000));
}

}  // namespace
}  // namespace calc::test::pit_skala
