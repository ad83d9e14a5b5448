// The year unit's helpers: the country lists, the copy placeholders, the
// default public-benefit organisation and the collections of forms.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "app/modules/year/copy_placeholders.h"
#include "app/modules/year/country_tables.h"
#include "app/modules/year/opp_settings.h"
#include "app/modules/year/pola_formul_families.h"

namespace app {
namespace year_helpers_test {

std::string W(const TRTabWyboru& r) { return r.w; }
std::string O(const TRTabWyboru& r) { return r.o; }

TEST(CountryLists, PolandIsLeftOutOnlyWhenAsked) {
  const auto& all = DajSpisPanstw(false);
  const auto& bez = DajSpisPanstw(true);
  EXPECT_EQ(IleSpisPanstw(false), 249);
  EXPECT_EQ(IleSpisPanstw(true), 248);
  ASSERT_EQ(all.size(), 250u);
  ASSERT_EQ(bez.size(), 249u);
  EXPECT_EQ(O(all[0]), "Spis państw");
  EXPECT_EQ(all[0].flags[0], 2);
  EXPECT_EQ(O(bez[0]), "Spis państw (bez Polski)");
  EXPECT_EQ(W(all[1]), "Afganistan");
  EXPECT_EQ(O(all[1]), "Afganistan");
  EXPECT_EQ(all[1].flags[0], 0);
  for (const TRTabWyboru& r : bez) EXPECT_NE(O(r), "Polska");
  bool polska = false;
  for (const TRTabWyboru& r : all) polska = polska || O(r) == "Polska";
  EXPECT_TRUE(polska);
  // Built once and kept.
  EXPECT_EQ(&DajSpisPanstw(false), &all);
}

TEST(CountryLists, TheCodeListPairsEachCodeWithItsName) {
  const auto& kody = DajSpisKodowPanstw(false);
  EXPECT_EQ(IleSpisKodowPanstw(false), 249);
  EXPECT_EQ(IleSpisKodowPanstw(true), 248);
  ASSERT_EQ(kody.size(), 250u);
  EXPECT_EQ(W(kody[1]), "AF");
  EXPECT_EQ(O(kody[1]), "Afganistan");
  EXPECT_EQ(W(kody[249]), "AE");
  std::set<std::string> codes;
  for (std::size_t i = 1; i < kody.size(); ++i) {
    codes.insert(W(kody[i]));
    EXPECT_EQ(O(kody[i]), O(DajSpisPanstw(false)[i])) << W(kody[i]);
  }
  EXPECT_EQ(codes.size(), 249u);  // each code once
  for (const char* c : {"XC", "XK", "XL", "AN", "PL"}) EXPECT_TRUE(codes.count(c)) << c;
  for (const TRTabWyboru& r : DajSpisKodowPanstw(true)) EXPECT_NE(W(r), "PL");
}

TEST(CountryLists, TheCountryCodeTableEndsWithTheLaterCodes) {
  const auto& t = DajKodyKrajow();
  EXPECT_EQ(IleKodowKrajow(), 253);
  ASSERT_EQ(t.size(), 254u);
  EXPECT_EQ(W(t[0]), "");
  EXPECT_EQ(O(t[0]), "Kod kraju");
  EXPECT_EQ(t[0].flags[0], 2);
  EXPECT_EQ(W(t[1]), "AF");
  EXPECT_EQ(O(t[1]), "AFGANISTAN");
  EXPECT_EQ(W(t[249]), "AE");
  const char* later[][2] = {{"SX", "WYSPA SINT MAARTEN (CZĘŚĆ HOLENDERSKA WYSPY)"},
                            {"BQ", "BONAIRE, SINT EUSTATIUS I SABA"},
                            {"SS", "SUDAN POŁUDNIOWY"},
                            {"CW", "CURAÇAO"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(W(t[250 + i]), later[i][0]);
    EXPECT_EQ(O(t[250 + i]), later[i][1]);
  }
  // Printed names keep the abbreviations run together.
  bool gs = false, cf = false;
  for (const TRTabWyboru& r : t) {
    gs = gs || (W(r) == "GS" && O(r) == "POŁUDNIOWA GEORGIA I POŁUD.WYSPY SANDWICH");
    cf = cf || (W(r) == "CF" && O(r) == "REP.ŚRODKOWOAFRYKAŃSKA");
  }
  EXPECT_TRUE(gs);
  EXPECT_TRUE(cf);
}

TEST(CopyPlaceholders, NumberAndLetterAreFilledOnce) {
  struct Case {
    const char* text;
    int n;
    const char* want;
  } cases[] = {
      {"PITB_Z%n", 3, "PITB_Z3"},
      {"Załącznik %s", 2, "Załącznik B"},
      {"%N/%S", 2, "2/B"},   // either case
      {"%n-%n", 1, "1-%n"},  // only the first
      {"bez znaczników", 4, "bez znaczników"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceCopyPlaceholders(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.want))
        << c.text;
  EXPECT_EQ(ReplaceNumberPlaceholder(QStringLiteral("USPW_CFC_M%N"), 2),
            QStringLiteral("USPW_CFC_M2"));
  EXPECT_EQ(ReplaceNumberPlaceholder(QStringLiteral("x%s"), 2), QStringLiteral("x%s"));
}

struct DefaultOPP : ::testing::Test {
  void SetUp() override {
    OPPKRSDomyslny.clear();
    OPPBezLosowania = false;
    SetOPPListSource({nullptr, [this] {
                        ++draws;
                        return QStringLiteral("0000012345");
                      }});
  }
  void TearDown() override {
    SetOPPListSource({});
    OPPKRSDomyslny.clear();
    OPPBezLosowania = false;
  }
  int draws = 0;
};

TEST_F(DefaultOPP, AnEmptyDefaultIsDrawn) {
  InitDrawnOPPKRS();
  EXPECT_EQ(OPPKRSDomyslny, QStringLiteral("0000012345"));
  EXPECT_EQ(draws, 1);
}

TEST_F(DefaultOPP, ASetDefaultStays) {
  OPPKRSDomyslny = QStringLiteral("0000099999");
  InitDrawnOPPKRS();
  EXPECT_EQ(OPPKRSDomyslny, QStringLiteral("0000099999"));
  EXPECT_EQ(draws, 0);
}

TEST_F(DefaultOPP, NothingIsDrawnWhenDrawingIsOff) {
  OPPBezLosowania = true;
  InitDrawnOPPKRS();
  EXPECT_TRUE(OPPKRSDomyslny.isEmpty());
  EXPECT_EQ(draws, 0);
}

TEST(FormCollections, ThePITBRCollectionHandsBackItsAnnexes) {
  struct TBR : TPolaFormulPITBR {
    vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet*, TPolaFormulVaxoCalc*,
                                                    int) override {
      return nullptr;
    }
  } a, b;
  TPITBRCollection_Impl c;
  c.Add(&a);
  c.Add(&b);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.GetPITBR(1), &b);
  EXPECT_EQ(c.GetFormulItem(0), &a);
}

}  // namespace year_helpers_test
}  // namespace app
