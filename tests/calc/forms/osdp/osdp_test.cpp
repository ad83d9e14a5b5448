// The OSDP statement: the declarant's name and address lines, the fixed
// strike-outs, the tax office named from the library's table of offices and
// linked with the annual return, the address linked with the return, the
// checks of a statement, and a statement saved and loaded back.
#include "calc/forms/osdp/osdp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/tax_office_table.h"
#include "calc/forms/set/person/person_identification.h"
#include "support/pit_skala_test_support.h"
#include "support/test_paths.h"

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

std::string Tekst(TPoleFormularza* pPole) { return pPole->AsVariant().AsString(); }

// ---------------------------------------------------------------------------
// The declarant's name and the strike-outs

TEST(OSDPDeklarujacy, TheNameIsTheFirstNameAndTheSurname) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  o->DaneIdentOsFiz->Imie->SetValue("Jan");
  o->DaneIdentOsFiz->Nazwisko->SetValue("Kowalski");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_ImieNazwiskoNazwa1), "Jan Kowalski");
  EXPECT_TRUE(o->OSDP_ImieNazwiskoNazwa2->Empty());

  // Without a first name the surname alone.
  o->DaneIdentOsFiz->Imie->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_ImieNazwiskoNazwa1), "Kowalski");

  // A name of 49 characters ("Maria Magdalena" 15 + 1 + 33) continues in
  // the second line: the first line takes the words before the one that
  // reaches 35 characters.
  o->DaneIdentOsFiz->Imie->SetValue("Maria Magdalena");
  o->DaneIdentOsFiz->Nazwisko->SetValue("Brzęczyszczykiewicz-Grzegorzewska");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_ImieNazwiskoNazwa1), "Maria Magdalena");
  EXPECT_EQ(Tekst(o->OSDP_ImieNazwiskoNazwa2), "Brzęczyszczykiewicz-Grzegorzewska");

  // A name that fits again empties the second line; no name, no text.
  o->DaneIdentOsFiz->Imie->SetValue("Ewa");
  o->DaneIdentOsFiz->Nazwisko->SetValue("Nowak");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_ImieNazwiskoNazwa1), "Ewa Nowak");
  EXPECT_TRUE(o->OSDP_ImieNazwiskoNazwa2->Empty());
  o->DaneIdentOsFiz->Imie->SetEmpty(true);
  o->DaneIdentOsFiz->Nazwisko->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_TRUE(o->OSDP_ImieNazwiskoNazwa1->Empty());
}

TEST(OSDPDeklarujacy, TheNameOnTheReturnReachesTheStatement) {
  PIT36ZOSDP z;
  auto* dane = z.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
  dane->PierwszeImie->SetValue("Anna");
  dane->Nazwisko->SetValue("Zielińska");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(z.o->OSDP_ImieNazwiskoNazwa1), "Anna Zielińska");
}

TEST(OSDPDeklarujacy, TheStrikeOutsOfANaturalPersonAreFixed) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  z.zestaw.Licz();
  EXPECT_FALSE(o->OSDP_ImieNazwiskoSkr->Value());
  EXPECT_TRUE(o->OSDP_NazwaSkr->Value());
  EXPECT_FALSE(o->OSDP_Art25aUst7PDoFSkr->Value());
  EXPECT_TRUE(o->OSDP_Art9aUst7PDoPSkr->Value());
  EXPECT_FALSE(o->OSDP_Art25aUst1PDoFSkr->Value());
  EXPECT_TRUE(o->OSDP_Art9aUst1PDoPSkr->Value());
}

// ---------------------------------------------------------------------------
// The declarant's address lines

struct AdresOSDP {
  const char* opis;
  const char* kraj;
  const char* ulica;
  const char* miejscowosc;
  const char* nrDomu;
  const char* nrLokalu;
  const char* kod;
  const char* poczta;
  const char* linia1;
  const char* linia2;  // "" for an empty line
};

class OSDPAdres : public ::testing::TestWithParam<AdresOSDP> {};

