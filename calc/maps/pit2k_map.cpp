// The PIT-2K map: the identifiers of both persons with their strike-out
// boxes (each box making its own group 101 to 104), the names and birth
// dates, the kind of investment as four boxes of group 9, the expenses,
// the years and the loan, the signatures and the proxy, in the printed
// order.
#include "calc/maps/maps.h"

namespace calc {

namespace {

using namespace wiersze;

// The identification block of a person, its identifier and names.
constexpr TAliasSciezki kAliasyMapyPIT2K[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TPIT2K_DaneIdentyfikacyjneOsobyFizycznej"},
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
};

constexpr TWierszMapy kWierszeMapyPIT2K[] = {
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
    Pozycja(3, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Podpozycja("3", "3a", "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny"),
    Pozycja(4, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(5, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(6, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(7, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(8, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Kratka("9_1", "PIT2K_RodzajInwestycji.BudowaBudynkuMieszkaln.Logiczny"),
    Kratka("9_2", "PIT2K_RodzajInwestycji.WniesienieWkladuBudowlanegoLubMieszkaniow.Logiczny"),
    Kratka("9_3", "PIT2K_RodzajInwestycji.ZakupNowoWybudowBudynMieszkLubLokMieszk.Logiczny"),
    Kratka("9_4", "PIT2K_RodzajInwestycji.NadbudLubRozbudBudynNaCeleMieszkLubPrzebud.Logiczny"),
    Pozycja(10, "PIT2K_PoniesioneWydatki.Kwota"),
    Pozycja(11, "PIT2K_PoniesioneWydatkiVAT.Kwota"),
    Pozycja(12, "PIT2K_RokRozpoczeciaBudowy.Rok"),
    Pozycja(13, "PIT2K_RokZakonczeniaBudowy.Rok"),
    Pozycja(14, "PIT2K_RokKredytu.Rok"),
    Pozycja(15, "PIT2K_KwotaKredytu.Kwota"),
    Pozycja(16, "Podatnik.PIT2K_Podpis.Tekst"),
    Pozycja(17, "Malzonek.PIT2K_Podpis.Tekst"),
    Pozycja(18, "PIT2K_ImieNazwiskoPelnomocnika.Tekst"),
};

}  // namespace

const TMapaTransferu& MapaPIT2K() {
  static const TMapaTransferu mapa("TransferPIT2K", {{"PIT2K.", {kWierszeMapyPIT2K}}},
                                   kAliasyMapyPIT2K);
  return mapa;
}

void TransferPIT2K(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPIT2K().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPIT2K(MapaPIT2K(), &TransferPIT2K);

}  // namespace

}  // namespace calc
