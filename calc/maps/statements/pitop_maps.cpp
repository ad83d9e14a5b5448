// The maps of the 1 % statement PIT-OP and of the forms that have no model:
// the receipt UPO-A, whose numbered text items the receipt fills (the
// numbers name the receipt's values), and PIT-OP bis and PIT-WZ, plain text
// items that hold whatever the caller stores. None of the latter three has
// a position table; the PIT-OP has one of sixteen rows.
//
// The PIT-OP's organisation number lists itself as its own first
// sub-position, with the organisation's name under it as "9a"; the two carry
// the aliases by which the program finds the 1 % data in any return.
#include "calc/maps/statements/statement_maps.h"

namespace calc {

namespace {

using namespace wiersze;

// ---------------------------------------------------------------------------
// UPO-A

constexpr TWierszMapy kWierszeMapyUPOA[] = {
    // The receipt itself; numbered 0, so the refill passes it over.
    BezWiersza(Wolna("UPOData", "UpoData")),
    BezWiersza(Wolna("1", "NazwaPodmiotu")),
    BezWiersza(Wolna("2", "IDDokumentu")),
    BezWiersza(Wolna("3", "DataDokumentu")),
    BezWiersza(Wolna("4", "SkrotDokumentu_przedPodpisem")),
    BezWiersza(Wolna("5", "SkrotDokumentu_zPodpisem")),
    BezWiersza(Wolna("6", "StrukturaLogiczna")),
    BezWiersza(Wolna("7", "NrIdentPodmiotu1_nazwa")),
    BezWiersza(Wolna("8", "NrIdentPodmiotu1")),
    BezWiersza(Wolna("9", "NrIdentPodmiotu2_nazwa")),
    BezWiersza(Wolna("10", "NrIdentPodmiotu2")),
    BezWiersza(Wolna("11", "UrzadSkarbowy")),
    BezWiersza(Wolna("12", "StempelCzasu")),
    BezWiersza(Wolna("13", "DataWystawieniaUPO")),
    BezWiersza(Wolna("23", "ImieNazwiskoPodatnika")),
    BezWiersza(Wolna("24", "SymbolZeznania")),
    BezWiersza(Wolna("25", "OkresZeznania")),
};

// ---------------------------------------------------------------------------
// PIT-OP

constexpr TAliasSciezki kAliasyMapyPITOP[] = {
    {"UrzadSkarbowy", "TPITOP_US"},
    {"KRSOPP", "TKRSOPPBezKwoty"},
};

constexpr TWierszMapy kWierszeMapyPITOP[] = {
    KratkaZPodpisem("101_1", "skr.1/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    // The table names this box "102_2"; the item keeps the map's symbol.
    KratkaZWierszem("102_1", "102_2", "skr.1/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    Pozycja(600, "2. Nr dok", "NrDokumentu.Tekst"),
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(5, "UrzadSkarbowy.Tekst"),
    Pozycja(6, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(7, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(8, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Pozycja(9, "DaneOPP.KRSOPP.Tekst"),
    SamaSiebie("9"),
    Alias("9", "OPP_KRS"),
    Podpozycja("9", "9a", "DaneOPP.NazwaOPP.Tekst"),
    Alias("1009", "OPP_Nazwa"),
    Pozycja(10, "CelSzczegolowyOPP.Tekst"),
    Kratka("11_1", "PrzekazanieOPPDanych.Logiczny"),
    Pozycja(12, "PITOP_InneInformacje.Tekst"),
    Pozycja(13, "PITOP_PodpisPodatnika.Tekst"),
    Pozycja(14, "PITOP_PodpisReprezent.Tekst"),
};

// ---------------------------------------------------------------------------
// PIT-OP bis and PIT-WZ

// The PIT-OP numbering, the strike-out and consent symbols as plain text
// items: "101_1" holds the PESEL, "102_1" the NIP.
constexpr TWierszMapy kWierszeMapyPITOPBIS[] = {
    BezWiersza(Wolna("1", "NipPesel")),      BezWiersza(Wolna("101_1", "Pesel")),
    BezWiersza(Wolna("102_1", "Nip")),       BezWiersza(Wolna("600", "NrRef")),
    BezWiersza(Wolna("4", "Rok")),           BezWiersza(Wolna("5", "UrzadSkarbowy")),
    BezWiersza(Wolna("6", "Nazwisko")),      BezWiersza(Wolna("7", "PierwszeImie")),
    BezWiersza(Wolna("8", "DataUrodzenia")), BezWiersza(Wolna("9", "KRS")),
    BezWiersza(Wolna("10", "Cel")),          BezWiersza(Wolna("11_1", "Zgoda")),
    BezWiersza(Wolna("12", "ChybaKwota")),   BezWiersza(Wolna("1234", "Data")),
};

constexpr TWierszMapy kWierszeMapyPITWZ[] = {
    BezWiersza(Wolna("1234", "Data")),
};

}  // namespace

const TMapaTransferu& MapaUPOA() {
  static const TMapaTransferu mapa("TransferUPOA", {{"UPOA.", {kWierszeMapyUPOA}}}, {});
  return mapa;
}

void TransferUPOA(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaUPOA().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaPITOP() {
  static const TMapaTransferu mapa("TransferPITOP", {{"PITOP.", {kWierszeMapyPITOP}}},
                                   kAliasyMapyPITOP);
  return mapa;
}

void TransferPITOP(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITOP().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaPITOPBIS() {
  static const TMapaTransferu mapa("TransferPITOPBIS", {{"PITOP.", {kWierszeMapyPITOPBIS}}}, {});
  return mapa;
}

void TransferPITOPBIS(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITOPBIS().Uruchom(0, AForm, AWrapper, false);
}

const TMapaTransferu& MapaPITWZ() {
  static const TMapaTransferu mapa("TransferPITWZ", {{"PITWZ.", {kWierszeMapyPITWZ}}}, {});
  return mapa;
}

void TransferPITWZ(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITWZ().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyUPOA(MapaUPOA(), &TransferUPOA);
const TRejestracjaMapy kRejestracjaMapyPITOP(MapaPITOP(), &TransferPITOP);
const TRejestracjaMapy kRejestracjaMapyPITOPBIS(MapaPITOPBIS(), &TransferPITOPBIS);
const TRejestracjaMapy kRejestracjaMapyPITWZ(MapaPITWZ(), &TransferPITWZ);

}  // namespace

}  // namespace calc
