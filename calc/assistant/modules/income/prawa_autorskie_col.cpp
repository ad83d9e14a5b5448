// The module of income from author's rights.
#include "calc/assistant/modules/income/prawa_autorskie_col.h"

#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Exchanges income from author's rights between the assistant and the returns. AddPolska keeps to
// one domestic item for a person by handing out the existing one, while foreign items go to part A
// or part B of a PITZG annex. Part B also carries figures for a relief, which are typed in or left
// to the form depending on FUlgaAbolObliczanie. The write methods and the two rebuild methods must
// name the same fields, or a figure written would not come back. Removing an item also empties the
// person's advance for this source.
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

// Reads back the four revenue and cost amounts; TPrawaAutorskiePolska::Update calls this first and
// then adds the three answers of its own.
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

// Revenue and costs go to sub-rows of their form rows, whereas income, loss and advance are fields
// of the row itself. RebuildDomestic reads the same seven pairs, so the two lists change together.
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
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FUlgaAbolObliczanie = NewAsyBoolean(this);
  FUlgaAbolPrzychod = NewAsyCurrency(this);
  FUlgaAbolPrzychod50Proc = NewAsyCurrency(this);
  FUlgaAbolKoszty = NewAsyCurrency(this);
  FUlgaAbolKoszty50Proc = NewAsyCurrency(this);
  FPodatek = NewAsyCurrency(this);
  FUlgaAbolPodatek = NewAsyCurrency(this);
  // Relief figures are the form's by default. The flag is set last, once the five relief amounts
  // exist, because ForeignChange reads it and clears them through their pointers.
  FUlgaAbolObliczanie->SetValue(true);
}

// Looks at the flag whatever was changed, which is why the parameter is unused. A relief cost of
// 300 typed while the flag is true is cleared again by this call; FKoszty and FPodatek are not
// relief amounts and stay.
void TPrawaAutorskieZagranica::ForeignChange(TSysNode* /*pChanged*/) {
  // The amounts that count for the relief are then the form's own.
  if (FUlgaAbolObliczanie->Value())
    for (TAsyCurrency* kwota : {FUlgaAbolPrzychod, FUlgaAbolPrzychod50Proc, FUlgaAbolKoszty,
                                FUlgaAbolKoszty50Proc, FUlgaAbolPodatek})
      kwota->Clear();
}

void TPrawaAutorskieZagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FUlgaAbolObliczanie, FUlgaAbolPrzychod,
               FUlgaAbolPrzychod50Proc, FUlgaAbolKoszty, FUlgaAbolKoszty50Proc, FPodatek,
               FUlgaAbolPodatek});
}

// True for an empty item, and for one with FKraj filled while neither flag is set. Setting either
// flag on an item that is not empty turns the result to false.
bool TPrawaAutorskieZagranica::NotWritten() {
  // An item with its country and no method yet waits for the method.
  return DeepEmpty() || (!FProporcja->Value() && !FProgresja->Value() && !FKraj->Empty());
}

