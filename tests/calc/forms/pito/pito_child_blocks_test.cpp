// The child blocks of part E of PIT/O: which child counts, the birth date
// the relief uses, and the checks of the identity against the marked months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_dzieci {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

// PESEL numbers with a valid check digit (weights 1 3 7 9 1 3 7 9 1 3, the
// month raised by 20 for the years 2000-2099).
constexpr const char* kPesel2015 = "15231001232";  // 10 March 2015: 78 → 2
// The weighted sum is 1+24+14+54+1+15+0+0+4+15 = 128, and the check digit brings it up to the next
// ten: 130 - 128 = 2. Month 26 stands for June 2018.
constexpr const char* kPesel2018 = "18261500452";  // 15 June 2018: 128 → 2
// The sum is 1+27+14+18+0+3+0+0+5+18 = 86, so the check digit is 90 - 86 = 4. Month 22 stands for
// February 2019, which lies after the tax year 2018 of these tests.
constexpr const char* kPesel2019 = "19220100564";  // 1 February 2019: 86 → 4

constexpr const char* kBrakMiesiecy =
    "Nie określono miesięcy, za które przysługuje odliczenie (zaznacz odpowiedni(-e) "
    "kwadrat(-y)).";

TEST(PITODziecko, AValidPESELAloneIdentifiesTheChildAndGivesTheBirthDate) {
  ZeznanieZPITO z;
  z.Dziecko(1)->PITO_PESELDziecka->SetValue(kPesel2015);
  // The arguments are the child block, the first month and the last month, so this marks the whole
  // year for the first child.
  z.Miesiace(1, 1, 12);
  z.Sprawdz();
  EXPECT_TRUE(z.Dziecko(1)->PITO_WymaganeDaneDziecka->Value());
  EXPECT_EQ(z.Dziecko(1)->PITO_DefDataUrodzeniaDziecka->Value(), EncodeDate(2015, 3, 10));
  // Neither level may carry a message: with a valid PESEL the missing names and birth date are no
  // fault.
  EXPECT_TRUE(Komunikaty(z.Dziecko(1)->PITO_PESELDziecka, errLow).empty());
  EXPECT_TRUE(Komunikaty(z.Dziecko(1)->PITO_PESELDziecka, errMid).empty());
}

TEST(PITODziecko, ABirthDateThatDisagreesWithThePESELLeavesTheReliefWithoutADate) {
  ZeznanieZPITO z;
  pito::TPITO_DaneIdentyfikacyjneDziecka* dziecko = z.Dziecko(1);
  dziecko->PITO_PESELDziecka->SetValue(kPesel2015);
  // The typed date is one day later than the 10 March held in the PESEL, the smallest disagreement
  // possible.
  dziecko->PITO_DataUrDziecka->SetValue(EncodeDate(2015, 3, 11));
  z.Miesiace(1, 1, 12);
  z.Sprawdz();
  EXPECT_TRUE(dziecko->PITO_WymaganeDaneDziecka->Value());
  // Neither source wins: the child still counts, but the date used for the relief stays empty
  // until the two agree.
  EXPECT_TRUE(dziecko->PITO_DefDataUrodzeniaDziecka->Empty());
  EXPECT_EQ(Komunikaty(dziecko->PITO_DataUrDziecka, errLow),
            std::vector<std::string>{
                Tekst("Data urodzenia dziecka i numer PESEL podany w poz. %s są niezgodne.",
                      {dziecko->PITO_PESELDziecka->NumerPola()})});
  // A PESEL makes the other identity needless.
  EXPECT_EQ(Komunikaty(dziecko->PITO_PESELDziecka, errLow),
            std::vector<std::string>{"W części E wystarczy wpisać numer PESEL dziecka albo imię, "
                                     "nazwisko i datę urodzenia."});
}

TEST(PITODziecko, AnInvalidPESELIsReported) {
  ZeznanieZPITO z;
  // This is kPesel2015 with its last digit changed from 2 to 3, so the check digit is all that is
  // wrong.
  z.Dziecko(1)->PITO_PESELDziecka->SetValue("15231001233");
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.Dziecko(1)->PITO_PESELDziecka, errMid),
            std::vector<std::string>{"Wpisano błędny numer PESEL dziecka."});
}

