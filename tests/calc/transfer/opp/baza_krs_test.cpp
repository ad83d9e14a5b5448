// The register of public-benefit organisations: reading the register's
// text, the lookup by KRS number, and the exports over the register the
// 2018 library carries.
#include "calc/transfer/opp/baza_krs.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/set/application_type.h"
#include "calc/forms/common/opp.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/reference_exports.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::opp {
namespace {

// Title lines, the header, then organisations; lines end with CR LF. The
// name of 0000000002 is broken by a lone LF inside its quotes, and the KRS
// number 168 is written without its leading zeros.
const std::string kWykazTestowy =
    "Wykaz organizacji\r\n"
    "Stan na dzień\r\n"
    "\r\n"
    "LP.,NR KRS,NR NIP,NAZWA,WOJEWÓDZTWO,POWIAT,GMINA,MIEJSCOWOŚĆ\r\n"
    "1,0000000001,,Organizacja pierwsza,MAZOWIECKIE,Warszawa,Warszawa,Warszawa\r\n"
    "2,0000000002,,\"Fundacja \"\"Druga\"\", dom\n dziecka\",POMORSKIE,Gdańsk,Gdańsk,Gdańsk\r\n"
    "3,168,,Stowarzyszenie trzecie,ŚLĄSKIE,Katowice,Katowice,Katowice\r\n"
    "4,0000000004,,Bez miejscowości\r\n"
    "5,,,Bez numeru,,,,Kraków\r\n";

struct BazaKRS : ::testing::Test {
  TBazaKRS baza{kWykazTestowy};
};

TEST_F(BazaKRS, FindsAnOrganisationAndAnswersItsFields) {
  // The broken name makes one line again: four title and header lines and
  // five organisations.
  EXPECT_EQ(baza.Count(), 9);
  ASSERT_TRUE(baza.FindOPP("0000000001"));
  EXPECT_EQ(baza.Nazwa(), "Organizacja pierwsza");
  EXPECT_EQ(baza.Miejscowosc(), "Warszawa");
  EXPECT_EQ(baza.KRS(), "0000000001");
  // A quoted name loses its quotes and keeps a doubled quote as one; the
  // comma inside the quotes belongs to it.
  ASSERT_TRUE(baza.FindOPP("0000000002"));
  EXPECT_EQ(baza.Nazwa(), "Fundacja \"Druga\", dom dziecka");
  EXPECT_EQ(baza.Miejscowosc(), "Gdańsk");
}

TEST_F(BazaKRS, ANumberIsFoundOnlyWithItsLeadingZeros) {
  EXPECT_FALSE(baza.FindOPP("168"));
  ASSERT_TRUE(baza.FindOPP("0000000168"));
  EXPECT_EQ(baza.Nazwa(), "Stowarzyszenie trzecie");
  // The field as the register writes it.
  EXPECT_EQ(baza.KRS(), "168");
}

TEST_F(BazaKRS, AnUnknownNumberIsRefusedAndLeavesTheCurrentLine) {
  ASSERT_TRUE(baza.FindOPP("0000000001"));
  EXPECT_FALSE(baza.FindOPP("0000000003"));
  EXPECT_FALSE(baza.FindOPP(""));
  EXPECT_FALSE(baza.FindOPP("00000000010"));
  EXPECT_EQ(baza.Nazwa(), "Organizacja pierwsza");
  // A line without a number cannot be found; a short line has no town.
  ASSERT_TRUE(baza.FindOPP("0000000004"));
  EXPECT_EQ(baza.Nazwa(), "Bez miejscowości");
  EXPECT_EQ(baza.Miejscowosc(), "");
  baza.SetCurrentIndex(99);
  EXPECT_EQ(baza.Nazwa(), "");
}

TEST(BazaKRSWykaz, ARegisterWithoutAKRSColumnOrLinesIsEmpty) {
  TBazaKRS bezKolumny("LP.,NUMER,NAZWA\r\n1,0000000001,Organizacja\r\n");
  EXPECT_FALSE(bezKolumny.FindOPP("0000000001"));
  TBazaKRS jedenWiersz("LP.,NR KRS,NAZWA");
  EXPECT_FALSE(jedenWiersz.FindOPP("NAZWA"));
  TBazaKRS pusty("");
  EXPECT_EQ(pusty.Count(), 0);
  // "KRS" names the column when "NR KRS" is missing, letter case ignored,
  // and the town may be spelled without Polish letters.
  TBazaKRS inny("krs,nazwa,miejscowosc\r\n12345,Organizacja,Opole\r\n");
  ASSERT_TRUE(inny.FindOPP("0000012345"));
  EXPECT_EQ(inny.Nazwa(), "Organizacja");
  EXPECT_EQ(inny.Miejscowosc(), "Opole");
}

TEST(BazaKRSSekcjiOPP, TheReturnsSearchTheLibrarysRegister) {
  // Tests of the section register registers of their own and take them
  // away; the library's is registered again as when it is loaded.
  UstawGetBazaKRS(nullptr);
  ASSERT_EQ(GetBazaKRS(), nullptr);
  RejestrujBazeKRSDlaSekcjiOPP();
  IBazaKRS* baza = GetBazaKRS();
  ASSERT_NE(baza, nullptr);
  // The section's answers are the library register's, whatever it holds.
  TBazaKRS& biblioteki = BazaKRSBiblioteki();
  for (const char* krs : {"9999999001", "0000000001"}) {
    SCOPED_TRACE(krs);
    const bool znaleziona = biblioteki.FindOPP(krs);
    EXPECT_EQ(baza->FindOPP(krs), znaleziona);
    if (znaleziona) {
      EXPECT_EQ(baza->Nazwa(), biblioteki.Nazwa());
      EXPECT_EQ(baza->Miejscowosc(), biblioteki.Miejscowosc());
    }
  }
}

TEST(ApplicationTypeExport, TheHostsKindReachesTheSetsOfForms) {
  EXPECT_EQ(ApplicationType(), atPIT);
  ::SetApplicationType(1);
  EXPECT_EQ(ApplicationType(), atAsystent);
  ::SetApplicationType(0);
  EXPECT_EQ(ApplicationType(), atPIT);
}

// The register the 2018 library file carries: sample organisations only.
struct OPPOfLibraryFile : ::testing::Test {
  vaxo::Module library{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  FindOPPFunc find = nullptr;

  void SetUp() override {
    ASSERT_TRUE(library.Loaded()) << library.LastError();
    ASSERT_TRUE(library.Bind("FindOPP", find));
  }
  // Found, name and town.
  struct Wynik {
    bool found;
    std::string nazwa, miejscowosc;
  };
  Wynik Znajdz(const char* AKRS) const {
    char nazwa[256] = "stare", miejscowosc[256] = "stare";
    std::size_t dlNazwy = 99, dlMiejscowosci = 99;
    std::uint8_t found = 7;
    RaiseIfFailed(library, find(AKRS, nazwa, sizeof nazwa, &dlNazwy, miejscowosc,
                                sizeof miejscowosc, &dlMiejscowosci, &found));
    return {found == 1, std::string(nazwa, dlNazwy), std::string(miejscowosc, dlMiejscowosci)};
  }
};

TEST_F(OPPOfLibraryFile, AKRSNumberOfTheRegisterIsFoundAndAnUnknownOneRefused) {
  const Wynik pierwsza = Znajdz("9999999001");
  EXPECT_TRUE(pierwsza.found);
  EXPECT_EQ(pierwsza.nazwa, "Przykładowa organizacja pożytku publicznego 1");
  EXPECT_EQ(pierwsza.miejscowosc, "Warszawa");
  const Wynik czwarta = Znajdz("9999999004");
  EXPECT_TRUE(czwarta.found);
  EXPECT_EQ(czwarta.nazwa, "Przykładowa organizacja pożytku publicznego 4, koło \"Pomocna dłoń\"");
  EXPECT_EQ(czwarta.miejscowosc, "Poznań");

  const Wynik nieznana = Znajdz("0000000001");
  EXPECT_FALSE(nieznana.found);
  EXPECT_EQ(nieznana.nazwa, "");
  EXPECT_EQ(nieznana.miejscowosc, "");
  EXPECT_FALSE(Znajdz("9999999011").found);

  // A missing output place is the caller's fault.
  std::size_t length = 0;
  char text[8];
  EXPECT_EQ(find("9999999001", text, sizeof text, &length, text, sizeof text, &length, nullptr),
            kVaxoFailed);
  EXPECT_FALSE(LastLibraryError(library).empty());
}

}  // namespace
}  // namespace calc::test::opp
