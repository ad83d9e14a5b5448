// The flat-rate returns (PIT-36L, PIT-38, PIT-39) filled through the library
// file as a host fills them: every amount typed into the position the
// transfer maps give, the figures read back from the printed positions and
// worked by hand from the 2018 act beside each row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::flat_returns_library {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }
constexpr vaxo::Currency Gr(std::int64_t grosze) { return grosze * 100; }
constexpr vaxo::Currency kPusta = -1;

class FlatReturnsThroughTheLibraryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module.Loaded()) << module.LastError();
    ASSERT_TRUE(module.Bind("CreateDataTransferSet", create));
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, vaxo::rrPodatnika));
    set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }

  std::string Blad() const { return ::calc::LastLibraryError(module); }
  void Kwota(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << "poz. " << symbol;
    EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << " " << Blad();
  }
  void KwotaSciezki(vaxo::IDataTransferForm* form, std::string_view path, vaxo::Currency value) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItemByAnalytic(path);
    ASSERT_TRUE(item) << path;
    EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << path << " " << Blad();
  }
  // The amount of a position; kPusta when it is empty.
  static vaxo::Currency Odczyt(vaxo::IDataTransferForm* form, std::string_view symbol) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << "poz. " << symbol;
    if (!item) return -2;
    bool empty = false;
    EXPECT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
    if (empty) return kPusta;
    vaxo::Currency value = -3;
    EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol;
    return value;
  }
  // The texts of a position's messages with their weights, one a line.
  static std::string Komunikaty(vaxo::IDataTransferForm* form, std::string_view symbol) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << "poz. " << symbol;
    std::string texts;
    for (std::int32_t i = 0; item && i < item->ErrorCount(); ++i) {
      IPtr<vaxo::IDataTransferError> error;
      EXPECT_EQ(item->GetError(i, &error), vaxo::S_OK);
      texts += std::to_string(static_cast<int>(error->GetWeight())) + ":" + error->GetText() + "\n";
    }
    return texts;
  }
  void Przelicz() {
    ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
  }

  IPtr<vaxo::IDataTransferPIT36L> PIT36L() {
    IPtr<vaxo::IDataTransferPIT36L> pit;
    EXPECT_EQ(set->GetPIT36L(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK) << Blad();
    return pit;
  }
  IPtr<vaxo::IDataTransferPIT38> PIT38() {
    IPtr<vaxo::IDataTransferPIT38> pit;
    EXPECT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK) << Blad();
    return pit;
  }
  IPtr<vaxo::IDataTransferPIT39> PIT39() {
    IPtr<vaxo::IDataTransferPIT39> pit;
    EXPECT_EQ(set->GetPIT39(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK) << Blad();
    return pit;
  }
  void Tekst(vaxo::IDataTransferForm* form, std::string_view symbol, std::string_view value) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << "poz. " << symbol;
    EXPECT_EQ(item->SetAsString(value), vaxo::S_OK) << symbol << " " << Blad();
  }
  // A PIT-36L whose business was carried on in Poland and in Germany (PIT/B
  // row 1: 10a, 11a and 10b, 10c), with a PIT/ZG for Germany giving the tax
  // paid there (31); kPusta leaves a position untyped.
  IPtr<vaxo::IDataTransferPIT36L> PIT36LZZagranica(vaxo::Currency krajowy, vaxo::Currency koszty,
                                                   vaxo::Currency zagraniczny,
                                                   vaxo::Currency podatekZG) {
    IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L();
    EXPECT_TRUE(pit);
    if (!pit) return pit;
    // The host holds the annexes it shows: an annex let go of leaves its
    // return.
    IPtr<vaxo::IDataTransferPITB>& pitb = zalacznikB;
    IPtr<vaxo::IDataTransferPITZG>& zg = zalacznikZG;
    EXPECT_EQ(pit->GetDataTransferPITB(0, true, &pitb), vaxo::S_OK) << Blad();
    EXPECT_EQ(pit->GetDataTransferPITZG(0, true, &zg), vaxo::S_OK) << Blad();
    if (!pitb || !zg) return nullptr;
    if (krajowy != kPusta) Kwota(pitb.get(), "1010", krajowy);  // 10a
    if (koszty != kPusta) Kwota(pitb.get(), "1011", koszty);    // 11a
    Kwota(pitb.get(), "2010", zagraniczny);                     // 10b
    Tekst(pitb.get(), "3010", "Niemcy");                        // 10c
    Tekst(zg.get(), "6", "Niemcy");
    KwotaSciezki(zg.get(), "PITZG.PITZG_PodatekDGLin.Kwota", podatekZG);  // PIT/ZG 31
    return pit;
  }

  vaxo::Module module{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateDataTransferSetFunc create = nullptr;
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITB> zalacznikB;
  IPtr<vaxo::IDataTransferPITZG> zalacznikZG;
};