TEST(PITODziecko, NamesWithoutABirthDateCountOnlyWithMarkedMonths) {
  ZeznanieZPITO z;
  pito::TPITO_DaneIdentyfikacyjneDziecka* dziecko = z.Dziecko(1);
  dziecko->PITO_ImieDziecka->SetValue("Ala");
  dziecko->PITO_NazwiskoDziecka->SetValue("Nowak");
  z.Sprawdz();
  // Names without a birth date are not enough by themselves, and the missing months are reported
  // on the whole-year field. Marking February and March below makes the same child count.
  EXPECT_FALSE(dziecko->PITO_WymaganeDaneDziecka->Value());
  // Identity without a month on an individual return.
  pito::TPITO_OdliczenieCalyRok* caly_rok = z.OsobaDziecka(1)->PITO_OdliczenieCalyRok;
  EXPECT_EQ(Komunikaty(caly_rok, errMid), std::vector<std::string>{kBrakMiesiecy});

  z.Miesiace(1, 2, 3);
  z.Sprawdz();
  EXPECT_TRUE(dziecko->PITO_WymaganeDaneDziecka->Value());
  // Once months are marked, the complaint moves from the months to the missing birth date, and the
  // earlier message has to go.
  EXPECT_EQ(Komunikaty(dziecko->PITO_DataUrDziecka, errLow),
            std::vector<std::string>{"Nie podano daty urodzenia dziecka."});
  EXPECT_TRUE(Komunikaty(caly_rok, errMid).empty());
}

TEST(PITODziecko, MonthsMarkedWithoutAnyIdentityAreReportedOnTheFirstMark) {
  ZeznanieZPITO z;
  z.Miesiace(1, 4, 5);
  z.Sprawdz();
  // April is the first of the two marked months, so it carries the message for the whole block.
  pito::TPITO_OdliczenieMiesiac* kwiecien =
      z.OsobaDziecka(1)->PITO_OdliczenieMiesiacami->GetMiesiac(4);
  EXPECT_EQ(Komunikaty(kwiecien, errLow),
            std::vector<std::string>{Tekst(
                "W poz. %s zaznaczono miesiąc(-e), za które przysługuje odliczenie a nie wpisano "
                "danych dziecka. Wpisz numer PESEL, a w przypadku braku tego numeru imię, nazwisko "
                "oraz datę urodzenia albo usuń zaznaczenie(-a).",
                {kwiecien->NumerPola()})});
  // Marked months make the child count even so.
  EXPECT_TRUE(z.Dziecko(1)->PITO_WymaganeDaneDziecka->Value());
}

TEST(PITODziecko, AChildBornAfterTheTaxYearIsReportedWhereItsDateWasGiven) {
  ZeznanieZPITO z;
  // The first child gives its date through the PESEL and the second through the date field. The
  // same text is expected for both, each on the field the date came from.
  z.Dziecko(1)->PITO_PESELDziecka->SetValue(kPesel2019);
  z.NazwijDziecko(2, "Ola");
  z.Dziecko(2)->PITO_DataUrDziecka->SetValue(EncodeDate(2019, 1, 2));
  z.Sprawdz();
  const std::string tekst =
      "Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który dokonywane jest "
      "rozliczenie; odliczenie przysługuje na dzieci urodzone \"przed rokiem podatkowym\" lub \"w "
      "trakcie roku podatkowego\".";
  EXPECT_EQ(Komunikaty(z.Dziecko(1)->PITO_PESELDziecka, errMid), std::vector<std::string>{tekst});
  EXPECT_EQ(Komunikaty(z.Dziecko(2)->PITO_DataUrDziecka, errMid), std::vector<std::string>{tekst});
}

TEST(PITODziecko, ABirthDateNoChildOfTheTaxYearCanHaveIsFlagged) {
  const std::string zakres =
      "Data urodzenia dziecka musi mieścić się w przedziale od 01.01.1900 do 31.12.2018.";
  const std::string po_roku =
      "Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który dokonywane jest "
      "rozliczenie; odliczenie przysługuje na dzieci urodzone \"przed rokiem podatkowym\" lub \"w "
      "trakcie roku podatkowego\".";
  struct Przypadek {
    int rok, miesiac, dzien;
    // The list holds the complete set of expected messages at this level, so an empty one means
    // that the date passes.
    std::vector<std::string> komunikaty;
  };
  // Before 1900 the range; after the tax year only its own message, as
  // before; the ends of the range pass.
  for (const Przypadek& p :
       {Przypadek{1, 1, 1, {zakres}}, Przypadek{1899, 12, 31, {zakres}}, Przypadek{1900, 1, 1, {}},
        Przypadek{2018, 12, 31, {}}, Przypadek{2019, 1, 2, {po_roku}},
        Przypadek{9999, 12, 31, {po_roku}}}) {
    // A fresh return for each case keeps the messages of one date from reaching the next.
    ZeznanieZPITO z;
    z.NazwijDziecko(1, "Ola");
    z.Dziecko(1)->PITO_DataUrDziecka->SetValue(EncodeDate(p.rok, p.miesiac, p.dzien));
    z.Sprawdz();
    // The whole list is compared, so for 2019 and 9999 the range message must be absent although
    // both dates lie outside the range it names.
    EXPECT_EQ(Komunikaty(z.Dziecko(1)->PITO_DataUrDziecka, errMid), p.komunikaty)
        << p.rok << "-" << p.miesiac << "-" << p.dzien;
  }
}

