// The module of rental income taxed on the scale.
#include "calc/assistant/modules/income/najem_skala_col.h"

#include <optional>
#include <vector>

#include "calc/assistant/modules/advances/zaliczki_skala_sekcje.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Puts scale-taxed rental answers on the returns and reads them back. Domestic lettings of one
// person share a single row: FWiersz keeps their separate addends, and DomesticAmounts pairs each
// answer with its field for writing, rebuilding and checking alike. Foreign items go to part A or
// part B of a PITZG annex, depending on the method chosen. Edits typed over a shared row have to
// be taken in before the items read back or the forms are emptied, so Update and ClearForms start
// with FWiersz. RequiredSkalaType calls for PIT-36 as soon as a person has an item.
template <typename Impl, typename I>
class TNajemFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)

 protected:
  ~TNajemFacade() = default;
  // Impl has to be the node class that NewItem pairs with the facade, as the cast is not checked.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TNajemSkalaPolskaFacade : public TNajemFacade<TNajemSkalaPolska, vaxo::INajemSkalaPolska> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TNajemSkalaPolskaFacade() = default;
};

class TNajemSkalaZagranicaFacade
    : public TNajemFacade<TNajemSkalaZagranica, vaxo::INajemSkalaZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TNajemSkalaZagranicaFacade() = default;
};

class TNajemSkalaColFacade : public TAsyCollectionFacade<vaxo::INajemSkalaCol> {
 public:
  VAXO_ASY_COL_ADDS(TNajemSkalaCol, INajemSkalaPolska, INajemSkalaZagranica)

 protected:
  ~TNajemSkalaColFacade() = default;
};

}  // namespace

void TNajemSkalaPolska::CreateChildren() {
  TNajem::CreateChildren();
  FKoszty = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
}

void TNajemSkalaPolska::Update() {
  TNajem::Update();
  AsyReadBack({FKoszty, FZaliczka});
}

void TNajemSkalaPolska::WriteDomestic(TPIT36_Najem* pRow) { AsyWriteRow(DomesticAmounts(pRow)); }

// RebuildDomestic passes ItemsHeld the same fields in the same order; a field added here belongs
// there too.
TAsyAmountRow TNajemSkalaPolska::DomesticAmounts(TPIT36_Najem* pRow) {
  return {{FPrzychod, pRow->PIT36_PrzychNajem->PIT36_ppPrzychNajem},
          {FKoszty, pRow->PIT36_KosztyNajem->PIT36_ppKosztyNajem},
          {FZaliczka, pRow->PIT36_ZalNajem}};
}

void TNajemSkalaZagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FKoszty = NewAsyCurrency(this);
  FPodatek = NewAsyCurrency(this);
}

void TNajemSkalaZagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FKoszty, FPodatek});
}

TSubNode* TNajemSkalaCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska) return NewNode<TNodeObject<TNajemSkalaPolska, TNajemSkalaPolskaFacade>>(this, pKogo);
  return NewNode<TNodeObject<TNajemSkalaZagranica, TNajemSkalaZagranicaFacade>>(this, pKogo);
}

// On a joint settlement an item of either spouse decides for both, whichever person is asked
// about. Otherwise a letting of kdMal alone makes the answer for kdMal rp_PIT36 and leaves pValue
// for kdPod.
vaxo::TPITSkalaRodzajPowiazan TNajemSkalaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // Rental on the scale is shown on PIT-36 only.
  if (AsySettlement(*this) == rroMalzonkowRazem && AsyHasAnyItem(*this, kdUndef))
    return vaxo::rp_PIT36;
  if (AsyHasAnyItem(*this, pKD)) return vaxo::rp_PIT36;
  return pValue;
}

void TNajemSkalaCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  TPIT36_Najem* row = pForm->DochodyNajem->GetDochody(pKolumna);
  if (row == nullptr) return;
  TPoleFormularza* przychod = row->PIT36_PrzychNajem->PIT36_ppPrzychNajem;
  TPoleFormularza* koszty = row->PIT36_KosztyNajem->PIT36_ppKosztyNajem;
  // Revenue or costs are what makes an item; a row with just an advance is passed over.
  if (przychod->BrakDanychUzytkownika() && koszty->BrakDanychUzytkownika()) return;
  // An advance the return shows together with the business's is the
  // rental's addend there.
  std::optional<Currency> zaliczka_w_dg;
  if (row->PIT36_ZalNajem->Empty())
    zaliczka_w_dg = ZaliczkiWPozycjiDG(ZaliczkiSkalaKolumny(*pForm, pKolumna)).Najem;
  // A row that holds the addends of several lettings gives each of them
  // back with its own amounts.
  const std::size_t held = FWiersz.ItemsHeld({przychod, koszty, row->PIT36_ZalNajem});
  if (held >= 2) {
    // Each addend position becomes a letting of its own: held == 3 creates three items and gives
    // them positions 0, 1 and 2.
    for (std::size_t i = 0; i < held; ++i) {
      TNajemSkalaPolska* item = AddPolska(pKogo);
      if (item == nullptr) return;
      FWiersz.GiveBack(item->DomesticAmounts(row), i);
      // The advance found with the business is one figure for the whole rental row, so the first
      // letting takes it all and the total counts it once.
      if (i == 0 && zaliczka_w_dg) item->FZaliczka->SetAsVariant(vaxo::TAsyAmount{*zaliczka_w_dg});
    }
    return;
  }
  TNajemSkalaPolska* item = AddPolska(pKogo);
  if (item == nullptr) return;
  AsyReadFrom({{item->FPrzychod, przychod},
               {item->FKoszty, koszty},
               {item->FZaliczka, row->PIT36_ZalNajem}});
  // Has to follow AsyReadFrom, which has just read FZaliczka from the empty PIT36_ZalNajem.
  if (zaliczka_w_dg) item->FZaliczka->SetAsVariant(vaxo::TAsyAmount{*zaliczka_w_dg});
}

// One annex can give two items, since part A and part B are tested separately: false asks
// AddForeignOfPart for the item of part A, true for that of part B. Part A has no tax to read,
// while in part B a tax alone is enough to create the item.
void TNajemSkalaCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  TPITZG_Najem* najem = pAnnex->PIT36->Najem;
  if (!najem->PITZG_ppAPrzychNajem->BrakDanychUzytkownika() ||
      !najem->PITZG_ppAKosztyNajem->BrakDanychUzytkownika()) {
    if (TNajemSkalaZagranica* item = AddForeignOfPart(pKogo, false)) {
      AsyReadFrom({{item->FPrzychod, najem->PITZG_ppAPrzychNajem},
                   {item->FKoszty, najem->PITZG_ppAKosztyNajem},
                   {item->FKraj, pAnnex->Panstwo}});
    }
  }
  if (!najem->PITZG_ppBPrzychNajem->BrakDanychUzytkownika() ||
      !najem->PITZG_ppBKosztyNajem->BrakDanychUzytkownika() ||
      AsyAnyFilled({najem->PITZG_BPodatekNajem})) {
    if (TNajemSkalaZagranica* item = AddForeignOfPart(pKogo, true)) {
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo},
                   {item->FPrzychod, najem->PITZG_ppBPrzychNajem},
                   {item->FKoszty, najem->PITZG_ppBKosztyNajem},
                   {item->FPodatek, najem->PITZG_BPodatekNajem}});
    }
  }
}

void TNajemSkalaCol::WriteDomestic(TKogoDane pKogo) {
  TAsystent* root = Asystent();
  THZestaw* holder = Holder();
  if (root == nullptr || holder == nullptr) return;
  std::vector<TNajemSkalaPolska*> items;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TNajemSkalaPolska*>(node);
    if (item != nullptr && item->Kogo() == pKogo) items.push_back(item);
  }
  // Returning here keeps a person without lettings from causing a return to be created below.
  if (items.empty()) return;
  TPITSkala* form = nullptr;
  // A spouse settling separately has a return of their own; in the other cases the kdPod return is
  // used, and DochodyOsoby finds the person's row in it.
  if (pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno) {
    form = AsyDomesticSkala(*this, kdMal);
  } else {
    const bool pit36 = root->RequiredSkalaType(kdPod, vaxo::rp_PIT37) == vaxo::rp_PIT36 ||
                       root->RequiredSkalaType(kdMal, vaxo::rp_PIT37) == vaxo::rp_PIT36;
    THolder* found =
        holder->FHolder(THPITSkala, kdPod, true, 0, pit36 ? vaxo::rp_PIT36 : vaxo::rp_PIT37);
    form = found != nullptr ? dynamic_cast<TPITSkala*>(found->Form()) : nullptr;
  }
  if (form == nullptr) return;
  TPIT36_Najem* row = form->DochodyNajem->DochodyOsoby(pKogo);
  if (row == nullptr) return;
  // Several lettings of one person add into the person's row, each field
  // holding their addends.
  if (items.size() == 1) {
    // With one letting nothing is shared: FWiersz gets an empty list and the item writes its
    // fields itself.
    FWiersz.Write(pKogo, {});
    items.front()->WriteDomestic(row);
    return;
  }
  std::vector<TAsyAmountRow> rows;
  // The rows all name the same three fields. Revenues of 10 000 and 5 000 thus arrive as two
  // addends of one PIT36_ppPrzychNajem, which comes to 15 000.
  for (TNajemSkalaPolska* item : items) rows.push_back(item->DomesticAmounts(row));
  FWiersz.Write(pKogo, rows);
}

