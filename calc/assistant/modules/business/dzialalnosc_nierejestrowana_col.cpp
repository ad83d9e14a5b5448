// The module of unregistered activity.
#include "calc/assistant/modules/business/dzialalnosc_nierejestrowana_col.h"

#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/pitzg/pitzg_sources.h"

namespace calc::assistant {
namespace {

// Shared base of the domestic and the foreign item facade: what both interfaces have in common is
// answered here once, through ItemNode().
template <typename I>
class TDzialalnoscNierejestrowanaFacadeBase : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)

 protected:
  ~TDzialalnoscNierejestrowanaFacadeBase() = default;
  // The unchecked cast holds because AddPolska and AddZagranica pair these facades only with nodes
  // derived from TDzialalnoscNierejestrowana.
  TDzialalnoscNierejestrowana& ItemNode() noexcept {
    return static_cast<TDzialalnoscNierejestrowana&>(this->Node());
  }
};

class TDzialalnoscNierejestrowanaPolskaFacade
    : public TDzialalnoscNierejestrowanaFacadeBase<vaxo::IDzialalnoscNierejestrowana> {
 protected:
  ~TDzialalnoscNierejestrowanaPolskaFacade() = default;
};

class TDzialalnoscNierejestrowanaZagranicaFacade
    : public TDzialalnoscNierejestrowanaFacadeBase<vaxo::IDzialalnoscNierejestrowanaZagranica> {
 public:
  vaxo::IPtr<vaxo::IAsyText> GetKraj() noexcept override {
    return IntfOf<vaxo::IAsyText>(Zagranica().FKraj);
  }
  vaxo::IPtr<vaxo::IAsyBoolean> GetProporcja() noexcept override {
    return IntfOf<vaxo::IAsyBoolean>(Zagranica().FProporcja);
  }
  vaxo::IPtr<vaxo::IAsyBoolean> GetProgresja() noexcept override {
    return IntfOf<vaxo::IAsyBoolean>(Zagranica().FProgresja);
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetPodatek() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(Zagranica().FPodatek);
  }

 protected:
  ~TDzialalnoscNierejestrowanaZagranicaFacade() = default;
  // Valid only for the node class this facade is paired with in AddZagranica; over a domestic node
  // the cast would be undefined behaviour.
  TDzialalnoscNierejestrowanaZagranica& Zagranica() noexcept {
    return static_cast<TDzialalnoscNierejestrowanaZagranica&>(this->Node());
  }
};

class TDzialalnoscNierejestrowanaColFacade
    : public TAsyCollectionFacade<vaxo::IDzialalnoscNierejestrowanaCol> {
 public:
  VAXO_ASY_COL_ADDS(TDzialalnoscNierejestrowanaCol, IDzialalnoscNierejestrowana,
                    IDzialalnoscNierejestrowanaZagranica)

 protected:
  ~TDzialalnoscNierejestrowanaColFacade() = default;
};

// The person's section of the return; nullptr in a year whose return has
// no unregistered activity.
TPIT36_DzialNierejestrArt20Ust1baPakiet* DGNierejestrPakiet(TPITSkala* pForm, TKogoDane pKogo) {
  // A null form is accepted too, so WriteDomestic can hand over the result of its return lookup
  // without testing it first.
  if (pForm == nullptr || pForm->DzialNierejestrArt20Ust1baPakietMalzonkow == nullptr)
    return nullptr;
  return pForm->DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(pKogo);
}

}  // namespace

void TDzialalnoscNierejestrowana::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
}

// The collection's Update calls this only when it is not rebuilding; in a rebuild the items are
// created and filled by the collection itself.
void TDzialalnoscNierejestrowana::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKoszty});
}

void TDzialalnoscNierejestrowanaZagranica::CreateChildren() {
  TDzialalnoscNierejestrowana::CreateChildren();
  FKraj = NewAsyText(this);
  FProporcja = NewAsyBoolean(this);
  FProgresja = NewAsyBoolean(this);
  FPodatek = NewAsyCurrency(this);
}

