#pragma once
// The module of rental income taxed as a registered lump sum: each item
// writes the rental rows, domestic or foreign side, of a PIT-28/A annex of
// the person's PIT-28 for its kind of activity.
#include "calc/assistant/modules/asy_collection.h"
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

class TNajemRyczaltCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Najem (ryczałt)";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  TNajemRyczalt* AddPolska(TKogoDane pKogo) { return AddOfSide(pKogo, true); }
  TNajemRyczalt* AddZagranica(TKogoDane pKogo) { return AddOfSide(pKogo, false); }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TNajemRyczaltCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  TNajemRyczalt* AddOfSide(TKogoDane pKogo, bool pPolska);
  void WritePerson(TKogoDane pKogo, bool pPolska);
  // An item of the side from an annex whose rows of that side hold data.
  void RebuildFromAnnex(TPIT28A* pAnnex, TKogoDane pKogo, bool pPolska);
};

// A new collection under parent (the root).
TNajemRyczaltCol* NewNajemRyczaltCol(TSysNode* parent);

}  // namespace calc::assistant
