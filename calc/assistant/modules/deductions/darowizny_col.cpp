// The module of donations.
#include "calc/assistant/modules/deductions/darowizny_col.h"

#include <string>

#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Keeps a list of donations and carries their amounts to and from the donation sections of PIT/O
// annexes. A donation holds four groups of amounts, one for each pairing of a person with the
// scale or the lump-sum return, and the facades offer these nodes through interfaces. UpdateForms
// numbers the donations that have something to write for a return, and WriteDonation turns that
// number into an annex and a section. Rebuild goes the other way: it walks the annexes and joins
// sections with the same donee into one donation. Update chooses between Rebuild and refreshing
// the items.
class TKwotyDarowiznyFacade : public TAsyNodeFacade<vaxo::IKwotyDarowizny> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KwotaDarowizny)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DarowiznaLimitowanaPozytekPublicznyKw)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DarowiznaLimitowanaKultReligijnyKw)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DarowiznaLimitowanaKrwiodawstwoKw)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, DarowiznaOdrebneUstawyKw)

 protected:
  ~TKwotyDarowiznyFacade() = default;
  // The cast is unchecked: it holds because NewKwotyDarowizny pairs this facade with a
  // TKwotyDarowizny node. Another pairing would make it undefined behaviour.
  TKwotyDarowizny& ItemNode() noexcept { return static_cast<TKwotyDarowizny&>(this->Node()); }
};

class TDarowiznaFacade : public TAsyNodeFacade<vaxo::IDarowizna> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, NazwaObdarowanego)
  VAXO_ASY_ITEM_ANSWER(IAsyText, KrajObdarowanego)
  VAXO_ASY_ITEM_ANSWER(IKwotyDarowizny, PodatnikSkala)
  VAXO_ASY_ITEM_ANSWER(IKwotyDarowizny, PodatnikRyczalt)
  VAXO_ASY_ITEM_ANSWER(IKwotyDarowizny, MalzonekSkala)
  VAXO_ASY_ITEM_ANSWER(IKwotyDarowizny, MalzonekRyczalt)

 protected:
  ~TDarowiznaFacade() = default;
  TDarowizna& ItemNode() noexcept { return static_cast<TDarowizna&>(this->Node()); }
};

class TDarowiznaColFacade : public TAsyCollectionFacade<vaxo::IDarowiznaCol> {
 public:
  using TAsyCollectionFacade<vaxo::IDarowiznaCol>::Add;
  // The using line above keeps the inherited overloads of Add visible beside this typed one. As
  // the function is noexcept, an exception leaving it would end the program, so the work runs
  // inside RunInterfaceCall.
  vaxo::HResult Add(vaxo::IPtr<vaxo::IDarowizna>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IDarowizna>(static_cast<TDarowiznaCol&>(Collection()).AddDarowizna());
    });
  }

 protected:
  ~TDarowiznaColFacade() = default;
};

TKwotyDarowizny* NewKwotyDarowizny(TSysNode* pParent, const char* pTextId) {
  return NewNode<TNodeObject<TKwotyDarowizny, TKwotyDarowiznyFacade>>(pParent,
                                                                      std::string(pTextId));
}

// Both ItemClass and AddDarowizna use this factory, which is why AddDarowizna can cast the new
// item to TDarowizna without a check.
TSubNode* NewDarowiznaItem(TAsyCollection* pParent) {
  return NewNode<TNodeObject<TDarowizna, TDarowiznaFacade>>(pParent);
}

// The amounts of a person part of a donation section.
pito::TPITO_KwotaDarowizny* DarowiznaKwoty(pito::TPITO_InformacjaOObdarowanymIDarowiznie* pSection,
                                           int pPart) {
  // Each level of the section may be absent; a gap at any of them gives nullptr, so callers test
  // one result. Part 1 is the owner of the return, part 2 the spouse on a joint one.
  if (pSection == nullptr || pSection->PITO_KwotaDarowiznyMalzonkow == nullptr) return nullptr;
  pito::TPITO_KwotaDarowiznyOsoby* osoba =
      pSection->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(pPart);
  return osoba != nullptr ? osoba->PITO_KwotaDarowizny : nullptr;
}

// An answer that holds no string counts as empty text. DarowiznaFieldText does the same for a null
// or empty field, so Rebuild can compare the two directly.
std::string DarowiznaText(TAsyText* pAnswer) {
  const vaxo::TAsyVariant value = pAnswer->GetAsVariant();
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr ? *text : std::string();
}

