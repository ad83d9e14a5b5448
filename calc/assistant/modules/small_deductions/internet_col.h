#pragma once
// The module of the internet relief: per person whether the relief was
// used the year before and the amounts deducted from income on the scale
// return and on the lump-sum return, both through PIT/O.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

namespace calc::assistant {

class TInternet : public TOdlOsoba {
 public:
  TAsyBoolean* FKorzystalRokPoprzedni = nullptr;
  TAsyCurrency* FSkala = nullptr;
  TAsyCurrency* FRyczalt = nullptr;

  std::vector<TAsyField*> Answers() const override {
    return {FKorzystalRokPoprzedni, FSkala, FRyczalt};
  }
  void CheckErrors() override;

 protected:
  TInternet(TSysNode* pParent, TKogoDane pKogo) : TOdlOsoba(pParent, {}, pKogo) {}
  void CreateChildren() override;
};

class TInternetCol : public TOdlOsobaCol {
 public:
  static constexpr const char* kCaption = "ODL: Internet";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  std::int32_t GetItemMax() override { return 2; }
  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void UpdateForms() override;
  void ClearForms() override;

 protected:
  explicit TInternetCol(TSysNode* parent) : TOdlOsobaCol(parent, kCaption) {}
  void Rebuild() override;
};

// A new collection under parent (the root).
TInternetCol* NewInternetCol(TSysNode* parent);

}  // namespace calc::assistant
