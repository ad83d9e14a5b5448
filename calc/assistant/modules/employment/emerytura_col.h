#pragma once
// The module of pensions: one item per pension, domestic (the pension row
// and two amounts of the other-sources row of the person's scale return)
// or foreign.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPIT36PIT37_Emer;
class TPIT36PIT37_InneZrodla;
}  // namespace calc

namespace calc::assistant {

class TEmerytura : public TAsyIncomeItem {
 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
};

class TEmeryturaPolska : public TEmerytura {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  // Amounts shown only on PIT-36.
  TAsyCurrency* FNieubruttowiona = nullptr;
  TAsyCurrency* FUbruttowiona = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT36PIT37_Emer* pEmer, TPIT36PIT37_InneZrodla* pInne);

 protected:
  TEmeryturaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TEmerytura(pParent, "TEmeryturaPolska", pKogo, true) {}
  void CreateChildren() override;
};

class TEmeryturaZagranica : public TEmerytura {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyCurrency* FNieubruttowiona = nullptr;
  TAsyCurrency* FUbruttowiona = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TEmeryturaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TEmerytura(pParent, "TEmeryturaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TEmeryturaCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Emerytura";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  TEmeryturaPolska* AddPolska(TKogoDane pKogo);
  TEmeryturaZagranica* AddZagranica(TKogoDane pKogo);

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TEmeryturaCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  // A foreign item of the person, or a domestic one with amounts that only
  // PIT-36 shows.
  bool NeedsPIT36(TKogoDane pKogo) const;
};

// A new collection under parent (the root).
TEmeryturaCol* NewEmeryturaCol(TSysNode* parent);

}  // namespace calc::assistant
