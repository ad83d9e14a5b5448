// The module of the art. 21 exemption of a lump-sum taxpayer.
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"

#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/income/najem_ryczalt_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

// Carries three yes/no answers per person between the assistant's tree and the PIT28_CzyZwolnienie
// node of that person's PIT-28. While the tree is rebuilt, Update goes from the forms to the
// items, making an item for the person of a PIT-28 it finds; UpdateForms goes the other way and
// may create the PIT-28. ClearForms empties the node on the returns without looking at the items.
// Deletion through an item or through the collection asks DeleteRefusal first, which looks at the
// other lump-sum modules under the same root. The facades at the top hand these nodes to the host
// through its interfaces.
class TOsobaKorzystaZeZwolnieniaArt21RyczaltFacade
    : public TAsyNodeFacade<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, TakOdCalosciPrzychodow)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, TakOdCzesciPrzychodow)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Nie)

 protected:
  ~TOsobaKorzystaZeZwolnieniaArt21RyczaltFacade() = default;
  TOsobaKorzystaZeZwolnieniaArt21Ryczalt& ItemNode() noexcept {
    return static_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt&>(this->Node());
  }
};

class TOsobaKorzystaZeZwolnieniaArt21RyczaltColFacade
    : public TAsyCollectionFacade<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> {
 public:
  using TAsyCollectionFacade<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol>::Add;
  // The host's person code is converted before it reaches the collection. A second call for the
  // same person hands out the item that already exists, because the collection's Add looks for it
  // first.
  vaxo::HResult Add(
      vaxo::TKogoDanePIT Kogo,
      vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IOsobaKorzystaZeZwolnieniaArt21Ryczalt>(
          static_cast<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol&>(this->Collection())
              .Add(THolder::Convert(Kogo)));
    });
  }

 protected:
  ~TOsobaKorzystaZeZwolnieniaArt21RyczaltColFacade() = default;
};

// Both ways of making an item, Add with a person and the ItemClass factory, end here, so the items
// get the same facade.
TSubNode* DGNewZwolnienie(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TOsobaKorzystaZeZwolnieniaArt21Ryczalt,
                             TOsobaKorzystaZeZwolnieniaArt21RyczaltFacade>>(pParent, pKogo);
}

// Gives nullptr for a missing holder as well as for a form of another class, so callers need only
// one test.
TPIT28* DGZwolnieniePIT28(THolder* pHolder) {
  return pHolder != nullptr ? dynamic_cast<TPIT28*>(pHolder->Form()) : nullptr;
}

