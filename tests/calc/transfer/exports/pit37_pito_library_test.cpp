// A PIT-37 with a PIT/O, and with the employment typed or taken from two
// PIT-11, filled entirely through the library file as the program fills
// them: the library is loaded by file name and reached only through its
// exports and the interfaces they give, every value typed into a position
// the transfer maps give. Likewise a PIT-8C whose revenue and scholarship
// reach the other sources of a PIT-37 or a PIT-36.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/library_file_2018.h"
#include "support/test_paths.h"

namespace calc::test::pit37_pito_library {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }
constexpr vaxo::Currency Gr(std::int64_t grosze) { return grosze * 100; }

struct Biblioteka : vaxo::testsupport::TLibraryFile2018 {
  IPtr<vaxo::IDataTransferItem> Pozycja(vaxo::IDataTransferForm* form,
                                        std::string_view symbol) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << "poz. " << symbol;
    return item;
  }
  void Kwota(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) const {
    if (IPtr<vaxo::IDataTransferItem> item = Pozycja(form, symbol)) {
      EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << ::calc::LastLibraryError(module);
    }
  }
  void Tekst(vaxo::IDataTransferForm* form, std::string_view symbol, std::string_view value) const {
    if (IPtr<vaxo::IDataTransferItem> item = Pozycja(form, symbol)) {
      EXPECT_EQ(item->SetAsString(value), vaxo::S_OK) << symbol << ::calc::LastLibraryError(module);
    }
  }
  void Tak(vaxo::IDataTransferForm* form, std::string_view symbol) const {
    if (IPtr<vaxo::IDataTransferItem> item = Pozycja(form, symbol)) {
      EXPECT_EQ(item->SetAsBool(true), vaxo::S_OK) << symbol << ::calc::LastLibraryError(module);
    }
  }
  vaxo::Currency Kwota(vaxo::IDataTransferForm* form, std::uint16_t nr) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
    EXPECT_TRUE(item) << "poz. " << nr;
    vaxo::Currency value = -1;
    if (item) {
      EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << ::calc::LastLibraryError(module);
    }
    return value;
  }
};

// A child of PIT/O part E for the whole year: block 151 to 158 of child 1,
// 161 to 168 of child 2.
void WpiszDziecko(const Biblioteka& lib, vaxo::IDataTransferForm* pito, int dziecko,
                  std::string_view pesel, std::string_view imie) {
  const int b = 150 + 10 * (dziecko - 1);
  lib.Tekst(pito, std::to_string(b + 1), pesel);
  lib.Tekst(pito, std::to_string(b + 2), imie);
  lib.Tekst(pito, std::to_string(b + 3), "Kowalska");
  lib.Tak(pito, std::to_string(1000 + b + 5));  // E.n.5a: the taxpayer, the whole year
}

TEST(PIT37WithPITOThroughTheLibraryFile, TheChildReliefAndIKZEReachTheReturn) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  vaxo::IDataTransferSet* raw = nullptr;
  ::calc::RaiseIfFailed(lib.module, lib.create(&raw, vaxo::rrPodatnika));
  IPtr<vaxo::IDataTransferSet> set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  EXPECT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
  EXPECT_EQ(set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit);

  // Employment revenue 80 000,00 with the statutory costs 12 × 111,25 =
  // 1 335,00 and advances of 7 000; social contributions 10 968,00 and
  // health contributions (7,75 %) 5 349,98 paid.
  lib.Kwota(pit.get(), "35", Zl(80000));
  lib.Kwota(pit.get(), "1036", Zl(1335));  // 36a
  lib.Kwota(pit.get(), "39", Zl(7000));
  lib.Kwota(pit.get(), "1097", Zl(10968));   // 97a
  lib.Kwota(pit.get(), "1107", Gr(534998));  // 107a

  IPtr<vaxo::IDataTransferPITO> pito;
  ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pito);
  ASSERT_GT(pito->ItemCount(), 400);
  lib.Kwota(pito.get(), "1027", Zl(2000));  // 27a: IKZE payments 2 000,00
  WpiszDziecko(lib, pito.get(), 1, "10231501232", "Anna");
  WpiszDziecko(lib, pito.get(), 2, "13272004562", "Ewa");
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

  // PIT/O: IKZE within its limit; 92,67 × 12 = 1 112,04 for each of the
  // first two children (art. 27f ust. 1 pkt 2 lit. a), 2 224,08 together.
  EXPECT_EQ(lib.Kwota(pito.get(), 27), Zl(2000));
  EXPECT_EQ(lib.Kwota(pito.get(), 32), Zl(2000));
  EXPECT_EQ(lib.Kwota(pito.get(), 157), Gr(111204));
  EXPECT_EQ(lib.Kwota(pito.get(), 167), Gr(111204));
  EXPECT_EQ(lib.Kwota(pito.get(), 39), Gr(222408));
  EXPECT_EQ(lib.Kwota(pito.get(), 46), Gr(222408));

  EXPECT_EQ(lib.Kwota(pit.get(), 36), Zl(1335));
  EXPECT_EQ(lib.Kwota(pit.get(), 37), Zl(78665));  // 80 000 − 1 335
  EXPECT_EQ(lib.Kwota(pit.get(), 97), Zl(10968));
  EXPECT_EQ(lib.Kwota(pit.get(), 99), Zl(2000));    // PIT/O poz. 32
  EXPECT_EQ(lib.Kwota(pit.get(), 102), Zl(65697));  // 78 665 − 10 968 − 2 000
  EXPECT_EQ(lib.Kwota(pit.get(), 104), Zl(65697));  // whole złoty
  // 65 697 × 18 % = 11 825,46 − 556,02 (art. 27 ust. 1, income between
  // 11 000 and 85 528) = 11 269,44
  EXPECT_EQ(lib.Kwota(pit.get(), 105), Gr(1126944));
  EXPECT_EQ(lib.Kwota(pit.get(), 107), Gr(534998));
  EXPECT_EQ(lib.Kwota(pit.get(), 109), Gr(222408));  // PIT/O poz. 46
  // 11 269,44 − 5 349,98 − 2 224,08 = 3 695,38
  EXPECT_EQ(lib.Kwota(pit.get(), 111), Gr(369538));
  EXPECT_EQ(lib.Kwota(pit.get(), 113), Zl(3695));  // rounded to whole złoty
  EXPECT_EQ(lib.Kwota(pit.get(), 114), 0);
  EXPECT_EQ(lib.Kwota(pit.get(), 115), Zl(3305));  // 7 000 − 3 695
}

