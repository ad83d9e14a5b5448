// The module of the paid disposal of things.
#include "calc/assistant/modules/other_sources/odplatne_zbycie_rzeczy_col.h"

#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/other_sources/separate_return_sources.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {
namespace {

// Carries the paid disposal of things between the user's items and the forms of the scale return.
// Domestic items fill the person's row on PIT-36, foreign ones a few rows in the other-sources
// section of PIT/ZG, which this module shares with the one for other sources. Any item of the
// person therefore asks for PIT-36. Rebuilding reads the same fields in the opposite direction and
// creates items only where it finds data.
template <typename Impl, typename I>
class TOdplatneZbycieFacade : public TAsyNodeFacade<I> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Koszty)

 protected:
  ~TOdplatneZbycieFacade() = default;
  // Unchecked cast that holds as long as NewItem names the same class for the node and for Impl.
  Impl& ItemNode() noexcept { return static_cast<Impl&>(this->Node()); }
};

class TOdplatneZbycieZagranicaFacade
    : public TOdplatneZbycieFacade<TOdplatneZbycieRzeczyArt10Zagranica,
                                   vaxo::IOdplatneZbycieRzeczyArt10Zagranica> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Kraj)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Proporcja)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, Progresja)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Podatek)

 protected:
  ~TOdplatneZbycieZagranicaFacade() = default;
};

class TOdplatneZbycieColFacade : public TAsyCollectionFacade<vaxo::IOdplatneZbycieRzeczyArt10Col> {
 public:
  VAXO_ASY_COL_ADDS(TOdplatneZbycieRzeczyArt10Col, IOdplatneZbycieRzeczyArt10,
                    IOdplatneZbycieRzeczyArt10Zagranica)

 protected:
  ~TOdplatneZbycieColFacade() = default;
};

// The rows of the other-sources section that the disposal of things fills.
TOSRowsZG ZbycieOf(TPITZG* pAnnex) {
  // Filled by position in the order of TOSRowsZG: revenue and costs of part A, the same for part
  // B, then the tax. The tax row is the one for disposals, separate from the tax of the other
  // sources in the same section.
  TPITZG_InneZrodlaIEmer* inne = pAnnex->PIT36->InneZrodla;
  return {inne->PITZG_pp4AInneZrodla, inne->PITZG_pp5AInneZrodla, inne->PITZG_pp5BInneZrodla,
          inne->PITZG_pp6BInneZrodla, inne->PITZG_pp2PodatekOdplatneZbycie};
}

}  // namespace

void TOdplatneZbycieRzeczyArt10::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FPrzychod = NewAsyCurrency(this);
  FKoszty = NewAsyCurrency(this);
}

void TOdplatneZbycieRzeczyArt10::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FPrzychod, FKoszty});
}

void TOdplatneZbycieRzeczyArt10::CheckErrors() {
  TAsyIncomeItem::CheckErrors();
  // The check for a deceased spouse runs after the common checks and uses the wording shared by
  // sources that lead to a separate return.
  OSCheckDeceased(*this, OSSeparateReturnDeceasedText());
}

void TOdplatneZbycieRzeczyArt10Zagranica::CreateChildren() {
  TAsyZagranica::CreateChildren();
  CreateMethod();
  FPodatek = NewAsyCurrency(this);
}

void TOdplatneZbycieRzeczyArt10Zagranica::Update() {
  TAsyZagranica::Update();
  AsyReadBack({FKraj, FProporcja, FProgresja, FPodatek});
}

// PlaceForeign gets a test of free rows for each part, and the write uses the same ZbycieOf, so
// rows held by the other-sources module do not count as taken.
void TOdplatneZbycieRzeczyArt10Zagranica::WriteForeign(THolder* pSkala) {
  OSWriteForeignRows(*this,
                     PlaceForeign(pSkala, OSRowsFree(ZbycieOf, false), OSRowsFree(ZbycieOf, true)),
                     ZbycieOf);
}

vaxo::TPITSkalaRodzajPowiazan TOdplatneZbycieRzeczyArt10Col::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // There is no choice between two returns here: WriteDomestic asks for PIT-36 outright, and
  // foreign items need it as well. Without items the incoming value is kept.
  return AsyHasAnyItem(*this, pKD) ? vaxo::rp_PIT36 : pValue;
}

// The flag selects both the node class and the facade, which must match for the casts in ItemNode.
TSubNode* TOdplatneZbycieRzeczyArt10Col::NewItem(TKogoDane pKogo, bool pPolska) {
  if (pPolska)
    return NewNode<TNodeObject<
        TOdplatneZbycieRzeczyArt10Polska,
        TOdplatneZbycieFacade<TOdplatneZbycieRzeczyArt10Polska, vaxo::IOdplatneZbycieRzeczyArt10>>>(
        this, pKogo);
  return NewNode<TNodeObject<TOdplatneZbycieRzeczyArt10Zagranica, TOdplatneZbycieZagranicaFacade>>(
      this, pKogo);
}

