// The child relief of PIT/O (art. 27f of the income tax act, 2018): per
// child and month 1/6 of 556.02 zł = 92.67 zł for the first and second
// child, 166.67 zł for the third and 225.00 zł for the fourth and each
// further one; a single child only within the income limits (112 000 zł
// for spouses and single parents, 56 000 zł for a person not married); the
// amount a second guardian deducts for the same child and time is taken off;
// the row is capped by the tax left after the other deductions from tax.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_ulga_na_dzieci {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::Wpisz;
using pito_wspolne::ZeznanieZPITO;

// Grosze are a plain count, not a decimal fraction: Kwota(1112, 4) is 1 112.04 and Kwota(3224, 10)
// is 3 224.10. The sum stays in whole Currency units, so the tests can compare amounts with exact
// equality.
constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

// This phrase fills the %s of the messages about a capped row. The longer message appends "
// pomniejszonej" to it, so it must end without a space or a full stop.
constexpr const char* kOpisPIT37 =
    "sumy obliczonego podatku i doliczeń do podatku pomniejszonej o składki na ubezpieczenie "
    "zdrowotne wykazanych w zeznaniu PIT-37";

// A PIT-37 taxed individually with enough tax for any relief, whose
// allowed amounts the program computes (option 2).
struct Rodzina : ZeznanieZPITO {
  // Podatek takes the tax and the amount that reduces it, so 50 000 − 0 leaves far more than the
  // largest relief tested here (15 024.12) and the cap stays out of the way. SposobUlgi counts
  // from 0: 1 is option 2.
  Rodzina() {
    Podatek(Zlote(50000), 0);
    SposobUlgi(1);
  }
  // Children in blocks 1, 2, … of the annex, each with its months.
  void Dzieci(const std::vector<std::pair<int, int>>& pMiesiace, pito::TPITO* pPITO = nullptr) {
    // Blocks count from 1 and the vector from 0, hence the + 1. Blocks beyond the list are left as
    // they were, so a second call can add children but not remove them. The months go to person 1,
    // and results are to be read after a later Licz or Sprawdz.
    for (std::size_t i = 0; i < pMiesiace.size(); ++i) {
      const int blok = static_cast<int>(i) + 1;
      NazwijDziecko(blok, "Dziecko" + std::to_string(blok), pPITO);
      Miesiace(blok, pMiesiace[i].first, pMiesiace[i].second, 1, pPITO);
    }
  }
  // The amount allowed for one child, read for person 1. It is already reduced by the other
  // guardian's share and by the income limit, but not by the tax available, which is a limit on
  // the whole row.
  Currency Przyslugujace(int pBlok, pito::TPITO* pPITO = nullptr) const {
    return OsobaDziecka(pBlok, 1, pPITO)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Value();
  }
  // The sum over the children, kept in a subfield of the relief row. The information about a
  // capped row is attached here, while the one about the income limit sits on the row itself, so
  // tests must ask the right field for messages.
  TPFKwotowe* Maksimum(int pKolumna = 1) const {
    return UlgaNaDzieci(pKolumna)->PITO_ppUlgaNaDzieci;
  }
  // The income condition of the first annex. It has one copy for the taxpayer (_pod) and one for
  // the spouse (_mal); a mark made on the taxpayer's copy shows on this field after a
  // recalculation.
  pito::TPITO_pp3UlgaNaDzieci* Warunek() const {
    return zal->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  }
};

// One case of the table below: the months and the other guardian's amount go in, and ulga is
// expected at each level from the maximum to the total.
struct TRodzina {
  const char* opis;
  // Both ends are included: {3, 3} is one month and {7, 12} is six.
  std::vector<std::pair<int, int>> miesiace;  // per child, from … to
  // Zero means that the field is left empty, not that 0.00 is entered.
  Currency drugi_opiekun;                     // deducted by the other guardian for child 1
  Currency ulga;
};

