#include "calc/engine/form/form_kind_registry.h"

#include <algorithm>
#include <iterator>

namespace calc {

TRejestrRodzajowFormularzy& TRejestrRodzajowFormularzy::Biblioteki() {
  static TRejestrRodzajowFormularzy* rejestr = [] {
    auto* r = new TRejestrRodzajowFormularzy();
    RejestrujModeleFormularzy(*r);
    return r;
  }();
  return *rejestr;
}

void TRejestrRodzajowFormularzy::Rejestruj(const TFormularzKogoDataClass& pKlasa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FKlasy[std::string(pKlasa.ClassName())].push_back(&pKlasa);
}

void TRejestrRodzajowFormularzy::Wycofaj(const TFormularzKogoDataClass& pKlasa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FKlasy.find(pKlasa.ClassName());
  if (it == FKlasy.end()) return;
  std::vector<const TFormularzKogoDataClass*>& stos = it->second;
  // The newest registration of that class goes first.
  const auto found = std::find(stos.rbegin(), stos.rend(), &pKlasa);
  if (found != stos.rend()) stos.erase(std::next(found).base());
  if (stos.empty()) FKlasy.erase(it);
}

const TFormularzKogoDataClass* TRejestrRodzajowFormularzy::Znajdz(
    std::string_view pNazwaKlasy) const {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FKlasy.find(pNazwaKlasy);
  return it == FKlasy.end() ? nullptr : it->second.back();
}

std::vector<std::string> TRejestrRodzajowFormularzy::Nazwy() const {
  const std::lock_guard<std::mutex> lock(FMutex);
  std::vector<std::string> nazwy;
  nazwy.reserve(FKlasy.size());
  for (const auto& [nazwa, stos] : FKlasy) nazwy.push_back(nazwa);
  return nazwy;
}

TRejestracjaRodzajuFormularza::TRejestracjaRodzajuFormularza(const TFormularzKogoDataClass& pKlasa)
    : FKlasa(pKlasa) {
  TRejestrRodzajowFormularzy::Biblioteki().Rejestruj(FKlasa);
}

TRejestracjaRodzajuFormularza::~TRejestracjaRodzajuFormularza() {
  TRejestrRodzajowFormularzy::Biblioteki().Wycofaj(FKlasa);
}

}  // namespace calc
