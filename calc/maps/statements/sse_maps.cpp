// The maps of the special-economic-zone information SSE-R and of its
// annexes SSE-R/A and SSE/A. The SSE-R has no position table: each
// position shows the caption the map gives it, its own number, or a
// letter caption for a sub-position ("34a"); the submitter's surname,
// first name and birth date are sub-positions 106 to 108 of position 6,
// captioned "6a" to "6c". The annexes carry tables whose rows give the
// same sub-positions of the submitter as "3a" ("5a" on SSE/A) and so on.
// The repeated blocks of a form are members of its model, numbered in the
// path ("[1]" ... "[26]").
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "calc/maps/statements/statement_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The left names are the segments the row paths below use, such as "NumerID" or "Imie", and the
// right ones are the class names they stand for. All three maps take this one table, so changing
// an entry affects the SSE-R and both annexes at once. The maps receive a span over the array,
// which its static storage keeps valid.
constexpr TAliasSciezki kAliasyMapSSE[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"NrDokumentu", "^TPFTekst"},
    {"Tak", "^TItemTak"},
    {"Nie", "^TItemNie"},
    // The tax's form of taxation offers the same three options as the
    // income's, under classes of its own.
    {"FormaOpodatPodatekWgSkaliPodatkowej",
     "TFormaOpodatPodatekWgSkaliPodatkowej|TFormaOpodatPodatekWgSkaliPodatkowej1"},
    {"FormaOpodatPodatekLiniowy", "TFormaOpodatPodatekLiniowy|TFormaOpodatPodatekLiniowy1"},
    {"FormaOpodatPodatekOsPrawnych",
     "TFormaOpodatPodatekOsPrawnych|TFormaOpodatPodatekOsPrawnych1"},
};

// A sub-position numbered by the map itself (106 under 6), its caption
// given by the map (ARowSymbol empty) or by its table row ("3a").
TWierszMapy PodpozycjaNumerowanaSSE(TWierszeGenerowane& AWiersze, std::string_view ARodzic,
                                    int ANumer, std::string_view APodpis, std::string_view ASciezka,
                                    bool AZWierszem) {
  // The row holds string views, so the temporary text of the number has to go through Tekst, which
  // gives back a view that outlasts this call. A symbol such as "106" ends in a digit, so
  // TMapaTransferu::SymbolWiersza keeps it as it is instead of deriving a number from the parent
  // and a letter.
  const std::string_view symbol = AWiersze.Tekst(std::to_string(ANumer));
  // The values are given by position and must follow the order of the fields in TWierszMapy. The
  // caption is repeated as the symbol of the table row only when AZWierszem is set; without a
  // table row that symbol stays empty.
  return {TRodzajWierszaMapy::Podpozycja,
          0,
          symbol,
          ARodzic,
          APodpis,
          ASciezka,
          AZWierszem,
          AZWierszem ? APodpis : std::string_view(),
          {},
          {}};
}

// ---------------------------------------------------------------------------
// SSE-R

// The numbered positions of the SSE-R in a run, each with its number as its
// caption (there is no table to give one).
struct TPozycjaSSER {
  // Serves both as the position's number and, turned into text, as its caption.
  std::uint16_t nr;
  // The path without the "SSER." prefix, which the map puts in front of it when it builds the full
  // path.
  std::string_view sciezka;
};

// Keeps the order of the span. That order matters, because a sub-position is accepted only after
// the position it belongs to.
void DodajPozycjeSSER(TWierszeGenerowane& AWiersze, std::span<const TPozycjaSSER> APozycje) {
  for (const TPozycjaSSER& p : APozycje)
    AWiersze.Dodaj(BezWiersza(Pozycja(p.nr, AWiersze.Tekst(std::to_string(p.nr)),
                                      AWiersze.Tekst(std::string(p.sciezka)))));
}

