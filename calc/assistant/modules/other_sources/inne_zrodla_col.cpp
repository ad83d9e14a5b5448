// The module of income from other sources.
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"

#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/other_sources/separate_return_sources.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_identification.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/sets/data_transfer_set.h"

namespace calc::assistant {
namespace {

// Carries income from other sources between the user's items and the tax forms. Domestic items go
// to the person's row of the scale return, foreign ones to this module's rows in PIT/ZG annexes,
// both reached through field lookups that rebuilding uses as well. The collection decides between
// PIT-36 and PIT-37 from the kinds of items and their switch. Clearing leaves alone the fields
// shared with other modules, and removing an item also clears the person's advance from this
// source.
template <typename Impl, typename I>
class TInneZrodlaFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, KwotyTylkoNa36)

 protected:
  ~TInneZrodlaFacade() = default;
  // Unchecked cast: NewItem must pass as Impl the same class that it builds the node from.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TInneZrodlaZagranicaFacade
    : public TInneZrodlaFacade<TInneZrodlaZagranica, vaxo::IInneZrodlaZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TInneZrodlaZagranicaFacade() = default;
};

class TInneZrodlaColFacade : public TAsyCollectionFacade<vaxo::IInneZrodlaCol> {
 public:
  VAXO_ASY_COL_ADDS(TInneZrodlaCol, IInneZrodla, IInneZrodlaZagranica)

 protected:
  ~TInneZrodlaColFacade() = default;
};

// The rows of the other-sources section that this module fills.
TOSRowsZG InneOf(TPITZG* pAnnex) {
  // The result is filled by position: revenue and costs of part A, revenue and costs of part B,
  // then the foreign tax. Placing, writing, clearing and rebuilding all take their rows from here,
  // so they cannot drift apart.
  TPITZG_InneZrodlaIEmer* inne = pAnnex->PIT36->InneZrodla;
  return {inne->PITZG_pp6AInneZrodla, inne->PITZG_pp7AInneZrodla, inne->PITZG_pp7BInneZrodla,
          inne->PITZG_pp8BInneZrodla, inne->PITZG_pp3PodatekInneZrodla};
}

// The person's identification switch that keeps the amounts on PIT-36;
// nullptr in a year without it.
TPoleFormularza* KwotyTylkoNa36Of(const TSubNode& pNode, TKogoDane pKogo) {
  // Walks from the holder through the data set to the person's identification data. A missing link
  // at any step gives nullptr, not an error.
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return nullptr;
  // The local pointer stays in scope while the raw pointer taken from it is in use.
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = holder->GetZestaw();
  auto* set = ImplOf<TDataTransferSet>(zestaw.get());
  if (set == nullptr || set->Zestaw() == nullptr) return nullptr;
  auto* osoba = dynamic_cast<TCalcPodatnik*>(OsobaZestawu(set->Zestaw(), pKogo));
  if (osoba == nullptr || osoba->DaneIdentyfikacyjne == nullptr) return nullptr;
  return osoba->DaneIdentyfikacyjne->KwotyTylkoNa36;
}

}  // namespace

void TInneZrodla::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
  FKwotyTylkoNa36 = NewAsyBoolean(this);
}

void TInneZrodla::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKoszty});
  // The advance and the switch are written only for domestic items, so a foreign one has nothing
  // to read back for them.
  if (Polska()) AsyReadBack({FZaliczka, FKwotyTylkoNa36});
}

void TInneZrodlaZagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FPodatek = NewAsyCurrency(this);
}

void TInneZrodlaZagranica::Update() {
  TAsyZagranica::Update();
  // The tax is read back here and not in the base class because only foreign items have it.
  AsyReadBack({FKraj, FProporcja, FProgresja, FPodatek});
}

// The two tests for free rows cover the two parts of the section. They use the same InneOf as the
// write, so the annex is chosen by the very rows that are then filled.
void TInneZrodlaZagranica::WriteForeign(THolder* pSkala) {
  OSWriteForeignRows(
      *this, PlaceForeign(pSkala, OSRowsFree(InneOf, false), OSRowsFree(InneOf, true)), InneOf);
}

vaxo::TPITSkalaRodzajPowiazan TInneZrodlaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // A joint settlement has one return for both persons, so the filter by person is dropped.
  const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
  // A domestic item alone does not settle the matter, as a later one may still need PIT-36. With
  // an unmarked domestic item first and a foreign one second, the loop sets polska and then
  // returns PIT-36.
  bool polska = false;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TInneZrodla*>(node);
    if (item == nullptr || (kogo != kdUndef && item->Kogo() != kogo)) continue;
    // A yes/no answer set to no holds no value.
    if (!item->Polska() || !item->FKwotyTylkoNa36->Empty()) return vaxo::rp_PIT36;
    polska = true;
  }
  // With no matching item the value proposed by the caller stands.
  return polska ? vaxo::rp_PIT37 : pValue;
}