std::vector<TNajemSkalaPolska*> TNajemSkalaCol::DomesticItems(TKogoDane pKogo) {
  std::vector<TNajemSkalaPolska*> items;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TNajemSkalaPolska*>(node);
    if (item != nullptr && item->Kogo() == pKogo) items.push_back(item);
  }
  return items;
}

// Gives the pairs WriteDomestic would write, but against a return that already exists, so Update,
// CheckErrors and ClearForms can ask for them without adding a return to the set.
std::vector<TAsyAmountRow> TNajemSkalaCol::SharedRows(TKogoDane pKogo) {
  std::vector<TAsyAmountRow> rows;
  const std::vector<TNajemSkalaPolska*> items = DomesticItems(pKogo);
  if (items.size() < 2) return rows;
  TPITSkala* form = AsyHeldDomesticSkala(*this, pKogo);
  TPIT36_Najem* row = form != nullptr ? form->DochodyNajem->DochodyOsoby(pKogo) : nullptr;
  if (row == nullptr) return rows;
  for (TNajemSkalaPolska* item : items) rows.push_back(item->DomesticAmounts(row));
  return rows;
}

void TNajemSkalaCol::Update() {
  // What the user typed over a shared row since it was read is taken
  // before the items read their answers back.
  FWiersz.TakeEditsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
  TAsyIncomeCol::Update();
}

void TNajemSkalaCol::CheckErrors() {
  TAsyIncomeCol::CheckErrors();
  FWiersz.CheckErrorsOfBoth(*this, [this](TKogoDane kogo) { return SharedRows(kogo); });
}

// The two predicates tell PlaceForeign whether part A or part B of an annex is still free; part B
// counts its tax field as well, so a tax alone marks it as taken.
void TNajemSkalaZagranica::WriteForeign(THolder* pSkala) {
  TPITZG* annex = PlaceForeign(
      pSkala,
      [](TPITZG* pZG) {
        TPITZG_Najem* najem = pZG->PIT36->Najem;
        return najem->PITZG_ADochodNajem->BrakDanychUzytkownika() &&
               najem->PITZG_ppAPrzychNajem->BrakDanychUzytkownika() &&
               najem->PITZG_ppAKosztyNajem->BrakDanychUzytkownika();
      },
      [](TPITZG* pZG) {
        TPITZG_Najem* najem = pZG->PIT36->Najem;
        return najem->PITZG_BDochodNajem->BrakDanychUzytkownika() &&
               najem->PITZG_ppBPrzychNajem->BrakDanychUzytkownika() &&
               najem->PITZG_ppBKosztyNajem->BrakDanychUzytkownika() &&
               najem->PITZG_BPodatekNajem->BrakDanychUzytkownika();
      });
  if (annex == nullptr) return;
  TPITZG_Najem* najem = annex->PIT36->Najem;
  // FProgresja leads to part A and wins if both flags are set; FProporcja leads to part B, the one
  // that takes the tax. With neither flag set no amount is written.
  if (FProgresja->Value()) {
    AsyWrite(FPrzychod, najem->PITZG_ppAPrzychNajem);
    AsyWrite(FKoszty, najem->PITZG_ppAKosztyNajem);
  } else if (FProporcja->Value()) {
    AsyWrite(FPrzychod, najem->PITZG_ppBPrzychNajem);
    AsyWrite(FKoszty, najem->PITZG_ppBKosztyNajem);
    AsyWrite(FPodatek, najem->PITZG_BPodatekNajem);
  }
}

void TNajemSkalaCol::ClearForms() {
  // A figure typed over a shared row before this rewrite stays the user's.
  for (TKogoDane kogo : {kdPod, kdMal}) FWiersz.TakeEdits(kogo, SharedRows(kogo));
  TAsyCollection::ClearForms();
  // Walks the returns and annexes, not the items, so amounts of a letting removed since the last
  // write go as well.
  for (TPITSkala* form : AsyAllSkala(*this)) AsyEmptyNode(form->DochodyNajem, true);
  for (TPITZG* annex : AsyAllPITZG(*this)) AsyEmptyNode(annex->PIT36->Najem, true);
}

TNajemSkalaCol* NewNajemSkalaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TNajemSkalaCol, TNajemSkalaColFacade>>(parent);
}

}  // namespace calc::assistant
