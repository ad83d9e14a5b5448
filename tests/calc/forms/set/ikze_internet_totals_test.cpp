// The yearly caps of a person's IKZE payments (art. 13 ust. 1 of the act on
// individual retirement accounts: 1.2 × the average wage, 5 331,60 zł in
// 2018) and internet-use deductions (art. 26 ust. 1 pkt 6a: 760 zł) apply
// to the person across all his forms: the PIT/O of his PIT-37 and of his
// PIT-28 together, and his PIT-36L.
#include "calc/forms/set/ikze_internet_totals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/format/date_time.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pito/pito.h"
#include "support/person_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::osoby {
namespace {

using pito_wspolne::Wpisz;

// Files forms for one taxpayer, enters his IKZE payments and internet deductions, runs the set and
// compares the person's totals kept by the set and the exact list of messages on the set itself.
// Amounts go in through the fixture's helpers; Licz then calculates, while Sprawdz makes the full
// check, and the set is run again after an amount changes. The IKZE messages are expected after
// Sprawdz, the internet message already after Licz. The parameterised cases measure a minor's
// payments against his employment income instead of the yearly cap.
constexpr const char* kLimitIKZE =
    "Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) danej osoby fizycznej "
    "(Jan Kowalski) wykazanych w PIT-36L i/lub PIT/O przekracza limit 5331,60 zł. Popraw "
    "wprowadzone dane.";
// Names only the PIT/O, in line with the internet total, which takes nothing from a PIT-36L.
constexpr const char* kLimitInternetu =
    "Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet danej osoby fizycznej "
    "(Jan Kowalski) wykazanych w PIT/O przekracza limit 760 zł. Popraw wprowadzone dane.";
constexpr const char* kMaloletniPonadDochod =
    "Wpłaty dokonywane przez małoletniego na IKZE nie mogą przekroczyć dochodów uzyskanych przez "
    "niego w danym roku z pracy wykonywanej na podstawie umowy o pracę. Popraw wprowadzone dane. "
    "Suma wpłat na IKZE danej osoby fizycznej (Jan Kowalski) wykazanych w PIT-36L i/lub PIT/O "
    "przekracza ten limit. Popraw wprowadzone dane.";
// Expected when a minor has payments but no PIT-36 or PIT-37 from which his employment income
// could be read.
constexpr const char* kMaloletniBezPIT =
    "Wpłaty dokonywane przez małoletniego (Jan Kowalski) na IKZE nie mogą przekroczyć dochodów "
    "uzyskanych przez niego w danym roku z pracy wykonywanej na podstawie umowy o pracę. Nie "
    "załączono PIT-36 / PIT-37 dla małoletniego, więc program nie jest w stanie pilnować tego "
    "limitu.";

// Keeps an empty field apart from a calculated 0, which WithoutAnAnnexThereIsNoTotal depends on:
// there one total is 0 and the other is empty.
std::optional<Currency> Suma(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

class SumyLimitowTest : public ::testing::Test {
 protected:
  SumyLimitowTest() : z(rroPodatnika) {}

  // The name is entered here because the expected messages quote "(Jan Kowalski)"; a test that
  // files no PIT-37 has to enter it on another form.
  TPITSkala* PIT37() {
    TPITSkala* pit = z.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    auto* dane = pit->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(kdPod);
    dane->PierwszeImie->SetValue("Jan");
    dane->Nazwisko->SetValue("Kowalski");
    return pit;
  }
  static pito::TPITO* PITO(TVaxoO* pLista) { return static_cast<pito::TPITO*>(pLista->AddPITO()); }
  static pito::TOdliczeniaOdDochodu* Odliczenia(pito::TPITO* pPITO) {
    return pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdPod);
  }
  // The deductions as the annex grants them, held as typed.
  static void IKZE(pito::TPITO* pPITO, Currency pKwota) {
    Wpisz(Odliczenia(pPITO)->PITO_WplatyNaIKZE, pKwota);
  }
  static void Internet(pito::TPITO* pPITO, Currency pKwota) {
    Wpisz(Odliczenia(pPITO)->PITO_UlgaInternetowa, pKwota);
  }
  // Person 1 is the taxpayer, whose forms are added with kdPod; person 2 is read only to show that
  // a person without forms gets no total.
  TWplatyNaIKZEOgolem* SumaIKZE(int pOsoba = 1) const {
    return z.set->WplatyNaIKZEOgolem->GetWplatyNaIKZEOgolem(pOsoba)->WplatyNaIKZEOgolem;
  }
  TUlgaInternetowaDoOdliczeniaOgolem* SumaInternetu() const {
    return z.set->UlgaInternetowaDoOdliczeniaOgolemMalzonkow
        ->GetUlgaInternetowaDoOdliczeniaOgolem(1)
        ->UlgaInternetowaDoOdliczeniaOgolem;
  }
  // Reads the messages on the set, not those on the fields of single forms, because the caps
  // belong to the person and not to one return.
  TBledyOsoby BledyZestawu() const { return BledyOsoby(z.set.get()); }

  // The two registrations are declared before z, so they are in place when z is built and outlive
  // it on destruction.
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  TRejestracjaRodzajuFormularza pit36l{FormularzKogoDataClass<calc::TPIT36L>()};
  ZestawOsob z;
};

TEST_F(SumyLimitowTest, IKZEPaymentsOfTwoReturnsAtAndAboveTheCap) {
  TPITSkala* pit37 = PIT37();
  pito::TPITO* pito37 = PITO(pit37->VaxoO);
  pito::TPITO* pito28 = PITO(z.Dodaj<TPIT28>(kdPod)->PIT28_VaxoO);
  IKZE(pito37, Zlote(3000));
  // Gr counts in grosze, so 233160 is 2 331,60 zł; Zlote counts in whole zlotys.
  IKZE(pito28, Gr(233160));
  z.Sprawdz();
  // 3 000,00 + 2 331,60 = 5 331,60: exactly the cap.
  EXPECT_EQ(Suma(SumaIKZE()), Gr(533160));
  EXPECT_TRUE(BledyZestawu().empty());
  // One grosz more: 5 331,61.
  IKZE(pito28, Gr(233161));
  z.Sprawdz();
  EXPECT_EQ(Suma(SumaIKZE()), Gr(533161));
  // The whole list is compared, so a second message, or the same one reported once per return,
  // would fail the test.
  EXPECT_EQ(BledyZestawu(), (TBledyOsoby{{errMid, kLimitIKZE}}));
}

TEST_F(SumyLimitowTest, ThePIT36LCountsForIKZEButNotForTheInternet) {
  TPITSkala* pit37 = PIT37();
  pito::TPITO* pito37 = PITO(pit37->VaxoO);
  IKZE(pito37, Zlote(3000));
  Internet(pito37, Zlote(500));
  auto* pit36l = z.Dodaj<calc::TPIT36L>(kdPod);
  // The PIT-36L has its own field for the payments, so no PIT/O is added to this form.
  pit36l->PIT36L_WplatyNaKontoIKZE->SetValue(Zlote(2500));
  z.Sprawdz();
  // 3 000 + 2 500 = 5 500 above 5 331,60.
  EXPECT_EQ(Suma(SumaIKZE()), Zlote(5500));
  EXPECT_EQ(Suma(SumaInternetu()), Zlote(500));
  // The single IKZE message also shows that 500 zł of internet deductions raises nothing.
  EXPECT_EQ(BledyZestawu(), (TBledyOsoby{{errMid, kLimitIKZE}}));
}

TEST_F(SumyLimitowTest, InternetReliefOfTwoReturnsAtAndAboveTheCap) {
  TPITSkala* pit37 = PIT37();
  pito::TPITO* pito37 = PITO(pit37->VaxoO);
  pito::TPITO* pito28 = PITO(z.Dodaj<TPIT28>(kdPod)->PIT28_VaxoO);
  Internet(pito37, Zlote(500));
  Internet(pito28, Zlote(260));
  z.Licz();
  // 500 + 260 = 760: the cap itself. The check does not wait for the full check.
  EXPECT_EQ(Suma(SumaInternetu()), Zlote(760));
  EXPECT_TRUE(BledyZestawu().empty());
  // One grosz above the cap: 500,00 + 260,01 = 760,01.
  Internet(pito28, Gr(26001));
  z.Licz();
  EXPECT_EQ(Suma(SumaInternetu()), Gr(76001));
  EXPECT_EQ(BledyZestawu(), (TBledyOsoby{{errMid, kLimitInternetu}}));
}

TEST_F(SumyLimitowTest, WithoutAnAnnexThereIsNoTotal) {
  PIT37();
  z.Dodaj<calc::TPIT36L>(kdPod);
  z.Licz();
  // The PIT-36L takes part for IKZE; the internet total needs a PIT/O.
  EXPECT_EQ(Suma(SumaIKZE()), 0);
  EXPECT_EQ(Suma(SumaInternetu()), std::nullopt);
  // No form was filed for the second person, so his total stays empty instead of becoming 0.
  EXPECT_EQ(Suma(SumaIKZE(2)), std::nullopt);
}

// One case of the rule for minors: the birth year picks the rule, the payments are held against
// the limit, and the kind of run decides whether a message may appear.
struct PrzypadekMaloletniego {
  const char* nazwa;
  int rok_urodzenia;
  Currency wplaty;
  bool pelna_kontrola;
  const char* komunikat;  // nullptr: none
};

class MaloletniIKZETest : public SumyLimitowTest,
                          public ::testing::WithParamInterface<PrzypadekMaloletniego> {};

TEST_P(MaloletniIKZETest, AMinorPaysNoMoreThanHisEmploymentIncome) {
  const PrzypadekMaloletniego& c = GetParam();
  TPITSkala* pit37 = PIT37();
  TDochodyStosunekPracy* praca = pit37->DochodyStosunekPracy->DochodyOsoby(kdPod);
  // Revenue 3 000 less costs 1 335 = income 1 665.
  Wpisz(praca->PIT36PIT37_PrzychSP, Zlote(3000));
  // The costs are entered as typed so that the income stays 1 665 whatever the run would calculate
  // for them.
  Wpisz(praca->PIT36PIT37_KosztySP, Zlote(1335));
  pito::TPITO* pito = PITO(pit37->VaxoO);
  // The birth date is entered on the annex that carries the payments. Day and month are the same
  // in all cases, so only the year separates a minor from an adult.
  pito->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kdPod)->DataUrodzenia->SetValue(
      EncodeDate(c.rok_urodzenia, 3, 1));
  IKZE(pito, c.wplaty);
  if (c.pelna_kontrola)
    z.Sprawdz();
  else
    z.Licz();
  // A null message asks for an empty list, so such a case fails on any message at all, not just on
  // the one about minors.
  const TBledyOsoby oczekiwane =
      c.komunikat != nullptr ? TBledyOsoby{{errMid, c.komunikat}} : TBledyOsoby{};
  EXPECT_EQ(BledyZestawu(), oczekiwane);
}

