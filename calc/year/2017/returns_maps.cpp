// The maps of the 2017 PIT-36/PIT-37 and PIT/O in the 2017 library: the
// positions that last year's returns are read by when this year's program
// takes them over, that is the identification of both persons, the manner
// of taxation and the tax office, the amounts carried into later years,
// each person's income in total, and the children on the PIT/O. The
// identification, the income and the children are numbered as the 2018
// forms number them, with the taxpayer's and the spouse's post office (23
// and 36) that the 2017 returns still print; the amounts carried forward,
// which the 2017 returns do not print, have numbers of their own above the
// printed ones. Positions not listed here are not shown on the 2017 forms.
// The 2017 PIT-28, PIT-28/A, PIT-36L, PIT-38 and ZAP-3 have full maps of
// their own beside the 2018 ones (calc/maps/other_returns/), which this
// file names as the year's.
#include <string>

#include "calc/maps/maps.h"
#include "calc/maps/other_returns/other_returns_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyWlasnePITSkali2017[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej",
     "TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"UrzadAdresowaniaZeznRocznPIT", "TPITSkalaUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
};
constexpr auto kAliasyMapyPITSkali2017 =
    PolaczAliasy(kAliasyWlasnePITSkali2017, kAliasyDanychOsoby);

// Both returns alike: the identifiers, the manner of taxation, the office,
// the purpose and both persons' names and addresses.
constexpr TWierszMapy kWierszeNaglowkaPITSkali2017[] = {
    Pozycja(1, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Pozycja(2, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    Kratka("6_1", "PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
    Kratka("6_2", "PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"),
    Kratka("6_3", "PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"),
    Kratka("6_4", "PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"),
    Pozycja(9, "UrzadAdresowaniaZeznRocznPIT.Tekst"),
    Kratka("10_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
    Kratka("10_2", "CelZlozenia.KorektaZeznania.Logiczny"),
    Pozycja(11, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(12, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(13, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(14, "Podatnik.AdresOsobyFizycznej.Kraj.Tekst"),
    Pozycja(15, "Podatnik.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
    Pozycja(16, "Podatnik.AdresOsobyFizycznej.Powiat.Tekst"),
    Pozycja(17, "Podatnik.AdresOsobyFizycznej.Gmina.Tekst"),
    Pozycja(18, "Podatnik.AdresOsobyFizycznej.Ulica.Tekst"),
    Pozycja(19, "Podatnik.AdresOsobyFizycznej.NrDomu.Tekst"),
    Pozycja(20, "Podatnik.AdresOsobyFizycznej.NrLokalu.Tekst"),
    Pozycja(21, "Podatnik.AdresOsobyFizycznej.Miejscowosc.Tekst"),
    Pozycja(22, "Podatnik.AdresOsobyFizycznej.KodPocztowy.Tekst"),
    Pozycja(23, "Podatnik.AdresOsobyFizycznej.Poczta.Tekst"),
    Pozycja(24, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
    Pozycja(25, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
    Pozycja(26, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
    Pozycja(27, "Malzonek.AdresOsobyFizycznej.Kraj.Tekst"),
    Pozycja(28, "Malzonek.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
    Pozycja(29, "Malzonek.AdresOsobyFizycznej.Powiat.Tekst"),
    Pozycja(30, "Malzonek.AdresOsobyFizycznej.Gmina.Tekst"),
    Pozycja(31, "Malzonek.AdresOsobyFizycznej.Ulica.Tekst"),
    Pozycja(32, "Malzonek.AdresOsobyFizycznej.NrDomu.Tekst"),
    Pozycja(33, "Malzonek.AdresOsobyFizycznej.NrLokalu.Tekst"),
    Pozycja(34, "Malzonek.AdresOsobyFizycznej.Miejscowosc.Tekst"),
    Pozycja(35, "Malzonek.AdresOsobyFizycznej.KodPocztowy.Tekst"),
    Pozycja(36, "Malzonek.AdresOsobyFizycznej.Poczta.Tekst"),
    Pozycja(901, "PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
    Pozycja(902, "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"),
};

// PIT-37 alone: each person's income in total, asked for as last year's
// income when a return is sent; numbered as the 2018 form numbers it.
constexpr TWierszMapy kWierszePIT37_2017[] = {
    Pozycja(62, "Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
    Pozycja(93, "Malzonek.PIT36PIT37_RazemPrzych.Kwota"),
};

// PIT-36 alone: each person's income in total (as for the PIT-37) and
// qualified research costs left to deduct in later years (art. 26e ust. 8).
constexpr TWierszMapy kWierszePIT36_2017[] = {
    Pozycja(94, "Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
    Pozycja(149, "Malzonek.PIT36PIT37_RazemPrzych.Kwota"),
    Pozycja(903, "Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
    Pozycja(904, "Malzonek.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
};

const TMapaTransferu& MapaPITSkali2017() {
  static const TMapaTransferu mapa(
      "TransferPITSkala",
      {{"PIT36.PIT36PIT37.", {kWierszeNaglowkaPITSkali2017, kWierszePIT36_2017}},
       {"PIT37.PIT36PIT37.", {kWierszeNaglowkaPITSkali2017, kWierszePIT37_2017}}},
      kAliasyMapyPITSkali2017);
  return mapa;
}

// The children of the PIT/O, six blocks of ten numbers from 151 on, of
// which the child's identification takes the first four.
void DodajDzieciPITO2017(TWierszeGenerowane& AWiersze) {
  constexpr int kLiczbaDzieci = 6;
  constexpr const char* kDaneDziecka[] = {"PITO_PESELDziecka.Tekst", "PITO_ImieDziecka.Tekst",
                                          "PITO_NazwiskoDziecka.Tekst", "PITO_DataUrDziecka.Data"};
  for (int dziecko = 1; dziecko <= kLiczbaDzieci; ++dziecko) {
    const int nr = 150 + 10 * (dziecko - 1);
    const std::string blok = "PITO_DaneIdentyfikacyjneDziecka[" + std::to_string(dziecko) + "].";
    int miejsce = 1;
    for (const char* pole : kDaneDziecka)
      AWiersze.Dodaj(
          Pozycja(static_cast<std::uint16_t>(nr + miejsce++), AWiersze.Tekst(blok + pole)));
  }
}

const TWierszeGenerowane& WierszePITO2017() {
  static const TWierszeGenerowane wiersze(&DodajDzieciPITO2017);
  return wiersze;
}

const TMapaTransferu& MapaPITO2017() {
  static const TMapaTransferu mapa("TransferPITO", {{"PITO.", {WierszePITO2017().Wiersze()}}}, {});
  return mapa;
}

// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPITSkali2017 = MapaPITSkali2017();
const TMapaTransferu& kSprawdzonaMapaPITO2017 = MapaPITO2017();

// Last year's returns may carry the ZAP-3 of the edition before 2017's.
const TRejestracjaMapy kRejestracjaMapyZAP3Old(MapaZAP3Old(), &TransferZAP3Old);

}  // namespace

const TMapyZeznanRoku* MapyZeznanRoku() {
  static const TMapyZeznanRoku mapy{.PITSkala = &MapaPITSkali2017(),
                                    .PITO = &MapaPITO2017(),
                                    .PIT28 = &MapaPIT28_2017(),
                                    .PIT28A = &MapaPIT28A_2017(),
                                    .PIT36L = &MapaPIT36L_2017(),
                                    .PIT38 = &MapaPIT38_2017(),
                                    .ZAP3 = &MapaZAP3_2017(),
                                    .ZAP3Old = &MapaZAP3Old()};
  return &mapy;
}

}  // namespace calc
