// The form holders: finding, making and letting go of the return's forms.
#include "calc/assistant/holders/holder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/convert/set_converter.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/transfer_object.h"

namespace calc::assistant {
namespace {

using K = THolderKind;

// One row ties a holder kind to the interface that identifies it and to what GetPIT needs. The
// Vaxo of ZAP3 and PITTPNEW repeats that of another kind, but GetPIT is not asked for these two:
// ZAP3 is no annex, and PITTPNEW has a getter of its own in THolder::GetForm.
struct THolderKindInfo {
  K Kind;
  vaxo::GUID IID;
  vaxo::TVaxo Vaxo;  // the kind GetPIT of the parent form hands out
  bool Personal;     // belongs to one person under a PIT-36/PIT-37
};

// In the order in which a form's interfaces are tested.
constexpr std::array<THolderKindInfo, 35> kHolderKinds{{
    {K::PITSkala, vaxo::IDataTransferPITSkala::IID, vaxo::PIT36, false},
    {K::PIT36L, vaxo::IDataTransferPIT36L::IID, vaxo::PIT36L, false},
    {K::PIT38, vaxo::IDataTransferPIT38::IID, vaxo::PIT38, false},
    {K::PIT39, vaxo::IDataTransferPIT39::IID, vaxo::PIT39, false},
    {K::PIT28, vaxo::IDataTransferPIT28::IID, vaxo::PIT28, false},
    {K::PIT16A, vaxo::IDataTransferPIT16A::IID, vaxo::PIT16A, false},
    {K::PIT19A, vaxo::IDataTransferPIT19A::IID, vaxo::PIT19A, false},
    {K::PITCFC, vaxo::IDataTransferPITCFC::IID, vaxo::PITCFC, false},
    {K::ZAP3, vaxo::IDataTransferZAP3::IID, vaxo::PIT16A, false},
    {K::SSER, vaxo::IDataTransferSSER::IID, vaxo::SSER, true},
    {K::UPOA, vaxo::IDataTransferUPOA::IID, vaxo::UPOA, false},
    {K::PITO, vaxo::IDataTransferPITO::IID, vaxo::PITO, false},
    {K::PITB, vaxo::IDataTransferPITB::IID, vaxo::PITB, true},
    {K::PITDS, vaxo::IDataTransferPITDS::IID, vaxo::PITDS, true},
    {K::PITBR, vaxo::IDataTransferPITBR::IID, vaxo::PITBR, true},
    {K::PITD, vaxo::IDataTransferPITD::IID, vaxo::PITD, false},
    {K::PIT2K, vaxo::IDataTransferPIT2K::IID, vaxo::PIT2K, false},
    {K::PITZ, vaxo::IDataTransferPITZ::IID, vaxo::PITZ, true},
    {K::PITZG, vaxo::IDataTransferPITZG::IID, vaxo::PITZG, true},
    {K::PITM, vaxo::IDataTransferPITM::IID, vaxo::PITM, true},
    {K::SPRMT, vaxo::IDataTransferSPRMT::IID, vaxo::SPRMT, true},
    {K::SSERA, vaxo::IDataTransferSSERA::IID, vaxo::SSERA, false},
    {K::SSEA, vaxo::IDataTransferSSEA::IID, vaxo::SSEA, false},
    {K::ORDZU, vaxo::IDataTransferORDZU::IID, vaxo::ORDZU, false},
    {K::USPW, vaxo::IDataTransferUSPW::IID, vaxo::USPW, false},
    {K::PIT28A, vaxo::IDataTransferPIT28A::IID, vaxo::PIT28A, false},
    {K::PIT28B, vaxo::IDataTransferPIT28B::IID, vaxo::PIT28B, false},
    {K::PIT11, vaxo::IDataTransferPIT11::IID, vaxo::PIT11, false},
    {K::PITR, vaxo::IDataTransferPITR::IID, vaxo::PITR, false},
    {K::PIT40A11A, vaxo::IDataTransferPIT40A11A::IID, vaxo::PIT40A11A, false},
    {K::PIT8C, vaxo::IDataTransferPIT8C::IID, vaxo::PIT8C, false},
    {K::PITTP, vaxo::IDataTransferPITTP::IID, vaxo::PITTP, true},
    {K::PITOP, vaxo::IDataTransferPITOP::IID, vaxo::PITOP, false},
    {K::OSDP, vaxo::IDataTransferOSDP::IID, vaxo::OSDP, false},
    {K::PITTPNEW, vaxo::IDataTransferPITTPNew::IID, vaxo::PITTP, true},
}};

// A kind without a row gets the first one, PITSkala, so the reference is valid for any argument. A
// new kind therefore needs its row here.
const THolderKindInfo& InfoOfKind(K kind) {
  for (const THolderKindInfo& info : kHolderKinds)
    if (info.Kind == kind) return info;
  return kHolderKinds.front();
}

// The kinds of the return's own list, in the order the root looks for them.
constexpr std::array<K, 16> kTopLevelKinds{
    K::PITSkala, K::PIT36L, K::PIT38, K::PIT39,     K::PIT28, K::PIT16A, K::PIT19A, K::PITCFC,
    K::ZAP3,     K::PIT11,  K::PITR,  K::PIT40A11A, K::PIT8C, K::PITOP,  K::OSDP,   K::PITTPNEW};

// Decides which forms THZestaw::Populate puts directly under the root. PITR and PITTPNEW are on
// this list and are annex kinds too.
bool IsTopLevelKind(K kind) {
  return std::find(kTopLevelKinds.begin(), kTopLevelKinds.end(), kind) != kTopLevelKinds.end();
}

// The annex kinds a form's holder makes and populates.
std::vector<K> AnnexKindsOf(K parent) {
  // THolder::Populate recurses along these lists, and the empty list of the default branch ends
  // it. The longest path runs from PITSkala through SSER to SSERA or SSEA. THolder::GetForm also
  // refuses a kind that is not listed for its parent.
  switch (parent) {
    case K::PITSkala:
      return {K::PITTPNEW, K::PITB, K::PITZ, K::PITDS, K::PITBR, K::PITZG, K::PITM, K::SPRMT,
              K::PITTP,    K::SSER, K::PITD, K::PIT2K, K::PITO,  K::ORDZU, K::UPOA, K::USPW};
    case K::PIT36L:
      return {K::PITB, K::PITZ, K::PITDS, K::PITBR, K::PITZG, K::SPRMT, K::ORDZU, K::UPOA, K::USPW};
    case K::PIT38:
    case K::PIT39:
      return {K::PITZG, K::ORDZU, K::UPOA, K::USPW};
    case K::PIT28:
      return {K::SPRMT, K::PITD, K::PIT2K,  K::PITO,  K::ORDZU,
              K::UPOA,  K::USPW, K::PIT28A, K::PIT28B};
    case K::PIT16A:
    case K::PIT19A:
      return {K::ORDZU};
    case K::PITCFC:
      return {K::ORDZU, K::UPOA, K::USPW};
    case K::SSER:
      return {K::SSERA, K::SSEA};
    case K::PIT11:
      return {K::PITR};
    default:
      return {};
  }
}

// Nothing but blanks and control characters: nothing stands in the way.
bool HolderOnlyBlanks(const std::string& text) {
  // An empty text passes too. Without the cast, bytes above 127 would be negative where char is
  // signed and count as blanks: the first UTF-8 byte of "ż" is 197, but -59 as a signed char.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The release passes below never free holders of these kinds on their own account.
bool IsInputFormKind(K kind) {
  return kind == K::PIT11 || kind == K::PITR || kind == K::PIT40A11A || kind == K::PIT8C;
}

// The form as the interface the holders keep.
template <typename I>
vaxo::IPtr<vaxo::IDataTransferForm> AsForm(const vaxo::IPtr<I>& form) {
  return vaxo::IPtr<vaxo::IDataTransferForm>(form.get());
}

TDataTransferForm* WrapperOf(vaxo::IDataTransferForm* form) {
  return ImplOf<TDataTransferForm>(form);
}

// A getter that fails (a form the return refuses) answers nil here: the
// modules skip what they cannot get.
template <typename I, typename Call>
vaxo::IPtr<vaxo::IDataTransferForm> AskForm(Call&& call) {
  // A getter that succeeds without giving a form also ends in a null pointer, so callers need only
  // test the pointer.
  vaxo::IPtr<I> result;
  if (call(&result) != vaxo::S_OK) return nullptr;
  return AsForm(result);
}

}  // namespace

THolder::THolder(THolderKind pKind, THolder* pParent, vaxo::IDataTransferForm* pFormularz)
    : FKind(pKind), FParent(pParent), FFormularz(pFormularz) {}

// The body runs before the members are destroyed, so the annexes are gone while this holder still
// has its own form.
THolder::~THolder() { FreeItems(); }

void THolder::FreeItems() {
  // Annexes go before their form, the last made first.
  while (!FItems.empty()) {
    // Taken off the list before it is destroyed, so whatever its destruction sets off finds FItems
    // without it.
    std::unique_ptr<THolder> item = std::move(FItems.back());
    FItems.pop_back();
    item.reset();
  }
}

// Does nothing for a pointer that is not a direct item. Afterwards pItem is dangling and the later
// items have moved down by one, which is why the release loops run from the end.
void THolder::FreeItem(THolder* pItem) {
  auto it =
      std::find_if(FItems.begin(), FItems.end(),
                   [pItem](const std::unique_ptr<THolder>& item) { return item.get() == pItem; });
  if (it == FItems.end()) return;
  std::unique_ptr<THolder> item = std::move(*it);
  FItems.erase(it);
  item.reset();
}

THolder* THolder::GetItem(std::int32_t pIndex) const noexcept {
  if (pIndex < 0 || pIndex >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(pIndex)].get();
}

TFormularz* THolder::Form() const noexcept {
  TDataTransferForm* wrapper = WrapperOf(FFormularz.get());
  return wrapper != nullptr ? wrapper->Form() : nullptr;
}

// Only a holder directly under the root falls back to kdPod. A PITSkala there that names nobody
// gives kdPod, while its PITZ naming nobody gives kdUndef, because its parent has a parent itself.
TKogoDane THolder::KogoForm() const noexcept {
  if (!FFormularz) return kdUndef;
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  if (FFormularz->KogoForm(&kogo) != vaxo::S_OK) return kdUndef;
  // A return's own form that names no person (the individual PIT-36/PIT-37)
  // is the taxpayer's.
  if (kogo == vaxo::kdtUndef && FParent != nullptr && FParent->FParent == nullptr) return kdPod;
  return Convert(kogo);
}

vaxo::IPtr<vaxo::IDataTransferSet> THolder::GetZestaw() const {
  return FParent != nullptr ? FParent->GetZestaw() : nullptr;
}

// Passed up from parent to parent. A holder without a parent answers rroUndefined here; THZestaw
// has its own version, which asks the set.
TEnumRodzajRozliczenia THolder::GetRodzajRozliczenia() const {
  return FParent != nullptr ? FParent->GetRodzajRozliczenia() : rroUndefined;
}

// Populate makes the holders of the form's annexes at once, so a whole subtree may come from one
// call. There is no check for duplicates here; callers look with HolderOfForm first where the form
// may already be held. The list owns the holder, and the returned pointer stays good when FItems
// grows, until the holder is freed.
THolder* THolder::AddHolder(THolderKind pKind, vaxo::IDataTransferForm* pForm) {
  FItems.push_back(std::unique_ptr<THolder>(new THolder(pKind, this, pForm)));
  THolder* holder = FItems.back().get();
  holder->Populate();
  return holder;
}

// One form may be reached through different interface pointers, so the wrapper objects are
// compared as well. The null test keeps two forms without a wrapper from passing as the same one.
// Only direct items are searched, not their annexes.
THolder* THolder::HolderOfForm(vaxo::IDataTransferForm* pForm) const {
  TDataTransferForm* wrapper = WrapperOf(pForm);
  for (const std::unique_ptr<THolder>& item : FItems) {
    if (item->FFormularz.get() == pForm) return item.get();
    if (wrapper != nullptr && WrapperOf(item->FFormularz.get()) == wrapper) return item.get();
  }
  return nullptr;
}

// Asks for index 0, 1, 2 and so on without creating, until no form comes back: with two PIT/B of
// the taxpayer, 0 and 1 give forms and 2 ends the loop. Forms already held are skipped, so the
// method can be repeated to pick up new annexes.
void THolder::Populate() {
  for (K kind : AnnexKindsOf(FKind)) {
    // Under a PITSkala both spouses may have such an annex, so each is asked for separately. Other
    // parents are asked once, and GetForm then leaves the person out of its GetPIT call.
    const bool personal = FKind == K::PITSkala && InfoOfKind(kind).Personal;
    for (TKogoDane kogo :
         personal ? std::vector<TKogoDane>{kdPod, kdMal} : std::vector<TKogoDane>{kdUndef}) {
      for (std::int32_t index = 0;; ++index) {
        vaxo::IPtr<vaxo::IDataTransferForm> annex =
            GetForm(kind, kogo, index, false, vaxo::rp_Default);
        if (!annex) break;
        if (HolderOfForm(annex.get()) == nullptr) AddHolder(kind, annex.get());
      }
    }
  }
}

// Annexes come by one of three routes: the PIT-R of a PIT-11 and PITTPNEW through getters of their
// own, the rest through GetPIT. The unnamed last argument has no effect here; it matters to
// THZestaw::GetForm.
vaxo::IPtr<vaxo::IDataTransferForm> THolder::GetForm(THolderKind pKind, TKogoDane pKogo,
                                                     std::int32_t pIndex, bool pCreateNew,
                                                     vaxo::TPITSkalaRodzajPowiazan) {
  if (!FFormularz) return nullptr;
  const std::vector<K> kinds = AnnexKindsOf(FKind);
  if (std::find(kinds.begin(), kinds.end(), pKind) == kinds.end()) return nullptr;
  // FHolder uses a negative index for "the first that matches"; a getter is then asked for index
  // 0.
  const std::int32_t index = std::max(pIndex, 0);
  const vaxo::TKogoDanePIT kogo = Convert(pKogo);
  if (FKind == K::PIT11) {
    auto pit11 = vaxo::IPtr<vaxo::IDataTransferForm>(FFormularz).As<vaxo::IDataTransferPIT11>();
    if (!pit11) return nullptr;
    return AskForm<vaxo::IDataTransferPITR>(
        [&](auto* result) { return pit11->GetDataTransferPITR(index, pCreateNew, result); });
  }
  if (pKind == K::PITTPNEW) {
    auto skala = vaxo::IPtr<vaxo::IDataTransferForm>(FFormularz).As<vaxo::IDataTransferPITSkala>();
    if (!skala) return nullptr;
    return AskForm<vaxo::IDataTransferPITTPNew>([&](auto* result) {
      return skala->GetDataTransferPITTPNew(kogo, index, pCreateNew, result);
    });
  }
  auto form = vaxo::IPtr<vaxo::IDataTransferForm>(FFormularz).As<vaxo::IDataTransferPITForm>();
  if (!form) return nullptr;
  const THolderKindInfo& info = InfoOfKind(pKind);
  vaxo::IPtr<vaxo::IDataTransferForm> result;
  // A PITB under a PITSkala is asked for with the person, the same kind under a PIT36L without
  // one.
  const vaxo::HResult hr =
      FKind == K::PITSkala && info.Personal
          ? form->GetPIT(info.Vaxo, kogo, index, pCreateNew, &result)
          : form->GetPIT(info.Vaxo, index, pCreateNew, vaxo::urpUspDefault, &result);
  return hr == vaxo::S_OK ? result : nullptr;
}

// kdUndef as the wanted person matches anybody. Otherwise KogoForm decides, including its fallback
// to kdPod for a main return that names nobody.
bool THolder::SearchMatches(const THolder& pItem, THolderKind pHolderClass, TKogoDane pKogo) const {
  return pItem.FKind == pHolderClass && (pKogo == kdUndef || pItem.KogoForm() == pKogo);
}

// Looks among the direct items first and turns to the return only when nothing matches and
// pCreateNew is set. A null result means that the form is not held, or that the return did not
// give one.
THolder* THolder::FHolder(THolderKind pHolderClass, TKogoDane pKogo, bool pCreateNew,
                          std::int32_t pIndex, vaxo::TPITSkalaRodzajPowiazan pSkalaTyp) {
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = GetZestaw();
  // Maps may propose initial values for the forms made here.
  const bool initializing = zestaw && zestaw->GetinitializingValues();
  if (zestaw) zestaw->SetinitializingValues(true);
  // Puts the flag back on every way out, exceptions included, and to its earlier value, so nested
  // calls do not switch it off too soon. It is declared after zestaw and so destroyed before it,
  // which keeps the raw pointer valid.
  struct TRestore {
    vaxo::IDataTransferSet* set;
    bool value;
    ~TRestore() {
      if (set != nullptr) set->SetinitializingValues(value);
    }
  } restore{zestaw.get(), initializing};

  // The index counts matching items, not places in FItems. With PITB, PITZ, PITB in the list,
  // index 1 of PITB is the third item.
  std::int32_t seen = 0;
  for (const std::unique_ptr<THolder>& item : FItems) {
    if (!SearchMatches(*item, pHolderClass, pKogo)) continue;
    if (pIndex < 0 || seen == pIndex) return item.get();
    ++seen;
  }
  if (!pCreateNew) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferForm> form = GetForm(pHolderClass, pKogo, pIndex, true, pSkalaTyp);
  if (!form) return nullptr;
  // The return may answer with a form that is already held, for example when its getter takes no
  // index; a second holder for it must not arise.
  if (THolder* existing = HolderOfForm(form.get())) return existing;
  return AddHolder(pHolderClass, form.get());
}

// Works from the annexes up and from the last item down, so that FreeItem does not move items
// still to be visited. Freeing a holder also frees the annex holders left under it, whoever
// created their forms.
void THolder::ReleaseFormsCreatedByAssistant() {
  for (std::int32_t i = Count() - 1; i >= 0; --i) {
    THolder* item = GetItem(i);
    if (item == nullptr) continue;
    item->ReleaseFormsCreatedByAssistant();
    TFormularz* form = item->Form();
    if (form != nullptr && form->CreatedByAsystent() && !IsInputFormKind(item->FKind))
      FreeItem(item);
  }
}

// Annexes are handled before their form. Input forms stay even when empty, as does an item whose
// form cannot be reached through a wrapper.
void THolder::ReleaseAllEmptyForms() {
  for (std::int32_t i = Count() - 1; i >= 0; --i) {
    THolder* item = GetItem(i);
    if (item == nullptr) continue;
    item->ReleaseAllEmptyForms();
    if (IsInputFormKind(item->FKind)) continue;
    TFormularz* form = item->Form();
    if (form == nullptr || !form->BrakDanychUzytkownika()) continue;
    if (item->FKind == K::PITB) {
      // A PIT/B stays while the person's PIT/BR beside it holds data.
      bool br_with_data = false;
      // The person must match: a taxpayer's PIT/BR with data does not keep the spouse's empty
      // PIT/B.
      for (const std::unique_ptr<THolder>& other : FItems) {
        if (other->FKind != K::PITBR || other->KogoForm() != item->KogoForm()) continue;
        TFormularz* br = other->Form();
        if (br != nullptr && !br->BrakDanychUzytkownika()) br_with_data = true;
      }
      if (br_with_data) continue;
    }
    FreeItem(item);
  }
}

// Covers this form and all held below it. ReleaseFormsCreatedByAssistant then no longer picks them
// out for release.
void THolder::MarkFormsNotCreatedByAssistant() {
  if (TFormularz* form = Form()) form->SetCreatedByAsystent(false);
  for (const std::unique_ptr<THolder>& item : FItems) item->MarkFormsNotCreatedByAssistant();
}

// Two-valued: whatever is not kogo_podatnika becomes kdMal.
TKogoDane THolder::Convert(vaxo::TKogoDanePIT pKogo) {
  return pKogo == vaxo::kogo_podatnika ? kdPod : kdMal;
}

// kdUndef turns into the taxpayer, so converting there and back gives kdPod, not kdUndef.
vaxo::TKogoDanePIT THolder::Convert(TKogoDane pKogo) {
  return pKogo == kdMal ? vaxo::kogo_malzonka : vaxo::kogo_podatnika;
}

// Unlike the TKogoDanePIT pair, this one and ConvertToTrans keep "undefined" in both directions.
TKogoDane THolder::Convert(vaxo::TKogoDane_transfer pKogo) {
  switch (pKogo) {
    case vaxo::kdtPod:
      return kdPod;
    case vaxo::kdtMal:
      return kdMal;
    default:
      return kdUndef;
  }
}

vaxo::TKogoDane_transfer THolder::ConvertToTrans(TKogoDane pKogo) {
  switch (pKogo) {
    case kdPod:
      return vaxo::kdtPod;
    case kdMal:
      return vaxo::kdtMal;
    default:
      return vaxo::kdtUndef;
  }
}

vaxo::TDataTransfer_RodzajRozliczenia THolder::Convert(TEnumRodzajRozliczenia pValue) {
  switch (pValue) {
    case rroPodatnika:
      return vaxo::rrPodatnika;
    case rroOsobySamotnieWychowujacejDziecko:
      return vaxo::rrOsobySamotnieWychowujacejDziecko;
    case rroMalzonkowRazem:
      return vaxo::rrMalzonkowRazem;
    case rroMalzonkowOsobno:
      return vaxo::rrMalzonkowOsobno;
    default:
      return vaxo::rrUndefined;
  }
}

TEnumRodzajRozliczenia THolder::Convert(vaxo::TDataTransfer_RodzajRozliczenia pValue) {
  switch (pValue) {
    case vaxo::rrPodatnika:
      return rroPodatnika;
    case vaxo::rrOsobySamotnieWychowujacejDziecko:
      return rroOsobySamotnieWychowujacejDziecko;
    case vaxo::rrMalzonkowRazem:
      return rroMalzonkowRazem;
    case vaxo::rrMalzonkowOsobno:
      return rroMalzonkowOsobno;
    default:
      return rroUndefined;
  }
}

// The steps go from rroMalzonkowRazem to rroMalzonkowOsobno, where they stop; every other value,
// rroUndefined included, goes to rroMalzonkowRazem.
TEnumRodzajRozliczenia THolder::RodzajRozliczHigher(TEnumRodzajRozliczenia pValue) {
  return pValue == rroMalzonkowRazem || pValue == rroMalzonkowOsobno ? rroMalzonkowOsobno
                                                                     : rroMalzonkowRazem;
}

// Not the exact reverse of the step up: rroOsobySamotnieWychowujacejDziecko goes up to
// rroMalzonkowRazem, and from there down to rroPodatnika.
TEnumRodzajRozliczenia THolder::RodzajRozliczLower(TEnumRodzajRozliczenia pValue) {
  return pValue == rroMalzonkowOsobno ? rroMalzonkowRazem : rroPodatnika;
}

// The loop does not stop at the first match, so the last row whose interface the form answers
// wins: one answering both PITTP and PITTPNEW is a PITTPNEW. Reordering kHolderKinds can therefore
// change the result. pKind is left alone when nothing matches.
bool THolder::KindOfForm(vaxo::IDataTransferForm* pForm, THolderKind& pKind) {
  if (pForm == nullptr) return false;
  bool found = false;
  for (const THolderKindInfo& info : kHolderKinds) {
    void* intf = nullptr;
    if (pForm->QueryInterface(info.IID, &intf) != vaxo::S_OK) continue;
    // A successful QueryInterface hands over a reference; only the answer matters here, so it is
    // given back at once.
    static_cast<vaxo::IInterface*>(intf)->Release();
    pKind = info.Kind;
    found = true;
  }
  return found;
}

// ---------------------------------------------------------------------------
// THZestaw

THZestaw::THZestaw(vaxo::IDataTransferSet* pZestaw) : THolder(K::PITSkala, nullptr, nullptr) {
  // The base gets no parent and no form. The missing parent is what marks the root for KogoForm,
  // and the kind passed to it only fills the argument. A null set gives a root without items.
  SetZestaw(pZestaw);
}

THZestaw::~THZestaw() {
  // The holders give their forms back before the set goes.
  FreeItems();
  // Needs FZestaw, so it comes before the reset. The destructor of the base then finds the list
  // already empty.
  LetGoOfZestaw();
  FZestaw.reset();
}

// The flag on the set holds only while the items are freed and returns to its earlier value, also
// when freeing throws. A set that is not a TDataTransferSet has no such flag, and its holders are
// simply freed.
void THZestaw::FreeItemsKeepingForms() {
  // The return let go keeps its forms: the holders' last references to
  // them must not take them out of it.
  auto* set = ImplOf<TDataTransferSet>(FZestaw.get());
  if (set == nullptr) {
    FreeItems();
    return;
  }
  const bool before = set->GetNoRemoveForms();
  set->SetNoRemoveForms(true);
  try {
    FreeItems();
  } catch (...) {
    set->SetNoRemoveForms(before);
    throw;
  }
  set->SetNoRemoveForms(before);
}

void THZestaw::LetGoOfZestaw() {
  auto* set = ImplOf<TDataTransferSet>(FZestaw.get());
  if (set == nullptr || set->Zestaw() == nullptr) return;
  set->Zestaw()->GlobalSettings().SetAsystentControl(false);
  set->Zestaw()->InvalidateBranch();
}

// Giving another set, or null, first unmarks and frees the holders of the old one. Giving the same
// set again keeps them, and Populate only adds what is new.
void THZestaw::SetZestaw(vaxo::IDataTransferSet* Value) {
  if (FZestaw && FZestaw.get() != Value) {
    // Must happen while the holders still exist, since the forms are reached through them. The
    // forms stay in the return and should no longer count as made by the assistant.
    for (std::int32_t i = 0; i < Count(); ++i) GetItem(i)->MarkFormsNotCreatedByAssistant();
    FreeItemsKeepingForms();
  }
  if (FZestaw) LetGoOfZestaw();
  FZestaw = Value;
  if (!FZestaw) return;
  if (auto* set = ImplOf<TDataTransferSet>(FZestaw.get()); set != nullptr && set->Zestaw())
    set->Zestaw()->GlobalSettings().SetAsystentControl(true);
  Populate();
}

// The text argument is ignored; only pId selects the description. Without a usable set the result
// is empty.
std::string THZestaw::Translate(std::string_view, int pId) const {
  auto* set = ImplOf<TDataTransferSet>(FZestaw.get());
  if (set == nullptr || set->Zestaw() == nullptr) return {};
  return set->Zestaw()->GetDescription(nullptr, pId);
}

TEnumRodzajRozliczenia THZestaw::GetRodzajRozliczenia() const {
  if (!FZestaw) return rroUndefined;
  vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrUndefined;
  if (FZestaw->GetRodzajRozliczenia(&kind) != vaxo::S_OK) return rroUndefined;
  return Convert(kind);
}

// The current kind is entered unchecked, and another kind only if the converter reports no
// obstacle. With rroPodatnika current and a blank answer for rroMalzonkowRazem alone, the set
// holds those two. When the set is no TDataTransferSet, nothing can be checked and all four are
// offered.
void THZestaw::UpdateAvaibleRodzajRozliczenia() {
  constexpr std::array<TEnumRodzajRozliczenia, 4> kinds{
      rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno};
  FAvaibleRodzajRozliczenia.clear();
  auto* set = ImplOf<TDataTransferSet>(FZestaw.get());
  if (set == nullptr) {
    FAvaibleRodzajRozliczenia.insert(kinds.begin(), kinds.end());
    return;
  }
  const TEnumRodzajRozliczenia current = GetRodzajRozliczenia();
  FAvaibleRodzajRozliczenia.insert(current);
  for (TEnumRodzajRozliczenia kind : kinds) {
    if (kind == current) continue;
    // A new converter for each kind, so nothing left from one check can affect the next.
    TKonwerterZestawu converter(*set);
    const std::string obstacles = converter.CheckConversionTo(Convert(kind), true);
    if (HolderOnlyBlanks(obstacles)) FAvaibleRodzajRozliczenia.insert(kind);
  }
}

// Compares the person exactly: kdUndef does not mean "anybody" here, as it does in SearchMatches.
// Nothing is created.
THolder* THZestaw::PITSkala(TKogoDane pKogo) const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    THolder* item = GetItem(i);
    if (item->Kind() == K::PITSkala && item->KogoForm() == pKogo) return item;
  }
  return nullptr;
}