// ---------------------------------------------------------------------------
// PIT-36L: a loss and the zone exemption against the income of their source

struct ZrodlaPIT36L {
  const char* opis;
  vaxo::Currency przychodDG;    // PIT/B 10a, no costs
  vaxo::Currency zwolniony;     // 23a
  vaxo::Currency strataDG;      // 25a, kPusta when not typed
  vaxo::Currency przychodDSPR;  // 18b, no costs
  vaxo::Currency poz23, poz25, poz41, poz52;
};

TEST_F(FlatReturnsThroughTheLibraryFile, APit36lLossAndZoneExemptionLowerOnlyTheBusinessIncome) {
  const ZrodlaPIT36L przypadki[] = {
      // 15 = 10 000, 23 = 10 000: nothing of the business income is taxed,
      // so its loss has nothing to lower (art. 9 ust. 3): 25 = 0; the
      // special-agricultural 20 = 20 000 stays whole: 41 = 20 000,
      // 43 = 3 800,00, 52 = 3 800.
      {"loss after the exemption", Zl(10000), Zl(10000), Zl(5000), Zl(20000), Zl(10000), 0,
       Zl(20000), Zl(3800)},
      // The exemption of art. 21 ust. 1 pkt 63b covers business income
      // only: 23 = 15 = 10 000 although 30 000 was typed; 41 = 20 000,
      // 52 = 3 800.
      {"exemption above the business income", Zl(10000), Zl(30000), kPusta, Zl(20000), Zl(10000),
       kPusta, Zl(20000), Zl(3800)},
      // 15 − 23 = 10 000 − 4 000 = 6 000 of taxable business income takes
      // the whole loss of 5 000: 25 = 5 000; 41 = 10 000 − 4 000 − 5 000 +
      // 20 000 = 21 000, 43 = 3 990,00, 52 = 3 990.
      {"loss within the taxable business income", Zl(10000), Zl(4000), Zl(5000), Zl(20000),
       Zl(4000), Zl(5000), Zl(21000), Zl(3990)},
  };
  for (const ZrodlaPIT36L& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L();
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITB> pitb;
    ASSERT_EQ(pit->GetDataTransferPITB(0, true, &pitb), vaxo::S_OK) << Blad();
    ASSERT_TRUE(pitb);
    Kwota(pitb.get(), "1010", p.przychodDG);                         // PIT/B 10a
    Kwota(pit.get(), "1023", p.zwolniony);                           // 23a
    if (p.strataDG != kPusta) Kwota(pit.get(), "1025", p.strataDG);  // 25a
    Kwota(pit.get(), "2018", p.przychodDSPR);                        // 18b
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "15"), p.przychodDG);
    EXPECT_EQ(Odczyt(pit.get(), "20"), p.przychodDSPR);
    EXPECT_EQ(Odczyt(pit.get(), "23"), p.poz23);
    EXPECT_EQ(Odczyt(pit.get(), "25"), p.poz25);
    EXPECT_EQ(Odczyt(pit.get(), "41"), p.poz41);
    EXPECT_EQ(Odczyt(pit.get(), "52"), p.poz52);
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, ANegativePit36lAdditionToTheTaxCountsAsNothing) {
  IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L();
  ASSERT_TRUE(pit);
  Kwota(pit.get(), "2018", Zl(20000));  // 18b
  Kwota(pit.get(), "44", Zl(-1000));
  Przelicz();
  // 43 = 19 % × 20 000 = 3 800,00; 44 typed as −1 000 counts as 0:
  // 46 = 3 800,00.
  EXPECT_EQ(Odczyt(pit.get(), "43"), Zl(3800));
  EXPECT_EQ(Odczyt(pit.get(), "46"), Zl(3800));
  EXPECT_EQ(Odczyt(pit.get(), "52"), Zl(3800));
}

// ---------------------------------------------------------------------------
// PIT-38

constexpr const char* kPrzychodZGPapiery =
    "PITZG.PITZG_DochodPapiery.PITZG_ppBPrzychPapiery.Kwota";                  // PIT/ZG 32a
constexpr const char* kPodatekZGPapiery = "PITZG.PITZG_PodatekPapiery.Kwota";  // PIT/ZG 33

