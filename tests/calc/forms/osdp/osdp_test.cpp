// The OSDP statement: the tax office linked with the annual return through
// the library's table of offices, and the checks of a statement.
#include "calc/forms/osdp/osdp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/common/tax_office_table.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::osdp {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;

// The library's tables are shared by the whole test program: each test
// sets what it needs and leaves them empty.
struct Tabele {
  ~Tabele() {
    UstawUrzedySkarbowe({});
    UstawKodyUrzedow({});
  }
};

TUrzadSkarbowyRecord Radom() {
  TUrzadSkarbowyRecord u;
  u.Nazwa = "Urząd Skarbowy w Radomiu";
  u.Naczelnik = "Naczelnik Pierwszego Urzędu Skarbowego w Radomiu";
  u.Adres = "Pierwszy Urząd Skarbowy w Radomiu";
  u.Miasto = "Radom";
  u.KodPoczt = "26-600";
  u.Ulica = "ul. Wernera 7";
  return u;
}

// A taxpayer's PIT-36 with one OSDP.
struct PIT36ZOSDP : Tabele {
  PIT36ZOSDP() : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
    o = static_cast<TOSDP*>(pit->VaxoOSDP->VaxoOSDPOsoby(kdPod)->AddOSDP());
    zestaw.Licz();
  }
  TPFTekst* UrzadOsoby() const { return OsobaZestawu(pit, kdPod)->UrzadSkarbowyOsoby(); }

  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TOSDP* o = nullptr;
};

TEST(OSDPUrzad, LinkedWithTheReturnTheNameSetsThePersonsTaxOffice) {
  PIT36ZOSDP z;
  TUrzadSkarbowyRecord opole;
  opole.Nazwa = "Urząd Skarbowy w Opolu";
  opole.Naczelnik = "Naczelnik Urzędu Skarbowego w Opolu";
  opole.Adres = "Urząd Skarbowy w Opolu (1601)";
  UstawUrzedySkarbowe({Radom(), opole});
  z.o->OSDP_NazwaUrzedu1->OSDP_NazwaIAdresUrzeduTakiSam->SetValue(true);
  // The office's name as the statement shows it: the office is found by
  // its head's title and the person's office is the table's text of it.
  z.o->OSDP_NazwaUrzedu1->SetValue("urzędu skarbowego w opolu");
  z.zestaw.Licz();
  EXPECT_EQ(z.UrzadOsoby()->Value(), "Urząd Skarbowy w Opolu (1601)");

  // An office the table does not know goes to the person as typed.
  z.o->OSDP_NazwaUrzedu1->SetValue("Urząd Skarbowy w Kielcach");
  z.zestaw.Licz();
  EXPECT_EQ(z.UrzadOsoby()->Value(), "Urząd Skarbowy w Kielcach");
}

TEST(OSDPUrzad, UnlinkedTheNameLeavesThePersonsTaxOfficeAlone) {
  PIT36ZOSDP z;
  z.UrzadOsoby()->SetValue("Urząd Skarbowy w Kielcach");
  z.o->OSDP_NazwaUrzedu1->SetValue("Urząd Skarbowy w Opolu");
  z.zestaw.Licz();
  EXPECT_EQ(z.UrzadOsoby()->Value(), "Urząd Skarbowy w Kielcach");
}

// ---------------------------------------------------------------------------
// Checks

TEST(OSDPSprawdzenie, TheFullCheckAsksForTheStatementsData) {
  PIT36ZOSDP z;
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.o),
            (TBledy{{errInfo,
                     "Uwaga: oświadczenie o sporządzeniu dokumentacji podatkowej należy złożyć w "
                     "urzędzie w wersji papierowej - e-wysyłka nie przyjmuje tego formularza."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Miejscowosc),
            (TBledy{{errLow, "Nie podano miejscowości wypełnienia formularza."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Data), (TBledy{{errLow, "Nie podano daty."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_NazwaUrzedu1), (TBledy{{errLow, "Nie podano nazwy urzędu."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_AdresUrzedu1), (TBledy{{errLow, "Nie podano adresu urzędu."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_ImieNazwiskoPodpisujacego),
            (TBledy{{errLow, "Nie podano imienia i nazwiska podpisującego."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_Miejscowosc), (TBledy{{errLow, "Nie podano miejscowości."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_NrDomu), (TBledy{{errLow, "Nie podano numeru domu."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_KodPocztowy), (TBledy{{errLow, "Nie podano kodu pocztowego."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_Poczta), (TBledy{{errLow, "Nie podano poczty."}}));
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_Ulica), TBledy{});

  // Without the identification messages the address is not asked for.
  z.zestaw.Sprawdz(false);
  EXPECT_EQ(Bledy(z.o->OSDP_Adres_NrDomu), TBledy{});
  EXPECT_EQ(Bledy(z.o->OSDP_Data), (TBledy{{errLow, "Nie podano daty."}}));
}

}  // namespace
}  // namespace calc::test::osdp
