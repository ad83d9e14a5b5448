// The maps of the two annexes of PIT-28: PIT-28/A (the income of one
// business by rate) and PIT-28/B (the income earned in partnerships: two
// partnership blocks of 29 positions each and the totals). Both repeat one
// pattern per rate of the lump sum, so their rows are made from the list
// of rates. Neither gives aliases.
#include <initializer_list>
#include <string>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

// The rates of the lump sum as the field names write them (3 % is "30").
constexpr const char* kStawkiZalacznikowPIT28[] = {"30", "55", "85", "100", "170", "200"};
// Art. 17 income has two rates more than business income, 20 and 125. The form of 2017 uses this
// list too: DodajWierszePIT28A passes over 125 instead of taking a shorter list.
constexpr const char* kStawkiArt17PIT28A[] = {"20", "30", "55", "85", "100", "125", "170", "200"};

// Positions 1 to 5 of both annexes: identification number, year, surname,
// first name, date of birth.
void DodajNaglowekZalacznikaPIT28(TWierszeGenerowane& w) {
  w.Dodaj(Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  w.Dodaj(Pozycja(2, "Rok.Rok"));
  w.Dodaj(Pozycja(3, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
  w.Dodaj(Pozycja(4, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
  w.Dodaj(Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"));
}

constexpr TAliasSciezki kAliasyWlasnePIT28A[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"Rok", "TPIT28A_Rok"},
};
// One alias list serves both years, because the 2017 rows use the same paths as the newer ones,
// only fewer of them and under other numbers.
constexpr auto kAliasyMapyPIT28A = PolaczAliasy(kAliasyWlasnePIT28A, kAliasyDanychOsoby);

// The rows of PIT-28/A; the form of 2017 has no rate of 12.5 % (neither
// rent nor art. 17 income), so its later positions are numbered lower.
void DodajWierszePIT28A(TWierszeGenerowane& w, bool AZ125) {
  w.Dodaj(KratkaZPodpisem("101_1", "skr.1/1",
                          "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"));
  w.Dodaj(KratkaZPodpisem("102_1", "skr.1/2",
                          "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"));
  DodajNaglowekZalacznikaPIT28(w);
  w.Dodaj(Pozycja(6, "PIT28A_Rodzaj.Tekst"));
  w.Dodaj(Pozycja(7, "PIT28A_MiejsceProwadzenia.Tekst"));
  // The counter runs to the end of the form. With 12.5 % business income takes 8 to 13, rent 14
  // and 15, farm produce 16 and art. 17 17 to 24. Without it rent is 14 alone, farm produce 15 and
  // art. 17 16 to 22.
  int nr = 8;
  for (const std::string s : kStawkiZalacznikowPIT28)
    DodajPozycje(w, nr++, "PIT28A_PrzychDG" + s,
                 {"PIT28A_pp1PrzychDG" + s + "Polska", "PIT28A_pp1PrzychDG" + s + "Zagranica",
                  "PIT28A_pp2PrzychDG" + s + "Polska", "PIT28A_pp2PrzychDG" + s + "Zagranica"});
  for (const std::string s : {"85", "125"}) {
    // The jump comes before nr++, so the missing rate leaves no gap in the numbers.
    if (s == "125" && !AZ125) continue;
    DodajPozycje(w, nr++, "PIT28A_PrzychNajem" + s,
                 {"PIT28A_ppPrzychNajem" + s + "Polska", "PIT28A_ppPrzychNajem" + s + "Zagranica"});
  }
  DodajPozycje(w, nr++, "PIT28A_PrzychSprzedProdRosliZwierz20",
               {"PIT28A_ppPrzychSprzedProdRosliZwierz20Polska",
                "PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica"});
  for (const std::string s : kStawkiArt17PIT28A) {
    // The second rate left out for 2017: 17 % is 23 on the newer form and 21 here, one lower for
    // rent and one for this row.
    if (s == "125" && !AZ125) continue;
    const std::string pole = "PIT28A_Przych" + s + "art17";
    // At 8.5 % both business and rent income occur, so this row, 20 or 19, has four sub-fields
    // where the other rates have two.
    if (s == "85")
      DodajPozycje(w, nr++, pole,
                   {"PIT28A_ppPrzych85art17DGPolska", "PIT28A_ppPrzych85art17DGZagranica",
                    "PIT28A_ppPrzych85art17NajemPolska", "PIT28A_ppPrzych85art17NajemZagranica"});
    else
      DodajPozycje(
          w, nr++, pole,
          {"PIT28A_ppPrzych" + s + "art17Polska", "PIT28A_ppPrzych" + s + "art17Zagranica"});
  }
}

const TWierszeGenerowane& WierszePIT28A() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& w) { DodajWierszePIT28A(w, true); });
  return wiersze;
}

// A separate static from WierszePIT28A, so the two numberings never mix in one list.
const TWierszeGenerowane& WierszePIT28A_2017() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& w) { DodajWierszePIT28A(w, false); });
  return wiersze;
}

