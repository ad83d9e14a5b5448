// The extra refund of the child relief (art. 27f ust. 8 of the income tax
// act, 2018): a person whose child relief due on PIT/O is larger than the
// relief deducted from the tax gets the difference back, up to the social
// and health contributions paid by the person (and the spouse). The relief
// per child and month is 1/6 of 556,02 zł = 92,67 zł for the first and
// second child and 166,67 zł for the third.
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "support/pito_test_support.h"

namespace calc::test::dodatkowy_zwrot {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::Wpisz;
using pito_wspolne::ZeznanieZPITO;

// Gives an amount in the raw units of Currency: kCurrencyUnitsPerZloty / 100 units make one grosz,
// so Kwota(363, 91) is 363,91 zł. The grosze are added, so Kwota(-1, 50) would be −0,50 and not
// −1,50.
constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

// pMiejsce counts columns from 1. Column 1 is the person whose return it is, so on the spouse's
// separate return the spouse stands in column 1; column 2 is the other spouse.
TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* Blok(TPITSkala* pPIT, int pMiejsce) {
  return pPIT->DodatkowyZwrotZTytuluUlgiNaDzieci
      ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(pMiejsce);
}
TPFKwotowe* Roznica(TPITSkala* pPIT, int pMiejsce) {
  return Blok(pPIT, pMiejsce)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
}
TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* Skladki(TPITSkala* pPIT, int pMiejsce) {
  return Blok(pPIT, pMiejsce)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
}
// The choice hangs under the difference of column 1 but governs the whole return: in own mode the
// difference of column 2 is no longer computed either. There is therefore no column parameter.
TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* Wybor(TPITSkala* pPIT) {
  return Blok(pPIT, 1)
      ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
      ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
}

// The health contribution paid by the person of the column, as typed on
// the return.
void ZdrowotnaZaplacona(TPITSkala* pPIT, int pMiejsce, Currency pKwota) {
  // Goes to the sub-position, which holds what was paid, not to its parent, which holds what is
  // deducted. In the family below these are 931,50 and 802,13.
  Wpisz(pPIT->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pMiejsce)
            ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna,
        pKwota);
}

// The relief due to the column's person for child 1 and the relief deducted
// on the annex, typed and held.
void UlgaZPITO(const ZeznanieZPITO& pZ, int pKolumna, Currency pPrzyslugujaca, Currency pOdliczona,
               pito::TPITO* pPITO = nullptr) {
  // The two amounts sit in different parts of the annex, the relief due in the block of the child
  // and the deducted relief in the deductions of the column. The return takes their difference, so
  // 1 500 and 500 give 1 000,00.
  Wpisz(pZ.OsobaDziecka(1, pKolumna, pPITO)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
        pPrzyslugujaca);
  Wpisz(pZ.OdliczeniaPodatku(pKolumna, pPITO)->PITO_UlgaNaDzieci, pOdliczona);
}

// A PIT-37 taxed individually: three children for the whole year, the tax
// of a base of 9 567 zł, the health contribution on 10 350,00 zł paid.
struct RodzinaTrojgaDzieci : ZeznanieZPITO {
  // Only the social contributions vary between tests. The health part is fixed at 931,50, so the
  // limit for the refund is pSpoleczne + 931,50: with 1 645,20 it is 2 576,70, below the
  // difference of 3 860,21.
  explicit RodzinaTrojgaDzieci(Currency pSpoleczne) {
    // In this mode a source of contributions that has no return in the set stays empty; mode 2,
    // used in a later test, turns it into 0,00.
    SposobUlgi(1);
    // Three children are needed to reach the higher monthly rate, which starts with the third.
    // Twelve months each give 1 112,04 + 1 112,04 + 2 000,04 = 4 224,12.
    for (int blok = 1; blok <= 3; ++blok) {
      NazwijDziecko(blok, "Dziecko" + std::to_string(blok));
      Miesiace(blok, 1, 12);
    }
    Podatek(Kwota(1166, 4), Kwota(802, 13));     // 9 567 × 18 % − 556,02; 10 350 × 7,75 %
    ZdrowotnaZaplacona(pit, 1, Kwota(931, 50));  // 10 350 × 9 %
    DochodIUbezpieczenia(kdPod, Zlote(20000), pSpoleczne);
    // A known overpayment gives the total refund a fixed base: with the refund capped at 2 576,70
    // the total is 2 826,70.
    Wpisz(pit->KwDoZaplaty->PIT36PIT37_Nadplata, Zlote(250));
    // Comes last, so a test gets a return already calculated and checked. One that changes a
    // position afterwards has to call Licz or Sprawdz again before it reads results.
    Sprawdz();
  }
};

