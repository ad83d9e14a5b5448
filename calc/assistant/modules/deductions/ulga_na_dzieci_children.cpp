// The children of the child relief: their answers, the rules that keep each
// parent's claim and the placeholder names consistent, reading them back
// and writing them into the child blocks of PIT/O.
#include <string>
#include <utility>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_forms.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_nodes.h"
#include "calc/assistant/modules/income/income_facades.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "shared/polish_text.h"

namespace calc::assistant {
namespace {

// Interface side of one parent's claim. NewInfo joins it to the node class through TNodeObject,
// and the protected destructor keeps outside code from deleting an object through this type.
class TUlgaNaDzieciDzieckoPodatnikInfoFacade
    : public TAsyNodeFacade<vaxo::IUlgaNaDzieciDzieckoPodatnikInfo> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyBoolean, OdliczenieCalyRok)
  vaxo::IPtr<vaxo::IAsyBoolean> GetOdliczenieMiesiac(std::int32_t Index) noexcept override {
    // Months run from 1 to 12 here but are stored from 0, so index 12 reads slot 11. Indexes such
    // as 0 or 13 give a null pointer, where the node's own GetOdliczenieMiesiac asserts.
    if (Index < 1 || Index > 12) return nullptr;
    return IntfOf<vaxo::IAsyBoolean>(ItemNode().FOdliczenieMiesiac[Index - 1]);
  }
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, PrzyslugujacaKwota)
  VAXO_ASY_ITEM_ANSWER(IAsyCurrency, ppPrzyslugujacaKwota)

 protected:
  ~TUlgaNaDzieciDzieckoPodatnikInfoFacade() = default;
  // The cast is unchecked; it holds because NewInfo pairs this facade with exactly this node type.
  TUlgaNaDzieciDzieckoPodatnikInfo& ItemNode() noexcept {
    return static_cast<TUlgaNaDzieciDzieckoPodatnikInfo&>(this->Node());
  }
};

class TUlgaNaDzieciDzieckoFacade : public TAsyNodeFacade<vaxo::IUlgaNaDzieciDziecko> {
 public:
  VAXO_ASY_ITEM_ANSWER(IAsyText, Pesel)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Imie)
  VAXO_ASY_ITEM_ANSWER(IAsyText, Nazwisko)
  VAXO_ASY_ITEM_ANSWER(IAsyDate, DataUrodzenia)
  VAXO_ASY_ITEM_ANSWER(IUlgaNaDzieciDzieckoPodatnikInfo, Podatnik)
  VAXO_ASY_ITEM_ANSWER(IUlgaNaDzieciDzieckoPodatnikInfo, Malzonek)

 protected:
  ~TUlgaNaDzieciDzieckoFacade() = default;
  TUlgaNaDzieciDziecko& ItemNode() noexcept {
    return static_cast<TUlgaNaDzieciDziecko&>(this->Node());
  }
};

// Interface side of the list. The using declaration keeps the base's other Add overloads visible,
// which the overrides below would otherwise hide.
class TUlgaNaDzieciDzieckoColFacade : public TAsyCollectionFacade<vaxo::IUlgaNaDzieciDzieckoCol> {
 public:
  using TAsyCollectionFacade<vaxo::IUlgaNaDzieciDzieckoCol>::Add;
  vaxo::HResult Add(vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko>* Result) noexcept override {
    return RunInterfaceCall(
        [&] { *Result = IntfOf<vaxo::IUlgaNaDzieciDziecko>(List().AddDziecko()); });
  }
  // Old entries are dropped first, so the caller gets just the children added by this call. A
  // Count of 0 yields an empty vector, yet AddDzieci still sends its closing notification.
  vaxo::HResult Add(std::uint8_t Count,
                    std::vector<vaxo::IPtr<vaxo::IUlgaNaDzieciDziecko>>* Result) noexcept override {
    return RunInterfaceCall([&] {
      Result->clear();
      for (TUlgaNaDzieciDziecko* child : List().AddDzieci(Count))
        Result->push_back(IntfOf<vaxo::IUlgaNaDzieciDziecko>(child));
    });
  }