TEST_F(FlatReturnsThroughTheLibraryFile, APit38ForeignCreditLimitIsRoundedOnceToTheGrosz) {
  // 21 = 21b = 16 956; 23 = 25 = 18 942 + 16 956 = 35 898;
  // 28 = 35 898 − 958 = 34 940; 30 = 19 % × 34 940 = 6 638,60. The limit
  // 16 956 × 6 638,60 / 35 898 = 3 135,66498... → 3 135,66.
  struct Zaplacony {
    const char* opis;
    vaxo::Currency podatek;  // PIT/ZG 33
    vaxo::Currency poz31;
    vaxo::Currency poz32;
  };
  const Zaplacony przypadki[] = {
      // 6 638,60 − 1 000,00 = 5 638,60 → 5 639.
      {"below the limit", Zl(1000), Zl(1000), Zl(5639)},
      // 6 638,60 − 3 135,66 = 3 502,94 → 3 503.
      {"at the limit", Gr(313566), Gr(313566), Zl(3503)},
      {"a grosz above the limit", Gr(313567), Gr(313566), Zl(3503)},
      {"far above the limit", Zl(16956), Gr(313566), Zl(3503)},
  };
  for (const Zaplacony& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT38> pit = PIT38();
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITZG> zg;
    ASSERT_EQ(pit->GetDataTransferPITZG(0, true, &zg), vaxo::S_OK) << Blad();
    ASSERT_TRUE(zg);
    KwotaSciezki(zg.get(), kPrzychodZGPapiery, Zl(16956));
    KwotaSciezki(zg.get(), kPodatekZGPapiery, p.podatek);
    Kwota(pit.get(), "19", Zl(18942));
    Kwota(pit.get(), "27", Zl(958));
    ASSERT_EQ(pit->FindItem(std::uint16_t{29})->SetAsString("19"), vaxo::S_OK) << Blad();
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "25"), Zl(35898));
    EXPECT_EQ(Odczyt(pit.get(), "28"), Zl(34940));
    EXPECT_EQ(Odczyt(pit.get(), "30"), Gr(663860));
    EXPECT_EQ(Odczyt(pit.get(), "31"), p.poz31);
    EXPECT_EQ(Odczyt(pit.get(), "32"), p.poz32);
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, APit38IsTaxedAtNineteenPercentWhateverRateIsTyped) {
  struct Stawka {
    const char* opis;
    const char* wpisana;  // 29 as typed; nullptr: left empty
    bool komunikat;       // a message of the highest weight (err_High = 3) on 29
  };
  const Stawka stawki[] = {
      {"empty", nullptr, false},
      {"19", "19", false},
      {"18", "18", true},
      {"150", "150", true},
  };
  for (const Stawka& s : stawki) {
    SCOPED_TRACE(s.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT38> pit = PIT38();
    ASSERT_TRUE(pit);
    Kwota(pit.get(), "19", Zl(10000));
    if (s.wpisana != nullptr) {
      IPtr<vaxo::IDataTransferItem> stawka = pit->FindItem(std::uint16_t{29});
      ASSERT_TRUE(stawka);
      ASSERT_EQ(stawka->SetAsString(s.wpisana), vaxo::S_OK) << Blad();
    }
    Przelicz();
    // 28 = 10 000; art. 30b ust. 1: 30 = 19 % × 10 000 = 1 900,00.
    EXPECT_EQ(Odczyt(pit.get(), "28"), Zl(10000));
    EXPECT_EQ(Odczyt(pit.get(), "30"), Zl(1900));
    EXPECT_EQ(Odczyt(pit.get(), "32"), Zl(1900));
    const std::string komunikaty = Komunikaty(pit.get(), "29");
    EXPECT_EQ(komunikaty.find("3:Stawka podatku od dochodów, o których mowa w art. 30b ust. 1 "
                              "ustawy, wynosi 19%.") != std::string::npos,
              s.komunikat)
        << komunikaty;
    if (s.wpisana == nullptr) {
      long double stawka = 0;
      ASSERT_EQ(pit->FindItem(std::uint16_t{29})->GetAsFloat(&stawka), vaxo::S_OK);
      EXPECT_EQ(stawka, 19);
    }
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, ANegativePit38PastLossCountsAsNothing) {
  IPtr<vaxo::IDataTransferPIT38> pit = PIT38();
  ASSERT_TRUE(pit);
  Kwota(pit.get(), "19", Zl(10000));
  Kwota(pit.get(), "27", Zl(-5000));
  Przelicz();
  // 25 = 10 000; 27 typed as −5 000 counts as 0: 28 = 10 000,
  // 30 = 1 900,00, 32 = 1 900.
  EXPECT_EQ(Odczyt(pit.get(), "28"), Zl(10000));
  EXPECT_EQ(Odczyt(pit.get(), "30"), Zl(1900));
  EXPECT_EQ(Odczyt(pit.get(), "32"), Zl(1900));
}

// ---------------------------------------------------------------------------
// A past loss deducted: the half-a-year's-loss rule is told

constexpr const char* kPolowaStraty =
    "0:Stratę z lat ubiegłych odlicza się w ciągu kolejnych pięciu lat podatkowych, przy czym w "
    "jednym roku nie więcej niż połowę kwoty tej straty (art. 9 ust. 3 ustawy). W zeznaniu "
    "wykazuje się tylko kwotę odliczaną w tym roku.";

TEST_F(FlatReturnsThroughTheLibraryFile, APastLossDeductedIsToldTheHalfAYearRule) {
  IPtr<vaxo::IDataTransferPIT38> pit38 = PIT38();
  IPtr<vaxo::IDataTransferPIT36L> pit36l = PIT36L();
  ASSERT_TRUE(pit38 && pit36l);
  Kwota(pit38.get(), "19", Zl(10000));
  Kwota(pit36l.get(), "2018", Zl(20000));  // 18b
  Przelicz();
  // Without a loss nothing is told.
  EXPECT_EQ(Komunikaty(pit38.get(), "27").find(kPolowaStraty), std::string::npos);
  EXPECT_EQ(Komunikaty(pit36l.get(), "25").find(kPolowaStraty), std::string::npos);
  Kwota(pit38.get(), "27", Zl(958));
  Kwota(pit36l.get(), "2025", Zl(5000));  // 25b, within 20 = 20 000
  Przelicz();
  EXPECT_NE(Komunikaty(pit38.get(), "27").find(kPolowaStraty), std::string::npos)
      << Komunikaty(pit38.get(), "27");
  EXPECT_NE(Komunikaty(pit36l.get(), "25").find(kPolowaStraty), std::string::npos)
      << Komunikaty(pit36l.get(), "25");
  // The deduction itself stays as typed: 28 = 10 000 − 958 = 9 042;
  // 41 = 20 000 − 5 000 = 15 000.
  EXPECT_EQ(Odczyt(pit38.get(), "28"), Zl(9042));
  EXPECT_EQ(Odczyt(pit36l.get(), "41"), Zl(15000));
}

// ---------------------------------------------------------------------------
// PIT-39

TEST_F(FlatReturnsThroughTheLibraryFile, APit39ShowsEitherAnIncomeOrALossOfOneSale) {
  struct Sprzedaz {
    const char* opis;
    vaxo::Currency przychod, koszty, odpisy;  // 20, 21, 22
    vaxo::Currency dochod, strata;            // 23, 24
  };
  const Sprzedaz sprzedaze[] = {
      // 100 000 − 150 000 + 80 000 = 30 000 of income and no loss.
      {"write-offs turn the loss into income", Zl(100000), Zl(150000), Zl(80000), Zl(30000),
       kPusta},
      // 150 000 − 100 000 − 20 000 = 30 000 of loss and no income.
      {"a loss less the write-offs", Zl(100000), Zl(150000), Zl(20000), kPusta, Zl(30000)},
      // 100 000 − 150 000 + 50 000 = 0: an income of 0 and no loss.
      {"write-offs equal to the difference", Zl(100000), Zl(150000), Zl(50000), 0, kPusta},
  };
  for (const Sprzedaz& s : sprzedaze) {
    SCOPED_TRACE(s.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT39> pit = PIT39();
    ASSERT_TRUE(pit);
    Kwota(pit.get(), "1020", s.przychod);  // 20a
    Kwota(pit.get(), "1021", s.koszty);    // 21a
    Kwota(pit.get(), "1022", s.odpisy);    // 22a
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "23"), s.dochod);
    EXPECT_EQ(Odczyt(pit.get(), "24"), s.strata);
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, APit39SaleWithoutIncomeDrawsNoNoteOfExpensesCut) {
  IPtr<vaxo::IDataTransferPIT39> pit = PIT39();
  ASSERT_TRUE(pit);
  // Revenue 100 000, costs 120 000: a loss of 20 000 and no income;
  // housing expenses 50 000 stay below the revenue.
  Kwota(pit.get(), "1020", Zl(100000));
  Kwota(pit.get(), "1021", Zl(120000));
  Kwota(pit.get(), "1025", Zl(50000));  // 25a
  Przelicz();
  EXPECT_EQ(Odczyt(pit.get(), "23"), kPusta);
  EXPECT_EQ(Odczyt(pit.get(), "24"), Zl(20000));
  EXPECT_EQ(Odczyt(pit.get(), "25"), 0);
  EXPECT_EQ(Komunikaty(pit.get(), "1025").find("uwzględniono do wysokości przychodu"),
            std::string::npos)
      << Komunikaty(pit.get(), "1025");
  // Expenses above the revenue are the ones the note is for.
  Kwota(pit.get(), "1025", Zl(110000));
  Przelicz();
  EXPECT_NE(Komunikaty(pit.get(), "1025").find("uwzględniono do wysokości przychodu"),
            std::string::npos)
      << Komunikaty(pit.get(), "1025");
}

// ---------------------------------------------------------------------------
// The tax paid abroad set off against a flat-rate tax: never more than the
// tax itself (art. 30b ust. 5a, art. 30c ust. 5, art. 30e ust. 9), however
// far the foreign income passes the whole income.

constexpr const char* kPrzychodZGNieruchomosci =
    "PITZG.PITZG_DochodNieruchomosci.PITZG_ppBPrzychNieruchomosci.Kwota";  // PIT/ZG 34a
constexpr const char* kPodatekZGNieruchomosci =
    "PITZG.PITZG_PodatekNieruchomosci.Kwota";  // PIT/ZG 35

struct KredytPonadPodatek {
  const char* opis;
  vaxo::Currency krajowy, koszty, zagraniczny;  // domestic revenue and costs, foreign revenue
  vaxo::Currency zaplacony;                     // the tax paid abroad
  vaxo::Currency podatek, odliczony, nalezny;   // the tax, the credit, the tax due
  // PIT-36L 46 with 44 = 1 000 added to the tax: 43 + 44 − 45.
  vaxo::Currency zDoliczeniem;
};

// The same four rows on every flat-rate return: the tax is 19 % of a
// whole income of 10 000 − 30 000 + 50 000 = 30 000, that is 5 700,00,
// and the foreign income of 50 000 passes the whole income, so its share
// 5 700 × 50 000 / 30 000 = 9 500 passes the tax.
const KredytPonadPodatek kKredytyPonadPodatek[] = {
    // 8 000 paid abroad: the credit stops at the tax, 5 700; nothing due.
    {"foreign income above the whole income", Zl(10000), Zl(30000), Zl(50000), Zl(8000), Zl(5700),
     Zl(5700), 0, Zl(1000)},  // 5 700 + 1 000 − 5 700 = 1 000
    // Paid a grosz above the tax: the tax, 5 700,00.
    {"paid a grosz above the tax", Zl(10000), Zl(30000), Zl(50000), Gr(570001), Zl(5700), Zl(5700),
     0, Zl(1000)},  // 5 700 + 1 000 − 5 700 = 1 000
    // Paid exactly the tax: 5 700,00; nothing due.
    {"paid exactly the tax", Zl(10000), Zl(30000), Zl(50000), Zl(5700), Zl(5700), Zl(5700), 0,
     Zl(1000)},  // 5 700 + 1 000 − 5 700 = 1 000
    // 5 000 paid is below both: 5 000 set off, 5 700 − 5 000 = 700 due.
    {"paid below the tax", Zl(10000), Zl(30000), Zl(50000), Zl(5000), Zl(5700), Zl(5000), Zl(700),
     Zl(1700)},  // 5 700 + 1 000 − 5 000 = 1 700
    // All 30 000 earned abroad: the share is the whole tax, 5 700.
    {"the whole income abroad", kPusta, kPusta, Zl(30000), Zl(8000), Zl(5700), Zl(5700), 0,
     Zl(1000)},  // 5 700 + 1 000 − 5 700 = 1 000
};

TEST_F(FlatReturnsThroughTheLibraryFile, APit36lForeignCreditNeverPassesTheTax) {
  for (const KredytPonadPodatek& p : kKredytyPonadPodatek) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT36L> pit =
        PIT36LZZagranica(p.krajowy, p.koszty, p.zagraniczny, p.zaplacony);
    ASSERT_TRUE(pit);
    Kwota(pit.get(), "44", Zl(1000));
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "15"), Zl(30000));
    EXPECT_EQ(Odczyt(pit.get(), "43"), p.podatek);
    EXPECT_EQ(Odczyt(pit.get(), "45"), p.odliczony);
    // The addition of 1 000 stays whatever was paid abroad; 52 is 46 in
    // whole złoty.
    EXPECT_EQ(Odczyt(pit.get(), "46"), p.zDoliczeniem);
    EXPECT_EQ(Odczyt(pit.get(), "52"), p.zDoliczeniem);
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, APit38ForeignCreditNeverPassesTheTax) {
  for (const KredytPonadPodatek& p : kKredytyPonadPodatek) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT38> pit = PIT38();
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITZG> zg;
    ASSERT_EQ(pit->GetDataTransferPITZG(0, true, &zg), vaxo::S_OK) << Blad();
    ASSERT_TRUE(zg);
    if (p.krajowy != kPusta) Kwota(pit.get(), "19", p.krajowy);
    if (p.koszty != kPusta) Kwota(pit.get(), "20", p.koszty);
    KwotaSciezki(zg.get(), kPrzychodZGPapiery, p.zagraniczny);
    KwotaSciezki(zg.get(), kPodatekZGPapiery, p.zaplacony);
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "25"), Zl(30000));
    EXPECT_EQ(Odczyt(pit.get(), "30"), p.podatek);
    EXPECT_EQ(Odczyt(pit.get(), "31"), p.odliczony);
    EXPECT_EQ(Odczyt(pit.get(), "32"), p.nalezny);
  }
}

