// A PIT-37 made, filled, calculated, checked, saved and loaded through the
// library file, as the program will do it: the library is loaded by file
// name and reached only through its exports and the interfaces they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/library_file_2018.h"
#include "support/test_paths.h"

namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }
constexpr vaxo::Currency Gr(std::int64_t grosze) { return grosze * 100; }

// The library with the exports a host binds first.
struct Biblioteka2018 : vaxo::testsupport::TLibraryFile2018 {
  Biblioteka2018() { module.Bind("ConvertAnalyticToFieldNumber", number); }
  bool Complete() const { return dates && create && number; }

  // A new set, with the identification data buffered and checked as the
  // program switches them right after making a set.
  IPtr<vaxo::IDataTransferSet> Zestaw(vaxo::TDataTransfer_RodzajRozliczenia kind) const {
    IPtr<vaxo::IDataTransferSet> set = NewSet(kind);
    EXPECT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
    EXPECT_EQ(set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
    return set;
  }
  IPtr<vaxo::IDataTransferPITSkala> PIT37(vaxo::IDataTransferSet* set) const {
    IPtr<vaxo::IDataTransferPITSkala> pit;
    EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << calc::LastLibraryError(module);
    return pit;
  }
  std::string Numer(const std::string& analytic) const {
    return calc::ReadTextResult(module, [&](char* b, std::size_t c, std::size_t* l) {
      return number(b, c, l, analytic.c_str());
    });
  }
  // The amount of the position printed as nr.
  vaxo::Currency Kwota(vaxo::IDataTransferForm* form, std::uint16_t nr) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
    EXPECT_TRUE(item) << "poz. " << nr;
    if (!item) return -1;
    vaxo::Currency value = -1;
    EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << calc::LastLibraryError(module);
    return value;
  }
  void Wpisz(vaxo::IDataTransferForm* form, std::uint16_t nr, vaxo::Currency value) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
    ASSERT_TRUE(item) << "poz. " << nr;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << calc::LastLibraryError(module);
  }
  // A sub-position, found by its symbol ("1107" is 107a).
  void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << calc::LastLibraryError(module);
  }

  ConvertAnalyticToFieldNumberFunc number = nullptr;
};

// Revenue of other sources 40 000,00 zł with an advance of 6 000,00 zł.
void WypelnijPIT37(const Biblioteka2018& lib, vaxo::IDataTransferForm* pit) {
  lib.Wpisz(pit, 57, Zl(40000));
  lib.Wpisz(pit, 61, Zl(6000));
}

TEST(PIT37ThroughTheLibraryFile, IsFilledCalculatedAndReadBack) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
  ASSERT_TRUE(pit);
  ASSERT_GT(pit->ItemCount(), 100);
  WypelnijPIT37(lib, pit.get());
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);

  EXPECT_EQ(lib.Kwota(pit.get(), 59), Zl(40000));   // income = revenue, no costs
  EXPECT_EQ(lib.Kwota(pit.get(), 64), Zl(40000));   // the person's total income
  EXPECT_EQ(lib.Kwota(pit.get(), 104), Zl(40000));  // the base, whole złoty
  // 40 000 × 18 % = 7 200,00 − 556,02 = 6 643,98
  EXPECT_EQ(lib.Kwota(pit.get(), 105), Gr(664398));
  // The tax after deductions, none made: 6 643,98 + 0 − 0
  EXPECT_EQ(lib.Kwota(pit.get(), 111), Gr(664398));
  EXPECT_EQ(lib.Kwota(pit.get(), 61), Zl(6000));  // the advance as entered

  // The positions the calculation changed come back once.
  std::vector<std::uint16_t> changed;
  ASSERT_EQ(pit->GetCalcNrPolList(&changed), vaxo::S_OK);
  for (const std::uint16_t nr : {59, 64, 104, 105, 111})
    EXPECT_NE(std::find(changed.begin(), changed.end(), nr), changed.end()) << nr;
  ASSERT_EQ(pit->GetCalcNrPolList(&changed), vaxo::S_OK);
  EXPECT_TRUE(changed.empty());
}