// Handles the choice between the two methods before the change goes on to the base class. If
// Exclude itself alters a field and that change is notified here again, the flag is already set,
// so the nested call skips Exclude and goes straight to the base class.
void TDzialalnoscNierejestrowanaZagranica::NotifyChange(TSysNode* Sender, TSysNode* Node,
                                                        bool& Accept) {
  if (!ChangeNotificationProcessing()) {
    SetChangeNotificationProcessing(true);
    try {
      Method().Exclude(Node);
    } catch (...) {
      // The flag must be lowered on the exception path as well; left raised, it would switch the
      // exclusion off for later changes of this item.
      SetChangeNotificationProcessing(false);
      throw;
    }
    SetChangeNotificationProcessing(false);
  }
  TDzialalnoscNierejestrowana::NotifyChange(Sender, Node, Accept);
}

void TDzialalnoscNierejestrowanaZagranica::Update() {
  TDzialalnoscNierejestrowana::Update();
  // FProporcja and FProgresja are not read back because no form field holds them: the method shows
  // only in which rows of the annex WriteForeign fills.
  AsyReadBack({FKraj, FPodatek});
}

void TDzialalnoscNierejestrowanaZagranica::CheckErrors() {
  TDzialalnoscNierejestrowana::CheckErrors();
  Method().Check(*this);
}

// The result can be tested for null, as the rebuild does before filling the item: the static_cast
// keeps a null pointer null.
TDzialalnoscNierejestrowana* TDzialalnoscNierejestrowanaCol::AddPolska(TKogoDane pKogo) {
  return static_cast<TDzialalnoscNierejestrowana*>(
      AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
        return NewNode<TNodeObject<TDzialalnoscNierejestrowanaPolska,
                                   TDzialalnoscNierejestrowanaPolskaFacade>>(parent, pKogo);
      }));
}

TDzialalnoscNierejestrowanaZagranica* TDzialalnoscNierejestrowanaCol::AddZagranica(
    TKogoDane pKogo) {
  return static_cast<TDzialalnoscNierejestrowanaZagranica*>(
      AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
        return NewNode<TNodeObject<TDzialalnoscNierejestrowanaZagranica,
                                   TDzialalnoscNierejestrowanaZagranicaFacade>>(parent, pKogo);
      }));
}

TEnumRodzajRozliczenia TDzialalnoscNierejestrowanaCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  // Only the spouse's items are looked at; the taxpayer's own items have no say in the settlement
  // asked for here.
  return AsyJointForSpouse(pValue, HasItem(kdMal));
}

vaxo::TPITSkalaRodzajPowiazan TDzialalnoscNierejestrowanaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // Spouses settling jointly file one return, so the question is put with kdUndef instead of one
  // person. If an item is found, PIT-36 is required whatever pValue was; otherwise pValue passes
  // through unchanged.
  const TKogoDane kogo = AsySettlement(*this) == rroMalzonkowRazem ? kdUndef : pKD;
  return HasItem(kogo) ? vaxo::rp_PIT36 : pValue;
}

void TDzialalnoscNierejestrowanaCol::WriteDomestic(TKogoDane pKogo) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialalnoscNierejestrowana*>(node);
    // The dynamic_cast matches foreign items too, since they derive from the same class; the
    // Polska() test leaves those to WriteForeign.
    if (item == nullptr || !item->Polska() || item->Kogo() != pKogo) continue;
    TPIT36_DzialNierejestrArt20Ust1baPakiet* pakiet =
        DGNierejestrPakiet(AsyDomesticSkala(*this, pKogo), pKogo);
    if (pakiet == nullptr) continue;
    // The section has one pair of fields per person, so all domestic items of that person write to
    // the same two. A rebuild therefore gets at most one domestic item from each column.
    AsyWrite(item->FPrzychod, pakiet->PIT36_PrzychDzialNierejestrArt20Ust1ba
                                  ->PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba);
    AsyWrite(item->FKoszty, pakiet->PIT36_KosztyDzialNierejestrArt20Ust1ba
                                ->PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba);
  }
}

