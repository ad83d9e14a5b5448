// The module of the advances of the PIT-28.
#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"

#include "calc/assistant/modules/advances/zaliczki_facades.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/modules/income/najem_ryczalt_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit28/pit28.h"

namespace calc::assistant {
namespace {

// Carries a person's PIT-28 advances between the assistant's answers and the return.
// CreateChildren makes the answers, and NewZaliczkiPIT28 wraps each item in the facade. A rebuild
// of the collection looks up the return of the taxpayer and of the spouse, and adds an item that
// ReadFrom fills when the return holds something. In the other direction ClearForms empties the
// monthly positions and UpdateForms has WriteTo fill them again from the items. ZaliczkaMiesiaca
// is the one mapping from month to position, shared by reading, writing, clearing and the test for
// content.
class TZaliczkiPIT28Facade : public TZaliczkiFacade<TZaliczkiPIT28, vaxo::IZaliczkiPIT28> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ZaliczkiWplacone)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Tak)
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, ZaliczkiWplacone_DodatkDzialan_Nie)
  VAXO_ASY_ITEM_MONTH(Ryczalt)

 protected:
  ~TZaliczkiPIT28Facade() = default;
};

TSubNode* NewZaliczkiPIT28(TSysNode* pParent, TKogoDane pKogo) {
  return NewNode<TNodeObject<TZaliczkiPIT28, TZaliczkiPIT28Facade>>(pParent, pKogo);
}

// The month's advance of the return (1 to 12).
TPoleFormularza* ZaliczkaMiesiaca(TPIT28& pForm, int pMiesiac) {
  // The order of this table is the mapping: month 3 takes index 2, PIT28_Zaliczka03.
  TPoleFormularza* const miesiace[] = {
      pForm.PIT28_Zaliczka01, pForm.PIT28_Zaliczka02, pForm.PIT28_Zaliczka03,
      pForm.PIT28_Zaliczka04, pForm.PIT28_Zaliczka05, pForm.PIT28_Zaliczka06,
      pForm.PIT28_Zaliczka07, pForm.PIT28_Zaliczka08, pForm.PIT28_Zaliczka09,
      pForm.PIT28_Zaliczka10, pForm.PIT28_Zaliczka11, pForm.PIT28_Zaliczka12};
  // Months 0 and 13 fall outside the range and give nullptr instead of an index past the table.
  return pMiesiac >= 1 && pMiesiac <= 12 ? miesiace[pMiesiac - 1] : nullptr;
}

// With pCreate false this only looks for the person's return; with true the holder is asked to
// make one. The result is nullptr without a holder, without a matching entry, or when the entry's
// form is not a TPIT28, so callers test it before use.
TPIT28* PIT28Osoby(const TSubNode& pNode, TKogoDane pKogo, bool pCreate) {
  THZestaw* holder = pNode.Holder();
  THolder* found =
      holder != nullptr ? holder->FHolder(THPIT28, pKogo, pCreate, 0, vaxo::rp_Default) : nullptr;
  return found != nullptr ? dynamic_cast<TPIT28*>(found->Form()) : nullptr;
}

}  // namespace

void TZaliczkiPIT28::CreateChildren() {
  TZaliczki::CreateChildren();
  FZaliczkiWplacone = NewAsyCurrency(this);
  FZaliczkiWplacone_DodatkDzialan_Tak = NewAsyBoolean(this);
  FZaliczkiWplacone_DodatkDzialan_Nie = NewAsyBoolean(this);
  // FRyczalt holds only null pointers until this call, so the month loops of the item depend on
  // CreateChildren having run.
  NewMiesiace(this, {&FRyczalt});
}

