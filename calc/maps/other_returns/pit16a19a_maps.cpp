// The maps of the two declarations of health-insurance contributions:
// PIT-16A (tax card, by month) and PIT-19A (clergy, by quarter). PIT-16A is
// the one map that opens named parts of its form.
#include <string>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// Each pair maps a name used in the row paths below to the model's name for it. The two ## entries
// cover all twelve months at once, because the month rows end their field names in exactly two
// digits.
constexpr TAliasSciezki kAliasyWlasnePIT16A[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT16A_Rok"},
    {"PIT16A_CelZlozenia", "TPIT16A_CelZlozeniaFormularza"},
    {"ZlozenieDeklaracji", "TZlozenieZeznania"},
    {"KorektaDeklaracji", "TKorektaZeznania"},
    {"PIT16A_ZaplaconaKwotaSkladki##", "TPIT16A_ZaplaconaKwotaSkladki[##]"},
    {"PIT16A_OdliczonaKwotaSkladki##", "TPIT16A_OdliczonaKwotaSkladki[##]"},
};
// Joins the declaration's own aliases with the shared ones for a person's data, at compile time,
// so the table is ready before any map is built.
constexpr auto kAliasyMapyPIT16A = PolaczAliasy(kAliasyWlasnePIT16A, kAliasyDanychOsoby);

