#pragma once
// The module of pensions: one item per pension, domestic (the pension row
// and two amounts of the other-sources row of the person's scale return)
// or foreign.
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

class TEmeryturaZagranica : public TAsyZagranica<TEmerytura> {
 public:
  TAsyCurrency* FNieubruttowiona = nullptr;
  TAsyCurrency* FUbruttowiona = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteForeign(THolder* pSkala) override;

 protected:
  TEmeryturaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TEmerytura>(pParent, "TEmeryturaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TEmeryturaCol : public TAsyIncomeCol<TEmeryturaPolska, TEmeryturaZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Emerytura";

  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void ClearForms() override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TEmeryturaCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;

 private:
  // A foreign item of the person, or a domestic one with amounts that only
  // PIT-36 shows.
  bool NeedsPIT36(TKogoDane pKogo) const;
};

// A new collection under parent (the root).
TEmeryturaCol* NewEmeryturaCol(TSysNode* parent);

}  // namespace calc::assistant
