#pragma once
// The module of special branches of agricultural production without books:
// one revenue amount per item, written into the special-branches row of the
// person's PIT-36.
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TDzialySpecjalneProdukcjiRolnej_BezKsiag : public TKogoNode {
 public:
  TAsyCurrency* FPrzychod = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  TDzialySpecjalneProdukcjiRolnej_BezKsiag(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, "TDzialySpecjalneProdukcjiRolnej_BezKsiag", pKogo) {}
  void CreateChildren() override;
};

class TDzialySpecjalneProdukcjiRolnej_BezKsiagCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DSPR (liniowy)";

  // A new item of the person; nullptr when the root refuses it.
  TDzialySpecjalneProdukcjiRolnej_BezKsiag* Add(TKogoDane pKogo);
  using TAsyCollection::Add;
  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }

  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  // The revenue is shown on PIT-36 only; a spouse's item asks it of the
  // taxpayer too.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void UpdateForms() override;
  void ClearForms() override;
  void Update() override;

 protected:
  explicit TDzialySpecjalneProdukcjiRolnej_BezKsiagCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* NewDzialySpecjalneProdukcjiRolnej_BezKsiagCol(
    TSysNode* parent);

}  // namespace calc::assistant
