// The module of the rehabilitation relief.
#include "calc/assistant/modules/deductions/rehabilitacja_col.h"

#include <string>

#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pito/rehabilitation.h"

namespace calc::assistant {
namespace {

// Answers the interface by forwarding each question to the node behind it. The amounts and the
// switch are handed out as interfaces of the node's own fields, so the facade keeps no values
// itself.
class TRehabilitacjaFacade : public TAsyNodeFacade<vaxo::IRehabilitacja> {
 public:
  // The month goes through unchanged, counted from 1. The range check is in the node, which gives
  // nullptr outside 1 to 12.
  vaxo::IPtr<vaxo::IAsyCurrency> GetLeki(std::int32_t Month) noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(ItemNode().GetLeki(Month));
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetLekiDoOdliczenia(std::int32_t Month) noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(ItemNode().GetLekiDoOdliczenia(Month));
  }
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Pies)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Samochod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przewodnik)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Nielimitowane)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, RehabNieObliczajAutomatem)

 protected:
  ~TRehabilitacjaFacade() = default;
  // The cast is unchecked, so this facade may only be paired with a TRehabilitacja node, as
  // NewRehabilitacjaGroup does.
  TRehabilitacja& ItemNode() noexcept { return static_cast<TRehabilitacja&>(this->Node()); }
};

class TRehabilitacjaFormaFacade : public TAsyNodeFacade<vaxo::IRehabilitacjaForma> {
 public:
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(ItemNode().Kogo()); }
  vaxo::IPtr<vaxo::IRehabilitacja> GetSkala() noexcept override {
    return IntfOf<vaxo::IRehabilitacja>(ItemNode().Skala());
  }
  vaxo::IPtr<vaxo::IRehabilitacja> GetRyczalt() noexcept override {
    return IntfOf<vaxo::IRehabilitacja>(ItemNode().Ryczalt());
  }

 protected:
  ~TRehabilitacjaFormaFacade() = default;
  TRehabilitacjaForma& ItemNode() noexcept {
    return static_cast<TRehabilitacjaForma&>(this->Node());
  }
};

// The using declaration keeps the inherited Add overloads visible, which the Add declared here
// would otherwise hide.
class TRehabilitacjaColFacade : public TAsyCollectionFacade<vaxo::IRehabilitacjaCol> {
 public:
  using TAsyCollectionFacade<vaxo::IRehabilitacjaCol>::Add;
  // Asking for a person who already has an entry hands out that entry, because the collection's
  // Add looks for it first.
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo,
                    vaxo::IPtr<vaxo::IRehabilitacjaForma>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IRehabilitacjaForma>(
          static_cast<TRehabilitacjaCol&>(Collection()).Add(THolder::Convert(Kogo)));
    });
  }

 protected:
  ~TRehabilitacjaColFacade() = default;
};

TRehabilitacja* NewRehabilitacjaGroup(TSysNode* pParent) {
  return NewNode<TNodeObject<TRehabilitacja, TRehabilitacjaFacade>>(pParent);
}

// The rehabilitation input of a person part of a PIT/O.
pito::TPITO_pp1Rehabilitacyjne* RehabilitacjaPole(pito::TPITO* pPito, int pPart) {
  // Either step may come back empty: the annex part, or the rehabilitation group in it. Both give
  // nullptr, which callers have to expect.
  pito::TOdliczeniaOdDochodu* part = OdlPart(pPito, pPart);
  if (part == nullptr || part->PITO_Rehabilitacyjne == nullptr) return nullptr;
  return part->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
}

bool RehabilitacjaFilled(pito::TPITO_pp1Rehabilitacyjne* pField) {
  return pField != nullptr && !pField->DeepNull();
}

}  // namespace

// The medicine expenses and the amounts to deduct are created in pairs under the same id, "miesiac
// 1" for index 0 and so on, so the id alone does not tell the two fields of a month apart.
void TRehabilitacja::CreateChildren() {
  TSubNode::CreateChildren();
  for (std::size_t i = 0; i < FLeki.size(); ++i) {
    const std::string id = "miesiac " + std::to_string(i + 1);
    FLeki[i] = NewAsyCurrency(this, id);
    FLekiDoOdlicz[i] = NewAsyCurrency(this, id);
  }
  FPies = NewAsyCurrency(this, "FPies: TAsyCurrency");
  FSamochod = NewAsyCurrency(this, "FSamochod: TAsyCurrency");
  FPrzewodnik = NewAsyCurrency(this, "FPrzewodnik: TAsyCurrency");
  FNielimitowane = NewAsyCurrency(this, "FNielimitowane: TAsyCurrency");
  FRehabNieObliczajAutomatem = NewAsyBoolean(this, "FRehabNieObliczajAutomatem: TAsyBoolean");
}

