// The module of the sources of the PIT-38.
#include "calc/assistant/modules/other_sources/zrodla_pit38_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Moves a person's PIT-38 capital income between the assistant's items and the forms. A domestic
// item writes four amounts into the return itself, while a foreign item writes its amounts and tax
// into the PIT-38 section of a PIT/ZG annex. The base collection drives this: it clears the return
// through ClearReturn, has the items written, and calls RebuildReturn to make items again from
// filled fields. DomesticOf alone picks the domestic fields, so writing, clearing and rebuilding
// agree on them. The facades give the items' answers to callers through the vaxo interfaces.
template <typename Impl, typename I>
class TZrodloPIT38Facade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)

 protected:
  ~TZrodloPIT38Facade() = default;
  // The cast is unchecked, so NewItem must pair each facade with the node class that the facade
  // names as Impl.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TZrodloPIT38_WierszPIT8CFacade
    : public TZrodloPIT38Facade<TZrodloPIT38_WierszPIT8C, vaxo::IZrodloPIT38_WierszPIT8C> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodPIT8C)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyPIT8C)

 protected:
  ~TZrodloPIT38_WierszPIT8CFacade() = default;
};

class TZrodloPIT38ZagranicaFacade
    : public TZrodloPIT38Facade<TZrodloPIT38Zagranica, vaxo::IZrodloPIT38Zagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TZrodloPIT38ZagranicaFacade() = default;
};

class TZrodloPIT38ColFacade : public TAsyCollectionFacade<vaxo::IZrodloPIT38Col> {
 public:
  VAXO_ASY_COL_ADDS(TZrodloPIT38Col, IZrodloPIT38_WierszPIT8C, IZrodloPIT38Zagranica)

 protected:
  ~TZrodloPIT38ColFacade() = default;
};

// The domestic fields of the return, in the order the answers are read.
struct TPIT38Domestic {
  // DomesticOf fills these by position and all four have the same type, so a changed order would
  // still compile but send revenue to a costs field.
  TPoleFormularza* Przychod;
  TPoleFormularza* Koszty;
  TPoleFormularza* PrzychodPIT8C;
  TPoleFormularza* KosztyPIT8C;
};

TPIT38Domestic DomesticOf(TPIT38& pForm) {
  return {pForm.InnePrzychody->PIT38_InnePrzychody_Przych->PIT38_ppInnePrzychody_Przych,
          pForm.InnePrzychody->PIT38_InnePrzychody_Koszty->PIT38_ppInnePrzychody_Koszty,
          pForm.PrzychodyPIT8C->PIT38_PrzychPIT8C, pForm.PrzychodyPIT8C->PIT38_KosztyPIT8C};
}

}  // namespace

void TZrodloPIT38::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
}

void TZrodloPIT38::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKoszty});
}

void TZrodloPIT38::CheckErrors() {
  TAsyIncomeItem::CheckErrors();
  // Foreign items get this check too, because their CheckErrors calls this one first.
  OSCheckDeceased(*this, OSSeparateReturnDeceasedText());
}

void TZrodloPIT38_WierszPIT8C::CreateChildren() {
  TZrodloPIT38::CreateChildren();
  FPrzychodPIT8C = NewAsyCurrency(this);
  FKosztyPIT8C = NewAsyCurrency(this);
}

void TZrodloPIT38_WierszPIT8C::Update() {
  TZrodloPIT38::Update();
  AsyReadBack({FPrzychodPIT8C, FKosztyPIT8C});
}

// The collection calls this only for a person's single domestic item. With two or more it gathers
// DomesticAmounts from each and writes them together, since separate writes would go to the same
// four fields.
void TZrodloPIT38_WierszPIT8C::WriteDomestic(TPIT38& pForm) { AsyWriteRow(DomesticAmounts(pForm)); }

// This pairing serves writing, taking over the user's edits of a shared row, and giving each item
// its own amounts back in RebuildShared. An amount left out here would be missing from all three.
TAsyAmountRow TZrodloPIT38_WierszPIT8C::DomesticAmounts(TPIT38& pForm) {
  const TPIT38Domestic fields = DomesticOf(pForm);
  return {{FPrzychod, fields.Przychod},
          {FKoszty, fields.Koszty},
          {FPrzychodPIT8C, fields.PrzychodPIT8C},
          {FKosztyPIT8C, fields.KosztyPIT8C}};
}

void TZrodloPIT38Zagranica::CreateChildren() {
  TZrodloPIT38::CreateChildren();
  FKraj = NewAsyText(this);
  FPodatek = NewAsyCurrency(this);
}

void TZrodloPIT38Zagranica::Update() {
  TZrodloPIT38::Update();
  AsyReadBack({FKraj, FPodatek});
}

