// The payment orders (US/PW) a return carries are filled from the return:
// the amount to pay, the form symbol, the tax office, the payer's name and
// address as one text and his identifier with its kind.
#include "calc/forms/set/payment_orders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/uspw/uspw.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Fills a return, adds a payment order to it and checks what the calculation writes on the order.
// The fixture adds the order first and then enters the payer, so that later calculations carry his
// data and the amount to pay over to it; tests change one input, calculate again and read the
// order's fields. They also separate values the program wrote from those the user typed. Further
// down, a PIT-36 with PIT/BR annexes checks the warnings on the order's amount, and a table of
// cases checks the name and address text directly, without an order.
class PrzelewyTest : public ::testing::Test {
 protected:
  // The second argument chooses the form: true gives the PIT-37 expected below, while the PIT-36
  // test passes false.
  PrzelewyTest() : r(rroPodatnika, true) {
    przelew = static_cast<TUSPW*>(r.pit->USPWy->AddUSPW());
    auto* dane = Dane();
    dane->Nazwisko->SetValue("Kowalski");
    dane->PierwszeImie->SetValue("Jan");
    // Each edit of an address is followed by its calculation, which hands
    // it on to the person's other addresses.
    TAdresZKrajem* adres = dane->AdresZamieszkania;
    Wpisz(adres->Miejscowosc, "Warszawa");
    Wpisz(adres->Ulica, "Prosta");
    Wpisz(adres->NrDomu, "5");
    Wpisz(adres->NrLokalu, "12");
    Wpisz(adres->KodPocztowy, "00-001");
    Wpisz(adres->Poczta, "Warszawa");
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kNip);
    r.pit->UrzadSkarbowy->SetValue("Urząd Skarbowy Warszawa-Mokotów");
    // Other income 30 000,00 zł, no costs: the base 30 000 zł.
    r.PrzychodInny(1, Gr(3000000));
  }
  // Calculates after every edit, unlike a plain SetValue. The address fields are entered through
  // it one by one for the reason given in the constructor.
  void Wpisz(TPFTekst* pPole, const char* pTekst) const {
    pPole->SetValue(pTekst);
    r.Licz();
  }
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane() const {
    return r.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
  }
  // Advances are the one amount the tests vary: against the fixed 4 844 zł due they decide between
  // a payment and a refund.
  void Zaliczki(Currency pKwota) const {
    r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(pKwota);
    r.Licz();
  }

  Rozliczenie r;
  TUSPW* przelew = nullptr;
};

TEST_F(PrzelewyTest, APIT37OrderCarriesTheAmountToPayAndThePayer) {
  // Tax 30 000 × 18 % − 556,02 = 4 843,98, due 4 844 zł; advances 4 000 zł:
  // 4 844 − 4 000 = 844 zł to pay.
  Zaliczki(Gr(400000));
  // Stops the test here if the order was not added, before the lines below use the pointer.
  ASSERT_NE(przelew, nullptr);
  // The return's own amount is checked first, so a failure shows whether the tax calculation or
  // the copying to the order went wrong.
  EXPECT_EQ(r.pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty->Value(), Gr(84400));
  EXPECT_EQ(przelew->USPW_Kwota->Value(), Gr(84400));
  EXPECT_EQ(przelew->USPW_SymbolFormularza->Value(), "PIT-37");
  EXPECT_EQ(przelew->USPW_US1->Value(), "Urząd Skarbowy Warszawa-Mokotów");
  // The one text "Kowalski Jan, Warszawa, ul. Prosta 5/12, 00-001 Warszawa"
  // (56 characters) is printed on two lines of 40.
  EXPECT_EQ(przelew->USPW_Nazwa1->Value(), "Kowalski Jan, Warszawa, ul. Prosta");
  // The text breaks at a space, which is dropped: 34 characters on the first line, 21 on the
  // second, and 34 + 1 + 21 = 56.
  EXPECT_EQ(przelew->USPW_Nazwa2->Value(), "5/12, 00-001 Warszawa");
  EXPECT_EQ(przelew->USPW_Identyfikator->Value(), kNip);
  // The kind follows from the identifier itself: N for a NIP, and P for a PESEL in a later test.
  EXPECT_EQ(przelew->USPW_TypIdentyfikatora->Value(), "N");
  // Marks the identifier as written by the program. A typed value does not have this mark, as the
  // test of a removed identifier shows.
  EXPECT_TRUE(przelew->USPW_Identyfikator->IsResultField());
}