// One employer's PIT-11 (version 24) of the taxpayer: one employment for
// part of the year, statutory costs, the advances and the contributions the
// payer took.
struct PIT11Pracodawcy {
  vaxo::Currency przychod;        // 29
  vaxo::Currency koszty;          // 30a
  vaxo::Currency zaliczka;        // 33
  vaxo::Currency skladkaZUS;      // 70
  vaxo::Currency skladkaZdrowie;  // 72, the part deducted from the tax
};

// The wrapper is the caller's to hold as long as the form is part of the
// return: the program holds the wrapper of every form it shows, and a
// wrapper let go of takes its form out of the return.
void WpiszPIT11(const Biblioteka& lib, vaxo::IDataTransferSet* set, std::int32_t index,
                const PIT11Pracodawcy& dane, IPtr<vaxo::IDataTransferPIT11>& pit11) {
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, index, true, &pit11), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit11);
  lib.Tak(pit11.get(), "28_1");  // one employment relationship
  lib.Kwota(pit11.get(), "29", dane.przychod);
  lib.Kwota(pit11.get(), "1030", dane.koszty);  // 30a
  lib.Kwota(pit11.get(), "33", dane.zaliczka);
  lib.Kwota(pit11.get(), "70", dane.skladkaZUS);
  lib.Kwota(pit11.get(), "72", dane.skladkaZdrowie);
}

// The return: the employment comes from two PIT-11, the IKZE and
// the children from the PIT/O, and nothing of it is typed into the PIT-37.
// The advances the payers took decide between an overpayment and an amount
// to pay; the tax itself does not depend on them.
struct ZaliczkiPlatnikow {
  const char* nazwa;
  vaxo::Currency pierwszego;  // PIT-11 poz. 33 of January to June
  vaxo::Currency drugiego;    // PIT-11 poz. 33 of July to December
  vaxo::Currency doZaplaty;   // PIT-37 poz. 114
  vaxo::Currency nadplata;    // PIT-37 poz. 115
};

const ZaliczkiPlatnikow kZaliczkiPlatnikow[] = {
    // 7 000 − 3 799 = 3 201 overpaid
    {"nadpłata", Zl(4200), Zl(2800), 0, Zl(3201)},
    // 3 799 − (1 200 + 800) = 1 799 to pay
    {"do zapłaty", Zl(1200), Zl(800), Zl(1799), 0},
};

