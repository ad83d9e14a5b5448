#pragma once
// The module of income from employment: one item per employment, domestic
// (the employment row of the person's scale return) or foreign.
#include <vector>

#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/income/shared_row.h"

namespace calc {
class TDochodyStosunekPracy;
class TPITZG_DochodSP;
}  // namespace calc

namespace calc::assistant {

class TStosunekPracy : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FPrzychod50Proc = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FKoszty50Proc = nullptr;
  TAsyBoolean* FIloscSPJeden = nullptr;
  TAsyBoolean* FIloscSPWiele = nullptr;
  TAsyBoolean* FInfoDojazdZDojazdem = nullptr;
  TAsyBoolean* FInfoDojazdBezDojazdu = nullptr;
  TAsyBoolean* FDodatekZaRozlakeByl = nullptr;
  TAsyBoolean* FDodatekZaRozlakeNieByl = nullptr;
  TAsyCurrency* FKosztyBilety = nullptr;
  TAsyCurrency* FKosztyFaktyczne = nullptr;
  TAsyCurrency* FDochod = nullptr;
  TAsyCurrency* FStrata = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  // Writes the answers into the person's employment row.
  void WriteDomestic(TDochodyStosunekPracy* pRow);
  // The amount answers with the fields of the row they go to, in the
  // order every employment of the row lists them.
  TAsyAmountRow DomesticAmounts(TDochodyStosunekPracy* pRow);
  // Writes the amounts and the cost choices into a part of a PIT/ZG
  // annex's employment section.
  void WritePart(TPITZG_DochodSP* pPart);
  // Reads them back from such a part.
  void ReadPart(TPITZG_DochodSP* pPart);

 protected:
  TStosunekPracy(TSysNode* pParent, TKogoDane pKogo, bool pPolska = true,
                 std::string pTextId = "TStosunekPracy")
      : TAsyIncomeItem(pParent, std::move(pTextId), pKogo, pPolska) {}
  void CreateChildren() override;
};

class TStosunekPracyZagranica : public TAsyZagranica<TStosunekPracy> {
 public:
  TAsyCurrency* FPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  bool NotWritten() override { return DeepNull(); }
  void WriteForeign(THolder* pSkala) override;

 protected:
  TStosunekPracyZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TStosunekPracy>(pParent, pKogo, false, "TStosunekPracyZagranica") {}
  void CreateChildren() override;
};

class TStosunekPracyCol : public TAsyIncomeCol<TStosunekPracy, TStosunekPracyZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Stosunek pracy";

  void Update() override;
  using TAsyNode::Update;
  void ClearForms() override;
  void CheckErrors() override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TStosunekPracyCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;

 private:
  // The person's domestic employments.
  std::vector<TStosunekPracy*> DomesticItems(TKogoDane pKogo);
  // The amounts of the person's employments in the row of the return
  // held (none is made); empty unless several share it.
  std::vector<TAsyAmountRow> SharedRows(TKogoDane pKogo);
  // Several employments of one person write the choices of their row.
  static void WriteChoices(const std::vector<TStosunekPracy*>& pItems, TDochodyStosunekPracy* pRow);

  TAsyWspolnyWiersz FWiersz{"Stosunek pracy"};
};

// A new collection under parent (the root).
TStosunekPracyCol* NewStosunekPracyCol(TSysNode* parent);

}  // namespace calc::assistant
