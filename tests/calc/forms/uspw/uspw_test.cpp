// The payment order US/PW on a PIT-37: what the order computes itself (the
// office's account, the period, the amount in words, the position that shows
// the payer's account or the words), the names printed over two lines, and
// its checks with their messages.
#include "calc/forms/uspw/uspw.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "calc/forms/common/tax_office_table.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

// The dictionary's tax offices, held by the library while the object lives.
struct SlownikUrzedow {
  // The table goes to the library through a free function rather than to one return, so it has to
  // be in place before the calculation that looks the office up.
  explicit SlownikUrzedow(TTabelaUrzedowSkarbowych pTabela) {
    UstawUrzedySkarbowe(std::move(pTabela));
  }
  // Hands over an empty table, so a test run later in the same process doesn't find these offices;
  // the test without the dictionary depends on that.
  ~SlownikUrzedow() { UstawUrzedySkarbowe({}); }
  // A copy's destructor would empty the library's table while the first object still lives, hence
  // no copying or assignment.
  SlownikUrzedow(const SlownikUrzedow&) = delete;
  SlownikUrzedow& operator=(const SlownikUrzedow&) = delete;
};

// Builds one row of the table; columns not named here keep their defaults. The tests below show
// how the two accounts rank: pRachDoch is the base from which the account is built, and pRachPit
// is taken when that base is blank.
TUrzadSkarbowyRecord Urzad(std::string pNazwa, std::string pAdres, std::string pRachDoch,
                           std::string pRachPit) {
  TUrzadSkarbowyRecord r;
  r.Nazwa = std::move(pNazwa);
  r.Adres = std::move(pAdres);
  r.RachDoch = std::move(pRachDoch);
  r.RachPit = std::move(pRachPit);
  return r;
}

// The base account 10101010001234222 with the long class code of PIT
// 3000000: 101010100012342223000000, IBAN check digits 32 (the number with
// "PL32" moved to its end is 1 modulo 97).
constexpr const char* kRachunekPITZPodstawy = "32101010100012342223000000";
// A full account with valid check digits 57, as the dictionary may give it.
constexpr const char* kRachunekPIT = "57101010100000002222000000";

// Each test gets its own PIT-37 with one payment order, already calculated once. Computed values
// can therefore be read at once, while a test that changes a field has to calculate again before
// it looks at the result.
class USPWTest : public ::testing::Test {
 protected:
  USPWTest() : r(rroPodatnika, true) {
    // The order is added before the return has data, so what it holds later comes from the
    // calculation that closes this constructor. The cast is unchecked; the first test asserts that
    // the pointer is not null.
    przelew = static_cast<TUSPW*>(r.pit->USPWy->AddUSPW());
    auto* dane = r.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
    dane->Nazwisko->SetValue("Kowalski");
    dane->PierwszeImie->SetValue("Jan");
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kNip);
    // Equal but for case to the second row of ZeSlownikiem, whose tests count on this office being
    // found in the calculation below. A change of the name here has to be made there too.
    r.pit->UrzadSkarbowy->SetValue("Urząd Skarbowy Warszawa-Mokotów");
    // Other income 30 000,00 zł, advances 4 000,00 zł: tax 30 000 × 18 % −
    // 556,02 = 4 843,98, due 4 844 zł; 4 844 − 4 000 = 844 zł to pay.
    r.PrzychodInny(1, Gr(3000000));
    // Gr takes grosze: 400000 is the 4 000,00 zł of advances named above.
    r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Gr(400000));
    r.Licz();
  }
  // These shortcuts go through przelew at the time of the call. A derived fixture that points
  // przelew at another order therefore gets that order's fields without overriding them.
  TUSPW_ppFormaPlatnosci* Forma() const { return przelew->USPW_Kwota->USPW_ppFormaPlatnosci; }
  TUSPW_ppZapisKwotySlownie* Styl() const { return przelew->USPW_Kwota->USPW_ppZapisKwotySlownie; }
  TUSPW_ppKwotaSlownie* Slownie() const {
    return przelew->USPW_NrRachunkuLubKwotaSlownie->USPW_ppKwotaSlownie;
  }
  TUSPW_ppNrRachunkuZobowiazanego* RachunekZobowiazanego() const {
    return przelew->USPW_NrRachunkuLubKwotaSlownie->USPW_ppNrRachunkuZobowiazanego;
  }

  // Declared before przelew, which points to an order added to the return in r; the tests don't
  // delete that order themselves.
  Rozliczenie r;
  TUSPW* przelew = nullptr;
};

