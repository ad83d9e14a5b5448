// Whole returns from the income to the amount to pay or the overpayment.
// The payer's figures of 2018: the employee's social contributions 13,71 %
// of the revenue, the health contribution deductible from the tax 7,75 % of
// the revenue less those contributions, the costs of one employment without
// commuting 1 335 zł. The scale: 18 % of the base in whole złoty less the
// tax-reducing amount (1 440 zł up to 8 000 zł, falling by 883,98 zł ×
// (base − 8 000) / 5 000 to 556,02 zł at 13 000 zł).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

// One person's employment figures, typed rather than derived: spoleczne and zdrowotna are worked
// out by hand from przychod, so changing the revenue of a row means changing them and every
// expected amount with it. The same struct serves the taxpayer in column 1 and the spouse in
// column 2.
struct TZatrudnienie {
  Currency przychod;
  Currency koszty;
  Currency spoleczne;
  Currency zdrowotna;
  Currency zaliczka;
};

// One return: the typed figures first, the expected results after them. In zdrowotna1 and
// zdrowotna2 the value kPusta stands for a position left empty, while 0 in doZaplaty, nadplata or
// jedenProcent is a filled zero.
struct TZwrotWiersz {
  const char* opis;
  TEnumRodzajRozliczenia rodzaj;
  TZatrudnienie podatnik;
  TZatrudnienie malzonek;  // przychod 0: none
  Currency obliczony;
  Currency zdrowotna1;
  Currency zdrowotna2;
  Currency nalezny;
  Currency doZaplaty;
  Currency nadplata;
  Currency jedenProcent;  // for a public-benefit organisation
};

// 60 000 revenue: contributions 8 226,00; health 7,75 % × 51 774 = 4 012,49
constexpr TZatrudnienie kPensja60 = {Zlote(60000), Zlote(1335), Zlote(8226), Gr(401249),
                                     Zlote(4300)};

// The rows are initialised by position, so they must follow the member order of TZwrotWiersz; two
// swapped amounts would still compile. A malzonek written as {} is value-initialised, which gives
// przychod 0 and so no spouse.
const TZwrotWiersz kZwroty[] = {
    // base 60 000 − 1 335 − 8 226 = 50 439: 9 079,02 − 556,02 = 8 523,00;
    // 8 523,00 − 4 012,49 = 4 510,51 → 4 511 due; 4 511 − 4 300 = 211 to pay;
    // 1 % of 4 511 = 45,11 → 45,10
    {"one employer, tax above the advance",
     rroPodatnika,
     kPensja60,
     {},
     Zlote(8523),
     Gr(401249),
     kPusta,
     Zlote(4511),
     Zlote(211),
     0,
     Gr(4510)},
    // the same with 5 000 of advances: 5 000 − 4 511 = 489 overpaid
    {"advances above the tax",
     rroPodatnika,
     {Zlote(60000), Zlote(1335), Zlote(8226), Gr(401249), Zlote(5000)},
     {},
     Zlote(8523),
     Gr(401249),
     kPusta,
     Zlote(4511),
     0,
     Zlote(489),
     Gr(4510)},
    // 12 000 revenue: contributions 1 645,20, health 7,75 % × 10 354,80 =
    // 802,50; base 12 000 − 1 335 − 1 645,20 = 9 019,80 → 9 020;
    // r = 1 440 − 883,98 × 1 020 / 5 000 (180,33) = 1 259,67;
    // 1 623,60 − 1 259,67 = 363,93; the contribution is cut to it; the
    // advance of 60 comes back
    {"health contribution above the tax",
     rroPodatnika,
     {Zlote(12000), Zlote(1335), Gr(164520), Gr(80250), Zlote(60)},
     {},
     Gr(36393),
     Gr(36393),
     kPusta,
     0,
     0,
     Zlote(60),
     0},
    // the spouse: 30 000 revenue, contributions 4 113,00, health 7,75 % ×
    // 25 887 = 2 006,24; (58 665 + 28 665 − 8 226 − 4 113) / 2 = 37 495,50
    // → 37 496: (6 749,28 − 556,02) × 2 = 12 386,52; 12 386,52 − 4 012,49 −
    // 2 006,24 = 6 367,79 → 6 368; 6 368 − (4 300 + 1 800) = 268; 1 % of
    // 6 368 = 63,68 → 63,60
    {"spouses jointly", rroMalzonkowRazem, kPensja60,
     TZatrudnienie{Zlote(30000), Zlote(1335), Zlote(4113), Gr(200624), Zlote(1800)}, Gr(1238652),
     Gr(401249), Gr(200624), Zlote(6368), Zlote(268), 0, Gr(6360)},
};

