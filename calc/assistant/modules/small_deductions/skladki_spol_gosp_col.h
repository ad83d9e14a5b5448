#pragma once
// The module of the social contributions paid under an activation contract:
// per person the amounts deducted from tax on the scale and lump-sum
// returns, through PIT/O.
#include "calc/assistant/modules/small_deductions/skala_ryczalt_osoby.h"

namespace calc::assistant {

class TSkladkiSpolGosp : public TOdlSkalaRyczalt {
 protected:
  TSkladkiSpolGosp(TSysNode* pParent, TKogoDane pKogo)
      : TOdlSkalaRyczalt(pParent, "TSkladkiSpolGosp", pKogo) {}
};

class TSkladkiSpolGospCol : public TOdlSkalaRyczaltCol {
 public:
  static constexpr const char* kCaption = "ODL: Składki społeczne gosp.";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;

 protected:
  explicit TSkladkiSpolGospCol(TSysNode* parent);
};

// A new collection under parent (the root).
TSkladkiSpolGospCol* NewSkladkiSpolGospCol(TSysNode* parent);

}  // namespace calc::assistant
