// The PIT-37 refund account and the large family card.
#include "calc/forms/pit_skala/settlement/refund_account.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pito_test_support.h"

namespace calc::test::rachunek_zwrotu {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pito_wspolne::Tekst;
using pito_wspolne::Wpisz;

// A PIT-37 (or a PIT-36) of a taxpayer with an overpayment of 100 zł.
struct Zwrot {
  // With no arguments this gives a PIT-37 of a single taxpayer. The form's kind is checked before
  // the first calculation, so that calculation already runs on the chosen form.
  explicit Zwrot(bool pPIT36 = false, TEnumRodzajRozliczenia pRodzaj = rroPodatnika)
      : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    if (pPIT36)
      pit->PITSkala_CzymJestem->JestemPIT36->Check();
    else
      pit->PITSkala_CzymJestem->JestemPIT37->Check();
    zestaw.Licz();
    // Entered only after the calculation, on the finished form. The account checks hang on this
    // amount: with 0 here the missing number is no longer reported.
    Wpisz(pit->KwDoZaplaty->PIT36PIT37_Nadplata, Zlote(100));
  }
  TPIT37_NumerIBAN* Iban() const { return pit->PIT37_PelnyNumerRach->PIT37_NumerIBAN; }
  TPIT37_KodSWIFT* Swift() const { return pit->PIT37_PelnyNumerRach->PIT37_KodSWIFT; }

  pit_skala::Zestaw zestaw;
  // Taken from zestaw in the constructor body; a plain pointer that this struct does not delete.
  TPITSkala* pit = nullptr;
};

// 61 1090 1014 0000 0712 1981 2874: 1090…2874 2521 61 mod 97 = 1; with 62
// the remainder is 2.
constexpr const char* kDobryRachunek = "PL61 1090-1014 0000 0712 1981 2874";
// The same number with its blanks and dash taken out: PL and 26 digits, 28 characters.
constexpr const char* kDobryRachunekZwarty = "PL61109010140000071219812874";
// Differs from the good number in the check digits alone, 62 for 61, so only the remainder can
// reject it.
constexpr const char* kZlyRachunek = "PL62 1090 1014 0000 0712 1981 2874";

TEST(RachunekZwrotu, AValidNumberIsKeptWithoutBlanksAndDashes) {
  Zwrot z;
  z.pit->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek->SetValue(true);
  z.Iban()->SetValue(kDobryRachunek);
  z.zestaw.Sprawdz();
  EXPECT_EQ(z.Iban()->Value(), kDobryRachunekZwarty);
  EXPECT_TRUE(Bledy(z.Iban()).empty());
}

TEST(RachunekZwrotu, AnInvalidNumberIsKeptAsWrittenAndRejected) {
  Zwrot z;
  z.pit->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek->SetValue(true);
  z.Iban()->SetValue(kZlyRachunek);
  z.zestaw.Licz();  // also without the full check
  // The blanks are still there: a number that fails the check is not rewritten, so the user sees
  // what was typed.
  EXPECT_EQ(z.Iban()->Value(), kZlyRachunek);
  EXPECT_EQ(Bledy(z.Iban()), (TBledy{{errMid, "Pełny numer rachunku wydaje się niepoprawny."}}));
}

// The number is the one rejected above with errMid; naming a country other than Poland is what
// silences that check. The SWIFT field is left empty to draw its own message.
TEST(RachunekZwrotu, AForeignBankAsksForSwiftAndSkipsTheNumberCheck) {
  Zwrot z;
  z.pit->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek->SetValue(true);
  z.pit->PIT37_KrajSiedzibyBankuOddz->SetValue("Niemcy");
  z.Iban()->SetValue(kZlyRachunek);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(z.Iban()).empty());
  EXPECT_EQ(Bledy(z.Swift()),
            (TBledy{{errLow, "W przypadku rachunku zagranicznego należy podać kod SWIFT."}}));
}

// Typed in lower case, so the country is recognised without its capital letter.
TEST(RachunekZwrotu, PolandTypedAsTheBankCountryIsReported) {
  Zwrot z;
  z.pit->PIT37_KrajSiedzibyBankuOddz->SetValue("polska");
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.pit->PIT37_KrajSiedzibyBankuOddz),
            (TBledy{{errLow,
                     "Kraj siedziby banku (oddziału) uzupełnić wyłącznie, gdy wskazano "
                     "rachunek zagraniczny."}}));
}

// "6110901014" has no letters at all, while "PL" has both letters but nothing after them; the two
// get the same message. The German bank keeps the remainder check out, so this message is the
// whole list.
TEST(RachunekZwrotu, TheNumberMustStartWithTwoLetters) {
  for (const char* numer : {"PL", "6110901014"}) {
    Zwrot z;
    z.pit->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek->SetValue(true);
    z.pit->PIT37_KrajSiedzibyBankuOddz->SetValue("Niemcy");
    z.Swift()->SetValue("DEUTDEFF");
    z.Iban()->SetValue(numer);
    z.zestaw.Sprawdz();
    EXPECT_EQ(Bledy(z.Iban()),
              (TBledy{{errLow, Tekst("Numer rachunku w poz. %s powinien zaczynać się od "
                                     "dwuliterowego kodu kraju.",
                                     {z.Iban()->NumerPola()})}}))
        << numer;
  }
}

// The holder's name alone is enough to ask for the rest, and each gap is reported on its own
// field.
TEST(RachunekZwrotu, AHolderWithoutTheNumberOrThePerson) {
  Zwrot z;
  z.pit->PIT37_PosiadaczRachunku->SetValue("Jan Nowak");
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.pit->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek),
            (TBledy{{errLow, "Nie określono osoby zgłaszającej rachunek."}}));
  EXPECT_EQ(Bledy(z.Iban()), (TBledy{{errLow, "Nie podano numeru IBAN."}}));
  // Without an overpayment nothing is due: no number is asked for.
  Wpisz(z.pit->KwDoZaplaty->PIT36PIT37_Nadplata, 0);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(z.Iban()).empty());
}

// The number is one that a PIT-37 rejects. The settlement is the default one, of the taxpayer
// alone, so the spouse's square contradicts it and draws the message.
TEST(RachunekZwrotu, OnPIT36NoAccountCheckRunsButTheCardCheckDoes) {
  Zwrot z(true);
  z.Iban()->SetValue(kZlyRachunek);
  z.pit->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR->SetValue(true);
  z.zestaw.Sprawdz();
  EXPECT_TRUE(Bledy(z.Iban()).empty());
  TPIT36PIT37_MalzonekPosiadaWaznKDR* karta =
      z.pit->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR;
  // Both position numbers are read from the fields themselves, so the expected text follows the
  // form's numbering.
  EXPECT_EQ(Bledy(karta),
            (TBledy{{errLow, Tekst("W poz. %s można zaznaczyć kwadrat \"małżonek\" wyłącznie w "
                                   "przypadku zaznaczenia w poz. %s kwadratu nr 2.",
                                   {karta->NumerPola(),
                                    z.pit->PIT36PIT37_SposOpodatkowania
                                        ->OpodatkowWspolnieZMalzonkiemZyjacym->NumerPola()})}}));
}

}  // namespace
}  // namespace calc::test::rachunek_zwrotu