// The fixture holds no state: every row builds its own Zwrot in the test body, so nothing typed
// for one row reaches the next.
class ZwrotPIT37 : public ::testing::TestWithParam<TZwrotWiersz> {};

TEST_P(ZwrotPIT37, FromTheIncomeToTheAmountToPayOrTheOverpayment) {
  const TZwrotWiersz& w = GetParam();
  Zwrot r(w.rodzaj, true);
  // Types one person's figures into a column of the shared return r, captured by reference. The
  // column number picks the person for all three calls, so they have to agree on it.
  auto wpisz = [&](int pKolumna, const TZatrudnienie& z) {
    r.Zatrudnienie(pKolumna, z.przychod, z.koszty, z.zaliczka);
    r.Skladki(pKolumna, z.spoleczne);
    // The contribution is typed at its full 7,75 % and the form limits it to the tax: the third
    // row types 802,50 and expects 363,93 back.
    r.ZdrowotnaWpisana(pKolumna, z.zdrowotna);
  };
  wpisz(1, w.podatnik);
  // For a single payer column 2 must stay untouched, because the expected kPusta of zdrowotna2
  // means an empty position and not a zero.
  if (w.malzonek.przychod != 0) wpisz(2, w.malzonek);
  // Sprawdz calculates as well as checks, so the results are read right after it without a call of
  // Licz.
  r.Sprawdz();

  // The tax after the tax-reducing amount but before the health contribution, still in grosze. For
  // spouses it is twice the tax on half of the joint base: 6 193,26 × 2 = 12 386,52.
  EXPECT_EQ(r.Obliczony()->Value(), w.obliczony);
  EXPECT_EQ(KwotaLubPusta(r.Zdrowotna(1)), w.zdrowotna1);
  EXPECT_EQ(KwotaLubPusta(r.Zdrowotna(2)), w.zdrowotna2);
  // Rounded to whole złoty only after the health contributions are taken off: 4 510,51 gives 4
  // 511.
  EXPECT_EQ(r.Nalezny()->Value(), w.nalezny);
  // Column 1 sums the taxpayer's advances alone: in the joint row it is 4 300, though 4 300 + 1
  // 800 = 6 100 is set against the tax.
  EXPECT_EQ(r.RazemZal(1)->Value(), w.podatnik.zaliczka);
  // At most one of the two results is above zero in a row; the other must be a filled 0.
  EXPECT_EQ(r.DoZaplaty()->Value(), w.doZaplaty);
  EXPECT_EQ(r.Nadplata()->Value(), w.nadplata);
  // Both are whole złoty on a PIT-37, and always filled.
  EXPECT_FALSE(r.DoZaplaty()->Empty());
  EXPECT_FALSE(r.Nadplata()->Empty());
  EXPECT_EQ(r.DoZaplaty()->OutputFormat(), "0");
  EXPECT_EQ(r.Nadplata()->OutputFormat(), "0");
  // A PIT-37 has no advances due.
  EXPECT_TRUE(r.ZaliczkiNalezne()->Empty());
  // The one per cent is cut down to full 10 grosze, not rounded to the nearest: 63,68 gives 63,60,
  // where rounding would give 63,70.
  EXPECT_EQ(r.pit->PITSkala_OPP->MaxKwotaOPP(), w.jedenProcent);
}

// Runs the parameterised test once for each element of kZwroty, so a new row in the array is
// enough to add a case.
INSTANTIATE_TEST_SUITE_P(Wiersze, ZwrotPIT37, ::testing::ValuesIn(kZwroty));

