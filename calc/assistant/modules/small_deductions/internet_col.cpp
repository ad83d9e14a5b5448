// The module of the internet relief.
#include "calc/assistant/modules/small_deductions/internet_col.h"

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Keeps, per person, the internet relief amounts for the scale and lump-sum returns and one answer
// on whether the relief was used the year before. The form has an amount and a usage field in the
// same PIT/O row of each column, while the item has a single usage answer for both columns.
// UpdateForms therefore copies that answer next to each filled amount, and Rebuild merges the
// columns back into it. ClearForms empties both fields.
class TInternetFacade : public TOdlOsobaFacade<vaxo::IInternet, TInternet> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KorzystalRokPoprzedni)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Skala)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Ryczalt)

 protected:
  ~TInternetFacade() = default;
};

using TInternetColFacade = TOdlOsobaColFacade<vaxo::IInternetCol, vaxo::IInternet>;

TInternet* NewInternet(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TInternet, TInternetFacade>>(pParent, pKogo);
}

// The one place that finds the row; the amount and usage finders both build on it and hand on its
// nullptr.
pito::TPITO_UlgaInternetowa* InternetRow(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pColumn);
  return part != nullptr ? part->PITO_UlgaInternetowa : nullptr;
}

TPoleFormularza* InternetKwota(pito::TPITO* pPito, int pColumn) {
  pito::TPITO_UlgaInternetowa* row = InternetRow(pPito, pColumn);
  return row != nullptr ? row->PITO_pp1UlgaInternetowa : nullptr;
}

TPoleFormularza* InternetKorzystal(pito::TPITO* pPito, int pColumn) {
  pito::TPITO_UlgaInternetowa* row = InternetRow(pPito, pColumn);
  return row != nullptr ? row->PITO_ppUlgaInternetowa : nullptr;
}

}  // namespace

void TInternet::CreateChildren() {
  TOdlOsoba::CreateChildren();
  FKorzystalRokPoprzedni = NewAsyBoolean(this);
  FSkala = NewAsyCurrency(this);
  FRyczalt = NewAsyCurrency(this);
}

void TInternet::CheckErrors() {
  TOdlOsoba::CheckErrors();
  // Usage ticked with both amounts empty gives the message, which hangs on the scale field; a
  // lump-sum amount alone is enough to prevent it.
  if (FKorzystalRokPoprzedni->Value() && FSkala->Empty() && FRyczalt->Empty())
    FSkala->UserMessageCls()->Add(
        "Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu.", vaxo::err_Mid);
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceased({FRyczalt}, {});
}

TOdlOsoba* TInternetCol::AddKogo(TKogoDane pKogo) {
  return AddOsoba(
      pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* { return NewInternet(parent, pKogo); });
}

TAsyCollection::TItemFactory TInternetCol::ItemClass() {
  // The person is not known here, so the item is made with kdUndef.
  return [](TAsyCollection* parent) -> TSubNode* { return NewInternet(parent, kdUndef); };
}

TEnumRodzajRozliczenia TInternetCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TInternet*>(node);
    // An amount of the spouse turns the demand into rroMalzonkowRazem, but a pValue of
    // rroMalzonkowOsobno is kept: the condition then fails for each item and pValue comes back
    // unchanged.
    if (item != nullptr && item->Kogo() == kdMal &&
        (!item->FSkala->DeepNull() || !item->FRyczalt->DeepNull()) && pValue != rroMalzonkowOsobno)
      return rroMalzonkowRazem;
  }
  return pValue;
}

void TInternetCol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TInternet*>(node);
    if (item == nullptr) continue;
    for (bool ryczalt : {true, false}) {
      TAsyCurrency* amount = ryczalt ? item->FRyczalt : item->FSkala;
      // Skips the usage answer along with the amount, so usage without an amount does not reach
      // the form from here. With both amounts filled it is written twice, once per return.
      if (amount->DeepEmpty()) continue;
      OdlWrite(*this, item->Kogo(), ryczalt, amount, InternetKwota);
      OdlWrite(*this, item->Kogo(), ryczalt, item->FKorzystalRokPoprzedni, InternetKorzystal);
    }
  }
}

void TInternetCol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  OdlClearEverywhere(*this, InternetKorzystal);
  OdlClearEverywhere(*this, InternetKwota);
}

void TInternetCol::Rebuild() {
  OdlForEachRebuildColumn(*this, false,
                          [&](TKogoDane pKogo, bool pRyczalt, pito::TPITO* pPito, int pColumn) {
                            TPoleFormularza* kwota = InternetKwota(pPito, pColumn);
                            TPoleFormularza* korzystal = InternetKorzystal(pPito, pColumn);
                            // A column counts as filled when either field has content; only when
                            // both are missing or empty is it left without touching an item.
                            if ((kwota == nullptr || kwota->DeepEmpty()) &&
                                (korzystal == nullptr || korzystal->DeepEmpty()))
                              return;
                            auto* item = dynamic_cast<TInternet*>(ItemFor(pKogo));
                            if (item == nullptr) return;
                            (pRyczalt ? item->FRyczalt : item->FSkala)->Update(kwota, true);
                            // Only a ticked field is copied. If one column of a person is ticked
                            // and the other is not, the unticked one does not reset the shared
                            // answer, whichever is visited first.
                            if (korzystal != nullptr && korzystal->AsVariant().AsBoolean())
                              item->FKorzystalRokPoprzedni->Update(korzystal, true);
                          });
}

TInternetCol* NewInternetCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInternetCol, TInternetColFacade>>(parent);
}

}  // namespace calc::assistant