TEST(DodatkowyZwrotUlgiNaDzieci, TheDifferenceIsCappedByTheContributionsPaid) {
  // Relief due 2 × 12 × 92,67 + 12 × 166,67 = 4 224,12; deducted only the
  // tax left after the health contribution, 1 166,04 − 802,13 = 363,91;
  // difference 4 224,12 − 363,91 = 3 860,21.
  struct TPrzypadek {
    Currency spoleczne;
    Currency skladki;  // social + 931,50 health
    Currency przyslugujaca;
    // Set only where the limit is below the difference. In the second case both are 3 860,21,
    // which is not a correction and must give no message.
    bool skorygowano;
  };
  const TPrzypadek przypadki[] = {
      {Kwota(1645, 20), Kwota(2576, 70), Kwota(2576, 70), true},   // 1 645,20 + 931,50 < 3 860,21
      {Kwota(2928, 71), Kwota(3860, 21), Kwota(3860, 21), false},  // exactly the difference
      {Zlote(4000), Kwota(4931, 50), Kwota(3860, 21), false},      // the difference whole
  };
  for (const TPrzypadek& przypadek : przypadki) {
    // Built anew for each case, so no typed or computed amount passes from one case to the next.
    RodzinaTrojgaDzieci z(przypadek.spoleczne);
    TPITSkala* pit = z.pit;
    // The relief taken on the annex stops at the tax that is left, 363,91, although 4 224,12 is
    // due; the rest is what the refund works on.
    EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(363, 91));
    EXPECT_EQ(Roznica(pit, 1)->Value(), Kwota(3860, 21));
    EXPECT_TRUE(Roznica(pit, 2)->Empty());
    EXPECT_EQ(Skladki(pit, 1)->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37->Value(),
              przypadek.spoleczne);
    EXPECT_EQ(Skladki(pit, 1)->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37->Value(), Kwota(931, 50));
    EXPECT_EQ(Skladki(pit, 1)->Value(), przypadek.skladki);
    EXPECT_TRUE(Skladki(pit, 2)->Empty());  // the spouse files no return here
    TPFKwotowe* przyslugujaca = pit->PIT36PIT37_PrzyslugKwRoznicy();
    EXPECT_EQ(przyslugujaca->Value(), przypadek.przyslugujaca);
    const std::vector<std::string> informacje = Komunikaty(przyslugujaca, errInfo);
    // Not filing jointly, the spouse's amount on a separate return (none
    // here) is named as subtracted.
    if (przypadek.skorygowano)
      EXPECT_EQ(
          informacje,
          std::vector<std::string>{Tekst(
              "W poz. %s skorygowano przysługującą kwotę różnicy do sumy kwot z poz. %s i %s "
              "pomniejszoną o kwotę z poz. %s.",
              {przyslugujaca->NumerPola(), Skladki(pit, 1)->NumerPola(),
               Skladki(pit, 2)->NumerPola(), pit->PIT36PIT37_ppPrzyslugKwRoznicy()->NumerPola()})});
    else
      EXPECT_TRUE(informacje.empty());
    // PIT-37: overpayment 250 + the entitled amount.
    EXPECT_EQ(pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->Value(),
              Zlote(250) + przypadek.przyslugujaca);
    // The count is one in all three cases, so this message does not depend on whether the amount
    // was corrected.
    EXPECT_EQ(Komunikaty(pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu, errInfo).size(), 1U);
  }
}