TEST_F(FlatReturnsThroughTheLibraryFile, APit39ForeignCreditNeverPassesTheTax) {
  for (const KredytPonadPodatek& p : kKredytyPonadPodatek) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT39> pit = PIT39();
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITZG> zg;
    ASSERT_EQ(pit->GetDataTransferPITZG(0, true, &zg), vaxo::S_OK) << Blad();
    ASSERT_TRUE(zg);
    if (p.krajowy != kPusta) Kwota(pit.get(), "1020", p.krajowy);  // 20a
    if (p.koszty != kPusta) Kwota(pit.get(), "1021", p.koszty);    // 21a
    KwotaSciezki(zg.get(), kPrzychodZGNieruchomosci, p.zagraniczny);
    KwotaSciezki(zg.get(), kPodatekZGNieruchomosci, p.zaplacony);
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "23"), Zl(30000));
    EXPECT_EQ(Odczyt(pit.get(), "27"), p.podatek);
    EXPECT_EQ(Odczyt(pit.get(), "28"), p.odliczony);
    EXPECT_EQ(Odczyt(pit.get(), "29"), p.nalezny);
  }
}

// ---------------------------------------------------------------------------
// The foreign-credit limit rounded once: an income with grosze makes the
// share of the tax fall between n,nn495 and n,nn5, where a limit rounded
// first to the fourth decimal and then to the grosz gains one.
//
// Domestic revenue 2 604,40 and foreign 15 396,00: the income is
// 18 000,40, the base 18 000 and the tax 19 % × 18 000 = 3 420,00. The
// share 15 396 × 3 420 / 18 000,40 = 2 925,174996... → 2 925,17 (rounded
// twice it would be 2 925,1750 → 2 925,18). 3 000 paid abroad passes it:
// 2 925,17 is set off, 3 420,00 − 2 925,17 = 494,83 due, 495 in whole
// złoty.

