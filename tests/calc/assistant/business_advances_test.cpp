// The advances of a business on general rules, as the assistant writes
// them: they follow the business to the return of its form of taxation,
// and with a rental on the scale they stand in the one position the PIT-36
// takes them in.
#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

class BusinessAdvances : public vaxo::testhost::AssistantLibraryHost {
 protected:
  // A sole proprietorship of the taxpayer on the scale.
  void Dzialalnosc(vaxo::Currency przychod, vaxo::Currency koszty) {
    ASSERT_EQ(asystent->GetDGZasadyOgolne()->Add(vaxo::kogo_podatnika, true, &dg), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(dg);
    Tak(dg->GetFormaOpodatSkala());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialalnosci(), "Usługi ślusarskie");
    Tekst(dg->GetMiejsceProwadzenia(), "Łęczyca");
    Kwota(dg->GetPrzychod(), przychod);
    Kwota(dg->GetKoszty(), koszty);
  }
  template <typename Col, typename Item>
  vaxo::IPtr<Item> Pierwszy(const vaxo::IPtr<Col>& col) {
    vaxo::IPtr<vaxo::IAsyNode> node;
    if (!col || col->GetItemCount() == 0 || col->GetItem(0, &node) != vaxo::S_OK) return nullptr;
    return node.As<Item>();
  }
  vaxo::IPtr<vaxo::IZaliczkiSkala> ZaliczkiSkali() {
    return Pierwszy<vaxo::IZaliczkiSkalaCol, vaxo::IZaliczkiSkala>(asystent->GetZaliczkiSkala());
  }
  vaxo::IPtr<vaxo::IZaliczkiPIT36L> ZaliczkiLiniowe() {
    return Pierwszy<vaxo::IZaliczkiPIT36LCol, vaxo::IZaliczkiPIT36L>(asystent->GetZaliczkiPIT36L());
  }
  // The texts of the errors of a position of a form, one a line.
  static std::string BledyPozycji(vaxo::IDataTransferForm* form, std::string_view symbol) {
    std::string texts;
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    EXPECT_TRUE(item) << symbol;
    for (std::int32_t i = 0; item && i < item->ErrorCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferError> error;
      if (item->GetError(i, &error) == vaxo::S_OK && error) texts += error->GetText() + "\n";
    }
    return texts;
  }

  vaxo::IPtr<vaxo::IDzialGospZasadyOgolne> dg;
};

// Revenue 100 000,00, costs 20 000,00: income 80 000,00; the advance due
// of the year 10 000,00.
//   on the scale: 18 % × 80 000 − 556,02 = 13 843,98, due 13 844;
//     − 10 000,00 = 3 844 to pay (PIT-36)
//   at the flat rate (art. 30c): 19 % × 80 000 = 15 200,00, due 15 200;
//     − 10 000,00 = 5 200 to pay (PIT-36L)
TEST_F(BusinessAdvances, TheAdvanceFollowsTheBusinessToTheFlatRateAndBack) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(100000 * kZl, 20000 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IZaliczkiSkala> skalowe = ZaliczkiSkali();
  ASSERT_TRUE(skalowe);
  Kwota(skalowe->GetDzialGosp()->GetZaliczkaNalezna(), 10000 * kZl);
  {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(Pozycja(skala.get(), "215"), 13844 * kZl);
    ASSERT_EQ(Pozycja(skala.get(), "217"), 3844 * kZl);
  }

  vaxo::IPtr<vaxo::IZaliczkiPIT36L> liniowe;
  const auto naLiniowym = [&] {
    EXPECT_FALSE(Skala(vaxo::kogo_podatnika)) << "no PIT-36 holding only advances";
    vaxo::IPtr<vaxo::IDataTransferPIT36L> liniowy = PIT36L(vaxo::kogo_podatnika);
    ASSERT_TRUE(liniowy);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(liniowy.get(), "15"), 80000 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "17"), 10000 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "52"), 15200 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "53"), 10000 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "54"), 5200 * kZl);
    liniowe = ZaliczkiLiniowe();
    ASSERT_TRUE(liniowe);
    EXPECT_EQ(Odczyt(liniowe->GetDzialGosp()->GetZaliczkaNalezna()), 10000 * kZl);
    EXPECT_TRUE(skalowe->GetDzialGosp()->GetZaliczkaNalezna()->GetEmpty());
  };
  const auto naSkali = [&] {
    EXPECT_FALSE(PIT36L(vaxo::kogo_podatnika)) << "no PIT-36L holding only advances";
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(Pozycja(skala.get(), "57"), 10000 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "215"), 13844 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "217"), 3844 * kZl);
    EXPECT_EQ(Odczyt(skalowe->GetDzialGosp()->GetZaliczkaNalezna()), 10000 * kZl);
    // Set by the flat-rate check, which may have returned before it.
    ASSERT_TRUE(liniowe);
    EXPECT_TRUE(liniowe->GetDzialGosp()->GetZaliczkaNalezna()->GetEmpty());
  };

  Tak(dg->GetFormaOpodatLiniowka());
  {
    SCOPED_TRACE("at the switch to the flat rate");
    naLiniowym();
  }
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  {
    SCOPED_TRACE("after the host's Update");
    naLiniowym();
  }

  // Back to the scale: the advance goes back with it.
  Tak(dg->GetFormaOpodatSkala());
  {
    SCOPED_TRACE("at the switch back to the scale");
    naSkali();
  }
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  {
    SCOPED_TRACE("after the host's Update");
    naSkali();
  }
}

