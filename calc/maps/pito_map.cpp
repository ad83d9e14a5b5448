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
#include "calc/transfer/data_transfer_item.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// A sub-position bound under a number of its own (the rehabilitation
// entries 19001 to 19030, the months of a child), printed as ASymbolWiersza.
constexpr TWierszMapy PodpozycjaNumerowana(std::string_view ARodzic, std::string_view ASymbol,
                                           std::string_view ASymbolWiersza,
                                           std::string_view ASciezka) {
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

// Identification, the deductions and the donees.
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
    LiczbaSekcji(5, "cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N"),
    Pozycja(101, "D.1.1", "PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_NazwaObdarowanego.Tekst"),
    Pozycja(102, "D.1.2", "PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KrajObdarowanego.Tekst"),
    Pozycja(104, "D.1.4",
            "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("104", "D.1.4a",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("104", "D.1.4b",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("104", "D.1.4c",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("104", "D.1.4d",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(105, "D.1.5",
            "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("105", "D.1.5a",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("105", "D.1.5b",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("105", "D.1.5c",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("105", "D.1.5d",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(111, "D.2.1", "PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_NazwaObdarowanego.Tekst"),
    Pozycja(112, "D.2.2", "PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KrajObdarowanego.Tekst"),
    Pozycja(114, "D.2.4",
            "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("114", "D.2.4a",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("114", "D.2.4b",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("114", "D.2.4c",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("114", "D.2.4d",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(115, "D.2.5",
            "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("115", "D.2.5a",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("115", "D.2.5b",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("115", "D.2.5c",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("115", "D.2.5d",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(121, "D.3.1", "PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_NazwaObdarowanego.Tekst"),
    Pozycja(122, "D.3.2", "PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KrajObdarowanego.Tekst"),
    Pozycja(124, "D.3.4",
            "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("124", "D.3.4a",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("124", "D.3.4b",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("124", "D.3.4c",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("124", "D.3.4d",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(125, "D.3.5",
            "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("125", "D.3.5a",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("125", "D.3.5b",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("125", "D.3.5c",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("125", "D.3.5d",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[3].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(131, "D.4.1", "PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_NazwaObdarowanego.Tekst"),
    Pozycja(132, "D.4.2", "PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KrajObdarowanego.Tekst"),
    Pozycja(134, "D.4.4",
            "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("134", "D.4.4a",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("134", "D.4.4b",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("134", "D.4.4c",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("134", "D.4.4d",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(135, "D.4.5",
            "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("135", "D.4.5a",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("135", "D.4.5b",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("135", "D.4.5c",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("135", "D.4.5d",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[4].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(141, "D.5.1", "PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_NazwaObdarowanego.Tekst"),
    Pozycja(142, "D.5.2", "PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KrajObdarowanego.Tekst"),
    Pozycja(144, "D.5.4",
            "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("144", "D.5.4a",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("144", "D.5.4b",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("144", "D.5.4c",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("144", "D.5.4d",
               "Podatnik.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
    Pozycja(145, "D.5.5",
            "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.Kwota"),
    Podpozycja("145", "D.5.5a",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
    Podpozycja("145", "D.5.5b",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKultReligijnyKw.Kwota"),
    Podpozycja("145", "D.5.5c",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaLimitowanaKrwiodawstwoKw.Kwota"),
    Podpozycja("145", "D.5.5d",
               "Malzonek.PITO_InformacjaOObdarowanymIDarowiznie[5].PITO_KwotaDarowizny.PITO_"
               "ppDarowiznaOdrebneUstawyKw.Kwota"),
};

// The children, each with the months of both persons' relief.
constexpr TWierszMapy kWierszeMapyPITO_Dzieci[] = {
    LiczbaSekcji(6, "cPITO.PITO.DaneIdentyfikacyjneDziecka_%N"),
    Pozycja(151, "E.1.1", "PITO_DaneIdentyfikacyjneDziecka[1].PITO_PESELDziecka.Tekst"),
    Pozycja(152, "E.1.2", "PITO_DaneIdentyfikacyjneDziecka[1].PITO_ImieDziecka.Tekst"),
    Pozycja(153, "E.1.3", "PITO_DaneIdentyfikacyjneDziecka[1].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(154, "E.1.4", "PITO_DaneIdentyfikacyjneDziecka[1].PITO_DataUrDziecka.Data"),
    Pozycja(155, "E.1.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("155", "E.1.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "155", "2155", "E.1.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "155", "3155", "E.1.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "155", "4155", "E.1.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "155", "5155", "E.1.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "155", "6155", "E.1.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "155", "7155", "E.1.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "155", "8155", "E.1.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "155", "9155", "E.1.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "155", "10155", "E.1.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "155", "11155", "E.1.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "155", "12155", "E.1.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "155", "13155", "E.1.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(156, "E.1.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("156", "E.1.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "156", "2156", "E.1.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "156", "3156", "E.1.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "156", "4156", "E.1.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "156", "5156", "E.1.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "156", "6156", "E.1.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "156", "7156", "E.1.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "156", "8156", "E.1.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "156", "9156", "E.1.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "156", "10156", "E.1.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "156", "11156", "E.1.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "156", "12156", "E.1.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "156", "13156", "E.1.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(157, "E.1.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "157", "E.1.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("157"),
    Pozycja(158, "E.1.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "158", "E.1.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("158"),
    Pozycja(161, "E.2.1", "PITO_DaneIdentyfikacyjneDziecka[2].PITO_PESELDziecka.Tekst"),
    Pozycja(162, "E.2.2", "PITO_DaneIdentyfikacyjneDziecka[2].PITO_ImieDziecka.Tekst"),
    Pozycja(163, "E.2.3", "PITO_DaneIdentyfikacyjneDziecka[2].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(164, "E.2.4", "PITO_DaneIdentyfikacyjneDziecka[2].PITO_DataUrDziecka.Data"),
    Pozycja(165, "E.2.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("165", "E.2.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "165", "2165", "E.2.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "165", "3165", "E.2.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "165", "4165", "E.2.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "165", "5165", "E.2.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "165", "6165", "E.2.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "165", "7165", "E.2.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "165", "8165", "E.2.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "165", "9165", "E.2.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "165", "10165", "E.2.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "165", "11165", "E.2.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "165", "12165", "E.2.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "165", "13165", "E.2.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(166, "E.2.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("166", "E.2.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "166", "2166", "E.2.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "166", "3166", "E.2.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "166", "4166", "E.2.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "166", "5166", "E.2.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "166", "6166", "E.2.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "166", "7166", "E.2.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "166", "8166", "E.2.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "166", "9166", "E.2.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "166", "10166", "E.2.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "166", "11166", "E.2.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "166", "12166", "E.2.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "166", "13166", "E.2.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(167, "E.2.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "167", "E.2.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("167"),
    Pozycja(168, "E.2.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "168", "E.2.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[2].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("168"),
    Pozycja(171, "E.3.1", "PITO_DaneIdentyfikacyjneDziecka[3].PITO_PESELDziecka.Tekst"),
    Pozycja(172, "E.3.2", "PITO_DaneIdentyfikacyjneDziecka[3].PITO_ImieDziecka.Tekst"),
    Pozycja(173, "E.3.3", "PITO_DaneIdentyfikacyjneDziecka[3].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(174, "E.3.4", "PITO_DaneIdentyfikacyjneDziecka[3].PITO_DataUrDziecka.Data"),
    Pozycja(175, "E.3.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("175", "E.3.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "175", "2175", "E.3.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "175", "3175", "E.3.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "175", "4175", "E.3.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "175", "5175", "E.3.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "175", "6175", "E.3.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "175", "7175", "E.3.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "175", "8175", "E.3.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "175", "9175", "E.3.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "175", "10175", "E.3.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "175", "11175", "E.3.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "175", "12175", "E.3.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "175", "13175", "E.3.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(176, "E.3.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("176", "E.3.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "176", "2176", "E.3.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "176", "3176", "E.3.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "176", "4176", "E.3.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "176", "5176", "E.3.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "176", "6176", "E.3.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "176", "7176", "E.3.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "176", "8176", "E.3.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "176", "9176", "E.3.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "176", "10176", "E.3.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "176", "11176", "E.3.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "176", "12176", "E.3.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "176", "13176", "E.3.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(177, "E.3.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "177", "E.3.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("177"),
    Pozycja(178, "E.3.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "178", "E.3.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("178"),
    Pozycja(181, "E.4.1", "PITO_DaneIdentyfikacyjneDziecka[4].PITO_PESELDziecka.Tekst"),
    Pozycja(182, "E.4.2", "PITO_DaneIdentyfikacyjneDziecka[4].PITO_ImieDziecka.Tekst"),
    Pozycja(183, "E.4.3", "PITO_DaneIdentyfikacyjneDziecka[4].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(184, "E.4.4", "PITO_DaneIdentyfikacyjneDziecka[4].PITO_DataUrDziecka.Data"),
    Pozycja(185, "E.4.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("185", "E.4.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "185", "2185", "E.4.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "185", "3185", "E.4.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "185", "4185", "E.4.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "185", "5185", "E.4.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "185", "6185", "E.4.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "185", "7185", "E.4.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "185", "8185", "E.4.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "185", "9185", "E.4.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "185", "10185", "E.4.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "185", "11185", "E.4.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "185", "12185", "E.4.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "185", "13185", "E.4.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(186, "E.4.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("186", "E.4.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "186", "2186", "E.4.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "186", "3186", "E.4.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "186", "4186", "E.4.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "186", "5186", "E.4.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "186", "6186", "E.4.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "186", "7186", "E.4.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "186", "8186", "E.4.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "186", "9186", "E.4.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "186", "10186", "E.4.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "186", "11186", "E.4.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "186", "12186", "E.4.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "186", "13186", "E.4.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(187, "E.4.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "187", "E.4.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("187"),
    Pozycja(188, "E.4.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "188", "E.4.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[4].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("188"),
    Pozycja(191, "E.5.1", "PITO_DaneIdentyfikacyjneDziecka[5].PITO_PESELDziecka.Tekst"),
    Pozycja(192, "E.5.2", "PITO_DaneIdentyfikacyjneDziecka[5].PITO_ImieDziecka.Tekst"),
    Pozycja(193, "E.5.3", "PITO_DaneIdentyfikacyjneDziecka[5].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(194, "E.5.4", "PITO_DaneIdentyfikacyjneDziecka[5].PITO_DataUrDziecka.Data"),
    Pozycja(195, "E.5.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("195", "E.5.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "195", "2195", "E.5.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "195", "3195", "E.5.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "195", "4195", "E.5.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "195", "5195", "E.5.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "195", "6195", "E.5.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "195", "7195", "E.5.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "195", "8195", "E.5.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "195", "9195", "E.5.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "195", "10195", "E.5.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "195", "11195", "E.5.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "195", "12195", "E.5.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "195", "13195", "E.5.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(196, "E.5.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("196", "E.5.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "196", "2196", "E.5.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "196", "3196", "E.5.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "196", "4196", "E.5.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "196", "5196", "E.5.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "196", "6196", "E.5.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "196", "7196", "E.5.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "196", "8196", "E.5.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "196", "9196", "E.5.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "196", "10196", "E.5.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "196", "11196", "E.5.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "196", "12196", "E.5.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "196", "13196", "E.5.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(197, "E.5.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "197", "E.5.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("197"),
    Pozycja(198, "E.5.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "198", "E.5.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[5].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("198"),
    Pozycja(201, "E.6.1", "PITO_DaneIdentyfikacyjneDziecka[6].PITO_PESELDziecka.Tekst"),
    Pozycja(202, "E.6.2", "PITO_DaneIdentyfikacyjneDziecka[6].PITO_ImieDziecka.Tekst"),
    Pozycja(203, "E.6.3", "PITO_DaneIdentyfikacyjneDziecka[6].PITO_NazwiskoDziecka.Tekst"),
    Pozycja(204, "E.6.4", "PITO_DaneIdentyfikacyjneDziecka[6].PITO_DataUrDziecka.Data"),
    Pozycja(205, "E.6.5",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("205", "E.6.5a",
               "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "205", "2205", "E.6.5b_1",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "205", "3205", "E.6.5b_2",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "205", "4205", "E.6.5b_3",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "205", "5205", "E.6.5b_4",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "205", "6205", "E.6.5b_5",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "205", "7205", "E.6.5b_6",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "205", "8205", "E.6.5b_7",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "205", "9205", "E.6.5b_8",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "205", "10205", "E.6.5b_9",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "205", "11205", "E.6.5b_10",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "205", "12205", "E.6.5b_11",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "205", "13205", "E.6.5b_12",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(206, "E.6.6",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "LiczbaMiesiecyUlgaNaDzieci.Liczba"),
    Podpozycja("206", "E.6.6a",
               "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
               "OdliczenieCalyRok.Logiczny"),
    PodpozycjaNumerowana(
        "206", "2206", "E.6.6b_1",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[1].Logiczny"),
    PodpozycjaNumerowana(
        "206", "3206", "E.6.6b_2",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[2].Logiczny"),
    PodpozycjaNumerowana(
        "206", "4206", "E.6.6b_3",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[3].Logiczny"),
    PodpozycjaNumerowana(
        "206", "5206", "E.6.6b_4",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[4].Logiczny"),
    PodpozycjaNumerowana(
        "206", "6206", "E.6.6b_5",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[5].Logiczny"),
    PodpozycjaNumerowana(
        "206", "7206", "E.6.6b_6",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[6].Logiczny"),
    PodpozycjaNumerowana(
        "206", "8206", "E.6.6b_7",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[7].Logiczny"),
    PodpozycjaNumerowana(
        "206", "9206", "E.6.6b_8",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[8].Logiczny"),
    PodpozycjaNumerowana(
        "206", "10206", "E.6.6b_9",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[9].Logiczny"),
    PodpozycjaNumerowana(
        "206", "11206", "E.6.6b_10",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[10].Logiczny"),
    PodpozycjaNumerowana(
        "206", "12206", "E.6.6b_11",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[11].Logiczny"),
    PodpozycjaNumerowana(
        "206", "13206", "E.6.6b_12",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "OdliczenieMiesiacami.PITO_OdliczenieMiesiac[12].Logiczny"),
    Pozycja(207, "E.6.7",
            "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "207", "E.6.7a",
        "Podatnik.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("207"),
    Pozycja(208, "E.6.8",
            "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
            "PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    Podpozycja(
        "208", "E.6.8a",
        "Malzonek.PITO_DaneIdentyfikacyjneDziecka[6].PITO_OdliczeniePITOsobaFizyczna.PITO_"
        "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota"),
    SamaSiebie("208"),
};

bool GlownyFormularzToPIT28(TFormularz* AForm) {
  auto* zalacznik = dynamic_cast<TZalacznik*>(AForm);
  if (zalacznik == nullptr) return false;
  try {
    return zalacznik->FormularzGlowny()->Is<TPIT28>();
  } catch (const vaxo::Exception&) {
    return false;
  }
}

// Ticks the box as a new form's default choice.
void WybierzDomyslnie(TDataTransferForm* AWrapper, std::string_view ASymbol) {
  TDataTransferItem* kratka = AWrapper->FindItem(ASymbol);
  if (kratka != nullptr && kratka->InitValue()) kratka->SetInitValue(Variant::FromBoolean(true));
}

}  // namespace

const TMapaTransferu& MapaPITO() {
  static const TMapaTransferu mapa("TransferPITO",
                                   {{"PITO.", {kWierszeMapyPITO_Pola, kWierszeMapyPITO_Dzieci}}},
                                   kAliasyMapyPITO);
  return mapa;
}

bool TransferPITO_IsMalzonkowRazem(TDataTransferForm* AWrapper) {
  return MalzonkowieRozliczajaSieRazem(nullptr, AWrapper);
}

void TransferPITO(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The table numbers the annex of 2018 (the months of the child relief
  // counted, the donees without an address); a library of a year whose
  // annex is numbered otherwise shows no positions rather than wrong ones.
  if (AForm == nullptr || !AForm->Is<pito::TPITO>() || !ThisYear().LiczbaMiesiecyUlgiNaDzieci ||
      ThisYear().AdresObdarowanegoNaPITO)
    return;
  MapaPITO().Uruchom(0, AForm, AWrapper, false);
  if (AWrapper == nullptr || GlownyFormularzToPIT28(AForm)) return;
  // The child relief is calculated by the program unless the user says
  // otherwise; the spouse's only where the spouses settle jointly. The
  // PIT-28 takes no child relief.
  WybierzDomyslnie(AWrapper, "1039_2");
  if (MalzonkowieRozliczajaSieRazem(AForm, AWrapper)) WybierzDomyslnie(AWrapper, "1040_2");
}

namespace {

// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPITO = MapaPITO();
const TRejestracjaMapyTransferu kRejestracjaMapyPITO("TransferPITO", &TransferPITO);

}  // namespace

}  // namespace calc