TEST_F(FlatReturnsThroughTheLibraryFile, APit39ForeignCreditLimitIsRoundedOnceToTheGrosz) {
  IPtr<vaxo::IDataTransferPIT39> pit = PIT39();
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferPITZG> zg;
  ASSERT_EQ(pit->GetDataTransferPITZG(0, true, &zg), vaxo::S_OK) << Blad();
  ASSERT_TRUE(zg);
  Kwota(pit.get(), "1020", Gr(260440));  // 20a
  KwotaSciezki(zg.get(), kPrzychodZGNieruchomosci, Zl(15396));
  KwotaSciezki(zg.get(), kPodatekZGNieruchomosci, Zl(3000));
  Przelicz();
  EXPECT_EQ(Odczyt(pit.get(), "23"), Gr(1800040));
  EXPECT_EQ(Odczyt(pit.get(), "26"), Zl(18000));
  EXPECT_EQ(Odczyt(pit.get(), "27"), Zl(3420));
  EXPECT_EQ(Odczyt(pit.get(), "28"), Gr(292517));
  EXPECT_EQ(Odczyt(pit.get(), "29"), Zl(495));
}

TEST_F(FlatReturnsThroughTheLibraryFile, APit36lForeignCreditLimitIsRoundedOnceToTheGrosz) {
  IPtr<vaxo::IDataTransferPIT36L> pit = PIT36LZZagranica(Gr(260440), kPusta, Zl(15396), Zl(3000));
  ASSERT_TRUE(pit);
  Przelicz();
  EXPECT_EQ(Odczyt(pit.get(), "15"), Gr(1800040));
  EXPECT_EQ(Odczyt(pit.get(), "42"), Zl(18000));
  EXPECT_EQ(Odczyt(pit.get(), "43"), Zl(3420));
  EXPECT_EQ(Odczyt(pit.get(), "45"), Gr(292517));
  EXPECT_EQ(Odczyt(pit.get(), "46"), Gr(49483));
  EXPECT_EQ(Odczyt(pit.get(), "52"), Zl(495));
}