// The same business with the advances of art. 44 ust. 1 paid month by
// month, 800,00 in each month: 12 × 800,00 = 9 600,00, also the advance due
// of the year.
//   on the scale: 13 844 due − 9 600,00 = 4 244 to pay (PIT-36)
//   at the flat rate: 15 200 due − 9 600,00 = 5 600 to pay (PIT-36L)
// The monthly table stands on the return of the business: PIT-36 219–224
// and 243–248 (total 249), PIT-36L 56–61 and 80–85 (total 86).
TEST_F(BusinessAdvances, TheMonthlyAdvancesFollowTheBusinessToTheFlatRateAndBack) {
  Start(vaxo::rrPodatnika);
  Dzialalnosc(100000 * kZl, 20000 * kZl);
  ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
  vaxo::IPtr<vaxo::IZaliczkiSkala> skalowe = ZaliczkiSkali();
  ASSERT_TRUE(skalowe);
  Kwota(skalowe->GetDzialGosp()->GetZaliczkaNalezna(), 9600 * kZl);
  for (vaxo::TMiesiac m = 1; m <= 12; ++m) Kwota(skalowe->GetZaliczkiArt44ust1(m), 800 * kZl);
  constexpr const char* kMiesiaceSkali[] = {"219", "220", "221", "222", "223", "224",
                                            "243", "244", "245", "246", "247", "248"};
  constexpr const char* kMiesiaceLiniowe[] = {"56", "57", "58", "59", "60", "61",
                                              "80", "81", "82", "83", "84", "85"};

  vaxo::IPtr<vaxo::IZaliczkiPIT36L> liniowe;
  const auto naLiniowym = [&] {
    EXPECT_FALSE(Skala(vaxo::kogo_podatnika)) << "no PIT-36 holding only advances";
    vaxo::IPtr<vaxo::IDataTransferPIT36L> liniowy = PIT36L(vaxo::kogo_podatnika);
    ASSERT_TRUE(liniowy);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    for (const char* symbol : kMiesiaceLiniowe)
      EXPECT_EQ(Pozycja(liniowy.get(), symbol), 800 * kZl) << symbol;
    EXPECT_EQ(Pozycja(liniowy.get(), "86"), 9600 * kZl);  // 12 × 800
    EXPECT_EQ(Pozycja(liniowy.get(), "52"), 15200 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "53"), 9600 * kZl);
    EXPECT_EQ(Pozycja(liniowy.get(), "54"), 5600 * kZl);  // 15 200 − 9 600
    liniowe = ZaliczkiLiniowe();
    ASSERT_TRUE(liniowe);
    for (vaxo::TMiesiac m = 1; m <= 12; ++m) {
      EXPECT_EQ(Odczyt(liniowe->GetZaliczkiArt44ust1(m)), 800 * kZl) << m;
      EXPECT_TRUE(skalowe->GetZaliczkiArt44ust1(m)->GetEmpty()) << m;
    }
  };
  const auto naSkali = [&] {
    EXPECT_FALSE(PIT36L(vaxo::kogo_podatnika)) << "no PIT-36L holding only advances";
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
    ASSERT_TRUE(skala);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
    for (const char* symbol : kMiesiaceSkali)
      EXPECT_EQ(Pozycja(skala.get(), symbol), 800 * kZl) << symbol;
    EXPECT_EQ(Pozycja(skala.get(), "249"), 9600 * kZl);  // 12 × 800
    EXPECT_EQ(Pozycja(skala.get(), "215"), 13844 * kZl);
    EXPECT_EQ(Pozycja(skala.get(), "217"), 4244 * kZl);  // 13 844 − 9 600
    for (vaxo::TMiesiac m = 1; m <= 12; ++m) {
      EXPECT_EQ(Odczyt(skalowe->GetZaliczkiArt44ust1(m)), 800 * kZl) << m;
      if (liniowe) {
        EXPECT_TRUE(liniowe->GetZaliczkiArt44ust1(m)->GetEmpty()) << m;
      }
    }
  };
  {
    SCOPED_TRACE("on the scale");
    naSkali();
  }

  Tak(dg->GetFormaOpodatLiniowka());
  {
    SCOPED_TRACE("at the switch to the flat rate");
    naLiniowym();
  }
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  {
    SCOPED_TRACE("after the host's Update");
    naLiniowym();
  }

  Tak(dg->GetFormaOpodatSkala());
  {
    SCOPED_TRACE("at the switch back to the scale");
    naSkali();
  }
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
  {
    SCOPED_TRACE("after the host's Update");
    naSkali();
  }
}

