/*
 * Keeps two registries of function pointers, transfer maps by name and parameter maps without a
 * name, each as a stack whose last entry is in force. Registration objects push an entry when made
 * and remove it when destroyed, and the run functions look up the top entry and call it. Each
 * registry has its own mutex, which guards the lookup but is released before the map runs.
 */
#include "calc/transfer/wrappers/transfer_maps.h"

#include <algorithm>
#include <iterator>

namespace calc {

TRejestrMapTransferu& TRejestrMapTransferu::Biblioteki() {
  // A static object, not a heap one: the library registers its own entries
  // while it loads, and a library file that is unloaded takes its registry
  // with it instead of leaving it behind. The registrations made at load
  // make it first, so it outlives them.
  static TRejestrMapTransferu rejestr;
  return rejestr;
}

void TRejestrMapTransferu::Rejestruj(std::string_view pNazwa, TTransferMap pMapa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FMapy[std::string(pNazwa)].push_back(pMapa);
}

// Withdrawing a name or a map that is not registered changes nothing.
void TRejestrMapTransferu::Wycofaj(std::string_view pNazwa, TTransferMap pMapa) {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FMapy.find(pNazwa);
  if (it == FMapy.end()) return;
  std::vector<TTransferMap>& stos = it->second;
  const auto found = std::find(stos.rbegin(), stos.rend(), pMapa);
  // The step forward before base() makes the result point at the found entry itself, not one past
  // it. With the stack A, B, A, withdrawing A removes the last one and leaves A, B, so B is in
  // force.
  if (found != stos.rend()) stos.erase(std::next(found).base());
  // A name with no maps left is removed, because Znajdz takes back() of the stack it finds and so
  // relies on it not being empty.
  if (stos.empty()) FMapy.erase(it);
}

TTransferMap TRejestrMapTransferu::Znajdz(std::string_view pNazwa) const {
  const std::lock_guard<std::mutex> lock(FMutex);
  const auto it = FMapy.find(pNazwa);
  return it == FMapy.end() ? nullptr : it->second.back();
}

TRejestracjaMapyTransferu::TRejestracjaMapyTransferu(std::string_view pNazwa, TTransferMap pMapa)
    : FNazwa(pNazwa), FMapa(pMapa) {
  // Registers under its own copy of the name, so the text passed in need not outlive the
  // constructor.
  TRejestrMapTransferu::Biblioteki().Rejestruj(FNazwa, FMapa);
}

TRejestracjaMapyTransferu::~TRejestracjaMapyTransferu() {
  TRejestrMapTransferu::Biblioteki().Wycofaj(FNazwa, FMapa);
}

void UruchomMapeTransferu(std::string_view pNazwa, TFormularz* AForm, TDataTransferForm* AWrapper) {
  // Znajdz has let go of the mutex by now, so a map may make further wrappers whose maps are
  // looked up here without blocking on itself.
  if (const TTransferMap mapa = TRejestrMapTransferu::Biblioteki().Znajdz(pNazwa))
    mapa(AForm, AWrapper);
}

namespace {

struct TMapyParametrow {
  std::mutex Mutex;
  std::vector<TParamsMap> Stos;
};

TMapyParametrow& MapyParametrow() {
  // Made on first use, so a registration object built while the library loads finds it ready, and
  // it is destroyed after that object.
  static TMapyParametrow mapy;
  return mapy;
}

}  // namespace

TRejestracjaMapyParametrow::TRejestracjaMapyParametrow(TParamsMap pMapa) : FMapa(pMapa) {
  TMapyParametrow& mapy = MapyParametrow();
  const std::lock_guard<std::mutex> lock(mapy.Mutex);
  mapy.Stos.push_back(FMapa);
}

TRejestracjaMapyParametrow::~TRejestracjaMapyParametrow() {
  TMapyParametrow& mapy = MapyParametrow();
  const std::lock_guard<std::mutex> lock(mapy.Mutex);
  // Searches from the newest entry, so when the same map was registered twice the later
  // registration goes first.
  const auto found = std::find(mapy.Stos.rbegin(), mapy.Stos.rend(), FMapa);
  if (found != mapy.Stos.rend()) mapy.Stos.erase(std::next(found).base());
}

void UruchomMapeParametrow(TCustomDataTransferParams* AParams, TZestawFormularzy* AZestaw) {
  // The pointer is copied out under the lock and called after the inner block ends, so the map may
  // itself register or run parameter maps.
  TParamsMap mapa = nullptr;
  {
    TMapyParametrow& mapy = MapyParametrow();
    const std::lock_guard<std::mutex> lock(mapy.Mutex);
    if (!mapy.Stos.empty()) mapa = mapy.Stos.back();
  }
  if (mapa != nullptr) mapa(AParams, AZestaw);
}

}  // namespace calc