TEST(PIT37WithPITOThroughTheLibraryFile, TwoPIT11AndThePITOGiveTheAmountToPay) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  for (const ZaliczkiPlatnikow& zaliczki : kZaliczkiPlatnikow) {
    SCOPED_TRACE(zaliczki.nazwa);
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(lib.module, lib.create(&raw, vaxo::rrPodatnika));
    IPtr<vaxo::IDataTransferSet> set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
    EXPECT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
    EXPECT_EQ(set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pit);

    // January to June: 48 000,00 revenue, 6 × 111,25 = 667,50 costs,
    // social 13,71 % × 48 000,00 = 6 580,80; health to deduct 7,75 % of
    // 48 000,00 − 667,50 − 6 580,80 = 40 751,70, that is 3 158,26.
    IPtr<vaxo::IDataTransferPIT11> pierwszy, drugi;
    WpiszPIT11(lib, set.get(), 0,
               {Zl(48000), Gr(66750), zaliczki.pierwszego, Gr(658080), Gr(315826)}, pierwszy);
    // July to December: 32 000,00 revenue, 667,50 costs, social 4 387,20;
    // health 7,75 % of 32 000,00 − 667,50 − 4 387,20 = 26 945,30: 2 088,26.
    WpiszPIT11(lib, set.get(), 1, {Zl(32000), Gr(66750), zaliczki.drugiego, Gr(438720), Gr(208826)},
               drugi);

    IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pito);
    lib.Kwota(pito.get(), "1027", Zl(2000));  // 27a: IKZE payments 2 000,00
    WpiszDziecko(lib, pito.get(), 1, "10231501232", "Anna");
    WpiszDziecko(lib, pito.get(), 2, "13272004562", "Ewa");
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

    EXPECT_EQ(lib.Kwota(pit.get(), 35), Zl(80000));  // 48 000 + 32 000
    EXPECT_EQ(lib.Kwota(pit.get(), 36), Zl(1335));   // 667,50 + 667,50
    EXPECT_EQ(lib.Kwota(pit.get(), 37), Zl(78665));  // 80 000 − 1 335
    EXPECT_EQ(lib.Kwota(pit.get(), 39), zaliczki.pierwszego + zaliczki.drugiego);
    EXPECT_EQ(lib.Kwota(pit.get(), 97), Zl(10968));   // 6 580,80 + 4 387,20
    EXPECT_EQ(lib.Kwota(pit.get(), 99), Zl(2000));    // PIT/O poz. 32
    EXPECT_EQ(lib.Kwota(pit.get(), 102), Zl(65697));  // 78 665 − 10 968 − 2 000
    EXPECT_EQ(lib.Kwota(pit.get(), 104), Zl(65697));  // whole złoty
    // 65 697 × 18 % = 11 825,46 − 556,02 = 11 269,44
    EXPECT_EQ(lib.Kwota(pit.get(), 105), Gr(1126944));
    EXPECT_EQ(lib.Kwota(pit.get(), 107), Gr(524652));  // 3 158,26 + 2 088,26
    EXPECT_EQ(lib.Kwota(pit.get(), 109), Gr(222408));  // PIT/O poz. 46: 2 × 12 × 92,67
    // 11 269,44 − 5 246,52 − 2 224,08 = 3 798,84
    EXPECT_EQ(lib.Kwota(pit.get(), 111), Gr(379884));
    EXPECT_EQ(lib.Kwota(pit.get(), 113), Zl(3799));  // 3 798,84 rounded to whole złoty
    EXPECT_EQ(lib.Kwota(pit.get(), 114), zaliczki.doZaplaty);
    EXPECT_EQ(lib.Kwota(pit.get(), 115), zaliczki.nadplata);
  }
}

IPtr<vaxo::IDataTransferSet> NowyZestaw(const Biblioteka& lib) {
  vaxo::IDataTransferSet* raw = nullptr;
  ::calc::RaiseIfFailed(lib.module, lib.create(&raw, vaxo::rrPodatnika));
  return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
}

// The payer's PIT-8C: revenue of art. 20 ust. 1 in two rows, 12 500,00 and
// 2 500,00, and a scholarship of 5 000,00 of which 3 800,00 is exempt
// (art. 21 ust. 1 pkt 40b), with the advance of 18 % × 1 200,00 = 216,00.
// The wrapper is the caller's to hold while the form is part of the return.
void WpiszPIT8C(const Biblioteka& lib, vaxo::IDataTransferSet* set,
                IPtr<vaxo::IDataTransferPIT8C>& pit8c) {
  ASSERT_EQ(set->GetPIT8C_8(vaxo::kogo_podatnika, 0, true, &pit8c), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit8c);
  lib.Tekst(pit8c.get(), "24", "odsetki od pożyczki");
  lib.Kwota(pit8c.get(), "25", Zl(12500));
  lib.Tekst(pit8c.get(), "26", "nagroda");
  lib.Kwota(pit8c.get(), "27", Zl(2500));
  lib.Kwota(pit8c.get(), "31", Zl(5000));
  lib.Kwota(pit8c.get(), "32", Zl(3800));
  lib.Kwota(pit8c.get(), "34", Zl(216));
}

