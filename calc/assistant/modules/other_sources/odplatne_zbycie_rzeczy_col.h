#pragma once
// The module of the paid disposal of things other than real estate and
// securities: domestic rows of the person's PIT-36 and foreign items on
// the other-sources section of PIT/ZG annexes. Its income is always shown
// on PIT-36.
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TOdplatneZbycieRzeczyArt10 : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKoszty = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override;
};

class TOdplatneZbycieRzeczyArt10Polska : public TOdplatneZbycieRzeczyArt10 {
 protected:
  TOdplatneZbycieRzeczyArt10Polska(TSysNode* pParent, TKogoDane pKogo)
      : TOdplatneZbycieRzeczyArt10(pParent, "TOdplatneZbycieRzeczyArt10Polska", pKogo, true) {}
};

class TOdplatneZbycieRzeczyArt10Zagranica : public TAsyZagranica<TOdplatneZbycieRzeczyArt10> {
 public:
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteForeign(THolder* pSkala) override;

 protected:
  TOdplatneZbycieRzeczyArt10Zagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TOdplatneZbycieRzeczyArt10>(pParent, "TOdplatneZbycieRzeczyArt10Zagranica",
                                                  pKogo, false) {}
  void CreateChildren() override;
};

class TOdplatneZbycieRzeczyArt10Col
    : public TAsyIncomeCol<TOdplatneZbycieRzeczyArt10Polska, TOdplatneZbycieRzeczyArt10Zagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Odplatne zbycie rzeczy Art.10";

  // Any item of the person, even a foreign one without amounts, needs
  // PIT-36, whatever the settlement.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void ClearForms() override;

 protected:
  explicit TOdplatneZbycieRzeczyArt10Col(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TOdplatneZbycieRzeczyArt10Col* NewOdplatneZbycieRzeczyArt10Col(TSysNode* parent);

}  // namespace calc::assistant