// The tax is ample and no other deduction is entered, so the maximum, the row and the total of
// deductions from tax must all equal the same sum. A difference between them would show at which
// level an amount was lost.
TEST(PITOUlgaNaDzieci, TheReliefOfAFamilyIsTheSumOfItsChildrensMonthlyAmounts) {
  const TRodzina rodziny[] = {
      // 12 × 92.67 = 1 112.04
      {"one child, whole year", {{1, 12}}, 0, Kwota(1112, 4)},
      // 6 × 92.67 = 556.02
      {"one child, January to June", {{1, 6}}, 0, Kwota(556, 2)},
      // 1 × 92.67
      {"one child, March only", {{3, 3}}, 0, Kwota(92, 67)},
      // 2 × 12 × 92.67 = 2 224.08
      {"two children", {{1, 12}, {1, 12}}, 0, Kwota(2224, 8)},
      // 2 × 1 112.04 + 12 × 166.67 = 2 224.08 + 2 000.04 = 4 224.12
      {"three children", {{1, 12}, {1, 12}, {1, 12}}, 0, Kwota(4224, 12)},
      // 4 224.12 + 12 × 225.00 = 4 224.12 + 2 700.00 = 6 924.12
      {"four children", {{1, 12}, {1, 12}, {1, 12}, {1, 12}}, 0, Kwota(6924, 12)},
      // 2 224.08 + 6 × 166.67 = 2 224.08 + 1 000.02 = 3 224.10
      {"third child from July", {{1, 12}, {1, 12}, {7, 12}}, 0, Kwota(3224, 10)},
      // first: 6 × 92.67 = 556.02; second: 12 × 92.67 = 1 112.04; third:
      // 6 × 92.67 (second in January to June) + 6 × 166.67 = 1 556.04;
      // 556.02 + 1 112.04 + 1 556.04 = 3 224.10
      {"first child from July", {{7, 12}, {1, 12}, {1, 12}}, 0, Kwota(3224, 10)},
      // 1 112.04 − 556.02 = 556.02
      {"care shared for half the amount", {{1, 12}}, Kwota(556, 2), Kwota(556, 2)},
      // 6 × 92.67 = 556.02 ≤ 600.00 deducted by the other guardian: 0
      {"care shared above the maximum", {{1, 6}}, Zlote(600), 0},
      // (1 112.04 − 1 000.00) + 1 112.04 = 1 224.08
      {"two children, care of the first shared", {{1, 12}, {1, 12}}, Zlote(1000), Kwota(1224, 8)},
  };
  for (const TRodzina& rodzina : rodziny) {
    SCOPED_TRACE(rodzina.opis);
    // A new return for each case, because Dzieci does not clear the blocks of a longer list
    // entered before.
    Rodzina z;
    z.Dzieci(rodzina.miesiace);
    // The other guardian's amount reduces the relief of its own child and stops at zero. With 1
    // 000.00 for the first of two children, 112.04 is left of that child and the second keeps its
    // full 1 112.04.
    if (rodzina.drugi_opiekun != 0)
      z.OsobaDziecka(1)
          ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci
          ->SetValue(rodzina.drugi_opiekun);
    z.Sprawdz();
    // Children are counted by their data and months, not by the money: the case with 600.00
    // deducted by the other guardian still counts one child although its relief is 0.
    EXPECT_EQ(z.zal->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value(),
              static_cast<std::int32_t>(rodzina.miesiace.size()));
    EXPECT_EQ(z.Maksimum()->Value(), rodzina.ulga);
    EXPECT_EQ(z.UlgaNaDzieci()->Value(), rodzina.ulga);
    EXPECT_EQ(z.OdliczeniaPodatku(1)->PITO_RazemOdliczeniaOdPodatku->Value(), rodzina.ulga);
  }
}