TEST(PIT8CThroughTheLibraryFile, ItsRevenueAndScholarshipGiveThePIT37sAmountToPay) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(lib);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferPIT8C> pit8c;
  WpiszPIT8C(lib, set.get(), pit8c);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

  // The PIT-8C's own totals: 12 500,00 + 2 500,00; 5 000,00 − 3 800,00.
  EXPECT_EQ(lib.Kwota(pit8c.get(), 30), Zl(15000));
  EXPECT_EQ(lib.Kwota(pit8c.get(), 33), Zl(1200));

  // Other sources: the revenue of art. 20 ust. 1 and the scholarship over
  // the yearly exemption of 3 800,00: 15 000,00 + 1 200,00 = 16 200,00,
  // without costs; the scholarship advance 216,00.
  EXPECT_EQ(lib.Kwota(pit.get(), 57), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 59), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 61), Zl(216));
  EXPECT_EQ(lib.Kwota(pit.get(), 102), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 104), Zl(16200));
  // 16 200 × 18 % = 2 916,00 − 556,02 (art. 27 ust. 1, a base between
  // 13 000 and 85 528) = 2 359,98
  EXPECT_EQ(lib.Kwota(pit.get(), 105), Gr(235998));
  EXPECT_EQ(lib.Kwota(pit.get(), 111), Gr(235998));
  EXPECT_EQ(lib.Kwota(pit.get(), 113), Zl(2360));  // rounded to whole złoty
  EXPECT_EQ(lib.Kwota(pit.get(), 114), Zl(2144));  // 2 360 − 216
  EXPECT_EQ(lib.Kwota(pit.get(), 115), 0);
}

TEST(PIT8CThroughTheLibraryFile, ItsRevenueReachesTheDomesticOtherSourcesOfAPIT36) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(lib);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferPIT8C> pit8c;
  WpiszPIT8C(lib, set.get(), pit8c);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

  // 15 000,00 + 1 200,00 in the domestic sub-position 89e and the row 89;
  // the income 91 without costs; the advance 216,00 in 93.
  EXPECT_EQ(lib.Kwota(pit.get(), 5089), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 89), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 91), Zl(16200));
  EXPECT_EQ(lib.Kwota(pit.get(), 93), Zl(216));
}

// ---------------------------------------------------------------------------
// The child relief of spouses, computed, saved and opened again as the
// program opens a saved return: every position of every form (computed ones
// too) written back while the set loads, the loading ended, the set
// calculated again.

// A form as the program keeps it: the text of each of its positions, empty
// for an empty one.
using TZapisanyFormularz = std::vector<std::pair<std::string, std::string>>;

TZapisanyFormularz Zapisz(vaxo::IDataTransferForm* form) {
  TZapisanyFormularz zapis;
  auto zapisz = [&](vaxo::IDataTransferItem* item) {
    bool empty = true;
    EXPECT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
    std::string text;
    if (!empty) {
      EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << item->GetSymbol();
    }
    zapis.emplace_back(item->GetSymbol(), empty ? std::string() : text);
  };
  for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
    if (!item || item->GetParentItem()) continue;
    for (std::int32_t j = 0; j < item->SubfieldCount(); ++j)
      if (IPtr<vaxo::IDataTransferItem> sub = item->GetSubField(j); sub && sub != item)
        zapisz(sub.get());
    zapisz(item.get());
  }
  return zapis;
}

void Odtworz(const Biblioteka& lib, vaxo::IDataTransferForm* form,
             const TZapisanyFormularz& zapis) {
  for (const auto& [symbol, text] : zapis) {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    if (text.empty()) {
      EXPECT_EQ(item->SetIsEmpty(true), vaxo::S_OK) << symbol;
    } else {
      EXPECT_EQ(item->SetAsString(text), vaxo::S_OK)
          << symbol << "=" << text << ::calc::LastLibraryError(lib.module);
    }
  }
}

// An amount of a position; nullopt for an empty one.
std::optional<vaxo::Currency> Wartosc(const Biblioteka& lib, vaxo::IDataTransferForm* form,
                                      std::string_view symbol) {
  IPtr<vaxo::IDataTransferItem> item = lib.Pozycja(form, symbol);
  if (!item) return std::nullopt;
  bool empty = true;
  EXPECT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
  if (empty) return std::nullopt;
  vaxo::Currency value = -1;
  EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol << ::calc::LastLibraryError(lib.module);
  return value;
}

// One spouse's return (the joint one, or one of two separate ones) with
// its PIT/O.
struct ZeznanieMalzonka {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
};

struct RodzinaZDzieckiem {
  vaxo::TDataTransfer_RodzajRozliczenia rodzaj;
  IPtr<vaxo::IDataTransferSet> set;
  ZeznanieMalzonka zeznania[2];  // the second only on separate returns

  bool Osobno() const { return rodzaj == vaxo::rrMalzonkowOsobno; }

