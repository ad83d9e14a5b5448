/*
 * Checks a parameter set that is filled through its implementation and read through its interface,
 * where a symbol and a year together name a value. Lookups return a status and write the value to
 * an output, so the tests start outputs with marker values to see whether they were written.
 */
#include "calc/transfer/transfer_params.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/errors/library_errors.h"

namespace calc {
namespace {

using vaxo::IPtr;

struct ParamsFixture : ::testing::Test {
  // Must stay declared before params, whose initializer uses it. It holds no reference, so it is
  // valid only while params is.
  TCustomDataTransferParams* impl = NewDataTransferParams();
  IPtr<vaxo::IDataTransferParams> params{impl->ParamsInterface()};

  void SetUp() override {
    impl->Add("LimitDochodNiePowodujacyZaplatyPodatku", 2018, 8000.0L);
    // For a text the value comes first: 3,5 is stored under Stawka.
    impl->Add("3,5", "Stawka", 2018);
    impl->Add("Nazwa", 2018, 0.5L);
  }
};

TEST_F(ParamsFixture, NumbersAndTextsAreFoundBySymbolAndYear) {
  double number = -1;
  ASSERT_EQ(params->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2018, &number), vaxo::S_OK);
  EXPECT_EQ(number, 8000.0);
  // Symbols are compared ignoring letter case.
  ASSERT_EQ(params->GetDouble("limitdochodniepowodujacyzaplatypodatku", 2018, &number), vaxo::S_OK);
  EXPECT_EQ(number, 8000.0);
  // Another year is another parameter.
  ASSERT_EQ(params->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &number), vaxo::S_OK);
  EXPECT_EQ(number, 0.0);

  std::string text = "x";
  ASSERT_EQ(params->GetString("Stawka", 2018, &text), vaxo::S_OK);
  EXPECT_EQ(text, "3,5");
  ASSERT_EQ(params->GetString("Brak", 2018, &text), vaxo::S_OK);
  EXPECT_EQ(text, "");
}

TEST_F(ParamsFixture, AParameterOfTheOtherKindIsRefused) {
  double number = 7;
  // A refusal leaves the output alone, while a missing parameter overwrites it with 0 or an empty
  // text.
  EXPECT_EQ(params->GetDouble("Stawka", 2018, &number), vaxo::E_FAIL);
  EXPECT_EQ(number, 7);
  EXPECT_FALSE(std::string(LastError()).empty());
  std::string text = "x";
  EXPECT_EQ(params->GetString("Nazwa", 2018, &text), vaxo::E_FAIL);
  EXPECT_EQ(text, "x");
}

TEST_F(ParamsFixture, AKeyIsGivenOnlyOnce) {
  // Texts and numbers share one set of keys, compared ignoring letter case: STAWKA for 2018
  // collides with the text Stawka, yet 2019 is free.
  EXPECT_THROW(impl->Add("STAWKA", 2018, 1.0L), vaxo::Exception);
  EXPECT_THROW(impl->Add("inny", "Nazwa", 2018), vaxo::Exception);
  impl->Add("Stawka", 2019, 4.0L);
  double number = 0;
  ASSERT_EQ(params->GetDouble("Stawka", 2019, &number), vaxo::S_OK);
  EXPECT_EQ(number, 4.0);
  // The failing queries leave nothing behind.
  ASSERT_EQ(params->GetDouble("Stawka", 2019, nullptr), vaxo::E_FAIL);
  EXPECT_FALSE(params.As<vaxo::IDataTransferParams>());  // no identifier to ask by
}

}  // namespace
}  // namespace calc
