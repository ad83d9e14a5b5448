// What the modules with one item per person on the PIT/O share.
#include "calc/assistant/modules/deductions/odliczenia_osoby.h"

#include <cstdio>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {

// Keeps one item per person and moves answers between items and PIT/O columns in both directions.
// Writing goes from person to settlement kind to annex and column; reconstruction walks the forms
// and turns each column back into a person. The two directions must stay mirror images, or an
// amount would come back under the wrong person. The rest handles the warnings for a deceased
// spouse and the settlement kind that linear answers demand.
void TOdlOsoba::Update() {
  TKogoNode::Update();
  for (TAsyField* answer : Answers()) answer->Update(nullptr, true);
}

TOdlOsoba* TOdlOsobaCol::GetItemByKogo(TKogoDane pKogo) const {
  return dynamic_cast<TOdlOsoba*>(FirstItemOf(pKogo));
}

// AddKogo may refuse, so the result can be nullptr even though a missing item is made on demand.
TOdlOsoba* TOdlOsobaCol::ItemFor(TKogoDane pKogo) {
  if (TOdlOsoba* item = GetItemByKogo(pKogo)) return item;
  return AddKogo(pKogo);
}

// The lookup before the add is what keeps a person from getting a second item. The static_cast
// relies on pFactory making a TOdlOsoba.
TOdlOsoba* TOdlOsobaCol::AddOsoba(TKogoDane pKogo, const TItemFactory& pFactory) {
  if (GetItemByKogo(pKogo) != nullptr) return nullptr;
  return static_cast<TOdlOsoba*>(AddItem(pFactory));
}

void TOdlOsobaCol::Update() {
  TAsyCollection::Update();
  // While the root reconstructs, the forms are the source and the items may not exist yet, so they
  // are rebuilt instead of read back.
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  // Loops over a copy, so an item that changes the collection during its update cannot invalidate
  // the iteration.
  for (TSubNode* item : std::vector<TSubNode*>(Items())) item->Update();
}

// For the spouse's scale amount, a joint settlement gives the taxpayer's annex and column 2, a
// separate one the spouse's own annex and column 1. A lump-sum amount goes to the person's own
// PIT-28, column 1. Only the annex with index 0 is used.
pito::TPITO* OdlTargetPITO(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt) {
  const TKogoDane owner = pRyczalt ? pKogo : OdlSkalaOwner(pNode, pKogo);
  return OdlPITO(OdlReturn(pNode, owner, pRyczalt, true), owner, 0, true);
}

int OdlTargetColumn(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt) {
  return pRyczalt ? 1 : OdlSkalaPart(pNode, pKogo);
}

pito::TOdliczeniaOdPodatku* OdlTaxPart(pito::TPITO* pPito, int pPart) {
  if (pPito == nullptr || pPito->PITO_OdliczeniaOdPodatkuMalzonkow == nullptr) return nullptr;
  return pPito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPart);
}

// The reverse of OdlTargetPITO and OdlTargetColumn: a joint taxpayer's scale return yields two
// calls, (kdPod, column 1) and (kdMal, column 2), a PIT-28 one call for its owner.
void OdlForEachRebuildColumn(const TSubNode& pNode, bool pSkalaOnly,
                             const std::function<void(TKogoDane, bool, pito::TPITO*, int)>& pRead) {
  const bool joint = OdlJoint(pNode);
  OdlForEachFirstPITO(pNode, [&](THolder* pForm, pito::TPITO* pPito) {
    const TKogoDane owner = pForm->KogoForm();
    if (owner != kdPod && owner != kdMal) return;
    if (pSkalaOnly && pForm->Kind() != THPITSkala) return;
    if (pForm->Kind() == THPIT28) {
      pRead(owner, true, pPito, 1);
      return;
    }
    pRead(owner, false, pPito, 1);
    if (owner == kdPod && joint) pRead(kdMal, false, pPito, 2);
  });
}

