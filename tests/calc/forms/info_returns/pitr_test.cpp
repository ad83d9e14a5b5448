// PIT-R: the months after exemptions, the yearly total and the checks of a
// month.
#include "calc/forms/info_returns/pitr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

TEST(PitRTest, ANewFormHasItsVersionAndTheDomesticScope) {
  Zestaw set(rroPodatnika);
  TPITR* pitr = set.Dodaj<TPITR>(kdPod);
  set.Licz();
  EXPECT_EQ(pitr->Caption(), "PIT-R");
  EXPECT_EQ(pitr->Version(), "18");
  EXPECT_TRUE(pitr->ZakresKrajowy());
  EXPECT_EQ(pitr->RokPodatkowy->Value(), 2018);
  // Miesiac counts months from 1 while InforKwWyplMiesiacami counts from 0, so December is
  // Miesiac(12) and index 11.
  EXPECT_EQ(pitr->Miesiac(12), pitr->InforKwWyplMiesiacami[11]);
}

TEST(PitRTest, AMonthAfterExemptionsIsNeverNegative) {
  struct Case {
    // A nullopt input means the field is never set, which differs from entering zero: the last two
    // rows show that an exemption without a payment gives 0, while a wholly blank month stays
    // empty.
    std::optional<Currency> wyplacona, wolna16, wolna17;
    std::optional<Currency> expected;  // nullopt: empty
  };
  // In the second row the exemptions add up to 5500,01, so plain subtraction would give -500,01
  // and the expected result is cut to 0. The third row reaches 0 exactly, without the cut.
  const Case cases[] = {
      {Zlote(5000), Zlote(1000), Zlote(500), Zlote(3500)},  // 5000,00 - 1000,00 - 500,00
      {Zlote(5000), Zlote(3000), Grosze(250001), 0},        // 3000,00 + 2500,01 > 5000,00
      {Zlote(5000), Zlote(2000), Zlote(3000), 0},           // exactly the amount paid
      {Zlote(100), std::nullopt, std::nullopt, Zlote(100)},
      {std::nullopt, Zlote(10), std::nullopt, 0},  // nothing paid
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Zestaw set(rroPodatnika);
    TPITR* pitr = set.Dodaj<TPITR>(kdPod);
    pitr::TInforKwWyplMiesiacami* miesiac = pitr->Miesiac(3);
    if (c.wyplacona) miesiac->KwWyplaconaKraj->SetValue(*c.wyplacona);
    if (c.wolna16) miesiac->KwWolnaArt21Ust1Pkt16LitBKraj->SetValue(*c.wolna16);
    if (c.wolna17) miesiac->KwWolnaArt21Ust1Pkt17Kraj->SetValue(*c.wolna17);
    set.Licz();
    // Kwota gives an optional, so this comparison tells an empty result from a calculated zero.
    // Reading Value alone would not state that difference.
    EXPECT_EQ(Kwota(miesiac->KwPoOdliczKwWolnychKraj), c.expected);
  }
}

TEST(PitRTest, TheTotalAddsTheFilledMonths) {
  Zestaw set(rroPodatnika);
  TPITR* pitr = set.Dodaj<TPITR>(kdPod);
  set.Licz();
  // With no month filled the total must be empty and not zero, so a blank form shows no amount.
  EXPECT_TRUE(pitr->RazemKwPoOdliczKwWolnychKraj->Empty());
  pitr->Miesiac(2)->KwWyplaconaKraj->SetValue(Grosze(123456));
  set.Licz();
  EXPECT_EQ(pitr->RazemKwPoOdliczKwWolnychKraj->Value(), Grosze(123456));
  pitr->Miesiac(11)->KwWyplaconaKraj->SetValue(Zlote(4000));
  // November is partly exempt on purpose. Adding the amounts paid would give 5234,56, so the
  // expected total proves that the sum takes each month after its exemptions.
  pitr->Miesiac(11)->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Zlote(3000));
  set.Licz();
  // 1234,56 + (4000,00 - 3000,00) = 2234,56
  EXPECT_EQ(pitr->RazemKwPoOdliczKwWolnychKraj->Value(), Grosze(223456));
}

