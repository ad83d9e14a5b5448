// A NIP-7 made, filled and given its attachments through the library file,
// as the program will do it: positions by number, symbol and analytic path,
// and each kind of attachment through the notification's getters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace nip7_library {
namespace {

using vaxo::IPtr;

struct BibliotekaNIP7 {
  BibliotekaNIP7() : module(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so") {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("CreateDataTransferSet", create);
  }
  vaxo::Module module;
  CreateDataTransferSetFunc create = nullptr;
};

TEST(NIP7ThroughTheLibraryFile, PositionsAndAttachmentsAreReachedThroughTheMap) {
  const BibliotekaNIP7 lib;
  ASSERT_TRUE(lib.create);
  vaxo::IDataTransferSet* raw = nullptr;
  calc::RaiseIfFailed(lib.module, lib.create(&raw, vaxo::rrPodatnika));
  IPtr<vaxo::IDataTransferSet> set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  set->SetinitializingValues(true);
  IPtr<vaxo::IDataTransferNIP7> nip7;
  ASSERT_EQ(set->GetNIP7(vaxo::kogo_podatnika, true, &nip7), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  set->SetinitializingValues(false);
  ASSERT_TRUE(nip7);

  // A text by number and by symbol.
  ASSERT_EQ(nip7->FindItem(std::uint16_t{8})->SetAsString("Wiśniewska"), vaxo::S_OK);
  ASSERT_EQ(nip7->FindItem("55")->SetAsString("Łódź"), vaxo::S_OK);
  std::string tekst;
  ASSERT_EQ(nip7->FindItem("8")->GetAsString(&tekst), vaxo::S_OK);
  EXPECT_EQ(tekst, "Wiśniewska");
  // The town of the correspondence address, its own plain field, by path.
  IPtr<vaxo::IDataTransferItem> miejscowosc =
      nip7->FindItemByAnalytic("NIP7wer5.NIP7.NIP7_AdresDoKorespond.Miejscowosc.Tekst");
  ASSERT_TRUE(miejscowosc);
  EXPECT_EQ(miejscowosc->GetSymbol(), "55");
  ASSERT_EQ(miejscowosc->GetAsString(&tekst), vaxo::S_OK);
  EXPECT_EQ(tekst, "Łódź");
  IPtr<vaxo::IDataTransferItem> brak =
      nip7->FindItemByAnalytic("NIP7wer5.NIP7.NIP7BrakAdresGlownProwadzDzialaln.Logiczny");
  ASSERT_TRUE(brak);
  EXPECT_EQ(brak->GetSymbol(), "1068");

  // Each kind of attachment lands in its list, without items.
  IPtr<vaxo::IDataTransferNIP7IdZagr> idZagr;
  IPtr<vaxo::IDataTransferNIP7AdrDzial> adrDzial;
  IPtr<vaxo::IDataTransferNIP7AdrDzial> adrDzial2;
  IPtr<vaxo::IDataTransferNIP7RachDzial> rachDzial;
  ASSERT_EQ(nip7->GetDataTransferNIP7IdZagr(0, true, &idZagr), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_EQ(nip7->GetDataTransferNIP7AdrDzial(0, true, &adrDzial), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_EQ(nip7->GetDataTransferNIP7AdrDzial(1, true, &adrDzial2), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_EQ(nip7->GetDataTransferNIP7RachDzial(0, true, &rachDzial), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_TRUE(idZagr && adrDzial && adrDzial2 && rachDzial);
  EXPECT_NE(adrDzial.get(), adrDzial2.get());
  EXPECT_EQ(nip7->NIP7IdZagrCount(), 1);
  EXPECT_EQ(nip7->NIP7AdrDzialCount(), 2);
  EXPECT_EQ(nip7->NIP7RachDzialCount(), 1);
  EXPECT_EQ(idZagr->ItemCount(), 0);
  EXPECT_EQ(adrDzial->ItemCount(), 0);
  EXPECT_EQ(adrDzial2->ItemCount(), 0);
  EXPECT_EQ(rachDzial->ItemCount(), 0);
}

}  // namespace
}  // namespace nip7_library
