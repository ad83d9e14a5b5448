/*
 * Keeps two tables from class name to class, one for forms and one for attachments, in which each
 * name has a stack of registrations and a lookup answers with the newest. The registration objects
 * at the end add a class to the library's shared registry when constructed and withdraw it when
 * destroyed. One mutex guards both tables. They store bare pointers, so a class description must
 * outlive its registration.
 */
#include "calc/engine/form/form_kind_registry.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "shared/exception.h"

namespace calc {

namespace {

// Drops the newest registration of the entry from its stack, and the stack
// when it empties.
template <typename Map, typename Entry>
void WycofajZeStosu(Map& pMapa, std::string_view pNazwa, const Entry* pWpis) {
  // The caller must hold FMutex. With A and then B registered under one name, withdrawing A leaves
  // B as the answer, while withdrawing B brings A back.
  const auto it = pMapa.find(pNazwa);
  if (it == pMapa.end()) return;
  auto& stos = it->second;
  const auto found = std::find(stos.rbegin(), stos.rend(), pWpis);
  // base() points one past the element a reverse iterator names, so the iterator is advanced first
  // to erase the found entry itself.
  if (found != stos.rend()) stos.erase(std::next(found).base());
  if (stos.empty()) pMapa.erase(it);
}

}  // namespace

TRejestrRodzajowFormularzy& TRejestrRodzajowFormularzy::Biblioteki() {
  // A static object, not a leaked one: the library file of last year's
  // returns is loaded and freed per use.
  struct TRejestrZModelami {
    // The registry is passed in, because asking Biblioteki() for it here would enter the static's
    // initialisation again.
    TRejestrZModelami() { RejestrujModeleFormularzy(Rejestr); }
    TRejestrRodzajowFormularzy Rejestr;
  };
  static TRejestrZModelami rejestr;
  return rejestr.Rejestr;
}

void TRejestrRodzajowFormularzy::Rejestruj(const TFormularzKogoDataClass& pKlasa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FKlasy[std::string(pKlasa.ClassName())].push_back(&pKlasa);
}

void TRejestrRodzajowFormularzy::Wycofaj(const TFormularzKogoDataClass& pKlasa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  WycofajZeStosu(FKlasy, pKlasa.ClassName(), &pKlasa);
}

const TFormularzKogoDataClass* TRejestrRodzajowFormularzy::Znajdz(
    std::string_view pNazwaKlasy) const {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FKlasy.find(pNazwaKlasy);
  // back() needs no check for an empty stack: a stack leaves the map together with its last entry.
  return it == FKlasy.end() ? nullptr : it->second.back();
}

std::vector<std::string> TRejestrRodzajowFormularzy::Nazwy() const {
  const std::lock_guard<std::mutex> lock(FMutex);
  std::vector<std::string> nazwy;
  nazwy.reserve(FKlasy.size());
  for (const auto& [nazwa, stos] : FKlasy) nazwy.push_back(nazwa);
  return nazwy;
}

void TRejestrRodzajowFormularzy::RejestrujZalacznik(const TNodeClass& pKlasa) {
  if (!pKlasa.InheritsFrom(TZalacznik::StaticClass()) || pKlasa.create == nullptr)
    throw vaxo::Exception("Klasa " + std::string(pKlasa.name) +
                          " nie jest klasą załącznika, którą można utworzyć.");
  const std::lock_guard<std::mutex> lock(FMutex);
  FZalaczniki[std::string(pKlasa.name)].push_back(&pKlasa);
}

void TRejestrRodzajowFormularzy::WycofajZalacznik(const TNodeClass& pKlasa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  WycofajZeStosu(FZalaczniki, pKlasa.name, &pKlasa);
}

const TNodeClass* TRejestrRodzajowFormularzy::ZnajdzZalacznik(std::string_view pNazwaKlasy) const {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FZalaczniki.find(pNazwaKlasy);
  return it == FZalaczniki.end() ? nullptr : it->second.back();
}

TRejestracjaRodzajuZalacznika::TRejestracjaRodzajuZalacznika(const TNodeClass& pKlasa)
    : FKlasa(pKlasa) {
  TRejestrRodzajowFormularzy::Biblioteki().RejestrujZalacznik(FKlasa);
}

// A registration object of static duration is destroyed before the registry: its constructor's
// call to Biblioteki() completed the registry first, and static objects go in reverse order.
TRejestracjaRodzajuZalacznika::~TRejestracjaRodzajuZalacznika() {
  TRejestrRodzajowFormularzy::Biblioteki().WycofajZalacznik(FKlasa);
}

TRejestracjaRodzajuFormularza::TRejestracjaRodzajuFormularza(const TFormularzKogoDataClass& pKlasa)
    : FKlasa(pKlasa) {
  TRejestrRodzajowFormularzy::Biblioteki().Rejestruj(FKlasa);
}

TRejestracjaRodzajuFormularza::~TRejestracjaRodzajuFormularza() {
  TRejestrRodzajowFormularzy::Biblioteki().Wycofaj(FKlasa);
}

}  // namespace calc
