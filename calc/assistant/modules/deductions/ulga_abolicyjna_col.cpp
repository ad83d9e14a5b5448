// The module of the abolition relief.
#include "calc/assistant/modules/deductions/ulga_abolicyjna_col.h"

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/deductions/odliczenia_osoby_facades.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit36l/pit36l_tax.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Carries the abolition relief answers of each person between the assistant and the tax forms. An
// item holds twelve answers in three groups of four, and a group is handed round as a struct of
// pointers, so reading and writing share the same code. On update, a group with any answer goes to
// its form: scale and lump sum to a column of PIT/O, linear tax to the section in PIT-36L.
// Clearing empties those same places, and rebuilding runs the other way, from the forms back into
// the items.
class TUlgaAbolicyjnaFacade : public TOdlOsobaFacade<vaxo::IUlgaAbolicyjna, TUlgaAbolicyjna> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobSkalaPrzezProgram)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobSkalaSamodzielnie)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SkladkSpolecznDotUlgArt27gSkala)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KwotaSkala)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobRyczaltPrzezProgram)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobRyczaltSamodzielnie)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SkladkSpolecznDotUlgArt27gRyczalt)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KwotaRyczalt)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobLiniowkaPrzezProgram)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, SposobLiniowkaSamodzielnie)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, SkladkSpolecznDotUlgArt27gLiniowka)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, KwotaLiniowka)

 protected:
  // A protected destructor stops outside code from deleting the object through a pointer to this
  // facade type.
  ~TUlgaAbolicyjnaFacade() = default;
};

// The item's constructor is protected, so outside code gets items here, where the node class is
// joined with the facade that exposes its answers.
TUlgaAbolicyjna* NewUlgaAbolicyjna(TAsyCollection* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TUlgaAbolicyjna, TUlgaAbolicyjnaFacade>>(pParent, pKogo);
}

// Gives nullptr when the annex has no deductions-from-tax part for the column, so callers test the
// row before using it.
pito::TPITO_UlgaArt27g* AbolRow(pito::TPITO* pPito, int pColumn) {
  pito::TOdliczeniaOdPodatku* part = OdlTaxPart(pPito, pColumn);
  return part != nullptr ? part->PITO_UlgaArt27g : nullptr;
}

// The part of the method choice that belongs to a column.
pito::TPITO_ppSposobObliczeniaUlgaArt27g_pod* AbolMethod(pito::TPITO* pPito, int pColumn) {
  // An annex that is missing or has no method node yields nullptr rather than a crash; the
  // column's own part may be null too, and callers test for that.
  if (pPito == nullptr || pPito->PITO_ppSposobObliczeniaUlgaArt27g == nullptr) return nullptr;
  // Column 1 is the taxpayer's part and any other number falls to the spouse's; the callers here
  // work with columns 1 and 2.
  return pColumn == 1
             ? pPito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
             : pPito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_mal;
}

// The method: the program's item when that answer is given, else the own
// computation's, else no choice; both answers then stay bound to their
// items so that the next update shows what the form holds.
void AbolWriteMethod(const TUlgaAbolicyjnaGrupa& pGrupa, TPFEnum* pGroup, TPoleFormularza* pProgram,
                     TPoleFormularza* pSamodzielnie) {
  // The group is optional on the form. Without it neither the choice is written nor the answers
  // bound.
  if (pGroup == nullptr) return;
  if (pGrupa.PrzezProgram->Value())
    AsyWrite(pGrupa.PrzezProgram, pProgram);
  else if (pGrupa.Samodzielnie->Value())
    AsyWrite(pGrupa.Samodzielnie, pSamodzielnie);
  else
    pGroup->SetEmpty(true);
  pGrupa.PrzezProgram->Bind(pProgram);
  pGrupa.Samodzielnie->Bind(pSamodzielnie);
}

// Accepts a null holder and a holder of another form, giving nullptr for both, so callers need
// just one test on the section.
TPIT36L_UlgaArt27g* AbolPIT36L(THolder* pForm) {
  auto* pit = pForm != nullptr ? dynamic_cast<TPIT36L*>(pForm->Form()) : nullptr;
  return pit != nullptr ? pit->PIT36L_UlgaArt27g : nullptr;
}

}  // namespace

