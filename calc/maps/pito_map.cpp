// The PIT/O map: the annex's identification, the deductions of the
// taxpayer and the spouse from income and from tax with their
// sub-positions, the donees of section D and the children of section E,
// in the printed order. Section D and E are numbered per donee and per
// child on paper ("D.2.4", "E.3.7"); the library numbers them from 101 and
// 151 on, ten to a block, and shows the printed number as the caption.
//
// The same map serves the PIT/O of a PIT-36/PIT-37 and of a PIT-28.
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pito/pito.h"
#include "calc/maps/maps.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// A sub-position bound under a number of its own (the rehabilitation
// entries 19001 to 19030, the months of a child), printed as ASymbolWiersza.
constexpr TWierszMapy PodpozycjaNumerowana(std::string_view ARodzic, std::string_view ASymbol,
                                           std::string_view ASymbolWiersza,
                                           std::string_view ASciezka) {
  // The braces fill TWierszMapy by position, so this order must follow the order of its fields.
  // The text symbol identifies the row, and the numeric slot stays 0. ASymbolWiersza is given
  // twice because two fields take the printed form of the symbol. For "19", "19002", "19b1" the
  // row is bound as 19002 under position 19 and printed as 19b1; swapping the two symbols would
  // still compile, since both are string views.
  return {TRodzajWierszaMapy::Podpozycja,
          0,
          ASymbol,
          ARodzic,
          ASymbolWiersza,
          ASciezka,
          true,
          ASymbolWiersza,
          {},
          {}};
}

// Path segments whose nodes have other class names than "T" + the segment.
constexpr TAliasSciezki kAliasyMapyPITO[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TPITO_DaneIdentyfikacyjneOsobyFizycznej"},
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"PITO_OdliczeniePITOsobaFizyczna", "TPITO_OdliczeniePITOsoby"},
    // Both persons' copies of a choice are nodes of one class.
    {"PITO_pp3UlgaNaDzieci_pod", "TPITO_pp3UlgaNaDzieci_pod[1]"},
    {"PITO_pp3UlgaNaDzieci_mal", "TPITO_pp3UlgaNaDzieci_pod[2]"},
    {"PITO_ppSposobObliczeniaUlgaArt27g_pod", "TPITO_ppSposobObliczeniaUlgaArt27g_pod[1]"},
    {"PITO_ppSposobObliczeniaUlgaArt27g_mal", "TPITO_ppSposobObliczeniaUlgaArt27g_pod[2]"},
    // The twelve months of the medicines, as paid and as deducted.
    {"PITO_ppLeki##", "TPITO_ppLeki[##]"},
    {"PITO_ppLeki01DoOdliczenia", "TPITO_ppLekiDoOdliczenia[1]"},
    {"PITO_ppLeki02DoOdliczenia", "TPITO_ppLekiDoOdliczenia[2]"},
    {"PITO_ppLeki03DoOdliczenia", "TPITO_ppLekiDoOdliczenia[3]"},
    {"PITO_ppLeki04DoOdliczenia", "TPITO_ppLekiDoOdliczenia[4]"},
    {"PITO_ppLeki05DoOdliczenia", "TPITO_ppLekiDoOdliczenia[5]"},
    {"PITO_ppLeki06DoOdliczenia", "TPITO_ppLekiDoOdliczenia[6]"},
    {"PITO_ppLeki07DoOdliczenia", "TPITO_ppLekiDoOdliczenia[7]"},
    {"PITO_ppLeki08DoOdliczenia", "TPITO_ppLekiDoOdliczenia[8]"},
    {"PITO_ppLeki09DoOdliczenia", "TPITO_ppLekiDoOdliczenia[9]"},
    {"PITO_ppLeki10DoOdliczenia", "TPITO_ppLekiDoOdliczenia[10]"},
    {"PITO_ppLeki11DoOdliczenia", "TPITO_ppLekiDoOdliczenia[11]"},
    {"PITO_ppLeki12DoOdliczenia", "TPITO_ppLekiDoOdliczenia[12]"},
};