TEST_F(PrzelewyTest, AnOverpaymentLeavesNothingToPay) {
  // Due 4 844 zł, advances 5 000 zł: 156 zł to refund, the order carries 0.
  Zaliczki(Gr(500000));
  EXPECT_EQ(r.pit->KwDoZaplaty->PIT36PIT37_Nadplata->Value(), Gr(15600));
  // An amount of 0 must be written on the order, not left out, so emptiness is checked apart from
  // the value.
  EXPECT_FALSE(przelew->USPW_Kwota->Empty());
  EXPECT_EQ(przelew->USPW_Kwota->Value(), 0);
}

TEST_F(PrzelewyTest, APeselIsMarkedPAndAnIdentifierThatPassesNoCheckHasNoKind) {
  Dane()->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kPesel);
  r.Licz();
  EXPECT_EQ(przelew->USPW_Identyfikator->Value(), kPesel);
  EXPECT_EQ(przelew->USPW_TypIdentyfikatora->Value(), "P");
  // Too short for either kind. The identifier is still copied as it stands, but the P left from
  // the previous run must disappear.
  Dane()->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue("12345");
  r.Licz();
  EXPECT_EQ(przelew->USPW_Identyfikator->Value(), "12345");
  EXPECT_TRUE(przelew->USPW_TypIdentyfikatora->Empty());
}

TEST_F(PrzelewyTest, ARemovedIdentifierEmptiesTheProgramsValuesButNotTheUsers) {
  r.Licz();
  // Makes sure the program had filled the kind before the identifier is removed; otherwise the
  // emptiness checked below would prove nothing.
  ASSERT_EQ(przelew->USPW_TypIdentyfikatora->Value(), "N");
  Dane()->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(przelew->USPW_Identyfikator->Empty());
  EXPECT_TRUE(przelew->USPW_TypIdentyfikatora->Empty());

  // The person's identifier is still empty here, the same state that has just emptied the
  // program's values. Values typed by the user must survive it.
  przelew->USPW_Identyfikator->SetValue("123456789");
  przelew->USPW_TypIdentyfikatora->SetValue("R");
  r.Licz();
  EXPECT_EQ(przelew->USPW_Identyfikator->Value(), "123456789");
  EXPECT_EQ(przelew->USPW_TypIdentyfikatora->Value(), "R");
  EXPECT_FALSE(przelew->USPW_TypIdentyfikatora->IsResultField());
}

TEST_F(PrzelewyTest, AReturnWithNoFormKindKeepsItsOrders) {
  Zaliczki(Gr(400000));
  // 1 zł differs from the 844 zł the return would give, so both refilling and emptying the order
  // would be noticed.
  przelew->USPW_Kwota->SetValue(Gr(100));
  r.pit->PITSkala_CzymJestem->SetEmpty(true);
  r.Licz();
  EXPECT_EQ(przelew->USPW_Kwota->Value(), Gr(100));
}

// ---------------------------------------------------------------------------
// PIT/BR amounts a PIT-36 order does not or cannot carry

