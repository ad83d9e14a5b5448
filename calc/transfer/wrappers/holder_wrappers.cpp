/*
 * Sets up the wrappers that hold attachments and answers requests for them. A constructor declares
 * the attachment lists, and what is declared there bounds what the base can later find or add.
 * RodzajeGetPIT names the kinds open to the GetPIT overload without a person, so a kind can have a
 * list and still be reachable only through Zalacznik. Before an attachment is added,
 * PrzedDodaniemZalacznika in the PIT-36/PIT-37 and PIT-28 wrappers looks up the other holders in
 * the shared set and makes them drop theirs.
 */
#include "calc/transfer/wrappers/holder_wrappers.h"

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "shared/exception.h"

namespace calc {

namespace {

using Z = TRodzajZalacznika;

// The class of the PIT-36/PIT-37 what-am-I option group; its members are
// "PIT-37" (index 0) and "PIT-36" (index 1).
constexpr std::string_view kKlasaCzymJestem = "TPITSkala_CzymJestem";
constexpr int kJestemPIT37 = 0;
constexpr int kJestemPIT36 = 1;

// Depth-first search that returns the first match in child order. The class is compared by name,
// including inherited ones, and ANode itself is not tested.
TPFEnum* FindWhatAmIOption(TFormNode* ANode) {
  for (TFormNode* child : ANode->Childs()) {
    if (child->Is<TPFEnum>() && KlasaDziedziczyPoNazwie(child->ClassType(), kKlasaCzymJestem))
      return static_cast<TPFEnum*>(child);
    // A nested form is not entered, so the option group of another form below this one cannot be
    // taken for the return's own.
    if (child->IsForm()) continue;
    if (TPFEnum* found = FindWhatAmIOption(child)) return found;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// PIT-36/PIT-37

TDataTransferPITSkala::TDataTransferPITSkala(TWrapperParent AParent, std::int32_t AIndex,
                                             TFormularz* AFormularz)
    : TDataTransferPITForm(AParent, AIndex, AFormularz) {
  // The flag decides how many lists a kind gets: true gives one per person, false a single shared
  // one. PIT/D and PIT-2/K must stay without person, because Porzuc works only on such lists.
  DodajListe(Z::PITB, true);
  DodajListe(Z::PITD, false);
  DodajListe(Z::PIT2K, false);
  DodajListe(Z::PITO, false);
  DodajListe(Z::PITZ, true);
  DodajListe(Z::PITZG, true);
  DodajListe(Z::PITDS, true);
  DodajListe(Z::PITBR, true);
  DodajListe(Z::PITM, true);
  DodajListe(Z::SPRMT, true);
  DodajListe(Z::SSER, true);
  DodajListe(Z::ORDZU, false);
  DodajListe(Z::UPOA, false);
  DodajListe(Z::USPW, false);
  DodajListe(Z::PITTP, true);
  // In a year without this form no list is declared, so Zalacznik answers nullptr for the kind and
  // the count is 0.
  if (ThisYear().FormularzPITTPNew) DodajListe(Z::PITTPNew, true);
  if (ThisYear().FormularzPITMIT) DodajListe(Z::PITMIT, true);
  DodajListe(Z::OSDP, true);
}

// The form tree is searched anew on each call and nothing is remembered, so a wrapper that has
// lost its form gets nullptr rather than a stale pointer.
TPFEnum* TDataTransferPITSkala::CzymJestem() const {
  return Form() != nullptr ? FindWhatAmIOption(Form()) : nullptr;
}

vaxo::TDataTransfer_CzymJestem TDataTransferPITSkala::GetCzyJestem() {
  TPFEnum* option = CzymJestem();
  // Testing against the higher index covers both members: a group of two passes, a group of one
  // counts as no choice.
  if (option == nullptr || option->EnumCount() <= kJestemPIT36) return vaxo::jestem_niewiem;
  if (option->GetItems(kJestemPIT36)->Value()) return vaxo::jestem_PIT36;
  if (option->GetItems(kJestemPIT37)->Value()) return vaxo::jestem_PIT37;
  return vaxo::jestem_niewiem;
}

void TDataTransferPITSkala::SetCzyJestem(vaxo::TDataTransfer_CzymJestem Value) {
  // Runs before the option is looked up, so an ignored value does not throw even on a return
  // without the choice.
  if (Value != vaxo::jestem_niewiem && Value != vaxo::jestem_PIT36 && Value != vaxo::jestem_PIT37)
    return;
  TPFEnum* option = CzymJestem();
  if (option == nullptr || option->EnumCount() <= kJestemPIT36)
    throw vaxo::Exception("Formularz nie ma wyboru między PIT-36 a PIT-37.");
  // Only jestem_PIT37 selects index 0. jestem_niewiem passed the filter above and so falls to
  // index 1, PIT-36.
  option->GetItems(Value == vaxo::jestem_PIT37 ? kJestemPIT37 : kJestemPIT36)->Check();
}

// Just the kinds declared without person; those of a person are listed in the switch of the other
// GetPIT. A new kind needs both its list in the constructor and an entry in one of these two
// places.
std::vector<vaxo::TVaxo> TDataTransferPITSkala::RodzajeGetPIT() const {
  return {vaxo::PIT2K, vaxo::PITD, vaxo::PITO, vaxo::ORDZU, vaxo::UPOA, vaxo::USPW};
}

TDataTransferForm* TDataTransferPITSkala::GetPIT(vaxo::TVaxo PIT, std::int32_t Index,
                                                 bool CreateNew,
                                                 vaxo::TUSPRodzajPowiazan RodzajPowiazan) {
  // Adds nothing to the base, but declaring the other overload in this class would hide this one,
  // and the default branch below calls it.
  return TDataTransferPITForm::GetPIT(PIT, Index, CreateNew, RodzajPowiazan);
}

TDataTransferForm* TDataTransferPITSkala::GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo,
                                                 std::int32_t Index, bool CreateNew) {
  switch (PIT) {
    case vaxo::PITB:
    case vaxo::PITBR:
    case vaxo::PITDS:
    case vaxo::PITM:
    case vaxo::PITZ:
    case vaxo::PITZG:
    case vaxo::SPRMT:
    case vaxo::SSER:
    case vaxo::PITTP: {
      TRodzajZalacznika kind{};
      ZalacznikRodzajuDlaGetPIT(PIT, kind);
      // Osoba maps everything except kogo_podatnika to kdMal.
      return Zalacznik(kind, Osoba(kogo), Index, CreateNew);
    }
    default:
      // The person is dropped here. With urpUspDefault an existing US/PW page of either kind is
      // accepted, while CreateNew sets the page to the first kind.
      return GetPIT(PIT, Index, CreateNew, vaxo::urpUspDefault);
  }
}

// One PIT/D and one PIT-2/K per set: before one is added here, the other
// holders lose theirs.
void TDataTransferPITSkala::PrzedDodaniemZalacznika(TRodzajZalacznika ARodzaj) {
  TCustomDataTransferSet* set = Zestaw();
  if (set == nullptr) return;
  auto* pit28Pod = set->ListedWrapper<TDataTransferPIT28>(kdPod);
  auto* pit28Mal = set->ListedWrapper<TDataTransferPIT28>(kdMal);
  // Empties at most one PIT-28, the kdPod one before the kdMal one, which is enough while the set
  // keeps a single attachment of the kind.
  auto dropFromPIT28 = [&](TRodzajZalacznika kind) {
    if (pit28Pod != nullptr && pit28Pod->MaZalacznik(kind))
      pit28Pod->Porzuc(kind);
    else if (pit28Mal != nullptr && pit28Mal->MaZalacznik(kind))
      pit28Mal->Porzuc(kind);
  };
  // Without a form, or with a person other than kdPod, the other side is taken to be kdPod.
  const TKogoDane other = Form() != nullptr && Form()->GetKogoForm() == kdPod ? kdMal : kdPod;
  auto* otherSkala = set->ListedWrapper<TDataTransferPITSkala>(other);
  // The lookup can then return this very wrapper; without the reset it would drop attachments from
  // its own lists just before the new one is added.
  if (otherSkala == this) otherSkala = nullptr;
  if (ARodzaj == Z::PITD) {
    // A new PIT/D also displaces the PIT-2/K of a PIT-28. Each kind is checked separately, so the
    // PIT-2/K goes even where that PIT-28 has no PIT/D.
    dropFromPIT28(Z::PIT2K);
    dropFromPIT28(Z::PITD);
    if (otherSkala != nullptr && otherSkala->MaZalacznik(Z::PITD)) {
      otherSkala->Porzuc(Z::PIT2K);
      otherSkala->Porzuc(Z::PITD);
    }
  } else if (ARodzaj == Z::PIT2K) {
    // Only the PIT-2/K moves; a PIT/D in another holder stays.
    dropFromPIT28(Z::PIT2K);
    if (otherSkala != nullptr && otherSkala->MaZalacznik(Z::PIT2K)) otherSkala->Porzuc(Z::PIT2K);
  }
}

// ---------------------------------------------------------------------------
// PIT-28

TDataTransferPIT28::TDataTransferPIT28(TWrapperParent AParent, std::int32_t AIndex,
                                       TFormularz* AFormularz)
    : TDataTransferPITForm(AParent, AIndex, AFormularz) {
  DodajListe(Z::PIT28A, false);
  DodajListe(Z::PIT28B, false);
  DodajListe(Z::PITD, false);
  DodajListe(Z::PIT2K, false);
  DodajListe(Z::PITO, false);
  DodajListe(Z::SPRMT, false);
  DodajListe(Z::ORDZU, false);
  DodajListe(Z::UPOA, false);
  DodajListe(Z::USPW, false);
}

std::vector<vaxo::TVaxo> TDataTransferPIT28::RodzajeGetPIT() const {
  return {vaxo::PIT28A, vaxo::PIT28B, vaxo::PIT2K, vaxo::PITD, vaxo::PITO,
          vaxo::ORDZU,  vaxo::SPRMT,  vaxo::UPOA,  vaxo::USPW};
}

void TDataTransferPIT28::PrzedDodaniemZalacznika(TRodzajZalacznika ARodzaj) {
  TCustomDataTransferSet* set = Zestaw();
  if (set == nullptr || (ARodzaj != Z::PITD && ARodzaj != Z::PIT2K)) return;
  // With kdUndef neither PIT-28 is added below, and only the PIT-36/PIT-37 wrappers are searched.
  const TKogoDane own = Form() != nullptr ? Form()->GetKogoForm() : kdUndef;
  // The first holder that has one, among the returns of both persons and
  // the other person's PIT-28.
  std::vector<TDataTransferForm_*> holders = {set->ListedWrapper<TDataTransferPITSkala>(kdPod),
                                              set->ListedWrapper<TDataTransferPITSkala>(kdMal)};
  if (own == kdMal) holders.push_back(set->ListedWrapper<TDataTransferPIT28>(kdPod));
  if (own == kdPod) holders.push_back(set->ListedWrapper<TDataTransferPIT28>(kdMal));
  // Stops at the first holder of the kind. For example, when PIT/D is added and only the kdMal
  // PIT-36/PIT-37 has one, the kdPod entry is skipped, the kdMal one loses its PIT-2/K and PIT/D,
  // and any PIT-28 after it is not looked at.
  for (TDataTransferForm_* holder : holders) {
    if (holder == nullptr || holder == this || !holder->MaZalacznik(ARodzaj)) continue;
    // Dropped for either kind: as the kind itself, or along with the PIT/D it accompanies.
    holder->Porzuc(Z::PIT2K);
    if (ARodzaj == Z::PITD) holder->Porzuc(Z::PITD);
    return;
  }
}

// ---------------------------------------------------------------------------
// The other holders

TDataTransferPIT36L::TDataTransferPIT36L(TWrapperParent AParent, std::int32_t AIndex,
                                         TFormularz* AFormularz)
    : TDataTransferPITForm(AParent, AIndex, AFormularz) {
  // Unlike in the PIT-36/PIT-37 wrapper, these lists have no person, so Zalacznik ignores its
  // person argument for them. OSDP is the exception.
  DodajListe(Z::PITB, false);
  DodajListe(Z::PITZ, false);
  DodajListe(Z::PITZG, false);
  DodajListe(Z::PITDS, false);
  DodajListe(Z::PITBR, false);
  DodajListe(Z::SPRMT, false);
  DodajListe(Z::ORDZU, false);
  DodajListe(Z::UPOA, false);
  DodajListe(Z::USPW, false);
  DodajListe(Z::PITTP, false);
  if (ThisYear().FormularzPITTPNew) DodajListe(Z::PITTPNew, false);
  if (ThisYear().FormularzPITMIT) DodajListe(Z::PITMIT, false);
  DodajListe(Z::OSDP, true);
}

// The same kinds that the PIT-36/PIT-37 wrapper serves by person are served here for the whole
// form, because the person overload is not overridden and answers nullptr.
std::vector<vaxo::TVaxo> TDataTransferPIT36L::RodzajeGetPIT() const {
  return {vaxo::PITB,  vaxo::PITBR, vaxo::PITDS, vaxo::PITZ, vaxo::PITZG,
          vaxo::ORDZU, vaxo::SPRMT, vaxo::UPOA,  vaxo::USPW, vaxo::PITTP};
}

// Fits only holders whose lists are all without person, since it passes false for each kind. A
// holder with a list per person or one that depends on the year needs a written-out constructor.
#define VAXO_HOLDER_LISTS(Name, ...)                                                     \
  Name::Name(TWrapperParent AParent, std::int32_t AIndex, TFormularz* AFormularz)        \
      : TDataTransferPITForm(AParent, AIndex, AFormularz) {                              \
    for (TRodzajZalacznika kind : std::initializer_list<TRodzajZalacznika>{__VA_ARGS__}) \
      DodajListe(kind, false);                                                           \
  }

VAXO_HOLDER_LISTS(TDataTransferPIT38, Z::PITZG, Z::ORDZU, Z::UPOA, Z::USPW)
VAXO_HOLDER_LISTS(TDataTransferPIT39, Z::PITZG, Z::ORDZU, Z::UPOA, Z::USPW)
VAXO_HOLDER_LISTS(TDataTransferPIT16A, Z::ORDZU, Z::UPOA)
VAXO_HOLDER_LISTS(TDataTransferPIT19A, Z::ORDZU, Z::UPOA)
VAXO_HOLDER_LISTS(TDataTransferPITCFC, Z::ORDZU, Z::UPOA, Z::USPW)
VAXO_HOLDER_LISTS(TDataTransferZAP3, Z::UPOA)
VAXO_HOLDER_LISTS(TDataTransferSSER, Z::SSERA, Z::SSEA)
VAXO_HOLDER_LISTS(TDataTransferPITOP, Z::UPOA)
VAXO_HOLDER_LISTS(TDataTransferPIT11, Z::UPOA, Z::PITR)
VAXO_HOLDER_LISTS(TDataTransferNIP7, Z::NIP7IdZagr, Z::NIP7AdrDzial, Z::NIP7RachDzial)
#undef VAXO_HOLDER_LISTS

std::vector<vaxo::TVaxo> TDataTransferPIT38::RodzajeGetPIT() const {
  return {vaxo::PITZG, vaxo::ORDZU, vaxo::UPOA, vaxo::USPW};
}
std::vector<vaxo::TVaxo> TDataTransferPIT39::RodzajeGetPIT() const {
  return {vaxo::PITZG, vaxo::ORDZU, vaxo::UPOA, vaxo::USPW};
}
std::vector<vaxo::TVaxo> TDataTransferPIT16A::RodzajeGetPIT() const {
  return {vaxo::ORDZU, vaxo::UPOA};
}
std::vector<vaxo::TVaxo> TDataTransferPIT19A::RodzajeGetPIT() const {
  return {vaxo::ORDZU, vaxo::UPOA};
}
std::vector<vaxo::TVaxo> TDataTransferPITCFC::RodzajeGetPIT() const {
  return {vaxo::ORDZU, vaxo::UPOA, vaxo::USPW};
}
std::vector<vaxo::TVaxo> TDataTransferZAP3::RodzajeGetPIT() const { return {vaxo::UPOA}; }
std::vector<vaxo::TVaxo> TDataTransferSSER::RodzajeGetPIT() const {
  return {vaxo::SSERA, vaxo::SSEA};
}
std::vector<vaxo::TVaxo> TDataTransferPITOP::RodzajeGetPIT() const { return {vaxo::UPOA}; }
// The receipts have a list too, but are reached through Zalacznik, not GetPIT.
std::vector<vaxo::TVaxo> TDataTransferPIT11::RodzajeGetPIT() const { return {vaxo::PITR}; }
std::vector<vaxo::TVaxo> TDataTransferNIP7::RodzajeGetPIT() const {
  return {vaxo::NIP7IdZagr, vaxo::NIP7AdrDzial, vaxo::NIP7RachDzial};
}

// Derives from TDataTransferForm_ directly and so has no GetPIT; its attachments are reached
// through Zalacznik.
TDataTransferPITTPNew::TDataTransferPITTPNew(TWrapperParent AParent, std::int32_t AIndex,
                                             TFormularz* AFormularz)
    : TDataTransferForm_(AParent, AIndex, AFormularz) {
  // The wrapper holds a list of its own kind, which carries the continuation pages.
  DodajListe(Z::PITTPNew, false);
  DodajListe(Z::ORDZU, false);
  DodajListe(Z::UPOA, false);
}

}  // namespace calc
