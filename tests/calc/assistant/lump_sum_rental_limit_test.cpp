// Lump-sum rental answered at 8,5 %: above the year's limit of 100 000 zł
// (art. 12 ust. 1 pkt 3 lit. a) the assistant says so on the revenue the
// user gave, in the words of the PIT-28.
#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kGr;
using vaxo::testhost::kZl;

// Matched as a substring of everything Komunikaty returns, so other messages on the same answer do
// not disturb the check, but each character here counts, including the space that ends a literal
// and joins it to the next.
const char* const kNajemPonadLimit =
    "Suma kwot przychodów z najmu opodatkowanych stawką 8,5% przekracza limit 100000 zł. "
    "Popraw kwoty na załączniku PIT-28/A w odpowiednim(-ich) podpolu(-ach). Od nadwyżki ponad "
    "tę kwotę ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.";

struct TRentalLimitCase {
  const char* name;
  vaxo::Currency krajowy;      // domestic revenue at 8,5 %
  // Zero also steers the test: no foreign item is added at all, rather than one with a zero
  // amount.
  vaxo::Currency zagraniczny;  // foreign revenue at 8,5 %, 0 for none
  bool komunikat;
};

class LumpSumRentalLimit : public vaxo::testhost::AssistantLibraryHost {};

TEST_F(LumpSumRentalLimit, AboveTheLimitTheRevenueAnswersCarryTheReturnsMessage) {
  // The first two rows pin the limit to the grosz: exactly 100 000,00 still passes, and one grosz
  // more brings the message. In the last row neither amount passes the limit alone, so only adding
  // 70 000,00 and 30 000,50 can explain a message.
  const TRentalLimitCase cases[] = {
      {"at the limit", 100000 * kZl, 0, false},              // 100 000,00 ≤ 100 000
      {"one grosz above", 100000 * kZl + 1 * kGr, 0, true},  // 100 000,01
      {"well above", 120000 * kZl, 0, true},                 // 120 000,00
      // 70 000,00 + 30 000,50 = 100 000,50
      {"above with the foreign part", 70000 * kZl, 30000 * kZl + 50 * kGr, true},
  };
  for (const TRentalLimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrPodatnika);
    vaxo::IPtr<vaxo::INajemRyczaltCol> col = asystent->GetNajemRyczalt();
    ASSERT_TRUE(col);
    vaxo::IPtr<vaxo::INajemRyczalt> krajowy;
    // A failed ASSERT leaves the whole test, so the remaining rows do not run; the EXPECT checks
    // further down let the loop go on.
    ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &krajowy), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(krajowy);
    Tekst(krajowy->GetRodzajDzialalnosci(), "Wynajem mieszkania w Gdańsku");
    Kwota(krajowy->GetPrzychod(), c.krajowy);
    // Stays null in the rows without foreign revenue, and the check after Update relies on that to
    // skip it.
    vaxo::IPtr<vaxo::INajemRyczalt> zagraniczny;
    if (c.zagraniczny != 0) {
      ASSERT_EQ(col->AddZagranica(vaxo::kogo_podatnika, &zagraniczny), vaxo::S_OK)
          << calc::LastLibraryError(lib);
      ASSERT_TRUE(zagraniczny);
      Tekst(zagraniczny->GetRodzajDzialalnosci(), "Wynajem mieszkania w Gdańsku");
      Kwota(zagraniczny->GetPrzychod(), c.zagraniczny);
    }
    // Update comes after all the answers are entered and before any message is read, so the check
    // sees the sum of both rentals.
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    const std::string tekst = Komunikaty(krajowy->GetPrzychod().get());
    // Compares presence with the expected flag, so a row with false fails if the message does
    // appear.
    EXPECT_EQ(tekst.find(kNajemPonadLimit) != std::string::npos, c.komunikat) << tekst;
    if (zagraniczny) {
      // The foreign answer must carry the message too, although its own 30 000,50 is far below the
      // limit.
      const std::string obcy = Komunikaty(zagraniczny->GetPrzychod().get());
      EXPECT_EQ(obcy.find(kNajemPonadLimit) != std::string::npos, c.komunikat) << obcy;
    }
  }
}

// Differs from the single person's text from its fourth word on, so a search for one never finds
// the other.
const char* const kNajemMalzonkowPonadLimit =
    "Suma kwot przychodów małżonków z najmu opodatkowanych stawką 8,5% przekracza limit "
    "100000 zł. Popraw kwoty na załącznikach PIT-28/A w odpowiednich podpolach. Od nadwyżki "
    "ponad tę kwotę ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.";

// Spouses settled separately, each with a rental at 8,5 %: the couple's
// revenue at that rate has the one limit of 100 000 zł, and each spouse's
// revenue answer says so once the two together pass it.
TEST_F(LumpSumRentalLimit, TheSpousesLimitIsSaidOnBothSpousesRevenue) {
  // No spouse goes above 60 000,00, so a message can only come from the couple's sum, not from one
  // person's own revenue.
  const struct {
    const char* name;
    vaxo::Currency podatnika;
    vaxo::Currency malzonka;
    bool komunikat;
  } cases[] = {
      {"at the limit together", 50000 * kZl, 50000 * kZl, false},  // 50 000 + 50 000 = 100 000,00
      {"one grosz above", 50000 * kZl, 50000 * kZl + 1 * kGr, true},  // = 100 000,01
      {"sixty thousand each", 60000 * kZl, 60000 * kZl, true},        // = 120 000,00
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(vaxo::rrMalzonkowOsobno);
    vaxo::IPtr<vaxo::INajemRyczaltCol> col = asystent->GetNajemRyczalt();
    ASSERT_TRUE(col);
    vaxo::IPtr<vaxo::INajemRyczalt> podatnika;
    vaxo::IPtr<vaxo::INajemRyczalt> malzonka;
    ASSERT_EQ(col->AddPolska(vaxo::kogo_podatnika, &podatnika), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_EQ(col->AddPolska(vaxo::kogo_malzonka, &malzonka), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(podatnika);
    ASSERT_TRUE(malzonka);
    Tekst(podatnika->GetRodzajDzialalnosci(), "Wynajem mieszkania w Łodzi");
    Kwota(podatnika->GetPrzychod(), c.podatnika);
    Tekst(malzonka->GetRodzajDzialalnosci(), "Wynajem garażu w Łodzi");
    Kwota(malzonka->GetPrzychod(), c.malzonka);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    // Both spouses are held to the same flag: at 50 000,00 and 50 000,01 the taxpayer's answer
    // must carry the message as well, though the extra grosz is the spouse's.
    for (const auto& najem : {podatnika, malzonka}) {
      const std::string tekst = Komunikaty(najem->GetPrzychod().get());
      EXPECT_EQ(tekst.find(kNajemMalzonkowPonadLimit) != std::string::npos, c.komunikat) << tekst;
    }
  }
}

}  // namespace
