#pragma once
// What the modules share whose items go to a return of the person's own
// (PIT-38, PIT-39): the deceased-spouse message, and the collection that
// writes each person's items into that person's return and its PIT/ZG
// annexes, and rebuilds them from those forms.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/income/shared_row.h"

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
  void Update() override {
    // What the user typed over a shared row since it was read is taken
    // before the items read their answers back.
    FWiersz.TakeEditsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
    TAsyIncomeCol<TPolska, TZagranica>::Update();
  }
  using TAsyNode::Update;
  void CheckErrors() override {
    TAsyIncomeCol<TPolska, TZagranica>::CheckErrors();
    FWiersz.CheckErrorsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
  }
  void ClearForms() override {
    // A figure typed over a shared row before this rewrite stays the user's.
    for (TKogoDane kogo : {kdPod, kdMal}) FWiersz.TakeEdits(kogo, SharedRows(kogo));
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
  // pOpis names an item in the addends of a shared row.
  TOSSeparateReturnCol(TSysNode* pParent, std::string pCaption, THolderKind pKind,
                       std::string pOpis)
      : TAsyIncomeCol<TPolska, TZagranica>(pParent, std::move(pCaption)),
        FKind(pKind),
        FWiersz(std::move(pOpis)) {}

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
    if (items.size() < 2) FWiersz.Write(pKogo, {});
    if (items.empty()) return;
    THolder* form = ReturnOf(pKogo, true);
    auto* model = form != nullptr ? dynamic_cast<TForm*>(form->Form()) : nullptr;
    if (model == nullptr) return;
    if (items.size() == 1) {
      items.front()->WriteDomestic(*model);
      return;
    }
    // Each field holds the items' addends.
    std::vector<TAsyAmountRow> rows;
    for (TPolska* item : items) rows.push_back(item->DomesticAmounts(*model));
    FWiersz.Write(pKogo, rows);
  }
  // Rebuilds the person's domestic items from a row that holds the
  // addends of several of them, each with its own amounts; false, with
  // nothing made, when the fields hold no such addends.
  bool RebuildShared(TForm& pForm, TKogoDane pKogo, const std::vector<TPoleFormularza*>& pFields) {
    const std::size_t held = FWiersz.ItemsHeld(pFields);
    if (held < 2) return false;
    for (std::size_t i = 0; i < held; ++i) {
      TPolska* item = this->AddPolska(pKogo);
      if (item == nullptr) break;
      FWiersz.GiveBack(item->DomesticAmounts(pForm), i);
    }
    return true;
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
  // The amounts of the person's domestic items in the person's return
  // (none is made); empty unless several share its row.
  std::vector<TAsyAmountRow> SharedRows(TKogoDane pKogo) {
    std::vector<TPolska*> items;
    ForEachOf(pKogo, true,
              [&items](TAsyIncomeItem& pItem) { items.push_back(&static_cast<TPolska&>(pItem)); });
    std::vector<TAsyAmountRow> rows;
    if (items.size() < 2) return rows;
    THolder* form = ReturnOf(pKogo, false);
    auto* model = form != nullptr ? dynamic_cast<TForm*>(form->Form()) : nullptr;
    if (model == nullptr) return rows;
    for (TPolska* item : items) rows.push_back(item->DomesticAmounts(*model));
    return rows;
  }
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
  TAsyWspolnyWiersz FWiersz;
};

}  // namespace calc::assistant