// The BornIn2003 case pays 2 000, which is above the income of 1 665 but below the yearly cap. Its
// empty list therefore proves that the income limit was not applied. The two cases with 2 000 paid
// by a minor differ only in the full check.
INSTANTIATE_TEST_SUITE_P(
    IKZE, MaloletniIKZETest,
    ::testing::Values(
        // Born 2004: 2004 + 15 > 2018, a minor; 2 000 above the income of 1 665.
        PrzypadekMaloletniego{"MinorAboveIncome", 2004, Zlote(2000), true, kMaloletniPonadDochod},
        PrzypadekMaloletniego{"MinorAboveIncomeWithoutFullCheck", 2004, Zlote(2000), false,
                              nullptr},
        // 1 665 is the income itself.
        PrzypadekMaloletniego{"MinorAtIncome", 2004, Zlote(1665), true, nullptr},
        // Born 2003: 2003 + 15 = 2018, the adult rule; 2 000 within 5 331,60.
        PrzypadekMaloletniego{"BornIn2003", 2003, Zlote(2000), true, nullptr}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(SumyLimitowTest, AMinorWithoutAPIT37IsOnlyToldOnTheFullCheck) {
  auto* pit36l = z.Dodaj<calc::TPIT36L>(kdPod);
  pit36l->DaneIdentyfikacyjne->PierwszeImie->SetValue("Jan");
  pit36l->DaneIdentyfikacyjne->Nazwisko->SetValue("Kowalski");
  pit36l->DaneIdentyfikacyjne->DataUrodzenia->SetValue(EncodeDate(2005, 6, 1));
  // 100 zł is far below the yearly cap, so the message expected later can only come from the
  // missing return. Born in 2005, he is a minor: 2005 + 15 = 2020 > 2018.
  pit36l->PIT36L_WplatyNaKontoIKZE->SetValue(Zlote(100));
  z.Licz();
  EXPECT_TRUE(BledyZestawu().empty());
  z.Sprawdz();
  // Only information, not errMid as for an exceeded limit: without the income the limit cannot be
  // compared.
  EXPECT_EQ(BledyZestawu(), (TBledyOsoby{{errInfo, kMaloletniBezPIT}}));
}

}  // namespace
}  // namespace calc::test::osoby