// The expected values come from the fixture's calculation alone: 844 zł to pay is Gr(84400), and
// "18R" reads by the field's caption as the year 18 and the period type R, with no period number
// after it.
TEST_F(USPWTest, ANewOrderIsTheFirstCopyOfTheTaxYearsPeriod) {
  ASSERT_NE(przelew, nullptr);
  EXPECT_TRUE(przelew->CzymJestemUSPW->USP1->Value());
  EXPECT_FALSE(przelew->CzymJestemUSPW->USP2->Value());
  EXPECT_EQ(przelew->CzymJestemUSPW->USP1->Caption(), "1 odc.");
  EXPECT_EQ(przelew->CzymJestemUSPW->USP2->Caption(), "2 odc.");
  EXPECT_EQ(przelew->USPW_Kwota->Value(), Gr(84400));
  EXPECT_EQ(przelew->USPW_Okres->Value(), "18R");
  // A result field holds a value put there by the calculation; a typed one answers false, as the
  // account tests below show.
  EXPECT_TRUE(przelew->USPW_Okres->IsResultField());
}

TEST_F(USPWTest, TheFieldsCarryTheCaptionsOfThePrintedOrder) {
  EXPECT_EQ(przelew->Caption(),
            "Wpłata gotówkowa / Polecenie przelewu na rachunek organu podatkowego");
  EXPECT_EQ(przelew->USPW_US2->Caption(), "nazwa organu podatkowego cd.");
  EXPECT_EQ(przelew->USPW_NrRachunku->Caption(), "nr rachunku bankowego organu podatkowego");
  EXPECT_EQ(Forma()->Caption(), "forma płatności");
  EXPECT_EQ(Forma()->PrzelewKwotyDoOrganuPodatk->Caption(), "przelew");
  EXPECT_EQ(Forma()->WplataKwotyDoOrganuPodatk->Caption(), "wpłata");
  EXPECT_EQ(Styl()->TrzyliterowaKwotaSlownie->Caption(), "trzyliterowe skróty");
  EXPECT_EQ(Styl()->PelnaKwotaSlownie->Caption(), "pełna kwota słownie");
  EXPECT_EQ(przelew->USPW_NrRachunkuLubKwotaSlownie->Caption(),
            "nr rachunku bankowego zobowiązanego (przelew) / kwota słownie (wpłata)");
  EXPECT_EQ(przelew->USPW_Okres->Caption(), "okres (rok, typ okresu, nr okresu)");
  EXPECT_EQ(przelew->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis->Caption(),
            "podpis zobowiązanego");
  // 26 is the length of a Polish account without separators, such as kRachunekPIT, so the grouped
  // form has to lose its blanks to fit.
  EXPECT_EQ(przelew->USPW_NrRachunku->MaxLen(), 26);
  EXPECT_EQ(przelew->USPW_Identyfikator->MaxLen(), 14);
  EXPECT_EQ(przelew->USPW_TypIdentyfikatora->MaxLen(), 1);
  EXPECT_EQ(przelew->USPW_Okres->MaxLen(), 7);
  EXPECT_EQ(przelew->USPW_SymbolFormularza->MaxLen(), 7);
}

// ---------------------------------------------------------------------------
// Names over two lines

