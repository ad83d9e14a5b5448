// The module of the sources of the PIT-39.
#include "calc/assistant/modules/other_sources/zrodla_pit39_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Moves a person's PIT-39 income between the assistant's items and the forms. A domestic item
// writes revenue, costs and the depreciation sum into the return, and a foreign item, which
// extends the domestic class with a country and a tax, writes into the PIT-39 section of a PIT/ZG
// annex. The base collection decides when the return is cleared, written or read back, and the
// classes here supply the fields for each step. Rebuilding handles the domestic row first and then
// makes at most one foreign item per annex.
template <typename Impl, typename I>
class TZrodloPIT39Facade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SumaOdpisowAmortyzacyjnych)

 protected:
  ~TZrodloPIT39Facade() = default;
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TZrodloPIT39ZagranicaFacade
    : public TZrodloPIT39Facade<TZrodloPIT39Zagranica, vaxo::IZrodloPIT39Zagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TZrodloPIT39ZagranicaFacade() = default;
};

class TZrodloPIT39ColFacade : public TAsyCollectionFacade<vaxo::IZrodloPIT39Col> {
 public:
  VAXO_ASY_COL_ADDS(TZrodloPIT39Col, IZrodloPIT39, IZrodloPIT39Zagranica)

 protected:
  ~TZrodloPIT39ColFacade() = default;
};

// The domestic fields of the return, in the order the answers are read.
struct TPIT39Domestic {
  // The order must match the positional initialiser in DomesticOf, as the compiler cannot tell
  // these fields apart.
  TPoleFormularza* Przychod;
  TPoleFormularza* Koszty;
  TPoleFormularza* Odpisy;
};

TPIT39Domestic DomesticOf(TPIT39& pForm) {
  return {pForm.PIT39_Przychod->PIT39_ppPrzychod, pForm.PIT39_Koszty->PIT39_ppKoszty,
          pForm.PIT39_SumaOdpisowAmortyzacyjnych->PIT39_ppSumaOdpisowAmortyzacyjnych};
}

}  // namespace

void TZrodloPIT39::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
  FSumaOdpisowAmortyzacyjnych = NewAsyCurrency(this);
}

void TZrodloPIT39::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKoszty, FSumaOdpisowAmortyzacyjnych});
}

void TZrodloPIT39::CheckErrors() {
  TAsyIncomeItem::CheckErrors();
  OSCheckDeceased(*this, OSSeparateReturnDeceasedText());
}

void TZrodloPIT39::WriteDomestic(TPIT39& pForm) { AsyWriteRow(DomesticAmounts(pForm)); }

// Both the single write and the shared row of several items take their fields from here. A new
// domestic amount must also be added to ClearReturn and RebuildReturn, which list the fields
// themselves.
TAsyAmountRow TZrodloPIT39::DomesticAmounts(TPIT39& pForm) {
  const TPIT39Domestic fields = DomesticOf(pForm);
  return {{FPrzychod, fields.Przychod},
          {FKoszty, fields.Koszty},
          {FSumaOdpisowAmortyzacyjnych, fields.Odpisy}};
}

void TZrodloPIT39Zagranica::CreateChildren() {
  TZrodloPIT39::CreateChildren();
  FKraj = NewAsyText(this);
  FPodatek = NewAsyCurrency(this);
}

void TZrodloPIT39Zagranica::Update() {
  TZrodloPIT39::Update();
  AsyReadBack({FKraj, FPodatek});
}

void TZrodloPIT39Zagranica::CheckErrors() {
  TZrodloPIT39::CheckErrors();
  AsyCheckForeignCountry(FKraj);
}

void TZrodloPIT39Zagranica::WriteForeign(THolder* pReturn) {
  // An annex is accepted only while its PIT-39 section holds nothing the user typed, so that this
  // item does not write over such figures.
  TPITZG* annex = AsyPlaceForeign(pReturn, Kogo(), FKraj,
                                  [](TPITZG* pZG) { return pZG->PIT39->BrakDanychUzytkownika(); });
  if (annex == nullptr) return;
  TPITZG_DochodNieruchomosci* dochod = annex->PIT39->PITZG_DochodNieruchomosci;
  AsyWrite(FPrzychod, dochod->PITZG_ppBPrzychNieruchomosci);
  AsyWrite(FKoszty, dochod->PITZG_ppBKosztyNieruchomosci);
  AsyWrite(FSumaOdpisowAmortyzacyjnych, dochod->PITZG_ppBSumaOdpisowAmort);
  // The tax sits directly in the PIT-39 section, not in the income node that holds the other three
  // amounts.
  AsyWrite(FPodatek, annex->PIT39->PITZG_PodatekNieruchomosci);
}