TEST_P(OSDPAdres, TheAddressFieldsGiveThePrintedLines) {
  const AdresOSDP& a = GetParam();
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  // A second line left from before must not survive a line that fits.
  o->OSDP_Adres2->SetValue("stara linia");
  auto wpisz = [](TPFTekst* pPole, const char* pTekst) {
    if (*pTekst != '\0') pPole->SetValue(pTekst);
  };
  wpisz(o->OSDP_Adres_Kraj, a.kraj);
  wpisz(o->OSDP_Adres_Ulica, a.ulica);
  wpisz(o->OSDP_Adres_Miejscowosc, a.miejscowosc);
  wpisz(o->OSDP_Adres_NrDomu, a.nrDomu);
  wpisz(o->OSDP_Adres_NrLokalu, a.nrLokalu);
  wpisz(o->OSDP_Adres_KodPocztowy, a.kod);
  wpisz(o->OSDP_Adres_Poczta, a.poczta);
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_Adres1), a.linia1);
  EXPECT_EQ(Tekst(o->OSDP_Adres2), a.linia2);
  // The statement's own address never reaches the person's while unlinked.
  EXPECT_TRUE(OsobaZestawu(z.pit, kdPod)->PoleKopiiDanych(TMiejscowosc::kKluczRodzaju)->Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, OSDPAdres,
    ::testing::Values(
        // Abroad, one line of 31 characters: it fits. The house number is
        // closed by a comma as in every other address line.
        AdresOSDP{"zagraniczny", "Niemcy", "Hauptstr", "Berlin", "5", "", "", "",
                  "Niemcy, Berlin, ul. Hauptstr 5,", ""},
        // Abroad, "Francja, Paryż, ul. Rue de Rivoli 10/2, 75001 Paris" is 51
        // characters: over 35 × 1.1 = 38.5, so it is split; the words up to
        // "Rivoli" make 33 characters, "10/2," would make 39 ≥ 35.
        AdresOSDP{"zagraniczny_dlugi", "Francja", "Rue de Rivoli", "Paryż", "10", "2", "75001",
                  "Paris", "Francja, Paryż, ul. Rue de Rivoli", "10/2, 75001 Paris"},
        // Poland, the town is the post office: the street line alone.
        AdresOSDP{"miasto", "POLSKA", "Polna", "Warszawa", "5", "3", "00-001", "warszawa",
                  "ul. Polna 5/3,", "00-001 warszawa"},
        // The same with a flat but no house number.
        AdresOSDP{"miasto_bez_domu", "", "Długa", "Kraków", "", "7", "30-001", "Kraków",
                  "ul. Długa /7,", "30-001 Kraków"},
        // A village without a street.
        AdresOSDP{"wies", "Polska", "", "Wola", "12", "", "26-600", "Radom", "Wola 12,",
                  "26-600 Radom"},
        // A town with its own street but another post office.
        AdresOSDP{"inna_poczta", "", "Nadrzeczna", "Wólka Kosowska", "9", "", "05-552",
                  "Lesznowola", "Wólka Kosowska, ul. Nadrzeczna 9,", "05-552 Lesznowola"}),
    [](const ::testing::TestParamInfo<AdresOSDP>& info) { return info.param.opis; });

// ---------------------------------------------------------------------------
// The tax office named from the table

// The official code list the library carries.
std::string KodyUrzedow() {
  std::ifstream plik(vaxo::testpaths::SourceDir() +
                     "/calc/resources/2018/KodyUrzedowSkarbowych_v4-0E.xsd");
  std::ostringstream tekst;
  tekst << plik.rdbuf();
  return tekst.str();
}

