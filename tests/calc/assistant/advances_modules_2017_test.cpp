// The advances modules of the library built for the tax year 2017, as a
// host reaches them: the business advance due in its two sub-positions,
// only the monthly tables that year's returns have, and the PIT-36L sum of
// the advances paid with its yes / no. Amounts are in units of 1/10000 zł.
#include <gtest/gtest.h>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "support/advances_host.h"

namespace {

using vaxo::testhost::kZl;

class AdvancesModules2017 : public vaxo::testhost::AdvancesHost {
 protected:
  AdvancesModules2017() : AdvancesHost("/VaxoCalc2017Orvex_dla2018.so") {}
};

// The PIT-36L of a business at the flat rate (art. 30c ust. 1 of the act,
// 2017), the advances paid typed by the taxpayer ("Nie"):
//   income 120 000 − 45 000 = 75 000,00; tax 19 % × 75 000 = 14 250,00 (47)
//   advances due, first sub-position (17a), so (17)        = 14 400,00
//   advances due for the year (48)                         = 14 400,00
//   advances due above the tax 14 400 − 14 250 (50)        =    150,00
//   advances paid, typed (51)                              = 14 000,00
//   monthly advances of art. 44 ust. 1 pkt 1, 12 × 1 200   = 14 400,00
// With "Tak" the return carries 48 into 51: 14 400,00.
TEST_F(AdvancesModules2017, Pit36lAdvanceDueInSubPositionsAndTheTypedSumPaid) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(true);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  auto item = Element<vaxo::IZaliczkiPIT36L>(asystent->GetZaliczkiPIT36L(), 0);
  ASSERT_TRUE(item);
  auto wplacone = item.As<vaxo::IZaliczkiPIT36LWplacone>();
  ASSERT_TRUE(wplacone);
  auto dg = item->GetDzialGosp().As<vaxo::IZaliczkiDGLiniowkaPodpozycje>();
  ASSERT_TRUE(dg);
  // That year's return has no single advance due, no art. 30g tables and
  // no totals.
  EXPECT_FALSE(dg->GetZaliczkaNalezna());
  EXPECT_FALSE(item->GetNaleznPodatekArt30gM(1));
  EXPECT_FALSE(item->GetZaplaconZalArt44Ust1Pkt1M(1));
  EXPECT_FALSE(item->GetZaliczkiArt44ust1Razem());
  EXPECT_FALSE(item->GetZaliczkiWplacone()->GetIsResult());

  Kwota(dg->Getpp1ZaliczkaDG(), 14400 * kZl);
  for (vaxo::TMiesiac m = 1; m <= 12; ++m) Kwota(item->GetZaliczkiArt44ust1(m), 1200 * kZl);
  Tak(wplacone->GetZaliczkiWplacone_DodatkDzialan_Nie());
  Kwota(item->GetZaliczkiWplacone(), 14000 * kZl);

  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l = PIT36L(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit36l);
  EXPECT_EQ(Podpozycja(pit36l.get(), "17", 0), 14400 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "17"), 14400 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "47"), 14250 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "48"), 14400 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "50"), 150 * kZl);
  EXPECT_EQ(Pozycja(pit36l.get(), "51"), 14000 * kZl);
  const char* const kNie =
      "PIT36L.PIT36L_SumaZaliczekWplaconych.PIT36L_SumaZaliczekWplaconych_DodatkDzialan.Nie."
      "Logiczny";
  EXPECT_TRUE(AnalitycznaLogiczna(pit36l.get(), kNie));
  for (const char* poz : {"82", "87", "93"})
    EXPECT_EQ(Pozycja(pit36l.get(), poz), 1200 * kZl) << poz;

  Tak(wplacone->GetZaliczkiWplacone_DodatkDzialan_Tak());
  EXPECT_FALSE(wplacone->GetZaliczkiWplacone_DodatkDzialan_Nie()->GetValue());
  pit36l = PIT36L(vaxo::kogo_podatnika);
  EXPECT_FALSE(AnalitycznaLogiczna(pit36l.get(), kNie));
  EXPECT_EQ(Pozycja(pit36l.get(), "51"), 14400 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiWplacone()), 14400 * kZl);
}

