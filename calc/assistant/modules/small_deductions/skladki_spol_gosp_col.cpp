// The module of the social contributions paid under an activation contract.
#include "calc/assistant/modules/small_deductions/skladki_spol_gosp_col.h"

#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Ties the contributions paid under an activation contract to their PIT/O field in the deductions
// from tax. The finder below goes to the shared base collection, which does the writing, emptying
// and reading back; this module adds only the creation of its items.
TPoleFormularza* SkladkiZUSAktywiz(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdPodatku* part = OdlTaxPart(pPito, pColumn);
  return part != nullptr && part->PITO_SkladkiZUSAktywiz != nullptr
             ? part->PITO_SkladkiZUSAktywiz->PITO_pp1SkladkiZUSAktywiz
             : nullptr;
}

// AddKogo and the factory both come here, which keeps the items of the type the base's static_cast
// expects.
TSkladkiSpolGosp* NewSkladkiSpolGosp(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TSkladkiSpolGosp, TOdlSkalaRyczaltFacade<vaxo::ISkladkiSpolGosp>>>(
      pParent, pKogo);
}

}  // namespace

// The finder is stored as the base's FPole, and the base passes it along each time they touch the
// form.
TSkladkiSpolGospCol::TSkladkiSpolGospCol(TSysNode* parent)
    : TOdlSkalaRyczaltCol(parent, kCaption, SkladkiZUSAktywiz) {}

TOdlOsoba* TSkladkiSpolGospCol::AddKogo(TKogoDane pKogo) {
  return AddOsoba(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewSkladkiSpolGosp(parent, pKogo);
  });
}

TAsyCollection::TItemFactory TSkladkiSpolGospCol::ItemClass() {
  // Starts the item with kdUndef, as the factory receives no person.
  return [](TAsyCollection* parent) -> TSubNode* { return NewSkladkiSpolGosp(parent, kdUndef); };
}

TSkladkiSpolGospCol* NewSkladkiSpolGospCol(TSysNode* parent) {
  return NewNode<TNodeObject<
      TSkladkiSpolGospCol, TOdlOsobaColFacade<vaxo::ISkladkiSpolGospCol, vaxo::ISkladkiSpolGosp>>>(
      parent);
}

}  // namespace calc::assistant
