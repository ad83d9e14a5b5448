// The PIT-38 map: the capital-gains return. The library keeps no position
// table for it, so every caption is the map's own: a numbered position
// reads as its number, a sub-position as its letter symbol, a strike-out
// box as its given caption and any other box as its symbol.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

// Shared by both years. The identification alias leads to the type that also has the address of
// residence, unlike in the PIT-36L map, because this return prints the address. In the monthly
// alias the two digits of the name are also the index, so PIT38_Podatek03 leads to element 03.
constexpr TAliasSciezki kAliasyWlasnePIT38[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT38_Rok"},
    {"UrzadAdresowaniaZeznRocznPIT", "TUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
    {"PIT38_Podatek##", "TPIT38_ZryczPodDochodArt44ust1b>^TPIT38_Ryczalt[##]"},
    {"PIT38_DochPrzychWykazNaPodstArt45Ust3c", "TPIT38_DochodyArt45Ust3c"},
};
// Joined at compile time, which is possible because the aliases are literals. The result has
// static storage, so both maps can be made from it.
constexpr auto kAliasyMapyPIT38 = PolaczAliasy(kAliasyWlasnePIT38, kAliasyDanychOsoby);

// Written as for a table; the map drops the table when it makes its rows.
constexpr TWierszMapy kWierszePIT38Naglowek[] = {
    KratkaZPodpisem("101_1", "skr.1/1", "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("102_1", "skr.1/2",
                    "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "Rok.Rok"),
    Pozycja(5, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    Kratka("6_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("6_2", "CelZlozenia.KorektaZeznania.Logiczny"),
    Alias("6", "CelZlozenia"),
};

// The numbers are those of the 2018 form; the 2017 rows are derived from this table by adding one.
// It may therefore hold just the kinds DodajPrzesunietePIT38 can move: positions, sub-positions
// and aliases. A box put here would keep its number in 2017.
constexpr TWierszMapy kWierszePIT38Podatek[] = {
    Pozycja(19, "PIT38_PrzychPIT8C.Kwota"),
    Pozycja(20, "PIT38_KosztyPIT8C.Kwota"),
    Pozycja(21, "PIT38_InnePrzychody_Przych.Kwota"),
    Podpozycja("21", "21a", "PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_Przych.Kwota"),
    Podpozycja("21", "21b",
               "PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_PrzychZZagranicy.Kwota"),
    Pozycja(22, "PIT38_InnePrzychody_Koszty.Kwota"),
    Podpozycja("22", "22a", "PIT38_InnePrzychody_Koszty.PIT38_ppInnePrzychody_Koszty.Kwota"),
    Podpozycja("22", "22b",
               "PIT38_InnePrzychody_Koszty.PIT38_ppInnePrzychody_KosztyZZagranicy.Kwota"),
    Pozycja(23, "PIT38_RazemPrzych.Kwota"),
    Pozycja(24, "PIT38_RazemKoszty.Kwota"),
    Pozycja(25, "PIT38_RazemDochod.Kwota"),
    Pozycja(26, "PIT38_RazemStrata.Kwota"),
    Pozycja(27, "PIT38_StratyZLatUbieglych.Kwota"),
    Pozycja(28, "PIT38_PodstawaObliczeniaPodatku.Kwota"),
    Pozycja(29, "PIT38_StawkaPodatku.Procent"),
    Pozycja(30, "PIT38_PodatekOdDochArt30b.Kwota"),
    Pozycja(31, "PIT38_PodatekZaplZaGranicaArt30bUst5a5b.Kwota"),
    Podpozycja(
        "31", "31a",
        "PIT38_PodatekZaplZaGranicaArt30bUst5a5b.PIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b.Kwota"),
    Pozycja(32, "PIT38_PodatekNalezny.Kwota"),
    Alias("32", "PodatekNalezny"),
    Pozycja(33, "PIT38_ZryczPodDochArt29_30_30a.Kwota"),
    Podpozycja("33", "33a",
               "PIT38_ZryczPodDochArt29_30_30a.PIT38_pp1ZryczPodDochArt29_30_30a.Kwota"),
    Podpozycja("33", "33b",
               "PIT38_ZryczPodDochArt29_30_30a.PIT38_pp2ZryczPodDochArt29_30_30a.Kwota"),
    Pozycja(34, "PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5.Kwota"),
    Podpozycja("34", "34a",
               "PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5.PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_"
               "5.Kwota"),
    Podpozycja("34", "34b",
               "PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5.PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_"
               "5.Kwota"),
    Pozycja(35, "PIT38_PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Podpozycja(
        "35", "35a",
        "PIT38_PodatekZaplZaGranicaArt30aUst9.PIT38_pp1PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Podpozycja(
        "35", "35b",
        "PIT38_PodatekZaplZaGranicaArt30aUst9.PIT38_pp2PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Pozycja(36, "PIT38_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"),
    Pozycja(37, "PIT38_KwotaDoZaplaty.Kwota"),
};

// A table of its own because the twelve months, 38 to 49, come between 37 and this position.
constexpr TWierszMapy kWierszePIT38Wykaz[] = {
    Pozycja(50, "PIT38_DochPrzychWykazNaPodstArt45Ust3c.Kwota"),
};

constexpr TWierszMapy kWierszePIT38Zakonczenie[] = {
    Pozycja(55, "PIT38_InneInformacje.Tekst"),
    Pozycja(56, "PIT38_IloscPITZG.Liczba"),
    Pozycja(57, "PIT38_PodpisPodatnika.Tekst"),
    Pozycja(58, "PIT38_ImieINazwiskoPelnomocnika.Tekst"),
};

// Adds the parts in the order of the form. The fixed tables leave room for the generated runs: the
// months take 38 to 49 and the 1 % block 51 to 54.
const TWierszeGenerowane& WierszePIT38() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    // Passes each row through BezWiersza before adding it, so the shared person and address tables
    // can be used here although they are written for a position table.
    auto bezTablicy = [&w](std::span<const TWierszMapy> AWiersze) {
      for (const TWierszMapy& wiersz : AWiersze) w.Dodaj(BezWiersza(wiersz));
    };
    bezTablicy(kWierszePIT38Naglowek);
    bezTablicy(kWierszeOsobyPodatnika);
    bezTablicy(kWierszeAdresuPodatnika);
    bezTablicy(kWierszePIT38Podatek);
    // The final true asks the helper for rows without the position table, as bezTablicy does for
    // the fixed ones; the 1 % block below is told the same by its own option.
    DodajMiesiace(w, 38, "PIT38_Podatek", 1, 12, true);
    bezTablicy(kWierszePIT38Wykaz);
    DodajBlokOPP(w, 51, TBlokOPP::BezTablicy);
    bezTablicy(kWierszePIT38Zakonczenie);
  });
  return wiersze;
}

// The symbol AIle positions further on ("21a" to "22a"); a symbol that does
// not begin with a number stays.
std::string_view PrzesunietySymbolPIT38(TWierszeGenerowane& w, std::string_view ASymbol, int AIle) {
  // Counts the leading digits: two for "21a", none for "skr.1/1".
  std::size_t cyfry = 0;
  while (cyfry < ASymbol.size() && ASymbol[cyfry] >= '0' && ASymbol[cyfry] <= '9') ++cyfry;
  // Returns the symbol untouched when there is no number. This also keeps an empty text away from
  // std::stoi, which would throw on it.
  if (cyfry == 0) return ASymbol;
  const int numer = std::stoi(std::string(ASymbol.substr(0, cyfry)));
  // The number is added to as a number, not digit by digit, so "9a" moved by one becomes "10a".
  // The joined string is a temporary and a view of it would dangle, so the text goes through
  // w.Tekst and that view is returned.
  return w.Tekst(std::to_string(numer + AIle) + std::string(ASymbol.substr(cyfry)));
}

// The rows AIle positions further on, without the position table.
void DodajPrzesunietePIT38(TWierszeGenerowane& w, std::span<const TWierszMapy> AWiersze, int AIle) {
  for (const TWierszMapy& wiersz : AWiersze) {
    // A row is rebuilt, not altered, because its number and symbols also shape what the making
    // functions derive from them.
    switch (wiersz.Rodzaj) {
      // Rebuilt from the number and the path alone, so a position with a caption of its own must
      // not be passed in; the three tables moved here have none. The sum is an int and is cast
      // back to 16 bits: 19 becomes 20.
      case TRodzajWierszaMapy::Pozycja:
        w.Dodaj(
            BezWiersza(Pozycja(static_cast<std::uint16_t>(wiersz.NrPola + AIle), wiersz.Sciezka)));
        break;
      // Parent and symbol move together, "21" and "21a" to "22" and "22a". Moving one alone would
      // hang the sub-position under the wrong number.
      case TRodzajWierszaMapy::Podpozycja:
        w.Dodaj(
            BezWiersza(Podpozycja(PrzesunietySymbolPIT38(w, wiersz.Rodzic, AIle),
                                  PrzesunietySymbolPIT38(w, wiersz.Symbol, AIle), wiersz.Sciezka)));
        break;
      // In an alias row Rodzic holds the name, not a number, so it is passed on as it is: "32"
      // with PodatekNalezny becomes "33" with the same name.
      case TRodzajWierszaMapy::Alias:
        w.Dodaj(Alias(PrzesunietySymbolPIT38(w, wiersz.Symbol, AIle), wiersz.Rodzic));
        break;
      // Other kinds, such as boxes, keep their symbols. The tables moved here contain none of
      // them.
      default:
        w.Dodaj(BezWiersza(wiersz));
        break;
    }
  }
}

// The 2017 form prints the taxpayer's post office, which pushes every later
// position one further.
const TWierszeGenerowane& WierszePIT38_2017() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    // The arrays are turned into spans explicitly because a braced list needs one element type,
    // and arrays of different lengths have different types. These parts lie before the inserted
    // position and keep their numbers.
    for (std::span<const TWierszMapy> czesc :
         {std::span<const TWierszMapy>(kWierszePIT38Naglowek),
          std::span<const TWierszMapy>(kWierszeOsobyPodatnika),
          std::span<const TWierszMapy>(kWierszeAdresuPodatnika)})
      for (const TWierszMapy& wiersz : czesc) w.Dodaj(BezWiersza(wiersz));
    // Takes 19, which is PIT38_PrzychPIT8C in the 2018 rows; that one is moved to 20 below.
    w.Dodaj(BezWiersza(Pozycja(19, "AdresOsobyFizycznej.Poczta.Tekst")));
    w.Dodaj(Alias("19", "PocPodatnika"));
    DodajPrzesunietePIT38(w, kWierszePIT38Podatek, 1);
    // The generated runs are not moved by DodajPrzesunietePIT38, so their starts are raised by
    // hand: the months to 39 to 50, and the 1 % block to 52 to 55. They fit between the moved 38,
    // 51 and 56.
    DodajMiesiace(w, 39, "PIT38_Podatek", 1, 12, true);
    DodajPrzesunietePIT38(w, kWierszePIT38Wykaz, 1);
    DodajBlokOPP(w, 52, TBlokOPP::BezTablicy);
    DodajPrzesunietePIT38(w, kWierszePIT38Zakonczenie, 1);
  });
  return wiersze;
}

}  // namespace

// Differs from MapaPIT38 in the rows alone; the name, the prefix and the aliases are the same.
const TMapaTransferu& MapaPIT38_2017() {
  static const TMapaTransferu mapa("TransferPIT38", {{"PIT38.", {WierszePIT38_2017().Wiersze()}}},
                                   kAliasyMapyPIT38);
  return mapa;
}

const TMapaTransferu& MapaPIT38() {
  static const TMapaTransferu mapa("TransferPIT38", {{"PIT38.", {WierszePIT38().Wiersze()}}},
                                   kAliasyMapyPIT38);
  return mapa;
}

// Passes the 2018 map and the member that stands for this return, and leaves the choice of map to
// UruchomMapeZeznania.
void TransferPIT38(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaPIT38(), &TMapyZeznanRoku::PIT38, AForm, AWrapper);
}

namespace {

// Initializing this calls MapaPIT38, which builds the rows and the map on the way. The 2017 map is
// made by the reference below and is not registered.
const TRejestracjaMapy kRejestracjaMapyPIT38(MapaPIT38(), &TransferPIT38);
// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT38_2017 = MapaPIT38_2017();

}  // namespace

}  // namespace calc