// Both branches pair a node class with its facade; the domestic one needs no facade class of its
// own, as it has no answers beyond the common ones.
TSubNode* TInneZrodlaCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<
        TNodeObject<TInneZrodlaPolska, TInneZrodlaFacade<TInneZrodlaPolska, vaxo::IInneZrodla>>>(
        this, pKogo);
  return NewNode<TNodeObject<TInneZrodlaZagranica, TInneZrodlaZagranicaFacade>>(this, pKogo);
}

void TInneZrodlaCol::WriteDomestic(TKogoDane pKogo) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TInneZrodlaPolska*>(node);
    if (item == nullptr || item->Kogo() != pKogo) continue;
    // The item's own switch decides which return the search starts from, in line with
    // RequiredSkalaType.
    const vaxo::TPITSkalaRodzajPowiazan start =
        item->FKwotyTylkoNa36->Value() ? vaxo::rp_PIT36 : vaxo::rp_PIT37;
    TPITSkala* form = AsyDomesticSkala(*this, pKogo, start);
    TPIT36PIT37_InneZrodla* row =
        form != nullptr ? form->DochodyInneZrodla->DochodyOsoby(pKogo) : nullptr;
    // Covers both a missing return and a return without a row for this person.
    if (row == nullptr) continue;
    AsyWrite(item->FPrzychod, row->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla);
    AsyWrite(item->FKoszty, row->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla);
    AsyWrite(item->FZaliczka, row->PIT36PIT37_ZalInneZrodla);
    // The switch lives in the person's identification data and not on the return, so its field is
    // looked up separately and may be nullptr.
    AsyWrite(item->FKwotyTylkoNa36, KwotyTylkoNa36Of(*this, pKogo));
  }
}

void TInneZrodlaCol::ClearForms() {
  TAsyCollection::ClearForms();
  // The advance row and the identification switch stay: the advances
  // module and the identification data own them too.
  for (TPITSkala* form : AsyAllSkala(*this))
    for (TKogoDane kogo : {kdPod, kdMal})
      if (TPIT36PIT37_InneZrodla* row = form->DochodyInneZrodla->DochodyOsoby(kogo)) {
        // Only the domestic subpositions are emptied, not the whole revenue and cost positions
        // around them.
        AsyEmptyNode(row->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla, false);
        AsyEmptyNode(row->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla, false);
      }
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    // The paid disposal of things fills other rows of the same section, so the fields are emptied
    // one by one and not as a section.
    const TOSRowsZG rows = InneOf(annex);
    for (TPoleFormularza* field :
         {rows.PrzychodA, rows.KosztyA, rows.PrzychodB, rows.KosztyB, rows.Podatek})
      AsyEmptyNode(field, false);
  }
}

void TInneZrodlaCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  TPIT36PIT37_InneZrodla* row = pForm->DochodyInneZrodla->GetDochody(pKolumna);
  if (row == nullptr) return;
  TPoleFormularza* przychod = row->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
  TPoleFormularza* koszty = row->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
  // The advance is not part of the test, because the advances module can fill it too: an advance
  // without revenue or costs creates no item here.
  if (!AsyAnyFilled({przychod, koszty})) return;
  if (TInneZrodlaPolska* item = AddPolska(pKogo))
    AsyReadFrom({{item->FPrzychod, przychod},
                 {item->FKoszty, koszty},
                 {item->FZaliczka, row->PIT36PIT37_ZalInneZrodla},
                 {item->FKwotyTylkoNa36, KwotyTylkoNa36Of(*this, pKogo)}});
}

// The two parts are looked at independently, so an annex with both filled gives two items with the
// same country.
void TInneZrodlaCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  const TOSRowsZG rows = InneOf(pAnnex);
  if (AsyAnyFilled({rows.PrzychodA, rows.KosztyA}))
    if (TInneZrodlaZagranica* item = AddForeignOfPart(pKogo, false))
      AsyReadFrom({{item->FPrzychod, rows.PrzychodA},
                   {item->FKoszty, rows.KosztyA},
                   {item->FKraj, pAnnex->Panstwo}});
  // Part B also holds the foreign tax, and a tax without revenue or costs is enough to create the
  // item.
  if (AsyAnyFilled({rows.PrzychodB, rows.KosztyB, rows.Podatek}))
    if (TInneZrodlaZagranica* item = AddForeignOfPart(pKogo, true))
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo},
                   {item->FPrzychod, rows.PrzychodB},
                   {item->FKoszty, rows.KosztyB},
                   {item->FPodatek, rows.Podatek}});
}

void TInneZrodlaCol::RemoveChild(TSysNode* AObject) {
  // The person is read before the base call, since the object may no longer be usable once it has
  // been removed.
  const TKogoDane kogo = AsyIncomeItemKogo(AObject);
  TAsyIncomeCol::RemoveChild(AObject);
  // The person's advance from other sources goes with any of its items.
  AsyEmptyScaleAdvance(*this, kogo,
                       [](TZaliczkiSkala& pItem) -> TZaliczkiZrodlo* { return pItem.FInneZrodla; });
}

// Builds the collection with the facade that exposes it; parent becomes its place in the tree.
TInneZrodlaCol* NewInneZrodlaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInneZrodlaCol, TInneZrodlaColFacade>>(parent);
}

}  // namespace calc::assistant
