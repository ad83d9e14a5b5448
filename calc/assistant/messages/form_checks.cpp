// The checks of which forms of a person the return holds.
#include "calc/assistant/messages/form_checks.h"

#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pitop/pitop.h"
#include "shared/data_transfer_wrappers.h"

namespace calc::assistant {
namespace {

// A missing part counts as one without data, so callers may pass a part pointer unchecked.
bool NodeHasData(TFormNode* node) { return node != nullptr && !node->GetDeepEmpty(); }

// The PIT-11A part of the form is struck out: the form is a PIT-40A.
bool IsPIT40A(TFormularz* form) {
  // A form of another class, a null form and one without the strike-out field all answer false,
  // and CzyIstniejeFormularz then counts the form as a PIT-11A.
  auto* pit = dynamic_cast<TPIT40A11A*>(form);
  return pit != nullptr && pit->SkresleniePIT11A != nullptr && pit->SkresleniePIT11A->Value();
}

vaxo::TDataTransfer_CzymJestem CzymJestemFormularz(vaxo::IDataTransferForm* form) {
  auto skala = vaxo::IPtr<vaxo::IDataTransferForm>(form).As<vaxo::IDataTransferPITSkala>();
  // The start value stands when the form does not offer the scale return interface, so such a form
  // matches neither "PIT36" nor "PIT37".
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  if (skala) skala->GetCzyJestem(&czym);
  return czym;
}

}  // namespace

bool TKontrolaFormularza::PITOPHasDataDW(TFormularz* pForm) const {
  auto* pitop = dynamic_cast<TPITOP*>(pForm);
  if (pitop == nullptr) return false;
  // Only these eight parts decide whether the PIT-OP counts as filled in; data anywhere else on
  // the form goes unnoticed here.
  const TFormNode* parts[] = {pitop->DaneIdentOsFiz,
                              pitop->NrDokumentu,
                              pitop->RokPodatkowy,
                              pitop->PITOP_US,
                              pitop->DaneOPP,
                              pitop->PITOP_InneInformacje,
                              pitop->PITOP_PodpisPodatnika,
                              pitop->PITOP_PodpisReprezent};
  for (const TFormNode* part : parts)
    if (NodeHasData(const_cast<TFormNode*>(part))) return true;
  return false;
}

bool TKontrolaFormularza::CzyIstniejeFormularz(const THZestaw* vZHolder, THolderKind pHolder,
                                               const std::string& pNazwaForm,
                                               TKogoDane pKogo) const {
  if (vZHolder == nullptr) return false;
  for (std::int32_t i = 0; i < vZHolder->Count(); ++i) {
    THolder* item = vZHolder->GetItem(i);
    // Kind and person must both match before the form is looked at, so the switch below works on a
    // holder of kind pHolder.
    if (item->Kind() != pHolder || item->KogoForm() != pKogo) continue;
    switch (pHolder) {
      case THPITOP:
        return true;
      case THPITSkala: {
        const vaxo::TDataTransfer_CzymJestem czym = CzymJestemFormularz(item->Formularz());
        if ((czym == vaxo::jestem_PIT36 && pNazwaForm == "PIT36") ||
            (czym == vaxo::jestem_PIT37 && pNazwaForm == "PIT37"))
          return true;
        // This break leaves only the switch: a PIT-37 met while "PIT36" is sought does not end the
        // search, and the next holder is tried.
        break;
      }
      case THPIT40A11A: {
        const bool pit40a = IsPIT40A(item->Form());
        // With the PIT-11A part struck out, pit40a is true: "PIT11A" gives false and the search
        // goes on, while "PIT40A" or any other name gives true.
        if (pNazwaForm == "PIT11A" ? !pit40a : pit40a) return true;
        break;
      }
      // Other kinds have no rule here, so asking for one ends in false even when such a form is
      // present.
      default:
        break;
    }
  }
  return false;
}

bool TKontrolaFormularza::CzyIstniejeFormularz_i_Dane(const THZestaw* vZHolder, THolderKind pHolder,
                                                      TKogoDane pKogo) const {
  if (vZHolder == nullptr || pHolder != THPITOP) return false;
  for (std::int32_t i = 0; i < vZHolder->Count(); ++i) {
    THolder* item = vZHolder->GetItem(i);
    // The data check comes last and is part of the condition, so an empty PIT-OP is passed over
    // and a later filled one of the same person is still found.
    if (item->Kind() == THPITOP && item->KogoForm() == pKogo && PITOPHasDataDW(item->Form()))
      return true;
  }
  return false;
}

std::int32_t TKontrolaFormularza::IleJestPITOP(const THZestaw* vZHolder, TKogoDane pKogo) const {
  if (vZHolder == nullptr) return 0;
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < vZHolder->Count(); ++i) {
    THolder* item = vZHolder->GetItem(i);
    // Empty forms count too, unlike in CzyIstniejeFormularz_i_Dane.
    if (item->Kind() == THPITOP && item->KogoForm() == pKogo) ++count;
  }
  return count;
}

THolder* TKontrolaFormularza::FirstOf(const THZestaw* vZHolder, THolderKind pKind,
                                      TKogoDane pKogo) {
  if (vZHolder == nullptr) return nullptr;
  for (std::int32_t i = 0; i < vZHolder->Count(); ++i) {
    THolder* item = vZHolder->GetItem(i);
    if (item->Kind() == pKind && item->KogoForm() == pKogo) return item;
  }
  return nullptr;
}

bool TKontrolaFormularza::JakJestPITOPToUsun(THZestaw* vZHolder, TKogoDane pKogo) const {
  THolder* holder = FirstOf(vZHolder, THPITOP, pKogo);
  if (holder == nullptr) return false;
  // One call takes out one form. With three PIT-OPs of a person it takes two calls to leave a
  // single one, and the order of the set decides which one stays.
  vZHolder->Remove(holder);
  return true;
}

bool TKontrolaFormularza::JakJestPITSkalaToUsun(THZestaw* vZHolder, TKogoDane pKogo) const {
  // The kind covers PIT-36 and PIT-37 alike, so the first scale return goes whichever of the two
  // it is.
  THolder* holder = FirstOf(vZHolder, THPITSkala, pKogo);
  if (holder == nullptr) return false;
  vZHolder->Remove(holder);
  return true;
}

}  // namespace calc::assistant
