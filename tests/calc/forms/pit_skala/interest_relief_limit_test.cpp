// The interest relief of the PIT/D typed on the return may not exceed the
// income left after the deductions from income of the PIT/O and, on PIT-36,
// after the qualified costs of research and development as well: up to that
// it is taken silently, above it the excess is named.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/tax_deductions.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala::odsetki {
namespace {

// A PIT/O as far as the return reads it: each person's total of the
// deductions from income.
class TPITO : public TZalacznikKogoData, public TZapytaniaPITO {
  VAXO_NODE_CLASS(TPITO, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Razem[0] = MakeNode<TKwota2Nieujemna>(this, "podatnik");
    Razem[1] = MakeNode<TKwota2Nieujemna>(this, "małżonek");
  }
  int NrZalacznikaPITO() override { return 1; }
  bool NieWypelniamDanychMalzonkaNaPITO() override { return false; }
  bool CzyWykonacObliczenia(TFormNode*) override { return true; }
  bool ZawieraDaneOsoby(TKogoDane) override { return false; }
  TPFKwotowe* RazemOdliczeniaOdDochodu(TKogoDane pKogo) override {
    return Razem[pKogo == kdMal ? 1 : 0];
  }
  TKwota2Nieujemna* Razem[2] = {nullptr, nullptr};
};

// The errors of the interest relief that name its limit.
std::vector<std::string> BledyLimitu(TFormNode* pOdsetki) {
  std::vector<std::string> bledy;
  for (const auto& [waga, tekst] : Bledy(pOdsetki))
    if (tekst.rfind("Odliczenie z poz.", 0) == 0) bledy.push_back(tekst);
  return bledy;
}

struct TPrzypadekOdsetek {
  const char* opis;
  bool pit37;
  Currency dochod, skladki, pito, kwalifikowane;
  Currency limit;  // the income left for the interest relief
};

TEST(UlgaOdsetkowaLimit, CountsTheDeductionsFromIncomeAndTheQualifiedCosts) {
  TRejestracjaRodzajuZalacznika rejestracja{TPITO::StaticClass()};
  const TPrzypadekOdsetek przypadki[] = {
      // 10 000 − 1 000 contributions − 2 000 PIT/O = 7 000
      {"PIT-37", true, Zlote(10000), Zlote(1000), Zlote(2000), 0, Zlote(7000)},
      // 10 000 − 1 000 contributions = 9 000 after deductions in part;
      // − 2 000 PIT/O − 3 000 qualified costs = 4 000
      {"PIT-36", false, Zlote(10000), Zlote(1000), Zlote(2000), Zlote(3000), Zlote(4000)},
  };
  for (const TPrzypadekOdsetek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rozliczenie r(rroPodatnika, p.pit37);
    r.PrzychodInny(1, p.dochod);
    r.Skladki(1, p.skladki);
    auto* pito = static_cast<TPITO*>(r.pit->VaxoO->AddPITO());
    ASSERT_NE(pito, nullptr);
    pito->Razem[0]->SetValue(p.pito);
    if (p.kwalifikowane != 0) {
      TPFKwotowe* koszty = r.Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
      koszty->SetValue(p.kwalifikowane);
      koszty->SetCalcLockByUser(true);
    }
    r.pit->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
    TPIT36PIT37_OdsetkiOdKredytu* odsetki = r.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu;
    odsetki->SetValue(p.limit);
    r.zestaw.Sprawdz();
    ASSERT_EQ(r.Odliczenia(1)->PIT36PIT37_OdliczeniaOdDochodu->Value(), p.pito);
    if (p.kwalifikowane != 0) {
      ASSERT_EQ(r.Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->Value(),
                p.kwalifikowane);
    }
    // Exactly the income left: taken.
    EXPECT_EQ(BledyLimitu(odsetki), std::vector<std::string>{});

    // One grosz more: 0,01 above.
    odsetki->SetValue(p.limit + Gr(1));
    r.zestaw.Sprawdz();
    const std::vector<std::string> bledy = BledyLimitu(odsetki);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find(" o 0,01 zł."), std::string::npos) << bledy[0];
  }
}

}  // namespace
}  // namespace calc::test::pit_skala::odsetki