// ---------------------------------------------------------------------------
// A negative tax typed as paid abroad on the flat-rate taxes of art. 30a
// counts as nothing (art. 30a ust. 9 sets off a tax paid, never adds one).

struct UjemnyZaplacony {
  const char* opis;
  const char* zryczaltowany;  // the symbol of the flat-rate tax abroad
  const char* zaplacony;      // the symbol of the tax paid there
  vaxo::Currency podatek, wpisany;
  vaxo::Currency roznica;  // the difference, in grosze or whole złoty by its part
};

TEST_F(FlatReturnsThroughTheLibraryFile, ANegativeTaxPaidAbroadOnFlatRateTaxesCountsAsNothing) {
  const UjemnyZaplacony pit38[] = {
      // 34a 760, 35a −600 counts as 0: 36 = 760,00, 37 = 760.
      {"34a with −600", "1034", "1035", Zl(760), Zl(-600), Zl(760)},
      // A grosz below 0 is no tax paid either: 760,00.
      {"34a with −0,01", "1034", "1035", Zl(760), Gr(-1), Zl(760)},
      // 0 typed: 760,00.
      {"34a with 0", "1034", "1035", Zl(760), 0, Zl(760)},
      // 34b 950, 35b −500 counts as 0: 36 = 950, 37 = 950.
      {"34b with −500", "2034", "2035", Zl(950), Zl(-500), Zl(950)},
      // 200 paid on 950: 750 (the rule itself, for comparison).
      {"34b with 200", "2034", "2035", Zl(950), Zl(200), Zl(750)},
  };
  for (const UjemnyZaplacony& p : pit38) {
    SCOPED_TRACE(std::string("PIT-38 ") + p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT38> pit = PIT38();
    ASSERT_TRUE(pit);
    Kwota(pit.get(), p.zryczaltowany, p.podatek);
    Kwota(pit.get(), p.zaplacony, p.wpisany);
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "36"), p.roznica);
    EXPECT_EQ(Odczyt(pit.get(), "37"), p.roznica);
  }
  const UjemnyZaplacony pit39[] = {
      // 31a 760, 32a −600 counts as 0: 33 = 760,00, 34 = 760.
      {"31a with −600", "1031", "1032", Zl(760), Zl(-600), Zl(760)},
      // 31b 950, 32b −500 counts as 0: 33 = 950, 34 = 950.
      {"31b with −500", "2031", "2032", Zl(950), Zl(-500), Zl(950)},
  };
  for (const UjemnyZaplacony& p : pit39) {
    SCOPED_TRACE(std::string("PIT-39 ") + p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT39> pit = PIT39();
    ASSERT_TRUE(pit);
    Kwota(pit.get(), p.zryczaltowany, p.podatek);
    Kwota(pit.get(), p.zaplacony, p.wpisany);
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "33"), p.roznica);
    EXPECT_EQ(Odczyt(pit.get(), "34"), p.roznica);
  }
}

