// The module of the tax paid abroad on foreign business income.
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"

#include <algorithm>
#include <map>
#include <utility>

#include "calc/assistant/fields/asy_field_binding.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/money/amount.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/pitzg/pitzg_flat_columns.h"
#include "calc/forms/pitzg/pitzg_sources.h"
#include "shared/polish_text.h"

namespace calc::assistant {
namespace {

// Keeps, per person, a list of countries with the foreign tax paid under the scale and the linear
// rules, and matches it with the foreign businesses and the PIT/ZG annexes. Business views decide
// which countries are needed: NotifyChange and UpdateOnDGChange add missing entries and drop
// superfluous ones. ClearForms and then UpdateForms carry amounts to the annexes, one per country,
// while Rebuild reads them back and sums annexes of the same country. The change-processing flag
// links these steps, as it keeps the module from reacting to its own additions and deletions.
constexpr const char* kPolska = "polska";

// Text made only of blanks gives an empty string, which the callers treat as no country.
std::string ZgTrim(const std::string& pText) {
  const auto first = pText.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = pText.find_last_not_of(" \t\r\n");
  return pText.substr(first, last - first + 1);
}

// The key for comparing countries: " Niemcy" and "NIEMCY " both become "niemcy". Both sides of a
// comparison must go through it.
std::string ZgLower(const std::string& pText) { return vaxo::AnsiLowerCase(ZgTrim(pText)); }
std::string ZgUpper(const std::string& pText) { return vaxo::AnsiUpperCase(ZgTrim(pText)); }

// A value that holds no string, such as an unset one, reads as empty text instead of throwing.
std::string ZgText(TAsyField* pAnswer) {
  const vaxo::TAsyVariant value = pAnswer->GetAsVariant();
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr ? *text : std::string();
}

// The tax field of one side of an annex: the business row of its PIT-36
// part (scale) or of its PIT-36L part (linear).
TPoleFormularza* ZgPodatek(TPITZG* pAnnex, bool pSkala) {
  // Any missing link, from the annex down to the business row, gives nullptr, so callers may pass
  // the result of a failed cast.
  if (pAnnex == nullptr) return nullptr;
  if (pSkala)
    return pAnnex->PIT36 != nullptr && pAnnex->PIT36->DG != nullptr
               ? pAnnex->PIT36->DG->PITZG_BPodatekDG
               : nullptr;
  return pAnnex->PIT36L != nullptr ? pAnnex->PIT36L->PITZG_PodatekDGLin : nullptr;
}

// pKogo is the person of the annex, not the owner of the return: in a joint settlement the
// spouse's annexes lie under the taxpayer's return. With pCreate false, nullptr marks the end of
// the annexes for an index loop.
TPITZG* ZgAnnex(THolder* pReturn, TKogoDane pKogo, std::int32_t pIndex, bool pCreate) {
  THolder* annex = pReturn->FHolder(THPITZG, pKogo, pCreate, pIndex, vaxo::rp_Default);
  return annex != nullptr ? dynamic_cast<TPITZG*>(annex->Form()) : nullptr;
}

// Adds an item and keeps it only when it is still in the collection once
// the change has been handled: the module drops entries nobody needs while
// it handles the change, and the caller must not get a freed node.
template <typename T>
T* ZgKeptItem(TAsyCollection& pCol, const TAsyCollection::TItemFactory& pFactory,
              TSubNode* (TAsyCollection::*pAdd)(const TAsyCollection::TItemFactory&)) {
  TSubNode* made = nullptr;
  TSubNode* added = (pCol.*pAdd)([&](TAsyCollection* parent) -> TSubNode* {
    made = pFactory(parent);
    // The extra reference keeps the node alive through the add, so that its address can still be
    // compared with the collection's items afterwards.
    made->_AddRef();
    return made;
  });
  if (made == nullptr) return nullptr;
  // Membership is decided before the release below, which may free a node the collection has
  // already dropped.
  const bool kept = added != nullptr &&
                    std::find(pCol.Items().begin(), pCol.Items().end(), made) != pCol.Items().end();
  made->_Release();
  // The cast is unchecked, so T must be the type that pFactory makes.
  return kept ? static_cast<T*>(made) : nullptr;
}

class TPodatekZaplaconyZaGranicaItemFacade
    : public TAsyNodeFacade<vaxo::IPodatekZaplaconyZaGranicaItem> {
 public:
  vaxo::IPtr<vaxo::IAsyText> GetKraj() noexcept override {
    return IntfOf<vaxo::IAsyText>(ItemNode().FKraj);
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetPodatekSkala() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(ItemNode().FPodatekSkala);
  }
  vaxo::IPtr<vaxo::IAsyCurrency> GetPodatekLiniowka() noexcept override {
    return IntfOf<vaxo::IAsyCurrency>(ItemNode().FPodatekLiniowka);
  }

 protected:
  ~TPodatekZaplaconyZaGranicaItemFacade() = default;
  TPodatekZaplaconyZaGranicaItem& ItemNode() noexcept {
    return static_cast<TPodatekZaplaconyZaGranicaItem&>(this->Node());
  }
};

class TPodatekZaplaconyZaGranicaFacade
    : public TAsyCollectionFacade<vaxo::IPodatekZaplaconyZaGranica> {
 public:
  using TAsyCollectionFacade<vaxo::IPodatekZaplaconyZaGranica>::Add;
  vaxo::TKogoDanePIT GetKogo() noexcept override { return THolder::Convert(Osoba().Kogo()); }
  // The result can be an empty interface with no error raised, since AddEntry returns nullptr for
  // an entry that did not survive the add.
  vaxo::HResult Add(vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaItem>* Result) noexcept override {
    return RunInterfaceCall(
        [&] { *Result = IntfOf<vaxo::IPodatekZaplaconyZaGranicaItem>(Osoba().AddEntry()); });
  }

 protected:
  ~TPodatekZaplaconyZaGranicaFacade() = default;
  TPodatekZaplaconyZaGranica& Osoba() noexcept {
    return static_cast<TPodatekZaplaconyZaGranica&>(Collection());
  }
};

class TPodatekZaplaconyZaGranicaColFacade
    : public TAsyCollectionFacade<vaxo::IPodatekZaplaconyZaGranicaCol> {
 public:
  using TAsyCollectionFacade<vaxo::IPodatekZaplaconyZaGranicaCol>::Add;
  vaxo::HResult Add(vaxo::TKogoDanePIT Kogo,
                    vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranica>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IPodatekZaplaconyZaGranica>(
          static_cast<TPodatekZaplaconyZaGranicaCol&>(Collection())
              .AddKogo(THolder::Convert(Kogo)));
    });
  }

