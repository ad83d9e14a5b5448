#pragma once
// The module of the rehabilitation relief: per person the rehabilitation
// expenses that PIT/O deducts from income, one group of answers for the
// scale return and one for the lump-sum return.
#include <array>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"

namespace calc::pito {
class TPITO_pp1Rehabilitacyjne;
}

namespace calc::assistant {

// The expenses of one person for one kind of return.
class TRehabilitacja : public TSubNode {
 public:
  using TLekiArray = std::array<TAsyCurrency*, 12>;

  TLekiArray FLeki{};
  TLekiArray FLekiDoOdlicz{};
  TAsyCurrency* FPies = nullptr;
  TAsyCurrency* FSamochod = nullptr;
  TAsyCurrency* FPrzewodnik = nullptr;
  TAsyCurrency* FNielimitowane = nullptr;
  TAsyBoolean* FRehabNieObliczajAutomatem = nullptr;

  // Month 1 to 12; nullptr for another.
  TAsyCurrency* GetLeki(int pMonth) const;
  TAsyCurrency* GetLekiDoOdliczenia(int pMonth) const;
  // The amounts, without the yes/no answer.
  std::vector<TAsyField*> Amounts() const;

  void Update() override;
  using TAsyNode::Update;
  void Write(pito::TPITO_pp1Rehabilitacyjne* pTarget);
  void ReadFrom(pito::TPITO_pp1Rehabilitacyjne* pSource);

 protected:
  explicit TRehabilitacja(TSysNode* pParent) : TSubNode(pParent, {}) {}
  void CreateChildren() override;
};

// The item of one person.
class TRehabilitacjaForma : public TKogoNode {
 public:
  TRehabilitacja* Skala() const noexcept { return FSkala; }
  TRehabilitacja* Ryczalt() const noexcept { return FRyczalt; }

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TRehabilitacjaForma(TSysNode* pParent, TKogoDane pKogo)
      : TKogoNode(pParent, "TRehabilitacjaForma", pKogo) {}
  void CreateChildren() override;

 private:
  TRehabilitacja* FSkala = nullptr;
  TRehabilitacja* FRyczalt = nullptr;
};

class TRehabilitacjaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ODL: Rehabilitacja";

  // The person's item, made when the person has none; nullptr when the
  // root refuses it.
  TRehabilitacjaForma* Add(TKogoDane pKogo);
  using TAsyCollection::Add;
  TRehabilitacjaForma* GetItemByKogo(TKogoDane pKogo) const;

  std::int32_t GetItemMax() override { return 2; }
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TRehabilitacjaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  void WriteGroup(TRehabilitacjaForma* pItem, TRehabilitacja* pGroup, bool pRyczalt);
  void Rebuild();
};

// A new collection under parent (the root).
TRehabilitacjaCol* NewRehabilitacjaCol(TSysNode* parent);

}  // namespace calc::assistant
