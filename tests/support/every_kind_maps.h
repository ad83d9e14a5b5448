#pragma once
// The check that every form kind a set of the library can create reaches its
// positions through a map, for the tests of both library years: the kinds
// are read from the registry of form kinds (returns and annexes), with the
// pages without a model the set hands out and the attachments only their
// holder makes; each must have its map's routine registered and a map of
// that name in force in the library's year. The exceptions are named by the
// caller with their reason, and each must still lack its map: one that got
// it is reported, so that the exception goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/maps/maps.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc::test {

// A kind the set can create and the name of the map its wrapper runs.
struct TRodzajFormularzaZMapa {
  std::string Klasa;
  std::string Nazwa;
  std::string Mapa;
};

// A kind without a map in the library's year and why.
struct TWyjatekMapy {
  std::string Klasa;
  std::string Powod;
};

// Attachments whose model no registry entry names: their holder's model
// makes them in its own lists, so they exist where the holder does.
inline const std::map<std::string, std::string, std::less<>>& PosiadaczeZalacznikow() {
  static const std::map<std::string, std::string, std::less<>> posiadacze = {
      {"TSSERA", "TSSER"},        {"TSSEA", "TSSER"},          {"TNIP7IdZagr", "TNIP7"},
      {"TNIP7AdrDzial", "TNIP7"}, {"TNIP7RachDzial", "TNIP7"},
  };
  return posiadacze;
}

// Every kind a set of this library can create, each once.
inline std::vector<TRodzajFormularzaZMapa> RodzajeFormularzyBiblioteki() {
  const TRejestrRodzajowFormularzy& rejestr = TRejestrRodzajowFormularzy::Biblioteki();
  auto istnieje = [&rejestr](std::string_view AKlasa) {
    return rejestr.Znajdz(AKlasa) != nullptr || rejestr.ZnajdzZalacznik(AKlasa) != nullptr;
  };
  std::vector<TRodzajFormularzaZMapa> rodzaje;
  auto dodaj = [&rodzaje](std::string_view AKlasa, std::string_view ANazwa,
                          std::string_view AMapa) {
    const bool jest = std::any_of(rodzaje.begin(), rodzaje.end(), [&](const auto& r) {
      return r.Mapa == AMapa && r.Klasa == AKlasa;
    });
    if (!jest) rodzaje.push_back({std::string(AKlasa), std::string(ANazwa), std::string(AMapa)});
  };

  // The returns of the registry, each of which the set must know how to
  // wrap.
  for (const std::string& klasa : rejestr.Nazwy()) {
    bool opakowany = false;
    for (int r = 0; r <= static_cast<int>(TRodzajFormularzaZestawu::ZAP3Old); ++r) {
      const TOpisFormularzaZestawu& opis =
          OpisFormularzaZestawu(static_cast<TRodzajFormularzaZestawu>(r));
      if (opis.KlasaModelu != klasa) continue;
      dodaj(klasa, opis.Nazwa, opis.Mapa);
      opakowany = true;
    }
    // A kind the set cannot wrap has no map either.
    if (!opakowany) dodaj(klasa, klasa, "");
  }
  // The pages of a set without a model.
  for (int r = 0; r <= static_cast<int>(TRodzajFormularzaZestawu::ZAP3Old); ++r) {
    const TOpisFormularzaZestawu& opis =
        OpisFormularzaZestawu(static_cast<TRodzajFormularzaZestawu>(r));
    if (opis.KlasaModelu.empty()) dodaj(opis.Nazwa, opis.Nazwa, opis.Mapa);
  }
  // The annexes whose model the library has.
  for (int r = 0; r <= static_cast<int>(TRodzajZalacznika::NIP7RachDzial); ++r) {
    const TOpisZalacznika& opis = OpisZalacznika(static_cast<TRodzajZalacznika>(r));
    if (opis.KlasaModelu.empty()) {
      dodaj(opis.Nazwa, opis.Nazwa, opis.Mapa);
      continue;
    }
    const auto posiadacz = PosiadaczeZalacznikow().find(opis.KlasaModelu);
    if (istnieje(opis.KlasaModelu) ||
        (posiadacz != PosiadaczeZalacznikow().end() && istnieje(posiadacz->second)))
      dodaj(opis.KlasaModelu, opis.Nazwa, opis.Mapa);
  }
  return rodzaje;
}

// The map of that name is in force in the library's year and its routine is
// registered.
inline bool RodzajMaMape(const TRodzajFormularzaZMapa& ARodzaj) {
  if (ARodzaj.Mapa.empty()) return false;
  if (TRejestrMapTransferu::Biblioteki().Znajdz(ARodzaj.Mapa) == nullptr) return false;
  const std::vector<const TMapaTransferu*> mapy = MapyRoku();
  return std::any_of(mapy.begin(), mapy.end(),
                     [&](const TMapaTransferu* m) { return m->Nazwa() == ARodzaj.Mapa; });
}

inline void SprawdzMapyWszystkichRodzajow(const std::vector<TWyjatekMapy>& AWyjatki) {
  const std::vector<TRodzajFormularzaZMapa> rodzaje = RodzajeFormularzyBiblioteki();
  for (const TRodzajFormularzaZMapa& rodzaj : rodzaje) {
    SCOPED_TRACE(rodzaj.Nazwa + " (" + rodzaj.Klasa + ", " + rodzaj.Mapa + ")");
    const auto wyjatek = std::find_if(AWyjatki.begin(), AWyjatki.end(), [&](const TWyjatekMapy& w) {
      return w.Klasa == rodzaj.Klasa;
    });
    if (wyjatek == AWyjatki.end())
      EXPECT_TRUE(RodzajMaMape(rodzaj)) << "no map";
    else
      EXPECT_FALSE(RodzajMaMape(rodzaj))
          << "has its map now; drop the exception: " << wyjatek->Powod;
  }
  // Every exception names a kind of the library.
  for (const TWyjatekMapy& wyjatek : AWyjatki)
    EXPECT_TRUE(std::any_of(rodzaje.begin(), rodzaje.end(), [&](const auto& r) {
      return r.Klasa == wyjatek.Klasa;
    })) << wyjatek.Klasa;
}

}  // namespace calc::test
