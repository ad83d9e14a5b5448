// The PIT/Z map: the person, the business income of the year with its
// exempt and taxed parts, and the additions under art. 44 ust. 7f. Each
// revenue and cost total has its domestic (a) and foreign (b) part; the
// paths name the section and the field, not the model's grouping nodes.
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The left names are the short parts used in rows 1, 2, 4 and 5; Nazwisko has no entry. The year's
// alias is particular to this form, while the other three match those of PIT/ZG.
constexpr TAliasSciezki kAliasyMapyPITZ[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Rok", "TPITZ_Rok"},
};

// Must stay a macro over a string literal, because the rows rely on the compiler joining adjacent
// literals, which a constant could not do. The closing dot belongs to it: the field name follows
// directly. It serves positions 6 to 22.
#define VAXO_DG "PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej."
// The same kind of prefix for positions 23 to 35.
#define VAXO_7F "PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy."

// A sub-position repeats its parent's number, once alone and once in its label, so renumbering 18
// means changing "18", "18a" and "18b" together. The split into a and b exists at 6, 7, 18, 19,
// 23, 24, 32 and 33; the taxed and exempt amounts in 10 to 17 have none. Position 27 ends in Rok,
// unlike the amounts around it.
constexpr TWierszMapy kWierszeMapyPITZ[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(2, "Rok.Rok"),
    Pozycja(3, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(4, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(6, VAXO_DG "PITZ_WszystkiePrzychody.Kwota"),
    Podpozycja("6", "6a", VAXO_DG "PITZ_ppKrajWszystkiePrzychody.Kwota"),
    Podpozycja("6", "6b", VAXO_DG "PITZ_ppZagrWszystkiePrzychody.Kwota"),
    Pozycja(7, VAXO_DG "PITZ_WszystkieKoszty.Kwota"),
    Podpozycja("7", "7a", VAXO_DG "PITZ_ppKrajWszystkieKoszty.Kwota"),
    Podpozycja("7", "7b", VAXO_DG "PITZ_ppZagrWszystkieKoszty.Kwota"),
    Pozycja(8, VAXO_DG "PITZ_WszystkieDochody.Kwota"),
    Pozycja(9, VAXO_DG "PITZ_WszystkieStraty.Kwota"),
    Pozycja(10, VAXO_DG "PITZ_PrzychodyNiezwolnione.Kwota"),
    Pozycja(11, VAXO_DG "PITZ_KosztyNiezwolnione.Kwota"),
    Pozycja(12, VAXO_DG "PITZ_DochodyNiezwolnione.Kwota"),
    Pozycja(13, VAXO_DG "PITZ_StratyNiezwolnione.Kwota"),
    Pozycja(14, VAXO_DG "PITZ_PrzychodyZwolnione.Kwota"),
    Pozycja(15, VAXO_DG "PITZ_KosztyZwolnione.Kwota"),
    Pozycja(16, VAXO_DG "PITZ_DochodyZwolnione.Kwota"),
    Pozycja(17, VAXO_DG "PITZ_StratyZwolnione.Kwota"),
    Pozycja(18, VAXO_DG "PITZ_LacznyPrzych.Kwota"),
    Podpozycja("18", "18a", VAXO_DG "PITZ_ppKrajLacznyPrzych.Kwota"),
    Podpozycja("18", "18b", VAXO_DG "PITZ_ppZagrLacznyPrzych.Kwota"),
    Pozycja(19, VAXO_DG "PITZ_LaczneKoszty.Kwota"),
    Podpozycja("19", "19a", VAXO_DG "PITZ_ppKrajLaczneKoszty.Kwota"),
    Podpozycja("19", "19b", VAXO_DG "PITZ_ppZagrLaczneKoszty.Kwota"),
    Pozycja(20, VAXO_DG "PITZ_LacznyDochod.Kwota"),
    Pozycja(21, VAXO_DG "PITZ_LacznaStrata.Kwota"),
    Pozycja(22, VAXO_DG "PITZ_LacznyDochodObjetyZwolnieniem.Kwota"),
    Pozycja(23, VAXO_7F "PITZ_PrzychodZPITB.Kwota"),
    Podpozycja("23", "23a", VAXO_7F "PITZ_ppKrajPrzychodZPITB.Kwota"),
    Podpozycja("23", "23b", VAXO_7F "PITZ_ppZagrPrzychodZPITB.Kwota"),
    Pozycja(24, VAXO_7F "PITZ_KosztyZPITB.Kwota"),
    Podpozycja("24", "24a", VAXO_7F "PITZ_ppKrajKosztyZPITB.Kwota"),
    Podpozycja("24", "24b", VAXO_7F "PITZ_ppZagrKosztyZPITB.Kwota"),
    Pozycja(25, VAXO_7F "PITZ_DochodZPITB.Kwota"),
    Pozycja(26, VAXO_7F "PITZ_StrataZPITB.Kwota"),
    Pozycja(27, VAXO_7F "PITZ_RokObjetyZwolnieniem.Rok"),
    Pozycja(28, VAXO_7F "PITZ_KwotaSplatyKredytuPodatkowego.Kwota"),
    Pozycja(29, VAXO_7F "PITZ_StrataDGArt44Ust7f.Kwota"),
    Pozycja(30, VAXO_7F "PITZ_DochPodlegajacyDolDoDGArt44ust7f.Kwota"),
    Pozycja(31, VAXO_7F "PITZ_DochDGPoDoliczeniuArt44Ust7f.Kwota"),
    Pozycja(32, VAXO_7F "PITZ_LacznyPrzychArt44Ust7f.Kwota"),
    Podpozycja("32", "32a", VAXO_7F "PITZ_ppKrajLacznyPrzychArt44Ust7f.Kwota"),
    Podpozycja("32", "32b", VAXO_7F "PITZ_ppZagrLacznyPrzychArt44Ust7f.Kwota"),
    Pozycja(33, VAXO_7F "PITZ_LaczneKosztyArt44Ust7f.Kwota"),
    Podpozycja("33", "33a", VAXO_7F "PITZ_ppKrajLaczneKosztyArt44Ust7f.Kwota"),
    Podpozycja("33", "33b", VAXO_7F "PITZ_ppZagrLaczneKosztyArt44Ust7f.Kwota"),
    Pozycja(34, VAXO_7F "PITZ_LacznyDochodArt44Ust7f.Kwota"),
    Pozycja(35, VAXO_7F "PITZ_LacznaStrataArt44Ust7f.Kwota"),
};

#undef VAXO_DG
#undef VAXO_7F

}  // namespace

// The map is a local static, built on the first call, so a caller that runs during start-up still
// gets a finished object.
const TMapaTransferu& MapaPITZ() {
  // One root serves all rows: "PITZ." goes before "Rok.Rok" to give "PITZ.Rok.Rok".
  static const TMapaTransferu mapa("TransferPITZ", {{"PITZ.", {kWierszeMapyPITZ}}},
                                   kAliasyMapyPITZ);
  return mapa;
}

void TransferPITZ(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // No PIT-36 flag is passed here, unlike in PIT/ZG, since no row of this table has a starting
  // value that depends on it.
  MapaPITZ().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// Constructing this object is what registers the map with its function, so it must stay though
// nothing refers to it. Its initialiser calls MapaPITZ(), which builds the map by then at the
// latest; the map is thus completed first and destroyed after this object.
const TRejestracjaMapy kRejestracjaMapyPITZ(MapaPITZ(), &TransferPITZ);

}  // namespace

}  // namespace calc
