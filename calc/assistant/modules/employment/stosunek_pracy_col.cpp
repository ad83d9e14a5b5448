// The module of income from employment.
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Keeps employment income in step between the assistant's items and the forms. A foreign item
// fills its own part of a PIT/ZG annex, but all domestic employments of a person share one row of
// the scale return. A single employment is written to that row directly; with two or more, FWiersz
// puts their amounts into the shared fields as addends and can hand them back item by item. Edits
// typed over a shared row must therefore be taken before the fields are emptied or the items read
// back. The Rebuild methods go the other way and create items from filled forms.
template <typename Impl, typename I>
class TStosunekPracyFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty50Proc)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, IloscSPJeden)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, IloscSPWiele)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, InfoDojazdZDojazdem)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, InfoDojazdBezDojazdu)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DodatekZaRozlakeByl)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, DodatekZaRozlakeNieByl)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyBilety)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KosztyFaktyczne)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Dochod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Strata)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TStosunekPracyFacade() = default;
  // As the cast is unchecked, each facade must be combined with its own Impl, as the two object
  // aliases below do.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TStosunekPracyZagranicaFacade
    : public TStosunekPracyFacade<TStosunekPracyZagranica, vaxo::IStosunekPracyZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TStosunekPracyZagranicaFacade() = default;
};

class TStosunekPracyColFacade : public TAsyCollectionFacade<vaxo::IStosunekPracyCol> {
 public:
  VAXO_ASY_COL_ADDS(TStosunekPracyCol, IStosunekPracy, IStosunekPracyZagranica)

 protected:
  ~TStosunekPracyColFacade() = default;
};

using TStosunekPracyObject =
    TNodeObject<TStosunekPracy, TStosunekPracyFacade<TStosunekPracy, vaxo::IStosunekPracy>>;
using TStosunekPracyZagranicaObject =
    TNodeObject<TStosunekPracyZagranica, TStosunekPracyZagranicaFacade>;

}  // namespace

// Foreign items run this too, so they also get FDochod, FStrata and FZaliczka, although WritePart
// has no field for these three.
void TStosunekPracy::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FPrzychod50Proc = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
  FKoszty50Proc = NewAsyCurrency(this);
  FIloscSPJeden = NewAsyBoolean(this);
  FIloscSPWiele = NewAsyBoolean(this);
  FInfoDojazdZDojazdem = NewAsyBoolean(this);
  FInfoDojazdBezDojazdu = NewAsyBoolean(this);
  FDodatekZaRozlakeByl = NewAsyBoolean(this);
  FDodatekZaRozlakeNieByl = NewAsyBoolean(this);
  FKosztyBilety = NewAsyCurrency(this);
  FKosztyFaktyczne = NewAsyCurrency(this);
  FDochod = NewAsyCurrency(this);
  FStrata = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
}

// Keeps the two answers of a pair from both being ticked: choosing FIloscSPWiele, for example,
// clears FIloscSPJeden. The chain stops at the first pair that contains the changed node, as a
// node belongs to one pair at most. The base class is told only after the pair is settled.
void TStosunekPracy::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  // Clearing the other answer of a pair is itself a change; this check and the muted block below
  // keep it from starting another round.
  if (ChangeNotificationProcessing()) return;
  AsyWithoutNotifications(*this, [&] {
    if (!AsyExcludePair(Node, FIloscSPJeden, FIloscSPWiele) &&
        !AsyExcludePair(Node, FInfoDojazdZDojazdem, FInfoDojazdBezDojazdu))
      AsyExcludePair(Node, FDodatekZaRozlakeByl, FDodatekZaRozlakeNieByl);
  });
  TAsyIncomeItem::NotifyChange(Sender, Node, Accept);
}

void TStosunekPracy::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FPrzychod50Proc, FKoszty, FKoszty50Proc, FIloscSPJeden, FIloscSPWiele,
               FInfoDojazdZDojazdem, FInfoDojazdBezDojazdu, FDodatekZaRozlakeByl,
               FDodatekZaRozlakeNieByl, FKosztyBilety, FKosztyFaktyczne, FDochod, FStrata});
  // The advance has a field only in the domestic row; a foreign item has FPodatek instead.
  if (Polska()) AsyReadBack({FZaliczka});
}

