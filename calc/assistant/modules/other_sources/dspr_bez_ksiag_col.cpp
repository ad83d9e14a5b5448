// The module of special branches of agricultural production without books.
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::assistant {
namespace {

class TDsprBezKsiagFacade : public TAsyNodeFacade<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiag> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)

 protected:
  ~TDsprBezKsiagFacade() = default;
  TDzialySpecjalneProdukcjiRolnej_BezKsiag& ItemNode() noexcept {
    // The cast holds because NewDsprBezKsiagItem pairs this facade with that very node class.
    return static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag&>(this->Node());
  }
};

class TDsprBezKsiagColFacade
    : public TAsyCollectionFacade<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol> {
 public:
  using TAsyCollectionFacade::Add;
  vaxo::HResult Add(
      vaxo::TKogoDanePIT Kogo,
      vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiag>* Result) noexcept override {
    // The method is noexcept, so the work runs inside RunInterfaceCall and its HResult is what the
    // caller gets.
    return RunInterfaceCall([&] {
      *Result =
          IntfOf<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiag>(Col().Add(THolder::Convert(Kogo)));
    });
  }
  bool HasData(vaxo::TKogoDanePIT Kogo) noexcept override {
    return this->Read([&] { return Col().HasData(THolder::Convert(Kogo)); });
  }

 protected:
  ~TDsprBezKsiagColFacade() = default;
  TDzialySpecjalneProdukcjiRolnej_BezKsiagCol& Col() noexcept {
    return static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiagCol&>(this->Collection());
  }
};

// Both ways of making an item, Add with a person and ItemClass without one, come through here, so
// each item gets the same facade.
TDzialySpecjalneProdukcjiRolnej_BezKsiag* NewDsprBezKsiagItem(TAsyCollection* pParent,
                                                              TKogoDane pKogo) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnej_BezKsiag, TDsprBezKsiagFacade>>(
      pParent, pKogo);
}

// The revenue row of the person in a special-branches row pair.
TPoleFormularza* PrzychodOf(TPIT36_DSPR* pRow) {
  // A missing row gives a null field, which is handed on to the writing, clearing and reading
  // helpers as it is.
  return pRow != nullptr ? pRow->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR : nullptr;
}

}  // namespace

void TDzialySpecjalneProdukcjiRolnej_BezKsiag::CreateChildren() {
  TKogoNode::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiag::Update() {
  TKogoNode::Update();
  AsyReadBack({FPrzychod});
}

TDzialySpecjalneProdukcjiRolnej_BezKsiag* TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::Add(
    TKogoDane pKogo) {
  // AddItem may give nullptr when the root refuses the item; the cast keeps it null, and the
  // rebuild in Update tests for it.
  return static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag*>(
      AddItem([pKogo](TAsyCollection* pParent) { return NewDsprBezKsiagItem(pParent, pKogo); }));
}

TAsyCollection::TItemFactory TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::ItemClass() {
  // The generic factory is told no person, so the item starts as kdUndef. UpdateForms goes through
  // kdPod and kdMal only and writes nothing for such an item until it has a person.
  return [](TAsyCollection* pParent) { return NewDsprBezKsiagItem(pParent, kdUndef); };
}

TEnumRodzajRozliczenia TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  // The spouse is looked up with FirstItemOf here, whereas RequiredSkalaType goes by HasData.
  return AsyJointForSpouse(pValue, FirstItemOf(kdMal) != nullptr);
}

vaxo::TPITSkalaRodzajPowiazan TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // The person's own data decides first. If only the taxpayer has data, the spouse needs PIT-36
  // just in a joint settlement; if only the spouse has data, the taxpayer needs it in any
  // settlement. With no data on either side pValue passes through unchanged.
  if (HasData(pKD)) return vaxo::rp_PIT36;
  TAsystent* root = Asystent();
  if (root != nullptr && root->RequiredRodzajRozliczenia() == rroMalzonkowRazem && HasData(kdPod))
    return vaxo::rp_PIT36;
  if (HasData(kdMal)) return vaxo::rp_PIT36;
  return pValue;
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    // Only spouses settling separately have the spouse's amounts on the spouse's own form;
    // otherwise they go on the taxpayer's. The row is still picked by kogo below, so on a shared
    // form the two persons' amounts stay apart.
    const TKogoDane owner =
        kogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno ? kdMal : kdPod;
    for (TSubNode* node : Items()) {
      auto* item = dynamic_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag*>(node);
      // Empty items are passed over before a form is asked for, so they play no part in choosing
      // or filling one.
      if (item == nullptr || item->Kogo() != kogo || item->DeepEmpty()) continue;
      THolder* form = holder->FHolder(THPITSkala, owner, true, 0,
                                      root->RequiredSkalaType(kogo, vaxo::rp_PIT36));
      auto* skala = form != nullptr ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
      if (skala != nullptr)
        AsyWrite(item->FPrzychod, PrzychodOf(skala->DochodyDSPR->DochodyOsoby(kogo)));
    }
  }
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Clears both columns of each form found, not just those UpdateForms would pick now. After a
  // change from separate to joint settlement, the spouse's own form would otherwise keep its old
  // revenue.
  for (TPITSkala* form : AsyAllSkala(*this))
    for (int kolumna : {1, 2})
      AsyEmptyNode(PrzychodOf(form->DochodyDSPR->GetDochody(kolumna)), false);
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::Update() {
  TAsyCollection::Update();
  // Outside a rebuild the answers exist already and the items only update themselves. In a rebuild
  // the direction turns round and items are made from what the forms hold.
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  AsyForEachRebuildColumn(*this, [this](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
    TPoleFormularza* przychod = PrzychodOf(pForm->DochodyDSPR->GetDochody(pKolumna));
    // A column with no revenue makes no item, so a rebuild does not leave empty items behind.
    if (!AsyAnyFilled({przychod})) return;
    if (TDzialySpecjalneProdukcjiRolnej_BezKsiag* item = Add(pKogo))
      AsyReadFrom({{item->FPrzychod, przychod}});
  });
}

TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* NewDzialySpecjalneProdukcjiRolnej_BezKsiagCol(
    TSysNode* parent) {
  // The collection is created together with its facade, which is what the cast in Col relies on.
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnej_BezKsiagCol, TDsprBezKsiagColFacade>>(
      parent);
}

}  // namespace calc::assistant