 protected:
  ~TPodatekZaplaconyZaGranicaColFacade() = default;
};

}  // namespace

// ---- The entry ----

void TPodatekZaplaconyZaGranicaItem::CreateChildren() {
  TSubNode::CreateChildren();
  FKraj = NewNode<TNodeObject<TPodatekKraj, TAsyFieldFacade<vaxo::IAsyText>>>(this);
  FPodatekSkala = NewAsyCurrency(this);
  FPodatekLiniowka = NewAsyCurrency(this);
  // An entry is made for a country the forms need at once.
  SetInitialized(true);
}

std::string TPodatekZaplaconyZaGranicaItem::KrajLower() const { return ZgLower(ZgText(FKraj)); }

void TPodatekZaplaconyZaGranicaItem::SetKraj(const std::string& pKraj) {
  FKraj->SetAsVariant(pKraj);
}

void TPodatekZaplaconyZaGranicaItem::Update() {
  TSubNode::Update();
  AsyReadBack({FKraj, FPodatekSkala, FPodatekLiniowka});
}

// ---- The collection of one person ----

TPodatekZaplaconyZaGranicaItem* TPodatekZaplaconyZaGranica::AddEntry() {
  // A new entry has no country and no amounts, so the module's change handling sees it as
  // superfluous. It survives when that handling is already under way, as in
  // UtworzBrakujacePodatki; otherwise the result may well be nullptr, and every caller has to test
  // it.
  return ZgKeptItem<TPodatekZaplaconyZaGranicaItem>(
      *this,
      [](TAsyCollection* parent) -> TSubNode* {
        return NewNode<
            TNodeObject<TPodatekZaplaconyZaGranicaItem, TPodatekZaplaconyZaGranicaItemFacade>>(
            parent);
      },
      &TPodatekZaplaconyZaGranica::AddItem);
}

TPodatekZaplaconyZaGranicaItem* TPodatekZaplaconyZaGranica::Entry(std::int32_t pIndex) const {
  return dynamic_cast<TPodatekZaplaconyZaGranicaItem*>(Item(pIndex));
}

