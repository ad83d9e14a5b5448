// The information returns of the 2017 build: the positions that year's forms
// do not have, its tax year and the older wording of a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

// Each test builds a fresh set for one taxpayer, adds forms, runs Licz and only then reads fields
// or messages. Positions the year's form lacks remain as null members, so the test compares the
// pointers and must not dereference them.
TEST(InputForms2017Test, ThePit11HasNoArt20RevenueAndThePit40AIsNotReplaced) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  TPIT40A11A* pit40a = set.Dodaj<TPIT40A11A>(kdPod);
  set.Licz();
  EXPECT_EQ(pit11->Version(), "23");
  EXPECT_EQ(pit11->Rok->Value(), 2017);
  EXPECT_EQ(pit11->PIT11_PrzychStypendiumArt21Ust1Pkt40b, nullptr);
  EXPECT_EQ(pit11->PIT11_WynUmPomocPrzyZbior, nullptr);
  EXPECT_EQ(pit11->PIT11_InforPrzychodArt20Ust1_1, nullptr);
  EXPECT_EQ(pit11->PIT11_RazemPrzychodArt20Ust1, nullptr);
  EXPECT_EQ(pit11->VaxoR->Parent(), pit11);
  EXPECT_EQ(pit40a->ZastapieniePIT40A, nullptr);
  EXPECT_EQ(pit40a->RokPodatkowy->Value(), 2017);
}

TEST(InputForms2017Test, AStruckOutIdentifierWordIsReportedInTheOlderWording) {
  Zestaw set(rroPodatnika);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  wspolne_pola::TDaneIdentOsFiz* dane = pit11->DaneIdentOsFiz;
  // Ten digits, where a PESEL has eleven; the weighted sum of the first nine is 162, and 162 mod
  // 11 = 8 matches the last digit.
  dane->IdPESELLubNIP->SetValue("5261040828");  // a valid NIP
  dane->SkreslenieNIP->SetValue(true);
  dane->SkreslenieNIP->SetCalcLockByUser(true);
  set.Licz();
  // Comparing the whole list also fails on any extra message; the position number comes from the
  // field, so renumbering does not matter.
  EXPECT_EQ(Teksty(dane->IdPESELLubNIP),
            std::vector<std::string>{"Przekreślono napis \"NIP\" chociaż w poz. " +
                                     dane->IdPESELLubNIP->NumerPola() + " wpisano NIP."});
}

}  // namespace
}  // namespace calc::test::wejsciowe