// Used when the person has exactly one domestic employment, so the whole row belongs to this item,
// including its choices, income and loss. With several employments the collection goes through
// DomesticAmounts and WriteChoices instead.
void TStosunekPracy::WriteDomestic(TDochodyStosunekPracy* pRow) {
  TPIT36PIT37_KosztySP* koszty = pRow->PIT36PIT37_KosztySP;
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* opcje =
      koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  AsyWrite(FPrzychod, pRow->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj);
  AsyWrite(FPrzychod50Proc,
           pRow->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj);
  AsyWrite(FKoszty, koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj);
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = opcje->PIT36PIT37_ppKosztySPIloscSP;
  AsyWritePair(FIloscSPJeden, ilosc->ZJednegoSP, FIloscSPWiele, ilosc->ZWieluSP);
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = opcje->PIT36PIT37_ppKosztySPInfoDojazd;
  AsyWritePair(FInfoDojazdZDojazdem, dojazd->ZDojazdem, FInfoDojazdBezDojazdu, dojazd->BezDojazdu);
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* rozlaka = opcje->PIT36PIT37_ppKosztySPDodatekZaRozlake;
  AsyWritePair(FDodatekZaRozlakeByl, rozlaka->BylWyplDodatekZaRozlake, FDodatekZaRozlakeNieByl,
               rozlaka->NieBylWyplDodatekZaRozlake);
  AsyWrite(FKosztyBilety, koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety);
  // Going by the code, the field with Autorskie in its name carries FKosztyFaktyczne, while
  // FKoszty50Proc has a field of its own further down. DomesticAmounts and RebuildDomestic use the
  // same pairing, and so do the annex methods.
  AsyWrite(FKosztyFaktyczne,
           koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj);
  AsyWrite(FKoszty50Proc, pRow->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj);
  AsyWrite(FDochod, pRow->PIT36PIT37_DochodSP);
  AsyWrite(FStrata, pRow->PIT36PIT37_StrataSP);
  AsyWrite(FZaliczka, pRow->PIT36PIT37_ZalSP);
}

// Pairs each amount that can be added up across employments with its field in the row. Choices are
// left out because they cannot be summed, and FDochod and FStrata are not treated as addends
// either. RebuildDomestic passes the same seven fields to ItemsHeld, so the two lists have to
// change together.
TAsyAmountRow TStosunekPracy::DomesticAmounts(TDochodyStosunekPracy* pRow) {
  TPIT36PIT37_KosztySP* koszty = pRow->PIT36PIT37_KosztySP;
  return {{FPrzychod, pRow->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj},
          {FPrzychod50Proc,
           pRow->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj},
          {FKoszty, koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj},
          {FKosztyBilety, koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety},
          {FKosztyFaktyczne,
           koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj},
          {FKoszty50Proc, pRow->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj},
          {FZaliczka, pRow->PIT36PIT37_ZalSP}};
}

// Serves both part A and part B, which have the same type. The foreign tax is not part of it,
// since WriteForeign writes that for part B alone.
void TStosunekPracy::WritePart(TPITZG_DochodSP* pPart) {
  TPITZG_SPBezAutors50Proc* bez = pPart->BezAutors;
  TPITZG_InformacjeKosztowSP* opcje = bez->Informacje;
  AsyWrite(FPrzychod, bez->PrzychSP);
  AsyWrite(FKoszty, bez->KosztySPKw);
  AsyWrite(FKosztyBilety, bez->KosztySPBilety);
  AsyWrite(FKosztyFaktyczne, bez->KosztySPAutorskie);
  AsyWritePair(FIloscSPJeden, opcje->KosztySPIloscSP->ZJednegoSP, FIloscSPWiele,
               opcje->KosztySPIloscSP->ZWieluSP);
  AsyWritePair(FInfoDojazdZDojazdem, opcje->KosztySPInfoDojazd->ZDojazdem, FInfoDojazdBezDojazdu,
               opcje->KosztySPInfoDojazd->BezDojazdu);
  AsyWritePair(FDodatekZaRozlakeByl, opcje->KosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake,
               FDodatekZaRozlakeNieByl,
               opcje->KosztySPDodatekZaRozlake->NieBylWyplDodatekZaRozlake);
  AsyWrite(FPrzychod50Proc, pPart->ZAutors->PrzychSP50ProcKoszty);
  AsyWrite(FKoszty50Proc, pPart->ZAutors->KosztySP50Proc);
}