void THZestaw::Populate() {
  if (!FZestaw) return;
  // The main returns of a set that nobody held are not wrapped yet: asked
  // for, they join the set's list and get their holders below.
  std::vector<vaxo::IPtr<vaxo::IDataTransferForm>> found;
  // The interface pointers end with each pass, so found keeps a reference to each form until the
  // holders made further down have taken theirs.
  for (vaxo::TKogoDanePIT kogo : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
    vaxo::IPtr<vaxo::IDataTransferPIT36L> pit36l;
    vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
    vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
    vaxo::IPtr<vaxo::IDataTransferPIT28> pit28;
    if (FZestaw->GetPITSkala(kogo, false, vaxo::rp_Default, &skala) == vaxo::S_OK && skala)
      found.push_back(AsForm(skala));
    if (FZestaw->GetPIT36L(kogo, false, &pit36l) == vaxo::S_OK && pit36l)
      found.push_back(AsForm(pit36l));
    if (FZestaw->GetPIT38(kogo, false, &pit38) == vaxo::S_OK && pit38)
      found.push_back(AsForm(pit38));
    if (FZestaw->GetPIT39(kogo, false, &pit39) == vaxo::S_OK && pit39)
      found.push_back(AsForm(pit39));
    if (FZestaw->GetPIT28(kogo, false, &pit28) == vaxo::S_OK && pit28)
      found.push_back(AsForm(pit28));
  }
  // Read after the getters above, so that forms which joined the list through them are counted.
  const std::int32_t count = FZestaw->FormCount();
  for (std::int32_t i = 0; i < count; ++i) {
    vaxo::IPtr<vaxo::IDataTransferForm> form = FZestaw->GetForms(i);
    THolderKind kind{};
    if (!form || !KindOfForm(form.get(), kind) || !IsTopLevelKind(kind)) continue;
    // A PIT-R of a PIT-11 is that form's annex, not the return's.
    if (kind == K::PITR) {
      TDataTransferForm* wrapper = WrapperOf(form.get());
      if (wrapper != nullptr && wrapper->ParentForm() != nullptr) continue;
    }
    // A form already held gets no second holder, but is searched again for annexes added since.
    if (THolder* existing = HolderOfForm(form.get()))
      existing->Populate();
    else
      AddHolder(kind, form.get());
  }
}