// ---------------------------------------------------------------------------
// PIT/MIT: its position 5 counts the annexes of the return it belongs to,
// whichever return takes it.

TEST_F(FlatReturnsThroughTheLibraryFile, APitMitUnderAPit36lCountsTheAnnexesOfThatReturn) {
  for (int ile = 1; ile <= 2; ++ile) {
    SCOPED_TRACE(ile);
    SetUp();
    IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L();
    ASSERT_TRUE(pit);
    std::vector<IPtr<vaxo::IDataTransferPITMIT>> mit(ile);
    for (int i = 0; i < ile; ++i) {
      ASSERT_EQ(pit->GetDataTransferPITMIT(i, true, &mit[i]), vaxo::S_OK) << Blad();
      ASSERT_TRUE(mit[i]);
    }
    Kwota(pit.get(), "2018", Zl(20000));  // 18b
    Przelicz();
    for (int i = 0; i < ile; ++i) {
      IPtr<vaxo::IDataTransferItem> liczba = mit[i]->FindItem(std::uint16_t{5});
      ASSERT_TRUE(liczba);
      bool pusta = true;
      EXPECT_EQ(liczba->GetIsEmpty(&pusta), vaxo::S_OK);
      EXPECT_FALSE(pusta);
      std::int32_t n = -1;
      EXPECT_EQ(liczba->GetAsInt(&n), vaxo::S_OK) << Blad();
      EXPECT_EQ(n, ile);
      EXPECT_EQ(Komunikaty(mit[i].get(), "5").find("Nie podano łącznej liczby"), std::string::npos)
          << Komunikaty(mit[i].get(), "5");
    }
    // The return's own count of PIT/MIT (152) agrees.
    IPtr<vaxo::IDataTransferItem> naZeznaniu = pit->FindItem(std::uint16_t{152});
    ASSERT_TRUE(naZeznaniu);
    std::int32_t n = -1;
    EXPECT_EQ(naZeznaniu->GetAsInt(&n), vaxo::S_OK) << Blad();
    EXPECT_EQ(n, ile);
  }
}

// ---------------------------------------------------------------------------
// PIT-36L: the loss a deceased entrepreneur did not deduct (26) lowers the
// income of the business it came from, never the income of the special
// agricultural production (art. 9 ust. 3: a loss lowers only the income of
// its own source), and only what the zone exemption (23) and the business
// part of the past losses (25) left of it.

struct StrataZmarlego {
  const char* opis;
  vaxo::Currency zwolniony;  // 23a of a business income of 10 000 (PIT/B 10a)
  vaxo::Currency strataDG;   // 25a, kPusta when not typed
  vaxo::Currency strata;     // 26a
  vaxo::Currency poz25, poz26, poz41, poz52;
};

