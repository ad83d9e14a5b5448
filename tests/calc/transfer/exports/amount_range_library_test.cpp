// Amounts at the end of the amount range, through the library file as a host
// fills a return: a PIT-37 whose employment comes from PIT-11 revenues that
// add up to the last amount the range holds, or one grosz past it. A
// position whose sum or product does not fit says so at error weight, and
// what is worked out from it stays empty: no tax of 0 and no refund of the
// advances from a figure that could not be worked out.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/data_transfer_set.h"
#include "support/library_file_2018.h"

namespace calc::test::amount_range_library {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency Gr(std::int64_t grosze) { return grosze * 100; }
constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

constexpr const char* kPozaZakresem = "Wartość przekracza zakres kwoty.";

// One PIT-37 position as the program shows it: its value, and whether the
// out-of-range message stands on it at error weight.
struct TPozycja {
  std::optional<vaxo::Currency> kwota;  // none: the position is empty
  bool pozaZakresem = false;
};

TPozycja Odczytaj(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  TPozycja pozycja;
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
  EXPECT_TRUE(item) << "poz. " << nr;
  if (!item) return pozycja;
  bool pusta = true;
  EXPECT_EQ(item->GetIsEmpty(&pusta), vaxo::S_OK);
  if (!pusta) {
    vaxo::Currency kwota = 0;
    EXPECT_EQ(item->GetAsCurr(&kwota), vaxo::S_OK);
    pozycja.kwota = kwota;
  }
  for (std::int32_t i = 0; i < item->ErrorCount(); ++i) {
    IPtr<vaxo::IDataTransferError> error;
    if (item->GetError(i, &error) != vaxo::S_OK || !error) continue;
    if (error->GetText() == kPozaZakresem && error->GetWeight() == vaxo::err_High)
      pozycja.pozaZakresem = true;
  }
  return pozycja;
}

struct TWiersz {
  const char* nazwa;
  std::vector<vaxo::Currency> przychody;  // PIT-11 poz. 29, one PIT-11 each
  // The first PIT-37 position that cannot be worked out (0: none), and
  // the values of those before it.
  std::uint16_t pierwszaPozaZakresem;
  std::optional<vaxo::Currency> poz35, poz104, poz113, poz114;
};

// The largest amount in whole grosze: 922 337 203 685 477,58 zł (the range
// ends at 922 337 203 685 477,5807 zł).
constexpr vaxo::Currency kOstatniGrosz = Gr(92233720368547758);

// Each PIT-11 brings 1 000 zł of advances (PIT-37 poz. 39), no costs.
// The tax of a base B above 85 528 zł: 15 395,04 + 32 % × (B − 85 528),
// no reducing amount above 127 000 zł; 113 in whole złoty; 114 = 113 − 39.
const TWiersz kWiersze[] = {
    // 35 = 37 = 900 000 000 000 000,00; 104 = 900 000 000 000 000
    // 105 = 15 395,04 + 0,32 × 899 999 999 914 472 = 287 999 999 988 026,08
    // 113 = 287 999 999 988 026; 114 = 287 999 999 988 026 − 1 000
    {"jeden PIT-11 na 900 bilionów zł",
     {Zl(900000000000000)},
     0,
     Zl(900000000000000),
     Zl(900000000000000),
     Zl(287999999988026),
     Zl(287999999987026)},
    // 35 = 461 168 601 842 738,75 + 461 168 601 842 738,74
    //    = 922 337 203 685 477,49; 104 = 922 337 203 685 477 (down)
    // 105 = 15 395,04 + 0,32 × 922 337 203 599 949 = 295 147 905 167 378,72
    // 113 = 295 147 905 167 379; 114 = 295 147 905 167 379 − 2 000
    {"podstawa zaokrąglona w dół do ostatniego złotego",
     {Gr(46116860184273875), Gr(46116860184273874)},
     0,
     Gr(92233720368547749),
     Zl(922337203685477),
     Zl(295147905167379),
     Zl(295147905165379)},
    // 35 = 922 337 203 685 477,50: 104 would be 922 337 203 685 478 zł,
    // a grosz sum inside the range whose whole złoty are not
    {"podstawa zaokrąglona w górę poza zakres",
     {Gr(46116860184273875), Gr(46116860184273875)},
     104,
     Gr(92233720368547750),
     std::nullopt,
     std::nullopt,
     std::nullopt},
    // 35 = 461 168 601 842 738,79 × 2 = 922 337 203 685 477,58, the last
    // grosz of the range; its base rounds up past it
    {"suma równa ostatniemu groszowi zakresu",
     {Gr(46116860184273879), Gr(46116860184273879)},
     104,
     kOstatniGrosz,
     std::nullopt,
     std::nullopt,
     std::nullopt},
    // 35 = 922 337 203 685 477,59: one grosz past the range
    {"suma o grosz większa od zakresu",
     {Gr(46116860184273879), Gr(46116860184273880)},
     35,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt},
    // 35 = 1 000 000 000 000 000,00
    {"dwa PIT-11 po 500 bilionów zł",
     {Zl(500000000000000), Zl(500000000000000)},
     35,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt},
};

TEST(AmountRangeThroughTheLibraryFile, APositionPastTheRangeSaysSoAndNothingBelowItIsWorkedOut) {
  const vaxo::testsupport::TLibraryFile2018 lib;
  ASSERT_TRUE(lib.create);
  for (const TWiersz& w : kWiersze) {
    SCOPED_TRACE(w.nazwa);
    IPtr<vaxo::IDataTransferSet> set = lib.NewSet(vaxo::rrPodatnika);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << LastLibraryError(lib.module);
    ASSERT_TRUE(pit);
    // The host holds the wrapper of every form it shows.
    std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11;
    for (std::size_t i = 0; i < w.przychody.size(); ++i) {
      IPtr<vaxo::IDataTransferPIT11> p11;
      ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, static_cast<std::int32_t>(i), true, &p11),
                vaxo::S_OK)
          << LastLibraryError(lib.module);
      ASSERT_TRUE(p11);
      IPtr<vaxo::IDataTransferItem> jeden = p11->FindItem("28_1");
      ASSERT_TRUE(jeden);
      ASSERT_EQ(jeden->SetAsBool(true), vaxo::S_OK);
      IPtr<vaxo::IDataTransferItem> przychod = p11->FindItem(29);
      IPtr<vaxo::IDataTransferItem> zaliczka = p11->FindItem(33);
      ASSERT_TRUE(przychod && zaliczka);
      ASSERT_EQ(przychod->SetAsCurr(w.przychody[i]), vaxo::S_OK) << LastLibraryError(lib.module);
      ASSERT_EQ(zaliczka->SetAsCurr(Zl(1000)), vaxo::S_OK);
      pit11.push_back(std::move(p11));
    }
    ASSERT_EQ(set->SetCheckAllErrors(true), vaxo::S_OK);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << LastLibraryError(lib.module);