TEST_F(USPWTest, ALongOfficeNameGoesOnTwoLinesOfFiftyFive) {
  // 79 characters: the words up to "ul." make 46; with "Jagiellońska" the
  // first line would reach 59, past 55.
  r.pit->UrzadSkarbowy->SetValue(
      "Drugi Urząd Skarbowy Warszawa-Śródmieście, ul. Jagiellońska 15, 03-719 Warszawa");
  // The return's office reaches the order through the calculation. The blank at the break goes on
  // neither line: 46 + 1 + 32 = 79 characters.
  r.Licz();
  EXPECT_EQ(przelew->USPW_US1->Value(), "Drugi Urząd Skarbowy Warszawa-Śródmieście, ul.");
  EXPECT_EQ(przelew->USPW_US2->Value(), "Jagiellońska 15, 03-719 Warszawa");

  // A name that fits stays whole and empties the continuation.
  r.pit->UrzadSkarbowy->SetValue("Urząd Skarbowy Warszawa-Mokotów");
  r.Licz();
  EXPECT_EQ(przelew->USPW_US1->Value(), "Urząd Skarbowy Warszawa-Mokotów");
  EXPECT_TRUE(przelew->USPW_US2->Empty());
}

TEST_F(USPWTest, EmptyingTheFirstLineEmptiesTheContinuation) {
  r.pit->UrzadSkarbowy->SetValue(
      "Drugi Urząd Skarbowy Warszawa-Śródmieście, ul. Jagiellońska 15, 03-719 Warszawa");
  r.Licz();
  // Without a filled second line to start from, the check that it is empty at the end would prove
  // nothing.
  ASSERT_FALSE(przelew->USPW_US2->Empty());
  r.pit->UrzadSkarbowy->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(przelew->USPW_US1->Empty());
  EXPECT_TRUE(przelew->USPW_US2->Empty());
}

// ---------------------------------------------------------------------------
// The office's account

TEST_F(USPWTest, WithoutTheDictionaryTheAccountIsOnlyWhatTheUserTypes) {
  // With no table set there is no row to find, so the calculation leaves the account empty
  // although the return names an office.
  r.Licz();
  EXPECT_TRUE(przelew->USPW_NrRachunku->Empty());
  // Typed with spaces and dashes, kept without them; ten digits are no
  // valid account.
  przelew->USPW_NrRachunku->SetValue("12-3456 7890");
  r.Licz();
  // Separators are dropped even from a number that fails the check. The message comes with an
  // ordinary calculation, without the full check.
  EXPECT_EQ(przelew->USPW_NrRachunku->Value(), "1234567890");
  EXPECT_FALSE(przelew->USPW_NrRachunku->IsResultField());
  EXPECT_EQ(Bledy(przelew->USPW_NrRachunku), (TBledy{{errMid, "Błędny numer rachunku."}}));
}

// The host hands the dictionary over before any return is made.
struct ZeSlownikiem {
  // The three rows differ in what they match by and in which account they carry, one way for each
  // branch of the lookup tested below.
  ZeSlownikiem()
      : slownik({
            Urzad("Urząd Skarbowy Kraków-Podgórze", "", "", kRachunekPIT),
            // Matched by name ignoring case, Polish letters included.
            Urzad("URZĄD SKARBOWY WARSZAWA-MOKOTÓW", "", " 10101010001234222 ", "99"),
            // Matched by its address text; no base account.
            Urzad("US Radom", "Pierwszy Urząd Skarbowy w Radomiu", "  ",
                  "57 1010 1010 0000 0022 2200 0000"),
        }) {}
  SlownikUrzedow slownik;
};

// Bases are built in the order written, so the table is set before USPWTest calculates in its
// constructor. They are destroyed in reverse, so the return is gone before the table is emptied.
// With the bases swapped, the first calculation would find no office.
class USPWZeSlownikiemTest : public ZeSlownikiem, public USPWTest {};

