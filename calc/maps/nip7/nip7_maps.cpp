// The NIP-7 map. The notification's residence is the person's shared address
// with its typed fields; its four other addresses (correspondence, main and
// further place of business, the books) keep what is typed in ten plain text
// fields of their own, which only their place tells apart. An address segment
// therefore names the plain field at its place under those four and the typed
// field under the residence.
//
// Each "changed" box of an identity field follows its field as a group of its
// own numbered one above it; the header and signature strike-outs are groups
// numbered beyond the printed positions, their captions naming the printed
// position they belong to.
#include "calc/maps/nip7/nip7_maps.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// An alias is keyed by one path segment, not by the whole path, so a segment such as Powiat has
// one entry serving all five addresses: it gives TPowiat under AdresOsobyFizycznej and TPFTekst[3]
// under NIP7_AdresDoKorespond. The indexes follow the fields inside the address, not the printed
// form: KodPocztowy is [9] and Miejscowosc [8], though the post code is printed first. Changing an
// index binds the position to a neighbouring text field.
constexpr TAliasSciezki kAliasyMapyNIP7[] = {
    {"AdresOsobyFizycznej", "TAdresZKrajem"},
    // The plain address fields in the order their address makes them.
    {"Kraj", "^TPFTekst[1];TKraj"},
    {"Wojewodztwo", "^TPFTekst[2];TWojewodztwo"},
    {"Powiat", "^TPFTekst[3];TPowiat"},
    {"Gmina", "^TPFTekst[4];TGmina"},
    {"Ulica", "^TPFTekst[5];TUlica"},
    {"NrDomu", "^TPFTekst[6];TNrDomu"},
    {"NrLokalu", "^TPFTekst[7];TNrLokalu"},
    {"Miejscowosc", "^TPFTekst[8];TMiejscowosc"},
    {"KodPocztowy", "^TPFTekst[9];TKodPocztowy"},
    // The options, whose classes carry the name of their group.
    {"ZgloszenIdent", "TNIP7_PrzeznFormul_ZgloszenIdent"},
    {"ZgloszenAktual", "TNIP7_PrzeznFormul_ZgloszenAktual"},
    {"Kobieta", "TPlec_Kobieta"},
    {"Mezczyzna", "TPlec_Mezczyzna"},
    {"NrAktualny", "TPowodZgloszeniaNrId_NrAktualny"},
    {"NrNieaktualny", "TPowodZgloszeniaNrId_NrNieaktualny"},
    {"RozpoczDzialaln", "TNIP7_RodzajDaty_RozpoczDzialaln"},
    {"ZakonczDzialaln", "TNIP7_RodzajDaty_ZakonczDzialaln"},
    {"DataRejestracji", "TNIP7_RodzDatRejestLubZmian_DataRejestracji"},
    {"DataZmiany", "TNIP7_RodzDatRejestLubZmian_DataZmiany"},
    {"ProwadzDzialalPodAdres", "TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres"},
    {"ZakonczDzialalPodAdres", "TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres"},
    {"WBiurzeRachLubInnyPodm", "TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm"},
    {"WeWlasnZakres", "TNIP7_ProwadzDokumRachunk_WeWlasnZakres"},
    {"Pelnomocnictwo", "TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm"},
    {"PostanowSaduOUstanKurator", "TNIP7_DolaczoneDokum_WeWlasnZakres"},
};

