// The PIT-39 return of a taxpayer who sold a flat: the income of art. 30e
// (revenue − costs + write-offs), the part of it exempt in the proportion of
// the revenue spent on own housing (art. 21 ust. 1 pkt 131), the 19 % tax on
// the base rounded to whole złoty, the tax paid abroad set off up to the
// share of the foreign income, the amount to pay, the checks, and the
// return saved and loaded with its annexes.
#include "calc/forms/pit39/pit39.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit39 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// grosze as an amount: Gr(1234) is 12,34 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// Adjacent literals join into one string, so the space that ends a piece is part of the message.
// The text is the note expected on the housing expenses once they exceed the revenue.
const std::string kWydatki =
    "Wydatki poniesione na własne cele mieszkaniowe uwzględniono do wysokości przychodu z "
    "odpłatnego zbycia nieruchomości i praw majątkowych - przy obliczaniu dochodu zwolnionego na "
    "podstawie art. 21 ust. 1 pkt 131 ustawy.";

// A flat in Kraków sold in 2018 for 300 000,00 zł, bought for
// 187 654,32 zł (the costs); 120 000,00 zł of the revenue went on a new
// flat of the taxpayer's own.
struct Sprzedaz {
  // Ends with Licz, so a test can read results straight after construction. A test that then
  // changes an input has to call Licz or Sprawdz before reading again.
  Sprzedaz() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT39*>(zestaw->AddForm("TPIT39", kdPod));
    EXPECT_NE(pit, nullptr);
    pit->PIT39_Przychod->PIT39_ppPrzychod->SetValue(Zlote(300000));
    pit->PIT39_Koszty->PIT39_ppKoszty->SetValue(Gr(18765432));
    // Wydatki() goes through pit, so this has to follow the assignment of pit above.
    Wydatki()->SetValue(Zlote(120000));
    zestaw.Licz();
  }
  // The input field itself, so tests can set it through a const method: pit is a pointer, and
  // const here does not extend to the form.
  TPIT39_ppWlasneCeleMieszkaniowe* Wydatki() const {
    return pit->PIT39_DochodZwolnionyArt21Ust1Pkt131->PIT39_ppWlasneCeleMieszkaniowe;
  }
  // A flat in Spain on a PIT/ZG: 50 000,00 zł of revenue, 40 000,00 zł of
  // costs, 2 500,00 zł of tax paid there.
  TPITZG* Hiszpania() const {
    // The new annex hangs on this return's own list, from which its amounts reach the foreign
    // positions of the return.
    auto* zg = static_cast<TPITZG*>(pit->PIT39_VaxoZG->AddPITZG());
    EXPECT_NE(zg, nullptr);
    zg->Panstwo->SetValue("Hiszpania");
    TPITZG_DochodNieruchomosci* dochod = zg->PIT39->PITZG_DochodNieruchomosci;
    dochod->PITZG_ppBPrzychNieruchomosci->SetValue(Zlote(50000));
    dochod->PITZG_ppBKosztyNieruchomosci->SetValue(Zlote(40000));
    dochod->PITZG_ppBSumaOdpisowAmort->SetValue(0);
    zg->PIT39->PITZG_PodatekNieruchomosci->SetValue(Zlote(2500));
    // Recalculates here, so the caller can read the return at once without a Licz of its own.
    zestaw.Licz();
    return zg;
  }

  Zestaw zestaw;
  TPIT39* pit = nullptr;
};

