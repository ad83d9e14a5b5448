/*
 * Builds rows that returns share and picks the map a return runs. The row builders append to the
 * caller's TWierszeGenerowane in call order. Numbers and paths are composed at run time and passed
 * on as views, so each goes through Tekst of that same object instead of pointing at a temporary.
 * UruchomMapeZeznania adds no rows; it only chooses between the 2018 map and the year's own.
 */
#include <string>

#include "calc/maps/other_returns/other_returns_maps.h"

namespace calc::wiersze_zeznan {

using namespace wiersze;

void DodajBlokOPP(TWierszeGenerowane& AWiersze, std::uint16_t ANr, TBlokOPP ARodzaj) {
  const bool bezTablicy = ARodzaj == TBlokOPP::BezTablicy;
  // Rows that bind a field go through here; the aliases and the self row are added unwrapped for
  // every kind.
  auto dodaj = [&](const TWierszMapy& AWiersz) {
    AWiersze.Dodaj(bezTablicy ? BezWiersza(AWiersz) : AWiersz);
  };
  const std::string_view krs = AWiersze.Tekst(std::to_string(ANr));
  const std::string_view kwota = AWiersze.Tekst(std::to_string(ANr + 1));
  const std::string_view cel = AWiersze.Tekst(std::to_string(ANr + 2));
  dodaj(Pozycja(ANr, "KRSOPP.Tekst"));
  if (ARodzaj != TBlokOPP::BezCelu) AWiersze.Dodaj(SamaSiebie(krs));
  AWiersze.Dodaj(Alias(krs, "OPP_KRS"));
  dodaj(Podpozycja(krs, AWiersze.Tekst(std::string(krs) + "a"), "KRSOPP.NazwaOPP.Tekst"));
  // Sub-position a is addressed as the number plus 1000: for ANr 131 the name's row is 131a and
  // its alias goes on 1131.
  AWiersze.Dodaj(Alias(AWiersze.Tekst(std::to_string(ANr + 1000)), "OPP_Nazwa"));
  dodaj(Pozycja(static_cast<std::uint16_t>(ANr + 1), "WnioskowanaKwotaOPP.Kwota"));
  dodaj(Podpozycja(kwota, AWiersze.Tekst(std::string(kwota) + "a"),
                   "WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
  dodaj(Pozycja(static_cast<std::uint16_t>(ANr + 2), "CelSzczegolowyOPP.Tekst"));
  if (ARodzaj != TBlokOPP::BezCelu) AWiersze.Dodaj(Alias(cel, "OPP_Cel"));
  dodaj(Kratka(AWiersze.Tekst(std::to_string(ANr + 3) + "_1"), "PrzekazanieOPPDanych.Logiczny"));
}

void DodajPozycje(TWierszeGenerowane& AWiersze, int ANr, const std::string& APole,
                  std::initializer_list<std::string> APodpola, std::string_view ARodzaj) {
  const std::string_view rodzic = AWiersze.Tekst(std::to_string(ANr));
  AWiersze.Dodaj(
      Pozycja(static_cast<std::uint16_t>(ANr), AWiersze.Tekst(APole + "." + std::string(ARodzaj))));
  // ANr 20 with two names gives 20a and 20b, both amounts, since ARodzaj shapes only the
  // position's own path.
  char litera = 'a';
  for (const std::string& podpole : APodpola)
    AWiersze.Dodaj(Podpozycja(rodzic, AWiersze.Tekst(std::string(rodzic) + litera++),
                              AWiersze.Tekst(APole + "." + podpole + ".Kwota")));
}

void UruchomMapeZeznania(const TMapaTransferu& AMapa2018,
                         const TMapaTransferu* TMapyZeznanRoku::*AMapaRoku, TFormularz* AForm,
                         TDataTransferForm* AWrapper) {
  if (const TMapyZeznanRoku* roku = MapyZeznanRoku()) {
    if (const TMapaTransferu* mapa = roku->*AMapaRoku) mapa->Uruchom(0, AForm, AWrapper, false);
    // Returns even when the member is null, so a year without this map does not fall through to
    // the 2018 one.
    return;
  }
  AMapa2018.Uruchom(0, AForm, AWrapper, false);
}

void DodajMiesiace(TWierszeGenerowane& AWiersze, std::uint16_t AOd, std::string_view APrefiks,
                   int AOdMiesiaca, int ADoMiesiaca, bool ABezTablicy) {
  for (int m = AOdMiesiaca; m <= ADoMiesiaca; ++m) {
    const std::string numer = (m < 10 ? "0" : "") + std::to_string(m);
    // Numbers count from AOd whatever the first month: AOd 20 with months 3 to 5 gives 20, 21, 22
    // on 03, 04, 05.
    const TWierszMapy wiersz = Pozycja(static_cast<std::uint16_t>(AOd + m - AOdMiesiaca),
                                       AWiersze.Tekst(std::string(APrefiks) + numer + ".Kwota"));
    AWiersze.Dodaj(ABezTablicy ? BezWiersza(wiersz) : wiersz);
  }
}

}  // namespace calc::wiersze_zeznan
