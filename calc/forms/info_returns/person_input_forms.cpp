#include "calc/forms/info_returns/person_input_forms.h"

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/form_set.h"

namespace calc {

TFormularzeWejscioweOsoby::TFormularzeWejscioweOsoby(TZestawFormularzy* pZestaw,
                                                     TKogoDane pKogoDane)
    : FZestaw(pZestaw), FKogoDane(pKogoDane) {}

TFormularzeWejscioweOsoby TFormularzeWejscioweOsoby::Wezla(const TFormNode* pNode,
                                                           TKogoDane pKogoDane) {
  TFormNode* set =
      pNode != nullptr ? pNode->GetContextKind(TNodeKind::nkZestawFormularzy) : nullptr;
  TZestawFormularzy* zestaw = set != nullptr && set->Is<TZestawFormularzy>()
                                  ? static_cast<TZestawFormularzy*>(set)
                                  : nullptr;
  return {zestaw, pKogoDane};
}

// Calls pVisit for the person's forms of class T in the set's order until it
// answers true; true when it did.
template <typename T, typename Visit>
bool TFormularzeWejscioweOsoby::Przejdz(Visit&& pVisit) {
  if (FZestaw == nullptr) return false;
  const int count = FZestaw->Count();
  for (int i = 0; i < count; ++i) {
    T* form = FZestaw->ItemAs<T>(i);
    if (form != nullptr && form->KogoDane() == FKogoDane && pVisit(form)) return true;
  }
  return false;
}

namespace {

// Appends the form to the list; answers whether the walk may stop (no list).
template <typename T>
bool DopiszFormularzWejsciowy(std::vector<T*>* vList, T* pForm) {
  if (vList == nullptr) return true;
  vList->push_back(pForm);
  return false;
}

}  // namespace

bool TFormularzeWejscioweOsoby::PIT11Exists(std::vector<TPIT11*>* vList,
                                            std::string_view pVersion) {
  bool found = false;
  Przejdz<TPIT11>([&](TPIT11* form) {
    if (!pVersion.empty() && form->Version() != pVersion) return false;
    found = true;
    return DopiszFormularzWejsciowy(vList, form);
  });
  return found;
}

bool TFormularzeWejscioweOsoby::PIT8CExists(std::vector<TPIT8C*>* vList,
                                            std::string_view pVersion) {
  bool found = false;
  Przejdz<TPIT8C>([&](TPIT8C* form) {
    if (!pVersion.empty() && form->Version() != pVersion) return false;
    found = true;
    return DopiszFormularzWejsciowy(vList, form);
  });
  return found;
}

bool TFormularzeWejscioweOsoby::PIT40A11AExists(std::vector<TPIT40A11A*>* vList) {
  bool found = false;
  Przejdz<TPIT40A11A>([&](TPIT40A11A* form) {
    found = true;
    return DopiszFormularzWejsciowy(vList, form);
  });
  return found;
}

bool TFormularzeWejscioweOsoby::PITRGlownyExists(std::vector<TPITR*>* vList) {
  bool found = false;
  Przejdz<TPITR>([&](TPITR* form) {
    found = true;
    return DopiszFormularzWejsciowy(vList, form);
  });
  return found;
}

bool TFormularzeWejscioweOsoby::PITRZalacznikExists(std::vector<TPITR*>* vList) {
  bool found = false;
  Przejdz<TPIT11>([&](TPIT11* form) {
    const int count = form->VaxoR->Count();
    if (count == 0) return false;
    found = true;
    if (vList == nullptr) return true;
    for (int i = 0; i < count; ++i)
      if (TPITR* pitr = form->VaxoR->PITR(i)) vList->push_back(pitr);
    return false;
  });
  return found;
}

bool TFormularzeWejscioweOsoby::PITRGlownyZalacznikExists(std::vector<TPITR*>* vList) {
  if (FZestaw == nullptr) return false;
  bool found = false;
  const int count = FZestaw->Count();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = FZestaw->GetItem(i);
    if (form == nullptr || form->GetKogoForm() != FKogoDane) continue;
    if (form->Is<TPITR>()) {
      found = true;
      if (vList == nullptr) return true;
      vList->push_back(static_cast<TPITR*>(form));
    } else if (form->Is<TPIT11>()) {
      TVaxoR* lista = static_cast<TPIT11*>(form)->VaxoR;
      const int attached = lista->Count();
      if (attached == 0) continue;
      found = true;
      if (vList == nullptr) return true;
      for (int j = 0; j < attached; ++j)
        if (TPITR* pitr = lista->PITR(j)) vList->push_back(pitr);
    }
  }
  return found;
}

bool TFormularzeWejscioweOsoby::PIT11Istnieje() {
  return Przejdz<TPIT11>([](TPIT11* form) { return form->ZakresKrajowy(); });
}

bool TFormularzeWejscioweOsoby::PITRGlownyIstnieje() {
  return Przejdz<TPITR>([](TPITR* form) { return form->ZakresKrajowy(); });
}

bool TFormularzeWejscioweOsoby::PITRZalaczIstnieje() {
  std::vector<TPITR*> attached;
  PITRZalacznikExists(&attached);
  for (TPITR* pitr : attached)
    if (pitr->ZakresKrajowy()) return true;
  return false;
}

bool TFormularzeWejscioweOsoby::PIT40A11AIstnieje() { return PIT40A11AExists(nullptr); }

bool TFormularzeWejscioweOsoby::PIT40AIstnieje() {
  return Przejdz<TPIT40A11A>([](TPIT40A11A* form) { return form->JestPIT40A(); });
}

bool TFormularzeWejscioweOsoby::PIT11AIstnieje() {
  return Przejdz<TPIT40A11A>([](TPIT40A11A* form) { return form->JestPIT11A(); });
}

// ---------------------------------------------------------------------------
// The first input form of a person

// Asked while a form is being added, outside the calculation: the stored
// choices are read as they are, so that nothing is calculated half-way.
bool PierwszyFormularzWejsciowyOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogoDane) {
  if (pZestaw == nullptr) return false;
  const int count = pZestaw->GetCountWithoutCalcInvok();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = pZestaw->GetItem(i);
    if (form == nullptr || form->GetKogoForm() != pKogoDane) continue;
    if (form->Is<TPIT40A11A>()) return false;
    if (form->Is<TPIT11>() && static_cast<TPIT11*>(form)->Zakres->Uproszczony->RawValue())
      return false;
  }
  return true;
}

void WlaczAutomatycznyPodzialKwotPITWejsciowych(TZestawFormularzy*, TKogoDane) {}

void PierwszyFormularzWejsciowyUtworzony(TFormNode* pParent, TKogoDane pKogoDane,
                                         bool pWczytywany) {
  if (pParent == nullptr || !pParent->Is<TZestawFormularzy>()) return;
  if (pWczytywany || pParent->GlobalSettings().Loading() || pParent->GlobalSettings().LoadingData())
    return;
  auto* zestaw = static_cast<TZestawFormularzy*>(pParent);
  if (PierwszyFormularzWejsciowyOsoby(zestaw, pKogoDane))
    WlaczAutomatycznyPodzialKwotPITWejsciowych(zestaw, pKogoDane);
}

}  // namespace calc
