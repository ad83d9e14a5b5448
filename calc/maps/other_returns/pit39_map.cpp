// The PIT-39 map: the return on the sale of real estate, its monthly flat
// tax (35 to 46) and its 1 % block, which lists position 49 among its own
// sub-positions after 49a.
#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

// The monthly names PIT39_Ryczalt01 to PIT39_Ryczalt12 lead to the elements with the same index.
// The other entries give the shorthands that open the heading's paths.
constexpr TAliasSciezki kAliasyWlasnePIT39[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT39_Rok"},
    {"UrzadAdresowaniaZeznRocznPIT", "TUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
    {"PIT39_Ryczalt##", "TPIT39_ZryczPodDochArt44Ust1b>^TPodatek[##]"},
};
// Joins the return's own aliases with those of the taxpayer's person at compile time, so the map
// can be made from one array.
constexpr auto kAliasyMapyPIT39 = PolaczAliasy(kAliasyWlasnePIT39, kAliasyDanychOsoby);

// The same heading as in the PIT-38 map but without its alias for 6. The rows are passed to the
// map as they stand, not through BezWiersza.
constexpr TWierszMapy kWierszePIT39Naglowek[] = {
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
};

// Apart from the address rows because those are shared with the PIT-38 map, whose 2018 rows have
// another position at 19.
constexpr TWierszMapy kWierszePIT39Poczta[] = {
    Pozycja(19, "AdresOsobyFizycznej.Poczta.Tekst"),
    Alias("19", "PocPodatnika"),
};

// A sub-position repeats its parent's number as text and in its own symbol, and its path passes
// through the parent's node. Renumbering 22, for example, means changing "22", "22a" and "22b"
// with it. The alias of 29 must follow that number too, since it gives the tax due its name.
constexpr TWierszMapy kWierszePIT39Podatek[] = {
    Pozycja(20, "PIT39_Przychod.Kwota"),
    Podpozycja("20", "20a", "PIT39_Przychod.PIT39_ppPrzychod.Kwota"),
    Podpozycja("20", "20b", "PIT39_Przychod.PIT39_ppPrzychodZZagranicy.Kwota"),
    Pozycja(21, "PIT39_Koszty.Kwota"),
    Podpozycja("21", "21a", "PIT39_Koszty.PIT39_ppKoszty.Kwota"),
    Podpozycja("21", "21b", "PIT39_Koszty.PIT39_ppKosztyZZagranicy.Kwota"),
    Pozycja(22, "PIT39_SumaOdpisowAmortyzacyjnych.Kwota"),
    Podpozycja("22", "22a",
               "PIT39_SumaOdpisowAmortyzacyjnych.PIT39_ppSumaOdpisowAmortyzacyjnych.Kwota"),
    Podpozycja(
        "22", "22b",
        "PIT39_SumaOdpisowAmortyzacyjnych.PIT39_ppSumaOdpisowAmortyzacyjnychZagranica.Kwota"),
    Pozycja(23, "PIT39_Dochod.Kwota"),
    Pozycja(24, "PIT39_Strata.Kwota"),
    Pozycja(25, "PIT39_DochodZwolnionyArt21Ust1Pkt131.Kwota"),
    Podpozycja("25", "25a",
               "PIT39_DochodZwolnionyArt21Ust1Pkt131.PIT39_ppWlasneCeleMieszkaniowe.Kwota"),
    Pozycja(26, "PIT39_PodstawaObliczeniaPodatku.Kwota"),
    Pozycja(27, "PIT39_PodatekOdDochArt30e.Kwota"),
    Pozycja(28, "PIT39_PodatekZaplZaGranicaArt30eUst8i9.Kwota"),
    Podpozycja(
        "28", "28a",
        "PIT39_PodatekZaplZaGranicaArt30eUst8i9.PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9.Kwota"),
    Pozycja(29, "PIT39_PodatekNalezny.Kwota"),
    Alias("29", "PodatekNalezny"),
    Pozycja(30, "PIT39_ZryczPodDochArt29_30_30a.Kwota"),
    Podpozycja("30", "30a",
               "PIT39_ZryczPodDochArt29_30_30a.PIT39_pp1ZryczPodDochArt29_30_30a.Kwota"),
    Podpozycja("30", "30b",
               "PIT39_ZryczPodDochArt29_30_30a.PIT39_pp2ZryczPodDochArt29_30_30a.Kwota"),
    Pozycja(31, "PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5.Kwota"),
    Podpozycja("31", "31a",
               "PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5.PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_"
               "5.Kwota"),
    Podpozycja("31", "31b",
               "PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5.PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_"
               "5.Kwota"),
    Pozycja(32, "PIT39_PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Podpozycja(
        "32", "32a",
        "PIT39_PodatekZaplZaGranicaArt30aUst9.PIT39_pp1PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Podpozycja(
        "32", "32b",
        "PIT39_PodatekZaplZaGranicaArt30aUst9.PIT39_pp2PodatekZaplZaGranicaArt30aUst9.Kwota"),
    Pozycja(33, "PIT39_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"),
    Pozycja(34, "PIT39_KwotaDoZaplaty.Kwota"),
};

// The months are the part of this form that has to be generated: twelve rows from 35 end at 46,
// directly before 47. The set is static because the map is given its rows through Wiersze().
const TWierszeGenerowane& WierszePIT39Miesiace() {
  static const TWierszeGenerowane wiersze(
      [](TWierszeGenerowane& w) { DodajMiesiace(w, 35, "PIT39_Ryczalt", 1, 12); });
  return wiersze;
}

constexpr TWierszMapy kWierszePIT39Wykaz[] = {
    Pozycja(47, "PIT39_DochPrzychWykazNaPodstArt45Ust3c.Kwota"),
};

// A set of its own, so that the row for 49 can be added to what the helper makes. The block starts
// at 48 and the next table at 52, which leaves it 48 to 51.
const TWierszeGenerowane& WierszePIT39OPP() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    DodajBlokOPP(w, 48, TBlokOPP::Pelny);
    // Must come after the block: the order of adding puts 49 behind 49a. In the 2017 PIT-36L rows
    // the same kind of entry comes before 51a instead.
    w.Dodaj(SamaSiebie("49"));
  });
  return wiersze;
}

