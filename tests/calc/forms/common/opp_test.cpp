// The 1 % of the tax due for a public-benefit organisation (OPP) on a
// PIT-37: the amount cut down to tens of grosze and capped by the taxpayer,
// the organisation's name from the register (a test register of made-up
// organisations here), the set's default organisation while the filing
// period of 2018 returns lasts (to 30 April 2019), and the checks.
#include "calc/forms/common/opp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/engine/year/year_settings.h"
#include "support/krs_register_test_support.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::opp {
namespace {

using rozliczenie::Bledy;
using rozliczenie::Gr;
using rozliczenie::TBledy;

// A PIT-37 with the test register, on a day of the filing period unless
// said otherwise; the register, the clock and the reminder are restored.
struct ZwrotZOPP : rozliczenie::Zwrot {
  explicit ZwrotZOPP(bool pZRejestrem = true)
      : Zwrot(rroPodatnika, true), rejestr(EncodeDate(2019, 3, 1), pZRejestrem) {}
  ~ZwrotZOPP() { UstawCzyKomunikatPrzekazanieDlaOPP(true); }
  ZwrotZOPP(const ZwrotZOPP&) = delete;
  ZwrotZOPP& operator=(const ZwrotZOPP&) = delete;

  // A tax due in whole złoty: 50 000 of other sources give 8 443,98 of tax,
  // the health contribution takes off the rest.
  void PodatekNalezny(Currency pKwota) const {
    PrzychodInny(1, Zlote(50000));
    ZdrowotnaWpisana(1, Gr(844398) - pKwota);
  }
  TOPP* OPP() const { return pit->PITSkala_OPP; }
  TKRSOPP* KRS() const { return OPP()->KRSOPP; }
  TNazwaOPP* Nazwa() const { return KRS()->NazwaOPP; }
  TWnioskowanaKwotaOPP* Kwota() const { return OPP()->WnioskowanaKwotaOPP; }
  TppWnioskowanaKwotaOPPmax* Limit() const { return Kwota()->ppWnioskowanaKwotaOPPmax; }
  void Domyslna(const std::string& pKRS, const std::string& pNazwa) const {
    zestaw->OPP_DefaultKRS->SetValue(pKRS);
    zestaw->OPP_DefaultName->SetValue(pNazwa);
  }

  TRejestrIZegarKRS rejestr;
};

const std::string kBrakJednegoProcentu =
    "Podano dane dotyczące wniosku o przekazanie 1% podatku należnego na rzecz OPP pomimo "
    "niewystąpienia 1% podatku należnego.";

// ---------------------------------------------------------------------------
// The 1 %

struct TJedenProcentWiersz {
  Currency nalezny;
  Currency jedenProcent;
};

// 1 % cut down to tens of grosze: 12,39 → 12,30
const TJedenProcentWiersz kJedenProcent[] = {
    {Zlote(1239), Gr(1230)}, {Zlote(1240), Gr(1240)}, {Zlote(1249), Gr(1240)},
    {Zlote(10), Gr(10)},     {Zlote(9), 0},           {0, 0},
};

class JedenProcent : public ::testing::TestWithParam<TJedenProcentWiersz> {};

TEST_P(JedenProcent, IsTheTaxDueCutDownToTensOfGrosze) {
  ZwrotZOPP r;
  r.PodatekNalezny(GetParam().nalezny);
  r.KRS()->SetValue("0000004567");
  r.Licz();
  EXPECT_EQ(r.Nalezny()->Value(), GetParam().nalezny);
  EXPECT_EQ(r.OPP()->MaxKwotaOPP(), GetParam().jedenProcent);
  if (GetParam().jedenProcent > 0)
    EXPECT_EQ(r.Kwota()->Value(), GetParam().jedenProcent);
  else
    EXPECT_TRUE(r.Kwota()->Empty());
}

INSTANTIATE_TEST_SUITE_P(Wiersze, JedenProcent, ::testing::ValuesIn(kJedenProcent));

TEST(WniosekOPP, TheCapLowersTheAmountAndTellsWhatCouldBeGiven) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.KRS()->SetValue("0000004567");
  r.Limit()->SetValue(Zlote(10));
  r.Sprawdz();
  EXPECT_EQ(r.Kwota()->Value(), Zlote(10));
  EXPECT_EQ(Bledy(r.Limit()),
            (TBledy{{errInfo,
                     "Możesz przekazać dla organizacji pożytku publicznego kwotę 12,30 "
                     "zł, czyli większą niż wnioskowana!"}}));

  r.Limit()->SetValue(Zlote(20));
  r.Sprawdz();
  EXPECT_EQ(r.Kwota()->Value(), Gr(1230));
  EXPECT_TRUE(Bledy(r.Limit()).empty());
}

TEST(WniosekOPP, WithoutAnOrganisationNothingIsAskedFor) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.Limit()->SetValue(Zlote(10));
  r.Sprawdz();
  EXPECT_TRUE(r.Kwota()->Empty());
  EXPECT_EQ(Bledy(r.Limit()),
            (TBledy{{errLow, "Wypełniono poz. " + r.Limit()->NumerPola() +
                                 ", a nie wpisano numeru KRS organizacji pożytku publicznego."}}));
}