// Returns the first match in list order, ignoring case and surrounding blanks, so later entries
// with the same country are not reached.
TPodatekZaplaconyZaGranicaItem* TPodatekZaplaconyZaGranica::GetItemKraj(
    const std::string& pKraj) const {
  const std::string wanted = ZgLower(pKraj);
  for (TSubNode* node : Items())
    if (auto* entry = dynamic_cast<TPodatekZaplaconyZaGranicaItem*>(node);
        entry != nullptr && entry->KrajLower() == wanted)
      return entry;
  return nullptr;
}

bool TPodatekZaplaconyZaGranica::HasData(bool pSkala) const {
  for (TSubNode* node : Items())
    if (auto* entry = dynamic_cast<TPodatekZaplaconyZaGranicaItem*>(node))
      if (!(pSkala ? entry->FPodatekSkala : entry->FPodatekLiniowka)->Empty()) return true;
  return false;
}

// Aligns the entries with the person's businesses outside Poland. With entries Niemcy and Francja
// and businesses in Niemcy, Czechy and Czechy, Francja is deleted and a single Czechy is added.
// Unlike UsunZbednePodatki, it deletes an entry even when amounts have been typed into it.
void TPodatekZaplaconyZaGranica::UpdateOnDGChange() {
  auto* module = dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(Parent());
  if (module == nullptr) return;
  std::vector<const TDGZagranicaView*> foreign;
  for (const TDGZagranicaView* view : module->BusinessItems())
    if (view->DGKogo() == FKogo && !view->DGPolska()) foreign.push_back(view);
  // The earlier state is restored at the end, not simply cleared, so a call made from within
  // another change handling leaves that one marked as running.
  const bool processing = ChangeNotificationProcessing();
  SetChangeNotificationProcessing(true);
  // Runs backwards because DeleteAt shifts the entries that follow; a forward loop would skip the
  // one after each deletion.
  for (std::int32_t i = ItemCount() - 1; i >= 0; --i) {
    auto* entry = Entry(i);
    const bool needed =
        entry != nullptr &&
        std::any_of(foreign.begin(), foreign.end(), [&](const TDGZagranicaView* view) {
          return ZgLower(view->DGKraj()) == entry->KrajLower();
        });
    if (!needed) DeleteAt(i);
  }
  // The country is set before the next lookup, so a second business in the same country finds the
  // entry just made and adds none.
  for (const TDGZagranicaView* view : foreign)
    if (GetItemKraj(view->DGKraj()) == nullptr)
      if (TPodatekZaplaconyZaGranicaItem* entry = AddEntry()) entry->SetKraj(view->DGKraj());
  SetChangeNotificationProcessing(processing);
}

void TPodatekZaplaconyZaGranica::Update() {
  TAsyCollection::Update();
  for (TSubNode* entry : Items()) entry->Update();
}

// Refuses the deletion while one of the person's businesses uses the proportional method, since
// its tax data is then required. Without dialogs the refusal is silent; the collection stays in
// either case.
void TPodatekZaplaconyZaGranica::Delete() {
  auto* module = dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(Parent());
  if (module != nullptr) {
    const std::vector<const TDGZagranicaView*> views = module->BusinessItems();
    const bool needed = std::any_of(views.begin(), views.end(), [&](const TDGZagranicaView* view) {
      return view->DGKogo() == FKogo && view->DGProporcja();
    });
    if (needed) {
      TAsystent* root = Asystent();
      if (root != nullptr && root->AsystentDialogs())
        root->AsystentDialogs()->Komunikat(
            FKogo == kdMal
                ? "Nie można usunąć modułu \"Podatek zapłacony za granicą - małżonka\" - podanie "
                  "tych danych jest wymagane jak istnieją moduły zagraniczne działalności "
                  "gospodarczej z metodą odliczenia proporcjonalnego."
                : "Nie można usunąć modułu \"Podatek zapłacony za granicą - podatnika\" - podanie "
                  "tych danych jest wymagane jak istnieją moduły zagraniczne działalności "
                  "gospodarczej z metodą odliczenia proporcjonalnego.");
      return;
    }
  }
  TAsyCollection::Delete();
}

// ---- The module ----