void OdlWrite(const TSubNode& pNode, TKogoDane pKogo, bool pRyczalt, TAsyField* pAnswer,
              const TOdlPole& pPole) {
  // The return and annex are made before the answer is looked at, so even an empty answer brings
  // them into being.
  pito::TPITO* annex = OdlTargetPITO(pNode, pKogo, pRyczalt);
  if (annex != nullptr) AsyWrite(pAnswer, pPole(annex, OdlTargetColumn(pNode, pKogo, pRyczalt)));
}

// Covers both columns of all annexes, not just the current target, because the settlement kind may
// have changed since the last write and left the amount elsewhere.
void OdlClearEverywhere(const TSubNode& pNode, const TOdlPole& pPole) {
  OdlForEachPITO(pNode, [&](THolder*, pito::TPITO* pPito) {
    for (int column : {1, 2}) AsyEmptyNode(pPole(pPito, column), true);
  });
}

void OdlRebuildAmounts(TOdlOsobaCol& pCol, bool pSkalaOnly, const TOdlPole& pPole,
                       const std::function<bool(TPoleFormularza*)>& pHasData,
                       const std::function<TAsyField*(TOdlOsoba*, bool)>& pAnswer) {
  OdlForEachRebuildColumn(pCol, pSkalaOnly,
                          [&](TKogoDane pKogo, bool pRyczalt, pito::TPITO* pPito, int pColumn) {
                            TPoleFormularza* field = pPole(pPito, pColumn);
                            // Tested before ItemFor, so that a column without data does not create
                            // an item for its person.
                            if (field == nullptr || !pHasData(field)) return;
                            TOdlOsoba* item = pCol.ItemFor(pKogo);
                            if (item == nullptr) return;
                            if (TAsyField* answer = pAnswer(item, pRyczalt))
                              answer->Update(field, true);
                          });
}

std::string OdlDeceasedSpouseDataText() {
  // Both %d take the tax year; the ## marks are plain text to snprintf and stay in the message.
  const char* format =
      "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
      "podatkowego i podano dane na module \"##NazwaFormatkiAsystent##\" trafiające na odrębne "
      "zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej "
      "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";
  char text[512];
  std::snprintf(text, sizeof text, format, ThisYear().Rok, ThisYear().Rok);
  return text;
}

void OdlWarnDeceased(const std::vector<TAsyField*>& pAmounts,
                     const std::vector<TAsyField*>& pData) {
  OdlWarnDeceasedSpouse(pAmounts);
  for (TAsyField* answer : pData) {
    if (answer == nullptr) continue;
    auto* boolean = dynamic_cast<TAsyBoolean*>(answer);
    // A yes/no answer counts only when it is true; an explicit "no" sends nothing to the separate
    // return.
    const bool given = boolean != nullptr ? boolean->Value() : !answer->Empty();
    if (given) answer->UserMessageCls()->Add(OdlDeceasedSpouseDataText(), vaxo::err_Mid);
  }
}

TEnumRodzajRozliczenia OdlLinearDemand(TEnumRodzajRozliczenia pValue, bool pSpouse, bool pLinPod,
                                       bool pLinMal) {
  const bool spouses = pValue == rroMalzonkowRazem || pValue == rroMalzonkowOsobno;
  // Must come before the linear rule below, which would otherwise turn a lone taxpayer with linear
  // data into separately settling spouses.
  if (!spouses && !pSpouse && pLinPod) return rroPodatnika;
  if (pValue != rroMalzonkowOsobno && pSpouse && !pLinPod && !pLinMal) return rroMalzonkowRazem;
  // Linear data rules out the joint return: rroMalzonkowRazem with pLinPod becomes
  // rroMalzonkowOsobno even when the spouse has no data. A value that is already
  // rroMalzonkowOsobno passes through all three rules unchanged.
  if (pValue != rroMalzonkowOsobno && (pLinPod || pLinMal)) return rroMalzonkowOsobno;
  return pValue;
}

}  // namespace calc::assistant