constexpr TAliasSciezki kAliasyWlasnePIT28B[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"Rok", "TPIT28B_Rok"},
};
// Only the entry for Rok differs from the aliases of PIT-28/A; the shared header rows rely on both
// lists having DaneIdentyfikacyjneOsobyFizycznej and Rok.
constexpr auto kAliasyMapyPIT28B = PolaczAliasy(kAliasyWlasnePIT28B, kAliasyDanychOsoby);

// The 29 positions of one partnership, from ANr on.
void DodajSpolkePIT28B(TWierszeGenerowane& w, int ANr, const std::string& ASekcja) {
  // The 29 are 4 + 6 + 6 + 1 + 6 + 6. For the first partnership, from 7, that is 7 to 10 for its
  // data and total income, 11 to 16 by rate, 17 to 22 for art. 17, 23 for the taxpayer's income,
  // 24 to 29 by rate and 30 to 35 for art. 17.
  int nr = ANr;
  DodajPozycje(w, nr++, ASekcja + "PIT28B_NazwaSpolki", {}, "Tekst");
  DodajPozycje(w, nr++, ASekcja + "PIT28B_NIPSP", {}, "Tekst");
  DodajPozycje(w, nr++, ASekcja + "PIT28B_Udzial", {}, "Procent");
  DodajPozycje(w, nr++, ASekcja + "PIT28B_PrzychSP", {});
  // ASekcja goes before the position's own field only; the sub-fields in braces are passed without
  // it.
  for (const std::string s : kStawkiZalacznikowPIT28)
    DodajPozycje(w, nr++, ASekcja + "PIT28B_Przych" + s,
                 {"PIT28B_pp1Przych" + s + "Polska", "PIT28B_pp1Przych" + s + "Zagranica",
                  "PIT28B_pp2Przych" + s + "Polska", "PIT28B_pp2Przych" + s + "Zagranica"});
  for (const std::string s : kStawkiZalacznikowPIT28)
    DodajPozycje(w, nr++, ASekcja + "PIT28B_Przych" + s + "art17",
                 {"PIT28B_ppPrzych" + s + "art17Polska", "PIT28B_ppPrzych" + s + "art17Zagranica"});
  DodajPozycje(w, nr++, ASekcja + "PIT28B_PrzychPodatnika", {});
  for (const std::string s : kStawkiZalacznikowPIT28)
    DodajPozycje(
        w, nr++, ASekcja + "PIT28B_PrzychPodatnika" + s,
        {"PIT28B_pp1PrzychPodatnika" + s + "Polska", "PIT28B_pp1PrzychPodatnika" + s + "Zagranica",
         "PIT28B_pp2PrzychPodatnika" + s + "Polska",
         "PIT28B_pp2PrzychPodatnika" + s + "Zagranica"});
  for (const std::string s : kStawkiZalacznikowPIT28)
    DodajPozycje(w, nr++, ASekcja + "PIT28B_PrzychPodatnika" + s + "art17",
                 {"PIT28B_ppPrzychPodatnika" + s + "art17Polska",
                  "PIT28B_ppPrzychPodatnika" + s + "art17Zagranica"});
}

