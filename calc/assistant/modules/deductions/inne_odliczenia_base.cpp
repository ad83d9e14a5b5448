// What the two modules of other deductions share.
#include "calc/assistant/modules/deductions/inne_odliczenia_base.h"

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {

// Holds each person's other deductions and moves them between the answers and the forms. An item
// has an amount and a description for the scale and the lump-sum return, and one amount for
// PIT-36L. The accessors in FPola pick the form fields, so the same code serves different
// deductions. UpdateForms writes the filled answers and Rebuild reads them back into the person's
// item.
void TOdlInne::CreateChildren() {
  TOdlOsoba::CreateChildren();
  FKwotaSkala = NewAsyCurrency(this);
  FOpisSkala = NewAsyText(this);
  FKwotaRyczalt = NewAsyCurrency(this);
  FOpisRyczalt = NewAsyText(this);
  FPIT36L = NewAsyCurrency(this);
}

void TOdlInne::CheckErrors() {
  TOdlOsoba::CheckErrors();
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceased({FKwotaRyczalt}, {FOpisRyczalt});
}

// No item is added while a change notification is being processed; callers get nullptr.
TOdlOsoba* TOdlInneCol::AddInne(TKogoDane pKogo, const TItemFactory& pFactory) {
  if (ChangeNotificationProcessing()) return nullptr;
  return AddOsoba(pKogo, pFactory);
}

// An amount on PIT-36L rules out joint filing: with rroMalzonkowRazem and 100 entered there for
// the taxpayer, the result is rroMalzonkowOsobno. Spouse data without any such amount turns a
// value other than rroMalzonkowOsobno into rroMalzonkowRazem. The order of the tests matters, as
// the first match wins.
TEnumRodzajRozliczenia TOdlInneCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  bool spouse = false;
  bool lin_pod = false;
  bool lin_mal = false;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOdlInne*>(node);
    if (item == nullptr) continue;
    if (item->Kogo() == kdMal && !item->DeepNull()) spouse = true;
    if (!item->FPIT36L->Empty()) (item->Kogo() == kdMal ? lin_mal : lin_pod) = true;
  }
  const bool spouses = pValue == rroMalzonkowRazem || pValue == rroMalzonkowOsobno;
  if (!spouses && !spouse && lin_pod) return rroPodatnika;
  if (pValue != rroMalzonkowOsobno && spouse && !lin_pod && !lin_mal) return rroMalzonkowRazem;
  if ((pValue == rroMalzonkowRazem && lin_pod) || lin_mal) return rroMalzonkowOsobno;
  return pValue;
}

// Gives nullptr for a missing holder or a form of another type, so callers may pass what they
// found unchecked.
TPoleFormularza* TOdlInneCol::PIT36LPole(THolder* pForm) const {
  auto* pit = pForm != nullptr ? dynamic_cast<TPIT36L*>(pForm->Form()) : nullptr;
  return pit != nullptr ? FPola.PIT36L(pit) : nullptr;
}

void TOdlInneCol::WriteGroup(TOdlInne* pItem, bool pRyczalt) {
  pito::TPITO* annex = OdlTargetPITO(*this, pItem->Kogo(), pRyczalt);
  if (annex == nullptr) return;
  const int column = OdlTargetColumn(*this, pItem->Kogo(), pRyczalt);
  AsyWrite(pRyczalt ? pItem->FKwotaRyczalt : pItem->FKwotaSkala, FPola.Kwota(annex, column));
  // The description takes no column: it belongs to the annex as a whole, unlike the amount.
  AsyWrite(pRyczalt ? pItem->FOpisRyczalt : pItem->FOpisSkala, FPola.Opis(annex));
}

void TOdlInneCol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  THZestaw* holder = Holder();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOdlInne*>(node);
    if (item == nullptr) continue;
    // A description alone is enough to have the group written, even with no amount.
    if (!item->FKwotaRyczalt->DeepEmpty() || !item->FOpisRyczalt->DeepEmpty())
      WriteGroup(item, true);
    if (!item->FKwotaSkala->DeepEmpty() || !item->FOpisSkala->DeepEmpty()) WriteGroup(item, false);
    if (!item->FPIT36L->Empty() && holder != nullptr)
      AsyWrite(item->FPIT36L,
               PIT36LPole(holder->FHolder(THPIT36L, item->Kogo(), true, 0, vaxo::rp_Default)));
  }
}

void TOdlInneCol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  OdlClearEverywhere(*this, FPola.Kwota);
  OdlForEachPITO(*this,
                 [&](THolder*, pito::TPITO* pPito) { AsyEmptyNode(FPola.Opis(pPito), true); });
}

void TOdlInneCol::Rebuild() {
  OdlForEachRebuildColumn(
      *this, false, [&](TKogoDane pKogo, bool pRyczalt, pito::TPITO* pPito, int pColumn) {
        TPoleFormularza* kwota = FPola.Kwota(pPito, pColumn);
        // The amount decides whether a column is read. A description without an amount is not
        // taken back and brings in no item for that person.
        if (kwota == nullptr || kwota->DeepNull()) return;
        auto* item = dynamic_cast<TOdlInne*>(ItemFor(pKogo));
        if (item == nullptr) return;
        AsyReadFrom({{pRyczalt ? item->FKwotaRyczalt : item->FKwotaSkala, kwota},
                     {pRyczalt ? item->FOpisRyczalt : item->FOpisSkala, FPola.Opis(pPito)}});
      });
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // PIT-36L is read in a pass of its own, since its amount sits on the return itself and not in an
  // annex.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() != THPIT36L) continue;
    TPoleFormularza* field = PIT36LPole(form);
    if (field == nullptr || field->Empty()) continue;
    if (auto* item = dynamic_cast<TOdlInne*>(ItemFor(form->KogoForm())))
      item->FPIT36L->Update(field, true);
  }
}

}  // namespace calc::assistant