// A business (revenue 60 000,00, costs 20 000,00, advance due 6 000,00)
// and a rental on the scale (revenue 24 000,00, advance 4 320,00) of the
// taxpayer:
//   income 40 000,00 + 24 000,00 = 64 000,00
//   tax 18 % × 64 000 − 556,02 = 11 520,00 − 556,02 = 10 963,98, due 10 964
//   advances 6 000,00 + 4 320,00 = 10 320,00 in one position; to pay 644
// The rental advance is asked in the rental module and in the rental
// source of the scale advances alike: given in either, the sums stand.
struct TRentalAdvanceWay {
  const char* name;
  bool wModuleNajmu;  // in the rental module, else in the advances
};

TEST_F(BusinessAdvances, BusinessAndRentalAdvancesStandInOnePosition) {
  const TRentalAdvanceWay ways[] = {{"in the rental module", true},
                                    {"in the scale advances", false}};
  for (const TRentalAdvanceWay& way : ways) {
    SCOPED_TRACE(way.name);
    Start(vaxo::rrPodatnika);
    Dzialalnosc(60000 * kZl, 20000 * kZl);
    vaxo::IPtr<vaxo::INajemSkalaPolska> najem;
    ASSERT_EQ(asystent->GetNajemSkala()->AddPolska(vaxo::kogo_podatnika, &najem), vaxo::S_OK)
        << calc::LastLibraryError(lib);
    ASSERT_TRUE(najem);
    Kwota(najem->GetPrzychod(), 24000 * kZl);
    if (way.wModuleNajmu) Kwota(najem->GetZaliczka(), 4320 * kZl);
    ASSERT_EQ(asystent->WygenerujZaliczki(), vaxo::S_OK) << calc::LastLibraryError(lib);
    vaxo::IPtr<vaxo::IZaliczkiSkala> zaliczki = ZaliczkiSkali();
    ASSERT_TRUE(zaliczki);
    Kwota(zaliczki->GetDzialGosp()->GetZaliczkaNalezna(), 6000 * kZl);
    vaxo::IPtr<vaxo::IAsyCurrency> zaliczkaNajmu =
        way.wModuleNajmu ? najem->GetZaliczka() : zaliczki->GetNajem()->GetZaliczka();
    if (!way.wModuleNajmu) Kwota(zaliczkaNajmu, 4320 * kZl);

    for (int raz = 0; raz < 3; ++raz) {
      SCOPED_TRACE(raz == 0 ? "after the answers" : "after the host's Update");
      vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = Skala(vaxo::kogo_podatnika);
      ASSERT_TRUE(skala);
      ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
      EXPECT_EQ(Pozycja(skala.get(), "57"), 10320 * kZl);
      EXPECT_EQ(Pozycja(skala.get(), "73"), -1);
      EXPECT_EQ(Pozycja(skala.get(), "215"), 10964 * kZl);
      EXPECT_EQ(Pozycja(skala.get(), "216"), 10320 * kZl);
      EXPECT_EQ(Pozycja(skala.get(), "217"), 644 * kZl);
      EXPECT_EQ(BledyPozycji(skala.get(), "73"), "");
      EXPECT_EQ(Komunikaty(zaliczkaNajmu.get()), "");
      EXPECT_EQ(Komunikaty(zaliczki->GetDzialGosp()->GetZaliczkaNalezna().get()), "");
      // Each answer keeps what was given.
      EXPECT_EQ(Odczyt(zaliczkaNajmu), 4320 * kZl);
      EXPECT_EQ(Odczyt(zaliczki->GetDzialGosp()->GetZaliczkaNalezna()), 6000 * kZl);
      ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);
    }
  }
}

}  // namespace