// Some item of the person in the collection holds a value.
bool DGNotDeepNullOf(const TAsyCollection* pCol, TKogoDane pKogo) {
  if (pCol == nullptr) return false;
  // Both conditions must hold for the same item: an empty item of this person next to a filled
  // item of the other person gives false.
  for (TSubNode* item : pCol->Items())
    if (pCol->ItemKogo(item) == pKogo && !item->DeepNull()) return true;
  return false;
}

}  // namespace

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::CreateChildren() {
  TKogoNode::CreateChildren();
  FTakOdCalosciPrzychodow = NewAsyBoolean(this);
  FTakOdCzesciPrzychodow = NewAsyBoolean(this);
  FNie = NewAsyBoolean(this);
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::Update() {
  TKogoNode::Update();
  AsyReadBack({FTakOdCalosciPrzychodow, FTakOdCzesciPrzychodow, FNie});
}

std::string TOsobaKorzystaZeZwolnieniaArt21Ryczalt::DeleteRefusal() {
  TAsystent* root = Asystent();
  if (root == nullptr) return {};
  const TKogoDane kogo = Kogo();
  // Two modules block by mere presence, two only by content. An empty item in DGRyczalt or
  // SprzPrzetProdRosZwierzRyczal already refuses the deletion, while an empty item in NajemRyczalt
  // or ZaliczkiPIT28 does not.
  const bool other = (root->DGRyczalt() != nullptr && root->DGRyczalt()->FirstItemOf(kogo)) ||
                     DGNotDeepNullOf(root->NajemRyczalt(), kogo) ||
                     (root->SprzPrzetProdRosZwierzRyczal() != nullptr &&
                      root->SprzPrzetProdRosZwierzRyczal()->FirstItemOf(kogo)) ||
                     DGNotDeepNullOf(root->ZaliczkiPIT28(), kogo);
  if (!other) return {};
  // Only kdMal selects the spouse's wording; any other person code, kdUndef included, gets the
  // taxpayer's.
  return std::string("Nie można usunąć modułu \"Dodatkowe informacje ryczałt ") +
         (kogo == kdMal ? "małżonka" : "podatnika") +
         "\" - podanie tych danych jest wymagane jak istnieją inne moduły ryczałtowe.";
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::Delete() {
  // The text doubles as the flag: an empty string means the deletion may go ahead.
  const std::string refusal = DeleteRefusal();
  if (refusal.empty()) {
    TKogoNode::Delete();
    return;
  }
  ShowRefusal(refusal);
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::ShowRefusal(const std::string& pRefusal) {
  // A refusal is the user's answer, not a failure: the host hears it only
  // through its dialogs, the call succeeds and the item stays.
  if (TAsystent* root = Asystent())
    if (vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root->AsystentDialogs())
      dialogs->Komunikat(pRefusal);
}

TSubNode* TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::Add(TKogoDane kogo) {
  // Keeps one item per person when items are added this way; Update relies on it when it calls Add
  // for each PIT-28 it meets.
  if (TSubNode* item = GetItemByKogo(kogo)) return item;
  return AddItem([kogo](TAsyCollection* parent) { return DGNewZwolnienie(parent, kogo); });
}

TAsyCollection::TItemFactory TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::ItemClass() {
  // The factory signature has no place for a person, so an item made this way starts with kdUndef
  // and is not found by GetItemByKogo for kdPod or kdMal.
  return [](TAsyCollection* parent) { return DGNewZwolnienie(parent, kdUndef); };
}

// False for a person without an item, and also when the only answer given is the one for the whole
// revenue.
bool TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::CzescLubNieKorzysta(TKogoDane kogo) {
  auto* item = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(GetItemByKogo(kogo));
  return item != nullptr && (item->FTakOdCzesciPrzychodow->Value() || item->FNie->Value());
}

// The refusal is tested here as well, since the collection's deletion does not go through the
// item's Delete in this code. Nodes of another class skip the test and go straight to the base.
void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::DeleteItem(TSysNode* pItem) {
  if (auto* item = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(pItem)) {
    const std::string refusal = item->DeleteRefusal();
    if (!refusal.empty()) {
      item->ShowRefusal(refusal);
      return;
    }
  }
  TAsyCollection::DeleteItem(pItem);
}

// Goes through DeleteItem so that a deletion by index meets the same refusal.
void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::DeleteAt(std::int32_t pIndex) {
  DeleteItem(Item(pIndex));
}

TEnumRodzajRozliczenia TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  TSubNode* spouse = GetItemByKogo(kdMal);
  // A filled spouse item turns any value except rroMalzonkowOsobno into rroMalzonkowRazem; an
  // empty spouse item changes nothing.
  if (spouse != nullptr && !spouse->DeepNull() && pValue != rroMalzonkowOsobno)
    return rroMalzonkowRazem;
  return pValue;
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(node);
    if (item == nullptr) continue;
    const TKogoDane kogo = item->Kogo();
    const bool answered = item->FTakOdCalosciPrzychodow->Value() ||
                          item->FTakOdCzesciPrzychodow->Value() || item->FNie->Value();
    // Keeps an unanswered item from creating a PIT-28 by itself. With no answer, no existing
    // PIT-28 and no rental data the person is skipped; any one of the three is enough to go on.
    // The lookup passes false so that the test creates nothing, while the call below passes true.
    if (!answered && holder->FHolder(THPIT28, kogo, false, 0, vaxo::rp_Default) == nullptr &&
        !(root->NajemRyczalt() != nullptr && root->NajemRyczalt()->HasData(kogo)))
      continue;
    TPIT28* pit28 = DGZwolnieniePIT28(holder->FHolder(THPIT28, kogo, true, 0, vaxo::rp_Default));
    if (pit28 == nullptr) continue;
    TPIT28_CzyZwolnienie* choice = pit28->PIT28_CzyZwolnienie;
    const std::pair<TAsyBoolean*, TPoleFormularza*> pairs[] = {
        {item->FTakOdCalosciPrzychodow, choice->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal},
        {item->FTakOdCzesciPrzychodow, choice->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal},
        {item->FNie, choice->NieKorzystZwolnieniePrzychPrzyRyczal}};
    // Only a true answer is written. The others are just bound to their fields, so a mark already
    // on the form is not overwritten by an unanswered question.
    for (const auto& [answer, field] : pairs) {
      if (answer->Value())
        AsyWrite(answer, field);
      else
        answer->Bind(field);
    }
  }
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::ClearForms() {
  TAsyCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // Walks the whole set rather than the items, so the node is emptied also on a PIT-28 whose
  // person has no item.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() != THPIT28) continue;
    if (TPIT28* pit28 = DGZwolnieniePIT28(form)) AsyEmptyNode(pit28->PIT28_CzyZwolnienie, false);
  }
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::Update() {
  TAsyCollection::Update();
  // Outside a rebuild the items are the source and merely refresh themselves; the forms are read
  // only during a rebuild.
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    TPIT28* pit28 = form->Kind() == THPIT28 ? DGZwolnieniePIT28(form) : nullptr;
    if (pit28 == nullptr) continue;
    // An item is made for the form's person even if none of the three fields is marked. Two PIT-28
    // forms of one person would share a single item.
    auto* item = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(Add(form->KogoForm()));
    if (item == nullptr) continue;
    TPIT28_CzyZwolnienie* choice = pit28->PIT28_CzyZwolnienie;
    AsyReadFrom(
        {{item->FTakOdCalosciPrzychodow, choice->TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal},
         {item->FTakOdCzesciPrzychodow, choice->TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal},
         {item->FNie, choice->NieKorzystZwolnieniePrzychPrzyRyczal}});
  }
}

TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* NewOsobaKorzystaZeZwolnieniaArt21RyczaltCol(
    TSysNode* parent) {
  return NewNode<TNodeObject<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol,
                             TOsobaKorzystaZeZwolnieniaArt21RyczaltColFacade>>(parent);
}

}  // namespace calc::assistant
