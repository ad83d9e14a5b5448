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

// All three ZAP-3 maps use this table, although the older rows have no parents' names or NIP and
// so never reach those entries. The document number has a type of its own here, unlike in the
// PIT/CFC, so the two tables cannot be exchanged.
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
// Changing this joined table changes how paths resolve in the current, the 2017 and the Old map
// alike.
constexpr auto kAliasyMapyZAP3 = PolaczAliasy(kAliasyWlasneZAP3, kAliasyDanychOsoby);

// Holds keys up to 9; the generated home address continues from 10. The NIP path starts at
// NumerIDNIP itself, while the parents' names go through the PozostDaneIdentOsFiz segment.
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

// Fills the gap between the two generated addresses: the first ends at 18 and the second starts at
// 24, leaving 19 to 23 for these rows.
constexpr TWierszMapy kWierszeZAP3Kontakt[] = {
    Pozycja(19, "ZAP3_Telefon.Tekst"),
    Pozycja(20, "ZAP3_Fax.Tekst"),
    Pozycja(21, "ZAP3_Email.Tekst"),
    Pozycja(22, "ZAP3_AdresElektroniczny.Tekst"),
    Kratka("23_1", "ZAP3_RezygnacjaZAdresElektroniczny.Logiczny"),
};

// Starts at 33 because the correspondence address ends at 32. The strike-out boxes have keys from
// 100 up, clear of the printed positions, which end at 44, and carry their printed place in the
// label: "101_1" is shown as "skr.41/2".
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

// An address of nine positions from AOd, the post code before the town;
// the older edition adds the post office as a tenth.
void DodajAdresZAP3(TWierszeGenerowane& AWiersze, std::uint16_t AOd, std::string_view AAdres,
                    bool AZPoczta = false) {
  // After the loop this counter is the first number the nine fields have not used. From 10 they
  // take 10 to 18 and it is left at 19.
  std::uint16_t numer = AOd;
  // The order of the names decides the numbers, so inserting or moving one renumbers what follows
  // it. From 24, the country gets 24, the post code 31 and the town 32. The joined path is a
  // temporary string, unlike the literals in the tables, so it is passed through AWiersze.Tekst
  // and the row is made from what that returns.
  for (const char* pole : {"Kraj", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                           "KodPocztowy", "Miejscowosc"})
    AWiersze.Dodaj(Pozycja(numer++, AWiersze.Tekst(std::string(AAdres) + "." + pole + ".Tekst")));
  // The counter already stands at the tenth number: 16 for an address from 7, 31 for one from 22.
  // Without the flag that number stays free for the caller's next row.
  if (AZPoczta)
    AWiersze.Dodaj(Pozycja(numer, AWiersze.Tekst(std::string(AAdres) + ".Poczta.Tekst")));
}

const TWierszeGenerowane& WierszeZAP3() {
  // Runs once, on the first call. The constant tables are added row by row because the addresses
  // between them are generated, and the calls must follow the printed order.
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    for (const TWierszMapy& wiersz : kWierszeZAP3Naglowek) w.Dodaj(wiersz);
    // Takes 10 to 18, so the contact rows can start at 19.
    DodajAdresZAP3(w, 10, "AdresOsobyFizycznej");
    for (const TWierszMapy& wiersz : kWierszeZAP3Kontakt) w.Dodaj(wiersz);
    // Takes 24 to 32, so the closing rows can start at 33.
    DodajAdresZAP3(w, 24, "ZAP3_AdresDoKorespondencji");
    for (const TWierszMapy& wiersz : kWierszeZAP3Zakonczenie) w.Dodaj(wiersz);
  });
  return wiersze;
}

// The older edition: no parents' names, NIP or loss of the correspondence
// address, both addresses with their post office, the bank's name, and the
// SWIFT code printed as 35a of the account number.
constexpr TWierszMapy kWierszeZAP3Naglowek2017[] = {
    Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "NaczelnikAdresowaniaZgloszenia.Tekst"),
    Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(6, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
};

// The same five fields as in the current edition, two numbers lower: the telephone is 17 here and
// 19 there. The first address ends at 16, its post office included.
constexpr TWierszMapy kWierszeZAP3Kontakt2017[] = {
    Pozycja(17, "ZAP3_Telefon.Tekst"),
    Pozycja(18, "ZAP3_Fax.Tekst"),
    Pozycja(19, "ZAP3_Email.Tekst"),
    Pozycja(20, "ZAP3_AdresElektroniczny.Tekst"),
    Kratka("21_1", "ZAP3_RezygnacjaZAdresElektroniczny.Logiczny"),
};