    const auto wartosc = [&](std::uint16_t nr) { return Odczytaj(pit.get(), nr); };
    EXPECT_EQ(wartosc(39).kwota, Zl(1000) * static_cast<vaxo::Currency>(w.przychody.size()));
    EXPECT_EQ(wartosc(35).kwota, w.poz35);
    EXPECT_EQ(wartosc(104).kwota, w.poz104);
    EXPECT_EQ(wartosc(113).kwota, w.poz113);
    EXPECT_EQ(wartosc(114).kwota, w.poz114);
    if (w.pierwszaPozaZakresem == 0) {
      EXPECT_EQ(wartosc(115).kwota, std::optional<vaxo::Currency>(0));
      for (std::uint16_t nr : {35, 37, 64, 104, 105, 113, 114})
        EXPECT_FALSE(wartosc(nr).pozaZakresem) << "poz. " << nr;
      continue;
    }
    // The position that does not fit says so; everything it feeds, down to
    // the amount to pay and the overpayment, stays empty rather than
    // counting it as 0.
    EXPECT_TRUE(wartosc(w.pierwszaPozaZakresem).pozaZakresem) << "poz. " << w.pierwszaPozaZakresem;
    for (std::uint16_t nr : {35, 37, 62, 64, 104, 105, 111, 113, 114, 115}) {
      if (nr < w.pierwszaPozaZakresem) continue;
      EXPECT_EQ(wartosc(nr).kwota, std::nullopt) << "poz. " << nr;
    }
  }
}

}  // namespace
}  // namespace calc::test::amount_range_library
