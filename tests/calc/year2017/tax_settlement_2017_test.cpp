// The end of a PIT-36/PIT-37 in the 2017 build: the health contribution is
// not cut to the tax, the advances paid know no art. 30g tax, and the common
// amount to pay and overpayment are the PIT-36's (a PIT-37 has positions of
// its own). The scale of 2017: 18 % less 556,02 zł between 11 000 and
// 85 528 zł.
#include <gtest/gtest.h>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

TEST(Rozliczenie2017, TheHealthContributionIsNotCutToTheTax) {
  Zwrot r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(9000));
  r.Licz();
  // Nothing computes the deducted contribution in this build.
  EXPECT_TRUE(r.Zdrowotna(1)->Empty());
  // 50 000 × 18 % − 556,02 = 8 443,98 → 8 444 due
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(8444));
}

TEST(Rozliczenie2017, AHealthContributionTypedAboveTheTaxIsToldAndTheTaxGoesToZero) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  // The form of 2017 holds the contribution as typed at 107.
  r.Zdrowotna(1)->SetValue(Zlote(9000));
  r.Sprawdz();
  // 50 000 × 18 % − 556,02 = 8 443,98, less 9 000,00 is below 0: 0 due.
  EXPECT_EQ(r.PoOdliczeniach()->Value(), 0);
  EXPECT_EQ(r.Nalezny()->Value(), 0);
  EXPECT_EQ(
      Bledy(r.Zdrowotna(1)),
      (TBledy{
          {errInfo, "Kwota składek na ubezpieczenie zdrowotne podatnika przekracza podatek (poz. " +
                        r.pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->NumerPola() + " i " +
                        r.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku->NumerPola() +
                        ") - od podatku odlicza się składki tylko do jego wysokości."}}));
  // Within the tax nothing is told.
  r.Zdrowotna(1)->SetValue(Zlote(8000));
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.Zdrowotna(1)).empty());
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(444));  // 8 443,98 − 8 000 = 443,98
}

TEST(Rozliczenie2017, TheAdvancesPaidCopyTheAdvancesDue) {
  Zwrot r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(8000));
  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* pytanie =
      r.ZaliczkiWplacone()->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
  pytanie->Tak->SetValue(true);
  r.Sprawdz();
  EXPECT_EQ(r.ZaliczkiWplacone()->Value(), Zlote(8000));
  EXPECT_EQ(Bledy(r.ZaliczkiWplacone()),
            (TBledy{{errInfo, "Przeniesiono kwotę z poz. " + r.ZaliczkiNalezne()->NumerPola() +
                                  " do poz. " + r.ZaliczkiWplacone()->NumerPola() + "."}}));
  // 8 444 − 8 000
  EXPECT_EQ(r.DoZaplaty()->Value(), Zlote(444));
  EXPECT_EQ(r.Nadplata()->Value(), 0);
  // Without a choice no question is asked about the art. 30g tax.
  pytanie->SetEmpty(true);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(pytanie).empty());
  EXPECT_EQ(r.ZaliczkiWplacone()->Value(), Zlote(8000));
}

TEST(Rozliczenie2017, APIT37SumsItsPayersAdvancesAndGetsItsAmountToPayOrOverpayment) {
  // Employment revenue 60 000 with the statutory costs 12 × 111,25 =
  // 1 335,00: income 58 665; social contributions 8 226,00 (13,71 %):
  // 50 439; 50 439 × 18 % − 556,02 = 8 523,00; health contribution
  // 4 012,49: 4 510,51 → 4 511 due.
  struct TPrzypadek {
    const char* opis;
    Currency zaliczka;   // 39
    Currency doZaplaty;  // 114
    Currency nadplata;   // 115
  };
  const TPrzypadek przypadki[] = {
      {"overpaid", Zlote(8530), 0, Zlote(4019)},  // 8 530 − 4 511
      {"to pay", Zlote(4000), Zlote(511), 0},     // 4 511 − 4 000
      {"even", Zlote(4511), 0, 0},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zwrot r(rroPodatnika, true);
    r.Zatrudnienie(1, Zlote(60000), Zlote(1335), p.zaliczka);
    r.Skladki(1, Zlote(8226));
    r.Zdrowotna(1)->SetValue(Gr(401249));
    r.Licz();
    EXPECT_EQ(r.Nalezny()->Value(), Zlote(4511));
    EXPECT_EQ(r.ZaliczkiNalezne()->Value(), p.zaliczka);
    EXPECT_EQ(r.ZaliczkiNalezne()->Caption(), "Suma zaliczek pobranych przez płatników");
    EXPECT_EQ(r.DoZaplaty()->Value(), p.doZaplaty);
    EXPECT_EQ(r.Nadplata()->Value(), p.nadplata);
    // Nothing of the child relief: the refund is the overpayment alone.
    EXPECT_EQ(FieldAmount(r.pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu), p.nadplata);
  }
}