// No Licz() is needed, as the fixture has calculated with the table in place. The base is given
// with a blank at both ends and still yields 17 digits; with 3000000 and two check digits that
// makes 26. The row's other account, "99", is passed over because there is a base.
TEST_F(USPWZeSlownikiemTest, TheAccountIsBuiltFromTheOfficesBaseAccount) {
  EXPECT_EQ(przelew->USPW_NrRachunku->Value(), kRachunekPITZPodstawy);
  EXPECT_TRUE(przelew->USPW_NrRachunku->IsResultField());
  EXPECT_TRUE(Bledy(przelew->USPW_NrRachunku).empty());
}

// The text equals the row's address, not its name "US Radom". Its base account is two blanks,
// which counts as none, so the PIT account is used, and its grouping blanks are dropped on the
// way.
TEST_F(USPWZeSlownikiemTest, AnOfficeWithoutBaseAccountGivesItsPITAccountMatchedByAddress) {
  r.pit->UrzadSkarbowy->SetValue("Pierwszy Urząd Skarbowy w Radomiu");
  r.Licz();
  EXPECT_EQ(przelew->USPW_NrRachunku->Value(), kRachunekPIT);
}

TEST_F(USPWZeSlownikiemTest, AnOfficeNoRowMatchesEmptiesAComputedAccountButKeepsATypedOne) {
  // Makes sure that a computed account is there to be emptied by the next office.
  ASSERT_EQ(przelew->USPW_NrRachunku->Value(), kRachunekPITZPodstawy);
  r.pit->UrzadSkarbowy->SetValue("Urząd Skarbowy w Płocku");
  r.Licz();
  EXPECT_TRUE(przelew->USPW_NrRachunku->Empty());
  EXPECT_FALSE(przelew->USPW_NrRachunku->IsResultField());

  // Typed into a field that is no longer a result, so the number counts as the user's own. The
  // office is then changed once more to another that no row matches, and the calculation has to
  // leave the number alone.
  przelew->USPW_NrRachunku->SetValue(kRachunekPIT);
  r.pit->UrzadSkarbowy->SetValue("Urząd Skarbowy w Sierpcu");
  r.Licz();
  EXPECT_EQ(przelew->USPW_NrRachunku->Value(), kRachunekPIT);
}

// ---------------------------------------------------------------------------
// The amount in words and position 06

TEST_F(USPWTest, ACashPaymentWritesTheAmountInTheChosenStyle) {
  // Words are computed when the payment is in cash and a style is chosen, so both are checked
  // before calculating.
  Forma()->WplataKwotyDoOrganuPodatk->Check();
  Styl()->PelnaKwotaSlownie->Check();
  r.Licz();
  // 844,00 zł
  EXPECT_EQ(Slownie()->Value(), "osiemset czterdzieści cztery 00/100");
  EXPECT_TRUE(Slownie()->IsResultField());
  EXPECT_EQ(przelew->USPW_NrRachunkuLubKwotaSlownie->Value(),
            "osiemset czterdzieści cztery 00/100");

  // The words are still a result field, so a change of style replaces them. The short style spells
  // digit by digit with three letters each: 8, 4, 4 give osi, czt, czt, and the two zeros of the
  // grosze give zer, zer.
  Styl()->TrzyliterowaKwotaSlownie->Check();
  r.Licz();
  EXPECT_EQ(Slownie()->Value(), "osi*czt*czt*zł*zer*zer*gr");
  EXPECT_EQ(przelew->USPW_NrRachunkuLubKwotaSlownie->Value(), "osi*czt*czt*zł*zer*zer*gr");
}

TEST_F(USPWTest, ATransferDropsTheComputedWordsAndShowsThePayersAccount) {
  Forma()->WplataKwotyDoOrganuPodatk->Check();
  Styl()->PelnaKwotaSlownie->Check();
  r.Licz();
  // Words must be there first, or their absence after the switch to a transfer would show nothing.
  ASSERT_FALSE(Slownie()->Empty());

  Forma()->PrzelewKwotyDoOrganuPodatk->Check();
  RachunekZobowiazanego()->SetValue("57 1010-1010 0000 0022 2200 0000");
  // The full check is needed for the errLow message about the style expected below; it calculates
  // as well, so there is no separate Licz().
  r.zestaw.Sprawdz();
  EXPECT_TRUE(Slownie()->Empty());
  EXPECT_FALSE(Slownie()->IsResultField());
  EXPECT_EQ(RachunekZobowiazanego()->Value(), kRachunekPIT);
  EXPECT_EQ(przelew->USPW_NrRachunkuLubKwotaSlownie->Value(), kRachunekPIT);
  // The full style is still chosen.
  EXPECT_EQ(Bledy(Styl()),
            (TBledy{{errLow,
                     "Określono formę zapisu kwoty słownie a jednocześnie określono, że będzie "
                     "przelew kwoty do organu podatkowego."}}));
}

