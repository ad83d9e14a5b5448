// The ZAP-3 map: the update of a person's identification data. The form has
// no aliases; its two addresses bind the town after the post code, and its
// every box is a group of its own.
#include <string>
#include <string_view>

#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;
using namespace wiersze_zeznan;

constexpr TAliasSciezki kAliasyWlasneZAP3[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej", "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "TZAP3_NrDokumentu"},
    // The printed form groups the parents' names and the NIP as further
    // identification; the model keeps them on the form itself.
    {"PozostDaneIdentOsFiz", ""},
    {"ImieOjca", "TZAP3_ImieOjca"},
    {"ImieMatki", "TZAP3_ImieMatki"},
    {"NumerIDNIP", "TZAP3_NumerIDNIP"},
};
constexpr auto kAliasyMapyZAP3 = PolaczAliasy(kAliasyWlasneZAP3, kAliasyDanychOsoby);

constexpr TWierszMapy kWierszeZAP3Naglowek[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "NaczelnikAdresowaniaZgloszenia.Tekst"),
    Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(6, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(7, "PozostDaneIdentOsFiz.ImieOjca.Tekst"),
    Pozycja(8, "PozostDaneIdentOsFiz.ImieMatki.Tekst"),
    Pozycja(9, "NumerIDNIP.Tekst"),
};

constexpr TWierszMapy kWierszeZAP3Kontakt[] = {
    Pozycja(19, "ZAP3_Telefon.Tekst"),
    Pozycja(20, "ZAP3_Fax.Tekst"),
    Pozycja(21, "ZAP3_Email.Tekst"),
    Pozycja(22, "ZAP3_AdresElektroniczny.Tekst"),
    Kratka("23_1", "ZAP3_RezygnacjaZAdresElektroniczny.Logiczny"),
};

constexpr TWierszMapy kWierszeZAP3Zakonczenie[] = {
    Kratka("33_1", "ZAP3_UtrataAktualnAdresDoKorespond.Logiczny"),
    Pozycja(34, "ZAP3_KrajSiedzibyBanku.Tekst"),
    Pozycja(35, "ZAP3_KodSWIFT.Tekst"),
    Pozycja(36, "ZAP3_PosiadaczRachunku.Tekst"),
    Pozycja(37, "ZAP3_NumerIBAN.Tekst"),
    Kratka("38_1", "ZAP3_RezygnacjaZwrotNadplatyPodatku.Logiczny"),
    Pozycja(39, "ZAP3_ImieOsReprezentujacej.Tekst"),
    Pozycja(40, "ZAP3_NazwiskoOsReprezentujacej.Tekst"),
    KratkaZPodpisem("100_1", "skr.41/1", "ZAP3_SkreslenieNIPOsReprezentujacej.Logiczny"),
    KratkaZPodpisem("101_1", "skr.41/2", "ZAP3_SkresleniePESELOsReprezentujacej.Logiczny"),
    Pozycja(41, "ZAP3_NumerIDOsReprezentujacej.Tekst"),
    Pozycja(42, "ZAP3_AdresOsReprezentujacej.Tekst"),
    Pozycja(43, "ZAP3_DataWypZgloszenia.Data"),
    Pozycja(44, "ZAP3_Podpis.Tekst"),
    KratkaZPodpisem("110_1", "skr.44/1", "ZAP3_SkresleniePodpisSkladajacego.Logiczny"),
    KratkaZPodpisem("111_1", "skr.44/2", "ZAP3_SkresleniePodpisOsReprezentujSklad.Logiczny"),
};

// An address of nine positions from AOd, the post code before the town.
void DodajAdresZAP3(TWierszeGenerowane& AWiersze, std::uint16_t AOd, std::string_view AAdres) {
  std::uint16_t numer = AOd;
  for (const char* pole : {"Kraj", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                           "KodPocztowy", "Miejscowosc"})
    AWiersze.Dodaj(Pozycja(numer++, AWiersze.Tekst(std::string(AAdres) + "." + pole + ".Tekst")));
}

const TWierszeGenerowane& WierszeZAP3() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    for (const TWierszMapy& wiersz : kWierszeZAP3Naglowek) w.Dodaj(wiersz);
    DodajAdresZAP3(w, 10, "AdresOsobyFizycznej");
    for (const TWierszMapy& wiersz : kWierszeZAP3Kontakt) w.Dodaj(wiersz);
    DodajAdresZAP3(w, 24, "ZAP3_AdresDoKorespondencji");
    for (const TWierszMapy& wiersz : kWierszeZAP3Zakonczenie) w.Dodaj(wiersz);
  });
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaZAP3() {
  static const TMapaTransferu mapa("TransferZAP3", {{"ZAP3.", {WierszeZAP3().Wiersze()}}},
                                   kAliasyMapyZAP3);
  return mapa;
}

void TransferZAP3(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaZAP3(), &TMapyZeznanRoku::ZAP3, AForm, AWrapper);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyZAP3(MapaZAP3(), &TransferZAP3);

}  // namespace

}  // namespace calc