TEST(DodatkowyZwrotUlgiNaDzieci, WithoutAnyPITOEverythingStaysEmpty) {
  pit_skala::Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  zestaw.Sprawdz();
  EXPECT_TRUE(Roznica(pit, 1)->Empty());
  EXPECT_TRUE(Roznica(pit, 2)->Empty());
  EXPECT_TRUE(Skladki(pit, 1)->Empty());
  EXPECT_TRUE(pit->PIT36PIT37_PrzyslugKwRoznicy()->Empty());
  EXPECT_EQ(pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->Value(), 0);  // never empty
  // With no relief to refund there is nothing to choose, so the missing choice is not reported.
  // With a difference on the return the same empty choice does give a message.
  EXPECT_TRUE(Komunikaty(Wybor(pit), errLow).empty());
}

TEST(DodatkowyZwrotUlgiNaDzieci, JointFilingAddsBothDifferencesUpToBothContributions) {
  // Differences 1 500 − 500 = 1 000,00 and 800 − 300 = 500,00.
  struct TPrzypadek {
    // The taxpayer's 700,00 stays fixed. The spouse's amount alone moves the shared limit from one
    // side of the joint difference of 1 500,00 to the other.
    Currency spoleczne_malzonka;
    Currency przyslugujaca;
    bool skorygowano;
  };
  const TPrzypadek przypadki[] = {
      {Zlote(500), Zlote(1200), true},    // 700 + 500 = 1 200 < 1 500
      {Zlote(1300), Zlote(1500), false},  // 700 + 1 300 = 2 000 ≥ 1 500
  };
  for (const TPrzypadek& przypadek : przypadki) {
    ZeznanieZPITO z(rroMalzonkowRazem);
    // No health contribution is typed in this test, so each person's sum of contributions equals
    // the social part alone.
    UlgaZPITO(z, 1, Zlote(1500), Zlote(500));
    UlgaZPITO(z, 2, Zlote(800), Zlote(300));
    z.DochodIUbezpieczenia(kdPod, Zlote(30000), Zlote(700));
    z.DochodIUbezpieczenia(kdMal, Zlote(30000), przypadek.spoleczne_malzonka);
    z.Sprawdz();
    EXPECT_EQ(Roznica(z.pit, 1)->Value(), Zlote(1000));
    EXPECT_EQ(Roznica(z.pit, 2)->Value(), Zlote(500));
    EXPECT_EQ(Skladki(z.pit, 2)->Value(), przypadek.spoleczne_malzonka);
    TPFKwotowe* przyslugujaca = z.pit->PIT36PIT37_PrzyslugKwRoznicy();
    EXPECT_EQ(przyslugujaca->Value(), przypadek.przyslugujaca);
    // Filing jointly there is no separate return to subtract, so this message ends after the two
    // contribution positions. The one for individual filing adds the position of the spouse's
    // amount.
    const std::vector<std::string> korekta{
        Tekst("W poz. %s skorygowano przysługującą kwotę różnicy do sumy kwot z poz. %s i %s.",
              {przyslugujaca->NumerPola(), Skladki(z.pit, 1)->NumerPola(),
               Skladki(z.pit, 2)->NumerPola()})};
    EXPECT_EQ(Komunikaty(przyslugujaca, errInfo),
              przypadek.skorygowano ? korekta : std::vector<std::string>{});
  }
}