// Neither a payment form nor a style is chosen by the test, and the text isn't a result of the
// calculation, so calculating must not empty it as it empties computed words for a transfer.
TEST_F(USPWTest, WordsTheUserTypedStay) {
  Slownie()->SetValue("osiemset czterdzieści cztery złote");
  r.Licz();
  EXPECT_EQ(Slownie()->Value(), "osiemset czterdzieści cztery złote");
}

// ---------------------------------------------------------------------------
// Checks

// An order of a return with no form kind: the set writes nothing into it.
class USPWBezZeznaniaTest : public USPWTest {
 protected:
  // The base constructor has already made an order and filled the return. With the form kind
  // emptied, a second order is added and przelew is moved to it, so the tests and the shortcuts
  // work on an order whose fields the set leaves alone.
  USPWBezZeznaniaTest() {
    r.pit->PITSkala_CzymJestem->SetEmpty(true);
    przelew = static_cast<TUSPW*>(r.pit->USPWy->AddUSPW());
    r.Licz();
  }
};

TEST_F(USPWBezZeznaniaTest, ThePayersNameGoesOnTwoLinesOfForty) {
  // 56 characters: with "5/12," the first line would reach 40.
  przelew->USPW_Nazwa1->SetValue("Kowalski Jan, Warszawa, ul. Prosta 5/12, 00-001 Warszawa");
  // 34 + 1 + 21 = 56, the blank at the break being dropped. Unlike the office line, where 59 is
  // past the limit, here a line reaching exactly 40 is already broken before its last word.
  r.Licz();
  EXPECT_EQ(przelew->USPW_Nazwa1->Value(), "Kowalski Jan, Warszawa, ul. Prosta");
  EXPECT_EQ(przelew->USPW_Nazwa2->Value(), "5/12, 00-001 Warszawa");
  przelew->USPW_Nazwa1->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(przelew->USPW_Nazwa2->Empty());
}

TEST_F(USPWBezZeznaniaTest, ANameBeingLoadedIsStoredAsSaved) {
  // While data are loading, a long name must not be split: the split would overwrite the second
  // line, which is loaded as a field of its own.
  r.zestaw.gs().SetLoadingData(true);
  przelew->USPW_Nazwa1->SetValue("Kowalski Jan, Warszawa, ul. Prosta 5/12, 00-001 Warszawa");
  przelew->USPW_Nazwa2->SetValue("zapisane");
  // Switched off before calculating, to show that a later calculation doesn't split the 56 stored
  // characters either.
  r.zestaw.gs().SetLoadingData(false);
  r.Licz();
  EXPECT_EQ(przelew->USPW_Nazwa1->Value(),
            "Kowalski Jan, Warszawa, ul. Prosta 5/12, 00-001 Warszawa");
  EXPECT_EQ(przelew->USPW_Nazwa2->Value(), "zapisane");
}

