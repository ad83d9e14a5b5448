#pragma once
// What the income modules share: the item that belongs to one person and is
// either domestic or foreign, the two methods of avoiding double taxation of
// a foreign item, and the scale returns the domestic rows go to.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc {
class TPITSkala;
class TPITZG;
}  // namespace calc

namespace calc::assistant {

class TZaliczkiSkala;
class TZaliczkiZrodlo;

// An income item of one person, domestic or foreign for its whole life.
class TAsyIncomeItem : public TKogoNode {
 public:
  bool Polska() const noexcept { return FPolska; }

 protected:
  TAsyIncomeItem(TSysNode* pParent, std::string pTextId, TKogoDane pKogo, bool pPolska)
      : TKogoNode(pParent, std::move(pTextId), pKogo), FPolska(pPolska) {}

 private:
  bool FPolska;
};

// The answers of a foreign item that say where the income was earned and how
// double taxation is avoided.
struct TAsyForeignMethod {
  TAsyText* Kraj = nullptr;
  TAsyBoolean* Proporcja = nullptr;
  TAsyBoolean* Progresja = nullptr;

  // The method just chosen clears the other one.
  void Exclude(const TSysNode* pChanged) const;
  // The messages of a foreign item: no method chosen (under the full check
  // only) and Poland given as the foreign country.
  void Check(const TSubNode& pItem) const;
};

// The message of a foreign item whose country is given as Poland.
void AsyCheckForeignCountry(TAsyText* pKraj);
// The set's full error check is on.
bool AsyFullCheck(const TSubNode& pNode);
// The taxpayer list marks the spouse deceased.
bool AsySpouseDeceased(const TSubNode& pNode);
// The settlement kind of the held return.
TEnumRodzajRozliczenia AsySettlement(const TSubNode& pNode);
// A spouse's item needs the spouses' settlement from an individual or
// undefined one.
TEnumRodzajRozliczenia AsyJointForSpouse(TEnumRodzajRozliczenia pValue, bool pSpouseHasItem);
// The scale return a domestic row of person P goes to: the spouse's own
// only when the spouses settle separately, else the taxpayer's; of the kind
// the root requires starting from pStart, made when missing. Nullptr when
// none can be had.
TPITSkala* AsyDomesticSkala(const TSubNode& pNode, TKogoDane pKogo,
                            vaxo::TPITSkalaRodzajPowiazan pStart = vaxo::rp_PIT37);
// The same return as it is held, none made: nullptr without one.
TPITSkala* AsyHeldDomesticSkala(const TSubNode& pNode, TKogoDane pKogo);
// The forms of every scale return of the held set.
std::vector<TPITSkala*> AsyAllSkala(const TSubNode& pNode);
// Items of the person (any for kdUndef), domestic when pPolska.
bool AsyHasItem(const TAsyCollection& pCol, TKogoDane pKogo, bool pPolska);
bool AsyHasAnyItem(const TAsyCollection& pCol, TKogoDane pKogo);

// Writes a pair of exclusive yes/no answers into the two items of a form's
// option group: the one not chosen first, so that the chosen one stands;
// with neither chosen the group is left empty.
void AsyWritePair(TAsyBoolean* pA, TPoleFormularza* pFieldA, TAsyBoolean* pB,
                  TPoleFormularza* pFieldB);
// When pChanged is one of the pair and now chosen, the other is cleared;
// true when pChanged belongs to the pair.
bool AsyExcludePair(const TSysNode* pChanged, TAsyBoolean* pA, TAsyBoolean* pB);
// Writes an answer into its form field (nothing without one).
void AsyWrite(TAsyField* pAnswer, TPoleFormularza* pField);
// Reads the answers back from the fields they were bound to.
void AsyReadBack(std::initializer_list<TAsyField*> pAnswers);
// The amount an answer holds; nothing while it is empty or no amount.
std::optional<Currency> AsyAmountOf(TAsyCurrency* pAnswer);
// The amount answers of one item with the form fields they go to.
using TAsyAmountRow = std::vector<std::pair<TAsyCurrency*, TPoleFormularza*>>;
// One item alone in its row writes and binds its answers.
void AsyWriteRow(const TAsyAmountRow& pRow);

// The scale return that holds the PIT/ZG annexes of person P: the
// taxpayer's under a joint settlement, else P's own; of kind pTyp, made
// when missing. Nullptr when none can be had.
THolder* AsyForeignSkala(const TSubNode& pNode, TKogoDane pKogo,
                         vaxo::TPITSkalaRodzajPowiazan pTyp);
// The PIT/ZG annex of person P under that return for a foreign item of
// country pKraj: the first of that country for which pFree holds, else a new
// one after the last (always a new one without pFree). Nullptr when none
// can be had. The country is written into the annex.
TPITZG* AsyPlaceForeign(THolder* pSkala, TKogoDane pKogo, TAsyText* pKraj,
                        const std::function<bool(TPITZG*)>& pFree);
// Every PIT/ZG annex under the scale returns of the held set.
std::vector<TPITZG*> AsyAllPITZG(const TSubNode& pNode);

// The root is rebuilding the answers from the forms.
bool AsyRebuilding(const TSubNode& pNode);
// The scale returns the answers are rebuilt from, with the column (1 or 2)
// that holds the person's rows: the taxpayer's column 1, under a joint
// settlement its column 2 for the spouse, under a separate one the spouse's
// own return.
void AsyForEachRebuildColumn(const TSubNode& pNode,
                             const std::function<void(TPITSkala*, int, TKogoDane)>& pRead);
// Some of the fields is not empty for the assistant.
bool AsyAnyFilled(std::initializer_list<TPoleFormularza*> pFields);
// Reads each answer from its field, with the field's messages.
void AsyReadFrom(std::initializer_list<std::pair<TAsyField*, TPoleFormularza*>> pPairs);

// Empties a form node, with everything below it when pDeep.
void AsyEmptyNode(TFormNode* pNode, bool pDeep);

// Empties the advance of the person that pZrodlo picks in the items of the
// scale return's advances module.
void AsyEmptyScaleAdvance(const TSubNode& pNode, TKogoDane pKogo,
                          TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&));