TEST(OSDPUrzad, NamingTheTaxOfficeFromTheTable) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  const std::string kody = KodyUrzedow();
  ASSERT_FALSE(kody.empty());
  // Offices another test took from a dictionary would stand before the list.
  UstawUrzedySkarbowe({});
  UstawKodyUrzedow(kody);
  ASSERT_EQ(UrzedySkarbowe().size(), 400U);

  // Without the dictionary the code list names the office: typed in any
  // letter case, the name becomes the list's. "PIERWSZY URZĄD SKARBOWY W
  // RADOMIU" is 33 characters, 33 ≥ 30 × 1.1: the words up to "W" make 25,
  // "RADOMIU" would make 33 ≥ 30. The list has no addresses: the address
  // lines stay as they were.
  o->OSDP_AdresUrzedu1->SetValue("ul. Stara 1");
  o->OSDP_AdresUrzedu2->SetValue("00-950 Warszawa");
  o->OSDP_NazwaUrzedu1->SetValue("pierwszy urząd skarbowy w radomiu");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu1), "PIERWSZY URZĄD SKARBOWY W");
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu2), "RADOMIU");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu1), "ul. Stara 1");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu2), "00-950 Warszawa");

  // A dictionary record: the name by its own name, the head's title without
  // "Naczelnik": "Pierwszego Urzędu Skarbowego w Radomiu", 38 characters;
  // the words up to "Skarbowego" make 28, "w" would make 30 ≥ 30. The
  // record's street and postal line fill the address lines.
  UstawUrzedySkarbowe({Radom()});
  o->OSDP_NazwaUrzedu1->SetValue("URZĄD SKARBOWY W RADOMIU");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu1), "Pierwszego Urzędu Skarbowego");
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu2), "w Radomiu");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu1), "ul. Wernera 7");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu2), "26-600 Radom");

  // The record is found by its address text as well.
  o->OSDP_NazwaUrzedu1->SetEmpty(true);
  EXPECT_TRUE(o->OSDP_NazwaUrzedu2->Empty());
  EXPECT_TRUE(o->OSDP_AdresUrzedu1->Empty());
  EXPECT_TRUE(o->OSDP_AdresUrzedu2->Empty());
  o->OSDP_NazwaUrzedu1->SetValue("pierwszy urząd skarbowy w radomiu");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu1), "Pierwszego Urzędu Skarbowego");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu1), "ul. Wernera 7");

  // With the dictionary's offices the code list is not searched: an office
  // only the list knows stays as typed, the address lines as they were.
  o->OSDP_NazwaUrzedu1->SetValue("Drugi Urząd Skarbowy w Radomiu");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_NazwaUrzedu1), "Drugi Urząd Skarbowy w Radomiu");
  EXPECT_TRUE(o->OSDP_NazwaUrzedu2->Empty());
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu1), "ul. Wernera 7");
  EXPECT_EQ(Tekst(o->OSDP_AdresUrzedu2), "26-600 Radom");
}

TEST(OSDPUrzad, AnOfficeChosenFromTheTableBecomesThePersonsTaxOffice) {
  PIT36ZOSDP z;
  UstawUrzedySkarbowe({Radom()});
  z.o->OSDP_NazwaUrzedu1->OSDP_NazwaIAdresUrzeduTakiSam->SetValue(true);
  // Named by the table's name, the office on the return is the table's
  // text of it, not the shorter name that was typed.
  z.o->OSDP_NazwaUrzedu1->SetValue("Urząd Skarbowy w Radomiu");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(z.o->OSDP_NazwaUrzedu2), "w Radomiu");
  EXPECT_EQ(Tekst(z.UrzadOsoby()), "Pierwszy Urząd Skarbowy w Radomiu");
}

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
// The address linked with the return