  void Utworz(const Biblioteka& lib) {
    NowyZestaw(lib);
    Formularze(lib);
  }
  void NowyZestaw(const Biblioteka& lib) {
    for (ZeznanieMalzonka& z : zeznania) z = {};
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(lib.module, lib.create(&raw, rodzaj));
    set = IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  void Formularze(const Biblioteka& lib) {
    for (int i = 0; i < (Osobno() ? 2 : 1); ++i) {
      ZeznanieMalzonka& z = zeznania[i];
      ASSERT_EQ(set->GetPITSkala(i == 0 ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                                 vaxo::rp_PIT37, &z.pit),
                vaxo::S_OK)
          << ::calc::LastLibraryError(lib.module);
      ASSERT_TRUE(z.pit);
      ASSERT_EQ(z.pit->GetDataTransferPITO(0, true, &z.pito), vaxo::S_OK)
          << ::calc::LastLibraryError(lib.module);
      ASSERT_TRUE(z.pito);
    }
  }

  std::vector<TZapisanyFormularz> Zapisz() const {
    std::vector<TZapisanyFormularz> zapis;
    for (int i = 0; i < (Osobno() ? 2 : 1); ++i) {
      zapis.push_back(pit37_pito_library::Zapisz(zeznania[i].pit.get()));
      zapis.push_back(pit37_pito_library::Zapisz(zeznania[i].pito.get()));
    }
    return zapis;
  }

  // A set made anew from what was saved, as the program opens a saved
  // return: the loading switched on, every position written, the set
  // calculated, the loading switched off.
  void Otworz(const Biblioteka& lib, const std::vector<TZapisanyFormularz>& zapis) {
    NowyZestaw(lib);
    ASSERT_EQ(set->SetLoadingData(true), vaxo::S_OK);
    Formularze(lib);
    for (int i = 0; i < (Osobno() ? 2 : 1); ++i) {
      Odtworz(lib, zeznania[i].pit.get(), zapis[2 * i]);
      Odtworz(lib, zeznania[i].pito.get(), zapis[2 * i + 1]);
    }
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
    ASSERT_EQ(set->SetLoadingData(false), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  }
};

// Income from employment: the revenue and the statutory costs of a year,
// 12 × 111,25 = 1 335,00 (positions 35 and 36a of the taxpayer, 66 and
// 67a of the spouse).
void Zarobki(const Biblioteka& lib, vaxo::IDataTransferForm* pit, bool malzonek,
             vaxo::Currency przychod) {
  lib.Kwota(pit, malzonek ? "66" : "35", przychod);
  lib.Kwota(pit, malzonek ? "1067" : "1036", Zl(1335));
}

// The first child, the same on every PIT/O of the family, brought up the
// whole year by the annex's person (E.1.5a) and, with pDrugi, by the other
// spouse too (E.1.6a); the program computes the relief (39a, box 2), and the
// income criterion of a single child is that of spouses married all year
// (39c, box 1).
void Dziecko(const Biblioteka& lib, vaxo::IDataTransferForm* pito, bool drugi) {
  lib.Tekst(pito, "151", "10231501232");
  lib.Tekst(pito, "152", "Zofia");
  lib.Tekst(pito, "153", "Wójcik");
  lib.Tak(pito, "1155");
  if (drugi) lib.Tak(pito, "1156");
  lib.Tak(pito, "1039_2");
  lib.Tak(pito, "3039_1");
}

TEST(ChildReliefOfSpousesThroughTheLibraryFile, AJointReturnAboveTheIncomeLimitStaysWithoutIt) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  RodzinaZDzieckiem rodzina{vaxo::rrMalzonkowRazem, {}, {}};
  rodzina.Utworz(lib);
  vaxo::IDataTransferForm* pit = rodzina.zeznania[0].pit.get();
  vaxo::IDataTransferForm* pito = rodzina.zeznania[0].pito.get();
  // Incomes 100 000,00 − 1 335,00 = 98 665,00 and 20 000,00 − 1 335,00 =
  // 18 665,00: 117 330,00 together, above the 112 000 zł of spouses married
  // all year, so with one child neither spouse may deduct anything
  // (art. 27f ust. 1 pkt 1 lit. a).
  Zarobki(lib, pit, false, Zl(100000));
  Zarobki(lib, pit, true, Zl(20000));
  Dziecko(lib, pito, true);
  // The joint tax: half of 117 330 is 58 665; 58 665 × 18 % − 556,02 =
  // 10 003,68, twice 20 007,36, and nothing deducted from it.
  auto sprawdz = [&](const char* kiedy) {
    SCOPED_TRACE(kiedy);
    pit = rodzina.zeznania[0].pit.get();
    pito = rodzina.zeznania[0].pito.get();
    EXPECT_EQ(Wartosc(lib, pit, "37"), Zl(98665));
    EXPECT_EQ(Wartosc(lib, pit, "68"), Zl(18665));
    EXPECT_EQ(Wartosc(lib, pito, "157"), std::nullopt);
    EXPECT_EQ(Wartosc(lib, pito, "158"), std::nullopt);
    EXPECT_EQ(Wartosc(lib, pito, "39").value_or(0), 0);
    EXPECT_EQ(Wartosc(lib, pito, "40").value_or(0), 0);
    EXPECT_EQ(lib.Kwota(pit, 105), Gr(2000736));
    EXPECT_EQ(lib.Kwota(pit, 111), Gr(2000736));
  };
  ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  sprawdz("computed");
  rodzina.Otworz(lib, rodzina.Zapisz());
  sprawdz("opened");
  ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  sprawdz("opened and computed again");
}

TEST(ChildReliefOfSpousesThroughTheLibraryFile, SeparateReturnsInHalvesEachKeepHalfOfTheChild) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  RodzinaZDzieckiem rodzina{vaxo::rrMalzonkowOsobno, {}, {}};
  rodzina.Utworz(lib);
  // Incomes 50 000,00 − 1 335,00 = 48 665,00 and 40 000,00 − 1 335,00 =
  // 38 665,00: 87 330,00 together, within the 112 000 zł of spouses married
  // all year. Each brings the child up the whole year; the year's relief of
  // 12 × 92,67 = 1 112,04 zł is split in halves of 556,02 (both ask for it,
  // 39b).
  for (int i = 0; i < 2; ++i) {
    Zarobki(lib, rodzina.zeznania[i].pit.get(), false, Zl(i == 0 ? 50000 : 40000));
    Dziecko(lib, rodzina.zeznania[i].pito.get(), false);
  }
  ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  for (int i = 0; i < 2; ++i) lib.Tak(rodzina.zeznania[i].pito.get(), "2039");
  auto sprawdz = [&](const char* kiedy) {
    SCOPED_TRACE(kiedy);
    // Tax: 48 665 × 18 % − 556,02 = 8 203,68, less 556,02 = 7 647,66;
    // 38 665 × 18 % − 556,02 = 6 403,68, less 556,02 = 5 847,66.
    const vaxo::Currency podatek[] = {Gr(820368), Gr(640368)};
    const vaxo::Currency po_uldze[] = {Gr(764766), Gr(584766)};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "taxpayer" : "spouse");
      vaxo::IDataTransferForm* pit = rodzina.zeznania[i].pit.get();
      vaxo::IDataTransferForm* pito = rodzina.zeznania[i].pito.get();
      EXPECT_EQ(Wartosc(lib, pito, "157"), Gr(55602));
      EXPECT_EQ(Wartosc(lib, pito, "4039"), Gr(55602));
      EXPECT_EQ(Wartosc(lib, pito, "39"), Gr(55602));
      EXPECT_EQ(lib.Kwota(pit, 105), podatek[i]);
      EXPECT_EQ(lib.Kwota(pit, 109), Gr(55602));
      EXPECT_EQ(lib.Kwota(pit, 111), po_uldze[i]);
    }
  };
  ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  sprawdz("computed");
  rodzina.Otworz(lib, rodzina.Zapisz());
  sprawdz("opened");
  ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  sprawdz("opened and computed again");
}

