// The module of the refund of wrongly received benefits.
#include "calc/assistant/modules/deductions/zwrot_swiadczen_col.h"

#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Carries each person's refund amounts between the answers and one PIT/O field, reached through
// ZwrotSwiadczenPole. Rebuild makes the items from filled annexes, while Update reads existing
// items back; UpdateForms sends non-empty amounts through WriteAmount, which picks the return, the
// annex and the person part. Writing and reading must agree on the place: part 1 of the person's
// own annex or, in a joint settlement, part 2 for the spouse's scale amount. Emptied amounts are
// not written, so it is ClearForms that takes old figures off the forms.
class TZwrotSwiadczenFacade : public TAsyNodeFacade<vaxo::IZwrotNienalezniePobranychSwiadczen> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Skala)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Ryczalt)

 protected:
  ~TZwrotSwiadczenFacade() = default;
  TZwrotNienalezniePobranychSwiadczen& ItemNode() noexcept {
    return static_cast<TZwrotNienalezniePobranychSwiadczen&>(this->Node());
  }
};

class TZwrotSwiadczenColFacade
    : public TAsyCollectionFacade<vaxo::IZwrotNienalezniePobranychSwiadczenCol> {
 public:
  using TAsyCollectionFacade<vaxo::IZwrotNienalezniePobranychSwiadczenCol>::Add;
  // Asking again for the same person gives back the existing item, since the collection's Add
  // looks for one first. The using line above keeps the inherited Add visible, which this overload
  // would otherwise hide.
  vaxo::HResult Add(
      vaxo::TKogoDanePIT Kogo,
      vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczen>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IZwrotNienalezniePobranychSwiadczen>(
          static_cast<TZwrotNienalezniePobranychSwiadczenCol&>(Collection())
              .Add(THolder::Convert(Kogo)));
    });
  }

 protected:
  ~TZwrotSwiadczenColFacade() = default;
};

// The refund input of a person part of a PIT/O.
TPFKwotowe* ZwrotSwiadczenPole(pito::TPITO* pPito, int pPart) {
  pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pPart);
  if (part == nullptr || part->PITO_ZwrotSwiadczen == nullptr) return nullptr;
  return part->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen;
}

bool ZwrotSwiadczenFilled(TPFKwotowe* pField) { return pField != nullptr && !pField->DeepEmpty(); }

// Forms are made only for what the user entered: an amount whose addends
// the calculation alone put in is written only where its forms exist.
bool ZwrotSwiadczenMayCreate(TAsyCurrency* pAmount) {
  // Addends, where there are some, decide alone and the amount itself is not looked at; without
  // addends a non-empty amount is enough.
  if (!pAmount->Sumator().Items().empty()) return pAmount->SumatorHasNoCalculated();
  return !pAmount->Empty();
}

}  // namespace

void TZwrotNienalezniePobranychSwiadczen::CreateChildren() {
  TKogoNode::CreateChildren();
  FSkala = NewAsyCurrency(this);
  FRyczalt = NewAsyCurrency(this);
}

void TZwrotNienalezniePobranychSwiadczen::Update() {
  TKogoNode::Update();
  // The read-back comes first, so a filled annex field found below has the last word, and a
  // missing or empty one leaves the answer as read back.
  AsyReadBack({FSkala, FRyczalt});
  const bool joint = OdlJoint(*this);
  OdlForEachFirstPITO(*this, [&](THolder* pForm, pito::TPITO* pPito) {
    if (pForm->KogoForm() == Kogo()) {
      TPFKwotowe* field = ZwrotSwiadczenPole(pPito, 1);
      if (!ZwrotSwiadczenFilled(field)) return;
      AsyReadFrom({{pForm->Kind() == THPIT28 ? FRyczalt : FSkala, field}});
    } else if (joint && Kogo() == kdMal && pForm->Kind() != THPIT28) {
      // Example: in a joint settlement the spouse's item meets the taxpayer's PIT-37 and takes
      // part 2 into FSkala; the taxpayer's PIT-28 is passed over, because lump-sum amounts stay on
      // each person's own return.
      TPFKwotowe* field = ZwrotSwiadczenPole(pPito, 2);
      if (ZwrotSwiadczenFilled(field)) AsyReadFrom({{FSkala, field}});
    }
  });
}

void TZwrotNienalezniePobranychSwiadczen::CheckErrors() {
  TKogoNode::CheckErrors();
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceasedSpouse({FRyczalt});
}