class TPITBR_KwArt26eaUst1I2 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITBR_KwArt26eaUst1I2, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};
// A PIT/BR stand-in with its two amounts of art. 26ea.
class TPITBR : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITBR, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Creates the two amounts after the base class has created its own children. Until this has run,
  // both pointers are null.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Nadplata = MakeNode<TPITBR_KwArt26eaUst1I2>(this, "art. 26ea ust. 1 i 2");
    Zwrot = MakeNode<TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a>(this, "art. 26ea ust. 5a");
  }
  TPITBR_KwArt26eaUst1I2* Nadplata = nullptr;
  TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a* Zwrot = nullptr;
};

// The text with each "%s" replaced by the next argument.
std::string Wypelnij(std::string pTekst, std::initializer_list<std::string> pArgumenty) {
  // The search goes on after the text just inserted, so a "%s" inside an argument is not taken for
  // a place to fill.
  std::size_t od = 0;
  for (const std::string& argument : pArgumenty) {
    // There must be no more arguments than "%s" in the text: when none is found, replace throws
    // std::out_of_range. With fewer arguments the remaining "%s" stay in the text.
    od = pTekst.find("%s", od);
    pTekst.replace(od, 2, argument);
    od += argument.size();
  }
  return pTekst;
}

// Has three places to fill: the person, then the number of the same position twice.
constexpr const char* kNadplataPITBR =
    "Uwaga: na PIT/BR %s załączonym do PIT-36/PIT-36S podano kwotę w poz. %s - program nie "
    "uwzględnił tej kwoty na przelewie podatkowym, ponieważ KIS podał \"Kwotę wykazywaną w poz. %s "
    "załącznika PIT/BR traktuje się na równi z nadpłatą. Natomiast nadpłaty podlegają zaliczeniu z "
    "urzędu na poczet zaległości podatkowych wraz z odsetkami za zwłokę, odsetek za zwłokę od "
    "nieuregulowanych w terminie zaliczek na podatek, kosztów upomnienia oraz bieżących zobowiązań "
    "podatkowych.\" i \"nadpłata dotyczy tylko tego podatnika/małżonka, który dołącza PIT/BR\". "
    "Jeśli mimo to chcesz uwzględnić tą kwotę na tym przelewie podatkowym to zmień kwotę i "
    "zablokuj obliczenia pola.";
constexpr const char* kZwrotPITBR =
    "Uwaga: na PIT/BR %s załączonym do PIT-36/PIT-36S podano kwotę w poz. %s - upewnij się w "
    "swoim urzędzie skarbowym czy prawidłowo uwzględniłeś ją w przelewie podatkowym (w zeznaniu "
    "PIT-36/PIT-36S nie została przewidziana żadna odrębna pozycja na takie zwiększenie a jedynie "
    "jest pozycja \"doliczenia do podatku\"). Program przepisuje kwotę z PIT-36/PIT-36S na przelew "
    "podatkowy.";