// ---------------------------------------------------------------------------
// The organisation

TEST(OrganizacjaOPP, ATypedNumberIsCompletedAndNamedFromTheRegister) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.KRS()->SetValue(" 123 ");
  r.Sprawdz();
  EXPECT_EQ(r.KRS()->Value(), "0000000123");
  EXPECT_EQ(r.Nazwa()->Value(), "Fundacja Testowa Pierwsza Miasto Testowe");
  EXPECT_FALSE(r.KRS()->IsResultField());
  EXPECT_TRUE(Bledy(r.KRS()).empty());
  EXPECT_EQ(r.Kwota()->Value(), Gr(1230));
}

// The name follows each number the user types and goes with an emptied
// one, with or without the set's default organisation; a name the user
// typed stays while the number does.
TEST(OrganizacjaOPP, EachNumberTypedBringsItsOwnName) {
  for (bool zDomyslna : {false, true}) {
    SCOPED_TRACE(zDomyslna);
    ZwrotZOPP r;
    if (zDomyslna) r.Domyslna("0000004567", "Stowarzyszenie Testowe Drugie Wieś Testowa");
    r.PodatekNalezny(Zlote(1239));
    r.KRS()->SetValue("123");
    r.Licz();
    EXPECT_EQ(r.Nazwa()->Value(), "Fundacja Testowa Pierwsza Miasto Testowe");
    r.KRS()->SetValue("4567");
    r.Licz();
    EXPECT_EQ(r.KRS()->Value(), "0000004567");
    EXPECT_EQ(r.Nazwa()->Value(), "Stowarzyszenie Testowe Drugie Wieś Testowa");
    // A number the register does not know has no name.
    r.KRS()->SetValue("999");
    r.Licz();
    EXPECT_TRUE(r.Nazwa()->Empty());
    r.KRS()->SetValue("0000000123");
    r.Licz();
    EXPECT_EQ(r.Nazwa()->Value(), "Fundacja Testowa Pierwsza Miasto Testowe");

    r.Nazwa()->SetValue("Fundacja Pierwsza, oddział w Radomiu");
    r.Licz();
    r.KRS()->SetValue("0000000123");
    r.Licz();
    EXPECT_EQ(r.Nazwa()->Value(), "Fundacja Pierwsza, oddział w Radomiu");

    r.KRS()->SetEmpty(true);
    r.Licz();
    r.Licz();
    EXPECT_TRUE(r.KRS()->Empty());
    EXPECT_TRUE(r.Nazwa()->Empty());
    EXPECT_TRUE(r.Kwota()->Empty());
  }
}

TEST(OrganizacjaOPP, ANumberTheRegisterDoesNotKnowIsReported) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.KRS()->SetValue("999");
  r.Sprawdz();
  EXPECT_EQ(r.KRS()->Value(), "999");
  EXPECT_TRUE(r.Nazwa()->Empty());
  EXPECT_EQ(Bledy(r.KRS()), (TBledy{{errLow,
                                     "Wpisany numer KRS nie został odnaleziony w aktualnym wykazie "
                                     "prowadzonym na podstawie odrębnych przepisów."}}));
}

TEST(OrganizacjaOPP, WithoutARegisterNoNumberIsFound) {
  ZwrotZOPP r(false);
  r.PodatekNalezny(Zlote(1239));
  r.KRS()->SetValue("0000000123");
  r.Sprawdz();
  EXPECT_TRUE(r.Nazwa()->Empty());
  EXPECT_EQ(Bledy(r.KRS()).size(), 1u);
}

TEST(OrganizacjaOPP, AnAllBlankNumberIsKeptAndCountsAsNone) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.KRS()->SetValue("   ");
  r.Sprawdz();
  EXPECT_EQ(r.KRS()->Value(), "   ");
  EXPECT_TRUE(r.Kwota()->Empty());
  // Not "not found": the reminder of an empty number.
  EXPECT_THAT(Bledy(r.KRS()), ::testing::ElementsAre(::testing::Pair(
                                  errMid, ::testing::StartsWith("Wykorzystaj prawo"))));
}

TEST(OrganizacjaOPP, ANumberWithoutAOnePercentIsReported) {
  ZwrotZOPP r;
  r.KRS()->SetValue("0000004567");
  r.Sprawdz();
  EXPECT_EQ(r.OPP()->MaxKwotaOPP(), 0);
  EXPECT_EQ(Bledy(r.KRS()), (TBledy{{errLow, kBrakJednegoProcentu}}));
  EXPECT_TRUE(r.Kwota()->Empty());
}