// Pairs the answers with the same positions as ReadFrom. A position changed in one must change in
// the other, or a value written will not come back on the next rebuild.
void TZaliczkiPIT28::WriteTo(TPIT28& pForm) {
  TPIT28_SumaZaliczekWplaconych* suma = pForm.PIT28_SumaZaliczekWplaconych;
  AsyWrite(FZaliczkiWplacone, suma);
  // The yes / no hangs below the sum, so both levels are tested before Tak and Nie are reached.
  // The two answers are written as a pair, not one by one.
  if (auto* pytanie = suma != nullptr ? suma->PIT28_SumaZaliczekWplaconych_DodatkDzialan : nullptr)
    AsyWritePair(FZaliczkiWplacone_DodatkDzialan_Tak, pytanie->Tak,
                 FZaliczkiWplacone_DodatkDzialan_Nie, pytanie->Nie);
  WriteMiesiace(FRyczalt, [&pForm](int m) { return ZaliczkaMiesiaca(pForm, m); });
}

void TZaliczkiPIT28::ReadFrom(TPIT28& pForm) {
  TPIT28_SumaZaliczekWplaconych* suma = pForm.PIT28_SumaZaliczekWplaconych;
  AsyReadFrom({{FZaliczkiWplacone, suma}});
  // Without the sum or its question the two answers are left as they were; they are not emptied
  // here.
  if (auto* pytanie = suma != nullptr ? suma->PIT28_SumaZaliczekWplaconych_DodatkDzialan : nullptr)
    AsyReadFrom({{FZaliczkiWplacone_DodatkDzialan_Tak, pytanie->Tak},
                 {FZaliczkiWplacone_DodatkDzialan_Nie, pytanie->Nie}});
  ReadMiesiace(FRyczalt, [&pForm](int m) { return ZaliczkaMiesiaca(pForm, m); });
}

// Refreshes the item through its own answers and needs no return as an argument, unlike ReadFrom,
// which the collection calls on a rebuild with the form it has found.
void TZaliczkiPIT28::Update() {
  TZaliczki::Update();
  AsyReadBack({FZaliczkiWplacone, FZaliczkiWplacone_DodatkDzialan_Tak,
               FZaliczkiWplacone_DodatkDzialan_Nie});
  ReadBackMiesiace({&FRyczalt});
}

// Settles the yes / no pair before the base class handles the change, so the base sees the pair
// already adjusted. The adjustment is skipped while another notification is being processed or the
// root is updating nodes, and it runs with notifications off because it may change an answer
// itself and would otherwise come back here.
void TZaliczkiPIT28::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  if (!ChangeNotificationProcessing() && (root == nullptr || !root->InNodeUpdating()))
    AsyWithoutNotifications(*this, [&] {
      AsyExcludePair(Node, FZaliczkiWplacone_DodatkDzialan_Tak,
                     FZaliczkiWplacone_DodatkDzialan_Nie);
    });
  TZaliczki::NotifyChange(Sender, Node, Accept);
}

void TZaliczkiPIT28::CheckErrors() {
  TZaliczki::CheckErrors();
  CheckDeceasedSpouse();
}

// Refuses the deletion when two conditions meet: the person has data in one of the three lump-sum
// modules, and the exemption module answers either "from part of the revenue" or "no". With data
// in NajemRyczalt and FNie set, for example, the message is shown and the item stays. If there is
// no exemption item for the person, the deletion goes ahead.
void TZaliczkiPIT28::Delete() {
  TAsystent* root = Asystent();
  const TKogoDane kogo = Kogo();
  // Takes the module as a generic argument because the three modules have different types; a
  // module that is nullptr counts as having no data.
  const auto has = [kogo](auto* module) { return module != nullptr && module->HasData(kogo); };
  const bool ryczalt = root != nullptr && (has(root->DGRyczalt()) || has(root->NajemRyczalt()) ||
                                           has(root->SprzPrzetProdRosZwierzRyczal()));
  bool needed = false;
  // ryczalt can be true only with a root, so the root needs no second test here or at the dialogs
  // below.
  if (ryczalt && root->ZwolnienieRyczalt() != nullptr) {
    // Only a taxpayer who pays the lump sum on some revenue owes advances.
    auto* zwolnienie = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(
        root->ZwolnienieRyczalt()->GetItemByKogo(kogo));
    needed = zwolnienie != nullptr &&
             (zwolnienie->FTakOdCzesciPrzychodow->Value() || zwolnienie->FNie->Value());
  }
  if (!needed) {
    TZaliczki::Delete();
    return;
  }
  if (vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root->AsystentDialogs())
    dialogs->Komunikat(std::string("Nie można usunąć modułu \"Zaliczki - PIT-28 ") +
                       (kogo == kdMal ? "małżonka" : "podatnika") +
                       "\" - podanie tych danych jest wymagane jak istnieją inne moduły "
                       "ryczałtowe.");
}

