#include "calc/forms/set/pit11_sync/pit11_cost_sync.h"

#include <algorithm>
#include <string>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

TEnumItem* AktywnoscArt13Pkt2(wspolne_pola::TRodzajDzialWykOs* pGrupa) { return pGrupa->Art13Pkt2; }
TEnumItem* AktywnoscArt13Pkt4(wspolne_pola::TRodzajDzialWykOs* pGrupa) { return pGrupa->Art13Pkt4; }
TEnumItem* AktywnoscArt13Pkt8(wspolne_pola::TRodzajDzialWykOs* pGrupa) { return pGrupa->Art13Pkt8; }

bool ElementEdytowanySynchro(const TPFEnum* pGrupa) {
  for (int i = 0; i < pGrupa->EnumCount(); ++i)
    if (pGrupa->Items(i)->ShortLock()) return true;
  return false;
}

// The group, or one of its items, is what the user is editing now.
bool WlasnieEdytowanaSynchro(const TPFEnum* pGrupa) {
  return pGrupa->ShortLock() || ElementEdytowanySynchro(pGrupa);
}

// The group has a choice, or the user is making one now.
bool MaWyborLubEdycjeSynchro(TPFEnum* pGrupa) {
  return ElementEdytowanySynchro(pGrupa) || !pGrupa->Empty();
}

bool ZrodloSynchro(TPFEnum* pGrupa, int pPrzebieg) {
  return pPrzebieg == 0 ? WlasnieEdytowanaSynchro(pGrupa) : MaWyborLubEdycjeSynchro(pGrupa);
}

// Reading the group links the synchroniser to it.
void DotknijSynchro(TPFEnum* pGrupa) { static_cast<void>(pGrupa->Empty()); }

// The activity group has the item chosen and is not what the user is
// editing: a form whose activity has just been switched takes the choice of
// the others rather than giving its own.
bool AktywnoscUstalonaSynchro(TPFEnum* pGrupa, TEnumItem* pElement) {
  return pElement->Value() && !WlasnieEdytowanaSynchro(pGrupa);
}

TPIT11* PIT11Grupy(TPFEnum* pGrupa) { return pGrupa->GetContextClass<TPIT11>(); }

}  // namespace

// ---------------------------------------------------------------------------
// The pass logic

TZestawFormularzy* TCustomSynchro::Zestaw() {
  if (FZestaw == nullptr) FZestaw = GetContextClass<TZestawFormularzy>();
  return FZestaw;
}

template <typename Visit>
void TCustomSynchro::ForEachPIT11(Visit&& pVisit) {
  TZestawFormularzy* zestaw = Zestaw();
  if (zestaw == nullptr) return;
  const int count = zestaw->Count();
  for (int i = 0; i < count; ++i)
    if (TPIT11* form = zestaw->ItemAs<TPIT11>(i)) {
      if (pVisit(form)) return;
    }
}

void TCustomSynchro::DoCalculate() {
  TFormNode::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  TPFEnum* edytowane = FindSource(0);
  ApplyToOthers(edytowane);
  if (edytowane != nullptr) return;
  ApplyToOthers(FindSource(kdPod));
  ApplyToOthers(FindSource(kdMal));
}

void TCustomSynchro::CopyEnumSelection(TPFEnum* pSource, TPFEnum* pTarget) {
  if (pTarget->DeepUserLock()) return;
  // An empty group reads as index 0 like a group with its first item
  // chosen: the empty state tells the two apart.
  const bool pusty_zrodla = pSource->Empty();
  if (pusty_zrodla == pTarget->Empty() && (pusty_zrodla || pSource->Value() == pTarget->Value()))
    return;
  const bool wynikowe = pTarget->IsResultField();
  bool wybrano = false;
  for (int i = 0; i < pSource->EnumCount() && i < pTarget->EnumCount(); ++i)
    if (pSource->Items(i)->Value()) {
      pTarget->Items(i)->Check();
      wybrano = true;
    }
  if (!wybrano) pTarget->SetEmpty(true);
  pTarget->SetIsResultField(wynikowe);
}

// ---------------------------------------------------------------------------
// Art. 13 pkt 2, 4 and 8

TPFEnum* TCustomSynchro::ZnajdzZrodloDzialOs(int pPass, TAktywnoscSynchro pAktywnosc) {
  TPFEnum* zrodlo = nullptr;
  ForEachPIT11([&](TPIT11* form) {
    if (pPass != 0 && form->KogoDane() != pPass) return false;
    pit11::TDzialOs* dzial = form->DzialOs;
    if (pPass == 0) {
      DotknijSynchro(dzial->RodzajDzialWykOs);
      DotknijSynchro(dzial->RodzajStosKosztDzialOsKraj);
    }
    if (AktywnoscUstalonaSynchro(dzial->RodzajDzialWykOs, pAktywnosc(dzial->RodzajDzialWykOs)) &&
        ZrodloSynchro(dzial->RodzajStosKosztDzialOsKraj, pPass))
      zrodlo = dzial->RodzajStosKosztDzialOsKraj;
    return zrodlo != nullptr;
  });
  return zrodlo;
}