// THPIT39 must be the holder kind whose form is a TPIT39. The base class finds returns by this
// kind and then casts the form, and a form of another class is passed over silently.
TZrodloPIT39Col::TZrodloPIT39Col(TSysNode* parent)
    : TOSSeparateReturnCol(parent, kCaption, THPIT39, "Zbycie") {}

// The foreign class derives from the domestic one, so a type test alone cannot tell them apart.
// The collection sorts items by the Polska() flag instead, which the constructors set to true or
// false.
TSubNode* TZrodloPIT39Col::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<TNodeObject<TZrodloPIT39, TZrodloPIT39Facade<TZrodloPIT39, vaxo::IZrodloPIT39>>>(
        this, pKogo);
  return NewNode<TNodeObject<TZrodloPIT39Zagranica, TZrodloPIT39ZagranicaFacade>>(this, pKogo);
}

void TZrodloPIT39Col::ClearReturn(TPIT39& pForm) {
  const TPIT39Domestic fields = DomesticOf(pForm);
  for (TPoleFormularza* field : {fields.Przychod, fields.Koszty, fields.Odpisy})
    AsyEmptyNode(field, false);
  // Only the PIT-39 section of each annex is emptied, so what other sections hold is left alone.
  for (TPITZG* annex : OSAnnexes(pForm.PIT39_VaxoZG)) AsyEmptyNode(annex->PIT39, true);
}

void TZrodloPIT39Col::RebuildReturn(TPIT39& pForm, TKogoDane pKogo) {
  const TPIT39Domestic fields = DomesticOf(pForm);
  // Several items in the row come back each with its own amounts.
  const bool shared = RebuildShared(pForm, pKogo, {fields.Przychod, fields.Koszty, fields.Odpisy});
  // Without the test of shared, a row made by two items would come back as three: the two from
  // RebuildShared and one more with the figures of the whole row.
  if (!shared && AsyAnyFilled({fields.Przychod, fields.Koszty, fields.Odpisy}))
    if (TZrodloPIT39* item = AddPolska(pKogo))
      AsyReadFrom({{item->FPrzychod, fields.Przychod},
                   {item->FKoszty, fields.Koszty},
                   {item->FSumaOdpisowAmortyzacyjnych, fields.Odpisy}});
  for (TPITZG* annex : OSAnnexes(pForm.PIT39_VaxoZG)) {
    TPITZG_DochodNieruchomosci* dochod = annex->PIT39->PITZG_DochodNieruchomosci;
    // One filled field is enough: an annex with only a tax of 50 still gives an item, with the
    // other amounts read from empty fields. An annex with none of the four is skipped, even if it
    // names a country.
    if (!AsyAnyFilled({dochod->PITZG_ppBPrzychNieruchomosci, dochod->PITZG_ppBKosztyNieruchomosci,
                       dochod->PITZG_ppBSumaOdpisowAmort,
                       annex->PIT39->PITZG_PodatekNieruchomosci}))
      continue;
    if (TZrodloPIT39Zagranica* item = AddZagranica(pKogo))
      AsyReadFrom({{item->FKraj, annex->Panstwo},
                   {item->FPrzychod, dochod->PITZG_ppBPrzychNieruchomosci},
                   {item->FKoszty, dochod->PITZG_ppBKosztyNieruchomosci},
                   {item->FSumaOdpisowAmortyzacyjnych, dochod->PITZG_ppBSumaOdpisowAmort},
                   {item->FPodatek, annex->PIT39->PITZG_PodatekNieruchomosci}});
  }
}

TZrodloPIT39Col* NewZrodloPIT39Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZrodloPIT39Col, TZrodloPIT39ColFacade>>(parent);
}

}  // namespace calc::assistant