// One answer that is not DeepEmpty is enough. UpdateForms uses this as its gate, so a group
// without answers leaves the form's fields alone. The four pointers must be set, which holds once
// CreateChildren has run.
bool TUlgaAbolicyjnaGrupa::Given() const {
  return !PrzezProgram->DeepEmpty() || !Samodzielnie->DeepEmpty() || !Skladki->DeepEmpty() ||
         !Kwota->DeepEmpty();
}

void TUlgaAbolicyjna::CreateChildren() {
  // The base class makes its own children first; the twelve answers are then added group by group.
  // Until this has run the pointers are null and the group accessors return null members.
  TOdlOsoba::CreateChildren();
  FSposobSkalaPrzezProgram = NewAsyBoolean(this);
  FSposobSkalaSamodzielnie = NewAsyBoolean(this);
  FSkladkSpolecznDotUlgArt27gSkala = NewAsyCurrency(this);
  FKwotaSkala = NewAsyCurrency(this);
  FSposobRyczaltPrzezProgram = NewAsyBoolean(this);
  FSposobRyczaltSamodzielnie = NewAsyBoolean(this);
  FSkladkSpolecznDotUlgArt27gRyczalt = NewAsyCurrency(this);
  FKwotaRyczalt = NewAsyCurrency(this);
  FSposobLiniowkaPrzezProgram = NewAsyBoolean(this);
  FSposobLiniowkaSamodzielnie = NewAsyBoolean(this);
  FSkladkSpolecznDotUlgArt27gLiniowka = NewAsyCurrency(this);
  FKwotaLiniowka = NewAsyCurrency(this);
}

// The struct carries pointers to the item's own fields, not copies of their values, so what
// Rebuild reads into it lands in the item.
TUlgaAbolicyjnaGrupa TUlgaAbolicyjna::Skala() const {
  return {FSposobSkalaPrzezProgram, FSposobSkalaSamodzielnie, FSkladkSpolecznDotUlgArt27gSkala,
          FKwotaSkala};
}

TUlgaAbolicyjnaGrupa TUlgaAbolicyjna::Ryczalt() const {
  return {FSposobRyczaltPrzezProgram, FSposobRyczaltSamodzielnie,
          FSkladkSpolecznDotUlgArt27gRyczalt, FKwotaRyczalt};
}

TUlgaAbolicyjnaGrupa TUlgaAbolicyjna::Liniowka() const {
  return {FSposobLiniowkaPrzezProgram, FSposobLiniowkaSamodzielnie,
          FSkladkSpolecznDotUlgArt27gLiniowka, FKwotaLiniowka};
}

// The order is that of creation: scale, lump sum, linear, and within a group program, own
// computation, contributions, amount. A new answer has to be added here as well as in
// CreateChildren and its group.
std::vector<TAsyField*> TUlgaAbolicyjna::Answers() const {
  return {FSposobSkalaPrzezProgram,
          FSposobSkalaSamodzielnie,
          FSkladkSpolecznDotUlgArt27gSkala,
          FKwotaSkala,
          FSposobRyczaltPrzezProgram,
          FSposobRyczaltSamodzielnie,
          FSkladkSpolecznDotUlgArt27gRyczalt,
          FKwotaRyczalt,
          FSposobLiniowkaPrzezProgram,
          FSposobLiniowkaSamodzielnie,
          FSkladkSpolecznDotUlgArt27gLiniowka,
          FKwotaLiniowka};
}

// Tests DeepNull, while Given tests DeepEmpty; the two serve different questions, here whether the
// linear answers bear on the kind of settlement.
bool TUlgaAbolicyjna::HasLinear() {
  return !FKwotaLiniowka->DeepNull() || !FSkladkSpolecznDotUlgArt27gLiniowka->DeepNull() ||
         !FSposobLiniowkaPrzezProgram->DeepNull() || !FSposobLiniowkaSamodzielnie->DeepNull();
}

void TUlgaAbolicyjna::CheckErrors() {
  TOdlOsoba::CheckErrors();
  // The warnings concern the spouse's item alone, and just when the spouse is deceased. The scale
  // answers are left out of both lists.
  if (Kogo() != kdMal || !AsySpouseDeceased(*this)) return;
  OdlWarnDeceased({FSkladkSpolecznDotUlgArt27gRyczalt, FKwotaRyczalt,
                   FSkladkSpolecznDotUlgArt27gLiniowka, FKwotaLiniowka},
                  {FSposobRyczaltPrzezProgram, FSposobRyczaltSamodzielnie,
                   FSposobLiniowkaPrzezProgram, FSposobLiniowkaSamodzielnie});
}