// The one-child income test counts the income of every return taxed under
// art. 27, 30b, 30c and 30e, less the social contributions deducted from it
// (art. 27f ust. 1 pkt 1): the sale income of a PIT-39, and a PIT-36L's
// contributions as deducted (27), not as typed (27a). The spouses, married
// all year, file separately (a PIT-36L cannot be joint); the taxpayer alone
// brings the child up.
struct InnyDochod {
  const char* opis;
  vaxo::Currency pit39Przychod;  // PIT-39 20a, no costs; 0: no PIT-39
  vaxo::Currency pit36lDSPR;     // PIT-36L 18b, no costs; 0: no PIT-36L
  vaxo::Currency pit36lZUS;      // PIT-36L 27a
  vaxo::Currency przychodPodatnika;
  bool ulga;
};

TEST(ChildReliefOfSpousesThroughTheLibraryFile, TheIncomeOfTheFlatRateReturnsCountsForOneChild) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  const InnyDochod przypadki[] = {
      // 78 665 + 18 665 = 97 330 within 112 000: the relief.
      {"the PIT-37 alone", 0, 0, 0, Zl(80000), true},
      // 93 335 + 18 665 = 112 000,00: at the limit, the relief.
      {"at the limit", 0, 0, 0, Zl(94670), true},
      // 93 335,01 + 18 665 = 112 000,01: a grosz above, none.
      {"a grosz above the limit", 0, 0, 0, Zl(94670) + Gr(1), false},
      // 97 330 + 20 000 of PIT-39 income = 117 330, above 112 000.
      {"with a PIT-39", Zl(20000), 0, 0, Zl(80000), false},
      // 98 665 + 18 665 = 117 330; the PIT-36L's 20 000 of income less the
      // 20 000 of contributions deducted (27a = 30 000 is cut to the income)
      // adds 0: 117 330, above 112 000.
      {"with a PIT-36L", 0, Zl(20000), Zl(30000), Zl(100000), false},
  };
  for (const InnyDochod& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RodzinaZDzieckiem rodzina{vaxo::rrMalzonkowOsobno, {}, {}};
    rodzina.Utworz(lib);
    vaxo::IDataTransferForm* pit = rodzina.zeznania[0].pit.get();
    vaxo::IDataTransferForm* pito = rodzina.zeznania[0].pito.get();
    Zarobki(lib, pit, false, p.przychodPodatnika);
    Zarobki(lib, rodzina.zeznania[1].pit.get(), false, Zl(20000));
    Dziecko(lib, pito, false);
    IPtr<vaxo::IDataTransferPIT39> pit39;
    if (p.pit39Przychod != 0) {
      ASSERT_EQ(rodzina.set->GetPIT39(vaxo::kogo_podatnika, true, &pit39), vaxo::S_OK)
          << ::calc::LastLibraryError(lib.module);
      lib.Kwota(pit39.get(), "1020", p.pit39Przychod);
    }
    IPtr<vaxo::IDataTransferPIT36L> pit36l;
    if (p.pit36lDSPR != 0) {
      ASSERT_EQ(rodzina.set->GetPIT36L(vaxo::kogo_podatnika, true, &pit36l), vaxo::S_OK)
          << ::calc::LastLibraryError(lib.module);
      lib.Kwota(pit36l.get(), "2018", p.pit36lDSPR);
      lib.Kwota(pit36l.get(), "1027", p.pit36lZUS);
    }
    ASSERT_EQ(rodzina.set->UpdateCalculations(), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    if (pit36l) {
      EXPECT_EQ(Wartosc(lib, pit36l.get(), "27"), p.pit36lDSPR);
    }
    if (p.ulga) {
      // 12 × 92,67 = 1 112,04 for the year.
      EXPECT_EQ(Wartosc(lib, pito, "157"), Gr(111204));
    } else {
      // Separate returns show the child's relief as 0.
      EXPECT_EQ(Wartosc(lib, pito, "157").value_or(0), 0);
      EXPECT_EQ(Wartosc(lib, pito, "39").value_or(0), 0);
    }
  }
}