TEST(OrganizacjaOPP, TheReminderNeedsAOnePercentThePeriodAndTheSwitch) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.KRS()),
            (TBledy{{errMid,
                     "Wykorzystaj prawo do wskazania organizacji pożytku publicznego, "
                     "której Urząd Skarbowy przekaże 1% podatku! Dla OPP możesz "
                     "przeznaczyć 12,30 zł!"}}));
  UstawCzyKomunikatPrzekazanieDlaOPP(false);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.KRS()).empty());
  UstawCzyKomunikatPrzekazanieDlaOPP(true);
  // 30 April 2019 is a Tuesday: the period ends then.
  DzisiajWTescie() = EncodeDate(2019, 4, 30);
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.KRS()).size(), 1u);
  DzisiajWTescie() = EncodeDate(2019, 5, 1);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.KRS()).empty());
}

// ---------------------------------------------------------------------------
// The set's default organisation

TEST(DomyslnaOPP, IsOfferedInAnEmptySectionAndWithdrawnWithoutAOnePercent) {
  ZwrotZOPP r;
  r.Domyslna("0000004567", "Stowarzyszenie Testowe Drugie Wieś Testowa");
  r.PodatekNalezny(Zlote(1239));
  r.Licz();
  EXPECT_EQ(r.KRS()->Value(), "0000004567");
  EXPECT_EQ(r.Nazwa()->Value(), "Stowarzyszenie Testowe Drugie Wieś Testowa");
  EXPECT_EQ(r.Kwota()->Value(), Gr(1230));

  // No tax due: the default written by the program goes.
  r.ZdrowotnaWpisana(1, Gr(844398));
  r.Licz();
  EXPECT_EQ(r.Nalezny()->Value(), 0);
  EXPECT_TRUE(r.KRS()->Empty());
  EXPECT_TRUE(r.Nazwa()->Empty());
  EXPECT_TRUE(r.Kwota()->Empty());
}

TEST(DomyslnaOPP, IsNotOfferedAfterThePeriodNorOverTheUsersEntry) {
  {
    ZwrotZOPP r;
    DzisiajWTescie() = EncodeDate(2019, 5, 2);
    r.Domyslna("0000004567", "Stowarzyszenie Testowe Drugie Wieś Testowa");
    r.PodatekNalezny(Zlote(1239));
    r.Licz();
    EXPECT_TRUE(r.KRS()->Empty());
  }
  {
    ZwrotZOPP r;
    r.Domyslna("0000004567", "Stowarzyszenie Testowe Drugie Wieś Testowa");
    r.PodatekNalezny(Zlote(1239));
    r.KRS()->SetValue("123");
    r.Licz();
    EXPECT_EQ(r.KRS()->Value(), "0000000123");
    EXPECT_EQ(r.Nazwa()->Value(), "Fundacja Testowa Pierwsza Miasto Testowe");
    // The user's organisation stays when the 1 % goes, and is reported.
    r.ZdrowotnaWpisana(1, Gr(844398));
    r.Sprawdz();
    EXPECT_EQ(r.KRS()->Value(), "0000000123");
    EXPECT_EQ(Bledy(r.KRS()), (TBledy{{errLow, kBrakJednegoProcentu}}));
  }
  {
    // A specific purpose keeps the section as the user left it.
    ZwrotZOPP r;
    r.Domyslna("0000004567", "Stowarzyszenie Testowe Drugie Wieś Testowa");
    r.PodatekNalezny(Zlote(1239));
    r.OPP()->CelSzczegolowyOPP->SetValue("cel");
    r.Sprawdz();
    EXPECT_TRUE(r.KRS()->Empty());
    EXPECT_EQ(Bledy(r.OPP()->CelSzczegolowyOPP),
              (TBledy{{errLow,
                       "Wpisano cel szczegółowy, a nie wpisano numeru KRS organizacji "
                       "pożytku publicznego w poz. " +
                           r.KRS()->NumerPola() + "."}}));
  }
}

// ---------------------------------------------------------------------------
// The other checks

TEST(WniosekOPP, DataWithoutAOnePercentAreReported) {
  ZwrotZOPP r;
  r.Limit()->SetValue(Zlote(10));
  r.OPP()->PrzekazanieOPPDanych->SetValue(true);
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.Limit()), (TBledy{{errLow, kBrakJednegoProcentu}}));
  // The consent is reported only with everything else empty.
  EXPECT_TRUE(Bledy(r.OPP()->PrzekazanieOPPDanych).empty());
  r.Limit()->SetEmpty(true);
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.OPP()->PrzekazanieOPPDanych), (TBledy{{errLow, kBrakJednegoProcentu}}));
}

TEST(WniosekOPP, TheConsentNeedsAnAmountAskedFor) {
  ZwrotZOPP r;
  r.PodatekNalezny(Zlote(1239));
  r.OPP()->PrzekazanieOPPDanych->SetValue(true);
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.OPP()->PrzekazanieOPPDanych),
            (TBledy{{errLow,
                     "Zaznaczono \"Wyrażam zgodę\" (na przekazanie OPP danych), a nie "
                     "wpisano wnioskowanej kwoty dla OPP."}}));
  r.KRS()->SetValue("4567");
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.OPP()->PrzekazanieOPPDanych).empty());
}

}  // namespace
}  // namespace calc::test::opp