TEST(ZwrotPIT37Kwoty, TheAdvancesAreReadInWholeZloty) {
  Zwrot r(rroPodatnika, true);
  // Revenue without costs or social contributions, so the base is the full 50 000: 9 000 − 556,02
  // = 8 443,98.
  r.PrzychodInny(1, Zlote(50000));
  // 8 443,98 − 5 443,98 = 3 000 due
  r.ZdrowotnaWpisana(1, Gr(544398));
  // Only the advance of the employment is filled, with no revenue beside it, so the base stays at
  // 50 000. The two advances tried here, 3 120,40 and 3 120,50, lie on either side of the rounding
  // limit.
  r.Praca(1)->PIT36PIT37_ZalSP->SetValue(Gr(312040));
  r.Licz();
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(3000));
  // 3 120,40 → 3 120: 120 overpaid
  EXPECT_EQ(r.Nadplata()->Value(), Zlote(120));
  r.Praca(1)->PIT36PIT37_ZalSP->SetValue(Gr(312050));
  r.Licz();
  // 3 120,50 → 3 121: 121
  EXPECT_EQ(r.Nadplata()->Value(), Zlote(121));
  EXPECT_EQ(r.DoZaplaty()->Value(), 0);
}

// ---------------------------------------------------------------------------
// PIT-36: the flat-rate taxes, the advances due and paid

struct ZwrotPIT36 : Zwrot {
  // The common start of the PIT-36 tests: tax due 4 644 and flat-rate taxes of 150 + 60,35 =
  // 210,35, without any advances. The constructor doesn't calculate, so a test must call Licz or
  // Sprawdz after its own input before it reads a result.
  ZwrotPIT36() : Zwrot(rroPodatnika, false) {
    // 40 000 of other sources: 7 200 − 556,02 = 6 643,98; the health
    // contribution 2 000: 4 643,98 → 4 644 due
    PrzychodInny(1, Zlote(40000));
    ZdrowotnaWpisana(1, Zlote(2000));
    // art. 29-30 taxes 150,00; art. 30a: 100,55 less 40,20 paid abroad
    Ryczalt(1)->PIT36_ZryczPodDochArt29_30_30a->PIT36_pp1ZryczPodDochArt29_30_30a->SetValue(
        Zlote(150));
    Ryczalt(1)
        ->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5
        ->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5->SetValue(Gr(10055));
    Ryczalt(1)
        ->PIT36_PodZaplaconyZaGranicaArt30aUst9->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9->SetValue(
            Gr(4020));
  }
  // The "Tak"/"Nie" question under the sum of the advances paid. It has three states, and the
  // tests below cover each: "Tak", "Nie" and no choice.
  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* Pytanie() const {
    return ZaliczkiWplacone()->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
  }
  // The person's art. 30g tax paid in January.
  void PodatekArt30gZaplacony(int pKolumna, Currency pKwota) const {
    // One month is enough, because the form works with the yearly sum
    // PIT36_ZaplaconPodatekArt30gRazem, which then equals pKwota.
    pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(pKolumna)->GetKwotyWMiesiacach(1)->SetValue(
        pKwota);
  }
};