void TOdplatneZbycieRzeczyArt10Col::WriteDomestic(TKogoDane pKogo) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // The spouse has a return of their own only when the spouses settle separately. In a joint
  // settlement the owner is kdPod, while DochodyOsoby below still gets kdMal and so picks the
  // spouse's row on the shared return.
  const TKogoDane owner =
      pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno ? kdMal : kdPod;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOdplatneZbycieRzeczyArt10Polska*>(node);
    if (item == nullptr || item->Kogo() != pKogo) continue;
    // Asked for inside the loop, so a person without domestic items does not cause a return to be
    // requested.
    THolder* form = holder->FHolder(THPITSkala, owner, true, 0, vaxo::rp_PIT36);
    auto* skala = form != nullptr ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
    TPIT36_OdplatZbycInnychRzeczy* row =
        skala != nullptr ? skala->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(pKogo) : nullptr;
    // Row is null when there is no return, when the form is of another type or when it has no row
    // for the person; the item is then left unwritten.
    if (row == nullptr) continue;
    AsyWrite(item->FPrzychod,
             row->PIT36_PrzychOdplatZbycInnychRzeczy->PIT36_ppKrajPrzychOdplatZbycInnychRzeczy);
    AsyWrite(item->FKoszty,
             row->PIT36_KosztyOdplatZbycInnychRzeczy->PIT36_ppKrajKosztyOdplatZbycInnychRzeczy);
  }
}

void TOdplatneZbycieRzeczyArt10Col::ClearForms() {
  TAsyCollection::ClearForms();
  // On the scale return the whole position belongs to this module, so it is emptied in one go for
  // both persons.
  for (TPITSkala* form : AsyAllSkala(*this))
    AsyEmptyNode(form->DochodyOdplatZbycInnychRzeczy, true);
  // The rest of the other-sources section belongs to the other-sources
  // module.
  for (TPITZG* annex : AsyAllPITZG(*this)) {
    // The section on PIT/ZG is shared, so only the five fields named by ZbycieOf are emptied.
    const TOSRowsZG rows = ZbycieOf(annex);
    for (TPoleFormularza* field :
         {rows.PrzychodA, rows.KosztyA, rows.PrzychodB, rows.KosztyB, rows.Podatek})
      AsyEmptyNode(field, false);
  }
}

// pKolumna selects the row and pKogo names the person who will own the new item; the caller must
// pass a matching pair.
void TOdplatneZbycieRzeczyArt10Col::RebuildDomestic(TPITSkala* pForm, int pKolumna,
                                                    TKogoDane pKogo) {
  TPIT36_OdplatZbycInnychRzeczy* row = pForm->DochodyOdplatZbycInnychRzeczy->GetDochody(pKolumna);
  if (row == nullptr) return;
  TPoleFormularza* przychod =
      row->PIT36_PrzychOdplatZbycInnychRzeczy->PIT36_ppKrajPrzychOdplatZbycInnychRzeczy;
  TPoleFormularza* koszty =
      row->PIT36_KosztyOdplatZbycInnychRzeczy->PIT36_ppKrajKosztyOdplatZbycInnychRzeczy;
  // Without this test each empty column would turn into an item with no amounts.
  if (!AsyAnyFilled({przychod, koszty})) return;
  if (TOdplatneZbycieRzeczyArt10Polska* item = AddPolska(pKogo))
    AsyReadFrom({{item->FPrzychod, przychod}, {item->FKoszty, koszty}});
}

void TOdplatneZbycieRzeczyArt10Col::RebuildForeign(TPITZG* pAnnex, TKogoDane pKogo) {
  const TOSRowsZG rows = ZbycieOf(pAnnex);
  // Part A has no tax field, so revenue and costs alone decide whether an item is created.
  if (!OSNoUserData({rows.PrzychodA, rows.KosztyA}))
    if (TOdplatneZbycieRzeczyArt10Zagranica* item = AddForeignOfPart(pKogo, false))
      AsyReadFrom({{item->FPrzychod, rows.PrzychodA},
                   {item->FKoszty, rows.KosztyA},
                   {item->FKraj, pAnnex->Panstwo}});
  // A foreign tax on its own is enough for a part B item. An annex with both parts filled gives
  // two items, each with the country of that annex.
  if (!OSNoUserData({rows.PrzychodB, rows.KosztyB}) || AsyAnyFilled({rows.Podatek}))
    if (TOdplatneZbycieRzeczyArt10Zagranica* item = AddForeignOfPart(pKogo, true))
      AsyReadFrom({{item->FKraj, pAnnex->Panstwo},
                   {item->FPrzychod, rows.PrzychodB},
                   {item->FKoszty, rows.KosztyB},
                   {item->FPodatek, rows.Podatek}});
}

// Joins the collection to its facade, as NewItem does for the items.
TOdplatneZbycieRzeczyArt10Col* NewOdplatneZbycieRzeczyArt10Col(TSysNode* parent) {
  return NewNode<TNodeObject<TOdplatneZbycieRzeczyArt10Col, TOdplatneZbycieColFacade>>(parent);
}

}  // namespace calc::assistant
