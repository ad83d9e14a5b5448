// The maps of the information returns a payer issues (PIT-11, PIT-R,
// PIT-40A/11A, PIT-8C), each in its two official versions. A form kind has one
// position table holding the rows of both versions, the older first; each
// version binds its own rows under its own root ("PIT11wer24.PIT11."), and
// the form's version text picks the version.
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/maps/maps.h"
#include "calc/maps/pitr_rows.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The models name most nodes without the form's prefix
// ("PIT11_DochodSP" is the node TDochodSP).
constexpr TAliasSciezki kAliasyMapyPIT11[] = {
    {"PIT11_RodzajDzialWykOs", "TPIT11_RodzajDzialWykOs"},
    {"PIT11_RodzajCzynnSpol", "TPIT11_RodzajCzynnSpol"},
    {"PIT11_PrzychStypendiumArt21Ust1Pkt40b", "TPIT11_PrzychStypendiumArt21Ust1Pkt40b"},
    {"PIT11_WynUmPomocPrzyZbior", "TPIT11_WynUmPomocPrzyZbior"},
    {"PIT11_KwPrzychodArt20Ust1", "TPIT11_KwPrzychodArt20Ust1"},
    {"PIT11_RodzajPrzychod", "TPIT11_RodzajPrzychod"},
    {"PIT11_RazemPrzychodArt20Ust1", "TPIT11_RazemPrzychodArt20Ust1"},
    {"PIT11_InforPrzychodArt20Ust1*", "TPIT11_InforPrzychodArt20Ust1*"},
    {"PIT11_*", "T*"},
    {"tak", "TTak"},
    {"nie", "TNie"},
    {"jeden", "TIloscStosPrawnychJeden"},
    {"kilka", "TIloscStosPrawnychKilka"},
};

