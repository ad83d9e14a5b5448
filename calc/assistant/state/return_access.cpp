// The form set and the taxpayer list of the held return.
#include "calc/assistant/state/return_access.h"

#include "calc/engine/tree/form_node.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"

namespace calc::assistant {

// Goes from the interface to the object behind it, since the form set is reached through
// TDataTransferSet. The result is a plain pointer that gives the caller no ownership.
TZestawFormularzy* ZestawOf(const THZestaw* holder) {
  if (holder == nullptr) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = holder->GetZestaw();
  auto* set = ImplOf<TDataTransferSet>(zestaw.get());
  return set != nullptr ? set->Zestaw() : nullptr;
}

TCalcPodatnik* PodatnikOf(const THZestaw* holder, TKogoDane kogo) {
  TZestawFormularzy* zestaw = ZestawOf(holder);
  if (zestaw == nullptr || zestaw->Podatnicy == nullptr) return nullptr;
  return zestaw->Podatnicy->GetPodatnik(kogo);
}

TFormNode* FormNodeOfClass(TFormNode* root, std::string_view class_name) {
  if (root == nullptr) return nullptr;
  // The name must match exactly. A node of a derived class with another name is passed over, but
  // its children are still searched.
  if (root->ClassName() == class_name) return root;
  for (TFormNode* child : root->Childs())
    if (TFormNode* found = FormNodeOfClass(child, class_name)) return found;
  return nullptr;
}

// The starting holder is not visited itself. Each item is visited before those below it, and a
// true answer ends the walk at every level, so visit is not called again.
bool AnyHolderBelow(const THolder* holder, const std::function<bool(THolder*)>& visit) {
  if (holder == nullptr) return false;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    if (visit(item) || AnyHolderBelow(item, visit)) return true;
  }
  return false;
}

}  // namespace calc::assistant