std::vector<const TDGZagranicaView*> TPodatekZaplaconyZaGranicaCol::BusinessItems() const {
  // The pointers refer to views obtained from the business module and are not owned here. No root
  // or no such module gives an empty list, which makes every entry look unneeded.
  TAsystent* root = Asystent();
  if (root == nullptr || root->DGZasadyOgolne() == nullptr) return {};
  return root->DGZasadyOgolne()->Views();
}

// Does not check whether the person already has a collection; callers that want just one look at
// CollectionsOf first. Returns nullptr when the new collection was dropped again during the add.
TPodatekZaplaconyZaGranica* TPodatekZaplaconyZaGranicaCol::AddKogo(TKogoDane pKogo) {
  return ZgKeptItem<TPodatekZaplaconyZaGranica>(
      *this,
      [pKogo](TAsyCollection* parent) -> TSubNode* {
        auto* osoba =
            NewNode<TNodeObject<TPodatekZaplaconyZaGranica, TPodatekZaplaconyZaGranicaFacade>>(
                parent);
        // The person is set inside the factory, so the change handling that follows the add
        // already sees whose collection it is.
        osoba->SetKogo(pKogo);
        return osoba;
      },
      &TPodatekZaplaconyZaGranicaCol::AddItem);
}

// Returns a separate list, so callers can delete collections while walking over it.
std::vector<TPodatekZaplaconyZaGranica*> TPodatekZaplaconyZaGranicaCol::CollectionsOf(
    TKogoDane pKogo) const {
  std::vector<TPodatekZaplaconyZaGranica*> found;
  for (TSubNode* node : Items())
    if (auto* osoba = dynamic_cast<TPodatekZaplaconyZaGranica*>(node);
        osoba != nullptr && osoba->Kogo() == pKogo)
      found.push_back(osoba);
  return found;
}

TKogoDane TPodatekZaplaconyZaGranicaCol::ItemKogo(const TSubNode* item) const {
  const auto* osoba = dynamic_cast<const TPodatekZaplaconyZaGranica*>(item);
  return osoba != nullptr ? osoba->Kogo() : kdUndef;
}

// Only businesses with the proportional method demand an entry here, whereas UpdateOnDGChange
// takes every foreign one.
void TPodatekZaplaconyZaGranicaCol::UtworzBrakujacePodatki() {
  const std::vector<const TDGZagranicaView*> views = BusinessItems();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (const TDGZagranicaView* view : views) {
      if (view->DGKogo() != kogo || !view->DGProporcja()) continue;
      // Read again for each business, because the previous round may have created the person's
      // collection; a list taken once would lead to a second one.
      std::vector<TPodatekZaplaconyZaGranica*> own = CollectionsOf(kogo);
      TPodatekZaplaconyZaGranica* osoba = own.empty() ? AddKogo(kogo) : own.front();
      if (osoba == nullptr || osoba->GetItemKraj(view->DGKraj()) != nullptr) continue;
      if (TPodatekZaplaconyZaGranicaItem* entry = osoba->AddEntry()) entry->SetKraj(view->DGKraj());
    }
  }
}

void TPodatekZaplaconyZaGranicaCol::UsunZbednePodatki() {
  const std::vector<const TDGZagranicaView*> views = BusinessItems();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TPodatekZaplaconyZaGranica* osoba : CollectionsOf(kogo)) {
      for (std::int32_t i = osoba->ItemCount() - 1; i >= 0; --i) {
        TPodatekZaplaconyZaGranicaItem* entry = osoba->Entry(i);
        // An amount on either side protects the entry, even when no business calls for it any
        // more.
        if (entry == nullptr || !entry->FPodatekSkala->Empty() || !entry->FPodatekLiniowka->Empty())
          continue;
        // An empty entry stays only for a proportional business of this person in the same country
        // that is taxed by the scale or the linear rules.
        const bool needed =
            std::any_of(views.begin(), views.end(), [&](const TDGZagranicaView* view) {
              return view->DGKogo() == kogo && view->DGProporcja() &&
                     (view->DGFormaOpodatSkala() || view->DGFormaOpodatLiniowka()) &&
                     ZgLower(view->DGKraj()) == entry->KrajLower();
            });
        if (!needed) osoba->DeleteAt(i);
      }
      // A collection that has lost its last entry, or never had one, goes too, so no empty person
      // module remains.
      if (osoba->ItemCount() == 0) DeleteItem(osoba);
    }
  }
}

