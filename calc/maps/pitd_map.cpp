// The PIT/D map: the annex's 35 numbered positions, the four strike-out
// boxes of the persons' identifiers (each making its own group 101 to 104)
// and 14 sub-positions, in the printed order.
#include "calc/maps/maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The identification block of a person, its identifier and names.
constexpr TAliasSciezki kAliasyMapyPITD[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TPITD_DaneIdentyfikacyjneOsobyFizycznej"},
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
};

// Each path starts below the annex, because the "PITD." prefix is added by the map. A sub-position
// names its parent's symbol first and its own second, so "10" and "10a" must change together if
// position 10 is renumbered; its path usually runs through the parent's field. 7a is an exception:
// it is printed under the spouse's surname, but its field belongs to the annex itself. Amounts
// split between the persons come taxpayer first, then spouse, for PIT-28 and then for
// PIT-36/PIT-37 (13 to 16, 23 to 26, 32 to 35). Swapping two such paths would still compile but
// would exchange the persons' amounts.
constexpr TWierszMapy kWierszeMapyPITD[] = {
    KratkaZPodpisem("101_1", "skr.1/1",
                    "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("102_1", "skr.1/2",
                    "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(1, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    KratkaZPodpisem("103_1", "skr.2/1",
                    "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("104_1", "skr.2/2",
                    "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(2, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(3, "Rok.Rok"),
    Pozycja(4, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Podpozycja("4", "4a", "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny"),
    Pozycja(5, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(6, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(7, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Podpozycja("7", "7a", "PITD_OrzeczenieSeparacji.Logiczny"),
    Pozycja(8, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(9, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(10, "PITD_OdliczOdDoch_Odsetki.Kwota"),
    Podpozycja("10", "10a", "PITD_OdliczOdDoch_Odsetki.PITD_ppRokZakonczeniaInwestycji.Rok"),
    Podpozycja("10", "10b", "PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaKredytu.Kwota"),
    Podpozycja("10", "10c", "PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaZaplaconychOdsetek.Kwota"),
    Podpozycja("10", "10d",
               "PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz.Kwota"),
    Podpozycja("10", "10e",
               "PITD_OdliczOdDoch_Odsetki.PITD_ppLacznaKwotaPoniesionychWydatkow.Kwota"),
    Podpozycja("10", "10f",
               "PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota"),
    Pozycja(11, "PITD_OdliczOdDoch_Odsetki_PIT28.Kwota"),
    Pozycja(12, "PITD_OdliczOdDoch_Odsetki_PIT36PIT37.Kwota"),
    Pozycja(13, "Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT28.Kwota"),
    Pozycja(14, "Malzonek.PITD_KwotaOdliczOdDoch_Odsetki_PIT28.Kwota"),
    Pozycja(15, "Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota"),
    Pozycja(16, "Malzonek.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota"),
    Pozycja(17, "PITD_WydatkiMieszkaniowe_opis.Tekst"),
    Pozycja(18, "PITD_WydatkiMieszkaniowe.Kwota"),
    Podpozycja("18", "18a", "PITD_WydatkiMieszkaniowe.PITD_ppPrzyslugujacyLimitOdliczen.Kwota"),
    Podpozycja("18", "18b", "PITD_WydatkiMieszkaniowe.PITD_ppWykorzystanyLimitOdliczen.Kwota"),
    Podpozycja("18", "18c", "PITD_WydatkiMieszkaniowe.PITD_ppPoniesioneWydatkiMieszkaniowe.Kwota"),
    Pozycja(19, "PITD_OdliczBezPokryciaWDochodzie.Kwota"),
    Pozycja(20, "PITD_OgolemDoOdliczeniaOdDochodu.Kwota"),
    Pozycja(21, "PITD_OdliczOdDoch_PrawaNabyte_PIT28.Kwota"),
    Pozycja(22, "PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37.Kwota"),
    Pozycja(23, "Podatnik.PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28.Kwota"),
    Pozycja(24, "Malzonek.PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28.Kwota"),
    Pozycja(25, "Podatnik.PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37.Kwota"),
    Pozycja(26, "Malzonek.PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37.Kwota"),
    Pozycja(27, "PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa.Kwota"),
    Podpozycja(
        "27", "27a",
        "PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa.PITD_ppWykorzystanyLimit_KasaMieszk.Kwota"),
    Podpozycja(
        "27", "27b",
        "PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa.PITD_ppKwotaDalszychWydatkow_KasaMieszk.Kwota"),
    Podpozycja("27", "27c",
               "PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa.PITD_ppKwotaSplaconychOdsetek_"
               "KasaMieszk.Kwota"),
    Pozycja(28, "PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota"),
    Pozycja(29, "PITD_OgolemDoOdliczeniaOdPodatku.Kwota"),
    Pozycja(30, "PITD_OdliczOdPod_PIT28.Kwota"),
    Pozycja(31, "PITD_OdliczOdPod_PIT36PIT37.Kwota"),
    Pozycja(32, "Podatnik.PITD_KwotaOdliczOdPod_PIT28.Kwota"),
    Pozycja(33, "Malzonek.PITD_KwotaOdliczOdPod_PIT28.Kwota"),
    Pozycja(34, "Podatnik.PITD_KwotaOdliczOdPod_PIT36PIT37.Kwota"),
    Pozycja(35, "Malzonek.PITD_KwotaOdliczOdPod_PIT36PIT37.Kwota"),
};

}  // namespace

// The map is a function-local static, built on the first call and returned by reference from then
// on. The registration below and every transfer therefore share one instance, and a caller in
// another source file can ask for it during start-up without depending on the order in which files
// are initialised.
const TMapaTransferu& MapaPITD() {
  // One part with one row table is enough here, since no rows are generated at run time. With the
  // prefix, position 3 ("Rok.Rok") becomes "PITD.Rok.Rok". The row and alias tables are constexpr
  // at namespace scope, so they are ready before any start-up code can call this function.
  static const TMapaTransferu mapa("TransferPITD", {{"PITD.", {kWierszeMapyPITD}}},
                                   kAliasyMapyPITD);
  return mapa;
}

// There is no choice of form by year or by model as in the PIT/B and PIT/BR transfers: every PIT/D
// goes through the same map. A form with different positions would need a second map and a test
// here.
void TransferPITD(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITD().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// The object is not used by name; its constructor does the work when the library loads, pairing
// the map with the function that runs it. Its argument calls MapaPITD(), so the map is built at
// load time and not at the first transfer.
const TRejestracjaMapy kRejestracjaMapyPITD(MapaPITD(), &TransferPITD);

}  // namespace

}  // namespace calc