// Adds a single position through the run above, so that both forms caption and store it alike.
void DodajPozycjeSSER(TWierszeGenerowane& AWiersze, std::uint16_t ANr, std::string_view ASciezka) {
  const TPozycjaSSER p{ANr, ASciezka};
  // The span points at the local p, which is enough because the run copies the number and path
  // into texts of AWiersze before it returns.
  DodajPozycjeSSER(AWiersze, std::span<const TPozycjaSSER>(&p, 1));
}

// The views go into the row as they come, so callers pass literals or results of Tekst. The map
// turns a symbol of a number and a letter into parent + 1000 times the letter's place: "34a" under
// "34" is checked as 1034, "43b" under "43" as 2043.
void DodajPodpozycjeSSER(TWierszeGenerowane& AWiersze, std::string_view ARodzic,
                         std::string_view ASymbol, std::string_view ASciezka) {
  AWiersze.Dodaj(BezWiersza(Podpozycja(ARodzic, ASymbol, ASciezka)));
}

// The form of taxation under position n: the option group as the
// sub-position "na" (number 1000 + n), its three options n_1 to n_3.
void DodajFormeOpodatkowaniaSSER(TWierszeGenerowane& AWiersze, std::uint16_t ANr,
                                 std::string_view AGrupa) {
  // For n = 38 this gives the sub-position "38a" under "38" and the boxes "1038_1", "1038_2" and
  // "1038_3".
  const std::string nr = std::to_string(ANr);
  const std::string grupa(AGrupa);
  // Position n must already be among the rows, otherwise the map's check reports a missing parent.
  DodajPodpozycjeSSER(AWiersze, AWiersze.Tekst(nr), AWiersze.Tekst(nr + "a"),
                      AWiersze.Tekst(grupa));
  // Has to equal the symbol the map derives for "na", here 38 + 1000 * 1 = 1038. The boxes then
  // join the group of that sub-position; with another number their first box would make a separate
  // group.
  const std::string podgrupa = std::to_string(1000 + ANr);
  // These names are keys of kAliasyMapSSE, which leads each to the class used under the income or
  // under the tax. Their order decides which option gets _1, _2 and _3.
  const std::array<std::string_view, 3> opcje = {"FormaOpodatPodatekWgSkaliPodatkowej",
                                                 "FormaOpodatPodatekLiniowy",
                                                 "FormaOpodatPodatekOsPrawnych"};
  for (std::size_t i = 0; i < opcje.size(); ++i)
    AWiersze.Dodaj(
        KratkaBezWiersza(AWiersze.Tekst(podgrupa + "_" + std::to_string(i + 1)),
                         AWiersze.Tekst(grupa + "." + std::string(opcje[i]) + ".Logiczny")));
}

// The part of the symbol before "_" names the group, and the first box of a group makes it. So
// "7_1" claims the symbol 7, and a position 7 added after it would be refused as a repeat.
void DodajKratkeSSER(TWierszeGenerowane& AWiersze, std::string_view ASymbol,
                     std::string_view ASciezka) {
  AWiersze.Dodaj(KratkaBezWiersza(ASymbol, ASciezka));
}

// Ends at 19 because the item 120, the name of the other aid, is put between this run and the
// next.
constexpr TPozycjaSSER kPomocSSER[] = {
    {15, "SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo.Kwota"},
    {16, "SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy.Kwota"},
    {17, "SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo.Kwota"},
    {18, "SSER_UlgaPodatekOdNieruchomosciRokPodatkowy.Kwota"},
    {19, "SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji.Kwota"},
};