TZwrotNienalezniePobranychSwiadczen* TZwrotNienalezniePobranychSwiadczenCol::GetItemByKogo(
    TKogoDane pKogo) const {
  return dynamic_cast<TZwrotNienalezniePobranychSwiadczen*>(FirstItemOf(pKogo));
}

TZwrotNienalezniePobranychSwiadczen* TZwrotNienalezniePobranychSwiadczenCol::Add(TKogoDane pKogo) {
  // Keeps one item per person, which is why GetItemMax can be 2. A nullptr from AddItem passes
  // through the cast unchanged, so callers must test the result.
  if (TZwrotNienalezniePobranychSwiadczen* item = GetItemByKogo(pKogo)) return item;
  return static_cast<TZwrotNienalezniePobranychSwiadczen*>(
      AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
        return NewNode<TNodeObject<TZwrotNienalezniePobranychSwiadczen, TZwrotSwiadczenFacade>>(
            parent, pKogo);
      }));
}

TEnumRodzajRozliczenia TZwrotNienalezniePobranychSwiadczenCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  // Unlike the other PIT/O deductions, a spouse's refund asks for the joint
  // settlement even over a separate one.
  TZwrotNienalezniePobranychSwiadczen* mal = GetItemByKogo(kdMal);
  if (mal != nullptr && !mal->DeepNull()) return rroMalzonkowRazem;
  return pValue;
}

void TZwrotNienalezniePobranychSwiadczenCol::WriteAmount(TZwrotNienalezniePobranychSwiadczen* pItem,
                                                         TAsyCurrency* pAmount, bool pRyczalt) {
  const TKogoDane kogo = pItem->Kogo();
  const TKogoDane owner = pRyczalt ? kogo : OdlSkalaOwner(*this, kogo);
  const int part = pRyczalt ? 1 : OdlSkalaPart(*this, kogo);
  // With create false the return and the annex are only looked up, and the amount is dropped when
  // they do not exist.
  const bool create = ZwrotSwiadczenMayCreate(pAmount);
  pito::TPITO* annex = OdlPITO(OdlReturn(*this, owner, pRyczalt, create), owner, 0, create);
  if (TPFKwotowe* field = ZwrotSwiadczenPole(annex, part)) AsyWrite(pAmount, field);
}

void TZwrotNienalezniePobranychSwiadczenCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TZwrotNienalezniePobranychSwiadczen*>(node);
    if (item == nullptr) continue;
    if (!item->FRyczalt->Empty()) WriteAmount(item, item->FRyczalt, true);
    if (!item->FSkala->Empty()) WriteAmount(item, item->FSkala, false);
  }
}

void TZwrotNienalezniePobranychSwiadczenCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Goes through every annex and both parts, not just the places WriteAmount would choose now, so
  // a figure written under an earlier settlement kind does not stay behind.
  for (pito::TPITO* annex : OdlAllPITO(*this))
    for (int part : {1, 2}) AsyEmptyNode(ZwrotSwiadczenPole(annex, part), true);
}

void TZwrotNienalezniePobranychSwiadczenCol::Rebuild() {
  const bool joint = OdlJoint(*this);
  OdlForEachFirstPITO(*this, [&](THolder* pForm, pito::TPITO* pPito) {
    const TKogoDane owner = pForm->KogoForm();
    if (owner != kdPod && owner != kdMal) return;
    const bool ryczalt = pForm->Kind() == THPIT28;
    auto read = [&](TKogoDane pKogo, int pPart) {
      TPFKwotowe* field = ZwrotSwiadczenPole(pPito, pPart);
      if (!ZwrotSwiadczenFilled(field)) return;
      // The item is made only after the field proved filled, so empty annexes add nobody. Since
      // Add returns the existing item, one person's PIT-28 and PIT-37 fill the two amounts of a
      // single item.
      TZwrotNienalezniePobranychSwiadczen* item = Add(pKogo);
      if (item != nullptr) AsyReadFrom({{ryczalt ? item->FRyczalt : item->FSkala, field}});
    };
    read(owner, 1);
    if (!ryczalt && owner == kdPod && joint) read(kdMal, 2);
  });
}

void TZwrotNienalezniePobranychSwiadczenCol::Update() {
  TAsyCollection::Update();
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  for (TSubNode* item : Items()) item->Update();
}

TZwrotNienalezniePobranychSwiadczenCol* NewZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZwrotNienalezniePobranychSwiadczenCol, TZwrotSwiadczenColFacade>>(
      parent);
}

}  // namespace calc::assistant
