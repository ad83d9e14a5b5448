#pragma once
// The module of income from other sources: domestic rows of the person's
// scale return (PIT-37 unless the person marks the amounts as belonging
// only on PIT-36) and foreign items on the other-sources section of PIT/ZG
// annexes.
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TInneZrodla : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  // Every item owns the advance and the PIT-36 switch; only a domestic one
  // uses them.
  TAsyCurrency* FZaliczka = nullptr;
  TAsyBoolean* FKwotyTylkoNa36 = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override;
};

class TInneZrodlaPolska : public TInneZrodla {
 protected:
  TInneZrodlaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TInneZrodla(pParent, "TInneZrodlaPolska", pKogo, true) {}
};

class TInneZrodlaZagranica : public TAsyZagranica<TInneZrodla> {
 public:
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteForeign(THolder* pSkala) override;

 protected:
  TInneZrodlaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TInneZrodla>(pParent, "TInneZrodlaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TInneZrodlaCol : public TAsyIncomeCol<TInneZrodlaPolska, TInneZrodlaZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Inne źródła";

  // PIT-36 for amounts marked as belonging only there and for foreign
  // items, else PIT-37 for domestic ones; under a joint settlement the
  // items of both persons count.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void ClearForms() override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TInneZrodlaCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TInneZrodlaCol* NewInneZrodlaCol(TSysNode* parent);

}  // namespace calc::assistant
