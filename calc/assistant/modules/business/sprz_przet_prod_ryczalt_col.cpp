// The module of the sale of processed agricultural products.
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/business/business_support.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/forms/pit28/pit28a/pit28a.h"

namespace calc::assistant {
namespace {

class TSprzPrzetProdRosZwierzRyczaltFacade
    : public TAsyNodeFacade<vaxo::ISprzPrzetProdRosZwierzRyczalt> {
 public:
  VAXO_ASY_ITEM_KOGO
  VAXO_ASY_ITEM_ANSWER(IAsyText, RodzajDzialalnosci)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, Przychod)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzychodArt17)

 protected:
  ~TSprzPrzetProdRosZwierzRyczaltFacade() = default;
  // Relies on AddOfSide, which pairs this facade with TSprzPrzetProdRosZwierzRyczalt nodes.
  TSprzPrzetProdRosZwierzRyczalt& ItemNode() noexcept {
    return static_cast<TSprzPrzetProdRosZwierzRyczalt&>(this->Node());
  }
};

class TSprzPrzetProdRosZwierzRyczaltColFacade
    : public TAsyCollectionFacade<vaxo::ISprzPrzetProdRosZwierzRyczaltCol> {
 public:
  // The same interface is given for both kinds of item, because domestic and foreign items are one
  // class here and differ only in their Polska() flag.
  VAXO_ASY_COL_ADDS(TSprzPrzetProdRosZwierzRyczaltCol, ISprzPrzetProdRosZwierzRyczalt,
                    ISprzPrzetProdRosZwierzRyczalt)

 protected:
  ~TSprzPrzetProdRosZwierzRyczaltColFacade() = default;
};

// A pattern rather than finished text: it has two %d places for a year and passes through
// DGDeceasedText before it is shown.
constexpr const char* kDGSprzedazZmarly =
    "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
    "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa "
    "się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.";

}  // namespace

void TSprzPrzetProdRosZwierzRyczalt::CreateChildren() {
  TAsyIncomeItem::CreateChildren();
  FRodzajDzialalnosci = NewAsyText(this);
  FPrzychod = NewAsyCurrency(this);
  FPrzychodArt17 = NewAsyCurrency(this);
}

// Picks the annex fields for the item's side, domestic or foreign. The revenue comes first and the
// art. 17 revenue second; both have the same type, so swapping them would compile and silently
// cross the amounts in WritePerson.
std::pair<TPoleFormularza*, TPoleFormularza*> TSprzPrzetProdRosZwierzRyczalt::Rows(
    TPIT28A* pAnnex) const {
  if (Polska())
    return {
        pAnnex->PIT28A_PrzychSprzedProdRosliZwierz20->PIT28A_ppPrzychSprzedProdRosliZwierz20Polska,
        pAnnex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Polska};
  return {
      pAnnex->PIT28A_PrzychSprzedProdRosliZwierz20->PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica,
      pAnnex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Zagranica};
}

void TSprzPrzetProdRosZwierzRyczalt::Update() {
  TAsyIncomeItem::Update();
  AsyReadBack({FRodzajDzialalnosci, FPrzychod, FPrzychodArt17});
}

void TSprzPrzetProdRosZwierzRyczalt::CheckErrors() {
  TAsyIncomeItem::CheckErrors();
  // Raised only in a full check, when an activity is named but both amounts are blank. Filling
  // either amount clears the error, although it is always shown at FPrzychod.
  if (AsyFullCheck(*this) && !FRodzajDzialalnosci->Empty() && FPrzychod->Empty() &&
      FPrzychodArt17->Empty())
    FPrzychod->UserMessageCls()->Add(
        "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.",
        vaxo::err_Mid);
  // This one does not wait for a full check, and it is attached to the item as a whole because no
  // single field is at fault.
  if (Kogo() == kdMal && AsySpouseDeceased(*this))
    UserMessageCls()->Add(DGDeceasedText(kDGSprzedazZmarly), vaxo::err_Mid);
}

TSprzPrzetProdRosZwierzRyczalt* TSprzPrzetProdRosZwierzRyczaltCol::AddOfSide(TKogoDane pKogo,
                                                                             bool pPolska) {
  return static_cast<TSprzPrzetProdRosZwierzRyczalt*>(
      AddItem([pKogo, pPolska](TAsyCollection* parent) -> TSubNode* {
        return NewNode<
            TNodeObject<TSprzPrzetProdRosZwierzRyczalt, TSprzPrzetProdRosZwierzRyczaltFacade>>(
            parent, pKogo, pPolska);
      }));
}

TEnumRodzajRozliczenia TSprzPrzetProdRosZwierzRyczaltCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  // The spouse's flag goes before the taxpayer's; both are plain bools, so the compiler would not
  // notice a swap.
  return DGLumpSumSettlement(pValue, HasItem(kdMal), HasItem(kdPod));
}