void TPodatekZaplaconyZaGranicaCol::UpdateOnDGChange() {
  for (const TDGZagranicaView* view : BusinessItems())
    if (!view->DGPolska() && CollectionsOf(view->DGKogo()).empty()) AddKogo(view->DGKogo());
  // Loops over a copy of the list, because updating the persons may change the module's own items.
  for (TSubNode* node : std::vector<TSubNode*>(Items()))
    if (auto* osoba = dynamic_cast<TPodatekZaplaconyZaGranica*>(node)) osoba->UpdateOnDGChange();
}

bool TPodatekZaplaconyZaGranicaCol::HasData(TKogoDane pKogo, bool pSkala) const {
  for (TPodatekZaplaconyZaGranica* osoba : CollectionsOf(pKogo))
    if (osoba->HasData(pSkala)) return true;
  return false;
}

// Combines two facts: whether the spouse has entries with data and whether anyone has linear tax.
// Linear tax cannot go with a joint or lone-parent settlement, so rroMalzonkowRazem becomes
// rroMalzonkowOsobno and rroOsobySamotnieWychowujacejDziecko becomes rroPodatnika.
TEnumRodzajRozliczenia TPodatekZaplaconyZaGranicaCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  bool spouse = false;
  bool linear = false;
  for (TSubNode* node : Items()) {
    auto* osoba = dynamic_cast<TPodatekZaplaconyZaGranica*>(node);
    if (osoba == nullptr) continue;
    for (TSubNode* entry_node : osoba->Items()) {
      auto* entry = dynamic_cast<TPodatekZaplaconyZaGranicaItem*>(entry_node);
      if (entry == nullptr) continue;
      if (osoba->Kogo() == kdMal && !entry->DeepNull()) spouse = true;
      if (!entry->FPodatekLiniowka->Empty()) linear = true;
    }
  }
  // Comes before the next rule, so that spouse data does not force a joint settlement when there
  // is linear tax or the spouses already settle separately.
  if (spouse && (linear || pValue == rroMalzonkowOsobno)) return rroMalzonkowOsobno;
  if (spouse) return rroMalzonkowRazem;
  if (pValue == rroMalzonkowRazem && linear) return rroMalzonkowOsobno;
  if (pValue == rroOsobySamotnieWychowujacejDziecko && linear) return rroPodatnika;
  return pValue;
}

vaxo::TPITSkalaRodzajPowiazan TPodatekZaplaconyZaGranicaCol::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  // Scale tax paid abroad forces the PIT-36 for that person; otherwise the demand passed in is
  // handed on unchanged.
  return HasData(pKD, true) ? vaxo::rp_PIT36 : pValue;
}

void TPodatekZaplaconyZaGranicaCol::NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) {
  TAsystent* root = Asystent();
  // Nested notifications end here and are not passed on; the outermost call forwards one
  // notification after all adjustments are done.
  if (ChangeNotificationProcessing() || (root != nullptr && root->InNodeUpdating())) return;
  SetChangeNotificationProcessing(true);
  try {
    UtworzBrakujacePodatki();
    // Skipped during reconstruction, because ReadSide adds an entry blank and only then gives it a
    // country and an amount; the clean-up would remove it in between.
    if (!AsyRebuilding(*this)) UsunZbednePodatki();
  } catch (...) {
    // Without this reset an exception would leave the flag set, and every later change would be
    // ignored.
    SetChangeNotificationProcessing(false);
    throw;
  }
  SetChangeNotificationProcessing(false);
  TAsyCollection::NotifyChange(Sender, Node, Accept);
}

void TPodatekZaplaconyZaGranicaCol::RemoveChild(TSysNode* AObject) {
  // The type is determined before the base call, as the child may no longer exist after it.
  const bool osoba = dynamic_cast<TPodatekZaplaconyZaGranica*>(AObject) != nullptr;
  TAsyCollection::RemoveChild(AObject);
  // Removing a person's collection brings it back if foreign businesses still call for it. The
  // state test keeps this from happening while the module itself is not active, for example during
  // its destruction.
  if (osoba && State() == osActive) UpdateOnDGChange();
}

