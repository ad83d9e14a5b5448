// The module of the relief for training apprentices.
#include "calc/assistant/modules/small_deductions/wyszkol_uczniow_col.h"

#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Supplies the apprentice training relief with its own PIT/O field and item type, and leaves the
// passes over the forms to the shared base collection. The field sits in the part for deductions
// from tax, and a column lacking that part or the row gives nullptr.
TPoleFormularza* WyszkolenieUczniow(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdPodatku* part = OdlTaxPart(pPito, pColumn);
  return part != nullptr && part->PITO_UlgaZaWyszkolenieUczniow != nullptr
             ? part->PITO_UlgaZaWyszkolenieUczniow->PITO_pp1UlgaZaWyszkolenieUczniow
             : nullptr;
}

// Items must be made here, because the base's Rebuild casts them to TOdlSkalaRyczalt without a
// check.
TWyszkolUczniow* NewWyszkolUczniow(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TWyszkolUczniow, TOdlSkalaRyczaltFacade<vaxo::IWyszkolUczniow>>>(
      pParent, pKogo);
}

}  // namespace

// Handing over WyszkolenieUczniow is what binds the inherited passes to this relief's field.
TWyszkolUczniowCol::TWyszkolUczniowCol(TSysNode* parent)
    : TOdlSkalaRyczaltCol(parent, kCaption, WyszkolenieUczniow) {}

TOdlOsoba* TWyszkolUczniowCol::AddKogo(TKogoDane pKogo) {
  return AddOsoba(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewWyszkolUczniow(parent, pKogo);
  });
}

TAsyCollection::TItemFactory TWyszkolUczniowCol::ItemClass() {
  // The item has no person yet; kdUndef stands until SetKogo is called.
  return [](TAsyCollection* parent) -> TSubNode* { return NewWyszkolUczniow(parent, kdUndef); };
}

TWyszkolUczniowCol* NewWyszkolUczniowCol(TSysNode* parent) {
  return NewNode<TNodeObject<TWyszkolUczniowCol,
                             TOdlOsobaColFacade<vaxo::IWyszkolUczniowCol, vaxo::IWyszkolUczniow>>>(
      parent);
}

}  // namespace calc::assistant
