#pragma once
// The module of the relief for training apprentices: per person the amounts
// deducted from tax on the scale and lump-sum returns, through PIT/O.
#include "calc/assistant/modules/small_deductions/skala_ryczalt_osoby.h"

namespace calc::assistant {

class TWyszkolUczniow : public TOdlSkalaRyczalt {
 protected:
  TWyszkolUczniow(TSysNode* pParent, TKogoDane pKogo)
      : TOdlSkalaRyczalt(pParent, "TWyszkolUczniow", pKogo) {}
};

class TWyszkolUczniowCol : public TOdlSkalaRyczaltCol {
 public:
  static constexpr const char* kCaption = "ODL: Wyszkolenie uczniów";

  TOdlOsoba* AddKogo(TKogoDane pKogo) override;
  TItemFactory ItemClass() override;

 protected:
  explicit TWyszkolUczniowCol(TSysNode* parent);
};

// A new collection under parent (the root).
TWyszkolUczniowCol* NewWyszkolUczniowCol(TSysNode* parent);

}  // namespace calc::assistant