 protected:
  ~TUlgaNaDzieciDzieckoColFacade() = default;
  TUlgaNaDzieciDzieckoCol& List() noexcept {
    return static_cast<TUlgaNaDzieciDzieckoCol&>(this->Collection());
  }
};

// Serves both AddDziecko and ItemClass, so a child gets the same node and facade whichever way it
// is added.
TSubNode* NewDziecko(TAsyCollection* pParent) {
  return NewNode<TNodeObject<TUlgaNaDzieciDziecko, TUlgaNaDzieciDzieckoFacade>>(pParent);
}

TUlgaNaDzieciDzieckoPodatnikInfo* NewInfo(TSysNode* pParent, TKogoDane pKogo, const char* pTextId) {
  return NewNode<
      TNodeObject<TUlgaNaDzieciDzieckoPodatnikInfo, TUlgaNaDzieciDzieckoPodatnikInfoFacade>>(
      pParent, pKogo, std::string(pTextId));
}

bool UndSettlementOsobno(const TSubNode& pNode) { return UndRodzaj(pNode) == rroMalzonkowOsobno; }

}  // namespace

// ---- One parent's claim ----

TUlgaNaDzieciDzieckoPodatnikInfo::TUlgaNaDzieciDzieckoPodatnikInfo(TSysNode* pParent,
                                                                   TKogoDane pKogoDane,
                                                                   std::string pTextId)
    : TSubNode(pParent, std::move(pTextId)), FKogoDane(pKogoDane) {
  // The claim reaches the other parent's claim through its parent node, so a parent of another
  // type is refused at construction.
  if (dynamic_cast<TUlgaNaDzieciDziecko*>(pParent) == nullptr)
    VAXO_UND_ASSERT_FAILED("Supports(Parent, IID_IUlgaNaDzieciDziecko)");
}

void TUlgaNaDzieciDzieckoPodatnikInfo::CreateChildren() {
  TSubNode::CreateChildren();
  FOdliczenieCalyRok = NewAsyBoolean(this, "FOdliczenieCalyRok: TAsyBoolean");
  // The loop variable is a reference to the array slot; with a plain pointer copy the new answers
  // would not be stored and the slots would stay unset.
  for (TAsyBoolean*& month : FOdliczenieMiesiac)
    month = NewAsyBoolean(this, "FOdliczenieMiesiac[i]: TAsyBoolean");
  FPrzyslugujacaKwota = NewAsyCurrency(this, "FPrzyslugujacaKwota: TAsyCurrency");
  FppPrzyslugujacaKwota = NewAsyCurrency(this, "FppPrzyslugujacaKwota: TAsyCurrency");
}

TAsyBoolean* TUlgaNaDzieciDzieckoPodatnikInfo::GetOdliczenieMiesiac(int pIndex) const {
  if (pIndex < 1 || pIndex > 12) VAXO_UND_ASSERT_FAILED("niedotrzymanie warunków początkowych");
  return FOdliczenieMiesiac[static_cast<std::size_t>(pIndex - 1)];
}

TUlgaNaDzieciDziecko* TUlgaNaDzieciDzieckoPodatnikInfo::Dziecko() const noexcept {
  return dynamic_cast<TUlgaNaDzieciDziecko*>(Parent());
}

// Goes up to the child and down to the claim of the other person, so both claims must hang under
// the same child.
TUlgaNaDzieciDzieckoPodatnikInfo* TUlgaNaDzieciDzieckoPodatnikInfo::MalzonekInfo() const {
  TUlgaNaDzieciDziecko* child = Dziecko();
  if (child == nullptr) VAXO_UND_ASSERT_FAILED("Supports(Parent, IID_IUlgaNaDzieciDziecko)");
  return child->PodatnikInfoOf(UndOther(FKogoDane));
}

// One ticked period is enough: the whole year, or a single month such as March alone.
bool TUlgaNaDzieciDzieckoPodatnikInfo::ZaznaczonoJedenZPrzelacznikow() {
  if (FOdliczenieCalyRok->Value()) return true;
  for (TAsyBoolean* month : FOdliczenieMiesiac)
    if (month->Value()) return true;
  return false;
}