// The one-child income test of a person not married, filing alone
// (art. 27f ust. 1 pkt 1 lit. c: 56 000 zł): the scale income, never below
// 0, less the social contributions deducted from it (165 on a PIT-36, 97 on
// a PIT-37), not those typed; contributions above the income were never
// deducted and lower nothing. A PIT-38 adds its capital income.
struct SkladkiPonadDochod {
  const char* opis;
  vaxo::TPITSkalaRodzajPowiazan rodzaj;  // PIT-36 with a PIT/B, or PIT-37 from employment
  vaxo::Currency przychod;               // PIT/B 10a, or PIT-37 35 with 1 335 of costs
  vaxo::Currency koszty;                 // PIT/B 11a (PIT-36 only)
  vaxo::Currency skladki;                // 165a or 97a, as typed
  vaxo::Currency odliczone;              // 165 or 97, as deducted
  vaxo::Currency dochodPIT38;            // PIT-38 19, no costs
  bool ulga;
};

TEST(ChildReliefOfOneParentThroughTheLibraryFile, OnlyDeductedContributionsLowerTheIncome) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  const SkladkiPonadDochod przypadki[] = {
      // PIT/B 20 000 − 25 000: a loss, the scale income 0, of the 12 000
      // typed 0 deducted: 0 + 57 000 = 57 000 > 56 000, no relief.
      {"PIT-36, a business loss", vaxo::rp_PIT36, Zl(20000), Zl(25000), Zl(12000), 0, Zl(57000),
       false},
      // 0 + 56 000 = 56 000: at the limit, the relief.
      {"PIT-36, a loss, at the limit", vaxo::rp_PIT36, Zl(20000), Zl(25000), Zl(12000), 0,
       Zl(56000), true},
      // Income 5 000, 5 000 of the 12 000 deducted: 5 000 − 5 000 + 57 000
      // = 57 000 > 56 000, no relief.
      {"PIT-36, contributions above the income", vaxo::rp_PIT36, Zl(30000), Zl(25000), Zl(12000),
       Zl(5000), Zl(57000), false},
      // Income 5 000, 4 000 deducted: 5 000 − 4 000 + 56 000 = 57 000 >
      // 56 000, no relief.
      {"PIT-36, contributions within the income", vaxo::rp_PIT36, Zl(30000), Zl(25000), Zl(4000),
       Zl(4000), Zl(56000), false},
      // Income 5 000, 4 000 deducted: 5 000 − 4 000 + 55 000 = 56 000, the
      // relief.
      {"PIT-36, contributions within the income, at the limit", vaxo::rp_PIT36, Zl(30000),
       Zl(25000), Zl(4000), Zl(4000), Zl(55000), true},
      // 1 335 − 1 335 = 0 of employment income, 0 of the 12 000 deducted:
      // 0 + 57 000 > 56 000, no relief.
      {"PIT-37, no income", vaxo::rp_PIT37, Zl(1335), 0, Zl(12000), 0, Zl(57000), false},
      // 6 335 − 1 335 = 5 000, 5 000 deducted: 57 000 > 56 000, no relief.
      {"PIT-37, contributions above the income", vaxo::rp_PIT37, Zl(6335), 0, Zl(12000), Zl(5000),
       Zl(57000), false},
      // 5 000 deducted of 5 000 and 56 000: 56 000, the relief.
      {"PIT-37, contributions above the income, at the limit", vaxo::rp_PIT37, Zl(6335), 0,
       Zl(12000), Zl(5000), Zl(56000), true},
  };
  for (const SkladkiPonadDochod& p : przypadki) {
    SCOPED_TRACE(p.opis);
    IPtr<vaxo::IDataTransferSet> set = NowyZestaw(lib);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, p.rodzaj, &pit), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pit);
    IPtr<vaxo::IDataTransferPITB> pitb;
    const bool pit36 = p.rodzaj == vaxo::rp_PIT36;
    if (pit36) {
      ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK)
          << ::calc::LastLibraryError(lib.module);
      ASSERT_TRUE(pitb);
      lib.Kwota(pitb.get(), "1010", p.przychod);  // 10a
      lib.Kwota(pitb.get(), "1011", p.koszty);    // 11a
      lib.Kwota(pit.get(), "1165", p.skladki);    // 165a
    } else {
      lib.Kwota(pit.get(), "35", p.przychod);
      lib.Kwota(pit.get(), "1036", Zl(1335));   // 36a
      lib.Kwota(pit.get(), "1097", p.skladki);  // 97a
    }
    IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pito);
    WpiszDziecko(lib, pito.get(), 1, "10231501232", "Zofia");
    lib.Tak(pito.get(), "1039_2");  // 39a: the program computes the relief
    lib.Tak(pito.get(), "3039_3");  // 39c: not married, 56 000 zł
    IPtr<vaxo::IDataTransferPIT38> pit38;
    ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    lib.Kwota(pit38.get(), "19", p.dochodPIT38);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

    EXPECT_EQ(Wartosc(lib, pit.get(), pit36 ? "165" : "97").value_or(0), p.odliczone);
    EXPECT_EQ(Wartosc(lib, pit38.get(), "25"), p.dochodPIT38);
    // 12 × 92,67 = 1 112,04 for the year, or nothing.
    EXPECT_EQ(Wartosc(lib, pito.get(), "157").value_or(0), p.ulga ? Gr(111204) : 0);
    if (!p.ulga) {
      EXPECT_EQ(Wartosc(lib, pito.get(), "39").value_or(0), 0);
      // No relief left over to be refunded.
      EXPECT_EQ(Wartosc(lib, pit.get(), pit36 ? "327" : "120").value_or(0), 0);
    }
  }
}