// Reads one side of a person's annexes under a return, adding up those for the same country.
// Annexes of 100, 50 and 25 for one country give one entry with 175: the first binds the answer to
// its field, the others replace the value with 150 and then 175.
void TPodatekZaplaconyZaGranicaCol::ReadSide(THolder* pReturn, TKogoDane pKogo, bool pSkala) {
  if (pKogo != kdPod && pKogo != kdMal) return;
  // The sums live for a single call, so each total covers one return, one person and one side.
  std::map<TPodatekZaplaconyZaGranicaItem*, Currency> sums;
  for (std::int32_t index = 0;; ++index) {
    TPITZG* annex = ZgAnnex(pReturn, pKogo, index, false);
    if (annex == nullptr) break;
    TPoleFormularza* field = ZgPodatek(annex, pSkala);
    // An annex without a tax amount or a country node is passed over, not taken as the end, since
    // later ones may hold data.
    if (field == nullptr || field->Empty() || annex->Panstwo == nullptr) continue;
    const std::string kraj = annex->Panstwo->AsVariant().AsString();
    TPodatekZaplaconyZaGranicaItem* entry = nullptr;
    for (TPodatekZaplaconyZaGranica* osoba : CollectionsOf(pKogo))
      if ((entry = osoba->GetItemKraj(kraj)) != nullptr) break;
    if (entry == nullptr) {
      // Reached only if none of the person's collections has the country; the new entry then goes
      // to the first collection, which is made if there is none.
      std::vector<TPodatekZaplaconyZaGranica*> own = CollectionsOf(pKogo);
      TPodatekZaplaconyZaGranica* osoba = own.empty() ? AddKogo(pKogo) : own.front();
      if (osoba == nullptr || (entry = osoba->AddEntry()) == nullptr) continue;
      entry->SetKraj(kraj);
    }
    TAsyCurrency* answer = pSkala ? entry->FPodatekSkala : entry->FPodatekLiniowka;
    const Currency value = field->AsVariant().AsCurrency();
    // first tells whether this call meets the entry for the first time; if so, the sum already
    // equals value and must not be increased again.
    auto [sum, first] = sums.try_emplace(entry, value);
    // Binding to the field is possible only for a single annex. An answer that already held a
    // value is overwritten with this call's sum instead of being added to.
    if (first && answer->Empty()) {
      answer->Update(field, true);
    } else {
      if (!first) sum->second = AmountAdd(sum->second, value);
      answer->SetAsVariant(vaxo::TAsyAmount{sum->second});
      // The text typed into the first annex is not the sum; left in place it
      // would go back into the form over the amount.
      answer->SetInputString({});
    }
  }
}

void TPodatekZaplaconyZaGranicaCol::Rebuild() {
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  const bool joint = holder->GetRodzajRozliczenia() == rroMalzonkowRazem;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    const TKogoDane owner = form->KogoForm();
    // Tested before the joint case, so a PIT-36L is always read as the linear side of its own
    // owner.
    if (form->Kind() == THPIT36L) {
      ReadSide(form, owner, false);
    } else if (owner == kdPod && joint) {
      // A joint return carries the annexes of both spouses, so it is read once for each; any other
      // return belongs to its owner alone.
      ReadSide(form, kdPod, true);
      ReadSide(form, kdMal, true);
    } else {
      ReadSide(form, owner, true);
    }
  }
}

void TPodatekZaplaconyZaGranicaCol::Update() {
  TAsyCollection::Update();
  // During reconstruction the entries come from the forms; updating the existing items as well
  // would add nothing, hence the early return.
  if (AsyRebuilding(*this)) {
    Rebuild();
    return;
  }
  for (TSubNode* osoba : std::vector<TSubNode*>(Items())) osoba->Update();
}