TEST(DodatkowyZwrotUlgiNaDzieci, SeparateReturnsMirrorTheSpousesEntitledAmount) {
  pit_skala::Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* podatnika = zestaw.PIT(kdPod);
  TPITSkala* malzonka = zestaw.PIT(kdMal);
  podatnika->PITSkala_CzymJestem->JestemPIT37->Check();
  malzonka->PITSkala_CzymJestem->JestemPIT37->Check();
  auto* pito = static_cast<pito::TPITO*>(malzonka->VaxoO->AddPITO());
  zestaw.Licz();
  // The child blocks are an array counted from 0, while GetOdliczeniePIT counts columns from 1.
  // Column 1 here is the spouse, because the annex belongs to the spouse's own return.
  Wpisz(pito->PITO_DaneIdentyfikacyjneDziecka[0]
            ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
            ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
        Zlote(800));
  Wpisz(pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci,
        Zlote(500));
  // DochodyOsoby takes a person, not a column, so kdMal is right here although the same person is
  // in column 1 elsewhere on this return.
  Wpisz(malzonka->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdMal)
            ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS,
        Zlote(1000));
  zestaw.Sprawdz();
  // The spouse's difference 800 − 500 = 300,00 within 1 000,00 of contributions.
  EXPECT_EQ(Roznica(malzonka, 1)->Value(), Zlote(300));
  EXPECT_EQ(malzonka->PIT36PIT37_PrzyslugKwRoznicy()->Value(), Zlote(300));
  // Nothing was typed on the taxpayer's return. The 300,00 comes from the entitled amount of the
  // other return in the set.
  EXPECT_EQ(podatnika->PIT36PIT37_ppPrzyslugKwRoznicy()->Value(), Zlote(300));
  // The taxpayer has no difference: nothing to mirror the other way.
  EXPECT_TRUE(podatnika->PIT36PIT37_PrzyslugKwRoznicy()->Empty());
  EXPECT_TRUE(malzonka->PIT36PIT37_ppPrzyslugKwRoznicy()->Empty());
}

TEST(DodatkowyZwrotUlgiNaDzieci, ASpousesAmountAboveTheContributionsLeavesZero) {
  // The message checked below names positions of both forms. The hook gives each form a
  // recognisable number by the start of the path, so the expected text shows which position went
  // where. The previous hook is kept to be put back at the end.
  const TNumerPozycjiAnalitycznej poprzedni =
      UstawNumerPozycjiAnalitycznej([](std::string_view pSciezka) -> std::string {
        // A path shorter than five characters is no problem: substr from 0 returns what there is,
        // and the path counts as PIT-37.
        return pSciezka.substr(0, 5) == "PIT36" ? "PIT36-poz" : "PIT37-poz";
      });
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  // The spouse claims 3 000,00 on a return outside the set; 2 576,70 − 3 000,00 < 0.
  Wpisz(z.pit->PIT36PIT37_ppPrzyslugKwRoznicy(), Zlote(3000));
  z.Sprawdz();
  TPFKwotowe* przyslugujaca = z.pit->PIT36PIT37_PrzyslugKwRoznicy();
  EXPECT_EQ(przyslugujaca->Value(), 0);
  // An amount brought down to zero is still filled in. Value() alone would not show the
  // difference, since an empty position is a separate state.
  EXPECT_FALSE(przyslugujaca->Empty());
  EXPECT_EQ(Komunikaty(przyslugujaca, errInfo),
            std::vector<std::string>{Tekst(
                "W poz. %s skorygowano kwotę do 0,00 - suma kwot z poz. %s PIT-36 i poz. %s PIT-37 "
                "każdego z małżonków nie może przekroczyć sumy kwot z poz. %s i %s.",
                {przyslugujaca->NumerPola(), "PIT36-poz", "PIT37-poz",
                 Skladki(z.pit, 1)->NumerPola(), Skladki(z.pit, 2)->NumerPola()})});
  // The hook outlives this test, so later tests in the same process would see the made-up numbers
  // without this line. The checks above are EXPECTs, so a failed one does not keep it from being
  // reached.
  UstawNumerPozycjiAnalitycznej(poprzedni);
}

