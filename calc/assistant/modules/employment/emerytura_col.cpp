// The module of pensions.
#include "calc/assistant/modules/employment/emerytura_col.h"

#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Moves pension answers between the assistant's items and the tax forms, in both directions. Going
// out, the collection empties the fields it owns, then a domestic item fills two rows of the
// person's scale return and a foreign one fills part A or part B of a PIT/ZG annex. Coming back,
// the Rebuild methods create items from filled fields, and Update reads the answers of existing
// items again. The collection also says whether the pensions call for PIT-36 or PIT-37. The
// facades expose the same items and answers through the vaxo interfaces.
template <typename Impl, typename I>
class TEmeryturaFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO

 protected:
  ~TEmeryturaFacade() = default;
  // The cast is unchecked, so a facade may only be paired with the node type it names as Impl;
  // NewItem makes that pairing.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TEmeryturaPolskaFacade : public TEmeryturaFacade<TEmeryturaPolska, vaxo::IEmeryturaPolska> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Nieubruttowiona)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Ubruttowiona)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Zaliczka)

 protected:
  ~TEmeryturaPolskaFacade() = default;
};

class TEmeryturaZagranicaFacade
    : public TEmeryturaFacade<TEmeryturaZagranica, vaxo::IEmeryturaZagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Nieubruttowiona)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Ubruttowiona)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TEmeryturaZagranicaFacade() = default;
};

class TEmeryturaColFacade : public TAsyCollectionFacade<vaxo::IEmeryturaCol> {
 public:
  VAXO_ASY_COL_ADDS(TEmeryturaCol, IEmeryturaPolska, IEmeryturaZagranica)

 protected:
  ~TEmeryturaColFacade() = default;
};

}  // namespace

// The answers are null until this has run, and the other methods use them without a check.
void TEmeryturaPolska::CreateChildren() {
  TEmerytura::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FNieubruttowiona = NewAsyCurrency(this);
  FUbruttowiona = NewAsyCurrency(this);
  FZaliczka = NewAsyCurrency(this);
}

void TEmeryturaPolska::Update() {
  TEmerytura::Update();
  AsyReadBack({FPrzychod, FNieubruttowiona, FUbruttowiona, FZaliczka});
}

// One pension is spread over two rows: income and advance go to the pension row, the two gross-up
// amounts to the other-sources row. Both pointers must be non-null, which the collection checks
// before calling.
void TEmeryturaPolska::WriteDomestic(TPIT36PIT37_Emer* pEmer, TPIT36PIT37_InneZrodla* pInne) {
  AsyWrite(FPrzychod, pEmer->PIT36PIT37_PrzychEmer);
  AsyWrite(FNieubruttowiona, pInne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla);
  AsyWrite(FUbruttowiona, pInne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE4PrzychInneZrodla);
  AsyWrite(FZaliczka, pEmer->PIT36PIT37_ZalEmer);
}

void TEmeryturaZagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  FKraj = NewAsyText(this);
  FProgresja = NewAsyBoolean(this);
  FProporcja = NewAsyBoolean(this);
  FNieubruttowiona = NewAsyCurrency(this);
  FUbruttowiona = NewAsyCurrency(this);
  FPodatek = NewAsyCurrency(this);
}

void TEmeryturaZagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProgresja, FProporcja, FNieubruttowiona, FUbruttowiona, FPodatek});
}