// Months count from 1 and the array from 0: month 1 reads index 0, month 12 reads index 11, while
// 0 or 13 gives nullptr.
TAsyCurrency* TRehabilitacja::GetLeki(int pMonth) const {
  return pMonth >= 1 && pMonth <= 12 ? FLeki[static_cast<std::size_t>(pMonth - 1)] : nullptr;
}

TAsyCurrency* TRehabilitacja::GetLekiDoOdliczenia(int pMonth) const {
  return pMonth >= 1 && pMonth <= 12 ? FLekiDoOdlicz[static_cast<std::size_t>(pMonth - 1)]
                                     : nullptr;
}

// The amount fields only. The yes/no switch is left out, so code that has to reach every answer
// handles it separately, as Update does.
std::vector<TAsyField*> TRehabilitacja::Amounts() const {
  std::vector<TAsyField*> amounts(FLeki.begin(), FLeki.end());
  amounts.insert(amounts.end(), FLekiDoOdlicz.begin(), FLekiDoOdlicz.end());
  amounts.insert(amounts.end(), {FPies, FSamochod, FPrzewodnik, FNielimitowane});
  return amounts;
}

void TRehabilitacja::Update() {
  TSubNode::Update();
  for (TAsyField* answer : Amounts()) answer->Update(nullptr, true);
  FRehabNieObliczajAutomatem->Update(nullptr, true);
}

// The target must not be null; WriteGroup checks it before calling.
void TRehabilitacja::Write(pito::TPITO_pp1Rehabilitacyjne* pTarget) {
  // The switch first: it decides whether the form works out the amounts to
  // deduct from the medicine expenses.
  AsyWrite(FRehabNieObliczajAutomatem, pTarget->PITO_ppRehabNieObliczajAutomatem);
  for (int month = 1; month <= 12; ++month) AsyWrite(GetLeki(month), pTarget->Leki(month));
  for (int month = 1; month <= 12; ++month)
    AsyWrite(GetLekiDoOdliczenia(month), pTarget->LekiDoOdliczenia(month));
  AsyWrite(FPies, pTarget->PITO_PiesAsystujacy);
  AsyWrite(FSamochod, pTarget->PITO_SamochodOsobowy);
  AsyWrite(FPrzewodnik, pTarget->PITO_Przewodnik);
  AsyWrite(FNielimitowane, pTarget->PITO_OdliczeniaRehabilitacyjneBezLimitu);
}

// Mirrors Write field by field. A new answer has to be added to both, or it is lost when the
// entries are rebuilt from the forms.
void TRehabilitacja::ReadFrom(pito::TPITO_pp1Rehabilitacyjne* pSource) {
  AsyReadFrom({{FRehabNieObliczajAutomatem, pSource->PITO_ppRehabNieObliczajAutomatem}});
  for (int month = 1; month <= 12; ++month)
    AsyReadFrom({{GetLeki(month), pSource->Leki(month)},
                 {GetLekiDoOdliczenia(month), pSource->LekiDoOdliczenia(month)}});
  AsyReadFrom({{FPies, pSource->PITO_PiesAsystujacy},
               {FSamochod, pSource->PITO_SamochodOsobowy},
               {FPrzewodnik, pSource->PITO_Przewodnik},
               {FNielimitowane, pSource->PITO_OdliczeniaRehabilitacyjneBezLimitu}});
}

// Both groups exist from here on, even when nothing is entered, which is why the other methods use
// them without a null check.
void TRehabilitacjaForma::CreateChildren() {
  TKogoNode::CreateChildren();
  FSkala = NewRehabilitacjaGroup(this);
  FRyczalt = NewRehabilitacjaGroup(this);
}

void TRehabilitacjaForma::Update() {
  TKogoNode::Update();
  FSkala->Update();
  FRyczalt->Update();
}

// Only the spouse's entry is looked at, and in it only the amounts of the Ryczalt group; those of
// the Skala group raise no warning here.
void TRehabilitacjaForma::CheckErrors() {
  TKogoNode::CheckErrors();
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceasedSpouse(FRyczalt->Amounts());
}

TRehabilitacjaForma* TRehabilitacjaCol::GetItemByKogo(TKogoDane pKogo) const {
  return dynamic_cast<TRehabilitacjaForma*>(FirstItemOf(pKogo));
}