// A child's number is set month by month, in block order among the children marked in that month,
// so the same child can have two rates in one year.
TEST(PITOUlgaNaDzieci, AChildMarkedFromJulyIsTheFirstChildInTheMonthsBefore) {
  Rodzina z;
  z.Dzieci({{7, 12}, {1, 12}, {1, 12}});
  z.Sprawdz();
  pito::TPITO_OdliczeniePITOsoby* trzecie = z.OsobaDziecka(3);
  // GetMiesiac counts months from 1, so 6 is June. Only blocks 2 and 3 are marked then, which
  // makes the third block the second child at 92.67; in July block 1 joins and moves it to number
  // 3 at 166.67.
  EXPECT_EQ(trzecie->PITO_NrDzieckaMiesiacami->GetMiesiac(6)->Value(), 2);
  EXPECT_EQ(trzecie->PITO_NrDzieckaMiesiacami->GetMiesiac(7)->Value(), 3);
  EXPECT_EQ(trzecie->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(6)->Value(), Kwota(92, 67));
  EXPECT_EQ(trzecie->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(7)->Value(), Kwota(166, 67));
  EXPECT_EQ(z.Przyslugujace(1), Kwota(556, 2));   // 6 × 92.67
  EXPECT_EQ(z.Przyslugujace(2), Kwota(1112, 4));  // 12 × 92.67
  EXPECT_EQ(z.Przyslugujace(3), Kwota(1556, 4));  // 6 × 92.67 + 6 × 166.67
  // A month without a mark has no number at all: the field is empty rather than 0.
  EXPECT_TRUE(z.OsobaDziecka(1)->PITO_NrDzieckaMiesiacami->GetMiesiac(6)->Empty());
  EXPECT_EQ(z.OsobaDziecka(1)->PITO_LiczbaMiesiecyUlgaNaDzieci->Value(), 6);
  EXPECT_EQ(z.OsobaDziecka(2)->PITO_LiczbaMiesiecyUlgaNaDzieci->Value(), 12);
}

// The numbering runs on from the six blocks of the first annex into the next one. If it began
// again at 1, the child of the second annex would get 12 × 92.67 instead of 12 × 225.00.
TEST(PITOUlgaNaDzieci, ChildrenOfAFurtherAnnexContinueTheNumberingAndTheTotalsStayOnTheFirst) {
  Rodzina z;
  pito::TPITO* drugi = z.DodajPITO();
  z.Dzieci({{1, 12}, {1, 12}, {1, 12}, {1, 12}, {1, 12}, {1, 12}});
  z.Dzieci({{1, 12}}, drugi);
  z.Sprawdz();
  // The seventh child is the fifth beyond the third: 12 × 225.00 = 2 700.00.
  EXPECT_EQ(z.Przyslugujace(1, drugi), Zlote(2700));
  // The count covers both annexes, 6 + 1, although it is read from the first.
  EXPECT_EQ(z.zal->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value(), 7);
  // 2 × 1 112.04 + 2 000.04 + 4 × 2 700.00 = 2 224.08 + 2 000.04 + 10 800.00
  EXPECT_EQ(z.Maksimum()->Value(), Kwota(15024, 12));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(15024, 12));
  // On the further annex the maximum and the row are empty, not zero, so the total appears once in
  // the set.
  EXPECT_TRUE(z.OdliczeniaPodatku(1, drugi)->PITO_UlgaNaDzieci->PITO_ppUlgaNaDzieci->Empty());
  EXPECT_TRUE(z.OdliczeniaPodatku(1, drugi)->PITO_UlgaNaDzieci->Empty());
}

