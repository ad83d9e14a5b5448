// A return reached through the library file as a confused or hostile caller
// would reach it: amounts at the end of the range, values that are no values.
// Whatever comes in, the library answers with a message or a refusal, never
// with a wrong number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::bad_input {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

// The largest whole złoty of an amount: 922 337 203 685 477 zł.
constexpr std::int64_t kMaxZl = 922337203685477;

constexpr const char* kFlatRate1 =
    "PIT36.PIT36PIT37.Podatnik.PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5."
    "PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5.Kwota";  // 331a (1331)
constexpr const char* kFlatRate2 =
    "PIT36.PIT36PIT37.Podatnik.PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5."
    "PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5.Kwota";  // 331b (2331)

struct Biblioteka2018 {
  Biblioteka2018() : module(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so") {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("CreateDataTransferSet", create);
  }
  IPtr<vaxo::IDataTransferPITSkala> Zeznanie(vaxo::TPITSkalaRodzajPowiazan rodzaj) {
    vaxo::IDataTransferSet* raw = nullptr;
    calc::RaiseIfFailed(module, create(&raw, vaxo::rrPodatnika));
    set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, rodzaj, &pit), vaxo::S_OK)
        << calc::LastLibraryError(module);
    return pit;
  }
  std::string Blad() const { return calc::LastLibraryError(module); }
  // The texts of the position's messages, joined by " | ".
  static std::string Komunikaty(vaxo::IDataTransferItem* item) {
    std::string texts;
    for (std::int32_t i = 0; i < item->ErrorCount(); ++i) {
      IPtr<vaxo::IDataTransferError> error;
      EXPECT_EQ(item->GetError(i, &error), vaxo::S_OK);
      if (!texts.empty()) texts += " | ";
      texts += error->GetText();
    }
    return texts;
  }

  vaxo::Module module;
  CreateDataTransferSetFunc create = nullptr;
  IPtr<vaxo::IDataTransferSet> set;
};

// ---------------------------------------------------------------------------
// Amounts at the end of the range

TEST(AmountsAtTheEndOfTheRange, AFlatRateTaxThatFitsIsRoundedExactlyToWholeZloty) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT36);
  ASSERT_TRUE(pit);
  // 922 337 203 685 477,49 zł of flat-rate tax on foreign income other than
  // art. 30a ust. 1 pkt 1-3, nothing paid abroad.
  ASSERT_EQ(pit->FindItemByAnalytic(kFlatRate2)->SetAsCurr(Zl(kMaxZl) + 4900), vaxo::S_OK)
      << lib.Blad();
  ASSERT_EQ(lib.set->UpdateCalculations(), vaxo::S_OK) << lib.Blad();
  IPtr<vaxo::IDataTransferItem> roznica = pit->FindItem(std::uint16_t{333});
  ASSERT_TRUE(roznica);
  vaxo::Currency value = -1;
  ASSERT_EQ(roznica->GetAsCurr(&value), vaxo::S_OK);
  // The difference of that part goes to whole złoty, half away from zero:
  // 922 337 203 685 477,49 − 0 → 922 337 203 685 477.
  EXPECT_EQ(value, Zl(kMaxZl));
  EXPECT_EQ(Biblioteka2018::Komunikaty(roznica.get()).find("zakres"), std::string::npos)
      << Biblioteka2018::Komunikaty(roznica.get());
}

