#include "app/modules/year/country_tables.h"

#include <cstring>

#include "app/modules/year/country_data.h"

namespace app {
namespace {

struct TSpisy {
  std::vector<TRTabWyboru> Nazwy, Kody;
};

TSpisy BuildSpisy(bool BezPolski) {
  const char* title = BezPolski ? "Spis państw (bez Polski)" : "Spis państw";
  TSpisy s;
  s.Nazwy.push_back({"", title, {2, 0, 0}});
  s.Kody.push_back({"", title, {2, 0, 0}});
  for (const TCountryRow& c : kCountries) {
    if (BezPolski && std::strcmp(c.Kod, "PL") == 0) continue;
    s.Nazwy.push_back({c.Nazwa, c.Nazwa, {0, 0, 0}});
    s.Kody.push_back({c.Kod, c.Nazwa, {0, 0, 0}});
  }
  return s;
}

const TSpisy& Spisy(bool BezPolski) {
  static const TSpisy z = BuildSpisy(false);
  static const TSpisy bez = BuildSpisy(true);
  return BezPolski ? bez : z;
}

int CountryRows(const std::vector<TRTabWyboru>& t) { return static_cast<int>(t.size()) - 1; }

}  // namespace

const std::vector<TRTabWyboru>& DajSpisPanstw(bool BezPolski) { return Spisy(BezPolski).Nazwy; }
int IleSpisPanstw(bool BezPolski) { return CountryRows(DajSpisPanstw(BezPolski)); }
const std::vector<TRTabWyboru>& DajSpisKodowPanstw(bool BezPolski) { return Spisy(BezPolski).Kody; }
int IleSpisKodowPanstw(bool BezPolski) { return CountryRows(DajSpisKodowPanstw(BezPolski)); }

const std::vector<TRTabWyboru>& DajKodyKrajow() {
  static const std::vector<TRTabWyboru> table = [] {
    std::vector<TRTabWyboru> t;
    t.push_back({"", "Kod kraju", {2, 0, 0}});
    for (const TCountryRow& c : kCountries) t.push_back({c.Kod, c.NazwaDuza, {0, 0, 0}});
    for (const TCountryCodeRow& c : kLaterCountryCodes) t.push_back({c.Kod, c.Nazwa, {0, 0, 0}});
    return t;
  }();
  return table;
}
int IleKodowKrajow() { return CountryRows(DajKodyKrajow()); }

}  // namespace app
