#include "calc/engine/form/form_lists.h"

#include <algorithm>

#include "calc/engine/tree/global_settings.h"
#include "shared/exception.h"

namespace calc {

TFormularz* TFormulDataList::AddItem(TFormularz* AItem) {
  // Whatever the user typed last stops protecting its value: the new annex
  // changes what the rest of the return computes from.
  GlobalSettings().SetShortLockField(nullptr);
  if (AItem != nullptr && std::find(FList.begin(), FList.end(), AItem) == FList.end()) {
    FList.push_back(AItem);
    ListChanged();
  }
  SetToCalculate(true);
  return AItem;
}

bool TFormulDataList::RemoveItem(int Index) {
  if (Index < 0) return false;
  GlobalSettings().SetShortLockField(nullptr);
  if (Index < static_cast<int>(FList.size())) {
    TFormularz* item = FList[static_cast<std::size_t>(Index)];
    FList.erase(FList.begin() + Index);
    ListChanged();
    // Freeing takes the form out of the children and drops every link to it.
    FreeChild(item);
  }
  SetToCalculate(true);
  return true;
}

int TFormulDataList::Count() {
  NotifyRead();
  return static_cast<int>(FList.size());
}

int TFormulDataList::CountEnabled() {
  NotifyRead();
  return static_cast<int>(std::count_if(FList.begin(), FList.end(), [](const TFormularz* item) {
    return (item->States() & s_Enabled) != 0;
  }));
}

int TFormulDataList::ItemIndex(const TFormularz* pItem) {
  NotifyRead();
  const auto it = std::find(FList.begin(), FList.end(), pItem);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

TFormularz* TFormulDataList::GetItem(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(FList.size())) return nullptr;
  return FList[static_cast<std::size_t>(Index)];
}

template <typename Matches>
TFormulDataList::TItemsView TFormulDataList::View(const TNodeClass* AClass, std::string_view AName,
                                                  Matches&& AMatches) const {
  for (const TClassView& view : FClassViews)
    if (view.klass == AClass && (AClass != nullptr || view.name == AName)) return view.items;
  auto items = std::make_shared<std::vector<TFormularz*>>();
  // Each class is tested once: the forms of a set are of few classes.
  const TNodeClass* last = nullptr;
  bool last_matches = false;
  for (TFormularz* item : FList) {
    const TNodeClass* klass = &item->ClassType();
    if (klass != last) {
      last = klass;
      last_matches = AMatches(*klass);
    }
    if (last_matches) items->push_back(item);
  }
  FClassViews.push_back({AClass, AClass != nullptr ? std::string() : std::string(AName), items});
  return items;
}

TFormulDataList::TItemsView TFormulDataList::ItemsOfClass(const TNodeClass& AClass) const {
  return View(&AClass, {},
              [&AClass](const TNodeClass& klass) { return klass.InheritsFrom(AClass); });
}

TFormulDataList::TItemsView TFormulDataList::ItemsOfClassName(std::string_view AClassName) const {
  return View(nullptr, AClassName, [AClassName](const TNodeClass& klass) {
    return KlasaDziedziczyPoNazwie(klass, AClassName);
  });
}

TFormularz* TFormulDataList::CreateItemOfClass(const TNodeClass& pKlasa,
                                               const std::string& ACaption) {
  if (!pKlasa.InheritsFrom(TFormularz::StaticClass()))
    throw vaxo::Exception("Klasa " + std::string(pKlasa.name) + " nie jest klasą formularza.");
  auto* item = static_cast<TFormularz*>(pKlasa.CreateObj(this, ACaption, true));
  AddItem(item);
  item->InvalidateBranch();
  return item;
}

void TFormulDataList::RemoveChildNode(TFormNode* ANode) {
  if (std::erase(FList, ANode) > 0) ListChanged();
  TFormNode::RemoveChildNode(ANode);
}

void TFormulDataList::BeforeDestruction() {
  // The forms go with the children; the list must not outlive them.
  FList.clear();
  ListChanged();
  TFormNode::BeforeDestruction();
}

TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool,
                                                 const std::string& ACaption, bool AEnable)
    : TKogoDaneNode<TFormulDataList>(AParent, ACaption, AEnable) {
  FKogoDane = AKogoDane;
}

// The ancestor is looked up before the list joins its parent, so a refusal
// leaves the parent untouched.
TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, const std::string& ACaption,
                                                 bool AEnabled)
    : TFormulDataListKogoData(AParent, KogoDanePrzodka(AParent), false, ACaption, AEnabled) {}

}  // namespace calc