// Kinds that exist once per person ignore pIndex: index 1 of a PIT38 asks for the same form as
// index 0. kdUndef asks for the taxpayer's form, and pSkalaTyp counts only for PITSkala.
vaxo::IPtr<vaxo::IDataTransferForm> THZestaw::GetForm(THolderKind pKind, TKogoDane pKogo,
                                                      std::int32_t pIndex, bool pCreateNew,
                                                      vaxo::TPITSkalaRodzajPowiazan pSkalaTyp) {
  if (!FZestaw) return nullptr;
  vaxo::IDataTransferSet* set = FZestaw.get();
  const vaxo::TKogoDanePIT kogo = Convert(pKogo);
  const std::int32_t index = std::max(pIndex, 0);
  switch (pKind) {
    case K::PITSkala:
      return AskForm<vaxo::IDataTransferPITSkala>(
          [&](auto* r) { return set->GetPITSkala(kogo, pCreateNew, pSkalaTyp, r); });
    case K::PIT36L:
      return AskForm<vaxo::IDataTransferPIT36L>(
          [&](auto* r) { return set->GetPIT36L(kogo, pCreateNew, r); });
    case K::PIT38:
      return AskForm<vaxo::IDataTransferPIT38>(
          [&](auto* r) { return set->GetPIT38(kogo, pCreateNew, r); });
    case K::PIT39:
      return AskForm<vaxo::IDataTransferPIT39>(
          [&](auto* r) { return set->GetPIT39(kogo, pCreateNew, r); });
    case K::PIT28:
      return AskForm<vaxo::IDataTransferPIT28>(
          [&](auto* r) { return set->GetPIT28(kogo, pCreateNew, r); });
    case K::PIT16A:
      return AskForm<vaxo::IDataTransferPIT16A>(
          [&](auto* r) { return set->GetPIT16A(kogo, pCreateNew, r); });
    case K::PIT19A:
      return AskForm<vaxo::IDataTransferPIT19A>(
          [&](auto* r) { return set->GetPIT19A(kogo, pCreateNew, r); });
    case K::PITCFC:
      return AskForm<vaxo::IDataTransferPITCFC>(
          [&](auto* r) { return set->GetPITCFC(kogo, index, pCreateNew, r); });
    case K::ZAP3:
      return AskForm<vaxo::IDataTransferZAP3>(
          [&](auto* r) { return set->GetZAP3(kogo, pCreateNew, r); });
    case K::PIT11:
      return AskForm<vaxo::IDataTransferPIT11>(
          [&](auto* r) { return set->GetPIT11_24(kogo, index, pCreateNew, r); });
    case K::PITR:
      return AskForm<vaxo::IDataTransferPITR>(
          [&](auto* r) { return set->GetPITR_19(kogo, index, pCreateNew, r); });
    case K::PIT40A11A:
      return AskForm<vaxo::IDataTransferPIT40A11A>(
          [&](auto* r) { return set->GetPIT40A11A_19(kogo, index, pCreateNew, r); });
    case K::PIT8C:
      return AskForm<vaxo::IDataTransferPIT8C>(
          [&](auto* r) { return set->GetPIT8C_9(kogo, index, pCreateNew, r); });
    case K::PITOP:
      return AskForm<vaxo::IDataTransferPITOP>(
          [&](auto* r) { return set->GetPITOP(kogo, index, pCreateNew, r); });
    case K::OSDP:
      return AskForm<vaxo::IDataTransferOSDP>(
          [&](auto* r) { return set->GetOSDP(kogo, index, pCreateNew, r); });
    case K::PITTPNEW:
      return AskForm<vaxo::IDataTransferPITTPNew>(
          [&](auto* r) { return set->GetPITTPNew(kogo, index, pCreateNew, r); });
    // The remaining kinds are annexes, reached through the holder of their form.
    default:
      return nullptr;
  }
}