// The PIT-36L's business income counts for the one-child income test
// (art. 27f ust. 1 pkt 1, art. 30c) only as far as it is taxed: the zone
// exemption (23) is no income taxed under art. 30c. A person not married,
// filing alone (56 000 zł), with no scale income of his own: a PIT-37 of
// 1 335 − 1 335 = 0 and a PIT-36L with 60 000 of business income.
TEST(ChildReliefOfOneParentThroughTheLibraryFile, TheZoneExemptIncomeOfAPit36lDoesNotCount) {
  const Biblioteka lib;
  ASSERT_TRUE(lib.dates && lib.create);
  struct Zwolnienie {
    const char* opis;
    vaxo::Currency zwolniony;  // PIT-36L 23a
    bool ulga;
  };
  const Zwolnienie przypadki[] = {
      // 60 000 − 4 000 = 56 000: at the limit, the relief.
      {"at the limit", Zl(4000), true},
      // 60 000 − 3 999,99 = 56 000,01: a grosz above, none.
      {"a grosz above the limit", Gr(399999), false},
      // 60 000 − 10 000 = 50 000: the relief.
      {"within the limit", Zl(10000), true},
      // Nothing exempt: 60 000, none.
      {"nothing exempt", 0, false},
  };
  for (const Zwolnienie& p : przypadki) {
    SCOPED_TRACE(p.opis);
    IPtr<vaxo::IDataTransferSet> set = NowyZestaw(lib);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pit);
    lib.Kwota(pit.get(), "35", Zl(1335));
    lib.Kwota(pit.get(), "1036", Zl(1335));  // 36a
    IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pito);
    WpiszDziecko(lib, pito.get(), 1, "10231501232", "Zofia");
    lib.Tak(pito.get(), "1039_2");  // 39a: the program computes the relief
    lib.Tak(pito.get(), "3039_3");  // 39c: not married, 56 000 zł
    IPtr<vaxo::IDataTransferPIT36L> pit36l;
    ASSERT_EQ(set->GetPIT36L(vaxo::kogo_podatnika, true, &pit36l), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    IPtr<vaxo::IDataTransferPITB> pitb;
    ASSERT_EQ(pit36l->GetDataTransferPITB(0, true, &pitb), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(pitb);
    lib.Kwota(pitb.get(), "1010", Zl(60000));      // PIT/B 10a
    lib.Kwota(pit36l.get(), "1023", p.zwolniony);  // 23a
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
    EXPECT_EQ(Wartosc(lib, pit36l.get(), "15"), Zl(60000));
    EXPECT_EQ(Wartosc(lib, pit36l.get(), "23"), p.zwolniony);
    // 12 × 92,67 = 1 112,04 for the year, or nothing.
    EXPECT_EQ(Wartosc(lib, pito.get(), "157").value_or(0), p.ulga ? Gr(111204) : 0);
  }
}

}  // namespace
}  // namespace calc::test::pit37_pito_library