TEST(AmountsAtTheEndOfTheRange, ASumPastTheRangeIsAMessageOnItsPositionAndNoNumber) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT36);
  ASSERT_TRUE(pit);
  // Both parts of the flat-rate tax at 922 337 203 685 477,49 zł: their sum
  // (position 331) and the difference after the tax paid abroad (333) are
  // twice that, past the largest amount.
  for (const char* part : {kFlatRate1, kFlatRate2})
    ASSERT_EQ(pit->FindItemByAnalytic(part)->SetAsCurr(Zl(kMaxZl) + 4900), vaxo::S_OK)
        << lib.Blad();
  // A message, not a failure of the whole calculation.
  ASSERT_EQ(lib.set->UpdateCalculations(), vaxo::S_OK) << lib.Blad();
  for (const std::uint16_t nr : {std::uint16_t{331}, std::uint16_t{333}}) {
    IPtr<vaxo::IDataTransferItem> item = pit->FindItem(nr);
    ASSERT_TRUE(item) << nr;
    bool empty = false;
    ASSERT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
    EXPECT_TRUE(empty) << "poz. " << nr << " holds a number";
    EXPECT_NE(Biblioteka2018::Komunikaty(item.get()).find("Wartość przekracza zakres kwoty."),
              std::string::npos)
        << "poz. " << nr << ": " << Biblioteka2018::Komunikaty(item.get());
  }
  // Once the user corrects one part to 0,01 zł, the numbers come back:
  // 331 = 0,01 + 922 337 203 685 477,49 = 922 337 203 685 477,50 (the
  // largest amount is ...477,5807); 333 = 0,01 (to the grosz) +
  // 922 337 203 685 477 (to whole złoty) = 922 337 203 685 477,01.
  ASSERT_EQ(pit->FindItemByAnalytic(kFlatRate1)->SetAsCurr(100), vaxo::S_OK);
  ASSERT_EQ(lib.set->UpdateCalculations(), vaxo::S_OK) << lib.Blad();
  vaxo::Currency value = -1;
  ASSERT_EQ(pit->FindItem(std::uint16_t{331})->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, Zl(kMaxZl) + 5000);
  ASSERT_EQ(pit->FindItem(std::uint16_t{333})->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, Zl(kMaxZl) + 100);
  EXPECT_EQ(Biblioteka2018::Komunikaty(pit->FindItem(std::uint16_t{333}).get()).find("zakres"),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// Values that are no values

TEST(NonsenseThroughTheInterface, AnAmountNoPositionCanCarryIsRefused) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT37);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferItem> revenue = pit->FindItem(std::uint16_t{57});
  ASSERT_TRUE(revenue);
  // 922 337 203 685 477,5807 zł cannot go to any whole-złoty position (it
  // rounds to 922 337 203 685 478 zł); −2^63 units is no amount at all.
  for (const vaxo::Currency nonsense :
       {std::numeric_limits<vaxo::Currency>::max(), std::numeric_limits<vaxo::Currency>::min(),
        Zl(kMaxZl) + 5000, -(Zl(kMaxZl) + 5000)}) {
    EXPECT_NE(revenue->SetAsCurr(nonsense), vaxo::S_OK) << nonsense;
    EXPECT_EQ(lib.Blad(), "Wartość przekracza zakres kwoty.");
  }
  // Nothing was stored, nothing reaches the income.
  bool empty = false;
  ASSERT_EQ(revenue->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  ASSERT_EQ(lib.set->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(pit->FindItem(std::uint16_t{59})->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  // The largest amount a return can carry is taken.
  EXPECT_EQ(revenue->SetAsCurr(Zl(kMaxZl) + 4999), vaxo::S_OK) << lib.Blad();
}

TEST(NonsenseThroughTheInterface, AnAmountBelowTheFieldsPrecisionReadsTheSameEveryWay) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT37);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferItem> revenue = pit->FindItem(std::uint16_t{57});
  ASSERT_TRUE(revenue);
  struct Przypadek {
    vaxo::Currency written;
    vaxo::Currency stored;  // rounded to grosze, half away from zero
    const char* text;
  };
  // 0,0001 → 0,00; 0,0050 → 0,01; −0,0050 → −0,01; 12,3449 → 12,34.
  for (const Przypadek& p : {Przypadek{1, 0, "0"}, Przypadek{50, 100, "0,01"},
                             Przypadek{-50, -100, "-0,01"}, Przypadek{123449, 123400, "12,34"}}) {
    ASSERT_EQ(revenue->SetAsCurr(p.written), vaxo::S_OK) << lib.Blad();
    vaxo::Currency value = -1;
    ASSERT_EQ(revenue->GetAsCurr(&value), vaxo::S_OK);
    EXPECT_EQ(value, p.stored) << p.written;
    std::string text;
    ASSERT_EQ(revenue->GetAsText(&text), vaxo::S_OK);
    EXPECT_EQ(text.substr(text.find('=') + 1), p.text) << p.written;
    // The same through the text writer.
    ASSERT_EQ(revenue->SetAsString(p.written == 1 ? "0,0001" : p.text), vaxo::S_OK);
    ASSERT_EQ(revenue->GetAsCurr(&value), vaxo::S_OK);
    EXPECT_EQ(value, p.stored) << p.written;
  }
}

TEST(NonsenseThroughTheInterface, ADateThatIsNoDayIsRefused) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT36);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferItem> birth = pit->FindItem(std::uint16_t{13});
  ASSERT_TRUE(birth);
  for (const double nonsense :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e300, -1e300, calc::EncodeDate(9999, 12, 31) + 1,
        calc::EncodeDate(1, 1, 1) - 1}) {
    EXPECT_NE(birth->SetAsDate(nonsense), vaxo::S_OK) << nonsense;
    EXPECT_EQ(lib.Blad(), "Nieprawidłowa data.");
  }
  bool empty = false;
  ASSERT_EQ(birth->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
}

TEST(NonsenseThroughTheInterface, ABirthDateNobodyFilingCanHaveIsFlagged) {
  Biblioteka2018 lib;
  ASSERT_TRUE(lib.create);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.Zeznanie(vaxo::rp_PIT36);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferItem> birth = pit->FindItem(std::uint16_t{13});
  ASSERT_TRUE(birth);
  const std::string kZakres =
      "Data urodzenia musi mieścić się w przedziale od 01.01.1900 do 31.12.2018.";
  struct Przypadek {
    int rok, miesiac, dzien;
    bool flagged;
  };
  for (const Przypadek& p :
       {Przypadek{1, 1, 1, true}, Przypadek{9999, 12, 31, true}, Przypadek{1899, 12, 31, true},
        Przypadek{2019, 1, 1, true}, Przypadek{1900, 1, 1, false}, Przypadek{2018, 12, 31, false},
        Przypadek{1980, 3, 15, false}}) {
    ASSERT_EQ(birth->SetAsDate(calc::EncodeDate(p.rok, p.miesiac, p.dzien)), vaxo::S_OK)
        << lib.Blad();
    ASSERT_EQ(lib.set->UpdateCalculations(), vaxo::S_OK) << lib.Blad();
    const std::string texts = Biblioteka2018::Komunikaty(birth.get());
    EXPECT_EQ(texts.find(kZakres) != std::string::npos, p.flagged)
        << p.rok << "-" << p.miesiac << "-" << p.dzien << ": " << texts;
  }
}

}  // namespace
}  // namespace calc::test::bad_input