// Tells whether this parent has given no claim data. The due amount counts only in a separate
// settlement where this person calculates alone; elsewhere WritePart binds it to the form, so a
// figure there does not make the claim non-null.
bool TUlgaNaDzieciDzieckoPodatnikInfo::DeepNull() {
  if (!FOdliczenieCalyRok->IsNull() || !FppPrzyslugujacaKwota->IsNull()) return false;
  for (TAsyBoolean* month : FOdliczenieMiesiac)
    if (!month->IsNull()) return false;
  if (UndSettlementOsobno(*this)) {
    auto* modul = FindParent<TUlgaNaDzieci>();
    if (modul != nullptr && modul->Osoba(FKogoDane)->FSposobObliczaniaSamodzielnie->Value() &&
        !FPrzyslugujacaKwota->Empty())
      return false;
  }
  return true;
}

// Keeps the whole-year tick and the month ticks exclusive. The processing flag makes the changes
// set below return at once when they come back here as notifications.
void TUlgaNaDzieciDzieckoPodatnikInfo::NotifyChange(TSysNode* Sender, TSysNode* Node,
                                                    bool& Accept) {
  if (ChangeNotificationProcessing() || State() != osActive) return;
  SetChangeNotificationProcessing(true);
  TAsystent* root = Asystent();
  bool month = false;
  for (TAsyBoolean* answer : FOdliczenieMiesiac) month = month || Node == answer;
  // Only a tick that is set clears the others: ticking March drops the whole year, ticking the
  // whole year drops all twelve months, and unticking changes nothing else. The rule is skipped
  // while the root is updating nodes, so values being read in are not altered halfway.
  if (root == nullptr || !root->InNodeUpdating()) {
    if (Node == FOdliczenieCalyRok && FOdliczenieCalyRok->Value())
      for (TAsyBoolean* answer : FOdliczenieMiesiac) answer->SetValue(false);
    if (month && static_cast<TAsyBoolean*>(Node)->Value()) FOdliczenieCalyRok->SetValue(false);
  }
  // When the last period of a separately settled parent is unticked, the due amount has no basis
  // left and is emptied, unless that person calculates alone and typed it.
  if (UndSettlementOsobno(*this) && (Node == FOdliczenieCalyRok || month) &&
      !ZaznaczonoJedenZPrzelacznikow()) {
    auto* modul = FindParent<TUlgaNaDzieci>();
    if (modul != nullptr && !modul->Osoba(FKogoDane)->FSposobObliczaniaSamodzielnie->Value())
      FPrzyslugujacaKwota->SetAsVariant({});
  }
  SetChangeNotificationProcessing(false);
  TSubNode::NotifyChange(Sender, Node, Accept);
}

void TUlgaNaDzieciDzieckoPodatnikInfo::Upd() {
  AsyReadBack({FOdliczenieCalyRok});
  for (TAsyBoolean* month : FOdliczenieMiesiac) AsyReadBack({month});
  AsyReadBack({FPrzyslugujacaKwota, FppPrzyslugujacaKwota});
}

// Reads the claim from a given part of a child block, while Upd rereads the answers without being
// handed any field. A null part leaves the claim as it is.
void TUlgaNaDzieciDzieckoPodatnikInfo::Update(pito::TPITO_OdliczeniePITOsoby* pValue) {
  if (pValue == nullptr) return;
  AsyReadFrom({{FOdliczenieCalyRok, pValue->PITO_OdliczenieCalyRok}});
  for (int month = 1; month <= 12; ++month)
    AsyReadFrom(
        {{GetOdliczenieMiesiac(month), pValue->PITO_OdliczenieMiesiacami->GetMiesiac(month)}});
  // The second amount's field hangs under the first one, so neither is read when the first is
  // missing.
  if (auto* kwota = pValue->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci)
    AsyReadFrom({{FPrzyslugujacaKwota, kwota},
                 {FppPrzyslugujacaKwota, kwota->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci}});
}

// ---- One child ----

