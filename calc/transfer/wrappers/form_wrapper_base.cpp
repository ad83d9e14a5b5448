/*
 * Finds, makes and removes the attachments of a form wrapper, and tells which kind of form a
 * wrapper stands for. A kind has one list, or one per person, set up by DodajListe; Zalacznik and
 * ZalacznikUSPW look there, wrap annexes already in the model and, when asked, let UtworzZalacznik
 * add more. RemoveChildForm undoes this, with PrzedUsunieciem and PoUsunieciu adjusting the ties
 * between attachments around the removal. Two tables drive the work: one gives an attachment kind
 * its model class, map, name and maker, the other pairs a TVaxo kind with a caption and an
 * interface.
 */
#include "calc/transfer/wrappers/form_wrapper_base.h"

#include <algorithm>
#include <array>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/transfer/wrappers/annex_wrappers.h"
#include "calc/transfer/wrappers/model_access.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "calc/transfer/wrappers/wrapper_objects.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"

namespace calc {

namespace {

using Z = TRodzajZalacznika;

// Indexed by TRodzajZalacznika.
const std::array<TOpisZalacznika, 26> kOpisyZalacznikow = {{
    {"TPITB", "TransferPITB", "PIT/B", true, &NewDataTransferPITB},
    {"TPITD", "TransferPITD", "PIT/D", true, &NewDataTransferPITD},
    {"TPIT2K", "TransferPIT2K", "PIT-2/K", true, &NewDataTransferPIT2K},
    {"TPITO", "TransferPITO", "PIT/O", true, &NewDataTransferPITO},
    {"TPITZ", "TransferPITZ", "PIT/Z", true, &NewDataTransferPITZ},
    {"TPITZG", "TransferPITZG", "PIT/ZG", true, &NewDataTransferPITZG},
    {"TPITDS", "TransferPITDS", "PIT/DS", true, &NewDataTransferPITDS},
    {"TPITBR", "TransferPITBR", "PIT/BR", true, &NewDataTransferPITBR},
    {"TPITM", "TransferPITM", "PIT/M", true, &NewDataTransferPITM},
    {"TSPRMT", "TransferSPRMT", "SPR/MT", true, &NewDataTransferSPRMT},
    {"TSSER", "TransferSSER", "SSE-R", true, &NewDataTransferSSER},
    {"TORDZU", "TransferORDZU", "ORD-ZU", true, &NewDataTransferORDZU},
    {"", "TransferUPOA", "UPO-A", false, &NewDataTransferUPOA},
    {"TUSPW", "TransferUSPW", "US/PW", true, &NewDataTransferUSPW},
    {"TPITTP", "TransferPITTP", "PIT/TP", true, &NewDataTransferPITTP},
    {"TPITTPNew", "TransferPITTPNew", "PIT/TP", true, &NewDataTransferPITTPNew},
    {"TPITMIT", "TransferPITMIT", "PIT/MIT", true, &NewDataTransferPITMIT},
    {"TOSDP", "TransferOSDP", "OSDP", true, &NewDataTransferOSDP},
    {"TPIT28A", "TransferPIT28A", "PIT-28/A", true, &NewDataTransferPIT28A},
    {"TPIT28B", "TransferPIT28B", "PIT-28/B", true, &NewDataTransferPIT28B},
    {"TSSERA", "TransferSSERA", "SSE-R/A", true, &NewDataTransferSSERA},
    {"TSSEA", "TransferSSEA", "SSE/A", true, &NewDataTransferSSEA},
    {"TPITR", "TransferPITR", "PIT-R", true, &NewDataTransferPITR},
    {"TNIP7IdZagr", "TransferNIP7IdZagr", "NIP-7 cz.B.2", false, &NewDataTransferNIP7IdZagr},
    {"TNIP7AdrDzial", "TransferNIP7AdrDzial", "NIP-7 cz.C.3.2", false,
     &NewDataTransferNIP7AdrDzial},
    {"TNIP7RachDzial", "TransferNIP7RachDzial", "NIP-7 cz.D.2.2", false,
     &NewDataTransferNIP7RachDzial},
}};

// The caption and the interface of each kind, in TVaxo order.
struct TKindOfWrapper {
  std::string_view caption;
  vaxo::GUID iid;
};
// The position is the meaning: IPIT casts a row's index to TVaxo and KrotkiOpisRodzaju indexes by
// it, so a row moved or inserted here must follow the enum. PIT-36 and PIT-37 share one interface,
// which IPIT has to tell apart by other means.
const std::array<TKindOfWrapper, vaxo::kTVaxoCount> kKindsOfWrappers = {{
    {"PIT-16A", vaxo::IDataTransferPIT16A::IID},
    {"PIT-19A", vaxo::IDataTransferPIT19A::IID},
    {"PIT-28", vaxo::IDataTransferPIT28::IID},
    {"PIT-36", vaxo::IDataTransferPITSkala::IID},
    {"PIT-36L", vaxo::IDataTransferPIT36L::IID},
    {"PIT-37", vaxo::IDataTransferPITSkala::IID},
    {"PIT-38", vaxo::IDataTransferPIT38::IID},
    {"PIT-39", vaxo::IDataTransferPIT39::IID},
    {"PIT-CFC", vaxo::IDataTransferPITCFC::IID},
    {"PIT-28/A", vaxo::IDataTransferPIT28A::IID},
    {"PIT-28/B", vaxo::IDataTransferPIT28B::IID},
    {"PIT-2/K", vaxo::IDataTransferPIT2K::IID},
    {"PIT/B", vaxo::IDataTransferPITB::IID},
    {"PIT/BR", vaxo::IDataTransferPITBR::IID},
    {"PIT/D", vaxo::IDataTransferPITD::IID},
    {"PIT/DS", vaxo::IDataTransferPITDS::IID},
    {"PIT/M", vaxo::IDataTransferPITM::IID},
    {"PIT/O", vaxo::IDataTransferPITO::IID},
    {"PIT/Z", vaxo::IDataTransferPITZ::IID},
    {"PIT/ZG", vaxo::IDataTransferPITZG::IID},
    {"ORD/ZU", vaxo::IDataTransferORDZU::IID},
    {"SPR/MT", vaxo::IDataTransferSPRMT::IID},
    {"SSE-R", vaxo::IDataTransferSSER::IID},
    {"SSE-R/A", vaxo::IDataTransferSSERA::IID},
    {"SSE/A", vaxo::IDataTransferSSEA::IID},
    {"PIT-11", vaxo::IDataTransferPIT11::IID},
    {"PIT-R", vaxo::IDataTransferPITR::IID},
    {"PIT-40A/11A", vaxo::IDataTransferPIT40A11A::IID},
    {"PIT-8C", vaxo::IDataTransferPIT8C::IID},
    {"UPOA", vaxo::IDataTransferUPOA::IID},
    {"USPW", vaxo::IDataTransferUSPW::IID},
    {"PIT-TP", vaxo::IDataTransferPITTP::IID},
    {"PIT-OP", vaxo::IDataTransferPITOP::IID},
    {"OSDP", vaxo::IDataTransferOSDP::IID},
    {"NIP-7", vaxo::IDataTransferNIP7::IID},
    {"NIP-7 cz.B.2", vaxo::IDataTransferNIP7IdZagr::IID},
    {"NIP-7 cz.C.3.2", vaxo::IDataTransferNIP7AdrDzial::IID},
    {"NIP-7 cz.D.2.2", vaxo::IDataTransferNIP7RachDzial::IID},
}};

}  // namespace

// The switch knows 24 kinds, fewer than the 26 rows of attachment descriptions, so some
// attachments cannot be reached by a TVaxo value. On false ARodzaj keeps what it held, so the
// caller must test the result first.
bool ZalacznikRodzajuDlaGetPIT(vaxo::TVaxo AKind, TRodzajZalacznika& ARodzaj) {
  switch (AKind) {
    case vaxo::PIT28A:
      ARodzaj = Z::PIT28A;
      return true;
    case vaxo::PIT28B:
      ARodzaj = Z::PIT28B;
      return true;
    case vaxo::PIT2K:
      ARodzaj = Z::PIT2K;
      return true;
    case vaxo::PITB:
      ARodzaj = Z::PITB;
      return true;
    case vaxo::PITBR:
      ARodzaj = Z::PITBR;
      return true;
    case vaxo::PITD:
      ARodzaj = Z::PITD;
      return true;
    case vaxo::PITDS:
      ARodzaj = Z::PITDS;
      return true;
    case vaxo::PITM:
      ARodzaj = Z::PITM;
      return true;
    case vaxo::PITO:
      ARodzaj = Z::PITO;
      return true;
    case vaxo::PITZ:
      ARodzaj = Z::PITZ;
      return true;
    case vaxo::PITZG:
      ARodzaj = Z::PITZG;
      return true;
    case vaxo::ORDZU:
      ARodzaj = Z::ORDZU;
      return true;
    case vaxo::SPRMT:
      ARodzaj = Z::SPRMT;
      return true;
    case vaxo::SSER:
      ARodzaj = Z::SSER;
      return true;
    case vaxo::SSERA:
      ARodzaj = Z::SSERA;
      return true;
    case vaxo::SSEA:
      ARodzaj = Z::SSEA;
      return true;
    case vaxo::PITR:
      ARodzaj = Z::PITR;
      return true;
    case vaxo::UPOA:
      ARodzaj = Z::UPOA;
      return true;
    case vaxo::USPW:
      ARodzaj = Z::USPW;
      return true;
    case vaxo::PITTP:
      ARodzaj = Z::PITTP;
      return true;
    case vaxo::OSDP:
      ARodzaj = Z::OSDP;
      return true;
    case vaxo::NIP7IdZagr:
      ARodzaj = Z::NIP7IdZagr;
      return true;
    case vaxo::NIP7AdrDzial:
      ARodzaj = Z::NIP7AdrDzial;
      return true;
    case vaxo::NIP7RachDzial:
      ARodzaj = Z::NIP7RachDzial;
      return true;
    default:
      return false;
  }
}

// There is no range check: the value must be one that has a row in the table, whose order has to
// match TRodzajZalacznika.
const TOpisZalacznika& OpisZalacznika(TRodzajZalacznika ARodzaj) {
  return kOpisyZalacznikow[static_cast<std::size_t>(ARodzaj)];
}

std::string_view KrotkiOpisRodzaju(vaxo::TVaxo ARodzaj) {
  const auto i = static_cast<std::size_t>(ARodzaj);
  return i < kKindsOfWrappers.size() ? kKindsOfWrappers[i].caption : std::string_view();
}

// ---------------------------------------------------------------------------
// Kind and caption

bool TDataTransferForm_::IPIT(vaxo::TVaxo& PIT) {
  if (FIsPIT) {
    PIT = FPIT;
    return true;
  }
  // The first interface the wrapper answers decides. For the interface shared by PIT-36 and PIT-37
  // the loop stops at row 3, so row 5 is never the one that matches, and CzymJestemDlaRodzaju
  // makes the choice; whatever is not PIT-36 is reported as PIT-37.
  for (std::size_t i = 0; i < kKindsOfWrappers.size(); ++i) {
    const vaxo::GUID& iid = kKindsOfWrappers[i].iid;
    if (FindInterface(iid) == nullptr) continue;
    if (iid == vaxo::IDataTransferPITSkala::IID) {
      // Not remembered: the return may be switched between the two.
      PIT = CzymJestemDlaRodzaju() == vaxo::jestem_PIT36 ? vaxo::PIT36 : vaxo::PIT37;
      return true;
    }
    FPIT = static_cast<vaxo::TVaxo>(i);
    FIsPIT = true;
    PIT = FPIT;
    return true;
  }
  return false;
}

std::string TDataTransferForm_::GetShortCaption() {
  vaxo::TVaxo kind{};
  if (IPIT(kind)) return std::string(KrotkiOpisRodzaju(kind));
  return TDataTransferFormV2::GetShortCaption();
}

// ---------------------------------------------------------------------------
// Lists of attachments

void TDataTransferForm_::DodajListe(TRodzajZalacznika ARodzaj, bool ANaOsobe) {
  // A kind kept per person gets two lists, kdPod and kdMal; any other gets a single one marked
  // kdUndef, which Lista then returns whichever person is asked for.
  if (ANaOsobe) {
    FListy.push_back({ARodzaj, kdPod, {}});
    FListy.push_back({ARodzaj, kdMal, {}});
  } else {
    FListy.push_back({ARodzaj, kdUndef, {}});
  }
}

// A list marked kdUndef matches any person, a personal one just its own. Asking with kdUndef for a
// kind kept per person therefore finds nothing: with lists kdPod and kdMal neither test holds and
// the result is nullptr.
TDataTransferForm_::TListaZalacznikow* TDataTransferForm_::Lista(TRodzajZalacznika ARodzaj,
                                                                 TKogoDane AKogo) {
  for (TListaZalacznikow& list : FListy)
    if (list.Rodzaj == ARodzaj && (list.Kogo == kdUndef || list.Kogo == AKogo)) return &list;
  return nullptr;
}

const TDataTransferForm_::TListaZalacznikow* TDataTransferForm_::Lista(TRodzajZalacznika ARodzaj,
                                                                       TKogoDane AKogo) const {
  return const_cast<TDataTransferForm_*>(this)->Lista(ARodzaj, AKogo);
}

TDataTransferForm_::TListaZalacznikow* TDataTransferForm_::ListaZawierajaca(
    const TDataTransferForm* AWrapper) {
  for (TListaZalacznikow& list : FListy)
    if (std::find(list.Wrappery.begin(), list.Wrappery.end(), AWrapper) != list.Wrappery.end())
      return &list;
  return nullptr;
}

std::int32_t TDataTransferForm_::LiczbaZalacznikow(TRodzajZalacznika ARodzaj,
                                                   TKogoDane AKogo) const {
  const TListaZalacznikow* list = Lista(ARodzaj, AKogo);
  return list != nullptr ? static_cast<std::int32_t>(list->Wrappery.size()) : 0;
}

bool TDataTransferForm_::MaZalacznik(TRodzajZalacznika ARodzaj) const {
  // Looks through the lists of both persons, where LiczbaZalacznikow counts just the one asked
  // for.
  return std::any_of(FListy.begin(), FListy.end(), [ARodzaj](const TListaZalacznikow& list) {
    return list.Rodzaj == ARodzaj && !list.Wrappery.empty();
  });
}

// The model's own list of annexes is reached through the registry, by form and model class. A list
// with no person of its own uses the person of the form itself. The result is nullptr without a
// form or when the registry has no entry.
TFormulDataList* TDataTransferForm_::ListaModelu(const TListaZalacznikow& AList) const {
  TFormularz* form = Form();
  if (form == nullptr) return nullptr;
  const TListaZalacznikowModelu* dostep =
      TRejestrDostepuDoModeli::Biblioteki().Lista(form, OpisZalacznika(AList.Rodzaj).KlasaModelu);
  if (dostep == nullptr) return nullptr;
  return dostep->Lista(form, AList.Kogo != kdUndef ? AList.Kogo : form->GetKogoForm());
}

TFormularz* TDataTransferForm_::NieopakowanyZalacznik(const TListaZalacznikow& AList) const {
  // An annex loaded with its return from a saved tree has no wrapper yet: it
  // is handed out in place of a new one, or the user's annex would stay
  // unseen beside an empty copy.
  TFormulDataList* model = ListaModelu(AList);
  if (model == nullptr) return nullptr;
  // An annex counts as wrapped when some wrapper in this list points to the very same form. With
  // annexes A, B and C in the model and A and B wrapped, C is returned; empty places are skipped.
  for (int i = 0; i < model->GetCountWithoutCalcInvok(); ++i) {
    TFormularz* annex = model->GetItem(i);
    if (annex == nullptr) continue;
    const bool wrapped =
        std::any_of(AList.Wrappery.begin(), AList.Wrappery.end(),
                    [annex](const TDataTransferForm_* w) { return w->Formularz() == annex; });
    if (!wrapped) return annex;
  }
  return nullptr;
}

TFormularz* TDataTransferForm_::DodajFormularzZalacznika(const TListaZalacznikow& AList) {
  const TOpisZalacznika& opis = OpisZalacznika(AList.Rodzaj);
  TFormularz* form = Form();
  // Where ListaModelu answers nullptr, this throws: a request to add something must not fail
  // unnoticed.
  if (form == nullptr)
    throw vaxo::Exception("Brak formularza, do którego można dołączyć " + std::string(opis.Nazwa) +
                          ".");
  const TListaZalacznikowModelu* dostep =
      TRejestrDostepuDoModeli::Biblioteki().Lista(form, opis.KlasaModelu);
  if (dostep == nullptr)
    throw vaxo::Exception("Do formularza " + GetShortCaption() + " nie można dołączyć " +
                          std::string(opis.Nazwa) + " w tej wersji programu.");
  return dostep->Dodaj(form, AList.Kogo != kdUndef ? AList.Kogo : form->GetKogoForm());
}

// ---------------------------------------------------------------------------
// Getting and making attachments

TDataTransferForm_* TDataTransferForm_::Zalacznik(TRodzajZalacznika ARodzaj, TKogoDane AKogo,
                                                  std::int32_t AIndex, bool ACreateNew) {
  TListaZalacznikow* list = Lista(ARodzaj, AKogo);
  if (list == nullptr || AIndex < 0) return nullptr;
  // Gaps are filled on the way: for index 2 in an empty list three attachments are made, 0, 1 and
  // 2. The loop needs the break, because a call that adds nothing would leave the size unchanged
  // and repeat for ever.
  if (ACreateNew)
    while (list->Wrappery.size() <= static_cast<std::size_t>(AIndex))
      if (!UtworzZalacznik(*list, AIndex, vaxo::urpUspDefault)) break;
  if (!ACreateNew) OpakujWczytane(*list, AIndex);
  if (static_cast<std::size_t>(AIndex) >= list->Wrappery.size()) return nullptr;
  return list->Wrappery[static_cast<std::size_t>(AIndex)];
}

TDataTransferForm_* TDataTransferForm_::ZalacznikUSPW(std::int32_t Index, bool CreateNew,
                                                      vaxo::TUSPRodzajPowiazan RodzajPowiazan) {
  TListaZalacznikow* list = Lista(TRodzajZalacznika::USPW, kdUndef);
  if (list == nullptr || Index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(Index);
  if (CreateNew) {
    while (list->Wrappery.size() <= at)
      if (!UtworzZalacznik(*list, Index, RodzajPowiazan)) break;
    if (at >= list->Wrappery.size()) return nullptr;
    auto* order = static_cast<TDataTransferUSPW*>(list->Wrappery[at]);
    // The page is set on an order that already existed too, not just on a new one; any value but
    // urpUsp2, the default included, chooses page 1.
    order->UstawStrone(RodzajPowiazan == vaxo::urpUsp2);
    return order;
  }
  OpakujWczytane(*list, Index);
  if (at >= list->Wrappery.size()) return nullptr;
  auto* order = static_cast<TDataTransferUSPW*>(list->Wrappery[at]);
  // When just looking, the order at this index must already show the page asked for; the default
  // takes either page, and no other index is tried.
  if (RodzajPowiazan == vaxo::urpUsp1 && order->GetCzyJestem() != vaxo::jestem_USPW1)
    return nullptr;
  if (RodzajPowiazan == vaxo::urpUsp2 && order->GetCzyJestem() != vaxo::jestem_USPW2)
    return nullptr;
  return order;
}

void TDataTransferForm_::OpakujWczytane(TListaZalacznikow& AList, std::int32_t AIndex) {
  // Annexes loaded with the return are found without CreateNew too, a
  // payment order as much as any: a caller that only looks would otherwise
  // not see them, and would not carry them into what it saves. Nothing new
  // is added for them, and a loaded order keeps its page.
  if (OpisZalacznika(AList.Rodzaj).KlasaModelu.empty()) return;
  // Both conditions matter: the first stops at the index asked for, the second makes sure
  // UtworzZalacznik finds an annex to wrap instead of adding one of this kind. Asked for index 5
  // with two loaded annexes, the loop wraps two and stops.
  while (AList.Wrappery.size() <= static_cast<std::size_t>(AIndex) &&
         NieopakowanyZalacznik(AList) != nullptr)
    if (!UtworzZalacznik(AList, AIndex, vaxo::urpUspDefault)) break;
}

bool TDataTransferForm_::UtworzZalacznik(TListaZalacznikow& AList, std::int32_t AIndex,
                                         vaxo::TUSPRodzajPowiazan ARodzajPowiazan) {
  const TOpisZalacznika& opis = OpisZalacznika(AList.Rodzaj);
  // A PIT/Z belongs to the person's first PIT/B, a PIT-2/K to the first
  // PIT/D: they are made first when missing.
  TDataTransferForm_* pitb = nullptr;
  TDataTransferForm_* pitd = nullptr;
  if (AList.Rodzaj == TRodzajZalacznika::PITZ)
    pitb = Zalacznik(TRodzajZalacznika::PITB, AList.Kogo, 0, true);
  if (AList.Rodzaj == TRodzajZalacznika::PIT2K)
    pitd = Zalacznik(TRodzajZalacznika::PITD, kdUndef, 0, true);
  if (AList.Rodzaj == TRodzajZalacznika::PITD || AList.Rodzaj == TRodzajZalacznika::PIT2K)
    PrzedDodaniemZalacznika(AList.Rodzaj);

  TFormularz* form = nullptr;
  // A form already in the model is taken before a new one is added. A kind with an empty model
  // class keeps form null, and its wrapper works without one.
  if (!opis.KlasaModelu.empty()) form = NieopakowanyZalacznik(AList);
  if (form == nullptr && !opis.KlasaModelu.empty()) {
    form = DodajFormularzZalacznika(AList);
    if (form == nullptr) return false;
    // The new attachment follows the version of the form it is added to: "23" gives "18", "24"
    // gives "19", and any other leaves the version it was made with. A form taken from the model
    // is not changed.
    if (AList.Rodzaj == TRodzajZalacznika::PITR && Form() != nullptr) {
      const std::string version = Form()->Version();
      if (version == "23") form->SetVersion("18");
      if (version == "24") form->SetVersion("19");
    }
  }

  TDataTransferForm_* wrapper = opis.Utworz(this, form, AIndex);
  TPodtrzymanieWrappera keep(wrapper);
  AList.Wrappery.push_back(wrapper);
  try {
    if (pitb != nullptr)
      static_cast<TDataTransferPITZ*>(wrapper)->SetPITB(static_cast<TDataTransferPITB*>(pitb));
    if (pitd != nullptr)
      static_cast<TDataTransferPIT2K*>(wrapper)->SetPITD(static_cast<TDataTransferPITD*>(pitd));
    if (AList.Rodzaj == TRodzajZalacznika::USPW && ARodzajPowiazan == vaxo::urpUsp2)
      static_cast<TDataTransferUSPW*>(wrapper)->UstawStrone(true);
    wrapper->SetToInitValues(true);
    UruchomMapeTransferu(opis.Mapa, form, wrapper);
  } catch (...) {
    // The half-made attachment goes, with its form.
    keep.Zwolnij();
    // The hold is given up first, or it would keep the wrapper alive past its removal.
    RemoveChildAndRelease(wrapper);
    throw;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Removing attachments

void TDataTransferForm_::RemoveChildForm(TDataTransferForm* AChild) {
  if (AChild == nullptr) return;
  // Held meanwhile: ties let go of below must not end it half-way.
  TObjectRef<TDataTransferForm> hold(AChild);
  TDataTransferFormV2::RemoveChildForm(AChild);
  TListaZalacznikow* list = ListaZawierajaca(AChild);
  if (list == nullptr) return;
  auto* child = static_cast<TDataTransferForm_*>(AChild);
  // This has to run while the child is still in its list and its form exists, since ties to it are
  // found and counted there.
  PrzedUsunieciem(*list, child);
  // The form stays in the model when NoRemoveForms holds or when the kind's description says it is
  // not removed with its wrapper, as for the NIP-7 parts.
  if (!NoRemoveForms() && OpisZalacznika(list->Rodzaj).UsuwaFormularz &&
      child->Formularz() != nullptr)
    DeleteFromList(ListaModelu(*list), child->Formularz());
  // The entry leaves its list; the hold's end frees the wrapper when nobody
  // else holds it.
  std::erase(list->Wrappery, child);
  PoUsunieciu(*list);
}

void TDataTransferForm_::PrzedUsunieciem(TListaZalacznikow& AList, TDataTransferForm_* AChild) {
  switch (AList.Rodzaj) {
    case TRodzajZalacznika::PITB:
      // Unties each PIT/Z of the same person from the PIT/B that goes; PoUsunieciu gives it the
      // next one. Example: with two PIT/B, A and B, and a PIT/Z tied to A, removing A clears the
      // tie and then sets it to B.
      if (TListaZalacznikow* pitz = Lista(TRodzajZalacznika::PITZ, AList.Kogo))
        for (TDataTransferForm_* wrapper : pitz->Wrappery)
          if (auto* z = static_cast<TDataTransferPITZ*>(wrapper); z->PITB() == AChild)
            z->SetPITB(nullptr);
      break;
    case TRodzajZalacznika::PITD:
      // The child is still in AList, hence the + 1: the test asks whether more PIT-2/K than PIT/D
      // would be left. With two PIT/D and one PIT-2/K, 1 + 1 > 2 is false and nothing goes; with
      // two of each, 2 + 1 > 2 holds and the last PIT-2/K is removed.
      if (PITDUsuwaPIT2K())
        if (TListaZalacznikow* pit2k = Lista(TRodzajZalacznika::PIT2K, kdUndef))
          if (pit2k->Wrappery.size() + 1 > AList.Wrappery.size())
            RemoveChildAndRelease(pit2k->Wrappery.back());
      break;
    case TRodzajZalacznika::SSER:
      // The annexes inside an SSE-R go before it does. Removal is from the back, and the loop ends
      // only because each call takes the entry out of the list.
      if (!NoRemoveForms())
        for (TRodzajZalacznika kind : {TRodzajZalacznika::SSERA, TRodzajZalacznika::SSEA})
          if (TListaZalacznikow* inner = AChild->Lista(kind, kdUndef))
            while (!inner->Wrappery.empty()) AChild->RemoveChildAndRelease(inner->Wrappery.back());
      break;
    default:
      break;
  }
}

void TDataTransferForm_::PoUsunieciu(TListaZalacznikow& AList) {
  // With no PIT/B left the PIT/Z stays without a tie. Otherwise every untied PIT/Z of that person
  // gets the front one, including one that had no tie before this removal.
  if (AList.Rodzaj != TRodzajZalacznika::PITB || AList.Wrappery.empty()) return;
  auto* first = static_cast<TDataTransferPITB*>(AList.Wrappery.front());
  if (TListaZalacznikow* pitz = Lista(TRodzajZalacznika::PITZ, AList.Kogo))
    for (TDataTransferForm_* wrapper : pitz->Wrappery)
      if (auto* z = static_cast<TDataTransferPITZ*>(wrapper); z->PITB() == nullptr)
        z->SetPITB(first);
}

void TDataTransferForm_::Porzuc(TRodzajZalacznika ARodzaj) {
  // Works only for a kind kept in a single list. The list is emptied without going through
  // RemoveChildForm, so PrzedUsunieciem and PoUsunieciu do not run.
  TListaZalacznikow* list = Lista(ARodzaj, kdUndef);
  if (list == nullptr) return;
  list->Wrappery.clear();
  if (NoRemoveForms()) return;
  TFormulDataList* model = ListaModelu(*list);
  if (model == nullptr || model->GetCountWithoutCalcInvok() == 0) return;
  // The calculation branch is dropped while the form is still in the list; after RemoveItem the
  // pointer could no longer be relied on.
  ForgetCalculationBranch(model->GetItem(0));
  model->RemoveItem(0);
}

// ---------------------------------------------------------------------------
// TDataTransferPITForm

TDataTransferForm* TDataTransferPITForm::GetPIT(vaxo::TVaxo PIT, std::int32_t Index, bool CreateNew,
                                                vaxo::TUSPRodzajPowiazan RodzajPowiazan) {
  // RodzajeGetPIT limits what this form offers, so a kind that has a mapping is still refused when
  // it is not among them.
  const std::vector<vaxo::TVaxo> kinds = RodzajeGetPIT();
  if (std::find(kinds.begin(), kinds.end(), PIT) == kinds.end()) return nullptr;
  if (PIT == vaxo::USPW) return ZalacznikUSPW(Index, CreateNew, RodzajPowiazan);
  TRodzajZalacznika kind{};
  if (!ZalacznikRodzajuDlaGetPIT(PIT, kind)) return nullptr;
  // kdUndef finds only kinds kept in a single list, so those kept per person give nullptr here.
  return Zalacznik(kind, kdUndef, Index, CreateNew);
}

TDataTransferForm* TDataTransferPITForm::GetPIT(vaxo::TVaxo, vaxo::TKogoDanePIT, std::int32_t,
                                                bool) {
  // The answer of this class to a request made per person is nothing, whatever is asked.
  return nullptr;
}

}  // namespace calc
