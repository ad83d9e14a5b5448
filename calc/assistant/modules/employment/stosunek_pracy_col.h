#pragma once
// The module of income from employment: one item per employment, domestic
// (the employment row of the person's scale return) or foreign.
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TDochodyStosunekPracy;
}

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

 protected:
  TStosunekPracy(TSysNode* pParent, TKogoDane pKogo, bool pPolska = true,
                 std::string pTextId = "TStosunekPracy")
      : TAsyIncomeItem(pParent, std::move(pTextId), pKogo, pPolska) {}
  void CreateChildren() override;
};

class TStosunekPracyZagranica : public TStosunekPracy {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;
  TAsyCurrency* FPodatek = nullptr;

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  TStosunekPracyZagranica(TSysNode* pParent, TKogoDane pKogo)
      : TStosunekPracy(pParent, pKogo, false, "TStosunekPracyZagranica") {}
  void CreateChildren() override;
};

class TStosunekPracyCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "ZP: Stosunek pracy";

  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  // A new item of the person; nullptr when the root refuses it.
  TStosunekPracy* AddPolska(TKogoDane pKogo);
  TStosunekPracyZagranica* AddZagranica(TKogoDane pKogo);

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void Update() override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TStosunekPracyCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}

 private:
  // A domestic item from a column of a scale return that holds its amounts.
  void RebuildDomestic(TDochodyStosunekPracy* pRow, TKogoDane pKogo);
};

// A new collection under parent (the root).
TStosunekPracyCol* NewStosunekPracyCol(TSysNode* parent);

}  // namespace calc::assistant