void TUlgaNaDzieciDziecko::CreateChildren() {
  TSubNode::CreateChildren();
  FPesel = NewAsyText(this, "FPesel: TAsyText");
  FImie = NewAsyText(this, "FImie: TAsyText");
  FNazwisko = NewAsyText(this, "FNazwisko: TAsyText");
  FDataUrodzenia = NewAsyDate(this, "FDataUrodzenia: TAsyDate");
  // Both claims are created for each child whatever the settlement, which is why the rules below
  // use them without a null check.
  FPodatnik = NewInfo(this, kdPod, "FPodatnik.TUlgaNaDzieciDzieckoPodatnikInfo");
  FMalzonek = NewInfo(this, kdMal, "FMalzonek.TUlgaNaDzieciDzieckoPodatnikInfo");
  // The placeholder name is written before the user's first change.
  FImie->SetInitialized(true);
}

// A child without claim data counts as the taxpayer's, so at least one person has each child. Both
// claims null gives true for kdPod and false for kdMal; data of the spouse alone gives the
// reverse; data of both gives true for both.
bool TUlgaNaDzieciDziecko::IstniejaDanePodatnika_(TKogoDane pKogo) {
  if (pKogo == kdPod) return !FPodatnik->DeepNull() || FMalzonek->DeepNull();
  return !FMalzonek->DeepNull();
}

// Looks at the identity alone; a child with ticked months but no name, number or date still counts
// as empty and gets a placeholder name.
bool TUlgaNaDzieciDziecko::IdentityEmpty() {
  return FPesel->Empty() && FImie->Empty() && FNazwisko->Empty() && FDataUrodzenia->Empty();
}

// Searches inside the lower-cased name, so a placeholder with its number appended is still
// recognised. The constant must itself be lower case to be found.
bool TUlgaNaDzieciDziecko::ImieZastepcze() {
  return vaxo::AnsiLowerCase(UndText(FImie)).find(kImieZastepcze) != std::string::npos;
}

// Settles the two parents' amounts against each other, then decides whether the change goes up as
// it is, gives way to a renumbering, or is replaced by emptying the placeholder name.
void TUlgaNaDzieciDziecko::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (ChangeNotificationProcessing() || State() != osActive) return;
  SetChangeNotificationProcessing(true);
  if (UndSettlementOsobno(*this)) {
    // Ticks are weighed before the node that changed. If only the taxpayer has a period ticked,
    // the spouse's amount is cleared even when the change came from the spouse's due amount.
    if (FPodatnik->ZaznaczonoJedenZPrzelacznikow() && !FMalzonek->ZaznaczonoJedenZPrzelacznikow())
      FMalzonek->FppPrzyslugujacaKwota->Clear();
    else if (Node == FPodatnik->FPrzyslugujacaKwota)
      FMalzonek->FppPrzyslugujacaKwota->Clear();
    else if ((FMalzonek->ZaznaczonoJedenZPrzelacznikow() &&
              !FPodatnik->ZaznaczonoJedenZPrzelacznikow()) ||
             Node == FMalzonek->FPrzyslugujacaKwota)
      FPodatnik->FppPrzyslugujacaKwota->Clear();
  }
  auto* list = dynamic_cast<TUlgaNaDzieciDzieckoCol*>(Parent());
  bool pass_on = true;
  bool empty_name = false;
  // A child whose last identity answer was emptied gets a numbered name again from the list, and
  // the original change is not passed on.
  if (IdentityEmpty()) {
    if (list != nullptr) list->RenumerujZastepcze();
    pass_on = false;
  } else if ((Node == FNazwisko || Node == FPesel || Node == FDataUrodzenia) && ImieZastepcze()) {
    // A placeholder gives way to the real identity.
    empty_name = !(FDataUrodzenia->Empty() && FPesel->Empty() && FNazwisko->Empty());
    // If the surname is typed while the placeholder stands, empty_name becomes true and this
    // change stops here, as the name is emptied below.
    pass_on = !empty_name;
  }
  SetChangeNotificationProcessing(false);
  // This runs after the flag is released, so that a notification from the name is not swallowed by
  // the guard at the top.
  if (empty_name) FImie->SetAsVariant({});
  if (pass_on) TSubNode::NotifyChange(Sender, Node, Accept);
}

void TUlgaNaDzieciDziecko::CheckErrors() {
  TSubNode::CheckErrors();
  if (AsyFullCheck(*this) && ImieZastepcze())
    FImie->UserMessageCls()->Add(
        "Wartość pola została określona przez program, wprowadź poprawne imię dziecka lub podaj "
        "tylko jego numer PESEL.",
        vaxo::err_Mid);
}

