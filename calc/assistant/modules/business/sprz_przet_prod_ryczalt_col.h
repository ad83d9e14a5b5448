#pragma once
// The module of the sale of processed agricultural products: lump-sum
// revenue at 2 %, with the revenue set under art. 17, written into a PIT-28/A
// annex of the person's PIT-28 for its kind of activity.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPIT28A;
}

namespace calc::assistant {

class TSprzPrzetProdRosZwierzRyczalt : public TAsyIncomeItem {
 public:
  TAsyText* FRodzajDzialalnosci = nullptr;
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FPrzychodArt17 = nullptr;

  // The revenue and art. 17 positions of the item's side.
  std::pair<TPoleFormularza*, TPoleFormularza*> Rows(TPIT28A* pAnnex) const;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TSprzPrzetProdRosZwierzRyczalt(TSysNode* pParent, TKogoDane pKogo, bool pPolska)
      : TAsyIncomeItem(pParent, "TSprzPrzetProdRosZwierzRyczalt", pKogo, pPolska) {}
  void CreateChildren() override;
};

class TSprzPrzetProdRosZwierzRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption =
      "ZP: Sprzedaż przetworzonych produktów roślinnych i zwierzęcych";

  TSprzPrzetProdRosZwierzRyczalt* AddPolska(TKogoDane pKogo) { return AddOfSide(pKogo, true); }
  TSprzPrzetProdRosZwierzRyczalt* AddZagranica(TKogoDane pKogo) { return AddOfSide(pKogo, false); }
  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  bool HasItem(TKogoDane pKogo) const { return AsyHasAnyItem(*this, pKogo); }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  TSprzPrzetProdRosZwierzRyczalt* AddOfSide(TKogoDane pKogo, bool pPolska);
  void WritePerson(TKogoDane pKogo, bool pPolska);
};

// A new collection under parent (the root).
TSprzPrzetProdRosZwierzRyczaltCol* NewSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
