#pragma once
// The domestic sub-positions and advances of the income sections that gather
// their amounts from the information returns the person's payers issued
// (PIT-11, PIT-40A/11A, PIT-8C, PIT-R) and that the user keeps in the same
// set. Such a position is an adding machine: each of its rules that fires
// adds one calculated item, described after the form it comes from ("Dane z
// PIT-11" and the like), beside the items the user entered. An amount the
// user typed is never overwritten: the first calculated item turns it into
// one of the user's items. The rules are in info_return_rules.h; the members
// define them in domestic_subpositions.cpp and fifty_percent_costs.cpp.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/tree/node_class.h"

namespace calc {

template <typename TBase>
class TPozycjaZInformacji : public TBase {
 public:
  using TBase::TBase;

  // The caption first, on every pass; then, in the calculation phase only,
  // the items this position added last time go and its rules add the
  // current ones, so the items follow the information returns as they are
  // now. The check phase neither adds nor removes an item.
  void DoCalculate() override {
    TBase::DoCalculate();
    UstawPodpis();
    if (!this->GlobalSettings().Calculation()) return;
    this->Sumator()->ClearCalculated(this, this->ID());
    DodajZInformacji();
  }

 protected:
  // The caption, where it follows the form kind.
  virtual void UstawPodpis() {}
  // The position's rules, in their order.
  virtual void DodajZInformacji() = 0;
};

// A member whose caption is fixed.
#define VAXO_POZYCJA_Z_INFORMACJI(Name, Base)                     \
  class Name : public ::calc::TPozycjaZInformacji<Base> {         \
    VAXO_NODE_CLASS(Name, Base)                                   \
   public:                                                        \
    using ::calc::TPozycjaZInformacji<Base>::TPozycjaZInformacji; \
                                                                  \
   protected:                                                     \
    void DodajZInformacji() override;                             \
  };

}  // namespace calc