TEST(PIT37ThroughTheLibraryFile, AMessageNamesThePrintedPosition) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
  ASSERT_TRUE(pit);
  // The spouse's revenue on an individual return.
  lib.Wpisz(pit.get(), 88, Zl(1000));
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  IPtr<vaxo::IDataTransferItem> spouses = pit->FindItem(std::uint16_t{88});
  ASSERT_EQ(spouses->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(spouses->GetError(0, &error), vaxo::S_OK);
  EXPECT_EQ(error->GetText(),
            "Wpisano dane małżonka w poz. 88. Należy zmienić sposób rozliczenia (na rozliczenie "
            "małżonków razem) lub usunąć dane małżonka.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_Mid);

  // The printed number of a path, as the program's modules ask for it.
  EXPECT_EQ(lib.Numer("PIT37.PIT36PIT37.Malzonek.PIT36PIT37_PrzychInneZrodla."
                      "PIT36PIT37_ppKrajPrzychInneZrodla.Kwota"),
            "88");
  EXPECT_EQ(
      lib.Numer("PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
      "6");
}

// Part F of PIT-37(25): 107/108 the health contributions of the taxpayer and
// the spouse, 109/110 their PIT/O deductions, 111 the tax after deductions.
TEST(PIT37ThroughTheLibraryFile, TheDeductionsFromTheTaxCarryTheOfficialNumbers) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
  ASSERT_TRUE(pit);
  WypelnijPIT37(lib, pit.get());
  lib.Wpisz(pit.get(), "1107", Zl(1000));   // 107a, the taxpayer's contributions paid
  lib.Wpisz(pit.get(), "1108", Zl(10000));  // 108a, the spouse's
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);

  // Jointly: half of 40 000 is the base, 20 000 × 18 % − 556,02 = 3 043,98,
  // doubled 6 087,96.
  EXPECT_EQ(lib.Kwota(pit.get(), 104), Zl(20000));
  EXPECT_EQ(lib.Kwota(pit.get(), 105), Gr(608796));
  EXPECT_EQ(lib.Kwota(pit.get(), 107), Zl(1000));
  // The spouse's 10 000,00 is cut to what is left: 6 087,96 − 1 000,00.
  EXPECT_EQ(lib.Kwota(pit.get(), 108), Gr(508796));
  // 6 087,96 + 0 − 1 000,00 − 5 087,96 − 0 − 0
  EXPECT_EQ(lib.Kwota(pit.get(), 111), 0);

  IPtr<vaxo::IDataTransferItem> spouses = pit->FindItem(std::uint16_t{108});
  ASSERT_TRUE(spouses);
  std::vector<std::pair<std::string, vaxo::TErrorWeight>> errors;
  for (std::int32_t i = 0; i < spouses->ErrorCount(); ++i) {
    IPtr<vaxo::IDataTransferError> error;
    ASSERT_EQ(spouses->GetError(i, &error), vaxo::S_OK);
    errors.emplace_back(error->GetText(), error->GetWeight());
  }
  const std::pair<std::string, vaxo::TErrorWeight> expected{
      "Skorygowano kwotę składek na ubezpieczenie zdrowotne małżonka do wysokości sumy kwot z poz. "
      "105 i 106 pomniejszonej o kwotę z poz. 107.",
      vaxo::err_Info};
  EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end());

  // The paths the program's modules translate.
  EXPECT_EQ(lib.Numer("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna.Kwota"), "107");
  EXPECT_EQ(lib.Numer("PIT37.PIT36PIT37.PIT36PIT37_PodatekPoOdliczeniach.Kwota"), "111");
  EXPECT_EQ(lib.Numer("PIT37.PIT36PIT37.PIT36PIT37_IloscPITO.Liczba"), "128");
}