TEST(PIT39, TheHousingReliefExemptsTheIncomeInTheProportionSpent) {
  Sprzedaz t;
  TPIT39* pit = t.pit;
  // 23 = 300 000 − 187 654,32 = 112 345,68; no loss.
  EXPECT_EQ(Kwota(pit->PIT39_Dochod), Gr(11234568));
  // Empty is not the same as zero: with a positive income the loss holds no amount at all, while
  // position 33 below is a calculated 0.
  EXPECT_EQ(Kwota(pit->PIT39_Strata), kPusta);
  // 25 = 112 345,68 × 120 000 / 300 000 = 44 938,272 → 44 938,27.
  EXPECT_EQ(Kwota(pit->PIT39_DochodZwolnionyArt21Ust1Pkt131), Gr(4493827));
  // 26 = 112 345,68 − 44 938,27 = 67 407,41 → 67 407 zł.
  EXPECT_EQ(Kwota(pit->PIT39_PodstawaObliczeniaPodatku), Zlote(67407));
  // 27 = 67 407 × 19 % = 12 807,33; nothing paid abroad.
  EXPECT_EQ(Kwota(pit->PIT39_PodatekOdDochArt30e), Gr(1280733));
  // Empty because there is no PIT/ZG here. An annex with a tax but no revenue gives 0 instead, as
  // a later test shows.
  EXPECT_EQ(Kwota(pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9), kPusta);
  // 29 = 12 807 zł; 33 = 0; 34 = 12 807,00.
  EXPECT_EQ(Kwota(pit->PIT39_PodatekNalezny), Zlote(12807));
  EXPECT_EQ(Kwota(pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica), Currency{0});
  EXPECT_EQ(Kwota(pit->PIT39_KwotaDoZaplaty), Zlote(12807));
}

TEST(PIT39, ATaxPaidAbroadIsSetOffUpToTheShareOfTheForeignIncome) {
  Sprzedaz t;
  t.Hiszpania();
  TPIT39* pit = t.pit;
  // 20 = 350 000; 21 = 227 654,32; 23 = 122 345,68.
  EXPECT_EQ(Kwota(pit->PIT39_Przychod->PIT39_ppPrzychodZZagranicy), Zlote(50000));
  // Each total adds the annex to the domestic amount: 300 000 + 50 000 = 350 000 and 187 654,32 +
  // 40 000 = 227 654,32.
  EXPECT_EQ(Kwota(pit->PIT39_Przychod), Zlote(350000));
  EXPECT_EQ(Kwota(pit->PIT39_Koszty), Gr(22765432));
  EXPECT_EQ(Kwota(pit->PIT39_Dochod), Gr(12234568));
  // 25 = 122 345,68 × 120 000 / 350 000 = 41 947,0903 → 41 947,09;
  // 26 = 80 398,59 → 80 399; 27 = 80 399 × 19 % = 15 275,81.
  EXPECT_EQ(Kwota(pit->PIT39_DochodZwolnionyArt21Ust1Pkt131), Gr(4194709));
  EXPECT_EQ(Kwota(pit->PIT39_PodstawaObliczeniaPodatku), Zlote(80399));
  EXPECT_EQ(Kwota(pit->PIT39_PodatekOdDochArt30e), Gr(1527581));
  // The limit: (50 000 − 40 000) × 15 275,81 / 122 345,68 = 1 248,5778,
  // below the 2 500,00 paid: 28 = 1 248,58.
  EXPECT_EQ(
      Kwota(pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9->PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9),
      Zlote(2500));
  // The parent field holds the capped amount, its pp1 child the whole tax paid. The divisor of the
  // limit is the income of position 23 before the exemption; dividing by the 80 398,59 left after
  // it would give 1 900,01 instead.
  EXPECT_EQ(Kwota(pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9), Gr(124858));
  // 29 = 15 275,81 − 1 248,58 = 14 027,23 → 14 027 zł to pay.
  EXPECT_EQ(Kwota(pit->PIT39_PodatekNalezny), Zlote(14027));
  EXPECT_EQ(Kwota(pit->PIT39_KwotaDoZaplaty), Zlote(14027));
  EXPECT_EQ(pit->PIT39_IloscPITZG->Value(), 1);
}

TEST(PIT39, ExpensesAboveTheRevenueExemptTheWholeIncome) {
  Sprzedaz t;
  t.Wydatki()->SetValue(Zlote(400000));
  // Sprawdz serves for both the message and the amounts: the new expenses show in the results with
  // no separate Licz.
  t.zestaw.Sprawdz();
  // The 400 000 counts as 300 000, the revenue, so the proportion is 1. Without that ceiling the
  // exemption would be 112 345,68 × 4 / 3 = 149 794,24, more than the income.
  EXPECT_EQ(Kwota(t.pit->PIT39_DochodZwolnionyArt21Ust1Pkt131), Gr(11234568));
  EXPECT_TRUE(MaBlad(t.Wydatki(), errInfo, kWydatki));
  // Nothing is left to tax.
  EXPECT_EQ(Kwota(t.pit->PIT39_PodstawaObliczeniaPodatku), Currency{0});
  EXPECT_EQ(Kwota(t.pit->PIT39_PodatekNalezny), Currency{0});
}

