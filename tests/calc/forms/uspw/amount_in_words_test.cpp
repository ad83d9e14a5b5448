// The amount of a payment order in words: every row written by hand from
// Polish grammar (the case of tysiąc/milion/miliard/bilion after a number:
// one takes the singular, 2-4 but not 12-14 the nominative plural, all other
// numbers the genitive plural).
#include "calc/forms/uspw/amount_in_words.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace calc::test::uspw {
namespace {

// An amount written in grosze.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

struct SlownieCase {
  const char* name;
  Currency kwota;
  const char* pelna;
  const char* trzyliterowa;
};

class KwotaSlownieTest : public ::testing::TestWithParam<SlownieCase> {};

TEST_P(KwotaSlownieTest, WritesTheAmountInFullAndInCodes) {
  const SlownieCase& c = GetParam();
  EXPECT_EQ(PelnaKwotaSlownie(c.kwota), c.pelna);
  EXPECT_EQ(TrzyliterowaKwotaSlownie(c.kwota), c.trzyliterowa);
}

INSTANTIATE_TEST_SUITE_P(
    Kwoty, KwotaSlownieTest,
    ::testing::Values(
        // Nothing of a złoty is "zero".
        SlownieCase{"Zero", Gr(0), "zero 00/100", "zer*zł*zer*zer*gr"},
        SlownieCase{"OnlyGrosze", Gr(99), "zero 99/100", "zer*zł*dzi*dzi*gr"},
        SlownieCase{"OneAndOneGrosz", Gr(101), "jeden 01/100", "jed*zł*zer*jed*gr"},
        SlownieCase{"SingleGroszeKeepTwoDigits", Gr(507), "pięć 07/100", "pie*zł*zer*sie*gr"},
        SlownieCase{"Teens", Gr(1250), "dwanaście 50/100", "jed*dwa*zł*pie*zer*gr"},
        SlownieCase{"Ten", Gr(1000), "dziesięć 00/100", "jed*zer*zł*zer*zer*gr"},
        SlownieCase{"HundredsTensUnits", Gr(12345), "sto dwadzieścia trzy 45/100",
                    "jed*dwa*trz*zł*czt*pie*gr"},
        SlownieCase{"HundredsWithoutUnits", Gr(20000), "dwieście 00/100",
                    "dwa*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"TheOrderOfAPIT37", Gr(84400), "osiemset czterdzieści cztery 00/100",
                    "osi*czt*czt*zł*zer*zer*gr"},
        // tysiąc after one, tysiące after 2-4, tysięcy otherwise and after 12-14.
        SlownieCase{"OneThousand", Gr(100000), "jeden tysiąc 00/100",
                    "jed*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"TwoThousand", Gr(200000), "dwa tysiące 00/100",
                    "dwa*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"ThreeThousandFour", Gr(300400), "trzy tysiące cztery 00/100",
                    "trz*zer*zer*czt*zł*zer*zer*gr"},
        SlownieCase{"FiveThousand", Gr(500000), "pięć tysięcy 00/100",
                    "pie*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"TwelveThousand", Gr(1200000), "dwanaście tysięcy 00/100",
                    "jed*dwa*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"TwentyTwoThousand", Gr(2200000), "dwadzieścia dwa tysiące 00/100",
                    "dwa*dwa*zer*zer*zer*zł*zer*zer*gr"},
        // 101 ends in one but is not one: tysięcy.
        SlownieCase{"HundredAndOneThousand", Gr(10100000), "sto jeden tysięcy 00/100",
                    "jed*zer*jed*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"SixFigures", Gr(21567890),
                    "dwieście piętnaście tysięcy sześćset siedemdziesiąt osiem 90/100",
                    "dwa*jed*pie*sze*sie*osi*zł*dzi*zer*gr"},
        SlownieCase{"OneMillion", Gr(100000000), "jeden milion 00/100",
                    "jed*zer*zer*zer*zer*zer*zer*zł*zer*zer*gr"},
        // An empty group of thousands writes nothing.
        SlownieCase{"OneMillionOneThousand", Gr(100100000), "jeden milion jeden tysiąc 00/100",
                    "jed*zer*zer*jed*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"FourMillionsFifteen", Gr(400001533), "cztery miliony piętnaście 33/100",
                    "czt*zer*zer*zer*zer*jed*pie*zł*trz*trz*gr"},
        SlownieCase{"Billions", Gr(250000000000), "dwa miliardy pięćset milionów 00/100",
                    "dwa*pie*zer*zer*zer*zer*zer*zer*zer*zer*zł*zer*zer*gr"},
        SlownieCase{"Trillion", Gr(100000000000000), "jeden bilion 00/100",
                    "jed*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer*zł*zer*zer*gr"}),
    [](const ::testing::TestParamInfo<SlownieCase>& info) { return std::string(info.param.name); });

TEST(ZloteSlownie, TheHighestGroupsTakeTheirOwnScaleWords) {
  // 999 999 999 999 999: five groups of 999, each with the genitive plural.
  const std::string dziewiecset = "dziewięćset dziewięćdziesiąt dziewięć";
  EXPECT_EQ(ZloteSlownie(999999999999999), dziewiecset + " bilionów " + dziewiecset +
                                               " miliardów " + dziewiecset + " milionów " +
                                               dziewiecset + " tysięcy " + dziewiecset);
  EXPECT_EQ(ZloteSlownie(14000000), "czternaście milionów");
  EXPECT_EQ(ZloteSlownie(1013), "jeden tysiąc trzynaście");
}

TEST(KwotaSlownie, AmountsBetweenGroszeGoToTheNearestAHalfUpAndBelowZeroToTheirValue) {
  // 1,2349 zł is 1,23; 1,2350 zł is 1,24; −1,2350 zł is written as 1,24.
  EXPECT_EQ(PelnaKwotaSlownie(12349), "jeden 23/100");
  EXPECT_EQ(PelnaKwotaSlownie(12350), "jeden 24/100");
  EXPECT_EQ(PelnaKwotaSlownie(-12350), "jeden 24/100");
  EXPECT_EQ(TrzyliterowaKwotaSlownie(12350), "jed*zł*dwa*czt*gr");
  // 0,9950 zł is a whole złoty.
  EXPECT_EQ(PelnaKwotaSlownie(9950), "jeden 00/100");
  // The largest amount, 922 337 203 685 477,5807 zł, is 922 337 203 685 477,58.
  EXPECT_EQ(PelnaKwotaSlownie(kMaxCurrency),
            "dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście "
            "trzy miliony sześćset osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem "
            "58/100");
  EXPECT_EQ(PelnaKwotaSlownie(kMinCurrency), PelnaKwotaSlownie(kMaxCurrency));
}

}  // namespace
}  // namespace calc::test::uspw