// Art. 27f ust. 1 grants the relief for children brought up in the tax
// year: one born after it never counts, and the filer is told so on every
// check, not only under the full one.
TEST(PITOUlgaNaDzieci, AChildBornAfterTheTaxYearNeverCounts) {
  Rodzina z;
  z.Dzieci({{1, 12}, {1, 12}, {1, 12}});
  pito::TPITO_DaneIdentyfikacyjneDziecka* urodzone_pozniej = z.Dziecko(3);
  // The date is entered after Dzieci, and all twelve months stay marked. The year of birth alone
  // must take the child out of the count, because 2019 is later than the tax year 2018.
  urodzone_pozniej->PITO_DataUrDziecka->SetValue(EncodeDate(2019, 3, 1));
  // Licz is used here instead of Sprawdz on purpose of the rule above: the message must already be
  // there after a plain recalculation.
  z.Licz();
  EXPECT_FALSE(urodzone_pozniej->PITO_WymaganeDaneDziecka->Value());
  EXPECT_EQ(z.zal->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value(), 2);
  // Two children: 2 × 12 × 92.67 = 2 224.08, not 4 224.12 with a third.
  EXPECT_EQ(z.Maksimum()->Value(), Kwota(2224, 8));
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(2224, 8));
  const std::vector<std::string> rok_pozniejszy = {
      "Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który dokonywane jest "
      "rozliczenie; odliczenie przysługuje na dzieci urodzone \"przed rokiem podatkowym\" lub "
      "\"w trakcie roku podatkowego\"."};
  EXPECT_EQ(Komunikaty(urodzone_pozniej->PITO_DataUrDziecka, errMid), rok_pozniejszy);

  // The same child given by a PESEL of 1 February 2019 (86 → 4).
  Rodzina pesel;
  pesel.Dzieci({{1, 12}});
  // Name, surname and birth date are emptied, so the PESEL is the one source left for the year of
  // birth.
  pesel.Dziecko(1)->PITO_ImieDziecka->SetEmpty(true);
  pesel.Dziecko(1)->PITO_NazwiskoDziecka->SetEmpty(true);
  pesel.Dziecko(1)->PITO_DataUrDziecka->SetEmpty(true);
  // A PESEL adds 20 to the month for births from 2000 to 2099, so 22 stands for February and 19
  // for 2019. Read without that rule, the month would be out of range.
  pesel.Dziecko(1)->PITO_PESELDziecka->SetValue("19220100564");
  pesel.Licz();
  EXPECT_FALSE(pesel.Dziecko(1)->PITO_WymaganeDaneDziecka->Value());
  // No child counts: nothing of 12 × 92.67 = 1 112.04 is deducted.
  EXPECT_EQ(pesel.Maksimum()->Value(), 0);
  EXPECT_EQ(pesel.UlgaNaDzieci()->Value(), 0);
  EXPECT_EQ(Komunikaty(pesel.Dziecko(1)->PITO_PESELDziecka, errMid), rok_pozniejszy);
}

struct TWarunek {
  const char* opis;
  // Counts from 0: item 0 is the spouses' condition, 1 the single parent's and 2 that of a person
  // not married.
  int element;  // item of the income condition
  Currency dochod;
  Currency skladki;
  Currency ulga;
  // Empty when the income is within the limit and no information is expected.
  std::string informacja;
};

// The pairs stand one grosz apart around each limit, to show that an income equal to the limit
// still gives the relief. Spouses and single parents share the 112 000 limit but have different
// texts, so the chosen item must decide the message as well as the limit.
TEST(PITOUlgaNaDzieci, ASingleChildCountsOnlyWithinTheIncomeLimit) {
  const std::string dla_niezameznej =
      "Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza limit "
      "56000 zł odliczenie ulgi na dziecko nie przysługuje.";
  const std::string dla_malzonkow =
      "Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i pomniejszona o składki ZUS "
      "przekracza limit 112000 zł odliczenie ulgi na dziecko nie przysługuje.";
  const std::string dla_samotnej =
      "Ponieważ kwota dochodów osoby samotnie wychowującej dziecko wykazana na PIT i pomniejszona "
      "o składki ZUS przekracza limit 112000 zł odliczenie ulgi na dziecko nie przysługuje.";
  const TWarunek przypadki[] = {
      // 60 000.00 − 4 000.00 = 56 000.00 ≤ 56 000: 12 × 92.67
      {"not married, at the limit", 2, Zlote(60000), Zlote(4000), Kwota(1112, 4), {}},
      // 60 000.01 − 4 000.00 = 56 000.01 > 56 000: nothing
      {"not married, above", 2, Kwota(60000, 1), Zlote(4000), 0, dla_niezameznej},
      // 115 000.00 − 3 000.00 = 112 000.00 ≤ 112 000 (no spouse's return in the set)
      {"married, at the limit", 0, Zlote(115000), Zlote(3000), Kwota(1112, 4), {}},
      // 115 000.01 − 3 000.00 = 112 000.01 > 112 000
      {"married, above", 0, Kwota(115000, 1), Zlote(3000), 0, dla_malzonkow},
      // 112 000.01 − 0 > 112 000
      {"single parent, above", 1, Kwota(112000, 1), 0, 0, dla_samotnej},
      // 100 000.00 ≤ 112 000
      {"single parent, below", 1, Zlote(100000), 0, Kwota(1112, 4), {}},
  };
  for (const TWarunek& przypadek : przypadki) {
    SCOPED_TRACE(przypadek.opis);
    Rodzina z;
    z.DochodIUbezpieczenia(kdPod, przypadek.dochod, przypadek.skladki);
    z.Dzieci({{1, 12}});
    // The recalculation comes before the mark so that the single child is already counted when the
    // condition is chosen. With any other number of children tested here the items are emptied and
    // disabled.
    z.Licz();
    z.Warunek()->PITO_pp3UlgaNaDzieci_pod->GetItems(przypadek.element)->Check();
    z.Sprawdz();
    // The income compared with the limit is shown in both outcomes, not just when the relief is
    // refused.
    EXPECT_EQ(z.UlgaNaDzieci()->PITO_DochodWarunkujacyOdliczUlgiNaDzieci->Value(),
              przypadek.dochod - przypadek.skladki);
    // Over the limit the child's own allowed amount is already 0, and the maximum and the row
    // follow from it.
    EXPECT_EQ(z.Przyslugujace(1), przypadek.ulga);
    EXPECT_EQ(z.Maksimum()->Value(), przypadek.ulga);
    EXPECT_EQ(z.UlgaNaDzieci()->Value(), przypadek.ulga);
    const std::vector<std::string> informacje = Komunikaty(z.UlgaNaDzieci(), errInfo);
    if (przypadek.informacja.empty())
      EXPECT_TRUE(informacje.empty());
    else
      EXPECT_EQ(informacje, std::vector<std::string>{przypadek.informacja});
  }
}