TEST(OSDPAdresZwiazany, LinkedTheStatementShowsThePersonsAddressAndWritesIntoIt) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  TZapytaniaOsoby* osoba = OsobaZestawu(z.pit, kdPod);
  auto pole = [&](std::string_view pKlucz) { return osoba->PoleKopiiDanych(pKlucz); };
  pole(TMiejscowosc::kKluczRodzaju)->SetAsVariant(Variant::FromString("Radom"));
  pole(TUlica::kKluczRodzaju)->SetAsVariant(Variant::FromString("Żeromskiego"));
  pole(TNrDomu::kKluczRodzaju)->SetAsVariant(Variant::FromString("44"));
  pole(TKodPocztowy::kKluczRodzaju)->SetAsVariant(Variant::FromString("26-600"));
  pole(TPoczta::kKluczRodzaju)->SetAsVariant(Variant::FromString("Radom"));
  // The statement's own post office, which the person's replaces.
  o->OSDP_Adres_Poczta->SetValue("Kozienice");
  z.zestaw.Licz();

  o->OSDP_Adres1->AdresTakiSam->SetValue(true);
  z.zestaw.Licz();
  // The values themselves, not the fields' saved "ID=value" lines.
  EXPECT_EQ(Tekst(o->OSDP_Adres_Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(o->OSDP_Adres_Ulica), "Żeromskiego");
  EXPECT_EQ(Tekst(o->OSDP_Adres_NrDomu), "44");
  EXPECT_EQ(Tekst(o->OSDP_Adres_Poczta), "Radom");
  EXPECT_TRUE(o->OSDP_Adres_NrLokalu->Empty());
  EXPECT_TRUE(o->OSDP_Adres_NrDomu->Synchronizowane());
  EXPECT_EQ(Tekst(o->OSDP_Adres1), "ul. Żeromskiego 44,");
  EXPECT_EQ(Tekst(o->OSDP_Adres2), "26-600 Radom");

  // A value typed on the statement is the person's new address; the
  // return's address follows it.
  o->OSDP_Adres_NrLokalu->SetValue("2");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(pole(TNrLokalu::kKluczRodzaju)), "2");
  auto* adresPIT =
      z.pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->AdresZamieszkania;
  EXPECT_EQ(Tekst(adresPIT->NrLokalu), "2");
  EXPECT_EQ(Tekst(o->OSDP_Adres1), "ul. Żeromskiego 44/2,");

  // A change of the person's address reaches the linked statement.
  adresPIT->NrDomu->SetValue("46");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_Adres_NrDomu), "46");

  // Unlinked, the statement keeps what it shows and writes nothing back.
  o->OSDP_Adres1->AdresTakiSam->SetValue(false);
  z.zestaw.Licz();
  EXPECT_FALSE(o->OSDP_Adres_NrDomu->Synchronizowane());
  o->OSDP_Adres_NrDomu->SetValue("7");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_Adres_NrDomu), "7");
  EXPECT_EQ(Tekst(pole(TNrDomu::kKluczRodzaju)), "46");
  adresPIT->Ulica->SetValue("Traugutta");
  z.zestaw.Licz();
  EXPECT_EQ(Tekst(o->OSDP_Adres_Ulica), "Żeromskiego");
}

TEST(OSDPAdresZwiazany, APersonWithoutAnAddressTakesTheStatementsOnLinking) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  o->OSDP_Adres_Miejscowosc->SetValue("Wola");
  o->OSDP_Adres_NrDomu->SetValue("12");
  z.zestaw.Licz();
  o->OSDP_Adres1->AdresTakiSam->SetValue(true);
  z.zestaw.Licz();
  TZapytaniaOsoby* osoba = OsobaZestawu(z.pit, kdPod);
  EXPECT_EQ(Tekst(osoba->PoleKopiiDanych(TMiejscowosc::kKluczRodzaju)), "Wola");
  EXPECT_EQ(Tekst(osoba->PoleKopiiDanych(TNrDomu::kKluczRodzaju)), "12");
  EXPECT_EQ(Tekst(o->OSDP_Adres_Miejscowosc), "Wola");
}

// ---------------------------------------------------------------------------
// Saved and loaded