// The mirror of WritePart: an answer added to one must be added to the other, or it is lost when
// items are rebuilt from an annex.
void TStosunekPracy::ReadPart(TPITZG_DochodSP* pPart) {
  TPITZG_SPBezAutors50Proc* bez = pPart->BezAutors;
  TPITZG_InformacjeKosztowSP* opcje = bez->Informacje;
  AsyReadFrom(
      {{FPrzychod, bez->PrzychSP},
       {FKoszty, bez->KosztySPKw},
       {FKosztyBilety, bez->KosztySPBilety},
       {FKosztyFaktyczne, bez->KosztySPAutorskie},
       {FIloscSPJeden, opcje->KosztySPIloscSP->ZJednegoSP},
       {FIloscSPWiele, opcje->KosztySPIloscSP->ZWieluSP},
       {FInfoDojazdZDojazdem, opcje->KosztySPInfoDojazd->ZDojazdem},
       {FInfoDojazdBezDojazdu, opcje->KosztySPInfoDojazd->BezDojazdu},
       {FDodatekZaRozlakeByl, opcje->KosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake},
       {FDodatekZaRozlakeNieByl, opcje->KosztySPDodatekZaRozlake->NieBylWyplDodatekZaRozlake},
       {FPrzychod50Proc, pPart->ZAutors->PrzychSP50ProcKoszty},
       {FKoszty50Proc, pPart->ZAutors->KosztySP50Proc}});
}

void TStosunekPracyZagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FPodatek = NewAsyCurrency(this);
  // A new foreign item starts with one employment, no commuting and no separation allowance. The
  // answers must exist before they can be set, so this has to follow the base call.
  FIloscSPJeden->SetValue(true);
  FInfoDojazdBezDojazdu->SetValue(true);
  FDodatekZaRozlakeNieByl->SetValue(true);
}

void TStosunekPracyZagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FPodatek});
}

// Progression leads to part A, proportion to part B together with the tax. Progression is tested
// first and wins if both are ticked; with neither, no amount is written.
void TStosunekPracyZagranica::WriteForeign(THolder* pSkala) {
  TPITZG* annex = PlaceForeign(
      pSkala,
      [](TPITZG* pZG) {
        return pZG->PIT36->StosunekPracy->PITZG_ADochodSP->BrakDanychUzytkownika();
      },
      [](TPITZG* pZG) {
        return pZG->PIT36->StosunekPracy->PITZG_BDochodSP->BrakDanychUzytkownika();
      });
  if (annex == nullptr) return;
  TPITZG_StosunekPracy* sekcja = annex->PIT36->StosunekPracy;
  if (FProgresja->Value()) {
    WritePart(sekcja->PITZG_ADochodSP);
  } else if (FProporcja->Value()) {
    WritePart(sekcja->PITZG_BDochodSP);
    AsyWrite(FPodatek, sekcja->PITZG_PodatekSP);
  }
}

// A domestic item is a plain TStosunekPracy, which is also the base of the foreign one. A cast to
// TStosunekPracy therefore does not tell them apart; Polska() does.
TSubNode* TStosunekPracyCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska) return NewNode<TStosunekPracyObject>(this, pKogo);
  return NewNode<TStosunekPracyZagranicaObject>(this, pKogo);
}

void TStosunekPracyCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  TDochodyStosunekPracy* pRow = pForm->DochodyStosunekPracy->GetDochody(pKolumna);
  if (pRow == nullptr) return;
  TPIT36PIT37_KosztySP* koszty = pRow->PIT36PIT37_KosztySP;
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* opcje =
      koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  TPoleFormularza* przychod = pRow->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
  TPoleFormularza* przychod50 =
      pRow->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj;
  TPoleFormularza* autorskie =
      koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj;
  TPoleFormularza* bilety = koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety;
  TPoleFormularza* kw = koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj;
  TPoleFormularza* koszty50 = pRow->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj;
  // The row must hold at least one of the six income or cost amounts. An advance alone, or ticked
  // choices without amounts, creates no item.
  if (!AsyAnyFilled({przychod, przychod50, autorskie, bilety, kw, koszty50})) return;
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = opcje->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = opcje->PIT36PIT37_ppKosztySPInfoDojazd;
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* rozlaka = opcje->PIT36PIT37_ppKosztySPDodatekZaRozlake;
  // The form has a single set of choices per row, so every item rebuilt from a shared row receives
  // the same ones; differing answers of the original employments cannot be recovered here.
  const auto choices = [&](TStosunekPracy* pItem) {
    AsyReadFrom({{pItem->FIloscSPJeden, ilosc->ZJednegoSP},
                 {pItem->FIloscSPWiele, ilosc->ZWieluSP},
                 {pItem->FInfoDojazdZDojazdem, dojazd->ZDojazdem},
                 {pItem->FInfoDojazdBezDojazdu, dojazd->BezDojazdu},
                 {pItem->FDodatekZaRozlakeByl, rozlaka->BylWyplDodatekZaRozlake},
                 {pItem->FDodatekZaRozlakeNieByl, rozlaka->NieBylWyplDodatekZaRozlake}});
  };
  // A row that holds the addends of several employments gives each of
  // them back with its own amounts.
  const std::size_t held = FWiersz.ItemsHeld(
      {przychod, przychod50, kw, bilety, autorskie, koszty50, pRow->PIT36PIT37_ZalSP});
  // With held equal to 3, three items are added and given the addends 0, 1 and 2 of each field.
  // When held is 0 or 1 the row is read as one employment below.
  if (held >= 2) {
    for (std::size_t i = 0; i < held; ++i) {
      TStosunekPracy* item = AddPolska(pKogo);
      if (item == nullptr) return;
      choices(item);
      // Only the amounts listed by DomesticAmounts come back this way; the row's income and loss
      // are not split between the items.
      FWiersz.GiveBack(item->DomesticAmounts(pRow), i);
    }
    // Going on would add one more item carrying the totals of the row, counting the same income
    // twice.
    return;
  }
  TStosunekPracy* item = AddPolska(pKogo);
  if (item == nullptr) return;
  choices(item);
  AsyReadFrom({{item->FPrzychod, przychod},
               {item->FPrzychod50Proc, przychod50},
               {item->FKoszty, kw},
               {item->FKoszty50Proc, koszty50},
               {item->FKosztyBilety, bilety},
               {item->FKosztyFaktyczne, autorskie},
               {item->FDochod, pRow->PIT36PIT37_DochodSP},
               {item->FStrata, pRow->PIT36PIT37_StrataSP},
               {item->FZaliczka, pRow->PIT36PIT37_ZalSP}});
}

void TStosunekPracyCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  TPITZG_StosunekPracy* sekcja = pAnnex->PIT36->StosunekPracy;
  // Looks at amounts only, so a part in which nothing but choices is ticked does not count as
  // filled.
  const auto filled = [](TPITZG_DochodSP* pPart) {
    return AsyAnyFilled({pPart->BezAutors->PrzychSP, pPart->BezAutors->KosztySPKw,
                         pPart->BezAutors->KosztySPBilety, pPart->BezAutors->KosztySPAutorskie,
                         pPart->ZAutors->PrzychSP50ProcKoszty, pPart->ZAutors->KosztySP50Proc});
  };
  if (filled(sekcja->PITZG_ADochodSP)) {
    if (TStosunekPracyZagranica* item = AddForeignOfPart(pKogo, false)) {
      item->ReadPart(sekcja->PITZG_ADochodSP);
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo}});
    }
  }
  // The tax belongs to part B but lies outside its structure, so it is tested separately; a tax on
  // its own is enough to create the item.
  if (filled(sekcja->PITZG_BDochodSP) || AsyAnyFilled({sekcja->PITZG_PodatekSP})) {
    if (TStosunekPracyZagranica* item = AddForeignOfPart(pKogo, true)) {
      item->ReadPart(sekcja->PITZG_BDochodSP);
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo}, {item->FPodatek, sekcja->PITZG_PodatekSP}});
    }
  }
}