// Each predicate says whether its part of an annex is free. Part A is judged by its income node
// alone; part B also by the statement and the tax, since data in either means that part is already
// in use.
void TPrawaAutorskieZagranica::WriteForeign(THolder* pSkala) {
  TPITZG* annex = PlaceForeign(
      pSkala,
      [](TPITZG* pZG) { return pZG->PIT36->Prawa->PITZG_ADochodPrawa->BrakDanychUzytkownika(); },
      [](TPITZG* pZG) {
        TPITZG_Prawa* prawa = pZG->PIT36->Prawa;
        return prawa->PITZG_BDochodPrawa->BrakDanychUzytkownika() &&
               prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn
                   ->BrakDanychUzytkownika() &&
               prawa->PITZG_BPodatekPrawa->BrakDanychUzytkownika();
      });
  if (annex == nullptr) return;
  TPITZG_Prawa* prawa = annex->PIT36->Prawa;
  // FProgresja is tested first, so it wins if both flags hold, and its part takes neither tax nor
  // relief figures. With neither flag set nothing is written.
  if (FProgresja->Value()) {
    TPITZG_ADochodPrawa* a = prawa->PITZG_ADochodPrawa;
    AsyWrite(FPrzychod, a->PITZG_ppAPrzychPrawa);
    AsyWrite(FPrzychod50Proc, a->PITZG_ppAPrzychPrawa50ProcKoszty);
    AsyWrite(FKoszty, a->PITZG_ppAKosztyPrawa);
    AsyWrite(FKoszty50Proc, a->PITZG_ppAKosztyPrawa50Proc);
  } else if (FProporcja->Value()) {
    TPITZG_BDochodPrawa* b = prawa->PITZG_BDochodPrawa;
    AsyWrite(FPrzychod, b->PITZG_ppBPrzychPrawa);
    AsyWrite(FPrzychod50Proc, b->PITZG_ppBPrzychPrawa50ProcKoszty);
    AsyWrite(FKoszty, b->PITZG_ppBKosztyPrawa);
    AsyWrite(FKoszty50Proc, b->PITZG_ppBKosztyPrawa50Proc);
    AsyWrite(FPodatek, prawa->PITZG_BPodatekPrawa);
    // The statement is written ahead of the five relief answers because it settles whether their
    // rows are input or results.
    AsyWrite(FUlgaAbolObliczanie,
             prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->Kopia_dochod);
    // While the statement holds, the relief rows are the form's result
    // fields: the answers are bound to them and show what it works out.
    AsyWrite(FUlgaAbolPrzychod, b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn);
    AsyWrite(FUlgaAbolPrzychod50Proc, b->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn);
    AsyWrite(FUlgaAbolKoszty, b->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn);
    AsyWrite(FUlgaAbolKoszty50Proc, b->PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn);
    AsyWrite(FUlgaAbolPodatek, prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn);
  }
}

// Returns the person's existing domestic item if there is one, so that two sets of amounts do not
// compete for the single row WriteDomestic fills. Asking twice for kdPod gives the same item both
// times, and kdUndef matches the first domestic item of either person. A new item is made when the
// search finds none.
TPrawaAutorskiePolska* TPrawaAutorskieCol::AddPolska(TKogoDane pKogo) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TPrawaAutorskiePolska*>(node);
    if (item != nullptr && (pKogo == kdUndef || item->Kogo() == pKogo)) return item;
  }
  return TAsyIncomeCol::AddPolska(pKogo);
}

// The side is expressed by the class, so unlike pKogo it is not passed on to the node.
TSubNode* TPrawaAutorskieCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<TNodeObject<TPrawaAutorskiePolska, TPrawaAutorskiePolskaFacade>>(this, pKogo);
  return NewNode<TNodeObject<TPrawaAutorskieZagranica, TPrawaAutorskieZagranicaFacade>>(this,
                                                                                        pKogo);
}

void TPrawaAutorskieCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  TPIT36PIT37_Prawa* row = pForm->DochodyPrawa->GetDochody(pKolumna);
  if (row == nullptr) return;
  TPoleFormularza* przychod = row->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa;
  TPoleFormularza* przychod50 =
      row->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;
  TPoleFormularza* koszty = row->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa;
  TPoleFormularza* koszty50 = row->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc;
  // Income, loss or advance alone do not make an item; once revenue or costs do, all seven answers
  // are read.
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
}

