#pragma once
// What the modules share whose items go to a return of the person's own
// (PIT-38, PIT-39): the deceased-spouse message, and the collection that
// writes each person's items into that person's return and its PIT/ZG
// annexes, and rebuilds them from those forms.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/modules/income/income_support.h"

namespace calc {
class TPITZG;
class TVaxoZG;
}  // namespace calc

namespace calc::assistant {

// The deceased-spouse message of the modules whose data go to separate
// returns, which are not filed for a deceased person.
std::string OSSeparateReturnDeceasedText();
// Adds the deceased-spouse message (pText) to an item of the spouse when
// the spouse is marked deceased.
void OSCheckDeceased(TKogoNode& pItem, const std::string& pText);
// None of the fields holds what the user typed.
bool OSNoUserData(std::initializer_list<TPoleFormularza*> pFields);
// The annexes of a return's PIT/ZG list, in order; counted without setting
// off the calculation.
std::vector<TPITZG*> OSAnnexes(TVaxoZG* pList);

// The rows of the other-sources section of a PIT/ZG annex that a foreign
// item of the scale return fills: part A revenue and costs, part B revenue
// and costs, and the tax paid abroad.
struct TOSRowsZG {
  TPoleFormularza* PrzychodA;
  TPoleFormularza* KosztyA;
  TPoleFormularza* PrzychodB;
  TPoleFormularza* KosztyB;
  TPoleFormularza* Podatek;
};
using TOSRowsOf = TOSRowsZG (*)(TPITZG*);
// Whether an annex's part A (pPartB false) or part B rows of that kind hold
// nothing the user typed, so an item may take them.
std::function<bool(TPITZG*)> OSRowsFree(TOSRowsOf pRowsOf, bool pPartB);
// Writes a foreign item's revenue and costs into part A of the annex for the
// exemption with progression, or with its tax into part B for the
// proportional deduction.
template <typename TItem>
void OSWriteForeignRows(TItem& pItem, TPITZG* pAnnex, TOSRowsOf pRowsOf) {
  if (pAnnex == nullptr) return;
  const TOSRowsZG rows = pRowsOf(pAnnex);
  if (pItem.FProgresja->Value()) {
    AsyWrite(pItem.FPrzychod, rows.PrzychodA);
    AsyWrite(pItem.FKoszty, rows.KosztyA);
  } else if (pItem.FProporcja->Value()) {
    AsyWrite(pItem.FPrzychod, rows.PrzychodB);
    AsyWrite(pItem.FKoszty, rows.KosztyB);
    AsyWrite(pItem.FPodatek, rows.Podatek);
  }
}

// The collection of a module whose domestic items (TPolska) and foreign
// ones (TZagranica) of person P go to P's own return of form class TForm,
// held under holder kind FKind. The items write themselves: TPolska by
// WriteDomestic(TForm&), TZagranica by WriteForeign(THolder* pReturn).
template <typename TPolska, typename TZagranica, typename TForm>
class TOSSeparateReturnCol : public TAsyIncomeCol<TPolska, TZagranica> {
 public:
  // The scale return's kind is none of these modules' concern.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override {
    return pValue;
  }
  void ClearForms() override {
    TAsyCollection::ClearForms();
    THZestaw* holder = this->Holder();
    if (holder == nullptr) return;
    for (std::int32_t i = 0; i < holder->Count(); ++i) {
      THolder* item = holder->GetItem(i);
      if (item->Kind() != FKind) continue;
      if (auto* form = dynamic_cast<TForm*>(item->Form())) ClearReturn(*form);
    }
  }

 protected:
  TOSSeparateReturnCol(TSysNode* pParent, std::string pCaption, THolderKind pKind)
      : TAsyIncomeCol<TPolska, TZagranica>(pParent, std::move(pCaption)), FKind(pKind) {}

  // Empties what the module writes into one return and its annexes.
  virtual void ClearReturn(TForm& pForm) = 0;
  // Rebuilds the items of person P from P's return.
  virtual void RebuildReturn(TForm& pForm, TKogoDane pKogo) = 0;

  // Several domestic items of one person add into the person's return;
  // each keeps its own answers.
  void WriteDomestic(TKogoDane pKogo) override {
    std::vector<TPolska*> items;
    ForEachOf(pKogo, true,
              [&items](TAsyIncomeItem& pItem) { items.push_back(&static_cast<TPolska&>(pItem)); });
    if (items.empty()) return;
    THolder* form = ReturnOf(pKogo, true);
    auto* model = form != nullptr ? dynamic_cast<TForm*>(form->Form()) : nullptr;
    if (model == nullptr) return;
    if (items.size() == 1) {
      items.front()->WriteDomestic(*model);
      return;
    }
    std::vector<TAsyAmountRow> rows;
    for (TPolska* item : items) rows.push_back(item->DomesticAmounts(*model));
    AsyWriteTotals(rows);
  }
  void WriteForeign(TKogoDane pKogo) override {
    ForEachOf(pKogo, false, [this, pKogo](TAsyIncomeItem& pItem) {
      if (THolder* form = ReturnOf(pKogo, true)) static_cast<TZagranica&>(pItem).WriteForeign(form);
    });
  }
  // The persons' own returns are read whatever the settlement kind.
  void Rebuild() override {
    for (TKogoDane kogo : {kdPod, kdMal})
      if (THolder* form = ReturnOf(kogo, false))
        if (auto* model = dynamic_cast<TForm*>(form->Form())) RebuildReturn(*model, kogo);
  }

 private:
  THolder* ReturnOf(TKogoDane pKogo, bool pCreate) {
    THZestaw* holder = this->Holder();
    return holder != nullptr ? holder->FHolder(FKind, pKogo, pCreate, 0, vaxo::rp_Default)
                             : nullptr;
  }
  template <typename TVisit>
  void ForEachOf(TKogoDane pKogo, bool pPolska, TVisit&& pVisit) {
    for (TSubNode* node : this->Items()) {
      auto* item = dynamic_cast<TAsyIncomeItem*>(node);
      if (item != nullptr && item->Polska() == pPolska && item->Kogo() == pKogo) pVisit(*item);
    }
  }

  THolderKind FKind;
};

}  // namespace calc::assistant
