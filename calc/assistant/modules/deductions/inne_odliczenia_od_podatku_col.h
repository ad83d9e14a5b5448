#pragma once
// The module of other deductions from tax: per person an amount and a
// description for the scale and lump-sum returns (on PIT/O) and an amount
// for the PIT-36L.
#include "calc/assistant/modules/deductions/inne_odliczenia_base.h"

namespace calc::assistant {

class TInneOdliczeniaOdPodatku : public TOdlInne {
 protected:
  TInneOdliczeniaOdPodatku(TSysNode* pParent, TKogoDane pKogo) : TOdlInne(pParent, {}, pKogo) {}
};

class TInneOdliczeniaOdPodatkuCol : public TOdlInneCol {
 public:
  static constexpr const char* kCaption = "ODL: Inne odliczenia od podatku";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;

 protected:
  explicit TInneOdliczeniaOdPodatkuCol(TSysNode* parent);
};

// A new collection under parent (the root).
TInneOdliczeniaOdPodatkuCol* NewInneOdliczeniaOdPodatkuCol(TSysNode* parent);

}  // namespace calc::assistant