void TZrodloPIT38Zagranica::CheckErrors() {
  TZrodloPIT38::CheckErrors();
  AsyCheckForeignCountry(FKraj);
}

void TZrodloPIT38Zagranica::WriteForeign(THolder* pReturn) {
  // The annex has one PIT-38 section: an annex of the country is taken only
  // while that section is free.
  TPITZG* annex = AsyPlaceForeign(pReturn, Kogo(), FKraj,
                                  [](TPITZG* pZG) { return pZG->PIT38->BrakDanychUzytkownika(); });
  // Without an annex the item's amounts stay out of the return.
  if (annex == nullptr) return;
  TPITZG_DochodPapiery* dochod = annex->PIT38->PITZG_DochodPapiery;
  AsyWrite(FPrzychod, dochod->PITZG_ppBPrzychPapiery);
  AsyWrite(FKoszty, dochod->PITZG_ppBKosztyPapiery);
  AsyWrite(FPodatek, annex->PIT38->PITZG_PodatekPapiery);
}

TZrodloPIT38Col::TZrodloPIT38Col(TSysNode* parent)
    : TOSSeparateReturnCol(parent, kCaption, THPIT38, "PIT-8C") {}

// The base collection casts items to the domestic or foreign class by their Polska() flag without
// checking, so the class made here must match both pPolska and the template arguments of the
// collection.
TSubNode* TZrodloPIT38Col::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<TNodeObject<TZrodloPIT38_WierszPIT8C, TZrodloPIT38_WierszPIT8CFacade>>(this,
                                                                                          pKogo);
  return NewNode<TNodeObject<TZrodloPIT38Zagranica, TZrodloPIT38ZagranicaFacade>>(this, pKogo);
}

void TZrodloPIT38Col::ClearReturn(TPIT38& pForm) {
  const TPIT38Domestic fields = DomesticOf(pForm);
  // The domestic fields are emptied one by one, but in an annex the whole PIT-38 section goes. The
  // annexes themselves and their country stay in the list.
  for (TPoleFormularza* field :
       {fields.Przychod, fields.Koszty, fields.PrzychodPIT8C, fields.KosztyPIT8C})
    AsyEmptyNode(field, false);
  for (TPITZG* annex : OSAnnexes(pForm.InnePrzychody->VaxoZG)) AsyEmptyNode(annex->PIT38, true);
}

void TZrodloPIT38Col::RebuildReturn(TPIT38& pForm, TKogoDane pKogo) {
  const TPIT38Domestic fields = DomesticOf(pForm);
  // Several items in the row come back each with its own amounts.
  const bool shared = RebuildShared(
      pForm, pKogo, {fields.Przychod, fields.Koszty, fields.PrzychodPIT8C, fields.KosztyPIT8C});
  // RebuildShared returns true only if it found the addends of at least two items. For three it
  // has already made three items and this branch is skipped; for one it made nothing, and a single
  // item takes the fields as they stand.
  if (!shared &&
      AsyAnyFilled({fields.Przychod, fields.Koszty, fields.PrzychodPIT8C, fields.KosztyPIT8C}))
    if (TZrodloPIT38_WierszPIT8C* item = AddPolska(pKogo))
      AsyReadFrom({{item->FPrzychod, fields.Przychod},
                   {item->FKoszty, fields.Koszty},
                   {item->FPrzychodPIT8C, fields.PrzychodPIT8C},
                   {item->FKosztyPIT8C, fields.KosztyPIT8C}});
  for (TPITZG* annex : OSAnnexes(pForm.InnePrzychody->VaxoZG)) {
    TPITZG_DochodPapiery* dochod = annex->PIT38->PITZG_DochodPapiery;
    // An annex may be there for another section's sake, so only the PIT-38 amounts and tax decide.
    // A country alone makes no item, which means a foreign item without amounts does not come
    // back.
    if (!AsyAnyFilled({dochod->PITZG_ppBPrzychPapiery, dochod->PITZG_ppBKosztyPapiery,
                       annex->PIT38->PITZG_PodatekPapiery}))
      continue;
    if (TZrodloPIT38Zagranica* item = AddZagranica(pKogo))
      AsyReadFrom({{item->FKraj, annex->Panstwo},
                   {item->FPrzychod, dochod->PITZG_ppBPrzychPapiery},
                   {item->FKoszty, dochod->PITZG_ppBKosztyPapiery},
                   {item->FPodatek, annex->PIT38->PITZG_PodatekPapiery}});
  }
}

TZrodloPIT38Col* NewZrodloPIT38Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZrodloPIT38Col, TZrodloPIT38ColFacade>>(parent);
}

}  // namespace calc::assistant