void TCustomSynchro::RozprowadzDzialOs(TPFEnum* pSource, TAktywnoscSynchro pAktywnosc) {
  if (pSource == nullptr) return;
  TPIT11* zrodlowy = PIT11Grupy(pSource);
  if (zrodlowy == nullptr) return;
  const TKogoDane kogo = zrodlowy->KogoDane();
  ForEachPIT11([&](TPIT11* form) {
    pit11::TDzialOs* dzial = form->DzialOs;
    if (form->KogoDane() == kogo && pAktywnosc(dzial->RodzajDzialWykOs)->Value() &&
        dzial->RodzajStosKosztDzialOsKraj != pSource)
      CopyEnumSelection(pSource, dzial->RodzajStosKosztDzialOsKraj);
    return false;
  });
}

#define VAXO_SYNCHRO_DZIAL_OS(Name, Aktywnosc)                                            \
  TPFEnum* Name::FindSource(int pPass) { return ZnajdzZrodloDzialOs(pPass, &Aktywnosc); } \
  void Name::ApplyToOthers(TPFEnum* pSource) { RozprowadzDzialOs(pSource, &Aktywnosc); }

VAXO_SYNCHRO_DZIAL_OS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2, AktywnoscArt13Pkt2)
VAXO_SYNCHRO_DZIAL_OS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4, AktywnoscArt13Pkt4)
VAXO_SYNCHRO_DZIAL_OS(TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art8, AktywnoscArt13Pkt8)
#undef VAXO_SYNCHRO_DZIAL_OS

// ---------------------------------------------------------------------------
// Art. 13 pkt 6

TPFEnum* TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6::FindSource(
    int pPass) {
  TPFEnum* zrodlo = nullptr;
  ForEachPIT11([&](TPIT11* form) {
    if (pPass != 0 && form->KogoDane() != pPass) return false;
    pit11::TDzialOs* dzial = form->DzialOs;
    pit11::TCzynSpol* spol = form->CzynSpol;
    if (pPass == 0) {
      DotknijSynchro(spol->RodzajCzynnSpol);
      DotknijSynchro(spol->RodzajStosKosztCzynnSpolKraj);
      DotknijSynchro(dzial->RodzajDzialWykOs);
      DotknijSynchro(dzial->RodzajStosKosztDzialOsKraj);
    }
    if (AktywnoscUstalonaSynchro(dzial->RodzajDzialWykOs, dzial->RodzajDzialWykOs->Art13Pkt6) &&
        ZrodloSynchro(dzial->RodzajStosKosztDzialOsKraj, pPass))
      zrodlo = dzial->RodzajStosKosztDzialOsKraj;
    else if (AktywnoscUstalonaSynchro(spol->RodzajCzynnSpol, spol->RodzajCzynnSpol->Art13Pkt6) &&
             ZrodloSynchro(spol->RodzajStosKosztCzynnSpolKraj, pPass))
      zrodlo = spol->RodzajStosKosztCzynnSpolKraj;
    return zrodlo != nullptr;
  });
  return zrodlo;
}

void TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6::ApplyToOthers(
    TPFEnum* pSource) {
  if (pSource == nullptr) return;
  TPIT11* zrodlowy = PIT11Grupy(pSource);
  if (zrodlowy == nullptr) return;
  const TKogoDane kogo = zrodlowy->KogoDane();
  ForEachPIT11([&](TPIT11* form) {
    if (form->KogoDane() != kogo) return false;
    pit11::TDzialOs* dzial = form->DzialOs;
    pit11::TCzynSpol* spol = form->CzynSpol;
    if (dzial->RodzajDzialWykOs->Art13Pkt6->Value() && dzial->RodzajStosKosztDzialOsKraj != pSource)
      CopyEnumSelection(pSource, dzial->RodzajStosKosztDzialOsKraj);
    if (spol->RodzajCzynnSpol->Art13Pkt6->Value() && spol->RodzajStosKosztCzynnSpolKraj != pSource)
      CopyEnumSelection(pSource, spol->RodzajStosKosztCzynnSpolKraj);
    return false;
  });
}

// ---------------------------------------------------------------------------
// The container

void TSynchroContainer::InitializeChilds() {
  TFormNode::InitializeChilds();
  MakeNode<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2>(this, std::string());
  MakeNode<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4>(this, std::string());
  MakeNode<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6>(
      this, std::string());
  MakeNode<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art8>(this, std::string());
}

}  // namespace calc
