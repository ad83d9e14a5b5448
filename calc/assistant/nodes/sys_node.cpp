// Reference counting, children and change notification of the assistant's
// nodes.
#include "calc/assistant/nodes/sys_node.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "shared/exception.h"

namespace calc::assistant {

// Carries the life cycle and tree links of a node. The count and the AutoFree switch together
// decide when DestroySelf runs: both _Release and SetAutoFree test for it, so whichever condition
// is met last frees the object. A dying node first lets its children go, then leaves its parent's
// list. Changes climb through NotifyChange from parent to parent.
std::int32_t TSysInterfaced::_AddRef() noexcept { return ++FRefCount; }

std::int32_t TSysInterfaced::_Release() noexcept {
  const std::int32_t left = --FRefCount;
  // The state test keeps a reference taken and dropped during BeforeDestruction from starting a
  // second destruction.
  if (left == 0 && FAutoFree && FState != osDestruction) DestroySelf();
  return left;
}

void TSysInterfaced::SetAutoFree(bool Value) {
  FAutoFree = Value;
  if (Value && FRefCount.load() == 0 && FState != osDestruction) DestroySelf();
}

// The count starts at 1, so a child that takes and drops a reference here moves it 1, 2, 1 and
// never reaches 0. The last step lowers it directly, not through _Release, which would destroy a
// node with AutoFree on before its first holder arrives.
void TSysInterfaced::FinishConstruction() {
  CreateChildren();
  FState = osActive;
  --FRefCount;
}

std::string TSysInterfaced::ReferenceErrorText() const {
  return std::string("liczba referencji do obietu typu ") + typeid(*this).name() + " = " +
         std::to_string(FRefCount.load());
}

void TSysInterfaced::DestroySelf() noexcept {
  FState = osDestruction;
  if (FRefCount.load() != 0) {
    // Freeing an object that is still referenced would leave the holders
    // with a dangling pointer: a programming error.
    std::fprintf(stderr, "%s (%s:%d)\n", ReferenceErrorText().c_str(), __FILE__, __LINE__);
    std::abort();
  }
  // Must come before delete: virtual calls still reach the derived class here, but not from the
  // base destructor.
  BeforeDestruction();
  delete this;
}

TSysNode::TSysNode(TSysNode* pParent, bool pAutoFree)
    : TSysInterfaced(pAutoFree), FParent(pParent) {
  if (FParent != nullptr) FParent->AddChild(this);
}

TSysNode* TSysNode::Child(std::int32_t pIndex) const noexcept {
  if (pIndex < 0 || pIndex >= ChildCount()) return nullptr;
  return FChilds[static_cast<std::size_t>(pIndex)];
}

void TSysNode::AddChild(TSysNode* Item) {
  if (Item == nullptr) throw vaxo::Exception("niespełnione warunki początkowe");
  if (std::find(FChilds.begin(), FChilds.end(), Item) != FChilds.end())
    throw vaxo::Exception("wskazany element znajduje się już na liście");
  FChilds.push_back(Item);
}

void TSysNode::RemoveChild(TSysNode* AObject) {
  std::erase(FChilds, AObject);
  if (State() == osActive) {
    bool accept = true;
    NotifyChange(this, this, accept);
  }
}

void TSysNode::DetachChild(TSysNode* AChild) {
  if (std::find(FChilds.begin(), FChilds.end(), AChild) == FChilds.end()) return;
  std::erase(FChilds, AChild);
  AChild->FParent = nullptr;
  // Comes last because it may delete the child. With FParent already cleared, the dying child does
  // not call RemoveChild here.
  AChild->SetAutoFree(true);
}

void TSysNode::ReleaseChild(TSysNode* AChild) {
  if (std::find(FChilds.begin(), FChilds.end(), AChild) == FChilds.end()) return;
  // Runs while the child is still alive and knows its parent, so overrides of RemoveChild can look
  // at it.
  RemoveChild(AChild);
  AChild->FParent = nullptr;
  AChild->SetAutoFree(true);
}

void TSysNode::NotifyChange(TSysNode*, TSysNode* Node, bool& Accept) {
  // Where the climb stops, Accept keeps the value it came with.
  if (FParent != nullptr && !FChangeNotificationProcessing && State() == osActive)
    FParent->NotifyChange(this, Node, Accept);
}

bool TSysNode::DeepEmpty() { return true; }
bool TSysNode::DeepNull() { return true; }
bool TSysNode::DeepNullNotResultFields() { return true; }

void TSysNode::DeepClear() {
  // A child may go while the others are cleared: walk a copy.
  const std::vector<TSysNode*> childs = FChilds;
  for (TSysNode* child : childs) child->DeepClear();
}

void* TSysNode::FindInterface(const vaxo::GUID&) noexcept { return nullptr; }

vaxo::HResult TSysNode::NodeQueryInterface(const vaxo::GUID& IID, void** Obj) noexcept {
  if (Obj == nullptr) return vaxo::E_POINTER;
  *Obj = nullptr;
  // A reference handed out now would outlive the object.
  if (State() == osDestruction) return vaxo::E_NOINTERFACE;
  void* found =
      IID == vaxo::IInterface::IID ? static_cast<vaxo::IInterface*>(SysIntf()) : FindInterface(IID);
  if (found == nullptr) return vaxo::E_NOINTERFACE;
  *Obj = found;
  _AddRef();
  return vaxo::S_OK;
}

void TSysNode::BeforeDestruction() {
  const bool processing = FChangeNotificationProcessing;
  FChangeNotificationProcessing = true;
  // Children are let go from the last to the first; one the host still
  // holds survives without its parent and goes with the host's last
  // release.
  while (!FChilds.empty()) {
    TSysNode* child = FChilds.back();
    // Unlisted before it is let go, so the list never holds a freed child.
    FChilds.pop_back();
    child->FParent = nullptr;
    child->SetAutoFree(true);
  }
  FChangeNotificationProcessing = processing;
  if (FParent != nullptr) {
    // FParent is cleared first, so nothing that RemoveChild sets off can climb from this node
    // again.
    TSysNode* parent = std::exchange(FParent, nullptr);
    parent->RemoveChild(this);
  }
}

}  // namespace calc::assistant
