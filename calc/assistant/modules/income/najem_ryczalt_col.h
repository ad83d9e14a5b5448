#pragma once
// The module of rental income taxed as a registered lump sum: each item
// writes the rental rows, domestic or foreign side, of a PIT-28/A annex of
// the person's PIT-28 for its kind of activity.
#include "calc/assistant/modules/income/najem_item.h"

namespace calc {
class TPIT28A;
}

namespace calc::assistant {

class TNajemRyczalt : public TNajem {
 public:
  TAsyText* FRodzajDzialalnosci = nullptr;
  // Przychod and PrzychodArt17 are taxed at 8,5 %, the _125 ones at 12,5 %.
  TAsyCurrency* FPrzychodArt17 = nullptr;
  TAsyCurrency* FPrzychod_125 = nullptr;
  TAsyCurrency* FPrzychodArt17_125 = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  // The four rows of the item's side of the annex.
  std::vector<TPoleFormularza*> Rows(TPIT28A* pAnnex) const;
  void Write(TPIT28A* pAnnex);

 protected:
  TNajemRyczalt(TSysNode* pParent, TKogoDane pKogo, bool pPolska)
      : TNajem(pParent, "TNajemRyczalt", pKogo, pPolska) {}
  void CreateChildren() override;
};

class TNajemRyczaltCol : public TAsyIncomeCol<TNajemRyczalt, TNajemRyczalt> {
 public:
  static constexpr const char* kCaption = "ZP: Najem (ryczałt)";

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  // The lump sum demands no kind of scale return.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override {
    return TAsyCollection::RequiredSkalaType(pKD, pValue);
  }
  void ClearForms() override;

 protected:
  explicit TNajemRyczaltCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override { WritePerson(pKogo, true); }
  void WriteForeign(TKogoDane pKogo) override { WritePerson(pKogo, false); }
  void Rebuild() override;

 private:
  void WritePerson(TKogoDane pKogo, bool pPolska);
  // An item of the side from an annex whose rows of that side hold data.
  void RebuildFromAnnex(TPIT28A* pAnnex, TKogoDane pKogo, bool pPolska);
};

// A new collection under parent (the root).
TNajemRyczaltCol* NewNajemRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
