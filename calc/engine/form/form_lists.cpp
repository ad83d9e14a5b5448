#include "calc/engine/form/form_lists.h"

#include <algorithm>

#include "calc/engine/tree/global_settings.h"
#include "shared/exception.h"

namespace calc {

TFormularz* TFormulDataList::AddItem(TFormularz* AItem) {
  // Whatever the user typed last stops protecting its value: the new annex
  // changes what the rest of the return computes from.
  GlobalSettings().SetShortLockField(nullptr);
  if (AItem != nullptr && std::find(FList.begin(), FList.end(), AItem) == FList.end())
    FList.push_back(AItem);
  SetToCalculate(true);
  return AItem;
}

bool TFormulDataList::RemoveItem(int Index) {
  if (Index < 0) return false;
  GlobalSettings().SetShortLockField(nullptr);
  if (Index < static_cast<int>(FList.size())) {
    TFormularz* item = FList[static_cast<std::size_t>(Index)];
    FList.erase(FList.begin() + Index);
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
  std::erase(FList, ANode);
  TFormNode::RemoveChildNode(ANode);
}

void TFormulDataList::BeforeDestruction() {
  // The forms go with the children; the list must not outlive them.
  FList.clear();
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