TEST(DodatkowyZwrotUlgiNaDzieci, OwnModeKeepsTypedAmountsAndWarnsAboveTheContributions) {
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  Wybor(z.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  z.Licz();
  // Switching to own mode removes the computed amounts at the next calculation. The amounts below
  // are therefore typed after that calculation, not before it.
  EXPECT_TRUE(Roznica(z.pit, 1)->Empty());  // the computed value goes
  TPFKwotowe* przyslugujaca = z.pit->PIT36PIT37_PrzyslugKwRoznicy();
  EXPECT_TRUE(przyslugujaca->Empty());
  Roznica(z.pit, 1)->SetValue(Zlote(3000));
  przyslugujaca->SetValue(Zlote(3000));
  z.Sprawdz();
  EXPECT_EQ(Roznica(z.pit, 1)->Value(), Zlote(3000));
  EXPECT_EQ(przyslugujaca->Value(), Zlote(3000));  // stays above 2 576,70
  // In own mode the limit only warns, at level errMid, and the amount stays. In automatic mode the
  // amount itself is lowered and an errInfo message tells so.
  EXPECT_EQ(
      Komunikaty(przyslugujaca, errMid),
      std::vector<std::string>{Tekst("Kwota z poz. %s przekracza sumę kwot z poz. %s i %s.",
                                     {przyslugujaca->NumerPola(), Skladki(z.pit, 1)->NumerPola(),
                                      Skladki(z.pit, 2)->NumerPola()})});
}

TEST(DodatkowyZwrotUlgiNaDzieci, AnswerNoKeepsOnlyTypedContributions) {
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = Skladki(z.pit, 1);
  // The answer "Nie" stops the program from filling in the contributions: the computed 1 645,20
  // disappears, while the health amount typed after the answer stays.
  skladki->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow->Nie->Check();
  skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37->SetValue(Zlote(100));
  z.Licz();
  EXPECT_TRUE(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37->Empty());
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37->Value(), Zlote(100));
  EXPECT_EQ(skladki->Value(), Zlote(100));
  // The typed 100,00 is now the whole limit, so the refund falls from 2 576,70 to 100,00 with the
  // difference unchanged.
  EXPECT_EQ(z.pit->PIT36PIT37_PrzyslugKwRoznicy()->Value(), Zlote(100));
}

TEST(DodatkowyZwrotUlgiNaDzieci, IndividualFilingReportsTheSpousesDifference) {
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  // Own mode is set first so that the calculation keeps the amount typed in column 2 and the check
  // has something to report.
  Wybor(z.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  Roznica(z.pit, 2)->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(Roznica(z.pit, 2), errMid),
            std::vector<std::string>{Tekst("Poz. %s wypełnia się jedynie w przypadku łącznego "
                                           "opodatkowania dochodów małżonków.",
                                           {Roznica(z.pit, 2)->NumerPola()})});
}

TEST(DodatkowyZwrotUlgiNaDzieci, PIT36AmountToPayIsLoweredByTheEntitledAmount) {
  // Amount to pay 1 000,00, entitled amount 1 200,00: nothing to pay and
  // 0 + 1 200 − 1 000 = 200,00 refunded.
  ZeznanieZPITO z(rroPodatnika, true);
  Wpisz(z.pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty, Zlote(1000));
  // Held at zero so that the refund can come only from the entitled amount.
  Wpisz(z.pit->KwDoZaplaty->PIT36PIT37_Nadplata, 0);
  Wpisz(z.pit->PIT36PIT37_PrzyslugKwRoznicy(), Zlote(1200));
  z.Licz();
  EXPECT_EQ(z.pit->KwDoZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy->Value(), 0);
  EXPECT_EQ(z.pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->Value(), Zlote(200));
  // Entitled 800,00: 1 000 − 800 = 200,00 to pay and no refund.
  Wpisz(z.pit->PIT36PIT37_PrzyslugKwRoznicy(), Zlote(800));
  z.Licz();
  // The same return is used for both directions, so this also shows that the earlier refund of
  // 200,00 is withdrawn when the entitled amount drops below the tax.
  EXPECT_EQ(z.pit->KwDoZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy->Value(), Zlote(200));
  EXPECT_EQ(z.pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->Value(), 0);
}

TEST(DodatkowyZwrotUlgiNaDzieci, TheChoiceFollowsTheOtherReturnOfTheSet) {
  pit_skala::Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* podatnika = zestaw.PIT(kdPod);
  TPITSkala* malzonka = zestaw.PIT(kdMal);
  zestaw.Licz();
  Wybor(podatnika)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  // The choice reaches the other return through a calculation, so each change is followed by one
  // before the other return is read.
  zestaw.Licz();
  EXPECT_TRUE(Wybor(malzonka)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Value());
  // The user sets the later return's choice: the earlier one follows it.
  Wybor(malzonka)->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->Check();
  zestaw.Licz();
  EXPECT_TRUE(Wybor(podatnika)->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->Value());
}

