#pragma once
// The module of other deductions from income: per person an amount and a
// description for the scale and lump-sum returns (on PIT/O) and an amount
// for the PIT-36L.
#include "calc/assistant/modules/deductions/inne_odliczenia_base.h"

namespace calc::assistant {

class TInneOdliczeniaOdDochodu : public TOdlInne {
 protected:
  TInneOdliczeniaOdDochodu(TSysNode* pParent, TKogoDane pKogo) : TOdlInne(pParent, {}, pKogo) {}
};

class TInneOdliczeniaOdDochoduCol : public TOdlInneCol {
 public:
  static constexpr const char* kCaption = "ODL: Inne odliczenia od dochodu";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;

 protected:
  explicit TInneOdliczeniaOdDochoduCol(TSysNode* parent);
};

// A new collection under parent (the root).
TInneOdliczeniaOdDochoduCol* NewInneOdliczeniaOdDochoduCol(TSysNode* parent);

}  // namespace calc::assistant