// The person of an income item that leaves the collection; kdUndef for any
// other node.
TKogoDane AsyIncomeItemKogo(const TSysNode* pNode);

// The PIT/ZG annexes of a column (1 or 2) of a scale return, in order;
// counted without setting off the calculation.
std::vector<TPITZG*> AsyAnnexesOfColumn(TPITSkala* pForm, int pKolumna);

// Runs pChange with the node's own change notifications off, so that the
// answers it sets are neither handled again nor passed on; they are back as
// they were however it ends (still off inside an outer such run).
template <typename TChange>
void AsyWithoutNotifications(TSysNode& pNode, TChange&& pChange) {
  const bool before = pNode.ChangeNotificationProcessing();
  pNode.SetChangeNotificationProcessing(true);
  try {
    pChange();
  } catch (...) {
    pNode.SetChangeNotificationProcessing(before);
    throw;
  }
  pNode.SetChangeNotificationProcessing(before);
}

// The foreign item of a module whose own item class is TBase: the country,
// the method of avoiding double taxation and the writing into a PIT/ZG
// annex of its country.
template <typename TBase>
class TAsyZagranica : public TBase {
 public:
  TAsyText* FKraj = nullptr;
  TAsyBoolean* FProporcja = nullptr;
  TAsyBoolean* FProgresja = nullptr;

  TAsyForeignMethod Method() const { return {FKraj, FProporcja, FProgresja}; }

  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override {
    if (!this->ChangeNotificationProcessing())
      AsyWithoutNotifications(*this, [&] {
        Method().Exclude(Node);
        ForeignChange(Node);
      });
    TBase::NotifyChange(Sender, Node, Accept);
  }
  void CheckErrors() override {
    TBase::CheckErrors();
    Method().Check(*this);
  }

  // The item is left out of the annexes.
  virtual bool NotWritten() { return false; }
  // Writes the item into the PIT/ZG annex of its country and method under
  // that scale return.
  virtual void WriteForeign(THolder* pSkala) = 0;

 protected:
  using TBase::TBase;
  // The country and the two methods, in this order.
  void CreateMethod() {
    FKraj = NewAsyText(this);
    FProporcja = NewAsyBoolean(this);
    FProgresja = NewAsyBoolean(this);
  }
  // What else a change of one of the item's answers sets.
  virtual void ForeignChange(TSysNode* /*pChanged*/) {}
  // The annex of the item's country whose section of its method pFreeA
  // (exemption with progression) or pFreeB (proportional deduction) finds
  // free; a new one when none is, or when no method is chosen.
  TPITZG* PlaceForeign(THolder* pSkala, const std::function<bool(TPITZG*)>& pFreeA,
                       const std::function<bool(TPITZG*)>& pFreeB) {
    std::function<bool(TPITZG*)> free;
    if (FProgresja->Value())
      free = pFreeA;
    else if (FProporcja->Value())
      free = pFreeB;
    return AsyPlaceForeign(pSkala, this->Kogo(), FKraj, free);
  }
};