TEST(ZwrotPIT36Kwoty, TheFlatRateTaxesAreAddedToTheAmountToPay) {
  ZwrotPIT36 r;
  Zwrot& z = r;
  z.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(3000));
  r.Licz();
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(4644));
  EXPECT_EQ(r.ZaliczkiNalezne()->Value(), Zlote(3000));
  // Neither "Tak" nor "Nie": the advances due are taken as paid.
  EXPECT_EQ(r.ZaliczkiWplacone()->Value(), Zlote(3000));
  // 4 644 + 150 + (100,55 − 40,20) − 3 000 = 1 854,35, grosze kept
  EXPECT_EQ(r.Ryczalt(1)->PIT36_RoznicaPomZryczPodAPodZaplZaGranica->Value(), Gr(6035));
  // The flat-rate taxes bring in grosze that the scale tax, already in whole złoty, doesn't have;
  // hence the two decimals in the output format, unlike on the PIT-37 above.
  EXPECT_EQ(r.DoZaplaty()->Value(), Gr(185435));
  EXPECT_EQ(r.DoZaplaty()->OutputFormat(), "0.00");
  EXPECT_EQ(r.Nadplata()->Value(), 0);
  // 4 644 − 3 000 and nothing the other way
  TPIT36_ObliczenieZobowiazaniaPodatkowego* zobowiazanie = r.pit->ObliczenieZobowiazaniaPodatkowego;
  // These two positions compare the scale tax with the advances only. The flat-rate taxes don't
  // enter them, which is why 1 644 differs from the amount to pay by 210,35.
  EXPECT_EQ(zobowiazanie->PIT36_RoznicaPomPodatkiemASumaZalNal->Value(), Zlote(1644));
  EXPECT_EQ(zobowiazanie->PIT36_RoznicaPomSumaZalNalAPodatkiem->Value(), 0);

  // Raises the advances above all the taxes on the same return, so the results that were filled
  // before must fall back to 0 at the next Licz.
  z.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(6000));
  r.Licz();
  // 6 000 − (4 644 + 150 + 60,35) = 1 145,65
  EXPECT_EQ(r.DoZaplaty()->Value(), 0);
  EXPECT_EQ(r.Nadplata()->Value(), Gr(114565));
  EXPECT_EQ(zobowiazanie->PIT36_RoznicaPomPodatkiemASumaZalNal->Value(), 0);
  EXPECT_EQ(zobowiazanie->PIT36_RoznicaPomSumaZalNalAPodatkiem->Value(), Zlote(1356));
}

TEST(ZwrotPIT36Kwoty, WithTakThePaidAdvancesFollowTheDueOnesAndTheArt30gTax) {
  ZwrotPIT36 r;
  Zwrot& z = r;
  z.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(3000));
  r.PodatekArt30gZaplacony(1, Zlote(400));
  // "Tak" makes the sum of the paid advances a computed position, as IsResultField confirms below.
  r.Pytanie()->Tak->SetValue(true);
  r.Sprawdz();
  // 3 000 + 400
  TPIT36_SumaWplaconychZaliczek* wplacone = r.ZaliczkiWplacone();
  EXPECT_EQ(wplacone->Value(), Zlote(3400));
  EXPECT_TRUE(wplacone->IsResultField());
  TPoleFormularza* art30g1 =
      r.pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(1)->PIT36_ZaplaconPodatekArt30gRazem;
  // The message names the art. 30g sums of both persons even on a single taxpayer's return, so the
  // second number is needed though nothing was typed for that person.
  TPoleFormularza* art30g2 =
      r.pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(2)->PIT36_ZaplaconPodatekArt30gRazem;
  EXPECT_EQ(
      Bledy(wplacone),
      (TBledy{{errInfo, "Obliczono kwotę w poz. " + wplacone->NumerPola() +
                            " jako sumę kwot z poz. " + r.ZaliczkiNalezne()->NumerPola() + ", " +
                            art30g1->NumerPola() + " i " + art30g2->NumerPola() + "."}}));
  // 4 644 + 150 + 60,35 − 3 400 = 1 454,35
  EXPECT_EQ(r.DoZaplaty()->Value(), Gr(145435));
}

