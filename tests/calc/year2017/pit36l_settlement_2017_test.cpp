// The settlement of the 2017 PIT-36L: the business advance is the sum of
// its two sub-positions, the advances due are typed month by month in one
// node without totals, and the amount to pay or the overpayment is settled
// against the one sum of the advances paid, typed by the filer or carried
// from the advances due on request. The form counts its PIT/TP annexes.
//
// The figures are worked out by hand from the act as in force for 2017:
// art. 30c ust. 1 (19 % of the income, the base in whole złoty) and
// art. 45 ust. 4 (the tax due less the advances paid).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_rozliczenie2017 {
namespace {

using pit_skala::Zestaw;

std::optional<Currency> Kwota(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// Grosze as an amount: Grosze(123450) is 1 234,50 zł.
constexpr Currency Grosze(std::int64_t pGrosze) { return pGrosze * kCurrencyUnitsPerZloty / 100; }

// A taxpayer's PIT-36L with a PIT/B: revenue 100 000 zł, costs 40 000 zł,
// so 15 = 60 000 = 31 = 41 = 42 and 43 = 60 000 × 19 % = 11 400,00; with
// nothing deducted from the tax 46 = 51 = 11 400,00 and 52 = 11 400.
struct Liniowy2017 {
  explicit Liniowy2017(Zestaw& pZestaw) {
    pit = static_cast<TPIT36L*>(pZestaw->AddForm("TPIT36L", kdPod));
    EXPECT_NE(pit, nullptr) << pZestaw->LastErrorMessage();
    if (pit == nullptr) return;
    auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(100000));
    dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(40000));
    pit->DaneIdentyfikacyjne->Nazwisko->SetValue("Łęcka-Żebrowska");
    pit->DaneIdentyfikacyjne->PierwszeImie->SetValue("Jadwiga");
  }
  TPIT36L* pit = nullptr;
};

TEST(PIT36L2017Rozliczenie, TheOlderFormHasItsOwnAdvancePositions) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw(rroPodatnika);
  Liniowy2017 t(zestaw);
  ASSERT_NE(t.pit, nullptr);
  TPIT36L* pit = t.pit;
  EXPECT_EQ(pit->Version(), "14");
  // No monthly tables, no art. 30g tax and no payments made month by month.
  EXPECT_EQ(pit->PIT36L_NaleznZalArt44Ust1Pkt1Razem, nullptr);
  EXPECT_EQ(pit->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem, nullptr);
  EXPECT_EQ(pit->PIT36L_SumaWplatDokonPrzezPodatn, nullptr);
  EXPECT_EQ(pit->PIT36L_RoznicaNalPodArt30gAPodatNalezn, nullptr);
  ASSERT_NE(pit->PIT36L_ZalArt44Ust1Pkt1, nullptr);
  ASSERT_NE(pit->PIT36L_SumaZaliczekWplaconych, nullptr);
  ASSERT_NE(pit->PIT36L_IloscPITTP, nullptr);
  ASSERT_NE(pit->PIT36L_ZaliczkaDG->PIT36L_pp1ZaliczkaDG, nullptr);
  EXPECT_EQ(pit->PIT36L_ZalArt44Ust1Pkt1->Caption(),
            "Należne zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy");
  EXPECT_EQ(pit->PIT36L_ZalArt44Ust1Pkt1->Miesiace[0]->Caption(),
            "Należne zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy - Należna zaliczka I");
  EXPECT_EQ(pit->PIT36L_ZalArt44Ust1Pkt1->Miesiace[11]->Caption(),
            "Należne zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy - Należna zaliczka "
            "XII");
  EXPECT_EQ(pit->PIT36L_IloscPITTP->Caption(), "PIT/TP\r\n... należy podać liczbę załączników");
  EXPECT_EQ(pit->PIT36L_SumaZaliczekWplaconych->Caption(),
            "Suma zaliczek wpłaconych przez podatnika");
}

