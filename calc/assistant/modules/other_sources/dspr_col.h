#pragma once
// The module of special branches of agricultural production kept in books:
// activities with their identifying data, run alone or in a partnership,
// taxed on the scale or at the flat rate.
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPITDS;
}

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
  void Update() override;
  using TAsyNode::Update;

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
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  // Each activity goes to a section of a PIT/DS annex of its return; the
  // section follows from its place among the person's activities of the
  // same taxation and form of activity, three to an annex.
  void UpdateForms() override;
  void ClearForms() override;
  void Update() override;

 protected:
  explicit TDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}

 private:
  void WritePerson(TKogoDane pKogo);
  // The items of person P from the PIT/DS annexes under pHost.
  void RebuildFrom(THolder* pHost, TKogoDane pKogo, bool pLiniowka);
  void RebuildSection(TPITDS& pAnnex, int pSekcja, bool pSpolka, TKogoDane pKogo, bool pLiniowka);
  // Some activity of the person (any for kdUndef) is taxed at the flat rate.
  bool HasFlat(TKogoDane pKogo) const;
};

// A new collection under parent (the root).
TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent);

}  // namespace calc::assistant