TEST_F(FlatReturnsThroughTheLibraryFile, ADeceasedEntrepreneursLossLowersOnlyTheBusinessIncome) {
  const StrataZmarlego przypadki[] = {
      // 15 = 10 000, all of it exempt: nothing of the business is taxed, the
      // loss of 5 000 has nothing to lower: 26 = 0; 41 = 20 000 of special
      // agricultural income, 43 = 3 800,00, 52 = 3 800.
      {"business income all exempt", Zl(10000), kPusta, Zl(5000), kPusta, 0, Zl(20000), Zl(3800)},
      // 10 000 − 4 000 = 6 000 taxable takes the whole 5 000: 26 = 5 000;
      // 41 = 10 000 − 4 000 − 5 000 + 20 000 = 21 000, 43 = 3 990,00.
      {"loss within the taxable business income", Zl(4000), kPusta, Zl(5000), kPusta, Zl(5000),
       Zl(21000), Zl(3990)},
      // 7 000 of loss on 6 000 taxable: 26 = 6 000; 41 = 20 000, 52 = 3 800.
      {"loss above the taxable business income", Zl(4000), kPusta, Zl(7000), kPusta, Zl(6000),
       Zl(20000), Zl(3800)},
      // A grosz below the taxable business income: 26 = 5 999,99;
      // 41 = 20 000,01, 42 = 20 000, 52 = 3 800.
      {"a grosz below the taxable business income", Zl(4000), kPusta, Gr(599999), kPusta,
       Gr(599999), Gr(2000001), Zl(3800)},
      // The past business loss of 5 000 takes 5 000 of the 6 000 first:
      // 25 = 5 000, 26 = 1 000; 41 = 20 000, 52 = 3 800.
      {"after the past business loss", Zl(4000), Zl(5000), Zl(5000), Zl(5000), Zl(1000), Zl(20000),
       Zl(3800)},
  };
  for (const StrataZmarlego& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT36L> pit = PIT36L();
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITB> pitb;
    ASSERT_EQ(pit->GetDataTransferPITB(0, true, &pitb), vaxo::S_OK) << Blad();
    ASSERT_TRUE(pitb);
    Kwota(pitb.get(), "1010", Zl(10000));                            // PIT/B 10a
    Kwota(pit.get(), "1023", p.zwolniony);                           // 23a
    if (p.strataDG != kPusta) Kwota(pit.get(), "1025", p.strataDG);  // 25a
    Kwota(pit.get(), "1026", p.strata);                              // 26a
    Kwota(pit.get(), "2018", Zl(20000));                             // 18b
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "23"), p.zwolniony);
    EXPECT_EQ(Odczyt(pit.get(), "25"), p.poz25);
    EXPECT_EQ(Odczyt(pit.get(), "26"), p.poz26);
    EXPECT_EQ(Odczyt(pit.get(), "41"), p.poz41);
    EXPECT_EQ(Odczyt(pit.get(), "52"), p.poz52);
  }
}

// The share of the tax that falls on the foreign income is taken of the
// taxed income (art. 30c ust. 5): the zone-exempt income bears no tax and
// is no part of the whole. Business revenue 30 000 at home, all of it
// exempt (23a), and 20 000 abroad with 5 000 paid there: 15 = 50 000,
// 41 = 20 000, 43 = 3 800,00.
TEST_F(FlatReturnsThroughTheLibraryFile, APit36lForeignCreditLeavesTheExemptIncomeOutOfTheWhole) {
  struct Zwolnienie {
    const char* opis;
    vaxo::Currency zwolniony;  // 23a
    vaxo::Currency poz41, poz43, poz45, poz52;
  };
  const Zwolnienie przypadki[] = {
      // The whole taxed income is foreign: 3 800 × 20 000 / 20 000 = 3 800
      // of the 5 000 paid; nothing due.
      {"the domestic income all exempt", Zl(30000), Zl(20000), Zl(3800), Zl(3800), 0},
      // 10 000 exempt: 41 = 40 000, 43 = 7 600,00; the share
      // 7 600 × 20 000 / 40 000 = 3 800 of the 5 000 paid; 52 = 3 800.
      {"part of the domestic income exempt", Zl(10000), Zl(40000), Zl(7600), Zl(3800), Zl(3800)},
      // Nothing exempt: 43 = 9 500,00, 9 500 × 20 000 / 50 000 = 3 800;
      // 52 = 5 700.
      {"nothing exempt", 0, Zl(50000), Zl(9500), Zl(3800), Zl(5700)},
  };
  for (const Zwolnienie& p : przypadki) {
    SCOPED_TRACE(p.opis);
    SetUp();
    IPtr<vaxo::IDataTransferPIT36L> pit = PIT36LZZagranica(Zl(30000), kPusta, Zl(20000), Zl(5000));
    ASSERT_TRUE(pit);
    Kwota(pit.get(), "1023", p.zwolniony);  // 23a
    Przelicz();
    EXPECT_EQ(Odczyt(pit.get(), "15"), Zl(50000));
    EXPECT_EQ(Odczyt(pit.get(), "41"), p.poz41);
    EXPECT_EQ(Odczyt(pit.get(), "43"), p.poz43);
    EXPECT_EQ(Odczyt(pit.get(), "45"), p.poz45);
    EXPECT_EQ(Odczyt(pit.get(), "52"), p.poz52);
  }
}

}  // namespace
}  // namespace calc::test::flat_returns_library
