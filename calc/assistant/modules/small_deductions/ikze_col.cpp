// The module of the IKZE payments.
#include "calc/assistant/modules/small_deductions/ikze_col.h"

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_deductions.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Carries the IKZE payments of each person between the assistant's answers and the tax forms.
// UpdateForms writes the filled amounts out, the scale and lump-sum ones to PIT/O and the linear
// one straight to the PIT-36L; Rebuild reads the same fields back, and ClearForms empties them.
// These passes share the two finder functions below, so a changed field lookup takes effect in
// each of them. The collection also turns the linear payments into a demand on how the spouses
// settle.
class TIKZEFacade : public TOdlOsobaFacade<vaxo::IIKZE, TIKZE> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Skala)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Liniowka)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Ryczalt)

 protected:
  ~TIKZEFacade() = default;
};

// Both AddKogo and the ItemClass factory build through here, so an item has the same facade
// whichever way it comes into the collection.
TIKZE* NewIKZE(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TIKZE, TIKZEFacade>>(pParent, pKogo);
}

TPoleFormularza* PITOWplatyNaIKZE(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pColumn);
  return part != nullptr && part->PITO_WplatyNaIKZE != nullptr
             ? part->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE
             : nullptr;
}

// Gives nullptr for a missing holder, for a form that is not a PIT-36L and for a PIT-36L without
// this row.
TPoleFormularza* PIT36LWplatyNaIKZE(THolder* pForm) {
  auto* pit36l = pForm != nullptr ? dynamic_cast<TPIT36L*>(pForm->Form()) : nullptr;
  return pit36l != nullptr && pit36l->PIT36L_WplatyNaKontoIKZE != nullptr
             ? pit36l->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE
             : nullptr;
}

}  // namespace

void TIKZE::CreateChildren() {
  TOdlOsoba::CreateChildren();
  FSkala = NewAsyCurrency(this);
  FLiniowka = NewAsyCurrency(this);
  FRyczalt = NewAsyCurrency(this);
}

void TIKZE::CheckErrors() {
  TOdlOsoba::CheckErrors();
  // Only the spouse's item is checked, and the scale amount is not among the fields passed on.
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceased({FRyczalt, FLiniowka}, {});
}

TOdlOsoba* TIKZECol::AddKogo(TKogoDane pKogo) {
  // The test comes before AddOsoba, so no node is made in that state.
  if (ChangeNotificationProcessing()) return nullptr;
  return AddOsoba(pKogo,
                  [pKogo](TAsyCollection* parent) -> TSubNode* { return NewIKZE(parent, pKogo); });
}

TAsyCollection::TItemFactory TIKZECol::ItemClass() {
  // The factory is not told a person, so the item starts with kdUndef until SetKogo gives it one.
  return [](TAsyCollection* parent) -> TSubNode* { return NewIKZE(parent, kdUndef); };
}

TEnumRodzajRozliczenia TIKZECol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  auto* pod = dynamic_cast<TIKZE*>(GetItemByKogo(kdPod));
  auto* mal = dynamic_cast<TIKZE*>(GetItemByKogo(kdMal));
  const bool lin_pod = pod != nullptr && !pod->FLiniowka->DeepEmpty();
  const bool lin_mal = mal != nullptr && !mal->FLiniowka->DeepEmpty();
  const bool spouse = mal != nullptr && !mal->DeepEmpty();
  // The spouse's linear payment gives rroMalzonkowOsobno whatever pValue was, and OdlLinearDemand
  // is then not asked.
  if (lin_mal) return pValue == rroMalzonkowOsobno ? pValue : rroMalzonkowOsobno;
  return OdlLinearDemand(pValue, spouse, lin_pod, lin_mal);
}

void TIKZECol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  THZestaw* holder = Holder();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TIKZE*>(node);
    if (item == nullptr) continue;
    // An empty amount writes nothing in this loop; blanking its field is left to ClearForms.
    if (!item->FRyczalt->DeepEmpty())
      OdlWrite(*this, item->Kogo(), true, item->FRyczalt, PITOWplatyNaIKZE);
    if (!item->FLiniowka->DeepEmpty() && holder != nullptr)
      AsyWrite(item->FLiniowka, PIT36LWplatyNaIKZE(holder->FHolder(THPIT36L, item->Kogo(), true, 0,
                                                                   vaxo::rp_Default)));
    if (!item->FSkala->DeepEmpty())
      OdlWrite(*this, item->Kogo(), false, item->FSkala, PITOWplatyNaIKZE);
  }
}

void TIKZECol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  OdlClearEverywhere(*this, PITOWplatyNaIKZE);
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // Goes over the forms of the set and not over the items, so a PIT-36L whose person no longer has
  // an item is reached too.
  for (std::int32_t i = 0; i < holder->Count(); ++i)
    if (holder->GetItem(i)->Kind() == THPIT36L)
      AsyEmptyNode(PIT36LWplatyNaIKZE(holder->GetItem(i)), true);
}

void TIKZECol::Rebuild() {
  OdlRebuildAmounts(
      *this, false, PITOWplatyNaIKZE, [](TPoleFormularza* pField) { return !pField->DeepEmpty(); },
      [](TOdlOsoba* pItem, bool pRyczalt) -> TAsyField* {
        // The static_cast relies on the collection holding only items made by NewIKZE.
        auto* item = static_cast<TIKZE*>(pItem);
        return pRyczalt ? item->FRyczalt : item->FSkala;
      });
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() != THPIT36L) continue;
    TPoleFormularza* field = PIT36LWplatyNaIKZE(form);
    // An empty field is passed over before ItemFor is called, so it neither looks up an item nor
    // overwrites an answer.
    if (field == nullptr || field->Empty()) continue;
    if (auto* item = dynamic_cast<TIKZE*>(ItemFor(form->KogoForm())))
      item->FLiniowka->Update(field, true);
  }
}

TIKZECol* NewIKZECol(TSysNode* parent) {
  return NewNode<TNodeObject<TIKZECol, TOdlOsobaColFacade<vaxo::IIKZECol, vaxo::IIKZE>>>(parent);
}

}  // namespace calc::assistant