TSubNode* TZaliczkiPIT28Col::NewItem(TKogoDane pKogo) { return NewZaliczkiPIT28(this, pKogo); }

TAsyCollection::TItemFactory TZaliczkiPIT28Col::ItemClass() {
  return [](TAsyCollection* pParent) { return NewZaliczkiPIT28(pParent, kdUndef); };
}

// Lets the base class decide first, then adjusts its answer according to whether an item of the
// spouse exists; the item's content plays no part.
TEnumRodzajRozliczenia TZaliczkiPIT28Col::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  return AsyJointForSpouse(TZaliczkiCollection::RequiredRodzajRozliczenia(pValue), Exist(kdMal));
}

// Works in two ways. Outside a rebuild the existing items refresh themselves and none is added
// here. During a rebuild the returns are the source, and items are made from what they contain.
void TZaliczkiPIT28Col::Update() {
  TZaliczkiCollection::Update();
  if (!AsyRebuilding(*this)) {
    for (TSubNode* item : Items()) item->Update();
    return;
  }
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TPIT28* form = PIT28Osoby(*this, kogo, false);
    if (form == nullptr) continue;
    TPIT28_SumaZaliczekWplaconych* suma = form->PIT28_SumaZaliczekWplaconych;
    // The question is tested apart from the sum, so a return that has only the yes / no answered
    // still gets its item.
    bool filled = AsyAnyFilled({suma}) ||
                  (suma != nullptr && suma->PIT28_SumaZaliczekWplaconych_DodatkDzialan != nullptr &&
                   !suma->PIT28_SumaZaliczekWplaconych_DodatkDzialan->DeepNull());
    for (int m = 1; m <= 12; ++m) filled = filled || AsyAnyFilled({ZaliczkaMiesiaca(*form, m)});
    if (!filled) continue;
    // Add gives nullptr when the root refuses the item, and the person is then passed over.
    if (TZaliczkiPIT28* item = Add(kogo)) item->ReadFrom(*form);
  }
}

void TZaliczkiPIT28Col::ClearForms() {
  TZaliczkiCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  // The paid sum and its yes / no stay: the return may carry them itself.
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    auto* form = item->Kind() == THPIT28 ? dynamic_cast<TPIT28*>(item->Form()) : nullptr;
    if (form == nullptr) continue;
    for (int m = 1; m <= 12; ++m) AsyEmptyNode(ZaliczkaMiesiaca(*form, m), false);
  }
}

void TZaliczkiPIT28Col::UpdateForms() {
  TZaliczkiCollection::UpdateForms();
  // Items made by ItemClass carry kdUndef and are not visited, so their amounts stay out of the
  // returns until they belong to a person. An item is written without a test for content, and the
  // return is requested with pCreate true.
  for (TKogoDane kogo : {kdPod, kdMal})
    for (TZaliczkiPIT28* item : ItemsOf<TZaliczkiPIT28>(kogo))
      if (TPIT28* form = PIT28Osoby(*this, kogo, true)) item->WriteTo(*form);
}

TZaliczkiPIT28Col* NewZaliczkiPIT28Col(TSysNode* parent) {
  return NewNode<
      TNodeObject<TZaliczkiPIT28Col, TZaliczkiColFacade<TZaliczkiPIT28Col, vaxo::IZaliczkiPIT28Col,
                                                        vaxo::IZaliczkiPIT28>>>(parent);
}

}  // namespace calc::assistant
