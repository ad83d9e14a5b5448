#pragma once
// The rental item both rental modules build on: the person, domestic or
// foreign, and the revenue.
#include "calc/assistant/modules/income/income_support.h"

namespace calc::assistant {

class TNajem : public TAsyIncomeItem {
 public:
  TAsyCurrency* FPrzychod = nullptr;

  void Update() override {
    TAsyIncomeItem::Update();
    AsyReadBack({FPrzychod});
  }
  using TAsyNode::Update;

 protected:
  using TAsyIncomeItem::TAsyIncomeItem;
  void CreateChildren() override {
    TAsyIncomeItem::CreateChildren();
    FPrzychod = NewAsyCurrency(this);
  }
};

}  // namespace calc::assistant