void TUlgaNaDzieciDziecko::Upd() {
  AsyReadBack({FPesel, FImie, FNazwisko, FDataUrodzenia});
  FPodatnik->Upd();
  FMalzonek->Upd();
  // A child the user added writes into the forms from now on.
  TSubNode::Update();
}

// Nothing is taken from the block here; the child is only marked as initialized.
// TUlgaNaDzieci::Rebuild is what copies identities and claims.
void TUlgaNaDzieciDziecko::Update(pito::TPITO_DaneIdentyfikacyjneDziecka*) { SetInitialized(true); }

// ---- The children ----

void TUlgaNaDzieciDzieckoCol::CreateChildren() {
  TAsyCollection::CreateChildren();
  FAddMultiple = false;
}

TAsyCollection::TItemFactory TUlgaNaDzieciDzieckoCol::ItemClass() { return &NewDziecko; }

TUlgaNaDzieciDziecko* TUlgaNaDzieciDzieckoCol::AddDziecko() {
  return static_cast<TUlgaNaDzieciDziecko*>(AddItem(&NewDziecko));
}

// Adds several children with a single notification. For three children the list renumbers once,
// after the last one, instead of after each addition.
std::vector<TUlgaNaDzieciDziecko*> TUlgaNaDzieciDzieckoCol::AddDzieci(std::uint8_t pCount) {
  std::vector<TUlgaNaDzieciDziecko*> added;
  // The flag has to drop before the call, since NotifyChange returns at once while it is set.
  // Passing the list as sender is what triggers the renumbering.
  auto finish = [this] {
    FAddMultiple = false;
    bool accept = true;
    NotifyChange(this, this, accept);
  };
  FAddMultiple = true;
  try {
    for (std::uint8_t i = 0; i < pCount; ++i)
      if (TUlgaNaDzieciDziecko* child = AddDziecko()) added.push_back(child);
  } catch (...) {
    // Without this, a failed addition would leave FAddMultiple set and the list would ignore later
    // changes.
    finish();
    throw;
  }
  finish();
  return added;
}

// Builds a new vector of plain pointers on each call, so a loop over it is not disturbed when
// children are added meanwhile; the nodes still belong to the tree.
std::vector<TUlgaNaDzieciDziecko*> TUlgaNaDzieciDzieckoCol::Dzieci() const {
  std::vector<TUlgaNaDzieciDziecko*> children;
  for (TSubNode* item : Items())
    if (auto* child = dynamic_cast<TUlgaNaDzieciDziecko*>(item)) children.push_back(child);
  return children;
}

TUlgaNaDzieci* TUlgaNaDzieciDzieckoCol::Modul() const {
  return dynamic_cast<TUlgaNaDzieci*>(Parent());
}

bool TUlgaNaDzieciDzieckoCol::IstniejaDanePodatnika_(TKogoDane pKogo) {
  for (TUlgaNaDzieciDziecko* child : Dzieci())
    if (child->IstniejaDanePodatnika_(pKogo)) return true;
  return false;
}

// Stricter than the method above: a list holding one untouched child gives true there for kdPod
// but false here. An empty list gives false in both.
bool TUlgaNaDzieciDzieckoCol::IstniejaDanePodatnika(TKogoDane pKogo) {
  for (TUlgaNaDzieciDziecko* child : Dzieci())
    if (!child->PodatnikInfoOf(pKogo)->DeepNull()) return true;
  return false;
}

// Gives placeholder names by position in the list. If only the second child has a real name, the
// node at position 3 becomes number 3, not 2, so gaps are normal.
void TUlgaNaDzieciDzieckoCol::RenumerujZastepcze() {
  // The earlier flag is restored rather than set to false, so a caller already processing a change
  // stays guarded. While it is set, the names written here do not set off another renumbering.
  const bool processing = ChangeNotificationProcessing();
  SetChangeNotificationProcessing(true);
  for (std::int32_t n = ChildCount() - 1; n >= 1; --n) {
    auto* child = dynamic_cast<TUlgaNaDzieciDziecko*>(Child(n));
    if (child != nullptr && (child->IdentityEmpty() || child->ImieZastepcze()))
      child->FImie->SetAsVariant(std::string(TUlgaNaDzieciDziecko::kImieZastepcze) + " " +
                                 std::to_string(n));
  }
  SetChangeNotificationProcessing(processing);
}