TEST_F(USPWBezZeznaniaTest, MissingDataIsReportedOnlyInTheFullCheck) {
  // The array behind the list lives as long as the variable pola, so the loop below may still read
  // it.
  const std::initializer_list<TPoleFormularza*> pola = {przelew->USPW_US1,
                                                        przelew->USPW_NrRachunku,
                                                        przelew->USPW_Kwota,
                                                        przelew->USPW_Nazwa1,
                                                        przelew->USPW_Identyfikator,
                                                        przelew->USPW_TypIdentyfikatora,
                                                        przelew->USPW_SymbolFormularza};
  // The fixture has only calculated, without the full check, so the empty fields are still silent.
  for (TPoleFormularza* pole : pola) EXPECT_TRUE(Bledy(pole).empty()) << pole->Caption();

  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(przelew->USPW_US1), (TBledy{{errLow, "Nie podano nazwy organu podatkowego."}}));
  EXPECT_EQ(Bledy(przelew->USPW_NrRachunku),
            (TBledy{{errLow, "Nie podano numeru rachunku bankowego organu podatkowego."}}));
  EXPECT_EQ(Bledy(przelew->USPW_Kwota), (TBledy{{errLow, "Nie podano kwoty."}}));
  EXPECT_EQ(Bledy(przelew->USPW_Nazwa1),
            (TBledy{{errLow, "Nie podano nazwy i adresu zobowiązanego."}}));
  EXPECT_EQ(Bledy(przelew->USPW_Identyfikator),
            (TBledy{{errLow, "Nie podano NIP lub identyfikatora uzupełniającego zobowiązanego."}}));
  EXPECT_EQ(Bledy(przelew->USPW_TypIdentyfikatora),
            (TBledy{{errLow, "Nie podano typu identyfikatora."}}));
  EXPECT_EQ(Bledy(przelew->USPW_SymbolFormularza),
            (TBledy{{errLow, "Nie podano symbolu formularza lub płatności."}}));
  // The period is the order's own and no amount asks for a payment form.
  EXPECT_TRUE(Bledy(przelew->USPW_Okres).empty());
  // The amount is empty here; the next tests give one, and then the form is asked for.
  EXPECT_TRUE(Bledy(Forma()).empty());
}

TEST_F(USPWBezZeznaniaTest, TheOkresIsReportedWhenEmptied) {
  przelew->USPW_Okres->SetEmpty(true);
  // Without the lock the calculation would write "18R" back into the emptied field, and neither
  // message would appear.
  przelew->USPW_Okres->SetCalcLockByUser(true);
  r.zestaw.Sprawdz();
  // The period the order computes ("18R") differs from the user's empty one.
  EXPECT_EQ(Bledy(przelew->USPW_Okres),
            (TBledy{{errHigh, Z("Wpis w poz. %s jest niezgodny z danymi pochodzącymi z zeznania "
                                "PIT-37.",
                                przelew->USPW_Okres->NumerPola())},
                    {errLow, "Nie podano okresu."}}));
}

// Goes one step at a time: an amount asks for the form, the form "przelew" then asks for the
// payer's account. The words are not missed on a transfer.
TEST_F(USPWBezZeznaniaTest, APaymentNeedsItsFormAndATransferThePayersAccount) {
  przelew->USPW_Kwota->SetValue(Gr(10000));
  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(Forma()), (TBledy{{errLow, "Nie określono formy płatności."}}));

  Forma()->PrzelewKwotyDoOrganuPodatk->Check();
  r.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(Forma()).empty());
  EXPECT_EQ(Bledy(RachunekZobowiazanego()),
            (TBledy{{errLow, "Nie podano numeru rachunku bankowego zobowiązanego."}}));
  EXPECT_TRUE(Bledy(Slownie()).empty());
}

// The mirror of the transfer: a cash payment asks for the style and the words and not for the
// payer's account. Choosing the style settles both messages, because the words are then computed.
TEST_F(USPWBezZeznaniaTest, ACashPaymentNeedsAStyleAndTheWords) {
  przelew->USPW_Kwota->SetValue(Gr(10000));
  Forma()->WplataKwotyDoOrganuPodatk->Check();
  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(Styl()), (TBledy{{errLow, "Nie określono formy zapisu kwoty słownie."}}));
  EXPECT_EQ(Bledy(Slownie()), (TBledy{{errLow, "Nie podano kwoty słownie."}}));
  EXPECT_TRUE(Bledy(RachunekZobowiazanego()).empty());

  // 100,00 zł
  Styl()->PelnaKwotaSlownie->Check();
  r.zestaw.Sprawdz();
  EXPECT_EQ(Slownie()->Value(), "sto 00/100");
  EXPECT_TRUE(Bledy(Styl()).empty());
  EXPECT_TRUE(Bledy(Slownie()).empty());
}