constexpr TWierszMapy kWierszePIT39Zakonczenie[] = {
    Pozycja(52, "PIT39_InneInformacje.Tekst"),
    Pozycja(53, "PIT39_IloscPITZG.Liczba"),
    Pozycja(54, "PIT39_PodpisPodatnika.Tekst"),
    Pozycja(55, "PIT39_ImieINazwiskoPelnomocnika.Tekst"),
};

}  // namespace

// Lists nine row sets under one prefix, in the order of the form. Fixed tables are given directly
// and the two generated ones through their functions, which build them on this first call, before
// the map itself is made. A new table has to be put at its place in this list, or its rows will
// not belong to the map.
const TMapaTransferu& MapaPIT39() {
  static const TMapaTransferu mapa(
      "TransferPIT39",
      {{"PIT39.",
        {kWierszePIT39Naglowek, kWierszeOsobyPodatnika, kWierszeAdresuPodatnika,
         kWierszePIT39Poczta, kWierszePIT39Podatek, WierszePIT39Miesiace().Wiersze(),
         kWierszePIT39Wykaz, WierszePIT39OPP().Wiersze(), kWierszePIT39Zakonczenie}}},
      kAliasyMapyPIT39);
  return mapa;
}

// Runs the map directly, where the PIT-36L and PIT-38 transfers go through UruchomMapeZeznania
// with a member for the year. This return has a single map here, so there is nothing to choose
// between.
void TransferPIT39(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPIT39().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Its initialization builds the map through MapaPIT39 and ties it to the transfer function.
const TRejestracjaMapy kRejestracjaMapyPIT39(MapaPIT39(), &TransferPIT39);

}  // namespace

}  // namespace calc