TEST(PitRTest, TheChecksOfAMonth) {
  // Where a message is expected: the sum rule on the pkt 16 lit. b or on the
  // pkt 17 amount, the monthly cap, the missing amount paid.
  enum : unsigned { kSuma16 = 1, kSuma17 = 2, kLimit = 4, kBrak = 8 };
  struct Case {
    const char* name;
    bool pelne;
    bool rozszerzony;
    std::optional<Currency> wyplacona, wolna16, wolna17;
    unsigned expected;
  };
  // The sum message goes to the pkt 16 amount when that one is filled, and to the pkt 17 amount
  // when it stands alone. Both limits are inclusive: 3000,00 exempt out of 3000,00 paid passes.
  // The last row breaks both the sum rule and the cap, yet expects nothing because the scope is
  // extended.
  const Case cases[] = {
      // 3000,00 + 2500,01 > 5000,00
      {"exempt above the amount paid", false, false, Zlote(5000), Zlote(3000), Grosze(250001),
       kSuma16},
      {"only the pkt 17 amount above it", false, false, Zlote(100), std::nullopt, Zlote(200),
       kSuma17},
      {"the monthly cap itself", false, false, Zlote(3000), std::nullopt, Zlote(3000), 0},
      {"one grosz above the monthly cap", false, false, Zlote(4000), std::nullopt, Grosze(300001),
       kLimit},
      {"above the cap and above the amount paid", false, false, Zlote(3000), std::nullopt,
       Zlote(3500), kSuma17 | kLimit},
      {"exempt without the amount paid, full check", true, false, std::nullopt, Zlote(10),
       std::nullopt, kBrak},
      {"exempt without the amount paid", false, false, std::nullopt, Zlote(10), std::nullopt, 0},
      {"extended scope", true, true, Zlote(100), Zlote(100), Zlote(4000), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zestaw set(rroPodatnika);
    // The kind of check and the scope are both set before Licz, since the messages read below come
    // from that run.
    set.PelneSprawdzenie(c.pelne);
    TPITR* pitr = set.Dodaj<TPITR>(kdPod);
    if (c.rozszerzony) pitr->Zakres->Rozszerzony->SetValue(true);
    pitr::TInforKwWyplMiesiacami* m = pitr->Miesiac(1);
    if (c.wyplacona) m->KwWyplaconaKraj->SetValue(*c.wyplacona);
    if (c.wolna16) m->KwWolnaArt21Ust1Pkt16LitBKraj->SetValue(*c.wolna16);
    if (c.wolna17) m->KwWolnaArt21Ust1Pkt17Kraj->SetValue(*c.wolna17);
    set.Licz();

    // The position numbers are taken from the fields themselves, so renumbering the form does not
    // break the test. The same text serves whichever of the two exempt amounts carries the
    // message.
    const std::string suma =
        "Suma kwot wolnych od podatku z poz. " + m->KwWolnaArt21Ust1Pkt16LitBKraj->NumerPola() +
        " i poz. " + m->KwWolnaArt21Ust1Pkt17Kraj->NumerPola() +
        " nie może przekroczyć kwoty wypłaconej z poz. " + m->KwWyplaconaKraj->NumerPola() + ".";
    std::vector<Komunikat> expected;
    if (c.expected & kSuma16) expected.push_back({m->KwWolnaArt21Ust1Pkt16LitBKraj, errHigh, suma});
    if (c.expected & kSuma17) expected.push_back({m->KwWolnaArt21Ust1Pkt17Kraj, errHigh, suma});
    if (c.expected & kLimit)
      expected.push_back({m->KwWolnaArt21Ust1Pkt17Kraj, errHigh,
                          "Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 17 "
                          "ustawy przekracza miesięczny limit zwolnienia w wysokości 3000,00 zł."});
    if (c.expected & kBrak)
      expected.push_back({m->KwWyplaconaKraj, errLow, "Nie podano kwoty wypłaconej."});
    // The order of messages is free, but the match is exact: a missing message, an additional one
    // or one on the wrong field fails the row.
    EXPECT_THAT(Komunikaty(pitr), ::testing::UnorderedElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace calc::test::wejsciowe
