// The module of income from author's rights.
#include "calc/assistant/modules/income/prawa_autorskie_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::assistant {
namespace {

template <typename Impl, typename I>
class TPrawaAutorskieFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty50Proc)

 protected:
  ~TPrawaAutorskieFacade() = default;
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TPrawaAutorskiePolskaFacade
    : public TPrawaAutorskieFacade<TPrawaAutorskiePolska, vaxo::IPrawaAutorskiePolska> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Dochod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Strata)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TPrawaAutorskiePolskaFacade() = default;
};

class TPrawaAutorskieZagranicaFacade
    : public TPrawaAutorskieFacade<TPrawaAutorskieZagranica, vaxo::IPrawaAutorskieZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, UlgaAbolObliczanie)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, UlgaAbolPrzychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, UlgaAbolPrzychod50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, UlgaAbolKoszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, UlgaAbolKoszty50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, UlgaAbolPodatek)

 protected:
  ~TPrawaAutorskieZagranicaFacade() = default;
};

class TPrawaAutorskieColFacade : public TAsyCollectionFacade<vaxo::IPrawaAutorskieCol> {
 public:
  VAXO_ASY_COL_ADDS(TPrawaAutorskieCol, IPrawaAutorskiePolska, IPrawaAutorskieZagranica)

 protected:
  ~TPrawaAutorskieColFacade() = default;
};

}  // namespace

void TPrawaAutorskie::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this, "Przychod");
  FPrzychod50Proc = NewAsyCurrency(this, "Prz50");
  FKoszty = NewAsyCurrency(this, "Ko");
  FKoszty50Proc = NewAsyCurrency(this, "Ko50");
}

void TPrawaAutorskie::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FPrzychod50Proc, FKoszty, FKoszty50Proc});
}

void TPrawaAutorskiePolska::CreateChildren() {
  TPrawaAutorskie::CreateChildren();
  FDochod = NewAsyCurrency(this);
  FStrata = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
}

void TPrawaAutorskiePolska::Update() {
  TPrawaAutorskie::Update();
  AsyReadBack({FDochod, FStrata, FZaliczka});
}

void TPrawaAutorskiePolska::WriteDomestic(TPIT36PIT37_Prawa* pRow) {
  AsyWrite(FPrzychod, pRow->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa);
  AsyWrite(FPrzychod50Proc,
           pRow->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty);
  AsyWrite(FKoszty, pRow->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa);
  AsyWrite(FKoszty50Proc, pRow->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc);
  AsyWrite(FDochod, pRow->PIT36PIT37_DochodPrawa);
  AsyWrite(FStrata, pRow->PIT36PIT37_StrataPrawa);
  AsyWrite(FZaliczka, pRow->PIT36PIT37_ZalPrawa);
}

void TPrawaAutorskieZagranica::CreateChildren() {
  TPrawaAutorskie::CreateChildren();
  FKraj = NewAsyText(this);
  FProporcja = NewAsyBoolean(this);
  FProgresja = NewAsyBoolean(this);
  FUlgaAbolObliczanie = NewAsyBoolean(this);
  FUlgaAbolPrzychod = NewAsyCurrency(this);
  FUlgaAbolPrzychod50Proc = NewAsyCurrency(this);
  FUlgaAbolKoszty = NewAsyCurrency(this);
  FUlgaAbolKoszty50Proc = NewAsyCurrency(this);
  FPodatek = NewAsyCurrency(this);
  FUlgaAbolPodatek = NewAsyCurrency(this);
  FUlgaAbolObliczanie->SetValue(true);
}

void TPrawaAutorskieZagranica::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (!ChangeNotificationProcessing()) {
    SetChangeNotificationProcessing(true);
    try {
      Method().Exclude(Node);
      // The amounts that count for the relief are then the form's own.
      if (FUlgaAbolObliczanie->Value())
        for (TAsyCurrency* kwota : {FUlgaAbolPrzychod, FUlgaAbolPrzychod50Proc, FUlgaAbolKoszty,
                                    FUlgaAbolKoszty50Proc, FUlgaAbolPodatek})
          kwota->Clear();
    } catch (...) {
      SetChangeNotificationProcessing(false);
      throw;
    }
    SetChangeNotificationProcessing(false);
  }
  TPrawaAutorskie::NotifyChange(Sender, Node, Accept);
}