struct Przypadek {
  const char* opis;
  std::optional<std::int64_t> p17a;  // zł
  std::optional<std::int64_t> p17b;  // zł
  bool przenies;                     // 51a "Tak"
  std::optional<Currency> wplacone;  // typed advances paid
  std::optional<Currency> p17;
  std::optional<Currency> p53;
  std::optional<Currency> p51;  // the advances paid after the calculation
  Currency p114;
  Currency p115;
};

const Przypadek kPrzypadki[] = {
    // 17 = 9 000 + 1 000 = 10 000 = 53; paid typed 9 500,50:
    // 114 = 11 400 − 9 500,50 = 1 899,50.
    {"paid typed below the tax", 9000, 1000, false, Grosze(950050), Zlote(10000), Zlote(10000),
     Grosze(950050), Grosze(189950), Zlote(0)},
    // 53 = 10 000 carried into the paid sum: 114 = 11 400 − 10 000 = 1 400.
    {"paid carried from 53", 9000, 1000, true, std::nullopt, Zlote(10000), Zlote(10000),
     Zlote(10000), Zlote(1400), Zlote(0)},
    // Only 17b = 12 000: 17 = 53 = 12 000; carried: 115 = 12 000 − 11 400 =
    // 600, 114 = 0.
    {"overpayment of the simplified method", std::nullopt, 12000, true, std::nullopt, Zlote(12000),
     Zlote(12000), Zlote(12000), Zlote(0), Zlote(600)},
    // A typed 13 000,00 wins over 53 while the question is not "Tak":
    // 115 = 13 000 − 11 400 = 1 600.
    {"paid typed above the tax", 9000, std::nullopt, false, Zlote(13000), Zlote(9000), Zlote(9000),
     Zlote(13000), Zlote(0), Zlote(1600)},
    // No advance at all: 17 and 53 empty; nothing paid: 114 = 11 400.
    {"no advances", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, std::nullopt,
     std::nullopt, Zlote(11400), Zlote(0)},
};

TEST(PIT36L2017Rozliczenie, TheAmountToPayIsTheTaxLessTheOneSumOfAdvancesPaid) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  for (const Przypadek& p : kPrzypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw zestaw(rroPodatnika);
    Liniowy2017 t(zestaw);
    ASSERT_NE(t.pit, nullptr);
    TPIT36L* pit = t.pit;
    TPIT36L_ZaliczkaDG* p17 = pit->PIT36L_ZaliczkaDG;
    if (p.p17a) p17->PIT36L_pp1ZaliczkaDG->SetValue(Zlote(*p.p17a));
    if (p.p17b) p17->PIT36L_pp2ZaliczkaDG->SetValue(Zlote(*p.p17b));
    TPIT36L_SumaZaliczekWplaconych* p51 = pit->PIT36L_SumaZaliczekWplaconych;
    if (p.wplacone) p51->SetValue(*p.wplacone);
    TPIT36L_SumaZaliczekWplaconych_DodatkDzialan* wybor =
        p51->PIT36L_SumaZaliczekWplaconych_DodatkDzialan;
    if (p.przenies)
      wybor->Tak->SetValue(true);
    else
      wybor->Nie->SetValue(true);
    zestaw.Sprawdz();
    EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), Zlote(60000));
    EXPECT_EQ(Kwota(pit->PIT36L_ObliczonyPodatek), Zlote(11400));
    EXPECT_EQ(Kwota(pit->PIT36L_PodatekNalezny), Zlote(11400));
    EXPECT_EQ(Kwota(p17), p.p17);
    EXPECT_EQ(Kwota(pit->PIT36L_SumaNaleznychZaliczekZaRok), p.p53);
    EXPECT_EQ(Kwota(p51), p.p51);
    EXPECT_EQ(Kwota(pit->PIT36L_KwotaDoZaplaty), p.p114);
    EXPECT_EQ(Kwota(pit->PIT36L_Nadplata), p.p115);
  }
}