struct IdentyfikatorCase {
  // Becomes the end of the test's name, so it has to be unique among the cases and made of
  // letters, digits or underscores.
  const char* name;
  // The kind picks the check: N for a NIP, R for a REGON, P for a PESEL. Another letter, such as
  // X, gets none.
  const char* typ;
  const char* numer;
  const char* komunikat;  // empty: no message
};

// The parameter comes from WithParamInterface, since the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second one.
class USPWIdentyfikatorTest : public USPWBezZeznaniaTest,
                              public ::testing::WithParamInterface<IdentyfikatorCase> {};

TEST_P(USPWIdentyfikatorTest, AWrongIdentifierOfItsKindIsReportedAlways) {
  const IdentyfikatorCase& c = GetParam();
  przelew->USPW_TypIdentyfikatora->SetValue(c.typ);
  przelew->USPW_Identyfikator->SetValue(c.numer);
  // An ordinary calculation is enough: a wrong number is reported at once, whereas a missing one
  // waits for the full check.
  r.Licz();
  const TBledy oczekiwane = *c.komunikat != '\0' ? TBledy{{errMid, c.komunikat}} : TBledy{};
  EXPECT_EQ(Bledy(przelew->USPW_Identyfikator), oczekiwane);
}

// The number 1234567890 appears both as N and as X, so the kind alone decides whether it is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Rodzaje, USPWIdentyfikatorTest,
    ::testing::Values(
        // 1·6+2·5+3·7+4·2+5·3+6·4+7·5+8·6+9·7 = 230 ≡ 10 (mod 11): no NIP.
        IdentyfikatorCase{"BadNip", "N", "1234567890", "Wpisano błędny NIP."},
        IdentyfikatorCase{"GoodNip", "N", kNip, ""},
        // 1·8+2·9+3·2+4·3+5·4+6·5+7·6+8·7 = 192 ≡ 5 (mod 11), not 9.
        IdentyfikatorCase{"BadRegon", "R", "123456789", "Wpisano błędny REGON."},
        // The check digit of 4405140135 is 9, not 8.
        IdentyfikatorCase{"BadPesel", "P", "44051401358", "Wpisano błędny numer PESEL."},
        IdentyfikatorCase{"GoodPesel", "P", kPesel, ""},
        IdentyfikatorCase{"OtherKindIsNotChecked", "X", "1234567890", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed account that fails is reported in an ordinary calculation with errMid; a missing one is
// errLow and needs the full check.
TEST_F(USPWBezZeznaniaTest, AWrongPayersAccountIsReportedAlways) {
  RachunekZobowiazanego()->SetValue("1234567890");
  r.Licz();
  EXPECT_EQ(Bledy(RachunekZobowiazanego()), (TBledy{{errMid, "Błędny numer rachunku."}}));
}

TEST_F(USPWTest, AValueDifferentFromTheReturnsNamesTheReturn) {
  przelew->USPW_SymbolFormularza->SetValue("PIT-36");
  // Keeps the typed symbol through the calculation, which would otherwise put the return's own
  // there and leave nothing to differ. The message takes its position number from the field, so
  // the test doesn't depend on the numbering.
  przelew->USPW_SymbolFormularza->SetCalcLockByUser(true);
  r.zestaw.Sprawdz();
  EXPECT_EQ(przelew->USPW_SymbolFormularza->Value(), "PIT-36");
  EXPECT_EQ(Bledy(przelew->USPW_SymbolFormularza),
            (TBledy{{errHigh, Z("Wpis w poz. %s jest niezgodny z danymi pochodzącymi z zeznania "
                                "PIT-37.",
                                przelew->USPW_SymbolFormularza->NumerPola())}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
