// The module of the new-technology relief.
#include "calc/assistant/modules/small_deductions/nowe_technologie_col.h"

#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Moves one new-technology amount per person between the assistant and the PIT/O column of the
// scale return. UpdateForms writes it, Rebuild reads it back and ClearForms empties the field,
// each finding it through Technologie. An amount of the spouse also decides the demanded
// settlement kind.
class TNoweTechnologieFacade : public TOdlOsobaFacade<vaxo::INoweTechnologie, TNoweTechnologie> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Kwota)

 protected:
  ~TNoweTechnologieFacade() = default;
};

TNoweTechnologie* NewNoweTechnologie(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TNoweTechnologie, TNoweTechnologieFacade>>(pParent, pKogo);
}

// A column without the part or without the row gives nullptr.
TPoleFormularza* Technologie(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pColumn);
  return part != nullptr && part->PITO_Technologie != nullptr
             ? part->PITO_Technologie->PITO_pp1Technologie
             : nullptr;
}

}  // namespace

void TNoweTechnologie::CreateChildren() {
  TOdlOsoba::CreateChildren();
  FKwota = NewAsyCurrency(this);
}

TOdlOsoba* TNoweTechnologieCol::AddKogo(TKogoDane pKogo) {
  return AddOsoba(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewNoweTechnologie(parent, pKogo);
  });
}

TAsyCollection::TItemFactory TNoweTechnologieCol::ItemClass() {
  // No person is known at this point, so the item begins as kdUndef.
  return [](TAsyCollection* parent) -> TSubNode* { return NewNoweTechnologie(parent, kdUndef); };
}

TEnumRodzajRozliczenia TNoweTechnologieCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TNoweTechnologie*>(node);
    // The first spouse item with an amount ends the search; the taxpayer's own amount leaves
    // pValue as it came.
    if (item != nullptr && item->Kogo() == kdMal && !item->FKwota->DeepNull())
      return rroMalzonkowRazem;
  }
  return pValue;
}

void TNoweTechnologieCol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  // The false passed to OdlWrite selects the scale return; the lump-sum return is never written
  // from here.
  for (TSubNode* node : Items())
    if (auto* item = dynamic_cast<TNoweTechnologie*>(node); item && !item->FKwota->DeepEmpty())
      OdlWrite(*this, item->Kogo(), false, item->FKwota, Technologie);
}

void TNoweTechnologieCol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  // Works without looking at the items, so the field is emptied even when the person's item is
  // gone.
  OdlClearEverywhere(*this, Technologie);
}

void TNoweTechnologieCol::Rebuild() {
  OdlRebuildAmounts(
      *this, true, Technologie, [](TPoleFormularza* pField) { return !pField->Empty(); },
      [](TOdlOsoba* pItem, bool) -> TAsyField* {
        // There is one amount, so the column flag goes unused. The cast needs each item to come
        // from NewNoweTechnologie.
        return static_cast<TNoweTechnologie*>(pItem)->FKwota;
      });
}

TNoweTechnologieCol* NewNoweTechnologieCol(TSysNode* parent) {
  return NewNode<TNodeObject<
      TNoweTechnologieCol, TOdlOsobaColFacade<vaxo::INoweTechnologieCol, vaxo::INoweTechnologie>>>(
      parent);
}

}  // namespace calc::assistant