// The collection of a module with domestic items of class TPolska and
// foreign ones of class TZagranica, of both persons in one list: the typed
// adds, the settlement kind a spouse's item needs, the kind of scale
// return, and the passes in the order every such module keeps (domestic
// rows of the taxpayer and the spouse, then their foreign items).
template <typename TPolska, typename TZagranica>
class TAsyIncomeCol : public TAsyCollection {
 public:
  // Some item of the person holds data (the advances and the lump-sum
  // exemption are generated from it).
  bool HasData(TKogoDane kogo) { return HasItemDataOf(kogo); }
  // A new item of the person; nullptr when the root refuses it.
  TPolska* AddPolska(TKogoDane pKogo) { return static_cast<TPolska*>(AddOfKind(pKogo, true)); }
  TZagranica* AddZagranica(TKogoDane pKogo) {
    return static_cast<TZagranica*>(AddOfKind(pKogo, false));
  }

  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override {
    return AsyJointForSpouse(pValue, AsyHasAnyItem(*this, kdMal));
  }
  // A foreign item is shown on PIT-36 only, a domestic one allows PIT-37;
  // under a joint settlement the items of both persons count.
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override {
    const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
    if (AsyHasItem(*this, kogo, false)) return vaxo::rp_PIT36;
    if (AsyHasItem(*this, kogo, true)) return vaxo::rp_PIT37;
    return pValue;
  }
  void Update() override {
    TAsyCollection::Update();
    if (!AsyRebuilding(*this)) {
      for (TSubNode* item : Items()) item->Update();
      return;
    }
    Rebuild();
  }
  void UpdateForms() override {
    TAsyCollection::UpdateForms();
    for (TKogoDane kogo : {kdPod, kdMal}) WriteDomestic(kogo);
    for (TKogoDane kogo : {kdPod, kdMal}) WriteForeign(kogo);
  }

 protected:
  TAsyIncomeCol(TSysNode* pParent, std::string pCaption)
      : TAsyCollection(pParent, std::move(pCaption)) {}

  // The module's item of the kind, with its interface, under the
  // collection.
  virtual TSubNode* NewItem(TKogoDane pKogo, bool pPolska) = 0;
  // Writes the domestic items of the person.
  virtual void WriteDomestic(TKogoDane pKogo) = 0;
  // Hands each domestic item of the person to pWrite with the scale return
  // its rows go to (AsyDomesticSkala); an item without one is skipped.
  template <typename TWrite>
  void ForEachDomestic(TKogoDane pKogo, TWrite&& pWrite) {
    for (TSubNode* node : Items()) {
      auto* item = dynamic_cast<TAsyIncomeItem*>(node);
      if (item == nullptr || !item->Polska() || item->Kogo() != pKogo) continue;
      if (TPITSkala* form = AsyDomesticSkala(*this, pKogo))
        pWrite(*static_cast<TPolska*>(item), *form);
    }
  }
  // Writes the foreign items of the person, each into an annex of the scale
  // return that holds the person's PIT/ZG annexes.
  virtual void WriteForeign(TKogoDane pKogo) {
    // Only a foreign item of its own class goes to the annexes.
    if constexpr (requires(TZagranica & pItem, THolder * pSkala) {
                    pItem.NotWritten();
                    pItem.WriteForeign(pSkala);
                  }) {
      for (TSubNode* node : Items()) {
        auto* item = dynamic_cast<TAsyIncomeItem*>(node);
        if (item == nullptr || item->Polska() || item->Kogo() != pKogo) continue;
        auto* zagranica = static_cast<TZagranica*>(item);
        if (zagranica->NotWritten()) continue;
        zagranica->WriteForeign(AsyForeignSkala(*this, pKogo, vaxo::rp_PIT36));
      }
    }
  }
  // Rebuilds the items from the forms: each column of the scale returns
  // the answers come from, its domestic row and then its PIT/ZG annexes.
  virtual void Rebuild() {
    AsyForEachRebuildColumn(*this, [this](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
      RebuildDomestic(pForm, pKolumna, pKogo);
      for (TPITZG* annex : AsyAnnexesOfColumn(pForm, pKolumna)) RebuildForeign(annex, pKogo);
    });
  }
  virtual void RebuildDomestic(TPITSkala* /*pForm*/, int /*pKolumna*/, TKogoDane /*pKogo*/) {}
  // The foreign items one annex holds: one per part that holds data.
  virtual void RebuildForeign(TPITZG* /*pAnnex*/, TKogoDane /*pKogo*/) {}
  // A foreign item of the person for a part of an annex, with the part's
  // method chosen; nullptr when the root refuses it.
  TZagranica* AddForeignOfPart(TKogoDane pKogo, bool pProporcja) {
    TZagranica* item = AddZagranica(pKogo);
    if (item != nullptr) (pProporcja ? item->FProporcja : item->FProgresja)->SetValue(true);
    return item;
  }

 private:
  TSubNode* AddOfKind(TKogoDane pKogo, bool pPolska) {
    return AddItem([this, pKogo, pPolska](TAsyCollection*) { return NewItem(pKogo, pPolska); });
  }
};

}  // namespace calc::assistant