// The two conditions tell PlaceForeign whether part A or part B of an annex is still free of user
// data. They test the same fields that are written below, so a field added to a part belongs in
// its condition too; otherwise an occupied part could pass as free. With neither method ticked no
// amount is written, and with both ticked progression wins.
void TEmeryturaZagranica::WriteForeign(THolder* pSkala) {
  TPITZG* annex = PlaceForeign(
      pSkala,
      [](TPITZG* pZG) {
        return pZG->PIT36->InneZrodla->PITZG_pp1APrzychEmer->BrakDanychUzytkownika();
      },
      [](TPITZG* pZG) {
        TPITZG_InneZrodlaIEmer* sekcja = pZG->PIT36->InneZrodla;
        return sekcja->PITZG_pp1BPrzychEmer->BrakDanychUzytkownika() &&
               sekcja->PITZG_pp2BPrzychEmer->BrakDanychUzytkownika() &&
               sekcja->PITZG_pp1PodatekEmerytury->BrakDanychUzytkownika();
      });
  if (annex == nullptr) return;
  TPITZG_InneZrodlaIEmer* sekcja = annex->PIT36->InneZrodla;
  // Under the exemption with progression only the pension itself is shown.
  if (FProgresja->Value()) {
    AsyWrite(FNieubruttowiona, sekcja->PITZG_pp1APrzychEmer);
  } else if (FProporcja->Value()) {
    AsyWrite(FNieubruttowiona, sekcja->PITZG_pp1BPrzychEmer);
    AsyWrite(FUbruttowiona, sekcja->PITZG_pp2BPrzychEmer);
    AsyWrite(FPodatek, sekcja->PITZG_pp1PodatekEmerytury);
  }
}

TSubNode* TEmeryturaCol::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska) return NewNode<TNodeObject<TEmeryturaPolska, TEmeryturaPolskaFacade>>(this, pKogo);
  return NewNode<TNodeObject<TEmeryturaZagranica, TEmeryturaZagranicaFacade>>(this, pKogo);
}

// Passing kdUndef matches the items of every person. The first item that calls for PIT-36 ends the
// search.
bool TEmeryturaCol::NeedsPIT36(TKogoDane pKogo) const {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TEmerytura*>(node);
    if (item == nullptr || (pKogo != kdUndef && item->Kogo() != pKogo)) continue;
    if (!item->Polska()) return true;
    // The cast relies on the constructors: TEmeryturaPolska passes true for the domestic flag and
    // TEmeryturaZagranica passes false.
    auto* polska = static_cast<TEmeryturaPolska*>(item);
    if (!polska->FNieubruttowiona->Empty() || !polska->FUbruttowiona->Empty()) return true;
  }
  return false;
}

vaxo::TPITSkalaRodzajPowiazan TEmeryturaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // Spouses settling jointly share one form type, so the pensions of both count. If only the
  // husband has a foreign pension, the answer is PIT-36 whichever of the two is asked about.
  const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
  // PIT-36 has to be tested first, because a domestic pension with a gross-up amount would also
  // pass the PIT-37 test below. Without any pension the caller's value is handed back unchanged.
  if (NeedsPIT36(kogo)) return vaxo::rp_PIT36;
  if (AsyHasItem(*this, kogo, true)) return vaxo::rp_PIT37;
  return pValue;
}

void TEmeryturaCol::RebuildDomestic(TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
  TPIT36PIT37_Emer* emer = pForm->DochodyEmerytura->GetDochody(pKolumna);
  TPIT36PIT37_InneZrodla* inne = pForm->DochodyInneZrodla->GetDochody(pKolumna);
  if (emer == nullptr || inne == nullptr) return;
  // The grossed-up amounts exist only on PIT-36.
  const bool pit36 = pForm->JestPIT36();
  TPoleFormularza* e3 = inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla;
  TPoleFormularza* e4 = inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE4PrzychInneZrodla;
  // An advance alone creates no item, and on a PIT-37 neither do filled e3 or e4 fields.
  if (!AsyAnyFilled({emer->PIT36PIT37_PrzychEmer}) && !(pit36 && AsyAnyFilled({e3, e4}))) return;
  TEmeryturaPolska* item = AddPolska(pKogo);
  if (item == nullptr) return;
  AsyReadFrom({{item->FPrzychod, emer->PIT36PIT37_PrzychEmer}});
  if (pit36) AsyReadFrom({{item->FNieubruttowiona, e3}, {item->FUbruttowiona, e4}});
  AsyReadFrom({{item->FZaliczka, emer->PIT36PIT37_ZalEmer}});
}

