// The revenue of a person keeping books for agricultural production
// branches, taken from the first of his PIT/DS annexes.
#include "calc/forms/pit_skala/income/pitds_revenue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace przychod_ds {
namespace {

// Fills a return with PIT/DS annexes and reads the revenue position they feed. The annex class
// defined here carries a single amount, the revenue, and the fixture registers it so that the
// return can create it. Tests add annexes through Dodaj(), recalculate, and then look at the
// position's value or its messages.
VAXO_POZYCJA(TPITDS_LacznyPrzych, TKwota2Nieujemna)

class TPITDS : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITDS, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Przychody is null until this has run; the base class sets up its own children first.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Przychody = MakeNode<TPITDS_LacznyPrzych>(this, "Przychody");
  }
  TKwota2Nieujemna* Przychody = nullptr;
};

struct PrzychodDS : pit_skala::Rozliczenie {
  PrzychodDS() : Rozliczenie(rroPodatnika, false) {}
  TPITDS* Dodaj() const {
    // The cast relies on TPITDS being the annex class registered by the pitds member.
    auto* ds = static_cast<TPITDS*>(pit->VaxoDS->GetVaxoDS(1)->AddPITDS());
    EXPECT_NE(ds, nullptr);
    return ds;
  }
  TPIT36_pp3PrzychDSPR* Przychod() const {
    return pit->DochodyDSPR->GetDochody(1)->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR;
  }
  pit_skala::TestZalaczniki zalaczniki;
  // Being members, the registrations are made after the base has built the return and are undone
  // before it is destroyed.
  TRejestracjaRodzajuZalacznika pitds{TPITDS::StaticClass()};
};

TEST(PrzychodZPITDS, OnlyTheFirstAnnexsRevenueIsTaken) {
  PrzychodDS p;
  p.Licz();
  EXPECT_TRUE(p.Przychod()->Empty());
  p.Dodaj()->Przychody->SetValue(Zlote(12000));
  p.Dodaj()->Przychody->SetValue(Zlote(5000));
  p.Licz();
  // The second annex is ignored, not added: 12 000, not 12 000 + 5 000 = 17 000.
  EXPECT_EQ(p.Przychod()->Value(), Zlote(12000));
}

TEST(PrzychodZPITDS, ATypedRevenueWithoutAPITDSIsPointedToTheAnnex) {
  PrzychodDS p;
  TPIT36_pp3PrzychDSPR* przychod = p.Przychod();
  przychod->SetValue(Zlote(1000));
  // The lock marks the amount as the user's own, which gives the check a typed revenue with no
  // annex behind it.
  przychod->SetCalcLockByUser(true);
  p.Licz();
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errHigh, "Nie załączono załącznika(-ów) PIT/DS podatnika. Do poz. " +
                                  przychod->NumerPola() +
                                  " zostanie przeniesiona kwota z załącznika PIT/DS podatnika - "
                                  "proszę załączyć PIT/DS podatnika i wypełnić na nim "
                                  "odpowiednie pozycje."}}));
}

}  // namespace
}  // namespace przychod_ds
}  // namespace calc::test::rozliczenie
