#pragma once
// The module of the new-technology relief: per person the amount deducted
// from income on the scale return, through PIT/O.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

namespace calc::assistant {

class TNoweTechnologie : public TOdlOsoba {
 public:
  TAsyCurrency* FKwota = nullptr;

  std::vector<TAsyField*> Answers() const override { return {FKwota}; }

 protected:
  TNoweTechnologie(TSysNode* pParent, TKogoDane pKogo)
      : TOdlOsoba(pParent, "TNoweTechnologie", pKogo) {}
  void CreateChildren() override;
};

class TNoweTechnologieCol : public TOdlOsobaCol {
 public:
  static constexpr const char* kCaption = "ODL: Nowe technologie";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;
  // A spouse's amount asks for the joint settlement, even when the spouses
  // settle separately.
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TNoweTechnologieCol(TSysNode* parent) : TOdlOsobaCol(parent, kCaption) {}
  void Rebuild() override;
};

// A new collection under parent (the root).
TNoweTechnologieCol* NewNoweTechnologieCol(TSysNode* parent);

}  // namespace calc::assistant