TEST(OSDPZapis, TheStatementIsSavedAndLoadedBack) {
  PIT36ZOSDP z;
  UstawUrzedySkarbowe({Radom()});
  TOSDP* o = z.o;
  o->OSDP_Miejscowosc->SetValue("Radom");
  o->DaneIdentOsFiz->Imie->SetValue("Jan");
  o->DaneIdentOsFiz->Nazwisko->SetValue("Kowalski");
  o->OSDP_Adres_Kraj->SetValue("Francja");
  o->OSDP_Adres_Miejscowosc->SetValue("Paryż");
  o->OSDP_Adres_Ulica->SetValue("Rue de Rivoli");
  o->OSDP_Adres_NrDomu->SetValue("10");
  o->OSDP_Adres_NrLokalu->SetValue("2");
  o->OSDP_Adres_KodPocztowy->SetValue("75001");
  o->OSDP_Adres_Poczta->SetValue("Paris");
  o->OSDP_Telefon->SetValue("+33 1 23 45 67 89");
  o->OSDP_NazwaUrzedu1->SetValue("Urząd Skarbowy w Radomiu");
  o->OSDP_ImieNazwiskoPodpisujacego->SetValue("Jan Kowalski");
  o->OSDP_StanowiskoPodpisujacego->SetValue("właściciel");
  z.zestaw.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  // Loaded with an empty table: the office's lines are the saved ones, not
  // looked up again.
  UstawUrzedySkarbowe({});
  pit_skala::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  wczytany.Licz();
  TVaxoOSDP* lista = pit->VaxoOSDP->VaxoOSDPOsoby(kdPod);
  ASSERT_EQ(lista->Count(), 1);
  auto* w = static_cast<TOSDP*>(lista->GetItem(0));
  ASSERT_TRUE(w->Is<TOSDP>());
  EXPECT_EQ(Tekst(w->OSDP_Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(w->OSDP_ImieNazwiskoNazwa1), "Jan Kowalski");
  EXPECT_EQ(Tekst(w->OSDP_Adres_Kraj), "Francja");
  EXPECT_EQ(Tekst(w->OSDP_Adres_NrLokalu), "2");
  EXPECT_EQ(Tekst(w->OSDP_Adres1), "Francja, Paryż, ul. Rue de Rivoli");
  EXPECT_EQ(Tekst(w->OSDP_Adres2), "10/2, 75001 Paris");
  EXPECT_EQ(Tekst(w->OSDP_Telefon), "+33 1 23 45 67 89");
  EXPECT_EQ(Tekst(w->OSDP_NazwaUrzedu1), "Pierwszego Urzędu Skarbowego");
  EXPECT_EQ(Tekst(w->OSDP_NazwaUrzedu2), "w Radomiu");
  EXPECT_EQ(Tekst(w->OSDP_AdresUrzedu1), "ul. Wernera 7");
  EXPECT_EQ(Tekst(w->OSDP_AdresUrzedu2), "26-600 Radom");
  EXPECT_EQ(Tekst(w->OSDP_StanowiskoPodpisujacego), "właściciel");
  EXPECT_TRUE(w->OSDP_NazwaSkr->Value());
  // The statement's own address did not become the person's.
  EXPECT_TRUE(OsobaZestawu(pit, kdPod)->PoleKopiiDanych(TKraj::kKluczRodzaju)->Empty());
}

TEST(OSDPZapis, ALinkedAddressIsLoadedLinked) {
  PIT36ZOSDP z;
  TOSDP* o = z.o;
  TZapytaniaOsoby* osoba = OsobaZestawu(z.pit, kdPod);
  osoba->PoleKopiiDanych(TMiejscowosc::kKluczRodzaju)->SetAsVariant(Variant::FromString("Radom"));
  o->OSDP_Adres1->AdresTakiSam->SetValue(true);
  z.zestaw.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  pit_skala::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  wczytany.Licz();
  auto* w = static_cast<TOSDP*>(pit->VaxoOSDP->VaxoOSDPOsoby(kdPod)->GetItem(0));
  EXPECT_TRUE(w->OSDP_Adres1->AdresTakiSam->Value());
  EXPECT_EQ(Tekst(w->OSDP_Adres_Miejscowosc), "Radom");
  // Still linked: the person's new address reaches it.
  pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)
      ->AdresZamieszkania->Miejscowosc->SetValue("Kozienice");
  wczytany.Licz();
  EXPECT_EQ(Tekst(w->OSDP_Adres_Miejscowosc), "Kozienice");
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
