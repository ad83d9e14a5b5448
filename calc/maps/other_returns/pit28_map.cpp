// The PIT-28 map: the lump-sum return. Its income positions repeat one
// pattern for each rate of the lump sum, so they are made from the list of
// rates; the rest is written out. The 1 % block differs from the other
// returns': its KRS position is not its own sub-position and its aim has no
// alias.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

constexpr TAliasSciezki kAliasyWlasnePIT28[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej",
     "TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT28_Rok"},
    {"UrzadAdresowaniaZeznRocznPIT", "TUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
    {"SkresleniePIT28", "TPIT28_SkresleniePIT28"},
    {"SkresleniePIT28S", "TPIT28_SkresleniePIT28S"},
    {"Tak", "TItemTak"},
    {"Nie", "TItemNie"},
    // The boxes of the person who attaches PIT/D and of the return it is
    // attached to (not a person segment, not the form's root).
    {"Podatnik", "TPodatnikEnumItem"},
    {"Malzonek", "TMalzonekEnumItem"},
    {"PIT28", "TPIT28EnumItem"},
    {"PIT36", "TPIT36EnumItem"},
    {"PIT37", "TPIT37EnumItem"},
};
// The result has to stay a std::array, since PoprzedzAliasyPIT28 deduces the length M from that
// type when it builds the 2017 aliases on top of it.
constexpr auto kAliasyMapyPIT28 = PolaczAliasy(kAliasyWlasnePIT28, kAliasyDanychOsoby);