TEST(PITOUlgaNaDzieci, WithoutAnIncomeConditionChosenTheConditionIsTakenAsMetAndSaidSo) {
  Rodzina z;
  // 200 000 is above both limits. The full 1 112.04 therefore shows that no limit is applied while
  // no item is marked.
  z.DochodIUbezpieczenia(kdPod, Zlote(200000), 0);
  z.Dzieci({{1, 12}});
  z.Sprawdz();
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(1112, 4));  // 12 × 92.67
  const std::string tekst =
      "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium dochodowe "
      "warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka.";
  EXPECT_EQ(Komunikaty(z.Warunek(), errLow),
            std::vector<std::string>{Tekst(tekst, {z.Warunek()->NumerPola()})});
  // The same warning is repeated on the taxpayer's copy with that copy's own field number, so a
  // message must be built from the field that carries it.
  pito::TPITO_pp3UlgaNaDzieci_pod* kopia = z.Warunek()->PITO_pp3UlgaNaDzieci_pod;
  EXPECT_EQ(Komunikaty(kopia, errLow),
            std::vector<std::string>{Tekst(tekst, {kopia->NumerPola()})});
  // The other spouse's copy is not in scope on an individual return.
  EXPECT_TRUE(Komunikaty(z.Warunek()->PITO_pp3UlgaNaDzieci_mal, errLow).empty());
}

TEST(PITOUlgaNaDzieci, WithTwoChildrenTheIncomeConditionIsEmptyAndDisabled) {
  Rodzina z;
  z.Dzieci({{1, 12}});
  z.Licz();
  // The mark is made on the taxpayer's copy and then read on the main field, which receives it in
  // the next Licz.
  z.Warunek()->PITO_pp3UlgaNaDzieci_pod->DochodOsNiePozostajacejWZwiazku->Check();
  z.Licz();
  EXPECT_TRUE(z.Warunek()->DochodOsNiePozostajacejWZwiazku->Value());
  EXPECT_TRUE(z.Warunek()->DochodOsNiePozostajacejWZwiazku->Enabled());
  // Block 1 is entered again unchanged and block 2 is new, so the step from one child to two is
  // the only change. The mark made earlier must be removed, not merely disabled.
  z.Dzieci({{1, 12}, {1, 12}});
  z.Sprawdz();
  EXPECT_TRUE(z.Warunek()->Empty());
  EXPECT_TRUE(z.Warunek()->PITO_pp3UlgaNaDzieci_pod->Empty());
  // One index serves both fields, which relies on the condition and its copy having the same items
  // in the same order.
  for (int i = 0; i < z.Warunek()->EnumCount(); ++i) {
    EXPECT_FALSE(z.Warunek()->GetItems(i)->Enabled());
    EXPECT_FALSE(z.Warunek()->PITO_pp3UlgaNaDzieci_pod->GetItems(i)->Enabled());
  }
  // With two children there is no limit to check, so the empty condition must not raise the
  // warning that a single child would get.
  EXPECT_TRUE(Komunikaty(z.Warunek(), errLow).empty());
}

