// The modules of the advances of the PIT-38 and the PIT-39.
#include "calc/assistant/modules/advances/zaliczki_pit38_pit39_col.h"

#include "calc/assistant/modules/advances/zaliczki_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"

namespace calc::assistant {
namespace {

// Keeps the twelve monthly amounts of PodatekArt44ust1b for the PIT-38 and the PIT-39 with one
// shared implementation. The shared item and collection do the reading, clearing and writing,
// while the collection of each return supplies three things: how to make its item (NewItem), where
// the table sits in its form (Tabela) and which position a month has (Pozycja). FKind tells the
// shared code which returns in the holder are its own. On a rebuild amounts flow from the table
// into the items, and UpdateForms sends them back.
template <typename Impl, typename I>
class TZaliczkiArt44Ust1bFacade : public TZaliczkiFacade<Impl, I> {
 public:
  VAXO_ASY_ITEM_MONTH(PodatekArt44ust1b)

 protected:
  ~TZaliczkiArt44Ust1bFacade() = default;
  using TZaliczkiFacade<Impl, I>::ItemNode;
};

using TZaliczkiPIT38Facade = TZaliczkiArt44Ust1bFacade<TZaliczkiPIT38, vaxo::IZaliczkiPIT38>;
using TZaliczkiPIT39Facade = TZaliczkiArt44Ust1bFacade<TZaliczkiPIT39, vaxo::IZaliczkiPIT39>;

TSubNode* NewZaliczkiPIT38(TSysNode* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TZaliczkiPIT38, TZaliczkiPIT38Facade>>(pParent, pKogo);
}

TSubNode* NewZaliczkiPIT39(TSysNode* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TZaliczkiPIT39, TZaliczkiPIT39Facade>>(pParent, pKogo);
}

}  // namespace

void TZaliczkiArt44Ust1b::CreateChildren() {
  TZaliczki::CreateChildren();
  NewMiesiace(this, {&FPodatekArt44ust1b});
}

// Refreshes the months through the answers themselves; the collection's rebuild reads them from
// the table instead.
void TZaliczkiArt44Ust1b::Update() {
  TZaliczki::Update();
  ReadBackMiesiace({&FPodatekArt44ust1b});
}

void TZaliczkiArt44Ust1b::CheckErrors() {
  TZaliczki::CheckErrors();
  CheckDeceasedSpouse();
}

TAsyCollection::TItemFactory TZaliczkiArt44Ust1bCol::ItemClass() {
  // Ignores the parent passed in and calls NewItem on this collection, so the item gets the type
  // of the right return. The factory holds this and must not outlive the collection.
  return [this](TAsyCollection*) { return NewItem(kdUndef); };
}

TEnumRodzajRozliczenia TZaliczkiArt44Ust1bCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  return AsyJointForSpouse(TZaliczkiCollection::RequiredRodzajRozliczenia(pValue), Exist(kdMal));
}

// Gives the table of the person's return, or nullptr if the holder, the entry, its form or the
// table is absent. With pCreate true the holder is asked to make a return that does not exist yet.
TFormNode* TZaliczkiArt44Ust1bCol::TabelaOsoby(TKogoDane pKogo, bool pCreate) {
  THZestaw* holder = Holder();
  THolder* found =
      holder != nullptr ? holder->FHolder(FKind, pKogo, pCreate, 0, vaxo::rp_Default) : nullptr;
  return found != nullptr && found->Form() != nullptr ? Tabela(found->Form()) : nullptr;
}

void TZaliczkiArt44Ust1bCol::Update() {
  TZaliczkiCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TFormNode* tabela = TabelaOsoby(kogo, false);
    // An item is added only when the table exists and has user data, so an untouched return leaves
    // the person without one.
    if (tabela == nullptr || tabela->BrakDanychUzytkownika()) continue;
    if (TZaliczkiArt44Ust1b* item = Add(kogo))
      ReadMiesiace(item->FPodatekArt44ust1b, [this, tabela](int m) { return Pozycja(tabela, m); });
  }
}

void TZaliczkiArt44Ust1bCol::ClearForms() {
  TZaliczkiCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    // Kind is compared first, so Tabela gets only forms of this collection's return. The table is
    // emptied whole, for any person found in the holder.
    if (item->Kind() == FKind && item->Form() != nullptr) AsyEmptyNode(Tabela(item->Form()), true);
  }
}

// Writes the items of the taxpayer and the spouse; items with kdUndef are not visited.
void TZaliczkiArt44Ust1bCol::UpdateForms() {
  TZaliczkiCollection::UpdateForms();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TZaliczkiArt44Ust1b* item : ItemsOf<TZaliczkiArt44Ust1b>(kogo)) {
      // Months without an amount ask for no return.
      if (MiesiaceEmpty({&item->FPodatekArt44ust1b})) continue;
      TFormNode* tabela = TabelaOsoby(kogo, true);
      if (tabela == nullptr) continue;
      WriteMiesiace(item->FPodatekArt44ust1b, [this, tabela](int m) { return Pozycja(tabela, m); });
    }
  }
}

TSubNode* TZaliczkiPIT38Col::NewItem(TKogoDane pKogo) { return NewZaliczkiPIT38(this, pKogo); }

// A form of another type gives nullptr, which the callers treat as having no table.
TFormNode* TZaliczkiPIT38Col::Tabela(TFormularz* pForm) const {
  auto* form = dynamic_cast<TPIT38*>(pForm);
  return form != nullptr ? form->PIT38_ZryczPodDochodArt44ust1b : nullptr;
}

// The cast is unchecked: pTabela must be a table that Tabela of this same collection returned, and
// not nullptr. The shared code tests the table before it passes it on.
TPoleFormularza* TZaliczkiPIT38Col::Pozycja(TFormNode* pTabela, int pMiesiac) const {
  return static_cast<TPIT38_ZryczPodDochodArt44ust1b*>(pTabela)->GetKwotyWMiesiacach(pMiesiac);
}

TSubNode* TZaliczkiPIT39Col::NewItem(TKogoDane pKogo) { return NewZaliczkiPIT39(this, pKogo); }

TFormNode* TZaliczkiPIT39Col::Tabela(TFormularz* pForm) const {
  auto* form = dynamic_cast<TPIT39*>(pForm);
  return form != nullptr ? form->PIT39_ZryczPodDochArt44Ust1b : nullptr;
}

// Has the same precondition as its PIT-38 counterpart, but for the PIT-39 table type; a table of
// the other return must not reach it.
TPoleFormularza* TZaliczkiPIT39Col::Pozycja(TFormNode* pTabela, int pMiesiac) const {
  return static_cast<TPIT39_ZryczPodDochArt44Ust1b*>(pTabela)->GetKwotyWMiesiacach(pMiesiac);
}

TZaliczkiPIT38Col* NewZaliczkiPIT38Col(TSysNode* parent) {
  return NewNode<
      TNodeObject<TZaliczkiPIT38Col, TZaliczkiColFacade<TZaliczkiPIT38Col, vaxo::IZaliczkiPIT38Col,
                                                        vaxo::IZaliczkiPIT38>>>(parent);
}

TZaliczkiPIT39Col* NewZaliczkiPIT39Col(TSysNode* parent) {
  return NewNode<
      TNodeObject<TZaliczkiPIT39Col, TZaliczkiColFacade<TZaliczkiPIT39Col, vaxo::IZaliczkiPIT39Col,
                                                        vaxo::IZaliczkiPIT39>>>(parent);
}

}  // namespace calc::assistant
