// The rows of the PIT-36/PIT-37 map that both returns print alike: the year,
// the manner of taxation, the art. 29 ust. 4 boxes, the tax office, the
// purpose, and the taxpayer's name, birth date and address up to the postal
// code (positions 5 to 22). Paths are written without the part's prefix.
#include "calc/maps/pit_skala_rows.h"

namespace calc {

namespace {
using namespace wiersze;
}  // namespace

std::span<const TWierszMapy> WierszeNaglowkaPITSkali() {
  static constexpr TWierszMapy kWiersze[] = {
      Pozycja(5, "PITSkala_Rok.Rok"),
      Kratka("6_1", "PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
      Kratka("6_2", "PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"),
      Kratka("6_3", "PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"),
      Kratka("6_4", "PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"),
      Kratka("7_1", "Podatnik.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy.Logiczny"),
      Kratka("8_1", "Malzonek.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy.Logiczny"),
      Pozycja(9, "UrzadSkarbowy.Tekst"),
      Alias("9", "UrzadSkarbowy"),
      Kratka("10_1", "CelZlozenia.ZlozenieZeznania.Logiczny"),
      Kratka("10_2", "CelZlozenia.KorektaZeznania.Logiczny"),
      Alias("10", "CelZlozenia"),
      Pozycja(11, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
      Alias("11", "NazwiskoPodatnika"),
      Podpozycja("11", "11a",
                 "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny"),
      Pozycja(12, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
      Alias("12", "ImiePodatnika"),
      Pozycja(13, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
      Alias("13", "DataUrPodatnika"),
      Pozycja(14, "Podatnik.AdresOsobyFizycznej.Kraj.Tekst"),
      Alias("14", "KrajPodatnika"),
      Pozycja(15, "Podatnik.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
      Alias("15", "WojPodatnika"),
      Pozycja(16, "Podatnik.AdresOsobyFizycznej.Powiat.Tekst"),
      Alias("16", "PowPodatnika"),
      Pozycja(17, "Podatnik.AdresOsobyFizycznej.Gmina.Tekst"),
      Alias("17", "GmiPodatnika"),
      Pozycja(18, "Podatnik.AdresOsobyFizycznej.Ulica.Tekst"),
      Alias("18", "UliPodatnika"),
      Pozycja(19, "Podatnik.AdresOsobyFizycznej.NrDomu.Tekst"),
      Alias("19", "NrDPodatnika"),
      Pozycja(20, "Podatnik.AdresOsobyFizycznej.NrLokalu.Tekst"),
      Alias("20", "NrLPodatnika"),
      Pozycja(21, "Podatnik.AdresOsobyFizycznej.Miejscowosc.Tekst"),
      Alias("21", "MiePodatnika"),
      Pozycja(22, "Podatnik.AdresOsobyFizycznej.KodPocztowy.Tekst"),
      Alias("22", "KodPPodatnika"),
  };
  return kWiersze;
}

}  // namespace calc