namespace {

// A switch of the return's title that strikes out its variant for an
// enterprise in inheritance.
void StrikeOutInheritanceVariant(TFormularz* form, bool pit36) {
  // A PITSkala that is not a PIT-36 fails the first test and both later casts, so nothing is
  // struck out on it.
  TPFLogiczne* box = nullptr;
  if (auto* skala = dynamic_cast<TPITSkala*>(form); skala != nullptr && pit36)
    box = skala->PITSkala_SkresleniePIT36S;
  else if (auto* pit28 = dynamic_cast<TPIT28*>(form))
    box = pit28->PIT28_SkresleniePIT28S;
  else if (auto* pit36l = dynamic_cast<TPIT36L*>(form))
    box = pit36l->PIT36L_SkresleniePIT36LS;
  // Written only when not yet set, as FHolder comes here on every successful lookup.
  if (box != nullptr && !box->Value()) box->SetValue(true);
}

vaxo::TDataTransfer_CzymJestem CzymJestem(vaxo::IDataTransferForm* form) {
  // A form without the PITSkala interface stays at jestem_niewiem, which FHolder treats neither as
  // a contradiction nor as a PIT-36.
  auto skala = vaxo::IPtr<vaxo::IDataTransferForm>(form).As<vaxo::IDataTransferPITSkala>();
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  if (skala) skala->GetCzyJestem(&czym);
  return czym;
}

}  // namespace

