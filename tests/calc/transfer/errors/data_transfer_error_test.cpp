/*
 * Checks how an error of the calculation engine becomes the error that the program is given. The
 * engine's error carries a weight and two wordings with placeholders; MakeDataTransferError picks
 * a wording, has a resolver turn each placeholder into a position number, and maps the weight. A
 * small resolver that knows one item stands in for a real set. The last test looks at the
 * resulting object itself, whose life depends on its references.
 */
#include "calc/transfer/errors/data_transfer_error.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/engine/tree/main_interfaced_object.h"

namespace calc {
namespace {

class TOneItemSet : public TPozResolver {
 public:
  // Any other item gives nullopt. For the known one the tests see "6" when the number alone is
  // wanted, and "6_1" with "PIT-36" when the form is named too.
  std::optional<TPozTarget> FindPoz(std::string_view ItemID, TPozExpandMode) const override {
    if (ItemID != "TKwota2_id7") return std::nullopt;
    return TPozTarget{"6", "6_1", "PIT-36", true, true};
  }
};

// The assistant's wording is optional and empty by default, which the fallback test relies on.
TOwned<TError> EngineError(TErrorWeight weight, std::string def, std::string asy = {}) {
  return TOwned<TError>(NewObject<TError>(weight, TUserMsg{std::move(def), std::move(asy)}));
}

TEST(DataTransferError, EngineWeightsFoldIntoTheProgramsFour) {
  // The child variants keep their level and lose their condition, so errLowForNullChild becomes
  // err_Low. Both high weights meet in err_High, while the undefined and system ones become mere
  // information. A new engine weight needs a row here.
  const std::map<TErrorWeight, vaxo::TErrorWeight> expected = {
      {errUndef, vaxo::err_Info},
      {errInfo, vaxo::err_Info},
      {errLow, vaxo::err_Low},
      {errMid, vaxo::err_Mid},
      {errHigh, vaxo::err_High},
      {errHigh2, vaxo::err_High},
      {errInfoForNullChild, vaxo::err_Info},
      {errLowForNullChild, vaxo::err_Low},
      {errMidForNullChild, vaxo::err_Mid},
      {errHighForNullChild, vaxo::err_High},
      {errInfoForNotNullChild, vaxo::err_Info},
      {errLowForNotNullChild, vaxo::err_Low},
      {errMidForNotNullChild, vaxo::err_Mid},
      {errHighForNotNullChild, vaxo::err_High},
      {errSys, vaxo::err_Info},
  };
  for (const auto& [engine, transfer] : expected)
    EXPECT_EQ(TransferErrorWeight(engine), transfer) << int(engine);
}

TEST(DataTransferError, PlaceholdersBecomeNumbersAndTheWeightIsMapped) {
  const TOneItemSet set;
  const auto engine = EngineError(errHigh2, "Pole <poz_TKwota2_id7> musi być wypełnione.",
                                  "Uzupełnij kwotę z poz. <poz_TKwota2_id7>.");
  const auto error = MakeDataTransferError(&set, *engine, pemNumber, /*AAsystent=*/false);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetText(), "Pole 6 musi być wypełnione.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_High);

  const auto assistant = MakeDataTransferError(&set, *engine, pemNumber, /*AAsystent=*/true);
  EXPECT_EQ(assistant->GetText(), "Uzupełnij kwotę z poz. 6.");

  // This mode also adds whose form it is, so the text grows by more than the two values from the
  // resolver.
  const auto withForm = MakeDataTransferError(&set, *engine, pemNumberWithForm, false);
  EXPECT_EQ(withForm->GetText(), "Pole 6_1 w PIT-36 podatnika musi być wypełnione.");
}

TEST(DataTransferError, TheAssistantWordingFallsBackToTheOrdinaryOne) {
  const TOneItemSet set;
  const auto engine = EngineError(errLowForNullChild, "Sprawdź poz. <poz_TKwota2_id7>.");
  const auto error = MakeDataTransferError(&set, *engine, pemNumber, /*AAsystent=*/true);
  EXPECT_EQ(error->GetText(), "Sprawdź poz. 6.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Low);
}

TEST(DataTransferError, WithoutASetTheErrorIsBlank) {
  const auto engine = EngineError(errHigh, "Pole <poz_TKwota2_id7> musi być wypełnione.");
  // Without a resolver the engine's weight is dropped along with the text: errHigh comes out as
  // err_Info. The object itself is still made, so callers need not expect null.
  const auto error = MakeDataTransferError(nullptr, *engine, pemNumber, false);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetText(), "");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Info);
}

TEST(DataTransferError, TheErrorObjectLivesByItsReferences) {
  TDataTransferError* raw = NewDataTransferError();
  // A new object starts with no references; the pointer on the next line takes the first and keeps
  // raw usable until the end of the test.
  EXPECT_EQ(raw->RefCount(), 0);
  vaxo::IPtr<vaxo::IDataTransferError> error(raw->ErrorInterface());
  raw->SetError("Tekst", vaxo::err_Mid);
  EXPECT_EQ(error->GetText(), "Tekst");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Mid);
  // The pointer made by this query is a temporary, so its reference is given back at the end of
  // the line.
  EXPECT_TRUE(error.As<vaxo::IInterface>());
  // No identifier: the error cannot be asked for by one.
  void* out = nullptr;
  EXPECT_EQ(error->QueryInterface(vaxo::IDataTransferError::IID, &out), vaxo::E_NOINTERFACE);
  // Neither the finished query nor the refused one left a reference behind; the count is that of
  // error alone.
  EXPECT_EQ(raw->RefCount(), 1);
}

}  // namespace
}  // namespace calc