// Foreign items pass the cast as well, hence the additional test of Polska(). The order of Items()
// is kept, so the rows built by SharedRows follow it.
std::vector<TStosunekPracy*> TStosunekPracyCol::DomesticItems(TKogoDane pKogo) {
  std::vector<TStosunekPracy*> items;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TStosunekPracy*>(node);
    if (item != nullptr && item->Polska() && item->Kogo() == pKogo) items.push_back(item);
  }
  return items;
}

// Describes the person's shared row for FWiersz: one entry per employment, all pointing at the
// same fields of the form. Two employments give two entries of seven pairs each. The result is
// empty when there are fewer than two items, no return is held or the person has no row in it,
// which means that nothing is shared.
std::vector<TAsyAmountRow> TStosunekPracyCol::SharedRows(TKogoDane pKogo) {
  std::vector<TAsyAmountRow> rows;
  const std::vector<TStosunekPracy*> items = DomesticItems(pKogo);
  if (items.size() < 2) return rows;
  TPITSkala* form = AsyHeldDomesticSkala(*this, pKogo);
  TDochodyStosunekPracy* row =
      form != nullptr ? form->DochodyStosunekPracy->DochodyOsoby(pKogo) : nullptr;
  if (row == nullptr) return rows;
  for (TStosunekPracy* item : items) rows.push_back(item->DomesticAmounts(row));
  return rows;
}

// The items are collected before anything is written, because the way of writing depends on how
// many there are.
void TStosunekPracyCol::WriteDomestic(TKogoDane pKogo) {
  std::vector<TStosunekPracy*> items;
  TPITSkala* form = nullptr;
  ForEachDomestic(pKogo, [&items, &form](TStosunekPracy& pItem, TPITSkala& pForm) {
    items.push_back(&pItem);
    form = &pForm;
  });
  // With fewer than two items there are no addends to keep, so what FWiersz holds for the person
  // is replaced by nothing. This comes before the check of form so that it also happens once the
  // last employment is gone.
  if (items.size() < 2) FWiersz.Write(pKogo, {});
  if (form == nullptr) return;
  TDochodyStosunekPracy* row = form->DochodyStosunekPracy->DochodyOsoby(pKogo);
  if (row == nullptr) return;
  // A single employment also writes its own choices, income and loss, which the shared path does
  // not do.
  if (items.size() == 1) {
    items.front()->WriteDomestic(row);
    return;
  }
  // The person's row is one for every employer: each amount field holds
  // the employments' addends, and the cost cap of several employments
  // applies.
  WriteChoices(items, row);
  // Employments paying 30,000 and 20,000 give two rows whose first pair points to the same income
  // field, which then receives both amounts as addends rather than only the last one written.
  std::vector<TAsyAmountRow> rows;
  for (TStosunekPracy* item : items) rows.push_back(item->DomesticAmounts(row));
  FWiersz.Write(pKogo, rows);
}