TEST(PITOUlgaNaDzieci, TheRowIsCappedByTheTaxLeftWithTheShortOrTheLongInformation) {
  // The tax available is 600.00 − 100.00 = 500.00; one child for six
  // months gives 6 × 92.67 = 556.02.
  Rodzina z;
  z.Podatek(Zlote(600), Zlote(100));
  z.Dzieci({{1, 6}});
  z.Sprawdz();
  // The smaller of 556.02 and 500.00 is deducted. The message quotes the amount before the cut,
  // 556,02 zł, and names what it was cut to.
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Zlote(500));
  EXPECT_EQ(Komunikaty(z.Maksimum(), errInfo),
            std::vector<std::string>{Tekst("Skorygowano kwotę odliczenia podatnika z tytułu ulgi "
                                           "na dzieci (tj. kwotę 556,02 zł) do wysokości %s.",
                                           {kOpisPIT37})});

  // Row 1 takes 300.00 of 800.00 available: 500.00 is left.
  Rodzina po_innych;
  po_innych.Podatek(Zlote(800), 0);
  po_innych.Dzieci({{1, 6}});
  pito::TOdliczeniaOdPodatku* p1 = po_innych.OdliczeniaPodatku(1);
  pito::TOdliczeniaOdPodatku* p2 = po_innych.OdliczeniaPodatku(2);
  // Another deduction from tax comes off before the relief. It uses up 300.00, which both lowers
  // the cap and switches the message to its longer form with the list of fields.
  p1->Wiersz(1)->Zadeklarowana()->SetValue(Zlote(300));
  po_innych.Sprawdz();
  EXPECT_EQ(p1->Wiersz(1)->Value(), Zlote(300));
  EXPECT_EQ(po_innych.UlgaNaDzieci()->Value(), Zlote(500));  // 800 − 300
  // The list goes row by row through rows 1, 2, 4 and 5, the first person's column before the
  // second's, with commas and " i " before the last field. The fields are named whether or not
  // they hold an amount: here just row 1 of the first person was entered.
  const std::string pozycje = p1->Wiersz(1)->NumerPola() + ", " + p2->Wiersz(1)->NumerPola() +
                              ", " + p1->Wiersz(2)->NumerPola() + ", " +
                              p2->Wiersz(2)->NumerPola() + ", " + p1->Wiersz(4)->NumerPola() +
                              ", " + p2->Wiersz(4)->NumerPola() + ", " +
                              p1->Wiersz(5)->NumerPola() + " i " + p2->Wiersz(5)->NumerPola();
  EXPECT_EQ(Komunikaty(po_innych.Maksimum(), errInfo),
            std::vector<std::string>{
                Tekst("Skorygowano kwotę odliczenia podatnika z tytułu ulgi na dzieci (tj. kwotę "
                      "556,02 zł) do wysokości %s o odliczenia z poz. %s.",
                      {std::string(kOpisPIT37) + " pomniejszonej", pozycje})});
}

TEST(PITOUlgaNaDzieci, AMaximumEqualToTheTaxLeftIsDeductedWhole) {
  // 856.02 − 300.00 = 556.02 = 6 × 92.67
  Rodzina z;
  // The cap acts when the maximum is greater than the tax left, not when it is equal. At 556.02
  // against 556.02 nothing is cut, so no information may appear.
  z.Podatek(Kwota(856, 2), 0);
  z.Dzieci({{1, 6}});
  z.OdliczeniaPodatku(1)->Wiersz(1)->Zadeklarowana()->SetValue(Zlote(300));
  z.Sprawdz();
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(556, 2));
  EXPECT_TRUE(Komunikaty(z.Maksimum(), errInfo).empty());
}