// Keeps one entry per person: an existing one is returned and nothing is created. Rebuild relies
// on this to put both groups of a person into the same entry.
TRehabilitacjaForma* TRehabilitacjaCol::Add(TKogoDane pKogo) {
  if (TRehabilitacjaForma* item = GetItemByKogo(pKogo)) return item;
  return static_cast<TRehabilitacjaForma*>(AddItem([pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewNode<TNodeObject<TRehabilitacjaForma, TRehabilitacjaFormaFacade>>(parent, pKogo);
  }));
}

// Amounts in either group of the spouse turn every choice except rroMalzonkowOsobno into
// rroMalzonkowRazem. Without such amounts the value passes unchanged.
TEnumRodzajRozliczenia TRehabilitacjaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  TRehabilitacjaForma* mal = GetItemByKogo(kdMal);
  const bool spouse_amounts =
      mal != nullptr && (!mal->Skala()->DeepNull() || !mal->Ryczalt()->DeepNull());
  if (spouse_amounts && pValue != rroMalzonkowOsobno) return rroMalzonkowRazem;
  return pValue;
}

// Ryczalt amounts go to part 1 of the person's own return. For Skala amounts the return and the
// part are looked up separately, since the spouse's may belong in part 2 of the taxpayer's return.
// Without a target field nothing is written.
void TRehabilitacjaCol::WriteGroup(TRehabilitacjaForma* pItem, TRehabilitacja* pGroup,
                                   bool pRyczalt) {
  const TKogoDane kogo = pItem->Kogo();
  const TKogoDane owner = pRyczalt ? kogo : OdlSkalaOwner(*this, kogo);
  const int part = pRyczalt ? 1 : OdlSkalaPart(*this, kogo);
  pito::TPITO* annex = OdlPITO(OdlReturn(*this, owner, pRyczalt, true), owner, 0, true);
  if (pito::TPITO_pp1Rehabilitacyjne* target = RehabilitacjaPole(annex, part))
    pGroup->Write(target);
}

void TRehabilitacjaCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TRehabilitacjaForma*>(node);
    if (item == nullptr) continue;
    // The emptiness test comes before WriteGroup, so a group without input never gets as far as
    // asking for a return or an annex.
    if (!item->Ryczalt()->DeepEmpty()) WriteGroup(item, item->Ryczalt(), true);
    if (!item->Skala()->DeepEmpty()) WriteGroup(item, item->Skala(), false);
  }
}

void TRehabilitacjaCol::ClearForms() {
  TAsyCollection::ClearForms();
  // Both parts are emptied without asking whether the spouses settle jointly now, so a spouse's
  // amounts from an earlier joint return do not stay behind in part 2.
  for (pito::TPITO* annex : OdlAllPITO(*this))
    for (int part : {1, 2}) AsyEmptyNode(RehabilitacjaPole(annex, part), true);
}

void TRehabilitacjaCol::Rebuild() {
  const bool joint = OdlJoint(*this);
  OdlForEachFirstPITO(*this, [&](THolder* pForm, pito::TPITO* pPito) {
    const TKogoDane owner = pForm->KogoForm();
    if (owner != kdPod && owner != kdMal) return;
    // Only a PIT-28 feeds the Ryczalt group; a return of any other kind feeds Skala.
    const bool ryczalt = pForm->Kind() == THPIT28;
    auto read = [&](TKogoDane pKogo, int pPart) {
      pito::TPITO_pp1Rehabilitacyjne* source = RehabilitacjaPole(pPito, pPart);
      // Tested before Add, so that an annex without rehabilitation data does not leave an empty
      // entry behind.
      if (!RehabilitacjaFilled(source)) return;
      TRehabilitacjaForma* item = Add(pKogo);
      if (item != nullptr) (ryczalt ? item->Ryczalt() : item->Skala())->ReadFrom(source);
    };
    read(owner, 1);
    // Part 2 holds the spouse only in the taxpayer's joint return. There part 1 fills the Skala
    // group of kdPod and part 2 that of kdMal; a PIT-28 of the spouse is read from its own part 1.
    if (!ryczalt && owner == kdPod && joint) read(kdMal, 2);
  });
}

void TRehabilitacjaCol::Update() {
  TAsyCollection::Update();
  // While rebuilding, the entries are filled from the forms and the pass ends there, without
  // updating the items one by one.
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  for (TSubNode* item : Items()) item->Update();
}

TRehabilitacjaCol* NewRehabilitacjaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TRehabilitacjaCol, TRehabilitacjaColFacade>>(parent);
}

}  // namespace calc::assistant