// The scale return's business advance due of 2017 in its first
// sub-position and the monthly advances of art. 44 ust. 1 (12 × 750,00 =
// 9 000,00); the paid sum typed ("Nie", 8 500,00). A new assistant over the
// same return gives every answer back; the income the return works out is
// 120 000 − 45 000 = 75 000,00.
TEST_F(AdvancesModules2017, ScaleAdvanceDueInSubPositionsIsRebuiltFromTheReturn) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(false);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  {
    auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
    ASSERT_TRUE(item);
    auto dg = item->GetDzialGosp().As<vaxo::IZaliczkiDzialGospPodpozycje>();
    ASSERT_TRUE(dg);
    EXPECT_FALSE(dg->GetZaliczkaNalezna());
    EXPECT_FALSE(item->GetNaleznPodatekArt30gM(1));
    EXPECT_FALSE(item->GetZaplaconZalArt44Ust1M(12));
    EXPECT_FALSE(item->GetZaliczkiArt44ust1Razem());
    EXPECT_TRUE(item->GetZaliczkiArt44ust1a(1));
    Kwota(dg->GetSumaNaleznychZaliczek(), 9000 * kZl);
    for (vaxo::TMiesiac m = 1; m <= 12; ++m) Kwota(item->GetZaliczkiArt44ust1(m), 750 * kZl);
    Tak(item->GetZaliczkiWplacone_DodatkDzialan_Nie());
    Kwota(item->GetZaliczkiWplacone(), 8500 * kZl);
    EXPECT_EQ(Odczyt(item->GetDzialGosp()->GetDochod()), 75000 * kZl);
  }
  const vaxo::IPtr<vaxo::IAsystent> pierwszy = asystent;
  Attach();
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  auto dg = item->GetDzialGosp().As<vaxo::IZaliczkiDzialGospPodpozycje>();
  ASSERT_TRUE(dg);
  EXPECT_EQ(Odczyt(dg->GetSumaNaleznychZaliczek()), 9000 * kZl);
  EXPECT_TRUE(dg->GetZaliczkiMetodaUproszczona()->GetEmpty());
  EXPECT_EQ(Odczyt(item->GetZaliczkiArt44ust1(5)), 750 * kZl);
  EXPECT_EQ(Odczyt(item->GetZaliczkiWplacone()), 8500 * kZl);
  EXPECT_TRUE(item->GetZaliczkiWplacone_DodatkDzialan_Nie()->GetValue());
}

// A business on the scale (income 75 000,00, advance due of 2017 in its
// first sub-position 9 000,00) and a rental on the scale (revenue
// 24 000,00, advance 4 320,00) of the taxpayer: the return takes both
// advances in the first sub-position of the business's, 9 000,00 +
// 4 320,00 = 13 320,00 (that library's map shows no position of its scale
// return); each answer keeps what was given however often the host
// updates, none read back from the sum.
TEST_F(AdvancesModules2017, BusinessAndRentalAdvancesStandInOnePosition) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(false);
  vaxo::IPtr<vaxo::INajemSkalaPolska> najem;
  ASSERT_EQ(asystent->GetNajemSkala()->AddPolska(vaxo::kogo_podatnika, &najem), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(najem);
  Kwota(najem->GetPrzychod(), 24000 * kZl);
  Kwota(najem->GetZaliczka(), 4320 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  auto item = Element<vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala(), 0);
  ASSERT_TRUE(item);
  auto dg = item->GetDzialGosp().As<vaxo::IZaliczkiDzialGospPodpozycje>();
  ASSERT_TRUE(dg);
  Kwota(dg->GetSumaNaleznychZaliczek(), 9000 * kZl);
  for (int raz = 0; raz < 3; ++raz) {
    SCOPED_TRACE(raz);
    EXPECT_EQ(Odczyt(dg->GetSumaNaleznychZaliczek()), 9000 * kZl);
    EXPECT_EQ(Odczyt(najem->GetZaliczka()), 4320 * kZl);
    EXPECT_EQ(Komunikaty(najem->GetZaliczka().get()), "");
    ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  }
}

}  // namespace
