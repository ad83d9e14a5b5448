// The PIT/M map: the person, then the income of minor children row by row,
// first what falls to the parent alone (pensions, letting, property rights,
// other sources and their totals), then the same rows of income to which
// both parents are entitled with their whole and half totals, and the two
// totals the return takes. Every amount is a numbered position of its own.
#include <string>

#include "calc/maps/annex_maps.h"

namespace calc {

namespace {

using namespace wiersze;

constexpr TAliasSciezki kAliasyMapyPITM[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"Rok", "TPITM_Rok"},
};

// The amounts of one block: the row's fields with the block's suffix
// ("" or "PrawObojRodz"), numbered on from the block's first position.
void DodajBlokPITM(TWierszeGenerowane& AWiersze, int& ANumer, const std::string& AKoncowka) {
  auto kwota = [&](const std::string& APole) {
    AWiersze.Dodaj(Pozycja(static_cast<std::uint16_t>(ANumer++),
                           AWiersze.Tekst("PITM_" + APole + AKoncowka + ".Kwota")));
  };
  for (const char* pole : {"PrzychRenty", "DochodRenty", "ZalRenty"}) kwota(pole);
  for (const char* wiersz : {"Najem", "Prawa", "InneZrodla"})
    for (const char* rodzaj : {"Przych", "Koszty", "Dochod", "Strata", "Zal"})
      kwota(std::string(rodzaj) + wiersz);
}

void DodajWierszePITM(TWierszeGenerowane& AWiersze) {
  AWiersze.Dodaj(KratkaZPodpisem("101_1", "skr.1/1",
                                 "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"));
  AWiersze.Dodaj(KratkaZPodpisem("102_1", "skr.1/2",
                                 "DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny"));
  AWiersze.Dodaj(Pozycja(1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
  AWiersze.Dodaj(Pozycja(2, "Rok.Rok"));
  AWiersze.Dodaj(Pozycja(3, "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
  AWiersze.Dodaj(Pozycja(4, "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
  AWiersze.Dodaj(Pozycja(5, "DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"));
  int numer = 6;
  auto kwota = [&](const char* APole) {
    AWiersze.Dodaj(Pozycja(static_cast<std::uint16_t>(numer++),
                           AWiersze.Tekst(std::string("PITM_") + APole + ".Kwota")));
  };
  // Income that falls to the parent alone: 6 to 27.
  DodajBlokPITM(AWiersze, numer, "");
  for (const char* pole :
       {"RazemKwotaPrzych", "RazemKwotaKoszty", "RazemKwotaDochod", "RazemKwotaZal"})
    kwota(pole);
  // Income to which both parents are entitled: 28 to 51.
  DodajBlokPITM(AWiersze, numer, "PrawObojRodz");
  for (const char* pole : {"RazemKwotaPrzychPrawObojRodz", "RazemKwotaKosztyPrawObojRodz",
                           "RazemKwotaDochodCalyPrawObojRodz", "RazemKwotaZalCalyPrawObojRodz",
                           "RazemKwotaDochodPolPrawObojRodz", "RazemKwotaZalPolPrawObojRodz"})
    kwota(pole);
  // What the return takes: 52 and 53.
  kwota("RazemDochod");
  kwota("RazemZal");
}

const TWierszeGenerowane& WierszePITM() {
  static const TWierszeGenerowane wiersze(&DodajWierszePITM);
  return wiersze;
}

}  // namespace

const TMapaTransferu& MapaPITM() {
  static const TMapaTransferu mapa("TransferPITM", {{"PITM.", {WierszePITM().Wiersze()}}},
                                   kAliasyMapyPITM);
  return mapa;
}

void TransferPITM(TFormularz* AForm, TDataTransferForm* AWrapper) {
  MapaPITM().Uruchom(0, AForm, AWrapper, false);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITM(MapaPITM(), &TransferPITM);

}  // namespace

}  // namespace calc
