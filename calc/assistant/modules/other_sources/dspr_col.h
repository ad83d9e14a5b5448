#pragma once
// The module of special branches of agricultural production kept in books:
// activities with their identifying data, run alone or in a partnership,
// taxed on the scale or at the flat rate.
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TDzialySpecjalneProdukcjiRolnej : public TKogoNode {
 public:
  TAsyBoolean* FFormaOpodatSkala = nullptr;
  TAsyBoolean* FFormaOpodatLiniowka = nullptr;
  TAsyBoolean* FDzialalnoscJednoosobowa = nullptr;
  TAsyBoolean* FDzialalnoscSpolka = nullptr;
  TAsyText* FMiejsceProwadzenia = nullptr;
  TAsyText* FRodzaj = nullptr;
  TAsyText* FNumer = nullptr;
  TAsyInteger* FRozmiar = nullptr;
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FDochodStrata = nullptr;
  TAsyFloat* FUdzial = nullptr;
  TAsyCurrency* FPrzychodSpolki = nullptr;
  TAsyCurrency* FKosztySpolki = nullptr;
  TAsyCurrency* FDochodStrataSpolki = nullptr;

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void CheckErrors() override;

 protected:
  TDzialySpecjalneProdukcjiRolnej(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, "TDzialySpecjalneProdukcjiRolnej", pKogo) {}
  void CreateChildren() override;
};

class TDzialySpecjalneProdukcjiRolnejCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: DSPR (skala)";

  // A new activity of the person; nullptr when the root refuses it.
  TDzialySpecjalneProdukcjiRolnej* Add(TKogoDane pKogo);
  using TAsyCollection::Add;
  // Some activity of the person (any for kdUndef) is taxed at the flat rate
  // with liniowka, else on the scale, and has its form of activity chosen.
  bool HasData(TKogoDane kogo, bool liniowka);

  TItemFactory ItemClass() override;

 protected:
  explicit TDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent);

}  // namespace calc::assistant
