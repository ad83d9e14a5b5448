// What the modules of deductions on PIT/O share.
#include "calc/assistant/modules/deductions/odliczenia_support.h"

#include <cstdio>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {

// Finds the return, annex and person part that a deduction belongs to, going from the node to its
// holder, then to a form and on to the PIT/O below it. The settlement kind, read afresh from the
// holder on each call, decides both the owner of the scale return and the part, so the two answers
// agree only if the kind does not change between the calls. Missing links along the way give
// nullptr, and the visitors then simply visit nothing.
bool OdlJoint(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  return holder != nullptr && holder->GetRodzajRozliczenia() == rroMalzonkowRazem;
}

TKogoDane OdlSkalaOwner(const TSubNode& pNode, TKogoDane pKogo) {
  THZestaw* holder = pNode.Holder();
  if (pKogo == kdMal && holder != nullptr && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno)
    return kdMal;
  // Without a holder, or in any settlement other than the separate one, the spouse's amounts fall
  // to the taxpayer's return.
  return kdPod;
}

// Separately settling spouses each use part 1 of their own annex; part 2 occurs only together with
// owner kdPod.
int OdlSkalaPart(const TSubNode& pNode, TKogoDane pKogo) {
  return pKogo == kdMal && OdlJoint(pNode) ? 2 : 1;
}

THolder* OdlReturn(const TSubNode& pNode, TKogoDane pOwner, bool pRyczalt, bool pCreate) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return nullptr;
  // A PIT-28 has no variants to choose from, so this path works without a root, while the scale
  // path below needs it to name the kind of return.
  if (pRyczalt) return holder->FHolder(THPIT28, pOwner, pCreate, 0, vaxo::rp_Default);
  TAsystent* root = pNode.Asystent();
  if (root == nullptr) return nullptr;
  return holder->FHolder(THPITSkala, pOwner, pCreate, 0,
                         root->RequiredSkalaType(pOwner, vaxo::rp_PIT37));
}

pito::TPITO* OdlPITO(THolder* pReturn, TKogoDane pOwner, int pIndex, bool pCreate) {
  if (pReturn == nullptr) return nullptr;
  THolder* annex = pReturn->FHolder(THPITO, pOwner, pCreate, pIndex, vaxo::rp_Default);
  // The cast gives nullptr when the holder has no form of this type, so an existing holder does
  // not guarantee an annex.
  return annex != nullptr ? dynamic_cast<pito::TPITO*>(annex->Form()) : nullptr;
}

pito::TOdliczeniaOdDochodu* OdlPart(pito::TPITO* pPito, int pPart) {
  if (pPito == nullptr || pPito->PITO_OdliczeniaOdDochoduMalzonkow == nullptr) return nullptr;
  return pPito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPart);
}

void OdlForEachPITO(const TSubNode& pNode,
                    const std::function<void(THolder*, pito::TPITO*)>& pVisit, bool pFirstOnly) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return;
  // Count() is read again on each round, so the bound follows a visitor that adds or removes
  // forms.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    for (std::int32_t j = 0; j < form->Count(); ++j) {
      THolder* child = form->GetItem(j);
      if (child->Kind() != THPITO) continue;
      if (auto* annex = dynamic_cast<pito::TPITO*>(child->Form())) pVisit(form, annex);
      // Leaves only the inner loop, so the next form still gets its turn. It stops at the first
      // holder of kind THPITO even if the cast failed and nothing was visited.
      if (pFirstOnly) break;
    }
  }
}

std::vector<pito::TPITO*> OdlAllPITO(const TSubNode& pNode) {
  std::vector<pito::TPITO*> annexes;
  OdlForEachPITO(pNode, [&](THolder*, pito::TPITO* pPito) { annexes.push_back(pPito); });
  return annexes;
}

void OdlForEachFirstPITO(const TSubNode& pNode,
                         const std::function<void(THolder*, pito::TPITO*)>& pVisit) {
  OdlForEachPITO(pNode, pVisit, true);
}

std::string OdlDeceasedSpouseText() {
  const char* format =
      "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
      "podatkowego i podano kwotę na module \"##NazwaFormatkiAsystent##\" trafiającą na odrębne "
      "zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej "
      "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";
  // snprintf cuts at 511 bytes, and the Polish letters can take more than one byte each; a longer
  // text needs a larger buffer.
  char text[512];
  std::snprintf(text, sizeof text, format, ThisYear().Rok, ThisYear().Rok);
  return text;
}

void OdlWarnDeceasedSpouse(const std::vector<TAsyField*>& pAnswers) {
  for (TAsyField* answer : pAnswers)
    if (answer != nullptr && !answer->Empty())
      answer->UserMessageCls()->Add(OdlDeceasedSpouseText(), vaxo::err_Mid);
}

}  // namespace calc::assistant
