// The annexes of spouses filing separately reached through the library
// file: the set keeps one PIT/D, on one return of one spouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::zalaczniki_malzonkow {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

class SpousesAnnexesThroughTheLibraryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module.Loaded()) << module.LastError();
    ASSERT_TRUE(module.Bind("CreateDataTransferSet", create));
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, vaxo::rrMalzonkowOsobno));
    set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  std::string Blad() const { return ::calc::LastLibraryError(module); }
  IPtr<vaxo::IDataTransferPITSkala> PIT37(vaxo::TKogoDanePIT kogo) {
    IPtr<vaxo::IDataTransferPITSkala> pit;
    EXPECT_EQ(set->GetPITSkala(kogo, true, vaxo::rp_PIT37, &pit), vaxo::S_OK) << Blad();
    return pit;
  }
  // The number of PIT/D the return counts (131 of PIT-37).
  std::int32_t LiczbaPITD(vaxo::IDataTransferPITSkala* pit) {
    IPtr<vaxo::IDataTransferItem> item = pit->FindItem(std::uint16_t{131});
    EXPECT_TRUE(item);
    std::int32_t value = -1;
    if (item) {
      EXPECT_EQ(item->GetAsInt(&value), vaxo::S_OK) << Blad();
    }
    return value;
  }

  // A sheet whose form left its return: its positions answer the error.
  void Porzucony(vaxo::IDataTransferPITD* arkusz) {
    IPtr<vaxo::IDataTransferItem> pozycja = arkusz->FindItem(std::uint16_t{6010});
    ASSERT_TRUE(pozycja);
    vaxo::Currency kwota = 0;
    EXPECT_NE(pozycja->GetAsCurr(&kwota), vaxo::S_OK);
    EXPECT_EQ(Blad(), "Pozycja 6010 nie jest już powiązana z polem formularza.");
  }

  vaxo::Module module{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateDataTransferSetFunc create = nullptr;
  IPtr<vaxo::IDataTransferSet> set;
};

// The set keeps one PIT/D: the housing deductions go on one return of one
// spouse. Three PIT/D made in turn, on the taxpayer's PIT-28, the
// taxpayer's PIT-37 and the spouse's PIT-37, each take the place of the one
// before; the sheet the host still holds of a return that lost it says it
// is bound to no form any more (it never shows another's data), the return
// counts no PIT/D, and letting the sheets go after the set harms nothing.
TEST_F(SpousesAnnexesThroughTheLibraryFile, EachNewPitDTakesThePlaceOfTheOneBefore) {
  IPtr<vaxo::IDataTransferPIT28> pit28;
  ASSERT_EQ(set->GetPIT28(vaxo::kogo_podatnika, true, &pit28), vaxo::S_OK) << Blad();
  ASSERT_TRUE(pit28);
  IPtr<vaxo::IDataTransferPITSkala> podatnika = PIT37(vaxo::kogo_podatnika);
  IPtr<vaxo::IDataTransferPITSkala> malzonka = PIT37(vaxo::kogo_malzonka);
  ASSERT_TRUE(podatnika && malzonka);

  // The interest deducted on each sheet tells the sheets apart.
  IPtr<vaxo::IDataTransferPITD> naPIT28, podatnikaPITD, malzonkaPITD;
  ASSERT_EQ(pit28->GetDataTransferPITD(0, true, &naPIT28), vaxo::S_OK) << Blad();
  ASSERT_TRUE(naPIT28);
  ASSERT_EQ(naPIT28->FindItem(std::uint16_t{6010})->SetAsCurr(Zl(100)), vaxo::S_OK) << Blad();
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();

  ASSERT_EQ(podatnika->GetDataTransferPITD(0, true, &podatnikaPITD), vaxo::S_OK) << Blad();
  ASSERT_TRUE(podatnikaPITD);
  ASSERT_EQ(podatnikaPITD->FindItem(std::uint16_t{6010})->SetAsCurr(Zl(200)), vaxo::S_OK) << Blad();
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
  EXPECT_EQ(LiczbaPITD(podatnika.get()), 1);
  Porzucony(naPIT28.get());

  ASSERT_EQ(malzonka->GetDataTransferPITD(0, true, &malzonkaPITD), vaxo::S_OK) << Blad();
  ASSERT_TRUE(malzonkaPITD);
  ASSERT_EQ(malzonkaPITD->FindItem(std::uint16_t{6010})->SetAsCurr(Zl(300)), vaxo::S_OK) << Blad();
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
  EXPECT_EQ(LiczbaPITD(malzonka.get()), 1);
  EXPECT_EQ(LiczbaPITD(podatnika.get()), 0);
  Porzucony(podatnikaPITD.get());
  Porzucony(naPIT28.get());
  IPtr<vaxo::IDataTransferPITD> pozostaly;
  ASSERT_EQ(pit28->GetDataTransferPITD(0, false, &pozostaly), vaxo::S_OK) << Blad();
  EXPECT_FALSE(pozostaly);
  ASSERT_EQ(podatnika->GetDataTransferPITD(0, false, &pozostaly), vaxo::S_OK) << Blad();
  EXPECT_FALSE(pozostaly);
  vaxo::Currency kwota = -1;
  ASSERT_EQ(malzonkaPITD->FindItem(std::uint16_t{6010})->GetAsCurr(&kwota), vaxo::S_OK) << Blad();
  EXPECT_EQ(kwota, Zl(300));

  set.reset();
  pit28.reset();
  podatnika.reset();
  malzonka.reset();
  malzonkaPITD.reset();
  podatnikaPITD.reset();
  naPIT28.reset();
}

}  // namespace
}  // namespace calc::test::zalaczniki_malzonkow