TEST(PIT39, NoHousingExpensesExemptNothing) {
  Sprzedaz t;
  // An entered 0, not an empty field; the exemption is then a calculated 0 as well.
  t.Wydatki()->SetValue(0);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT39_DochodZwolnionyArt21Ust1Pkt131), Currency{0});
  // 26 = 112 345,68 → 112 346 zł; 27 = 21 345,74.
  EXPECT_EQ(Kwota(t.pit->PIT39_PodstawaObliczeniaPodatku), Zlote(112346));
  EXPECT_EQ(Kwota(t.pit->PIT39_PodatekOdDochArt30e), Gr(2134574));
}

// The costs exceed the revenue by 50 000, so without the write-offs this would be a loss. The 80
// 000 of write-offs turns it into an income of 30 000, and the loss has to take them into account
// too, or both positions would be filled.
TEST(PIT39, WriteOffsRaiseTheIncomeAndLowerTheLossAlike) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT39*>(zestaw->AddForm("TPIT39", kdPod));
  pit->PIT39_Przychod->PIT39_ppPrzychod->SetValue(Zlote(100000));
  pit->PIT39_Koszty->PIT39_ppKoszty->SetValue(Zlote(150000));
  pit->PIT39_SumaOdpisowAmortyzacyjnych->PIT39_ppSumaOdpisowAmortyzacyjnych->SetValue(Zlote(80000));
  zestaw.Licz();
  // 23 = 100 000 − 150 000 + 80 000 = 30 000; 24 = 150 000 − 100 000 −
  // 80 000 is below 0: no loss beside the income.
  EXPECT_EQ(Kwota(pit->PIT39_Dochod), Zlote(30000));
  EXPECT_EQ(Kwota(pit->PIT39_Strata), kPusta);
}

TEST(PIT39, ATaxPaidAbroadWithoutForeignAmountsIsNotSetOff) {
  Sprzedaz t;
  // Built by hand rather than with Hiszpania(), which would also enter revenue and costs; here the
  // annex carries just a country and a tax.
  auto* zg = static_cast<TPITZG*>(t.pit->PIT39_VaxoZG->AddPITZG());
  zg->Panstwo->SetValue("Niemcy");
  zg->PIT39->PITZG_PodatekNieruchomosci->SetValue(Zlote(300));
  t.zestaw.Sprawdz();
  TPIT39_PodatekZaplZaGranicaArt30eUst8i9* zagraniczny =
      t.pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9;
  EXPECT_EQ(Kwota(zagraniczny), Currency{0});
  // The message sits on the pp1 child, which takes the tax from the annex, not on the parent with
  // the amount set off.
  EXPECT_TRUE(MaBlad(zagraniczny->PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9, errHigh,
                     "Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo podania kwoty "
                     "podatku."));
  EXPECT_EQ(Kwota(t.pit->PIT39_PodatekNalezny), Zlote(12807));
}

