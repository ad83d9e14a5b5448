#pragma once
// The module of income from author's rights and related rights: at most one
// domestic item per person (the rights row of the person's scale return)
// and any number of foreign ones.
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPIT36PIT37_Prawa;
}

namespace calc::assistant {

class TPrawaAutorskie : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;
  TAsyCurrency* FPrzychod50Proc = nullptr;
  TAsyCurrency* FKoszty = nullptr;
  TAsyCurrency* FKoszty50Proc = nullptr;

  void Update() override;
  using TAsyNode::Update;

 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override;
};

class TPrawaAutorskiePolska : public TPrawaAutorskie {
 public:
  TAsyCurrency* FDochod = nullptr;
  TAsyCurrency* FStrata = nullptr;
  TAsyCurrency* FZaliczka = nullptr;

  void Update() override;
  using TAsyNode::Update;
  void WriteDomestic(TPIT36PIT37_Prawa* pRow);

 protected:
  TPrawaAutorskiePolska(TSysNode* pParent, TKogoDane pKogo)
      : TPrawaAutorskie(pParent, "TPrawaAutorskiePolska", pKogo, true) {}
  void CreateChildren() override;
};

class TPrawaAutorskieZagranica : public TAsyZagranica<TPrawaAutorskie> {
 public:
  // The whole income and tax from the rights let the form work out the
  // abolition relief; the five amounts that count for it are then the
  // form's.
  TAsyBoolean* FUlgaAbolObliczanie = nullptr;
  TAsyCurrency* FUlgaAbolPrzychod = nullptr;
  TAsyCurrency* FUlgaAbolPrzychod50Proc = nullptr;
  TAsyCurrency* FUlgaAbolKoszty = nullptr;
  TAsyCurrency* FUlgaAbolKoszty50Proc = nullptr;
  TAsyCurrency* FPodatek = nullptr;
  TAsyCurrency* FUlgaAbolPodatek = nullptr;

  void Update() override;
  using TAsyNode::Update;
  bool NotWritten() override;
  void WriteForeign(THolder* pSkala) override;

 protected:
  TPrawaAutorskieZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TAsyZagranica<TPrawaAutorskie>(pParent, "TPrawaAutorskieZagranica", pKogo, false) {}
  void CreateChildren() override;
  void ForeignChange(TSysNode* pChanged) override;
};

class TPrawaAutorskieCol : public TAsyIncomeCol<TPrawaAutorskiePolska, TPrawaAutorskieZagranica> {
 public:
  static constexpr const char* kCaption = "ZP: Prawa autorskie";

  // The person's domestic item, made when there is none.
  TPrawaAutorskiePolska* AddPolska(TKogoDane pKogo);

  void ClearForms() override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  explicit TPrawaAutorskieCol(TSysNode* parent) : TAsyIncomeCol(parent, kCaption) {}
  TSubNode* NewItem(TKogoDane pKogo, bool pPolska) override;
  void WriteDomestic(TKogoDane pKogo) override;
  void RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) override;
  void RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) override;
};

// A new collection under parent (the root).
TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent);

}  // namespace calc::assistant
