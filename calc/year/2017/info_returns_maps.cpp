// The maps of the information returns in the 2017 library: its forms have
// one version each, so each kind has one map, run whatever the form's
// version text, under a root without version ("PIT11."). The bindings are
// those of the older 2018 versions (PIT-11 23, PIT-R 18, PIT-40A/11A 18,
// PIT-8C 8) but that the numbered rows carry no caption, the rows of the
// option groups name the group without the kind of value, and the PIT-40A/11A
// crosses out its identifiers in one group of two boxes.
#include "calc/maps/maps.h"
#include "calc/maps/pitr_rows.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPIT11_2017[] = {
    {"PIT11_RodzajDzialWykOs", "TPIT11_RodzajDzialWykOs"},
    {"PIT11_RodzajCzynnSpol", "TPIT11_RodzajCzynnSpol"},
    {"PIT11_*", "T*"},
    {"tak", "TTak"},
    {"nie", "TNie"},
    {"jeden", "TIloscStosPrawnychJeden"},
    {"kilka", "TIloscStosPrawnychKilka"},
};

constexpr TWierszMapy kWierszeMapyPIT11_2017[] = {
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "NazwaOpisPlatnika.Tekst"),
    KratkaZPodpisem("410_1", "skr.11/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("411_1", "skr.11/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(11, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    Pozycja(15, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(16, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(17, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Kratka("28_1", "PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.Jeden.Logiczny"),
    Kratka("28_2", "PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.WiecejNizJeden.Logiczny"),
    Kratka("28_3", "PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.JedenZDojazdem.Logiczny"),
    Kratka("28_4",
           "PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.WiecejNizJedenZDojazdem.Logiczny"),
    Pozycja(29, "PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"),
    Pozycja(30, "PIT11_SP.PIT11_KosztySP.Kwota"),
    Podpozycja("30", "30a", "PIT11_SPKraj.PIT11_KosztySPUstawoweKraj.Kwota"),
    Podpozycja("30", "30b", "PIT11_SPKraj.PIT11_KosztyImienneBiletyKraj.Kwota"),
    Podpozycja("30", "30c", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj"),
    Kratka("3030_1", "30c_1", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj.BezDodatku.Logiczny"),
    Kratka("3030_2", "30c_2", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj.ZDodatkiem.Logiczny"),
    Pozycja(31, "PIT11_SP.PIT11_DochodSP.Kwota"),
    Pozycja(32, "PIT11_SP.PIT11_DochodZwolnionySP.Kwota"),
    Pozycja(33, "PIT11_SP.PIT11_ZaliczkaSP.Kwota"),
    Pozycja(34, "PIT11_SPKraj.PIT11_Przychod50ProcKosztySPKraj.Kwota"),
    Pozycja(35, "PIT11_SP.PIT11_Koszty50ProcSP.Kwota"),
    Podpozycja("35", "35a", "PIT11_SPKraj.PIT11_Koszty50ProcSPKraj.Kwota"),
    Podpozycja("35", "35b", "PIT11_SPKraj.PIT11_KosztyFaktSPKraj.Kwota"),
    Podpozycja("35", "35c", "PIT11_SP.PIT11_RodzajStosKosztSP"),
    Kratka("3035_1", "35c_1", "PIT11_SP.PIT11_RodzajStosKosztSP.Procentowe.Logiczny"),
    Kratka("3035_2", "35c_2", "PIT11_SP.PIT11_RodzajStosKosztSP.Faktyczne.Logiczny"),
    Podpozycja("35", "35d", "PIT11_SP.PIT11_WierszPrzychodKosztyZKosztamiFaktSP"),
    Kratka("4035_1", "35d_1",
           "PIT11_SP.PIT11_WierszPrzychodKosztyZKosztamiFaktSP.GornePoz.Logiczny"),
    Kratka("4035_2", "35d_2",
           "PIT11_SP.PIT11_WierszPrzychodKosztyZKosztamiFaktSP.DolnePoz.Logiczny"),
    Pozycja(36, "PIT11_NalSpoldzielnia.PIT11_PrzychodNalSpoldzielnia.Kwota"),
    Pozycja(37, "PIT11_NalSpoldzielnia.PIT11_DochodNalSpoldzielnia.Kwota"),
    Pozycja(38, "PIT11_NalSpoldzielnia.PIT11_ZaliczkaNalSpoldzielnia.Kwota"),
    Pozycja(39, "PIT11_EmeryturaRentaZagr.PIT11_PrzychodEmerytRentaZagr.Kwota"),
    Pozycja(40, "PIT11_EmeryturaRentaZagr.PIT11_DochodEmerytRentaZagr.Kwota"),
    Pozycja(41, "PIT11_EmeryturaRentaZagr.PIT11_DochodZwolnionyEmerytRentaZagr.Kwota"),
    Pozycja(42, "PIT11_EmeryturaRentaZagr.PIT11_ZaliczkaEmerytRentaZagr.Kwota"),
    Pozycja(43, "PIT11_NalAreszt.PIT11_PrzychodAreszt.Kwota"),
    Pozycja(44, "PIT11_NalAreszt.PIT11_DochodAreszt.Kwota"),
    Pozycja(45, "PIT11_NalAreszt.PIT11_ZaliczkaAreszt.Kwota"),
    Pozycja(46, "PIT11_SwZFunduszow.PIT11_PrzychodSwZFunduszow.Kwota"),
    Pozycja(47, "PIT11_SwZFunduszow.PIT11_DochodSwZFunduszow.Kwota"),
    Pozycja(48, "PIT11_SwZFunduszow.PIT11_ZaliczkaSwZFunduszow.Kwota"),
    Pozycja(49, "PIT11_DzialOs.PIT11_PrzychodDzialOsKraj.Kwota"),
    Pozycja(50, "PIT11_DzialOs.PIT11_KosztyDzialOs.Kwota"),
    Podpozycja("50", "50a", "PIT11_DzialOs.PIT11_RodzajDzialWykOs"),
    Kratka("1050_1", "50a_1", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt2.Logiczny"),
    Kratka("1050_2", "50a_2", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt4.Logiczny"),
    Kratka("1050_3", "50a_3", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt6.Logiczny"),
    Kratka("1050_4", "50a_4", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt7.Logiczny"),
    Kratka("1050_5", "50a_5", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt8.Logiczny"),
    Kratka("1050_6", "50a_6", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt9.Logiczny"),
    Podpozycja("50", "50b", "PIT11_DzialOs.PIT11_KosztyDzialOsKraj.Kwota"),
    Podpozycja("50", "50c", "PIT11_DzialOs.PIT11_KosztyFaktyczneDzialOsKraj.Kwota"),
    Podpozycja("50", "50d", "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj"),
    Kratka("4050_1", "50d_1", "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj.Procentowe.Logiczny"),
    Kratka("4050_2", "50d_2", "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj.Faktyczne.Logiczny"),
    Podpozycja("50", "50e", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj"),
    Kratka("5050_1", "50e_1", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj.jeden.Logiczny"),
    Kratka("5050_2", "50e_2", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj.kilka.Logiczny"),
    Pozycja(51, "PIT11_DzialOs.PIT11_DochodDzialOs.Kwota"),
    Pozycja(52, "PIT11_DzialOs.PIT11_ZaliczkaDzialOs.Kwota"),
    Pozycja(53, "PIT11_CzynSpol.PIT11_PrzychodCzynnSpolKraj.Kwota"),
    Pozycja(54, "PIT11_CzynSpol.PIT11_KosztyCzynnSpol.Kwota"),
    Podpozycja("54", "54a", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol"),
    Kratka("1054_1", "54a_1", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol.Art13Pkt5.Logiczny"),
    Kratka("1054_2", "54a_2", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol.Art13Pkt6.Logiczny"),
    Podpozycja("54", "54b", "PIT11_CzynSpol.PIT11_KosztyCzynnSpolKraj.Kwota"),
    Podpozycja("54", "54c", "PIT11_CzynSpol.PIT11_KosztyFaktyczneCzynnSpolKraj.Kwota"),
    Podpozycja("54", "54d", "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj"),
    Kratka("4054_1", "54d_1",
           "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj.Procentowe.Logiczny"),
    Kratka("4054_2", "54d_2",
           "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj.Faktyczne.Logiczny"),
    Podpozycja("54", "54e", "PIT11_CzynSpol.PIT11_IloscStosPrawCzynnSpolKraj"),
    Kratka("5054_1", "54e_1", "PIT11_CzynSpol.PIT11_IloscStosPrawCzynnSpolKraj.jeden.Logiczny"),
    Kratka("5054_2", "54e_2", "PIT11_CzynSpol.PIT11_IloscStosPrawCzynnSpolKraj.kilka.Logiczny"),
    Pozycja(55, "PIT11_CzynSpol.PIT11_DochodCzynnSpol.Kwota"),
    Pozycja(56, "PIT11_CzynSpol.PIT11_ZaliczkaCzynnSpol.Kwota"),
    Pozycja(57, "PIT11_PrAutor.PIT11_PrzychodPrAutorKraj.Kwota"),
    Pozycja(58, "PIT11_PrAutor.PIT11_PrzychodZKoszt50ProcPrAutorKraj.Kwota"),
    Pozycja(59, "PIT11_PrAutor.PIT11_DochodPrAutor.Kwota"),
    Pozycja(60, "PIT11_PrAutor.PIT11_ZaliczkaPrAutor.Kwota"),
    Pozycja(61, "PIT11_PrAutor.PIT11_Koszty50ProcPrAutor.Kwota"),
    Podpozycja("61", "61a", "PIT11_PrAutor.PIT11_Koszty50ProcPrAutorKraj.Kwota"),
    Podpozycja("61", "61b", "PIT11_PrAutor.PIT11_KosztyFaktPrAutorKraj.Kwota"),
    Podpozycja("61", "61c", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor"),
    Kratka("3061_1", "61c_1", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Procentowe.Logiczny"),
    Kratka("3061_2", "61c_2", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Faktyczne.Logiczny"),
    Podpozycja("61", "61d", "PIT11_PrAutor.PIT11_WierszPrzychodKosztyZKosztamiFaktPrAutor"),
    Kratka("4061_1", "61d_1",
           "PIT11_PrAutor.PIT11_WierszPrzychodKosztyZKosztamiFaktPrAutor.GornePoz.Logiczny"),
    Kratka("4061_2", "61d_2",
           "PIT11_PrAutor.PIT11_WierszPrzychodKosztyZKosztamiFaktPrAutor.DolnePoz.Logiczny"),
    Pozycja(62, "PIT11_UmowaAktywiz.PIT11_PrzychodUmowaAktywiz.Kwota"),
    Pozycja(63, "PIT11_UmowaAktywiz.PIT11_KosztyUmowaAktywiz.Kwota"),
    Pozycja(64, "PIT11_UmowaAktywiz.PIT11_DochodUmowaAktywiz.Kwota"),
    Pozycja(65, "PIT11_UmowaAktywiz.PIT11_ZaliczkaUmowaAktywiz.Kwota"),
    Pozycja(66, "PIT11_InneZrodla.PIT11_PrzychodInneZrodlaKraj.Kwota"),
    Pozycja(67, "PIT11_InneZrodla.PIT11_DochodInneZrodla.Kwota"),
    Pozycja(68, "PIT11_InneZrodla.PIT11_DochodZwolnionyInneZrodla.Kwota"),
    Pozycja(69, "PIT11_InneZrodla.PIT11_ZaliczkaInneZrodla.Kwota"),
    Pozycja(70, "PIT11_SkladkaZUS.Kwota"),
    Pozycja(71, "PIT11_ZagrSkladkaZUS.Kwota"),
    Pozycja(72, "PIT11_SkladkaZdrowotna.Kwota"),
    Pozycja(73, "PIT11_ZagrSkladkaZdrowotna.Kwota"),
    Pozycja(74, "PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"),
    Pozycja(75, "PIT11_PrzychodPomocZagrArt21Pkt46.Kwota"),
    Kratka("76_1", "PIT11_InformODolaczeniuPITR.tak.Logiczny"),
    Kratka("76_2", "PIT11_InformODolaczeniuPITR.nie.Logiczny"),
};

constexpr TAliasSciezki kAliasyMapyPIT40A11A_2017[] = {
    {"PIT40A11A_*", "T*"},
};

constexpr TWierszMapy kWierszeMapyPIT40A11A_2017[] = {
    KratkaZPodpisem("102_1", "skr.2/1", "PIT40A11A_SkresleniePIT40A.Logiczny"),
    KratkaZPodpisem("103_1", "skr.3/1", "PIT40A11A_SkresleniePIT11A.Logiczny"),
    KratkaZPodpisem("104_1", "skr.4/1", "PIT40A11A_SkreslenieRoczneObliczPodatku.Logiczny"),
    KratkaZPodpisem("105_1", "skr.5/1", "PIT40A11A_SkreslenieInforOdOrgRentowego.Logiczny"),
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "NazwaOpisPlatnika.Tekst"),
    KratkaZPodpisem("121_1", "skr.21/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("121_2", "skr.21/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(21, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    Pozycja(25, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(26, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(27, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Pozycja(38, "PIT40A11A_PrzychodEmerytKraj.Kwota"),
    Pozycja(39, "PIT40A11A_ZaliczkaEmerytKraj.Kwota"),
    Pozycja(40, "PIT40A11A_PrzychodZasilekPieniezny.Kwota"),
    Pozycja(41, "PIT40A11A_ZaliczkaZasilekPieniezny.Kwota"),
    Pozycja(42, "PIT40A11A_ZwrotPotracenieArt34Ust10Ust10b.Kwota"),
    Pozycja(43, "PIT40A11A_SkladkaZdrowotna.Kwota"),
    Pozycja(44, "PIT40A11A_ZwrotSkladkaZdrowotna.Kwota"),
    Pozycja(45, "PIT40A11A_PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100.Kwota"),
    Pozycja(46, "PIT40A11A_PodstObliczPodatku.Kwota"),
    Pozycja(47, "PIT40A11A_PodatekNalezny.Kwota"),
    Pozycja(48, "PIT40A11A_RoznicaPodatekNalAZaliczka.Kwota"),
    Pozycja(49, "PIT40A11A_RoznicaZaliczkaAPodatekNal.Kwota"),
    Pozycja(50, "PIT40A11A_ZaliczkaNaPodatekZNadplZapl.Kwota"),
};

constexpr TAliasSciezki kAliasyMapyPIT8C_2017[] = {
    {"Opodatkowanie", "="},
};

constexpr TWierszMapy kWierszeMapyPIT8C_2017[] = {
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "NazwaOpisPlatnika.Tekst"),
    Pozycja(10, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    KratkaZPodpisem("410_1", "skr. 10/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("411_1", "skr. 10/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(11, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(12, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(13, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Pozycja(24, "PIT8C_InforPrzychodArt20Ust1[1].PIT8C_RodzajPrzychod.Tekst"),
    Pozycja(25, "PIT8C_InforPrzychodArt20Ust1[1].PIT8C_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(26, "PIT8C_InforPrzychodArt20Ust1[2].PIT8C_RodzajPrzychod.Tekst"),
    Pozycja(27, "PIT8C_InforPrzychodArt20Ust1[2].PIT8C_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(28, "PIT8C_InforPrzychodArt20Ust1[3].PIT8C_RodzajPrzychod.Tekst"),
    Pozycja(29, "PIT8C_InforPrzychodArt20Ust1[3].PIT8C_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(30, "PIT8C_RazemPrzychodArt20Ust1.Kwota"),
    Pozycja(31, "PIT8C_Stypendium.PIT8C_WyplaconaKwStypendium.Kwota"),
    Pozycja(32, "PIT8C_Stypendium.PIT8C_KwWolnaStypendium.Kwota"),
    Pozycja(33, "PIT8C_Stypendium.PIT8C_KwStypendiumPoOdliczKwWolnej.Kwota"),
    Pozycja(34, "PIT8C_Stypendium.PIT8C_StypendiumZalPobranaPrzezPlatnika.Kwota"),
    Pozycja(35, "PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"),
    Pozycja(36, "PIT8C_ZbyciePapierWartosc.PIT8C_KosztUzyskPrzychZbyciePapierWartosc.Kwota"),
    Podpozycja("36", "36a",
               "PIT8C_ZbyciePapierWartosc.PIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc.Kwota"),
    Pozycja(37, "PIT8C_PrawaPapierWartosc.PIT8C_PrzychodPrawaPapierWartosc.Kwota"),
    Pozycja(38, "PIT8C_PrawaPapierWartosc.PIT8C_KosztUzyskPrzychPrawaPapierWartosc.Kwota"),
    Podpozycja("38", "38a",
               "PIT8C_PrawaPapierWartosc.PIT8C_InnyKosztUzyskPrzychPrawaPapierWartosc.Kwota"),
    Pozycja(39, "PIT8C_ZbycieInstrFin.PIT8C_PrzychodZbycieInstrFin.Kwota"),
    Pozycja(40, "PIT8C_ZbycieInstrFin.PIT8C_KosztUzyskPrzychZbycieInstrFin.Kwota"),
    Podpozycja("40", "40a", "PIT8C_ZbycieInstrFin.PIT8C_InnyKosztUzyskPrzychZbycieInstrFin.Kwota"),
    Pozycja(41, "PIT8C_ZbycieUdzialowSpolka.PIT8C_PrzychodZbycieUdzialowSpolka.Kwota"),
    Pozycja(42, "PIT8C_ZbycieUdzialowSpolka.PIT8C_KosztUzyskPrzychZbycieUdzialowSpolka.Kwota"),
    Podpozycja("42", "42a",
               "PIT8C_ZbycieUdzialowSpolka.PIT8C_InnyKosztUzyskPrzychZbycieUdzialowSpolka.Kwota"),
    Pozycja(43, "PIT8C_ObjecieUdzialowSpolka.PIT8C_PrzychodObjecieUdzialowSpolka.Kwota"),
    Pozycja(44, "PIT8C_ObjecieUdzialowSpolka.PIT8C_KosztUzyskPrzychObjecieUdzialowSpolka.Kwota"),
    Podpozycja("44", "44a",
               "PIT8C_ObjecieUdzialowSpolka.PIT8C_InnyKosztUzyskPrzychObjecieUdzialowSpolka.Kwota"),
    Pozycja(45, "PIT8C_PrzychodRazemArt30bUst2.Kwota"),
    Pozycja(46, "PIT8C_KosztUzyskPrzychRazemArt30bUst2.Kwota"),
    Pozycja(47, "PIT8C_DochodRazemArt30bUst2.Kwota"),
    Pozycja(48, "PIT8C_StrataRazemArt30bUst2.Kwota"),
    Pozycja(49, "PIT8C_PrzychodZbyciePapierWartoscArt19.Kwota"),
    Podpozycja("49", "49a", "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie"),
    Kratka("1049_1", "49a_1",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCalosc.Logiczny"),
    Kratka("1049_2", "49a_2",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCzesc.Logiczny"),
    Kratka("1049_3", "49a_3",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.NIEPodlegaOpodatk.Logiczny"),
    Podpozycja("49", "49b", "PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19.Kwota"),
    Podpozycja("49", "49c", "PIT8C_KosztZbyciePapierWartoscArt19.Kwota"),
};

const TMapaTransferu& MapaPIT11_2017() {
  static const TMapaTransferu mapa("TransferPIT11", {{"PIT11.", {kWierszeMapyPIT11_2017}}},
                                   kAliasyMapyPIT11_2017);
  return mapa;
}

const TMapaTransferu& MapaPITR_2017() {
  static const TMapaTransferu mapa("TransferPITR", {{"PITR.", {kWierszeMapyPITR}}},
                                   kAliasyMapyPITR);
  return mapa;
}

const TMapaTransferu& MapaPIT40A11A_2017() {
  static const TMapaTransferu mapa("TransferPIT40A11A",
                                   {{"PIT40A11A.", {kWierszeMapyPIT40A11A_2017}}},
                                   kAliasyMapyPIT40A11A_2017);
  return mapa;
}

const TMapaTransferu& MapaPIT8C_2017() {
  static const TMapaTransferu mapa("TransferPIT8C", {{"PIT8C.", {kWierszeMapyPIT8C_2017}}},
                                   kAliasyMapyPIT8C_2017);
  return mapa;
}

// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT11_2017 = MapaPIT11_2017();
const TMapaTransferu& kSprawdzonaMapaPITR_2017 = MapaPITR_2017();
const TMapaTransferu& kSprawdzonaMapaPIT40A11A_2017 = MapaPIT40A11A_2017();
const TMapaTransferu& kSprawdzonaMapaPIT8C_2017 = MapaPIT8C_2017();

}  // namespace

const TMapyInformacjiRoku* MapyInformacjiRoku() {
  static const TMapyInformacjiRoku mapy{&MapaPIT11_2017(), &MapaPITR_2017(), &MapaPIT40A11A_2017(),
                                        &MapaPIT8C_2017()};
  return &mapy;
}

}  // namespace calc
