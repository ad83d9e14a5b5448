#pragma once
// The module of rental income taxed on the scale: domestic items write the
// rental row of the person's PIT-36, foreign ones carry the method of
// avoiding double taxation.
#include <vector>

#include "calc/assistant/modules/income/najem_item.h"
#include "calc/assistant/modules/income/shared_row.h"

namespace calc {
class TPIT36_Najem;
}

namespace calc::assistant {

class TNajemSkalaPolska : public TNajem {
 public:
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT36_Najem* pRow);
  // The amounts with the fields of the row they go to.
  TAsyAmountRow DomesticAmounts(TPIT36_Najem* pRow);

 protected:
  TNajemSkalaPolska(TSysNode* pParent, TKogoDane pKogo)
      : TNajem(pParent, "TNajemSkalaPolska", pKogo, true) {}
  void CreateChildren() override;
};

class TNajemSkalaZagranica : public TAsyZagranica<TNajem> {
 public:
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteForeign(THolder* pSkala) override;

 protected:
  TNajemSkalaZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TNajem>(pParent, "TNajemSkalaZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TNajemSkalaCol : public TAsyIncomeCol<TNajemSkalaPolska, TNajemSkalaZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Najem (skala)";

  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  using TAsyNode::Update;
  void ClearForms() override;
  void CheckErrors() override;

 protected:
  explicit TNajemSkalaCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;

 private:
  // The person's domestic lettings.
  std::vector<TNajemSkalaPolska*> DomesticItems(TKogoDane pKogo);
  // The amounts of the person's lettings in the row of the return held
  // (none is made); empty unless several share it.
  std::vector<TAsyAmountRow> SharedRows(TKogoDane pKogo);

  TAsyWspolnyWiersz FWiersz{"Najem"};
};

// A new collection under parent (the root).
TNajemSkalaCol* NewNajemSkalaCol(TSysNode* parent);

}  // namespace calc::assistant