TEST(PITODziecko, MonthsBeforeTheBirthInTheTaxYearAreReported) {
  const std::string tekst = "Zaznaczono miesiąc(-e) wcześniejsze od dnia urodzenia dziecka.";
  ZeznanieZPITO caly_rok;
  caly_rok.Dziecko(1)->PITO_PESELDziecka->SetValue(kPesel2018);
  caly_rok.Miesiace(1, 1, 12);
  caly_rok.Sprawdz();
  // With all twelve months marked, the message goes to the whole-year field and not to a single
  // month.
  EXPECT_EQ(Komunikaty(caly_rok.OsobaDziecka(1)->PITO_OdliczenieCalyRok, errMid),
            std::vector<std::string>{tekst});

  ZeznanieZPITO od_kwietnia;
  od_kwietnia.Dziecko(1)->PITO_PESELDziecka->SetValue(kPesel2018);
  od_kwietnia.Miesiace(1, 4, 12);
  od_kwietnia.Sprawdz();
  pito::TPITO_OdliczenieMiesiacami* miesiace =
      od_kwietnia.OsobaDziecka(1)->PITO_OdliczenieMiesiacami;
  EXPECT_EQ(Komunikaty(miesiace->GetMiesiac(4), errMid), std::vector<std::string>{tekst});
  // The child was born in June, so May is too early as well. The message is given once, on the
  // first wrong month, which is April.
  EXPECT_TRUE(Komunikaty(miesiace->GetMiesiac(5), errMid).empty());

  ZeznanieZPITO od_czerwca;
  od_czerwca.Dziecko(1)->PITO_PESELDziecka->SetValue(kPesel2018);
  od_czerwca.Miesiace(1, 6, 12);
  od_czerwca.Sprawdz();
  // The birth falls on 15 June, yet June itself is accepted: the month of birth counts in full.
  EXPECT_TRUE(
      Komunikaty(od_czerwca.OsobaDziecka(1)->PITO_OdliczenieMiesiacami->GetMiesiac(6), errMid)
          .empty());
}

TEST(PITODziecko, AnAmountTypedForAChildThatDoesNotCountIsReported) {
  ZeznanieZPITO z;
  z.SposobUlgi(0);
  z.Licz();
  TPFKwotowe* kwota = z.OsobaDziecka(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  // The amount is typed after a calculation with the chosen method. The block has neither an
  // identity nor a marked month, so nothing supports the amount.
  kwota->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(kwota, errMid),
            std::vector<std::string>{
                "Podano kwotę przysługującego odliczenia z tytułu ulgi na dzieci a nie określono "
                "wymaganych danych dziecka i liczby miesięcy, za które przysługuje odliczenie "
                "(zaznacz odpowiedni(-e) kwadrat(-y))."});
}

TEST(PITODziecko, DataInPartEWithoutAMethodAreReportedOnTheOwnersCopy) {
  ZeznanieZPITO z;
  z.NazwijDziecko(1, "Ala");
  z.Miesiace(1, 1, 12);
  z.Sprawdz();
  // No method was chosen in this test, unlike the one above. The message is expected on the
  // owner's field for the method, away from the part E data that cause it.
  EXPECT_EQ(
      Komunikaty(z.zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod,
                 errLow),
      std::vector<std::string>{
          "Nie określono sposobu obliczenia przysługujących kwot odliczeń w części E pomimo "
          "podania danych w części(-ach) E na dołączonym(-ych) PIT/O."});
}

}  // namespace
}  // namespace calc::test::pito_dzieci