// Positions 1 to 32; the table stops there because the residence, 33 to 41, is generated. In a box
// key the part before the underscore is the group and the part after it the box, so 4_3 is the
// third box of group 4. Row 600 is also numbered beyond the printed positions, and its caption
// carries the printed 2. The strike-outs 201 and 202 are two groups of one box each, because each
// has a logical field of its own.
constexpr TWierszMapy kWierszeNIP7Naglowek[] = {
    Pozycja(1, "NIP7_IdNIP.Tekst"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    KratkaZPodpisem("201_1", "nag.skr.1", "NIP7_ZgloszenIdentSkr.Logiczny"),
    KratkaZPodpisem("202_1", "nag.skr.2", "NIP7_ZgloszenAktualSkr.Logiczny"),
    Kratka("4_1", "NIP7_StatusEwidenc.NIP7_OsProwDG.Logiczny"),
    Kratka("4_2", "NIP7_StatusEwidenc.NIP7_OsPodlegRejVAT.Logiczny"),
    Kratka("4_3", "NIP7_StatusEwidenc.NIP7_PlatnikPodatkow.Logiczny"),
    Kratka("4_4", "NIP7_StatusEwidenc.NIP7_PlatnikSkladek.Logiczny"),
    Kratka("4_5", "NIP7_StatusEwidenc.NIP7_PodatnNieobjetyRejPESEL.Logiczny"),
    Kratka("4_6", "NIP7_StatusEwidenc.NIP7_OsWykonDzialalnNierejestrow.Logiczny"),
    Kratka("5_1", "NIP7_PrzeznFormul.ZgloszenIdent.Logiczny"),
    Kratka("5_2", "NIP7_PrzeznFormul.ZgloszenAktual.Logiczny"),
    Pozycja(6, "NaczelnikAdresowaniaZgloszenia.Tekst"),
    Pozycja(7, "NIP7_PESEL.Tekst"),
    Pozycja(8, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Kratka("9_1", "NIP7_ZmianaNazwisko.Logiczny"),
    Pozycja(10, "DaneIdentOsFiz.Imie.Tekst"),
    Kratka("11_1", "NIP7_ZmianaImie.Logiczny"),
    Pozycja(12, "PozostDaneIdentOsFiz.DrugieImie.Tekst"),
    Kratka("13_1", "NIP7_ZmianaDrugieImie.Logiczny"),
    Pozycja(14, "PozostDaneIdentOsFiz.ImieOjca.Tekst"),
    Kratka("15_1", "NIP7_ZmianaImieOjca.Logiczny"),
    Pozycja(16, "PozostDaneIdentOsFiz.ImieMatki.Tekst"),
    Kratka("17_1", "NIP7_ZmianaImieMatki.Logiczny"),
    Pozycja(18, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Kratka("19_1", "NIP7_ZmianaDataUrodzenia.Logiczny"),
    Pozycja(20, "PozostDaneIdentOsFiz.MiejsceUrodzenia.Tekst"),
    Kratka("21_1", "NIP7_ZmianaMiejsceUrodzenia.Logiczny"),
    Kratka("22_1", "PozostDaneIdentOsFiz.Plec.Kobieta.Logiczny"),
    Kratka("22_2", "PozostDaneIdentOsFiz.Plec.Mezczyzna.Logiczny"),
    Pozycja(23, "PozostDaneIdentOsFiz.NazwiskoRodowe.Tekst"),
    Kratka("24_1", "NIP7_ZmianaNazwiskoRodowe.Logiczny"),
    Pozycja(25, "PozostDaneIdentOsFiz.DokStwierdzTozsamosc.RodzDokStwierdzTozsamosc.Tekst"),
    Kratka("26_1", "NIP7_ZmianaRodzDokStwierdzTozsamosc.Logiczny"),
    Pozycja(27, "PozostDaneIdentOsFiz.DokStwierdzTozsamosc.SeriaINrDokStwierdzTozsamosc.Tekst"),
    Kratka("28_1", "NIP7_ZmianaSeriaINrDokStwierdzTozsamosc.Logiczny"),
    Pozycja(29, "PozostDaneIdentOsFiz.Obywatelstwo.Tekst"),
    Pozycja(30, "NrIdWInnychKrajach.KrajWydaniaNrId.Tekst"),
    Pozycja(31, "NrIdWInnychKrajach.NrIdInnyKraj.Tekst"),
    Kratka("32_1", "NrIdWInnychKrajach.PowodZgloszeniaNrId.NrAktualny.Logiczny"),
    Kratka("32_2", "NrIdWInnychKrajach.PowodZgloszeniaNrId.NrNieaktualny.Logiczny"),
};

// Positions 42 to 46, which fill the gap between the residence (33 to 41) and the correspondence
// address (47 to 55).
constexpr TWierszMapy kWierszeNIP7Kontakt[] = {
    Pozycja(42, "Telefon.Tekst"),
    Pozycja(43, "Fax.Tekst"),
    Pozycja(44, "Email.Tekst"),
    Pozycja(45, "AdresPocztyElektronicznej.Tekst"),
    Kratka("46_1", "NIP7_RezygnZAdresElektroniczn.Logiczny"),
};

// Positions 56 to 67, between the correspondence address and the main place of business. The two
// date-kind boxes captioned 66a take group 266, since 66 itself is the date they describe; they
// stand before it in the table.
constexpr TWierszMapy kWierszeNIP7Dzialalnosc[] = {
    Kratka("56_1", "NIP7_UtrataAktualnOstWskAdresDoKorespond.Logiczny"),
    Kratka("57_1", "NIP7_RodzajDaty.RozpoczDzialaln.Logiczny"),
    Kratka("57_2", "NIP7_RodzajDaty.ZakonczDzialaln.Logiczny"),
    Pozycja(58, "NIP7_DataDzialaln.Data"),
    Pozycja(59, "NIP7_NrIdentREGON.Tekst"),
    Pozycja(60, "NIP7_RodzPrzewazajDzialaln.Tekst"),
    Pozycja(61, "NIP7_KodPKD.Tekst"),
    Kratka("62_1",
           "NIP7_StatusSzczegDzialaln.NIP7_ZaklPracChronion.ProwadzZaklPracChronion.Logiczny"),
    Kratka("62_2",
           "NIP7_StatusSzczegDzialaln.NIP7_ZaklPracChronion.NieProwadzZaklPracChronion.Logiczny"),
    // The foreign entrepreneur is printed as a third box of 62 but chosen
    // independently of the two.
    KratkaZPodpisem("262_1", "62_3",
                    "NIP7_StatusSzczegDzialaln.NIP7_PrzedsiebiorZagranicz.Logiczny"),
    Pozycja(63, "NIP7_NazwaPelna.Tekst"),
    Pozycja(64, "NIP7_NazwOrgProwEwidLubRejestr.Tekst"),
    Pozycja(65, "NIP7_NazwEwidLubRejestr.Tekst"),
    KratkaZPodpisem("266_1", "66a_1", "NIP7_RodzDatRejestLubZmian.DataRejestracji.Logiczny"),
    KratkaZPodpisem("266_2", "66a_2", "NIP7_RodzDatRejestLubZmian.DataZmiany.Logiczny"),
    Pozycja(66, "NIP7_DataRejestLubDataZmian.Data"),
    Pozycja(67, "NIP7_NrWEwidLubWRejestr.Tekst"),
};

// Position 77 alone. Its boxes lie under the same address object as the generated positions 78 to
// 86, but they are not among the nine fields DodajAdresNIP7 knows, so they are listed by hand and
// added just before it.
constexpr TWierszMapy kWierszeNIP7PozostaleMiejsce[] = {
    Kratka("77_1",
           "AdresPozostProwadzDzialaln.PowodZgloszeniaAdresu.ProwadzDzialalPodAdres.Logiczny"),
    Kratka("77_2",
           "AdresPozostProwadzDzialaln.PowodZgloszeniaAdresu.ZakonczDzialalPodAdres.Logiczny"),
};

// Positions 87 to 90. The first still belongs to the further place of business, whose nine
// generated positions end at 86; the rest concern the books. 90a and 90b are subpositions of 90,
// each with its own field. The long paths are split into adjacent literals that the compiler
// joins, so a comma put between the pieces would turn one path into two arguments.
constexpr TWierszMapy kWierszeNIP7Ksiegi[] = {
    Pozycja(87, "AdresPozostProwadzDzialaln.OkreslOpisAdresNietypow.Tekst"),
    Kratka("88_1", "NIP7_ProwadzDokumRachunk.WBiurzeRachLubInnyPodm.Logiczny"),
    Kratka("88_2", "NIP7_ProwadzDokumRachunk.WeWlasnZakres.Logiczny"),
    Pozycja(89, "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_NIPProwadzDokumRachunk.Tekst"),
    Pozycja(90,
            "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_NazwaLubNazwIImieProwadzDokumRachunk."
            "Tekst"),
    Podpozycja("90", "90a",
               "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_NazwaLubNazwProwadzDokumRachunk."
               "Tekst"),
    Podpozycja("90", "90b",
               "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_ImieProwadzDokumRachunk.Tekst"),
};

// Positions 100 to 119, following the books' address, which ends at 99. The strike-out groups 301
// and 302 belong to position 116, and 401 and 402 to 119, as their captions show; each is listed
// right after its position. A new group number must stay clear of the printed range and of the
// 201, 202, 262, 266 and 600 used in the other tables.
constexpr TWierszMapy kWierszeNIP7Zakonczenie[] = {
    Pozycja(100, "RachBankOsob.KrajSiedzibyBanku.Tekst"),
    Pozycja(101, "RachBankOsob.KodSWIFT.Tekst"),
    Pozycja(102, "RachBankOsob.PosiadaczRachunku.Tekst"),
    Pozycja(103, "RachBankOsob.NrRachBank.Tekst"),
    Kratka("104_1", "RachBankOsob.RezygnacjaRach.Logiczny"),
    Pozycja(105, "RachBankDoZwrotPodatNadpl.KrajSiedzibyBanku.Tekst"),
    Pozycja(106, "RachBankDoZwrotPodatNadpl.KodSWIFT.Tekst"),
    Pozycja(107, "RachBankDoZwrotPodatNadpl.NrRachBank.Tekst"),
    Pozycja(108, "RachBankPozostProwadzDzialaln.KrajSiedzibyBanku.Tekst"),
    Pozycja(109, "RachBankPozostProwadzDzialaln.KodSWIFT.Tekst"),
    Pozycja(110, "RachBankPozostProwadzDzialaln.NrRachBank.Tekst"),
    Kratka("111_1", "RachBankPozostProwadzDzialaln.LikwidacjaRach.Logiczny"),
    Kratka("112_1", "NIP7_ListaOKtorejMowaWCzesci.NIP7_CzescIdZagr.Logiczny"),
    Kratka("112_2", "NIP7_ListaOKtorejMowaWCzesci.NIP7_CzescAdrDzial.Logiczny"),
    Kratka("112_3", "NIP7_ListaOKtorejMowaWCzesci.NIP7_CzescRachDzial.Logiczny"),
    Kratka("113_1", "NIP7_DolaczoneDokum.Pelnomocnictwo.Logiczny"),
    Kratka("113_2", "NIP7_DolaczoneDokum.PostanowSaduOUstanKurator.Logiczny"),
    Pozycja(114, "NIP7_ImieOsReprezentujacej.Tekst"),
    Pozycja(115, "NIP7_NazwiskoOsReprezentujacej.Tekst"),
    Pozycja(116, "NIP7_NumerIDOsReprezentujacej.Tekst"),
    KratkaZPodpisem("301_1", "116.skr.1", "NIP7_SkreslenieNIPOsReprezentujacej.Logiczny"),
    KratkaZPodpisem("302_1", "116.skr.2", "NIP7_SkresleniePESELOsReprezentujacej.Logiczny"),
    Pozycja(117, "NIP7_AdresOsReprezentujacej.Tekst"),
    Pozycja(118, "NIP7_DataWypZgloszenia.Data"),
    Pozycja(119, "NIP7_Podpis.Tekst"),
    KratkaZPodpisem("401_1", "119.skr.1", "NIP7_SkresleniePodpisSkladajacego.Logiczny"),
    KratkaZPodpisem("402_1", "119.skr.2", "NIP7_SkresleniePodpisOsReprezentujSklad.Logiczny"),
};

// The nine positions of an address from AOd, the post code before the
// town. AZBrakiem: the main place of business (from 68), whose first
// position carries 68a, the box that the place cannot be given.
void DodajAdresNIP7(TWierszeGenerowane& AWiersze, std::uint16_t AOd, std::string_view AAdres,
                    bool AZBrakiem = false) {
  // The range taken is AOd to AOd + 8: from 33, Kraj gets 33, KodPocztowy 40 and Miejscowosc 41,
  // and the table that follows must begin at 42.
  std::uint16_t numer = AOd;
  // The order of this list alone decides the numbers, so it has to follow the printed form; the
  // names must match the segments in kAliasyMapyNIP7.
  for (const char* pole : {"Kraj", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                           "KodPocztowy", "Miejscowosc"}) {
    // The path is put together here, for example NIP7_AdresDoKorespond.Kraj.Tekst for position 47.
    // The joined string is a temporary that ends with the statement, so the row is built from what
    // AWiersze.Tekst returns and not from the string itself.
    AWiersze.Dodaj(Pozycja(numer++, AWiersze.Tekst(std::string(AAdres) + "." + pole + ".Tekst")));
    // The number has already moved on, so this holds only right after the first field: from 68 it
    // is 69 once Kraj is added. The subposition's parent is the fixed text 68, so the flag suits
    // only a call that starts at 68.
    if (AZBrakiem && numer == AOd + 1)
      AWiersze.Dodaj(Podpozycja("68", "68a", "NIP7BrakAdresGlownProwadzDzialaln.Logiczny"));
  }
}

// Copies a fixed table row by row, so that the constant tables and the generated addresses end up
// in one sequence.
void DodajWierszeNIP7(TWierszeGenerowane& AWiersze, std::span<const TWierszMapy> AZ) {
  for (const TWierszMapy& wiersz : AZ) AWiersze.Dodaj(wiersz);
}

const TWierszeGenerowane& WierszeNIP7() {
  // The rows are built once, on the first call, and every later call returns the same object.
  static const TWierszeGenerowane wiersze([](TWierszeGenerowane& w) {
    // The calls alternate fixed tables with generated addresses in printed order. Each start
    // number is one above the last printed position before it: 32 then 33, 46 then 47, 67 then 68,
    // 77 then 78, 90 then 91. Adding a position to a table means moving the start of the addresses
    // after it and the numbers in the later tables.
    DodajWierszeNIP7(w, kWierszeNIP7Naglowek);
    DodajAdresNIP7(w, 33, "AdresOsobyFizycznej");
    DodajWierszeNIP7(w, kWierszeNIP7Kontakt);
    DodajAdresNIP7(w, 47, "NIP7_AdresDoKorespond");
    DodajWierszeNIP7(w, kWierszeNIP7Dzialalnosc);
    DodajAdresNIP7(w, 68, "AdresGlownProwadzDzialaln", true);
    DodajWierszeNIP7(w, kWierszeNIP7PozostaleMiejsce);
    DodajAdresNIP7(w, 78, "AdresPozostProwadzDzialaln");
    DodajWierszeNIP7(w, kWierszeNIP7Ksiegi);
    DodajAdresNIP7(w, 91, "NIP7_AdresPrzechowDokumentRach");
    DodajWierszeNIP7(w, kWierszeNIP7Zakonczenie);
  });
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaNIP7() {
  // The static rows are finished while this map is still being constructed, so at exit they are
  // destroyed after it and outlive any view the map holds of them.
  static const TMapaTransferu mapa("TransferNIP7", {{"NIP7wer5.NIP7.", {WierszeNIP7().Wiersze()}}},
                                   kAliasyMapyNIP7);
  return mapa;
}

void TransferNIP7(TFormularz* AForm, TDataTransferForm* AWrapper) {
  // The map has a single part, hence index 0.
  MapaNIP7().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaNIP7IdZagr() {
  // The one part has a path prefix but no rows, and there are no aliases. The part is still
  // needed, because TransferNIP7IdZagr runs the map by part index 0.
  static const TMapaTransferu mapa("TransferNIP7IdZagr", {{"NIP7IdZagr.", {}}}, {});
  return mapa;
}

void TransferNIP7IdZagr(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaNIP7IdZagr().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaNIP7AdrDzial() {
  // Built like MapaNIP7IdZagr: one part without rows, so that index 0 exists.
  static const TMapaTransferu mapa("TransferNIP7AdrDzial", {{"NIP7AdrDzial.", {}}}, {});
  return mapa;
}

void TransferNIP7AdrDzial(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaNIP7AdrDzial().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaNIP7RachDzial() {
  // Again a single part without rows, under its own prefix and name.
  static const TMapaTransferu mapa("TransferNIP7RachDzial", {{"NIP7RachDzial.", {}}}, {});
  return mapa;
}

void TransferNIP7RachDzial(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaNIP7RachDzial().Uruchom(0, AForm, AWrapper, false);
}

namespace {

// These objects are initialised when the library loads, in the order written, and each calls its
// accessor, so the maps are built then and not at the first transfer. The row and alias tables are
// constexpr and therefore ready by that time. Each line must pair a map with the function that
// runs that same map, since the two are given separately.
const TRejestracjaMapy kRejestracjaMapyNIP7(MapaNIP7(), &TransferNIP7);
const TRejestracjaMapy kRejestracjaMapyNIP7IdZagr(MapaNIP7IdZagr(), &TransferNIP7IdZagr);
const TRejestracjaMapy kRejestracjaMapyNIP7AdrDzial(MapaNIP7AdrDzial(), &TransferNIP7AdrDzial);
const TRejestracjaMapy kRejestracjaMapyNIP7RachDzial(MapaNIP7RachDzial(), &TransferNIP7RachDzial);

}  // namespace

}  // namespace calc