// Writes the person's items of one side to PIT-28/A annexes under that person's PIT-28. Items that
// cannot get a return or an annex are skipped and the rest still go through.
void TSprzPrzetProdRosZwierzRyczaltCol::WritePerson(TKogoDane pKogo, bool pPolska) {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TSprzPrzetProdRosZwierzRyczalt*>(node);
    if (item == nullptr || item->Kogo() != pKogo || item->Polska() != pPolska) continue;
    // Tested before the return is asked for, so an item with nothing entered does not lead to a
    // PIT-28 or an annex.
    if (item->DeepNull()) continue;
    THolder* pit28 = holder->FHolder(THPIT28, pKogo, true, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    const std::string rodzaj = DGText(item->FRodzajDzialalnosci);
    // An annex fits when its activity text equals the item's exactly and both rows of the item's
    // side are empty. Example: once a domestic item has filled its rows, a second domestic item
    // with the same text is refused that annex, but a foreign one can share it, since its rows are
    // different fields.
    TPIT28A* annex = HolderForm<TPIT28A>(DGPlaceAnnex(pit28, THPIT28A, pKogo, [&](THolder* found) {
      TPIT28A* candidate = HolderForm<TPIT28A>(found);
      if (candidate == nullptr || candidate->PIT28A_Rodzaj->AsVariant().AsString() != rodzaj)
        return false;
      const auto [przychod, art17] = item->Rows(candidate);
      return przychod->Empty() && art17->Empty();
    }));
    if (annex == nullptr) continue;
    const auto [przychod, art17] = item->Rows(annex);
    AsyWrite(item->FRodzajDzialalnosci, annex->PIT28A_Rodzaj);
    AsyWrite(item->FPrzychod, przychod);
    AsyWrite(item->FPrzychodArt17, art17);
  }
}

// Domestic items of both persons are placed before foreign ones, which can then join an annex
// already opened for the same activity.
void TSprzPrzetProdRosZwierzRyczaltCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  WritePerson(kdPod, true);
  WritePerson(kdMal, true);
  WritePerson(kdPod, false);
  WritePerson(kdMal, false);
}

// Empties the revenue rows on the annexes whether or not an item still stands behind them. The
// activity text is not emptied here, so WritePerson can match an annex by that text again once its
// rows are free.
void TSprzPrzetProdRosZwierzRyczaltCol::ClearForms() {
  TAsyCollection::ClearForms();
  DGForEachAnnex(*this, THPIT28, THPIT28A, [](THolder* holder) {
    TPIT28A* annex = HolderForm<TPIT28A>(holder);
    if (annex == nullptr) return;
    AsyEmptyNode(annex->PIT28A_PrzychSprzedProdRosliZwierz20, true);
    // Only these two fields of the art. 17 section are emptied, one by one, whereas the section
    // above is emptied as a whole.
    AsyEmptyNode(annex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Polska, false);
    AsyEmptyNode(annex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Zagranica, false);
  });
}

void TSprzPrzetProdRosZwierzRyczaltCol::Update() {
  TAsyCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    THolder* pit28 = holder->FHolder(THPIT28, kogo, false, 0, vaxo::rp_Default);
    if (pit28 == nullptr) continue;
    // The annexes are walked once for each side, so a person's domestic items are created before
    // the foreign ones. An annex with 100 in the domestic row and 40 in the foreign one gives two
    // items with the same activity text.
    for (bool polska : {true, false}) {
      for (std::int32_t i = 0; i < pit28->Count(); ++i) {
        THolder* child = pit28->GetItem(i);
        TPIT28A* annex = child->Kind() == THPIT28A ? HolderForm<TPIT28A>(child) : nullptr;
        if (annex == nullptr) continue;
        // Makes the same choice as Rows, which cannot be used because no item exists yet; the two
        // must stay in agreement or a rebuild would read other fields than were written. The cast
        // gives both branches a common pointer type.
        TPoleFormularza* przychod =
            polska
                ? static_cast<TPoleFormularza*>(annex->PIT28A_PrzychSprzedProdRosliZwierz20
                                                    ->PIT28A_ppPrzychSprzedProdRosliZwierz20Polska)
                : annex->PIT28A_PrzychSprzedProdRosliZwierz20
                      ->PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica;
        TPoleFormularza* art17 =
            polska ? static_cast<TPoleFormularza*>(
                         annex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Polska)
                   : annex->PIT28A_Przych20art17->PIT28A_ppPrzych20art17Zagranica;
        // An annex that carries only the activity text, with both amounts of this side blank,
        // gives no item.
        if (!AsyAnyFilled({przychod, art17})) continue;
        TSprzPrzetProdRosZwierzRyczalt* item = AddOfSide(kogo, polska);
        if (item == nullptr) continue;
        AsyReadFrom({{item->FRodzajDzialalnosci, annex->PIT28A_Rodzaj},
                     {item->FPrzychod, przychod},
                     {item->FPrzychodArt17, art17}});
      }
    }
  }
}

TSprzPrzetProdRosZwierzRyczaltCol* NewSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TSprzPrzetProdRosZwierzRyczaltCol, TSprzPrzetProdRosZwierzRyczaltColFacade>>(
      parent);
}

}  // namespace calc::assistant