// Identification and the deductions.
constexpr TWierszMapy kWierszeMapyPITO_Pola[] = {
    KratkaZPodpisem("301_1", "skr.1/1",
                    "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("302_1", "skr.1/2",
                    "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(1, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    KratkaZPodpisem("303_1", "skr.2/1",
                    "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("304_1", "skr.2/2",
                    "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"),
    Pozycja(2, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(3, "PITO_Rok.Rok"),
    Pozycja(4, "PITO_NrZalacznika.Liczba"),
    Pozycja(5, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Podpozycja("5", "5a", "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny"),
    Pozycja(6, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(7, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(8, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Podpozycja("8", "8a", "PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny"),
    Pozycja(9, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(10, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(11, "Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.Kwota"),
    Podpozycja("11", "11a",
               "Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.PITO_"
               "pp1DarowiznaLimitowanaPozytekPubliczny.Kwota"),
    SamaSiebie("11"),
    Pozycja(12, "Malzonek.PITO_DarowiznaLimitowanaPozytekPubliczny.Kwota"),
    Podpozycja("12", "12a",
               "Malzonek.PITO_DarowiznaLimitowanaPozytekPubliczny.PITO_"
               "pp1DarowiznaLimitowanaPozytekPubliczny.Kwota"),
    SamaSiebie("12"),
    Pozycja(13, "Podatnik.PITO_DarowiznaLimitowanaKultReligijny.Kwota"),
    Podpozycja("13", "13a",
               "Podatnik.PITO_DarowiznaLimitowanaKultReligijny.PITO_"
               "pp1DarowiznaLimitowanaKultReligijny.Kwota"),
    SamaSiebie("13"),
    Pozycja(14, "Malzonek.PITO_DarowiznaLimitowanaKultReligijny.Kwota"),
    Podpozycja("14", "14a",
               "Malzonek.PITO_DarowiznaLimitowanaKultReligijny.PITO_"
               "pp1DarowiznaLimitowanaKultReligijny.Kwota"),
    SamaSiebie("14"),
    Pozycja(15, "Podatnik.PITO_DarowiznaLimitowanaKrwiodawstwo.Kwota"),
    Podpozycja("15", "15a",
               "Podatnik.PITO_DarowiznaLimitowanaKrwiodawstwo.PITO_"
               "pp1DarowiznaLimitowanaKrwiodawstwo.Kwota"),
    SamaSiebie("15"),
    Pozycja(16, "Malzonek.PITO_DarowiznaLimitowanaKrwiodawstwo.Kwota"),
    Podpozycja("16", "16a",
               "Malzonek.PITO_DarowiznaLimitowanaKrwiodawstwo.PITO_"
               "pp1DarowiznaLimitowanaKrwiodawstwo.Kwota"),
    SamaSiebie("16"),
    Pozycja(17, "Podatnik.PITO_DarowiznaOdrebneUstawy.Kwota"),
    Podpozycja("17", "17a",
               "Podatnik.PITO_DarowiznaOdrebneUstawy.PITO_pp1DarowiznaOdrebneUstawy.Kwota"),
    SamaSiebie("17"),
    Pozycja(18, "Malzonek.PITO_DarowiznaOdrebneUstawy.Kwota"),
    Podpozycja("18", "18a",
               "Malzonek.PITO_DarowiznaOdrebneUstawy.PITO_pp1DarowiznaOdrebneUstawy.Kwota"),
    SamaSiebie("18"),
    Pozycja(19, "Podatnik.PITO_Rehabilitacyjne.Kwota"),
    PodpozycjaNumerowana("19", "19001", "19a",
                         "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_"
                         "ppRehabNieObliczajAutomatem.Logiczny"),
    PodpozycjaNumerowana(
        "19", "19002", "19b1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki01.Kwota"),
    PodpozycjaNumerowana(
        "19", "19003", "19b2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki01DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19004", "19c1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki02.Kwota"),
    PodpozycjaNumerowana(
        "19", "19005", "19c2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki02DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19006", "19d1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki03.Kwota"),
    PodpozycjaNumerowana(
        "19", "19007", "19d2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki03DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19008", "19e1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki04.Kwota"),
    PodpozycjaNumerowana(
        "19", "19009", "19e2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki04DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19010", "19f1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki05.Kwota"),
    PodpozycjaNumerowana(
        "19", "19011", "19f2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki05DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19012", "19g1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki06.Kwota"),
    PodpozycjaNumerowana(
        "19", "19013", "19g2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki06DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19014", "19h1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki07.Kwota"),
    PodpozycjaNumerowana(
        "19", "19015", "19h2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki07DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19016", "19i1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki08.Kwota"),
    PodpozycjaNumerowana(
        "19", "19017", "19i2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki08DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19018", "19j1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki09.Kwota"),
    PodpozycjaNumerowana(
        "19", "19019", "19j2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki09DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19020", "19k1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki10.Kwota"),
    PodpozycjaNumerowana(
        "19", "19021", "19k2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki10DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19022", "19l1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki11.Kwota"),
    PodpozycjaNumerowana(
        "19", "19023", "19l2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki11DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19024", "19m1",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki12.Kwota"),
    PodpozycjaNumerowana(
        "19", "19025", "19m2",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki12DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "19", "19026", "19n",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_PiesAsystujacy.Kwota"),
    PodpozycjaNumerowana(
        "19", "19027", "19o",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_SamochodOsobowy.Kwota"),
    PodpozycjaNumerowana(
        "19", "19028", "19p",
        "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_Przewodnik.Kwota"),
    PodpozycjaNumerowana("19", "19029", "19r",
                         "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_"
                         "OdliczeniaRehabilitacyjneBezLimitu.Kwota"),
    PodpozycjaNumerowana("19", "19030", "19s",
                         "Podatnik.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.Kwota"),
    SamaSiebie("19"),
    Pozycja(20, "Malzonek.PITO_Rehabilitacyjne.Kwota"),
    PodpozycjaNumerowana("20", "20001", "20a",
                         "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_"
                         "ppRehabNieObliczajAutomatem.Logiczny"),
    PodpozycjaNumerowana(
        "20", "20002", "20b1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki01.Kwota"),
    PodpozycjaNumerowana(
        "20", "20003", "20b2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki01DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20004", "20c1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki02.Kwota"),
    PodpozycjaNumerowana(
        "20", "20005", "20c2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki02DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20006", "20d1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki03.Kwota"),
    PodpozycjaNumerowana(
        "20", "20007", "20d2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki03DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20008", "20e1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki04.Kwota"),
    PodpozycjaNumerowana(
        "20", "20009", "20e2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki04DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20010", "20f1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki05.Kwota"),
    PodpozycjaNumerowana(
        "20", "20011", "20f2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki05DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20012", "20g1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki06.Kwota"),
    PodpozycjaNumerowana(
        "20", "20013", "20g2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki06DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20014", "20h1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki07.Kwota"),
    PodpozycjaNumerowana(
        "20", "20015", "20h2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki07DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20016", "20i1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki08.Kwota"),
    PodpozycjaNumerowana(
        "20", "20017", "20i2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki08DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20018", "20j1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki09.Kwota"),
    PodpozycjaNumerowana(
        "20", "20019", "20j2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki09DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20020", "20k1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki10.Kwota"),
    PodpozycjaNumerowana(
        "20", "20021", "20k2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki10DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20022", "20l1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki11.Kwota"),
    PodpozycjaNumerowana(
        "20", "20023", "20l2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki11DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20024", "20m1",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki12.Kwota"),
    PodpozycjaNumerowana(
        "20", "20025", "20m2",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_ppLeki12DoOdliczenia.Kwota"),
    PodpozycjaNumerowana(
        "20", "20026", "20n",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_PiesAsystujacy.Kwota"),
    PodpozycjaNumerowana(
        "20", "20027", "20o",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_SamochodOsobowy.Kwota"),
    PodpozycjaNumerowana(
        "20", "20028", "20p",
        "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_Przewodnik.Kwota"),
    PodpozycjaNumerowana("20", "20029", "20r",
                         "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.PITO_"
                         "OdliczeniaRehabilitacyjneBezLimitu.Kwota"),
    PodpozycjaNumerowana("20", "20030", "20s",
                         "Malzonek.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne.Kwota"),
    SamaSiebie("20"),
    Pozycja(21, "Podatnik.PITO_ZwrotSwiadczen.Kwota"),
    Podpozycja("21", "21a", "Podatnik.PITO_ZwrotSwiadczen.PITO_pp1ZwrotSwiadczen.Kwota"),
    SamaSiebie("21"),
    Pozycja(22, "Malzonek.PITO_ZwrotSwiadczen.Kwota"),
    Podpozycja("22", "22a", "Malzonek.PITO_ZwrotSwiadczen.PITO_pp1ZwrotSwiadczen.Kwota"),
    SamaSiebie("22"),
    Pozycja(23, "Podatnik.PITO_UlgaInternetowa.Kwota"),
    Podpozycja("23", "23a", "Podatnik.PITO_UlgaInternetowa.PITO_ppUlgaInternetowa.Logiczny"),
    Podpozycja("23", "23b", "Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"),
    SamaSiebie("23"),
    Pozycja(24, "Malzonek.PITO_UlgaInternetowa.Kwota"),
    Podpozycja("24", "24a", "Malzonek.PITO_UlgaInternetowa.PITO_ppUlgaInternetowa.Logiczny"),
    Podpozycja("24", "24b", "Malzonek.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"),
    SamaSiebie("24"),
    Pozycja(25, "Podatnik.PITO_Technologie.Kwota"),
    Podpozycja("25", "25a", "Podatnik.PITO_Technologie.PITO_pp1Technologie.Kwota"),
    SamaSiebie("25"),
    Pozycja(26, "Malzonek.PITO_Technologie.Kwota"),
    Podpozycja("26", "26a", "Malzonek.PITO_Technologie.PITO_pp1Technologie.Kwota"),
    SamaSiebie("26"),
    Pozycja(27, "Podatnik.PITO_WplatyNaIKZE.Kwota"),
    Podpozycja("27", "27a", "Podatnik.PITO_WplatyNaIKZE.PITO_ppWplatyNaIKZE.Kwota"),
    SamaSiebie("27"),
    Pozycja(28, "Malzonek.PITO_WplatyNaIKZE.Kwota"),
    Podpozycja("28", "28a", "Malzonek.PITO_WplatyNaIKZE.PITO_ppWplatyNaIKZE.Kwota"),
    SamaSiebie("28"),
    Pozycja(29, "PITO_InneUlgiOdDochodu_opis.Tekst"),
    Pozycja(30, "Podatnik.PITO_InneUlgiOdDochodu.Kwota"),
    Podpozycja("30", "30a", "Podatnik.PITO_InneUlgiOdDochodu.PITO_pp1InneUlgiOdDochodu.Kwota"),
    SamaSiebie("30"),
    Pozycja(31, "Malzonek.PITO_InneUlgiOdDochodu.Kwota"),
    Podpozycja("31", "31a", "Malzonek.PITO_InneUlgiOdDochodu.PITO_pp1InneUlgiOdDochodu.Kwota"),
    SamaSiebie("31"),
    Pozycja(32, "Podatnik.PITO_RazemOdliczeniaOdDochodu.Kwota"),
    Pozycja(33, "Malzonek.PITO_RazemOdliczeniaOdDochodu.Kwota"),
    Pozycja(34, "Podatnik.PITO_UlgaZaWyszkolenieUczniow.Kwota"),
    Podpozycja("34", "34a",
               "Podatnik.PITO_UlgaZaWyszkolenieUczniow.PITO_pp1UlgaZaWyszkolenieUczniow.Kwota"),
    SamaSiebie("34"),
    Pozycja(35, "Malzonek.PITO_UlgaZaWyszkolenieUczniow.Kwota"),
    Podpozycja("35", "35a",
               "Malzonek.PITO_UlgaZaWyszkolenieUczniow.PITO_pp1UlgaZaWyszkolenieUczniow.Kwota"),
    SamaSiebie("35"),
    Pozycja(36, "Podatnik.PITO_SkladkiZUSAktywiz.Kwota"),
    Podpozycja("36", "36a", "Podatnik.PITO_SkladkiZUSAktywiz.PITO_pp1SkladkiZUSAktywiz.Kwota"),
    SamaSiebie("36"),
    Pozycja(37, "Malzonek.PITO_SkladkiZUSAktywiz.Kwota"),
    Podpozycja("37", "37a", "Malzonek.PITO_SkladkiZUSAktywiz.PITO_pp1SkladkiZUSAktywiz.Kwota"),
    SamaSiebie("37"),
    Pozycja(38, "PITO_LiczbaDzieci.Liczba"),
    Pozycja(39, "Podatnik.PITO_UlgaNaDzieci.Kwota"),
    Podpozycja("39", "39a", "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.Wyliczeniowy"),
    // The printed form's table names this box once more, under no path of
    // the annex; nothing is bound to it.
    TylkoWiersz("39a", "UlgaNaDzieciObliczanaPrzezProgram"),
    Kratka(
        "1039_1", "39a_1",
        "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.UlgaNaDzieciObliczanaSamodzielnie.Logiczny"),
    Kratka(
        "1039_2", "39a_2",
        "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.UlgaNaDzieciObliczanaPrzezProgram.Logiczny"),
    Kratka("1039_3", "39a_3",
           "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod."
           "UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane.Logiczny"),
    Podpozycja("39", "39b", "Podatnik.PITO_UlgaNaDzieci.PITO_pp2UlgaNaDzieci.Logiczny"),
    Podpozycja("39", "39c", "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_pod"),
    Kratka("3039_1", "39c_1",
           "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_pod.DochodMalzonkowWZwiazkuPrzezCalyRok."
           "Logiczny"),
    Kratka("3039_2", "39c_2",
           "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_pod.DochodOsSamotnieWychowujacejDziecko."
           "Logiczny"),
    Kratka(
        "3039_3", "39c_3",
        "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_pod.DochodOsNiePozostajacejWZwiazku.Logiczny"),
    Podpozycja("39", "39d", "Podatnik.PITO_UlgaNaDzieci.PITO_ppUlgaNaDzieci.Kwota"),
    SamaSiebie("39"),
    Pozycja(40, "Malzonek.PITO_UlgaNaDzieci.Kwota"),
    Podpozycja("40", "40a", "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_mal.Wyliczeniowy"),
    Kratka(
        "1040_1", "40a_1",
        "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_mal.UlgaNaDzieciObliczanaSamodzielnie.Logiczny"),
    Kratka(
        "1040_2", "40a_2",
        "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_mal.UlgaNaDzieciObliczanaPrzezProgram.Logiczny"),
    Kratka("1040_3", "40a_3",
           "PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_mal."
           "UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane.Logiczny"),
    Podpozycja("40", "40b", "Malzonek.PITO_UlgaNaDzieci.PITO_pp2UlgaNaDzieci.Logiczny"),
    Podpozycja("40", "40c", "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal"),
    Kratka("3040_1", "40c_1",
           "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal.DochodMalzonkowWZwiazkuPrzezCalyRok."
           "Logiczny"),
    Kratka("3040_2", "40c_2",
           "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal.DochodOsSamotnieWychowujacejDziecko."
           "Logiczny"),
    Kratka(
        "3040_3", "40c_3",
        "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal.DochodOsNiePozostajacejWZwiazku.Logiczny"),
    Podpozycja("40", "40d", "Malzonek.PITO_UlgaNaDzieci.PITO_ppUlgaNaDzieci.Kwota"),
    SamaSiebie("40"),
    Pozycja(41, "Podatnik.PITO_UlgaArt27g.Kwota"),
    Podpozycja(
        "41", "41a",
        "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod.Wyliczeniowy"),
    Kratka("1041_1", "41a_1",
           "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod."
           "UlgaArt27gObliczanaPrzezProgram.Logiczny"),
    Kratka("1041_2", "41a_2",
           "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod."
           "UlgaArt27gObliczanaSamodzielnie.Logiczny"),
    Podpozycja("41", "41b", "Podatnik.PITO_UlgaArt27g.PITO_ppSkladkSpolecznDotUlgArt27g.Kwota"),
    Podpozycja("41", "41c", "Podatnik.PITO_UlgaArt27g.PITO_pp1UlgaArt27g.Kwota"),
    SamaSiebie("41"),
    Pozycja(42, "Malzonek.PITO_UlgaArt27g.Kwota"),
    Podpozycja(
        "42", "42a",
        "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_mal.Wyliczeniowy"),
    Kratka("1042_1", "42a_1",
           "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_mal."
           "UlgaArt27gObliczanaPrzezProgram.Logiczny"),
    Kratka("1042_2", "42a_2",
           "PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_mal."
           "UlgaArt27gObliczanaSamodzielnie.Logiczny"),
    Podpozycja("42", "42b", "Malzonek.PITO_UlgaArt27g.PITO_ppSkladkSpolecznDotUlgArt27g.Kwota"),
    Podpozycja("42", "42c", "Malzonek.PITO_UlgaArt27g.PITO_pp1UlgaArt27g.Kwota"),
    SamaSiebie("42"),
    Pozycja(43, "PITO_InneUlgiOdPodatku_opis.Tekst"),
    Pozycja(44, "Podatnik.PITO_InneUlgiOdPodatku.Kwota"),
    Podpozycja("44", "44a", "Podatnik.PITO_InneUlgiOdPodatku.PITO_pp1InneUlgiOdPodatku.Kwota"),
    SamaSiebie("44"),
    Pozycja(45, "Malzonek.PITO_InneUlgiOdPodatku.Kwota"),
    Podpozycja("45", "45a", "Malzonek.PITO_InneUlgiOdPodatku.PITO_pp1InneUlgiOdPodatku.Kwota"),
    SamaSiebie("45"),
    Pozycja(46, "Podatnik.PITO_RazemOdliczeniaOdPodatku.Kwota"),
    Pozycja(47, "Malzonek.PITO_RazemOdliczeniaOdPodatku.Kwota"),
};

// The donees of section D, five blocks of ten numbers from 101 on: the
// name and country, then each person's amount with its four kinds.
void DodajObdarowanych(TWierszeGenerowane& AWiersze) {
  // The order of this list decides the letters of the sub-positions: the first kind gets "a", the
  // fourth "d". Inserting a kind in the middle would move the letters of those after it. The names
  // stand here without the "PITO_" prefix, which the loop below adds, along with ".Kwota".
  constexpr std::string_view kRodzajeDarowizn[] = {
      "ppDarowiznaLimitowanaPozytekPublicznyKw", "ppDarowiznaLimitowanaKultReligijnyKw",
      "ppDarowiznaLimitowanaKrwiodawstwoKw", "ppDarowiznaOdrebneUstawyKw"};
  // Five blocks of ten take the bases 100 to 140, so the last number bound here is 145. A sixth
  // donee would get 151 to 155 and collide with the first child, whose block starts at 151.
  // Raising this count therefore means moving section E, and with it the month symbols derived
  // from its numbers.
  constexpr int kLiczbaObdarowanych = 5;
  // The row with the count of sections comes before the blocks it counts. It takes the same
  // constant that bounds the loop, so the stated count and the number of generated blocks cannot
  // drift apart.
  AWiersze.Dodaj(
      LiczbaSekcji(kLiczbaObdarowanych, "cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N"));
  for (int obdarowany = 1; obdarowany <= kLiczbaObdarowanych; ++obdarowany) {
    // The base is the number just before the block's first position, so adding the printed place
    // gives the position directly. For the third donee it is 100 + 10 × 2 = 120: the name is 121
    // and captioned "D.3.1", the country 122 and "D.3.2", the two amounts 124 and 125.
    const int nr = 100 + 10 * (obdarowany - 1);
    // The index in the path counts from 1, like the loop and the caption. The string ends with a
    // dot so that a field name can be appended as it is. It is used bare for the name and country,
    // and behind a person's prefix for the amounts.
    const std::string blok =
        "PITO_InformacjaOObdarowanymIDarowiznie[" + std::to_string(obdarowany) + "].";
    const std::string podpis = "D." + std::to_string(obdarowany) + ".";
    AWiersze.Dodaj(Pozycja(nr + 1, AWiersze.Tekst(podpis + "1"),
                           AWiersze.Tekst(blok + "PITO_NazwaObdarowanego.Tekst")));
    AWiersze.Dodaj(Pozycja(nr + 2, AWiersze.Tekst(podpis + "2"),
                           AWiersze.Tekst(blok + "PITO_KrajObdarowanego.Tekst")));
    // The name and country are entered once per donee, but the amount is kept per person, so the
    // person's node leads the path here: "Podatnik." at place 4, "Malzonek." at place 5. Place 3
    // gets no row, which leaves a gap in the numbers (103, 113 and so on to 143). Closing that gap
    // would shift the printed captions "D.n.4" and "D.n.5".
    for (const auto& [osoba, miejsce] : {std::pair{"Podatnik.", 4}, std::pair{"Malzonek.", 5}}) {
      const std::string kwota = osoba + blok + "PITO_KwotaDarowizny.";
      // The string from to_string dies at the end of this statement, so the parent's symbol goes
      // through AWiersze.Tekst, and the view it returns is what the four sub-positions below name
      // as their parent. A view taken straight from the temporary would dangle by the time the
      // inner loop uses it.
      const std::string_view pozycja = AWiersze.Tekst(std::to_string(nr + miejsce));
      const std::string podpisPozycji = podpis + std::to_string(miejsce);
      AWiersze.Dodaj(
          Pozycja(nr + miejsce, AWiersze.Tekst(podpisPozycji), AWiersze.Tekst(kwota + "Kwota")));
      // The letter starts again at "a" for each person and moves on after each kind. For the
      // second donee's "Podatnik." amount the position is 110 + 4 = 114 with the caption "D.2.4",
      // and its sub-positions become "D.2.4a" to "D.2.4d", all under the parent "114".
      char litera = 'a';
      // Each kind hangs below the amount's own node, so the first path of the first donee reads
      // "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota".
      // The amount itself is the same path cut off after "PITO_KwotaDarowizny." and closed with
      // "Kwota".
      for (std::string_view rodzaj : kRodzajeDarowizn)
        AWiersze.Dodaj(
            Podpozycja(pozycja, AWiersze.Tekst(podpisPozycji + litera++),
                       AWiersze.Tekst(kwota + "PITO_" + std::string(rodzaj) + ".Kwota")));
    }
  }
}

// The children of section E, six blocks of ten numbers from 151 on: the
// child's data, each person's months of the relief (the count, the whole
// year and the twelve months numbered 2nnn to 13nnn), then each person's
// relief for the child.
void DodajDzieci(TWierszeGenerowane& AWiersze) {
  // Six blocks take the bases 150 to 200, and places 1 to 8 are used in each, so the section runs
  // from 151 to 208. The numbers keep three digits throughout, which the month symbols below rely
  // on.
  constexpr int kLiczbaDzieci = 6;
  // Places and fields that belong to the child and to neither person. Places 5 to 8 of the block
  // are handed out by the two loops over the persons further down, so a fifth entry here would
  // need those places and their captions renumbered.
  constexpr std::pair<int, std::string_view> kDaneDziecka[] = {{1, "PITO_PESELDziecka.Tekst"},
                                                               {2, "PITO_ImieDziecka.Tekst"},
                                                               {3, "PITO_NazwiskoDziecka.Tekst"},
                                                               {4, "PITO_DataUrDziecka.Data"}};
  // As with the donees, the row with the count goes first and shares its constant with the loop,
  // so that the count and the generated blocks agree.
  AWiersze.Dodaj(LiczbaSekcji(kLiczbaDzieci, "cPITO.PITO.DaneIdentyfikacyjneDziecka_%N"));
  for (int dziecko = 1; dziecko <= kLiczbaDzieci; ++dziecko) {
    // Again the number just before the block's first position. For the third child it is 150 + 10
    // × 2 = 170, which puts the child's data at 171 to 174, the months at 175 and 176 and the
    // relief at 177 and 178. The caption "E.3.7" thus belongs to 177.
    const int nr = 150 + 10 * (dziecko - 1);
    // The path of the child's block, ending with a dot. The child's own data use it as it stands;
    // the persons' months and relief put "Podatnik." or "Malzonek." in front of it, because the
    // deduction is kept for each person separately.
    const std::string blok = "PITO_DaneIdentyfikacyjneDziecka[" + std::to_string(dziecko) + "].";
    const std::string podpis = "E." + std::to_string(dziecko) + ".";
    for (const auto& [miejsce, pole] : kDaneDziecka)
      AWiersze.Dodaj(Pozycja(nr + miejsce, AWiersze.Tekst(podpis + std::to_string(miejsce)),
                             AWiersze.Tekst(blok + std::string(pole))));
    // The months of both persons come first, at places 5 and 6, and the amounts follow in a second
    // loop at places 7 and 8. Merging the two loops would emit the rows in the order 5, 7, 6, 8
    // and break the printed order that the rest of the map keeps.
    for (const auto& [osoba, miejsce] : {std::pair{"Podatnik.", 5}, std::pair{"Malzonek.", 6}}) {
      const std::string odliczenie = osoba + blok + "PITO_OdliczeniePITOsobaFizyczna.";
      // Kept as a string of its own because it serves twice: as the parent's symbol, and as the
      // tail of the twelve month symbols built below.
      const std::string numer = std::to_string(nr + miejsce);
      const std::string_view pozycja = AWiersze.Tekst(numer);
      const std::string podpisPozycji = podpis + std::to_string(miejsce);
      // The numbered position carries the count of months, while the box for the whole year and
      // the boxes of the single months are sub-positions under it. For the first child's
      // "Podatnik." this is 155, captioned "E.1.5", with "E.1.5a" for the whole year.
      AWiersze.Dodaj(
          Pozycja(nr + miejsce, AWiersze.Tekst(podpisPozycji),
                  AWiersze.Tekst(odliczenie + "PITO_LiczbaMiesiecyUlgaNaDzieci.Liczba")));
      AWiersze.Dodaj(Podpozycja(pozycja, AWiersze.Tekst(podpisPozycji + "a"),
                                AWiersze.Tekst(odliczenie + "PITO_OdliczenieCalyRok.Logiczny")));
      // The symbol is made by joining texts, not by adding: the month plus one, then the
      // position's number. Under 155 January is "2155" with the caption "E.1.5b_1", and December
      // is "13155" with "E.1.5b_12". As the number has three digits in each block, the last three
      // name the position and the rest the month, so no two months share a symbol. The highest,
      // "13206", also stays below the rehabilitation entries that start at 19001.
      for (int miesiac = 1; miesiac <= 12; ++miesiac)
        AWiersze.Dodaj(PodpozycjaNumerowana(
            pozycja, AWiersze.Tekst(std::to_string(miesiac + 1) + numer),
            AWiersze.Tekst(podpisPozycji + "b_" + std::to_string(miesiac)),
            AWiersze.Tekst(odliczenie + "PITO_OdliczenieMiesiacami.PITO_OdliczenieMiesiac[" +
                           std::to_string(miesiac) + "].Logiczny")));
    }
    // The amounts of the relief for this child, place 7 for "Podatnik." and place 8 for
    // "Malzonek.". In the first block these are 157 and 158, in the last 207 and 208.
    for (const auto& [osoba, miejsce] : {std::pair{"Podatnik.", 7}, std::pair{"Malzonek.", 8}}) {
      // The relief lies below the same deduction node as the person's months, one segment deeper.
      // That segment, "PITO_OdliczeniePITOsobaFizyczna", has an entry in the alias table because
      // its class name is not "T" plus the segment; renaming it in the paths means changing the
      // alias too.
      const std::string ulga =
          osoba + blok + "PITO_OdliczeniePITOsobaFizyczna.PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.";
      const std::string_view pozycja = AWiersze.Tekst(std::to_string(nr + miejsce));
      const std::string podpisPozycji = podpis + std::to_string(miejsce);
      AWiersze.Dodaj(
          Pozycja(nr + miejsce, AWiersze.Tekst(podpisPozycji), AWiersze.Tekst(ulga + "Kwota")));
      // One sub-position with the letter "a" lies under each relief, for example "E.3.7a" under
      // 177. Its path goes on from the node whose own "Kwota" the position is bound to, so parent
      // and child share the beginning held in ulga.
      AWiersze.Dodaj(
          Podpozycja(pozycja, AWiersze.Tekst(podpisPozycji + "a"),
                     AWiersze.Tekst(ulga + "PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota")));
      // The position names itself once more after its sub-position, the same sequence the fixed
      // table uses for its deductions ("11", "11a", then SamaSiebie("11")). It has to come last to
      // keep that sequence. The view passed is the one obtained from AWiersze.Tekst, not one of a
      // temporary string.
      AWiersze.Dodaj(SamaSiebie(pozycja));
    }
  }
}

// Builds the numbered rows of sections D and E on the first call and hands out the same object
// afterwards. Being a local static, it is ready whenever MapaPITO asks for it, even while the
// library's globals are still being initialised. Its construction ends before that of the map that
// uses it, so it is also destroyed after the map.
const TWierszeGenerowane& WierszeMapyPITO_Sekcje() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& AWiersze) {
    // The donees go in before the children: the order of these two calls is the order of the rows,
    // and it follows the printed sections and the rising numbers 101 to 145 and 151 to 208.
    DodajObdarowanych(AWiersze);
    DodajDzieci(AWiersze);
  });
  return wiersze;
}

// Tells whether the annex hangs under a PIT-28. The answer is false for a null form, for a form
// that is not an annex, and when asking for the main form throws. In those cases TransferPITO goes
// on as for the other returns and offers the default choice of the child relief.
bool GlownyFormularzToPIT28(TFormularz* AForm) {
  auto* zalacznik = dynamic_cast<TZalacznik*>(AForm);
  if (zalacznik == nullptr) return false;
  try {
    // Fetching the main form may throw, and a vaxo::Exception here is taken as "not a PIT-28" so
    // that the transfer of the annex is not broken off by this question. Exceptions of other types
    // are not caught and reach the caller of TransferPITO.
    return zalacznik->FormularzGlowny()->Is<TPIT28>();
  } catch (const vaxo::Exception&) {
    return false;
  }
}

// Ticks the box as a new form's default choice.
void WybierzDomyslnie(TDataTransferForm* AWrapper, std::string_view ASymbol) {
  // The symbol has to be one the map binds, such as "1039_2". If no item is found under it,
  // nothing is ticked and nothing is reported, so renumbering a box in the table without changing
  // the symbol here would quietly lose the default.
  TDataTransferItem* kratka = AWrapper->FindItem(ASymbol);
  // The tick is set through SetInitValue and only while the item's InitValue() holds; otherwise
  // the box is left as it is. The wrapper itself is not tested for null here, so the caller must
  // have done it.
  if (kratka != nullptr && kratka->InitValue()) kratka->SetInitValue(Variant::FromBoolean(true));
}

}  // namespace

// Joins the fixed table of identification and deductions with the generated rows of sections D and
// E under the one prefix "PITO.", in that order, and adds the aliases that resolve segments with
// other class names. The map is built once, on the first call, which the registration at the end
// makes while the library loads. Later calls return the same object.
const TMapaTransferu& MapaPITO() {
  static const TMapaTransferu mapa(
      "TransferPITO", {{"PITO.", {kWierszeMapyPITO_Pola, WierszeMapyPITO_Sekcje().Wiersze()}}},
      kAliasyMapyPITO);
  return mapa;
}

// Asks the shared test for joint settlement with no form at hand, so the answer has to come from
// the wrapper alone. TransferPITO, which has the form, passes both.
bool TransferPITO_IsMalzonkowRazem(TDataTransferForm* AWrapper) {
  return MalzonkowieRozliczajaSieRazem(nullptr, AWrapper);
}

// Binds the annex to its items and then sets the default choices. A null form or one that is not a
// PIT/O is left alone. The defaults come after the map has run, because they look the boxes up in
// the wrapper by the symbols of the map.
void TransferPITO(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The table numbers the annex of 2018 (the months of the child relief
  // counted, the donees without an address); a year whose annex is
  // numbered otherwise has its own map, and without one shows no positions
  // rather than wrong ones.
  if (AForm == nullptr || !AForm->Is<pito::TPITO>()) return;
  // Both conditions have to hold for the table here: the year counts the months of the child
  // relief, and its donees have no address. A year that counts the months but still asks for the
  // address goes to its own map as well, since one differing block is enough to make the numbers
  // wrong.
  if (!ThisYear().LiczbaMiesiecyUlgiNaDzieci || ThisYear().AdresObdarowanegoNaPITO) {
    const TMapyZeznanRoku* roku = MapyZeznanRoku();
    // Two things may be absent: the set of maps for the year, or the PIT/O map within it. In both
    // cases nothing is bound. The return below also skips the default ticks, because "1039_2" and
    // "1040_2" are symbols of the table in this document and say nothing about another year's
    // numbering.
    if (roku != nullptr && roku->PITO != nullptr) roku->PITO->Uruchom(0, AForm, AWrapper, false);
    return;
  }
  MapaPITO().Uruchom(0, AForm, AWrapper, false);
  // The wrapper is tested first because WybierzDomyslnie dereferences it. With a null wrapper the
  // map has still been run, and only the defaults are left out; the question about the main form
  // is then not asked at all.
  if (AWrapper == nullptr || GlownyFormularzToPIT28(AForm)) return;
  // The child relief is calculated by the program unless the user says
  // otherwise; the spouse's only where the spouses settle jointly. The
  // PIT-28 takes no child relief.
  WybierzDomyslnie(AWrapper, "1039_2");
  // In the groups 1039 and 1040 the second box is the one for calculation by the program, while in
  // 1041 and 1042 it is the first. A default added for those groups must therefore not copy the
  // "_2" from here.
  if (MalzonkowieRozliczajaSieRazem(AForm, AWrapper)) WybierzDomyslnie(AWrapper, "1040_2");
}

namespace {

// Constructing this object while the library loads calls MapaPITO, so the whole map, generated
// rows included, is built then and not at the first transfer. The map is registered together with
// TransferPITO, which means the choice between this table and another year's map is made inside
// the function on each run, not at registration.
const TRejestracjaMapy kRejestracjaMapyPITO(MapaPITO(), &TransferPITO);

}  // namespace

}  // namespace calc