// The rows both versions share: everything up to position 73.
constexpr TWierszMapy kWierszeMapyPIT11[] = {
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "7-9", "NazwaOpisPlatnika.Tekst"),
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
    PodpozycjaBezWiersza("30", "30c", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj.Wyliczeniowy"),
    Kratka("3030_1", "30c_1", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj.BezDodatku.Logiczny"),
    Kratka("3030_2", "30c_2", "PIT11_SPKraj.PIT11_KosztySPDodatekRozlakaKraj.ZDodatkiem.Logiczny"),
    Pozycja(31, "PIT11_SP.PIT11_DochodSP.Kwota"),
    Pozycja(32, "PIT11_SP.PIT11_DochodZwolnionySP.Kwota"),
    Pozycja(33, "PIT11_SP.PIT11_ZaliczkaSP.Kwota"),
    Pozycja(34, "PIT11_SPKraj.PIT11_Przychod50ProcKosztySPKraj.Kwota"),
    Pozycja(35, "PIT11_SP.PIT11_Koszty50ProcSP.Kwota"),
    Podpozycja("35", "35a", "PIT11_SPKraj.PIT11_Koszty50ProcSPKraj.Kwota"),
    Podpozycja("35", "35b", "PIT11_SPKraj.PIT11_KosztyFaktSPKraj.Kwota"),
    PodpozycjaBezWiersza("35", "35c", "PIT11_SP.PIT11_RodzajStosKosztSP.Wyliczeniowy"),
    Kratka("3035_1", "35c_1", "PIT11_SP.PIT11_RodzajStosKosztSP.Procentowe.Logiczny"),
    Kratka("3035_2", "35c_2", "PIT11_SP.PIT11_RodzajStosKosztSP.Faktyczne.Logiczny"),
    PodpozycjaBezWiersza("35", "35d",
                         "PIT11_SP.PIT11_WierszPrzychodKosztyZKosztamiFaktSP.Wyliczeniowy"),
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
    PodpozycjaBezWiersza("50", "50a", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Wyliczeniowy"),
    Kratka("1050_1", "50a_1", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt2.Logiczny"),
    Kratka("1050_2", "50a_2", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt4.Logiczny"),
    Kratka("1050_3", "50a_3", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt6.Logiczny"),
    Kratka("1050_4", "50a_4", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt7.Logiczny"),
    Kratka("1050_5", "50a_5", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt8.Logiczny"),
    Kratka("1050_6", "50a_6", "PIT11_DzialOs.PIT11_RodzajDzialWykOs.Art13Pkt9.Logiczny"),
    Podpozycja("50", "50b", "PIT11_DzialOs.PIT11_KosztyDzialOsKraj.Kwota"),
    Podpozycja("50", "50c", "PIT11_DzialOs.PIT11_KosztyFaktyczneDzialOsKraj.Kwota"),
    PodpozycjaBezWiersza("50", "50d",
                         "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj.Wyliczeniowy"),
    Kratka("4050_1", "50d_1", "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj.Procentowe.Logiczny"),
    Kratka("4050_2", "50d_2", "PIT11_DzialOs.PIT11_RodzajStosKosztDzialOsKraj.Faktyczne.Logiczny"),
    PodpozycjaBezWiersza("50", "50e", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj.Wyliczeniowy"),
    Kratka("5050_1", "50e_1", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj.jeden.Logiczny"),
    Kratka("5050_2", "50e_2", "PIT11_DzialOs.PIT11_IloscStosPrawDzialOsKraj.kilka.Logiczny"),
    Pozycja(51, "PIT11_DzialOs.PIT11_DochodDzialOs.Kwota"),
    Pozycja(52, "PIT11_DzialOs.PIT11_ZaliczkaDzialOs.Kwota"),
    Pozycja(53, "PIT11_CzynSpol.PIT11_PrzychodCzynnSpolKraj.Kwota"),
    Pozycja(54, "PIT11_CzynSpol.PIT11_KosztyCzynnSpol.Kwota"),
    PodpozycjaBezWiersza("54", "54a", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol.Wyliczeniowy"),
    Kratka("1054_1", "54a_1", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol.Art13Pkt5.Logiczny"),
    Kratka("1054_2", "54a_2", "PIT11_CzynSpol.PIT11_RodzajCzynnSpol.Art13Pkt6.Logiczny"),
    Podpozycja("54", "54b", "PIT11_CzynSpol.PIT11_KosztyCzynnSpolKraj.Kwota"),
    Podpozycja("54", "54c", "PIT11_CzynSpol.PIT11_KosztyFaktyczneCzynnSpolKraj.Kwota"),
    PodpozycjaBezWiersza("54", "54d",
                         "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj.Wyliczeniowy"),
    Kratka("4054_1", "54d_1",
           "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj.Procentowe.Logiczny"),
    Kratka("4054_2", "54d_2",
           "PIT11_CzynSpol.PIT11_RodzajStosKosztCzynnSpolKraj.Faktyczne.Logiczny"),
    PodpozycjaBezWiersza("54", "54e",
                         "PIT11_CzynSpol.PIT11_IloscStosPrawCzynnSpolKraj.Wyliczeniowy"),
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
    PodpozycjaBezWiersza("61", "61c", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Wyliczeniowy"),
    Kratka("3061_1", "61c_1", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Procentowe.Logiczny"),
    Kratka("3061_2", "61c_2", "PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Faktyczne.Logiczny"),
    PodpozycjaBezWiersza(
        "61", "61d", "PIT11_PrAutor.PIT11_WierszPrzychodKosztyZKosztamiFaktPrAutor.Wyliczeniowy"),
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
};

// Version 23 ends with the foreign revenue and the PIT-R box.
constexpr TWierszMapy kWierszeMapyPIT11_23[] = {
    Pozycja(74, "PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"),
    Pozycja(75, "PIT11_PrzychodPomocZagrArt21Pkt46.Kwota"),
    Kratka("76_1", "PIT11_InformODolaczeniuPITR.tak.Logiczny"),
    Kratka("76_2", "PIT11_InformODolaczeniuPITR.nie.Logiczny"),
};

// Version 24 puts the harvest help, the revenue of art. 20 ust. 1 and the
// scholarship before the foreign revenue and the PIT-R box.
constexpr TWierszMapy kWierszeMapyPIT11_24[] = {
    Pozycja(74, "PIT11_WynUmPomocPrzyZbior.Kwota"),
    Pozycja(75, "PIT11_InforPrzychodArt20Ust1[1].PIT11_RodzajPrzychod.Tekst"),
    Pozycja(76, "PIT11_InforPrzychodArt20Ust1[1].PIT11_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(77, "PIT11_InforPrzychodArt20Ust1[2].PIT11_RodzajPrzychod.Tekst"),
    Pozycja(78, "PIT11_InforPrzychodArt20Ust1[2].PIT11_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(79, "PIT11_InforPrzychodArt20Ust1[3].PIT11_RodzajPrzychod.Tekst"),
    Pozycja(80, "PIT11_InforPrzychodArt20Ust1[3].PIT11_KwPrzychodArt20Ust1.Kwota"),
    Pozycja(81, "PIT11_RazemPrzychodArt20Ust1.Kwota"),
    Pozycja(82, "PIT11_PrzychStypendiumArt21Ust1Pkt40b.Kwota"),
    Pozycja(83, "PIT11_PrzychodZagrArt21Ust1Pkt74.Kwota"),
    Pozycja(84, "PIT11_PrzychodPomocZagrArt21Pkt46.Kwota"),
    Kratka("85_1", "PIT11_InformODolaczeniuPITR.tak.Logiczny"),
    Kratka("85_2", "PIT11_InformODolaczeniuPITR.nie.Logiczny"),
};

// The wildcard strips the form's prefix, so "PIT40A11A_PodatekNalezny" names the class
// TPodatekNalezny. Segments without the prefix, such as "RokPodatkowy" or "DaneIdentOsFiz", match
// nothing here and fall back to "T" plus the segment. A node whose class kept the prefix would
// need an entry of its own placed above the wildcard, as the PIT-11 list does, because the
// wildcard would otherwise claim the segment first.
constexpr TAliasSciezki kAliasyMapyPIT40A11A[] = {
    {"PIT40A11A_*", "T*"},
};

// Both versions: the cross-outs and the tax year, then the rest; version 19
// has its replacement box between them.
constexpr TWierszMapy kWierszeMapyPIT40A11AGlowa[] = {
    KratkaZPodpisem("102_1", "skr.2/1", "PIT40A11A_SkresleniePIT40A.Logiczny"),
    KratkaZPodpisem("103_1", "skr.3/1", "PIT40A11A_SkresleniePIT11A.Logiczny"),
    KratkaZPodpisem("104_1", "skr.4/1", "PIT40A11A_SkreslenieRoczneObliczPodatku.Logiczny"),
    KratkaZPodpisem("105_1", "skr.5/1", "PIT40A11A_SkreslenieInforOdOrgRentowego.Logiczny"),
    Pozycja(4, "RokPodatkowy.Rok"),
};

// A table of one row, because the tables around it are bound under both versions' roots and this
// box belongs to version 19 alone. MapaPIT40A11A puts it between them for that version and leaves
// it out for version 18. The position is keyed "206_1" but captioned "6a", so the two texts are
// not interchangeable.
constexpr TWierszMapy kWierszeMapyPIT40A11AZastapienie[] = {
    KratkaZPodpisem("206_1", "6a", "PIT40A11A_ZastapieniePIT40A.Logiczny"),
};

// These rows carry the same numbers and paths in both versions, which is what lets one table serve
// both. A position that came to differ in one version would have to move to a table of that
// version, as PIT-11 does from 74 on. The numbers need not be consecutive: 27 is followed directly
// by 38. The boxes over the identifier are keyed "121_1" and "122_1" while their captions place
// them at position 21.
constexpr TWierszMapy kWierszeMapyPIT40A11A[] = {
    Pozycja(7, "7-9", "NazwaOpisPlatnika.Tekst"),
    KratkaZPodpisem("121_1", "skr.21/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("122_1", "skr.21/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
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

// PIT-8C names the taxation of the art. 19 revenue twice: by the option
// group's node and by its role.
constexpr TAliasSciezki kAliasyMapyPIT8C[] = {
    {"Opodatkowanie", "="},
};

// Both versions: the payer and the taxpayer.
constexpr TWierszMapy kWierszeMapyPIT8CGlowa[] = {
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "7-9", "NazwaOpisPlatnika.Tekst"),
    Pozycja(10, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    KratkaZPodpisem("410_1", "skr. 10/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("411_1", "skr. 10/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(11, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(12, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(13, "DaneIdentOsFiz.DataUrodzenia.Data"),
};

// Version 8 reports the revenue of art. 20 ust. 1 and the scholarship
// before the capital gains, which it numbers from 35.
constexpr TWierszMapy kWierszeMapyPIT8C_8[] = {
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
    PodpozycjaBezWiersza("49", "49a",
                         "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.Wyliczeniowy"),
    Kratka("1049_1", "49a_1",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCalosc.Logiczny"),
    Kratka("1049_2", "49a_2",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCzesc.Logiczny"),
    Kratka("1049_3", "49a_3",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.NIEPodlegaOpodatk.Logiczny"),
    Podpozycja("49", "49b", "PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19.Kwota"),
    Podpozycja("49", "49c", "PIT8C_KosztZbyciePapierWartoscArt19.Kwota"),
};

// Version 9 begins with the capital gains at 24.
constexpr TWierszMapy kWierszeMapyPIT8C_9[] = {
    Pozycja(24, "PIT8C_ZbyciePapierWartosc.PIT8C_PrzychodZbyciePapierWartosc.Kwota"),
    Pozycja(25, "PIT8C_ZbyciePapierWartosc.PIT8C_KosztUzyskPrzychZbyciePapierWartosc.Kwota"),
    Podpozycja("25", "25a",
               "PIT8C_ZbyciePapierWartosc.PIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc.Kwota"),
    Pozycja(26, "PIT8C_PrawaPapierWartosc.PIT8C_PrzychodPrawaPapierWartosc.Kwota"),
    Pozycja(27, "PIT8C_PrawaPapierWartosc.PIT8C_KosztUzyskPrzychPrawaPapierWartosc.Kwota"),
    Podpozycja("27", "27a",
               "PIT8C_PrawaPapierWartosc.PIT8C_InnyKosztUzyskPrzychPrawaPapierWartosc.Kwota"),
    Pozycja(28, "PIT8C_ZbycieInstrFin.PIT8C_PrzychodZbycieInstrFin.Kwota"),
    Pozycja(29, "PIT8C_ZbycieInstrFin.PIT8C_KosztUzyskPrzychZbycieInstrFin.Kwota"),
    Podpozycja("29", "29a", "PIT8C_ZbycieInstrFin.PIT8C_InnyKosztUzyskPrzychZbycieInstrFin.Kwota"),
    Pozycja(30, "PIT8C_ZbycieUdzialowSpolka.PIT8C_PrzychodZbycieUdzialowSpolka.Kwota"),
    Pozycja(31, "PIT8C_ZbycieUdzialowSpolka.PIT8C_KosztUzyskPrzychZbycieUdzialowSpolka.Kwota"),
    Podpozycja("31", "31a",
               "PIT8C_ZbycieUdzialowSpolka.PIT8C_InnyKosztUzyskPrzychZbycieUdzialowSpolka.Kwota"),
    Pozycja(32, "PIT8C_ObjecieUdzialowSpolka.PIT8C_PrzychodObjecieUdzialowSpolka.Kwota"),
    Pozycja(33, "PIT8C_ObjecieUdzialowSpolka.PIT8C_KosztUzyskPrzychObjecieUdzialowSpolka.Kwota"),
    Podpozycja("33", "33a",
               "PIT8C_ObjecieUdzialowSpolka.PIT8C_InnyKosztUzyskPrzychObjecieUdzialowSpolka.Kwota"),
    Pozycja(34, "PIT8C_PrzychodRazemArt30bUst2.Kwota"),
    Pozycja(35, "PIT8C_KosztUzyskPrzychRazemArt30bUst2.Kwota"),
    Pozycja(36, "PIT8C_DochodRazemArt30bUst2.Kwota"),
    Pozycja(37, "PIT8C_StrataRazemArt30bUst2.Kwota"),
    Pozycja(38, "PIT8C_PrzychodZbyciePapierWartoscArt19.Kwota"),
    PodpozycjaBezWiersza("38", "38a",
                         "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.Wyliczeniowy"),
    Kratka("1038_1", "38a_1",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCalosc.Logiczny"),
    Kratka("1038_2", "38a_2",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCzesc.Logiczny"),
    Kratka("1038_3", "38a_3",
           "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.NIEPodlegaOpodatk.Logiczny"),
    Podpozycja("38", "38b", "PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19.Kwota"),
    Podpozycja("38", "38c", "PIT8C_KosztZbyciePapierWartoscArt19.Kwota"),
};

// The forms come in versions in the years whose library carries them; a
// year of one version has maps of its own, and elsewhere the tables
// (numbered for 2018) show nothing.
bool WersjaMapy(TFormularz* AForm, std::string_view ANowsza) {
  // Matches the text exactly and knows no order of versions: asked for "24", it says no to "23"
  // and equally to "25". The parameter is simply the text to match, and TransferPIT8C passes the
  // older version's "8". A null form gives false instead of being dereferenced, so the caller
  // falls to the branch it keeps for unmatched text: the older map for three kinds, the newer one
  // for PIT-8C.
  return AForm != nullptr && AForm->Version() == ANowsza;
}

// Guards the two-version tables of this file. The transfers ask it only after UruchomMapeRoku has
// found no map of the year's own; when this is false as well, the transfer ends without binding
// anything. The flag is read from the current year at each call and not kept, so the answer
// follows the year in force when a form is transferred.
bool MapyWersjiWRoku() { return ThisYear().WersjeFormularzyWejsciowych; }

// Runs the year's one map of the kind where the year's forms have one
// version; false where they come in versions.
bool UruchomMapeRoku(const TMapaTransferu* TMapyInformacjiRoku::*AMapa, TFormularz* AForm,
                     TDataTransferForm* AWrapper) {
  // AMapa is a pointer to a member and says which of the year's maps is wanted, so this one
  // function serves all four kinds: with &TMapyInformacjiRoku::PIT8C, roku->*AMapa reads the same
  // pointer as roku->PIT8C would.
  const TMapyInformacjiRoku* roku = MapyInformacjiRoku();
  // There are two ways to have no map: the year has no set at all, or its set leaves this kind
  // null. A year may therefore supply its own map for one kind and not for another. The test of
  // roku has to stay first, since roku->*AMapa dereferences it. When a map is found it runs as
  // version 0, and the form's version text is not consulted on this path.
  if (roku == nullptr || roku->*AMapa == nullptr) return false;
  (roku->*AMapa)->Uruchom(0, AForm, AWrapper, false);
  // True means that the year's map was run, not that it filled any position. The caller must then
  // stop, or the form would be bound a second time through the two-version tables.
  return true;
}

}  // namespace

// Builds the map of both PIT-11 versions from the shared table and one tail each. The entries must
// stay older first, because TransferPIT11 picks between them by kWersjaStarsza and kWersjaNowsza.
// Taking the wrong one would still bind rows, but under other numbers: the tail of 23 is moved by
// nine in 24, so PIT11_PrzychodZagrArt21Ust1Pkt74 is position 74 in the first and 83 in the
// second, where 74 is PIT11_WynUmPomocPrzyZbior.
const TMapaTransferu& MapaPIT11() {
  // A static local is built on the first call, and the language guarantees that this happens once
  // even with several threads. That matters here because the registrations at the end of the file
  // call this function while the library is still loading. The PIT-11 row tables and aliases are
  // constexpr arrays, so they are ready before any such call and live as long as the program does.
  static const TMapaTransferu mapa(
      "TransferPIT11",
      {{"PIT11wer23.PIT11.", {kWierszeMapyPIT11, kWierszeMapyPIT11_23}},
       {"PIT11wer24.PIT11.", {kWierszeMapyPIT11, kWierszeMapyPIT11_24}}},
      kAliasyMapyPIT11);
  // The caller gets a reference to the one shared object, so the map registered at load and the
  // map TransferPIT11 runs are the same.
  return mapa;
}

// Both versions bind the same table, so a change to one of its rows changes version 18 and version
// 19 together. Only the roots differ, "PITRwer18.PITR." against "PITRwer19.PITR.", and that is why
// TransferPITR still has to choose a version although the rows are equal. If the two forms ever
// diverge, the differing rows need tables of their own, listed after the shared one as for PIT-11.
const TMapaTransferu& MapaPITR() {
  static const TMapaTransferu mapa(
      "TransferPITR",
      {{"PITRwer18.PITR.", {kWierszeMapyPITR}}, {"PITRwer19.PITR.", {kWierszeMapyPITR}}},
      kAliasyMapyPITR);
  return mapa;
}

// Joins the partial tables in the order of the form. Version 18 gets the 5 head rows and the 20
// common ones, 25 in all; version 19 gets 26, with the replacement box falling between the tax
// year at position 4 and the payer at position 7. A row added to the head or to the common table
// reaches both versions.
const TMapaTransferu& MapaPIT40A11A() {
  static const TMapaTransferu mapa(
      "TransferPIT40A11A",
      {{"PIT40A11Awer18.PIT40A11A.", {kWierszeMapyPIT40A11AGlowa, kWierszeMapyPIT40A11A}},
       {"PIT40A11Awer19.PIT40A11A.",
        {kWierszeMapyPIT40A11AGlowa, kWierszeMapyPIT40A11AZastapienie, kWierszeMapyPIT40A11A}}},
      kAliasyMapyPIT40A11A);
  return mapa;
}

// The two tails report the same capital gains, but version 9 numbers them 11 lower: 35 becomes 24,
// "36a" becomes "25a", 49 becomes 38 and the box "1049_1" becomes "1038_1". A number alone
// therefore does not identify a field: "38a" is an amount of other costs in version 8 and the
// taxation option in version 9. A change to a capital gains row usually has to be made in both
// tables, at the shifted number.
const TMapaTransferu& MapaPIT8C() {
  // This kind's alias list has no prefix wildcard, so "PIT8C_DochodRazemArt30bUst2" names the
  // class with the prefix kept, TPIT8C_DochodRazemArt30bUst2. Its one alias serves the taxation
  // rows: in
  // "PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.PodlegaOpodatkCalosc.Logiczny" the
  // first segment finds the option group, the second stays on it and the third goes down to the
  // option. Without the alias the second segment would be looked for as a node TOpodatkowanie
  // below the group.
  static const TMapaTransferu mapa(
      "TransferPIT8C",
      {{"PIT8Cwer8.PIT8C.", {kWierszeMapyPIT8CGlowa, kWierszeMapyPIT8C_8}},
       {"PIT8Cwer9.PIT8C.", {kWierszeMapyPIT8CGlowa, kWierszeMapyPIT8C_9}}},
      kAliasyMapyPIT8C);
  return mapa;
}

// Chooses among three outcomes: the year's own map if there is one, nothing if the year's forms do
// not come in versions, else the table of the form's version. The other three transfers follow the
// same pattern and differ in the map, the version text and the version taken when that text does
// not match.
void TransferPIT11(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The order of the two tests matters, because the first one does work: UruchomMapeRoku runs the
  // year's map and then reports it. With MapyWersjiWRoku asked first, a year without versions
  // would return before its own map had run. Where a year has both, its own map wins and the
  // two-version one is left alone.
  if (UruchomMapeRoku(&TMapyInformacjiRoku::PIT11, AForm, AWrapper) || !MapyWersjiWRoku()) return;
  // Only the exact text "24" selects the newer rows, which continue after position 73 with 74 to
  // "85_2". Any other text runs the rows of version 23, ending at "76_2". A form of a further
  // version would thus be bound as 23 until it had an entry in the map and a test here.
  MapaPIT11().Uruchom(WersjaMapy(AForm, "24") ? kWersjaNowsza : kWersjaStarsza, AForm, AWrapper,
                      false);
}

// The version chosen here decides only the root under which the rows are bound, since MapaPITR
// gives both versions one table.
void TransferPITR(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Each transfer names its own member of the year's set. The member must be of the same kind as
  // the map used below, because the compiler accepts any of these pointers and a mix-up would bind
  // the form to another kind's rows.
  if (UruchomMapeRoku(&TMapyInformacjiRoku::PITR, AForm, AWrapper) || !MapyWersjiWRoku()) return;
  // The text "19" takes the root of version 19 and any other text that of version 18. The test is
  // separate from the one for PIT-40A/11A, which happens to use the same number, so a new version
  // of one form leaves the other alone.
  MapaPITR().Uruchom(WersjaMapy(AForm, "19") ? kWersjaNowsza : kWersjaStarsza, AForm, AWrapper,
                     false);
}

// The version decides whether the replacement box is bound: position "206_1" exists only in the
// rows of version 19, and the remaining 25 rows are the same either way.
void TransferPIT40A11A(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Returning here covers two different cases, a form already handled by the year's map and a year
  // with nothing to show. The caller is not told which of them occurred.
  if (UruchomMapeRoku(&TMapyInformacjiRoku::PIT40A11A, AForm, AWrapper) || !MapyWersjiWRoku())
    return;
  // An unmatched version text falls back to version 18, the smaller set of rows, so such a form is
  // bound without the replacement box.
  MapaPIT40A11A().Uruchom(WersjaMapy(AForm, "19") ? kWersjaNowsza : kWersjaStarsza, AForm, AWrapper,
                          false);
}

// Unlike the other three, any text but the older version's picks the newer
// map.
void TransferPIT8C(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Past this line the year has no PIT-8C map of its own and its forms come in versions, so the
  // choice below is between the two tables of this file alone.
  if (UruchomMapeRoku(&TMapyInformacjiRoku::PIT8C, AForm, AWrapper) || !MapyWersjiWRoku()) return;
  // The test names the older version, so the results stand the other way round: "8" gives
  // kWersjaStarsza, while "9" or a later "10" gives kWersjaNowsza. The choice shows from the first
  // row after the shared head, as position 24 is a text in version 8 and an amount in version 9.
  // Rewriting this line in the form of the other three would change what an unrecognised version
  // gets.
  MapaPIT8C().Uruchom(WersjaMapy(AForm, "8") ? kWersjaStarsza : kWersjaNowsza, AForm, AWrapper,
                      false);
}

namespace {

// Nothing refers to these constants by name; they exist for what their constructors do when the
// library loads, so they must not be removed as unused. Evaluating the first argument builds the
// map at that moment.
const TRejestracjaMapy kRejestracjaMapyPIT11(MapaPIT11(), &TransferPIT11);
// The transfer function is registered along with the map because the choice by year and version
// lives in the function. Running the map directly would skip both and leave the version index to
// the caller.
const TRejestracjaMapy kRejestracjaMapyPITR(MapaPITR(), &TransferPITR);
// Objects of one source file are constructed in the order written, so these four register in the
// order PIT-11, PIT-R, PIT-40A/11A, PIT-8C.
const TRejestracjaMapy kRejestracjaMapyPIT40A11A(MapaPIT40A11A(), &TransferPIT40A11A);
// A further kind of information return needs the same set as this one: its row tables, a function
// holding the static map, a transfer that tries the year's map first, and a registration here that
// pairs the two.
const TRejestracjaMapy kRejestracjaMapyPIT8C(MapaPIT8C(), &TransferPIT8C);

}  // namespace

}  // namespace calc
