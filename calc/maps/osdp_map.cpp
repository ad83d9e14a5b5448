// The OSDP map: the statement's place and date, the declarant's name,
// address, identifier and telephone, the tax office, the strike-outs of
// the legal bases, the year and the signature. Every position carries the
// printed label as its caption. The name, the address and the office's
// same-as box are printed twice; the second line shows the first line's
// fields again as duplicates. A new statement starts with the declarant's
// address taken as the person's own.
#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyOSDP[] = {
    // The address fields lie on the form itself, not in a section.
    {"OSDP_Adres", ""},
    {"Kraj", "^TOSDP_Adres_Kraj"},
    {"Ulica", "^TOSDP_Adres_Ulica"},
    {"NrDomu", "^TOSDP_Adres_NrDomu"},
    {"NrLokalu", "^TOSDP_Adres_NrLokalu"},
    {"Miejscowosc", "^TOSDP_Adres_Miejscowosc"},
    {"KodPocztowy", "^TOSDP_Adres_KodPocztowy"},
    {"Poczta", "^TOSDP_Adres_Poczta"},
    // The second lines and the telephone are plain texts of the form, in
    // the printed order.
    {"OSDP_ImieNazwiskoNazwa2", "^TPFTekst[1]"},
    {"OSDP_NazwaUrzedu2", "^TPFTekst[2]"},
    {"OSDP_AdresUrzedu2", "^TPFTekst[3]"},
    {"OSDP_StanowiskoPodpisujacego", "^TPFTekst[4]"},
    {"OSDP_Telefon", "^TPFTekst240"},
};

constexpr TWierszMapy kWierszeMapyOSDP[] = {
    Pozycja(1, "1.dane.miejscowość", "OSDP_Miejscowosc.Tekst"),
    Pozycja(2, "1.dane.data", "OSDP_Data.Data"),
    Pozycja(3, "1.dane.nazwa.1", "OSDP_ImieNazwiskoNazwa1.Tekst"),
    Podpozycja("3", "1.dane.nazwa.1a", "DaneIdentOsFiz.Imie.Tekst"),
    Podpozycja("3", "1.dane.nazwa.1b", "DaneIdentOsFiz.Nazwisko.Tekst"),
    KratkaZPodpisem("41_1", "1.skr.1_1", "OSDP_ImieNazwiskoSkr.Logiczny"),
    KratkaZPodpisem("42_1", "1.skr.2_1", "OSDP_NazwaSkr.Logiczny"),
    Pozycja(4, "1.dane.nazwa.2", "OSDP_ImieNazwiskoNazwa2.Tekst"),
    BezWiersza(Duplikat("4", "1.dane.nazwa.2a", "1003", "DaneIdentOsFiz.Imie_bis.Tekst")),
    BezWiersza(Duplikat("4", "1.dane.nazwa.2b", "2003", "DaneIdentOsFiz.Nazwisko_bis.Tekst")),
    Pozycja(5, "1.dane.adres.1", "OSDP_Adres1.Tekst"),
    ZPoczatkowa(Podpozycja("5", "1.dane.adres.1a_1", "OSDP_Adres.OSDP_AdresTakiSam.Logiczny"),
                TWartoscPoczatkowa::Zawsze),
    Podpozycja("5", "1.dane.adres.1b", "OSDP_Adres.Kraj.Tekst"),
    Podpozycja("5", "1.dane.adres.1c", "OSDP_Adres.Ulica.Tekst"),
    Podpozycja("5", "1.dane.adres.1d", "OSDP_Adres.NrDomu.Tekst"),
    Podpozycja("5", "1.dane.adres.1e", "OSDP_Adres.NrLokalu.Tekst"),
    Podpozycja("5", "1.dane.adres.1f", "OSDP_Adres.Miejscowosc.Tekst"),
    Podpozycja("5", "1.dane.adres.1g", "OSDP_Adres.KodPocztowy.Tekst"),
    Podpozycja("5", "1.dane.adres.1h", "OSDP_Adres.Poczta.Tekst"),
    Pozycja(6, "1.dane.adres.2", "OSDP_Adres2.Tekst"),
    BezWiersza(Duplikat("6", "1.dane.adres.2a_1", "1.dane.adres.1a_1",
                        "OSDP_Adres.OSDP_AdresTakiSam_bis.Logiczny")),
    BezWiersza(Duplikat("6", "1.dane.adres.2b", "2005", "OSDP_Adres.Kraj_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2c", "3005", "OSDP_Adres.Ulica_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2d", "4005", "OSDP_Adres.NrDomu_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2e", "5005", "OSDP_Adres.NrLokalu_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2f", "6005", "OSDP_Adres.Miejscowosc_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2g", "7005", "OSDP_Adres.KodPocztowy_bis.Tekst")),
    BezWiersza(Duplikat("6", "1.dane.adres.2h", "8005", "OSDP_Adres.Poczta_bis.Tekst")),
    Pozycja(7, "1.dane.PESEL/NIP", "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    KratkaZPodpisem("43_1", "1.skr.3_1", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    KratkaZPodpisem("44_1", "1.skr.4_1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    Pozycja(8, "1.dane.telefon", "OSDP_Telefon.Tekst"),
    Pozycja(11, "2.naczel.nazwa.1", "OSDP_NazwaUrzedu1.Tekst"),
    Podpozycja("11", "2.naczel.nazwa.1a", "OSDP_NazwaIAdresUrzeduTakiSam.Logiczny"),
    Pozycja(12, "2.naczel.nazwa.2", "OSDP_NazwaUrzedu2.Tekst"),
    Pozycja(13, "2.naczel.adres.1", "OSDP_AdresUrzedu1.Tekst"),
    BezWiersza(Duplikat("13", "2.naczel.adres.1a", "1011",
                        "OSDP_NazwaIAdresUrzeduTakiSam_bisAdres1.Logiczny")),
    Pozycja(14, "2.naczel.adres.2", "OSDP_AdresUrzedu2.Tekst"),
    BezWiersza(Duplikat("14", "2.naczel.adres.2a", "1011",
                        "OSDP_NazwaIAdresUrzeduTakiSam_bisAdres2.Logiczny")),
    KratkaZPodpisem("45_1", "3.skr.5_1", "OSDP_Art25aUst7PDoFSkr.Logiczny"),
    KratkaZPodpisem("46_1", "3.skr.6_1", "OSDP_Art9aUst7PDoPSkr.Logiczny"),
    KratkaZPodpisem("47_1", "3.skr.7_1", "OSDP_Art25aUst1PDoFSkr.Logiczny"),
    KratkaZPodpisem("48_1", "3.skr.8_1", "OSDP_Art9aUst1PDoPSkr.Logiczny"),
    Pozycja(21, "3.rok", "RokPodatkowy.Rok"),
    Pozycja(31, "4.podp.1", "OSDP_ImieNazwiskoPodpisujacego.Tekst"),
    Pozycja(32, "4.podp.2", "OSDP_StanowiskoPodpisujacego.Tekst"),
    Pozycja(33, "4.podp.3", "OSDP_Podpis.Tekst"),
};

}  // namespace

const TMapaTransferu& MapaOSDP() {
  static const TMapaTransferu mapa("TransferOSDP", {{"OSDP.", {kWierszeMapyOSDP}}},
                                   kAliasyMapyOSDP);
  return mapa;
}

void TransferOSDP(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaOSDP().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyOSDP(MapaOSDP(), &TransferOSDP);

}  // namespace

}  // namespace calc
