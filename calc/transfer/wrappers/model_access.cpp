#include "calc/transfer/wrappers/model_access.h"

#include <algorithm>
#include <iterator>

#include "calc/engine/form/forms.h"

namespace calc {

namespace {

template <typename T>
void WycofajOstatnia(std::vector<const T*>& pStos, const T* pWpis) {
  const auto found = std::find(pStos.rbegin(), pStos.rend(), pWpis);
  if (found != pStos.rend()) pStos.erase(std::next(found).base());
}

}  // namespace

TRejestrDostepuDoModeli& TRejestrDostepuDoModeli::Biblioteki() {
  // A static object, not a heap one: the library registers its own entries
  // while it loads, and a library file that is unloaded takes its registry
  // with it instead of leaving it behind. The registrations made at load
  // make it first, so it outlives them.
  static TRejestrDostepuDoModeli rejestr;
  return rejestr;
}

void TRejestrDostepuDoModeli::Rejestruj(const TListaZalacznikowModelu& pLista) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FListy.push_back(&pLista);
}

void TRejestrDostepuDoModeli::Wycofaj(const TListaZalacznikowModelu& pLista) {
  const std::lock_guard<std::mutex> lock(FMutex);
  WycofajOstatnia(FListy, &pLista);
}

void TRejestrDostepuDoModeli::Rejestruj(const TStronyUSPWModelu& pStrony) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FStrony.push_back(&pStrony);
}

void TRejestrDostepuDoModeli::Wycofaj(const TStronyUSPWModelu& pStrony) {
  const std::lock_guard<std::mutex> lock(FMutex);
  WycofajOstatnia(FStrony, &pStrony);
}

const TListaZalacznikowModelu* TRejestrDostepuDoModeli::Lista(
    const TFormularz* AFormularz, std::string_view AKlasaZalacznika) const {
  if (AFormularz == nullptr) return nullptr;
  const std::lock_guard<std::mutex> lock(FMutex);
  for (const TNodeClass* klasa = &AFormularz->ClassType(); klasa != nullptr; klasa = klasa->parent)
    for (auto it = FListy.rbegin(); it != FListy.rend(); ++it)
      if ((*it)->KlasaFormularza == klasa->name && (*it)->KlasaZalacznika == AKlasaZalacznika)
        return *it;
  return nullptr;
}

const TStronyUSPWModelu* TRejestrDostepuDoModeli::Strony(const TFormularz* AFormularz) const {
  if (AFormularz == nullptr) return nullptr;
  const std::lock_guard<std::mutex> lock(FMutex);
  for (const TNodeClass* klasa = &AFormularz->ClassType(); klasa != nullptr; klasa = klasa->parent)
    for (auto it = FStrony.rbegin(); it != FStrony.rend(); ++it)
      if ((*it)->KlasaFormularza == klasa->name) return *it;
  return nullptr;
}

}  // namespace calc