TOdlOsoba* TUlgaAbolicyjnaCol::AddKogo(TKogoDane pKogo) {
  // The person is captured by value because the factory runs inside AddOsoba, which decides when
  // to call it.
  return AddOsoba(pKogo, [pKogo](TAsyCollection* parent) -> TSubNode* {
    return NewUlgaAbolicyjna(parent, pKogo);
  });
}

TAsyCollection::TItemFactory TUlgaAbolicyjnaCol::ItemClass() {
  // An item made through the generic factory starts with kdUndef, as no person is known at that
  // point.
  return [](TAsyCollection* parent) -> TSubNode* { return NewUlgaAbolicyjna(parent, kdUndef); };
}

TEnumRodzajRozliczenia TUlgaAbolicyjnaCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  // A missing item gives nullptr from the cast, and the null tests below turn that into "no
  // demand". For the spouse two facts are passed on: that the item holds data at all, and that its
  // linear group does.
  auto* pod = dynamic_cast<TUlgaAbolicyjna*>(GetItemByKogo(kdPod));
  auto* mal = dynamic_cast<TUlgaAbolicyjna*>(GetItemByKogo(kdMal));
  return OdlLinearDemand(pValue, mal != nullptr && !mal->DeepNull(),
                         pod != nullptr && pod->HasLinear(), mal != nullptr && mal->HasLinear());
}

void TUlgaAbolicyjnaCol::WritePITO(TUlgaAbolicyjna* pItem, bool pRyczalt) {
  const TUlgaAbolicyjnaGrupa grupa = pRyczalt ? pItem->Ryczalt() : pItem->Skala();
  // Annex and column are looked up with the same person and lump-sum flag; using different
  // arguments for the two would put the answers in the wrong place.
  pito::TPITO* annex = OdlTargetPITO(*this, pItem->Kogo(), pRyczalt);
  const int column = OdlTargetColumn(*this, pItem->Kogo(), pRyczalt);
  if (pito::TPITO_UlgaArt27g* row = AbolRow(annex, column)) {
    AsyWrite(grupa.Kwota, row->PITO_pp1UlgaArt27g);
    AsyWrite(grupa.Skladki, row->PITO_ppSkladkSpolecznDotUlgArt27g);
  }
  // Looked up apart from the row, so a missing row does not keep the method from being written,
  // and the reverse.
  if (pito::TPITO_ppSposobObliczeniaUlgaArt27g_pod* method = AbolMethod(annex, column))
    AbolWriteMethod(grupa, method, method->UlgaArt27gObliczanaPrzezProgram,
                    method->UlgaArt27gObliczanaSamodzielnie);
}

void TUlgaAbolicyjnaCol::WritePIT36L(TUlgaAbolicyjna* pItem) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  TPIT36L_UlgaArt27g* section =
      AbolPIT36L(holder->FHolder(THPIT36L, pItem->Kogo(), true, 0, vaxo::rp_Default));
  // One test covers a missing holder, a holder of another form and a form without the section.
  if (section == nullptr) return;
  const TUlgaAbolicyjnaGrupa grupa = pItem->Liniowka();
  // When the choice group is missing, the contributions and the amount below are still written.
  if (TPIT36L_pp1UlgaArt27g* method = section->PIT36L_pp1UlgaArt27g)
    AbolWriteMethod(grupa, method, method->UlgaAbolicyjnaObliczonaPrzezProgram,
                    method->UlgaAbolicyjnaObliczonaSamodzielnie);
  AsyWrite(grupa.Skladki, section->PIT36L_ppSkladkSpolecznDotUlgArt27g);
  AsyWrite(grupa.Kwota, section->PIT36L_ppUlgaArt27g);
}

void TUlgaAbolicyjnaCol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TUlgaAbolicyjna*>(node);
    if (item == nullptr) continue;
    // The three groups are tested separately. With just a scale amount of 500, Skala().Given() is
    // true and the other two are false: WritePITO writes the 500 to PIT/O, and as neither method
    // answer is true the method choice there is emptied.
    if (item->Ryczalt().Given()) WritePITO(item, true);
    if (item->Skala().Given()) WritePITO(item, false);
    if (item->Liniowka().Given()) WritePIT36L(item);
  }
}

