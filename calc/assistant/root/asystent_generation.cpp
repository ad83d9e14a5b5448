// The modules the root generates from the others: the advances from the
// income modules, the contributions, and the art. 21 exemption answer every
// lump-sum taxpayer owes.
#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"
#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"
#include "calc/assistant/modules/contributions/skladki_zus_col.h"
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"
#include "calc/assistant/modules/employment/emerytura_col.h"
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"
#include "calc/assistant/modules/income/najem_ryczalt_col.h"
#include "calc/assistant/modules/income/najem_skala_col.h"
#include "calc/assistant/modules/income/prawa_autorskie_col.h"
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"
#include "calc/assistant/root/asystent.h"

namespace calc::assistant {
namespace {

// Adds or refreshes module items that follow from what other modules hold. WygenerujZaliczki asks
// the income modules for data and gives a person an advances item where a kind of taxation
// applies; DodajZwolnieniaRyczaltu does the like for the exemption item, and WygenerujSkladkiZUS
// lets the contributions module update itself. The modules are fields of the root that may be
// null, so each is tested before use. An existing item is kept, so repeated calls add no second
// one for the same person.
template <typename T>
bool AsyModuleHasData(T* module, TKogoDane kogo) {
  return module != nullptr && module->HasData(kogo);
}

// For modules whose HasData takes a second flag; the number of arguments at the call picks the
// overload.
template <typename T>
bool AsyModuleHasData(T* module, TKogoDane kogo, bool liniowka) {
  return module != nullptr && module->HasData(kogo, liniowka);
}

// An advances module without an item of the person gets one.
template <typename T>
void DodajZaliczkiOsoby(T* module, TKogoDane kogo) {
  if (module != nullptr && !module->Exist(kogo)) module->Add(kogo);
}

}  // namespace

void TAsystent::WygenerujZaliczki() {
  for (TKogoDane kogo : {kdPod, kdMal}) {
    // The two modules that take a flag are asked here with false and further down with true, so a
    // person with data of both kinds gets an item in both FZaliczkiSkala and FZaliczkiPIT36L.
    const bool skala =
        AsyModuleHasData(FStosunekPracy, kogo) || AsyModuleHasData(FEmerytura, kogo) ||
        AsyModuleHasData(FDGZasadyOgolne, kogo, false) ||
        AsyModuleHasData(FDzialySpecjalneProdukcjiRolnej, kogo, false) ||
        AsyModuleHasData(FDzialySpecjalneProdukcjiRolnejBezKsiag, kogo) ||
        AsyModuleHasData(FDzialalnoscOsobista, kogo) || AsyModuleHasData(FNajemSkala, kogo) ||
        AsyModuleHasData(FPrawaAutorskie, kogo) || AsyModuleHasData(FInneZrodla, kogo);
    if (skala) DodajZaliczkiOsoby(FZaliczkiSkala, kogo);

    const bool ryczalt = AsyModuleHasData(FDGRyczalt, kogo) ||
                         AsyModuleHasData(FNajemRyczalt, kogo) ||
                         AsyModuleHasData(FSprzPrzetProdRosZwierzRyczal, kogo);
    // Lump-sum data is not enough: without the exemption module, or when its CzescLubNieKorzysta
    // answers false for the person, no PIT28 item is added.
    if (ryczalt && FZwolnienieRyczalt != nullptr && FZwolnienieRyczalt->CzescLubNieKorzysta(kogo))
      DodajZaliczkiOsoby(FZaliczkiPIT28, kogo);

    const bool liniowka = AsyModuleHasData(FDGZasadyOgolne, kogo, true) ||
                          AsyModuleHasData(FDzialySpecjalneProdukcjiRolnej, kogo, true);
    if (liniowka) DodajZaliczkiOsoby(FZaliczkiPIT36L, kogo);
  }
}

void TAsystent::WygenerujSkladkiZUS() {
  if (FSkladkiZus == nullptr) return;
  // The module reads its answers back from the returns; as in every refresh
  // the answers it sets must not rewrite (and free) the forms it is reading.
  const bool updating = FInNodesUpdating;
  FInNodesUpdating = true;
  try {
    FSkladkiZus->Update();
  } catch (...) {
    // Puts back the value found on entry, not false, so a call made during an outer refresh leaves
    // that refresh's flag set. The exception goes on to the caller.
    FInNodesUpdating = updating;
    throw;
  }
  FInNodesUpdating = updating;
}

void TAsystent::DodajZwolnieniaRyczaltu() {
  if (FZwolnienieRyczalt == nullptr) return;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    // FZaliczkiPIT28 counts as well, so an advances item with data is reason enough for an
    // exemption item even if no lump-sum source has any.
    const bool ryczalt = (FDGRyczalt != nullptr && FDGRyczalt->HasItemDataOf(kogo)) ||
                         (FNajemRyczalt != nullptr && FNajemRyczalt->HasItemDataOf(kogo)) ||
                         (FSprzPrzetProdRosZwierzRyczal != nullptr &&
                          FSprzPrzetProdRosZwierzRyczal->HasItemDataOf(kogo)) ||
                         (FZaliczkiPIT28 != nullptr && FZaliczkiPIT28->HasItemDataOf(kogo));
    if (ryczalt && FZwolnienieRyczalt->GetItemByKogo(kogo) == nullptr)
      FZwolnienieRyczalt->Add(kogo);
  }
}

}  // namespace calc::assistant