std::string DarowiznaFieldText(TPoleFormularza* pField) {
  return pField != nullptr && !pField->Empty() ? pField->AsVariant().AsString() : std::string();
}

// The first form of the kind, of either person, is one the user has.
bool DarowiznaUserForm(THZestaw* pHolder, THolderKind pKind) {
  THolder* form = pHolder->FHolder(pKind, kdUndef, false, 0, vaxo::rp_Default);
  // A form the assistant created does not count. Otherwise a return made for a donation could keep
  // the donee fields enabled after the amounts were gone.
  return form != nullptr && form->Form() != nullptr && !form->Form()->CreatedByAsystent();
}

}  // namespace

void TKwotyDarowizny::CreateChildren() {
  TSubNode::CreateChildren();
  FKwotaDarowizny = NewAsyCurrency(this, "FKwotaDarowizny");
  FDarowiznaLimitowanaPozytekPublicznyKw =
      NewAsyCurrency(this, "FDarowiznaLimitowanaPozytekPublicznyKw");
  FDarowiznaLimitowanaKultReligijnyKw = NewAsyCurrency(this, "FDarowiznaLimitowanaKultReligijnyKw");
  FDarowiznaLimitowanaKrwiodawstwoKw = NewAsyCurrency(this, "FDarowiznaLimitowanaKrwiodawstwoKw");
  FDarowiznaOdrebneUstawyKw = NewAsyCurrency(this, "FDarowiznaOdrebneUstawyKw");
}

std::vector<TAsyField*> TKwotyDarowizny::Deductions() const {
  return {FDarowiznaLimitowanaPozytekPublicznyKw, FDarowiznaLimitowanaKultReligijnyKw,
          FDarowiznaLimitowanaKrwiodawstwoKw, FDarowiznaOdrebneUstawyKw};
}

void TKwotyDarowizny::Write(pito::TPITO_KwotaDarowizny* pTarget) {
  AsyWrite(FDarowiznaLimitowanaPozytekPublicznyKw,
           pTarget->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw);
  AsyWrite(FDarowiznaLimitowanaKultReligijnyKw, pTarget->PITO_ppDarowiznaLimitowanaKultReligijnyKw);
  AsyWrite(FDarowiznaLimitowanaKrwiodawstwoKw, pTarget->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw);
  AsyWrite(FDarowiznaOdrebneUstawyKw, pTarget->PITO_ppDarowiznaOdrebneUstawyKw);
}

// The pairs mirror those in Write. A change to one must be made in the other, or an amount would
// come back from the form under a different kind of donation.
void TKwotyDarowizny::ReadFrom(pito::TPITO_KwotaDarowizny* pSource) {
  AsyReadFrom(
      {{FDarowiznaLimitowanaPozytekPublicznyKw,
        pSource->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw},
       {FDarowiznaLimitowanaKultReligijnyKw, pSource->PITO_ppDarowiznaLimitowanaKultReligijnyKw},
       {FDarowiznaLimitowanaKrwiodawstwoKw, pSource->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw},
       {FDarowiznaOdrebneUstawyKw, pSource->PITO_ppDarowiznaOdrebneUstawyKw}});
}

void TDarowizna::CreateChildren() {
  TSubNode::CreateChildren();
  FNazwaObdarowanego = NewAsyText(this, "FNazwaObdarowanego");
  FKrajObdarowanego = NewAsyText(this, "FKrajObdarowanego");
  FPodatnikSkala = NewKwotyDarowizny(this, "FPodatnik");
  FPodatnikRyczalt = NewKwotyDarowizny(this, "FPodatnik");
  FMalzonekSkala = NewKwotyDarowizny(this, "FMalzonek");
  FMalzonekRyczalt = NewKwotyDarowizny(this, "FMalzonek");
}

// Any person other than kdMal gets the taxpayer's groups, so callers must rule out other values
// first, as Rebuild does.
TKwotyDarowizny* TDarowizna::Group(TKogoDane pKogo, bool pRyczalt) const {
  if (pKogo == kdMal) return pRyczalt ? FMalzonekRyczalt : FMalzonekSkala;
  return pRyczalt ? FPodatnikRyczalt : FPodatnikSkala;
}

