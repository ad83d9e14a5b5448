#pragma once
// The module of the refund of wrongly received benefits: per person the
// amount paid back that PIT/O deducts from income, one for the scale return
// and one for the lump-sum return.
#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc::assistant {

class TZwrotNienalezniePobranychSwiadczen : public TKogoNode {
 public:
  TAsyCurrency* FSkala = nullptr;
  TAsyCurrency* FRyczalt = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TZwrotNienalezniePobranychSwiadczen(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, "TZwrotNienalezniePobranychSwiadczen", pKogo) {}
  void CreateChildren() override;
};

class TZwrotNienalezniePobranychSwiadczenCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Zwrot nienależnie pobranych świadczeń";

  // The person's item, made when the person has none; nullptr when the
  // root refuses it.
  TZwrotNienalezniePobranychSwiadczen* Add(TKogoDane pKogo);
  using TAsyCollection::Add;
  TZwrotNienalezniePobranychSwiadczen* GetItemByKogo(TKogoDane pKogo) const;

  std::int32_t GetItemMax() override { return 2; }
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent)
      : TAsyCollection(parent, kCaption) {}

 private:
  void WriteAmount(TZwrotNienalezniePobranychSwiadczen* pItem, TAsyCurrency* pAmount,
                   bool pRyczalt);
  void Rebuild();
};

// A new collection under parent (the root).
TZwrotNienalezniePobranychSwiadczenCol* NewZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent);

}  // namespace calc::assistant