// Ends at 34 so that the sub-position "34a" can follow its parent directly.
constexpr TPozycjaSSER kInnaPomocSSER[] = {
    {20, "SSER_InnaPomocWOkresieOdDo.Kwota"},
    {21, "SSER_InnaPomocRokPodatkowy.Kwota"},
    {22, "SSER_InnaPomocRokZlozeniaInformacji.Kwota"},
    {23, "SSER_LacznaWartoscPomocyWOkresieOdDo.Kwota"},
    {24, "SSER_LacznaWartoscPomocyRokPodatkowy.Kwota"},
    {25, "SSER_LacznaWartoscPomocyRokZlozeniaInformacji.Kwota"},
    {26, "SSER_KosztZakupSrodkowTrwalych.Kwota"},
    {27, "SSER_KosztRozbudowaSrodkowTrwalych.Kwota"},
    {28, "SSER_KosztWytworzenieWartNiematerialnych.Kwota"},
    {29, "SSER_KosztWniesionyWklad.Kwota"},
    {30, "SSER_LacznaWartoscKosztow.Kwota"},
    {31, "SSER_IntensywnoscPomocy.Procent"},
    {32, "SSER_MaxIntensywnoscPomocy.Procent"},
    {33, "SSER_MaxWartoscPomocy.Kwota"},
    {34, "SSER_WartoscPomocyDoWykorzystania.Kwota"},
};

// Positions 35 to 38 are added one by one before this run, since 36 and 38 have rows of their own
// beneath them. The run stops at 43 for "43a" and "43b".
constexpr TPozycjaSSER kDochodSSER[] = {
    {39, "SSER_DopuszczalnaPomoc.Kwota"},
    {40, "SSER_PodatekPrzekrIntensywnoscPomocy.Kwota"},
    {41, "SSER_PodatekOdDochoduZwolnionego.Kwota"},
    {42, "SSER_DochodZwolniony.Kwota"},
    {43, "SSER_DochodNieobjetyRozliczeniem.Kwota"},
};

// The last position, 54, is the parent of "54a", which is added right after the run.
constexpr TPozycjaSSER kRozliczenie2000SSER[] = {
    {44, "SSER_StrataRokPodatkowy.Kwota"},
    {45, "SSER_WielkoscZwolnieniaProcentowo.Procent"},
    {46, "SSER_WielkoscZwolnieniaKwotowo.Kwota"},
    {47, "SSER_DochodJakiBylbyMozliwyDoZwolnienia.Kwota"},
    {48, "SSER_DochodJakiNiePodlegalbyZwolnieniu.Kwota"},
    {49, "SSER_StrataNiePrzypisanaDoDochodu.Kwota"},
    {50, "SSER_DochodInnaDzialalnosc.Kwota"},
    {51, "SSER_StrataInnaDzialalnosc.Kwota"},
    {52, "SSER_Dochod.Kwota"},
    {53, "SSER_StrataPrzedZmniejszeniamiZwiekszeniami.Kwota"},
    {54, "SSER_UlgaOdDochodu.Kwota"},
};

// The last position, 58, is the parent of the tax's form of taxation.
constexpr TPozycjaSSER kPodstawaSSER[] = {
    {55, "SSER_KwotaZwiekszajacaPodstOpodatkowania.Kwota"},
    {56, "SSER_PodstawaOpodatkowania.Kwota"},
    {57, "SSER_Strata.Kwota"},
    {58, "SSER_Podatek.Kwota"},
};

// The index of a field is its offset within the five numbers of a partnership, so reordering the
// entries would renumber the positions.
constexpr std::string_view kPolaSpolkiSSER[] = {
    "SSER_NIPSpolki.Tekst", "SSER_Udzial.Procent", "SSER_NazwaPelnaSpolki.Tekst",
    "SSER_KodStrefyDGSpolki.Tekst", "SSER_AdresSiedzibySpolki.Tekst"};