// The cap works on each part separately. Taken on the sums, 20,00 against 110,99 would be set off
// whole; by parts it is min(10,50, 20,00) + min(100,49, 0) = 10,50.
TEST(PIT39, TheFlatRateTaxesAbroadAreCappedAndTheirDifferenceAdded) {
  Sprzedaz t;
  TPIT39* pit = t.pit;
  TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  TPIT39_PodatekZaplZaGranicaArt30aUst9* zaplacony = pit->PIT39_PodatekZaplZaGranicaArt30aUst9;
  // 31a = 10,50 against 32a = 20,00: 32 takes 10,50, part a = 0.
  zryczaltowany->PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(1050));
  zaplacony->PIT39_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(Zlote(20));
  // 31b = 100,49 against 32b = 0: part b = 100 zł.
  zryczaltowany->PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(10049));
  zaplacony->PIT39_pp2PodatekZaplZaGranicaArt30aUst9->SetValue(0);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(zaplacony), Gr(1050));
  // One message, on the part where the tax paid, 20,00, is above the flat-rate tax of 10,50.
  EXPECT_EQ(Bledy(zaplacony->PIT39_pp1PodatekZaplZaGranicaArt30aUst9).size(), 1u);
  EXPECT_EQ(Kwota(pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica), Zlote(100));
  // 34 = 12 807 + 100 = 12 907,00.
  EXPECT_EQ(Kwota(pit->PIT39_KwotaDoZaplaty), Zlote(12907));
  // 31a = 5,27 against nothing paid: 33 = 105,27, with the footnote.
  zaplacony->PIT39_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(0);
  zryczaltowany->PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(527));
  t.zestaw.Sprawdz();
  // Part a keeps its grosze while part b is rounded to whole złoty: 5,27 + 100 = 105,27.
  EXPECT_EQ(Kwota(pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica), Gr(10527));
  EXPECT_TRUE(MaBlad(pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica, errInfo,
                     "Kwota została obliczona z uwzględnieniem przypisu 3) - szczegóły w tekście "
                     "pomocy dołączonym do pola."));
  // Looks for a fragment of the note. No position-number hook is installed here, unlike in the
  // PIT-38 footnote tests, so the check does not depend on the position number in the text.
  EXPECT_NE(pit->PIT39_InneInformacje->Value().find("przypisu 3)"), std::string::npos);
}

TEST(PIT39, RevenueAndCostsEachWithoutTheOtherAreAskedFor) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT39*>(zestaw->AddForm("TPIT39", kdPod));
  // Write-offs alone are enough for the revenue to be asked for.
  pit->PIT39_SumaOdpisowAmortyzacyjnych->PIT39_ppSumaOdpisowAmortyzacyjnych->SetValue(Zlote(1000));
  zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(pit->PIT39_Przychod->PIT39_ppPrzychod, errLow,
                     "Podano sumę odpisów amortyzacyjnych a nie podano kwoty przychodu. Jeśli "
                     "przychodu nie było, wpisz 0,00."));
  // With the revenue entered, the costs are the missing half. An empty field counts as not given,
  // and 0,00 is the way to say there were none.
  pit->PIT39_Przychod->PIT39_ppPrzychod->SetValue(Zlote(1000));
  zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(pit->PIT39_Koszty->PIT39_ppKoszty, errLow,
                     "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli "
                     "kosztów uzyskania przychodu nie było, wpisz 0,00."));
}

TEST(PIT39, TheReturnIsLoadedBackWithItsAnnexes) {
  Sprzedaz t;
  t.Hiszpania();
  ASSERT_NE(t.pit->USPWy->AddUSPW(), nullptr);
  const std::string tekst = SaveToXmlText(*t.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  // The results are recalculated from what was loaded before they are compared, so the last two
  // amounts below show that the inputs behind them came back, those of the annex included.
  wczytany.Licz();
  TPIT39* pit = nullptr;
  // The loaded return is a new object in another set, so it has to be found by its type; t.pit
  // still points to the saved one.
  for (int i = 0; i < wczytany->Count(); ++i)
    if (auto* znaleziony = dynamic_cast<TPIT39*>(wczytany->GetItem(i))) pit = znaleziony;
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->PIT39_VaxoZG->Count(), 1);
  EXPECT_EQ(pit->USPWy->Count(), 1);
  // A typed input, so this value can come from nowhere but the loaded text.
  EXPECT_EQ(Kwota(pit->PIT39_DochodZwolnionyArt21Ust1Pkt131->PIT39_ppWlasneCeleMieszkaniowe),
            Zlote(120000));
  EXPECT_EQ(Kwota(pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9), Gr(124858));
  EXPECT_EQ(Kwota(pit->PIT39_KwotaDoZaplaty), Zlote(14027));
}

}  // namespace
}  // namespace calc::test::pit39