TEST(PIT37ThroughTheLibraryFile, ASavedReturnLoadsWithTheSameResults) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  std::vector<std::pair<std::string, std::string>> saved;
  std::vector<vaxo::Currency> results;
  const std::uint16_t kWyniki[] = {59, 61, 64, 104, 105, 111};
  {
    IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
    IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
    ASSERT_TRUE(pit);
    WypelnijPIT37(lib, pit.get());
    ASSERT_EQ(pit->FindItem(std::uint16_t{11})->SetAsString("Kowalski"), vaxo::S_OK);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    for (const std::uint16_t nr : kWyniki) results.push_back(lib.Kwota(pit.get(), nr));
    // What the program keeps: the values of the positions that are not
    // results of the calculation.
    for (std::int32_t i = 0; i < pit->ItemCount(); ++i) {
      IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
      bool result = true, empty = true;
      ASSERT_EQ(item->IsResultField(&result), vaxo::S_OK);
      ASSERT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
      if (result || empty || item->DataType() == vaxo::dtt_Bits) continue;
      std::string text;
      ASSERT_EQ(item->GetAsString(&text), vaxo::S_OK);
      saved.emplace_back(item->GetAnalytic(), text);
    }
  }
  ASSERT_FALSE(saved.empty());

  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  ASSERT_EQ(set->SetLoadingData(true), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
  ASSERT_TRUE(pit);
  for (const auto& [analytic, text] : saved) {
    IPtr<vaxo::IDataTransferItem> item = pit->FindItemByAnalytic(analytic);
    ASSERT_TRUE(item) << analytic;
    ASSERT_EQ(item->SetAsString(text), vaxo::S_OK)
        << analytic << calc::LastLibraryError(lib.module);
  }
  ASSERT_EQ(set->SetLoadingData(false), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  for (std::size_t i = 0; i < std::size(kWyniki); ++i)
    EXPECT_EQ(lib.Kwota(pit.get(), kWyniki[i]), results[i]) << "poz. " << kWyniki[i];
  // The surname typed on the form reached the person's own copy.
  std::string surname;
  ASSERT_EQ(set->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko()->GetAsString(&surname),
            vaxo::S_OK);
  EXPECT_EQ(surname, "Kowalski");
}

}  // namespace

TEST(PIT36ThroughTheLibraryFile, TheOtherInformationNamesThePrintedPositionOfTheFootnote) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK)
      << calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit);
  auto wpisz = [&](const std::string& analytic, vaxo::Currency value) {
    IPtr<vaxo::IDataTransferItem> item = pit->FindItemByAnalytic(analytic);
    ASSERT_TRUE(item) << analytic;
    ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  };
  // The flat-rate tax on foreign interest 100,55 less 40,20 paid abroad:
  // 60,35, grosze kept under the footnote.
  wpisz(
      "PIT36.PIT36PIT37.Podatnik.PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5."
      "PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5.Kwota",
      Gr(10055));
  wpisz(
      "PIT36.PIT36PIT37.Podatnik.PIT36_PodZaplaconyZaGranicaArt30aUst9."
      "PIT36_pp1PodZaplaconyZaGranicaArt30aUst9.Kwota",
      Gr(4020));
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  EXPECT_EQ(lib.Kwota(pit.get(), 333), Gr(6035));
  IPtr<vaxo::IDataTransferItem> inne = pit->FindItem(std::uint16_t{419});
  ASSERT_TRUE(inne);
  std::string text;
  ASSERT_EQ(inne->GetAsString(&text), vaxo::S_OK);
  EXPECT_EQ(text, "Kwotę w poz. 333 obliczono z zastosowaniem przypisu 9).");
}

// The total refund (121) the user locked at a figure of his own stays his
// through every calculation, beside the overpayment worked out:
//   revenue 40 000,00, advance 8 000,00
//   tax 40 000 × 18 % − 556,02 = 6 643,98, due 6 644
//   overpayment 8 000 − 6 644 = 1 356, total refund 1 356 + 0 = 1 356.
TEST(PIT37ThroughTheLibraryFile, ATotalRefundLockedByTheUserStaysHis) {
  const Biblioteka2018 lib;
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = lib.PIT37(set.get());
  ASSERT_TRUE(pit);
  lib.Wpisz(pit.get(), 57, Zl(40000));
  lib.Wpisz(pit.get(), 61, Zl(8000));
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
  ASSERT_EQ(lib.Kwota(pit.get(), 115), Zl(1356));
  ASSERT_EQ(lib.Kwota(pit.get(), 121), Zl(1356));

  IPtr<vaxo::IDataTransferItem> zwrot = pit->FindItem(std::uint16_t{121});
  ASSERT_TRUE(zwrot);
  ASSERT_EQ(zwrot->SetCalcLockByUser(true), vaxo::S_OK);
  lib.Wpisz(pit.get(), 121, Zl(1000));
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << calc::LastLibraryError(lib.module);
    EXPECT_EQ(lib.Kwota(pit.get(), 121), Zl(1000)) << "calculation " << i;
    EXPECT_EQ(lib.Kwota(pit.get(), 115), Zl(1356)) << "calculation " << i;
  }
  bool zablokowana = false;
  ASSERT_EQ(zwrot->GetCalcLockByUser(&zablokowana), vaxo::S_OK);
  EXPECT_TRUE(zablokowana);
}
