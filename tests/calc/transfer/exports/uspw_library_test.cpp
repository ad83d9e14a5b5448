// A PIT-37 with its payment order made, filled, calculated and checked
// through the library file, as the program will do it: every position of the
// order is reached by its printed number or its analytic path.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/library_file_2018.h"
#include "support/test_paths.h"

namespace uspw_library {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

struct BibliotekaUSPW : vaxo::testsupport::TLibraryFile2018 {
  BibliotekaUSPW() { module.Bind("ConvertAnalyticToFieldNumber", number); }
  bool Complete() const { return dates && create && number; }
  std::string Numer(const std::string& analytic) const {
    return calc::ReadTextResult(module, [&](char* b, std::size_t c, std::size_t* l) {
      return number(b, c, l, analytic.c_str());
    });
  }
  std::string Tekst(vaxo::IDataTransferForm* form, const std::string& symbol) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    std::string text;
    if (item) {
      EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << calc::LastLibraryError(module);
    }
    return text;
  }

  ConvertAnalyticToFieldNumberFunc number = nullptr;
};

struct ZamowienieUSPW {
  explicit ZamowienieUSPW(const BibliotekaUSPW& lib) : set(lib.NewSet()) {
    // The program fills in the initial values of the forms it makes.
    set->SetinitializingValues(true);
    EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << calc::LastLibraryError(lib.module);
    if (!pit) return;
    // Other revenue 40 000,00 zł with an advance of 6 000,00 zł: tax
    // 40 000 × 18 % − 556,02 = 6 643,98, due 6 644 zł; 6 644 − 6 000 = 644
    // zł to pay.
    EXPECT_EQ(pit->FindItem(std::uint16_t{57})->SetAsCurr(Zl(40000)), vaxo::S_OK);
    EXPECT_EQ(pit->FindItem(std::uint16_t{61})->SetAsCurr(Zl(6000)), vaxo::S_OK);
    EXPECT_EQ(pit->FindItem(std::uint16_t{11})->SetAsString("Kowalski"), vaxo::S_OK);
    EXPECT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK)
        << calc::LastLibraryError(lib.module);
    set->SetinitializingValues(false);
  }
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferUSPW> uspw;
};

TEST(USPWThroughTheLibraryFile, TheOrderCarriesTheAmountToPayAndItsOwnPositions) {
  const BibliotekaUSPW lib;
  ASSERT_TRUE(lib.Complete());
  ZamowienieUSPW z(lib);
  ASSERT_TRUE(z.uspw);
  EXPECT_EQ(z.uspw->ItemCount(), 22);
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);

  vaxo::Currency kwota = -1;
  ASSERT_EQ(z.uspw->FindItem(std::uint16_t{5})->GetAsCurr(&kwota), vaxo::S_OK);
  EXPECT_EQ(kwota, Zl(644));
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "12"), "PIT-37");
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "11"), "18R");
  // A new order writes the amount in words in full.
  bool pelna = false;
  ASSERT_EQ(z.uspw->FindItem("2005_2")->GetAsBool(&pelna), vaxo::S_OK);
  EXPECT_TRUE(pelna);

  // Paid in cash: position 06 shows the words.
  ASSERT_EQ(z.uspw->FindItem("1005_2")->SetAsBool(true), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  bool wplata = false;
  ASSERT_EQ(z.uspw->FindItem("1005_2")->GetAsBool(&wplata), vaxo::S_OK);
  EXPECT_TRUE(wplata);
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "2026"), "sześćset czterdzieści cztery 00/100");
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "26"), "sześćset czterdzieści cztery 00/100");

  // Paid by transfer: the payer's account typed at 06a.
  ASSERT_EQ(z.uspw->FindItem("1005_1")->SetAsBool(true), vaxo::S_OK);
  ASSERT_EQ(z.uspw->FindItem("1026")->SetAsString("57 1010 1010 0000 0022 2200 0000"), vaxo::S_OK);
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "26"), "57101010100000002222000000");
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "2026"), "");
}

TEST(USPWThroughTheLibraryFile, EveryPositionIsReachedByItsAnalyticPath) {
  const BibliotekaUSPW lib;
  ASSERT_TRUE(lib.Complete());
  ZamowienieUSPW z(lib);
  ASSERT_TRUE(z.uspw);
  for (const auto& [analytic, nr, printed] : {
           // The path, the item's symbol and the number printed on the order.
           std::tuple<const char*, const char*, const char*>{"USPW.USPW_US1.Tekst", "1", "01"},
           {"USPW.USPW_NrRachunku.Tekst", "3", "03"},
           {"USPW.USPW_Kwota.Kwota", "5", "05"},
           {"USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst", "26", "06"},
           {"USPW.USPW_Okres.Tekst", "11", "11"},
           {"USPW.USPW_IdentyfikacjaZobowiazania.Tekst", "13", "13"},
           {"USPW.USPW_PieczecDataPodpisZobowiazanego.USPW_ppPodpis.Tekst", "15", "14b"},
       }) {
    IPtr<vaxo::IDataTransferItem> item = z.uspw->FindItemByAnalytic(analytic);
    ASSERT_TRUE(item) << analytic;
    EXPECT_EQ(item->GetSymbol(), nr) << analytic;
    EXPECT_EQ(lib.Numer(analytic), printed) << analytic;
  }
  // What the user types into a position of his own lands in the order.
  ASSERT_EQ(z.uspw->FindItemByAnalytic("USPW.USPW_IdentyfikacjaZobowiazania.Tekst")
                ->SetAsString("decyzja"),
            vaxo::S_OK);
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(lib.Tekst(z.uspw.get(), "13"), "decyzja");
  EXPECT_EQ(z.uspw->FindItemByAnalytic("USPW.USPW_Kwota.USPW_ppFormaPlatnosci")->GetSymbol(),
            "1005");
}

TEST(USPWThroughTheLibraryFile, TheCopyIsChosenWithoutAFault) {
  const BibliotekaUSPW lib;
  ASSERT_TRUE(lib.Complete());
  ZamowienieUSPW z(lib);
  ASSERT_TRUE(z.uspw);
  vaxo::TDataTransfer_CzyJestem odcinek = vaxo::jestem_niewim;
  ASSERT_EQ(z.uspw->GetCzyJestem(&odcinek), vaxo::S_OK);
  EXPECT_EQ(odcinek, vaxo::jestem_USPW1);
  ASSERT_EQ(z.uspw->SetCzyJestem(vaxo::jestem_USPW2), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_EQ(z.uspw->GetCzyJestem(&odcinek), vaxo::S_OK);
  EXPECT_EQ(odcinek, vaxo::jestem_USPW2);
}

TEST(USPWThroughTheLibraryFile, TheFullCheckNamesWhatIsMissing) {
  const BibliotekaUSPW lib;
  ASSERT_TRUE(lib.Complete());
  ZamowienieUSPW z(lib);
  ASSERT_TRUE(z.uspw);
  ASSERT_EQ(z.set->SetCheckAllErrors(true), vaxo::S_OK);
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  // No tax office on the return and no address dictionary: no account.
  IPtr<vaxo::IDataTransferItem> rachunek = z.uspw->FindItem(std::uint16_t{3});
  ASSERT_EQ(rachunek->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(rachunek->GetError(0, &error), vaxo::S_OK);
  EXPECT_EQ(error->GetText(), "Nie podano numeru rachunku bankowego organu podatkowego.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Low);
}

}  // namespace
}  // namespace uspw_library