const TWierszeGenerowane& WierszePIT28B() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    DodajNaglowekZalacznikaPIT28(w);
    w.Dodaj(Pozycja(6, "PIT28B_LiczbaSklZalacznikowPIT28B.Liczba"));
    // The starts are written out and must agree with the 29 rows of a block: 7 + 29 = 36 and 36 +
    // 29 = 65, where the totals begin. A row added to DodajSpolkePIT28B moves both later starts.
    // The section text has to end with the dot, as field names are appended to it directly.
    DodajSpolkePIT28B(w, 7, "PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[1].");
    DodajSpolkePIT28B(w, 36, "PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[2].");
    const std::string razem = "PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki.";
    // The totals take 65 to 70 by rate and 71 to 76 for art. 17.
    int nr = 65;
    for (const std::string s : kStawkiZalacznikowPIT28)
      DodajPozycje(w, nr++, razem + "PIT28B_RazemPrzychPodatnika" + s,
                   {"PIT28B_pp1RazemPrzychPodatnika" + s + "Polska",
                    "PIT28B_pp1RazemPrzychPodatnika" + s + "Zagranica",
                    "PIT28B_pp2RazemPrzychPodatnika" + s + "Polska",
                    "PIT28B_pp2RazemPrzychPodatnika" + s + "Zagranica"});
    for (const std::string s : kStawkiZalacznikowPIT28)
      DodajPozycje(w, nr++, razem + "PIT28B_RazemPrzychPodatnika" + s + "art17",
                   {"PIT28B_ppRazemPrzychPodatnika" + s + "art17Polska",
                    "PIT28B_ppRazemPrzychPodatnika" + s + "art17Zagranica"});
  });
  return wiersze;
}

}  // namespace

// The rows are completed while the map is being initialised, so they are destroyed after it and
// the map can refer to them for its whole life.
const TMapaTransferu& MapaPIT28A() {
  static const TMapaTransferu mapa("TransferPIT28A", {{"PIT28A.", {WierszePIT28A().Wiersze()}}},
                                   kAliasyMapyPIT28A);
  return mapa;
}

const TMapaTransferu& MapaPIT28A_2017() {
  static const TMapaTransferu mapa(
      "TransferPIT28A", {{"PIT28A.", {WierszePIT28A_2017().Wiersze()}}}, kAliasyMapyPIT28A);
  return mapa;
}

// The newer map is passed with the member of TMapyZeznanRoku that belongs to PIT-28/A, as
// TransferPIT28 does for the return.
void TransferPIT28A(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaPIT28A(), &TMapyZeznanRoku::PIT28A, AForm, AWrapper);
}

const TMapaTransferu& MapaPIT28B() {
  static const TMapaTransferu mapa("TransferPIT28B", {{"PIT28B.", {WierszePIT28B().Wiersze()}}},
                                   kAliasyMapyPIT28B);
  return mapa;
}

void TransferPIT28B(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // PIT-28/B has a single set of rows here and so a single map, which is run directly and not
  // through UruchomMapeZeznania.
  MapaPIT28B().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Registering calls the map functions, so the rows of both annexes are built while the library
// loads and not at the first transfer.
const TRejestracjaMapy kRejestracjaMapyPIT28A(MapaPIT28A(), &TransferPIT28A);
const TRejestracjaMapy kRejestracjaMapyPIT28B(MapaPIT28B(), &TransferPIT28B);
// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT28A_2017 = MapaPIT28A_2017();

}  // namespace

}  // namespace calc