// The art. 44 ust. 1 advances by month against the business advance (its
// first sub-position) and the rental advance.
struct ZwrotZZaliczkami2017 : Zwrot {
  ZwrotZZaliczkami2017() : Zwrot(rroPodatnika, false) {}
  TPIT36_NalezneZalArt44Ust1Osoby* Tabela() const {
    return pit->NalezneZalArt44Ust1Malzonkow->GetNalezneZaliczki(1);
  }
  TPIT36_ZalDG* ZaliczkaDG() const { return pit->DochodyDG->GetDochody(1)->PIT36_ZalDG; }
  TPIT36_ZalNajem* ZaliczkaNajem() const {
    return pit->DochodyNajem->GetDochody(1)->PIT36_ZalNajem;
  }
  TKwotaCNieujemna* Miesiac(int pMiesiac) const { return Tabela()->GetKwotyWMiesiacach(pMiesiac); }
  // "poz. <January>-<December>"
  std::string Czesc() const { return Miesiac(1)->NumerPola() + "-" + Miesiac(12)->NumerPola(); }
};

// The printed number of the taxpayer's flat-rate difference, as the
// interface layer would give it.
std::string NumerRoznicy2017(std::string_view pAnalityka) {
  return pAnalityka == "PIT36.PIT36PIT37.Podatnik.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"
             ? "333"
             : "";
}

TEST(Rozliczenie2017, TheOtherInformationNamesFootnote8) {
  const TNumerPozycjiAnalitycznej poprzednie = UstawNumerPozycjiAnalitycznej(&NumerRoznicy2017);
  Zwrot r(rroPodatnika, false);
  // The user's text, then the amounts.
  r.pit->PITSkala_InneInformacje->SetValue("e-mail: a@b.pl");
  r.Licz();
  // 100,55 − 40,20 = 60,35: grosze kept
  TPIT36_KwotaDoZaplatyOsoby* osoba = r.Ryczalt(1);
  osoba->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5
      ->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5->SetValue(Gr(10055));
  osoba->PIT36_PodZaplaconyZaGranicaArt30aUst9->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9->SetValue(
      Gr(4020));
  r.Licz();
  EXPECT_EQ(osoba->PIT36_RoznicaPomZryczPodAPodZaplZaGranica->Value(), Gr(6035));
  EXPECT_EQ(r.pit->PITSkala_InneInformacje->Value(),
            "e-mail: a@b.pl Kwotę w poz. 333 obliczono z zastosowaniem przypisu 8).");
  UstawNumerPozycjiAnalitycznej(poprzednie);
}

TEST(Zaliczki2017, MonthsWithoutBusinessOrRentalAdvancesAreReported) {
  ZwrotZZaliczkami2017 r;
  r.Miesiac(4)->SetValue(Zlote(100));
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.Miesiac(1)),
            (TBledy{{errMid, "Wykazano należne zaliczki podatnika w części zawierającej poz. " +
                                 r.Czesc() + " a nie podano kwoty w poz. " +
                                 r.ZaliczkaDG()->PIT36_pp1ZalDG->NumerPola() + " lub poz. " +
                                 r.ZaliczkaNajem()->NumerPola() + "."}}));
  // Advances of the simplified method explain the months.
  r.ZaliczkaDG()->PIT36_pp2ZalDG->SetValue(Zlote(100));
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.Miesiac(1)).empty());
}

TEST(Zaliczki2017, AdvancesWithoutMonthsAreAskedFor) {
  ZwrotZZaliczkami2017 r;
  r.ZaliczkaNajem()->SetValue(Zlote(300));
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.Miesiac(1)),
            (TBledy{{errLow, "Nie wypełniono części zawierającej poz. " + r.Czesc() +
                                 " - należnych zaliczek miesięcznych/kwartalnych z pozarolniczej "
                                 "działalności gospodarczej i/lub najmu."}}));
}

TEST(Zaliczki2017, TheSumOfTheMonthsIsComparedWithTheAdvances) {
  ZwrotZZaliczkami2017 r;
  r.ZaliczkaDG()->PIT36_pp1ZalDG->SetValue(Zlote(1000));
  r.ZaliczkaNajem()->SetValue(Zlote(200));
  r.Miesiac(3)->SetValue(Zlote(600));
  r.Miesiac(12)->SetValue(Zlote(599));
  r.Sprawdz();
  // 600 + 599 = 1 199 against 1 000 + 200 = 1 200
  EXPECT_EQ(Bledy(r.Miesiac(1)),
            (TBledy{{errMid, "Suma należnych zaliczek podatnika z części zawierającej poz. " +
                                 r.Czesc() + " różni się od kwoty wykazanej w poz. " +
                                 r.ZaliczkaDG()->PIT36_pp1ZalDG->NumerPola() + " lub poz. " +
                                 r.ZaliczkaNajem()->NumerPola() + "."}}));
  r.Miesiac(12)->SetValue(Zlote(600));
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.Miesiac(1)).empty());
}

}  // namespace
}  // namespace calc::test::rozliczenie