TEST(PITOUlgaNaDzieci, WithOption1TheUsersAllowedAmountsAreSummed) {
  Rodzina z;
  // The months are entered and calculated under option 2 before the switch to option 1 (index 0).
  // The user's 500 and 300 must then replace the computed 1 112.04 for each child and survive the
  // check.
  z.Dzieci({{1, 12}, {1, 12}});
  z.Licz();
  z.SposobUlgi(0);
  z.Licz();
  z.OsobaDziecka(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(500));
  z.OsobaDziecka(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(300));
  z.Sprawdz();
  EXPECT_FALSE(z.zal->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value());
  EXPECT_EQ(z.Maksimum()->Value(), Zlote(800));  // 500 + 300
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Zlote(800));
  // A counted child without its amount is reported.
  z.OsobaDziecka(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetEmpty(true);
  z.Sprawdz();
  EXPECT_EQ(z.Maksimum()->Value(), Zlote(500));
  EXPECT_EQ(Komunikaty(z.OsobaDziecka(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci, errLow),
            std::vector<std::string>{
                "Nie podano kwoty przysługującego odliczenia z tytułu ulgi na dzieci."});
}

TEST(PITOUlgaNaDzieci, WithEveryReturnKnownTheOtherGuardianDeductsNothing) {
  Rodzina z;
  // Index 2 is the third option. Here the program itself enters 0.00 for the other guardian, and
  // the field must be filled rather than empty, since an empty one is what the warning in the next
  // test asks about.
  z.SposobUlgi(2);
  z.Dzieci({{1, 12}});
  z.Sprawdz();
  TPFKwotowe* drugi =
      z.OsobaDziecka(1)
          ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci;
  EXPECT_FALSE(drugi->Empty());
  EXPECT_EQ(drugi->Value(), 0);
  // The condition a single taxpayer's set implies is chosen for the child.
  EXPECT_TRUE(z.Warunek()->PITO_pp3UlgaNaDzieci_pod->DochodOsNiePozostajacejWZwiazku->Value());
  // The other spouse's copy is not the individual return's to fill.
  EXPECT_TRUE(z.Warunek()->PITO_pp3UlgaNaDzieci_mal->Empty());
  EXPECT_TRUE(Komunikaty(z.Warunek()->PITO_pp3UlgaNaDzieci_mal, errMid).empty());
  EXPECT_EQ(z.UlgaNaDzieci()->Value(), Kwota(1112, 4));  // 12 × 92.67
}

TEST(PITOUlgaNaDzieci, AMissingAmountOfTheOtherGuardianIsAskedFor) {
  Rodzina z;
  z.Dzieci({{1, 12}});
  z.Sprawdz();
  EXPECT_EQ(
      Komunikaty(
          z.OsobaDziecka(1)
              ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci,
          errLow),
      std::vector<std::string>{
          "Nie podano kwoty z tytułu ulgi na dzieci odliczanej przez małżonka / drugiego "
          "opiekuna w części przypadającej na opiekę nad podanym dzieckiem w tym samym "
          "czasie; jeśli wskazana osoba nie korzysta z odliczenia wpisz 0,00."});
}

TEST(PITOUlgaNaDzieci, TheMarkMadeLastWinsBetweenTheWholeYearAndTheMonths) {
  Rodzina z;
  z.NazwijDziecko(1, "Ala");
  pito::TPITO_OdliczeniePITOsoby* osoba = z.OsobaDziecka(1);
  // Licz runs after each change, so every new mark is settled against the older ones before the
  // next is made.
  osoba->PITO_OdliczenieMiesiacami->GetMiesiac(3)->SetValue(true);
  osoba->PITO_OdliczenieMiesiacami->GetMiesiac(4)->SetValue(true);
  z.Licz();
  osoba->PITO_OdliczenieCalyRok->SetValue(true);
  z.Licz();
  EXPECT_FALSE(osoba->PITO_OdliczenieMiesiacami->AtLestOneChecked());
  EXPECT_EQ(z.Maksimum()->Value(), Kwota(1112, 4));  // 12 × 92.67
  osoba->PITO_OdliczenieMiesiacami->GetMiesiac(5)->SetValue(true);
  z.Licz();
  EXPECT_FALSE(osoba->PITO_OdliczenieCalyRok->Value());
  // March and April, cleared by the mark for the whole year, do not return: the amount is 1 ×
  // 92.67, not 3 × 92.67.
  EXPECT_EQ(z.Maksimum()->Value(), Kwota(92, 67));  // May only
}

TEST(PITOUlgaNaDzieci, TheUsersNumberOfChildrenOrMonthsIsReportedWhenItDiffers) {
  Rodzina z;
  z.Dzieci({{1, 12}, {3, 4}});
  z.Licz();
  pito::TPITO_LiczbaDzieci* liczba = z.zal->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
  // Blocks 1 and 2 give two children, so a typed 3 contradicts them. The user's lock is set along
  // with the value because this field is otherwise calculated.
  liczba->SetValue(3);
  liczba->SetCalcLockByUser(true);
  pito::TPITO_OdliczeniePITOsoby* drugie = z.OsobaDziecka(2);
  // March and April are two months, so 5 differs. The message points to the mark for the whole
  // year and to the range from the first to the twelfth month, which are the fields to correct.
  drugie->PITO_LiczbaMiesiecyUlgaNaDzieci->SetValue(5);
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(liczba, errMid),
            std::vector<std::string>{"Liczba dzieci jest obliczana na podstawie danych w części E "
                                     "załącznika(-ów) PIT/O. Należy poprawnie wpisać dane w "
                                     "części E."});
  EXPECT_EQ(Komunikaty(drugie->PITO_LiczbaMiesiecyUlgaNaDzieci, errMid),
            std::vector<std::string>{Tekst(
                "Liczba miesięcy, za które przysługuje odliczenie podatnika jest obliczana na "
                "podstawie zaznaczenia w poz. %s lub zaznaczeń w poz. %s-%s. Należy poprawnie "
                "zaznaczyć kwadrat(-y).",
                {drugie->PITO_OdliczenieCalyRok->NumerPola(),
                 drugie->PITO_OdliczenieMiesiacami->GetMiesiac(1)->NumerPola(),
                 drugie->PITO_OdliczenieMiesiacami->GetMiesiac(12)->NumerPola()})});
}