void TDarowizna::Update() {
  TSubNode::Update();
  THZestaw* holder = Holder();
  const bool user_forms = holder != nullptr && (DarowiznaUserForm(holder, THPITSkala) ||
                                                DarowiznaUserForm(holder, THPIT28));
  const bool amounts = FPodatnikSkala->HasAmounts() || FPodatnikRyczalt->HasAmounts() ||
                       FMalzonekSkala->HasAmounts() || FMalzonekRyczalt->HasAmounts();
  // The donee is asked for only where a return can take the donation.
  const bool enabled = user_forms || amounts;
  // The donee is read back only while it is enabled; with no user form and no amounts its answers
  // are left as they are.
  if (enabled) AsyReadBack({FNazwaObdarowanego, FKrajObdarowanego});
  FNazwaObdarowanego->SetEnabled(enabled);
  FKrajObdarowanego->SetEnabled(enabled);
  for (TKwotyDarowizny* group :
       {FPodatnikSkala, FPodatnikRyczalt, FMalzonekSkala, FMalzonekRyczalt})
    for (TAsyField* answer : group->Deductions()) answer->Update(nullptr, true);
}

void TDarowizna::CheckErrors() {
  TSubNode::CheckErrors();
  if (AsySpouseDeceased(*this)) OdlWarnDeceasedSpouse(FMalzonekRyczalt->Deductions());
}

TDarowizna* TDarowiznaCol::AddDarowizna() {
  return static_cast<TDarowizna*>(AddItem(&NewDarowiznaItem));
}

TAsyCollection::TItemFactory TDarowiznaCol::ItemClass() { return &NewDarowiznaItem; }

// Keeps the order of Items, which decides the order of the sections in the annexes.
std::vector<TDarowizna*> TDarowiznaCol::Donations() const {
  std::vector<TDarowizna*> donations;
  for (TSubNode* node : Items())
    if (auto* donation = dynamic_cast<TDarowizna*>(node)) donations.push_back(donation);
  return donations;
}

bool TDarowiznaCol::AnyGroupWithAmounts(TKogoDane pKogo, bool pRyczalt) const {
  for (TDarowizna* donation : Donations())
    if (!donation->DeepEmpty() && donation->Group(pKogo, pRyczalt)->HasAmounts()) return true;
  return false;
}

// Amounts of the spouse in either group need a return that includes the spouse. With such amounts
// rroPodatnika becomes rroMalzonkowRazem, while rroMalzonkowOsobno stays, since separate returns
// also have room for them.
TEnumRodzajRozliczenia TDarowiznaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  const bool spouse = AnyGroupWithAmounts(kdMal, false) || AnyGroupWithAmounts(kdMal, true);
  if (spouse && pValue != rroMalzonkowOsobno) return rroMalzonkowRazem;
  return pValue;
}

bool TDarowiznaCol::WriteDonation(THolder* pReturn, TKogoDane pOwner, int pK, TDarowizna* pDonation,
                                  TKwotyDarowizny* pPart1, TKwotyDarowizny* pPart2) {
  // pK counts from 0 and sections from 1, five to an annex. The seventh donation has pK 6: 6 / 5
  // gives annex 1 and 6 % 5 + 1 gives section 2.
  pito::TPITO* annex = OdlPITO(pReturn, pOwner, pK / 5, true);
  if (annex == nullptr) return false;
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* section =
      annex->InformacjaOObdarowanym(pK % 5 + 1);
  AsyWrite(pDonation->FNazwaObdarowanego, section->PITO_NazwaObdarowanego);
  AsyWrite(pDonation->FKrajObdarowanego, section->PITO_KrajObdarowanego);
  if (pito::TPITO_KwotaDarowizny* part1 = DarowiznaKwoty(section, 1)) pPart1->Write(part1);
  // A null pPart2 means a return of one person, and the second part of the section is then not
  // touched.
  if (pPart2 != nullptr)
    if (pito::TPITO_KwotaDarowizny* part2 = DarowiznaKwoty(section, 2)) pPart2->Write(part2);
  return true;
}

void TDarowiznaCol::WriteGroups(TKogoDane pKogo, bool pRyczalt) {
  // Checked before the return is asked for, so that none is requested when there is nothing to
  // write.
  if (!AnyGroupWithAmounts(pKogo, pRyczalt)) return;
  THolder* target = OdlReturn(*this, pKogo, pRyczalt, true);
  if (target == nullptr) return;
  int k = 0;
  for (TDarowizna* donation : Donations()) {
    TKwotyDarowizny* group = donation->Group(pKogo, pRyczalt);
    // k moves on only after a donation is written, so the sections fill without gaps. If the
    // second of three donations has no amounts here, the third gets k = 1 and goes to section 2 of
    // the first annex.
    if (donation->DeepEmpty() || !group->HasAmounts()) continue;
    if (!WriteDonation(target, pKogo, k, donation, group, nullptr)) return;
    ++k;
  }
}

void TDarowiznaCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  // The lump-sum groups come first because the joint branch below leaves the method early; placed
  // after it, they would not be written for a couple filing jointly.
  WriteGroups(kdPod, true);
  WriteGroups(kdMal, true);
  if (OdlJoint(*this) && (AnyGroupWithAmounts(kdPod, false) || AnyGroupWithAmounts(kdMal, false))) {
    // One return for both: each section holds the taxpayer's part and the
    // spouse's part of the donation.
    THolder* target = OdlReturn(*this, kdPod, false, true);
    if (target == nullptr) return;
    int k = 0;
    for (TDarowizna* donation : Donations()) {
      if (donation->FPodatnikSkala->DeepEmpty() && donation->FMalzonekSkala->DeepNull()) continue;
      if (!WriteDonation(target, kdPod, k, donation, donation->FPodatnikSkala,
                         donation->FMalzonekSkala))
        return;
      ++k;
    }
    // The separate passes below must not follow a joint write: they count from k = 0 again and
    // would write groups as the first part of sections already laid out for both persons.
    return;
  }
  WriteGroups(kdPod, false);
  WriteGroups(kdMal, false);
}

void TDarowiznaCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Empties the sections of the annexes found, not just as many as there are donations, so that a
  // removed donation does not leave its old section behind.
  for (pito::TPITO* annex : OdlAllPITO(*this))
    for (pito::TPITO_InformacjaOObdarowanymIDarowiznie* section :
         annex->PITO_InformacjaOObdarowanymIDarowiznie)
      AsyEmptyNode(section, true);
}

void TDarowiznaCol::Rebuild() {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  const bool joint = OdlJoint(*this);
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    const TKogoDane owner = form->KogoForm();
    // Only returns of the taxpayer or the spouse are read, because Group would take any other
    // owner for the taxpayer.
    if (owner != kdPod && owner != kdMal) continue;
    // Every kind of return other than THPIT28 is read into the scale groups.
    const bool ryczalt = form->Kind() == THPIT28;
    for (std::int32_t j = 0; j < form->Count(); ++j) {
      THolder* child = form->GetItem(j);
      auto* annex = child->Kind() == THPITO ? dynamic_cast<pito::TPITO*>(child->Form()) : nullptr;
      if (annex == nullptr) continue;
      for (pito::TPITO_InformacjaOObdarowanymIDarowiznie* section :
           annex->PITO_InformacjaOObdarowanymIDarowiznie) {
        if (section == nullptr || section->DeepNull()) continue;
        const std::string nazwa = DarowiznaFieldText(section->PITO_NazwaObdarowanego);
        const std::string kraj = DarowiznaFieldText(section->PITO_KrajObdarowanego);
        TDarowizna* donation = nullptr;
        // A section is matched to a donation by name and country together. A donee on both the
        // scale and the lump-sum return thus becomes one donation with two groups filled. Sections
        // with neither text are not matched, so unnamed donations stay apart instead of merging.
        if (!nazwa.empty() || !kraj.empty())
          for (TDarowizna* candidate : Donations())
            if (DarowiznaText(candidate->FNazwaObdarowanego) == nazwa &&
                DarowiznaText(candidate->FKrajObdarowanego) == kraj) {
              donation = candidate;
              break;
            }
        if (donation == nullptr) donation = AddDarowizna();
        // The collection may refuse a new donation; that section is then skipped and the walk goes
        // on.
        if (donation == nullptr) continue;
        AsyReadFrom({{donation->FNazwaObdarowanego, section->PITO_NazwaObdarowanego},
                     {donation->FKrajObdarowanego, section->PITO_KrajObdarowanego}});
        if (pito::TPITO_KwotaDarowizny* part1 = DarowiznaKwoty(section, 1))
          donation->Group(owner, ryczalt)->ReadFrom(part1);
        // The second part belongs to the spouse only on the taxpayer's joint scale return,
        // matching what UpdateForms writes there.
        if (joint && !ryczalt && owner == kdPod)
          if (pito::TPITO_KwotaDarowizny* part2 = DarowiznaKwoty(section, 2))
            donation->FMalzonekSkala->ReadFrom(part2);
      }
    }
  }
}

void TDarowiznaCol::Update() {
  TAsyCollection::Update();
  // While rebuilding, the answers come from the forms, and the items' own Update is not called in
  // that pass.
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  for (TSubNode* item : Items()) item->Update();
}

TDarowiznaCol* NewDarowiznaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDarowiznaCol, TDarowiznaColFacade>>(parent);
}

}  // namespace calc::assistant
