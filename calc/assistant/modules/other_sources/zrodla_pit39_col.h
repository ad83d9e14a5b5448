#pragma once
// The module of the income from the paid disposal of real estate reported
// on PIT-39: a person's domestic amounts and the foreign ones, each foreign
// item on a PIT/ZG annex of its own under the person's PIT-39.
#include "calc/assistant/modules/other_sources/separate_return_sources.h"
#include "calc/forms/pit39/pit39.h"

namespace calc::assistant {

class TZrodloPIT39 : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FSumaOdpisowAmortyzacyjnych = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void WriteDomestic(TPIT39& pForm);
  // The amounts with the fields of the return they go to.
  TAsyAmountRow DomesticAmounts(TPIT39& pForm);

 protected:
  TZrodloPIT39(TSysNode* pParent, TKogoDane pKogo)
      : TZrodloPIT39(pParent, "TZrodloPIT39", pKogo, true) {}
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override;
};

class TZrodloPIT39Zagranica : public TZrodloPIT39 {
 public:
  TAsyText* FKraj = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void WriteForeign(THolder* pReturn);

 protected:
  TZrodloPIT39Zagranica(TSysNode* pParent, TKogoDane pKogo)
      : TZrodloPIT39(pParent, "TZrodloPIT39Zagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TZrodloPIT39Col : public TOSSeparateReturnCol<TZrodloPIT39, TZrodloPIT39Zagranica, TPIT39> {
 public:
  static constexpr const char* kCaption = "ZP: Zrodła PIT-39";

 protected:
  explicit TZrodloPIT39Col(TSysNode* parent);
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void ClearReturn(TPIT39& pForm) override;
  void RebuildReturn(TPIT39& pForm, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TZrodloPIT39Col* NewZrodloPIT39Col(TSysNode* parent);

}  // namespace calc::assistant