// Merges the items' choices into the one set the row has. In both pairs the "yes" answer of any
// employment outweighs a "no" of the others, and a pair nobody answered is not touched.
void TStosunekPracyCol::WriteChoices(const std::vector<TStosunekPracy*>& pItems,
                                     TDochodyStosunekPracy* pRow) {
  // Taking a pointer to member lets one test serve all four answers.
  const auto any = [&pItems](TAsyBoolean* TStosunekPracy::*pAnswer) {
    return std::any_of(pItems.begin(), pItems.end(),
                       [pAnswer](TStosunekPracy* pItem) { return (pItem->*pAnswer)->Value(); });
  };
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* opcje =
      pRow->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  // The caller comes here only with two or more items, so their own answers about the number of
  // employments are not consulted.
  opcje->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->SetValue(true);
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = opcje->PIT36PIT37_ppKosztySPInfoDojazd;
  // If one employment involves commuting and another does not, ZDojazdem is the one set.
  if (any(&TStosunekPracy::FInfoDojazdZDojazdem))
    dojazd->ZDojazdem->SetValue(true);
  else if (any(&TStosunekPracy::FInfoDojazdBezDojazdu))
    dojazd->BezDojazdu->SetValue(true);
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* rozlaka = opcje->PIT36PIT37_ppKosztySPDodatekZaRozlake;
  if (any(&TStosunekPracy::FDodatekZaRozlakeByl))
    rozlaka->BylWyplDodatekZaRozlake->SetValue(true);
  else if (any(&TStosunekPracy::FDodatekZaRozlakeNieByl))
    rozlaka->NieBylWyplDodatekZaRozlake->SetValue(true);
}

// The rows are passed as a callback and so are built from the items present at the time,
// separately for each person.
void TStosunekPracyCol::Update() {
  // What the user typed over a shared row since it was read is taken
  // before the items read their answers back.
  FWiersz.TakeEditsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
  TAsyIncomeCol::Update();
}

// A person with fewer than two domestic employments yields no shared rows, so the second check
// concerns shared rows only.
void TStosunekPracyCol::CheckErrors() {
  TAsyIncomeCol::CheckErrors();
  FWiersz.CheckErrorsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
}

void TStosunekPracyCol::ClearForms() {
  // A figure typed over a shared row before this rewrite stays the user's.
  for (TKogoDane kogo : {kdPod, kdMal}) FWiersz.TakeEdits(kogo, SharedRows(kogo));
  TAsyCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TDochodyStosunekPracy* row = form->DochodyStosunekPracy->DochodyOsoby(kogo);
      if (row == nullptr) continue;
      AsyEmptyNode(row->PIT36PIT37_PrzychSP, true);
      AsyEmptyNode(row->PIT36PIT37_PrzychSP50ProcKoszty, true);
      TPIT36PIT37_KosztySP* koszty = row->PIT36PIT37_KosztySP;
      // The cost node is emptied with false and its amount groups one by one with true. The group
      // ppKosztySPKwPoLimicie is included although no item writes to it.
      AsyEmptyNode(koszty, false);
      AsyEmptyNode(koszty->PIT36PIT37_ppKosztySPAutorskie, true);
      AsyEmptyNode(koszty->PIT36PIT37_ppKosztySPBilety, true);
      AsyEmptyNode(koszty->PIT36PIT37_ppKosztySPKw, true);
      AsyEmptyNode(koszty->PIT36PIT37_ppKosztySPKwPoLimicie, true);
      AsyEmptyNode(row->PIT36PIT37_KosztySP50Proc, true);
      AsyEmptyNode(row->PIT36PIT37_ZalSP, true);
    }
  }
  // Unlike the scale row, the employment section of an annex is emptied as a whole, which covers
  // both parts and the tax.
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    AsyEmptyNode(annex->Panstwo, false);
    AsyEmptyNode(annex->PIT36->StosunekPracy, true);
  }
}

void TStosunekPracyCol::RemoveChild(TSysNode* AObject) {
  // Read before the removal, as the advance below is found by the person of the removed item.
  const TKogoDane kogo = AsyIncomeItemKogo(AObject);
  TAsyIncomeCol::RemoveChild(AObject);
  // The person's advance from this source goes with any of its items.
  AsyEmptyScaleAdvance(
      *this, kogo, [](TZaliczkiSkala& pItem) -> TZaliczkiZrodlo* { return pItem.FStosunekPracy; });
}

TStosunekPracyCol* NewStosunekPracyCol(TSysNode* parent) {
  return NewNode<TNodeObject<TStosunekPracyCol, TStosunekPracyColFacade>>(parent);
}

}  // namespace calc::assistant
