#pragma once
// The module of the capital income reported on PIT-38: a person's domestic
// amounts (with those taken from PIT-8C) and the foreign ones, each foreign
// item on a PIT/ZG annex of its own under the person's PIT-38.
#include "calc/assistant/modules/other_sources/separate_return_sources.h"
#include "calc/forms/pit38/pit38.h"

namespace calc::assistant {

class TZrodloPIT38 : public TAsyIncomeItem {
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

class TZrodloPIT38_WierszPIT8C : public TZrodloPIT38 {
 public:
  TAsyCurrency* FPrzychodPIT8C = nullptr;
  TAsyCurrency* FKosztyPIT8C = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT38& pForm);
  // The amounts with the fields of the return they go to.
  TAsyAmountRow DomesticAmounts(TPIT38& pForm);

 protected:
  TZrodloPIT38_WierszPIT8C(TSysNode* pParent, TKogoDane pKogo)
      : TZrodloPIT38(pParent, "TZrodloPIT38_WierszPIT8C", pKogo, true) {}
  void CreateChildren() override;
};

class TZrodloPIT38Zagranica : public TZrodloPIT38 {
 public:
  TAsyText* FKraj = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;
  void WriteForeign(THolder* pReturn);

 protected:
  TZrodloPIT38Zagranica(TSysNode* pParent, TKogoDane pKogo)
      : TZrodloPIT38(pParent, "TZrodloPIT38Zagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TZrodloPIT38Col
    : public TOSSeparateReturnCol<TZrodloPIT38_WierszPIT8C, TZrodloPIT38Zagranica, TPIT38> {
 public:
  static constexpr const char* kCaption = "ZP: Zrodła PIT-38";

 protected:
  explicit TZrodloPIT38Col(TSysNode* parent);
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void ClearReturn(TPIT38& pForm) override;
  void RebuildReturn(TPIT38& pForm, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TZrodloPIT38Col* NewZrodloPIT38Col(TSysNode* parent);

}  // namespace calc::assistant