void TPrawaAutorskieZagranica::Update() {
  TPrawaAutorskie::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FUlgaAbolObliczanie, FUlgaAbolPrzychod,
               FUlgaAbolPrzychod50Proc, FUlgaAbolKoszty, FUlgaAbolKoszty50Proc, FPodatek,
               FUlgaAbolPodatek});
}

void TPrawaAutorskieZagranica::CheckErrors() {
  TPrawaAutorskie::CheckErrors();
  Method().Check(*this);
}

TPrawaAutorskiePolska* TPrawaAutorskieCol::AddPolska(TKogoDane pKogo) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TPrawaAutorskiePolska*>(node);
    if (item != nullptr && (pKogo == kdUndef || item->Kogo() == pKogo)) return item;
  }
  return static_cast<TPrawaAutorskiePolska*>(AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewNode<TNodeObject<TPrawaAutorskiePolska, TPrawaAutorskiePolskaFacade>>(parent, pKogo);
  }));
}

TPrawaAutorskieZagranica* TPrawaAutorskieCol::AddZagranica(TKogoDane pKogo) {
  return static_cast<TPrawaAutorskieZagranica*>(
      AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
        return NewNode<TNodeObject<TPrawaAutorskieZagranica, TPrawaAutorskieZagranicaFacade>>(
            parent, pKogo);
      }));
}

TEnumRodzajRozliczenia TPrawaAutorskieCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  return AsyJointForSpouse(pValue, AsyHasAnyItem(*this, kdMal));
}

vaxo::TPITSkalaRodzajPowiazan TPrawaAutorskieCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
  if (AsyHasItem(*this, kogo, false)) return vaxo::rp_PIT36;
  if (AsyHasItem(*this, kogo, true)) return vaxo::rp_PIT37;
  return pValue;
}

void TPrawaAutorskieCol::Update() {
  TAsyCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  AsyForEachRebuildColumn(*this, [this](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
    TPIT36PIT37_Prawa* row = pForm->DochodyPrawa->GetDochody(pKolumna);
    if (row == nullptr) return;
    TPoleFormularza* przychod = row->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa;
    TPoleFormularza* przychod50 =
        row->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;
    TPoleFormularza* koszty = row->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa;
    TPoleFormularza* koszty50 =
        row->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc;
    if (!AsyAnyFilled({przychod, przychod50, koszty, koszty50})) return;
    TPrawaAutorskiePolska* item = AddPolska(pKogo);
    if (item == nullptr) return;
    AsyReadFrom({{item->FPrzychod, przychod},
                 {item->FPrzychod50Proc, przychod50},
                 {item->FKoszty, koszty},
                 {item->FKoszty50Proc, koszty50},
                 {item->FDochod, row->PIT36PIT37_DochodPrawa},
                 {item->FStrata, row->PIT36PIT37_StrataPrawa},
                 {item->FZaliczka, row->PIT36PIT37_ZalPrawa}});
  });
}

void TPrawaAutorskieCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TSubNode* node : Items()) {
      auto* item = dynamic_cast<TPrawaAutorskiePolska*>(node);
      if (item == nullptr || item->Kogo() != kogo) continue;
      TPITSkala* form = AsyDomesticSkala(*this, kogo);
      if (form == nullptr) continue;
      if (TPIT36PIT37_Prawa* row = form->DochodyPrawa->DochodyOsoby(kogo)) item->WriteDomestic(row);
    }
  }
}

void TPrawaAutorskieCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) AsyEmptyNode(form->DochodyPrawa, true);
}

TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent) {
  return NewNode<TNodeObject<TPrawaAutorskieCol, TPrawaAutorskieColFacade>>(parent);
}

}  // namespace calc::assistant
