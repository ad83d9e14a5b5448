#pragma once
// The module of income from author's rights and related rights: at most one
// domestic item per person (the rights row of the person's scale return)
// and any number of foreign ones.
#include "calc/assistant/modules/asy_collection.h"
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

class TPrawaAutorskieZagranica : public TPrawaAutorskie {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;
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

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TPrawaAutorskieZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TPrawaAutorskie(pParent, "TPrawaAutorskieZagranica", pKogo, false) {}
  void CreateChildren() override;
};

class TPrawaAutorskieCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Prawa autorskie";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  // The person's domestic item, made when there is none.
  TPrawaAutorskiePolska* AddPolska(TKogoDane pKogo);
  TPrawaAutorskieZagranica* AddZagranica(TKogoDane pKogo);

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TPrawaAutorskieCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent);

}  // namespace calc::assistant
