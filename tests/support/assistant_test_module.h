#pragma once
// A small module of the assistant for the tests, built by the module
// pattern every module follows: one item per person with an internet-relief
// amount, a yes/no "the relief goes on a PIT/O" and a text, the demands the
// test gives it, and the writing of the amount into the person's PIT/O
// under the PIT-36/PIT-37. The collection counts the notifications that
// pass through it.
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/transfer_object.h"
#include "shared/string_list.h"

namespace calc::assistant::test {

// The PIT/O row the module writes: the taxpayer's internet relief.
inline constexpr const char* kUlgaInternetowaPITO =
    "PITO.Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota";

// The form field behind a position of a form, found by its analytic path.
inline TPoleFormularza* PoleFormularza(vaxo::IDataTransferForm* form, const std::string& analytic) {
  if (form == nullptr) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItemByAnalytic(analytic);
  auto* with_pf = ImplOf<TDataTransferItemWithPF>(item.get());
  return with_pf != nullptr ? with_pf->PF() : nullptr;
}

// The text of a list of the user's addends (description, value).
inline std::string SumText(const std::vector<std::pair<std::string, std::string>>& addends) {
  vaxo::TStringList entries;
  for (const auto& [description, value] : addends) {
    vaxo::TStringList entry;
    entry.Add(description);
    entry.Add(value);
    entry.Add("0");
    entries.Add(entry.CommaText());
  }
  return entries.CommaText();
}

class TTestUlga : public TKogoNode {
 public:
  TAsyCurrency* Kwota = nullptr;
  TAsyBoolean* NaPITO = nullptr;
  TAsyText* Opis = nullptr;
  vaxo::TPITSkalaRodzajPowiazan Zadanie = vaxo::rp_Default;

  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane,
                                                  vaxo::TPITSkalaRodzajPowiazan) override {
    return Zadanie;
  }
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override {
    if (Kogo() == kdMal && !Kwota->IsNull() && pValue != rroMalzonkowOsobno)
      return rroMalzonkowRazem;
    return pValue;
  }
  void Update() override {
    TKogoNode::Update();
    Kwota->Update(nullptr, true);
    NaPITO->Update(nullptr, true);
    Opis->Update(nullptr, true);
  }
  void UpdateForms() override {
    TKogoNode::UpdateForms();
    THZestaw* holder = Holder();
    if (holder == nullptr || NaPITO->IsNull() || Kwota->IsNull()) return;
    const vaxo::TPITSkalaRodzajPowiazan kind =
        Asystent()->RequiredSkalaType(Kogo(), vaxo::rp_PIT37);
    THolder* skala = holder->FHolder(THPITSkala, Kogo(), true, 0, kind);
    if (skala == nullptr) return;
    THolder* pito = skala->FHolder(THPITO, kdUndef, true, 0, vaxo::rp_Default);
    if (pito == nullptr) return;
    Kwota->UpdateField(PoleFormularza(pito->Formularz(), kUlgaInternetowaPITO), false, false);
  }
  void CheckErrors() override {
    TKogoNode::CheckErrors();
    if (!Kwota->IsNull() && NaPITO->IsNull())
      Kwota->UserMessageCls()->Add("Ulga na ##NazwaFormatkiAsystent## wymaga PIT/O.",
                                   vaxo::err_Mid);
  }

 protected:
  TTestUlga(TSysNode* pParent, std::string pTextId, TKogoDane pKogo)
      : TKogoNode(pParent, std::move(pTextId), pKogo) {}
  void CreateChildren() override {
    TKogoNode::CreateChildren();
    Kwota = NewAsyCurrency(this);
    NaPITO = NewAsyBoolean(this);
    Opis = NewAsyText(this);
  }
};

class TTestUlgaCol : public TAsyCollection {
 public:
  int Notifications = 0;

  std::int32_t GetItemMax() override { return 2; }
  TItemFactory ItemClass() override {
    return [](TAsyCollection* parent) { return NewItem(parent, kdPod); };
  }
  // One item per person: a second add answers the person's item.
  TTestUlga* Add(TKogoDane pKogo) {
    for (TSubNode* item : Items())
      if (static_cast<TTestUlga*>(item)->Kogo() == pKogo) return static_cast<TTestUlga*>(item);
    return static_cast<TTestUlga*>(
        AddItem([pKogo](TAsyCollection* parent) { return NewItem(parent, pKogo); }));
  }
  // Every item reads its answers back from the forms.
  void Update() override {
    TAsyCollection::Update();
    for (TSubNode* item : std::vector<TSubNode*>(Items())) item->Update();
  }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override {
    ++Notifications;
    TAsyCollection::NotifyChange(Sender, Node, Accept);
  }

 protected:
  using TAsyCollection::TAsyCollection;

 private:
  static TTestUlga* NewItem(TAsyCollection* parent, TKogoDane kogo) {
    return NewNode<TNodeObject<TTestUlga, TAsyNodeFacade<vaxo::IAsyNode>>>(parent, "TTestUlga",
                                                                           kogo);
  }
};

inline TTestUlgaCol* NewTestUlgaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TTestUlgaCol, TAsyCollectionFacade<vaxo::IAsyCollection>>>(
      parent, "ODL: Test");
}

}  // namespace calc::assistant::test
