#pragma once
// The transfer maps of the returns other than PIT-36/PIT-37: PIT-36L,
// PIT-38, PIT-39, PIT-16A, PIT-19A, PIT/CFC, PIT-28 with its annexes
// PIT-28/A and PIT-28/B, and ZAP-3. Each has one part, runs once on a new
// wrapper and is registered by name when the library loads
// (transfer_map.h).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/maps/maps.h"
#include "calc/maps/transfer_map.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

const TMapaTransferu& MapaPIT36L();
void TransferPIT36L(TFormularz* AForm, TDataTransferForm* AWrapper);
// PIT-36L of 2017, numbered by the 2017 form.
const TMapaTransferu& MapaPIT36L_2017();

const TMapaTransferu& MapaPIT38();
void TransferPIT38(TFormularz* AForm, TDataTransferForm* AWrapper);
// PIT-38 of 2017: the taxpayer's post office at 19, every later position one
// higher.
const TMapaTransferu& MapaPIT38_2017();

const TMapaTransferu& MapaPIT39();
void TransferPIT39(TFormularz* AForm, TDataTransferForm* AWrapper);

const TMapaTransferu& MapaPIT16A();
void TransferPIT16A(TFormularz* AForm, TDataTransferForm* AWrapper);

const TMapaTransferu& MapaPIT19A();
void TransferPIT19A(TFormularz* AForm, TDataTransferForm* AWrapper);

const TMapaTransferu& MapaPITCFC();
void TransferPITCFC(TFormularz* AForm, TDataTransferForm* AWrapper);

const TMapaTransferu& MapaPIT28();
void TransferPIT28(TFormularz* AForm, TDataTransferForm* AWrapper);
// PIT-28 of 2017: no rate of 12.5 %, the housing deductions as plain
// positions, numbered by the 2017 form.
const TMapaTransferu& MapaPIT28_2017();

const TMapaTransferu& MapaPIT28A();
void TransferPIT28A(TFormularz* AForm, TDataTransferForm* AWrapper);
// PIT-28/A of 2017: no rate of 12.5 %.
const TMapaTransferu& MapaPIT28A_2017();

const TMapaTransferu& MapaPIT28B();
void TransferPIT28B(TFormularz* AForm, TDataTransferForm* AWrapper);

const TMapaTransferu& MapaZAP3();
void TransferZAP3(TFormularz* AForm, TDataTransferForm* AWrapper);
// The ZAP-3 of the 2017 library's edition, under its own root and under
// the root of the edition before ("ZAP3Old."), which only the 2017 library
// registers.
const TMapaTransferu& MapaZAP3_2017();
const TMapaTransferu& MapaZAP3Old();
void TransferZAP3Old(TFormularz* AForm, TDataTransferForm* AWrapper);

// Rows the maps above share, made once by each map that uses them.
namespace wiersze_zeznan {

// Positions 7 to 9 of a return: the taxpayer's surname, first name and date
// of birth, with their aliases.
inline constexpr TWierszMapy kWierszeOsobyPodatnika[] = {
    wiersze::Pozycja(7, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    wiersze::Alias("7", "NazwiskoPodatnika"),
    wiersze::Pozycja(8, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    wiersze::Alias("8", "ImiePodatnika"),
    wiersze::Pozycja(9, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    wiersze::Alias("9", "DataUrPodatnika"),
};

// Positions 10 to 18: the taxpayer's home address, the town before the
// post code, with their aliases.
inline constexpr TWierszMapy kWierszeAdresuPodatnika[] = {
    wiersze::Pozycja(10, "AdresOsobyFizycznej.Kraj.Tekst"),
    wiersze::Alias("10", "KrajPodatnika"),
    wiersze::Pozycja(11, "AdresOsobyFizycznej.Wojewodztwo.Tekst"),
    wiersze::Alias("11", "WojPodatnika"),
    wiersze::Pozycja(12, "AdresOsobyFizycznej.Powiat.Tekst"),
    wiersze::Alias("12", "PowPodatnika"),
    wiersze::Pozycja(13, "AdresOsobyFizycznej.Gmina.Tekst"),
    wiersze::Alias("13", "GmiPodatnika"),
    wiersze::Pozycja(14, "AdresOsobyFizycznej.Ulica.Tekst"),
    wiersze::Alias("14", "UliPodatnika"),
    wiersze::Pozycja(15, "AdresOsobyFizycznej.NrDomu.Tekst"),
    wiersze::Alias("15", "NrDPodatnika"),
    wiersze::Pozycja(16, "AdresOsobyFizycznej.NrLokalu.Tekst"),
    wiersze::Alias("16", "NrLPodatnika"),
    wiersze::Pozycja(17, "AdresOsobyFizycznej.Miejscowosc.Tekst"),
    wiersze::Alias("17", "MiePodatnika"),
    wiersze::Pozycja(18, "AdresOsobyFizycznej.KodPocztowy.Tekst"),
    wiersze::Alias("18", "KodPPodatnika"),
};

// How a return binds its block of the 1 % for a public-benefit
// organisation.
enum class TBlokOPP : std::uint8_t {
  // The KRS position listed among its own sub-positions, the aim aliased,
  // captions from the position table.
  Pelny,
  // The same without a position table: the captions are the map's own.
  BezTablicy,
  // The KRS position not its own sub-position and the aim without an alias
  // (PIT-28).
  BezCelu,
};

// Positions n (KRS, with "na" the organisation's name), n + 1 (the amount,
// with "n+1a" its ceiling), n + 2 (the aim) and the box "n+3_1" (consent to
// pass on the data), with the aliases "OPP_KRS", "OPP_Nazwa" and "OPP_Cel".
void DodajBlokOPP(TWierszeGenerowane& AWiersze, std::uint16_t ANr, TBlokOPP ARodzaj);

// The numbered position ANr on the field APole (its path without the kind
// of value, which ARodzaj gives) and its sub-positions a, b, ... on the
// amount fields APodpola below it.
void DodajPozycje(TWierszeGenerowane& AWiersze, int ANr, const std::string& APole,
                  std::initializer_list<std::string> APodpola = {},
                  std::string_view ARodzaj = "Kwota");

// Runs the 2018 map, or the year's own map where the year numbers the
// return otherwise (AMapaRoku, a member of TMapyZeznanRoku); a year without
// its own map shows no positions rather than wrong ones.
void UruchomMapeZeznania(const TMapaTransferu& AMapa2018,
                         const TMapaTransferu* TMapyZeznanRoku::*AMapaRoku, TFormularz* AForm,
                         TDataTransferForm* AWrapper);

// Positions AOd, AOd + 1, ... on the paths made by APrefiks, the month
// 01 ... 12 (or the given count) and ".Kwota".
void DodajMiesiace(TWierszeGenerowane& AWiersze, std::uint16_t AOd, std::string_view APrefiks,
                   int AOdMiesiaca, int ADoMiesiaca, bool ABezTablicy = false);

}  // namespace wiersze_zeznan

}  // namespace calc