void TUlgaAbolicyjnaCol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  OdlForEachPITO(*this, [](THolder*, pito::TPITO* pPito) {
    // Both columns are emptied whatever items exist, so data of a person whose item has been
    // removed does not stay on the form.
    for (int column : {1, 2}) {
      if (pito::TPITO_UlgaArt27g* row = AbolRow(pPito, column)) {
        AsyEmptyNode(row->PITO_pp1UlgaArt27g, true);
        AsyEmptyNode(row->PITO_ppSkladkSpolecznDotUlgArt27g, true);
      }
      AsyEmptyNode(AbolMethod(pPito, column), true);
    }
  });
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // The PIT-36L has no columns here, so the whole section goes, in each PIT-36L of the set.
  for (std::int32_t i = 0; i < holder->Count(); ++i)
    if (holder->GetItem(i)->Kind() == THPIT36L) AsyEmptyNode(AbolPIT36L(holder->GetItem(i)), true);
}

void TUlgaAbolicyjnaCol::Rebuild() {
  OdlForEachRebuildColumn(
      *this, false, [&](TKogoDane pKogo, bool pRyczalt, pito::TPITO* pPito, int pColumn) {
        pito::TPITO_UlgaArt27g* row = AbolRow(pPito, pColumn);
        pito::TPITO_ppSposobObliczeniaUlgaArt27g_pod* method = AbolMethod(pPito, pColumn);
        // Any one of amount, contributions or method counts as data. The test comes before
        // ItemFor, so an empty column returns without asking for an item.
        const bool data = (row != nullptr && (!row->PITO_pp1UlgaArt27g->DeepNull() ||
                                              !row->PITO_ppSkladkSpolecznDotUlgArt27g->Null())) ||
                          (method != nullptr && !method->DeepNull());
        if (!data) return;
        auto* item = dynamic_cast<TUlgaAbolicyjna*>(ItemFor(pKogo));
        if (item == nullptr) return;
        // The same choice of group as in WritePITO; the two must agree, or a rebuilt item would
        // hold the answers under the wrong form of taxation.
        const TUlgaAbolicyjnaGrupa grupa = pRyczalt ? item->Ryczalt() : item->Skala();
        if (row != nullptr)
          AsyReadFrom({{grupa.Kwota, row->PITO_pp1UlgaArt27g},
                       {grupa.Skladki, row->PITO_ppSkladkSpolecznDotUlgArt27g}});
        if (method != nullptr)
          AsyReadFrom({{grupa.PrzezProgram, method->UlgaArt27gObliczanaPrzezProgram},
                       {grupa.Samodzielnie, method->UlgaArt27gObliczanaSamodzielnie}});
      });
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    if (form->Kind() != THPIT36L) continue;
    TPIT36L_UlgaArt27g* section = AbolPIT36L(form);
    // Sections without user data are passed over before ItemFor is reached.
    if (section == nullptr || section->BrakDanychUzytkownika()) continue;
    // The person comes from the form itself, since a PIT-36L belongs to one person.
    auto* item = dynamic_cast<TUlgaAbolicyjna*>(ItemFor(form->KogoForm()));
    if (item == nullptr) continue;
    const TUlgaAbolicyjnaGrupa grupa = item->Liniowka();
    if (TPIT36L_pp1UlgaArt27g* method = section->PIT36L_pp1UlgaArt27g)
      AsyReadFrom({{grupa.PrzezProgram, method->UlgaAbolicyjnaObliczonaPrzezProgram},
                   {grupa.Samodzielnie, method->UlgaAbolicyjnaObliczonaSamodzielnie}});
    AsyReadFrom({{grupa.Skladki, section->PIT36L_ppSkladkSpolecznDotUlgArt27g},
                 {grupa.Kwota, section->PIT36L_ppUlgaArt27g}});
  }
}

TUlgaAbolicyjnaCol* NewUlgaAbolicyjnaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TUlgaAbolicyjnaCol,
                             TOdlOsobaColFacade<vaxo::IUlgaAbolicyjnaCol, vaxo::IUlgaAbolicyjna>>>(
      parent);
}

}  // namespace calc::assistant