TEST(ZwrotPIT36Kwoty, WithNieTheUserTypesThePaidAdvances) {
  ZwrotPIT36 r;
  Zwrot& z = r;
  z.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(3000));
  // With "Nie" the 3 000 of advances due are not carried over: the sum stays an empty input, and
  // the amount to pay counts it as zero.
  r.Pytanie()->Nie->SetValue(true);
  r.Sprawdz();
  TPIT36_SumaWplaconychZaliczek* wplacone = r.ZaliczkiWplacone();
  EXPECT_TRUE(wplacone->Empty());
  EXPECT_EQ(Bledy(wplacone),
            (TBledy{{errLow,
                     "Nie podano sumy wpłaconych zaliczek oraz pobranych przez płatników. "
                     "Jeśli zaliczki nie były wpłacane oraz pobrane przez płatników, "
                     "wpisz 0."}}));
  // Without anything paid: 4 644 + 150 + 60,35 = 4 854,35
  EXPECT_EQ(r.DoZaplaty()->Value(), Gr(485435));

  // With art. 30g tax paid the message asks for it too, and the empty sum
  // is below that tax; a typed sum below it is reported as well.
  r.PodatekArt30gZaplacony(1, Zlote(400));
  r.Sprawdz();
  // Exactly two messages must be there, but in either order.
  EXPECT_THAT(Bledy(wplacone),
              ::testing::UnorderedElementsAre(
                  ::testing::Pair(errLow,
                                  "Nie podano sumy wpłaconych zaliczek, zaliczek "
                                  "pobranych przez płatników oraz wpłaconego podatku, o "
                                  "którym mowa w art. 30g ustawy."),
                  ::testing::Pair(errLow, ::testing::StartsWith("Kwota z poz. "))));
  // 300 is below the 400 of art. 30g tax: the message about a missing sum goes, the one about too
  // small a sum stays.
  wplacone->SetValue(Zlote(300));
  r.Sprawdz();
  EXPECT_EQ(wplacone->Value(), Zlote(300));
  EXPECT_THAT(
      Bledy(wplacone),
      ::testing::ElementsAre(::testing::Pair(
          errLow, ::testing::EndsWith(" jest mniejsza od sumy kwot z poz. " +
                                      r.pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(1)
                                          ->PIT36_ZaplaconPodatekArt30gRazem->NumerPola() +
                                      " i " +
                                      r.pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(2)
                                          ->PIT36_ZaplaconPodatekArt30gRazem->NumerPola() +
                                      "."))));
  // 4 854,35 − 300
  EXPECT_EQ(r.DoZaplaty()->Value(), Gr(455435));
}

TEST(ZwrotPIT36Kwoty, WithoutAChoiceTheQuestionAsksForOne) {
  ZwrotPIT36 r;
  Zwrot& z = r;
  z.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(3000));
  r.Sprawdz();
  // The reminder sits on the question, not on the sum, which has already been filled from the
  // advances due.
  EXPECT_THAT(Bledy(r.Pytanie()),
              ::testing::ElementsAre(::testing::Pair(
                  errLow, ::testing::StartsWith("Nie dokonano wyboru w poz. " +
                                                r.Pytanie()->NumerPola() + ". Obliczono kwotę"))));
  r.Pytanie()->Tak->SetValue(true);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.Pytanie()).empty());
}

TEST(ZwrotPIT36Kwoty, TheArt30gTaxDueAboveTheTaxDueIsPaidOnTop) {
  ZwrotPIT36 r;
  TPIT36_NaleznPodatekArt30gMMalzonkow* nalezny = r.pit->PIT36_NaleznPodatekArt30gMMalzonkow;
  // January and December are the two ends of the year, so the yearly sum is tested at both limits
  // of the month index.
  nalezny->GetKogo(1)->GetKwotyWMiesiacach(1)->SetValue(Zlote(5000));
  nalezny->GetKogo(1)->GetKwotyWMiesiacach(12)->SetValue(Zlote(600));
  r.Licz();
  // 5 000 + 600 − 4 644 = 956
  EXPECT_EQ(nalezny->GetKogo(1)->PIT36_NaleznPodatekArt30gRazem->Value(), Zlote(5600));
  // Only the excess over the scale tax is added, so the art. 30g tax in effect replaces it: 5 600
  // + 150 + 60,35 = 5 810,35.
  EXPECT_EQ(r.pit->KwDoZaplaty->PIT36_RoznNaleznPodatArt30gAPodatkNalezn->Value(), Zlote(956));
  // 956 + 4 644 + 150 + 60,35 − 0 paid
  EXPECT_EQ(r.DoZaplaty()->Value(), Gr(581035));
}

}  // namespace
}  // namespace calc::test::rozliczenie