// Places each foreign item of the person on an annex whose rows for the item's method are still
// free, then fills those rows. Progression uses 9A and 10A; proportion uses 9B, 10B and the tax
// row.
void TDzialalnoscNierejestrowanaCol::WriteForeign(TKogoDane pKogo) {
  TAsystent* root = Asystent();
  if (root == nullptr) return;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TDzialalnoscNierejestrowanaZagranica*>(node);
    if (item == nullptr || item->Kogo() != pKogo) continue;
    THolder* skala = AsyForeignSkala(*this, pKogo, root->RequiredSkalaType(pKogo, vaxo::rp_PIT36));
    const bool progresja = item->FProgresja->Value();
    const bool proporcja = item->FProporcja->Value();
    // The predicate decides whether an existing annex can take the item. Example: after a
    // progression item has filled 9A with 1000, a second progression item is refused that annex,
    // while a proportion item still fits, because it needs only 9B, 10B and the tax row to be
    // free.
    TPITZG* annex = AsyPlaceForeign(skala, pKogo, item->FKraj, [&](TPITZG* candidate) {
      TPITZG_InneZrodlaIEmer* inne = candidate->PIT36->InneZrodla;
      // Progression is tested first here and again when writing. The two orders must agree, or an
      // item with both flags set would be checked against one set of rows and written to the
      // other.
      if (progresja)
        return inne->PITZG_pp9AInneZrodla->BrakDanychUzytkownika() &&
               inne->PITZG_pp10AInneZrodla->BrakDanychUzytkownika();
      if (proporcja)
        return inne->PITZG_pp9BInneZrodla->BrakDanychUzytkownika() &&
               inne->PITZG_pp10BInneZrodla->BrakDanychUzytkownika() &&
               inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba->BrakDanychUzytkownika();
      // With no method chosen no candidate is accepted; if an annex is obtained all the same, only
      // the country is written to it.
      return false;
    });
    if (annex == nullptr) continue;
    TPITZG_InneZrodlaIEmer* inne = annex->PIT36->InneZrodla;
    if (progresja) {
      AsyWrite(item->FPrzychod, inne->PITZG_pp9AInneZrodla);
      AsyWrite(item->FKoszty, inne->PITZG_pp10AInneZrodla);
    } else if (proporcja) {
      AsyWrite(item->FPrzychod, inne->PITZG_pp9BInneZrodla);
      AsyWrite(item->FKoszty, inne->PITZG_pp10BInneZrodla);
      // The tax goes to the form only under proportion; an amount entered on a progression item
      // stays in the item and is not written.
      AsyWrite(item->FPodatek, inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba);
    }
    AsyWrite(item->FKraj, annex->Panstwo);
  }
}

void TDzialalnoscNierejestrowanaCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  WriteDomestic(kdPod);
  WriteDomestic(kdMal);
  WriteForeign(kdPod);
  WriteForeign(kdMal);
}

// Empties the fields that WriteDomestic and WriteForeign fill, on all returns and annexes and for
// both persons, whether or not they still have items. That way the amounts of a removed item, or
// of one that changed its method, do not linger. The annex's country is not among the fields
// emptied.
void TDzialalnoscNierejestrowanaCol::ClearForms() {
  TAsyCollection::ClearForms();
  for (TPITSkala* form : AsyAllSkala(*this)) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TPIT36_DzialNierejestrArt20Ust1baPakiet* pakiet = DGNierejestrPakiet(form, kogo);
      if (pakiet == nullptr) continue;
      AsyEmptyNode(pakiet->PIT36_PrzychDzialNierejestrArt20Ust1ba
                       ->PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba,
                   false);
      AsyEmptyNode(pakiet->PIT36_KosztyDzialNierejestrArt20Ust1ba
                       ->PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba,
                   false);
    }
  }
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    TPITZG_InneZrodlaIEmer* inne = annex->PIT36->InneZrodla;
    // The element type is spelled out so that pointers to different field classes can stand in one
    // list; a bare braced list would need them all to have the same type.
    for (TFormNode* field : std::initializer_list<TFormNode*>{
             inne->PITZG_pp9AInneZrodla, inne->PITZG_pp10AInneZrodla, inne->PITZG_pp9BInneZrodla,
             inne->PITZG_pp10BInneZrodla, inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba})
      AsyEmptyNode(field, false);
  }
}