// Parts A and B are tested one after the other, so an annex filled in both yields two items. The
// second argument of AddForeignOfPart names the part: false for A, true for B, the same split
// WriteForeign makes between FProgresja and FProporcja.
void TPrawaAutorskieCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  TPITZG_Prawa* prawa = pAnnex->PIT36->Prawa;
  TPITZG_ADochodPrawa* a = prawa->PITZG_ADochodPrawa;
  if (AsyAnyFilled({a->PITZG_ppAPrzychPrawa, a->PITZG_ppAKosztyPrawa,
                    a->PITZG_ppAPrzychPrawa50ProcKoszty, a->PITZG_ppAKosztyPrawa50Proc})) {
    if (TPrawaAutorskieZagranica* item = AddForeignOfPart(pKogo, false)) {
      AsyReadFrom({{item->FPrzychod, a->PITZG_ppAPrzychPrawa},
                   {item->FPrzychod50Proc, a->PITZG_ppAPrzychPrawa50ProcKoszty},
                   {item->FKoszty, a->PITZG_ppAKosztyPrawa},
                   {item->FKoszty50Proc, a->PITZG_ppAKosztyPrawa50Proc},
                   {item->FKraj, pAnnex->Panstwo}});
    }
  }
  TPITZG_BDochodPrawa* b = prawa->PITZG_BDochodPrawa;
  // The relief rows and both taxes count as data too, but not the statement: a part B holding just
  // Kopia_dochod produces no item.
  if (AsyAnyFilled({b->PITZG_ppBPrzychPrawa, b->PITZG_ppBKosztyPrawa,
                    b->PITZG_ppBPrzychPrawa50ProcKoszty, b->PITZG_ppBKosztyPrawa50Proc,
                    b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn,
                    b->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn,
                    b->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn,
                    b->PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn, prawa->PITZG_BPodatekPrawa,
                    prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn})) {
    if (TPrawaAutorskieZagranica* item = AddForeignOfPart(pKogo, true)) {
      // A new item starts with FUlgaAbolObliczanie true, so the annex's own statement has to be
      // read for a false one to survive the round trip.
      AsyReadFrom(
          {{item->FKraj, pAnnex->Panstwo},
           {item->FPrzychod, b->PITZG_ppBPrzychPrawa},
           {item->FPrzychod50Proc, b->PITZG_ppBPrzychPrawa50ProcKoszty},
           {item->FKoszty, b->PITZG_ppBKosztyPrawa},
           {item->FKoszty50Proc, b->PITZG_ppBKosztyPrawa50Proc},
           {item->FUlgaAbolObliczanie,
            prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->Kopia_dochod},
           {item->FUlgaAbolPrzychod, b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn},
           {item->FUlgaAbolPrzychod50Proc, b->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn},
           {item->FUlgaAbolKoszty, b->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn},
           {item->FUlgaAbolKoszty50Proc, b->PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn},
           {item->FPodatek, prawa->PITZG_BPodatekPrawa},
           {item->FUlgaAbolPodatek, prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn}});
    }
  }
}

void TPrawaAutorskieCol::WriteDomestic(TKogoDane pKogo) {
  ForEachDomestic(pKogo, [pKogo](TPrawaAutorskiePolska& pItem, TPITSkala& pForm) {
    if (TPIT36PIT37_Prawa* row = pForm.DochodyPrawa->DochodyOsoby(pKogo)) pItem.WriteDomestic(row);
  });
}

void TPrawaAutorskieCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Goes by the returns and annexes rather than the items, so figures of an item that no longer
  // exists are emptied too.
  for (TPITSkala* form : AsyAllSkala(*this)) AsyEmptyNode(form->DochodyPrawa, true);
  for (TPITZG* annex : AsyAllPITZG(*this)) AsyEmptyNode(annex->PIT36->Prawa, true);
}

void TPrawaAutorskieCol::RemoveChild(TSysNode* AObject) {
  // The person is read before the base call, since AObject may be gone once it has been removed,
  // and AsyEmptyScaleAdvance needs to know whose advance to empty. Removing a foreign item empties
  // the advance even if a domestic one remains.
  const TKogoDane kogo = AsyIncomeItemKogo(AObject);
  TAsyIncomeCol::RemoveChild(AObject);
  // The person's advance from this source goes with any of its items.
  AsyEmptyScaleAdvance(*this, kogo,
                       [](TZaliczkiSkala& pItem) -> TZaliczkiZrodlo* { return pItem.FPrawaAutor; });
}

TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent) {
  return NewNode<TNodeObject<TPrawaAutorskieCol, TPrawaAutorskieColFacade>>(parent);
}

}  // namespace calc::assistant