void TPodatekZaplaconyZaGranicaCol::WriteEntry(TKogoDane pKogo,
                                               TPodatekZaplaconyZaGranicaItem* pEntry,
                                               bool pSkala) {
  THZestaw* holder = Holder();
  TAsystent* root = Asystent();
  if (holder == nullptr || root == nullptr) return;
  // In a joint settlement the spouse's tax goes into the taxpayer's return, but the annex is still
  // looked up and made for pKogo.
  const TKogoDane target =
      pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pKogo;
  THolder* form = pSkala ? holder->FHolder(THPITSkala, target, true, 0,
                                           root->RequiredSkalaType(kdPod, vaxo::rp_PIT36))
                         : holder->FHolder(THPIT36L, target, true, 0, vaxo::rp_Default);
  if (form == nullptr) return;
  const std::string kraj = ZgUpper(ZgText(pEntry->FKraj));
  TPITZG* annex = nullptr;
  // An annex the host still held when the assistant emptied it stays in the
  // return; it serves as well as a new one.
  TPITZG* blank = nullptr;
  std::int32_t index = 0;
  // Looks for an annex with the entry's country whose tax field is still empty and remembers the
  // first blank one on the way. An annex of that country already filled on this side is not
  // overwritten, so a second entry for the country gets another annex.
  for (;; ++index) {
    TPITZG* candidate = ZgAnnex(form, pKogo, index, false);
    if (candidate == nullptr) break;
    TPoleFormularza* field = ZgPodatek(candidate, pSkala);
    if (candidate->Panstwo != nullptr &&
        ZgUpper(candidate->Panstwo->AsVariant().AsString()) == kraj && field != nullptr &&
        field->Empty()) {
      annex = candidate;
      break;
    }
    if (blank == nullptr && candidate->BrakDanychUzytkownika()) blank = candidate;
  }
  if (annex == nullptr) {
    // After a full walk, index equals the number of existing annexes. With annex 0 filled for
    // Francja and annex 1 blank, an entry for Niemcy takes annex 1; if annex 1 were filled too, a
    // new one would be made at index 2.
    annex = blank != nullptr ? blank : ZgAnnex(form, pKogo, index, true);
    if (annex == nullptr) return;
    // Needed only for a blank or new annex, since one found by country already names it.
    AsyWrite(pEntry->FKraj, annex->Panstwo);
  }
  AsyWrite(pSkala ? pEntry->FPodatekSkala : pEntry->FPodatekLiniowka, ZgPodatek(annex, pSkala));
}

// Relies on ClearForms having emptied the tax fields first: WriteEntry accepts only an empty
// field, so amounts left from an earlier pass would lead to additional annexes.
void TPodatekZaplaconyZaGranicaCol::UpdateForms() {
  TAsyCollection::UpdateForms();
  const std::vector<const TDGZagranicaView*> views = BusinessItems();
  for (TKogoDane kogo : {kdPod, kdMal}) {
    for (TPodatekZaplaconyZaGranica* osoba : CollectionsOf(kogo)) {
      for (TSubNode* node : std::vector<TSubNode*>(osoba->Items())) {
        auto* entry = dynamic_cast<TPodatekZaplaconyZaGranicaItem*>(node);
        if (entry == nullptr) continue;
        const std::string kraj = entry->KrajLower();
        // An entry without a country, or one for Poland, has no foreign annex to go to. The
        // constant is in lower case because KrajLower is.
        if (kraj.empty() || kraj == kPolska) continue;
        // A side is written only if the person has a business in that country taxed in that way,
        // so an amount on the other side stays in the assistant. The proportional method is not
        // required here.
        auto taxed = [&](bool pSkala) {
          return std::any_of(views.begin(), views.end(), [&](const TDGZagranicaView* view) {
            return view->DGKogo() == kogo && ZgLower(view->DGKraj()) == kraj &&
                   (pSkala ? view->DGFormaOpodatSkala() : view->DGFormaOpodatLiniowka());
          });
        };
        // The two tests are independent: one country can feed both the scale return and the
        // PIT-36L.
        if (taxed(true)) WriteEntry(kogo, entry, true);
        if (taxed(false)) WriteEntry(kogo, entry, false);
      }
    }
  }
}

// Empties both tax fields in every PIT/ZG of every form, whoever owns it, so that amounts written
// under an earlier settlement kind do not remain. The country is left in place, which lets
// WriteEntry find the same annex again by its name.
void TPodatekZaplaconyZaGranicaCol::ClearForms() {
  TAsyCollection::ClearForms();
  THZestaw* holder = Holder();
  if (holder == nullptr) return;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* form = holder->GetItem(i);
    for (std::int32_t j = 0; j < form->Count(); ++j) {
      THolder* child = form->GetItem(j);
      if (child->Kind() != THPITZG) continue;
      auto* annex = dynamic_cast<TPITZG*>(child->Form());
      AsyEmptyNode(ZgPodatek(annex, true), false);
      AsyEmptyNode(ZgPodatek(annex, false), false);
    }
  }
}

TPodatekZaplaconyZaGranicaCol* NewPodatekZaplaconyZaGranicaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TPodatekZaplaconyZaGranicaCol, TPodatekZaplaconyZaGranicaColFacade>>(
      parent);
}

}  // namespace calc::assistant