// The rows up to the first month, in the order in which the parts open. NR DOK is followed by ROK
// with no KoniecCzesci between them, while the boxes 6_1 and 6_2 come after one and so stand
// outside part A. Part C is opened by the last row and left open here, because its amounts are in
// the next two blocks. The document number is bound under 600 with its own caption; no row has the
// number 2 or 3.
constexpr TWierszMapy kWierszePIT16ANaglowek[] = {
    CzescFormularza("NIP", ""),
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    KoniecCzesci(),
    CzescFormularza("NR DOK", "NUMER REFERENCYJNY E-DEKLARACJI"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    CzescFormularza("ROK", ""),
    Pozycja(4, "Rok.Rok"),
    CzescFormularza("A. MIEJSCE I CEL", "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"),
    Pozycja(5, "PIT16A_US.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    KoniecCzesci(),
    Kratka("6_1", "PIT16A_CelZlozenia.ZlozenieDeklaracji.Logiczny"),
    Kratka("6_2", "PIT16A_CelZlozenia.KorektaDeklaracji.Logiczny"),
    CzescFormularza("B. DANE IDENTYFIKACYJNE", "B. DANE IDENTYFIKACYJNE PODATNIKA"),
    Pozycja(7, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Alias("7", "NazwiskoPodatnika"),
    Pozycja(8, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Alias("8", "ImiePodatnika"),
    Pozycja(9, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Alias("9", "DataUrPodatnika"),
    CzescFormularza("C. KWOTY SKŁADEK",
                    "C. KWOTY SKŁADEK NA UBEZPIECZNIE ZDROWOTNE ZAPŁACONE I ODLICZONE OD KARTY "
                    "PODATKOWEJ"),
};

// The paid and the deducted contribution of each month, side by side.
const TWierszeGenerowane& WierszePIT16AMiesiace() {
  // Built on the first call and kept for the life of the library, since the map is given these
  // rows and their texts lie in this object.
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    for (int m = 1; m <= 12; ++m) {
      // The leading zero keeps the number at two digits, as the ## aliases expect: March gives 03.
      const std::string numer = (m < 10 ? "0" : "") + std::to_string(m);
      // Paid amounts take the even numbers and deducted ones the odd: January has 10 and 11,
      // December 32 and 33. The months thus fill the gap between position 9 of the heading and 34
      // of the closing rows.
      w.Dodaj(Pozycja(static_cast<std::uint16_t>(8 + 2 * m),
                      w.Tekst("PIT16A_ZaplaconaKwotaSkladki" + numer + ".Kwota")));
      w.Dodaj(Pozycja(static_cast<std::uint16_t>(9 + 2 * m),
                      w.Tekst("PIT16A_OdliczonaKwotaSkladki" + numer + ".Kwota")));
    }
  });
  return wiersze;
}

// Must follow the month rows: position 34 still belongs to part C, opened in the heading, and only
// then does part D begin. The final KoniecCzesci leaves no part open at the end of the map.
constexpr TWierszMapy kWierszePIT16AZakonczenie[] = {
    Pozycja(34, "PIT16A_SkladkaArt27bUst1Pkt2.Kwota"),
    CzescFormularza("D. PODPIS", "D. PODPIS PODATNIKA / PEŁNOMOCNIKA"),
    Pozycja(35, "PIT16A_PodpisPodatnika.Tekst"),
    Pozycja(36, "PIT16A_ImieNazwiskoPelnomocnika.Tekst"),
    KoniecCzesci(),
};

// No ## entries are needed here, as the quarterly fields are spelled out one by one in the rows.
constexpr TAliasSciezki kAliasyWlasnePIT19A[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznej"},
    {"NrDokumentu", "^TPFTekst"},
    {"Rok", "TPIT19A_Rok"},
    {"PIT19A_CelZlozenia", "TPIT19A_CelZlozeniaFormularza"},
    {"ZlozenieDeklaracji", "TZlozenieZeznania"},
    {"KorektaDeklaracji", "TKorektaZeznania"},
};
constexpr auto kAliasyMapyPIT19A = PolaczAliasy(kAliasyWlasnePIT19A, kAliasyDanychOsoby);

// A flat list without named parts. Positions 10 to 19 read the address where the clerical duties
// are performed, yet carry the same aliases as a taxpayer's home address in the shared rows, so a
// lookup by alias such as KrajPodatnika reaches this address. The amounts are grouped by kind, not
// paired as in PIT-16A: paid quarters at 20 to 23 with the total at 24, then deducted ones at 25
// to 28 with the total at 29, so a quarter's deducted amount is five positions after its paid one.
constexpr TWierszMapy kWierszePIT19A[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Alias("1", "NumerIdentPodatnika"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "Rok.Rok"),
    Pozycja(5, "PIT19A_US.Tekst"),
    Alias("5", "UrzadSkarbowy"),
    Kratka("6_1", "PIT19A_CelZlozenia.ZlozenieDeklaracji.Logiczny"),
    Kratka("6_2", "PIT19A_CelZlozenia.KorektaDeklaracji.Logiczny"),
    Pozycja(7, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Alias("7", "NazwiskoPodatnika"),
    Pozycja(8, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Alias("8", "ImiePodatnika"),
    Pozycja(9, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Alias("9", "DataUrPodatnika"),
    Pozycja(10, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Kraj.Tekst"),
    Alias("10", "KrajPodatnika"),
    Pozycja(11, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Wojewodztwo.Tekst"),
    Alias("11", "WojPodatnika"),
    Pozycja(12, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Powiat.Tekst"),
    Alias("12", "PowPodatnika"),
    Pozycja(13, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Gmina.Tekst"),
    Alias("13", "GmiPodatnika"),
    Pozycja(14, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Ulica.Tekst"),
    Alias("14", "UliPodatnika"),
    Pozycja(15, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.NrDomu.Tekst"),
    Alias("15", "NrDPodatnika"),
    Pozycja(16, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.NrLokalu.Tekst"),
    Alias("16", "NrLPodatnika"),
    Pozycja(17, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Miejscowosc.Tekst"),
    Alias("17", "MiePodatnika"),
    Pozycja(18, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.KodPocztowy.Tekst"),
    Alias("18", "KodPPodatnika"),
    Pozycja(19, "PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim.Poczta.Tekst"),
    Alias("19", "PocPodatnika"),
    Pozycja(20, "PIT19A_ZaplaconaKwotaSkladkiIKw.Kwota"),
    Pozycja(21, "PIT19A_ZaplaconaKwotaSkladkiIIKw.Kwota"),
    Pozycja(22, "PIT19A_ZaplaconaKwotaSkladkiIIIKw.Kwota"),
    Pozycja(23, "PIT19A_ZaplaconaKwotaSkladkiIVKw.Kwota"),
    Pozycja(24, "PIT19A_ZaplaconaKwotaSkladkiRazem.Kwota"),
    Pozycja(25, "PIT19A_OdliczonaKwotaSkladkiIKw.Kwota"),
    Pozycja(26, "PIT19A_OdliczonaKwotaSkladkiIIKw.Kwota"),
    Pozycja(27, "PIT19A_OdliczonaKwotaSkladkiIIIKw.Kwota"),
    Pozycja(28, "PIT19A_OdliczonaKwotaSkladkiIVKw.Kwota"),
    Pozycja(29, "PIT19A_OdliczonaKwotaSkladkiRazem.Kwota"),
    Pozycja(30, "PIT19A_SkladkaArt27bUst1Pkt2.Kwota"),
    Pozycja(31, "PIT19A_PodpisPodatnika.Tekst"),
    Pozycja(32, "PIT19A_ImieNazwiskoPelnomocnika.Tekst"),
};

}  // namespace

const TMapaTransferu& MapaPIT16A() {
  // A local static, so the map exists as soon as anyone asks for it, including the registration
  // below while the library loads. The three blocks must stay in this order, because part C runs
  // across all of them.
  static const TMapaTransferu mapa(
      "TransferPIT16A",
      {{"PIT16A.",
        {kWierszePIT16ANaglowek, WierszePIT16AMiesiace().Wiersze(), kWierszePIT16AZakonczenie}}},
      kAliasyMapyPIT16A);
  return mapa;
}

void TransferPIT16A(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Runs this map directly and not through UruchomMapeZeznania, so the same positions are used
  // whatever year maps are set.
  MapaPIT16A().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaPIT19A() {
  // One block is enough, as none of the rows is generated. The root "PIT19A." sets these positions
  // apart from those of PIT-16A, which uses many of the same numbers.
  static const TMapaTransferu mapa("TransferPIT19A", {{"PIT19A.", {kWierszePIT19A}}},
                                   kAliasyMapyPIT19A);
  return mapa;
}

void TransferPIT19A(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // As with PIT-16A, no year's own map is looked up.
  MapaPIT19A().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Constructing these objects is what registers the maps. It calls the map functions during static
// initialisation, which works because the row and alias tables of this source are constexpr and
// the month rows are built on demand.
const TRejestracjaMapy kRejestracjaMapyPIT16A(MapaPIT16A(), &TransferPIT16A);
const TRejestracjaMapy kRejestracjaMapyPIT19A(MapaPIT19A(), &TransferPIT19A);

}  // namespace

}  // namespace calc