TEST(DodatkowyZwrotUlgiNaDzieci, ThePersonsViewEmptiesTheColumnsPositions) {
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = Skladki(z.pit, 1);
  skladki->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow->Tak->Check();
  Roznica(z.pit, 1)->SetValue(Zlote(10));
  Wybor(z.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  // Clears through the person's view of column 1, not position by position. The choice sits in
  // that column, so it goes too and the return is back in automatic mode.
  z.pit->PitPodatnik(1)->ClearFields();
  EXPECT_TRUE(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow->Empty());
  EXPECT_TRUE(Wybor(z.pit)->Empty());
  // With the choice gone the program computes again: the typed 10,00 is
  // replaced by 4 224,12 − 363,91.
  z.Licz();
  EXPECT_EQ(Roznica(z.pit, 1)->Value(), Kwota(3860, 21));
}

TEST(DodatkowyZwrotUlgiNaDzieci, ContributionsFromThePersonsPIT28AreThoseNotDeducted) {
  // The PIT-28 shows 3 000,00 of social contributions paid and 1 200,00
  // deducted: 3 000 − 1 200 = 1 800,00; health 900,00 paid, 900,00
  // deducted: 0,00.
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<calc::TPIT28>()};
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  auto* pit28 = static_cast<calc::TPIT28*>(z.zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  // The sub-position takes the amount paid and its parent the amount deducted, for social and
  // health contributions alike; swapping them would give −1 800,00 instead of 1 800,00.
  Wpisz(pit28->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, Zlote(3000));
  Wpisz(pit28->PIT28_SkladkiZUS, Zlote(1200));
  Wpisz(pit28->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, Zlote(900));
  Wpisz(pit28->PIT28_SkladkaZdrowotna, Zlote(900));
  z.Licz();
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = Skladki(z.pit, 1);
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28->Value(), Zlote(1800));
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT28->Value(), 0);
  // The PIT-28 exists and leaves nothing over, which is 0,00. Empty would mean that there is no
  // such source.
  EXPECT_FALSE(skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT28->Empty());
  // 1 800,00 + 1 645,20 + 931,50 = 4 376,70 ≥ 3 860,21.
  EXPECT_EQ(skladki->Value(), Kwota(4376, 70));
  EXPECT_EQ(z.pit->PIT36PIT37_PrzyslugKwRoznicy()->Value(), Kwota(3860, 21));
}

TEST(DodatkowyZwrotUlgiNaDzieci, WithEveryReturnKnownAMissingSourceGivesZero) {
  RodzinaTrojgaDzieci z(Kwota(1645, 20));
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = Skladki(z.pit, 1);
  EXPECT_TRUE(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28->Empty());
  // The fixture chose mode 1, in which a source without a return stayed empty. Changing the mode
  // on the same return shows that the zeros come from the mode and not from the data.
  z.SposobUlgi(2);  // computed by the program, every return known
  z.Licz();
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28->Value(), 0);
  EXPECT_FALSE(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28->Empty());
  EXPECT_FALSE(skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A->Empty());
  // The spouse's separate amount is 0,00 too when the spouse files no
  // return in the set.
  EXPECT_EQ(z.pit->PIT36PIT37_ppPrzyslugKwRoznicy()->Value(), 0);
  EXPECT_FALSE(z.pit->PIT36PIT37_ppPrzyslugKwRoznicy()->Empty());
}

TEST(DodatkowyZwrotUlgiNaDzieci, APIT36SStrikesOutEveryContribution) {
  ZeznanieZPITO z(rroPodatnika, true);
  z.DochodIUbezpieczenia(kdPod, Zlote(20000), Zlote(1000));
  UlgaZPITO(z, 1, Zlote(1500), Zlote(500));
  z.Licz();
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = Skladki(z.pit, 1);
  // Makes sure that there is an amount to lose; otherwise the loop below could pass on positions
  // that had been empty from the start.
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37->Value(), Zlote(1000));
  z.pit->PITSkala_SkresleniePIT36->SetValue(true);
  z.Licz();
  // Goes through the whole list of sub-positions, not only the one filled above, and wants them
  // empty, not zero.
  for (TPoleFormularza* podpozycja : skladki->Podpozycje()) EXPECT_TRUE(podpozycja->Empty());
}