TEST(PrzelewyPIT36, PITBRAmountsAreWarnedAboutOnlyInTheFullCheck) {
  // Must come before AddPITBR, whose results are cast to the TPITBR class declared above.
  TRejestracjaRodzajuZalacznika rejestracja{TPITBR::StaticClass()};
  TestZalaczniki zalaczniki;
  Rozliczenie r(rroPodatnika, false);
  auto* przelew = static_cast<TUSPW*>(r.pit->USPWy->AddUSPW());
  // A PIT/BR goes with the person's PIT/B.
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  // Two annexes for one person: the first gets only an amount of 0, the second both amounts, so
  // the warnings must come from the second alone.
  auto* pusty = static_cast<TPITBR*>(r.pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
  auto* pitbr = static_cast<TPITBR*>(r.pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
  ASSERT_NE(pitbr, nullptr);
  // An entered 0 is not the same as an empty field, yet it must not cause a warning either.
  pusty->Nadplata->SetValue(0);
  pitbr->Nadplata->SetValue(Gr(120000));
  pitbr->Zwrot->SetValue(Gr(30000));
  r.Licz();
  EXPECT_EQ(przelew->USPW_SymbolFormularza->Value(), "PIT-36");
  // The amounts are already in place, so the empty list shows that calculation alone does not
  // warn.
  EXPECT_TRUE(Bledy(przelew->USPW_Kwota).empty());

  r.zestaw.Sprawdz();
  // The position number is read from the field, so the expected text follows the form's numbering
  // instead of repeating it here.
  const std::string nadplata = pitbr->Nadplata->NumerPola();
  // Exactly two messages in this order: the amount treated as an overpayment first, then the one
  // to be returned.
  EXPECT_EQ(Bledy(przelew->USPW_Kwota),
            (TBledy{{errLow, Wypelnij(kNadplataPITBR, {"podatnika", nadplata, nadplata})},
                    {errLow, Wypelnij(kZwrotPITBR, {"podatnika", pitbr->Zwrot->NumerPola()})}}));
}

// An empty string in a case stands for a field left empty, not for a field holding an empty text.
struct AdresCase {
  const char* name;
  const char* nazwisko;
  const char* imie;
  const char* kraj;
  const char* miejscowosc;
  const char* ulica;
  const char* nr_domu;
  const char* nr_lokalu;
  const char* kod;
  const char* poczta;
  const char* expected;
};

class NazwaIAdresTest : public ::testing::TestWithParam<AdresCase> {};

TEST_P(NazwaIAdresTest, TheNameAndAddressMakeOneText) {
  const AdresCase& c = GetParam();
  Zeznanie z;
  auto* dane = z.Dane(1);
  // Turns the empty strings of the table into emptied fields, so a part absent from the address is
  // really unfilled when the text is built.
  auto wpisz = [](TPFTekst* pPole, const char* pTekst) {
    if (*pTekst != '\0')
      pPole->SetValue(pTekst);
    else
      pPole->SetEmpty(true);
  };
  TAdresZKrajem* adres = dane->AdresZamieszkania;
  wpisz(dane->Nazwisko, c.nazwisko);
  wpisz(dane->PierwszeImie, c.imie);
  wpisz(adres->Kraj, c.kraj);
  wpisz(adres->Miejscowosc, c.miejscowosc);
  wpisz(adres->Ulica, c.ulica);
  wpisz(adres->NrDomu, c.nr_domu);
  wpisz(adres->NrLokalu, c.nr_lokalu);
  wpisz(adres->KodPocztowy, c.kod);
  wpisz(adres->Poczta, c.poczta);
  // The text is built straight from the person's data, so no calculation is run and no line
  // splitting takes part.
  EXPECT_EQ(generator2::NazwaIAdresNaPrzelew(*dane), c.expected);
}

// The cases cover the parts that may be left out. Without a street the number follows the town,
// "Wólka 7", and "ul." is dropped; without a flat number there is no slash, "Hauptstrasse 3". The
// post office may differ from the town, as Lubartów does from Wólka. With the name alone, the
// comma and space after it remain, while with no data at all the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Uklady, NazwaIAdresTest,
    ::testing::Values(
        AdresCase{"ForeignCountryAfterTheName", "Nowak", "Anna", "NIEMCY", "Berlin", "Hauptstrasse",
                  "3", "", "10115", "Berlin",
                  "Nowak Anna, NIEMCY, Berlin, ul. Hauptstrasse 3, 10115 Berlin"},
        AdresCase{"PolandInLowerCaseIsNotWritten", "Nowak", "Anna", "polska", "Kraków", "Długa",
                  "1", "2", "30-001", "Kraków", "Nowak Anna, Kraków, ul. Długa 1/2, 30-001 Kraków"},
        AdresCase{"NoStreet", "Nowak", "Anna", "", "Wólka", "", "7", "", "21-100", "Lubartów",
                  "Nowak Anna, Wólka 7, 21-100 Lubartów"},
        AdresCase{"OnlyTheName", "Nowak", "Anna", "", "", "", "", "", "", "", "Nowak Anna, "},
        AdresCase{"NothingAtAll", "", "", "", "", "", "", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calc::test::pit_skala