// Row number and label can differ: the document number is row 600 with the label "2. Nr dok". An
// Alias row refers to its position by the number as text, so Alias("5") has to change together
// with Pozycja(5).
constexpr TWierszMapy kWierszePIT28Naglowek[] = {
    KratkaZPodpisem("201_1", "skr.1/1", "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("202_1", "skr.1/2",
                    "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    KratkaZPodpisem("205_1", "skr.2/1", "SkresleniePIT28.Logiczny"),
    KratkaZPodpisem("206_1", "skr.2/2", "SkresleniePIT28S.Logiczny"),
    Pozycja(4, "Rok.Rok"),
    Pozycja(5, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    Kratka("6_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("6_2", "CelZlozenia.KorektaZeznania.Logiczny"),
};

// Position 19 is the last before the income, which DodajPrzychodyPIT28 starts at 20. The builders
// of both forms add this row straight after the shared address rows.
constexpr TWierszMapy kWierszePIT28Poczta[] = {
    Pozycja(19, "AdresOsobyFizycznej.Poczta.Tekst"),
    Alias("19", "PocPodatnika"),
};

// The rates of the lump sum as the field names write them (3 % is "30").
constexpr const char* kStawkiDG[] = {"30", "55", "85", "100", "170", "200"};
// The order of the entries sets the order of the positions. Each entry takes four numbers in
// DodajPrzychodyPIT28, three in DodajRyczaltPIT28 and two letters under 112, so a ninth rate would
// push the counters past 72 and 109 onto the fixed numbers 73 and 110.
constexpr const char* kStawkiWszystkie[] = {"20", "30", "55", "85", "100", "125", "170", "200"};

// The 2017 form: no rate of 12.5 % anywhere, so every later position is
// numbered lower.
constexpr const char* kStawkiWszystkie2017[] = {"20", "30", "55", "85", "100", "170", "200"};

// Income by rate and source (20 to 72; to 67 on the form of 2017, which
// has no rate of 12.5 %).
void DodajPrzychodyPIT28(TWierszeGenerowane& w, bool AZ125 = true) {
  // Each list is wrapped in a span by itself because the arrays have different lengths; bare in
  // the conditional they would decay to pointers and lose their size.
  const std::span<const char* const> stawki =
      AZ125 ? std::span<const char* const>(kStawkiWszystkie)
            : std::span<const char* const>(kStawkiWszystkie2017);
  // One counter numbers the whole block, so the order of the loops is the order of the positions.
  // With 12.5 % it gives 20 to 33 for DG and SP, 34 to 36 for rent, 37 and 38 for farm produce, 39
  // to 47 for the sums by rate, 48 to 56 for art. 17 and 57 to 72 for the shares.
  int nr = 20;
  // Each source takes seven numbers, six rates and a total: DG 20 to 26, SP 27 to 33. AZ125 plays
  // no part here, so these numbers are the same on both forms.
  for (const char* zrodlo : {"DG", "SP"}) {
    // The rate is copied into a std::string because the names are joined with +, which two plain
    // character pointers do not allow.
    for (const std::string s : kStawkiDG) {
      const std::string pole = std::string("PIT28_Przych") + zrodlo + s;
      // For DG and 55 the counter stands at 21: the field is PIT28_PrzychDG55 and its first
      // sub-field PIT28_pp1PrzychDG55Polska. The pp3 field is single, without the split into
      // Polska and Zagranica.
      DodajPozycje(w, nr++, pole,
                   {"PIT28_pp1Przych" + std::string(zrodlo) + s + "Polska",
                    "PIT28_pp1Przych" + std::string(zrodlo) + s + "Zagranica",
                    "PIT28_pp2Przych" + std::string(zrodlo) + s + "Polska",
                    "PIT28_pp2Przych" + std::string(zrodlo) + s + "Zagranica",
                    "PIT28_pp3Przych" + std::string(zrodlo) + s});
    }
    DodajPozycje(w, nr++, std::string("PIT28_OgolemPrzychod") + zrodlo, {});
  }
  // Rent is 34 for 8.5 % and 35 for 12.5 %. When AZ125 is false the second pass adds no row and
  // leaves the counter alone, so the total that follows moves from 36 to 35.
  for (const std::string s : {"85", "125"})
    if (AZ125 || s != "125")
      DodajPozycje(w, nr++, "PIT28_PrzychNajem" + s,
                   {"PIT28_pp1PrzychNajem" + s + "Polska", "PIT28_pp1PrzychNajem" + s + "Zagranica",
                    "PIT28_pp2PrzychNajem" + s});
  DodajPozycje(w, nr++, "PIT28_OgolemPrzychodNajem", {});
  // Farm produce has the single rate 20, so there is no loop: 37 with its total at 38, or 36 and
  // 37 without 12.5 %.
  DodajPozycje(w, nr++, "PIT28_PrzychSprzedProdRosliZwierz20",
               {"PIT28_pp1PrzychSprzedProdRosliZwierz20Polska",
                "PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica",
                "PIT28_pp2PrzychSprzedProdRosliZwierz20"});
  DodajPozycje(w, nr++, "PIT28_OgolemPrzychodSprzedProdRosliZwierz", {});
  // From here on the full list for the form is walked, not only the six rates of DG and SP. The
  // rows take 39 to 46 with eight rates and 38 to 44 with seven.
  for (const std::string s : stawki) {
    const std::string pole = "PIT28_PrzychRazem" + s;
    // Rent and farm produce have no second (partnership) column.
    if (s == "20" || s == "125")
      DodajPozycje(
          w, nr++, pole,
          {"PIT28_pp1PrzychRazem" + s + "Polska", "PIT28_pp1PrzychRazem" + s + "Zagranica"});
    else
      DodajPozycje(
          w, nr++, pole,
          {"PIT28_pp1PrzychRazem" + s + "Polska", "PIT28_pp1PrzychRazem" + s + "Zagranica",
           "PIT28_pp2PrzychRazem" + s + "Polska", "PIT28_pp2PrzychRazem" + s + "Zagranica"});
  }
  // The total is 47, or 45 on the form of 2017, where one rent row and one rate row have dropped
  // out by this point.
  DodajPozycje(w, nr++, "PIT28_RazemOgolemPrzychody", {});
  for (const std::string s : stawki) {
    const std::string pole = "PIT28_Przych" + s + "art17";
    // The 8.5 % row, 51 or 49, keeps DG and rent apart and has two Doliczen fields, so its six
    // names do not fit the pp1/pp2 pattern of the other rates and are written out.
    if (s == "85")
      DodajPozycje(w, nr++, pole,
                   {"PIT28_ppPrzych85art17DGPolska", "PIT28_ppPrzych85art17DGZagranica",
                    "PIT28_ppPrzych85art17NajemPolska", "PIT28_ppPrzych85art17NajemZagranica",
                    "PIT28_ppPrzych85art17DoliczenDG", "PIT28_ppPrzych85art17DoliczenNajem"});
    else
      DodajPozycje(w, nr++, pole,
                   {"PIT28_pp1Przych" + s + "art17Polska", "PIT28_pp1Przych" + s + "art17Zagranica",
                    "PIT28_pp2Przych" + s + "art17"});
  }
  DodajPozycje(w, nr++, "PIT28_Art17PrzychodyOgolem", {});
  // These rows are percentages, so Procent is passed where the amounts leave the last argument
  // out. The shares take 57 to 64, then 65 to 72 for art. 17; with seven rates they take 54 to 60
  // and 61 to 67.
  for (const std::string s : stawki)
    DodajPozycje(w, nr++, "PIT28_UdzialProcentowyPrzychRazem" + s, {}, "Procent");
  // The counter is not handed on. The deductions start at a fixed 73 or 68, so a row added
  // anywhere in this function means renumbering everything after it by hand.
  for (const std::string s : stawki)
    DodajPozycje(w, nr++, "PIT28_UdzialProcentowyPrzych" + s + "art17", {}, "Procent");
}

// The sub-positions "a", "b", ... of the tax paid abroad (112), by rate and
// then by rate of art. 17; the form of 2017 lacks 12.5 % (112f and 112n),
// and its letters run on without them.
void DodajPodatekZaGranicaPIT28(TWierszeGenerowane& w, std::uint16_t ANr,
                                std::span<const char* const> AStawki) {
  // The common stem of the sub-fields. For the rate 55 and the ending art17 the last part of the
  // path before Kwota is PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17.
  const std::string pp = "PIT28_ppPodatekZaplaconyZaGranicaPrzych";
  // The view is still used in the loop, when the string made by std::to_string is gone, so it has
  // to come from w.Tekst and not from the temporary. The texts put together for each row below are
  // temporaries too and go the same way.
  const std::string_view rodzic = w.Tekst(std::to_string(ANr));
  w.Dodaj(Pozycja(ANr, "PIT28_PodatekZaplaconyZaGranica.Kwota"));
  // The letter is not reset between the two endings. Eight rates give a to h and then i to p,
  // seven give a to g and then h to n, so the rate 170 is 112g on the newer form but 106f on that
  // of 2017. More than thirteen rates would run past z.
  char litera = 'a';
  for (const char* koncowka : {"", "art17"})
    for (const std::string s : AStawki)
      w.Dodaj(
          Podpozycja(rodzic, w.Tekst(std::string(rodzic) + std::string(1, litera++)),
                     w.Tekst("PIT28_PodatekZaplaconyZaGranica." + pp + s + koncowka + ".Kwota")));
}

// Deductions and the lump sum of the form of 2017 (68 to 116): the housing
// deductions are the PIT/D's amounts with what is deducted this year and
// what is left as plain positions (75 to 77, 111 to 113), and there is no
// lump sum after deductions.
void DodajRyczaltPIT28_2017(TWierszeGenerowane& w) {
  // Position 68 follows the 67 at which DodajPrzychodyPIT28 ends without 12.5 %. The numbers up to
  // 78 do not depend on the rates and are written out.
  DodajPozycje(w, 68, "PIT28_StratyZLatUbieglych",
               {"PIT28_pp2StratyZLatUbieglychDG", "PIT28_pp2StratyZLatUbieglychNajem",
                "PIT28_pp2StratyZLatUbieglychSPPRiZ"});
  DodajPozycje(w, 69, "PIT28_SkladkiZUS", {"PIT28_ppSkladkiZUS"});
  DodajPozycje(w, 70, "PIT28_WtymSkladki", {"PIT28_ppWtymSkladki"});
  DodajPozycje(w, 71, "PIT28_OdliczeniaPITOprzychodu", {});
  DodajPozycje(w, 72, "PIT28_PrzychodPoOdliczeniach", {});
  DodajPozycje(w, 73, "PIT28_UlgaOdsetkowa", {});
  DodajPozycje(w, 74, "PIT28_PrzychodPoOdliczeniuOdsetekMiesz", {});
  DodajPozycje(w, 75, "PIT28_OdliczeniaMieszkanioweOdPrzychodu", {});
  DodajPozycje(w, 76, "PIT28_WydatkiMieszkDoOdliczeniaOdDochodu", {});
  DodajPozycje(w, 77, "PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast", {});
  DodajPozycje(w, 78, "PIT28_OdliczeniaOgolem", {});
  // The counter covers the rows by rate: 79 to 85 and 86 for the deductions, 87 to 93 and 94 for
  // the tax base, 95 for their sum row, 96 to 102 and 103 for the lump sum. The fixed 104 after it
  // fits only while kStawkiWszystkie2017 has seven entries.
  int nr = 79;
  for (const char* pole : {"PIT28_OdliczenieOd", "PIT28_PodstawaOpodatkowania"}) {
    for (const std::string s : kStawkiWszystkie2017) DodajPozycje(w, nr++, pole + s, {});
    // The ending is Art17 with a capital here and in PIT28_RyczaltArt17, but art17 in the income
    // and share fields by rate.
    DodajPozycje(w, nr++, std::string(pole) + "Art17", {});
  }
  DodajPozycje(w, nr++, "PIT28_PrzychodPoOdliczeniachLacznie", {});
  for (const std::string s : kStawkiWszystkie2017) DodajPozycje(w, nr++, "PIT28_Ryczalt" + s, {});
  DodajPozycje(w, nr++, "PIT28_RyczaltArt17", {});
  DodajPozycje(w, 104, "PIT28_Ryczalt", {});
  DodajPozycje(w, 105, "PIT28_DoliczeniaDoRyczaltu", {});
  // This makes 106a to 106n. The list of eight rates would shift every letter from 106f on.
  DodajPodatekZaGranicaPIT28(w, 106, kStawkiWszystkie2017);
  DodajPozycje(w, 107, "PIT28_RyczaltOdPrzychodowEwidencjonowanych", {});
  DodajPozycje(w, 108, "PIT28_SkladkaZdrowotna", {"PIT28_ppSkladkaZdrowotna"});
  DodajPozycje(w, 109, "PIT28_WtymSkladkaZdrowotnaZagraniczna",
               {"PIT28_ppWtymSkladkaZdrowotnaZagraniczna"});
  DodajPozycje(w, 110, "PIT28_OdliczeniaRyczaltuPITO", {});
  DodajPozycje(w, 111, "PIT28_OdliczeniaMieszkanioweOdRyczaltu", {});
  DodajPozycje(w, 112, "PIT28_UlgiMieszkDoOdliczeniaOdPodatku", {});
  DodajPozycje(w, 113, "PIT28_UlgiMieszkDoOdliczOdPodWLatachNast", {});
  DodajPozycje(w, 114, "PIT28_KwotaNaleznegoRyczaltu", {"PIT28_ppKwotaNaleznegoRyczaltu"});
  // The alias follows the field, not the number: PodatekNalezny stands for
  // PIT28_KwotaNaleznegoRyczaltu at 114 here and at 119 on the newer form.
  w.Dodaj(Alias("114", "PodatekNalezny"));
  // This position holds a year, so Rok is passed in place of the default used for the amounts
  // around it.
  DodajPozycje(w, 115, "PIT28_RokZaciagnieciaKredytuPodatkowego", {}, "Rok");
  DodajPozycje(w, 116, "PIT28_KwotaSplatyKredytuPodatkowego", {});
}

// Deductions and the lump sum (73 to 121).
void DodajRyczaltPIT28(TWierszeGenerowane& w) {
  // Position 73 follows the 72 reached with 12.5 %, so this function goes only with
  // DodajPrzychodyPIT28 called with AZ125 true.
  DodajPozycje(w, 73, "PIT28_StratyZLatUbieglych",
               {"PIT28_pp2StratyZLatUbieglychDG", "PIT28_pp2StratyZLatUbieglychNajem",
                "PIT28_pp2StratyZLatUbieglychSPPRiZ"});
  DodajPozycje(w, 74, "PIT28_SkladkiZUS", {"PIT28_ppSkladkiZUS"});
  DodajPozycje(w, 75, "PIT28_WtymSkladki", {"PIT28_ppWtymSkladki"});
  DodajPozycje(w, 76, "PIT28_OdliczeniaPITOprzychodu", {});
  DodajPozycje(w, 77, "PIT28_PrzychodPoOdliczeniach", {});
  DodajPozycje(w, 78, "PIT28_UlgaOdsetkowa", {});
  DodajPozycje(w, 79, "PIT28_PrzychodPoOdliczeniuOdsetekMiesz", {});
  // The amount before the limit and the amount left for later years are sub-fields here and use up
  // no numbers, so PIT28_OdliczeniaOgolem comes at 81, only three above its 78 of 2017.
  DodajPozycje(
      w, 80, "PIT28_OdliczMieszkOdPrzychPoLimicie",
      {"PIT28_OdliczMieszkOdPrzychPrzedLimitem", "PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast"});
  DodajPozycje(w, 81, "PIT28_OdliczeniaOgolem", {});
  // The rows by rate run 82 to 89 and 90 for the deductions, 91 to 98 and 99 for the tax base, 100
  // for the sum row, 101 to 108 and 109 for the lump sum. The fixed 110 after it needs exactly
  // eight rates.
  int nr = 82;
  for (const char* pole : {"PIT28_OdliczenieOd", "PIT28_PodstawaOpodatkowania"}) {
    for (const std::string s : kStawkiWszystkie) DodajPozycje(w, nr++, pole + s, {});
    DodajPozycje(w, nr++, std::string(pole) + "Art17", {});
  }
  DodajPozycje(w, nr++, "PIT28_PrzychodPoOdliczeniachLacznie", {});
  for (const std::string s : kStawkiWszystkie) DodajPozycje(w, nr++, "PIT28_Ryczalt" + s, {});
  DodajPozycje(w, nr++, "PIT28_RyczaltArt17", {});
  DodajPozycje(w, 110, "PIT28_Ryczalt", {});
  DodajPozycje(w, 111, "PIT28_DoliczeniaDoRyczaltu", {});
  DodajPodatekZaGranicaPIT28(w, 112, kStawkiWszystkie);
  DodajPozycje(w, 113, "PIT28_RyczaltOdPrzychodowEwidencjonowanych", {});
  DodajPozycje(w, 114, "PIT28_SkladkaZdrowotna", {"PIT28_ppSkladkaZdrowotna"});
  DodajPozycje(w, 115, "PIT28_WtymSkladkaZdrowotnaZagraniczna",
               {"PIT28_ppWtymSkladkaZdrowotnaZagraniczna"});
  DodajPozycje(w, 116, "PIT28_OdliczeniaRyczaltuPITO", {});
  DodajPozycje(w, 117, "PIT28_RyczaltPoOdliczeniach", {});
  DodajPozycje(w, 118, "PIT28_OdliczMieszkOdPodPoLimicie",
               {"PIT28_OdliczMieszkOdPodPrzedLimitem", "PIT28_UlgiMieszkDoOdliczOdPodWLatachNast"});
  DodajPozycje(w, 119, "PIT28_KwotaNaleznegoRyczaltu", {"PIT28_ppKwotaNaleznegoRyczaltu"});
  w.Dodaj(Alias("119", "PodatekNalezny"));
  DodajPozycje(w, 120, "PIT28_RokZaciagnieciaKredytuPodatkowego", {}, "Rok");
  DodajPozycje(w, 121, "PIT28_KwotaSplatyKredytuPodatkowego", {});
}

// The numbers go on from 121. The Tak and Nie boxes of 123a have row numbers of their own, 1123_1
// and 1123_2, beside the labels 123a_1 and 123a_2; 118a of the 2017 form follows the same pattern
// with 1118_1.
constexpr TWierszMapy kWierszePIT28Rozliczenie[] = {
    Kratka("122_1", "PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal.Logiczny"),
    Kratka("122_2", "PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal.Logiczny"),
    Kratka("122_3", "PIT28_CzyZwolnienie.NieKorzystZwolnieniePrzychPrzyRyczal.Logiczny"),
    Pozycja(123, "PIT28_SumaZaliczekWplaconych.Kwota"),
    PodpozycjaBezWiersza(
        "123", "123a",
        "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Wyliczeniowy"),
    Kratka("1123_1", "123a_1",
           "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Tak.Logiczny"),
    Kratka("1123_2", "123a_2",
           "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Nie.Logiczny"),
    Pozycja(124, "PIT28_KwotaDoZaplaty.Kwota"),
    Pozycja(125, "PIT28_Nadplata.Kwota"),
    Pozycja(126, "PIT28_Zaliczka01.Kwota"),
    Pozycja(127, "PIT28_Zaliczka02.Kwota"),
    Pozycja(128, "PIT28_Zaliczka03.Kwota"),
    Pozycja(129, "PIT28_Zaliczka04.Kwota"),
    Pozycja(130, "PIT28_Zaliczka05.Kwota"),
    Pozycja(131, "PIT28_Zaliczka06.Kwota"),
    Pozycja(132, "PIT28_Zaliczka07.Kwota"),
    Pozycja(133, "PIT28_Zaliczka08.Kwota"),
    Pozycja(134, "PIT28_Zaliczka09.Kwota"),
    Pozycja(135, "PIT28_Zaliczka10.Kwota"),
    Pozycja(136, "PIT28_Zaliczka11.Kwota"),
    Pozycja(137, "PIT28_SumaZaliczek.Kwota"),
    // December follows the sum on the printed form.
    Pozycja(138, "PIT28_Zaliczka12.Kwota"),
};

// WierszePIT28 leaves 139 to 142 to DodajBlokOPP, so these rows start at 143. Only the first of
// the spouse's three rows has its printed number as row number; the others are 440 and 441, and
// 152 stays with the next position.
constexpr TWierszMapy kWierszePIT28Zakonczenie[] = {
    Pozycja(143, "PIT28_TelFaxEmail.Tekst"),
    Pozycja(144, "PIT28_IloscPITO.Liczba"),
    Pozycja(145, "PIT28_IloscPITD.Liczba"),
    Pozycja(146, "PIT28_IloscPIT2K.Liczba"),
    Pozycja(147, "PIT28_IloscPIT28A.Liczba"),
    Pozycja(148, "PIT28_IloscPIT28B.Liczba"),
    Kratka("149_1", "PIT28_ZalacznikPITDDolacza.Podatnik.Logiczny"),
    Kratka("149_2", "PIT28_ZalacznikPITDDolacza.Malzonek.Logiczny"),
    Kratka("150_1", "PIT28_KodFormularzaDlaPITD.PIT28.Logiczny"),
    Kratka("150_2", "PIT28_KodFormularzaDlaPITD.PIT36.Logiczny"),
    Kratka("150_3", "PIT28_KodFormularzaDlaPITD.PIT37.Logiczny"),
    // The spouse's data are three numbered positions, not sub-positions.
    Pozycja(151, "151a", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"),
    Pozycja(440, "151b", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppImieNazwiskoMalzonka.Tekst"),
    Pozycja(441, "151c", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppUSMalzonka.Tekst"),
    Pozycja(152, "PIT28_IloscSprOUstalaniuCeny.Liczba"),
    KratkaZPodpisem("153_1", "153", "PosiadaWaznKDR.Logiczny"),
    Pozycja(154, "PIT28_PodpisPodatnika.Tekst"),
    Pozycja(155, "PIT28_ImieNazwiskoPelnomocnika.Tekst"),
    Pozycja(156, "PIT28_ImieNazwPodpisZarzadcySukcesyj.Tekst"),
};

// The rows are built once, on the first call, and each later call returns the same object. The
// reference therefore stays valid for the map that is made from it.
const TWierszeGenerowane& WierszePIT28() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    // The span lets tables of different lengths go through one lambda; w is captured by reference
    // so that the rows land in the object being built.
    auto stale = [&w](std::span<const TWierszMapy> AWiersze) {
      for (const TWierszMapy& wiersz : AWiersze) w.Dodaj(wiersz);
    };
    // The groups follow the numbers of the form: up to 19, then 20 to 72, 73 to 121, 122 to 138,
    // 139 to 142 and 143 to 156. Each group sets its own start, so a row inserted in one of them
    // does not move the next.
    stale(kWierszePIT28Naglowek);
    stale(kWierszeOsobyPodatnika);
    stale(kWierszeAdresuPodatnika);
    stale(kWierszePIT28Poczta);
    DodajPrzychodyPIT28(w);
    DodajRyczaltPIT28(w);
    stale(kWierszePIT28Rozliczenie);
    // The closing rows start at 143, which leaves this block the four numbers from 139 to 142.
    DodajBlokOPP(w, 139, TBlokOPP::BezCelu);
    stale(kWierszePIT28Zakonczenie);
  });
  return wiersze;
}

// The header of 2017 has no strike-outs of the form's title.
constexpr TWierszMapy kWierszePIT28Naglowek2017[] = {
    KratkaZPodpisem("201_1", "skr.1/1", "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("202_1", "skr.1/2",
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

// These rows are five lower than on the newer form: 122 becomes 117 and 138 becomes 133. The five
// are the income rows of 12.5 %. The deductions take 49 numbers on both forms, because the four
// rows that fall away there are matched by four more housing rows.
constexpr TWierszMapy kWierszePIT28Rozliczenie2017[] = {
    Kratka("117_1", "PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal.Logiczny"),
    Kratka("117_2", "PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal.Logiczny"),
    Kratka("117_3", "PIT28_CzyZwolnienie.NieKorzystZwolnieniePrzychPrzyRyczal.Logiczny"),
    Pozycja(118, "PIT28_SumaZaliczekWplaconych.Kwota"),
    // The 2017 table names the option group (the 2018 one does not).
    Podpozycja(
        "118", "118a",
        "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Wyliczeniowy"),
    Kratka("1118_1", "118a_1",
           "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Tak.Logiczny"),
    Kratka("1118_2", "118a_2",
           "PIT28_SumaZaliczekWplaconych.PIT28_SumaZaliczekWplaconych_DodatkDzialan.Nie.Logiczny"),
    Pozycja(119, "PIT28_KwotaDoZaplaty.Kwota"),
    Pozycja(120, "PIT28_Nadplata.Kwota"),
    Pozycja(121, "PIT28_Zaliczka01.Kwota"),
    Pozycja(122, "PIT28_Zaliczka02.Kwota"),
    Pozycja(123, "PIT28_Zaliczka03.Kwota"),
    Pozycja(124, "PIT28_Zaliczka04.Kwota"),
    Pozycja(125, "PIT28_Zaliczka05.Kwota"),
    Pozycja(126, "PIT28_Zaliczka06.Kwota"),
    Pozycja(127, "PIT28_Zaliczka07.Kwota"),
    Pozycja(128, "PIT28_Zaliczka08.Kwota"),
    Pozycja(129, "PIT28_Zaliczka09.Kwota"),
    Pozycja(130, "PIT28_Zaliczka10.Kwota"),
    Pozycja(131, "PIT28_Zaliczka11.Kwota"),
    Pozycja(132, "PIT28_SumaZaliczek.Kwota"),
    Pozycja(133, "PIT28_Zaliczka12.Kwota"),
};

// No large-family card and no successor's signature; the spouse's data keep
// the numbers of the newer form.
constexpr TWierszMapy kWierszePIT28Zakonczenie2017[] = {
    Pozycja(138, "PIT28_TelFaxEmail.Tekst"),
    Pozycja(139, "PIT28_IloscPITO.Liczba"),
    Pozycja(140, "PIT28_IloscPITD.Liczba"),
    Pozycja(141, "PIT28_IloscPIT2K.Liczba"),
    Pozycja(142, "PIT28_IloscPIT28A.Liczba"),
    Pozycja(143, "PIT28_IloscPIT28B.Liczba"),
    Kratka("144_1", "PIT28_ZalacznikPITDDolacza.Podatnik.Logiczny"),
    Kratka("144_2", "PIT28_ZalacznikPITDDolacza.Malzonek.Logiczny"),
    Kratka("145_1", "PIT28_KodFormularzaDlaPITD.PIT28.Logiczny"),
    Kratka("145_2", "PIT28_KodFormularzaDlaPITD.PIT36.Logiczny"),
    Kratka("145_3", "PIT28_KodFormularzaDlaPITD.PIT37.Logiczny"),
    Pozycja(151, "151a", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"),
    Pozycja(440, "151b", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppImieNazwiskoMalzonka.Tekst"),
    Pozycja(441, "151c", "PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppUSMalzonka.Tekst"),
    Pozycja(147, "PIT28_IloscSprOUstalaniuCeny.Liczba"),
    Pozycja(148, "PIT28_PodpisPodatnika.Tekst"),
    Pozycja(149, "PIT28_ImieNazwiskoPelnomocnika.Tekst"),
};

// Built like WierszePIT28 but held in a static of its own, so the rows of both forms exist side by
// side.
const TWierszeGenerowane& WierszePIT28_2017() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    auto stale = [&w](std::span<const TWierszMapy> AWiersze) {
      for (const TWierszMapy& wiersz : AWiersze) w.Dodaj(wiersz);
    };
    stale(kWierszePIT28Naglowek2017);
    stale(kWierszeOsobyPodatnika);
    stale(kWierszeAdresuPodatnika);
    stale(kWierszePIT28Poczta);
    // The flag and the function called next belong together. With true the income would run on to
    // 72 and use 68 to 72 a second time.
    DodajPrzychodyPIT28(w, false);
    DodajRyczaltPIT28_2017(w);
    stale(kWierszePIT28Rozliczenie2017);
    // The block again has four numbers, 134 to 137, before the closing rows at 138.
    DodajBlokOPP(w, 134, TBlokOPP::Pelny);
    // The spouse's rows 151, 440 and 441 clash with nothing here, since the form's own numbers end
    // at 149.
    stale(kWierszePIT28Zakonczenie2017);
  });
  return wiersze;
}

// The 2017 model names the housing amounts of the year and of later years
// alike for revenue and for the lump sum.
constexpr TAliasSciezki kAliasyWlasnePIT28_2017[] = {
    {"PIT28_WydatkiMieszkDoOdliczeniaOdDochodu", "TPIT28_WydatkiMieszkDoOdliczWRokuPodatk"},
    {"PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast", "TPIT28_WydatkiMieszkDoOdliczWLatachNast"},
    {"PIT28_UlgiMieszkDoOdliczeniaOdPodatku", "TPIT28_UlgiMieszkDoOdliczWRokuPodatk"},
    {"PIT28_UlgiMieszkDoOdliczOdPodWLatachNast", "TPIT28_UlgiMieszkDoOdliczWLatachNast"},
};
// Joins a plain table with an already joined std::array at compile time: the N entries of the
// first come first, then the M entries of the second, each in its old order.
template <std::size_t N, std::size_t M>
constexpr std::array<TAliasSciezki, N + M> PoprzedzAliasyPIT28(
    const TAliasSciezki (&APierwsze)[N], const std::array<TAliasSciezki, M>& ADalsze) {
  // The empty braces give every entry a value at once; the two loops then overwrite all N + M of
  // them, the second starting at index N.
  std::array<TAliasSciezki, N + M> aliasy{};
  for (std::size_t i = 0; i < N; ++i) aliasy[i] = APierwsze[i];
  for (std::size_t i = 0; i < M; ++i) aliasy[N + i] = ADalsze[i];
  return aliasy;
}
// The four 2017 names stand before the full PIT-28 list.
// PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast is also a sub-field of position 80 on the newer
// form, whose map does not get these aliases, so they must not be moved into the common list.
constexpr auto kAliasyMapyPIT28_2017 =
    PoprzedzAliasyPIT28(kAliasyWlasnePIT28_2017, kAliasyMapyPIT28);

}  // namespace

// The name and the prefix are the same as in the newer map; rows and aliases differ. The rows are
// finished inside this initialiser, before the map itself, so at exit the map is destroyed first
// and never outlives them.
const TMapaTransferu& MapaPIT28_2017() {
  static const TMapaTransferu mapa("TransferPIT28", {{"PIT28.", {WierszePIT28_2017().Wiersze()}}},
                                   kAliasyMapyPIT28_2017);
  return mapa;
}

// This map, not the one of 2017, is the one registered below and handed over by TransferPIT28.
const TMapaTransferu& MapaPIT28() {
  static const TMapaTransferu mapa("TransferPIT28", {{"PIT28.", {WierszePIT28().Wiersze()}}},
                                   kAliasyMapyPIT28);
  return mapa;
}

// The member pointer tells UruchomMapeZeznania which member of TMapyZeznanRoku belongs to this
// return; the function itself names only the newer map.
void TransferPIT28(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaPIT28(), &TMapyZeznanRoku::PIT28, AForm, AWrapper);
}

namespace {

// The call of MapaPIT28() builds rows and map during static initialisation. Both are local statics
// made on demand, so the registration does not depend on where it stands among the objects of this
// file.
const TRejestracjaMapy kRejestracjaMapyPIT28(MapaPIT28(), &TransferPIT28);
// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT28_2017 = MapaPIT28_2017();

}  // namespace

}  // namespace calc