// Adds two steps to the general search: switching a PITSkala of the wrong kind, and striking out
// the inheritance variant. A switch can happen even when pCreateNew is false, and pointers to the
// replaced holder are then no longer valid.
THolder* THZestaw::FHolder(THolderKind pHolderClass, TKogoDane pKogo, bool pCreateNew,
                           std::int32_t pIndex, vaxo::TPITSkalaRodzajPowiazan pSkalaTyp) {
  THolder* result = THolder::FHolder(pHolderClass, pKogo, pCreateNew, pIndex, pSkalaTyp);
  if (result == nullptr) return nullptr;
  if (pHolderClass == K::PITSkala) {
    const vaxo::TDataTransfer_CzymJestem czym = CzymJestem(result->Formularz());
    // Only an explicit wish can contradict: a held PIT-36 with rp_PIT37 asked for is switched,
    // with rp_Default it stays.
    const bool contradicts = (czym == vaxo::jestem_PIT36 && pSkalaTyp == vaxo::rp_PIT37) ||
                             (czym == vaxo::jestem_PIT37 && pSkalaTyp == vaxo::rp_PIT36);
    if (contradicts) {
      // The set switches the return to the kind asked for.
      vaxo::IPtr<vaxo::IDataTransferForm> switched =
          GetForm(K::PITSkala, pKogo, pIndex, true, pSkalaTyp);
      if (switched) {
        // The new holder is in place before the old one lets go of its form. If no switched form
        // comes back, the old holder remains the result.
        THolder* old = result;
        result = AddHolder(K::PITSkala, switched.get());
        FreeItem(old);
      }
    }
  }
  if (TFormularz* form = result->Form()) {
    // Asked again, because the switch above may have changed the holder and with it the kind of
    // the return.
    const bool pit36 = CzymJestem(result->Formularz()) == vaxo::jestem_PIT36;
    if (result->Kind() == K::PITSkala || result->Kind() == K::PIT28 || result->Kind() == K::PIT36L)
      StrikeOutInheritanceVariant(form, pit36);
  }
  return result;
}

}  // namespace calc::assistant