TEST(PITOUlgaNaDzieci, OnAJointReturnTheJointPartIsTheLowerMonthlyMaximumOfTheSpouses) {
  // The joint return is built from the base class because Rodzina offers no choice of taxation.
  // The last argument of Miesiace is the person: 1 the taxpayer, 2 the spouse.
  ZeznanieZPITO z(rroMalzonkowRazem);
  z.NazwijDziecko(1, "Ala");
  z.Miesiace(1, 1, 12, 1);
  z.Miesiace(1, 1, 6, 2);
  z.Sprawdz();
  // January to June both claim 92.67: 6 × 92.67 = 556.02.
  EXPECT_EQ(z.Dziecko(1)->PITO_MaxKwUlgiNaDzieckoWspolna->Value(), Kwota(556, 2));
  EXPECT_EQ(z.OsobaDziecka(1, 1)->PITO_MaxKwUlgiNaDzieckoZSekcji->Value(), Kwota(1112, 4));
  EXPECT_EQ(z.OsobaDziecka(1, 2)->PITO_MaxKwUlgiNaDzieckoZSekcji->Value(), Kwota(556, 2));
  // A child the spouses share in no month has no joint part.
  z.NazwijDziecko(2, "Ola");
  z.Miesiace(2, 1, 3, 1);
  z.Miesiace(2, 4, 6, 2);
  z.Sprawdz();
  // January to March against April to June have no month in common, and the result is then empty
  // rather than 0.
  EXPECT_TRUE(z.Dziecko(2)->PITO_MaxKwUlgiNaDzieckoWspolna->Empty());
}

TEST(PITOUlgaNaDzieci, ClearingAPersonEmptiesAllSixChildBlocks) {
  Rodzina z;
  for (int blok = 1; blok <= 6; ++blok) z.Miesiace(blok, 2, 2);
  z.OsobaDziecka(6)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(10));
  // No Licz follows, so ClearFields itself must reach the marks, the entered amount and the
  // person's own subfield of the relief. Block 6 gets an amount to show that the last block is
  // covered too.
  z.zal->PitPodatnik(kdPod)->ClearFields();
  for (int blok = 1; blok <= 6; ++blok) {
    SCOPED_TRACE(blok);
    EXPECT_FALSE(z.OsobaDziecka(blok)->Zaznaczono());
  }
  EXPECT_TRUE(z.OsobaDziecka(6)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Empty());
  EXPECT_TRUE(
      z.zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod->Empty());
}

}  // namespace
}  // namespace calc::test::pito_ulga_na_dzieci
