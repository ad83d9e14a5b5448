#pragma once
// The module of the payments into an individual retirement security
// account (IKZE): per person the payments deducted from income on the
// scale and lump-sum returns (through PIT/O) and on the PIT-36L.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

namespace calc::assistant {

class TIKZE : public TOdlOsoba {
 public:
  TAsyCurrency* FSkala = nullptr;
  TAsyCurrency* FLiniowka = nullptr;
  TAsyCurrency* FRyczalt = nullptr;

  std::vector<TAsyField*> Answers() const override { return {FSkala, FLiniowka, FRyczalt}; }
  void CheckErrors() override;

 protected:
  TIKZE(TSysNode* pParent, TKogoDane pKogo) : TOdlOsoba(pParent, {}, pKogo) {}
  void CreateChildren() override;
};

class TIKZECol : public TOdlOsobaCol {
 public:
  static constexpr const char* kCaption = "ODL: IKZE";

  // Nullptr also while the collection handles a change of its own.
  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TIKZECol(TSysNode* parent) : TOdlOsobaCol(parent, kCaption) {}
  void Rebuild() override;
};

// A new collection under parent (the root).
TIKZECol* NewIKZECol(TSysNode* parent);

}  // namespace calc::assistant