void TUlgaNaDzieciDzieckoCol::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  if (FAddMultiple || ChangeNotificationProcessing() || State() != osActive) return;
  TAsystent* root = Asystent();
  auto* child = dynamic_cast<TUlgaNaDzieciDziecko*>(Sender);
  // Renumbering follows a change of the list itself or of a child whose first name is empty, the
  // latter only outside an update of the tree. A child with a number but no name keeps its empty
  // name, because its identity is not empty.
  if ((root != nullptr && !root->InNodeUpdating() && child != nullptr && child->FImie->Empty()) ||
      Sender == this)
    RenumerujZastepcze();
  TAsyCollection::NotifyChange(Sender, Node, Accept);
}

void TUlgaNaDzieciDzieckoCol::RemoveChild(TSysNode* AObject) {
  // The base notifies from the list itself, which renumbers.
  TAsyCollection::RemoveChild(AObject);
}

void TUlgaNaDzieciDzieckoCol::Update() {
  if (AsyRebuilding(*this)) {
    UpdateFromBlocks();
    return;
  }
  const bool osobno = UndSettlementOsobno(*this);
  TUlgaNaDzieci* modul = Modul();
  for (TUlgaNaDzieciDziecko* child : Dzieci()) {
    child->Upd();
    // In a separate settlement a parent's due amount can be typed only if that parent calculates
    // alone. WritePart later checks this same enabled state before it writes.
    if (osobno && modul != nullptr)
      for (TKogoDane kogo : {kdPod, kdMal})
        child->PodatnikInfoOf(kogo)->FPrzyslugujacaKwota->SetEnabled(
            modul->Osoba(kogo)->FSposobObliczaniaSamodzielnie->Value());
  }
}

// Looks for a child for each filled block in three steps: the same identity, then an empty child,
// then a new one. Texts are compared without regard to case.
void TUlgaNaDzieciDzieckoCol::UpdateFromBlocks() {
  auto same_text = [](TAsyField* answer, TPoleFormularza* field) {
    return vaxo::AnsiLowerCase(UndText(answer)) == vaxo::AnsiLowerCase(UndFieldText(field));
  };
  for (THolder* skala : UndAllSkala(*this))
    for (pito::TPITO* annex : UndPITOs(skala))
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* block : annex->PITO_DaneIdentyfikacyjneDziecka) {
        if (UndBlockDeepNull(block)) continue;
        TUlgaNaDzieciDziecko* found = nullptr;
        // The list is asked again for each block, so children added for earlier blocks take part
        // in the search.
        for (TUlgaNaDzieciDziecko* child : Dzieci())
          if (same_text(child->FPesel, block->PITO_PESELDziecka) &&
              same_text(child->FNazwisko, block->PITO_NazwiskoDziecka) &&
              same_text(child->FImie, block->PITO_ImieDziecka) &&
              UndDate(child->FDataUrodzenia) == UndFieldDate(block->PITO_DataUrDziecka)) {
            found = child;
            break;
          }
        if (found == nullptr)
          for (TUlgaNaDzieciDziecko* child : Dzieci())
            if (child->DeepEmpty()) {
              found = child;
              break;
            }
        if (found == nullptr) found = AddDziecko();
        if (found != nullptr) found->Update(block);
      }
}