// One annex can yield two items, since parts A and B are looked at separately; both then take the
// same country. The flag given to AddForeignOfPart is false for part A and true for part B.
void TEmeryturaCol::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  TPITZG_InneZrodlaIEmer* sekcja = pAnnex->PIT36->InneZrodla;
  if (!sekcja->PITZG_pp1APrzychEmer->BrakDanychUzytkownika()) {
    if (TEmeryturaZagranica* item = AddForeignOfPart(pKogo, false)) {
      AsyReadFrom(
          {{item->FNieubruttowiona, sekcja->PITZG_pp1APrzychEmer}, {item->FKraj, pAnnex->Panstwo}});
    }
  }
  // Any one of the three fields is enough, so a part B holding only the foreign tax still becomes
  // an item.
  if (!sekcja->PITZG_pp1BPrzychEmer->BrakDanychUzytkownika() ||
      !sekcja->PITZG_pp2BPrzychEmer->BrakDanychUzytkownika() ||
      !sekcja->PITZG_pp1PodatekEmerytury->BrakDanychUzytkownika()) {
    if (TEmeryturaZagranica* item = AddForeignOfPart(pKogo, true)) {
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo},
                   {item->FNieubruttowiona, sekcja->PITZG_pp1BPrzychEmer},
                   {item->FUbruttowiona, sekcja->PITZG_pp2BPrzychEmer},
                   {item->FPodatek, sekcja->PITZG_pp1PodatekEmerytury}});
    }
  }
}

void TEmeryturaCol::WriteDomestic(TKogoDane pKogo) {
  ForEachDomestic(pKogo, [pKogo](TEmeryturaPolska& pItem, TPITSkala& pForm) {
    TPIT36PIT37_Emer* emer = pForm.DochodyEmerytura->DochodyOsoby(pKogo);
    TPIT36PIT37_InneZrodla* inne = pForm.DochodyInneZrodla->DochodyOsoby(pKogo);
    if (emer != nullptr && inne != nullptr) pItem.WriteDomestic(emer, inne);
  });
}

void TEmeryturaCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      AsyEmptyNode(form->DochodyEmerytura->DochodyOsoby(kogo), true);
      // Only the two amounts that pensions write are emptied here; the rest of the other-sources
      // row is not filled by this module and must survive.
      if (TPIT36PIT37_InneZrodla* inne = form->DochodyInneZrodla->DochodyOsoby(kogo)) {
        AsyEmptyNode(inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla, false);
        AsyEmptyNode(inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE4PrzychInneZrodla, false);
      }
    }
  }
  // The country is emptied along with the four pension fields, in every annex and not just those
  // that still have an item.
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    TPITZG_InneZrodlaIEmer* sekcja = annex->PIT36->InneZrodla;
    for (TFormNode* field : std::initializer_list<TFormNode*>{
             annex->Panstwo, sekcja->PITZG_pp1APrzychEmer, sekcja->PITZG_pp1BPrzychEmer,
             sekcja->PITZG_pp2BPrzychEmer, sekcja->PITZG_pp1PodatekEmerytury})
      AsyEmptyNode(field, false);
  }
}

void TEmeryturaCol::RemoveChild(TSysNode* AObject) {
  // The person is read while the item is still in the collection, because the advance is looked up
  // by person after the removal.
  const TKogoDane kogo = AsyIncomeItemKogo(AObject);
  TAsyIncomeCol::RemoveChild(AObject);
  // The person's advance from this source goes with any of its items.
  AsyEmptyScaleAdvance(
      *this, kogo, [](TZaliczkiSkala& pItem) -> TZaliczkiZrodlo* { return pItem.FEmeryturaKraj; });
}

TEmeryturaCol* NewEmeryturaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TEmeryturaCol, TEmeryturaColFacade>>(parent);
}

}  // namespace calc::assistant