// Fills the rows in the order in which the map later adds the items. Each parent comes before its
// sub-positions, because both the check and the run look the parent up among what precedes it.
void DodajWierszeSSER(TWierszeGenerowane& AWiersze) {
  // Ends in a dot so that the identification fields can be appended directly.
  constexpr std::string_view kDane = "SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.";
  const std::string dane(kDane);
  DodajPozycjeSSER(AWiersze, 1, AWiersze.Tekst(dane + "NumerID.Tekst"));
  // The item is numbered 600 and the 2 appears only in its caption. On the SSE-R/A the number 2
  // belongs to a different item, the annex's number.
  AWiersze.Dodaj(BezWiersza(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst")));
  DodajPozycjeSSER(AWiersze, 4, "SSER_ZaRokPodatkowyOd.Data");
  DodajPozycjeSSER(AWiersze, 5, "SSER_ZaRokPodatkowyDo.Data");
  // Comes before 106 to 108, which name "6" as their parent.
  DodajPozycjeSSER(AWiersze, 6, "SSER_DaneSkladajacego.Tekst");
  AWiersze.Dodaj(PodpozycjaNumerowanaSSE(AWiersze, "6", 106, "6a",
                                         AWiersze.Tekst(dane + "Nazwisko.Tekst"), false));
  AWiersze.Dodaj(PodpozycjaNumerowanaSSE(AWiersze, "6", 107, "6b",
                                         AWiersze.Tekst(dane + "Imie.Tekst"), false));
  AWiersze.Dodaj(PodpozycjaNumerowanaSSE(AWiersze, "6", 108, "6c",
                                         AWiersze.Tekst(dane + "DataUr.Data"), false));

  // The groups 7 and 8 have no position row of their own; "7_1" and "8_1" make them.
  DodajKratkeSSER(AWiersze, "7_1", "SSER_InformacjaOSkaladajacym.Fizycznych.Logiczny");
  DodajKratkeSSER(AWiersze, "7_2", "SSER_InformacjaOSkaladajacym.Prawnych.Logiczny");
  DodajKratkeSSER(AWiersze, "8_1", "SSER_InformacjaOPrzedsiebiorcy.Malym.Logiczny");
  DodajKratkeSSER(AWiersze, "8_2", "SSER_InformacjaOPrzedsiebiorcy.Srednim.Logiczny");
  DodajKratkeSSER(AWiersze, "8_3", "SSER_InformacjaOPrzedsiebiorcy.Duzym.Logiczny");

  DodajPozycjeSSER(AWiersze, 9, "SSER_KodStrefyEkonomicznejDG.Tekst");
  DodajPozycjeSSER(AWiersze, 10, "SSER_NumerZezwolenia.Tekst");
  DodajPozycjeSSER(AWiersze, 11, "SSER_DataWydaniaZezwolenia.Data");
  DodajPozycjeSSER(AWiersze, 12, "SSER_DataRozpoczeciaDzialalnosci.Data");
  DodajPozycjeSSER(AWiersze, 13, "SSER_DataZmianyZezwolenia.Data");
  // "Tak" and "Nie" are aliases, so the two boxes of group 14 are found through the classes named
  // in kAliasyMapSSE.
  DodajKratkeSSER(AWiersze, "14_1", "SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5.Tak.Logiczny");
  DodajKratkeSSER(AWiersze, "14_2", "SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5.Nie.Logiczny");

  DodajPozycjeSSER(AWiersze, kPomocSSER);
  // The name of the other aid, printed in the row C.1 r.3.
  AWiersze.Dodaj(BezWiersza(Pozycja(120, "C.1.r3", "SSER_InnaPomoc.Tekst")));
  // Follows item 120, whose number lies outside the run. Rows are added in the order given here,
  // not sorted by number.
  DodajPozycjeSSER(AWiersze, kInnaPomocSSER);
  // The field lies beneath that of position 34, hence the parent's name inside the path.
  DodajPodpozycjeSSER(
      AWiersze, "34", "34a",
      "SSER_WartoscPomocyDoWykorzystania.SSER_ppWartoscPomocyDoWykorzystania.Kwota");
  DodajPozycjeSSER(AWiersze, 35, "SSER_DochodSSENaPodstZezwolenia.Kwota");
  DodajPozycjeSSER(AWiersze, 36, "SSER_PoniesioneStratyNieodliczoneWSSER.Kwota");
  DodajPodpozycjeSSER(
      AWiersze, "36", "36a",
      "SSER_PoniesioneStratyNieodliczoneWSSER.SSER_ppPoniesioneStratyNieodliczoneWSSER.Kwota");
  DodajPozycjeSSER(AWiersze, 37, "SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty.Kwota");
  DodajPozycjeSSER(AWiersze, 38, "SSER_PodatekOdDochodu.Kwota");
  // Needs position 38 from the line before, and makes "38a" with the boxes 1038_1 to 1038_3.
  DodajFormeOpodatkowaniaSSER(AWiersze, 38, "SSER_PodatekOdDochodu.SSER_pp1PodatekOdDochodu");

  DodajPozycjeSSER(AWiersze, kDochodSSER);
  // The two sub-positions of 43 become 1043 and 2043, so they clash neither with each other nor
  // with another position.
  DodajPodpozycjeSSER(
      AWiersze, "43", "43a",
      "SSER_DochodNieobjetyRozliczeniem.SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds.Kwota");
  DodajPodpozycjeSSER(AWiersze, "43", "43b",
                      "SSER_DochodNieobjetyRozliczeniem."
                      "SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds.Kwota");
  DodajPozycjeSSER(AWiersze, kRozliczenie2000SSER);
  DodajPodpozycjeSSER(AWiersze, "54", "54a", "SSER_UlgaOdDochodu.SSER_ppUlgaOdDochodu.Kwota");
  DodajPozycjeSSER(AWiersze, kPodstawaSSER);
  // Same shape as under 38, now with the boxes 1058_1 to 1058_3; the classes ending in 1 in
  // kAliasyMapSSE serve the tax's options.
  DodajFormeOpodatkowaniaSSER(AWiersze, 58, "SSER_Podatek.SSER_pp1Podatek");

  DodajPozycjeSSER(AWiersze, 59, "SSER_OdliczeniaOdPodatku.Kwota");
  DodajPodpozycjeSSER(AWiersze, "59", "59a",
                      "SSER_OdliczeniaOdPodatku.SSER_ppOdliczeniaOdPodatku.Kwota");
  DodajPozycjeSSER(AWiersze, 60, "SSER_NaleznyPodatek.Kwota");
  DodajPozycjeSSER(AWiersze, 61, "SSER_PodatekPrzyUwzglZwolnien.Kwota");
  DodajPozycjeSSER(AWiersze, 62, "SSER_PodatekNaRachFunduszuStrefowego.Kwota");
  // The number is 58 + 5 * spolka + k: the first partnership takes 63 to 67 and the second 68 to
  // 72, which leaves 73 free for the count that follows. The index in the path starts at 1, that
  // of the field list at 0.
  for (int spolka = 1; spolka <= 2; ++spolka)
    for (std::size_t k = 0; k < std::size(kPolaSpolkiSSER); ++k)
      DodajPozycjeSSER(AWiersze, static_cast<std::uint16_t>(58 + 5 * spolka + k),
                       AWiersze.Tekst("SSER_DaneSpolkiIAdresSiedziby[" + std::to_string(spolka) +
                                      "]." + std::string(kPolaSpolkiSSER[k])));
  DodajPozycjeSSER(AWiersze, 73, "SSER_IloscSSEA.Liczba");
  DodajPozycjeSSER(AWiersze, 74, "SSER_IloscSSERA.Liczba");
}

// ---------------------------------------------------------------------------
// SSE-R/A and SSE/A

// A numbered position of an annex's block, named by its table row.
void DodajPozycjeBlokuSSE(TWierszeGenerowane& AWiersze, int ANr, std::string_view ABlok,
                          int AIndeks, std::string_view APole) {
  // Builds a path such as "SSEA_DaneSpolkiIAdresSiedziby[1].SSEA_NIPSpolki.Tekst". AIndeks counts
  // from 1, and the largest number the callers pass is 163, well within 16 bits. The row is not
  // passed through BezWiersza, so it keeps its table row.
  AWiersze.Dodaj(Pozycja(static_cast<std::uint16_t>(ANr),
                         AWiersze.Tekst(std::string(ABlok) + "[" + std::to_string(AIndeks) + "]." +
                                        std::string(APole))));
}

// The annex's submitter: position n captioned "n", with its sub-positions
// ANumerPodpozycji to + 2 captioned "na" to "nc" by their table rows.
void DodajSkladajacegoZalacznikaSSE(TWierszeGenerowane& AWiersze, std::string_view APrefiks,
                                    std::uint16_t ANr, int ANumerPodpozycji) {
  // For the SSE-R/A, ANr = 3 and ANumerPodpozycji = 173 give position 3 with 173 as "3a", 174 as
  // "3b" and 175 as "3c".
  const std::string nr = std::to_string(ANr);
  const std::string dane = std::string(APrefiks) + "_DaneSkladajacego";
  // The parent goes in first; the sub-positions below refer to it by the same text nr.
  AWiersze.Dodaj(Pozycja(ANr, AWiersze.Tekst(nr), AWiersze.Tekst(dane + ".Tekst")));
  const std::array<std::string_view, 3> pola = {"Nazwisko.Tekst", "Imie.Tekst", "DataUr.Data"};
  // The letter is computed from the index, so the order of pola fixes which field is "a", "b" or
  // "c". The cast back to char makes the sum append as a letter. The closing true gives each
  // sub-position a table row under that caption.
  for (std::size_t i = 0; i < pola.size(); ++i)
    AWiersze.Dodaj(PodpozycjaNumerowanaSSE(
        AWiersze, AWiersze.Tekst(nr), ANumerPodpozycji + static_cast<int>(i),
        AWiersze.Tekst(nr + static_cast<char>('a' + i)),
        AWiersze.Tekst(dane + ".DaneIdentyfikacyjneOsobyFizycznej." + std::string(pola[i])), true));
}

// The index of a field is its offset in the block, so block 1 holds positions 4 to 8 in this
// order.
constexpr std::string_view kPolaPomocySSERA[] = {
    "SSERA_PodstawaPrawnaUdzieleniaPomocy.Tekst", "SSERA_DzienUdzieleniaPomocy.Data",
    "SSERA_WartoscUdzielonejPomocy.Kwota", "SSERA_ZdyskontowanaWartoscPomocy.Kwota",
    "SSERA_RodzajPodatku.Tekst"};
// Five fields again, matching the step of 5 between blocks; block 1 holds positions 34 to 38.
constexpr std::string_view kPolaKosztuSSERA[] = {
    "SSERA_OkresObjeciaPomocaMiesiac.Liczba", "SSERA_OkresObjeciaPomocaRok.Rok",
    "SSERA_WartoscKosztu.Kwota", "SSERA_ZdyskontowanaWartoscKosztu.Kwota",
    "SSERA_RodzajKosztu.Liczba"};

// The number ranges must stay apart: 1 to 3 for the head, 4 to 33 for aid, 34 to 163 for costs and
// 173 to 175 for the submitter's sub-positions. An overlap would be reported as a repeated symbol.
void DodajWierszeSSERA(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(
      Pozycja(1, "SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  // Unlike on the SSE-R, the row is not passed through BezWiersza here.
  AWiersze.Dodaj(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"));
  AWiersze.Dodaj(Pozycja(2, "SSERA_NrZalacznika.Tekst"));
  DodajSkladajacegoZalacznikaSSE(AWiersze, "SSERA", 3, 173);
  // Aid block k at 5k - 1 to 5k + 3, cost block k at 5k + 29 to 5k + 33.
  for (int k = 1; k <= 6; ++k)
    for (std::size_t i = 0; i < std::size(kPolaPomocySSERA); ++i)
      DodajPozycjeBlokuSSE(AWiersze, 5 * k - 1 + static_cast<int>(i),
                           "SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej", k, kPolaPomocySSERA[i]);
  // The first cost block starts at 5 * 1 + 29 = 34, right after the last aid position 5 * 6 + 3 =
  // 33. The last one ends at 5 * 26 + 33 = 163.
  for (int k = 1; k <= 26; ++k)
    for (std::size_t i = 0; i < std::size(kPolaKosztuSSERA); ++i)
      DodajPozycjeBlokuSSE(AWiersze, 5 * k + 29 + static_cast<int>(i),
                           "SSERA_RozliczenieZdyskontowanejWartosciKosztow", k,
                           kPolaKosztuSSERA[i]);
}

// Same order of fields as kPolaSpolkiSSER, under the annex's own names; the index is again the
// offset in the block.
constexpr std::string_view kPolaSpolkiSSEA[] = {
    "SSEA_NIPSpolki.Tekst", "SSEA_Udzial.Procent", "SSEA_NazwaPelnaSpolki.Tekst",
    "SSEA_KodStrefyDGSpolki.Tekst", "SSEA_AdresSiedzibySpolki.Tekst"};

// The seven partnerships take 6 to 40, directly after the submitter at 5 and clear of the
// sub-positions from 105 on.
void DodajWierszeSSEA(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(
      Pozycja(1, "SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  AWiersze.Dodaj(Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"));
  AWiersze.Dodaj(Pozycja(4, "SSEA_NrZalacznika.Tekst"));
  // Gives position 5 and the sub-positions 105 to 107, captioned "5a" to "5c".
  DodajSkladajacegoZalacznikaSSE(AWiersze, "SSEA", 5, 105);
  // Partnership k at 5k + 1 to 5k + 5.
  for (int k = 1; k <= 7; ++k)
    for (std::size_t i = 0; i < std::size(kPolaSpolkiSSEA); ++i)
      DodajPozycjeBlokuSSE(AWiersze, 5 * k + 1 + static_cast<int>(i),
                           "SSEA_DaneSpolkiIAdresSiedziby", k, kPolaSpolkiSSEA[i]);
}

// The rows are generated once, on the first call, and live until the program ends. They have to,
// since the map keeps spans over them and the rows hold views of texts stored in the same object.
const TWierszeGenerowane& WierszeSSER() {
  static const TWierszeGenerowane wiersze(&DodajWierszeSSER);
  return wiersze;
}
const TWierszeGenerowane& WierszeSSERA() {
  static const TWierszeGenerowane wiersze(&DodajWierszeSSERA);
  return wiersze;
}
const TWierszeGenerowane& WierszeSSEA() {
  static const TWierszeGenerowane wiersze(&DodajWierszeSSEA);
  return wiersze;
}

}  // namespace

// A local static is built on first use, so the registration below can ask for the map while the
// library is still loading. The map has one part, hence the 0 in TransferSSER. A mistake in the
// rows does not surface here: the constructor keeps the message and Uruchom throws it.
const TMapaTransferu& MapaSSER() {
  static const TMapaTransferu mapa("TransferSSER", {{"SSER.", {WierszeSSER().Wiersze()}}},
                                   kAliasyMapSSE);
  return mapa;
}

// Runs the only part, without the starting values meant for spouses who settle together.
void TransferSSER(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaSSER().Uruchom(0, AForm, AWrapper, false);
}

// Only the prefix and the rows differ from the SSE-R; the prefix goes before each row's path when
// the full path is built.
const TMapaTransferu& MapaSSERA() {
  static const TMapaTransferu mapa("TransferSSERA", {{"SSERA.", {WierszeSSERA().Wiersze()}}},
                                   kAliasyMapSSE);
  return mapa;
}

void TransferSSERA(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaSSERA().Uruchom(0, AForm, AWrapper, false);
}

// Built like the other two, with the rows of the SSE/A.
const TMapaTransferu& MapaSSEA() {
  static const TMapaTransferu mapa("TransferSSEA", {{"SSEA.", {WierszeSSEA().Wiersze()}}},
                                   kAliasyMapSSE);
  return mapa;
}

void TransferSSEA(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaSSEA().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Initialising these objects calls the three map functions, so the rows are generated and checked
// at load time, before a form is bound.
const TRejestracjaMapy kRejestracjaMapySSER(MapaSSER(), &TransferSSER);
const TRejestracjaMapy kRejestracjaMapySSERA(MapaSSERA(), &TransferSSERA);
const TRejestracjaMapy kRejestracjaMapySSEA(MapaSSEA(), &TransferSSEA);

}  // namespace

}  // namespace calc