// Position 35 is the IBAN, and the SWIFT code shown as 35a is a row of its own under key 99,
// outside the printed numbers. The strike-out boxes keep the keys of the current edition but have
// other labels: "100_1" is "skr.39/1" here and "skr.41/1" there.
constexpr TWierszMapy kWierszeZAP3Zakonczenie2017[] = {
    Pozycja(32, "ZAP3_KrajSiedzibyBanku.Tekst"),
    Pozycja(33, "ZAP3_NazwaBanku.Tekst"),
    Pozycja(34, "ZAP3_PosiadaczRachunku.Tekst"),
    Pozycja(35, "ZAP3_NumerIBAN.Tekst"),
    Pozycja(99, "35a", "ZAP3_KodSWIFT.Tekst"),
    Kratka("36_1", "ZAP3_RezygnacjaZwrotNadplatyPodatku.Logiczny"),
    Pozycja(37, "ZAP3_ImieOsReprezentujacej.Tekst"),
    Pozycja(38, "ZAP3_NazwiskoOsReprezentujacej.Tekst"),
    KratkaZPodpisem("100_1", "skr.39/1", "ZAP3_SkreslenieNIPOsReprezentujacej.Logiczny"),
    KratkaZPodpisem("101_1", "skr.39/2", "ZAP3_SkresleniePESELOsReprezentujacej.Logiczny"),
    Pozycja(39, "ZAP3_NumerIDOsReprezentujacej.Tekst"),
    Pozycja(40, "ZAP3_AdresOsReprezentujacej.Tekst"),
    Pozycja(41, "ZAP3_DataWypZgloszenia.Data"),
    Pozycja(42, "ZAP3_Podpis.Tekst"),
    KratkaZPodpisem("110_1", "skr.42/1", "ZAP3_SkresleniePodpisSkladajacego.Logiczny"),
    KratkaZPodpisem("111_1", "skr.42/2", "ZAP3_SkresleniePodpisOsReprezentujSklad.Logiczny"),
};

// These rows serve both MapaZAP3_2017 and MapaZAP3Old, so an edit here reaches two maps.
const TWierszeGenerowane& WierszeZAP3_2017() {
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    for (const TWierszMapy& wiersz : kWierszeZAP3Naglowek2017) w.Dodaj(wiersz);
    // With the post office the address has ten rows, 7 to 16. Dropping the flag would leave 16
    // empty, as the contact rows start at 17 regardless.
    DodajAdresZAP3(w, 7, "AdresOsobyFizycznej", true);
    for (const TWierszMapy& wiersz : kWierszeZAP3Kontakt2017) w.Dodaj(wiersz);
    // Ten rows again, 22 to 31, directly before the bank's country at 32.
    DodajAdresZAP3(w, 22, "ZAP3_AdresDoKorespondencji", true);
    for (const TWierszMapy& wiersz : kWierszeZAP3Zakonczenie2017) w.Dodaj(wiersz);
  });
  return wiersze;
}

}  // namespace

// Has the same name and prefix as the current map and differs from it in its rows alone, so a host
// addresses the form in the same way in both editions.
const TMapaTransferu& MapaZAP3_2017() {
  static const TMapaTransferu mapa("TransferZAP3", {{"ZAP3.", {WierszeZAP3_2017().Wiersze()}}},
                                   kAliasyMapyZAP3);
  return mapa;
}

// The 2017 rows under a name and prefix of their own: the telephone is reached through "ZAP3Old."
// and not "ZAP3.".
const TMapaTransferu& MapaZAP3Old() {
  static const TMapaTransferu mapa("TransferZAP3Old",
                                   {{"ZAP3Old.", {WierszeZAP3_2017().Wiersze()}}}, kAliasyMapyZAP3);
  return mapa;
}

// Runs its own map directly, whereas TransferZAP3 goes through UruchomMapeZeznania.
void TransferZAP3Old(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaZAP3Old().Uruchom(0, AForm, AWrapper, false);
}

// The map of the current edition. TransferZAP3 starts from it, and the registration below builds
// it at load.
const TMapaTransferu& MapaZAP3() {
  static const TMapaTransferu mapa("TransferZAP3", {{"ZAP3.", {WierszeZAP3().Wiersze()}}},
                                   kAliasyMapyZAP3);
  return mapa;
}

// Hands over the current map together with the ZAP3 member of TMapyZeznanRoku, so which map runs
// is settled in UruchomMapeZeznania and not here.
void TransferZAP3(TFormularz* AForm, TDataTransferForm* AWrapper) {
  UruchomMapeZeznania(MapaZAP3(), &TMapyZeznanRoku::ZAP3, AForm, AWrapper);
}

namespace {

// Registers the current map with the handler that takes the member of TMapyZeznanRoku into
// account, not with one bound to a single edition.
const TRejestracjaMapy kRejestracjaMapyZAP3(MapaZAP3(), &TransferZAP3);
// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaZAP3_2017 = MapaZAP3_2017();

}  // namespace

}  // namespace calc
