// The SPR/MT map: the filer and the reporting period, the decision and the
// kind of agreement (group 11), the related party with its address, the
// texts of the report, and its dates and signature. The first name and the
// birth date are the numbered positions 106 and 107, printed as "6a" and
// "6b"; positions 2 and 3 are not bound.
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The left-hand names are path segments used in the rows below, and each pairs with a class name.
// A segment renamed in a row must be renamed here too, or its alias no longer applies.
constexpr TAliasSciezki kAliasyMapySPRMT[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TSPRMT_DaneIdentyfikacyjneOsobyFizycznej"},
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Jednostronne", "^TPorozumienie_Jednostronne"},
    {"Dwustronne", "^TPorozumienie_Dwustronne"},
    {"Wielostronne", "^TPorozumienie_Wielostronne"},
};

// Macros rather than constants, because the rows join them to the rest of the path by
// adjacent-literal concatenation. Each ends in the dot that separates segments: row 13 becomes
// "SPRMT_PodmiotPowiazany.SPRMT_PierwszeImiePodmPowiaz.Tekst".
#define VAXO_OSOBA "DaneIdentyfikacyjneOsobyFizycznej."
#define VAXO_PODMIOT "SPRMT_PodmiotPowiazany."

// Positions are keyed by integer, so a lettered one takes a free number and gives its printed
// label as a second argument. The three boxes of group 11 each bind a separate logical field.
constexpr TWierszMapy kWierszeMapySPRMT[] = {
    Pozycja(1, VAXO_OSOBA "NumerID.Tekst"),
    Pozycja(4, "SPRMT_DataOd.Data"),
    Pozycja(5, "SPRMT_DataDo.Data"),
    Pozycja(6, VAXO_OSOBA "Nazwisko.Tekst"),
    Pozycja(106, "6a", VAXO_OSOBA "Imie.Tekst"),
    Pozycja(107, "6b", VAXO_OSOBA "DataUr.Data"),
    Pozycja(7, "SPRMT_DataDecyzji.Data"),
    Pozycja(8, "SPRMT_NumerDecyzji.Tekst"),
    Pozycja(9, "SPRMT_OkrObowDecyzOd.Data"),
    Pozycja(10, "SPRMT_OkrObowDecyzDo.Data"),
    Kratka("11_1", "SPRMT_RodzajPorozumienia.Jednostronne.Logiczny"),
    Kratka("11_2", "SPRMT_RodzajPorozumienia.Dwustronne.Logiczny"),
    Kratka("11_3", "SPRMT_RodzajPorozumienia.Wielostronne.Logiczny"),
    Pozycja(12, VAXO_PODMIOT "SPRMT_NazwaNazwiskoPodmPowiaz.Tekst"),
    Pozycja(13, VAXO_PODMIOT "SPRMT_PierwszeImiePodmPowiaz.Tekst"),
    Pozycja(14, VAXO_PODMIOT "SPRMT_IdPodatkNIPPodmPowiaz.Tekst"),
    Pozycja(15, VAXO_PODMIOT "SPRMT_NrIdentPodatkPodmZagrPodmPowiaz.Tekst"),
    Pozycja(16, VAXO_PODMIOT "SPRMT_KodKrajuIdentPodatPodmPowiaz.Tekst"),
    Pozycja(17, VAXO_PODMIOT "Kraj.Tekst"),
    Pozycja(18, VAXO_PODMIOT "Wojewodztwo.Tekst"),
    Pozycja(19, VAXO_PODMIOT "Powiat.Tekst"),
    Pozycja(20, VAXO_PODMIOT "Gmina.Tekst"),
    Pozycja(21, VAXO_PODMIOT "Ulica.Tekst"),
    Pozycja(22, VAXO_PODMIOT "NrDomu.Tekst"),
    Pozycja(23, VAXO_PODMIOT "NrLokalu.Tekst"),
    Pozycja(24, VAXO_PODMIOT "Miejscowosc.Tekst"),
    Pozycja(25, VAXO_PODMIOT "KodPocztowy.Tekst"),
    Pozycja(26, VAXO_PODMIOT "Poczta.Tekst"),
    Pozycja(27, "SPRMT_PrzyjWDecMetUstalCenTransak.Tekst"),
    Pozycja(28, "SPRMT_WielkSprzedTowIUsługObjetDecyz.Tekst"),
    Pozycja(29, "SPRMT_CenyTransakObjDecyzStosowZPodmPowiaz.Tekst"),
    Pozycja(30, "SPRMT_OkresStosowMetUstalCenTransak.Tekst"),
    Pozycja(31, "SPRMT_RodzajZmiany.Tekst"),
    Pozycja(32, "SPRMT_PrzyczynaZmiany.Tekst"),
    Pozycja(33, "SPRMT_SkutkiFinansowe.Tekst"),
    Pozycja(34, "SPRMT_DataWypelnSprawozd.Data"),
    Pozycja(35, "SPRMT_DataZlozeniaSprawozd.Data"),
    Pozycja(36, "SPRMT_PodpisOsobySkladajacejSprawozd.Tekst"),
};

#undef VAXO_OSOBA
#undef VAXO_PODMIOT

}  // namespace

// The map is a function-local static, built on the first call. The registration below can
// therefore ask for it during static initialisation and get a finished object, and later transfers
// reuse that same instance.
const TMapaTransferu& MapaSPRMT() {
  // One part, with the prefix "SPRMT." and a single row table. Both tables have static storage, so
  // they stay valid for as long as the map does.
  static const TMapaTransferu mapa("TransferSPRMT", {{"SPRMT.", {kWierszeMapySPRMT}}},
                                   kAliasyMapySPRMT);
  return mapa;
}

void TransferSPRMT(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Part 0 is the only one this map has.
  MapaSPRMT().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// The constructor does the work at program start-up, pairing the map with the function that runs
// it; nothing else here refers to the object.
const TRejestracjaMapy kRejestracjaMapySPRMT(MapaSPRMT(), &TransferSPRMT);

}  // namespace

}  // namespace calc