TEST(DodatkowyZwrotUlgiNaDzieci, MissingAnswersAndContributionsAreAskedFor) {
  // Joint filing, own mode, nothing typed: the difference of each person
  // with relief left is asked for, and the questions once data are typed.
  ZeznanieZPITO z(rroMalzonkowRazem);
  UlgaZPITO(z, 1, Zlote(1500), Zlote(500));
  UlgaZPITO(z, 2, Zlote(800), Zlote(300));
  // Only the taxpayer gets contributions. The spouse's are left out so that the request for them
  // appears further down.
  z.DochodIUbezpieczenia(kdPod, Zlote(30000), Zlote(700));
  // Income from sources has to be filled here: without it the choice would carry a second message
  // about missing income, and the exact lists compared below would not match.
  Wpisz(z.Dochody(kdPod)->PIT36PIT37_RazemPrzych, Zlote(30000));
  z.Sprawdz();
  // Automatic mode with differences: the answers are asked for.
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie1 =
      Skladki(z.pit, 1)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie2 =
      Skladki(z.pit, 2)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  EXPECT_EQ(
      Komunikaty(pytanie1, errLow),
      std::vector<std::string>{Tekst("Nie dokonano wyboru w poz. %s.", {pytanie1->NumerPola()})});
  EXPECT_EQ(Komunikaty(pytanie2, errLow),
            std::vector<std::string>{
                Tekst("Nie dokonano wyboru w poz. %s - patrz przypisy.", {pytanie2->NumerPola()})});
  // The spouse paid no social contributions here: asked for, or 0,00.
  EXPECT_EQ(Komunikaty(Skladki(z.pit, 2)->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37, errLow),
            std::vector<std::string>{
                "Nie podano kwoty składek na ubezpieczenia społeczne i zdrowotne małżonka - patrz "
                "przypis. Jeśli kwoty nie było lub nie ma zastosowania przypis, wpisz 0,00 "
                "(przynajmniej w jednym z podpól)."});
  // The choice is empty: asked for on person 1's choice.
  EXPECT_EQ(Komunikaty(Wybor(z.pit), errLow),
            std::vector<std::string>{
                Tekst("Nie dokonano wyboru w poz. %s.", {Wybor(z.pit)->NumerPola()})});

  // From here the differences are no longer computed. They become empty, and with relief left on
  // the annex each person's amount is asked for by its own message.
  Wybor(z.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  z.Sprawdz();
  const std::string brak =
      "Nie podano kwoty %s - różnicy między kwotą przysługującego odliczenia a kwotą odliczoną w "
      "zeznaniu podatkowym.";
  EXPECT_EQ(Komunikaty(Roznica(z.pit, 1), errLow),
            std::vector<std::string>{Tekst(brak, {"podatnika"})});
  EXPECT_EQ(Komunikaty(Roznica(z.pit, 2), errLow),
            std::vector<std::string>{Tekst(brak, {"małżonka"})});
  // The entitled amount itself is not asked for in own mode; only the differences of the two
  // persons are.
  EXPECT_EQ(Komunikaty(z.pit->PIT36PIT37_PrzyslugKwRoznicy(), errLow), std::vector<std::string>{});
}

TEST(DodatkowyZwrotUlgiNaDzieci, ARefundWithoutIncomeFromSourcesIsQuestioned) {
  // Relief left on the return but the part of income from sources empty.
  ZeznanieZPITO z;
  UlgaZPITO(z, 1, Zlote(1500), Zlote(500));
  z.Sprawdz();
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie1 =
      Skladki(z.pit, 1)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie2 =
      Skladki(z.pit, 2)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  const std::string kis = Tekst(
      "Zgodnie z interpretacją KIS warunkiem skorzystania z dodatkowego zwrotu z tytułu ulgi na "
      "dzieci są dochody podlegające opodatkowaniu w Polsce. Na tym zeznaniu jest pusta część "
      "\"Dochody / straty ze źródeł przychodów\" i wypełniona część \"Dodatkowy zwrot z tytułu "
      "ulgi na dzieci\". Jeśli nie korzystasz z dodatkowego zwrotu z tytułu tej ulgi, w poz. %s i "
      "poz. %s zaznacz \"Nie\" i w poz. %s zaznacz \"samodzielnie / nie będą obliczane\".",
      {pytanie1->NumerPola(), pytanie2->NumerPola(), Wybor(z.pit)->NumerPola()});
  // Both messages land on the choice and the list is compared in order: first the missing choice,
  // then the question about income.
  EXPECT_EQ(Komunikaty(Wybor(z.pit), errLow),
            (std::vector<std::string>{
                Tekst("Nie dokonano wyboru w poz. %s.", {Wybor(z.pit)->NumerPola()}), kis}));
  // Declining as the message says silences it.
  pytanie1->Nie->Check();
  pytanie2->Nie->Check();
  // The message asks for three steps, "Nie" for both persons and own mode, and all three are taken
  // before the check is repeated.
  Wybor(z.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(Wybor(z.pit), errLow).empty());
}

TEST(DodatkowyZwrotUlgiNaDzieci, TheSpousesSeparateAmountIsAskedForOrRefused) {
  // Individual filing with a difference and contributions: the amount on
  // the spouse's separate return is asked for.
  RodzinaTrojgaDzieci indywidualnie(Kwota(1645, 20));
  TPFKwotowe* pp = indywidualnie.pit->PIT36PIT37_ppPrzyslugKwRoznicy();
  EXPECT_EQ(Komunikaty(pp, errLow),
            std::vector<std::string>{"Nie podano przysługującej kwoty różnicy z odrębnego PIT-36 / "
                                     "PIT-37 małżonka. Jeśli wskazanej kwoty nie ma, wpisz 0,00."});
  // Own mode: the position is not filled at all.
  pp->SetValue(Zlote(100));
  // Now the amount must not be there at all. The request for it gives way to a refusal on the same
  // position, and the list holds that one message only.
  Wybor(indywidualnie.pit)->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  indywidualnie.Licz();
  EXPECT_EQ(Komunikaty(pp, errLow),
            std::vector<std::string>{
                Tekst("Poz. %s nie wypełnia się w przypadku zaznaczenia w poz. %s kwadratu "
                      "\"samodzielnie / nie będą obliczane\".",
                      {pp->NumerPola(), Wybor(indywidualnie.pit)->NumerPola()})});

  // Separate filing, the spouse's return not in the set.
  ZeznanieZPITO osobno(rroMalzonkowOsobno);
  // The request needs a difference and contributions to set against it, here 1 500 − 500 = 1
  // 000,00 and 700,00. Its last sentence differs from the one for individual filing.
  UlgaZPITO(osobno, 1, Zlote(1500), Zlote(500));
  osobno.DochodIUbezpieczenia(kdPod, Zlote(30000), Zlote(700));
  osobno.Sprawdz();
  EXPECT_EQ(Komunikaty(osobno.pit->PIT36PIT37_ppPrzyslugKwRoznicy(), errLow),
            std::vector<std::string>{"Nie podano przysługującej kwoty różnicy z odrębnego PIT-36 / "
                                     "PIT-37 małżonka. Jeśli małżonek nie ma takiej kwoty, wpisz "
                                     "0,00."});

  // Joint filing: a typed amount is reported even without the full check.
  ZeznanieZPITO razem(rroMalzonkowRazem);
  TPFKwotowe* pp_razem = razem.pit->PIT36PIT37_ppPrzyslugKwRoznicy();
  pp_razem->SetValue(Zlote(100));
  razem.Licz();
  // The calculation reports the amount but leaves it in place; removing it is up to the user.
  EXPECT_EQ(pp_razem->Value(), Zlote(100));
  EXPECT_EQ(Komunikaty(pp_razem, errMid),
            std::vector<std::string>{Tekst("Poz. %s nie wypełnia się w przypadku wybrania łącznego "
                                           "opodatkowania dochodów małżonków.",
                                           {pp_razem->NumerPola()})});
}

}  // namespace
}  // namespace calc::test::dodatkowy_zwrot