void TDzialalnoscNierejestrowanaCol::RemoveChild(TSysNode* AObject) {
  // The person has to be read before the base class removes the object, because afterwards the
  // object may no longer be there to ask.
  const TKogoDane kogo = AsyIncomeItemKogo(AObject);
  TAsyCollection::RemoveChild(AObject);
  // The unregistered activity is shown among the other sources: the
  // person's advance of that row goes with any of its items.
  AsyEmptyScaleAdvance(*this, kogo,
                       [](TZaliczkiSkala& pItem) -> TZaliczkiZrodlo* { return pItem.FInneZrodla; });
}

// Recreates foreign items from the PIT/ZG annexes under each scale return. The two sets of rows
// are examined separately, so one annex can give two items of the same country: with 9A at 1000
// and 9B at 500, a progression item gets 1000 and a proportion item gets 500.
void TDzialalnoscNierejestrowanaCol::RebuildForeign() {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* skala = holder->GetItem(i);
    if (skala->Kind() != THPITSkala) continue;
    for (std::int32_t j = 0; j < skala->Count(); ++j) {
      THolder* child = skala->GetItem(j);
      auto* annex = child->Kind() == THPITZG ? dynamic_cast<TPITZG*>(child->Form()) : nullptr;
      if (annex == nullptr) continue;
      TPITZG_InneZrodlaIEmer* inne = annex->PIT36->InneZrodla;
      if (AsyAnyFilled({inne->PITZG_pp9AInneZrodla, inne->PITZG_pp10AInneZrodla}))
        if (auto* item = AddZagranica(child->KogoForm())) {
          // The method is not stored on the form, so it is inferred from the rows found filled and
          // set on the item explicitly.
          item->FProgresja->SetValue(true);
          AsyReadFrom({{item->FPrzychod, inne->PITZG_pp9AInneZrodla},
                       {item->FKoszty, inne->PITZG_pp10AInneZrodla},
                       {item->FKraj, annex->Panstwo}});
        }
      // The tax row alone is enough to create a proportion item, even when revenue and costs are
      // blank.
      if (AsyAnyFilled({inne->PITZG_pp9BInneZrodla, inne->PITZG_pp10BInneZrodla,
                        inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba}))
        if (auto* item = AddZagranica(child->KogoForm())) {
          item->FProporcja->SetValue(true);
          AsyReadFrom({{item->FKraj, annex->Panstwo},
                       {item->FPrzychod, inne->PITZG_pp9BInneZrodla},
                       {item->FKoszty, inne->PITZG_pp10BInneZrodla},
                       {item->FPodatek, inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba}});
        }
    }
  }
}

// Works in two modes: normally the existing items refresh themselves, while in a rebuild items are
// created from what the forms hold, domestic ones first and foreign ones after them.
void TDzialalnoscNierejestrowanaCol::Update() {
  TAsyCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  // Column and person are separate here: the column picks the section of the return, the person
  // becomes the owner of the new item.
  AsyForEachRebuildColumn(*this, [this](TPITSkala* pForm, int pKolumna, TKogoDane pKogo) {
    if (pForm->DzialNierejestrArt20Ust1baPakietMalzonkow == nullptr) return;
    TPIT36_DzialNierejestrArt20Ust1baPakiet* pakiet =
        pForm->DzialNierejestrArt20Ust1baPakietMalzonkow->GetKogo(pKolumna);
    if (pakiet == nullptr) return;
    TPoleFormularza* przychod = pakiet->PIT36_PrzychDzialNierejestrArt20Ust1ba
                                    ->PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba;
    TPoleFormularza* koszty = pakiet->PIT36_KosztyDzialNierejestrArt20Ust1ba
                                  ->PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba;
    // A column with both amounts blank gives no item; one filled amount is enough.
    if (!AsyAnyFilled({przychod, koszty})) return;
    if (auto* item = AddPolska(pKogo))
      AsyReadFrom({{item->FPrzychod, przychod}, {item->FKoszty, koszty}});
  });
  RebuildForeign();
}

TDzialalnoscNierejestrowanaCol* NewDzialalnoscNierejestrowanaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialalnoscNierejestrowanaCol, TDzialalnoscNierejestrowanaColFacade>>(
      parent);
}

}  // namespace calc::assistant