TEST(PIT36L2017Rozliczenie, ACarriedSumFollowsTheAdvancesAndGoesWhenTheAnswerTurns) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw(rroPodatnika);
  Liniowy2017 t(zestaw);
  ASSERT_NE(t.pit, nullptr);
  TPIT36L* pit = t.pit;
  TPIT36L_SumaZaliczekWplaconych* p51 = pit->PIT36L_SumaZaliczekWplaconych;
  pit->PIT36L_ZaliczkaDG->PIT36L_pp1ZaliczkaDG->SetValue(Zlote(8000));
  p51->PIT36L_SumaZaliczekWplaconych_DodatkDzialan->Tak->SetValue(true);
  zestaw.Sprawdz();
  EXPECT_EQ(Kwota(p51), Zlote(8000));
  EXPECT_TRUE(p51->IsResultField());
  // 17a raised to 8 500: 53 = 51 = 8 500; 114 = 11 400 − 8 500 = 2 900.
  pit->PIT36L_ZaliczkaDG->PIT36L_pp1ZaliczkaDG->SetValue(Zlote(8500));
  zestaw.Sprawdz();
  EXPECT_EQ(Kwota(p51), Zlote(8500));
  EXPECT_EQ(Kwota(pit->PIT36L_KwotaDoZaplaty), Zlote(2900));
  // "Nie": the carried amount goes, the filer is to type it; 114 = 11 400.
  p51->PIT36L_SumaZaliczekWplaconych_DodatkDzialan->Nie->SetValue(true);
  zestaw.Sprawdz();
  EXPECT_EQ(Kwota(p51), std::nullopt);
  EXPECT_FALSE(p51->IsResultField());
  EXPECT_EQ(Kwota(pit->PIT36L_KwotaDoZaplaty), Zlote(11400));
}

TEST(PIT36L2017Rozliczenie, TheMonthlyAdvancesAndTheCountsAreSavedAndLoaded) {
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  std::string xml;
  {
    Zestaw zestaw(rroPodatnika);
    Liniowy2017 t(zestaw);
    ASSERT_NE(t.pit, nullptr);
    for (std::size_t m = 0; m < 12; ++m)
      t.pit->PIT36L_ZalArt44Ust1Pkt1->Miesiace[m]->SetValue(
          Zlote(static_cast<std::int64_t>(700 + m)));
    t.pit->PIT36L_ZaliczkaDG->PIT36L_pp2ZaliczkaDG->SetValue(Zlote(1234));
    t.pit->PIT36L_SumaZaliczekWplaconych->SetValue(Grosze(123456));
    t.pit->PIT36L_IloscPITTP->SetValue(1);
    zestaw.Licz();
    xml = SaveToXmlText(*zestaw.set);
  }
  Zestaw zestaw(rroUndefined);
  LoadFromXmlText(*zestaw.set, xml);
  EXPECT_TRUE(zestaw->PominieteFormularze().empty());
  zestaw.Sprawdz();
  auto* pit = static_cast<TPIT36L*>(zestaw->GetForm(TPIT36L::StaticClass(), kdPod));
  ASSERT_NE(pit, nullptr);
  for (std::size_t m = 0; m < 12; ++m)
    EXPECT_EQ(Kwota(pit->PIT36L_ZalArt44Ust1Pkt1->Miesiace[m]),
              Zlote(static_cast<std::int64_t>(700 + m)));
  EXPECT_EQ(Kwota(pit->PIT36L_ZaliczkaDG), Zlote(1234));
  EXPECT_EQ(Kwota(pit->PIT36L_SumaZaliczekWplaconych), Grosze(123456));
  EXPECT_EQ(pit->PIT36L_IloscPITTP->Value(), 1);
}

}  // namespace
}  // namespace calc::test::pit36l_rozliczenie2017
