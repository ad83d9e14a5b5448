// The PIT-36L map: the flat-rate business return. Its four monthly tables
// (56 to 107) are twelve plain amounts each that the return holds directly,
// months I to VI of all four tables before VII to XII, as the form prints
// them; the aliases of the map name each month by its place among them.
#include <deque>
#include <string>
#include <vector>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

// Both years' maps start from this table; the 2017 rows simply make no use of the two strike-out
// entries. It lists the shorthand names that open the row paths, so a row using a new shorthand
// needs an entry here. The ## stands on both sides of an alias, so PIT36L_Podatek07 leads to
// element 07. That form fits where the element's index is the month itself. The four monthly
// tables have another index and get their aliases in AliasyMapyPIT36L.
constexpr TAliasSciezki kAliasyStalePIT36L[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT36L_Rok"},
    {"UrzadAdresowaniaZeznRocznPIT", "TUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
    {"SkresleniePIT36L", "TPIT36L_SkresleniePIT36L"},
    {"SkresleniePIT36LS", "TPIT36L_SkresleniePIT36LS"},
    {"Tak", "^TItemTak"},
    {"Nie", "^TItemNie"},
    // The option group of the relief's manner of calculation is the node
    // the segment before names.
    {"SposobObliczeniaUlgi", "="},
    {"PIT36L_Podatek##", "TPIT36L_ZryczPodDochArt44Ust1b>^TKwotaCNieujemna[##]"},
    {"PIT36L_Odsetki##", "TPIT36L_OdsetkiArt22eUst1Pkt4IUst2>^TKwotaCNieujemna[##]"},
};

// The four monthly tables in the order the return makes their halves.
constexpr const char* kTabeleMiesiecznePIT36L[] = {
    "PIT36L_NaleznZalArt44Ust1Pkt1M", "PIT36L_NaleznPodatekArt30gM",
    "PIT36L_ZaplaconPodatekArt30gM", "PIT36L_ZaplaconZalArt44Ust1Pkt1M"};

// Joins the fixed aliases, those of the taxpayer's person and 48 made for the monthly tables. Both
// containers are built once, on the first call, and later calls return a span over the same
// vector. The span stays usable after the return because the vector is static.
std::span<const TAliasSciezki> AliasyMapyPIT36L() {
  // Holds the made-up texts in pairs, the name at an even index and its path at the odd one after
  // it. It is static and filled before aliasy reads it, so any text the aliases refer to outlives
  // them. A deque also leaves earlier strings where they are while later ones are pushed.
  static const std::deque<std::string> teksty = [] {
    std::deque<std::string> t;
    // The index runs over kTabeleMiesiecznePIT36L, so the order of that array decides the place of
    // each amount. Swapping two names there would bind both tables to each other's amounts.
    for (int tabela = 0; tabela < 4; ++tabela)
      for (int m = 1; m <= 12; ++m) {
        // The first halves of the four tables fill places 1 to 24 and the second halves 25 to 48,
        // six places for a table in each half. Table 0 has month 6 at 0 + 0 + 5 + 1 = 6, but month
        // 7 at 24 + 0 + 0 + 1 = 25. Table 1 has month 8 at 24 + 6 + 1 + 1 = 32, and table 3 ends
        // with month 12 at 24 + 18 + 5 + 1 = 48.
        const int miejsce = (m <= 6 ? 0 : 24) + tabela * 6 + (m - 1) % 6 + 1;
        // The month is padded to two digits, M01 to M12. The name has to agree with the one
        // DodajMiesiace gives the row of the same month, since the two meet only through this
        // text.
        t.push_back(std::string(kTabeleMiesiecznePIT36L[tabela]) + (m < 10 ? "0" : "") +
                    std::to_string(m));
        // The path must be pushed directly after its name, because the loop below takes the texts
        // two at a time.
        t.push_back("^TKwotaCNieujemna[" + std::to_string(miejsce) + "]");
      }
    return t;
  }();
  // The vector starts as a copy of the fixed table, which a constexpr array could not be extended
  // to hold once names are made at run time.
  static const std::vector<TAliasSciezki> aliasy = [] {
    std::vector<TAliasSciezki> a(std::begin(kAliasyStalePIT36L), std::end(kAliasyStalePIT36L));
    a.insert(a.end(), std::begin(kAliasyDanychOsoby), std::end(kAliasyDanychOsoby));
    // Walks the 96 texts in steps of two and yields 48 aliases. The bound is written as i + 1 <
    // size so that it also holds for an empty deque, where size - 1 would wrap around to a huge
    // unsigned number.
    for (std::size_t i = 0; i + 1 < teksty.size(); i += 2) a.push_back({teksty[i], teksty[i + 1]});
    return a;
  }();
  return aliasy;
}

// The paths are relative to the prefix "PIT36L." that the map adds. Number 600 lies outside the
// form's own range, 1 to 156, so the row brings its caption with it. The boxes 201_1 and 202_1
// likewise have numbers the form does not use. An alias stands behind the position it names and
// repeats its number as text, so the two must be changed together.
constexpr TWierszMapy kWierszePIT36LNaglowek[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    KratkaZPodpisem("201_1", "skr.1/1", "SkresleniePIT36L.Logiczny"),
    KratkaZPodpisem("202_1", "skr.1/2", "SkresleniePIT36LS.Logiczny"),
    Pozycja(4, "Rok.Rok"),
    Pozycja(5, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    Kratka("6_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("6_2", "CelZlozenia.KorektaZeznania.Logiczny"),
};

// The numbers 211 and 212 are 11 and 12 with 200 added. Numbers 11 and 12 are already taken by the
// box 11_1 and by the first year of 12, so the later ones need keys of their own, and the caption
// carries what the form prints. Thus 212 reads as 12.2 while 12 itself reads as 12.1.
constexpr TWierszMapy kWierszePIT36LInformacje[] = {
    Kratka("10_1", "PIT36L_InfDodatDokumentacjaArt25aUst1.Logiczny"),
    Kratka("11_1", "PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f.Logiczny"),
    // Two independent boxes of the model printed as one group.
    Kratka("211_1", "11a_1", "PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea.Logiczny"),
    Kratka("211_2", "11b_1", "PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku.Logiczny"),
    Pozycja(12, "12.1", "PIT36L_RokZwolnieniaArt44Ust7a.Rok"),
    Pozycja(212, "12.2", "PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds.Rok"),
};

// 33 and 34: the amount, its option group "a" and the group's two options,
// numbered from the group's number (1033_1, 1033_2).
constexpr TWierszMapy kWierszePIT36LKosztyKwalifikowane[] = {
    Pozycja(33, "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk.Kwota"),
    PodpozycjaBezWiersza("33", "33a",
                         "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
                         "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Wyliczeniowy"),
    Kratka("1033_1", "33a_1",
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Tak.Logiczny"),
    Kratka("1033_2", "33a_2",
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Nie.Logiczny"),
    Pozycja(34, "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
    PodpozycjaBezWiersza(
        "34", "34a",
        "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
        "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Wyliczeniowy"),
    Kratka("1034_1", "34a_1",
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Tak.Logiczny"),
    Kratka("1034_2", "34a_2",
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Nie.Logiczny"),
};

// 49: the relief of art. 27g, whose two options of the manner of
// calculation are the boxes of the group "49a" (1049) under it, numbered
// from the group's number (1049_1, 1049_2).
constexpr TWierszMapy kWierszePIT36LUlga[] = {
    Pozycja(49, "PIT36L_UlgaArt27g.Kwota"),
    Podpozycja("49", "49a",
               "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi.Wyliczeniowy"),
    Kratka("1049_1", "49a_1",
           "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
           "UlgaAbolicyjnaObliczonaPrzezProgram.Logiczny"),
    Kratka("1049_2", "49a_2",
           "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
           "UlgaAbolicyjnaObliczonaSamodzielnie.Logiczny"),
    Podpozycja("49", "49b", "PIT36L_UlgaArt27g.PIT36L_ppSkladkSpolecznDotUlgArt27g.Kwota"),
    Podpozycja("49", "49c", "PIT36L_UlgaArt27g.PIT36L_ppUlgaArt27g.Kwota"),
};

// Makes the rows once, on the first call: the constructor runs the lambda, which adds them in the
// order of the form. Hand-written tables are mixed in where a position has boxes, aliases or
// captions, and the helpers make the plain ones. The numbers are written out at the calls, so
// adding a position means renumbering the later calls, the loops' starting numbers and the
// hand-written tables.
const TWierszeGenerowane& WierszePIT36L() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    // Copies a fixed table into the set at the current point, which lets hand-written rows stand
    // between generated ones. The span parameter takes arrays of different lengths.
    auto stale = [&w](std::span<const TWierszMapy> AWiersze) {
      for (const TWierszMapy& wiersz : AWiersze) w.Dodaj(wiersz);
    };
    // Added to the names passed to DodajPozycje. The monthly calls below do not use it: their
    // names are already written with PIT36L_ in front.
    const std::string p = "PIT36L_";
    stale(kWierszePIT36LNaglowek);
    stale(kWierszeOsobyPodatnika);
    stale(kWierszePIT36LInformacje);
    // The braced names are the sub-positions of 13, given in the order they are to be listed. The
    // model keeps them beneath the parent's node, as the hand-written rows of 49 show with
    // PIT36L_UlgaArt27g.PIT36L_ppUlgaArt27g.
    DodajPozycje(w, 13, p + "PrzychDG",
                 {p + "ppPrzychDG", p + "ppPrzychDGZZagr", p + "ppPrzychDGUtrataPrawIDoliczen"});
    DodajPozycje(w, 14, p + "KosztyDG", {p + "ppKosztyDG", p + "ppKosztyDGZZagr"});
    DodajPozycje(w, 15, p + "DochodDG");
    DodajPozycje(w, 16, p + "StrataDG");
    DodajPozycje(w, 17, p + "ZaliczkaDG");
    DodajPozycje(w, 18, p + "PrzychDSPR",
                 {p + "ppPrzychDSPR", p + "ppPrzychDSPRUtrataPrawIDoliczen"});
    DodajPozycje(w, 19, p + "KosztyDSPR");
    DodajPozycje(w, 20, p + "DochodDSPR");
    DodajPozycje(w, 21, p + "StrataDSPR");
    DodajPozycje(w, 22, p + "ZaliczkaDSPR");
    DodajPozycje(w, 23, p + "DochZwolOdPodArt21Ust1Pkt63b", {p + "ppDochZwolOdPodArt21Ust1Pkt63b"});
    // The last argument names the field at the end of the path when the position is not an amount.
    // The empty braces are needed to reach it, since the list of sub-positions comes before it.
    // The 2017 rows spell the same path by hand, ending in .Tekst.
    DodajPozycje(w, 24, p + "StratyZLatUbieglych_zrodla", {}, "Tekst");
    DodajPozycje(w, 25, p + "StratyZLatUbieglych",
                 {p + "ppStratyZLatUbieglychDG", p + "ppStratyZLatUbieglychDSPR"});
    DodajPozycje(w, 26, p + "StrataNieodliczPrzezZmarlPrzeds",
                 {p + "ppStrataNieodliczPrzezZmarlPrzeds"});
    DodajPozycje(w, 27, p + "SkladkiZUS", {p + "pp1SkladkiZUS"});
    DodajPozycje(w, 28, p + "ZagraniczneSkladkiZUS", {p + "ppZagraniczneSkladkiZUS"});
    DodajPozycje(w, 29, p + "WplatyNaKontoIKZE", {p + "ppWplatyNaKontoIKZE"});
    DodajPozycje(w, 30, p + "InneOdliczenNiewymPowyzej", {p + "ppInneOdliczenNiewymPowyzej"});
    DodajPozycje(w, 31, p + "DochodPoOdliczeniach");
    DodajPozycje(w, 32, p + "KwKosztKwalifikWykazNaPITBR");
    // Fills 33 and 34, between the generated 32 and 35. They are written by hand because of their
    // option boxes.
    stale(kWierszePIT36LKosztyKwalifikowane);
    DodajPozycje(
        w, 35, p + "OdliczeniaDoKtorychUtraconoPrawo",
        {p + "ppOdliczeniaDoKtorychUtraconoPrawoDG", p + "ppOdliczeniaDoKtorychUtraconoPrawoDSPR"});
    // Nine names follow, so the loop takes 36 to 44, with DochodDoOpodatkowania sixth at 41. The
    // next call states 45 itself: a name added to or removed from the list would make the numbers
    // overlap or leave a gap there.
    int nr = 36;
    for (const char* pole :
         {"ZwiekszeniePodstOpodatkowania", "ZmniejszenieStratyDG", "ZmniejszenieStratyDSPR",
          "StrataDGPoZmniejszeniach", "StrataDSPRPoZmniejszeniach", "DochodDoOpodatkowania",
          "PodstawaObliczeniaPodatku", "ObliczonyPodatek", "DoliczeniaDoPodatku"})
      DodajPozycje(w, nr++, p + pole);
    DodajPozycje(w, 45, p + "PodatekZaplaconyZaGranicaArt30cUst4i5",
                 {p + "ppPodatekZaplaconyZaGranicaArt30cUst4i5"});
    DodajPozycje(w, 46, p + "Podatek");
    DodajPozycje(w, 47, p + "SkladkaZdrowotna", {p + "ppSkladkaZdrowotna"});
    DodajPozycje(w, 48, p + "ZagranicznaSkladkaZdrowotna", {p + "ppZagranicznaSkladkaZdrowotna"});
    // Adds 49 with its sub-positions and the two boxes of 49a, so the generated rows resume at 50.
    stale(kWierszePIT36LUlga);
    DodajPozycje(w, 50, p + "InneOdliczenOdPodatkNiewymPowyzej",
                 {p + "ppInneOdliczenOdPodatkNiewymPowyzej"});
    DodajPozycje(w, 51, p + "PodatekPoOdliczeniu");
    DodajPozycje(w, 52, p + "PodatekNalezny");
    // Gives the tax due a name that does not depend on the form's numbering. The 2017 rows put the
    // same name on 47, so a lookup by name finds the position in either year.
    w.Dodaj(Alias("52", "PodatekNalezny"));
    DodajPozycje(w, 53, p + "SumaNaleznychZaliczekZaRok");
    DodajPozycje(w, 54, p + "RoznicaPomPodatkiemNalASumaZaliczek");
    DodajPozycje(w, 55, p + "RoznicaPomSumaZaliczekAPodatkiemNal");
    // The monthly tables: I to VI of the four, then VII to XII with the
    // totals.
    for (int tabela = 0; tabela < 4; ++tabela)
      DodajMiesiace(w, static_cast<std::uint16_t>(56 + 6 * tabela), kTabeleMiesiecznePIT36L[tabela],
                    1, 6);
    // Runs parallel to kTabeleMiesiecznePIT36L: the total at an index belongs to the table at that
    // index. The two arrays must keep the same order and length, or a total would be printed under
    // another table.
    const char* razem[] = {"NaleznZalArt44Ust1Pkt1Razem", "NaleznPodatekArt30gRazem",
                           "ZaplaconPodatekArt30gRazem", "ZaplaconZalArt44Ust1Pkt1Razem"};
    // The first halves above advance by six, from 56, 62, 68 and 74 up to 79. Here a table takes
    // seven numbers, six months and a total, so the second halves start at 80, 87, 94 and 101.
    for (int tabela = 0; tabela < 4; ++tabela) {
      // The sum is computed as int, so it is cast back to the 16-bit number the helper is given.
      // For table 2 it is 80 + 14 = 94, which covers months 7 to 12 at 94 to 99.
      DodajMiesiace(w, static_cast<std::uint16_t>(80 + 7 * tabela), kTabeleMiesiecznePIT36L[tabela],
                    7, 12);
      // The total takes the number right after month 12: 86, 93, 100 and 107. The last of them is
      // directly followed by 108 below.
      DodajPozycje(w, 86 + 7 * tabela, p + razem[tabela]);
    }
    DodajPozycje(w, 108, p + "SumaWplatDokonPrzezPodatn");
    DodajPozycje(w, 109, p + "RoznicaNalPodArt30gAPodatNalezn");
    DodajPozycje(w, 110, p + "ZryczPodDochArt29_30_30a",
                 {p + "pp1ZryczPodDochArt29_30_30a", p + "pp2ZryczPodDochArt29_30_30a"});
    DodajPozycje(w, 111, p + "ZryczPodObliczOdPrzychPozaRP",
                 {p + "pp1ZryczPodObliczOdPrzychPozaRP", p + "pp2ZryczPodObliczOdPrzychPozaRP"});
    DodajPozycje(
        w, 112, p + "PodatekZaplZaGranicaArt30aUst9",
        {p + "pp1PodatekZaplZaGranicaArt30aUst9", p + "pp2PodatekZaplZaGranicaArt30aUst9"});
    DodajPozycje(w, 113, p + "RoznicaPomZryczPodatkiemAPodZaplZaGranica");
    DodajPozycje(w, 114, p + "KwotaDoZaplaty");
    DodajPozycje(w, 115, p + "Nadplata");
    // Twelve months from 116 end at 127, and the interest from 128 ends at 139, just before 140.
    // The names made here are the ones the ## aliases of the fixed table answer to.
    DodajMiesiace(w, 116, "PIT36L_Podatek", 1, 12);
    DodajMiesiace(w, 128, "PIT36L_Odsetki", 1, 12);
    DodajPozycje(w, 140, p + "DochPrzychWykazNaPodstArt45Ust3c");
    // The block starts at 141 and the next position is 145, so four numbers, 141 to 144, are left
    // to it.
    DodajBlokOPP(w, 141, TBlokOPP::Pelny);
    DodajPozycje(w, 145, p + "InneInformacje", {}, "Tekst");
    // The counter is reused for the seven attachment counts, 146 to 152. The box of 153 follows
    // with its number written out, so the list cannot grow without moving it. These rows read
    // Liczba, not an amount.
    nr = 146;
    for (const char* pole : {"IloscPITB", "IloscPITZ", "IloscPITZG", "IloscPITBR", "IloscPITDS",
                             "IloscSprOUstalaniuCeny", "IloscPITMIT"})
      DodajPozycje(w, nr++, p + pole, {}, "Liczba");
    w.Dodaj(Kratka("153_1", "PosiadaWaznKDR.Logiczny"));
    DodajPozycje(w, 154, p + "PodpisPodatnika", {}, "Tekst");
    DodajPozycje(w, 155, p + "ImieINazwiskoPelnomocnika", {}, "Tekst");
    DodajPozycje(w, 156, p + "ImieNazwPodpisZarzadcySukcesyj", {}, "Tekst");
  });
  return wiersze;
}

// The form of 2017 numbers its positions consecutively without the
// positions 2018 added (the title strike-outs, 11b, 12.2, 23, 26, 30, 50, the
// art. 30g tables, the PIT/MIT count, the KDR box and the successor's
// signature); it has the business advances by month instead of the monthly
// tables, the sum of the advances paid, and the PIT/TP count.
std::span<const TAliasSciezki> AliasyMapyPIT36L_2017() {
  // Needs no store of made-up texts, because the advances are twelve amounts in month order and a
  // single pattern covers them.
  static const std::vector<TAliasSciezki> aliasy = [] {
    std::vector<TAliasSciezki> a(std::begin(kAliasyStalePIT36L), std::end(kAliasyStalePIT36L));
    a.insert(a.end(), std::begin(kAliasyDanychOsoby), std::end(kAliasyDanychOsoby));
    // The name with two digits is the month's advance, at place 1 to 12 of its list. Position 17
    // uses the same name without digits, PIT36L_ZaliczkaDG, and is a different field.
    a.push_back({"PIT36L_ZaliczkaDG##", "TPIT36L_ZalArt44Ust1Pkt1>^TKwotaCNieujemna[##]"});
    return a;
  }();
  return aliasy;
}

// The same rows as in the 2018 heading without the two strike-out boxes. The tables are separate,
// so a change that concerns both years has to be made in both.
constexpr TWierszMapy kWierszePIT36LNaglowek2017[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "Rok.Rok"),
    Pozycja(5, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    Kratka("6_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("6_2", "CelZlozenia.KorektaZeznania.Logiczny"),
};

// With a single year to print, 12 needs no caption of its own here. The box keeps the key 211_1,
// as in 2018, although it has no second box beside it.
constexpr TWierszMapy kWierszePIT36LInformacje2017[] = {
    Kratka("10_1", "PIT36L_InfDodatDokumentacjaArt25aUst1.Logiczny"),
    Kratka("11_1", "PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f.Logiczny"),
    Kratka("211_1", "11a_1", "PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea.Logiczny"),
    Pozycja(12, "PIT36L_RokZwolnieniaArt44Ust7a.Rok"),
};

// Binds the same model fields as 33 and 34 of 2018, four numbers lower. The boxes follow the
// number: 1029 is 1000 + 29, so renumbering a position means changing its parent text, its symbols
// and its box keys together.
constexpr TWierszMapy kWierszePIT36LKosztyKwalifikowane2017[] = {
    Pozycja(29, "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk.Kwota"),
    Podpozycja("29", "29a",
               "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
               "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Wyliczeniowy"),
    Kratka("1029_1", "29a_1",
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Tak.Logiczny"),
    Kratka("1029_2", "29a_2",
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk."
           "PIT36L_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan.Nie.Logiczny"),
    Pozycja(30, "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
    Podpozycja("30", "30a",
               "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
               "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Wyliczeniowy"),
    Kratka("1030_1", "30a_1",
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Tak.Logiczny"),
    Kratka("1030_2", "30a_2",
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8."
           "PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan.Nie.Logiczny"),
};

// 45: the relief of art. 27g; its manner of calculation is an option group
// bound as the sub-position 45a, whose boxes take the group's number. Unlike
// the 2018 table, the 2017 one names the option groups bound as
// sub-positions (29a, 30a, 45a, 51a).
constexpr TWierszMapy kWierszePIT36LUlga2017[] = {
    Pozycja(45, "PIT36L_UlgaArt27g.Kwota"),
    Podpozycja("45", "45a",
               "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi.Wyliczeniowy"),
    Kratka("1045_1", "45a_1",
           "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
           "UlgaAbolicyjnaObliczonaPrzezProgram.Logiczny"),
    Kratka("1045_2", "45a_2",
           "PIT36L_UlgaArt27g.PIT36L_pp1UlgaArt27g.SposobObliczeniaUlgi."
           "UlgaAbolicyjnaObliczonaSamodzielnie.Logiczny"),
    Podpozycja("45", "45b", "PIT36L_UlgaArt27g.PIT36L_ppSkladkSpolecznDotUlgArt27g.Kwota"),
    Podpozycja("45", "45c", "PIT36L_UlgaArt27g.PIT36L_ppUlgaArt27g.Kwota"),
};

// 51: the sum of the advances the taxpayer paid, listed among its own
// sub-positions, with the option group "51a" of whether 48 is carried.
constexpr TWierszMapy kWierszePIT36LZaliczkiWplacone2017[] = {
    Pozycja(51, "PIT36L_SumaZaliczekWplaconych.Kwota"),
    SamaSiebie("51"),
    Podpozycja(
        "51", "51a",
        "PIT36L_SumaZaliczekWplaconych.PIT36L_SumaZaliczekWplaconych_DodatkDzialan.Wyliczeniowy"),
    Kratka(
        "1051_1", "51a_1",
        "PIT36L_SumaZaliczekWplaconych.PIT36L_SumaZaliczekWplaconych_DodatkDzialan.Tak.Logiczny"),
    Kratka(
        "1051_2", "51a_2",
        "PIT36L_SumaZaliczekWplaconych.PIT36L_SumaZaliczekWplaconych_DodatkDzialan.Nie.Logiczny"),
};

// Written out in full instead of being derived from the 2018 rows, because the distance between
// the years is not constant. PIT36L_KosztyDG is 14 in both, the losses go from 25 to 23,
// PIT36L_Podatek from 46 to 42 and PIT36L_PodatekPoOdliczeniu from 51 to 46. The way of building
// is the same: once, in the order of the form.
const TWierszeGenerowane& WierszePIT36L_2017() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    auto stale = [&w](std::span<const TWierszMapy> AWiersze) {
      for (const TWierszMapy& wiersz : AWiersze) w.Dodaj(wiersz);
    };
    const std::string p = "PIT36L_";
    stale(kWierszePIT36LNaglowek2017);
    stale(kWierszeOsobyPodatnika);
    stale(kWierszePIT36LInformacje2017);
    DodajPozycje(w, 13, p + "PrzychDG",
                 {p + "ppPrzychDG", p + "ppPrzychDGZZagr", p + "ppPrzychDGUtrataPrawIDoliczen"});
    DodajPozycje(w, 14, p + "KosztyDG", {p + "ppKosztyDG", p + "ppKosztyDGZZagr"});
    DodajPozycje(w, 15, p + "DochodDG");
    DodajPozycje(w, 16, p + "StrataDG");
    // Here 17 has two sub-positions, which the 2018 rows do not have.
    DodajPozycje(w, 17, p + "ZaliczkaDG", {p + "pp1ZaliczkaDG", p + "pp2ZaliczkaDG"});
    DodajPozycje(w, 18, p + "PrzychDSPR",
                 {p + "ppPrzychDSPR", p + "ppPrzychDSPRUtrataPrawIDoliczen"});
    DodajPozycje(w, 19, p + "KosztyDSPR");
    DodajPozycje(w, 20, p + "DochodDSPR");
    DodajPozycje(w, 21, p + "StrataDSPR");
    DodajPozycje(w, 22, p + "ZaliczkaDSPR");
    // The sources of the losses, printed as 23.A above the losses.
    w.Dodaj(Pozycja(223, "23.A", "PIT36L_StratyZLatUbieglych_zrodla.Tekst"));
    // The losses keep the number 23, so the row of their sources above had to take another: 223,
    // that is 200 + 23, with the printed symbol as its caption.
    DodajPozycje(w, 23, p + "StratyZLatUbieglych",
                 {p + "ppStratyZLatUbieglychDG", p + "ppStratyZLatUbieglychDSPR"});
    DodajPozycje(w, 24, p + "SkladkiZUS", {p + "pp1SkladkiZUS"});
    DodajPozycje(w, 25, p + "ZagraniczneSkladkiZUS", {p + "ppZagraniczneSkladkiZUS"});
    DodajPozycje(w, 26, p + "WplatyNaKontoIKZE", {p + "ppWplatyNaKontoIKZE"});
    DodajPozycje(w, 27, p + "DochodPoOdliczeniach");
    DodajPozycje(w, 28, p + "KwKosztKwalifikWykazNaPITBR");
    stale(kWierszePIT36LKosztyKwalifikowane2017);
    DodajPozycje(
        w, 31, p + "OdliczeniaDoKtorychUtraconoPrawo",
        {p + "ppOdliczeniaDoKtorychUtraconoPrawoDG", p + "ppOdliczeniaDoKtorychUtraconoPrawoDSPR"});
    // Nine names again, now at 32 to 40, with 41 stated by the next call.
    int nr = 32;
    for (const char* pole :
         {"ZwiekszeniePodstOpodatkowania", "ZmniejszenieStratyDG", "ZmniejszenieStratyDSPR",
          "StrataDGPoZmniejszeniach", "StrataDSPRPoZmniejszeniach", "DochodDoOpodatkowania",
          "PodstawaObliczeniaPodatku", "ObliczonyPodatek", "DoliczeniaDoPodatku"})
      DodajPozycje(w, nr++, p + pole);
    DodajPozycje(w, 41, p + "PodatekZaplaconyZaGranicaArt30cUst4i5",
                 {p + "ppPodatekZaplaconyZaGranicaArt30cUst4i5"});
    DodajPozycje(w, 42, p + "Podatek");
    DodajPozycje(w, 43, p + "SkladkaZdrowotna", {p + "ppSkladkaZdrowotna"});
    DodajPozycje(w, 44, p + "ZagranicznaSkladkaZdrowotna", {p + "ppZagranicznaSkladkaZdrowotna"});
    stale(kWierszePIT36LUlga2017);
    DodajPozycje(w, 46, p + "PodatekPoOdliczeniu");
    DodajPozycje(w, 47, p + "PodatekNalezny");
    w.Dodaj(Alias("47", "PodatekNalezny"));
    DodajPozycje(w, 48, p + "SumaNaleznychZaliczekZaRok");
    DodajPozycje(w, 49, p + "RoznicaPomPodatkiemNalASumaZaliczek");
    DodajPozycje(w, 50, p + "RoznicaPomSumaZaliczekAPodatkiemNal");
    // Adds 51, which is written by hand for its option boxes and for the entry that lists it under
    // itself.
    stale(kWierszePIT36LZaliczkiWplacone2017);
    DodajPozycje(w, 52, p + "ZryczPodDochArt29_30_30a",
                 {p + "pp1ZryczPodDochArt29_30_30a", p + "pp2ZryczPodDochArt29_30_30a"});
    DodajPozycje(w, 53, p + "ZryczPodObliczOdPrzychPozaRP",
                 {p + "pp1ZryczPodObliczOdPrzychPozaRP", p + "pp2ZryczPodObliczOdPrzychPozaRP"});
    DodajPozycje(
        w, 54, p + "PodatekZaplZaGranicaArt30aUst9",
        {p + "pp1PodatekZaplZaGranicaArt30aUst9", p + "pp2PodatekZaplZaGranicaArt30aUst9"});
    DodajPozycje(w, 55, p + "RoznicaPomZryczPodatkiemAPodZaplZaGranica");
    DodajPozycje(w, 56, p + "KwotaDoZaplaty");
    DodajPozycje(w, 57, p + "Nadplata");
    // Three runs of twelve follow one another without a gap: 58 to 69, 70 to 81 and 82 to 93, then
    // 94. Moving one start means moving those after it.
    DodajMiesiace(w, 58, "PIT36L_Podatek", 1, 12);
    DodajMiesiace(w, 70, "PIT36L_Odsetki", 1, 12);
    DodajMiesiace(w, 82, "PIT36L_ZaliczkaDG", 1, 12);
    DodajPozycje(w, 94, p + "DochPrzychWykazNaPodstArt45Ust3c");
    DodajBlokOPP(w, 95, TBlokOPP::Pelny);
    DodajPozycje(w, 99, p + "InneInformacje", {}, "Tekst");
    // Seven counts at 100 to 106, the last being PIT36L_IloscPITTP where the 2018 list ends with
    // PIT36L_IloscPITMIT.
    nr = 100;
    for (const char* pole : {"IloscPITB", "IloscPITZ", "IloscPITZG", "IloscPITBR", "IloscPITDS",
                             "IloscSprOUstalaniuCeny", "IloscPITTP"})
      DodajPozycje(w, nr++, p + pole, {}, "Liczba");
    DodajPozycje(w, 107, p + "PodpisPodatnika", {}, "Tekst");
    DodajPozycje(w, 108, p + "ImieINazwiskoPelnomocnika", {}, "Tekst");
  });
  return wiersze;
}

}  // namespace

// Built on the first call and kept for the rest of the run. The row set is completed while the
// map's arguments are evaluated, so it is also destroyed after the map. The map has the same name
// and prefix as the 2018 one; they differ in rows and aliases.
const TMapaTransferu& MapaPIT36L_2017() {
  static const TMapaTransferu mapa(
      "TransferPIT36L", {{"PIT36L.", {WierszePIT36L_2017().Wiersze()}}}, AliasyMapyPIT36L_2017());
  return mapa;
}

// The map's single part joins the prefix "PIT36L." to the rows, so the paths in the tables begin
// below the return itself.
const TMapaTransferu& MapaPIT36L() {
  static const TMapaTransferu mapa("TransferPIT36L", {{"PIT36L.", {WierszePIT36L().Wiersze()}}},
                                   AliasyMapyPIT36L());
  return mapa;
}

// Passes the 2018 map together with the member of TMapyZeznanRoku that stands for this return. Any
// choice between the two is made in UruchomMapeZeznania, so this function needs no test of the
// year.
void TransferPIT36L(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaPIT36L(), &TMapyZeznanRoku::PIT36L, AForm, AWrapper);
}

namespace {

// Its initialization calls MapaPIT36L, so the map is built no later than the registration. The
// function-local static makes this work without relying on the order of the constants in this
// namespace. The 2017 map is not registered; the reference below merely has it built.
const TRejestracjaMapy kRejestracjaMapyPIT36L(MapaPIT36L(), &TransferPIT36L);
// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT36L_2017 = MapaPIT36L_2017();

}  // namespace

}  // namespace calc