// Moves one parent's claim into its part of the block. An amount that the answers may not set is
// bound to its field instead of written over it.
void TUlgaNaDzieciDzieckoCol::WritePart(TUlgaNaDzieciDzieckoPodatnikInfo* pInfo,
                                        pito::TPITO_OdliczeniePITOsoby* pTarget) {
  TUlgaNaDzieci* modul = Modul();
  if (pTarget == nullptr || modul == nullptr) return;
  TUlgaNaDzieciPodatnik* osoba = modul->Osoba(pInfo->KogoDane());
  AsyWrite(pInfo->FOdliczenieCalyRok, pTarget->PITO_OdliczenieCalyRok);
  for (int month = 1; month <= 12; ++month)
    AsyWrite(pInfo->GetOdliczenieMiesiac(month),
             pTarget->PITO_OdliczenieMiesiacami->GetMiesiac(month));
  auto* kwota = pTarget->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  if (kwota == nullptr) return;
  // All three conditions are needed: the person calculates alone, the field is not a result, and
  // the answer is enabled.
  if (osoba->FSposobObliczaniaSamodzielnie->Value() && !kwota->IsResultField() &&
      pInfo->FPrzyslugujacaKwota->Enabled())
    AsyWrite(pInfo->FPrzyslugujacaKwota, kwota);
  else
    pInfo->FPrzyslugujacaKwota->Bind(kwota);
  auto* pp = kwota->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci;
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  // In a joint settlement only the monthly program method prevents writing. With separate spouses
  // who are both entitled nothing is written. Otherwise, a single person who ticked no method
  // writes the amount, provided the field is not a result.
  bool write = false;
  if (rodzaj == rroMalzonkowRazem)
    write = !osoba->FSposobObliczaniaPrzezProgramMiesiace->Value();
  else if (rodzaj == rroMalzonkowOsobno && modul->FPodatnik->PrzyslugujeOdliczenieNaDzieci() &&
           modul->FMalzonek->PrzyslugujeOdliczenieNaDzieci())
    write = false;
  else
    write = !osoba->FSposobObliczaniaPrzezProgram->Value() &&
            !osoba->FSposobObliczaniaSamodzielnie->Value() && !pp->IsResultField();
  if (write)
    AsyWrite(pInfo->FppPrzyslugujacaKwota, pp);
  else
    pInfo->FppPrzyslugujacaKwota->Bind(pp);
}

// The first part takes the claim of the return's owner, so a separately settled spouse's claim
// goes to part 1 of the spouse's own form. Part 2 is filled only in a joint settlement.
void TUlgaNaDzieciDzieckoCol::WriteChild(TUlgaNaDzieciDziecko* pChild,
                                         pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock,
                                         TKogoDane pPart1, bool pPart2) {
  if (pBlock == nullptr) return;
  AsyWrite(pChild->FPesel, pBlock->PITO_PESELDziecka);
  AsyWrite(pChild->FImie, pBlock->PITO_ImieDziecka);
  AsyWrite(pChild->FNazwisko, pBlock->PITO_NazwiskoDziecka);
  AsyWrite(pChild->FDataUrodzenia, pBlock->PITO_DataUrDziecka);
  WritePart(pChild->PodatnikInfoOf(pPart1), UndBlockPart(pBlock, 1));
  if (pPart2) WritePart(pChild->FMalzonek, UndBlockPart(pBlock, 2));
}

// Writes the taxpayer's form first and, for separate settlement, the spouse's in a second pass. A
// child with data of both parents gets a block on each form.
void TUlgaNaDzieciDzieckoCol::UpdateForms() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool osobno = rodzaj == rroMalzonkowOsobno;
  const bool razem = rodzaj == rroMalzonkowRazem;
  for (TUlgaNaDzieciDziecko* child : Dzieci()) {
    // A child claimed by the spouse alone takes no block on the taxpayer's form.
    if (osobno && child->IstniejaDanePodatnika_(kdMal) && !child->IstniejaDanePodatnika_(kdPod))
      continue;
    WriteChild(child, UndNextFreeBlock(UndSkalaCreate(*this, kdPod), kdPod), kdPod, razem);
  }
  if (!osobno) return;
  for (TUlgaNaDzieciDziecko* child : Dzieci())
    if (child->IstniejaDanePodatnika_(kdMal))
      WriteChild(child, UndNextFreeBlock(UndSkalaCreate(*this, kdMal), kdMal), kdMal, false);
}

void TUlgaNaDzieciDzieckoCol::CheckErrors() {
  TAsyCollection::CheckErrors();
  // Children given twice are looked for, but reported by nothing: the
  // annex's own check names them.
}

TUlgaNaDzieciDzieckoCol* NewUlgaNaDzieciDzieckoCol(TSysNode* pParent) {
  return NewNode<TNodeObject<TUlgaNaDzieciDzieckoCol, TUlgaNaDzieciDzieckoColFacade>>(pParent);
}

}  // namespace calc::assistant
